// The song film screen and the story screen on the demo disc, with the stand-in video driver.
#include "title/media/TelaFilmes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/TzSprite.h"
#include "platform/TTimer.h"
#include "platform/sound/TMediaPlayer.h"
#include "title/context/MensagensTela.h"
#include "title/media/TelaEstorias.h"
#include "title/screens/AmbienteTelas.h"
#include "title/screens/SpriteBotao.h"

namespace tz::teste {
namespace {

using namespace mensagens;
using E = tTelaComandosFilme;

void Cria(const std::filesystem::path& arquivo) {
    std::filesystem::create_directories(arquivo.parent_path());
    std::ofstream(arquivo) << "filme";
}

std::string Nome(const std::string& caminho) {
    return std::filesystem::path(caminho).filename().string();
}

// A click in the middle of an object of the stage.
void ClicaEm(AmbienteTelas& a, const TzObjetoGrafico& o) {
    a.Clica(o.Left + o.Width / 2, o.Top + o.Height / 2);
}

// The screen's buttons and its panel, as a row of the table of states: panel, title, stop,
// pause, rewind, play, fast forward, end poll.
struct Linha {
    bool Painel, Titulo, Parar, Pausa, Recuar, Tocar, Avancar, Relogio;
    friend bool operator==(const Linha&, const Linha&) = default;
};

Linha LinhaDe(const E& t, const TzSprite* titulo) {
    return {t.PainelVideo->Visible,       titulo != nullptr && titulo->Visible,
            t.BotaoParar->Habilitado(),   t.BotaoPausa->Habilitado(),
            t.BotaoRecuar->Habilitado(),  t.BotaoTocar->Habilitado(),
            t.BotaoAvancar->Habilitado(), t.Relogio->Enabled()};
}

class Filmes : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* codigo : {"tr", "ca", "sa", "cr", "pe", "so", "ba", "se", "pi", "bo"})
            for (const char* ext : {".avi", ".mpg"})
                Cria(a.ParaAlterar(std::string(codigo) + "/" + codigo + "a_vc00" + ext));
        a.Video.Disponivel = true;
        a.Video.Comprimento = 100;
        a.Inicia();
    }
    void Abre(int musica) {
        a.Posta(WM_FILME, musica);
        ASSERT_NE(Tela(), nullptr);
    }
    tTelaFilmes* Tela() { return dynamic_cast<tTelaFilmes*>(a.Tela.get()); }
    Linha Agora() { return LinhaDe(*Tela(), Tela()->TituloMusica()); }
    AmbienteTelas a;
};

// What each state shows and lets act, as the screen reaches it by the buttons and the end of
// the film: a film of 100 frames, steps of 4.
TEST_F(Filmes, EstadosPelosBotoes) {
    Abre(0);
    enum Acao { Tocar, Parar, Pausa, Recuar, Avancar, Fim };
    struct Passo {
        Acao acao;
        uint8_t Estado;
        int64_t Posicao;  // -1: the film is closed
        bool Tocando;
    };
    // Fast forward on a stopped screen opens the film and leaves it paused; past the end while
    // paused it is at its end, where play and pause do nothing; rewind there pauses; past the
    // start while paused it stops with the film still open; steps while playing play on.
    const Passo passos[] = {
        {Avancar, E::Pausado, 4, false}, {Tocar, E::Tocando, 4, true},
        {Avancar, E::Tocando, 8, true},  {Pausa, E::Pausado, 8, false},
        {Pausa, E::Tocando, 8, true},    {Recuar, E::Tocando, 4, true},
        {Recuar, E::Tocando, 0, true},   {Recuar, E::Tocando, 0, true},
        {Parar, E::Parado, -1, false},   {Tocar, E::Tocando, 0, true},
        {Fim, E::Parado, -1, false},     {Avancar, E::Pausado, 4, false},
        {Recuar, E::Pausado, 0, false},  {Recuar, E::Parado, 0, false},
        {Avancar, E::Pausado, 4, false},
    };
    const Linha linhas[4] = {
        {false, true, false, false, false, true, true, false},
        {true, false, true, true, true, false, true, true},
        {true, false, true, true, true, true, true, false},
        {true, false, true, false, true, false, false, false},
    };
    int i = 0;
    for (const Passo& p : passos) {
        SCOPED_TRACE(i++);
        tTelaFilmes& t = *Tela();
        switch (p.acao) {
            case Tocar:
                ClicaEm(a, *t.BotaoTocar);
                break;
            case Parar:
                ClicaEm(a, *t.BotaoParar);
                break;
            case Pausa:
                ClicaEm(a, *t.BotaoPausa);
                break;
            case Recuar:
                ClicaEm(a, *t.BotaoRecuar);
                break;
            case Avancar:
                ClicaEm(a, *t.BotaoAvancar);
                break;
            case Fim:
                a.Video.Posicao = 100;
                a.RelogioTeste.Avanca(10);
                break;
        }
        EXPECT_EQ(t.Estado, p.Estado);
        EXPECT_EQ(Agora(), linhas[p.Estado]);
        EXPECT_EQ(a.Video.Abertos, p.Posicao < 0 ? 0 : 1);
        if (p.Posicao >= 0) {
            EXPECT_EQ(a.Video.Posicao, p.Posicao);
        }
        EXPECT_EQ(a.Video.Tocando, p.Tocando);
    }
    // Every open started the film from its beginning.
    EXPECT_EQ(a.Video.Arquivos.size(), 3u);
}

