#pragma once

#include "engine/tunable.h"

// assets/data2/parameters.ini explains each key.
namespace ostrel_game::tunables {

namespace NormalBullet {
inline const FloatTunable Density{"NormalBullet.Density"};
}  // namespace NormalBullet

namespace BoundBullet {
inline const FloatTunable Density{"BoundBullet.Density"};
}  // namespace BoundBullet

namespace MissileBullet1 {
inline const FloatTunable Density{"MissileBullet1.Density"};
}  // namespace MissileBullet1

namespace RocketBullet {
inline const FloatTunable Density{"RocketBullet.Density"};
}  // namespace RocketBullet

}  // namespace ostrel_game::tunables
