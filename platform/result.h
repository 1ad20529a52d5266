#pragma once

#include <cstdint>

/// Outcome of a load or an initialisation: negative means failure.
using HResult = std::int32_t;

inline constexpr HResult S_OK = 0;
inline constexpr HResult E_FAIL = -1;

constexpr bool Failed(HResult result) { return result < 0; }
constexpr bool Succeeded(HResult result) { return result >= 0; }
