/*
 * Picks the cursor id by precedence and keeps an unclamped display count: two hides need two
 * shows.
 */
#include "EstadoCursor.h"

#include "base/HostPalco.h"

namespace tz {

int EstadoCursor::MostraPonteiro(bool mostra) {
    contagem_ += mostra ? 1 : -1;
    return contagem_;
}

int16_t EstadoCursor::Efetivo() const {
    if (aplicacao_ != cursores::crDefault) return aplicacao_;
    return sobreControle_ ? controle_ : cursores::crDefault;
}

}  // namespace tz
