/*
 * Checks the multimedia timers, whose ticks travel from the service through the message queue to
 * the handler. The clock fires the service's event, the unit posts a message for the timer, and
 * the handler runs when ProcessaMensagens is called. The unit also keeps a table of at most ten
 * timers and holds the system period open while that table has entries. Tests therefore advance
 * the clock first and process the queue second.
 */
#include "platform/TMultimediaTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/Erros.h"
#include "platform/null/FilaMensagensNula.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/TimerMultimidiaManual.h"

namespace tz {
namespace {

// The game's set-up: one queue, the manual clock driving the service's "thread", the unit.
struct Montagem {
    // The order of these members matters: the service is built on the clock, and the unit on the
    // service and the queue, and they are destroyed in reverse.
    RelogioManual relogio;
    FilaMensagensNula fila;
    TimerMultimidiaManual servico{relogio};
    TabelaTimersMultimidia unidade{servico, fila};
    // The device limits are set before any timer exists, because the unit reads them when the
    // first timer is created.
    Montagem() { servico.Dispositivo = {5, 1000000}; }
};

TEST(TMultimediaTimer, CriacaoEDestruicaoAbremEFechamOPeriodoDoSistema) {
    Montagem m;
    auto a = std::make_unique<TMultimediaTimer>(m.unidade);
    EXPECT_EQ(a->Interval(), 1000);
    EXPECT_FALSE(a->Enabled());
    EXPECT_EQ(a->IdEvento(), 0u);
    EXPECT_EQ(m.servico.PeriodosAbertos, 1);
    EXPECT_EQ(m.servico.UltimoPeriodo, 5u);

    // A second timer shares the open period and the limits already read. The period closes when
    // the last timer goes, and the next one created starts over, reading the limits again.
    auto b = std::make_unique<TMultimediaTimer>(m.unidade);
    EXPECT_EQ(m.servico.LeiturasCapacidades, 1);
    EXPECT_EQ(m.servico.PeriodosAbertos, 1);
    a.reset();
    EXPECT_EQ(m.unidade.NumTimers(), 1);
    // Table positions start at 1, so destroying the first timer moves the second into position 1.
    EXPECT_EQ(m.unidade.Timer(1), b.get());
    EXPECT_EQ(m.servico.PeriodosAbertos, 1);
    b.reset();
    EXPECT_EQ(m.servico.PeriodosAbertos, 0);

    auto c = std::make_unique<TMultimediaTimer>(m.unidade);
    EXPECT_EQ(m.servico.PeriodosAbertos, 1);
    EXPECT_EQ(m.servico.LeiturasCapacidades, 2);
}

TEST(TMultimediaTimer, TabelaDeDezEntradasQueAndamParaTrasNaRemocao) {
    Montagem m;
    std::vector<std::unique_ptr<TMultimediaTimer>> timers;
    for (int i = 0; i < 10; ++i) timers.push_back(std::make_unique<TMultimediaTimer>(m.unidade));
    EXPECT_THROW(TMultimediaTimer extra(m.unidade), ErroUso);
    EXPECT_EQ(m.unidade.NumTimers(), 10);

    // Removes the timer at position 4; those at 5 to 10 each move back one place, which frees
    // position 10 for a new timer.
    timers.erase(timers.begin() + 3);
    ASSERT_EQ(m.unidade.NumTimers(), 9);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(m.unidade.Timer(k), timers[k - 1].get()) << k;
    timers.push_back(std::make_unique<TMultimediaTimer>(m.unidade));
    EXPECT_EQ(m.unidade.Timer(10), timers.back().get());
}

TEST(TMultimediaTimer, IntervaloNoMinimoDoDispositivo) {
    Montagem m;
    TMultimediaTimer t(m.unidade);
    t.SetEnabled(true);
    // Kept to prove that a refused interval leaves the running event alone, neither stopped nor
    // replaced.
    const uint32_t evento = t.IdEvento();
    try {
        t.SetInterval(4);
        FAIL() << "sem erro";
    } catch (const ErroUso& e) {
        EXPECT_STREQ(e.what(), "O Intervalo deve ser >= à 5");
    }
    EXPECT_EQ(t.Interval(), 1000);
    EXPECT_EQ(t.IdEvento(), evento);
    EXPECT_THROW(t.SetInterval(-1), ErroUso);

    // The minimum itself is accepted, and the running event takes the new period at once.
    t.SetInterval(5);
    EXPECT_EQ(t.Interval(), 5);
    EXPECT_EQ(m.servico.Eventos.at(t.IdEvento()), 5u);
}

TEST(TMultimediaTimer, RepetirUmValorNaoCriaEvento) {
    Montagem m;
    TMultimediaTimer t(m.unidade);
    t.SetInterval(1000);  // stopped, same value
    EXPECT_EQ(m.servico.EventosCriados, 0);
    t.SetEnabled(true);
    t.SetEnabled(true);
    EXPECT_EQ(m.servico.EventosCriados, 1);
    t.SetInterval(1000);
    EXPECT_EQ(m.servico.EventosCriados, 1);
    // A new period while running restarts the event.
    t.SetInterval(67);
    EXPECT_EQ(m.servico.EventosCriados, 2);
    // The old event must be ended when the new one is created, or the timer would tick at both
    // periods.
    EXPECT_EQ(m.servico.Eventos.size(), 1u);
    t.SetEnabled(false);
    EXPECT_TRUE(m.servico.Eventos.empty());
    EXPECT_EQ(t.IdEvento(), 0u);
}

TEST(TMultimediaTimer, TiqueChegaComoMensagemAtePostadaAntesDeDesabilitar) {
    Montagem m;
    TMultimediaTimer t(m.unidade);
    int tiques = 0;
    t.SetOnTimer([&](TMultimediaTimer& sender) {
        EXPECT_EQ(&sender, &t);
        ++tiques;
    });
    t.SetInterval(67);
    t.SetEnabled(true);

    m.relogio.Avanca(67);
    EXPECT_EQ(tiques, 0);  // posted, not yet handled
    EXPECT_EQ(m.fila.Pendentes(), 1u);
    m.fila.ProcessaMensagens();
    EXPECT_EQ(tiques, 1);

    // Ticks the thread could not take in time wait in the queue, one each.
    m.relogio.Avanca(3 * 67);
    // Disabling stops new ticks but does not take back those already posted: three are waiting, so
    // the total goes from 1 to 4 and then stays there.
    t.SetEnabled(false);
    m.fila.ProcessaMensagens();
    EXPECT_EQ(tiques, 4);
    m.relogio.Avanca(670);
    m.fila.ProcessaMensagens();
    EXPECT_EQ(tiques, 4);
}

TEST(TMultimediaTimer, CadaEventoPostaSoAoSeuTimer) {
    Montagem m;
    TMultimediaTimer a(m.unidade), b(m.unidade);
    int tiquesA = 0, tiquesB = 0;
    a.SetOnTimer([&](TMultimediaTimer&) { ++tiquesA; });
    b.SetOnTimer([&](TMultimediaTimer&) { ++tiquesB; });
    a.SetInterval(10);
    b.SetInterval(25);
    a.SetEnabled(true);
    b.SetEnabled(true);
    // In 50 ms the 10 ms timer ticks five times and the 25 ms one twice, all still queued until
    // the next line.
    m.relogio.Avanca(50);
    m.fila.ProcessaMensagens();
    EXPECT_EQ(tiquesA, 5);
    EXPECT_EQ(tiquesB, 2);
}

TEST(TMultimediaTimer, ServicoQueRecusaDeixaHabilitadoSemTiques) {
    Montagem m;
    TMultimediaTimer t(m.unidade);
    int tiques = 0;
    t.SetOnTimer([&](TMultimediaTimer&) { ++tiques; });
    m.servico.RecusaEventos = true;
    try {
        t.SetEnabled(true);
        FAIL() << "sem erro";
    } catch (const ErroUso& e) {
        EXPECT_STREQ(e.what(), "Falha na criação do Timer");
    }
    // The enabled state is set before the event is requested and is not undone on failure, so
    // Enabled alone does not prove that ticks will come; IdEvento stays 0.
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.IdEvento(), 0u);
    m.relogio.Avanca(5000);
    m.fila.ProcessaMensagens();
    EXPECT_EQ(tiques, 0);
}

TEST(TMultimediaTimer, ErroNoTratadorEhMostradoEOsTiquesContinuam) {
    Montagem m;
    TMultimediaTimer t(m.unidade);
    std::vector<std::string> erros;
    t.AoErro = [&](const std::exception& e) { erros.push_back(e.what()); };
    t.SetOnTimer([](TMultimediaTimer&) { throw std::runtime_error("fase sem arvores"); });
    t.SetInterval(67);
    t.SetEnabled(true);
    // 134 ms is two periods of 67, so the handler throws twice. Each error goes to AoErro and must
    // not leave ProcessaMensagens, or the second tick would be lost.
    m.relogio.Avanca(134);
    m.fila.ProcessaMensagens();
    EXPECT_EQ(erros, (std::vector<std::string>{"fase sem arvores", "fase sem arvores"}));
}

TEST(TMultimediaTimer, TiquePendenteDeTimerDestruidoSePerde) {
    Montagem m;
    int tiques = 0;
    auto t = std::make_unique<TMultimediaTimer>(m.unidade);
    t->SetOnTimer([&](TMultimediaTimer&) { ++tiques; });
    t->SetInterval(67);
    t->SetEnabled(true);
    m.relogio.Avanca(67);
    // The tick is already in the queue at this point, so handling it later must not reach the
    // destroyed timer.
    t.reset();
    m.fila.ProcessaMensagens();
    EXPECT_EQ(tiques, 0);
    EXPECT_EQ(m.servico.PeriodosAbertos, 0);
}

}  // namespace
}  // namespace tz
