/*
 * Drives TObjTimer with RelogioManual, a clock the tests advance by hand, so tick counts are exact
 * and no real time passes. The timer tests set handler, interval and enabled flag in varying
 * order, then look at the handler calls, the errors or the clock's own list of timers. The last
 * test turns to Espera, which moves the same clock forward itself while ticks stay undelivered.
 */
#include "engine/TObjTimer.h"

#include <gtest/gtest.h>

#include "base/Erros.h"
#include "platform/null/RelogioManual.h"

namespace tz {
namespace {

TEST(TObjTimer, SoCorreComEventoIntervaloEHabilitado) {
    RelogioManual relogio;
    TObjTimer t(relogio);
    int tiques = 0;
    t.SetEnabled(true);
    EXPECT_FALSE(t.Rodando()) << "no event yet";
    t.SetOnTimer([&](TObjTimer&) { ++tiques; });
    EXPECT_TRUE(t.Rodando());
    // 3500 ms holds three full periods, ending at 1000, 2000 and 3000; the last 500 ms yield
    // nothing.
    relogio.Avanca(3500);
    EXPECT_EQ(tiques, 3);  // default interval 1000 ms

    t.SetInterval(0);
    EXPECT_FALSE(t.Rodando());
    relogio.Avanca(5000);
    EXPECT_EQ(tiques, 3);
}

TEST(TObjTimer, MudarOIntervaloReiniciaOPeriodo) {
    RelogioManual relogio;
    TObjTimer t(relogio);
    int tiques = 0;
    t.SetOnTimer([&](TObjTimer&) { ++tiques; });
    t.SetInterval(300);
    t.SetEnabled(true);
    relogio.Avanca(250);
    t.SetInterval(400);  // the period starts again from now
    // After this step 600 ms have passed. The old period would have ended at 300; the new one ends
    // at 250 + 400 = 650, which the next 50 ms reach.
    relogio.Avanca(350);
    EXPECT_EQ(tiques, 0);
    relogio.Avanca(50);
    EXPECT_EQ(tiques, 1);
    t.SetEnabled(false);
    relogio.Avanca(1000);
    EXPECT_EQ(tiques, 1);
}

TEST(TObjTimer, ErroNoTiqueNaoParaOTimer) {
    RelogioManual relogio;
    TObjTimer t(relogio);
    int tiques = 0;
    std::string erro;
    t.AoErro = [&](const std::exception& e) { erro = e.what(); };
    t.SetInterval(10);
    t.SetOnTimer([&](TObjTimer&) {
        ++tiques;
        throw ErroUso("falhou");
    });
    t.SetEnabled(true);
    relogio.Avanca(30);
    EXPECT_EQ(tiques, 3);
    EXPECT_EQ(erro, "falhou");
}

TEST(TObjTimer, PlataformaRecusaLevantaErro) {
    RelogioManual relogio;
    relogio.RecusaTemporizadores = true;
    TObjTimer t(relogio);
    t.SetOnTimer([](TObjTimer&) {});
    EXPECT_THROW(t.SetEnabled(true), ErroUso);
}

TEST(TObjTimer, DestruirParaOTemporizador) {
    RelogioManual relogio;
    {
        TObjTimer t(relogio);
        t.SetOnTimer([](TObjTimer&) {});
        t.SetEnabled(true);
        EXPECT_EQ(relogio.NumTemporizadores(), 1u);
    }
    EXPECT_EQ(relogio.NumTemporizadores(), 0u);
}

TEST(Espera, DormeEmVezDeGirarENaoEntregaTiques) {
    RelogioManual relogio(0xFFFFFF00u);  // the counter wraps during the wait
    int tiques = 0;
    relogio.IniciaTemporizador(10, [&] { ++tiques; });
    const uint32_t inicio = relogio.Tique();
    Espera(relogio, 500);
    // The counter starts 256 below its wrap and ends as a small number, yet unsigned subtraction
    // still gives the elapsed time.
    EXPECT_GE(relogio.Tique() - inicio, 500u);
    EXPECT_LT(relogio.Tique() - inicio, 510u);
    EXPECT_EQ(relogio.Dormido(), relogio.Tique() - inicio);
    EXPECT_EQ(tiques, 0) << "a busy wait handles no messages";
    relogio.EntregaPendentes();
    EXPECT_EQ(tiques, 1) << "the ticks missed meanwhile arrive once";

    const uint32_t antes = relogio.Tique();
    Espera(relogio, 0);
    EXPECT_EQ(relogio.Tique(), antes);
}

}  // namespace
}  // namespace tz
