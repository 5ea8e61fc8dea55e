/*
 * Text is kept as a string and becomes pixels at draw time. Desenha asks the text service for the
 * cell's size and then a coverage mask, turns both colours into table indices through
 * CorMaisProxima and writes those straight into the TzBox's surface. DefineTexto stores the string
 * and flags the object as changed.
 */
#include "TzText.h"

#include <algorithm>
#include <cstdint>

#include "TzBox.h"

namespace tz {

TzText::TzText(const ServicoTexto& servico) : servico_(servico) {
    DefineTexto("Text");
}

uint8_t TzText::CorMaisProxima(const TzSection& s, TColor cor) {
    // Keeps the loop inside the 256-entry table and the result within uint8_t; a count of 0 still
    // compares entry 0.
    const int n = std::clamp<int>(static_cast<int>(s.NumCores()), 1, 256);
    int melhor = 0;
    int32_t menor = INT32_MAX;
    for (int i = 0; i < n; ++i) {
        const CorTabela& c = s.TabelaCores()[static_cast<size_t>(i)];
        const int32_t dr = int32_t{c.Vermelho} - Vermelho(cor);
        const int32_t dg = int32_t{c.Verde} - Verde(cor);
        const int32_t db = int32_t{c.Azul} - Azul(cor);
        const int32_t d = dr * dr + dg * dg + db * db;
        if (d < menor) menor = d, melhor = i;
    }
    return static_cast<uint8_t>(melhor);
}

void TzText::DefineTexto(const std::string& s) {
    Texto = s;
    MarcaAlterado();
}

void TzText::Desenha(TzBox& box) {
    if (!Visible) return;
    TzSection& sup = box.Superficie();
    const TamanhoHost t = servico_.Mede(Texto, Font);
    Width = t.Largura;
    Height = t.Altura;
    TzObjetoGrafico::Desenha(box);

    if (Width > 0 && Height > 0) {
        const MascaraTexto m = servico_.Desenha(Texto, Font);
        const uint8_t frente = CorMaisProxima(sup, Font.Color);
        const uint8_t fundo = CorMaisProxima(sup, CorFundo);
        // The cell may hang over the surface's edges: only the part on it is drawn.
        const int32_t sw = static_cast<int32_t>(sup.Width());
        const int32_t sh = static_cast<int32_t>(sup.Height());
        // The smaller of mask and measured cell, so no pixel is read outside the mask or written
        // outside the area marked below.
        const int32_t w = std::min(m.Largura, Width);
        const int32_t h = std::min(m.Altura, Height);
        for (int32_t y = std::max(0, -Top); y < h && Top + y < sh; ++y) {
            uint8_t* linha = sup.Bits() + static_cast<size_t>(Top + y) * sw;
            // With Left = -3, x starts at 3 and the first pixel written is column 0.
            for (int32_t x = std::max(0, -Left); x < w && Left + x < sw; ++x) {
                if (m.Coberto(x, y))
                    linha[Left + x] = frente;
                else if (!Transparente)
                    linha[Left + x] = fundo;
            }
        }
    }
    box.MarcaArea(Left, Top, Width, Height);
}

}  // namespace tz
