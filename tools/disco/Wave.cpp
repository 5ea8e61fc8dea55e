/*
 * Converts PCM sound to and from the bytes of a RIFF wave file. Writing lays down a fixed 44-byte
 * header and then the samples, and the file version just stores that result. Reading walks the
 * chunks in file order, fills the caller's info as it goes and stops at the data chunk. No state
 * is kept between calls.
 */
#include "tools/disco/Wave.h"

#include <cstring>

#include "engine/Fluxo.h"

namespace tz::disco {

namespace {

// The five-element array takes a four-letter literal plus its terminator, so a mark of another
// length does not compile; the terminator is not written.
void PoeMarca(std::vector<uint8_t>& s, const char (&marca)[5]) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<uint8_t>(marca[i]));
}

}  // namespace

std::vector<uint8_t> EscreveWave(const SomPcm& som) {
    // Amostras already counts the samples of both channels, so Canais plays no part here.
    const uint32_t dados = static_cast<uint32_t>(som.Amostras.size() * 2);
    std::vector<uint8_t> s;
    s.reserve(44 + dados);
    PoeMarca(s, "RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header. With 22050 samples, dados is 44100, this field 44136 and the file 44144 bytes.
    PoeU32(s, 36 + dados);
    PoeMarca(s, "WAVE");
    PoeMarca(s, "fmt ");
    PoeU32(s, 16);
    PoeU16(s, 1);  // PCM
    PoeU16(s, som.Canais);
    PoeU32(s, som.Taxa);
    PoeU32(s, som.Taxa * 2u * som.Canais);
    PoeU16(s, static_cast<uint16_t>(2 * som.Canais));
    PoeU16(s, 16);
    PoeMarca(s, "data");
    PoeU32(s, dados);
    for (int16_t a : som.Amostras) PoeU16(s, static_cast<uint16_t>(a));
    return s;
}

void GravaWave(const std::string& nome, const SomPcm& som) {
    GravaArquivo(nome, EscreveWave(som));
}

namespace {}  // namespace

std::string LeWave(const uint8_t* dados, size_t tamanho, InfoWave& info) {
    info = {};
    if (tamanho < 12 || std::memcmp(dados, "RIFF", 4) != 0 || std::memcmp(dados + 8, "WAVE", 4))
        return "não é um arquivo de som wave (falta a assinatura RIFF/WAVE)";
    bool temFormato = false;
    size_t pos = 12;
    while (tamanho - pos >= 8) {
        const uint8_t* bloco = dados + pos;
        const uint32_t n = U32(bloco + 4);
        if (n > tamanho - pos - 8) {
            // A data chunk cut short still plays up to where it stops; anything else is broken.
            if (std::memcmp(bloco, "data", 4) != 0) return "bloco do arquivo cortado";
            return "os dados de som terminam antes do tamanho anunciado";
        }
        if (std::memcmp(bloco, "fmt ", 4) == 0) {
            if (n < 16) return "bloco de formato curto demais";
            info.Formato = U16(bloco + 8);
            info.Canais = U16(bloco + 10);
            info.Taxa = U32(bloco + 12);
            info.BitsPorAmostra = U16(bloco + 22);
            temFormato = true;
        } else if (std::memcmp(bloco, "data", 4) == 0) {
            if (!temFormato) return "os dados de som vêm antes do formato";
            info.BytesDeDados = n;
            if (info.Formato != 1) return "o som não é PCM";
            if (info.Canais < 1 || info.Canais > 2) return "número de canais inválido";
            if (info.BitsPorAmostra != 8 && info.BitsPorAmostra != 16)
                return "tamanho de amostra inválido";
            if (info.Taxa < 4000 || info.Taxa > 96000) return "taxa de amostragem inválida";
            if (n == 0) return "o som está vazio";
            return {};
        }
        // Chunks are padded to an even length: n = 5 advances 14 bytes. An odd last chunk without
        // its pad puts pos one past the end, and the break below keeps the unsigned tamanho - pos
        // from wrapping round.
        pos += 8 + n + (n & 1);
        if (pos > tamanho) break;
    }
    return temFormato ? "falta o bloco de dados de som" : "falta o bloco de formato";
}

}  // namespace tz::disco
