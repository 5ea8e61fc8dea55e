/*
 * Exercises the Qt message queue through receivers whose handlers record what they get, so order,
 * nesting and thread can be compared afterwards. Posted messages wait until ProcessaMensagens or
 * ExecutaLaco runs them; sent ones run at once and return the handler's Result. The last test runs
 * a rule check from another header through a Qt adapter.
 */
#include "platform/qt/FilaMensagensQt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Receptor.h"
#include "platform/RegrasFila.h"

namespace tz {
namespace {

using mensagens::WM_USER;

TEST(FilaMensagensQt, OrdemEnvioEProcessamentoAninhado) {
    FilaMensagensQt fila;
    std::vector<std::string> d;
    // Filled in after the receiver exists; the handler captures it by reference, so nothing may be
    // dispatched before that.
    IdReceptor id = 0;
    Receptor r(fila, [&](Mensagem& m) {
        d.push_back(std::to_string(m.WParam));
        if (m.WParam == 1) {
            // Queued behind 2 and 3, while the 5 sent next overtakes them all, hence 1, 5, 2, 3,
            // 9.
            fila.Posta(id, {WM_USER, 9, 0, 0});
            m.Result = fila.Envia(id, {WM_USER, 5, 0, 0});
            fila.ProcessaMensagens();  // the rest of the queue, inside this handler
            d.push_back("volta");
        }
        if (m.WParam == 5) m.Result = 55;
    });
    id = r.Id();
    for (int i = 1; i <= 3; ++i) r.Posta(WM_USER, i);
    EXPECT_TRUE(d.empty());
    fila.ProcessaMensagens();
    // The nested call has already emptied the queue; a message delivered twice would show up here.
    fila.ProcessaMensagens();
    EXPECT_EQ(d, (std::vector<std::string>{"1", "5", "2", "3", "9", "volta"}));
    EXPECT_EQ(r.Envia(WM_USER, 5), 55);
}

TEST(FilaMensagensQt, LacoModalEReceptorRemovido) {
    FilaMensagensQt fila;
    std::vector<std::string> d;
    IdReceptor id = 0;
    auto perdido = std::make_unique<Receptor>(fila, [&](Mensagem&) { d.push_back("perdido"); });
    Receptor r(fila, [&](Mensagem& m) {
        if (m.WParam == 1) {
            fila.Posta(id, {WM_USER, 2, 0, 0});
            // The inner loop finishes before the push, so "dentro" precedes "modal 7". Its 7 ends
            // only that loop; the 4 below ends the outer one.
            d.push_back("modal " + std::to_string(fila.ExecutaLaco()));
            fila.EncerraLaco(4);
        } else {
            d.push_back("dentro");
            fila.EncerraLaco(7);
        }
    });
    id = r.Id();
    perdido->Posta(WM_USER);
    // Destroyed with its message still queued, which must then be dropped without calling the
    // handler.
    perdido.reset();
    r.Posta(WM_USER, 1);
    EXPECT_EQ(fila.ExecutaLaco(), 4);
    EXPECT_EQ(d, (std::vector<std::string>{"dentro", "modal 7"}));
}

TEST(FilaMensagensQt, PostadaDeOutraThreadChegaNaThreadDaInterface) {
    FilaMensagensQt fila;
    QThread* gui = QThread::currentThread();
    std::vector<int> recebidas;
    bool naGui = true;
    Receptor r(fila, [&](Mensagem& m) {
        naGui = naGui && QThread::currentThread() == gui;
        recebidas.push_back(static_cast<int>(m.WParam));
        // The hundredth message ends the loop with 0.
        if (recebidas.size() == 100) fila.EncerraLaco(0);
    });
    std::thread outra([&] {
        for (int i = 0; i < 100; ++i) r.Posta(WM_USER, i);
    });
    QTimer::singleShot(5000, [&] { fila.EncerraLaco(1); });  // a bound, not a measure
    EXPECT_EQ(fila.ExecutaLaco(), 0);
    outra.join();
    EXPECT_TRUE(naGui);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(recebidas[i], i);
}

TEST(FilaMensagensQt, ErroNoTratadorDePostadaNaoSaiDoLaco) {
    FilaMensagensQt fila;
    std::string erro;
    fila.AoErro = [&](const std::exception& e) { erro = e.what(); };
    Receptor r(fila, [](Mensagem&) { throw std::runtime_error("arquivo danificado"); });
    r.Posta(WM_USER);
    fila.ProcessaMensagens();
    EXPECT_EQ(erro, "arquivo danificado");
    EXPECT_THROW(r.Envia(WM_USER), std::runtime_error);  // a send reaches the sender
}

class AdaptadorQt : public teste::AdaptadorFila {
  public:
    AdaptadorQt() {
        limite_.setSingleShot(true);
        // Ends a loop still waiting after the limit with -1, so a missing message cannot hang the
        // test.
        QObject::connect(&limite_, &QTimer::timeout, [this] { fila_.EncerraLaco(-1); });
    }
    FilaMensagens& Fila() override { return fila_; }
    // Qt's loop waits for events by itself.
    void LimitaEspera() override { limite_.start(5000); }

  private:
    // Declared before the timer, so it outlives the timer whose callback uses it.
    FilaMensagensQt fila_;
    QTimer limite_;
};

TEST(FilaMensagensQt, RegrasDaFila) {
    // Passes a factory, so each call yields an adapter with its own queue.
    teste::ConfereRegrasFila([] { return std::make_unique<AdaptadorQt>(); });
}

}  // namespace
}  // namespace tz
