// The actors one by one on sprites of the test's own art, the random draws and the passwords.
#include "game/Atores.h"

#include <gtest/gtest.h>

#include "AmbienteJogo.h"
#include "game/Aleatorio.h"
#include "game/Fases.h"
#include "game/Garoto.h"

namespace tz::teste {
namespace {

TEST(Aleatorio, SorteiosComoOGeradorDaPlataforma) {
    TAleatorio r([] { return 7u; });
    // seed 0 -> 1 -> 134775814: the upper half of n x seed.
    EXPECT_EQ(r.Sorteia(100), 0);
    // 100 x 134775814 is 13477581400, and dividing by 2^32 leaves 3. The first draw had only 100 x
    // 1 to divide, hence 0.
    EXPECT_EQ(r.Sorteia(100), 3);
    EXPECT_EQ(r.Semente, 134775814u);
    const uint32_t antes = r.Semente;
    // Zero and negative limits return 0 instead of failing, but they still use up a draw, so later
    // numbers shift.
    EXPECT_EQ(r.Sorteia(0), 0);
    EXPECT_EQ(r.Sorteia(-5), 0);
    EXPECT_NE(r.Semente, antes) << "a draw below nothing still moves the seed";
    // Reseeding takes the value of the source given to the constructor, 7 here, whatever the seed
    // had become.
    r.Ressemeia();
    EXPECT_EQ(r.Semente, 7u);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = r.Sorteia(640);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 640);
    }
    EXPECT_LT(TAleatorio::MilissegundosDoDia(), 86400000u);
}

TEST(Senhas, PalavrasESenhasComoODialogoAsCompara) {
    struct Caso {
        const char* texto;
        PedidoSenha::Palavra palavra;
        int fase;
    };
    using P = PedidoSenha::Palavra;
    // A result holds a phase or a word, or neither; phase 0 means no phase. Outer spaces and
    // letter case do not matter. Three extra letters after a tenth are ignored, while one extra
    // after a nine-letter password spoils it, which fits a comparison of the first ten characters.
    const Caso casos[] = {
        {"QOVRENTULA", P::Nenhuma, 1},
        {"  drovaskelt ", P::Nenhuma, 7},
        {"WISTROLUM", P::Nenhuma, 10},
        {"WISTROLUMX", P::Nenhuma, 0},
        {"CORVIDEMPAXYZ", P::Nenhuma, 9},
        {"aeronave", P::Aeronave, 0},
        {"TARTARUG", P::Tartarug, 0},
        {"LERD", P::Lerd, 0},
        {"LERDO", P::Nenhuma, 0},
        {"PADRAO", P::Padrao, 0},
        {"", P::Nenhuma, 0},
    };
    for (const Caso& c : casos) {
        const PedidoSenha p = ConfereSenha(c.texto);
        EXPECT_EQ(p.palavra, c.palavra) << c.texto;
        EXPECT_EQ(p.fase, c.fase) << c.texto;
    }
    // The words set the timer interval in milliseconds, so a larger number means a slower game.
    EXPECT_EQ(IntervaloDaPalavra(P::Tartarug), 500);
    EXPECT_EQ(IntervaloDaPalavra(P::Lerd), 250);
    EXPECT_EQ(IntervaloDaPalavra(P::Padrao), 67);
}

// The folder is declared before the path and the models, because the path is built from it. A
// model that fails to load ends the test in SetUp, before its body runs. The path ends in a slash
// since file names are appended directly.
struct Atores : ::testing::Test {
    void SetUp() override {
        EscreveArteJogo(pasta.Caminho().string());
        ASSERT_TRUE(modeloArvore.CarregaArquivo(arte + "arvore.spr"));
        ASSERT_TRUE(modeloBalao.CarregaArquivo(arte + "balao.spr"));
    }
    PastaTemporaria pasta;
    std::string arte = (pasta.Caminho() / "Jogo1" / "arte").string() + "/";
    TzSprite modeloArvore, modeloBalao;
};

