#include "TObjTimer.h"

namespace tz {

void Espera(Relogio& relogio, uint32_t ms) {
    const uint32_t inicio = relogio.Tique();
    for (;;) {
        const uint32_t passou = relogio.Tique() - inicio;
        if (passou >= ms) return;
        const uint32_t falta = ms - passou;
        // Sleep most of what is left, waking a little early to land close to the deadline.
        relogio.Dorme(falta > 2 ? falta - 1 : 1);
    }
}

}  // namespace tz
