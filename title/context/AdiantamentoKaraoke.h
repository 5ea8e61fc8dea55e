#pragma once

#include <array>

namespace tz {

// How many score frames each song's lyrics run ahead of its track: the karaoke screen steps its
// score by it, and the disc's scores are drawn for it.
inline constexpr std::array<int, 10> AdiantamentoKaraoke = {12, 12, 12, 12, 12, 12, 9, 12, 12, 12};

}  // namespace tz
