#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "actors/characters/character_stage.h"
#include "actors/characters/character_state.h"
#include "actors/characters/player_setup.h"
#include "actors/characters/youryoku_status.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/color.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/physics/body.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game {

namespace box2d {
class Box2DManager;
}

class CharacterBulletManager;
class EffectList;
class EnemyBase;
class ObjectManager;
class WeaponBase;

/// A player character: a body walked relative to the view, one weapon, a small stock of special
/// attacks, hit points that lie down at zero, and the nearest enemy as the lock-on target.
///
/// The stage makes it with `CreateCharacter`, calls `Initialize` (or `Restart` after the boss
/// checkpoint), then `Update` once a world tick and `Draw` and `DrawFrontEffect` once a view.
class CharacterBase : public box2d::ObjectOnBox2D {
 public:
  CharacterBase(const CharacterBase&) = delete;
  CharacterBase& operator=(const CharacterBase&) = delete;
  virtual ~CharacterBase();

  /// At the start of a stage and on a retry from its start: full health at the stage's maximum,
  /// everything loaded, a new body at the origin.
  [[nodiscard]] HResult Initialize();
  /// On a retry from the boss checkpoint: the maximum and the weapon items of the attempt stay.
  [[nodiscard]] HResult Restart();
  void Update();
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const;
  /// Drawn over the front map chips.
  virtual void DrawFrontEffect(platform::SpriteBatch& /*sprite*/,
                               const platform::Matrix& /*view*/) const {}

  /// In pixels; the angle stays. A character that is down stays where it lies.
  void SetPosition(float x, float y);
  void SetAngle(float angle);
  /// The nearest of the enemies offered since the last update becomes the lock-on target.
  void OfferLockOnTarget(const std::weak_ptr<EnemyBase>& candidate);
  /// Around conversations and boss entries: stock full, weapon ready, back on its feet.
  void ResetActionState();

  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override;
  void BeginContactWithYPUpItem(YPUpItem& item, const box2d::ContactInfo& info) override;
  void BeginContactWithHPUpItem(HPUpItem& item, const box2d::ContactInfo& info) override;
  void BeginContactWithHPRecoverItem(HPRecoverItem& item, const box2d::ContactInfo& info) override;
  void BeginContactWithWeaponItem(WeaponItem& item, const box2d::ContactInfo& info) override;
  void PostSolve(ObjectOnBox2D& other, const box2d::ContactInfo& info) override;
  void PostSolveWithBullet(BulletBase& bullet, const box2d::ContactInfo& info) override;
  void HitByExplosion(float impulseX, float impulseY, int damage) override;
  void HitByEnemyAttack(int damage) override;

