/*
 * Checks timers that tick inside the interface's event loop, timers that call from a thread of
 * their own, and the multimedia timer that turns the latter's events into messages for the loop.
 * Tests that run the loop end it with EncerraLaco, whose argument comes back from ExecutaLaco, so
 * the code tells whether the timer under test or the guard ended it.
 */
#include "platform/qt/RelogioQt.h"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <thread>

#include "platform/ServicoTimerThread.h"
#include "platform/TMultimediaTimer.h"
#include "platform/qt/FilaMensagensQt.h"

namespace tz {
namespace {

// Bounds here are generous: they catch a timer that never fires or never stops, not one that
// is a little late on a busy machine.
TEST(RelogioQt, TemporizadorNaThreadDaInterfaceParaDeDentroDoTique) {
    RelogioQt relogio;
    FilaMensagensQt fila;
    QThread* gui = QThread::currentThread();
    int tiques = 0;
    bool naGui = true;
    // Declared ahead because the callback needs its own id. It is set in time, since ticks come
    // only once the loop runs.
    int id = 0;
    id = relogio.IniciaTemporizador(10, [&] {
        naGui = naGui && QThread::currentThread() == gui;
        if (++tiques == 3) {
            relogio.ParaTemporizador(id);
            fila.EncerraLaco(0);
        }
    });
    ASSERT_NE(id, 0);
    // The guard ends a stuck loop after five seconds with code 1, so the test fails instead of
    // hanging.
    const int guarda = relogio.IniciaTemporizador(5000, [&] { fila.EncerraLaco(1); });
    const uint32_t inicio = relogio.Tique();
    EXPECT_EQ(fila.ExecutaLaco(), 0);
    relogio.ParaTemporizador(guarda);
    EXPECT_EQ(tiques, 3);
    EXPECT_TRUE(naGui);
    // Three ticks of 10 ms take about 30; 25 allows for slightly early ones. The unsigned
    // difference stays right even if the counter wraps.
    EXPECT_GE(relogio.Tique() - inicio, 25u);

    // Stopped: no more ticks, even when the loop runs a while.
    const int fim = relogio.IniciaTemporizador(100, [&] { fila.EncerraLaco(2); });
    EXPECT_EQ(fila.ExecutaLaco(), 2);
    relogio.ParaTemporizador(fim);
    EXPECT_EQ(tiques, 3);
    EXPECT_EQ(relogio.IniciaTemporizador(0, [] {}), 0);
}

TEST(RelogioQt, DormeNaoEntregaTiques) {
    RelogioQt relogio;
    int tiques = 0;
    const int id = relogio.IniciaTemporizador(5, [&] { ++tiques; });
    const uint32_t inicio = relogio.Tique();
    // Ten ticks fall due in these 50 ms, but the sleep must not run the event loop, so none is
    // delivered.
    relogio.Dorme(50);
    EXPECT_GE(relogio.Tique() - inicio, 50u);
    EXPECT_EQ(tiques, 0);
    relogio.ParaTemporizador(id);
}

TEST(ServicoTimerThread, EventoNaSuaThreadParaQuandoMorto) {
    ServicoTimerThread servico;
    EXPECT_EQ(servico.CriaEvento(0, 1, [](uint32_t) {}), 0u);
    std::atomic<int> chamadas{0};
    // Atomic, because the callback runs on the service's thread while this one reads.
    std::atomic<bool> outraThread{true};
    const auto principal = std::this_thread::get_id();
    const uint32_t id = servico.CriaEvento(2, 1, [&](uint32_t) {
        outraThread = outraThread && std::this_thread::get_id() != principal;
        ++chamadas;
    });
    ASSERT_NE(id, 0u);
    // Waits at most 500 × 10 ms, five seconds, and leaves as soon as five calls are in.
    for (int i = 0; i < 500 && chamadas < 5; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    servico.MataEvento(id);
    // Read after the kill. The count can stay equal only if no call is still running or begins
    // once MataEvento has returned.
    const int aoMatar = chamadas;
    EXPECT_GE(aoMatar, 5);
    EXPECT_TRUE(outraThread);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(chamadas, aoMatar);

    // An event may kill itself from its own callback.
    std::atomic<uint32_t> proprio{0};
    std::atomic<bool> morto{false};
    proprio = servico.CriaEvento(1, 1, [&](uint32_t ev) {
        while (proprio == 0) std::this_thread::yield();
        // Waiting here for the running callback to end would be waiting for itself, and `morto`
        // would never be set.
        servico.MataEvento(ev);
        morto = true;
    });
    for (int i = 0; i < 500 && !morto; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(morto);
}

TEST(TMultimediaTimer, NaThreadRealOsTiquesChegamComoMensagens) {
    FilaMensagensQt fila;
    ServicoTimerThread servico;
    // Built on the service and the queue and used by the timer, so the order of declaration makes
    // each outlive its users.
    TabelaTimersMultimidia unidade(servico, fila);
    TMultimediaTimer timer(unidade);
    QThread* gui = QThread::currentThread();
    int tiques = 0;
    bool naGui = true;
    timer.SetOnTimer([&](TMultimediaTimer& t) {
        naGui = naGui && QThread::currentThread() == gui;
        if (++tiques == 5) {
            t.SetEnabled(false);
            fila.EncerraLaco(0);
        }
    });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    RelogioQt relogio;
    const int guarda = relogio.IniciaTemporizador(5000, [&] { fila.EncerraLaco(1); });
    EXPECT_EQ(fila.ExecutaLaco(), 0);
    relogio.ParaTemporizador(guarda);
    // At least five, since a message already queued when the timer is disabled may still arrive.
    EXPECT_GE(tiques, 5);
    EXPECT_TRUE(naGui);
    EXPECT_EQ(timer.IdEvento(), 0u);
}

}  // namespace
}  // namespace tz
