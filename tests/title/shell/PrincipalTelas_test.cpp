// The main window with the title's own screens on the demo disc, on the null backends: the
// paths a child takes with the keys and the mouse, from the start to the end.
#include <gtest/gtest.h>

#include "AmbienteTitulo.h"
#include "engine/TzBox.h"
#include "platform/Teclado.h"
#include "title/context/MensagensTela.h"
#include "title/screens/TelaBase.h"
#include "title/shell/FormPrincipal.h"
#include "util/DiscoCompartilhado.h"
#include "util/Temporario.h"

namespace tz::teste {
namespace {

using namespace mensagens;

struct PrincipalTelas : ::testing::Test {
    AmbienteTitulo a;
    std::unique_ptr<TfPrincipal> f;
    bool fim = false;

    PrincipalTelas() {
        a.UsaDisco(DiscoDeDemonstracao());
        a.Configura(0, false, a.Programas);
        // The sleeps of a busy wait move the manual clock, and its timers fire on the way.
        a.Fila.AoOcioso = [this] { a.Relogio.Avanca(10); };
    }
    void Inicia(std::vector<std::string> args) {
        ConfiguracaoPrincipal c;
        c.CaminhoPrograma = a.Programa;
        c.Argumentos = std::move(args);
        c.FimAplicacao = [this](int) { fim = true; };
        c.Telas = FabricaTelasPrincipal::Padrao();
        f = std::make_unique<TfPrincipal>(a.Servicos, std::move(c));
        ASSERT_FALSE(f->Terminado());
        f->FormShow();
        f->Ativada();
    }
    // Handles messages and moves the clock until `pronto` or `ms` have passed.
    bool Ate(const std::function<bool()>& pronto, uint32_t ms = 20000) {
        for (uint32_t t = 0; t <= ms; t += 10) {
            a.Fila.ProcessaMensagens();
            if (pronto()) return true;
            a.Relogio.Avanca(10);
        }
        return false;
    }
    bool NoQuarto(int32_t vista) {
        return f->TelaAtual() != nullptr && f->Info->Pasta == "GE" &&
               f->Info->Letra == 'F' + vista && f->Info->Quarto == vista;
    }
    void Clica(int32_t x, int32_t y) {
        TzBox& palco = *f->Info->Palco;
        palco.DespachaMouseMove(x, y);
        palco.DespachaMouseDown(0, x, y);
        palco.DespachaMouseUp(0, x, y);
    }
};

TEST_F(PrincipalTelas, AberturaDepoisUmQuarto) {
    // A disc without films: the closing animation played with its sound.
    teste::PastaTemporaria semFilmes;
    teste::CopiaDoDisco(DiscoDeDemonstracao(), semFilmes.Caminho(), false);
    a.UsaDisco(semFilmes.Caminho());
    Inicia({});
    ASSERT_TRUE(Ate([&] { return f->TelaAtual() != nullptr && f->Info->Pasta == "GE"; }));
    EXPECT_TRUE(a.Dialogos.Mensagens.empty());
    ASSERT_FALSE(a.Som.Pedidos.empty());
    EXPECT_NE(a.Som.Pedidos[0].Nome.find("ABA_ts01.wav"), std::string::npos);
}

TEST_F(PrincipalTelas, VistasPelasSetasAjudaEVoltaESaida) {
    a.Relogio.Avanca(3 - a.Relogio.Tique() % 3 + 1);  // tick count modulo 3 = 1: the middle
    Inicia({"@"});
    ASSERT_TRUE(Ate([&] { return NoQuarto(0); }));
    f->TeclaAcima(vk::VK_LEFT, 0);
    ASSERT_TRUE(Ate([&] { return NoQuarto(-1); }));
    f->TeclaAcima(vk::VK_RIGHT, 0);
    ASSERT_TRUE(Ate([&] { return NoQuarto(0); }));
    f->TeclaAcima(vk::VK_RIGHT, 0);
    ASSERT_TRUE(Ate([&] { return NoQuarto(1); }));

    // Help and back to the same view with Esc; Backspace on help does nothing.
    f->TeclaAcima(vk::VK_F1, 0);
    ASSERT_TRUE(Ate([&] { return f->Info->Pasta == "AJ" && f->TelaAtual() != nullptr; }));
    f->Caractere("\b");
    a.Fila.ProcessaMensagens();
    EXPECT_EQ(f->Info->Pasta, "AJ");
    f->Caractere("\x1b");
    ASSERT_TRUE(Ate([&] { return NoQuarto(1); }));

    // The middle view's door: the farewell, which closes the program after its pause.
    f->TeclaAcima(vk::VK_LEFT, 0);
    ASSERT_TRUE(Ate([&] { return NoQuarto(0); }));
    Clica(389 + 20, 52 + 20);
    ASSERT_TRUE(Ate([&] { return f->Info->Pasta == "FI" && f->TelaAtual() != nullptr; }));
    ASSERT_TRUE(Ate([&] { return fim; }, 8000));
    EXPECT_TRUE(f->Terminado());
    EXPECT_TRUE(a.Sistema.Execucoes.empty());
    EXPECT_TRUE(a.Dialogos.Mensagens.empty());
}

TEST_F(PrincipalTelas, JogoDoQuartoIniciadoAoFechar) {
    a.Relogio.Avanca(3 - a.Relogio.Tique() % 3 + 1);
    Inicia({"@"});
    ASSERT_TRUE(Ate([&] { return NoQuarto(0); }));
    a.Sistema.AoExecutar = [&](const SistemaNulo::Execucao&) {
        a.Sistema.JanelasAlheias.insert("Balunzé, balunzé");
    };
    Clica(513 + 40, 345 + 30);  // "Jogo Balunzé, balunzé"
    ASSERT_TRUE(Ate([&] { return fim; }, 5000));
    ASSERT_EQ(a.Sistema.Execucoes.size(), 1u);
    EXPECT_EQ(a.Sistema.Execucoes[0],
              (SistemaNulo::Execucao{a.Disco + "Jogo1\\balunze.exe", {a.Programa, "@"}}));
}

}  // namespace
}  // namespace tz::teste
