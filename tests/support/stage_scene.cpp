/*
 * Runs a short stage on the game's in-stage mode: LoadStage reads the later waves and starts the
 * music, then UpdateStageScript releases one wave each time no enemy is left alive.
 */
#include "tests/support/stage_scene.h"

#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "stage/field/field_map.h"

namespace test_support {

using namespace ostrel_game;

namespace {

/// Enough to try every control in the middle of a wave without going down.
constexpr std::int32_t kMaxHitPoint = 20000;

constexpr const char* kEventMaps[] = {"data/stage/stage01_ev02.me4", "data/stage/stage01_ev03.me4"};

}  // namespace

StageScene::StageScene(platform::GraphicsDevice& device, bool twoPlayers)
    : GameModeGameBase(device, {.stage = 1,
                                .baseMap = "data/stage/stage01_ev01.me4",
                                .difficulty = 1,
                                .player1 = {CharacterKind::Kappa},
                                .twoPlayers = twoPlayers,
                                .maxHitPoint = kMaxHitPoint,
                                .player2 = {CharacterKind::Yuko, WeaponKind::ShotGun}}) {}

HResult StageScene::LoadStage() {
  for (const char* map : kEventMaps) {
    if (Failed(Field().LoadEventMap(map))) return E_FAIL;
  }
  // Taken from the list's length, so a map added there is played without another change.
  wavesLeft_ = static_cast<int>(std::size(kEventMaps));
  if (Failed(music_.Load("data/sound/bgm_stage1.wav"))) return E_FAIL;
  music_.PlayBgm();
  OpenDoors();
  return S_OK;
}

int StageScene::UpdateStageScript() {
  if (everyFrame) everyFrame();
  if (Enemies().CountLiveEnemies() > 0) return 0;
  // With two event maps the count goes 2, 1, 0 as the field empties; the next time it is empty, 1
  // reports the stage as cleared.
  if (wavesLeft_ == 0) return 1;
  --wavesLeft_;
  Field().ExecuteNextEventMap();
  return 0;
}

}  // namespace test_support
