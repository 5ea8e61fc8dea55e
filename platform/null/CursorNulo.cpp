/*
 * Merges the host's cursor into a copy, leaving estado_ unchanged.
 */
#include "CursorNulo.h"

namespace tz {

int16_t CursorNulo::Mostrado() const {
    EstadoCursor e = estado_;
    e.DefineCursorControle(host_.CursorAtual);
    return e.Efetivo();
}

}  // namespace tz