TEST_F(Filmes, AvancarAlemDoFimEmPausaEMudaSoComParadaERecuo) {
    Abre(0);
    tTelaFilmes& t = *Tela();
    for (int i = 0; i < 25; ++i) ClicaEm(a, *t.BotaoAvancar);
    EXPECT_EQ(t.Estado, E::Pausado);
    EXPECT_EQ(a.Video.Posicao, 100);
    ClicaEm(a, *t.BotaoAvancar);
    EXPECT_EQ(t.Estado, E::NoFim);
    EXPECT_EQ(a.Video.Posicao, 100);
    EXPECT_TRUE(t.PainelVideo->Visible);
    for (tSpriteBotao* b : {t.BotaoTocar, t.BotaoPausa, t.BotaoAvancar}) {
        ClicaEm(a, *b);
        EXPECT_EQ(t.Estado, E::NoFim);
        EXPECT_FALSE(a.Video.Tocando);
    }
    ClicaEm(a, *t.BotaoRecuar);
    EXPECT_EQ(t.Estado, E::Pausado);
    EXPECT_EQ(a.Video.Posicao, 96);
    // Fast forward from playing past the end goes to the end and plays on from there; the
    // poll then finds the end and stops.
    ClicaEm(a, *t.BotaoTocar);
    ClicaEm(a, *t.BotaoAvancar);
    ClicaEm(a, *t.BotaoAvancar);
    EXPECT_EQ(t.Estado, E::Tocando);
    EXPECT_EQ(a.Video.Posicao, 100);
    a.RelogioTeste.Avanca(10);
    EXPECT_EQ(t.Estado, E::Parado);
    EXPECT_EQ(a.Video.Abertos, 0);
}

// The poll checks every 10 ms while playing, and only then.
TEST_F(Filmes, OFimDoFilmeEVistoA10ms) {
    Abre(0);
    tTelaFilmes& t = *Tela();
    ClicaEm(a, *t.BotaoTocar);
    a.Video.Posicao = 99;
    a.RelogioTeste.Avanca(50);
    EXPECT_EQ(t.Estado, E::Tocando);
    a.Video.Posicao = 100;
    a.RelogioTeste.Avanca(9);
    EXPECT_EQ(t.Estado, E::Tocando);
    a.RelogioTeste.Avanca(1);
    EXPECT_EQ(t.Estado, E::Parado);
    EXPECT_TRUE(t.TituloMusica()->Visible);
}

