/*
 * Steps the black fade around the boss's entrance, places the boss and runs a frame of its fight.
 * The results tell the calling stage when to move on; nothing here changes its phase.
 */
#include "stage/scripts/boss_steps.h"

#include "actors/characters/character_base.h"
#include "actors/enemies/enemy_base.h"
#include "platform/debug_output.h"
#include "stage/field/field_map.h"

namespace ostrel_game::boss_steps {

// From 0, fifty calls give 5 to 250 and the 51st gives 255 with `Entrance`; the way down mirrors
// this and ends in `Done` at 0.
FadeStep BossFade::Update() {
  if (rising_) {
    value_ += kStep;
    if (value_ < kOpaque) return FadeStep::Rising;
    value_ = kOpaque;
    rising_ = false;
    return FadeStep::Entrance;
  }
  value_ -= kStep;
  if (value_ > 0) return FadeStep::Falling;
  value_ = 0;
  return FadeStep::Done;
}

void StartBoss(EnemyBase& boss, GameModeGameBase& stage) {
  platform::Vec2 position;
  if (const auto& markers = stage.Field().MarkerPoints(); !markers.empty()) {
    position = {markers.front().x, markers.front().y};
  } else {
    platform::DebugOutput("ボスの出現位置がないので、1P の位置に出します。\n");
    if (const auto& body = stage.GetPlayers().front()->GetBody()) {
      position = body->GetPositionPixels();
    }
  }
  boss.Start(stage.World(), stage.EnemyBullets(), stage.Effects(), stage.Objects(), position);
}

bool FightBoss(const std::shared_ptr<EnemyBase>& boss, const GameModeGameBase& stage) {
  boss->Update(stage.GetPlayers());
  if (boss->HitPoint() > 0) {
    for (const auto& player : stage.GetPlayers()) player->OfferLockOnTarget(boss);
    return false;
  }
  return !stage.IsGameOver();
}

}  // namespace ostrel_game::boss_steps
