#pragma once

#include <array>
#include <cstdint>

#include "actors/enemies/enemy_base.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

enum class MedamaEnemyMode : std::int32_t {
  /// Single shots while drifting.
  OddWay = 0,
  /// Aimed pairs while advancing.
  EvenWay = 1,
  /// Turning rings of 54 bullets.
  Omnidirectional = 2,
  /// The long beam, after a warning.
  Beam = 3,
  Death = 4,
};

enum class MedamaBeamPhase : std::int32_t { Warning = 0, Opening = 1, Firing = 2, Closing = 3 };

/// The great eye, the boss of stage 3. It alternates pauses and attacks, each attack one of four
/// at random, and stops pausing at half of its hit points. The stage script makes it, starts it,
/// updates, offers and draws it, beam included; it belongs to no group.
class MedamaEnemy final : public EnemyBase, public varnellibrary::ObjectOnPool<MedamaEnemy> {
 public:
  /// Its hit points and shots as `level` makes them.
  explicit MedamaEnemy(const DifficultyLevel& level,
                       const ParameterFile& file = ParameterFile::Instance());

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();
  /// The headings and the ring's turn that every eye of a run goes on with, as at its start.
  static void ResetForNewRun() {
    oddWayHeadings_ = {};
    ringRotation_ = 0;
  }

  void Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets, EffectList& effects,
             ObjectManager& objects, const platform::Vec2& position) override;
  bool Update(const Players& players) override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;
  /// The warning glow and the beam; nothing unless the mode is `Beam`.
  void DrawMasupa(platform::SpriteBatch& sprite, const platform::Matrix& view) const;
  /// Hit points only, whatever the shield; then the push.
  void HitByExplosion(float impulseX, float impulseY, int damage) override;

  /// 0 pausing, 1 attacking, 2 finished.
  std::int32_t AttackPhase() const { return attackPhase_; }
  MedamaEnemyMode Mode() const { return mode_; }
  MedamaBeamPhase BeamPhase() const { return beamPhase_; }
  /// True once it has burst.
  bool Exploded() const { return attackPhase_ == kFinished; }

 private:
  using ModeStep = void (MedamaEnemy::*)(const Players&);

  static constexpr std::int32_t kPausing = 0;
  static constexpr std::int32_t kAttacking = 1;
  static constexpr std::int32_t kFinished = 2;

  void UpdateOddWay(const Players& players);
  void UpdateEvenWay(const Players& players);
  void UpdateOmnidirectional(const Players& players);
  void UpdateBeam(const Players& players);
  void UpdateDeath(const Players& players);

  void StartNextPeriod();
  void FlashBeam();
  void HitWithBeam();
  void ResetBeam();
  void Shoot(std::int32_t power, float speed, std::int32_t life, float angle);

  static inline TextureHandle beamPicture_;
  static inline SoundHandle damageSound_;
  static inline TextureHandle picture_;
  static inline TextureHandle glow_;
  static inline SoundHandle beamSound_;
  // Kept for the whole run, from one eye to the next.
  static inline std::array<float, 2> oddWayHeadings_{};
  static inline float ringRotation_ = 0;

  std::int32_t oddPower_;
  std::int32_t evenPower_;
  std::int32_t omniPower_;
  std::int32_t beamPower_;
  std::array<ModeStep, 5> modeSteps_{};
  std::int32_t attackPhase_ = kPausing;
  MedamaEnemyMode mode_ = MedamaEnemyMode::OddWay;
  std::int32_t fade_ = 0;
  std::int32_t phaseCounter_ = 0;
  std::int32_t beamCounter_ = 0;
  std::int32_t shotTimer_ = 0;
  std::int32_t volleyCount_ = 0;
  std::int16_t moveSign_ = 1;
  float beamWidth_ = 0.1f;
  float beamLength_ = 0.1f;
  std::int32_t beamAlpha_ = 130;
  MedamaBeamPhase beamPhase_ = MedamaBeamPhase::Warning;
  box2d::Box2DManager* world_ = nullptr;
  float warningScale_ = 6;
  std::int32_t beamTarget_ = 0;
  bool aimed_ = false;
  std::int32_t warningCounter_ = 0;
  std::int32_t beamFrame_ = 0;
  bool warningFull_ = false;
};

}  // namespace ostrel_game