// A song without its film: play and fast forward leave the screen stopped, with no message.
// A film that is not there, or a folder in its place: each click says so with the device's
// "file not found", and the screen stays stopped.
TEST_F(Filmes, FilmeQueFaltaEAvisadoEATelaFicaComoEstava) {
    const auto filme = a.ParaAlterar("tr/tra_vc00.avi");
    std::filesystem::remove(filme);
    std::filesystem::create_directory(filme);
    std::filesystem::remove(a.ParaAlterar("ca/caa_vc00.avi"));
    Abre(0);
    for (int musica : {0, 1}) {
        SCOPED_TRACE(musica);
        tTelaFilmes& t = *Tela();
        const size_t antes = a.Dialogos.Mensagens.size();
        ClicaEm(a, *t.BotaoTocar);
        ClicaEm(a, *t.BotaoAvancar);
        EXPECT_EQ(t.Estado, E::Parado);
        EXPECT_EQ(Agora(), (Linha{false, true, false, false, false, true, true, false}));
        ASSERT_EQ(a.Dialogos.Mensagens.size(), antes + 2);
        const auto& m = a.Dialogos.Mensagens.back();
        EXPECT_EQ(m.Texto, TMediaPlayer::TextoErroArquivo(erros_midia::ArquivoNaoEncontrado,
                                                          t.ArquivoFilme()));
        EXPECT_NE(m.Texto.find(musica == 0 ? "tra_vc00.avi" : "caa_vc00.avi"), std::string::npos);
        EXPECT_EQ(m.Botao, "Encerrar");
        EXPECT_TRUE(a.Video.Arquivos.empty());
        if (musica == 0) {
            // The next song: its film is missing too, which the arrow says at once.
            t.Avanca();
            EXPECT_EQ(a.Dialogos.Mensagens.size(), antes + 3);
        }
    }
}

// A device that refuses the film: its text once, and the screen stays stopped.
TEST_F(Filmes, ErroDoDispositivoEMostradoUmaVez) {
    a.Video.ErroAbertura = erros_midia::ArquivoInvalido;
    Abre(0);
    ClicaEm(a, *Tela()->BotaoTocar);
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    // The device's text names the file it refused.
    const auto& m = a.Dialogos.Mensagens[0];
    EXPECT_EQ(m.Texto, "O arquivo " + a.Arquivo("tr/tra_vc00.avi").string() +
                           " não pode ser tocado pelo dispositivo de mídia. O arquivo pode estar "
                           "danificado ou em formato incorreto.");
    EXPECT_EQ(m.Botao, "Encerrar");
    EXPECT_EQ(m.Titulo, "Tiraluz 1");
    EXPECT_EQ(Tela()->Estado, E::Parado);
    EXPECT_FALSE(Tela()->FilmeAberto);
}

// The songs walk round: after 9 comes 0 and before 0 comes 9, by the keys and the buttons;
// each step stops the film, opens the new song's at its start and shows its title.
TEST_F(Filmes, AsMusicasDaoAVolta) {
    struct Caso {
        int De;
        bool Proximo, PorBotao;
        int Para;
        const char* Filme;
    };
    for (const Caso& c :
         {Caso{9, true, false, 0, "tra_vc00.avi"}, Caso{9, true, true, 0, "tra_vc00.avi"},
          Caso{0, false, false, 9, "boa_vc00.avi"}, Caso{0, false, true, 9, "boa_vc00.avi"},
          Caso{4, true, true, 5, "soa_vc00.avi"}}) {
        SCOPED_TRACE(c.De * 10 + c.Para);
        Abre(c.De);
        tTelaFilmes& t = *Tela();
        ClicaEm(a, *t.BotaoTocar);
        a.Video.Posicao = 40;
        if (c.PorBotao)
            ClicaEm(a, c.Proximo ? *t.BotaoProximo : *t.BotaoAnterior);
        else if (c.Proximo)
            t.Avanca();
        else
            t.Recua();
        EXPECT_EQ(a.Info->Musica, c.Para);
        EXPECT_EQ(t.TituloMusica()->Nome, "Tit_" + std::to_string(c.Para));
        EXPECT_TRUE(t.TituloMusica()->Visible);
        EXPECT_EQ(t.Estado, E::Parado);
        EXPECT_TRUE(t.FilmeAberto);
        EXPECT_EQ(a.Video.Abertos, 1);
        EXPECT_EQ(Nome(a.Video.Arquivos.back()), c.Filme);
        EXPECT_EQ(a.Video.Posicao, 0);
        EXPECT_FALSE(a.Video.Tocando);
        EXPECT_TRUE(t.BotaoProximo->Habilitado());
        EXPECT_TRUE(t.BotaoAnterior->Habilitado());
        // The new song plays from its start.
        ClicaEm(a, *t.BotaoTocar);
        EXPECT_EQ(t.Estado, E::Tocando);
    }
}

