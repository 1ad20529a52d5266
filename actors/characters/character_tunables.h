/*
 * Holds the character tuning values as named objects, each tied to a "Section.Name" key of the
 * parameters file. Being inline, each is one object shared by all files that include this header,
 * so the character profiles can keep references to the dodge values.
 */
#pragma once

#include "engine/tunable.h"

// assets/data2/parameters.ini explains each key.
namespace ostrel_game::tunables {

/// Level growth.
namespace Youryoku {
// The threshold at level 1; YouryokuStatus::Init takes a negative value as 0.
inline const IntTunable BaseExMax{"Youryoku.BaseExMax"};
// Applied once per level above the first and truncated: base 100 at rate 1.5 gives 150, then 225.
inline const FloatTunable ExMaxUpRate{"Youryoku.ExMaxUpRate"};
}  // namespace Youryoku

namespace Kappa {
inline const FloatTunable DodgeImpulse{"Kappa.DodgeImpulse"};
inline const FloatTunable DodgeTime{"Kappa.DodgeTime"};
// A speed for the dash, not its distance.
inline const FloatTunable MortalAttackMove{"Kappa.MortalAttackMove"};
// The full width; Cut halves it.
inline const FloatTunable MortalAttackWidth{"Kappa.MortalAttackWidth"};
inline const IntTunable MortalAttackPower{"Kappa.MortalAttackPower"};
inline const IntTunable MortalAttackBeforeStop{"Kappa.MortalAttackBeforeStop"};
inline const IntTunable MortalAttackAfterStop{"Kappa.MortalAttackAfterStop"};
}  // namespace Kappa

namespace Yuko {
inline const FloatTunable DodgeImpulse{"Yuko.DodgeImpulse"};
inline const FloatTunable DodgeTime{"Yuko.DodgeTime"};
}  // namespace Yuko

namespace Hina {
inline const FloatTunable DodgeImpulse{"Hina.DodgeImpulse"};
inline const FloatTunable DodgeTime{"Hina.DodgeTime"};
}  // namespace Hina

/// Yuko's special attack.
namespace PlayerTurret {
inline const IntTunable AmmoMax{"PlayerTurret.AmmoMax"};
inline const IntTunable ShotInterval{"PlayerTurret.ShotInterval"};
inline const IntTunable AttackPower{"PlayerTurret.AttackPower"};
inline const UIntTunable BulletAliveFrameNum{"PlayerTurret.BulletAliveFrameNum"};
inline const FloatTunable BulletSpeed{"PlayerTurret.BulletSpeed"};
inline const FloatTunable SensorRadius{"PlayerTurret.SensorRadius"};
inline const FloatTunable TurnSpeed{"PlayerTurret.TurnSpeed"};
}  // namespace PlayerTurret

}  // namespace ostrel_game::tunables
