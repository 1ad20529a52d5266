#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/characters/shared_max_hit_point.h"
#include "app/game_mode_base.h"
#include "engine/difficulty.h"
#include "engine/texture_manager.h"
#include "platform/geometry.h"
#include "platform/graphics_device.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/hud/hp_gauge.h"
#include "stage/hud/reload_gauge.h"
#include "stage/hud/weapon_status_display.h"
#include "stage/stage_menus.h"
#include "stage/stage_mode_state.h"
#include "stage/stage_setup.h"

namespace ostrel_game {

namespace box2d {
class Box2DManager;
}

class CharacterBase;
class CharacterBulletManager;
class EffectList;
class EnemyBulletManager;
class EnemyManager;
class FieldMap;
class ObjectManager;
class Radar;

/// The mode that runs one stage: its physics world, managers, field and players, one world tick a
/// frame, its menus, and the way out to the next screen. Each of the six stages derives from it and
/// gives it its script, its loader and its overlay.
///
/// Build it, then call `Init` (the starter does, behind the loading screen). A retry calls `Init`
/// again on the same mode.
class GameModeGameBase : public GameModeBase {
 public:
  using Players = std::vector<std::shared_ptr<CharacterBase>>;

  /// A death counter stops here, which is also the strongest a death fade gets.
  static constexpr std::int32_t kDeathCounterFull = 135;
  /// The frame of the stage end on which the doors begin to close.
  static constexpr std::int32_t kStageEndDoorFrame = 150;

  /// Loads nothing: `Init` does.
  GameModeGameBase(platform::GraphicsDevice& device, StageSetup setup);
  GameModeGameBase(const GameModeGameBase&) = delete;
  GameModeGameBase& operator=(const GameModeGameBase&) = delete;
  /// Lets go of the conversations' shared pictures; the members go by themselves.
  ~GameModeGameBase() override;

  /// Loads everything and makes the stage ready to play, from its start or, after the boss
  /// checkpoint, from the boss. E_FAIL at the first thing that cannot be loaded.
  [[nodiscard]] HResult Init();
  std::shared_ptr<GameModeBase> Update() override;
  /// The font is not used: the stage has fonts of its own.
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;
  /// One tick of the world: physics, walls, bullets, enemies, players, objects, effects.
  void UpdateWorld();

  bool TwoPlayers() const { return setup_.twoPlayers; }
  /// While set nothing moves, nobody dies and the pause key does nothing; the script still runs.
  bool IsWorldFrozen() const { return worldFrozen_; }
  /// Once set, a retry starts the players at the boss.
  bool HasReachedBossCheckpoint() const { return bossCheckpoint_; }
  bool IsGameOver() const { return menus_.IsGameOver(); }
  StageModeState State() const { return state_; }
  /// 1 to 6.
  std::int32_t StageNumber() const { return setup_.stage; }
  std::int32_t StageDifficulty() const { return level_.difficulty; }
  /// The difficulty with its factors, read once as the stage was built; its enemies and bosses
  /// are made at it.
  const DifficultyLevel& Level() const { return level_; }
  /// Both players' maximum of hit points: the stage's start value until an HP-up item raises it.
  SharedMaxHitPoint& SharedMax() { return sharedMaxHitPoint_; }
  bool ReturnsToTitle() const { return setup_.backToTitle; }
  const std::string& BaseMap() const { return setup_.baseMap; }
  /// Player 1's or player 2's, as the stage was started with them.
  const PlayerSetup& Setup(int player) const {
    return player == 0 ? setup_.player1 : setup_.player2;
  }

  /// Player 1 first; player 2 only in a two-player game.
  const Players& GetPlayers() const { return players_; }
  box2d::Box2DManager& World() { return *world_; }
  EffectList& Effects() { return *effects_; }
  CharacterBulletManager& CharacterBullets() { return *characterBullets_; }
  EnemyManager& Enemies() { return *enemies_; }
  const EnemyManager& Enemies() const { return *enemies_; }
  EnemyBulletManager& EnemyBullets() { return *enemyBullets_; }
  ObjectManager& Objects() { return *objects_; }
  FieldMap& Field() { return *field_; }
  const FieldMap& Field() const { return *field_; }
  platform::GraphicsDevice& Device() const { return *device_; }

