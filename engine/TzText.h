#pragma once

#include <string>

#include "TzObjetoGrafico.h"
#include "TzSection.h"
#include "base/Fonte.h"
#include "base/ServicoTexto.h"

namespace tz {

// One line of text on the stage, drawn by the platform's text service straight into the
// stage's 8-bit surface: the glyphs in the surface colour nearest to the font's colour, the
// rest of the cell in the one nearest to CorFundo unless Transparente. Width and Height are
// measured at every draw.
class TzText : public TzObjetoGrafico {
  public:
    explicit TzText(const ServicoTexto& servico);

    std::string Texto;
    TFont Font;
    bool Transparente = false;
    TColor CorFundo = cores::clWhite;

    void DefineTexto(const std::string& s);
    void Desenha(TzBox& box) override;

    // The entry of the surface's colour table nearest to a colour (squared distance, the
    // first of equals), as the platform matches colours on an 8-bit surface.
    static uint8_t CorMaisProxima(const TzSection& superficie, TColor cor);

  private:
    const ServicoTexto& servico_;
};

}  // namespace tz
