/*
 * Declares the tunable numbers of two bosses and their attacks as constants that other code reads
 * by name. Each namespace stands for one section, and each key string is the namespace and the
 * constant's name joined by a dot. The constants are `inline`, so all the source files that
 * include this header share one object for each key.
 */
#pragma once

#include "engine/tunable.h"

// assets/data2/parameters.ini explains each key.
namespace ostrel_game::tunables {

/// The eye of stage 3.
namespace CodeMedama {
// The string is what ties a constant to its setting, so its spelling has to match the parameter
// file exactly, odd spellings included. Renaming the constant alone changes no key.
inline const IntTunable ModeCangeCountMax{"CodeMedama.ModeCangeCountMax"};
// The six body values appear again under `EnemySirayukiSougi` with keys of their own, so tuning
// this body leaves the other one as it is.
inline const FloatTunable BodyRadius{"CodeMedama.BodyRadius"};
inline const FloatTunable BodyDensity{"CodeMedama.BodyDensity"};
inline const FloatTunable BodyFriction{"CodeMedama.BodyFriction"};
inline const FloatTunable BodyRestitution{"CodeMedama.BodyRestitution"};
inline const FloatTunable BodyAngularDamping{"CodeMedama.BodyAngularDamping"};
inline const FloatTunable BodyLinearDamping{"CodeMedama.BodyLinearDamping"};
inline const FloatTunable MedamaMoveSpeedColect{"CodeMedama.MedamaMoveSpeedColect"};
inline const FloatTunable ScaleContControl{"CodeMedama.ScaleContControl"};
}  // namespace CodeMedama

namespace EnemyMedamaBulletOddBullet {
// The same four names recur in the next two namespaces. Each has its own key, so the three attacks
// are tuned separately, and code that uses them has to name the namespace to say which one it
// means.
inline const IntTunable AttackPower{"EnemyMedamaBulletOddBullet.AttackPower"};
inline const IntTunable BulletShotCount{"EnemyMedamaBulletOddBullet.BulletShotCount"};
inline const IntTunable SurvivalCountMax{"EnemyMedamaBulletOddBullet.SurvivalCountMax"};
inline const FloatTunable MoveSpeed{"EnemyMedamaBulletOddBullet.MoveSpeed"};
}  // namespace EnemyMedamaBulletOddBullet

namespace EnemyMedamaBulletEvenBullet {
inline const IntTunable AttackPower{"EnemyMedamaBulletEvenBullet.AttackPower"};
inline const IntTunable BulletShotCount{"EnemyMedamaBulletEvenBullet.BulletShotCount"};
inline const IntTunable SurvivalCountMax{"EnemyMedamaBulletEvenBullet.SurvivalCountMax"};
inline const FloatTunable MoveSpeed{"EnemyMedamaBulletEvenBullet.MoveSpeed"};
}  // namespace EnemyMedamaBulletEvenBullet

namespace EnemyMedamaBulletOmnidirectionalBullet {
inline const IntTunable AttackPower{"EnemyMedamaBulletOmnidirectionalBullet.AttackPower"};
inline const IntTunable BulletShotCount{"EnemyMedamaBulletOmnidirectionalBullet.BulletShotCount"};
inline const IntTunable SurvivalCountMax{"EnemyMedamaBulletOmnidirectionalBullet.SurvivalCountMax"};
inline const FloatTunable MoveSpeed{"EnemyMedamaBulletOmnidirectionalBullet.MoveSpeed"};
}  // namespace EnemyMedamaBulletOmnidirectionalBullet

/// The eye's beam.
namespace EnemyMedamaMasupaBullet {
// Unlike the three bullet attacks above, the beam has no shot count, survival count or move speed
// here.
inline const IntTunable AttackPower{"EnemyMedamaMasupaBullet.AttackPower"};
inline const IntTunable AttackCount{"EnemyMedamaMasupaBullet.AttackCount"};
inline const IntTunable YokokuCount{"EnemyMedamaMasupaBullet.YokokuCount"};
}  // namespace EnemyMedamaMasupaBullet

/// The snow spirit of stage 6.
namespace EnemySirayukiSougi {
inline const FloatTunable BodyRadius{"EnemySirayukiSougi.BodyRadius"};
inline const FloatTunable BodyDensity{"EnemySirayukiSougi.BodyDensity"};
inline const FloatTunable BodyFriction{"EnemySirayukiSougi.BodyFriction"};
inline const FloatTunable BodyRestitution{"EnemySirayukiSougi.BodyRestitution"};
inline const FloatTunable BodyAngularDamping{"EnemySirayukiSougi.BodyAngularDamping"};
inline const FloatTunable BodyLinearDamping{"EnemySirayukiSougi.BodyLinearDamping"};
inline const FloatTunable TurnSpeed{"EnemySirayukiSougi.TurnSpeed"};
// The counts from here on are whole numbers, while the body values and the turn speed above take
// fractions.
inline const IntTunable IdleCountMax{"EnemySirayukiSougi.IdleCountMax"};
inline const IntTunable IceBallShootWaitBase{"EnemySirayukiSougi.IceBallShootWaitBase"};
inline const IntTunable RotChangeNumMax{"EnemySirayukiSougi.RotChangeNumMax"};
inline const IntTunable SammonFriend{"EnemySirayukiSougi.SammonFriend"};
inline const IntTunable IceBaryaFukkatu{"EnemySirayukiSougi.IceBaryaFukkatu"};
inline const IntTunable SammonFriendTime{"EnemySirayukiSougi.SammonFriendTime"};
}  // namespace EnemySirayukiSougi

namespace EnemyIceBullet {
// Attack power is the single value declared for this bullet.
inline const IntTunable AttackPower{"EnemyIceBullet.AttackPower"};
}  // namespace EnemyIceBullet

}  // namespace ostrel_game::tunables
