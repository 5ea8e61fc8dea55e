/*
 * Paints marks and text straight into the stage's 8-bit surface. Desenha works out the colours,
 * the caption and the positions, and its marks and text pass through Pinta, which drops pixels
 * outside the surface. Sprite and text service are held by reference, so both must outlive this
 * object.
 */
#include "MarcasQuadro.h"

#include <algorithm>

#include "engine/TzBox.h"
#include "engine/TzText.h"

namespace tz {

namespace {

void Pinta(TzSection& s, int32_t x, int32_t y, uint8_t cor) {
    if (x >= 0 && y >= 0 && x < static_cast<int32_t>(s.Width()) &&
        y < static_cast<int32_t>(s.Height()))
        s.Bits()[static_cast<size_t>(y) * s.Width() + static_cast<size_t>(x)] = cor;
}

}  // namespace

MarcasQuadro::MarcasQuadro(const ServicoTexto& texto, const TzSprite& sprite)
    : texto_(texto), sprite_(sprite) {}

// Uncovered pixels get the background colour, so a text sits on a filled box and replaces what was
// there.
void MarcasQuadro::Escreve(TzSection& s, const std::string& texto, int32_t x, int32_t y,
                           uint8_t frente, uint8_t fundo) const {
    const TFont fonte;
    const MascaraTexto m = texto_.Desenha(texto, fonte);
    for (int32_t j = 0; j < m.Altura; ++j)
        for (int32_t i = 0; i < m.Largura; ++i)
            Pinta(s, x + i, y + j, m.Coberto(i, j) ? frente : fundo);
}

void MarcasQuadro::Desenha(TzBox& box) {
    TzObjetoGrafico::Desenha(box);
    if (!Visible) return;
    TzSection& s = box.Superficie();
    // Looked up again at each draw, because the surface's palette can change in between.
    const uint8_t amarelo = TzText::CorMaisProxima(s, RGB(255, 255, 0));
    const uint8_t magenta = TzText::CorMaisProxima(s, RGB(255, 0, 255));
    const uint8_t branco = TzText::CorMaisProxima(s, cores::clWhite);
    const uint8_t preto = TzText::CorMaisProxima(s, cores::clBlack);

    std::string linha;
    if (sprite_.NumFrames() == 0) {
        linha = "Nenhum quadro";
    } else {
        // Frame must be a valid index; the viewer's VaiPara clamps it.
        const T_SpriteFrame& f = sprite_.Frames()[static_cast<size_t>(sprite_.Frame)].operator*();
        linha = "Quadro " + std::to_string(sprite_.Frame + 1) + " de " +
                std::to_string(sprite_.NumFrames()) + ": " + f.Nome + "  (" +
                std::to_string(f.bmp->Width()) + " x " + std::to_string(f.bmp->Height()) + ")";
        const int32_t ox = sprite_.Left, oy = sprite_.Top;
        for (const T_SpriteFrameRect& r : f.Rects) {
            const int32_t l = ox + r.Rect.Left, t = oy + r.Rect.Top;
            // Right and Bottom lie one past the edge: Left 10 and Right 20 paint columns 10 to 19.
            const int32_t rr = ox + r.Rect.Right - 1, b = oy + r.Rect.Bottom - 1;
            for (int32_t x = l; x <= rr; ++x) Pinta(s, x, t, amarelo), Pinta(s, x, b, amarelo);
            for (int32_t y = t; y <= b; ++y) Pinta(s, l, y, amarelo), Pinta(s, rr, y, amarelo);
            if (!r.Nome.empty()) Escreve(s, r.Nome, l + 2, t + 2, amarelo, preto);
        }
        for (const T_SpriteFramePoint& p : f.Points) {
            const int32_t x = ox + p.Ponto.X, y = oy + p.Ponto.Y;
            // Seven pixels each way, with the point in the middle.
            for (int32_t k = -3; k <= 3; ++k)
                Pinta(s, x + k, y, magenta), Pinta(s, x, y + k, magenta);
            if (!p.Nome.empty()) Escreve(s, p.Nome, x + 4, y + 2, magenta, preto);
        }
    }
    if (!Aviso.empty()) linha += "  " + Aviso;
    Escreve(s, linha, 4, 4, branco, preto);
    // The whole object is marked, as names and marks can fall anywhere on it.
    box.MarcaArea(Left, Top, Width, Height);
}

}  // namespace tz
