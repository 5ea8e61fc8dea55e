#pragma once

#include <cstdint>

#include "base/NucleoTimer.h"
#include "base/Relogio.h"

namespace tz {

// A periodic timer that is a plain object, owned by no form: stopped at creation, 1000 ms, no
// handler. Timer may be overridden.
class TObjTimer : public NucleoTimer<TObjTimer> {
  public:
    explicit TObjTimer(Relogio& relogio)
        : NucleoTimer(relogio, false,
                      "Recursos do sistema insuficientes para criar o temporizador") {}
};

// Returns when the clock's tick counter has advanced by at least `ms` since the call. It
// handles no messages; it sleeps in short steps rather than spinning.
void Espera(Relogio& relogio, uint32_t ms);

}  // namespace tz
