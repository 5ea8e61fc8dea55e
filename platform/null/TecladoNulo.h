#pragma once

#include <set>

#include "platform/Teclado.h"

namespace tz {

// Keys held down as the test says.
class TecladoNulo : public EstadoTeclado {
  public:
    bool TeclaAbaixada(uint16_t tecla) const override { return Abaixadas.count(tecla) != 0; }
    std::set<uint16_t> Abaixadas;
};

}  // namespace tz
