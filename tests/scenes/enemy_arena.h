#pragma once

#include <memory>
#include <vector>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/characters/character_base.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/enemy_group.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/items/object_manager.h"
#include "app/game_mode_base.h"
#include "stage/field/walls.h"
#include "stage/physics/box2d_manager.h"

namespace test_support {

/// The enemies at work, each in a walled pen of its own with a player to go for: "enemies" shows
/// the ordinary ones, their shots, a spawner and their deaths; "bosses" the eye of stage 3 and the
/// snow spirit of stage 6 going through their patterns. The players stand still and are made
/// whole again whenever they are nearly beaten.
class EnemyArena final : public ostrel_game::GameModeBase {
 public:
  enum class Show { Enemies, Bosses };

  /// Where pen `index` of `show` is on the screen.
  static constexpr platform::Rect Pen(Show show, int index) {
    if (show == Show::Bosses) return {index * 640, 0, index * 640 + 640, 720};
    const int left = index % 3 * 426;
    const int top = index / 3 * 360;
    return {left, top, left + 426, top + 360};
  }
  static constexpr int PenCount(Show show) { return show == Show::Enemies ? 6 : 2; }

  explicit EnemyArena(Show show);
  ~EnemyArena() override;

  [[nodiscard]] HResult Init();
  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  struct Enclosure {
    platform::Rect screen;
    ostrel_game::EnemyBase::Players players;
    std::vector<std::shared_ptr<ostrel_game::EnemyGroup>> groups;
    std::shared_ptr<ostrel_game::EnemyBase> boss;
    const char* label;
  };

  float Zoom() const;
  /// A pen's point (x, y) in the world's pixels.
  platform::Vec2 InPen(const Enclosure& pen, float x, float y) const;
  void Enclose(const Enclosure& pen);
  std::shared_ptr<ostrel_game::CharacterBase> AddPlayer(Enclosure& pen, float x, float y);
  void AddGroup(Enclosure& pen, ostrel_game::EnemyType type, float x, float y, int members);
  void KeepPlayersStanding();
  void UpdateEnemies();
  void Provoke();

  Show show_;
  std::shared_ptr<ostrel_game::box2d::Box2DManager> world_;
  ostrel_game::EffectList effects_;
  ostrel_game::CharacterBulletManager bullets_;
  ostrel_game::EnemyBulletManager enemyBullets_;
  ostrel_game::ObjectManager objects_;
  ostrel_game::EnemyManager enemies_;
  ostrel_game::SharedMaxHitPoint sharedMax_{1000};
  std::vector<Enclosure> pens_;
  std::vector<std::shared_ptr<ostrel_game::MapchipInvisibleWall>> walls_;
  int frame_ = 0;
};

}  // namespace test_support
