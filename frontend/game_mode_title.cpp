/*
 * Drives the title screen, from the first key press through the menu and the player count panel to
 * the doors closing on the next mode. `state_` decides which keys count and which animation step
 * runs: `MoveCursors` and `HandleChoice` read the keys of both players, while `UpdateAnimation`
 * carries out the moves between states a step per frame. A choice that leads away goes through
 * `LeaveFor`, which stores the next mode in `next_`; `Update` then just waits for the doors before
 * it hands over. The draw methods turn the shared animation values, such as `unroll_` and
 * `menuAlpha_`, into pictures.
 */
#include "frontend/game_mode_title.h"

#include <algorithm>
#include <numbers>

#include "app/batch.h"
#include "app/door_transition.h"
#include "app/mode_switch.h"
#include "engine/input/player_input.h"
#include "engine/random.h"
#include "frontend/difficulty_window.h"
#include "frontend/frontend_tunables.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/save/user_data.h"
#include "frontend/stage_starter.h"
#include "platform/matrix.h"

namespace ostrel_game {
namespace {

using platform::Color;
using platform::Matrix;
using platform::Rect;
using platform::Vec3;
using platform::WithAlpha;

constexpr float kItemX = 450;
constexpr std::array<float, 3> kItemY = {380, 520, 660};
constexpr std::array<float, 2> kPlayerRowY = {480, 620};
constexpr int kCell = 64;
constexpr int kMenuLetters = 5;
constexpr int kPlayerLetters = 6;
constexpr float kLetterDepth = 0.05f;
constexpr float kPlayerRowDepth = 0.15f;
constexpr float kScrollDepth = 0.7f;
constexpr Vec3 kScrollCentre{512, 384, 0};
constexpr Vec3 kRolledScale{0.15f, 0.6f, 1};
constexpr std::int32_t kPaperRows = 768;
constexpr int kRollerTop = 33;
constexpr int kRollerBottom = 99;
constexpr std::int32_t kMaxRollPhase = 66;
constexpr std::int32_t kOpaque = 255;

constexpr Color kDimLetters = 0x646464;
constexpr Color kUnavailable = 0x0A0A0A;
constexpr Color kHighlight = 0xFF9696;

constexpr float kMaxWave = 10;
constexpr float kMaxSwell = 0.12f;

/// A draw of `RandomUnit`, as a float that is below 1 for certain.
float NextUnit() {
  // The test comes after the cast because a double just under 1 can round up to 1 as a float;
  // `PlaceCloud` would then get row 3 of a picture it cuts into rows 0 to 2.
  float u = 1;
  while (u >= 1) u = static_cast<float>(RandomUnit::Next());
  return u;
}

Matrix ScrollTransform(Vec3 position, float degrees, Vec3 scale) {
  // Scale first, then turn, then move: in another order the move would itself be scaled or turned.
  // Depth stays out of the matrix and comes from the position given to `Draw`.
  return platform::MatrixScaling(scale.x, scale.y, 1) *
         platform::MatrixRotationZ(degrees * std::numbers::pi_v<float> / 180) *
         platform::MatrixTranslation(position.x, position.y, 0);
}

}  // namespace

HResult GameModeTitle::Init() {
  constexpr auto kOwnSize = platform::MipChain::None;
  constexpr auto kScaled = platform::MipChain::Full;
  if (Failed(LoadPictures({
          {&back_, "data/texture/TitleBack.png", kOwnSize},
          {&playerSelect_, "data/texture/PlayerSelect.png", kScaled},
          {&logoPicture_, "data2/texture/TitleRogo.png", kScaled},
          {&menuLetters_, "data/texture/TitleMenuString.png", kScaled},
          {&panelFrame_, "data/texture/menu_4.png", kOwnSize},
          {&roller_, "data/texture/makimono.png", kScaled},
          {&paper_, "data/texture/Paper.png", kScaled},
          {&pattern_, "data/texture/Pattern.png", kScaled},
          {&cloud_, "data/texture/cloud.png", kOwnSize},
      }))) {
    return E_FAIL;
  }
  if (Failed(DifficultyWindow::LoadResources())) return E_FAIL;
  if (Failed(LoadSounds({
          {&decision_, "data/sound/Decision.wav"},
          {&cancel_, "data/sound/Cancel.wav"},
          {&select_, "data/sound/Select.wav"},
          {&music_, "data/sound/BGM/BGM_title.wav"},
      }))) {
    return E_FAIL;
  }

  // The record was read already; this second read only tells whether there is a game to go on.
  menuCursor_ = TitleMenuItem::Continue;
  hasSave_ = LoadUserData(GetUserData());
  if (!hasSave_) menuCursor_ = TitleMenuItem::NewGame;

  rollPhase_ = 0;
  wave_ = swell_ = 0;
  // 768 means fully rolled up and 0 fully unrolled, since the value is the first row of the paper
  // that is drawn.
  unroll_ = kPaperRows;
  menuAlpha_ = kOpaque;
  leaving_ = toMainMenu_ = false;
  // The menu is drawn at 450 plus twice this x, so it starts at 1350, beyond the right edge, and
  // slides in to 450 as the logo reaches 0.
  logo_ = {450, 0, 0.8f};
  playerCountCursor_ = 0;
  state_ = TitleState::PressAnyKey;
  ResetScrolls();
  for (TitleCloud& cloud : clouds_) PlaceCloud(cloud, true);
  scrollScale_ = kRolledScale;

  OpenDoors();
  music_.PlayBgm();
  return S_OK;
}

std::shared_ptr<GameModeBase> GameModeTitle::Update() {
  // Once the doors have opened on it, so that the player sees what the box is about.
  if (!appeared_ && !DoorTransition.moving) {
    appeared_ = true;
    TellOfUnreadableSave();
  }
  // While the doors close, no keys are read and nothing moves, so a late press cannot replace
  // `next_`.
  if (leaving_) {
    if (DoorTransition.moving) return shared_from_this();
    // Exit: the game ends here, as it should, and not as a hand-over that failed.
    if (!next_) return nullptr;
    return HandOver([this] {
      // Nothing draws the title again, and the next mode's pictures need the room.
      ReleasePictures();
      std::shared_ptr<GameModeBase> next = next_.Initialise();
      DifficultyWindow::Reset();
      return next;
    });
  }
  for (const int player : {0, 1}) MoveCursors(player);
  UpdateClouds();
  UpdateAnimation();
  // Stops after a player whose press leaves the title or opens the panel, so that the other's
  // press in the same frame cannot choose again.
  for (const int player : {0, 1}) {
    if (HandleChoice(player) == Turn::EndFrame || leaving_) break;
  }
  return shared_from_this();
}

void GameModeTitle::ResetScrolls() { scrolls_.fill({}); }

void GameModeTitle::ReleasePictures() {
  for (TextureHandle* picture : {&back_, &playerSelect_, &logoPicture_, &menuLetters_, &panelFrame_,
                                 &roller_, &paper_, &pattern_, &cloud_}) {
    picture->Release();
  }
}

void GameModeTitle::MoveCursors(int player) {
  if (DifficultyWindow::IsOpen()) DifficultyWindow::Update(player);
  const bool up = JustPressed(LogicalKey::ButtonUp, player);
  if (!up && !JustPressed(LogicalKey::ButtonDown, player)) return;
  if (!DifficultyWindow::IsOpen()) wave_ = swell_ = 0;
  if (state_ == TitleState::Menu) {
    select_.Play();
    // Without a saved game the cursor steps over Continue.
    const int step = hasSave_ ? 1 : 2;
    int item = static_cast<int>(menuCursor_) + (up ? -step : step);
    if (item < 0) item = 2;
    if (item > 2) item = 0;
    menuCursor_ = static_cast<TitleMenuItem>(item);
    ResetScrolls();
    unroll_ = kPaperRows;
  } else if (state_ == TitleState::PlayerCountSelect && !DifficultyWindow::IsOpen()) {
    select_.Play();
    playerCountCursor_ = 1 - playerCountCursor_;
  }
}

GameModeTitle::Turn GameModeTitle::HandleChoice(int player) {
  if (JustPressed(LogicalKey::Cancel, player)) {
    if (state_ == TitleState::Menu) {
      cancel_.Play();
      // Cancel just moves the cursor to Exit; leaving still takes a Decision.
      menuCursor_ = TitleMenuItem::Exit;
      playerCountCursor_ = 0;
    } else if (state_ == TitleState::PlayerCountSelect && !DifficultyWindow::IsOpen()) {
      cancel_.Play();
      playerCountCursor_ = 0;
      state_ = TitleState::PanelClosing;
      return Turn::Next;
    }
  }
  if (state_ == TitleState::PressAnyKey) {
    for (const LogicalKey key : {LogicalKey::Decision, LogicalKey::Cancel, LogicalKey::Bom,
                                 LogicalKey::Acsion, LogicalKey::Shot}) {
      if (JustPressed(key, player)) {
        state_ = TitleState::Opening;
        break;
      }
    }
    return Turn::Next;
  }
  // `menuAlpha_` has to be at 255 before a Decision counts: once the panel is open its letters
  // come in from 0 by 15 a frame, so choices start on the 17th frame.
  const bool choosing = state_ == TitleState::Menu || state_ == TitleState::PlayerCountSelect;
  if (!choosing || !JustPressed(LogicalKey::Decision, player) || menuAlpha_ != kOpaque) {
    return Turn::Next;
  }
  decision_.Play();
  if (menuCursor_ == TitleMenuItem::Exit) {
    // Nothing is saved on this way out.
    LeaveFor({});
  } else if (state_ == TitleState::Menu) {
    ResetScrolls();
    unroll_ = kPaperRows;
    rollPhase_ = 0;
    wave_ = swell_ = 0;
    state_ = TitleState::PanelOpening;
    return Turn::EndFrame;
  } else {
    ChooseInPanel(player);
  }
  return Turn::Next;
}

// Called in `PlayerCountSelect`, with the cursor on Continue or New Game, since `HandleChoice`
// deals with Exit first. For a new game one Decision opens the difficulty window and a later one
// starts the stage. The player count is read again at the later one, and its cursor stands still
// while the window is open.
void GameModeTitle::ChooseInPanel(int player) {
  const bool twoPlayers = GetPlayerCountChoice(player) == 1;
  if (menuCursor_ == TitleMenuItem::Continue) {
    toMainMenu_ = true;
    LeaveFor(Pending(std::make_shared<GameModeMainMenu>(device_, twoPlayers)));
    return;
  }
  if (!DifficultyWindow::IsOpen()) {
    DifficultyWindow::Open();
    return;
  }
  // Whether the window is still growing or already closing, this confirms it; the stage sets the
  // enemies' factors for it as it is built.
  // A new game starts afresh: the saved progress is neither read nor reset for it.
  const StageSetup start{
      .difficulty = DifficultyWindow::Cursor(),
      .player1 = {CharacterKind::Kappa, WeaponKind::AssaultRifle, 0, 1, 0},
      .twoPlayers = twoPlayers,
      .maxHitPoint = tunables::DefaultStatus::HitPoint,
      .player2 = {CharacterKind::Yuko, WeaponKind::AssaultRifle, 0, 1, 0},
      .backToTitle = true,
  };
  // An empty stage must not reach `LeaveFor`, where an empty mode means Exit and would end the
  // game. The title stays up instead, and another Decision tries again.
  if (PendingMode stage = BuildStage(0, device_, start)) LeaveFor(std::move(stage));
}

void GameModeTitle::LeaveFor(PendingMode next) {
  CloseDoors();
  leaving_ = true;
  next_ = std::move(next);
}

std::int32_t GameModeTitle::GetPlayerCountChoice(int player) const {
  if (state_ == TitleState::PlayerCountSelect && JustPressed(LogicalKey::Decision, player)) {
    return playerCountCursor_;
  }
  // 2 stands for no choice; 0 and 1 are the rows for one and two players.
  return 2;
}

// A cloud is retired once its left edge passes -1024, when its 1024 wide picture has left the
// screen, and is placed anew in the same frame.
void GameModeTitle::UpdateClouds() {
  for (TitleCloud& cloud : clouds_) {
    if (!cloud.active) continue;
    cloud.x -= cloud.speed;
    if (cloud.x < -1024) cloud.active = false;
  }
  for (TitleCloud& cloud : clouds_) {
    if (!cloud.active) PlaceCloud(cloud, false);
  }
}

void GameModeTitle::PlaceCloud(TitleCloud& cloud, bool anywhere) {
  cloud.alpha = 150 + static_cast<std::int32_t>(NextUnit() * 105);
  cloud.row = static_cast<std::int32_t>(NextUnit() * 3);
  cloud.y = NextUnit() * 500;
  // Anywhere across the sky at first; later just beyond its right edge.
  cloud.x = anywhere ? NextUnit() * 1280 : 1280 + NextUnit() * 300;
  cloud.speed = NextUnit() * 5;
  cloud.depth = 0.8f;
  cloud.active = true;
}

void GameModeTitle::GrowHighlight() {
  if (wave_ < kMaxWave) wave_ += 2;
  if (swell_ < kMaxSwell) swell_ += 0.04f;
}

void GameModeTitle::UnrollStep() {
  // Sixteen steps open the paper: fifteen take off 15 * 51 = 765 rows and the last one the
  // remaining 3. The phase meanwhile goes from 0 to 64; further steps would take it to 66 and then
  // back to 0.
  unroll_ = std::max(unroll_ - 51, 0);
  rollPhase_ = rollPhase_ >= kMaxRollPhase ? 0 : std::min(rollPhase_ + 4, kMaxRollPhase);
}

void GameModeTitle::UpdateAnimation() {
  TitleScroll& scroll = scrolls_[static_cast<int>(menuCursor_)];
  switch (state_) {
    case TitleState::PressAnyKey:
      break;
    case TitleState::Opening:
      if (logo_.x <= 0) {
        state_ = TitleState::Menu;
      } else {
        // The logo covers a third of its remaining way per frame, 450, 300, 200, and so slows
        // down. From 1 on, fixed steps of 0.1 take over, as the menu opens only at 0 and thirds
        // would be slow to get there.
        logo_.x = std::max(logo_.x > 1 ? logo_.x - logo_.x / 3 : logo_.x - 0.1f, 0.0f);
      }
      break;
    case TitleState::Menu:
      GrowHighlight();
      if (scroll.angle > -90) scroll.angle = std::max(scroll.angle - 3, -90.0f);
      // One thing at a time: the scroll rises to its row, then moves left, and only then unrolls,
      // while the turn to -90 runs alongside. From an offset of 350 the steps of 15 end at 200,
      // the first value not above 201.
      if (scroll.yOffset > 0) {
        scroll.yOffset -= 10;
      } else if (scroll.xOffset > 201) {
        scroll.xOffset -= 15;
      } else if (unroll_ > 0) {
        UnrollStep();
      }
      break;
    case TitleState::PanelOpening:
      OpenPanelStep(scroll);
      break;
    case TitleState::PanelClosing:
      ClosePanelStep(scroll);
      break;
    case TitleState::PlayerCountSelect:
      menuAlpha_ = std::min(menuAlpha_ + 15, kOpaque);
      if (menuAlpha_ == kOpaque) GrowHighlight();
      break;
  }
}

// Raises the chosen scroll, widens it and unrolls it, each part waiting for the one before, while
// the menu fades out and the scroll turns level. The rise ends at height 420 whatever the row: the
// item at 520 stops with an offset of -100, the one at 660 with -240.
void GameModeTitle::OpenPanelStep(TitleScroll& scroll) {
  menuAlpha_ = std::max(menuAlpha_ - 15, 0);
  scroll.angle = std::min(scroll.angle + 3, 0.0f);
  if (kItemY[static_cast<int>(menuCursor_)] + scroll.yOffset > 420) {
    scroll.yOffset -= 10;
    scroll.xOffset = scroll.xOffset > 300 ? scroll.xOffset - 30 : 200;
    if (scrollScale_.y < 1.1f) {
      scrollScale_.y += 0.1f;
      if (scrollScale_.y > 1.1f) scrollScale_.y = 1.0f;
    }
  } else if (scrollScale_.x < 1.4f) {
    scrollScale_.x = std::min(scrollScale_.x + 0.1f, 1.4f);
  } else if (unroll_ > 0) {
    UnrollStep();
  } else {
    state_ = TitleState::PlayerCountSelect;
  }
}

// Takes back `OpenPanelStep` in reverse order and leaves the scroll at offsets and an angle from
// which the menu step of `UpdateAnimation` brings it in again. The phase runs from 64 back to 0 in
// the same sixteen steps that roll up the paper.
void GameModeTitle::ClosePanelStep(TitleScroll& scroll) {
  if (unroll_ < kPaperRows) {
    unroll_ = std::min(unroll_ + 51, kPaperRows);
    if (rollPhase_ > 0) {
      rollPhase_ -= 4;
      if (rollPhase_ < 0) rollPhase_ = kMaxRollPhase;
    }
  } else if (scrollScale_.x > kRolledScale.x) {
    scrollScale_.x = std::max(scrollScale_.x - 0.1f, kRolledScale.x);
  } else if (scroll.yOffset < 100) {
    scroll.yOffset = std::min(scroll.yOffset + 10, 100.0f);
    if (scroll.xOffset < 350) scroll.xOffset += 30;
    if (scrollScale_.y > kRolledScale.y) {
      scrollScale_.y = std::max(scrollScale_.y - 0.1f, kRolledScale.y);
    }
  } else if (scroll.angle > -60) {
    scroll.angle = std::max(scroll.angle - 3, -60.0f);
  } else {
    // Cancel may have cut the panel's fade-in short, and the menu takes no Decision below 255, so
    // the rest is made up here: from 240 it takes three frames. At 255 the menu returns at once.
    menuAlpha_ = std::min(menuAlpha_ + 5, kOpaque);
    if (menuAlpha_ == kOpaque) state_ = TitleState::Menu;
  }
}

void GameModeTitle::Draw(platform::SpriteBatch& sprite, platform::Font& font) {
  BeginBatch(sprite, platform::kSpriteBlendAndSort, kLinearFiltering);
  sprite.SetTransform({});
  sprite.Draw(back_.Get(), {}, {}, {0, 0, 1.0f}, platform::kWhite);
  for (const TitleCloud& cloud : clouds_) {
    if (!cloud.active) continue;
    const Rect rows{0, 200 * cloud.row, 1024, 200 * cloud.row + 200};
    sprite.Draw(cloud_.Get(), rows, {}, {cloud.x, cloud.y, cloud.depth},
                WithAlpha(0xFFFFFF, cloud.alpha));
  }
  if (state_ == TitleState::PlayerCountSelect) {
    DrawOpenScroll(sprite);
  } else {
    DrawMenu(sprite);
  }
  DifficultyWindow::Draw(sprite, font);
  sprite.SetTransform({});
  sprite.Draw(logoPicture_.Get(), {}, {}, {logo_.x, 0, logo_.z}, platform::kWhite);
  sprite.End();
}

void GameModeTitle::DrawMenu(platform::SpriteBatch& sprite) const {
  for (int item = 0; item < 3; ++item) {
    DrawScroll(sprite, item, item == static_cast<int>(menuCursor_));
  }
  for (int item = 0; item < 3; ++item) {
    const bool chosen = item == static_cast<int>(menuCursor_);
    Color rgb = chosen ? kHighlight : kDimLetters;
    if (!chosen && !hasSave_ && item == static_cast<int>(TitleMenuItem::Continue)) {
      rgb = kUnavailable;
    }
    DrawLetters(sprite, menuLetters_, item, kMenuLetters,
                {kItemX + 2 * logo_.x, kItemY[item], kLetterDepth}, WithAlpha(rgb, menuAlpha_),
                chosen);
  }
}

void GameModeTitle::DrawScroll(platform::SpriteBatch& sprite, int item, bool open) const {
  const TitleScroll& scroll = scrolls_[item];
  const Vec3 position{kItemX + 2 * logo_.x + scroll.xOffset, kItemY[item] + scroll.yOffset, 0};
  const Vec3 at{0, 0, kScrollDepth};
  if (open) {
    sprite.SetTransform(ScrollTransform(position, scroll.angle, scrollScale_));
    // The strip's upper edge stays put because the centre does not change with the rows drawn:
    // after the first step rows 717 to 767 appear, and the strip grows from there.
    if (unroll_ < kPaperRows) {
      sprite.Draw(paper_.Get(), Rect{0, unroll_, 1024, kPaperRows}, kScrollCentre, at,
                  platform::kWhite);
    }
    // The rod turns while the paper comes off it.
    if (rollPhase_ < kMaxRollPhase) {
      sprite.Draw(pattern_.Get(), Rect{0, kRollerTop + rollPhase_, 1024, kRollerBottom},
                  kScrollCentre, at, platform::kWhite);
    }
    // At phase 66 this strip is the whole band, shifted by 38 - 66 / 1.73, which is about 0. That
    // matches the strip above at phase 0, so the pattern runs on without a jump when the phase
    // wraps.
    if (rollPhase_ > 0) {
      const float shift = 38 - static_cast<float>(rollPhase_) / 1.73f;
      sprite.Draw(pattern_.Get(), Rect{0, kRollerTop, 1024, kRollerTop + rollPhase_}, kScrollCentre,
                  {shift, 0, kScrollDepth}, platform::kWhite);
    }
    sprite.Draw(roller_.Get(), Rect{0, kRollerTop, 1024, kRollerBottom}, kScrollCentre, at,
                platform::kWhite);
  } else {
    // Of the scrolls, just the rolled ones fade with `menuAlpha_`, so the chosen one stays visible
    // on its way to the panel.
    const Color tint = WithAlpha(kDimLetters, menuAlpha_);
    sprite.SetTransform(ScrollTransform(position, scroll.angle, kRolledScale));
    sprite.Draw(pattern_.Get(), {}, kScrollCentre, at, tint);
    sprite.Draw(roller_.Get(), {}, kScrollCentre, at, tint);
  }
  sprite.SetTransform({});
}

void GameModeTitle::DrawOpenScroll(platform::SpriteBatch& sprite) const {
  DrawScroll(sprite, static_cast<int>(menuCursor_), true);
  sprite.Draw(panelFrame_.Get(), {}, {32, 32, 0}, {0, 0, 0.35f}, platform::kWhite);
  for (int row = 0; row < 2; ++row) {
    const bool chosen = row == playerCountCursor_;
    DrawLetters(sprite, playerSelect_, row, kPlayerLetters,
                {kItemX, kPlayerRowY[row], kPlayerRowDepth},
                WithAlpha(chosen ? kHighlight : 0xFFFFFF, menuAlpha_), chosen);
  }
}

void GameModeTitle::DrawLetters(platform::SpriteBatch& sprite, const TextureHandle& letters,
                                int row, int count, Vec3 start, Color color,
                                bool highlighted) const {
  for (int k = 0; k < count; ++k) {
    float y = start.y;
    float scale = 1;
    // Neighbouring letters go opposite ways: at full strength the even ones sit 10 lower at 1.12
    // of their size, the odd ones 10 higher at 0.88.
    if (highlighted) {
      const bool even = k % 2 == 0;
      y += even ? wave_ : -wave_;
      scale += even ? swell_ : -swell_;
    }
    sprite.SetTransform(platform::MatrixScaling(scale, scale, 1) *
                        platform::MatrixTranslation(start.x + kCell * (k + 1), y, 0));
    const Rect cell{kCell * k, kCell * row, kCell * (k + 1), kCell * (row + 1)};
    sprite.Draw(letters.Get(), cell, {kCell / 2, kCell / 2, 0}, {0, 0, start.z}, color);
  }
  sprite.SetTransform({});
}

}  // namespace ostrel_game
