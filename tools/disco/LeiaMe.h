#pragma once

#include <cstdint>
#include <vector>

namespace tz::disco {

// The readme the installer opens: plain UTF-8 text for the parents.
std::vector<uint8_t> TextoLeiaMe();

}  // namespace tz::disco
