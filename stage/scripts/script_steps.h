#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "engine/texture_manager.h"
#include "platform/result.h"
#include "platform/sprite_batch.h"
#include "stage/conversation/conversation_window.h"
#include "stage/game_mode_game_base.h"

namespace ostrel_game {

class EnemyManager;
class FieldMap;

/// The steps the six stage scripts are made of.
namespace script_steps {

/// Loads each window from its file, in order; E_FAIL at the first that cannot be read.
[[nodiscard]] HResult LoadConversations(
    std::initializer_list<std::pair<ConversationWindow*, const char*>> conversations);
/// Queues the waves in order; E_FAIL at the first map that cannot be read.
[[nodiscard]] HResult QueueEventMaps(FieldMap& field, std::span<const char* const> maps);

/// One frame of the conversation as player 1 drives it; true once it has finished.
bool RunConversation(ConversationWindow& conversation);
/// No live enemy and no spawner left. Never while the game is over: the game-over menu decides
/// then, and a wave cleared behind it must not start a conversation or stand the players up.
bool FieldClear(const GameModeGameBase& stage);
/// Places the next queued wave.
void NextWave(FieldMap& field);
/// A frame of the waves, counted from 1 (the base map's) to `waves`: once the field is clear,
/// places the next and counts it, or after the last answers true.
bool LastWaveCleared(GameModeGameBase& stage, std::int32_t& wave, std::int32_t waves);
/// Stock full, weapon ready, back on their feet: before a conversation that ends a fight.
void ResetPlayers(const GameModeGameBase::Players& players);
void TurnPlayers(const GameModeGameBase::Players& players, float angle);

/// The black picture over the whole screen, in front of the views and under the menus.
void DrawBlackFade(platform::SpriteBatch& sprite, const TextureHandle& black, std::int32_t alpha);

}  // namespace script_steps
}  // namespace ostrel_game
