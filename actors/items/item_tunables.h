#pragma once

#include "engine/tunable.h"

// assets/data2/parameters.ini explains each key.
namespace ostrel_game::tunables {

namespace HPRecoverItem {
inline const FloatTunable RecoverRate{"HPRecoverItem.RecoverRate"};
}  // namespace HPRecoverItem

namespace HPUpItem {
inline const UIntTunable UpValue{"HPUpItem.UpValue"};
}  // namespace HPUpItem

namespace YPUpItem {
inline const UIntTunable UpValue{"YPUpItem.UpValue"};
}  // namespace YPUpItem

}  // namespace ostrel_game::tunables
