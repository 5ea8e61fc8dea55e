/*
 * Checks bitmaps, movies and PNG pictures held in memory by walking their headers and lengths,
 * without decoding a picture. Each check clears its info, fills it as it reads and returns the
 * first error found, so after a failure the info holds only what was reached. Sizes are compared
 * with the bytes left before the position moves, which keeps the unsigned subtractions from
 * wrapping. The strict and the lenient movie checks share one walk and differ only in whether a
 * list of warnings is passed.
 */
#include "tools/disco/ExameArquivos.h"

#include <cstring>
#include <string>

#include "engine/Fluxo.h"

namespace tz::disco {

namespace {

// Walks the areas of one record as the player does: headers and, row by row, the four-pixel
// tokens, so that every area is known to end inside the record.
std::string AreasDoRegistro(const uint8_t* dados, uint32_t n, uint16_t areas, uint8_t marca) {
    size_t pos = 0;
    for (uint32_t i = 0; i < areas; ++i) {
        // The position never passes n, so this subtraction cannot wrap. An area's header takes ten
        // bytes: four 16-bit edges, a byte not looked at here and the flag that says whether
        // pixels follow.
        if (n - pos < 10) return "áreas cortadas";
        const uint8_t* a = dados + pos;
        const uint32_t l = U16(a), t = U16(a + 2), d = U16(a + 4), b = U16(a + 6);
        const bool pixels = a[9] != 0;
        pos += 10;
        // Rows of an empty span hold no tokens.
        if (!pixels || b < t || l > d) continue;
        for (uint32_t y = t; y <= b; ++y) {
            // Both edges are inclusive and each row starts afresh at the left one. With l = 0 and
            // d = 9, plain tokens cover x = 0, 4 and 8, so the row takes three tokens, or 12
            // bytes, and the last one may reach past the edge.
            for (uint32_t x = l; x <= d;) {
                if (n - pos < 4) return "pixels cortados";
                const uint32_t token = U32(dados + pos);
                pos += 4;
                uint32_t grupos = 1;
                // A token whose second byte equals the record's marker is a run: its low byte
                // counts groups of four pixels and four more bytes follow. A count of 5 moves x by
                // 20 for 8 bytes read. A count of 0 leaves x where it is but still uses up bytes,
                // so the loop ends when the record does.
                if (((token >> 8) & 0xFF) == marca) {
                    if (n - pos < 4) return "pixels cortados";
                    pos += 4;
                    grupos = token & 0xFF;
                }
                x += 4 * grupos;
            }
        }
    }
    return {};
}

}  // namespace

std::string ExaminaBmp(const uint8_t* dados, size_t tamanho, InfoBmp& info) {
    info = {};
    // The two headers take 14 + 40 bytes, so every fixed field read below lies inside the file
    // once this passes.
    if (tamanho < 54 || dados[0] != 'B' || dados[1] != 'M') return "não é um bitmap (falta \"BM\")";
    const uint32_t inicio = U32(dados + 10);
    info.Largura = static_cast<int32_t>(U32(dados + 18));
    info.Altura = static_cast<int32_t>(U32(dados + 22));
    const uint16_t bits = U16(dados + 28);
    const uint32_t compressao = U32(dados + 30);
    info.Cores = U32(dados + 46);
    if (bits != 8) return "tem " + std::to_string(bits) + " bits por pixel (precisa de 8)";
    if (compressao != 0) return "está comprimido (precisa ser sem compressão)";
    if (info.Altura <= 0) return "as linhas estão de cima para baixo ou a altura é zero";
    if (info.Largura <= 0 || info.Largura > 65536) return "largura inválida";
    if (info.Cores > 256) return "tabela de cores com mais de 256 cores";
    // Zero in the header stands for the full 256 colours of an 8-bit bitmap.
    const uint64_t cores = info.Cores == 0 ? 256 : info.Cores;
    if (54 + cores * 4 > tamanho) return "tabela de cores cortada";
    // Rows are padded to a multiple of four bytes, so a width of 5 takes 8. The 64-bit arithmetic
    // keeps the largest width times the largest height from overflowing.
    const uint64_t linha = (static_cast<uint64_t>(info.Largura) + 3) & ~uint64_t{3};
    const uint64_t pixels = linha * static_cast<uint64_t>(info.Altura);
    if (inicio > tamanho || pixels > tamanho - inicio) return "os pixels estão cortados";
    return {};
}

namespace {

// One walk for both readings. With `avisos` the walk notes what the player plays past and goes
// on; without, the first such thing is the answer, as for the checker it is a fault.
std::string PercorreZmv(const uint8_t* dados, size_t tamanho, InfoZmv& info,
                        std::vector<std::string>* avisos) {
    info = {};
    // True when the walk must stop here; otherwise the warning is noted and the walk goes on.
    const auto estranho = [avisos](const std::string& aviso) {
        if (avisos == nullptr) return true;
        avisos->push_back(aviso);
        return false;
    };
    // The fixed header ends at byte 26, with the palette right after it at four bytes a colour,
    // then the records.
    if (tamanho < 26) return "cabeçalho de filme cortado";
    info.Largura = U32(dados + 8);
    info.Altura = U32(dados + 12);
    info.NumQuadros = U32(dados + 16);
    info.Cores = U16(dados + 24);
    if (info.Largura == 0 || info.Altura == 0 || info.Largura > 4096 || info.Altura > 4096)
        return "tamanho de quadro inválido";
    if (info.Cores > 256) return "número de cores inválido";
    if (info.Cores == 0 && estranho("o filme não tem paleta (0 cores)"))
        return "número de cores inválido";
    size_t pos = 26 + static_cast<size_t>(info.Cores) * 4;
    if (pos > tamanho) return "paleta cortada";
    if (pos == tamanho) return "o filme não tem nenhum quadro";
    // Starts below zero so that a first record for frame 0 counts as being in order.
    int64_t anterior = -1;
    // Once one record is never reached, neither is any after it: the player waits for it.
    bool alcancado = true;
    while (pos < tamanho) {
        const bool primeiro = info.Registros.empty();
        if (tamanho - pos < 12) {
            // A cut first record is an error in both readings, since nothing could be shown. The
            // test for it comes first, so no warning is noted in that case.
            if (primeiro || estranho("o último registro está cortado (" +
                                     std::to_string(tamanho - pos) + " bytes) e nunca é mostrado"))
                return "registro de quadro cortado";
            break;
        }
        const uint8_t* r = dados + pos;
        const uint32_t quadro = U32(r);
        const uint16_t areas = U16(r + 6);
        const uint32_t n = U32(r + 8);
        const std::string nome = "quadro " + std::to_string(quadro);
        if (n > tamanho - pos - 12) {
            if (primeiro ||
                estranho("os dados do " + nome + " estão cortados: esse registro nunca é mostrado"))
                return "dados do " + nome + " cortados";
            break;
        }
        // Both order tests stop once a record is out of reach, so one cause gives one warning.
        // With frames 0, 3, 3, 4 the second 3 is reported, and it and the 4 are listed as not
        // shown.
        if (alcancado && quadro >= info.NumQuadros) {
            if (estranho("o registro do " + nome + " está além do número de quadros (" +
                         std::to_string(info.NumQuadros) +
                         "): ele e os seguintes nunca são mostrados"))
                return "registro do " + nome + " além do número de quadros";
            alcancado = false;
        } else if (alcancado && static_cast<int64_t>(quadro) <= anterior) {
            if (estranho("o registro do " + nome + " vem depois do quadro " +
                         std::to_string(anterior) + ": ele e os seguintes nunca são mostrados"))
                return "registro do " + nome + " fora de ordem";
            alcancado = false;
        }
        // Pixels that run out do not stop the lenient walk, because the next record is found from
        // the stated length n and not from where the tokens ended.
        const std::string erro = AreasDoRegistro(r + 12, n, areas, r[5]);
        if (!erro.empty() && estranho(nome + ": " + erro + " (o tocador para nesse ponto)"))
            return nome + ": " + erro;
        anterior = quadro;
        info.Registros.push_back({quadro, areas, n, alcancado});
        pos += 12 + n;
    }
    return {};
}

}  // namespace

std::string ExaminaZmv(const uint8_t* dados, size_t tamanho, InfoZmv& info) {
    return PercorreZmv(dados, tamanho, info, nullptr);
}

std::string ExaminaZmvComoTocador(const uint8_t* dados, size_t tamanho, InfoZmv& info,
                                  std::vector<std::string>& avisos) {
    // Drops warnings from an earlier call. If the walk then ends in an error, those noted before
    // it stay in the list.
    avisos.clear();
    return PercorreZmv(dados, tamanho, info, &avisos);
}

namespace {
uint32_t U32Grande(const uint8_t* p) {
    // PNG numbers have their highest byte first: 00 00 01 02 is 258. Each byte is widened to
    // unsigned before the shift, as a byte promoted to int could overflow when moved up by 24.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
}  // namespace

std::string ExaminaPng(const uint8_t* dados, size_t tamanho, InfoPng& info) {
    static const uint8_t assinatura[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    info = {};
    if (tamanho < 8 || std::memcmp(dados, assinatura, 8) != 0) return "não é uma imagem PNG";
    size_t pos = 8;
    bool primeiro = true;
    // A chunk needs at least 12 bytes: length, type and checksum, four each. Even an empty chunk
    // therefore moves the walk forward.
    while (pos + 12 <= tamanho) {
        const uint32_t comprimento = U32Grande(dados + pos);
        const std::string tipo(reinterpret_cast<const char*>(dados + pos + 4), 4);
        if (comprimento > tamanho - pos - 12) return "tem o bloco " + tipo + " cortado";
        if (primeiro) {
            // The length of 13 must be confirmed before the width and height are read, as it
            // guarantees that both lie inside the chunk.
            if (tipo != "IHDR" || comprimento != 13) return "não começa pelo cabeçalho";
            info.Largura = U32Grande(dados + pos + 8);
            info.Altura = U32Grande(dados + pos + 12);
            primeiro = false;
        }
        pos += 12 + size_t{comprimento};
        // Stops at the end chunk, so bytes after it are not looked at.
        if (tipo == "IEND") return "";
    }
    return primeiro ? "não tem cabeçalho" : "termina antes do fim da imagem";
}

}  // namespace tz::disco
