#pragma once

#include "actors/bullets/character_bullet.h"
#include "actors/bullets/explosible_bullet.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

struct MineParameters {
  /// The blast's damage.
  std::int32_t attackPower = 0;
  /// The radius of the solid disc that sets it off, in pixels.
  float ignitionRange = 0;
  float explosionRange = 0;
  float explosionPower = 0;
  float effectScale = 0;
};

/// A mine: a solid disc on the ground that blows up when a character or an enemy runs into it,
/// its layer too once they have stepped off it. It never ages.
class MineBullet final : public ExplosibleBullet,
                         public CharacterBullet,
                         public varnellibrary::ObjectOnPool<MineBullet> {
 public:
  MineBullet(const MineParameters& parameters, std::weak_ptr<box2d::Body> shooter);

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  void PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) override;
  void PostSolveWithEnemy(EnemyBase&, const box2d::ContactInfo&) override;

  bool IsTriggered() const { return triggered_; }

 private:
  bool UpdateBullet() override;
  void CreateBody(const platform::Vec2& position, float angle, box2d::Box2DManager& world) override;

  static inline TextureHandle picture_;
  static inline SoundHandle explosionSound_;

  float ignitionRange_;
  bool triggered_ = false;
};

}  // namespace ostrel_game
