#pragma once

#include "engine/TzObjetoGrafico.h"

namespace tz {

// An invisible hot spot: it takes the mouse, shows its cursor and its hint over its rectangle,
// and its drawn area is always empty, so the stage never erases it nor marks an area for it.
class tSpriteVazio : public TzObjetoGrafico {
  public:
    Retangulo AreaDesenhada() const override { return Retangulo{0, 0, 0, 0}; }
};

}  // namespace tz
