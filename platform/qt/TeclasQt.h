#pragma once

#include <Qt>
#include <cstdint>

namespace tz {

// The virtual-key code (Teclado.h) of a Qt key; 0 for keys the programs have no code for.
uint16_t TeclaVirtual(int teclaQt, Qt::KeyboardModifiers modificadores);
// The `teclas` bits (HostPalco.h) of Qt's modifiers and mouse buttons.
uint32_t BitsTeclas(Qt::KeyboardModifiers modificadores, Qt::MouseButtons botoes);

}  // namespace tz
