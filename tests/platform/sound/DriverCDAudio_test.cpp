/*
 * Writes small wave tracks into a temporary disc folder, plays them through the driver into a
 * software mixer and compares the mixed samples and reported positions with exact frame counts.
 * Time moves only when a test asks for a mix, so nothing here depends on a real clock. The end of
 * a play goes from the mixer into a notice queue, and the callback runs when the test delivers
 * that queue. Other tests cover refused seeks, missing or damaged tracks, and the CD line's volume
 * and balance.
 */
#include "platform/sound/DriverCDAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/sound/DiscoCD.h"
#include "platform/sound/MixerSoftware.h"
#include "util/MisturaCD.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// Tracks and mixer share this rate, so one mixed frame is one frame of the track. A CD frame, 1/75
// s, is 588 of them.
constexpr int Taxa = 44100;

// Every track says where it is: the left channel is its number x 2000, the right one counts
// the frames of the track (modulo 20000).
int16_t Esquerdo(int faixa) {
    // Fits int16_t up to track 16, which gives 32000.
    return int16_t(faixa * 2000);
}
// The modulo keeps the value inside int16_t: frame 105840 reads 5840.
int16_t Direito(int64_t quadro) {
    return int16_t(quadro % 20000);
}

// Holds a disc folder, mixer, notice queue and driver for each test. The tracks must be written
// with Faixa before cd.Abre, which is what finds them.
class CDTeste : public ::testing::Test {
  protected:
    CDTeste() {
        mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
        std::filesystem::create_directories(disco.Caminho() / "cdaudio");
    }

    void Faixa(int n, int64_t quadros, const std::string& nome = {}) {
        std::vector<int16_t> a(size_t(2 * quadros));
        for (int64_t q = 0; q < quadros; ++q) {
            a[size_t(2 * q)] = Esquerdo(n);
            a[size_t(2 * q + 1)] = Direito(q);
        }
        char padrao[16];
        std::snprintf(padrao, sizeof padrao, "track%02d.wav", n);
        teste::Grava(Arquivo(nome.empty() ? padrao : nome), teste::WaveEstereo16(a, Taxa));
    }
    // Also takes a name without extension, as in the path the driver reports for a track it could
    // not find.
    std::string Arquivo(const std::string& nome) { return disco / ("cdaudio/" + nome); }

    std::vector<int16_t> Mistura(size_t quadros) { return teste::MisturaCD(cd, mixer, quadros); }

    int64_t TMSF(int faixa, int m = 0, int s = 0, int q = 0) {
        return tmsf::EmpacotaTMSF(faixa, {m, s, q});
    }

    teste::PastaTemporaria disco;
    MixerSoftware mixer{Taxa};
    FilaAvisos avisos;
    // Built on the mixer and the queue, so it is declared after both and destroyed before them.
    DriverCDAudio cd{mixer, avisos, AbreFaixaCD};
    int terminou = 0;
    std::function<void()> aoTerminar = [this] { ++terminou; };
};

// The output gives back 32767/32768 of a sample.
#define EXPECT_AMOSTRA(v, esperado) EXPECT_NEAR(int(v), int(esperado), 1)