  // What the stage, the HUD, the weapons and the enemies read.
  int PlayerIndex() const { return playerIndex_; }
  std::uint32_t HitPoint() const { return hitPoint_; }
  CharacterState State() const { return state_; }
  /// Empty until `Initialize` has made it.
  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }
  /// Rotation to the facing, then translation to the body at the characters' depth.
  const platform::Matrix& BodyMatrix() const { return bodyMatrix_; }
  /// Where the weapon is drawn; its translation is the muzzle.
  const platform::Matrix& GunMatrix() const { return gunMatrix_; }
  /// Null only for a setup whose weapon does not exist.
  const std::shared_ptr<WeaponBase>& Weapon() const { return weapon_; }
  /// What the missiles home on; empty again after every update.
  const std::weak_ptr<EnemyBase>& LockOnTarget() const { return lockOnTarget_; }
  const TextureHandle& Face() const { return face_; }
  const TextureHandle& MortalAttackIcon() const { return mortalAttackIcon_; }
  /// CP932, as the tuning file holds it.
  const std::string& MortalAttackName() const { return mortalAttackName_; }
  std::int32_t MortalAttackStock() const { return mortalAttackStock_; }
  std::int32_t MortalAttackStockMax() const { return mortalAttackStockMax_; }
  /// Frames left of a running recharge; 0 when none runs.
  std::int32_t MortalAttackRechargeTimer() const { return mortalAttackRechargeTimer_; }
  std::int32_t MortalAttackRechargeFrames() const { return mortalAttackRechargeFrames_; }
  /// Weapon items picked up in this attempt at the stage; each is a weapon on the result screen.
  std::int32_t WeaponItemCount() const { return weaponItemCount_; }
  const YouryokuStatus& Youryoku() const { return youryoku_; }
  /// The maximum both players share, as the stage holds it now.
  std::uint32_t SharedMax() const { return sharedMaxHitPoint_->value; }
  /// The stage's.
  std::int32_t Difficulty() const { return difficulty_; }

 protected:
  /// The concrete characters pass their tuning. Nothing is loaded and no body exists yet.
  CharacterBase(const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
                float moveSpeed, std::string mortalAttackName, std::int32_t mortalAttackStockMax,
                std::int32_t mortalAttackRechargeFrames, std::string mortalAttackIconPath,
                std::string facePath);

  /// Loads the character's own pictures and sounds, then makes a new body at the origin.
  [[nodiscard]] virtual HResult InitCharacter() = 0;
  virtual void DrawBody(platform::SpriteBatch& sprite, const platform::Matrix& view,
                        const platform::ColorF& color) const = 0;
  virtual void StartDodge(float angle) = 0;
  /// True while the dodge goes on.
  virtual bool UpdateDodge() = 0;
  virtual void StartMortalAttack() = 0;
  /// True while the attack goes on.
  virtual bool UpdateMortalAttack() = 0;
  /// Called when something from outside ends the special attack before it is over.
  virtual void CancelMortalAttack() {}

  /// Rebuilds the two matrices from the body.
  void UpdateMatrices();
  /// The body position in pixels; the origin while there is no body.
  platform::Vec2 BodyPosition() const;
  float BodyAngle() const;

  std::shared_ptr<box2d::Body> body_;
  box2d::Box2DManager* world_;
  EffectList* effects_;
  ObjectManager* objects_;
  /// Hina's stock never refills within a stage.
  bool mortalAttackRecharges_ = true;

 private:
  void UpdateNormal();
  void UpdateDodgeState();
  void UpdateTurn();
  /// True when a dodge started.
  bool TryStartDodge(float amount, platform::Vec2 position);
  void UpdateStock();
  void CountDownRecharge();
  void StopLoopingSounds();
  void GoDown();
  void UpdateWeapon();
  void TakeDamage(std::int64_t damage);
  [[nodiscard]] HResult LoadResources();

  platform::Matrix bodyMatrix_;
  YouryokuStatus youryoku_;
  float moveSpeed_;
  std::string mortalAttackName_;
  std::string mortalAttackIconPath_;
  std::string facePath_;
  CharacterBulletManager* bullets_;
  SharedMaxHitPoint* sharedMaxHitPoint_;
  std::int32_t difficulty_;
  CharacterState state_ = CharacterState::Normal;
  platform::Matrix gunMatrix_;
  TextureHandle mortalAttackIcon_;
  TextureHandle face_;
  TextureHandle stepEffect_;
  SoundHandle dodgeSound_;
  SoundHandle chargeSound_;
  SoundHandle recoverItemSound_;
  SoundHandle hpUpItemSound_;
  SoundHandle weaponItemSound_;
  /// The voice of this character's own charge loop, so that the partner's goes on.
  int chargeVoice_ = -1;
  std::uint16_t playerIndex_;
  std::uint32_t maxHitPoint_;
  std::uint32_t hitPoint_;
  std::shared_ptr<WeaponBase> weapon_;
  std::weak_ptr<EnemyBase> lockOnTarget_;
  std::int32_t mortalAttackStockMax_;
  std::int32_t mortalAttackRechargeFrames_;
  std::int32_t mortalAttackStock_;
  std::int32_t mortalAttackRechargeTimer_ = 0;
  std::int32_t weaponItemCount_ = 0;
  /// Frames since the update count began or the last dodge started; picks the streak's cell.
  std::int32_t actionFrame_ = 0;
  /// This frame's walking direction in world radians; the dodge's while dodging.
  float moveAngle_ = 0;
};

}  // namespace ostrel_game
