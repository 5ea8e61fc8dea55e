// The CD device's positions, plays and errors, the same on the disc's track files and on a
// CD image that holds the same tracks after its data track.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/cdio/DiscoCdio.h"
#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/sound/DiscoCD.h"
#include "platform/sound/DriverCDAudio.h"
#include "platform/sound/FaixaDisco.h"
#include "platform/sound/MixerSoftware.h"
#include "tools/disco/ImagensDisco.h"
#include "util/MisturaCD.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

constexpr int Taxa = 44100;
constexpr int64_t QuadroCD = 588;  // sample frames in a CD frame: a CD's tracks are whole ones

// Each track says where it is: the left channel is its number x 2000, the right one counts its
// frames (modulo 20000).
int16_t Esquerdo(int faixa) {
    return int16_t(faixa * 2000);
}
int16_t Direito(int64_t quadro) {
    return int16_t(quadro % 20000);
}

enum class Fonte { Arquivos, ImagemCD };

class CDNasDuasFontes : public ::testing::TestWithParam<Fonte> {
  protected:
    CDNasDuasFontes() { mixer.DefineVolume(LinhaMixer::AltoFalantes, 100); }

    // The tracks, in CD frames, as files or as the image; the disc's path for the device.
    std::string Disco(const std::vector<int64_t>& quadrosCD) {
        const fs::path pasta = t.Caminho() / "disco";
        fs::create_directories(pasta / "cdaudio");
        std::vector<fs::path> waves;
        for (size_t i = 0; i < quadrosCD.size(); ++i) {
            const int n = int(i) + 1;
            std::vector<int16_t> a(size_t(2 * quadrosCD[i] * QuadroCD));
            for (size_t q = 0; q < a.size() / 2; ++q) {
                a[2 * q] = Esquerdo(n);
                a[2 * q + 1] = Direito(int64_t(q));
            }
            char nome[32];
            std::snprintf(nome, sizeof nome, "cdaudio/track%02d.wav", n);
            teste::Grava((pasta / nome).string(), teste::WaveEstereo16(a, Taxa));
            waves.push_back(pasta / nome);
        }
        if (GetParam() == Fonte::Arquivos) return pasta.string();
        std::ofstream(pasta / "LEIA.TXT") << "dados";
        disco::EscreveIso(pasta, t.Caminho() / "dados.iso", false, {"cdaudio"});
        const fs::path cue = t.Caminho() / "disco.cue";
        disco::EscreveCueBin(t.Caminho() / "dados.iso", waves, cue);
        fs::remove_all(pasta);  // only the image is left
        montagem = MontaDisco(cue.string());
        return cue.string();
    }

    std::vector<int16_t> Mistura(size_t quadros) { return teste::MisturaCD(cd, mixer, quadros); }

    static int64_t TMSF(int faixa, int m = 0, int s = 0, int q = 0) {
        return tmsf::EmpacotaTMSF(faixa, {m, s, q});
    }

    teste::PastaTemporaria t;
    std::unique_ptr<MontagensDisco::Montagem> montagem;
    MixerSoftware mixer{Taxa};
    FilaAvisos avisos;
    DriverCDAudio cd{mixer, avisos, AbreFaixaDisco(AbreFaixaCD)};
    int terminou = 0;
    std::function<void()> aoTerminar = [this] { ++terminou; };
};

#define EXPECT_AMOSTRA(v, esperado) EXPECT_NEAR(int(v), int(esperado), 1)

TEST_P(CDNasDuasFontes, PosicoesEComprimentosNosTresFormatos) {
    ASSERT_EQ(cd.Abre(Disco({150, 75, 90})), 0);  // 2 s, 1 s, 1.2 s
    EXPECT_EQ(cd.Faixas(), 3);
    EXPECT_EQ(cd.InicioFaixa(2), tmsf::EmpacotaMSF({0, 2, 0}));
    EXPECT_EQ(cd.Comprimento(), tmsf::EmpacotaMSF({0, 4, 15}));
    ASSERT_EQ(cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF), 0);
    EXPECT_EQ(cd.InicioFaixa(3), TMSF(3));
    EXPECT_EQ(cd.ComprimentoFaixa(3), tmsf::EmpacotaMSF({0, 1, 15}));
    EXPECT_EQ(cd.ComprimentoFaixa(4), 0);
    ASSERT_EQ(cd.DefineFormatoTempo(TMPTimeFormats::tfMilliseconds), 0);
    EXPECT_EQ(cd.InicioFaixa(3), 3000);
    EXPECT_EQ(cd.ComprimentoFaixa(3), 1200);

    // Refused places change nothing.
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    ASSERT_EQ(cd.Posiciona(TMSF(2, 0, 0, 10)), 0);
    const int64_t antes = cd.PosicaoAmostras();
    for (int64_t p :
         {TMSF(0, 0, 1), TMSF(1, 0, 60), TMSF(1, 0, 0, 75), TMSF(2, 0, 1, 1), int64_t(-1)}) {
        EXPECT_EQ(cd.Posiciona(p), erros_midia::ForaDoIntervalo) << std::hex << p;
        EXPECT_EQ(cd.PosicaoAmostras(), antes);
    }
    EXPECT_EQ(cd.Posiciona(TMSF(4)), erros_midia::ArquivoNaoEncontrado);
    EXPECT_EQ(cd.PosicaoAmostras(), antes);
    EXPECT_EQ(cd.Posiciona(TMSF(2, 0, 1, 0)), 0);  // the very end of a track
}