TEST_F(CDTeste, PosicoesEComprimentosNosTresFormatos) {
    Faixa(1, 110250);  // 2.5 s: 187.5 CD frames
    Faixa(2, 44100);
    Faixa(3, 52920);  // 1.2 s
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    EXPECT_EQ(cd.Faixas(), 3);
    EXPECT_EQ(cd.FormatoTempo(), TMPTimeFormats::tfMSF);
    EXPECT_EQ(cd.InicioFaixa(2), tmsf::EmpacotaMSF({0, 2, 37}));
    EXPECT_EQ(cd.Comprimento(), tmsf::EmpacotaMSF({0, 4, 52}));

    ASSERT_EQ(cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF), 0);
    EXPECT_EQ(cd.Posicao(), TMSF(1));
    EXPECT_EQ(cd.InicioFaixa(2), TMSF(2));
    // Lengths read in TMSF come back as MSF.
    EXPECT_EQ(cd.ComprimentoFaixa(1), tmsf::EmpacotaMSF({0, 2, 37}));
    EXPECT_EQ(cd.ComprimentoFaixa(3), tmsf::EmpacotaMSF({0, 1, 15}));
    EXPECT_EQ(cd.Comprimento(), tmsf::EmpacotaMSF({0, 4, 52}));
    // A track past the last has length zero rather than an error code.
    EXPECT_EQ(cd.ComprimentoFaixa(4), 0);

    ASSERT_EQ(cd.DefineFormatoTempo(TMPTimeFormats::tfMilliseconds), 0);
    // Tracks 1 and 2 hold 154350 samples, 3500 ms at 44100 Hz.
    EXPECT_EQ(cd.InicioFaixa(3), 3500);
    EXPECT_EQ(cd.ComprimentoFaixa(3), 1200);
    // A refused format leaves the one in use as it was.
    EXPECT_EQ(cd.DefineFormatoTempo(TMPTimeFormats::tfFrames), erros_midia::FormatoTempoInvalido);
    EXPECT_EQ(cd.FormatoTempo(), TMPTimeFormats::tfMilliseconds);
}

TEST_F(CDTeste, TocaAtravessaAsFaixasEParaNoFimDaUltima) {
    Faixa(1, 110250);
    Faixa(2, 44100);
    Faixa(3, 52920);
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    ASSERT_EQ(cd.Posiciona(TMSF(1, 0, 2, 30)), 0);  // 2.4 s: 4410 frames before track 2
    // 2 s and 30 frames are 180 CD frames, times 588 samples.
    EXPECT_EQ(cd.PosicaoAmostras(), 105840);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    // The mix crosses the border: 4410 frames finish track 1 and the other 3590 come from track 2,
    // with no gap between samples 4409 and 4410.
    auto s = Mistura(8000);
    EXPECT_AMOSTRA(s[2 * 0 + 1], Direito(105840));
    EXPECT_AMOSTRA(s[2 * 4409], Esquerdo(1));
    EXPECT_AMOSTRA(s[2 * 4409 + 1], Direito(110249));
    EXPECT_AMOSTRA(s[2 * 4410], Esquerdo(2));
    EXPECT_AMOSTRA(s[2 * 4410 + 1], 0);
    // 3590 frames into track 2: 6 CD frames.
    EXPECT_EQ(cd.Posicao(), TMSF(2, 0, 0, 6));

    // 93430 frames are left on the disc; the 2048 beyond them let the mixer reach the end. Frame
    // 44099 of this mix is already in track 3, since track 2 had 40510 left.
    s = Mistura(44100 + 52920 - 3590 + 2048);
    EXPECT_FALSE(cd.Tocando());
    EXPECT_AMOSTRA(s[2 * 44099], Esquerdo(3));
    EXPECT_EQ(s[2 * (44100 + 52920 - 3590) + 100], 0);
    // At the disc's end the position is the last track at its length.
    EXPECT_EQ(cd.Posicao(), TMSF(3, 0, 1, 15));
    EXPECT_TRUE(cd.NoFim());
    // The end takes two steps: the mixer hands over its finished sources, which posts the notice,
    // and only the delivery below runs the callback.
    mixer.ColheTerminadas();
    EXPECT_EQ(terminou, 0);  // posted, not called
    avisos.EntregaNotificacoes();
    EXPECT_EQ(terminou, 1);
    // A play at the end is over at once.
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    avisos.EntregaNotificacoes();
    EXPECT_EQ(terminou, 2);
    EXPECT_EQ(mixer.NumFontes(), 0u);
}

