#include "platform/sound/LeitorRiff.h"

#include <cstring>

namespace tz {

namespace {

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

}  // namespace

bool FormatoWave::EhPcmSimples() const {
    return Formato == PCM && (Bits == 8 || Bits == 16) && (Canais == 1 || Canais == 2) &&
           Alinhamento == Canais * Bits / 8;
}

std::optional<LugarWave> LeRiffWave(uint64_t tamanhoArquivo, const LeTrechoArquivo& le) {
    uint8_t cab[16];
    if (tamanhoArquivo < 12 || !le(0, cab, 12) || std::memcmp(cab, "RIFF", 4) != 0 ||
        std::memcmp(cab + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    // The RIFF size is often a little off in files of the period; the chunks themselves are
    // what must fit in the bytes the file really holds.
    const uint64_t fim = tamanhoArquivo;
    LugarWave w;
    FormatoWave& f = w.Formato;
    bool temFormato = false, temDados = false;
    uint64_t pos = 12;
    while (fim - pos >= 8 && !(temFormato && temDados)) {
        if (!le(pos, cab, 8)) return std::nullopt;
        const uint32_t tamanho = Le32(cab + 4);
        const bool formato = std::memcmp(cab, "fmt ", 4) == 0;
        const bool dados = std::memcmp(cab, "data", 4) == 0;
        pos += 8;
        if (tamanho > fim - pos) return std::nullopt;  // cut short
        if (formato && !temFormato) {
            if (tamanho < 16 || !le(pos, cab, 16)) return std::nullopt;
            f.Formato = Le16(cab);
            f.Canais = Le16(cab + 2);
            f.Taxa = Le32(cab + 4);
            f.BytesPorSegundo = Le32(cab + 8);
            f.Alinhamento = Le16(cab + 12);
            f.Bits = Le16(cab + 14);
            temFormato = true;
        } else if (dados && !temDados) {
            w.InicioDados = pos;
            w.BytesDados = tamanho;
            temDados = true;
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is harmless.
        pos += tamanho;
        if (tamanho % 2 != 0 && pos < fim) ++pos;
    }
    if (!temFormato || !temDados) return std::nullopt;
    if (f.Canais == 0 || f.Taxa == 0 || f.Alinhamento == 0) return std::nullopt;
    w.BytesDados -= w.BytesDados % f.Alinhamento;
    return w;
}

std::optional<FormatoWave> LeRiffWave(std::span<const uint8_t> arquivo) {
    const auto w = LeRiffWave(arquivo.size(), [arquivo](uint64_t pos, uint8_t* destino, size_t n) {
        std::memcpy(destino, arquivo.data() + pos, n);
        return true;
    });
    if (!w) return std::nullopt;
    FormatoWave f = w->Formato;
    f.Dados = arquivo.subspan(size_t(w->InicioDados), size_t(w->BytesDados));
    return f;
}

}  // namespace tz