// Help opened after a walk comes back to the song the child walked to, from its beginning.
TEST_F(Filmes, AAjudaVoltaParaAMesmaMusica) {
    Abre(3);
    Tela()->Avanca();
    a.Posta(WM_AJUDA);
    ASSERT_NE(a.Tela, nullptr);
    a.Tela->Volta();
    a.Processa();
    ASSERT_NE(Tela(), nullptr);
    EXPECT_EQ(a.Info->Musica, 4);
    EXPECT_EQ(Tela()->TituloMusica()->Nome, "Tit_4");
    EXPECT_EQ(Tela()->Estado, E::Parado);
}

// The three ways out: each closes the film, plays its animation and asks for its screen.
TEST_F(Filmes, AsSaidas) {
    struct Caso {
        int Saida;  // 0 back, 1 karaoke, 2 research
        uint32_t Msg;
        int64_t WParam;
        uint32_t Duracao;
    };
    a.Info->Quarto = 1;
    for (const Caso& c : {Caso{0, WM_QUARTO, 1, 15 * 33}, Caso{1, WM_KARAOKE, 6, 11 * 67},
                          Caso{2, WM_PESQUISA, 6, 20 * 67}}) {
        SCOPED_TRACE(c.Saida);
        Abre(6);
        tTelaFilmes& t = *Tela();
        a.Info->Quarto = 1;
        ClicaEm(a, *t.BotaoTocar);
        const size_t antes = a.Recebidas.size();
        const uint32_t t0 = a.RelogioTeste.Tique();
        ClicaEm(a, c.Saida == 0 ? *t.BotaoVolta : c.Saida == 1 ? *t.Karaoke : *t.Pesquisa);
        EXPECT_EQ(a.RelogioTeste.Tique() - t0, c.Duracao);
        EXPECT_EQ(a.Video.Abertos, 0);
        EXPECT_TRUE(a.Palco().DicasAtivas());
        a.Processa();
        ASSERT_GT(a.Recebidas.size(), antes);
        EXPECT_EQ(a.Recebidas[antes].Msg, c.Msg);
        EXPECT_EQ(a.Recebidas[antes].WParam, c.WParam);
        // The film's panel left the window with the screen.
        EXPECT_FALSE(a.Host.Painel.Visible);
    }
    // Backspace takes the same way back.
    Abre(2);
    a.Info->Quarto = -1;
    Tela()->Volta();
    a.Processa();
    EXPECT_EQ(a.Recebidas.back().Msg, WM_QUARTO);
    EXPECT_EQ(a.Recebidas.back().WParam, -1);
}

// Building a screen handles no waiting message (one could build the next screen inside it);
// its state changes afterwards do.
TEST_F(Filmes, AConstrucaoNaoTrataMensagens) {
    for (uint32_t msg : {WM_FILME, WM_ESTORIAS}) {
        // Away from every object: the old screen's going changes no cursor under the mouse.
        a.Move(-1000, -1000);
        const int antes = a.Host.Processamentos;
        a.Posta(msg, 0);
        ASSERT_NE(a.Tela, nullptr);
        EXPECT_EQ(a.Host.Processamentos, antes);
        ClicaEm(a, *dynamic_cast<E&>(*a.Tela).BotaoAvancar);
        EXPECT_GT(a.Host.Processamentos, antes);
    }
}

