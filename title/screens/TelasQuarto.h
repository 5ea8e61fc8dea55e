#pragma once

#include <array>

#include "PontosQuarto.h"
#include "SpriteVazio.h"
#include "TelaQuarto.h"

namespace tz {

// The room seen from the left: the right edge turns to the middle view.
class tTelaQuartoEsquerda : public tTelaQuarto {
  public:
    explicit tTelaQuartoEsquerda(TInfo& info);
    void Avanca() override;

    // The hot spots in the order they were added (PontosQuarto); the stage owns them.
    std::array<tSpriteVazio*, NumPontosQuarto(-1)> Pontos{};
};

// The room seen from the middle: one edge to each side.
class tTelaQuartoMeio : public tTelaQuarto {
  public:
    explicit tTelaQuartoMeio(TInfo& info);
    void Avanca() override;
    void Recua() override;

    std::array<tSpriteVazio*, NumPontosQuarto(0)> Pontos{};
};

// The room seen from the right: the left edge turns to the middle view.
class tTelaQuartoDireita : public tTelaQuarto {
  public:
    explicit tTelaQuartoDireita(TInfo& info);
    void Recua() override;

    std::array<tSpriteVazio*, NumPontosQuarto(1)> Pontos{};
};

}  // namespace tz
