/*
 * Exercises the in-memory message queue: posts wait for a later turn, sends run at once, and loops
 * can nest. Receivers register with a queue and handle its messages, mostly writing them to a log
 * whose order is then compared. An idle hook stands in for waiting, and in the timer test it moves
 * the manual clock. The last test runs the shared queue rules through an adapter.
 */
#include "platform/null/FilaMensagensNula.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/Erros.h"
#include "platform/Receptor.h"
#include "platform/RegrasFila.h"
#include "platform/TTimer.h"
#include "platform/null/RelogioManual.h"

namespace tz {
namespace {

using mensagens::WM_USER;

// A receiver that writes down what it handles, as "msg:wParam".
struct Diario {
    std::vector<std::string> linhas;
    // Stores the message as its distance from WM_USER, so WM_USER + 3 with wParam 7 becomes "3:7".
    void Anota(const Mensagem& m) {
        linhas.push_back(std::to_string(m.Msg - WM_USER) + ":" + std::to_string(m.WParam));
    }
};

TEST(FilaMensagensNula, PostadaChegaDepoisDoTratadorEEnviadaNaHora) {
    FilaMensagensNula fila;
    Diario d;
    // Filled in once the second receiver exists; the first one's handler reads it by reference
    // when it runs.
    IdReceptor outro = 0;
    Receptor principal(fila, [&](Mensagem& m) {
        d.Anota(m);
        if (m.Msg == WM_USER + 1) {
            fila.Posta(outro, {WM_USER + 2, 0, 0, 0});
            // A send is handled before the post that preceded it.
            m.Result = fila.Envia(outro, {WM_USER + 3, 7, 0, 0});
            d.linhas.push_back("fim 1");
        }
    });
    Receptor segundo(fila, [&](Mensagem& m) {
        d.Anota(m);
        m.Result = m.WParam * 2;
    });
    outro = segundo.Id();

    principal.Posta(WM_USER + 1);
    EXPECT_TRUE(d.linhas.empty());
    fila.ProcessaMensagens();
    EXPECT_EQ(d.linhas, (std::vector<std::string>{"1:0", "3:7", "fim 1"}));
    fila.ProcessaMensagens();
    EXPECT_EQ(d.linhas.back(), "2:0");
    // The handler passes on the result of its inner send: wParam 7 doubled by the second receiver
    // gives 14.
    EXPECT_EQ(principal.Envia(WM_USER + 1), 14);
}

TEST(FilaMensagensNula, ProcessamentoAninhadoSegueAOrdemEDeixaAsNovasParaDepois) {
    FilaMensagensNula fila;
    Diario d;
    IdReceptor id = 0;
    // The outer call starts message 1, whose handler posts 9 and calls ProcessaMensagens again.
    // That inner call takes 2, 3 and 9, since all were queued before it began, and then "volta" is
    // written. The outer call must cope with finding its remaining messages already handled.
    Receptor r(fila, [&](Mensagem& m) {
        d.Anota(m);
        if (m.WParam == 1) {
            fila.Posta(id, {WM_USER, 9, 0, 0});
            // As a handler that waits while processing messages: the rest of the queue runs
            // inside it, in order.
            fila.ProcessaMensagens();
            d.linhas.push_back("volta");
        }
    });
    id = r.Id();
    for (int i = 1; i <= 3; ++i) r.Posta(WM_USER, i);
    fila.ProcessaMensagens();
    EXPECT_EQ(d.linhas, (std::vector<std::string>{"0:1", "0:2", "0:3", "0:9", "volta"}));

    // A message posted by a handler waits for the next call, so a handler that posts itself
    // again cannot keep ProcessaMensagens from returning.
    d.linhas.clear();
    Receptor eco(fila, [&](Mensagem& m) {
        d.Anota(m);
        fila.Posta(id, {WM_USER, 5, 0, 0});
    });
    eco.Posta(WM_USER + 1);
    fila.ProcessaMensagens();
    EXPECT_EQ(d.linhas, (std::vector<std::string>{"1:0"}));
    // The message with wParam 5 went to the first receiver and is still waiting, because it was
    // posted during the call.
    EXPECT_EQ(fila.Pendentes(), 1u);
}

TEST(FilaMensagensNula, ReceptorRemovidoPerdeAsPostadasETrataSuaPropriaRemocao) {
    FilaMensagensNula fila;
    int recebidas = 0;
    auto r = std::make_unique<Receptor>(fila, [&](Mensagem&) { ++recebidas; });
    r->Posta(WM_USER);
    r->Posta(WM_USER);
    // The id is kept to show that a send to a receiver that is gone returns 0 and runs no handler.
    const IdReceptor velho = r->Id();
    r.reset();
    fila.ProcessaMensagens();
    EXPECT_EQ(recebidas, 0);
    EXPECT_EQ(fila.Envia(velho, {WM_USER, 0, 0, 0}), 0);

    std::unique_ptr<Receptor> proprio;
    // The queue must keep the running handler alive until it returns, as it still writes m.Result
    // after its receiver is destroyed. The second post is dropped, so the count stays at 1.
    proprio = std::make_unique<Receptor>(fila, [&](Mensagem& m) {
        ++recebidas;
        proprio.reset();  // a screen that frees itself from its own handler
        m.Result = 1;
    });
    proprio->Posta(WM_USER);
    proprio->Posta(WM_USER);
    fila.ProcessaMensagens();
    EXPECT_EQ(recebidas, 1);
}

TEST(FilaMensagensNula, LacosModaisAninhadosEncerramDeDentroParaFora) {
    FilaMensagensNula fila;
    std::vector<std::string> ordem;
    IdReceptor id = 0;
    // Message 1 starts an inner loop, which handles message 2. EncerraLaco(6) ends that inner loop
    // alone, so its ExecutaLaco returns 6; EncerraLaco(3) then ends the outer one, which returns
    // 3.
    Receptor r(fila, [&](Mensagem& m) {
        switch (m.WParam) {
            case 1:  // opens a modal dialog
                fila.Posta(id, {WM_USER, 2, 0, 0});
                ordem.push_back("modal " + std::to_string(fila.ExecutaLaco()));
                fila.EncerraLaco(3);
                break;
            case 2:
                ordem.push_back("dentro");
                fila.EncerraLaco(6);
                break;
        }
    });
    id = r.Id();
    r.Posta(WM_USER, 1);
    EXPECT_EQ(fila.ExecutaLaco(), 3);
    EXPECT_EQ(ordem, (std::vector<std::string>{"dentro", "modal 6"}));
    EXPECT_EQ(fila.Lacos(), 0u);
    fila.EncerraLaco(1);  // no loop: nothing to end
}

TEST(FilaMensagensNula, LacoOciosoMoveORelogioOuRecusaParar) {
    FilaMensagensNula fila;
    // With an empty queue and no idle hook nothing could ever end the loop, so it throws instead
    // of hanging, and the loop count must go back to 0.
    EXPECT_THROW(fila.ExecutaLaco(), ErroUso);
    EXPECT_EQ(fila.Lacos(), 0u);

    // The 5-second timer of a screen ends the program's loop from its tick.
    RelogioManual relogio;
    TTimer timer(relogio);
    timer.SetInterval(5000);
    timer.SetOnTimer([&](TTimer& t) {
        t.SetEnabled(false);
        fila.EncerraLaco(0);
    });
    // Each idle turn adds 10 ms, so the 5000 ms timer fires after 500 turns, and the loop ends
    // with the clock exactly there.
    fila.AoOcioso = [&] { relogio.Avanca(10); };
    EXPECT_EQ(fila.ExecutaLaco(), 0);
    EXPECT_EQ(relogio.Tique(), 5000u);
}

class AdaptadorNulo : public teste::AdaptadorFila {
  public:
    FilaMensagens& Fila() override { return fila_; }
    // Ends a stuck loop with -1 after five real seconds, so a broken rule fails instead of hanging
    // the run. The short sleep keeps the idle loop from spinning.
    void LimitaEspera() override {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        fila_.AoOcioso = [this, limite] {
            if (std::chrono::steady_clock::now() > limite) fila_.EncerraLaco(-1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }

  private:
    FilaMensagensNula fila_;
};

TEST(FilaMensagensNula, RegrasDaFila) {
    teste::ConfereRegrasFila([] { return std::make_unique<AdaptadorNulo>(); });
}

}  // namespace
}  // namespace tz
