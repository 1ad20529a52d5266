#pragma once

#include "platform/graphics_device.h"
#include "platform/system.h"

namespace ostrel_game {

/// Makes pictures and sounds loadable.
void InitResourceManagers(platform::System& system, platform::GraphicsDevice& device);

/// Drops every cached picture and sound, empties every handle that still holds one, and forgets
/// the device, which is about to go.
void ReleaseResourceManagers();

}  // namespace ostrel_game
