/*
 * Runs the shared rules for one sound at a time against SomWave, through an adapter that turns
 * each request into a call on the player and names what is heard from the mixed samples. Sounds
 * whose names begin with M play from memory, the others from files. Playback moves only when the
 * adapter mixes, so Ouvindo advances it too.
 */
#include "platform/sound/SomWave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/RegrasSom.h"
#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/sound/MixerSoftware.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// The sounds are steady levels, so that the level heard names the sound.
const std::map<std::string, uint8_t> Niveis{{"A", 192}, {"B", 160}, {"M1", 224}, {"M2", 96}};

class AdaptadorWave : public teste::AdaptadorSom {
  public:
    AdaptadorWave() : som_(mixer_, DecodificaWave) {
        mixer_.DefineVolume(LinhaMixer::AltoFalantes, 100);
        for (const auto& [nome, nivel] : Niveis) {
            // 0.2 s at 22050 Hz: resampled to the mixer's rate on the way.
            const auto w = teste::WaveConstante(nivel, 4410);
            if (nome[0] == 'M')
                memorias_[nome] = w;
            else
                teste::Grava(pasta_ / (nome + ".wav"), w);
        }
        teste::Grava(pasta_ / "invalido.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
        teste::CriaIlegiveis(pasta_.Caminho());
        memorias_["invalido"] = {'R', 'I', 'F', 'F', 1, 2, 3};
    }
    void Arquivo(const std::string& nome) override { som_.TocaArquivo(pasta_ / (nome + ".wav")); }
    void Memoria(const std::string& nome, bool laco) override {
        som_.TocaMemoria(memorias_.at(nome), laco);
    }
    void Para() override { som_.Para(); }
    void Fim() override {
        // 0.2 s is 8820 frames at the mixer's 44100 Hz, so 20000 run past the end of a sound
        // played once, while a looping one goes on.
        std::vector<int16_t> s(2 * 20000);
        mixer_.Mistura(s.data(), 20000);
        mixer_.ColheTerminadas();
    }
    std::string Ouvindo() override {
        std::vector<int16_t> s(2 * 512);
        mixer_.Mistura(s.data(), 512);
        const int v = s[2 * 400];
        if (v == 0) return "";
        // A level maps to (level - 128) * 256: 192 gives 16384 and 96 gives -8192. The levels are
        // at least 8192 apart, far beyond the tolerance of 200, and the sign separates B from M2.
        for (const auto& [nome, nivel] : Niveis)
            if (std::abs(v - (nivel - 128) * 256) < 200) return nome;
        return "nível " + std::to_string(v);
    }

  private:
    teste::PastaTemporaria pasta_;
    std::map<std::string, std::vector<uint8_t>> memorias_;
    MixerSoftware mixer_;
    SomWave som_;
};

TEST(SomWave, RegrasDaVezUnica) {
    teste::ConfereRegrasSom([] { return std::make_unique<AdaptadorWave>(); });
}

TEST(SomWave, AImagemPodeSerLiberadaLogoDepoisDoPedido) {
    MixerSoftware mixer;
    mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
    SomWave som(mixer, DecodificaWave);
    {
        // w is destroyed before any frame is mixed, so the player cannot go back to it for
        // samples.
        auto w = teste::WaveConstante(192, 4410);
        som.TocaMemoria(w, false);
    }
    std::vector<int16_t> s(2 * 512);
    mixer.Mistura(s.data(), 512);
    EXPECT_NEAR(s[800], 64 * 256, 200);
}

}  // namespace
}  // namespace tz
