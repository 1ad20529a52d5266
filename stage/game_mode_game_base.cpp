#include "stage/game_mode_game_base.h"

#include <algorithm>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/characters/character_base.h"
#include "actors/characters/create_character.h"
#include "actors/characters/shared_max_hit_point.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/items/object_manager.h"
#include "app/display_settings.h"
#include "app/door_transition.h"
#include "app/mode_switch.h"
#include "app/stage_exits.h"
#include "engine/difficulty.h"
#include "engine/input/pad.h"
#include "engine/input/player_input.h"
#include "frontend/save/stage_result.h"
#include "frontend/save/user_data.h"
#include "stage/conversation/conversation_window.h"
#include "stage/field/field_map.h"
#include "stage/hud/stage_view.h"
#include "stage/physics/box2d_manager.h"
#include "stage/radar/radar.h"

namespace ostrel_game {
namespace {

constexpr float kWidth = DisplayConfig::ScreenWidth;
constexpr float kHeight = DisplayConfig::ScreenHeight;
constexpr float kMenuDepth = 0.006f;

constexpr std::int32_t kOpaque = 255;
constexpr std::int32_t kPauseDimMax = 120;
constexpr std::int32_t kPauseDimStep = 20;
constexpr std::int32_t kMenuAlphaStep = 42;
constexpr float kCursorScaleMax = 1.3f;
constexpr float kCursorScaleStep = 0.08f;
constexpr std::int32_t kFadeStep = 3;
constexpr std::int32_t kDeathStep = 2;
/// Where the game-over title settles once its menu has appeared.
constexpr float kGameOverTitleY = 200;

constexpr std::int32_t kResume = 0;
constexpr std::int32_t kRetry = 1;
constexpr std::int32_t kQuit = 2;

bool PressedByEither(LogicalKey key) { return JustPressed(key, 0) || JustPressed(key, 1); }

platform::Vec3 ScreenCentre() { return {kWidth * 0.5f, kHeight * 0.5f, kMenuDepth}; }

}  // namespace

GameModeGameBase::GameModeGameBase(const PlayerSetup& player1, platform::GraphicsDevice& device,
                                   bool twoPlayers, std::int32_t maxHitPoint,
                                   const PlayerSetup& player2, std::string baseMap,
                                   std::int32_t difficulty, std::int32_t stage, bool backToTitle)
    : twoPlayers_(twoPlayers),
      baseMap_(std::move(baseMap)),
      level_(ReadDifficulty(difficulty)),
      stage_(stage),
      backToTitle_(backToTitle),
      viewAnchor_(ViewAnchor(twoPlayers)),
      gaugePositions_{{{5, kHeight - 405}, {kWidth * 0.5f - 5, kHeight - 405}}},
      menuPosition_(ScreenCentre()),
      setups_{player1, player2},
      device_(&device),
      gameOverTitlePosition_(ScreenCentre()),
      weaponStatus_(players_),
      reloadGauge_(players_) {
  // The world first, so that it is the last to go.
  world_ = std::make_shared<box2d::Box2DManager>();
  effects_ = std::make_unique<EffectList>();
  characterBullets_ = std::make_unique<CharacterBulletManager>(*world_, *effects_);
  enemyBullets_ = std::make_unique<EnemyBulletManager>(*world_, *effects_);
  objects_ = std::make_unique<ObjectManager>(world_.get(), effects_.get(), characterBullets_.get());

  sharedMaxHitPoint_.value = static_cast<std::uint32_t>(maxHitPoint);
  const CharacterStage lent{.world = world_.get(),
                            .effects = effects_.get(),
                            .bullets = characterBullets_.get(),
                            .objects = objects_.get(),
                            .sharedMaxHitPoint = &sharedMaxHitPoint_,
                            .difficulty = level_.difficulty};
  for (int player = 0; player < (twoPlayers ? 2 : 1); ++player) {
    auto character = CreateCharacter(setups_[player], player, lent);
    // The menus offer only characters that exist; should one not, `Init` refuses the stage.
    if (!character) break;
    players_.push_back(std::move(character));
  }

  enemies_ = std::make_unique<EnemyManager>(level_, *world_, *enemyBullets_, *effects_, *objects_);
  field_ = std::make_unique<FieldMap>(world_.get(), &players_, enemies_.get(), objects_.get(),
                                      effects_.get());
  for (std::size_t player = 0; player < players_.size(); ++player) {
    hpGauges_[player] = std::make_unique<HPGauge>(*players_[player], gaugePositions_[player]);
  }
  radar_ = std::make_unique<Radar>(twoPlayers, *enemies_, players_);
}

GameModeGameBase::~GameModeGameBase() {
  ConversationWindow::ReleaseResources();
  radar_.reset();
  reloadGauge_.Release();
  weaponStatus_.Release();
  hpGauges_[1].reset();
  hpGauges_[0].reset();
  menuPicture_.Release();
  black_.Release();
  decisionSound_.Release();
  selectSound_.Release();
  pinwheel_.Release();
  pauseWindow_.Release();
  players_.clear();
  field_.reset();
  objects_.reset();
  enemyBullets_.reset();
  enemies_.reset();
  characterBullets_.reset();
  effects_->Clear();
  effects_.reset();
  // Last, so that every body above went while its world still existed.
  world_.reset();
}

HResult GameModeGameBase::Init() {
  if (players_.size() != (twoPlayers_ ? 2u : 1u)) return E_FAIL;

  worldFrozen_ = false;
  state_ = StageModeState::Play;
  gameOver_ = false;
  pauseDim_ = menuAlpha_ = gameOverFade_ = stateFrameCounter_ = bannerAlpha_ = 0;
  deathCounters_ = {};
  // Back to the middle, so that the title slides up again after a retry.
  gameOverTitlePosition_ = ScreenCentre();

  // The dark of the fades and the pause covers the screen at its own size, as does the
  // conversations' backdrop of the same picture.
  if (Failed(black_.Load("data/texture/black_back.png", platform::MipChain::None))) return E_FAIL;
  for (auto [picture, path] : {std::pair{&menuPicture_, "data/texture/pausemenu.png"},
                               std::pair{&pauseWindow_, "data/texture/pausemenu_window.png"},
                               std::pair{&pinwheel_, "data/texture/kazaguruma.png"}}) {
    if (Failed(picture->Load(path))) return E_FAIL;
  }
  if (Failed(selectSound_.Load("data/sound/Select.wav")) ||
      Failed(decisionSound_.Load("data/sound/Decision.wav"))) {
    return E_FAIL;
  }
  for (const auto& gauge : hpGauges_) {
    if (gauge && Failed(gauge->LoadResources())) return E_FAIL;
  }
  if (Failed(weaponStatus_.LoadResources()) || Failed(reloadGauge_.LoadResources()) ||
      Failed(radar_->LoadResources())) {
    return E_FAIL;
  }
  if (Failed(enemies_->LoadResources()) || Failed(characterBullets_->LoadResources()) ||
      Failed(enemyBullets_->LoadResources()) || Failed(objects_->LoadResources())) {
    return E_FAIL;
  }
  effects_->Clear();
  if (Failed(ConversationWindow::InitResources())) return E_FAIL;
  for (const auto& player : players_) {
    if (Failed(bossCheckpoint_ ? player->Restart() : player->Initialize())) return E_FAIL;
  }
  if (Failed(field_->Load(baseMap_))) return E_FAIL;
  if (Failed(LoadStage())) return E_FAIL;

  // One turn of everything that moves, whose results nobody looks at, so that the first frame
  // finds the bodies where the maps put them.
  UpdatePadDevices();
  enemies_->Update(players_);
  characterBullets_->Update();
  enemyBullets_->Update();
  world_->Step();
  return S_OK;
}

std::shared_ptr<GameModeBase> GameModeGameBase::Update() {
  ++stateFrameCounter_;
  switch (state_) {
    case StageModeState::Pause:
      UpdatePauseMenu();
      break;
    case StageModeState::Play:
      UpdatePlayState();
      break;
    case StageModeState::Retry:
      return UpdateRetry();
    case StageModeState::Quit:
      return UpdateQuit();
    case StageModeState::StageEnd:
      return UpdateStageEnd();
  }
  return shared_from_this();
}

void GameModeGameBase::UpdateWorld() {
  world_->Step();
  field_->UpdateProvisionalWalls();
  characterBullets_->Update();
  enemyBullets_->Update();
  enemies_->Update(players_);
  for (const auto& player : players_) player->Update();
  objects_->Update();
  effects_->Update();
}

void GameModeGameBase::MoveCursor(std::int32_t first) {
  const bool up = PressedByEither(LogicalKey::ButtonUp);
  const bool down = PressedByEither(LogicalKey::ButtonDown);
  if (up) {
    selectSound_.Play();
    cursor_ = cursor_ - 1 < first ? kQuit : cursor_ - 1;
    cursorScale_ = 1.0f;
  }
  if (down) {
    selectSound_.Play();
    cursor_ = cursor_ + 1 > kQuit ? first : cursor_ + 1;
    cursorScale_ = 1.0f;
  }
}

void GameModeGameBase::UpdatePauseMenu() {
  if (pauseDim_ < kPauseDimMax) pauseDim_ += kPauseDimStep;
  if (menuAlpha_ < kOpaque) menuAlpha_ = std::min(menuAlpha_ + kMenuAlphaStep, kOpaque);
  if (cursorScale_ < kCursorScaleMax) {
    cursorScale_ = std::min(cursorScale_ + kCursorScaleStep, kCursorScaleMax);
  }
  MoveCursor(kResume);
  if (PressedByEither(LogicalKey::Pose)) state_ = StageModeState::Play;
  if (PressedByEither(LogicalKey::Decision)) {
    decisionSound_.Play();
    if (cursor_ == kResume) {
      state_ = StageModeState::Play;
    } else {
      CloseDoors();
      state_ = cursor_ == kRetry ? StageModeState::Retry : StageModeState::Quit;
    }
  }
}

bool GameModeGameBase::UpdateGameOverMenu() {
  gameOverFade_ = std::min(gameOverFade_ + kFadeStep, kOpaque);
  // The title stands alone until it has faded in.
  if (gameOverFade_ < kOpaque) return false;
  gameOverTitlePosition_.y += (kGameOverTitleY - gameOverTitlePosition_.y) * 0.5f;
  menuAlpha_ = std::min(menuAlpha_ + kMenuAlphaStep, kOpaque);
  cursorScale_ = std::min(cursorScale_ + kCursorScaleStep, kCursorScaleMax);
  MoveCursor(kRetry);
  if (!PressedByEither(LogicalKey::Decision)) return false;
  decisionSound_.Play();
  CloseDoors();
  if (cursor_ == kQuit) {
    state_ = StageModeState::Quit;
    return true;
  }
  state_ = StageModeState::Retry;
  return false;
}

void GameModeGameBase::CountDeaths() {
  bool allFull = true;
  for (std::size_t player = 0; player < players_.size(); ++player) {
    std::int32_t& counter = deathCounters_[player];
    if (players_[player]->State() == CharacterState::Down) {
      counter = std::min(counter + kDeathStep, kDeathCounterFull);
    }
    allFull = allFull && counter >= kDeathCounterFull;
  }
  if (allFull && !gameOver_) {
    gameOver_ = true;
    cursor_ = kRetry;
  }
}

void GameModeGameBase::UpdatePlayState() {
  if (gameOver_) {
    if (UpdateGameOverMenu()) return;
  } else {
    // The pause menu fades out after a resume.
    pauseDim_ = std::max(pauseDim_ - kPauseDimStep, 0);
    menuAlpha_ = std::max(menuAlpha_ - kMenuAlphaStep, 0);
  }
  if (!worldFrozen_) {
    UpdateWorld();
    CountDeaths();
  }
  if (!gameOver_ && !worldFrozen_ && PressedByEither(LogicalKey::Pose)) {
    cursor_ = kResume;
    cursorScale_ = 1.0f;
    state_ = StageModeState::Pause;
  }
  // A stage cleared after the game is over stays uncleared: the game-over menu decides.
  if (UpdateStageScript() == 1 && !gameOver_) {
    state_ = StageModeState::StageEnd;
    stateFrameCounter_ = 0;
  }
}

std::shared_ptr<GameModeBase> GameModeGameBase::UpdateRetry() {
  if (DoorTransition.moving) return shared_from_this();
  // A stage that cannot start again would leave the doors shut for good, so a failure ends the
  // game as any failed switch does. The stage's loader opens the doors.
  return HandOver([this]() -> std::shared_ptr<GameModeBase> {
    return Succeeded(Init()) ? shared_from_this() : nullptr;
  });
}

std::shared_ptr<GameModeBase> GameModeGameBase::UpdateQuit() {
  if (DoorTransition.moving) return shared_from_this();
  // The title and the main menu open the doors themselves.
  return HandOver([this]() -> std::shared_ptr<GameModeBase> {
    if (!MainStageExits) return nullptr;
    return backToTitle_ ? MainStageExits->BuildTitle(*device_)
                        : MainStageExits->BuildMainMenu(*device_, twoPlayers_);
  });
}

std::shared_ptr<GameModeBase> GameModeGameBase::UpdateStageEnd() {
  UpdateWorld();
  bannerAlpha_ = std::min(bannerAlpha_ + kFadeStep, kOpaque);
  if (stateFrameCounter_ == kStageEndDoorFrame) CloseDoors();
  if (stateFrameCounter_ <= kStageEndDoorFrame || DoorTransition.moving) {
    return shared_from_this();
  }
  return HandOver(
      [this]() -> std::shared_ptr<GameModeBase> {
        std::int32_t weaponItems = 0;
        for (const auto& player : players_) weaponItems += player->WeaponItemCount();
        const StageResult result{stage_, level_.difficulty, weaponItems};
        UserData::OstrelParameters& record = GetUserData();
        RecordStageResult(record, static_cast<std::int32_t>(sharedMaxHitPoint_.value), setups_[0],
                          setups_[1]);
        std::shared_ptr<GameModeBase> next;
        if (MainStageExits) {
          next = stage_ == 6 ? MainStageExits->BuildEnding(*device_, twoPlayers_, result)
                             : MainStageExits->BuildResult(*device_, twoPlayers_, result);
        }
        // The game ends when the next screen cannot be shown; the stage it cleared is kept.
        if (!next) SaveUserData(record);
        return next;
      },
      {.openDoors = true});
}

}  // namespace ostrel_game
