#pragma once

#include <cstdint>
#include <memory>

#include "app/game_mode_base.h"
#include "stage/game_mode_game_base.h"

namespace test_support {

/// One of the six real stages under its own script, for looking at its waves, fades and bosses:
/// a file "clear" in the working directory removes every enemy of the field, and a file "beat"
/// takes the boss's hit points. Each file is removed once it has been acted on.
class ScriptScene final : public ostrel_game::GameModeBase {
 public:
  /// Stage 1 to 6, one player with hit points enough to look around.
  static std::shared_ptr<ScriptScene> Build(platform::GraphicsDevice& device, std::int32_t stage);

  explicit ScriptScene(std::shared_ptr<ostrel_game::GameModeGameBase> stage);

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  void BeatBoss() const;

  std::shared_ptr<ostrel_game::GameModeGameBase> stage_;
};

}  // namespace test_support
