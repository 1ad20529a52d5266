/*
 * Runs a stage as a small state machine, one call of `Update` a frame. The constructor builds the
 * world, the managers and the players and links them by pointers and references; `Init` then loads
 * them and can run again for a retry. Play ticks the world, counts deaths and runs the stage's
 * script, and from there the state moves to pause, retry, quit or stage end. The last three wait
 * for the doors to stop moving before they hand over to the next mode, which for a retry is this
 * same object.
 */
#include "stage/game_mode_game_base.h"

#include <algorithm>
#include <array>
#include <utility>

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
#include "frontend/save/stage_result.h"
#include "frontend/save/user_data.h"
#include "stage/conversation/conversation_window.h"
#include "stage/field/field_map.h"
#include "stage/physics/box2d_manager.h"
#include "stage/radar/radar.h"

namespace ostrel_game {
namespace {

constexpr float kWidth = DisplayConfig::ScreenWidth;
constexpr float kHeight = DisplayConfig::ScreenHeight;
constexpr std::int32_t kDeathStep = 2;
/// The top-left corners of player 1's and player 2's hit-point gauges.
constexpr std::array<platform::Vec2, 2> kGaugePositions{
    {{5, kHeight - 405}, {kWidth * 0.5f - 5, kHeight - 405}}};

}  // namespace

// `setup` has been moved from once `setup_` is built, so all later code reads the member.
// `players_` is still empty when the two displays receive it and is filled in the body.
GameModeGameBase::GameModeGameBase(platform::GraphicsDevice& device, StageSetup setup)
    : setup_(std::move(setup)),
      device_(&device),
      level_(ReadDifficulty(setup_.difficulty)),
      weaponStatus_(players_),
      reloadGauge_(players_) {
  // The order follows the arguments: the world and the effects come before the bullets, and the
  // enemy bullets and objects before the enemies that are given them.
  world_ = std::make_shared<box2d::Box2DManager>();
  effects_ = std::make_unique<EffectList>();
  characterBullets_ = std::make_unique<CharacterBulletManager>(*world_, *effects_);
  enemyBullets_ = std::make_unique<EnemyBulletManager>(*world_, *effects_);
  objects_ = std::make_unique<ObjectManager>(world_.get(), effects_.get(), characterBullets_.get());

  // Set here and not in `Init`, which does not itself put the value back on a retry.
  sharedMaxHitPoint_.value = static_cast<std::uint32_t>(setup_.maxHitPoint);
  // These pointers are only lent. This mode owns what they point to, and those members are
  // declared above `players_`, so they outlive its references to the characters.
  const CharacterStage lent{.world = world_.get(),
                            .effects = effects_.get(),
                            .bullets = characterBullets_.get(),
                            .objects = objects_.get(),
                            .sharedMaxHitPoint = &sharedMaxHitPoint_,
                            .difficulty = level_.difficulty};
  for (int player = 0; player < (setup_.twoPlayers ? 2 : 1); ++player) {
    auto character = CreateCharacter(Setup(player), player, lent);
    // The menus offer only characters that exist; should one not, `Init` refuses the stage.
    if (!character) break;
    players_.push_back(std::move(character));
  }

  enemies_ = std::make_unique<EnemyManager>(level_, *world_, *enemyBullets_, *effects_, *objects_);
  field_ = std::make_unique<FieldMap>(world_.get(), &players_, enemies_.get(), objects_.get(),
                                      effects_.get());
  // Gauges exist only for the players that were really made; the other slot stays null, which is
  // why `Init` tests each one before loading it.
  for (std::size_t player = 0; player < players_.size(); ++player) {
    hpGauges_[player] = std::make_unique<HPGauge>(*players_[player], kGaugePositions[player]);
  }
  radar_ = std::make_unique<Radar>(setup_.twoPlayers, *enemies_, players_);
}

GameModeGameBase::~GameModeGameBase() { ConversationWindow::ReleaseResources(); }

// A retry comes through here too, so the play state is reset by hand. `bossCheckpoint_` is left
// alone on purpose of the retry: it chooses below between `Restart` and `Initialize`. A failure
// returns at once and leaves what was already loaded in place.
HResult GameModeGameBase::Init() {
  if (players_.size() != (setup_.twoPlayers ? 2u : 1u)) return E_FAIL;

  worldFrozen_ = false;
  state_ = StageModeState::Play;
  stateFrameCounter_ = 0;
  deathCounters_ = {};
  menus_.Reset();

  // The death fades cover the screen at its own size, as does the pause's dark of the same
  // picture.
  if (Failed(menus_.LoadResources()) ||
      Failed(black_.Load("data/texture/black_back.png", platform::MipChain::None))) {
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
  // After a retry the list may still hold effects of the last attempt.
  effects_->Clear();
  if (Failed(ConversationWindow::InitResources())) return E_FAIL;
  for (const auto& player : players_) {
    if (Failed(bossCheckpoint_ ? player->Restart() : player->Initialize())) return E_FAIL;
  }
  if (Failed(field_->Load(setup_.baseMap))) return E_FAIL;
  if (Failed(LoadStage())) return E_FAIL;

  // One turn of everything that moves, whose results nobody looks at, so that the first frame
  // finds the bodies where the maps put them.
  UpdatePadDevices();
  // This is not `UpdateWorld`: the players, objects, effects and provisional walls are left out,
  // and the physics step comes last instead of first.
  enemies_->Update(players_);
  characterBullets_->Update();
  enemyBullets_->Update();
  world_->Step();
  return S_OK;
}

// The return value is the mode for the next frame, so returning this object means staying. The
// counter rises before the state is handled, so a state entered with the counter at 0 sees 1 on
// its first frame.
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

// The step comes first, so the managers update after this frame's contacts have been reported.
// Effects come last, after the walls and the others that are given the effect list have had their
// turn to add to it.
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

// Every choice but `Quit` becomes a retry, so callers must deal with `None`, and the pause menu
// with `Resume`, before they call this. The new state is acted on from the next frame.
void GameModeGameBase::Leave(StageMenus::Choice choice) {
  CloseDoors();
  state_ = choice == StageMenus::Choice::Quit ? StageModeState::Quit : StageModeState::Retry;
}

void GameModeGameBase::UpdatePauseMenu() {
  switch (const StageMenus::Choice choice = menus_.UpdatePauseMenu()) {
    case StageMenus::Choice::None:
      break;
    case StageMenus::Choice::Resume:
      state_ = StageModeState::Play;
      break;
    default:
      Leave(choice);
  }
}

// A retry returns false, so the rest of that play frame still runs; the `IsGameOver` tests there
// guard the new state from being replaced by pause or stage end.
bool GameModeGameBase::UpdateGameOverMenu() {
  const StageMenus::Choice choice = menus_.UpdateGameOverMenu();
  if (choice == StageMenus::Choice::None) return false;
  Leave(choice);
  return choice == StageMenus::Choice::Quit;
}

// The counter climbs 2, 4, up to 134 and is then capped at 135 instead of 136, on the 68th frame
// down. In a two-player game the menu waits for both counters, and the `IsGameOver` test keeps it
// from being opened again each frame. Nothing here lowers a counter.
void GameModeGameBase::CountDeaths() {
  bool allFull = true;
  for (std::size_t player = 0; player < players_.size(); ++player) {
    std::int32_t& counter = deathCounters_[player];
    if (players_[player]->State() == CharacterState::Down) {
      counter = std::min(counter + kDeathStep, kDeathCounterFull);
    }
    allFull = allFull && counter >= kDeathCounterFull;
  }
  if (allFull && !IsGameOver()) menus_.OpenGameOverMenu();
}

// The menu is handled before deaths are counted, so a game-over menu opened this frame gets its
// first update on the next one.
void GameModeGameBase::UpdatePlayState() {
  if (IsGameOver()) {
    if (UpdateGameOverMenu()) return;
  } else {
    menus_.FadeOutPauseMenu();
  }
  if (!worldFrozen_) {
    UpdateWorld();
    CountDeaths();
  }
  // The tests before `OpenOnPauseKey` short-circuit, so the key is not even asked for while the
  // world is frozen or the game is over. The script below still runs on the frame that pauses.
  if (!IsGameOver() && !worldFrozen_ && menus_.OpenOnPauseKey()) state_ = StageModeState::Pause;
  // A stage cleared after the game is over stays uncleared: the game-over menu decides.
  if (UpdateStageScript() == 1 && !IsGameOver()) {
    // This also replaces a pause chosen earlier in the same frame.
    state_ = StageModeState::StageEnd;
    // The door frame of the stage end is counted from here.
    stateFrameCounter_ = 0;
  }
}

std::shared_ptr<GameModeBase> GameModeGameBase::UpdateRetry() {
  if (DoorTransition.moving) return shared_from_this();
  // A stage that cannot start again would leave the doors shut for good, so a failure ends the
  // game as any failed switch does. The stage's loader opens the doors.
  return HandOver([this]() -> std::shared_ptr<GameModeBase> {
    // `Init` puts the state back to play, so returning this same object is enough to start again;
    // null reports the failure.
    return Succeeded(Init()) ? shared_from_this() : nullptr;
  });
}

std::shared_ptr<GameModeBase> GameModeGameBase::UpdateQuit() {
  if (DoorTransition.moving) return shared_from_this();
  // The title and the main menu open the doors themselves.
  return HandOver([this]() -> std::shared_ptr<GameModeBase> {
    if (!MainStageExits) return nullptr;
    return setup_.backToTitle ? MainStageExits->BuildTitle(*device_)
                              : MainStageExits->BuildMainMenu(*device_, setup_.twoPlayers);
  });
}

// The world keeps moving behind the banner, but the script no longer runs and deaths are no longer
// counted.
std::shared_ptr<GameModeBase> GameModeGameBase::UpdateStageEnd() {
  UpdateWorld();
  menus_.FadeInBanner();
  // The equality makes the doors close once. The test below also holds back frame 150 itself, so
  // the hand-over comes at frame 151 at the earliest and then waits until the doors are still.
  if (stateFrameCounter_ == kStageEndDoorFrame) CloseDoors();
  if (stateFrameCounter_ <= kStageEndDoorFrame || DoorTransition.moving) {
    return shared_from_this();
  }
  return HandOver(
      [this]() -> std::shared_ptr<GameModeBase> {
        std::int32_t weaponItems = 0;
        for (const auto& player : players_) weaponItems += player->WeaponItemCount();
        const StageResult result{setup_.stage, level_.difficulty, weaponItems};
        // A reference, so the result is entered in the user data itself, before the next screen is
        // built.
        UserData::OstrelParameters& record = GetUserData();
        RecordStageResult(record, static_cast<std::int32_t>(sharedMaxHitPoint_.value),
                          setup_.player1, setup_.player2);
        std::shared_ptr<GameModeBase> next;
        if (MainStageExits) {
          const bool two = setup_.twoPlayers;
          // Stage 6 is the last and leads to the ending; the others lead to the result screen.
          next = setup_.stage == 6 ? MainStageExits->BuildEnding(*device_, two, result)
                                   : MainStageExits->BuildResult(*device_, two, result);
        }
        // The game ends when the next screen cannot be shown; the stage it cleared is kept.
        if (!next) SaveUserData(record);
        return next;
      },
      {.openDoors = true});
}

}  // namespace ostrel_game
