// Whole phases played through the main window on the null backends: a player that steers the
// boy by the keys, whose keys are recorded tick by tick and replayed.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "AmbienteJogo.h"
#include "engine/TzText.h"
#include "game/Atores.h"
#include "game/Garoto.h"
#include "platform/Teclado.h"

namespace tz::teste {
namespace {

using namespace vk;
using RoteiroTeclas = std::vector<std::set<uint16_t>>;
constexpr int Xs[] = {95, 200, 305, 410, 515};

// Steers the boy towards goals, one tick at a time, and keeps the keys it held at each tick.
class Jogador {
  public:
    explicit Jogador(AmbienteJogo& a) : a_(a) {}
    TGaroto& g() const { return *a_.Jogo->Garoto; }

    void Passo(const std::set<uint16_t>& teclas) {
        ASSERT_LT(Roteiro.size(), 20000u) << "the player never reached its goal";
        a_.Segura(teclas);
        Roteiro.push_back(teclas);
        SementesAntes = a_.Jogo->Sementes;
        a_.Tique();
        Resumos.push_back(Resumo(a_.Jogo->Estado()));
    }
    void Espera(int n) {
        for (int i = 0; i < n; ++i) Passo({});
    }
    void Parar() {
        Passo({});
        while (g().Atividade != atParado && g().Atividade != atMorrendo) Passo({});
    }
    // Ends within a step or two of x, facing the way it walked.
    void AndaAte(int x) {
        const uint16_t k = x > g().PosX ? VK_RIGHT : VK_LEFT;
        if (g().Direcao != (k == VK_RIGHT ? 1 : -1)) Toque(k);
        while (k == VK_RIGHT ? g().PosX < x - 20 : g().PosX > x + 20) Passo({k});
        Parar();
    }
    void Toque(uint16_t k) {
        Passo({k});
        Parar();
    }
    void PegaSemente() {
        while (g().PosX > 50) Passo({VK_LEFT});
        Parar();
        while (!g().ComSemente) Passo({VK_CONTROL});
        Parar();
    }
    void Joga() {
        while (g().ComSemente) Passo({VK_SPACE});
        Parar();
    }
    void PegaRegador() {
        AndaAte(260);
        while (g().PosX < 300) Toque(VK_RIGHT);
        while (!g().ComRegador) Passo({VK_CONTROL});
        Parar();
    }
    void Rega() {
        const int agua = g().Agua;
        while (g().Agua == agua) Passo({VK_SPACE});
        Parar();
    }
    void Enche() {
        while (g().Atividade != atEnchendo) Passo({VK_RIGHT});
        while (g().Agua < 10) Passo({VK_RIGHT});
        Parar();
    }
    // Waters the five trees once, from the left facing right or from the right facing left.
    void RodadaDeRega(bool daEsquerda) {
        for (int i = 0; i < 5; ++i) {
            const int x = daEsquerda ? Xs[i] - 30 : Xs[4 - i] + 30;
            AndaAte(x);
            Rega();
        }
        while (true) {
            bool regada = false;
            for (TArvore* t : a_.Jogo->Arvores) regada = regada || t->Regada;
            if (!regada) break;
            Passo({});
        }
    }

    RoteiroTeclas Roteiro;
    std::vector<uint64_t> Resumos;
    int16_t SementesAntes = 0;

