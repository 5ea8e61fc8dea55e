#pragma once

#include "base/Erros.h"

namespace tz {

// Raised by a screen after it has shown a message that ends the program and asked the program
// to end: it unwinds the operation that failed (a screen under construction is not built).
// Whoever catches it shows nothing more; the program is already on its way out.
class FimPrograma : public ErroTiraluz {
  public:
    using ErroTiraluz::ErroTiraluz;
};

// The user declined to start (cancelled the first-run questions): the program ends without an
// error, as after a normal close.
class FimPeloUsuario : public FimPrograma {
  public:
    using FimPrograma::FimPrograma;
};

}  // namespace tz
