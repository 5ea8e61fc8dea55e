#pragma once

#include <cstdint>

namespace tz {

// The stage every screen of the title is drawn for, in stage pixels: the backgrounds fill it,
// the room's edge strips run along its sides, and the main window centres it.
constexpr int32_t LarguraPalco = 640;
constexpr int32_t AlturaPalco = 480;

}  // namespace tz
