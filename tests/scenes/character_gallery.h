#pragma once

#include <memory>
#include <vector>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/characters/character_base.h"
#include "actors/effects/effect_list.h"
#include "actors/items/object_manager.h"
#include "app/game_mode_base.h"
#include "stage/physics/box2d_manager.h"

namespace test_support {

/// The three characters side by side, each in a tile of its own, walking, turning, dodging,
/// firing and using its special attack over and over; below them the three items.
class CharacterGallery final : public ostrel_game::GameModeBase {
 public:
  static constexpr int kTileCount = 3;
  /// The loop of moves, in frames.
  static constexpr int kPeriod = 270;

  static constexpr platform::Rect Tile(int index) {
    return {index * 426, 0, index * 426 + 426, 500};
  }

  CharacterGallery();
  ~CharacterGallery() override;

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  /// Sets player 1's pad for the next frame.
  void Choreograph();
  void GoHome();

  std::shared_ptr<ostrel_game::box2d::Box2DManager> world_ =
      std::make_shared<ostrel_game::box2d::Box2DManager>();
  ostrel_game::EffectList effects_;
  ostrel_game::CharacterBulletManager bullets_{*world_, effects_};
  ostrel_game::ObjectManager objects_{world_.get(), &effects_, &bullets_};
  ostrel_game::SharedMaxHitPoint sharedMax_{1000};
  std::vector<std::shared_ptr<ostrel_game::CharacterBase>> characters_;
  int frame_ = 0;
};

}  // namespace test_support
