// One screen at a time: a screen message that arrives where it hurts (inside a pump of the
// stage, a screen's construction, a timer tick, a transition, a modal form) waits for the main
// window's own loop, and the screens stay whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "TituloNulo.h"
#include "platform/Teclado.h"
#include "title/context/MensagensTela.h"
#include "title/media/TelaFilmes.h"
#include "title/media/TelaPesquisas.h"
#include "title/screens/SpriteBotao.h"
#include "title/screens/TelaPaginas.h"
#include "title/screens/TelasQuarto.h"

namespace tz::teste {
namespace {

using namespace mensagens;

class UmaTela : public ::testing::Test, public TituloNulo {
  protected:
    // Opens a screen, leaves help pending (F1 posts it) and runs `acao`, inside which the
    // pending message is handed on; the screen must still be there when it returns, whole, and
    // help comes once the main window's loop runs.
    template <class T>
    void AjudaPendenteDurante(uint32_t msg, int64_t w, const std::function<void(T&)>& acao) {
        Inicia();
        Posta(msg, w);
        Processa();
        T* t = Tela<T>();
        ASSERT_NE(t, nullptr);
        Tecla(vk::VK_F1);
        ASSERT_EQ(p->Adiadas(), 0u);
        acao(*t);
        EXPECT_EQ(Tela<T>(), t) << "a tela mudou dentro do tratador";
        EXPECT_EQ(Confere(), "");
        Processa();
        ASSERT_NE(Tela<tTelaAjuda>(), nullptr);
        EXPECT_EQ(Confere(), "");
        EXPECT_EQ(p->Adiadas(), 0u);
        // Help's own way back rebuilds the screen it came from, whole.
        Caractere("\x1b");
        Processa();
        EXPECT_NE(Tela<T>(), nullptr);
        EXPECT_EQ(Confere(), "");
    }
};

// The click changes the cursor of the button under the mouse; the stage pumps in the middle
// of its dispatch.
TEST_F(UmaTela, NaTrocaDeCursorDeUmClique) {
    AjudaPendenteDurante<tTelaFilmes>(WM_FILME, 4, [this](tTelaFilmes& t) {
        const int antes = a.Host.Processamentos;
        ClicaEm(*t.BotaoTocar);
        EXPECT_GT(a.Host.Processamentos, antes);
    });
}

// The film's end seen by the screen's timer: its buttons change, and the screen pumps.
TEST_F(UmaTela, NoTiqueDoRelogioDeUmaTela) {
    Inicia();
    Posta(WM_FILME, 4);
    Processa();
    tTelaFilmes* t = Tela<tTelaFilmes>();
    ASSERT_NE(t, nullptr);
    ClicaEm(*t->BotaoTocar);
    Processa();
    ASSERT_EQ(t->Estado, tTelaComandosFilme::Tocando);
    Tecla(vk::VK_F1);
    a.Video.Posicao = a.Video.Comprimento;
    const int antes = a.Host.Processamentos;
    a.RelogioTeste.Avanca(20);
    EXPECT_GT(a.Host.Processamentos, antes);
    EXPECT_EQ(Tela<tTelaFilmes>(), t);
    EXPECT_EQ(t->Estado, tTelaComandosFilme::Parado);
    EXPECT_EQ(Confere(), "");
    Processa();
    EXPECT_NE(Tela<tTelaAjuda>(), nullptr);
    EXPECT_EQ(Confere(), "");
    Caractere("\x1b");
    Processa();
    EXPECT_NE(Tela<tTelaFilmes>(), nullptr);
    EXPECT_EQ(Confere(), "");
}

// A movie between two screens: a pump at every frame it presents.
TEST_F(UmaTela, NaAnimacaoDeUmaTransicao) {
    Inicia();
    ASSERT_NE(Tela<tTelaQuartoMeio>(), nullptr);
    Tecla(vk::VK_F1);
    int quadros = 0;
    const tTelaBase* quarto = p->TelaAtual();
    a.Host.AoApresentar = [&] {
        ++quadros;
        Bombeia();
        EXPECT_EQ(p->TelaAtual(), quarto);
    };
    Clica(185 + 37, 242 + 30);  // "Peixe vivo ": its movie, then the song's film screen
    a.Host.AoApresentar = nullptr;
    EXPECT_GT(quadros, 5);
    EXPECT_EQ(p->TelaAtual(), quarto);
    EXPECT_EQ(Confere(), "");
    // Help came first, then the film screen the movie led to.
    Processa();
    EXPECT_NE(Tela<tTelaFilmes>(), nullptr);
    EXPECT_EQ(Confere(), "");
}

// Help built twice in a row with the mouse resting where its back button appears: enabling
// the button pumps inside the first help's construction.
TEST_F(UmaTela, NaConstrucaoDeUmaTela) {
    Inicia();
    Posta(WM_AJUDA);
    Processa();
    ASSERT_NE(Tela<tTelaAjuda>(), nullptr);
    const tSpriteBotao& volta = *Tela<tTelaAjuda>()->BotaoVolta;
    const int32_t x = volta.Left + volta.Width / 2, y = volta.Top + volta.Height / 2;
    Caractere("\x1b");
    Processa();
    ASSERT_NE(Tela<tTelaQuartoMeio>(), nullptr);
    Move(x, y);
    Posta(WM_AJUDA);
    Posta(WM_AJUDA);
    Processa();
    ASSERT_NE(Tela<tTelaAjuda>(), nullptr);
    EXPECT_EQ(Confere(), "");
    // Its buttons work: back to the room.
    ClicaEm(*Tela<tTelaAjuda>()->BotaoVolta);
    Processa();
    EXPECT_NE(Tela<tTelaQuartoMeio>(), nullptr);
    EXPECT_EQ(Confere(), "");
}

// The modal forms hand on the queue while they are open.
TEST_F(UmaTela, NoDialogoDePreferencias) {
    AjudaPendenteDurante<tTelaQuartoEsquerda>(WM_QUARTO, -1, [this](tTelaQuartoEsquerda& t) {
        bool aberto = false;
        NoModal = [&] {
            aberto = true;
            Bombeia();
            EXPECT_EQ(Tela<tTelaQuartoEsquerda>(), &t);
        };
        Clica(75 + 47, 101 + 48);  // "Preferências "
        EXPECT_TRUE(aberto);
    });
}

TEST_F(UmaTela, NaJanelaDeVolume) {
    AjudaPendenteDurante<tTelaQuartoMeio>(WM_QUARTO, 0, [this](tTelaQuartoMeio& t) {
        NoModal = [&] {
            Bombeia();
            EXPECT_EQ(Tela<tTelaQuartoMeio>(), &t);
        };
        Tecla(vk::VK_F10);
        EXPECT_EQ(Volume->Mostrada, 1);
    });
}

TEST_F(UmaTela, NoFormularioDeImpressao) {
    AjudaPendenteDurante<tTelaPesquisas>(WM_PESQUISA, 4, [this](tTelaPesquisas& t) {
        bool aberto = false;
        NoModal = [&] {
            aberto = true;
            Bombeia();
            EXPECT_EQ(Tela<tTelaPesquisas>(), &t);
        };
        ClicaEm(*t.BotaoImprime);
        EXPECT_TRUE(aberto);
    });
}

}  // namespace
}  // namespace tz::teste

