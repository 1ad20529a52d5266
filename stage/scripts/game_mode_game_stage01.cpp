/*
 * Plays stage 1 as a numbered script: the prologue, a conversation, three waves and a closing
 * conversation. `LoadStage` puts it back to the prologue, and `UpdateStageScript` then moves
 * `scriptState_` on and returns 1 at the end. The overlay is chosen by the same number. The doors
 * open only as the prologue's black has cleared, not at loading as a stage without a prologue
 * might do.
 */
#include "stage/scripts/game_mode_game_stage01.h"

#include <algorithm>
#include <array>

#include "app/batch.h"
#include "app/door_transition.h"
#include "engine/input/player_input.h"
#include "stage/field/field_map.h"
#include "stage/scripts/script_steps.h"

namespace ostrel_game {
namespace {

using namespace script_steps;

constexpr float kBlackMax = 150;
// 150 / 2.5 makes 60 frames for the black to rise and 60 for it to clear.
constexpr float kBlackStep = 2.5f;
constexpr float kLogoStep = 4;
constexpr float kOpaque = 255;
constexpr platform::Vec3 kLogoCentre{253, 357, 0};
constexpr std::array kWaves{"data/stage/stage01_ev02.me4", "data/stage/stage01_ev03.me4"};

}  // namespace

GameModeGameStage01::GameModeGameStage01(platform::GraphicsDevice& device, const StageSetup& setup)
    : GameModeGameBase(device, setup.ForStage(kStage, kBaseMap)) {}

GameModeGameStage01::~GameModeGameStage01() {
  logo_.Release();
  prologueText_.Release();
  black_.Release();
  music_.Release();
}

HResult GameModeGameStage01::LoadStage() {
  scriptState_ = 0;
  SetWorldFrozen(true);
  if (Failed(music_.Load("data/sound/bgm_stage1.wav")) ||
      Failed(black_.Load("data/texture/black_back.png", platform::MipChain::None)) ||
      Failed(prologueText_.Load("data/texture/prolog_text.png", platform::MipChain::None)) ||
      Failed(logo_.Load("data2/texture/TitleRogo.png")) ||
      Failed(LoadConversations({{&conversationBegin_, "data2/stage/stage01_conv_begin.dat"},
                                {&conversationEnd_, "data2/stage/stage01_conv_end.dat"}})) ||
      Failed(QueueEventMaps(Field(), kWaves))) {
    return E_FAIL;
  }
  music_.PlayBgm();
  blackAlpha_ = logoAlpha_ = 0;
  textX_ = kTextStartX;
  // Only x is restored, because the scroll changes nothing else of the position.
  logoPosition_.x = kLogoStart.x;
  frameCounter_ = 0;
  prologueRunning_ = true;
  // The doors stay shut until the prologue is over.
  return S_OK;
}

void GameModeGameStage01::UpdatePrologue() {
  if (prologueRunning_) {
    if (blackAlpha_ < kBlackMax) blackAlpha_ += kBlackStep;
    // 255 is no multiple of 4: the 64th step would reach 256, so it is capped to stay within an
    // alpha value.
    if (logoAlpha_ < kOpaque) logoAlpha_ = std::min(logoAlpha_ + kLogoStep, kOpaque);
    // The counter is raised before this test, so the first 120 updates stand still and the 121st
    // scrolls.
    if (frameCounter_ > kStillFrames) {
      const bool fast = GetPlayerKeyState(LogicalKey::Bom, 0).state == KeyState::Held;
      const float speed = fast ? kFastScrollSpeed : kScrollSpeed;
      logoPosition_.x += speed;
      textX_ += speed;
    }
    // The text's left end has to pass the right edge. The logo moves by the same amounts from
    // further right, so it has left the screen by then.
    if (textX_ > DisplayConfig::ScreenWidth) prologueRunning_ = false;
    return;
  }
  blackAlpha_ -= kBlackStep;
  if (blackAlpha_ <= 0) {
    OpenDoors();
    blackAlpha_ = 0;
    // Leaving state 0 here also stops `DrawPrologue`, so the textures released below are not drawn
    // again.
    scriptState_ = 1;
    // Only the prologue shows these, and it is over: a retry loads them again.
    prologueText_.Release();
    logo_.Release();
  }
}

int GameModeGameStage01::UpdateStageScript() {
  ++frameCounter_;
  switch (scriptState_) {
    case 0:
      UpdatePrologue();
      break;
    case 1:
      if (RunConversation(conversationBegin_)) {
        scriptState_ = 2;
        SetWorldFrozen(false);
      }
      break;
    case 2:
    case 3:
      // Two queued maps serve these two states: clearing the base map's wave brings the first, and
      // clearing that one brings the second. State 4 has no map left to call and goes to the
      // closing conversation.
      if (FieldClear(*this)) {
        NextWave(Field());
        ++scriptState_;
      }
      break;
    case 4:
      if (FieldClear(*this)) {
        scriptState_ = 5;
        SetWorldFrozen(true);
        ResetPlayers(GetPlayers());
      }
      break;
    case 5:
      if (RunConversation(conversationEnd_)) {
        SetWorldFrozen(false);
        return 1;
      }
      break;
    default:
      break;
  }
  return 0;
}

void GameModeGameStage01::DrawStageOverlay(platform::SpriteBatch& sprite) {
  switch (scriptState_) {
    case 0:
      DrawPrologue(sprite);
      break;
    case 1:
      conversationBegin_.Draw(sprite);
      break;
    case 5:
      conversationEnd_.Draw(sprite);
      break;
    default:
      break;
  }
}

// `End` is reached only after a batch that did begin.
void GameModeGameStage01::DrawPrologue(platform::SpriteBatch& sprite) const {
  // In front of the shut doors.
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  sprite.SetTransform({});
  sprite.Draw(black_.Get(), {}, {}, {0, 0, 0},
              platform::WithAlpha(platform::kWhite, static_cast<std::int32_t>(blackAlpha_)));
  sprite.Draw(logo_.Get(), {}, kLogoCentre, logoPosition_,
              platform::WithAlpha(platform::kWhite, static_cast<std::int32_t>(logoAlpha_)));
  sprite.Draw(prologueText_.Get(), {}, {}, {textX_, 0, 0}, platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
