// Help and credits on the demo disc (help has three pages, credits two), the exit screen, and
// the buttons and hot spots of the screen base.
#include "title/screens/TelaPaginas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AmbienteTelas.h"
#include "engine/TzSprite.h"
#include "title/context/MensagensTela.h"
#include "title/screens/SpriteBotao.h"
#include "title/screens/SpriteVazio.h"
#include "title/screens/TelaSaida.h"
#include "title/screens/TelasQuarto.h"

namespace tz::teste {
namespace {

using namespace mensagens;

class Paginas : public ::testing::Test {
  protected:
    void SetUp() override { a.Inicia(); }
    tTelaPaginas& Livro() { return dynamic_cast<tTelaPaginas&>(*a.Tela); }
    std::string Frame(tSpriteBotao* b) { return b->PegaFrame(b->Frame).Nome; }
    AmbienteTelas a;
};

// The arrows show only towards pages whose picture exists, and the keys stop where the arrows
// do.
TEST_F(Paginas, SetasSoParaPaginasQueExistem) {
    a.Posta(WM_QUARTO, 1);
    a.Posta(WM_AJUDA);
    tTelaPaginas& livro = Livro();
    struct Passo {
        bool Avanca;
        int Pagina;
        bool Anterior, Proximo;
    };
    const Passo passos[] = {{true, 1, true, true},   {true, 2, true, false},
                            {true, 2, true, false},  {false, 1, true, true},
                            {false, 0, false, true}, {false, 0, false, true}};
    EXPECT_FALSE(livro.BotaoAnterior->Visible);
    EXPECT_TRUE(livro.BotaoProximo->Visible);
    for (const Passo& p : passos) {
        if (p.Avanca)
            livro.Avanca();
        else
            livro.Recua();
        EXPECT_EQ(livro.Pagina(), p.Pagina);
        EXPECT_EQ(livro.BotaoAnterior->Visible, p.Anterior);
        EXPECT_EQ(livro.BotaoProximo->Visible, p.Proximo);
    }
    // A book of one page shows no arrows at all.
    AmbienteTelas b;
    std::filesystem::remove(b.ParaAlterar("CE/CEC_bg01.bmp"));
    b.Inicia();
    b.Posta(WM_CREDITOS);
    tTelaPaginas& umaPagina = dynamic_cast<tTelaPaginas&>(*b.Tela);
    EXPECT_FALSE(umaPagina.BotaoAnterior->Visible);
    EXPECT_FALSE(umaPagina.BotaoProximo->Visible);
    umaPagina.Avanca();
    EXPECT_EQ(umaPagina.Pagina(), 0);
}

// The sprite file comes before the background: when it is missing nothing of the book reaches
// the screen, even with page 00 missing too; a missing page 00 alone gives its own message and
// leaves no button on the stage.
TEST(PaginasFalhas, ArquivoDeSpritesAntesDaPrimeiraPagina) {
    struct Caso {
        uint32_t Msg;
        std::vector<std::string> Ausentes;
        bool ErroSprite;  // else the message of the missing background
    };
    const std::vector<Caso> casos{
        {WM_AJUDA, {"AJ/AJC_an00.spr"}, true},
        {WM_CREDITOS, {"CE/CEC_an00.spr", "CE/CEC_bg00.bmp"}, true},
        {WM_AJUDA, {"AJ/AJC_bg00.bmp"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Ausentes.front());
        AmbienteTelas a;
        for (const auto& nome : c.Ausentes) std::filesystem::remove(a.ParaAlterar(nome));
        a.Inicia();
        a.Posta(WM_QUARTO, 0);
        const size_t transferencias = a.Host.Transferencias.size();
        if (c.ErroSprite) {
            EXPECT_THROW(a.Posta(c.Msg), ErroAberturaArquivo);
            EXPECT_TRUE(a.Dialogos.Mensagens.empty());
            EXPECT_EQ(a.Host.Transferencias.size(), transferencias) << "a page was shown";
        } else {
            a.Posta(c.Msg);
            ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
            EXPECT_NE(a.Dialogos.Mensagens[0].Texto.find("/AJ/AJC_bg00.bmp."), std::string::npos);
            EXPECT_TRUE(a.Encerrado);
        }
        EXPECT_EQ(a.Tela, nullptr);
        EXPECT_EQ(a.Palco().NumObjetos(), 0) << "buttons left behind their template";
    }
}

// Help returns to the screen it was opened from, rebuilt from its start; from the exit screen
// that is the room before it, and the program does not close. Credits lead to the left view
// even when reached through help.
TEST_F(Paginas, VoltaDaAjudaEDosCreditos) {
    a.Posta(WM_QUARTO, 1);
    a.Posta(WM_AJUDA);
    Livro().Avanca();
    a.Tela->Volta();
    a.Processa();
    EXPECT_NE(dynamic_cast<tTelaQuartoDireita*>(a.Tela.get()), nullptr);

    a.Posta(WM_QUARTO, 0);
    a.Posta(WM_SAIDA);
    a.Posta(WM_AJUDA);
    EXPECT_EQ(Livro().Pagina(), 0);
    a.RelogioTeste.Avanca(6000);
    a.Processa();
    EXPECT_FALSE(a.Fechado);
    // The back button: help rests on the "_C" frames and shows "_N" while pressed.
    tSpriteBotao* volta = Livro().BotaoVolta;
    EXPECT_EQ(Frame(volta), "Volt_C");
    const Ponto centro{volta->Left + volta->Width / 2, volta->Top + volta->Height / 2};
    a.Clica(centro.X, centro.Y);
    a.Processa();
    EXPECT_NE(dynamic_cast<tTelaQuartoMeio*>(a.Tela.get()), nullptr);
    EXPECT_FALSE(a.Fechado);

    a.Posta(WM_CREDITOS);
    EXPECT_EQ(Frame(Livro().BotaoVolta), "Volt_N");
    a.Posta(WM_AJUDA);
    a.Tela->Volta();
    a.Processa();
    ASSERT_NE(dynamic_cast<tTelaCreditos*>(a.Tela.get()), nullptr);
    a.Tela->Volta();
    a.Processa();
    EXPECT_NE(dynamic_cast<tTelaQuartoEsquerda*>(a.Tela.get()), nullptr);
}

// Press, drag off and back on while holding, release: rest frame on leaving, pressed frame
// on re-entering, and a click. Disabled: the forbidden cursor, no frame change, still a click.
TEST_F(Paginas, BotaoPressionadoArrastadoEDesabilitado) {
    a.Posta(WM_CREDITOS);
    tSpriteBotao* b = Livro().BotaoProximo;
    int cliques = 0;
    b->OnClick = [&](TzObjetoGrafico&) { ++cliques; };
    const int32_t x = b->Left + b->Width / 2, y = b->Top + b->Height / 2;
    EXPECT_FALSE(b->ShowHint);
    a.Move(x, y);
    a.Palco().DespachaMouseDown(0, x, y);
    EXPECT_EQ(Frame(b), "Next_C");
    a.Move(300, 200);
    EXPECT_EQ(Frame(b), "Next_N");
    a.Move(x, y);
    EXPECT_EQ(Frame(b), "Next_C");
    a.Palco().DespachaMouseUp(0, x, y);
    EXPECT_EQ(Frame(b), "Next_N");
    EXPECT_EQ(cliques, 1);

    b->Habilita(false);
    EXPECT_EQ(a.Host.CursorAtual, cursores::crProibido);
    a.Clica(x, y);
    EXPECT_EQ(Frame(b), "Next_N");
    EXPECT_EQ(cliques, 2);
    b->Habilita(true);
    EXPECT_EQ(a.Host.CursorAtual, cursores::crEmFrente);
}

// The hot spots never change a pixel, when the stage is recomposed or when they go.
TEST_F(Paginas, PontoInvisivelNuncaPintaNada) {
    a.Posta(WM_QUARTO, 0);
    TzBox& palco = a.Palco();
    std::vector<uint8_t> fundo(palco.Fundo.Bits(), palco.Fundo.Bits() + 640 * 480);
    auto tela = [&] {
        std::vector<uint8_t> r;
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x) r.push_back(palco.Superficie().Pixel(x, y));
        return r;
    };
    const auto antes = tela();
    for (int32_t y = 0; y < 480; y += 7)
        for (int32_t x = 0; x < 640; x += 7) EXPECT_EQ(antes[y * 640 + x], fundo[y * 640 + x]);
    palco.Redesenha();
    EXPECT_EQ(tela(), antes);
    a.Tela.reset();
    palco.AtualizaAlterados();
    EXPECT_EQ(tela(), antes);
    EXPECT_EQ(palco.NumObjetos(), 0);
}

// The farewell closes the program 5000 ms after it appeared, or at once at a press of any
// button anywhere; help opened meanwhile frees it with its timer.
TEST_F(Paginas, SaidaFechaDepoisDeCincoSegundosOuAoClique) {
    a.Posta(WM_QUARTO, 0);
    a.Posta(WM_SAIDA);
    EXPECT_EQ(a.Sons().back(), "FIC_ts00.wav");
    a.Tela->Avanca();
    a.Tela->Recua();
    a.Tela->Volta();
    a.RelogioTeste.Avanca(4999);
    a.Processa();
    EXPECT_FALSE(a.Fechado);
    a.RelogioTeste.Avanca(1);
    a.Processa();
    EXPECT_TRUE(a.Fechado);

    for (int botao : {mbLeft, mbRight, mbMiddle}) {
        AmbienteTelas b;
        b.Inicia();
        b.Posta(WM_SAIDA);
        // A press off the stage reaches the screen through the main window alone.
        b.Tela->MousePressionado(botao);
        EXPECT_EQ(b.RelogioTeste.NumTemporizadores(), 1u);  // only the stage's hint timer
        b.Processa();
        EXPECT_TRUE(b.Fechado);
    }
}

}  // namespace
}  // namespace tz::teste
