/*
 * Reports what cannot be used, with SDL's latest error, to the debug output.
 */
#pragma once

#include <SDL.h>

#include <string>

#include "platform/debug_output.h"

namespace platform {

inline void ReportSdlError(const std::string& subject) {
  DebugOutput(subject + "を使用できません: " + SDL_GetError() + "\n");
}

}  // namespace platform
