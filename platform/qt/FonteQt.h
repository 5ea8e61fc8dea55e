#pragma once

#include <QFont>

#include "base/Fonte.h"

namespace tz {

// The installed font that stands for a face name of the original platform: Liberation Sans
// (Arial's metrics) for "Arial", DejaVu Sans for "ms sans serif", "System" and every other
// name. Sizes are pixels, so that text measures the same on every screen; no smoothing.
QFont FonteQt(const TFont& fonte);

}  // namespace tz
