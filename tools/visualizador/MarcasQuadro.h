#pragma once

#include "base/ServicoTexto.h"
#include "engine/TzObjetoGrafico.h"
#include "engine/TzSprite.h"

namespace tz {

// Drawn over a sprite in the viewer: the frame's rectangles (yellow outlines) and points
// (magenta crosses) with their names, and a line at the top with the frame's number, name
// and size. It covers the whole stage, in the stage palette's nearest colours.
class MarcasQuadro : public TzObjetoGrafico {
  public:
    MarcasQuadro(const ServicoTexto& texto, const TzSprite& sprite);

    std::string Aviso;  // added to the top line (an incomplete file)
    void Desenha(TzBox& box) override;

  private:
    void Escreve(TzSection& s, const std::string& texto, int32_t x, int32_t y, uint8_t frente,
                 uint8_t fundo) const;

    const ServicoTexto& texto_;
    const TzSprite& sprite_;
};

}  // namespace tz
