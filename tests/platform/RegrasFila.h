/*
 * Checks that a message queue handles posted and sent messages in the order its users rely on. A
 * backend's test passes a factory to ConfereRegrasFila, which makes a new adapter for each rule
 * and hands it over. The rule creates receivers on the adapter's queue, posts or sends to them,
 * runs a round of processing or a loop, and mostly compares a diary written by the handlers with
 * the expected one. The thread that runs the rule is the queue's thread; one rule also posts from
 * a second one.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Mensagens.h"
#include "platform/Receptor.h"

// The rules of the message queue, as one table for every backend: the order of posts and
// sends, nested processing, receivers that go away, modal loops and posts from other threads.
// Each rule runs on a queue of its own.
namespace tz::teste {

// What a backend implements to be put through the rules. Fila() must give the same live queue for
// the whole rule, because receivers are created on it and handlers call it again. The destructor
// is virtual since adapters are deleted through this base.
class AdaptadorFila {
  public:
    virtual ~AdaptadorFila() = default;
    virtual FilaMensagens& Fila() = 0;
    // From now on a loop with nothing to handle waits for posts from other threads, and the
    // innermost loop ends with -1 after a few seconds: the bound of a rule gone wrong.
    virtual void LimitaEspera() = 0;
};

struct RegraFila {
    const char* Descricao;
    // An ASSERT that fails in here leaves this rule alone; the remaining rules still run.
    std::function<void(AdaptadorFila& a)> Confere;
};

// What the receivers of a rule handled, as "receiver:wParam" (and notes of their own).
using Diario = std::vector<std::string>;

inline const std::vector<RegraFila>& RegrasFila() {
    using mensagens::WM_USER;
    // Built on the first call and kept. The rules capture nothing, so they can be run again for
    // another backend in the same program.
    static const std::vector<RegraFila> regras{
        {"cada receptor tem um id seu, nunca 0",
         [](AdaptadorFila& a) {
             Receptor r1(a.Fila(), [](Mensagem&) {});
             Receptor r2(a.Fila(), [](Mensagem&) {});
             EXPECT_NE(r1.Id(), 0u);
             EXPECT_NE(r2.Id(), 0u);
             EXPECT_NE(r1.Id(), r2.Id());
         }},
        {"postadas esperam o processamento e chegam na ordem em que foram postadas",
         [](AdaptadorFila& a) {
             Diario d;
             Receptor r1(a.Fila(),
                         [&](Mensagem& m) { d.push_back("1:" + std::to_string(m.WParam)); });
             Receptor r2(a.Fila(),
                         [&](Mensagem& m) { d.push_back("2:" + std::to_string(m.WParam)); });
             // The posts alternate between receivers: a queue kept per receiver would give 1:1,
             // 1:3, 2:2 and fail.
             r1.Posta(WM_USER, 1);
             r2.Posta(WM_USER, 2);
             r1.Posta(WM_USER, 3);
             EXPECT_TRUE(d.empty()) << "nothing is handled inside Posta";
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(d, (Diario{"1:1", "2:2", "1:3"}));
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(d.size(), 3u) << "each is handled once";
         }},
        {"postada por um tratador chega depois que ele volta",
         [](AdaptadorFila& a) {
             Diario d;
             // The handler needs its receiver's id, which is known only after construction. It is
             // captured by reference and filled in before the first message is processed.
             IdReceptor id = 0;
             Receptor r(a.Fila(), [&](Mensagem& m) {
                 d.push_back(std::to_string(m.WParam));
                 if (m.WParam == 1) {
                     a.Fila().Posta(id, {WM_USER, 2, 0, 0});
                     d.push_back("fim 1");
                 }
             });
             id = r.Id();
             r.Posta(WM_USER, 1);
             a.Fila().ProcessaMensagens();
             // A second round, because a message posted during a round may be left for the next
             // one.
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(d, (Diario{"1", "fim 1", "2"}));
         }},
        {"enviada é tratada na hora, antes das postadas, e devolve Result",
         [](AdaptadorFila& a) {
             Diario d;
             IdReceptor outro = 0;
             Receptor r(a.Fila(), [&](Mensagem& m) {
                 d.push_back("r:" + std::to_string(m.WParam));
                 a.Fila().Posta(outro, {WM_USER, 1, 0, 0});
                 // The 1 posted just before stays in the queue while the 7 is handled inside this
                 // call. The 99 given as Result must reach the handler as 0; the handler sets 7 *
                 // 2 = 14, which comes back here and then, through r's own Result, to the outer
                 // Envia.
                 m.Result = a.Fila().Envia(outro, {WM_USER, 7, 0, 99});
                 d.push_back("devolveu " + std::to_string(m.Result));
             });
             Receptor s(a.Fila(), [&](Mensagem& m) {
                 d.push_back("s:" + std::to_string(m.WParam) + " Result " +
                             std::to_string(m.Result));
                 m.Result = m.WParam * 2;
             });
             outro = s.Id();
             EXPECT_EQ(r.Envia(WM_USER, 0), 14);
             EXPECT_EQ(d, (Diario{"r:0", "s:7 Result 0", "devolveu 14"}));
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(d.back(), "s:1 Result 0");
         }},
        {"receptor desconhecido: a enviada devolve 0 e a postada se perde",
         [](AdaptadorFila& a) {
             IdReceptor velho;
             {
                 Receptor r(a.Fila(), [](Mensagem& m) { m.Result = 5; });
                 velho = r.Id();
             }
             // Neither the 3 passed in as Result nor the 5 the old handler would have set: a
             // receiver that is gone gives 0.
             EXPECT_EQ(a.Fila().Envia(velho, {WM_USER, 0, 0, 3}), 0);
             a.Fila().Posta(velho, {WM_USER, 0, 0, 0});
             a.Fila().ProcessaMensagens();
         }},
        {"processar deixa para a próxima vez o que se posta enquanto isso",
         [](AdaptadorFila& a) {
             int ecos = 0;
             IdReceptor id = 0;
             Receptor eco(a.Fila(), [&](Mensagem&) {
                 ++ecos;
                 // Each message handled posts another, so a round that went on until the queue was
                 // empty would never return.
                 a.Fila().Posta(id, {WM_USER, 0, 0, 0});
             });
             id = eco.Id();
             eco.Posta(WM_USER);
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(ecos, 1);
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(ecos, 2);
         }},
        {"processar aninhado trata, em ordem, o resto da fila de quem chamou",
         [](AdaptadorFila& a) {
             Diario d;
             IdReceptor id = 0;
             Receptor r(a.Fila(), [&](Mensagem& m) {
                 d.push_back(std::to_string(m.WParam));
                 if (m.WParam == 1) {
                     a.Fila().Posta(id, {WM_USER, 9, 0, 0});
                     // When this inner round starts the queue holds 2, 3 and 9, and it handles all
                     // three before "volta" is noted. The outer round must then not handle 2 and 3
                     // again.
                     a.Fila().ProcessaMensagens();
                     d.push_back("volta");
                 }
             });
             id = r.Id();
             for (int i = 1; i <= 3; ++i) r.Posta(WM_USER, i);
             a.Fila().ProcessaMensagens();
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(d, (Diario{"1", "2", "3", "9", "volta"}));
         }},
        {"cancelar descarta o que ainda estava na fila para o receptor",
         [](AdaptadorFila& a) {
             Diario d;
             auto r = std::make_unique<Receptor>(a.Fila(), [&](Mensagem&) { d.push_back("r"); });
             Receptor s(a.Fila(), [&](Mensagem&) { d.push_back("s"); });
             r->Posta(WM_USER);
             s.Posta(WM_USER);
             r->Posta(WM_USER);
             r.reset();
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(d, (Diario{"s"}));
         }},
        {"um receptor se cancela no próprio tratador e segue usando o que capturou",
         [](AdaptadorFila& a) {
             Diario d;
             std::unique_ptr<Receptor> proprio;
             const std::vector<std::string> capturado{"capturado, num texto longo o bastante"};
             // The text is captured by copy, so it lives in the handler itself. The queue has to
             // keep the handler alive until the call returns, although the receiver that held it
             // is destroyed on the first line. The second post is dropped, hence one entry in the
             // diary.
             proprio = std::make_unique<Receptor>(a.Fila(), [&, capturado](Mensagem&) {
                 proprio.reset();  // a screen freed from its own handler
                 d.push_back(capturado.front());
             });
             proprio->Posta(WM_USER);
             proprio->Posta(WM_USER);
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(d, (Diario{capturado.front()}));
         }},
        {"laços aninhados: EncerraLaco encerra o mais interno, com o seu código",
         [](AdaptadorFila& a) {
             Diario d;
             IdReceptor id = 0;
             // Message 1 opens an inner loop, which handles message 2. EncerraLaco(6) marks that
             // loop as ended but returns at once, so "fim 2" is noted before the inner ExecutaLaco
             // gives 6. With the inner loop gone, EncerraLaco(3) applies to the outer one, which
             // returns 3 after "fim 1".
             Receptor r(a.Fila(), [&](Mensagem& m) {
                 if (m.WParam == 1) {  // a modal dialog opens
                     a.Fila().Posta(id, {WM_USER, 2, 0, 0});
                     d.push_back("modal " + std::to_string(a.Fila().ExecutaLaco()));
                     a.Fila().EncerraLaco(3);
                     d.push_back("fim 1");
                 } else {
                     d.push_back("dentro");
                     a.Fila().EncerraLaco(6);
                     d.push_back("fim 2");
                 }
             });
             id = r.Id();
             r.Posta(WM_USER, 1);
             EXPECT_EQ(a.Fila().ExecutaLaco(), 3);
             EXPECT_EQ(d, (Diario{"dentro", "fim 2", "modal 6", "fim 1"}));
         }},
        {"o laço encerrado devolve o que ficou na fila a quem o chamou",
         [](AdaptadorFila& a) {
             Diario d;
             Receptor r(a.Fila(), [&](Mensagem& m) {
                 d.push_back(std::to_string(m.WParam));
                 if (m.WParam == 1) a.Fila().EncerraLaco(0);
             });
             r.Posta(WM_USER, 1);
             r.Posta(WM_USER, 2);
             EXPECT_EQ(a.Fila().ExecutaLaco(), 0);
             EXPECT_EQ(d, (Diario{"1"})) << "the loop ends after the message that ended it";
             a.Fila().ProcessaMensagens();
             EXPECT_EQ(d, (Diario{"1", "2"}));
         }},
        {"EncerraLaco sem laço não faz nada, nem ao próximo laço",
         [](AdaptadorFila& a) {
             // If this code were remembered, the loop below would end early with 1 instead of
             // handling both messages and returning 8.
             a.Fila().EncerraLaco(1);
             Diario d;
             IdReceptor id = 0;
             Receptor r(a.Fila(), [&](Mensagem& m) {
                 d.push_back(std::to_string(m.WParam));
                 if (m.WParam == 1) a.Fila().Posta(id, {WM_USER, 2, 0, 0});
                 if (m.WParam == 2) a.Fila().EncerraLaco(8);
             });
             id = r.Id();
             r.Posta(WM_USER, 1);
             EXPECT_EQ(a.Fila().ExecutaLaco(), 8);
             EXPECT_EQ(d, (Diario{"1", "2"}));
         }},
        {"postadas de outra thread chegam todas, em ordem, na thread da fila",
         [](AdaptadorFila& a) {
             // The queue can be empty while the other thread is still posting, so the loop has to
             // wait and not give up. If a post is lost, the loop ends with -1 and the rule fails
             // instead of hanging.
             a.LimitaEspera();
             const std::thread::id daFila = std::this_thread::get_id();
             std::vector<int> recebidas;
             bool naThread = true;
             Receptor r(a.Fila(), [&](Mensagem& m) {
                 naThread = naThread && std::this_thread::get_id() == daFila;
                 // Touched by the handler alone, on the queue's thread, so the vector needs no
                 // lock as long as the rule holds.
                 recebidas.push_back(static_cast<int>(m.WParam));
                 if (recebidas.size() == 200) a.Fila().EncerraLaco(0);
             });
             std::thread outra([&] {
                 for (int i = 0; i < 200; ++i) r.Posta(WM_USER, i);
             });
             EXPECT_EQ(a.Fila().ExecutaLaco(), 0);
             // Joined before the ASSERT below, which may return early: destroying a thread not yet
             // joined ends the program, and the thread also uses r.
             outra.join();
             EXPECT_TRUE(naThread);
             ASSERT_EQ(recebidas.size(), 200u);
             for (int i = 0; i < 200; ++i) EXPECT_EQ(recebidas[i], i);
         }},
    };
    return regras;
}

inline void ConfereRegrasFila(const std::function<std::unique_ptr<AdaptadorFila>()>& cria) {
    for (const auto& regra : RegrasFila()) {
        SCOPED_TRACE(regra.Descricao);
        // The temporary pointer lives until the end of this statement, so the adapter outlasts the
        // rule's receivers and is destroyed before the next one is made.
        regra.Confere(*cria());
    }
}

}  // namespace tz::teste
