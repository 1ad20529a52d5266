/*
 * Builds a device around a renderer obtained from the system, giving up with a null pointer when
 * none can be made.
 */
#include "platform/graphics_device.h"

#include <utility>

#include "platform/debug_output.h"
#include "platform/system.h"

namespace platform {

std::shared_ptr<GraphicsDevice> GraphicsDevice::Create(System& system, Window& window,
                                                       Size backBuffer) {
  auto renderer = system.CreateRenderer(window, backBuffer);
  if (!renderer) {
    DebugOutput("D3DERR_NOTAVAILABLE\n");
    return nullptr;
  }
  return std::make_shared<GraphicsDevice>(std::move(renderer), backBuffer);
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<Renderer> renderer, Size backBuffer)
    : renderer_(std::move(renderer)) {
  // Sprites go to the whole back buffer until SetViewport sets another area.
  state_.viewport = {0, 0, backBuffer.width, backBuffer.height};
}

}  // namespace platform
