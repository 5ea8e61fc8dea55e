/*
 * Checks the ordinary timer on a manual clock: it is enabled from the start but runs once it has a
 * handler and a nonzero interval. Unlike the multimedia timer, it calls its handler while the
 * clock advances, with no queue between.
 */
#include "platform/TTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/Erros.h"
#include "platform/null/RelogioManual.h"

namespace tz {
namespace {

TEST(TTimer, HabilitadoDesdeACriacaoRodaSoComTratadorEIntervalo) {
    RelogioManual relogio;
    TTimer t(relogio);
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000u);
    EXPECT_FALSE(t.Rodando());

    int tiques = 0;
    t.SetOnTimer([&](TTimer& sender) {
        EXPECT_EQ(&sender, &t);
        ++tiques;
    });
    // 2500 ms holds two whole periods of the default 1000.
    relogio.Avanca(2500);
    EXPECT_EQ(tiques, 2);
    t.SetInterval(0);
    EXPECT_FALSE(t.Rodando());
    relogio.Avanca(5000);
    EXPECT_EQ(tiques, 2);
}

TEST(TTimer, ErroDoTratadorNaoParaOTimerEPlataformaQueRecusa) {
    RelogioManual relogio;
    TTimer t(relogio);
    int erros = 0, tiques = 0;
    t.AoErro = [&](const std::exception&) { ++erros; };
    t.SetInterval(100);
    t.SetOnTimer([&](TTimer&) {
        ++tiques;
        throw std::runtime_error("falhou");
    });
    relogio.Avanca(300);
    EXPECT_EQ(tiques, 3);
    EXPECT_EQ(erros, 3);

    // Changing the interval of a running timer asks the clock for a new one, so a refusal surfaces
    // here as ErroUso.
    relogio.RecusaTemporizadores = true;
    EXPECT_THROW(t.SetInterval(200), ErroUso);
}

}  // namespace
}  // namespace tz