// The window receives the panel in its own coordinates, the stage's place added.
TEST_F(Filmes, OPainelChegaAJanela) {
    a.Palco().SetBounds(80, 60, 640, 480);
    Abre(0);
    EXPECT_FALSE(a.Host.Painel.Visible);
    ClicaEm(a, *Tela()->BotaoTocar);
    EXPECT_EQ(a.Host.Painel, (PainelHost{{274, 146, 320, 240}, true, 0x000000, {0, 0, 320, 240}}));
    ClicaEm(a, *Tela()->BotaoParar);
    EXPECT_FALSE(a.Host.Painel.Visible);
}

// Under MPEG the panel's double click puts the film over the whole stage, where it alone
// takes the mouse, and back; under Video for Windows it does nothing.
TEST_F(Filmes, DuploCliqueNoPainel) {
    for (int formato : {0, 1}) {
        SCOPED_TRACE(formato);
        a.Info->FormatoVideo = formato;
        Abre(0);
        tTelaFilmes& t = *Tela();
        ClicaEm(a, *t.BotaoTocar);
        const PainelHost antes = a.Host.Painel;
        EXPECT_EQ(antes.Cor, formato == 1 ? 0x008000u : 0x000000u);
        a.Palco().DespachaDblClick(354, 206);
        if (formato == 0) {
            EXPECT_EQ(a.Host.Painel, antes);
            continue;
        }
        EXPECT_EQ(a.Host.Painel, (PainelHost{{0, 0, 640, 480}, true, 0x008000, {0, 0, 640, 480}}));
        // A click where the stop button lies under the film stops nothing.
        ClicaEm(a, *t.BotaoParar);
        EXPECT_EQ(t.Estado, E::Tocando);
        a.Palco().DespachaDblClick(30, 30);
        EXPECT_EQ(a.Host.Painel,
                  (PainelHost{{135, 12, 448, 336}, true, 0x008000, {0, 0, 448, 336}}));
        EXPECT_TRUE(t.BotaoParar->Visible);
        ClicaEm(a, *t.BotaoParar);
        EXPECT_EQ(t.Estado, E::Parado);
    }
}

// The volume buttons show the level at once and hand the change to the main window as the
// keys do.
TEST_F(Filmes, BotoesDeVolume) {
    a.Info->Volume = 7;
    Abre(0);
    tTelaFilmes& t = *Tela();
    EXPECT_EQ(t.Corneta->Nome, "Corn_7");
    a.Info->Volume = 4;
    ClicaEm(a, *t.BotaoMenos);
    EXPECT_EQ(t.Corneta->Nome, "Corn_4");
    ASSERT_FALSE(a.Recebidas.empty());
    EXPECT_EQ(a.Recebidas.back(), (Mensagem{WM_CHAR, '-', 0, 0}));
    ClicaEm(a, *t.BotaoMais);
    EXPECT_EQ(a.Recebidas.back(), (Mensagem{WM_CHAR, '+', 0, 0}));
    EXPECT_TRUE(t.BotaoMais->Habilitado());
    a.Info->Volume = 10;
    t.AoAumentarVolume();
    EXPECT_EQ(t.Corneta->Nome, "Corn_10");
}

class Estorias : public ::testing::Test {
  protected:
    void SetUp() override {
        Cria(a.ParaAlterar("ES/ESA_vc00.avi"));
        Cria(a.ParaAlterar("ES/ESA_vc00.mpg"));
        a.Video.Disponivel = true;
        a.Video.Comprimento = 90;
        a.Inicia();
    }
    void Abre() {
        a.Posta(WM_ESTORIAS, 11);
        ASSERT_NE(Tela(), nullptr);
    }
    tTelaEstorias* Tela() { return dynamic_cast<tTelaEstorias*>(a.Tela.get()); }
    AmbienteTelas a;
};

