/*
 * Supplies the small steps a stage script calls frame by frame, as free functions that keep no
 * state of their own. The loading steps stop at the first failure, after the earlier entries have
 * been loaded or queued. A script owns its wave counter and lends it to `LastWaveCleared`, which
 * builds on `FieldClear` and `NextWave`.
 */
#include "stage/scripts/script_steps.h"

#include "actors/characters/character_base.h"
#include "actors/enemies/enemy_manager.h"
#include "app/batch.h"
#include "platform/debug_output.h"
#include "stage/field/field_map.h"

namespace ostrel_game::script_steps {
namespace {

/// In front of the views and the radar's frame, behind the conversations and the menus.
constexpr float kFadeDepth = 0.05f;

}  // namespace

HResult LoadConversations(
    std::initializer_list<std::pair<ConversationWindow*, const char*>> conversations) {
  for (const auto& [window, path] : conversations) {
    if (Failed(window->Load(path))) return E_FAIL;
  }
  return S_OK;
}

HResult QueueEventMaps(FieldMap& field, std::span<const char* const> maps) {
  for (const char* map : maps) {
    if (Failed(field.LoadEventMap(map))) return E_FAIL;
  }
  return S_OK;
}

bool RunConversation(ConversationWindow& conversation) {
  conversation.Run();
  return conversation.IsFinished();
}

bool FieldClear(const GameModeGameBase& stage) {
  return !stage.IsGameOver() && stage.Enemies().CountLiveEnemies() == 0;
}

void NextWave(FieldMap& field) {
  field.ExecuteNextEventMap();
  platform::DebugOutput("次の情報マップを実行\n");
}

// With two waves, the first clear field places wave 2, raises `wave` from 1 to 2 and answers
// false; the next clear field answers true. With one wave, the first clear field answers true.
bool LastWaveCleared(GameModeGameBase& stage, std::int32_t& wave, std::int32_t waves) {
  if (!FieldClear(stage)) return false;
  if (wave >= waves) return true;
  NextWave(stage.Field());
  ++wave;
  return false;
}

void ResetPlayers(const GameModeGameBase::Players& players) {
  for (const auto& player : players) player->ResetActionState();
}

void TurnPlayers(const GameModeGameBase::Players& players, float angle) {
  for (const auto& player : players) player->SetAngle(angle);
}

void DrawBlackFade(platform::SpriteBatch& sprite, const TextureHandle& black, std::int32_t alpha) {
  // A batch that did not begin is not ended either.
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  sprite.SetTransform({});
  sprite.Draw(black.Get(), {}, {}, {0, 0, kFadeDepth},
              platform::WithAlpha(platform::kWhite, alpha));
  sprite.End();
}

}  // namespace ostrel_game::script_steps
