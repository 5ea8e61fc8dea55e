// The main window: start, the tick's guard, the boy's edge cases through the keys, pause, help,
// passwords, music and closing.
#include <gtest/gtest.h>

#include "AmbienteJogo.h"
#include "base/Erros.h"
#include "engine/TzBox.h"
#include "engine/TzText.h"
#include "game/Atores.h"
#include "game/Garoto.h"
#include "platform/Teclado.h"
#include "platform/sound/TzWaveCenter.h"

namespace tz::teste {
namespace {

using namespace vk;

TEST(Inicio, OrdemDaCriacaoEAvisoSoNaApresentacaoOriginal) {
    struct Caso {
        int32_t l, a, bits;
        bool original;
        bool aviso;
    };
    // The same large 24-bit screen appears with and without the original presentation, and only
    // the first brings the notice. At 640 x 480 with 8 bits there is none even in the original
    // presentation.
    const Caso casos[] = {
        {1024, 768, 24, true, true}, {1024, 768, 24, false, false}, {640, 480, 8, true, false}};
    for (const Caso& c : casos) {
        AmbienteJogo a;
        // The screen is set before Inicia, because the window is built and centred there.
        a.Sistema.Largura = c.l;
        a.Sistema.Altura = c.a;
        a.Sistema.Profundidade = c.bits;
        a.Config.ApresentacaoOriginal = c.original;
        a.Inicia();
        std::vector<std::string> esperado{"capa", "fecha capa"};
        if (c.aviso) esperado.push_back("mensagem Aviso/Ok");
        EXPECT_EQ(a.Dialogos.Chamadas, esperado) << c.l;
        TzBox& p = *a.Jogo->Palco;
        // The stage is centred: on 1024 x 768 it starts at 192, 144, and on a screen of its own
        // size at 0, 0.
        EXPECT_EQ(p.Left, (c.l - 640) / 2);
        EXPECT_EQ(p.Top, (c.a - 480) / 2);
        // Counters, airship, ten balloons, can, bag, snake, boy, the large message last.
        ASSERT_EQ(p.NumObjetos(), 19);
        EXPECT_EQ(p.NumFixos(), 5);
        // The boy and the large message hold the last two places of the nineteen, so adding an
        // object to the stage shifts these indices.
        EXPECT_EQ(p.Objeto(18), a.Jogo->Letreiro);
        EXPECT_EQ(p.Objeto(17), a.Jogo->Garoto);
        EXPECT_EQ(a.Jogo->Letreiro->Texto, "FASE 1");
        EXPECT_TRUE(a.Jogo->Timer.Enabled());
        EXPECT_EQ(a.Jogo->Timer.Interval(), 67);
        EXPECT_FALSE(a.Cursor.Visivel()) << "the game hides the pointer";
        EXPECT_TRUE(a.Sistema.JanelasProprias.count(TFMain::Titulo));
        EXPECT_EQ(a.Drivers.ultimo->Plays, 1) << "the music starts with the phase";
    }
}

TEST(Inicio, ArteFaltandoImpedeOInicio) {
    for (const char* f : {"menino.spr", "cenario.bmp", "balao.spr"}) {
        AmbienteJogo a(Sem(f));
        EXPECT_THROW(a.Inicia(), ErroTiraluz) << f;
    }
}

// A sound or the music that cannot be read or played is missed: the game starts, says so once
// when its window comes, and plays on without it.
TEST(Inicio, SomOuMusicaQueNaoTocaFazFaltaEOJogoSegue) {
    struct Caso {
        const char* arquivo;
        bool danificado;  // there, but the sequencer refuses it; else missing
        bool musica;
    };
    const Caso casos[] = {{"22Pulo.wav", false, false},
                          {"22arvcre.wav", false, false},
                          {"trilha.mid", false, true},
                          {"trilha.mid", true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + (c.danificado ? " danificado" : " faltando"));
        AmbienteJogo a(c.danificado ? OpcoesArte{} : Sem(c.arquivo));
        if (c.danificado)
            a.Drivers.abre = [](const std::string&) { return erros_midia::ArquivoInvalido; };
        ASSERT_NO_THROW(a.Inicia());
        ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
        EXPECT_NE(a.Dialogos.Mensagens[0].find(c.arquivo), std::string::npos);
        EXPECT_NE(a.Dialogos.Mensagens[0].find(c.musica ? "O jogo segue sem a música."
                                                        : "O jogo segue sem este som."),
                  std::string::npos);
        EXPECT_EQ(a.Jogo->Letreiro->Texto, "FASE 1");
        EXPECT_TRUE(a.Jogo->Timer.Enabled());
        // A sequencer that did not open is gone with its failure.
        EXPECT_EQ(a.Jogo->MPlayer.Aberto(), !c.musica);
        if (!c.musica) {
            EXPECT_EQ(a.Drivers.ultimo->Plays, 1);
        }
        EXPECT_EQ(a.Jogo->MusicaLigada, !c.musica);
        // M has no music to switch on; the boy jumps (his sound may be the one missing), dies,
        // and the next life starts without a second message.
        a.Aperta('M');
        a.Aperta('M');
        EXPECT_EQ(a.Jogo->MusicaLigada, !c.musica);
        if (!c.musica) {
            EXPECT_EQ(a.Drivers.ultimo->Plays, 2);
        }
        a.Segura({VK_UP});
        a.Tique(10);
        a.Segura({});
        a.Jogo->Garoto->Morre();
        for (int i = 0; i < 300 && a.Jogo->Vidas == 5; ++i) a.Tique();
        EXPECT_EQ(a.Jogo->Vidas, 4);
        EXPECT_TRUE(a.Jogo->Timer.Enabled());
        EXPECT_EQ(a.Dialogos.Mensagens.size(), 1u);
        EXPECT_EQ(a.Fins, 0);
    }
}

// The music that stops playing in the middle of the game is missed from then on, with one
// message; the tick is held while it shows.
TEST(Musica, FalhaAoTocarDizUmaVezEOJogoSegueSemMusica) {
    AmbienteJogo a;
    a.Inicia();
    ASSERT_TRUE(a.Dialogos.Mensagens.empty());
    a.Drivers.ultimo->ErroToca = erros_midia::ArquivoInvalido;
    bool parado = false;
    a.Dialogos.AoMensagem = [&] { parado = !a.Jogo->Timer.Enabled(); };
    a.Jogo->Garoto->Morre();
    for (int i = 0; i < 300 && a.Jogo->Vidas == 5; ++i) a.Tique();
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_NE(a.Dialogos.Mensagens[0].find("O jogo segue sem a música."), std::string::npos);
    EXPECT_TRUE(parado);
    EXPECT_TRUE(a.Jogo->Timer.Enabled());
    EXPECT_FALSE(a.Jogo->MusicaLigada);
    a.Jogo->Garoto->Morre();
    for (int i = 0; i < 300 && a.Jogo->Vidas == 4; ++i) a.Tique();
    EXPECT_EQ(a.Jogo->Vidas, 3);
    EXPECT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(a.Fins, 0);
}

TEST(Inicio, SegundaInstanciaTrazAPrimeiraParaFrente) {
    SistemaNulo s;
    EXPECT_TRUE(TFMain::InstanciaUnica(s));
    // A foreign window with the game's title stands for the instance already running. The check
    // then answers no and asks once for that window to come to the front.
    s.JanelasAlheias.insert(TFMain::Titulo);
    EXPECT_FALSE(TFMain::InstanciaUnica(s));
    EXPECT_EQ(s.PedidosFrente[TFMain::Titulo], 1);
}

TEST(Tique, GuardaDe50msSoAtualizaOsContadores) {
    AmbienteJogo a;
    a.Inicia();
    a.Tique();
    const uint64_t n = a.Jogo->TiquesExecutados();
    const int32_t tempo = a.Jogo->TempoMensagem;
    // Two ticks bunched 10 ms behind the last: neither runs; the counters still follow.
    a.Jogo->Vidas = 3;
    a.Relogio.Dorme(10);
    a.Fila.Posta(a.Jogo->Timer.Janela(), Mensagem{mensagens::WM_TIMER, 0, 0, 0});
    a.Esvazia();
    EXPECT_EQ(a.Jogo->TextoVidas->Texto, "3");
    // Now 55 ms have passed since the last tick that ran, yet this one is dropped as well: the
    // guard measures from the last timer message, even a dropped one.
    a.Relogio.Dorme(45);
    a.Fila.Posta(a.Jogo->Timer.Janela(), Mensagem{mensagens::WM_TIMER, 0, 0, 0});
    a.Esvazia();
    EXPECT_EQ(a.Jogo->TiquesExecutados(), n) << "45 ms after the dropped one: dropped too";
    EXPECT_EQ(a.Jogo->TempoMensagem, tempo);
    // Exactly 50 ms after the last message is enough: one tick runs and takes one from the
    // banner's time.
    a.Relogio.Dorme(50);
    a.Fila.Posta(a.Jogo->Timer.Janela(), Mensagem{mensagens::WM_TIMER, 0, 0, 0});
    a.Esvazia();
    EXPECT_EQ(a.Jogo->TiquesExecutados(), n + 1);
    EXPECT_EQ(a.Jogo->TempoMensagem, tempo - 1);
    a.Tique(80);
    EXPECT_FALSE(a.Jogo->Letreiro->Visible) << "the banner goes after 80 ticks";
}

TEST(Tique, CadaArvoreEProvadaContraOsBaloesUmaVezEm25Tiques) {
    AmbienteJogo a;
    a.Inicia();
    // A balloon held still over place 3 (x 305): its tree is tested at the 15th tick.
    TBalao& b = *a.Jogo->Baloes[0];
    b.DefineVisivel(true);
    // A long life, no gravity and no top speed keep the balloon from drifting or ending by itself
    // before the tree's turn comes.
    b.Vida = 100000;
    b.Gravidade = 0;
    b.VelMaxima = 0;
    b.PosicaoX = 305;
    b.PosicaoY = 430;
    TArvore& t = *a.Jogo->Arvores[2];
    t.Plantada = true;
    t.Estagio = 5;
    t.DefineVisivel(true);
    int tique = 0;
    while (t.Estagio == 5 && tique < 40) {
        // Position and burst are put back before every tick, so the balloon is whole and in place
        // whenever the test falls, and the burst seen afterwards comes from the last tick.
        b.PosicaoY = 430;
        b.Estourando = 0;
        a.Tique();
        ++tique;
    }
    EXPECT_EQ(tique, 15);
    EXPECT_EQ(t.Estagio, 6) << "stage 3 burns down";
    EXPECT_EQ(b.Estourando, 1);
    // The balloons of the phase only: past MaxBaloes (2 in phase 1) none is tested.
    TBalao& fora = *a.Jogo->Baloes[5];
    a.Jogo->Baloes[0]->DefineVisivel(false);
    fora.DefineVisivel(true);
    fora.Vida = 100000;
    fora.Gravidade = 0;
    fora.VelMaxima = 0;
    fora.PosicaoX = 410;
    TArvore& q = *a.Jogo->Arvores[3];
    q.Estagio = 9;
    // Thirty ticks are more than one round of 25, so this tree has had its turn and stayed
    // unburnt.
    for (int i = 0; i < 30; ++i) {
        fora.PosicaoY = 430;
        fora.Estourando = 0;
        a.Tique();
    }
    EXPECT_EQ(q.Estagio, 9);
}

TEST(Garoto, BordasEnchimentoRegaESopro) {
    AmbienteJogo a;
    a.Inicia();
    TGaroto& g = *a.Jogo->Garoto;
    // Ctrl with nothing in reach and nothing carried does nothing.
    a.Segura({VK_CONTROL});
    a.Tique(5);
    EXPECT_EQ(g.Atividade, atParado);
    a.Segura({VK_RIGHT});
    a.Tique(60);
    EXPECT_EQ(g.AchaPonto("0").X, 575) << "the bound pulls back to 565, the step adds 10";
    a.Tique();
    EXPECT_EQ(g.AchaPonto("0").X, 575);
    a.Segura({VK_LEFT});
    a.Tique(70);
    // The left side works like the right: the bound pulls back to 50 and the step takes 10 off
    // again.
    EXPECT_EQ(g.AchaPonto("0").X, 40);
    a.Segura({});
    a.Tique(3);
    ASSERT_EQ(g.Atividade, atParado);
    // A forward jump from the left edge: the bound pulls the boy back at the next tick.
    a.Segura({VK_LEFT});
    a.Tique(3);
    a.Segura({VK_UP, VK_LEFT});
    a.Tique();
    a.Segura({});
    a.Tique(12);
    EXPECT_EQ(g.PosX, 50);

    // Blowing while Space is held: a blow every 6 ticks.
    const auto sopros = [&] {
        int n = 0;
        const size_t tamanho = a.Jogo->Garoto->SomSopro->Dados.size();
        for (const auto& p : a.Som.Pedidos)
            if (p.Nome == "memória " + std::to_string(tamanho)) ++n;
        return n;
    };
    const int antes = sopros();
    a.Segura({VK_SPACE});
    // 1 + 6 x 4 is 25 ticks, with blows on ticks 1, 7, 13, 19 and 25. The six ticks after the
    // release let the last one finish and must add none.
    a.Tique(1 + 6 * 4);
    a.Segura({});
    a.Tique(6);
    EXPECT_EQ(sopros() - antes, 5);

    // With the can: water one unit every 9 ticks, the first on the second tick.
    g.ComRegador = true;
    g.Agua = 10;
    a.Jogo->Regador->DefineVisivel(false);
    a.Segura({VK_SPACE});
    a.Tique();  // begins watering
    // Notes the ticks at which the water falls, so the rhythm is checked and not just the total:
    // 2, then 9 later at 11, and again at 20.
    std::vector<int> quedas;
    for (int t = 1; t <= 20; ++t) {
        const int agua = g.Agua;
        a.Tique();
        if (g.Agua != agua) quedas.push_back(t);
    }
    EXPECT_EQ(quedas, (std::vector<int>{2, 11, 20}));
    a.Segura({});
    // Letting go of Space ends the watering within two ticks, which the next case needs, as it
    // starts from standing still.
    a.Tique(2);
    EXPECT_EQ(g.Atividade, atParado);
    g.Agua = 0;
    a.Segura({VK_SPACE});
    a.Tique(3);
    EXPECT_EQ(g.Atividade, atParado) << "an empty can pours nothing";

    // Filling at the right edge: 11 ticks for the first unit, 6 for each further one.
    g.Agua = 7;
    // Walking right with the can leads to the filling by itself, with no other key pressed.
    a.Segura({VK_RIGHT});
    while (g.Atividade != atEnchendo) a.Tique();
    std::vector<int> subidas;
    int t = 0;
    // From 7 to the full 10 there are three units, at 11, 11 + 6 = 17 and 17 + 6 = 23. The limit
    // of 40 ends the loop if the filling never stops.
    while (t < 40 && g.Atividade == atEnchendo) {
        const int agua = g.Agua;
        a.Tique();
        ++t;
        if (g.Agua != agua) subidas.push_back(t);
    }
    EXPECT_EQ(subidas, (std::vector<int>{11, 17, 23}));
    EXPECT_EQ(g.Agua, 10);
    EXPECT_EQ(t, 24) << "full, the filling ends at the next tick";
    EXPECT_EQ(g.Atividade, atParado);
}

TEST(Garoto, RegadorPegoESoltoNaFrenteEPlantioNoLugarMaisProximo) {
    AmbienteJogo a;
    a.Inicia();
    TGaroto& g = *a.Jogo->Garoto;
    // From 200 facing right: three taps of 20 px put the boy at 260 ... 300.
    a.Segura({VK_RIGHT});
    // Nine ticks of walking and three to come to rest end at 300. Everything after this relies on
    // that spot, so a wrong position stops the test.
    a.Tique(9);
    a.Segura({});
    a.Tique(3);
    ASSERT_EQ(g.PosX, 300);
    a.Segura({VK_CONTROL});
    a.Tique(2);
    EXPECT_TRUE(g.Atividade == atPegandoRegador);
    // Picking up takes five ticks in all; after two the boy is still reaching for the can, and
    // after three more he holds it and it is gone from the stage.
    a.Tique(3);
    EXPECT_TRUE(g.ComRegador);
    EXPECT_FALSE(a.Jogo->Regador->Visible);
    a.Segura({});
    a.Tique();
    // The key has to be let go and pressed again, because Segura reports only changes and a key
    // still held would send nothing.
    a.Segura({VK_CONTROL});
    a.Tique(5);
    EXPECT_FALSE(g.ComRegador);
    EXPECT_TRUE(a.Jogo->Regador->Visible);
    EXPECT_EQ(a.Jogo->Regador->AchaPonto("0").X, 340) << "put down 40 px in front";
    a.Segura({});
    // The nearest place to the boy's front, within 50 px.
    struct Caso {
        int x, direcao, arvore;
    };
    // The answer is a place number counted from 1, and 0 means none in reach. At 170 facing right
    // and 230 facing left it is place 2 both times, as the front of the boy counts, not his own X.
    // Between 110 and 120 the answer changes from 1 to 2.
    for (const Caso& c : {Caso{170, 1, 2}, Caso{230, -1, 2}, Caso{50, -1, 0}, Caso{120, 1, 2},
                          Caso{110, 1, 1}, Caso{565, 1, 0}, Caso{545, -1, 5}}) {
        // No tick runs here to bring the boy up to date, so position, direction, mirroring and
        // anchor are all set by hand to agree.
        g.PosX = c.x;
        g.Direcao = c.direcao;
        g.DefineEspelhado(c.direcao < 0);
        g.PosicionaPonto("0", c.x, 455);
        EXPECT_EQ(a.Jogo->ArvoreMaisProxima(), c.arvore) << c.x;
    }
}

TEST(Pausa, TeclaFocoAjudaECancelar) {
    AmbienteJogo a;
    a.Inicia();
    // The key works as a switch: one press stops the timer and shows the message, and the next,
    // further down, undoes both.
    a.Aperta(VK_PAUSE);
    EXPECT_TRUE(a.Jogo->EmPausa);
    EXPECT_FALSE(a.Jogo->Timer.Enabled());
    EXPECT_EQ(a.Jogo->Letreiro->Texto, "PAUSA");
    a.Jogo->Desativada();
    EXPECT_TRUE(a.Jogo->EmPausa) << "losing the focus while paused keeps the pause";
    // The password dialog cancelled while paused: still paused.
    a.Aperta(VK_F2);
    // The test dialog answers 2, a cancel, unless told otherwise, so nothing may change here.
    EXPECT_FALSE(a.Jogo->Timer.Enabled());
    EXPECT_TRUE(a.Jogo->EmPausa);
    // Help while paused puts the timer back as it was: off.
    a.Aperta(VK_F1);
    EXPECT_FALSE(a.Jogo->Timer.Enabled());
    a.Aperta(VK_PAUSE);
    EXPECT_FALSE(a.Jogo->EmPausa);
    EXPECT_TRUE(a.Jogo->Timer.Enabled());
    EXPECT_FALSE(a.Jogo->Letreiro->Visible);
    a.Jogo->Desativada();
    EXPECT_TRUE(a.Jogo->EmPausa) << "losing the focus pauses";
    a.Aperta(VK_PAUSE);
    // Help stops the timer while it shows and paints the window black behind it.
    bool parado = false;
    // The callback runs inside the help dialog, the only moment when the stopped timer and the
    // black window can be seen. Checking parado afterwards also proves that the callback was
    // called.
    a.Dialogos.AoAjudar = [&] {
        parado = !a.Jogo->Timer.Enabled();
        EXPECT_EQ(a.Host.PixelTela(0, 0), (HostNulo::Rgb{0, 0, 0}));
    };
    a.Aperta(VK_F1);
    EXPECT_TRUE(parado);
    EXPECT_TRUE(a.Jogo->Timer.Enabled());
}

TEST(Senha, MostraASenhaDaFaseEAsPalavras) {
    AmbienteJogo a;
    a.Inicia();
    // A non-empty text replaces what the dialog was given, as if typed by the player, and result 1
    // is the Ok button.
    a.Dialogos.TextoSenha = "GOSPERILMA";
    a.Dialogos.ResultadoSenha = 1;
    a.Aperta(VK_F2);
    ASSERT_EQ(a.Jogo->Fase, 4);
    // The lives are lowered first, so that finding 5 again proves the phase was restarted and not
    // just left as it was.
    a.Jogo->Vidas = 2;
    a.Dialogos.TextoSenha.clear();
    a.Aperta(VK_F2);
    EXPECT_EQ(a.Dialogos.SenhaMostrada, "GOSPERILMA");
    EXPECT_EQ(a.Jogo->Fase, 4) << "Ok with the shown password restarts the phase";
    EXPECT_EQ(a.Jogo->Vidas, 5);

    // This word changes only the speed, and the timer must be running again once the dialog
    // closes.
    a.Dialogos.TextoSenha = "LERD";
    a.Aperta(VK_F2);
    EXPECT_EQ(a.Jogo->Timer.Interval(), 250);
    EXPECT_TRUE(a.Jogo->Timer.Enabled());
    a.Dialogos.TextoSenha = "padrao";
    a.Aperta(VK_F2);
    EXPECT_EQ(a.Jogo->Timer.Interval(), 67);

    a.Dialogos.TextoSenha = "AERONAVE";
    a.Aperta(VK_F2);
    EXPECT_EQ(a.Jogo->Fase, 4);
    int tiques = 0;
    // The airship word leaves the phase alone and shortens the wait to 100 ticks. The limit of
    // 2000 ends the loop if the airship never comes.
    while (!a.Jogo->Dirigivel->Visible && tiques < 2000) {
        a.Tique();
        ++tiques;
    }
    EXPECT_EQ(tiques, 100);

    // Result 3 is a third way out of the dialog: the game starts again from phase 1 with full
    // lives.
    a.Dialogos.ResultadoSenha = 3;
    a.Aperta(VK_F2);
    EXPECT_EQ(a.Jogo->Fase, 1);
    EXPECT_EQ(a.Jogo->Vidas, 5);
}

TEST(Teclas, BrilhoSemLimitesProprioseTeclas1E2) {
    AmbienteJogo a;
    a.Inicia();
    // Each F3 takes 10 off, so seven give -70. F4 adds 10 back, and F5 returns to 0 from wherever
    // the brightness stands.
    for (int i = 0; i < 7; ++i) a.Aperta(VK_F3);
    EXPECT_EQ(a.Jogo->Palco->Paleta.Brilho(), -70);
    a.Aperta(VK_F4, teclas::ssAlt);
    EXPECT_EQ(a.Jogo->Palco->Paleta.Brilho(), -70) << "Alt+F4 is the close, not brightness";
    a.Aperta(VK_F4);
    EXPECT_EQ(a.Jogo->Palco->Paleta.Brilho(), -60);
    a.Aperta(VK_F5);
    EXPECT_EQ(a.Jogo->Palco->Paleta.Brilho(), 0);
    // Characters arrive through Caractere, apart from key down and up, so Aperta would not reach
    // this code.
    a.Jogo->Caractere("1");
    a.Jogo->Caractere("2");
    EXPECT_TRUE(a.Jogo->Arvores[0]->Plantada);
    EXPECT_TRUE(a.Jogo->Arvores[0]->Regada);
}

TEST(Musica, VoltaMeioSegundoDepoisDoFimEMADesliga) {
    AmbienteJogo a;
    a.Inicia();
    SequenciadorFalso& s = *a.Drivers.ultimo;
    ASSERT_EQ(s.Plays, 1);
    // The half-second pause is spent inside the handling of the notice, where the game's sleep
    // moves the clock. One Esvazia is therefore enough, and the clock itself shows how long it
    // waited.
    const uint32_t t0 = a.Relogio.Tique();
    s.ChegaAoFim();
    a.Esvazia();
    EXPECT_EQ(s.Plays, 2);
    EXPECT_GE(a.Relogio.Tique() - t0, 500u);
    a.Aperta('M');
    EXPECT_FALSE(a.Jogo->MusicaLigada);
    EXPECT_FALSE(s.Tocando());
    // Twenty ticks are 1340 ms, well past the half second after which the music would have
    // returned.
    a.Tique(20);
    EXPECT_EQ(s.Plays, 2) << "off, the stopped play does not come back";
    a.Aperta('M');
    EXPECT_EQ(s.Plays, 3);
    // A death stops the music; the phase's restart plays it once, from the start.
    a.Jogo->Garoto->Morre();
    // The music was started three times before the death, so one restart makes four, and the ticks
    // that follow must not add a second.
    a.Tique(60);
    EXPECT_EQ(a.Jogo->Vidas, 4);
    EXPECT_EQ(s.Plays, 4);
    a.Tique(20);
    EXPECT_EQ(s.Plays, 4);
    EXPECT_TRUE(s.Tocando());
}

// The close question takes the window's activation, which pauses the game; "Não" goes on as
// the game was before it. P pauses and resumes as Pause does.
TEST(Pausa, NaoNaPerguntaDeSairVoltaComoEstavaEPTambemPausa) {
    AmbienteJogo a;
    a.Inicia();
    a.Dialogos.AoSair = [&] { a.Jogo->Desativada(); };
    a.Dialogos.ResultadoSair = 2;
    EXPECT_FALSE(a.Jogo->PodeFechar());
    EXPECT_FALSE(a.Jogo->EmPausa);
    EXPECT_TRUE(a.Jogo->Timer.Enabled());
    EXPECT_FALSE(a.Jogo->Letreiro->Visible && a.Jogo->Letreiro->Texto == "PAUSA");
    a.Aperta('P');
    EXPECT_TRUE(a.Jogo->EmPausa);
    EXPECT_EQ(a.Jogo->Letreiro->Texto, "PAUSA");
    EXPECT_FALSE(a.Jogo->PodeFechar());
    EXPECT_TRUE(a.Jogo->EmPausa) << "paused before the question, paused after it";
    EXPECT_FALSE(a.Jogo->Timer.Enabled());
    a.Aperta('P');
    EXPECT_FALSE(a.Jogo->EmPausa);
    EXPECT_TRUE(a.Jogo->Timer.Enabled());
}

TEST(Fechamento, SimExecutaOsArgumentosEEsperaOTitulo) {
    AmbienteJogo a({}, {"/disco/Tiraluz1", "@"});
    // Running the program makes the awaited title appear, which ends the wait that the close makes
    // for it.
    a.Sistema.AoExecutar = [&](const SistemaNulo::Execucao&) {
        a.Sistema.JanelasAlheias.insert(TFMain::TituloTiraluz);
    };
    a.Inicia();
    // Result 2 refuses the close: no program is run and the pointer stays hidden for the game to
    // go on.
    a.Dialogos.ResultadoSair = 2;
    EXPECT_FALSE(a.Jogo->PodeFechar());
    EXPECT_TRUE(a.Sistema.Execucoes.empty());
    EXPECT_FALSE(a.Cursor.Visivel());
    a.Dialogos.ResultadoSair = 1;
    EXPECT_TRUE(a.Jogo->PodeFechar());
    EXPECT_TRUE(a.Jogo->Fechando);
    EXPECT_FALSE(a.Jogo->Timer.Enabled());
    EXPECT_FALSE(a.Drivers.ultimo->Tocando());
    // The first argument is the program to run and the rest are passed on to it.
    EXPECT_EQ(a.Sistema.Execucoes,
              (std::vector<SistemaNulo::Execucao>{{"/disco/Tiraluz1", {"@"}}}));
    EXPECT_TRUE(a.Cursor.Visivel());
    EXPECT_EQ(a.Fins, 1);
    // The stopped music's end comes after the close: it plays nothing.
    a.Tique(20);
    // The sound notice passes through the queue, so it could still arrive after the close; the
    // count of one shows that it restarts nothing.
    EXPECT_EQ(a.Drivers.ultimo->Plays, 1);
}

TEST(Fechamento, SemArgumentosNadaExecutaEUmTituloQueNaoVemTemPrazo) {
    {
        // The block ends the first environment before the second one is built.
        AmbienteJogo a;
        a.Inicia();
        a.Dialogos.ResultadoSair = 1;
        EXPECT_TRUE(a.Jogo->PodeFechar());
        EXPECT_TRUE(a.Sistema.Execucoes.empty());
    }
    AmbienteJogo a({}, {"/disco/Tiraluz1", "@"});
    // The limit must be set before Inicia, which hands the configuration to the window.
    a.Config.EsperaTitulo = 1000;
    a.Inicia();
    a.Dialogos.ResultadoSair = 1;
    const uint32_t t0 = a.Relogio.Tique();
    // Nobody supplies the title this time, so the wait runs its full 1000 ms. The close still goes
    // through, and the program was run exactly once.
    EXPECT_TRUE(a.Jogo->PodeFechar());
    EXPECT_GE(a.Relogio.Tique() - t0, 1000u);
    EXPECT_EQ(a.Sistema.Execucoes.size(), 1u);
}

}  // namespace
}  // namespace tz::teste
