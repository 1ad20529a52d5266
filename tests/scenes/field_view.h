#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/effects/effect_list.h"
#include "app/game_mode_base.h"
#include "stage/field/field_map.h"

namespace test_support {

/// A stage's field without its actors: its base map, with the given event maps executed in turn,
/// seen as a player sees it, or whole.
class FieldView final : public ostrel_game::GameModeBase {
 public:
  struct Camera {
    /// In cells; a negative column shows the whole map.
    float column = -1;
    float row = 0;
    /// The way the viewer faces, as a character's body angle.
    float angle = 0;
  };

  FieldView(std::string baseMap, std::vector<std::string> eventMaps, Camera camera);

  [[nodiscard]] HResult Init();
  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  std::string baseMap_;
  std::vector<std::string> eventMaps_;
  Camera camera_;
  std::shared_ptr<ostrel_game::box2d::Box2DManager> world_;
  ostrel_game::EffectList effects_;
  ostrel_game::FieldMap::Characters characters_;
  std::unique_ptr<ostrel_game::FieldMap> field_;
};

}  // namespace test_support
