#pragma once

#include <cstdint>

#include "frontend/pending_mode.h"
#include "platform/graphics_device.h"
#include "stage/stage_setup.h"

namespace ostrel_game {

/// The stage of scenario 0 to 5, built but not yet initialised. The stage gives `setup` its own
/// number and base map; only the first stage returns to the title.
PendingMode BuildStage(std::int32_t scenario, platform::GraphicsDevice& device,
                       const StageSetup& setup);

}  // namespace ostrel_game
