#include "platform/sound/LeitorMidi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tz {

namespace {

struct Cursor {
    const uint8_t* p;
    const uint8_t* fim;
    bool Resta(size_t n) const { return size_t(fim - p) >= n; }
};

bool LeVariavel(Cursor& c, uint32_t& valor) {
    valor = 0;
    // At most four bytes, as the format allows.
    for (int i = 0; i < 4; ++i) {
        if (!c.Resta(1)) return false;
        const uint8_t b = *c.p++;
        valor = (valor << 7) | (b & 0x7F);
        if (!(b & 0x80)) return true;
    }
    return false;
}

using MudancaTempo = InfoMidi::MudancaTempo;

// Walks one track; false when an event runs past its chunk.
bool LeTrilha(Cursor c, uint32_t& fimTiques, std::vector<MudancaTempo>& tempos) {
    uint32_t tique = 0;
    uint8_t status = 0;
    while (c.Resta(1)) {
        uint32_t delta;
        if (!LeVariavel(c, delta)) return false;
        tique = uint32_t(std::min<uint64_t>(uint64_t(tique) + delta, UINT32_MAX));
        if (!c.Resta(1)) return false;
        if (*c.p & 0x80) {
            status = *c.p++;
        } else if (status == 0 || status >= 0xF0) {
            return false;  // running status with nothing to run on
        }
        if (status == 0xFF) {
            if (!c.Resta(1)) return false;
            const uint8_t tipo = *c.p++;
            uint32_t n;
            if (!LeVariavel(c, n) || !c.Resta(n)) return false;
            if (tipo == 0x51 && n == 3) {
                const uint32_t us = uint32_t(c.p[0]) << 16 | uint32_t(c.p[1]) << 8 | c.p[2];
                if (us > 0) tempos.push_back({tique, us});
            }
            c.p += n;
            if (tipo == 0x2F) break;  // end of track
            status = 0;
        } else if (status == 0xF0 || status == 0xF7) {
            uint32_t n;
            if (!LeVariavel(c, n) || !c.Resta(n)) return false;
            c.p += n;
            status = 0;
        } else {
            const uint8_t tipo = status & 0xF0;
            const size_t bytes = (tipo == 0xC0 || tipo == 0xD0) ? 1 : 2;
            if (!c.Resta(bytes)) return false;
            c.p += bytes;
        }
    }
    fimTiques = std::max(fimTiques, tique);
    return true;
}

}  // namespace

std::optional<InfoMidi> LeMidi(std::span<const uint8_t> arquivo) {
    Cursor c{arquivo.data(), arquivo.data() + arquivo.size()};
    if (!c.Resta(14) || std::memcmp(c.p, "MThd", 4) != 0) return std::nullopt;
    const uint32_t tamCab =
        uint32_t(c.p[4]) << 24 | uint32_t(c.p[5]) << 16 | uint32_t(c.p[6]) << 8 | c.p[7];
    if (tamCab < 6 || !c.Resta(8 + size_t(tamCab))) return std::nullopt;
    InfoMidi info;
    info.Formato = uint16_t(c.p[8] << 8 | c.p[9]);
    info.Trilhas = uint16_t(c.p[10] << 8 | c.p[11]);
    const uint16_t divisao = uint16_t(c.p[12] << 8 | c.p[13]);
    if (info.Formato > 2 || info.Trilhas == 0 || divisao == 0) return std::nullopt;
    c.p += 8 + tamCab;

    std::vector<MudancaTempo> tempos;
    int lidas = 0;
    while (lidas < info.Trilhas) {
        if (!c.Resta(8)) return std::nullopt;  // fewer tracks than declared
        const uint32_t n =
            uint32_t(c.p[4]) << 24 | uint32_t(c.p[5]) << 16 | uint32_t(c.p[6]) << 8 | c.p[7];
        const bool trilha = std::memcmp(c.p, "MTrk", 4) == 0;
        c.p += 8;
        if (!c.Resta(n)) return std::nullopt;
        if (trilha) {
            if (!LeTrilha({c.p, c.p + n}, info.TotalTiques, tempos)) return std::nullopt;
            ++lidas;
        }
        c.p += n;  // chunks of other kinds are skipped, as the format asks
    }

    info.Divisao = divisao;
    if (divisao & 0x8000) {
        const int quadros = -static_cast<int8_t>(divisao >> 8);
        if (quadros <= 0 || (divisao & 0xFF) == 0) return std::nullopt;
    }
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.Tique < b.Tique; });
    info.Tempos = std::move(tempos);
    info.DuracaoMs = info.MsEm(info.TotalTiques);
    return info;
}

int64_t InfoMidi::MsEm(uint32_t tique) const {
    if (Divisao == 0) return 0;
    if (Divisao & 0x8000) {
        // Time code: frames per second and ticks per frame.
        const int64_t quadros = -static_cast<int8_t>(Divisao >> 8);
        const int64_t tiquesPorQuadro = Divisao & 0xFF;
        if (quadros <= 0 || tiquesPorQuadro == 0) return 0;
        return int64_t(tique) * 1000 / (quadros * tiquesPorQuadro);
    }
    // Tempo by tempo; 120 beats a minute until the first change.
    long double us = 0;
    uint32_t anterior = 0, usPorSeminima = 500000;
    for (const auto& t : Tempos) {
        if (t.Tique >= tique) break;
        us += (long double)(t.Tique - anterior) * usPorSeminima / Divisao;
        anterior = t.Tique;
        usPorSeminima = t.MicrossegundosPorSeminima;
    }
    us += (long double)(tique - anterior) * usPorSeminima / Divisao;
    return static_cast<int64_t>(us / 1000);
}

uint32_t InfoMidi::TiqueEm(int64_t ms) const {
    if (ms <= 0 || Divisao == 0) return 0;
    if (ms >= DuracaoMs) return TotalTiques;
    // The duration grows with the tick: search for the last tick at or before the time.
    uint32_t baixo = 0, alto = TotalTiques;
    while (baixo < alto) {
        // In 64 bits: with a total of 0xFFFFFFFF ticks the 32-bit midpoint wrapped to 0 and
        // the search never ended.
        const auto meio = static_cast<uint32_t>(baixo + (uint64_t{alto} - baixo + 1) / 2);
        if (MsEm(meio) <= ms)
            baixo = meio;
        else
            alto = meio - 1;
    }
    return baixo;
}

}  // namespace tz
