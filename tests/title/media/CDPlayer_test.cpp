#include "title/media/CDPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/null/MixerNulo.h"
#include "platform/sound/DiscoCD.h"
#include "platform/sound/DriverCDAudio.h"
#include "util/Temporario.h"

namespace tz {
namespace {

// A track whose file holds only its length in frames, as text; it decodes to silence.
class FaixaMuda : public DecodificadorFaixa {
  public:
    explicit FaixaMuda(int64_t quadros) : quadros_(quadros) {}
    int64_t Quadros() const override { return quadros_; }
    size_t Le(float* saida, size_t quadros) override {
        const size_t n = size_t(std::min<int64_t>(int64_t(quadros), quadros_ - lidos_));
        std::fill(saida, saida + 2 * n, 0.0f);
        lidos_ += int64_t(n);
        return n;
    }
    bool Falhou() const override { return false; }

  private:
    const int64_t quadros_;
    int64_t lidos_ = 0;
};

std::unique_ptr<DecodificadorFaixa> AbreFaixaMuda(const std::string& caminho, int) {
    std::ifstream f(caminho);
    int64_t quadros = 0;
    if (!(f >> quadros)) return nullptr;
    return std::make_unique<FaixaMuda>(quadros);
}

struct Provedor : ProvedorDriversMidia {
    Provedor(Mixer& m, FilaAvisos& a) : mixer(m), avisos(a) {}
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) override {
        ++criados;
        if (tipo != TMPDeviceTypes::dtCDAudio) return nullptr;
        auto d = std::make_unique<DriverCDAudio>(mixer, avisos, AbreFaixaMuda);
        ultimo = d.get();
        return d;
    }
    Mixer& mixer;
    FilaAvisos& avisos;
    int criados = 0;
    DriverCDAudio* ultimo = nullptr;
};

constexpr int64_t QuadrosCD = 588;  // sample frames a CD frame at 44.1 kHz

class CD : public ::testing::Test {
  protected:
    void Faixas(const std::vector<int64_t>& quadros) {
        std::filesystem::create_directories(programa.Caminho() / "cdaudio");
        for (size_t i = 0; i < quadros.size(); ++i)
            std::ofstream(programa / ("cdaudio/track" + std::string(i < 9 ? "0" : "") +
                                      std::to_string(i + 1) + ".wav"))
                << quadros[i];
    }
    int FontesCD() const {
        return int(std::count_if(mixer.Fontes.begin(), mixer.Fontes.end(),
                                 [](const auto& f) { return f.first == LinhaMixer::CD; }));
    }
    // What the mixer would take, a period at a time, waiting for the decoding thread.
    void Puxa(int64_t quadros) {
        std::vector<float> s(2 * 512);
        for (int64_t feito = 0; feito < quadros && !mixer.Fontes.empty(); feito += 512) {
            DriverCDAudio& d = *provedor.ultimo;
            while (d.Tocando() && d.QuadrosAdiantados() < 512 && !d.DecodificacaoNoFim())
                std::this_thread::yield();
            auto fonte = mixer.Fontes.front().second;
            if (fonte->Preenche(s.data(), 512) < 512) {
                mixer.Desconecta(fonte.get());
                fonte->AoTerminar();
            }
        }
    }

