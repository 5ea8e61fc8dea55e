#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Fluxo.h"

namespace tz {

// The score file (".xmv"), little-endian, as it lies on the disc:
//   0     256  text: the sprite folder, relative to the score's folder ("." is that folder)
//   256   260  not used
//   516   256  text: not used
//   772   256  text: not used
//   1028    2  channel count N (at most 30)
//   1030    2  frame count F
//   1032  N x 514 channel records: text (256) name, text (256) sprite file base name, one byte
//               not used, one byte transparent flag
//   then  N x F x 7 cells, all F of channel 1, then channel 2, ...: x and y (signed 16-bit),
//               hidden flag (1 byte), picture index (unsigned 16-bit)
// A text field is a length byte and 255 bytes, of which the first `length` are the text. The
// bytes the program never looks at are kept as read, so that a file read and written again is
// the same file.
struct TextoXmv {
    std::string Texto;
    // The bytes after the text within its field, without the trailing NUL bytes (which the
    // writer puts back).
    std::vector<uint8_t> Sobra;
    friend bool operator==(const TextoXmv&, const TextoXmv&) = default;
};

struct CanalXmv {
    TextoXmv Nome;
    TextoXmv Arquivo;  // base name of the sprite file, without folder and ".spr"
    uint8_t NaoUsado = 0;
    uint8_t Transparente = 0;  // non-zero: drawn leaving out the key colour
    friend bool operator==(const CanalXmv&, const CanalXmv&) = default;
};

struct CelulaXmv {
    int16_t X = 0;
    int16_t Y = 0;
    uint8_t Oculto = 1;  // non-zero: hidden
    uint16_t Quadro = 1;
    friend bool operator==(const CelulaXmv&, const CelulaXmv&) = default;
};

struct ArquivoXmv {
    static constexpr int MaxCanais = 30;
    static constexpr size_t TamanhoCabecalho = 1032;
    static constexpr size_t TamanhoCanal = 514;
    static constexpr size_t TamanhoCelula = 7;
    static constexpr size_t TamanhoNaoUsado = 260;

    TextoXmv Pasta;
    std::vector<uint8_t> NaoUsado;  // the 260 bytes at 256, without the trailing NUL bytes
    TextoXmv Texto1;                // the two texts not used
    TextoXmv Texto2;
    uint16_t NumQuadros = 0;
    std::vector<CanalXmv> Canais;
    // Channel by channel, NumQuadros cells each.
    std::vector<CelulaXmv> Celulas;

    // 0-based channel and frame.
    const CelulaXmv& Celula(size_t canal, size_t quadro) const {
        return Celulas[canal * NumQuadros + quadro];
    }
    // Bytes the file's records take: what a reader consumes and the writer gives.
    static int64_t Tamanho(int64_t canais, int64_t quadros) {
        return static_cast<int64_t>(TamanhoCabecalho) +
               canais * (static_cast<int64_t>(TamanhoCanal) +
                         quadros * static_cast<int64_t>(TamanhoCelula));
    }
    friend bool operator==(const ArquivoXmv&, const ArquivoXmv&) = default;
};

// Reads a score from the stream's current position. Raises ErroLeitura naming `nome` when the
// file declares more than 30 channels or holds fewer bytes than its counts ask for; both are
// found before anything else is read. Bytes after the last cell are not looked at.
ArquivoXmv LeXmv(Fluxo& fluxo, const std::string& nome);

// Writes a score. Raises ErroUso for one no file can hold: more than 30 channels, a cell count
// that is not channels x frames, a text with its leftover bytes longer than 255.
std::vector<uint8_t> EscreveXmv(const ArquivoXmv& arquivo);
void GravaXmv(const std::string& nome, const ArquivoXmv& arquivo);

}  // namespace tz
