/*
 * Simulates a window in memory with two pixel buffers of the same size. Transfere clips a
 * rectangle, writes its colours to atras_ and notes the area in pendentes_; Apresenta copies the
 * noted areas to tela_, which PixelTela reads. The cursor, hint and video calls just record their
 * latest state, with counters for hints and frames shown.
 */
#include "HostNulo.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tz {

HostNulo::HostNulo(int32_t largura, int32_t altura)
    : largura_(largura),
      altura_(altura),
      tela_(static_cast<size_t>(largura) * altura),
      atras_(tela_.size()) {}

void HostNulo::Transfere(const ImagemIndexada& imagem, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t destX, int32_t destY) {
    // Recorded as requested, before clipping, so even a transfer that ends up showing nothing is
    // listed.
    Transferencias.push_back({x, y, w, h, destX, destY});
    if (!GuardaImagem) return;
    // Only the pixels inside both the picture and the screen are shown: clip once, then
    // plain row loops through a colour table with every index filled (black past NumCores).
    const int64_t j0 = std::max<int64_t>({0, -int64_t{y}, -int64_t{destY}});
    const int64_t j1 =
        std::min<int64_t>({int64_t{h}, int64_t{imagem.Altura} - y, int64_t{altura_} - destY});
    // Bounds are offsets from the rectangle's corner. With x = -5, w = 20, destX = 630 and a
    // 640-pixel window, i0 is 5 and i1 at most 10, so at most five columns land, from 635.
    const int64_t i0 = std::max<int64_t>({0, -int64_t{x}, -int64_t{destX}});
    const int64_t i1 =
        std::min<int64_t>({int64_t{w}, int64_t{imagem.Largura} - x, int64_t{largura_} - destX});
    if (j1 <= j0 || i1 <= i0) return;

    std::array<Rgb, 256> cores{};
    const int32_t numCores = std::min(imagem.NumCores, 256);
    for (int32_t k = 0; k < numCores; ++k) {
        const CorTabela& c = imagem.Tabela[k];
        cores[static_cast<size_t>(k)] = {c.Vermelho, c.Verde, c.Azul};
    }
    const size_t n = static_cast<size_t>(i1 - i0);
    for (int64_t j = j0; j < j1; ++j) {
        const uint8_t* s = imagem.Bits + static_cast<size_t>(y + j) * imagem.LarguraLinha +
                           static_cast<size_t>(x + i0);
        Rgb* d = atras_.data() + static_cast<size_t>(destY + j) * largura_ +
                 static_cast<size_t>(destX + i0);
        for (size_t i = 0; i < n; ++i) d[i] = cores[s[i]];
    }
    // Already clipped, which lets Apresenta copy without bounds checks.
    pendentes_.push_back({static_cast<int32_t>(destX + i0), static_cast<int32_t>(destY + j0),
                          static_cast<int32_t>(n), static_cast<int32_t>(j1 - j0)});
}

void HostNulo::Apresenta() {
    ++Apresentacoes;
    // Overlapping areas may be copied in any order, since atras_ already holds the final pixels.
    for (const Pendente& p : pendentes_)
        for (int32_t j = p.Y; j < p.Y + p.H; ++j) {
            const size_t inicio = static_cast<size_t>(j) * largura_ + static_cast<size_t>(p.X);
            std::copy_n(atras_.begin() + static_cast<std::ptrdiff_t>(inicio), p.W,
                        tela_.begin() + static_cast<std::ptrdiff_t>(inicio));
        }
    pendentes_.clear();
    // Called after the list is cleared, so a transfer made inside the callback waits for the next
    // Apresenta.
    if (AoApresentar) AoApresentar();
}

void HostNulo::DefineCursor(int16_t cursor) {
    CursorAtual = cursor;
}

void HostNulo::MostraDica(const std::string& texto, int32_t x, int32_t y, int32_t largura,
                          int32_t altura) {
    DicaAtual = {true, texto, x, y, largura, altura};
    ++DicasMostradas;
}

void HostNulo::EscondeDica() {
    // The text and position of the last hint remain readable.
    DicaAtual.Visivel = false;
}

TamanhoHost HostNulo::MedeDica(const std::string& texto) const {
    int32_t caracteres = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: "ção" is five bytes but three
    // characters, hence 18 by 13.
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++caracteres;  // count UTF-8 code points
    return {6 * caracteres, 13};
}

// The coordinates must lie inside the window; they are not checked.
HostNulo::Rgb HostNulo::PixelTela(int32_t x, int32_t y) const {
    return tela_[static_cast<size_t>(y) * largura_ + x];
}

void HostNulo::MostraQuadro(const QuadroVideo& quadro) {
    UltimoQuadro.Largura = quadro.Largura;
    UltimoQuadro.Altura = quadro.Altura;
    UltimoQuadro.Pixels.clear();
    for (int32_t y = 0; y < quadro.Altura; ++y) {
        // LarguraLinha counts pixels here, not bytes. Copying row by row leaves out any padding,
        // so the stored picture is tightly packed.
        const uint32_t* linha =
            quadro.Pixels + static_cast<std::ptrdiff_t>(y) * quadro.LarguraLinha;
        UltimoQuadro.Pixels.insert(UltimoQuadro.Pixels.end(), linha, linha + quadro.Largura);
    }
    ++QuadrosMostrados;
}

}  // namespace tz