TEST_F(CDTeste, PararEPausarGuardamAPosicaoExata) {
    Faixa(1, 44100);
    Faixa(2, 44100);
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    Mistura(10000);
    // A pause keeps the position at the last frame mixed, not at a rounded CD frame, so the next
    // play goes on with sample 10000 without repeating or skipping any.
    ASSERT_EQ(cd.Pausa(), 0);
    EXPECT_EQ(cd.PosicaoAmostras(), 10000);
    const auto silencio = Mistura(2000);
    EXPECT_TRUE(std::all_of(silencio.begin(), silencio.end(), [](int16_t v) { return v == 0; }));
    EXPECT_EQ(cd.PosicaoAmostras(), 10000);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    auto s = Mistura(1000);
    EXPECT_AMOSTRA(s[1], Direito(10000));
    EXPECT_AMOSTRA(s[2 * 999 + 1], Direito(10999));
    ASSERT_EQ(cd.Para(), 0);
    // The 10000 frames before the pause plus the 1000 after it; the 2000 of silence do not count.
    EXPECT_EQ(cd.PosicaoAmostras(), 11000);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    s = Mistura(1);
    EXPECT_AMOSTRA(s[1], Direito(11000));
    cd.Para();
    avisos.EntregaNotificacoes();
    EXPECT_EQ(terminou, 0);  // stopped, never ended
}

TEST_F(CDTeste, PosicionaNoInicioDeUmaFaixaDuranteOToque) {
    Faixa(1, 30000);
    Faixa(2, 30000);
    Faixa(3, 30000);
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    Mistura(1000);
    // A seek during play stops it and moves the position; sound comes back only with another Toca.
    ASSERT_EQ(cd.Posiciona(TMSF(3)), 0);
    EXPECT_FALSE(cd.Tocando());
    EXPECT_EQ(cd.PosicaoAmostras(), 60000);
    EXPECT_EQ(cd.Posicao(), TMSF(3));
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    const auto s = Mistura(100);
    EXPECT_AMOSTRA(s[0], Esquerdo(3));
    EXPECT_AMOSTRA(s[1], Direito(0));
    // Back to an earlier track, and mid-track by MSF.
    ASSERT_EQ(cd.Posiciona(TMSF(2)), 0);
    cd.DefineFormatoTempo(TMPTimeFormats::tfMSF);
    // MSF counts from the start of the disc, whatever the track: one second is sample 44100, which
    // lies 14100 into track 2.
    ASSERT_EQ(cd.Posiciona(tmsf::EmpacotaMSF({0, 1, 0})), 0);
    EXPECT_EQ(cd.PosicaoAmostras(), 44100);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    EXPECT_AMOSTRA(Mistura(1)[1], Direito(44100 - 30000));
}

TEST_F(CDTeste, PosicoesRecusadasNaoMudamNada) {
    Faixa(1, 44100);
    Faixa(2, 44100);
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    ASSERT_EQ(cd.Posiciona(TMSF(2, 0, 0, 10)), 0);
    const int64_t antes = cd.PosicaoAmostras();
    // In order: track zero, second 60, frame 75, one CD frame past the end of a one-second track,
    // a minute into the same kind of track, and a negative value.
    const int64_t recusadas[] = {
        TMSF(0, 0, 1), TMSF(1, 0, 60), TMSF(1, 0, 0, 75), TMSF(2, 0, 1, 1), TMSF(1, 1), -1,
    };
    for (int64_t p : recusadas) {
        // The check alone must give the same answer as the seek, and neither may move the
        // position.
        EXPECT_EQ(cd.ConferePosicao(p), erros_midia::ForaDoIntervalo) << std::hex << p;
        EXPECT_EQ(cd.Posiciona(p), erros_midia::ForaDoIntervalo) << std::hex << p;
        EXPECT_EQ(cd.PosicaoAmostras(), antes);
    }
    // A track past the last one is missing, and named.
    EXPECT_EQ(cd.Posiciona(TMSF(3)), erros_midia::ArquivoNaoEncontrado);
    EXPECT_EQ(cd.ArquivoErro(), Arquivo("track03"));
    EXPECT_EQ(cd.PosicaoAmostras(), antes);
    // The very end of a track is a place to be.
    EXPECT_EQ(cd.Posiciona(TMSF(2, 0, 1, 0)), 0);
    cd.DefineFormatoTempo(TMPTimeFormats::tfMSF);
    // The disc lasts two seconds, so one CD frame more is out of range, as is 2001 ms below.
    EXPECT_EQ(cd.Posiciona(tmsf::EmpacotaMSF({0, 2, 1})), erros_midia::ForaDoIntervalo);
    cd.DefineFormatoTempo(TMPTimeFormats::tfMilliseconds);
    EXPECT_EQ(cd.Posiciona(2001), erros_midia::ForaDoIntervalo);
    EXPECT_EQ(cd.Posiciona(1500), 0);
    EXPECT_EQ(cd.PosicaoAmostras(), 66150);
}

