#pragma once

#include <cstdint>
#include <vector>

namespace tz::teste {

inline void PoeVariavel(std::vector<uint8_t>& v, uint32_t x) {
    uint8_t b[4];
    int n = 0;
    do {
        b[n++] = x & 0x7F;
        x >>= 7;
    } while (x);
    while (n-- > 0) v.push_back(uint8_t(b[n] | (n ? 0x80 : 0)));
}

inline void PoeBe32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(uint8_t(x >> s));
}

// A format-0 MIDI file: `notas` notes of one beat each on a piano, one after the other, at
// `usPorSeminima` (500000 is 120 beats a minute) and 96 ticks a beat. With `mudaTempo` the
// tempo doubles after the first note.
inline std::vector<uint8_t> Midi(int notas, uint32_t usPorSeminima = 500000,
                                 bool mudaTempo = false) {
    std::vector<uint8_t> t;
    auto tempo = [&](uint32_t delta, uint32_t us) {
        PoeVariavel(t, delta);
        t.insert(t.end(), {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)});
    };
    tempo(0, usPorSeminima);
    t.insert(t.end(), {0x00, 0xC0, 0x00});  // piano
    for (int i = 0; i < notas; ++i) {
        if (mudaTempo && i == 1) tempo(0, usPorSeminima / 2);
        t.insert(t.end(), {0x00, 0x90, uint8_t(60 + i % 12), 100});
        PoeVariavel(t, 96);
        t.insert(t.end(), {0x80, uint8_t(60 + i % 12), 0});
    }
    t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> m{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    PoeBe32(m, uint32_t(t.size()));
    m.insert(m.end(), t.begin(), t.end());
    return m;
}

}  // namespace tz::teste