    teste::PastaTemporaria programa;
    MixerNulo mixer;
    FilaAvisos avisos;
    Provedor provedor{mixer, avisos};
    TCDPlayer cd{provedor, avisos, programa.Caminho().string()};
};

TEST_F(CD, SemFaixasAbreMasPosicionarETocarFalham) {
    cd.AbreCD();
    EXPECT_TRUE(cd.Aberto());
    EXPECT_EQ(cd.Error(), 0);
    cd.PosicionaFaixa(1);
    EXPECT_NE(cd.Error(), 0);
    cd.TocaCD();
    EXPECT_NE(cd.Error(), 0);
    EXPECT_FALSE(cd.Executando);
    EXPECT_EQ(FontesCD(), 0);
    EXPECT_EQ(cd.FaixaAtual(), 0);
    cd.FechaCD();
    EXPECT_FALSE(cd.Aberto());
}

TEST_F(CD, FaixaAtualContaOFimDaFaixaComoAProxima) {
    const int64_t comprimento4 = (200 * 75 + 40) * QuadrosCD;  // 03:20:40
    Faixas({44100, 44100, 44100, comprimento4, 44100});
    cd.PosicionaFaixa(4);
    ASSERT_EQ(cd.Error(), 0);
    EXPECT_EQ(cd.TimeFormat(), TMPTimeFormats::tfMSF);  // restored
    EXPECT_EQ(cd.FaixaAtual(), 4);
    cd.SetTimeFormat(TMPTimeFormats::tfTMSF);
    EXPECT_EQ(cd.TrackLength(4), tmsf::EmpacotaMSF({3, 20, 40}));
    cd.SetPosition(tmsf::EmpacotaTMSF(4, {3, 20, 0}));
    EXPECT_EQ(cd.FaixaAtual(), 5);
    cd.SetPosition(tmsf::EmpacotaTMSF(4, {3, 19, 74}));
    EXPECT_EQ(cd.FaixaAtual(), 4);
    EXPECT_EQ(cd.TimeFormat(), TMPTimeFormats::tfTMSF);
    EXPECT_EQ(TCDPlayer::SegundosEQuadros(tmsf::EmpacotaTMSF(2, {1, 5, 40})), 6540);
    EXPECT_EQ(TCDPlayer::SegundosEQuadros(cd.Position()), 19974);
    // A track the disc lacks: the seek fails and the position stays.
    cd.PosicionaFaixa(9);
    EXPECT_EQ(cd.Error(), erros_midia::ArquivoNaoEncontrado);
    EXPECT_NE(cd.ErrorMessage().find("cdaudio/track09."), std::string::npos) << cd.ErrorMessage();
    EXPECT_EQ(cd.Position(), tmsf::EmpacotaTMSF(4, {3, 19, 74}));
}

TEST_F(CD, OsComandosNaoDependemDoEstadoDoDispositivo) {
    Faixas({44100, 44100});
    // Closing and stopping a player never opened do nothing.
    cd.FechaCD();
    cd.ParaCD();
    EXPECT_EQ(provedor.criados, 0);
    // Playing a closed player opens it first.
    cd.TocaCD();
    EXPECT_TRUE(cd.Aberto());
    EXPECT_TRUE(cd.Executando);
    EXPECT_EQ(FontesCD(), 1);
    Puxa(10000);
    cd.TocaCD();  // again while playing: plays on, one source
    EXPECT_EQ(FontesCD(), 1);
    cd.Pause();
    EXPECT_EQ(cd.Mode(), TMPModes::mpPaused);
    EXPECT_EQ(FontesCD(), 0);
    EXPECT_EQ(provedor.ultimo->PosicaoAmostras(), 10240);
    cd.TocaCD();  // after a pause: on from where it stopped
    EXPECT_EQ(cd.Mode(), TMPModes::mpPlaying);
    Puxa(1024);
    EXPECT_EQ(provedor.ultimo->PosicaoAmostras(), 11264);
    cd.ParaCD();
    EXPECT_FALSE(cd.Executando);
    EXPECT_EQ(FontesCD(), 0);
    EXPECT_EQ(provedor.ultimo->PosicaoAmostras(), 11264);
    cd.FechaCD();
    EXPECT_FALSE(cd.Aberto());
    EXPECT_EQ(provedor.criados, 1);
}

// How the karaoke follows a song: seek to its track, play, and read the position until the
// track is left; on the last track the disc's end counts as leaving it.
TEST_F(CD, OCaraoqueSegueAFaixaAteSairDela) {
    Faixas({44100, 2 * 44100 + 30 * QuadrosCD, 44100});
    for (int faixa : {2, 3}) {
        SCOPED_TRACE(faixa);
        cd.PosicionaFaixa(faixa);
        cd.TocaCD();
        ASSERT_EQ(cd.Error(), 0);
        int64_t antes = -1;
        int passos = 0;
        while (cd.FaixaAtual() == faixa && passos++ < 1000) {
            cd.SetTimeFormat(TMPTimeFormats::tfTMSF);
            const int64_t t = TCDPlayer::SegundosEQuadros(cd.Position());
            EXPECT_GE(t, antes);
            antes = t;
            Puxa(512);
        }
        EXPECT_EQ(cd.FaixaAtual(), faixa + 1);
        // Left in the track's last part second (or at the disc's end), never before it.
        cd.SetTimeFormat(TMPTimeFormats::tfTMSF);
        EXPECT_GE(TCDPlayer::SegundosEQuadros(cd.Position()), faixa == 2 ? 200 : 100);
        EXPECT_GT(passos, 80);
        cd.ParaCD();
    }
    EXPECT_TRUE(provedor.ultimo->NoFim());
}

}  // namespace
}  // namespace tz
