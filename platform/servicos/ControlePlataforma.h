#pragma once

#include <memory>

#include "platform/ControleJogo.h"

namespace tz {

// The gamepads of this machine.
std::unique_ptr<ControleJogo> CriaControlePlataforma();

}  // namespace tz
