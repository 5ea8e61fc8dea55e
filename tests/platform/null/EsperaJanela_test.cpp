/*
 * Checks the three ways a wait for another program's window can end: the window appears, the
 * process ends, or the time limit runs out. EsperaJanela handles queued messages while it waits,
 * so the tests change the fake system from inside a message handler. The manual clock stands for
 * the time slept, so no real time is needed.
 */
#include "platform/EsperaJanela.h"

#include <gtest/gtest.h>

#include "platform/Receptor.h"
#include "platform/null/FilaMensagensNula.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/SistemaNulo.h"

namespace tz {
namespace {

struct Montagem {
    SistemaNulo sistema;
    FilaMensagensNula fila;
    RelogioManual relogio;
};

TEST(EsperaJanela, TerminaQuandoAJanelaAparece) {
    Montagem m;
    int tratadas = 0;
    // Declared before the receiver because the handler captures it by reference; it gets its value
    // before any message is handled.
    IdReceptor id = 0;
    // The started program shows its window a few turns of this one's loop later.
    Receptor r(m.fila, [&](Mensagem&) {
        if (++tratadas == 3) {
            m.sistema.JanelasAlheias.insert("Balunzé, balunzé");
        } else {
            m.fila.Posta(id, {mensagens::WM_USER, 0, 0, 0});
        }
    });
    id = r.Id();
    r.Posta(mensagens::WM_USER);
    const ResultadoExecucao e =
        m.sistema.Executa("/disco/Jogo1\\balunze.exe", {"/disco/Tiraluz1", "@"});
    ASSERT_TRUE(e.Sucesso());
    EXPECT_EQ(EsperaJanela(m.sistema, m.fila, m.relogio, "Balunzé, balunzé", e.Processo),
              FimEspera::JanelaApareceu);
    EXPECT_EQ(tratadas, 3);
}

TEST(EsperaJanela, TerminaComOProcessoOuNoPrazo) {
    Montagem m;
    const ResultadoExecucao e = m.sistema.Executa("/disco/Jogo2/trolero", {});
    // The process vanishes while the first message is handled, so the wait must look at the
    // process again after the queue has run.
    Receptor r(m.fila, [&](Mensagem&) { m.sistema.ProcessosAtivos.erase(e.Processo); });
    r.Posta(mensagens::WM_USER);
    EXPECT_EQ(EsperaJanela(m.sistema, m.fila, m.relogio, "Trolerô", e.Processo),
              FimEspera::ProcessoTerminou);
    EXPECT_LT(m.relogio.Tique(), 100u);

    // Without a process to watch (or one that never ends) the bound ends the wait.
    EXPECT_EQ(EsperaJanela(m.sistema, m.fila, m.relogio, "Trolerô", 0, 1000),
              FimEspera::PrazoEsgotado);
    EXPECT_GE(m.relogio.Dormido(), 1000u);
    // The same clock served the first wait, so its sleep may count here too; the upper limit
    // leaves room for that and for one last step.
    EXPECT_LT(m.relogio.Dormido(), 1100u);
}

}  // namespace
}  // namespace tz
