#pragma once

#include <cstdint>
#include <vector>

namespace tz::teste {

// Makes the first MP2 frame of an MPEG film's sound claim stereo (its mode bits), as one
// damaged byte does; false when the film has no such frame.
inline bool PrimeiroSomDizEstereo(std::vector<char>& bytes) {
    const auto b = [&](size_t i) { return uint8_t(bytes[i]); };
    for (size_t i = 0; i + 4 < bytes.size(); ++i) {
        if (!(b(i) == 0 && b(i + 1) == 0 && b(i + 2) == 1 && b(i + 3) == 0xC0)) continue;
        // The first frame header in the packet: the sync bits and layer II.
        for (size_t j = i + 6; j + 4 < bytes.size() && j < i + 64; ++j) {
            if (b(j) == 0xFF && (b(j + 1) & 0xE6) == 0xE4) {
                bytes[j + 3] = char(b(j + 3) & 0x3F);
                return true;
            }
        }
        return false;
    }
    return false;
}

}  // namespace tz::teste
