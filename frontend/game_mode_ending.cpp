/*
 * Shows the ending picture until either player confirms, then closes the doors and, once they
 * rest, builds the result screen from the outcome it was given.
 */
#include "frontend/game_mode_ending.h"

#include "app/batch.h"
#include "app/door_transition.h"
#include "app/mode_switch.h"
#include "engine/input/player_input.h"
#include "frontend/game_mode_result.h"

namespace ostrel_game {

std::shared_ptr<GameModeBase> GameModeEnding::Update() {
  if (!confirmed_) {
    // Only once the doors rest: the picture is worth a look before it can be passed.
    if (!DoorTransition.moving &&
        (JustPressed(LogicalKey::Decision, 0) || JustPressed(LogicalKey::Decision, 1))) {
      CloseDoors();
      // From now on the waiting branch runs, so a further press cannot close the doors a second
      // time.
      confirmed_ = true;
    }
  } else if (!DoorTransition.moving) {
    return HandOver([this] { return BuildMode<GameModeResult>(device_, twoPlayers_, result_); },
                    {.openDoors = true});
  }
  return shared_from_this();
}

void GameModeEnding::Draw(platform::SpriteBatch& sprite, platform::Font&) {
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform({});
  sprite.Draw(picture_.Get(), {}, {}, {0, 0, 1.0f}, platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
