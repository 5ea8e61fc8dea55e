#include "platform/EsperaJanela.h"

namespace tz {

FimEspera EsperaJanela(Sistema& sistema, FilaMensagens& fila, Relogio& relogio,
                       const std::string& titulo, int64_t processo, uint32_t limiteMs) {
    const uint32_t inicio = relogio.Tique();
    for (;;) {
        fila.ProcessaMensagens();
        if (sistema.JanelaExiste(titulo)) return FimEspera::JanelaApareceu;
        if (processo != 0 && !sistema.ProcessoAtivo(processo)) {
            // It may have shown its window just before it ended (a second instance hands
            // over to the first and leaves).
            return sistema.JanelaExiste(titulo) ? FimEspera::JanelaApareceu
                                                : FimEspera::ProcessoTerminou;
        }
        if (relogio.Tique() - inicio >= limiteMs) return FimEspera::PrazoEsgotado;
        relogio.Dorme(20);
    }
}

}  // namespace tz
