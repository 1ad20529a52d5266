/*
 * Shows one picture for a fixed count of frames, then shuts the doors and, once they rest, hands
 * over to the title.
 */
#include "frontend/game_mode_before_title.h"

#include "app/batch.h"
#include "app/door_transition.h"
#include "app/mode_switch.h"
#include "frontend/game_mode_title.h"

namespace ostrel_game {
namespace {

constexpr int kFramesShown = 120;

}  // namespace

std::shared_ptr<GameModeBase> GameModeBeforeTitle::Update() {
  if (frame_ < kFramesShown) {
    // The counter stops at 120, so the doors are told to close only once; later calls wait for
    // them.
    if (++frame_ == kFramesShown) CloseDoors();
  } else if (!DoorTransition.moving) {
    return HandOver([this] { return BuildMode<GameModeTitle>(device_); });
  }
  return shared_from_this();
}

void GameModeBeforeTitle::Draw(platform::SpriteBatch& sprite, platform::Font&) {
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform({});
  sprite.Draw(picture_.Get(), {}, {}, {0, 0, 0.5f}, platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