TEST_F(Atores, ArvoreCresceUmEstagioPorRegaEQueimaAteONada) {
    TArvore t;
    t.Coloca(modeloArvore, 200, 455);
    EXPECT_FALSE(t.Visible);
    // Watering is set before planting on purpose: the 100 ticks must not count towards the growth
    // that is timed next.
    t.Regada = true;
    for (int i = 0; i < 100; ++i) t.AvancaArvore();
    EXPECT_EQ(t.Estagio, 0) << "watering an unplanted place does nothing";
    t.Plantada = true;
    // Growth takes 74 ticks from the planting: nothing shows after 73, and the next one brings
    // stage 1 and uses up the watering.
    for (int i = 0; i < 73; ++i) t.AvancaArvore();
    EXPECT_EQ(t.Estagio, 0);
    t.AvancaArvore();
    EXPECT_EQ(t.Estagio, 1);
    EXPECT_TRUE(t.Visible);
    EXPECT_FALSE(t.Regada);
    for (int i = 0; i < 300; ++i) t.AvancaArvore();
    EXPECT_EQ(t.Estagio, 1) << "each stage waits for its own watering";
    // Each watering now adds two stages after 74 ticks. The frame number is the stage halved, so
    // 3, 5, 7 and 9 show NOR_01 to NOR_04, and the foot of the tree stays where it was placed.
    for (int estagio : {3, 5, 7, 9}) {
        t.Regada = true;
        for (int i = 0; i < 74; ++i) t.AvancaArvore();
        EXPECT_EQ(t.Estagio, estagio);
        EXPECT_EQ(t.PegaFrame(t.Frame).Nome, "NOR_0" + std::to_string(estagio / 2));
        EXPECT_EQ(t.AchaPonto("0"), (Ponto{200, 455}));
    }
    t.PegaFogo();
    EXPECT_EQ(t.Estagio, 10);
    std::vector<std::string> vistos;
    // The name is read after each advance, so the eighth entry already belongs to the tree that
    // has burnt down; the seven before it were seen while the stage was still 10.
    while (t.Estagio == 10) {
        t.AvancaArvore();
        vistos.push_back(t.PegaFrame(t.Frame).Nome);
    }
    EXPECT_EQ(vistos.size(), 8u);
    EXPECT_EQ(vistos[6], "QUE_21");
    EXPECT_EQ(vistos.back(), "NOR_00") << "the last burning frame is never shown";
    EXPECT_EQ(t.Estagio, 0);
    EXPECT_FALSE(t.Plantada);
    EXPECT_FALSE(t.Visible);
    // Fire on an empty place only restarts the count.
    t.Contador = 5;
    t.PegaFogo();
    EXPECT_EQ(t.Estagio, 0);
    EXPECT_EQ(t.Contador, 0);
}

TEST_F(Atores, BalaoQuicaNaBordaEOSoproSegueADistancia) {
    TBalao b;
    b.ColocaBalao(modeloBalao);
    b.DefineVisivel(true);
    b.PosicaoX = 639.5f;
    b.VelX = 0.5f;
    // The balloon is already past the edge, so its speed turns round and loses a little: 0.5
    // becomes -0.49.
    b.AvancaBalao();
    EXPECT_LT(b.VelX, 0) << "past 639 it bounces";
    EXPECT_FLOAT_EQ(b.VelX, -0.49f);

    struct Caso {
        float x;
        float velX, velY;
    };
    // The boy's anchor at 300; the balloon starts at rest.
    const Caso casos[] = {
        {300.0f, 0.0f, -10.0f}, {319.9f, 0.0f, -10.0f}, {320.0f, 2.0f, -5.0f},
        {281.0f, 0.0f, -10.0f}, {280.0f, -2.0f, -5.0f}, {369.0f, 2.0f, -5.0f},
        {370.0f, 0.0f, 0.0f},   {230.0f, 0.0f, 0.0f},   {231.0f, -2.0f, -5.0f},
    };
    // What counts is the distance from 300. Under 20 px the balloon goes straight up at 10, from
    // 20 to 69 it goes sideways at 2 and up at 5, and from 70 on nothing happens. The speeds are
    // cleared for each case so that no push carries over.
    for (const Caso& c : casos) {
        b.PosicaoX = c.x;
        b.VelX = 0;
        b.VelY = 0;
        b.Empurra(Ponto{300, 455}, 1);
        EXPECT_FLOAT_EQ(b.VelX, c.velX) << c.x;
        EXPECT_FLOAT_EQ(b.VelY, c.velY) << c.x;
    }
    // Blown straight up it rises, stops under the top edge, and falls again.
    b.PosicaoX = 300;
    b.PosicaoY = 100;
    b.VelX = 0;
    b.VelY = -10;
    b.Vida = 1000;
    float menor = 1000;
    // The smallest Y is kept along the way, since the last position alone would show the fall but
    // not where the rise stopped.
    for (int i = 0; i < 40; ++i) {
        b.AvancaBalao();
        menor = std::min(menor, b.PosicaoY);
    }
    EXPECT_FLOAT_EQ(menor, 11.0f);
    EXPECT_GT(b.PosicaoY, 11.0f);
}

