/*
 * Supplies SDL's controllers as the gamepad backend, owned by the caller.
 */
#include "platform/servicos/ControlePlataforma.h"

#include "platform/sdl/ControleSDL.h"

namespace tz {

std::unique_ptr<ControleJogo> CriaControlePlataforma() {
    return std::make_unique<ControleSDL>();
}

}  // namespace tz
