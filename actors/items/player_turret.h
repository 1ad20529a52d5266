#pragma once

#include <cstdint>
#include <memory>

#include "actors/bullets/character_bullet.h"
#include "actors/items/object_base.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "stage/physics/body.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game {

/// The gun that Yuko sets down. It stands where she stood, turns toward the nearest enemy in its
/// sensor circle and fires its whole ammunition at a fixed interval, then is gone. Made with a
/// plain allocation.
class PlayerTurret final : public ObjectBase,
                           public varnellibrary::ObjectOnPool<PlayerTurret>,
                           public box2d::ObjectOnBox2D {
 public:
  /// The gun and its base side by side; the object list loads and releases them.
  static inline TextureHandle Picture;
  static inline SoundHandle ShotSound;
  /// The user value of the sensor fixture; the base's is 0.
  static constexpr std::uintptr_t kSensorUserValue = 1;

  /// Takes the tuning as it is now, and the stage's difficulty.
  explicit PlayerTurret(std::int32_t difficulty);

  void Init(float x, float y, float angle, box2d::Box2DManager* world, EffectList* effects,
            CharacterBulletManager* bullets) override;
  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithPlayerTurret(*this, info);
  }
  void PostSolve(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.PostSolveWithPlayerTurret(*this, info);
  }

  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }
  float AimAngle() const { return aimAngle_; }
  std::int32_t Ammo() const { return ammo_; }

 private:
  struct Target {
    ObjectOnBox2D* owner = nullptr;
    /// In metres.
    platform::Vec2 position{0, 0};
  };

  /// The nearest object whose body touches the sensor; only enemies can.
  Target FindTarget() const;
  /// One step of the gun, at most the turn speed.
  void TurnToward(const platform::Vec2& targetPosition);
  void Fire();

  BulletParameters bulletParameters_;
  std::shared_ptr<box2d::Body> body_;
  CharacterBulletManager* bullets_ = nullptr;
  ObjectOnBox2D* target_ = nullptr;
  std::int32_t ammo_;
  std::int32_t shotTimer_ = 0;
  float aimAngle_ = 0;
};

}  // namespace ostrel_game
