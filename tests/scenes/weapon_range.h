#pragma once

#include <memory>
#include <vector>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/characters/character_base.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/enemy_base.h"
#include "actors/items/object_manager.h"
#include "app/game_mode_base.h"
#include "stage/physics/box2d_manager.h"

namespace test_support {

/// Each of the six weapons in a lane of its own, fired without a pause by a character, at walls
/// and at enemies that stand and take it.
class WeaponRange final : public ostrel_game::GameModeBase {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kLaneCount = 6;

  /// Where lane `index` is on the screen.
  static constexpr platform::Rect Lane(int index) {
    const int left = index % kColumns * 426;
    const int top = index / kColumns * 360;
    return {left, top, left + 426, top + 360};
  }

  WeaponRange();
  ~WeaponRange() override;

  [[nodiscard]] HResult Init();
  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  class Dummy;
  class WallBlock;
  struct Block {
    std::unique_ptr<WallBlock> owner;
    std::shared_ptr<ostrel_game::box2d::Body> body;
    platform::Vec2 centre;
    platform::Vec2 size;
  };

  void AddWall(int lane, float x, float y, float width, float height);
  void AddDummy(int lane, float x, float y);
  void WalkTheMineLayer();

  std::shared_ptr<ostrel_game::box2d::Box2DManager> world_;
  ostrel_game::EffectList effects_;
  ostrel_game::CharacterBulletManager bullets_;
  ostrel_game::ObjectManager objects_;
  /// As a stage that was given no maximum: each shooter stands with 1.
  ostrel_game::SharedMaxHitPoint sharedMax_;
  std::vector<std::shared_ptr<ostrel_game::CharacterBase>> shooters_;
  std::vector<std::shared_ptr<ostrel_game::EnemyBase>> dummies_;
  std::vector<Block> walls_;
  int frame_ = 0;
};

}  // namespace test_support
