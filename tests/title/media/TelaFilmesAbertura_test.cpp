// The film base and the opening on the demo disc, with a stand-in video driver where a test
// needs films that play.
#include "title/media/TelaFilmesAbertura.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/sound/TMediaPlayer.h"
#include "title/context/MensagensTela.h"
#include "title/screens/AmbienteTelas.h"

namespace tz::teste {
namespace {

using namespace mensagens;

void Cria(const std::filesystem::path& arquivo) {
    std::filesystem::create_directories(arquivo.parent_path());
    std::ofstream(arquivo) << "filme";
}

std::string Nome(const std::string& caminho) {
    return std::filesystem::path(caminho).filename().string();
}

// The closing part: 100 ms on the second background, the sound, 45 frames 67 ms apart, two
// seconds on the last one, then a room drawn at random.
constexpr uint32_t DuracaoEncerramento = 100 + 45 * 67 + 2000;

class Abertura : public ::testing::Test {
  protected:
    tTelaFilmesAbertura* Tela() { return dynamic_cast<tTelaFilmesAbertura*>(a.Tela.get()); }
    bool EncerramentoTocou() const {
        for (const std::string& s : a.Sons())
            if (s == "ABA_ts01.wav") return true;
        return false;
    }
    AmbienteTelas a;
};

TEST_F(Abertura, SemFilmesOEncerramentoComecaLogo) {
    a.Inicia();
    const uint32_t t0 = a.RelogioTeste.Tique();
    a.Fila.Posta(a.Principal, Mensagem{WM_ABERTURA, 0, 0, 0});
    a.Fila.ProcessaMensagens();
    EXPECT_EQ(a.RelogioTeste.Tique() - t0, DuracaoEncerramento);
    EXPECT_EQ(a.Sons(), std::vector<std::string>{"ABA_ts01.wav"});
    // The first picture at once, then a frame every 67 ms from 100 ms on.
    std::set<uint32_t> esperados{t0};
    for (uint32_t k = 0; k < 45; ++k) esperados.insert(t0 + 100 + 67 * k);
    const std::set<uint32_t> instantes(a.Host.Instantes.begin(), a.Host.Instantes.end());
    EXPECT_EQ(instantes, esperados);
    a.Processa();
    EXPECT_EQ(a.Ids(), (std::vector<uint32_t>{WM_ABERTURA, WM_SORTEIA_QUARTO, WM_QUARTO}));
    EXPECT_NE(a.Tela, nullptr);
    EXPECT_EQ(a.Video.Arquivos.size(), 0u);
}

// Film 01 follows film 00 when the once-a-second poll finds it at its end; then the closing.
TEST_F(Abertura, OsFilmesSeguemUmAoOutroEDepoisOEncerramento) {
    Cria(a.ParaAlterar("AB/ABA_vc00.avi"));
    Cria(a.ParaAlterar("AB/ABA_vc01.avi"));
    a.Video.Disponivel = true;
    a.Inicia();
    a.Posta(WM_ABERTURA);
    ASSERT_NE(Tela(), nullptr);
    EXPECT_EQ(Tela()->PainelVideo->Visible, true);
    EXPECT_EQ(Tela()->PainelVideo->Left, 160);
    EXPECT_EQ(Tela()->PainelVideo->Top, 120);
    EXPECT_EQ(Tela()->PainelVideo->Width, 320);
    EXPECT_EQ(Tela()->PainelVideo->Height, 240);
    EXPECT_EQ(Tela()->PainelVideo->RetanguloExibicao, (Retangulo{0, 0, 320, 240}));
    EXPECT_EQ(a.Host.Painel, (PainelHost{{160, 120, 320, 240}, true, 0x000000, {0, 0, 320, 240}}));
    ASSERT_EQ(a.Video.Arquivos.size(), 1u);
    EXPECT_EQ(Nome(a.Video.Arquivos[0]), "ABA_vc00.avi");
    EXPECT_TRUE(a.Video.Tocando);

    a.Video.Posicao = 29;
    a.RelogioTeste.Avanca(1000);
    EXPECT_EQ(a.Video.Arquivos.size(), 1u);
    a.Video.Posicao = 30;
    a.RelogioTeste.Avanca(1000);
    ASSERT_EQ(a.Video.Arquivos.size(), 2u);
    EXPECT_EQ(Nome(a.Video.Arquivos[1]), "ABA_vc01.avi");
    EXPECT_EQ(a.Video.Abertos, 1);
    EXPECT_FALSE(EncerramentoTocou());

    a.Video.Posicao = 30;
    a.RelogioTeste.Avanca(1000);
    EXPECT_TRUE(EncerramentoTocou());
    EXPECT_FALSE(a.Host.Painel.Visible);
    EXPECT_EQ(a.Video.Abertos, 0);
    a.Processa();
    EXPECT_EQ(a.Ids().back(), WM_QUARTO);
}

// The mouse: left skips the whole opening, right skips to the next film (the closing after the
// last), middle stops the film and waits for another press.
TEST_F(Abertura, OMouseSaltaFilmesOuAAbertura) {
    struct Caso {
        std::vector<int> Botoes;
        bool Encerramento;
        size_t FilmesAbertos;
    };
    const Caso casos[] = {
        {{mbLeft}, false, 1},
        {{mbRight}, true, 1},
        {{mbMiddle, mbLeft}, false, 1},
        {{mbMiddle, mbRight}, true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Botoes.size() * 10 + static_cast<size_t>(c.Botoes.back()));
        AmbienteTelas b;
        Cria(b.ParaAlterar("AB/ABA_vc00.avi"));
        b.Video.Disponivel = true;
        b.Inicia();
        b.Posta(WM_ABERTURA);
        for (size_t i = 0; i + 1 < c.Botoes.size(); ++i) {
            b.Clica(320, 240, c.Botoes[i]);
            b.Processa();
            // The middle button leaves the screen still: no film, no poll, no next screen.
            EXPECT_EQ(b.Video.Abertos, 0);
            b.RelogioTeste.Avanca(3000);
            b.Processa();
            EXPECT_EQ(b.Ids().back(), WM_ABERTURA);
        }
        const uint32_t t0 = b.RelogioTeste.Tique();
        b.Clica(320, 240, c.Botoes.back());
        EXPECT_EQ(b.RelogioTeste.Tique() - t0, c.Encerramento ? DuracaoEncerramento : 0u);
        b.Processa();
        EXPECT_EQ(b.Video.Arquivos.size(), c.FilmesAbertos);
        EXPECT_EQ(b.Video.Abertos, 0);
        bool tocou = false;
        for (const std::string& s : b.Sons()) tocou = tocou || s == "ABA_ts01.wav";
        EXPECT_EQ(tocou, c.Encerramento);
        EXPECT_EQ(b.Ids(), (std::vector<uint32_t>{WM_ABERTURA, WM_SORTEIA_QUARTO, WM_QUARTO}));
    }
}

// Under MPEG the ".mpg" films play in the same centred panel.
TEST_F(Abertura, SobMpegOsFilmesSaoMpg) {
    Cria(a.ParaAlterar("AB/ABA_vc00.mpg"));
    a.Video.Disponivel = true;
    a.Inicia();
    a.Info->FormatoVideo = 1;
    a.Video.Arquivos.clear();  // the preferences tried the MPEG test film
    a.Posta(WM_ABERTURA);
    ASSERT_EQ(a.Video.Arquivos.size(), 1u);
    EXPECT_EQ(Nome(a.Video.Arquivos[0]), "ABA_vc00.mpg");
    EXPECT_EQ(Tela()->PainelVideo->Left, 160);
    EXPECT_EQ(Tela()->PainelVideo->Width, 320);
}

// A film the device cannot play shows the device's text and ends the sequence of films.
TEST_F(Abertura, FilmeQueODispositivoNaoTocaEncerraASequencia) {
    Cria(a.ParaAlterar("AB/ABA_vc00.avi"));
    a.Inicia();
    a.Posta(WM_ABERTURA);
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(a.Dialogos.Mensagens[0],
              (DialogosNulos::ChamadaMensagem{
                  TMediaPlayer::TextoErro(erros_midia::ExtensaoSemDispositivo), "Encerrar",
                  "Tiraluz 1"}));
    EXPECT_TRUE(EncerramentoTocou());
    EXPECT_EQ(a.Ids().back(), WM_QUARTO);
}

// A closing file that is missing, found when the poll sees the last film end, is shown and
// ends the program.
TEST_F(Abertura, ArquivoDoEncerramentoQueFaltaEncerraOPrograma) {
    Cria(a.ParaAlterar("AB/ABA_vc00.avi"));
    std::filesystem::remove(a.ParaAlterar("AB/ABA_an01.spr"));
    a.Video.Disponivel = true;
    a.Inicia();
    a.Posta(WM_ABERTURA);
    a.Video.Posicao = 30;
    a.RelogioTeste.Avanca(1000);
    EXPECT_TRUE(a.Encerrado);
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_NE(a.Dialogos.Mensagens[0].Texto.find("ABA_an01.spr"), std::string::npos);
    EXPECT_EQ(a.Dialogos.Mensagens[0].Titulo, "Erro");
}

// The film base on its own, over the opening's folder, for the song films.
class BaseFilmes : public ::testing::Test {
  protected:
    void SetUp() override {
        Cria(a.ParaAlterar("tr/tra_vc00.avi"));
        Cria(a.ParaAlterar("tr/tra_vc00.mpg"));
        a.Video.Disponivel = true;
        a.Inicia();
        a.Info->DefineTela("AB", 'A', Mensagem{});
        a.Info->DefineMusica(0);
    }
    AmbienteTelas a;
};

TEST_F(BaseFilmes, OFormatoEscolheArquivoLugarECor) {
    struct Caso {
        int Formato;
        const char* Arquivo;
        int32_t X, Y, W, H;
        uint32_t Cor;
    };
    for (const Caso& c : {Caso{0, "tra_vc00.avi", 194, 86, 320, 240, 0x000000},
                          Caso{1, "tra_vc00.mpg", 135, 12, 448, 336, 0x008000}}) {
        SCOPED_TRACE(c.Arquivo);
        a.Info->FormatoVideo = c.Formato;
        tTelaBaseFilmes tela(*a.Info);
        EXPECT_EQ(tela.PainelVideo->Cor, c.Cor);
        EXPECT_FALSE(tela.PainelVideo->Visible);
        ASSERT_TRUE(tela.TocaFilme());
        EXPECT_EQ(Nome(a.Video.Arquivos.back()), c.Arquivo);
        EXPECT_TRUE(tela.PainelVideo->Visible);
        EXPECT_EQ(tela.PainelVideo->Left, c.X);
        EXPECT_EQ(tela.PainelVideo->Top, c.Y);
        EXPECT_EQ(tela.PainelVideo->Width, c.W);
        EXPECT_EQ(tela.PainelVideo->Height, c.H);
        EXPECT_EQ(tela.PainelVideo->RetanguloExibicao, (Retangulo{0, 0, c.W, c.H}));
        tela.FechaFilme();
        EXPECT_FALSE(tela.FilmeAberto);
    }
}

TEST_F(BaseFilmes, AberturaEPassos) {
    tTelaBaseFilmes tela(*a.Info);
    // Backwards on a closed film does nothing; forwards opens it and takes the first step.
    tela.RecuaQuadros(10);
    EXPECT_EQ(a.Video.Abertos, 0);
    tela.AvancaQuadros(10);
    EXPECT_TRUE(tela.FilmeAberto);
    EXPECT_EQ(a.Video.Posicao, 3);
    EXPECT_FALSE(tela.AbreFilme());
    EXPECT_EQ(a.Video.Posicao, 3);
    EXPECT_EQ(a.Video.Arquivos.size(), 1u);

    tela.RecuaQuadros(10);
    EXPECT_EQ(a.Video.Posicao, 0);
    EXPECT_EQ(tela.Tocador->Error(), 0);
    tela.RecuaQuadros(10);
    EXPECT_EQ(tela.Tocador->Error(), erros_midia::ForaDoIntervalo);
    EXPECT_EQ(a.Video.Posicao, 0);
    tela.AvancaQuadros(1);
    EXPECT_EQ(tela.Tocador->Error(), 0);
    tela.AvancaQuadros(1);
    EXPECT_EQ(tela.Tocador->Error(), erros_midia::ForaDoIntervalo);
    EXPECT_EQ(a.Video.Posicao, 30);
}

// A song film that is not there is the device's "file not found", once for each try; the end
// of the opening's numbered films is no error.
TEST_F(BaseFilmes, FilmeQueFaltaEAvisadoComoArquivoNaoEncontrado) {
    a.Info->DefineMusica(5);
    tTelaBaseFilmes tela(*a.Info);
    EXPECT_FALSE(tela.AbreFilme());
    EXPECT_FALSE(tela.TocaFilme());
    tela.AvancaQuadros(10);
    EXPECT_FALSE(tela.TocaFilmeNumero(7));
    EXPECT_FALSE(tela.FilmeAberto);
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 3u);
    const std::string texto =
        TMediaPlayer::TextoErroArquivo(erros_midia::ArquivoNaoEncontrado, tela.ArquivoFilme());
    EXPECT_NE(texto.find("so/soa_vc00.avi"), std::string::npos) << texto;
    for (const auto& m : a.Dialogos.Mensagens) {
        EXPECT_EQ(m.Texto, texto);
        EXPECT_EQ(m.Botao, "Encerrar");
        EXPECT_EQ(m.Titulo, "Tiraluz 1");
    }
    EXPECT_TRUE(a.Video.Arquivos.empty());
}

}  // namespace
}  // namespace tz::teste
