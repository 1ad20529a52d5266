/*
 * Ties typed settings to string keys in the parameter file, with one namespace for each enemy,
 * spawner or shot, so that game code can use a setting by name as if it were a number. The
 * namespace name is repeated inside the key text, and nothing checks that the two agree, so a
 * rename has to change both. Being inline constants, they are single objects shared by all sources
 * that include the header. The general enemy's hit points have no entry here: its constructor
 * reads them by key from the file it is given.
 */
#pragma once

#include "engine/tunable.h"

// assets/data2/parameters.ini explains each key.
namespace ostrel_game::tunables {

namespace EnemySpawnObject {
inline const IntTunable HitPoint{"EnemySpawnObject.HitPoint"};
inline const IntTunable SpawnInterval{"EnemySpawnObject.SpawnInterval"};
inline const IntTunable SpawnEnemyNum{"EnemySpawnObject.SpawnEnemyNum"};
inline const UIntTunable BeginSpawnEnemyNum{"EnemySpawnObject.BeginSpawnEnemyNum"};
}  // namespace EnemySpawnObject

namespace GeneralEnemy {
// Multiplied by ScaleContControl before it becomes the body's radius: 16 at a scale of 2 gives 32.
inline const FloatTunable BodyRadius{"GeneralEnemy.BodyRadius"};
inline const FloatTunable BodyDensity{"GeneralEnemy.BodyDensity"};
inline const FloatTunable BodyFriction{"GeneralEnemy.BodyFriction"};
inline const FloatTunable BodyRestitution{"GeneralEnemy.BodyRestitution"};
inline const FloatTunable BodyAngularDamping{"GeneralEnemy.BodyAngularDamping"};
inline const FloatTunable BodyLinearDamping{"GeneralEnemy.BodyLinearDamping"};
// Scales the drawn picture and the body radius together, so changing it keeps looks and collision
// in proportion.
inline const FloatTunable ScaleContControl{"GeneralEnemy.ScaleContControl"};
// Full speed when wandering and the cap when homing; roaming uses half of it, and the homing
// impulse twice.
inline const FloatTunable MoveSpeedColect{"GeneralEnemy.MoveSpeedColect"};
inline const FloatTunable StartingShot{"GeneralEnemy.StartingShot"};
// Applies while no player is locked: at this distance or beyond the enemy roams, below it the
// enemy homes in.
inline const FloatTunable StartingDistanceHoming{"GeneralEnemy.StartingDistanceHoming"};
// Exclusive bound for the size of both parts of the aim offset, so 50 gives whole pixels from 0 to
// 49.
inline const IntTunable PosControllerRandamMax{"GeneralEnemy.PosControllerRandamMax"};
// Counted in updates. The shot follows at the next multiple of 9 after this count: 30 gives a shot
// at 36.
inline const IntTunable BeforeAttackRigidity{"GeneralEnemy.BeforeAttackRigidity"};
inline const IntTunable AfterAttackRigidity{"GeneralEnemy.AfterAttackRigidity"};
// Compared with a roll of 0 to 99 that may equal it, so 0 still drops an item once in a hundred.
inline const IntTunable ItemDropProbability{"GeneralEnemy.ItemDropProbability"};
inline const IntTunable WaitTimeMax{"GeneralEnemy.WaitTimeMax"};
// Works in both directions: it is the chance of leaving Wander for Approach and also of going back
// to Wander.
inline const IntTunable WaitModeProbability{"GeneralEnemy.WaitModeProbability"};
}  // namespace GeneralEnemy

/// The general enemy's shot.
namespace EnemyNormalBullet {
inline const IntTunable AttackPower{"EnemyNormalBullet.AttackPower"};
// For the general enemy this is a delay in updates before an attack, shifted by its jitter, and
// not a number of bullets.
inline const IntTunable BulletShotCount{"EnemyNormalBullet.BulletShotCount"};
inline const IntTunable SurvivalCountMax{"EnemyNormalBullet.SurvivalCountMax"};
inline const FloatTunable MoveSpeed{"EnemyNormalBullet.MoveSpeed"};
}  // namespace EnemyNormalBullet

/// The eye boss's minion.
namespace MedamasUbordinate {
inline const FloatTunable BodyRadius{"MedamasUbordinate.BodyRadius"};
inline const FloatTunable BodyDensity{"MedamasUbordinate.BodyDensity"};
inline const FloatTunable BodyFriction{"MedamasUbordinate.BodyFriction"};
inline const FloatTunable BodyRestitution{"MedamasUbordinate.BodyRestitution"};
inline const FloatTunable BodyAngularDamping{"MedamasUbordinate.BodyAngularDamping"};
inline const FloatTunable BodyLinearDamping{"MedamasUbordinate.BodyLinearDamping"};
inline const FloatTunable MedamaMoveSpeedColect{"MedamasUbordinate.MedamaMoveSpeedColect"};
inline const FloatTunable StartAttackRange{"MedamasUbordinate.StartAttackRange"};
inline const FloatTunable StartSearchingRange{"MedamasUbordinate.StartSearchingRange"};
inline const FloatTunable SpinRot{"MedamasUbordinate.SpinRot"};
inline const IntTunable AttackBeforeRigidity{"MedamasUbordinate.AttackBeforeRigidity"};
inline const IntTunable ShotingTime{"MedamasUbordinate.ShotingTime"};
inline const IntTunable ItemDropProbability{"MedamasUbordinate.ItemDropProbability"};
}  // namespace MedamasUbordinate

/// The minion's laser.
namespace EnemyLisarBullet {
inline const IntTunable AttackPower{"EnemyLisarBullet.AttackPower"};
inline const IntTunable BulletShotCount{"EnemyLisarBullet.BulletShotCount"};
inline const IntTunable SurvivalCountMax{"EnemyLisarBullet.SurvivalCountMax"};
inline const FloatTunable MoveSpeed{"EnemyLisarBullet.MoveSpeed"};
}  // namespace EnemyLisarBullet

namespace SnowSlaveEnemy {
inline const IntTunable BulletPower{"SnowSlaveEnemy.BulletPower"};
inline const IntTunable Bullet2Power{"SnowSlaveEnemy.Bullet2Power"};
inline const IntTunable Attack2BulletNum{"SnowSlaveEnemy.Attack2BulletNum"};
inline const UIntTunable WaitAfterAttack{"SnowSlaveEnemy.WaitAfterAttack"};
inline const UIntTunable AttackReloadTime{"SnowSlaveEnemy.AttackReloadTime"};
inline const UIntTunable Attack2ShotTime{"SnowSlaveEnemy.Attack2ShotTime"};
inline const FloatTunable BodyRadius{"SnowSlaveEnemy.BodyRadius"};
inline const FloatTunable BodyDensity{"SnowSlaveEnemy.BodyDensity"};
inline const FloatTunable BodyFriction{"SnowSlaveEnemy.BodyFriction"};
inline const FloatTunable BodyRestitution{"SnowSlaveEnemy.BodyRestitution"};
inline const FloatTunable BodyAngularDamping{"SnowSlaveEnemy.BodyAngularDamping"};
inline const FloatTunable BodyLinearDamping{"SnowSlaveEnemy.BodyLinearDamping"};
inline const FloatTunable SearchingRadius{"SnowSlaveEnemy.SearchingRadius"};
inline const FloatTunable AttackBeginDistance{"SnowSlaveEnemy.AttackBeginDistance"};
inline const FloatTunable TurnSpeed{"SnowSlaveEnemy.TurnSpeed"};
inline const FloatTunable AttackTurnSpeed{"SnowSlaveEnemy.AttackTurnSpeed"};
inline const FloatTunable MoveSpeed{"SnowSlaveEnemy.MoveSpeed"};
inline const FloatTunable BulletSpeed{"SnowSlaveEnemy.BulletSpeed"};
inline const FloatTunable Bullet2Speed{"SnowSlaveEnemy.Bullet2Speed"};
}  // namespace SnowSlaveEnemy

}  // namespace ostrel_game::tunables
