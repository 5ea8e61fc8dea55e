#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace tz {

// What a wave file says of itself: its format chunk and where its samples lie.
struct FormatoWave {
    static constexpr uint16_t PCM = 1;

    uint16_t Formato = 0;  // format tag: 1 is PCM; the others are compressed
    uint16_t Canais = 0;
    uint32_t Taxa = 0;
    uint32_t BytesPorSegundo = 0;
    uint16_t Alinhamento = 0;
    uint16_t Bits = 0;
    // The samples: the data chunk, cut to whole blocks. Points into the file's bytes.
    std::span<const uint8_t> Dados;

    bool EhPcmSimples() const;  // PCM, 8 or 16 bits, mono or stereo
    size_t Quadros() const { return Alinhamento ? Dados.size() / Alinhamento : 0; }
};

// Reads the RIFF structure of a wave file held in memory. Nothing is returned for a file that
// is not RIFF/WAVE, lacks its format or data chunk, has a format that cannot be played (no
// channels, no rate, no block size), or is cut short: a chunk that claims more bytes than
// the file holds.
std::optional<FormatoWave> LeRiffWave(std::span<const uint8_t> arquivo);

// The same of a file read a piece at a time, which need not be in memory: its format (with no
// Dados) and where its samples lie.
struct LugarWave {
    FormatoWave Formato;
    uint64_t InicioDados = 0;
    uint64_t BytesDados = 0;  // whole blocks
    uint64_t Quadros() const { return BytesDados / Formato.Alinhamento; }
};
// Gives the `n` bytes at `posicao`; false when they cannot be read.
using LeTrechoArquivo = std::function<bool(uint64_t posicao, uint8_t* destino, size_t n)>;
// `tamanho` is the file's size; a read that fails gives nothing, as a damaged file does.
std::optional<LugarWave> LeRiffWave(uint64_t tamanho, const LeTrechoArquivo& le);

}  // namespace tz