TEST_F(CDTeste, SemFaixasAbreMasNaoTocaNemPosiciona) {
    teste::PastaTemporaria vazio;
    ASSERT_EQ(cd.Abre(vazio.Caminho().string()), 0);
    EXPECT_EQ(cd.Faixas(), 0);
    // An open disc without tracks is not ready. After a failed Abre, as at the end of this test,
    // the same call answers that the device is invalid, because nothing is open any more.
    EXPECT_EQ(cd.Toca(aoTerminar), erros_midia::DispositivoNaoPronto);
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    EXPECT_EQ(cd.Posiciona(TMSF(1)), erros_midia::DispositivoNaoPronto);
    EXPECT_FALSE(cd.Tocando());
    EXPECT_EQ(mixer.NumFontes(), 0u);
    avisos.EntregaNotificacoes();
    EXPECT_EQ(terminou, 0);
    // A disc folder that is not there cannot be opened at all.
    EXPECT_EQ(cd.Abre((vazio.Caminho() / "nada").string()), erros_midia::DispositivoNaoPronto);
    EXPECT_EQ(cd.Abre(""), erros_midia::DispositivoNaoPronto);
    EXPECT_EQ(cd.Toca(aoTerminar), erros_midia::DispositivoInvalido);
}

TEST_F(CDTeste, FaixasDanificadasTemErroClaroEOToqueTerminaLimpo) {
    Faixa(1, 22050);
    {
        // Its header claims a second, the file holds a fifth of it.
        Faixa(2, 44100);
        // 44 bytes of header and 8820 frames of 4 bytes stay; the header still announces 44100
        // frames.
        std::filesystem::resize_file(Arquivo("track02.wav"), 44 + 4 * 8820);
    }
    // Tracks 3 to 7 cannot be decoded: a wave of zeros, a directory, a link to the process's own
    // memory, a FLAC without valid content and an empty MP3. Each still counts as a track, with
    // length zero, so track 8 keeps its number.
    teste::Grava(Arquivo("track03.wav"), std::vector<uint8_t>(4096, 0));
    std::filesystem::create_directory(Arquivo("track04.wav"));
    std::filesystem::create_symlink("/proc/self/mem", Arquivo("track05.wav"));
    teste::Grava(Arquivo("track06.flac"), std::vector<uint8_t>(2000, 0x5A));
    teste::Grava(Arquivo("track07.mp3"), {});
    Faixa(8, 22050);
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    ASSERT_EQ(cd.Faixas(), 8);
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    for (int n = 3; n <= 7; ++n) {
        EXPECT_EQ(cd.ListaFaixas()[size_t(n) - 1].Quadros, 0) << n;
        EXPECT_EQ(cd.Posiciona(TMSF(n)), erros_midia::ArquivoInvalido) << n;
        // The refused seek names the track's file, for the message.
        EXPECT_EQ(std::filesystem::path(cd.ArquivoErro()).parent_path().filename(), "cdaudio");
        EXPECT_EQ(NumeroFaixa(std::filesystem::path(cd.ArquivoErro()).filename()), n);
    }
    // The cut wave keeps the length its header gives, silence after the cut: the tracks after
    // it keep their places, and its song never runs into the next one.
    EXPECT_EQ(cd.ListaFaixas()[1].Quadros, 44100);
    ASSERT_EQ(cd.Posiciona(TMSF(8)), 0);
    EXPECT_EQ(cd.ArquivoErro(), "");
    // Tracks 3 to 7 take no room on the disc: only track 1 and the announced length of track 2 lie
    // before track 8.
    EXPECT_EQ(cd.PosicaoAmostras(), 22050 + 44100);
    ASSERT_EQ(cd.Posiciona(0), 0);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    const auto s = Mistura(size_t(22050 + 44100 + 22050 + 1024));
    EXPECT_FALSE(cd.Tocando());
    EXPECT_AMOSTRA(s[2 * 22049], Esquerdo(1));
    EXPECT_AMOSTRA(s[2 * (22050 + 8819)], Esquerdo(2));
    // Starts 64 frames after the cut, leaving the decoder a short tail, and samples the silence up
    // to the end of the announced length.
    for (int64_t q = 22050 + 8820 + 64; q < 22050 + 44100; q += 997)
        ASSERT_EQ(s[size_t(2 * q)], 0) << q;
    EXPECT_AMOSTRA(s[2 * (22050 + 44100)], Esquerdo(8));
    // 22050 samples are 37.5 CD frames, rounded down to 37.
    EXPECT_EQ(cd.Posicao(), TMSF(8, 0, 0, 37));
}

