#pragma once

#include <SDL.h>

#include <vector>

#include "platform/input.h"
#include "platform/sdl/sdl_pad.h"

namespace platform {

/// Reports the devices as SDL's event loop last saw them.
class SdlInput final : public InputSource {
 public:
  void OnKey(const SDL_KeyboardEvent& event);

  std::vector<KeyEvent> ReadKeyEvents() override;
  MouseSnapshot ReadMouse() override;
  int OpenPads() override;
  std::optional<PadSnapshot> ReadPad(int pad) override { return pads_.at(pad).Read(); }
  void ClosePads() override { pads_.clear(); }

 private:
  std::vector<KeyEvent> keyEvents_;
  std::vector<SdlPad> pads_;
};

}  // namespace platform
