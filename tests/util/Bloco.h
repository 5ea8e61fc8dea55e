#pragma once

#include "engine/TzBox.h"
#include "engine/TzObjetoGrafico.h"

namespace tz::teste {

// A graphic object that paints its rectangle in one colour index, as a sprite would paint a
// frame: the base step, the pixels, then the mark.
class Bloco : public TzObjetoGrafico {
  public:
    Bloco(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t cor) : cor_(cor) {
        Left = x;
        Top = y;
        Width = w;
        Height = h;
    }
    void Desenha(TzBox& box) override {
        TzObjetoGrafico::Desenha(box);
        if (!Visible) return;
        TzBMP b(Width, Height);
        b.Preenche(cor_);
        box.Superficie().Desenha(Left, Top, Width, Height, b, 0, 0);
        box.MarcaArea(Left, Top, Width, Height);
        ++Desenhos;
    }
    int Desenhos = 0;

  private:
    uint8_t cor_;
};

}  // namespace tz::teste