  /// Frames in the present state; the stage end's first frame is 1.
  std::int32_t StateFrameCounter() const { return stateFrameCounter_; }
  /// Of player 1 or 2: 0 until the player goes down, then up by 2 a frame to `kDeathCounterFull`.
  std::int32_t DeathCounter(int player) const { return deathCounters_.at(player); }
  /// The pause and game-over menus and the banner, as they are drawn.
  const StageMenus& Menus() const { return menus_; }
  const HPGauge& Gauge(int player) const { return *hpGauges_.at(player); }

 protected:
  /// The stage's script, once a play frame, also while the world is frozen or the game is over:
  /// 1 on the frame the stage is cleared, else 0.
  virtual int UpdateStageScript() = 0;
  /// Over both views, under the menus: a conversation or a fade.
  virtual void DrawStageOverlay(platform::SpriteBatch& /*sprite*/) {}
  /// In each view, between the enemies and the characters.
  virtual void DrawBeforeCharacters(platform::SpriteBatch& /*sprite*/,
                                    const platform::Matrix& /*view*/) {}
  /// In each view, between the bullets and the front map chips.
  virtual void DrawAfterBullets(platform::SpriteBatch& /*sprite*/,
                                const platform::Matrix& /*view*/) {}
  /// The last step of `Init`: music, conversations and event maps; the stage opens the doors.
  [[nodiscard]] virtual HResult LoadStage() { return S_OK; }

  /// Only the scripts and the loaders freeze the world, for conversations and boss entries.
  void SetWorldFrozen(bool frozen) { worldFrozen_ = frozen; }
  /// Once the boss has appeared; it is never cleared.
  void SetBossCheckpoint() { bossCheckpoint_ = true; }

 private:
  void UpdatePauseMenu();
  void UpdatePlayState();
  /// True when the game-over menu chose to quit: the frame ends there.
  bool UpdateGameOverMenu();
  /// Shuts the doors on the way to a retry or out of the stage.
  void Leave(StageMenus::Choice choice);
  void CountDeaths();
  std::shared_ptr<GameModeBase> UpdateRetry();
  std::shared_ptr<GameModeBase> UpdateQuit();
  std::shared_ptr<GameModeBase> UpdateStageEnd();

  void DrawView(platform::SpriteBatch& sprite, int playerIndex);
  void DrawDeathFades(platform::SpriteBatch& sprite);

  const StageSetup setup_;
  platform::GraphicsDevice* device_;
  // Above the world and everything in it: the enemies and the characters keep a pointer to these.
  DifficultyLevel level_;
  /// The characters and their gauges read it through a pointer.
  SharedMaxHitPoint sharedMaxHitPoint_;
  bool worldFrozen_ = false;
  bool bossCheckpoint_ = false;
  StageModeState state_ = StageModeState::Play;
  std::int32_t stateFrameCounter_ = 0;
  std::array<std::int32_t, 2> deathCounters_{};

  // Each member goes before those declared above it. The world comes first, so that every body of
  // the managers, the field and the players below goes while its world still exists; the HUD and
  // the radar come last, as they hold on to the players and the enemies.
  std::shared_ptr<box2d::Box2DManager> world_;
  std::unique_ptr<EffectList> effects_;
  std::unique_ptr<CharacterBulletManager> characterBullets_;
  std::unique_ptr<EnemyManager> enemies_;
  std::unique_ptr<EnemyBulletManager> enemyBullets_;
  std::unique_ptr<ObjectManager> objects_;
  std::unique_ptr<FieldMap> field_;
  Players players_;
  StageMenus menus_;
  /// The death fades.
  TextureHandle black_;
  std::array<std::unique_ptr<HPGauge>, 2> hpGauges_;
  WeaponStatusDisplay weaponStatus_;
  ReloadGauge reloadGauge_;
  std::unique_ptr<Radar> radar_;
};

}  // namespace ostrel_game