// Always the ".avi" film, in its own large panel, whatever the video format.
TEST_F(Estorias, SempreOFilmeAviNoPainelGrande) {
    a.Info->FormatoVideo = 1;
    a.Video.Arquivos.clear();
    Abre();
    EXPECT_EQ(Tela()->Tocador->Frames, 30);
    ClicaEm(a, *Tela()->BotaoTocar);
    ASSERT_EQ(a.Video.Arquivos.size(), 1u);
    EXPECT_EQ(Nome(a.Video.Arquivos[0]), "ESA_vc00.avi");
    EXPECT_EQ(a.Host.Painel, (PainelHost{{123, 8, 480, 360}, true, 0x008000, {0, 0, 480, 360}}));
    EXPECT_EQ(Tela()->Estado, E::Tocando);
    // Its double click returns the film to this rectangle, not to the song films' one.
    a.Palco().DespachaDblClick(300, 200);
    EXPECT_EQ(a.Host.Painel, (PainelHost{{0, 0, 640, 480}, true, 0x008000, {0, 0, 640, 480}}));
    a.Palco().DespachaDblClick(300, 200);
    EXPECT_EQ(a.Host.Painel, (PainelHost{{123, 8, 480, 360}, true, 0x008000, {0, 0, 480, 360}}));
}

// The first check comes after 1 ms; at position 2 the whole stage is drawn once more and the
// checks go to once a second.
TEST_F(Estorias, UmRedesenhoNaPosicao2EDepoisUmaVezPorSegundo) {
    Abre();
    tTelaEstorias& t = *Tela();
    ClicaEm(a, *t.BotaoTocar);
    a.RelogioTeste.Avanca(1);
    EXPECT_EQ(t.Relogio->Interval(), 1u);
    a.Video.Posicao = 2;
    a.Host.Transferencias.clear();
    a.RelogioTeste.Avanca(1);
    ASSERT_FALSE(a.Host.Transferencias.empty());
    EXPECT_EQ(a.Host.Transferencias.back().W, 640);
    EXPECT_EQ(a.Host.Transferencias.back().H, 480);
    EXPECT_EQ(t.Relogio->Interval(), 1000u);
    a.Video.Posicao = 90;
    a.RelogioTeste.Avanca(999);
    EXPECT_EQ(t.Estado, E::Tocando);
    a.RelogioTeste.Avanca(1);
    EXPECT_EQ(t.Estado, E::Parado);
    EXPECT_EQ(a.Video.Abertos, 0);
    EXPECT_EQ(t.Relogio->Interval(), 1000u);
}

// Steps are a thirtieth of the film; stepped past its end while paused the film hides.
TEST_F(Estorias, PassosEOFimEscondemOPainel) {
    Abre();
    tTelaEstorias& t = *Tela();
    ClicaEm(a, *t.BotaoAvancar);
    EXPECT_EQ(t.Estado, E::Pausado);
    EXPECT_EQ(a.Video.Posicao, 3);
    EXPECT_TRUE(a.Host.Painel.Visible);
    for (int i = 0; i < 29; ++i) ClicaEm(a, *t.BotaoAvancar);
    EXPECT_EQ(a.Video.Posicao, 90);
    EXPECT_EQ(t.Estado, E::Pausado);
    ClicaEm(a, *t.BotaoAvancar);
    EXPECT_EQ(t.Estado, E::NoFim);
    EXPECT_FALSE(t.PainelVideo->Visible);
    EXPECT_FALSE(a.Host.Painel.Visible);
    ClicaEm(a, *t.BotaoRecuar);
    EXPECT_EQ(t.Estado, E::Pausado);
    EXPECT_EQ(a.Video.Posicao, 87);
    EXPECT_TRUE(a.Host.Painel.Visible);
}

// Back always leads to the left room view, whichever room the child came from.
TEST_F(Estorias, VoltaSempreParaAVistaDaEsquerda) {
    Abre();
    a.Info->Quarto = 1;
    const uint32_t t0 = a.RelogioTeste.Tique();
    ClicaEm(a, *Tela()->BotaoVolta);
    EXPECT_EQ(a.RelogioTeste.Tique() - t0, 15u * 33);
    a.Processa();
    EXPECT_EQ(a.Ids().back(), WM_QUARTO);
    EXPECT_EQ(a.Info->Quarto, -1);
}

}  // namespace
}  // namespace tz::teste
