#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/characters/player_setup.h"
#include "actors/characters/shared_max_hit_point.h"
#include "app/game_mode_base.h"
#include "engine/difficulty.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/geometry.h"
#include "platform/graphics_device.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/hud/hp_gauge.h"
#include "stage/hud/reload_gauge.h"
#include "stage/hud/weapon_status_display.h"
#include "stage/stage_mode_state.h"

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
/// frame, the pause and game-over menus, and the way out to the next screen. Each of the six
/// stages derives from it and gives it its script, its loader and its overlay.
///
/// Build it, then call `Init` (the starter does, behind the loading screen). A retry calls `Init`
/// again on the same mode.
/// The angle of the pause and game-over menus' pinwheels. Shared by every stage of the run, so the
/// pinwheels turn on from where they were.
inline float MenuPinwheelAngle = 0;

class GameModeGameBase : public GameModeBase {
 public:
  using Players = std::vector<std::shared_ptr<CharacterBase>>;

  /// A death counter stops here, which is also the strongest a death fade gets.
  static constexpr std::int32_t kDeathCounterFull = 135;
  /// The frame of the stage end on which the doors begin to close.
  static constexpr std::int32_t kStageEndDoorFrame = 150;

  /// Loads nothing: `Init` does. Player 2's setup is kept in a one-player game too.
  GameModeGameBase(const PlayerSetup& player1, platform::GraphicsDevice& device, bool twoPlayers,
                   std::int32_t maxHitPoint, const PlayerSetup& player2, std::string baseMap,
                   std::int32_t difficulty, std::int32_t stage, bool backToTitle);
  GameModeGameBase(const GameModeGameBase&) = delete;
  GameModeGameBase& operator=(const GameModeGameBase&) = delete;
  /// Every body goes while the physics world still exists.
  ~GameModeGameBase() override;

  /// Loads everything and makes the stage ready to play, from its start or, after the boss
  /// checkpoint, from the boss. E_FAIL at the first thing that cannot be loaded.
  [[nodiscard]] HResult Init();
  std::shared_ptr<GameModeBase> Update() override;
  /// The font is not used: the stage has fonts of its own.
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;
  /// One tick of the world: physics, walls, bullets, enemies, players, objects, effects.
  void UpdateWorld();

  bool TwoPlayers() const { return twoPlayers_; }
  /// While set nothing moves, nobody dies and the pause key does nothing; the script still runs.
  bool IsWorldFrozen() const { return worldFrozen_; }
  /// Once set, a retry starts the players at the boss.
  bool HasReachedBossCheckpoint() const { return bossCheckpoint_; }
  bool IsGameOver() const { return gameOver_; }
  StageModeState State() const { return state_; }
  /// 1 to 6.
  std::int32_t StageNumber() const { return stage_; }
  std::int32_t StageDifficulty() const { return level_.difficulty; }
  /// The difficulty with its factors, read once as the stage was built; its enemies and bosses
  /// are made at it.
  const DifficultyLevel& Level() const { return level_; }
  /// Both players' maximum of hit points: the stage's start value until an HP-up item raises it.
  SharedMaxHitPoint& SharedMax() { return sharedMaxHitPoint_; }
  bool ReturnsToTitle() const { return backToTitle_; }
  const std::string& BaseMap() const { return baseMap_; }
  /// Player 1's or player 2's, as the stage was started with them.
  const PlayerSetup& Setup(int player) const { return setups_.at(player); }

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

  // The state of the menus and fades, as they are drawn.
  /// Frames in the present state; the stage end's first frame is 1.
  std::int32_t StateFrameCounter() const { return stateFrameCounter_; }
  /// Of player 1 or 2: 0 until the player goes down, then up by 2 a frame to `kDeathCounterFull`.
  std::int32_t DeathCounter(int player) const { return deathCounters_.at(player); }
  /// 0 resume, 1 retry, 2 quit.
  std::int32_t Cursor() const { return cursor_; }
  float CursorScale() const { return cursorScale_; }
  std::int32_t PauseDim() const { return pauseDim_; }
  std::int32_t MenuAlpha() const { return menuAlpha_; }
  std::int32_t GameOverFade() const { return gameOverFade_; }
  const platform::Vec3& GameOverTitlePosition() const { return gameOverTitlePosition_; }
  std::int32_t BannerAlpha() const { return bannerAlpha_; }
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
  void CountDeaths();
  std::shared_ptr<GameModeBase> UpdateRetry();
  std::shared_ptr<GameModeBase> UpdateQuit();
  std::shared_ptr<GameModeBase> UpdateStageEnd();
  /// The two menus' cursor over the items from `first` to retry and quit.
  void MoveCursor(std::int32_t first);

  void DrawView(platform::SpriteBatch& sprite, int playerIndex);
  void DrawDeathFades(platform::SpriteBatch& sprite);
  void DrawMenus(platform::SpriteBatch& sprite);
  void DrawMenuItems(platform::SpriteBatch& sprite, std::int32_t first, float top, float spacing);
  void DrawTitle(platform::SpriteBatch& sprite, const platform::Rect& source, float y,
                 std::int32_t alpha);
  /// The two pinwheels at both ends of the chosen item.
  void DrawMenuCursor(platform::SpriteBatch& sprite, const platform::Vec3& position, int offset);

  bool twoPlayers_;
  bool worldFrozen_ = false;
  bool bossCheckpoint_ = false;
  std::shared_ptr<box2d::Box2DManager> world_;
  std::unique_ptr<EffectList> effects_;
  std::unique_ptr<CharacterBulletManager> characterBullets_;
  std::unique_ptr<EnemyManager> enemies_;
  std::unique_ptr<EnemyBulletManager> enemyBullets_;
  std::unique_ptr<ObjectManager> objects_;
  std::unique_ptr<FieldMap> field_;
  Players players_;
  std::string baseMap_;
  DifficultyLevel level_;
  /// The characters and their gauges read it through a pointer.
  SharedMaxHitPoint sharedMaxHitPoint_;
  std::int32_t stage_;
  bool backToTitle_;
  platform::Vec2 viewAnchor_;
  std::array<platform::Vec2, 2> gaugePositions_;
  platform::Vec3 menuPosition_;
  std::array<PlayerSetup, 2> setups_;
  platform::GraphicsDevice* device_;
  StageModeState state_ = StageModeState::Play;
  TextureHandle pauseWindow_;
  TextureHandle pinwheel_;
  SoundHandle selectSound_;
  SoundHandle decisionSound_;
  std::int32_t stateFrameCounter_ = 0;
  std::array<std::int32_t, 2> deathCounters_{};
  bool gameOver_ = false;
  std::int32_t gameOverFade_ = 0;
  platform::Vec3 gameOverTitlePosition_;
  TextureHandle black_;
  std::int32_t bannerAlpha_ = 0;
  std::int32_t pauseDim_ = 0;
  std::int32_t menuAlpha_ = 0;
  float cursorScale_ = 1.0f;
  std::int32_t cursor_ = 0;
  TextureHandle menuPicture_;
  std::array<std::unique_ptr<HPGauge>, 2> hpGauges_;
  WeaponStatusDisplay weaponStatus_;
  ReloadGauge reloadGauge_;
  std::unique_ptr<Radar> radar_;
};

}  // namespace ostrel_game
