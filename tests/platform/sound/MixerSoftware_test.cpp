/*
 * Checks the mixer's level arithmetic, the life of its sources and its wait, using constant
 * signals so that the expected samples can be worked out by hand. Tests connect a FonteConstante
 * to a line and pull periods with Mistura, which fills interleaved 16-bit stereo. Sources are
 * asked for frames inside Mistura, while the notice that one has ended comes later, from
 * ColheTerminadas. The exact levels need the speaker volume at 100, with 16 as the centre of the 0
 * to 32 balance. The wait test alone runs a second thread.
 */
#include "platform/sound/MixerSoftware.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <thread>
#include <vector>

namespace tz {
namespace {

// A steady level on each channel, for `quadros` frames (endless when negative).
class FonteConstante : public FonteSom {
  public:
    FonteConstante(float e, float d, long quadros = -1) : e_(e), d_(d), resta_(quadros) {}
    // Writes at most what remains and returns the frames written; a count below the request is how
    // the mixer learns that the source has ended. With 300 left and 512 asked for, it writes 300
    // and leaves resta_ at 0. A negative resta_ is never decreased, so an endless source stays
    // endless.
    size_t Preenche(float* saida, size_t quadros) override {
        size_t n = quadros;
        if (resta_ >= 0) n = std::min<size_t>(n, size_t(resta_));
        for (size_t i = 0; i < n; ++i) {
            saida[2 * i] = e_;
            saida[2 * i + 1] = d_;
        }
        if (resta_ >= 0) resta_ -= long(n);
        return n;
    }
    // Counts calls instead of setting a flag, so that a second notice for the same end would show.
    void AoTerminar() override { ++Terminou; }
    int Terminou = 0;

  private:
    float e_, d_;
    long resta_;
};

struct Mistura : ::testing::Test {
    // One frame of output, from the middle of a period.
    std::pair<int, int> Ouve() {
        std::vector<int16_t> s(2 * 256);
        mixer.Mistura(s.data(), 256);
        // Indexes 200 and 201 are the left and right samples of frame 100. Tests that change a
        // level between two calls need the change complete by that frame.
        return {s[200], s[201]};
    }
    MixerSoftware mixer;
};

TEST_F(Mistura, PosicoesForaDaEscalaSaoLimitadasELidasDeVolta) {
    struct Caso {
        int pedido, volume, balanco;
    };
    // Volumes are held to 0..100 and the balance to 0..32, so one request can have two answers:
    // 101 is read back as 100 and as 32.
    for (const Caso& c : {Caso{INT_MAX, 100, 32}, Caso{INT_MIN + 1, 0, 0}, Caso{101, 100, 32},
                          Caso{-1, 0, 0}, Caso{16, 16, 16}}) {
        for (auto linha :
             {LinhaMixer::AltoFalantes, LinhaMixer::CD, LinhaMixer::Wave, LinhaMixer::Microfone}) {
            mixer.DefineVolume(linha, c.pedido);
            EXPECT_EQ(mixer.Volume(linha), c.volume) << c.pedido;
        }
        mixer.DefineBalanco(c.pedido);
        EXPECT_EQ(mixer.Balanco(), c.balanco) << c.pedido;
    }
}

TEST_F(Mistura, DegrausIguaisDoMestreSaoRazoesIguais) {
    mixer.Conecta(LinhaMixer::Wave, std::make_shared<FonteConstante>(0.5f, 0.5f));
    std::vector<double> niveis;
    // Nine steps of 4 dB take the level from about 16384 to about 260. Half a unit of rounding
    // down there is near 0.017 dB, which the 0.05 tolerance covers.
    for (int p = 100; p >= 10; p -= 10) {
        mixer.DefineVolume(LinhaMixer::AltoFalantes, p);
        niveis.push_back(Ouve().first);
    }
    EXPECT_NEAR(niveis[0], 0.5 * 32767, 1);
    for (size_t i = 1; i < niveis.size(); ++i) {
        // 4 dB a step, within the rounding of 16-bit samples.
        EXPECT_NEAR(20 * std::log10(niveis[i - 1] / niveis[i]), 4.0, 0.05) << i;
    }
    // Zero is not one more step on the scale: 40 dB down would still leave about 164, and exact
    // silence is required.
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 0);
    EXPECT_EQ(Ouve(), std::make_pair(0, 0));
}

TEST_F(Mistura, BalancoNasPontasCalaOOutroCanalPorCompleto) {
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
    mixer.Conecta(LinhaMixer::CD, std::make_shared<FonteConstante>(0.5f, -0.25f));
    mixer.DefineBalanco(0);
    EXPECT_EQ(Ouve(), std::make_pair(16384, 0));
    mixer.DefineBalanco(32);
    EXPECT_EQ(Ouve(), std::make_pair(0, -8192));
    mixer.DefineBalanco(16);
    EXPECT_EQ(Ouve(), std::make_pair(16384, -8192)) << "both at full level in the middle";
    // Past the centre only the left side falls. 24 is halfway from 16 to 32, so left is halved
    // from 16384 to 8192 and right keeps its level.
    mixer.DefineBalanco(24);
    EXPECT_EQ(Ouve(), std::make_pair(8192, -8192));
}

TEST_F(Mistura, CadaLinhaComSeuVolumeESeuMudo) {
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
    mixer.Conecta(LinhaMixer::Wave, std::make_shared<FonteConstante>(0.25f, 0.25f));
    mixer.Conecta(LinhaMixer::CD, std::make_shared<FonteConstante>(0.125f, 0.125f));
    mixer.Conecta(LinhaMixer::AltoFalantes, std::make_shared<FonteConstante>(0.0625f, 0.0625f));
    mixer.Conecta(LinhaMixer::Microfone, std::make_shared<FonteConstante>(0.5f, 0.5f));
    // 0.25 + 0.125 + 0.0625 is 0.4375 of full scale, or 14336. Muting Wave leaves 0.1875, which is
    // 6144, and CD at 0 leaves the 0.0625 of the speaker line's own source, 2048.
    EXPECT_EQ(Ouve().first, 14336) << "the three heard lines add up; the microphone is not heard";
    mixer.DefineMudo(LinhaMixer::Wave, true);
    EXPECT_EQ(Ouve().first, 6144);
    mixer.DefineVolume(LinhaMixer::CD, 0);
    EXPECT_EQ(Ouve().first, 2048) << "the music goes to the speakers only";
    mixer.DefineMudo(LinhaMixer::AltoFalantes, true);
    EXPECT_EQ(Ouve(), std::make_pair(0, 0));
    // The microphone's volume acts on the capture gain: 90 is one 4 dB step below full, about
    // 0.631.
    mixer.DefineVolume(LinhaMixer::Microfone, 90);
    EXPECT_NEAR(mixer.GanhoCaptura(), std::pow(10.0, -4.0 / 20), 1e-6);
    mixer.DefineMudo(LinhaMixer::Microfone, true);
    EXPECT_EQ(mixer.GanhoCaptura(), 0.0f);
}

TEST_F(Mistura, MedidorDaLinhaWaveESaturacao) {
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 0);  // the meter reads the line, not the output
    mixer.Conecta(LinhaMixer::Wave, std::make_shared<FonteConstante>(0.5f, -1.0f));
    // Mixing is what feeds the meter, even though this output is silent. The meter keeps
    // magnitudes, so -1.0 on the right reads as 32767.
    Ouve();
    const NivelSinal n = mixer.LeNivel();
    EXPECT_EQ(n.Esquerdo, 16383);
    EXPECT_EQ(n.Direito, 32767);
    EXPECT_EQ(mixer.LeNivel().Esquerdo, 0) << "each reading starts a new measure";
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
    // The first source is endless and still connected, so this one adds to it: 0.5 + 0.75 = 1.25
    // on the left and -1.0 - 0.5 = -1.5 on the right, both beyond the 16-bit range.
    mixer.Conecta(LinhaMixer::Wave, std::make_shared<FonteConstante>(0.75f, -0.5f));
    EXPECT_EQ(Ouve(), std::make_pair(32767, -32768)) << "clipped, never wrapped";
}

