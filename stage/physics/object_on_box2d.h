#pragma once

#include <cstdint>

namespace ostrel_game {

class BulletBase;
class CharacterBase;
class EnemyBase;
class EnemySpawnObject;
class HPRecoverItem;
class HPUpItem;
class MapchipInvisibleWall;
class PlayerTurret;
class ProvisionalWall;
class WeaponItem;
class YPUpItem;

namespace box2d {

/// The families of physical objects, in the order of their handlers.
enum class ContactKind {
  YPUpItem = 1,
  HPUpItem,
  HPRecoverItem,
  WeaponItem,
  EnemySpawnObject,
  PlayerTurret,
  ProvisionalWall,
  MapchipInvisibleWall,
  Character,
  Enemy,
  Bullet,
};

struct ContactInfo {
  /// The contact point in pixels; (0, 0) with a sensor, which has none.
  float x = 0;
  float y = 0;
  /// In a typed handler, the user value of the receiver's own touching fixture.
  std::uintptr_t userValue = 0;
};

/// The owner of a physics body. Contacts reach it by double dispatch: each family implements
/// `BeginContact` and `PostSolve` by calling, on the other object, the handler named after its own
/// kind, passing itself and the info unchanged.
///
/// Handlers run inside the physics step. They change numbers and flags, play sounds and add
/// effects. No body can be made there; a body dropped, moved, turned, refiltered or given a new
/// mass there changes at the end of the step (see `Body`). Since the receiver of a typed handler
/// may drop its sender, `BeginContact` and `PostSolve` return right after sending it.
class ObjectOnBox2D {
 public:
  /// Once, when two fixtures start touching.
  virtual void BeginContact(ObjectOnBox2D& other, const ContactInfo& info) = 0;
  virtual void BeginContactWithYPUpItem(YPUpItem&, const ContactInfo&) {}
  virtual void BeginContactWithHPUpItem(HPUpItem&, const ContactInfo&) {}
  virtual void BeginContactWithHPRecoverItem(HPRecoverItem&, const ContactInfo&) {}
  virtual void BeginContactWithWeaponItem(WeaponItem&, const ContactInfo&) {}
  virtual void BeginContactWithEnemySpawnObject(EnemySpawnObject&, const ContactInfo&) {}
  virtual void BeginContactWithPlayerTurret(PlayerTurret&, const ContactInfo&) {}
  virtual void BeginContactWithProvisionalWall(ProvisionalWall&, const ContactInfo&) {}
  virtual void BeginContactWithMapchipInvisibleWall(MapchipInvisibleWall&, const ContactInfo&) {}
  virtual void BeginContactWithCharacter(CharacterBase&, const ContactInfo&) {}
  virtual void BeginContactWithEnemy(EnemyBase&, const ContactInfo&) {}
  virtual void BeginContactWithBullet(BulletBase&, const ContactInfo&) {}

  /// Once in every step in which two solid fixtures touch; never for a sensor.
  virtual void PostSolve(ObjectOnBox2D& other, const ContactInfo& info) = 0;
  virtual void PostSolveWithEnemySpawnObject(EnemySpawnObject&, const ContactInfo&) {}
  virtual void PostSolveWithPlayerTurret(PlayerTurret&, const ContactInfo&) {}
  virtual void PostSolveWithProvisionalWall(ProvisionalWall&, const ContactInfo&) {}
  virtual void PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&, const ContactInfo&) {}
  virtual void PostSolveWithCharacter(CharacterBase&, const ContactInfo&) {}
  virtual void PostSolveWithEnemy(EnemyBase&, const ContactInfo&) {}
  virtual void PostSolveWithBullet(BulletBase&, const ContactInfo&) {}

  // Not contacts: area attacks call these after the step. The impulse is in physics units.
  virtual void HitByExplosion(float /*impulseX*/, float /*impulseY*/, int /*damage*/) {}
  virtual void HitByCharacterAttack(int /*damage*/) {}
  virtual void HitByEnemyAttack(int /*damage*/) {}

 protected:
  /// An object is destroyed through its own family, never through this interface.
  ~ObjectOnBox2D() = default;
};

}  // namespace box2d
}  // namespace ostrel_game