  private:
    AmbienteJogo& a_;
};

void JogaFase1(Jogador& j, AmbienteJogo& a) {
    for (int i = 0; i < 5; ++i) {
        j.PegaSemente();
        j.AndaAte(Xs[i] - 30);
        j.Joga();
        ASSERT_TRUE(a.Jogo->Arvores[static_cast<size_t>(i)]->Plantada) << i;
    }
    j.PegaRegador();
    j.RodadaDeRega(true);
    j.RodadaDeRega(false);
    j.Enche();
    j.RodadaDeRega(false);
    j.RodadaDeRega(true);
    j.Enche();
    while (a.Jogo->Fase == 1) {
        j.RodadaDeRega(false);
        if (j.Roteiro.size() > 20000) break;
    }
}

TEST(Partida, Fase1VencidaComQuinzeSementesDeSobraEReplayIgual) {
    AmbienteJogo a(SemFogo());
    a.Inicia();
    Jogador j(a);
    JogaFase1(j, a);
    ASSERT_EQ(a.Jogo->Fase, 2);
    EXPECT_EQ(j.SementesAntes, 15) << "five seeds for five trees";
    EXPECT_EQ(a.Jogo->Vidas, 5);
    EXPECT_EQ(a.Jogo->Sementes, 20) << "phase 2 starts with its own bag";
    EXPECT_EQ(a.Jogo->Letreiro->Texto, "FASE 2");
    for (TArvore* t : a.Jogo->Arvores) EXPECT_EQ(t->Estagio, 0);

    // The same keys at the same ticks give the same states, byte for byte.
    AmbienteJogo b(SemFogo());
    b.Inicia();
    std::vector<uint64_t> resumos;
    for (const auto& teclas : j.Roteiro) {
        b.Segura(teclas);
        b.Tique();
        resumos.push_back(Resumo(b.Jogo->Estado()));
    }
    EXPECT_EQ(resumos, j.Resumos);
    EXPECT_EQ(b.Jogo->Fase, 2);
    // Pinned: a change that alters play (a draw, a step, a frame) shows here.
    EXPECT_EQ(j.Resumos.back(), 0x3c497810f56dfc03ull)
        << std::hex << j.Resumos.back() << " after " << std::dec << j.Roteiro.size() << " ticks";
}

TEST(Partida, MorteNoTiqueEmQueAsSementesNaoBastam) {
    AmbienteJogo a(SemFogo());
    a.Inicia();
    Jogador j(a);
    // Seeds thrown at the left edge, facing left, land far from every place and are lost.
    for (int i = 0; i < 15; ++i) {
        j.PegaSemente();
        j.Joga();
    }
    EXPECT_EQ(a.Jogo->Sementes, 5);
    j.Espera(3);
    EXPECT_NE(j.g().Atividade, atMorrendo) << "five seeds still make five trees";
    j.PegaSemente();
    while (j.g().ComSemente) j.Passo({VK_SPACE});
    // The throw's tick still counts the seed in the air; its landing far away is seen at once.
    EXPECT_NE(j.g().Atividade, atMorrendo);
    j.Passo({});
    EXPECT_EQ(j.g().Atividade, atMorrendo);
    EXPECT_EQ(a.Jogo->Vidas, 5);
    j.Espera(60);
    EXPECT_EQ(a.Jogo->Vidas, 4) << "the death ends after its 60 ticks";
    EXPECT_EQ(a.Jogo->Sementes, 20);
    EXPECT_EQ(j.g().Atividade, atParado);
}

TEST(Partida, AUltimaSementeJogadaNumLugarNaoMata) {
    AmbienteJogo a(SemFogo());
    a.Inicia();
    Jogador j(a);
    for (int i = 0; i < 15; ++i) {
        j.PegaSemente();
        j.Joga();
    }
    // Five seeds for five places: each throw that lands keeps the count whole.
    for (int i = 0; i < 5; ++i) {
        j.PegaSemente();
        j.AndaAte(Xs[i] - 30);
        j.Joga();
        ASSERT_NE(j.g().Atividade, atMorrendo) << i;
    }
    EXPECT_EQ(a.Jogo->Sementes, 0);
    j.Espera(5);
    EXPECT_NE(j.g().Atividade, atMorrendo);
}

struct Fase3 : ::testing::Test {
    void SetUp() override {
        a.Inicia();
        a.Dialogos.TextoSenha = "TUNDELIVAR";
        a.Dialogos.ResultadoSenha = 1;
        a.Aperta(VK_F2);
        ASSERT_EQ(a.Jogo->Fase, 3);
    }
    AmbienteJogo a{SemFogo()};
};

TEST_F(Fase3, ACobraMataOGarotoParado) {
    Jogador j(a);
    int tiques = 0;
    while (!a.Jogo->Cobra->Visible) {
        j.Passo({});
        ++tiques;
    }
    EXPECT_EQ(tiques, 2001) << "2000 ticks of waiting, then the snake starts";
    EXPECT_EQ(a.Jogo->Cobra->Direcao, -1) << "the boy stands left of the middle";
    while (j.g().Atividade != atMorrendo) j.Passo({});
    EXPECT_EQ(a.Jogo->Cobra->CobraX, 210);
}

TEST_F(Fase3, OPuloNaHoraCertaPassaSobreACobra) {
    Jogador j(a);
    while (!(a.Jogo->Cobra->Visible && a.Jogo->Cobra->CobraX == 270)) j.Passo({});
    j.Passo({VK_UP});
    for (int i = 0; i < 20; ++i) {
        j.Passo({});
        ASSERT_NE(j.g().Atividade, atMorrendo)
            << "tick " << i << " snake at " << a.Jogo->Cobra->CobraX;
    }
    EXPECT_LT(a.Jogo->Cobra->CobraX, 100);
    EXPECT_EQ(a.Jogo->Vidas, 5);
}

TEST(Partida, FimDeJogoEUmaTeclaRecomecaNaFase1) {
    AmbienteJogo a;
    a.Inicia();
    a.Jogo->Fase = 4;
    a.Jogo->Vidas = 0;
    a.Jogo->Garoto->Morre();
    a.Tique(60);
    EXPECT_EQ(a.Jogo->Vidas, -1);
    EXPECT_TRUE(a.Jogo->FimDeJogo);
    EXPECT_FALSE(a.Jogo->Timer.Enabled());
    EXPECT_TRUE(a.Jogo->Letreiro->Visible);
    EXPECT_EQ(a.Jogo->Letreiro->Texto, "FIM DE JOGO");
    EXPECT_EQ(a.Jogo->Letreiro->Left, 270);
    // Pause does nothing now, and starts nothing.
    a.Aperta(VK_PAUSE);
    EXPECT_FALSE(a.Jogo->EmPausa);
    EXPECT_TRUE(a.Jogo->FimDeJogo);
    a.Aperta(VK_SPACE);
    EXPECT_FALSE(a.Jogo->FimDeJogo);
    EXPECT_EQ(a.Jogo->Fase, 1);
    EXPECT_EQ(a.Jogo->Vidas, 5);
    EXPECT_TRUE(a.Jogo->Timer.Enabled());
    EXPECT_EQ(a.Jogo->Letreiro->Texto, "FASE 1");
}

TEST(Partida, Fase10VencidaVoltaAFase1ComAsMesmasVidasEACenaSeMove) {
    AmbienteJogo a;
    a.Inicia();
    a.Dialogos.TextoSenha = "wistrolum";
    a.Dialogos.ResultadoSenha = 1;
    a.Aperta(VK_F2);
    ASSERT_EQ(a.Jogo->Fase, 10);
    a.Jogo->Vidas = 3;
    for (TArvore* t : a.Jogo->Arvores) t->Estagio = 9;
    const uint64_t antes = a.Jogo->TiquesExecutados();
    const uint32_t inicio = a.Relogio.Tique();
    a.Tique();
    EXPECT_EQ(a.Jogo->Fase, 1);
    EXPECT_EQ(a.Jogo->Vidas, 3);
    EXPECT_GE(a.Relogio.Tique() - inicio, 5000u);
    // About 75 ticks ran inside the five seconds.
    EXPECT_GE(a.Jogo->TiquesExecutados() - antes, 70u);
    EXPECT_FALSE(a.Jogo->FaseVencida);
}

}  // namespace
}  // namespace tz::teste