// A track with no file of its own, between two or past the last: 275, naming the file looked
// for; the tracks around it keep their places.
TEST_F(CDTeste, FaixaQueFaltaEArquivoNaoEncontrado) {
    Faixa(1, 22050);
    Faixa(3, 22050);
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    cd.DefineFormatoTempo(TMPTimeFormats::tfTMSF);
    for (int n : {2, 4}) {
        EXPECT_EQ(cd.Posiciona(TMSF(n)), erros_midia::ArquivoNaoEncontrado) << n;
        char nome[16];
        std::snprintf(nome, sizeof nome, "track%02d", n);
        EXPECT_EQ(cd.ArquivoErro(), Arquivo(nome));
    }
    ASSERT_EQ(cd.Posiciona(TMSF(3)), 0);
    // The missing track 2 takes no time: track 3 starts right where track 1 ends.
    EXPECT_EQ(cd.PosicaoAmostras(), 22050);
}

TEST_F(CDTeste, OuveSePelaLinhaDoCDComOBalanco) {
    Faixa(1, 44100);
    ASSERT_EQ(cd.Abre(disco.Caminho().string()), 0);
    ASSERT_EQ(cd.Toca(aoTerminar), 0);
    // Volume zero on the CD line still draws frames from the track, so the position goes on.
    mixer.DefineVolume(LinhaMixer::CD, 0);
    auto s = Mistura(1000);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](int16_t v) { return v == 0; }));
    EXPECT_EQ(cd.PosicaoAmostras(), 1000);  // silenced, not stopped
    mixer.DefineVolume(LinhaMixer::CD, MixerSoftware::VolumeMaximo);
    mixer.DefineBalanco(0);
    s = Mistura(1000);
    EXPECT_AMOSTRA(s[2 * 500], Esquerdo(1));
    EXPECT_EQ(s[2 * 500 + 1], 0);
    mixer.DefineBalanco(MixerSoftware::BalancoMaximo);
    s = Mistura(1000);
    EXPECT_EQ(s[2 * 500], 0);
    // Frame 500 of the third mix: the silent thousand and the one before this both moved the track
    // on.
    EXPECT_AMOSTRA(s[2 * 500 + 1], Direito(2500));
}

}  // namespace
}  // namespace tz
