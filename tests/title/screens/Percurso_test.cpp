// The screens inside the real main window, on the demo disc: what a child does with the mouse
// and the keys, from the start to the farewell.
#include <gtest/gtest.h>

#include <filesystem>

#include "AmbienteTelas.h"
#include "platform/Teclado.h"
#include "title/media/TelaFilmesAbertura.h"
#include "title/screens/TelaPaginas.h"
#include "title/screens/TelaSaida.h"
#include "title/screens/TelasQuarto.h"
#include "title/shell/FabricaTelas.h"
#include "title/shell/FormPrincipal.h"

namespace tz::teste {
namespace {

class Percurso : public ::testing::Test {
  protected:
    void Inicia(std::vector<std::string> argumentos) {
        ConfiguracaoPrincipal c;
        c.CaminhoPrograma = (a.Disco / "Tiraluz1").string();
        c.Argumentos = std::move(argumentos);
        c.FimAplicacao = [this](int) { fim = true; };
        c.Telas = FabricaTelasPrincipal::Padrao();
        p = std::make_unique<TfPrincipal>(*a.Servicos, std::move(c));
        if (p->Terminado()) return;
        p->FormShow();
        p->Ativada();
        a.Processa();
    }
    void Tecla(uint16_t vk) {
        p->TeclaAcima(vk, 0);
        a.Processa();
    }
    void Caractere(const char* c) {
        p->Caractere(c);
        a.Processa();
    }
    void Clica(int32_t x, int32_t y) {
        TzBox& palco = *p->Info->Palco;
        a.Host.Mouse = {x + palco.Left, y + palco.Top};
        palco.DespachaMouseMove(x, y);
        p->BotaoAbaixo(mbLeft);
        palco.DespachaMouseDown(mbLeft, x, y);
        palco.DespachaMouseUp(mbLeft, x, y);
        a.Processa();
    }
    template <class T>
    bool E() const {
        return dynamic_cast<T*>(p->TelaAtual()) != nullptr;
    }
    void TearDown() override { p.reset(); }

    AmbienteTelas a;
    std::unique_ptr<TfPrincipal> p;
    bool fim = false;
};

TEST_F(Percurso, DoQuartoAteADespedida) {
    // Started by a game ("@"): a room view drawn from the tick count (1000 % 3 = 1: middle).
    Inicia({"@"});
    ASSERT_TRUE(E<tTelaQuartoMeio>());

    // The arrows walk the row of views and stop at its ends.
    Tecla(vk::VK_RIGHT);
    EXPECT_TRUE(E<tTelaQuartoDireita>());
    Tecla(vk::VK_RIGHT);
    EXPECT_TRUE(E<tTelaQuartoDireita>());
    Tecla(vk::VK_LEFT);
    Tecla(vk::VK_LEFT);
    EXPECT_TRUE(E<tTelaQuartoEsquerda>());
    Tecla(vk::VK_LEFT);
    EXPECT_TRUE(E<tTelaQuartoEsquerda>());

    // F1 opens help; Backspace does nothing there, Esc returns to the same view.
    Tecla(vk::VK_F1);
    ASSERT_TRUE(E<tTelaAjuda>());
    Caractere("\b");
    EXPECT_TRUE(E<tTelaAjuda>());
    Caractere("\x1b");
    EXPECT_TRUE(E<tTelaQuartoEsquerda>());

    // Credits from their hot spot; Esc does nothing, Backspace leads to the left view.
    Clica(280, 40);
    ASSERT_TRUE(E<tTelaCreditos>());
    Tecla(vk::VK_RIGHT);
    EXPECT_EQ(dynamic_cast<tTelaCreditos*>(p->TelaAtual())->Pagina(), 1);
    Caractere("\x1b");
    EXPECT_TRUE(E<tTelaCreditos>());
    Caractere("\b");
    EXPECT_TRUE(E<tTelaQuartoEsquerda>());

    // The way out, then help from the farewell: the room comes back and the program stays.
    Tecla(vk::VK_RIGHT);
    Clica(409, 71);
    ASSERT_TRUE(E<tTelaSaida>());
    Tecla(vk::VK_F1);
    ASSERT_TRUE(E<tTelaAjuda>());
    a.RelogioTeste.Avanca(6000);
    a.Processa();
    EXPECT_FALSE(fim);
    Caractere("\x1b");
    EXPECT_TRUE(E<tTelaQuartoMeio>());

    // The farewell again: the program closes 5 seconds later.
    Clica(409, 71);
    ASSERT_TRUE(E<tTelaSaida>());
    a.RelogioTeste.Avanca(4999);
    a.Processa();
    EXPECT_FALSE(fim);
    a.RelogioTeste.Avanca(1);
    a.Processa();
    EXPECT_TRUE(fim);
    EXPECT_EQ(p->TelaAtual(), nullptr);
    EXPECT_TRUE(a.Dialogos.Mensagens.empty());
}

// Without arguments: the opening (no films on the demo disc, so the closing animation at once),
// then a room view.
TEST_F(Percurso, AberturaDepoisUmQuarto) {
    Inicia({});
    EXPECT_TRUE(E<tTelaQuartoEsquerda>() || E<tTelaQuartoMeio>() || E<tTelaQuartoDireita>());
    bool tocou = false;
    for (const std::string& s : a.Sons()) tocou = tocou || s == "ABA_ts01.wav";
    EXPECT_TRUE(tocou);
    EXPECT_FALSE(fim);
}

// A background that is missing ends the program with its message, through the main window.
TEST_F(Percurso, FundoQueFaltaEncerraOPrograma) {
    std::filesystem::remove(a.ParaAlterar("GE/GEF_bg00.bmp"));
    Inicia({"@"});
    EXPECT_TRUE(fim);
    EXPECT_EQ(p->TelaAtual(), nullptr);
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(a.Dialogos.Mensagens[0].Texto.rfind("Erro na leitura do arquivo ", 0), 0u);
    EXPECT_EQ(a.Dialogos.Mensagens[0].Titulo, "Erro");
}

}  // namespace
}  // namespace tz::teste
