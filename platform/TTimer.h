#pragma once

#include "base/NucleoTimer.h"
#include "base/Relogio.h"

namespace tz {

// The window timer of the class library: enabled from creation, 1000 ms, no handler.
class TTimer : public NucleoTimer<TTimer> {
  public:
    explicit TTimer(Relogio& relogio)
        : NucleoTimer(relogio, true, "Não há temporizadores disponíveis") {}
};

}  // namespace tz