TEST_F(Mistura, FonteQueTerminaSaiEAvisaForaDaMistura) {
    auto curta = std::make_shared<FonteConstante>(0.5f, 0.5f, 300);
    mixer.Conecta(LinhaMixer::Wave, curta);
    std::vector<int16_t> s(2 * 512);
    mixer.Mistura(s.data(), 512);
    EXPECT_NE(s[2 * 299], 0);
    EXPECT_EQ(s[2 * 300], 0) << "nothing after the last frame";
    // The source leaves the mixer in the same period that ends it, but its notice waits for
    // ColheTerminadas, and gathering again must not repeat it.
    EXPECT_EQ(mixer.NumFontes(), 0u);
    EXPECT_EQ(curta->Terminou, 0) << "not on the mixing thread";
    mixer.ColheTerminadas();
    EXPECT_EQ(curta->Terminou, 1);
    mixer.ColheTerminadas();
    EXPECT_EQ(curta->Terminou, 1);

    auto longa = std::make_shared<FonteConstante>(0.5f, 0.5f);
    mixer.Conecta(LinhaMixer::Wave, longa);
    mixer.Desconecta(longa.get());
    mixer.Mistura(s.data(), 512);
    mixer.ColheTerminadas();
    EXPECT_EQ(longa->Terminou, 0) << "a source taken away did not end";
    // The only reference left is the test's own, so the mixer has let go of the source.
    EXPECT_EQ(longa.use_count(), 1);
}

// Nothing connected: exact silence over whatever the buffer held, and a still meter.
TEST_F(Mistura, SemFontesSoSilencio) {
    mixer.DefineBalanco(3);
    std::vector<int16_t> s(2 * 700, 0x5555);
    mixer.Mistura(s.data(), 700);
    EXPECT_EQ(s, std::vector<int16_t>(2 * 700, 0));
    EXPECT_EQ(mixer.LeNivel().Esquerdo, 0);
}

// The output's wait: asleep while nothing is connected, awake for a source or a release, and
// straight through while either holds.
TEST_F(Mistura, EsperaFonteDormeAteUmSomOuALiberacao) {
    // Polls the flag for about ten seconds at most (2000 waits of 5 ms) and returns its last
    // value.
    auto aguarda = [](std::atomic<bool>& feito) {
        for (int i = 0; i < 2000 && !feito; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return feito.load();
    };
    for (const bool porFonte : {true, false}) {
        SCOPED_TRACE(porFonte ? "fonte" : "liberação");
        MixerSoftware m;
        std::atomic<bool> acordou{false}, dormiu{false};
        std::thread audio([&] {
            // The result tells whether the call had to wait. It is stored before acordou, so once
            // acordou is true dormiu is already set.
            dormiu = m.EsperaFonte();
            acordou = true;
        });
        // Gives the thread time to reach the wait; with a source already connected, EsperaFonte
        // would return false at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(acordou) << "returned with nothing to play";
        if (porFonte)
            m.Conecta(LinhaMixer::Wave, std::make_shared<FonteConstante>(0.5f, 0.5f));
        else
            m.LiberaEspera(true);
        EXPECT_TRUE(aguarda(acordou));
        audio.join();
        EXPECT_TRUE(dormiu);
        EXPECT_FALSE(m.EsperaFonte()) << "no wait while a source or the release holds";
    }
}

}  // namespace
}  // namespace tz