TEST_P(CDNasDuasFontes, TocaAtravessaAsFaixasPausaEContinuaNoMesmoQuadro) {
    ASSERT_EQ(cd.Abre(Disco({150, 75})), 0);
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    ASSERT_EQ(cd.Posiciona(TMSF(1, 0, 1, 70)), 0);  // 5 CD frames before track 2
    EXPECT_EQ(cd.PosicaoAmostras(), 145 * QuadroCD);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    auto s = Mistura(6000);
    EXPECT_AMOSTRA(s[1], Direito(145 * QuadroCD));
    EXPECT_AMOSTRA(s[2 * 2939], Esquerdo(1));
    EXPECT_AMOSTRA(s[2 * 2940], Esquerdo(2));
    EXPECT_AMOSTRA(s[2 * 2940 + 1], 0);
    EXPECT_EQ(cd.Posicao(), TMSF(2, 0, 0, (6000 - 2940) / 588));
    ASSERT_EQ(cd.Pausa(), 0);
    EXPECT_EQ(cd.PosicaoAmostras(), 145 * QuadroCD + 6000);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    s = Mistura(75 * QuadroCD);
    EXPECT_AMOSTRA(s[1], Direito(6000 - 2940));
    EXPECT_FALSE(cd.Tocando());
    EXPECT_EQ(cd.Posicao(), TMSF(2, 0, 1, 0));
    mixer.ColheTerminadas();
    avisos.EntregaNotificacoes();
    EXPECT_EQ(terminou, 1);
}

TEST_P(CDNasDuasFontes, SemDiscoOuSemAFaixa) {
    EXPECT_EQ(cd.Abre((t.Caminho() / "nada").string()), erros_midia::DispositivoNaoPronto);
    ASSERT_EQ(cd.Abre(Disco({75})), 0);
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    EXPECT_EQ(cd.Posiciona(TMSF(2)), erros_midia::ArquivoNaoEncontrado);
    EXPECT_EQ(cd.Posiciona(TMSF(1)), 0);
}

INSTANTIATE_TEST_SUITE_P(, CDNasDuasFontes, ::testing::Values(Fonte::Arquivos, Fonte::ImagemCD),
                         [](const auto& i) {
                             return i.param == Fonte::Arquivos ? "ArquivosDeFaixa" : "ImagemCueBin";
                         });

// A CD image cut inside a track: the track keeps the length the sheet gives it (the next
// track's start), plays up to the cut and then goes on in silence to its end; the tracks wholly
// past the cut are not on the disc; the device ends as it does at the disc's end.
TEST(CDNaImagemCortada, FaixaIlegivelSegueEmSilencioAteOFim) {
    teste::PastaTemporaria t;
    std::vector<fs::path> waves;
    for (int n = 1; n <= 2; ++n) {
        std::vector<int16_t> a(size_t(2 * 150 * QuadroCD));
        for (size_t q = 0; q < a.size() / 2; ++q) {
            a[2 * q] = Esquerdo(n);
            a[2 * q + 1] = 1;
        }
        waves.push_back(t.Caminho() / ("t" + std::to_string(n) + ".wav"));
        teste::Grava(waves.back().string(), teste::WaveEstereo16(a, Taxa));
    }
    fs::create_directories(t.Caminho() / "d");
    std::ofstream(t.Caminho() / "d" / "A.TXT") << "a";
    disco::EscreveIso(t.Caminho() / "d", t.Caminho() / "dados.iso", false);
    const fs::path cue = t.Caminho() / "disco.cue";
    disco::EscreveCueBin(t.Caminho() / "dados.iso", waves, cue);
    // Track 2 and the second half of track 1 are gone.
    const auto inteiro = fs::file_size(fs::path(cue).replace_extension(".bin"));
    fs::resize_file(fs::path(cue).replace_extension(".bin"), inteiro - (150 + 75) * 2352);
    const auto m = MontaDisco(cue.string());

    MixerSoftware mixer{Taxa};
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
    FilaAvisos avisos;
    DriverCDAudio cd{mixer, avisos, AbreFaixaDisco(AbreFaixaCD)};
    ASSERT_EQ(cd.Abre(cue.string()), 0);
    ASSERT_EQ(cd.Faixas(), 1);
    EXPECT_EQ(cd.TotalAmostras(), 150 * QuadroCD);
    const int64_t total = cd.TotalAmostras();
    int terminou = 0;
    ASSERT_EQ(cd.Toca([&] { ++terminou; }), 0);
    const std::vector<int16_t> s = teste::MisturaCD(cd, mixer, size_t(total + 4096));
    EXPECT_FALSE(cd.Tocando());
    EXPECT_EQ(cd.PosicaoAmostras(), total);
    EXPECT_AMOSTRA(s[2 * 100], Esquerdo(1));
    EXPECT_AMOSTRA(s[2 * size_t(70 * QuadroCD)], Esquerdo(1));
    EXPECT_EQ(s[2 * size_t(total - 100)], 0);  // silence where the image ends
    mixer.ColheTerminadas();
    avisos.EntregaNotificacoes();
    EXPECT_EQ(terminou, 1);
}

}  // namespace
}  // namespace tz