namespace tz::teste {
namespace {

// Without a mouse, on the real screens: Tab visits every hot spot of the middle room once in
// reading order, with its cursor and, after a rest, its hint; Shift+Tab goes back; Enter on a
// song goes to its film, and space there clicks the button Tab reached.
class SemMouse : public ::testing::Test, public TituloNulo {};

TEST_F(SemMouse, DoQuartoAoFilmeSoComOTeclado) {
    Inicia();
    ASSERT_NE(Tela<tTelaQuartoMeio>(), nullptr);
    const int pontos = static_cast<int>(Palco().Alvos().size());
    ASSERT_EQ(pontos, 9);
    std::vector<std::string> dicas;
    for (int i = 0; i < pontos; ++i) {
        Tecla(vk::VK_TAB);
        const TzObjetoGrafico* o = Palco().ObjetoSobMouse();
        ASSERT_NE(o, nullptr);
        dicas.push_back(o->Hint);
        EXPECT_EQ(a.Host.CursorAtual, o->Cursor) << o->Hint;
    }
    // Rows from the top, each from the left (the edge strips in the first row).
    EXPECT_EQ(dicas, (std::vector<std::string>{"Vista da esquerda ", "Sereno ", "Vista da direita ",
                                               "Volta para o Windows ", "Jogo Trolerô ",
                                               "Peixe vivo ", "Carneirinho, carneirão ",
                                               "Boi da cara preta ", "Jogo Balunzé, balunzé "}));
    Tecla(vk::VK_TAB);
    const TzObjetoGrafico* primeiro = Palco().ObjetoSobMouse();
    Tecla(vk::VK_TAB, teclas::ssShift);
    Tecla(vk::VK_TAB);
    EXPECT_EQ(Palco().ObjetoSobMouse(), primeiro) << "Shift+Tab went back one";

    while (Palco().ObjetoSobMouse()->Hint != "Peixe vivo ") Tecla(vk::VK_TAB);
    a.RelogioTeste.Avanca(1200);
    ASSERT_TRUE(a.Host.DicaAtual.Visivel);
    EXPECT_EQ(a.Host.DicaAtual.Texto, "Peixe vivo ");
    Tecla(vk::VK_RETURN);
    Processa();
    tTelaFilmes* filme = Tela<tTelaFilmes>();
    ASSERT_NE(filme, nullptr);
    EXPECT_EQ(Confere(), "");
    for (int i = 0; i < 20 && Palco().ObjetoSobMouse() != filme->BotaoTocar; ++i) Tecla(vk::VK_TAB);
    ASSERT_EQ(Palco().ObjetoSobMouse(), filme->BotaoTocar);
    const int antes = a.Host.Processamentos;
    Tecla(vk::VK_SPACE);
    EXPECT_GT(a.Host.Processamentos, antes) << "the click reached the button";
    EXPECT_EQ(Confere(), "");
}

}  // namespace
}  // namespace tz::teste
