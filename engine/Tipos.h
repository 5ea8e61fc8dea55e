#pragma once

#include <cstdint>

#include "base/Geometria.h"

namespace tz {

// A rectangle as left, top, right and bottom (right and bottom exclusive), as sprite frames
// store their collision rectangles.
struct RetanguloCantos {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const RetanguloCantos&, const RetanguloCantos&) = default;
};

}  // namespace tz
