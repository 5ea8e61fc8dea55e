// The three room views on the demo disc: every hot spot with its cursor, hint and action, the
// walk between the views, the transition movies and their failures.
#include "title/screens/TelasQuarto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AmbienteTelas.h"
#include "engine/TzFile.h"
#include "title/context/MensagensTela.h"

namespace tz::teste {
namespace {

using namespace mensagens;
using cursores::crDireita;
using cursores::crEmFrente;
using cursores::crEsquerda;

// What a hot spot is and what its click does: the message the main window gets (0 for the
// preferences, which open in place), the sound asked for, the game chosen.
struct Ponto {
    int64_t Vista;
    const char* Dica;
    int32_t X, Y, W, H;
    int16_t Cursor;
    int32_t DicaX, DicaY;
    uint32_t Msg;
    int64_t WParam;
    const char* Som;  // file name only; the transitions' sounds are their own
    int32_t Jogo;
};

const Ponto Pontos[] = {
    {-1, "Vista do centro ", 630, 0, 10, 480, crDireita, -70, 240, WM_QUARTO, 0, "Plim2216.wav", 0},
    {-1, "Samba-Lelê ", 413, 35, 88, 121, crEmFrente, 30, -20, WM_FILME, 2, "GEE_ef02.wav", 0},
    {-1, "Preferências ", 75, 101, 95, 97, crEmFrente, 30, -20, 0, 0, nullptr, 0},
    {-1, "O trem de ferro ", 171, 110, 86, 85, crEmFrente, 30, -20, WM_FILME, 0, "GEE_ef00.wav", 0},
    {-1, "O cravo brigou com a rosa ", 263, 97, 55, 85, crEmFrente, 30, -20, WM_FILME, 3,
     "GEE_ef03.wav", 0},
    {-1, "As almas penadas ", 347, 224, 105, 38, crEmFrente, 30, -20, WM_ESTORIAS, 11,
     "GEE_ef11.wav", 0},
    {-1, "Créditos ", 243, 0, 75, 80, crEmFrente, 30, 85, WM_CREDITOS, 0, "Plim2216.wav", 0},

    {0, "Vista da direita ", 630, 0, 10, 480, crDireita, -70, 240, WM_QUARTO, 1, "Plim2216.wav", 0},
    {0, "Vista da esquerda ", 0, 0, 10, 480, crEsquerda, 10, 240, WM_QUARTO, -1, "Plim2216.wav", 0},
    {0, "Volta para o Windows ", 389, 52, 41, 39, crEmFrente, 30, -20, WM_SAIDA, 0, "Plim2216.wav",
     0},
    {0, "Boi da cara preta ", 405, 277, 84, 99, crEmFrente, 30, -20, WM_FILME, 9, "GEF_ef09.wav",
     0},
    {0, "Sereno ", 285, 33, 25, 42, crEmFrente, 30, -20, WM_FILME, 7, "GEF_ef07.wav", 0},
    {0, "Jogo Trolerô ", 537, 144, 59, 69, crEmFrente, -30, -20, WM_CLOSE, 0, "Plim2216.wav", 2},
    {0, "Peixe vivo ", 185, 242, 74, 61, crEmFrente, 30, -20, WM_FILME, 4, "GEF_ef04.wav", 0},
    {0, "Carneirinho, carneirão ", 293, 272, 110, 111, crEmFrente, 30, -20, WM_FILME, 1,
     "GEF_ef01.wav", 0},
    {0, "Jogo Balunzé, balunzé ", 513, 345, 88, 63, crEmFrente, 30, -20, WM_CLOSE, 0,
     "Plim2216.wav", 1},

    {1, "Vista do centro ", 0, 0, 10, 480, crEsquerda, 10, 240, WM_QUARTO, 0, "Plim2216.wav", 0},
    {1, "Balunzé, balunzé ", 444, 0, 87, 89, crEmFrente, 30, 94, WM_FILME, 6, "GEG_ef06.wav", 0},
    {1, "Boi da cara preta ", 9, 330, 109, 110, crEmFrente, 30, -20, WM_FILME, 9, "GEG_ef09.wav",
     0},
    {1, "Meu pintinho amarelinho ", 368, 274, 71, 87, crEmFrente, 30, -20, WM_FILME, 8,
     "GEG_ef08.wav", 0},
    {1, "Volta para o Windows ", 0, 58, 34, 47, crEmFrente, 30, -20, WM_SAIDA, 0, "Plim2216.wav",
     0},
    {1, "Jogo Trolerô ", 168, 161, 61, 76, crEmFrente, 30, -20, WM_CLOSE, 0, "Plim2216.wav", 2},
    {1, "Jogo Balunzé, balunzé ", 142, 388, 89, 74, crEmFrente, 30, -20, WM_CLOSE, 0,
     "Plim2216.wav", 1},
    {1, "Marcha soldado ", 471, 216, 52, 94, crEmFrente, 30, -20, WM_FILME, 5, "GEG_ef05.wav", 0},
    {1, "Ajuda ", 535, 323, 91, 87, crEmFrente, 30, -20, WM_AJUDA, 0, "Plim2216.wav", 0},
};

char Letra(int64_t vista) {
    return vista == -1 ? 'E' : vista == 0 ? 'F' : 'G';
}

class Quartos : public ::testing::Test {
  protected:
    void SetUp() override { a.Inicia(); }
    AmbienteTelas a;
};

// Every spot of the three tables, in table order: its place, cursor and hint, the hint shown
// after a rest at the corner plus the offset, and the click's message, sound and movie.
TEST_F(Quartos, CadaPontoQuenteMostraSuaDicaEFazSuaAcao) {
    int indice = 0;
    int64_t vista = 99;
    for (const Ponto& p : Pontos) {
        SCOPED_TRACE(p.Dica + std::string(" na vista ") + std::to_string(p.Vista));
        indice = p.Vista == vista ? indice + 1 : 0;
        vista = p.Vista;
        a.Fechado = false;
        a.Info->Jogo = 0;
        a.Posta(WM_QUARTO, p.Vista);
        ASSERT_NE(a.Tela, nullptr);
        EXPECT_EQ(a.Info->Quarto, p.Vista);

        // The spots are on the stage in table order, as invisible objects of the given size.
        TzObjetoGrafico& o = *a.Palco().Objeto(indice);
        EXPECT_EQ(o.Area(), (Retangulo{p.X, p.Y, p.W, p.H}));
        EXPECT_EQ(o.AreaDesenhada(), (Retangulo{0, 0, 0, 0}));
        EXPECT_EQ(o.Hint, p.Dica);

        // The hint waits for the mouse to rest, then shows at the corner plus the offset.
        const int32_t cx = p.X + p.W / 2, cy = p.Y + p.H / 2;
        a.Move(cx, cy);
        EXPECT_EQ(a.Host.CursorAtual, p.Cursor);
        a.RelogioTeste.Avanca(600);
        EXPECT_FALSE(a.Host.DicaAtual.Visivel);
        a.RelogioTeste.Avanca(600);
        ASSERT_TRUE(a.Host.DicaAtual.Visivel);
        EXPECT_EQ(a.Host.DicaAtual.Texto, p.Dica);
        EXPECT_EQ(a.Host.DicaAtual.X, p.X + p.DicaX);
        EXPECT_EQ(a.Host.DicaAtual.Y, p.Y + p.DicaY);

        const size_t msgs = a.Recebidas.size(), sons = a.Som.Pedidos.size();
        const int prefs = a.Prefs.Chamadas;
        const uint32_t antes = a.RelogioTeste.Tique();
        a.Clica(cx, cy);
        a.Processa();
        if (p.Msg == 0) {
            EXPECT_EQ(a.Prefs.Chamadas, prefs + 1);
            EXPECT_EQ(a.Recebidas.size(), msgs);
            continue;
        }
        ASSERT_GT(a.Recebidas.size(), msgs);
        EXPECT_EQ(a.Recebidas[msgs].Msg, p.Msg);
        EXPECT_EQ(a.Recebidas[msgs].WParam, p.WParam);
        // The click's own sound comes first (the screen it leads to may add its own).
        ASSERT_FALSE(a.Sons(sons).empty());
        EXPECT_EQ(a.Sons(sons).front(), p.Som);
        EXPECT_EQ(a.Info->Jogo, p.Jogo);
        if (p.Jogo != 0) {
            // The game's click sound is named bare, without a folder.
            EXPECT_EQ(a.Som.Pedidos.back().Nome, "Plim2216.wav");
            EXPECT_TRUE(a.Fechado);
        }
        if (p.Msg == WM_FILME || p.Msg == WM_ESTORIAS) {
            // The movie of this view and song ran at 67 ms a frame: frame k shows (k - 1) * 67
            // ms after the first, the last being NumQuadros - 1.
            TzFile filme;
            char nome[32];
            std::snprintf(nome, sizeof nome, "GE/GE%c_3d%02d.zmv", Letra(p.Vista),
                          static_cast<int>(p.WParam));
            ASSERT_TRUE(filme.Abre(a.Arquivo(nome).string()));
            ASSERT_GE(filme.NumQuadros(), 2u);
            EXPECT_EQ(a.RelogioTeste.Tique() - antes, (filme.NumQuadros() - 2) * 67);
            EXPECT_TRUE(a.Cursor.Visivel());
            // The film screen it leads to turns the hints on again.
            EXPECT_TRUE(a.Palco().DicasAtivas());
        } else {
            EXPECT_EQ(a.RelogioTeste.Tique(), antes);
        }
    }
}

// The views form a row without wrap-around; the edge strips and the arrow keys take the same
// way; Backspace does nothing in any view.
TEST_F(Quartos, AsVistasFormamUmaFileira) {
    a.Posta(WM_QUARTO, -1);
    const size_t inicio = a.Recebidas.size();
    a.Tela->Recua();
    a.Tela->Volta();
    a.Processa();
    EXPECT_EQ(a.Recebidas.size(), inicio);

    a.Clica(635, 240);
    a.Processa();
    EXPECT_NE(dynamic_cast<tTelaQuartoMeio*>(a.Tela.get()), nullptr);
    a.Tela->Avanca();
    a.Processa();
    ASSERT_NE(dynamic_cast<tTelaQuartoDireita*>(a.Tela.get()), nullptr);
    EXPECT_EQ(a.Info->Quarto, 1);

    const size_t fim = a.Recebidas.size();
    a.Tela->Avanca();
    a.Tela->Volta();
    a.Processa();
    EXPECT_EQ(a.Recebidas.size(), fim);

    a.Clica(5, 240);
    a.Processa();
    EXPECT_NE(dynamic_cast<tTelaQuartoMeio*>(a.Tela.get()), nullptr);
    a.Tela->Recua();
    a.Processa();
    EXPECT_NE(dynamic_cast<tTelaQuartoEsquerda*>(a.Tela.get()), nullptr);
    EXPECT_EQ(a.Info->Quarto, -1);
}

// Where spots overlap, the later one gives cursor and hint, and a click reaches both in the
// order they were added: the strip first.
TEST_F(Quartos, PontosSobrepostosRecebemOCliqueNaOrdem) {
    a.Posta(WM_QUARTO, 1);
    a.Move(5, 80);
    EXPECT_EQ(a.Host.CursorAtual, crEmFrente);
    a.RelogioTeste.Avanca(1200);
    EXPECT_EQ(a.Host.DicaAtual.Texto, "Volta para o Windows ");
    size_t n = a.Recebidas.size();
    a.Clica(5, 80);
    a.Processa();
    ASSERT_EQ(a.Recebidas.size(), n + 2);
    EXPECT_EQ(a.Recebidas[n].Msg, WM_QUARTO);
    EXPECT_EQ(a.Recebidas[n].WParam, 0);
    EXPECT_EQ(a.Recebidas[n + 1].Msg, WM_SAIDA);

    // The column x = 9 is both the strip and the right view's "Boi da cara preta ".
    a.Posta(WM_QUARTO, 1);
    n = a.Recebidas.size();
    a.Clica(9, 385);
    a.Processa();
    ASSERT_EQ(a.Recebidas.size(), n + 2);
    EXPECT_EQ(a.Recebidas[n].Msg, WM_QUARTO);
    EXPECT_EQ(a.Recebidas[n + 1].Msg, WM_FILME);
    EXPECT_EQ(a.Recebidas[n + 1].WParam, 9);
}

// A movie that cannot be opened, or whose content cannot be read, ends the program with its
// message; the song screen is never asked for.
TEST_F(Quartos, FilmeDeTransicaoQueFaltaOuEstaEstragado) {
    struct Caso {
        bool Apaga;
        const char* Texto;
    };
    for (const Caso& c : {Caso{true, "Erro na abertura do arquivo GEE_3d02.zmv."},
                          Caso{false, "Erro no arquivo GEE_3d02.zmv."}}) {
        SCOPED_TRACE(c.Texto);
        AmbienteTelas b;
        const auto filme = b.ParaAlterar("GE/GEE_3d02.zmv");
        if (c.Apaga)
            std::filesystem::remove(filme);
        else
            std::filesystem::resize_file(filme, 20);
        b.Inicia();
        b.Posta(WM_QUARTO, -1);
        const size_t n = b.Recebidas.size();
        EXPECT_THROW(b.Clica(450, 90), FimPrograma);
        b.Processa();
        ASSERT_EQ(b.Dialogos.Mensagens.size(), 1u);
        EXPECT_EQ(b.Dialogos.Mensagens[0],
                  (DialogosNulos::ChamadaMensagem{c.Texto, "Encerrar", "Tiraluz 1"}));
        EXPECT_TRUE(b.Encerrado);
        EXPECT_EQ(b.Recebidas.size(), n);
        EXPECT_TRUE(b.Cursor.Visivel());
    }
}

// A header that claims a million frames for a movie of fourteen: once the file has no record
// left the transition holds the picture for 75 frames at most, then goes on as usual.
TEST(QuartosFilme, CabecalhoQueMenteSobreOsQuadrosNaoPrendeOPrograma) {
    AmbienteTelas b;
    const auto filme = b.ParaAlterar("GE/GEE_3d02.zmv");
    {
        std::fstream f(filme, std::ios::in | std::ios::out | std::ios::binary);
        const char milhao[4] = {0x40, 0x42, 0x0F, 0x00};  // 1,000,000 little-endian
        f.seekp(16);
        f.write(milhao, 4);
    }
    b.Inicia();
    b.Posta(WM_QUARTO, -1);
    b.Processa();
    const uint32_t antes = b.RelogioTeste.Tique();
    b.Clica(450, 90);
    const uint32_t passou = b.RelogioTeste.Tique() - antes;
    EXPECT_GE(passou, 75u * 67u);
    EXPECT_LT(passou, 100u * 67u);
    b.Processa();
    ASSERT_FALSE(b.Recebidas.empty());
    EXPECT_EQ(b.Recebidas.back().Msg, WM_FILME);
    EXPECT_TRUE(b.Dialogos.Mensagens.empty());
}

// A background that cannot be read ends the program as a missing one does: never the last
// screen's picture under this one's hot spots.
TEST_F(Quartos, FundoIlegivelEncerraOPrograma) {
    for (const char* arquivo : {"GE/GEE_bg00.bmp", "tr/trB_bg00.bmp"}) {
        SCOPED_TRACE(arquivo);
        AmbienteTelas b;
        const std::filesystem::path f = b.ParaAlterar(arquivo);
        std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
        b.Inicia();
        b.Posta(WM_QUARTO, 0);
        ASSERT_NE(b.Tela, nullptr);
        b.Posta(arquivo[0] == 'G' ? WM_QUARTO : WM_KARAOKE, arquivo[0] == 'G' ? -1 : 0);
        EXPECT_EQ(b.Tela, nullptr);
        EXPECT_TRUE(b.Encerrado);
        ASSERT_EQ(b.Dialogos.Mensagens.size(), 1u);
        const std::string esperado = f.string();
        EXPECT_EQ(b.Dialogos.Mensagens[0],
                  (DialogosNulos::ChamadaMensagem{"Erro na leitura do arquivo " + esperado + ".",
                                                  "Encerrar", "Erro"}));
    }
}

// A missing background ends the program with the path as it was looked for (the disc's
// folder "TzDisco_..." and "GE" with their capitals); no screen is built.
TEST_F(Quartos, FundoQueFaltaEncerraOPrograma) {
    AmbienteTelas b;
    std::filesystem::remove(b.ParaAlterar("GE/GEF_bg00.bmp"));
    b.Inicia();
    b.Posta(WM_QUARTO, 0);
    EXPECT_EQ(b.Tela, nullptr);
    EXPECT_TRUE(b.Encerrado);
    const std::string esperado = b.Disco.string() + "/GE/GEF_bg00.bmp";
    ASSERT_EQ(b.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(b.Dialogos.Mensagens[0],
              (DialogosNulos::ChamadaMensagem{"Erro na leitura do arquivo " + esperado + ".",
                                              "Encerrar", "Erro"}));
    EXPECT_NE(esperado.find("/TzDisco_"), std::string::npos);
}

}  // namespace
}  // namespace tz::teste
