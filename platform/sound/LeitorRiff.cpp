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

std::optional<FormatoWave> LeRiffWave(std::span<const uint8_t> arquivo) {
    if (arquivo.size() < 12 || std::memcmp(arquivo.data(), "RIFF", 4) != 0 ||
        std::memcmp(arquivo.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    // The RIFF size is often a little off in files of the period; the chunks themselves are
    // what must fit in the bytes the file really holds.
    const size_t fim = arquivo.size();
    FormatoWave f;
    bool temFormato = false, temDados = false;
    size_t pos = 12;
    while (fim - pos >= 8 && !(temFormato && temDados)) {
        const uint8_t* cab = arquivo.data() + pos;
        const uint32_t tamanho = Le32(cab + 4);
        pos += 8;
        if (tamanho > fim - pos) return std::nullopt;  // cut short
        const uint8_t* corpo = arquivo.data() + pos;
        if (std::memcmp(cab, "fmt ", 4) == 0 && !temFormato) {
            if (tamanho < 16) return std::nullopt;
            f.Formato = Le16(corpo);
            f.Canais = Le16(corpo + 2);
            f.Taxa = Le32(corpo + 4);
            f.BytesPorSegundo = Le32(corpo + 8);
            f.Alinhamento = Le16(corpo + 12);
            f.Bits = Le16(corpo + 14);
            temFormato = true;
        } else if (std::memcmp(cab, "data", 4) == 0 && !temDados) {
            f.Dados = arquivo.subspan(pos, tamanho);
            temDados = true;
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is harmless.
        pos += tamanho;
        if (tamanho % 2 != 0 && pos < fim) ++pos;
    }
    if (!temFormato || !temDados) return std::nullopt;
    if (f.Canais == 0 || f.Taxa == 0 || f.Alinhamento == 0) return std::nullopt;
    f.Dados = f.Dados.first(f.Dados.size() - f.Dados.size() % f.Alinhamento);
    return f;
}

}  // namespace tz