TEST_F(Atores, BalaoEscondidoEstourandoTerminaOEstouroDepoisDoLancamento) {
    TBalao b;
    b.ColocaBalao(modeloBalao);
    TAleatorio r([] { return 99u; });
    // The source gives 99 every time, so a launch that reseeds draws the same colour again. The
    // arguments 40 and 10 give a top speed from 0.40 to just under 0.50.
    b.LancaBalao(40, 10, r);
    const int cor = b.Cor;
    EXPECT_GE(b.VelMaxima, 0.40f);
    EXPECT_LT(b.VelMaxima, 0.50f);
    b.AvancaBalao();
    b.Estoura();
    b.AvancaBalao();
    b.AvancaBalao();
    EXPECT_EQ(b.PassoEstouro, 2);
    b.DefineVisivel(false);  // a phase start
    b.LancaBalao(40, 10, r);
    EXPECT_EQ(b.Cor, cor) << "the same seed gives the same colour";
    // The launch does not reset the burst. Two steps were done before it, so this third one shows
    // frame 04, and two more end the burst and hide the balloon.
    b.AvancaBalao();
    char esperado[16];
    std::snprintf(esperado, sizeof esperado, "BL%d_04", b.Cor);
    EXPECT_EQ(b.PegaFrame(b.Frame).Nome, esperado);
    b.AvancaBalao();
    b.AvancaBalao();
    EXPECT_FALSE(b.Visible);
    EXPECT_EQ(b.Estourando, 0);
}

TEST_F(Atores, CobraSemVoltasCruzaUmaVezEComVoltasVoltaDepoisDoGaroto) {
    TecladoNulo teclado;
    TGaroto g(arte, teclado);
    g.PosX = 300;
    Tcobra c(arte);
    c.Alvo = &g;
    c.Direcao = 1;
    c.Voltas = 0;
    c.Parte();
    int tiques = 0;
    // With no turns left the snake keeps its direction until it goes inactive. The limit only
    // stops the test if it never does.
    while (c.Ativa == 1 && tiques < 1000) {
        c.AvancaCobra();
        ++tiques;
        ASSERT_EQ(c.Direcao, 1);
    }
    EXPECT_EQ(tiques, 64);
    EXPECT_FALSE(c.Visible);

    c.Direcao = 1;
    // With the boy at 300 and a distance of 100 the limit is 400; the snake is at 410 when the
    // loop sees the turn, which also uses up the only one allowed.
    c.Voltas = 1;
    c.DistanciaVolta = 100;
    c.Parte();
    while (c.Direcao == 1) c.AvancaCobra();
    EXPECT_EQ(c.CobraX, 410) << "turns once more than 100 px past the boy";
    EXPECT_TRUE(c.Espelhado);
    EXPECT_EQ(c.Voltas, 0);
}

TEST_F(Atores, DirigivelAtravessaEmQuatrocentosEVinteTiques) {
    TAleatorio r([] { return 5u; });
    TDirigivel d(arte, r);
    d.PreparaDirigivel();
    d.EsperaDirigivel = 3;
    d.AvancaDirigivel();
    d.AvancaDirigivel();
    EXPECT_FALSE(d.Visible);
    d.AvancaDirigivel();
    EXPECT_TRUE(d.Visible);
    EXPECT_GE(d.DirY, 40);
    EXPECT_LT(d.DirY, 190);
    // The count starts at 1 because the advance that made the airship appear belongs to the
    // crossing; 420 more follow.
    int tiques = 1;
    std::vector<int> frames;
    while (d.Visible) {
        frames.push_back(d.Frame);
        d.AvancaDirigivel();
        ++tiques;
    }
    EXPECT_EQ(tiques, 421);
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 6),
              (std::vector<int>{0, 1, 1, 2, 2, 3}));
    // On leaving, the airship draws a new wait, so it does not come straight back.
    EXPECT_GE(d.EsperaDirigivel, 1000);
}

}  // namespace
}  // namespace tz::teste
