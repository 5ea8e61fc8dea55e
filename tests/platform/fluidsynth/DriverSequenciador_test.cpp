/*
 * Checks that the sequencer's driver plays MIDI files through the mixer, keeps time and reports
 * the end of the music once. The fixture needs no sound device: it hands its own driver to the
 * player and pulls the mixer by hand, so time advances only as frames are rendered and notices
 * arrive between periods. The soundfont tests use the driver's own functions, with and without a
 * usable file. The last test runs the real SDL system on its dummy device, to see which thread
 * posts the notice of the end.
 */
#include "platform/fluidsynth/DriverSequenciador.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/sdl/SistemaSomSDL.h"
#include "platform/sound/MixerSoftware.h"
#include "platform/sound/TMediaPlayer.h"
#include "util/Midi.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// The fixture is also the player's driver provider. The player is declared after the folder, the
// mixer and the queue, so it is destroyed before them, while what its driver refers to still
// exists.
struct Sequenciador : ::testing::Test, ProvedorDriversMidia {
    Sequenciador() : mp(*this, avisos) {
        avisos.DefineColetor([this] { mixer.ColheTerminadas(); });
        mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
        mp.FileName = pasta / "trilha.mid";
        teste::Grava(mp.FileName, teste::Midi(2));  // two beats: one second
        mp.OnNotify = [this](TMediaPlayer& s) { recebidas.push_back(s.NotifyValue()); };
    }
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) override {
        if (tipo != TMPDeviceTypes::dtSequencer) return nullptr;
        auto d = std::make_unique<DriverSequenciador>(mixer, avisos);
        // A borrowed pointer for the tests to look through; the driver itself passes to the
        // caller.
        driver = d.get();
        return d;
    }
    // Renders `ms` of output as the audio thread would, delivering notifications between
    // periods; returns the loudest sample.
    int Toca(int ms) {
        int pico = 0;
        std::vector<int16_t> s(2 * 1024);
        // Whole periods are rendered, so the time runs a little over: 500 ms is 22050 frames,
        // which takes 22 periods, or 22528 frames.
        for (int feito = 0; feito < ms * 44100 / 1000; feito += 1024) {
            mixer.Mistura(s.data(), 1024);
            for (int16_t v : s) pico = std::max(pico, std::abs(int(v)));
            quadros += 1024;
            // Keeps only the first delivery, counted from the start of the test and rounded up to
            // the end of its period.
            if (avisos.EntregaNotificacoes() > 0 && quadrosNoAviso == 0) quadrosNoAviso = quadros;
        }
        return pico;
    }

    teste::PastaTemporaria pasta;
    MixerSoftware mixer;
    FilaAvisos avisos;
    TMediaPlayer mp;
    DriverSequenciador* driver = nullptr;
    std::vector<TMPNotifyValues> recebidas;
    long quadros = 0, quadrosNoAviso = 0;
};

using V = TMPNotifyValues;

TEST_F(Sequenciador, TocaAudivelEAvisaUmaVezNoFim) {
    mp.Open();
    ASSERT_TRUE(driver->TemSoundfont()) << "a General MIDI soundfont is installed here";
    EXPECT_EQ(mp.Length(), 1000);
    mp.Notify = true;
    mp.Play();
    // Play has already taken the request, so clearing Notify here must not cancel the notice
    // expected below.
    mp.Notify = false;
    const int picoMeio = Toca(500);
    EXPECT_GT(picoMeio, 500) << "the notes are heard";
    EXPECT_NEAR(double(mp.Position()), 500, 40);
    Toca(2500);
    EXPECT_EQ(recebidas, std::vector<V>{V::nvSuccessful});
    // One second of music is 44100 frames; the upper bound leaves half a second for the notice to
    // come.
    EXPECT_GE(quadrosNoAviso, 44100) << "not before the music's end";
    EXPECT_LE(quadrosNoAviso, 44100 * 3 / 2);
    EXPECT_EQ(mp.Mode(), TMPModes::mpStopped);
    EXPECT_EQ(mp.Position(), mp.Length());
    EXPECT_EQ(mixer.NumFontes(), 0u);
}

TEST_F(Sequenciador, StopAvisaAbortadoERecomecaDoInicio) {
    mp.Open();
    mp.Notify = true;
    mp.Play();
    mp.Notify = false;
    Toca(300);
    mp.Stop();
    EXPECT_EQ(mixer.NumFontes(), 0u);
    // Delivers the notice, and also proves that the position stands still: 300 ms and then 100 ms
    // render 18432 frames, about 418 ms, which would break the bound of 400 below.
    Toca(100);
    EXPECT_EQ(recebidas, std::vector<V>{V::nvAborted});
    const int64_t parada = mp.Position();
    EXPECT_GT(parada, 200);
    EXPECT_LT(parada, 400);
    // The game's restart: seek to the start and play the whole music again.
    mp.Rewind();
    EXPECT_EQ(mp.Position(), 0);
    mp.Notify = true;
    mp.Play();
    Toca(3000);
    EXPECT_EQ(recebidas, (std::vector<V>{V::nvAborted, V::nvSuccessful}));
}

TEST_F(Sequenciador, ArquivosRuinsNaoAbrem) {
    // Missing, unreadable (a read error as on a bad sector) or a folder: the file error.
    std::filesystem::create_symlink("/proc/self/mem", pasta / "ilegivel.mid");
    std::filesystem::create_directory(pasta / "pasta.mid");
    for (const char* nome : {"nada.mid", "ilegivel.mid", "pasta.mid"}) {
        mp.FileName = pasta / nome;
        EXPECT_THROW(mp.Open(), ErroAberturaArquivo) << nome;
    }
    mp.FileName = pasta / "ruim.mid";
    // Readable, but cut inside the header: the tag and two of the four bytes of its length. That
    // is a format error, not a file error.
    teste::Grava(mp.FileName, {'M', 'T', 'h', 'd', 0, 0});
    EXPECT_THROW(mp.Open(), ErroMidia);
    EXPECT_EQ(mp.Error(), erros_midia::ArquivoInvalido);
}

TEST(SoundfontDoSequenciador, AjusteSemArquivoCaiNosUsuais) {
    std::string primeiro;
    // The first usual path that exists, in the list's own order, is the expected fallback; it
    // stays empty if there is none.
    for (const auto& s : DriverSequenciador::SoundfontsUsuais())
        if (primeiro.empty() && std::filesystem::exists(s)) primeiro = s;
    EXPECT_EQ(DriverSequenciador::EscolheSoundfont("/nao/existe.sf2"), primeiro);
    // With no fallbacks given, only the setting itself can be the answer.
    EXPECT_EQ(DriverSequenciador::EscolheSoundfont(primeiro, {}), primeiro);
    teste::PastaTemporaria pasta;
    // The file exists and begins with the right tag, so neither test alone would be enough to turn
    // it down.
    teste::Grava(pasta / "ruim.sf2", {'R', 'I', 'F', 'F', 1, 2, 3});
    EXPECT_EQ(DriverSequenciador::EscolheSoundfont(pasta / "ruim.sf2"), primeiro)
        << "a setting that is no soundfont counts as none";
    EXPECT_EQ(DriverSequenciador::EscolheSoundfont(pasta / "ruim.sf2", {pasta / "ruim.sf2"}), "");
}

TEST(SoundfontDoSequenciador, SemSoundfontAMusicaFicaMudaComUmaLinha) {
    teste::PastaTemporaria pasta;
    teste::Grava(pasta / "ruim.sf2", {1, 2, 3});
    MixerSoftware mixer;
    FilaAvisos avisos;
    testing::internal::CaptureStderr();
    // Both the setting and the fallback list are given, so a soundfont installed on the machine
    // cannot change the result. Two files fail, yet only one line may be written.
    DriverSequenciador d(mixer, avisos, pasta / "ruim.sf2", {pasta / "outro.sf2"});
    const std::string erro = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(d.TemSoundfont());
    EXPECT_EQ(std::count(erro.begin(), erro.end(), '\n'), 1) << erro;
    // Silent, but timed as ever: the end still comes.
    teste::Grava(pasta / "m.mid", teste::Midi(1));
    ASSERT_EQ(d.Abre(pasta / "m.mid"), 0);
    bool fim = false;
    ASSERT_EQ(d.Toca([&] { fim = true; }), 0);
    std::vector<int16_t> s(2 * 1024);
    // Sixty periods are about 1.4 seconds, ample for one beat of half a second.
    for (int i = 0; i < 60 && !fim; ++i) {
        mixer.Mistura(s.data(), 1024);
        for (int16_t v : s) ASSERT_EQ(v, 0);
        // This queue has no collector set, unlike the fixture's, so the finished sources are
        // gathered by hand before the delivery.
        mixer.ColheTerminadas();
        avisos.EntregaNotificacoes();
    }
    EXPECT_TRUE(fim);
}

// Notes the thread the audio callback runs on.
struct Sonda : FonteSom {
    // Gives silence for the whole request and notes the calling thread under the lock, as the test
    // reads it from another thread.
    size_t Preenche(float* saida, size_t quadros) override {
        std::fill_n(saida, 2 * quadros, 0.0f);
        std::lock_guard t(trava);
        audio = std::this_thread::get_id();
        return quadros;
    }
    std::mutex trava;
    std::thread::id audio;
};

TEST(SequenciadorNoSistema, OFimChegaPeloGanchoDePostagemForaDaThreadDeAudio) {
    // Must be set before the sound system is built, because SDL picks its driver when the audio
    // starts. The dummy one needs no hardware but still calls back from a thread of its own.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    teste::PastaTemporaria pasta;
    teste::Grava(pasta / "m.mid", teste::Midi(1, 250000));  // a quarter of a second
    SistemaSomSDL sistema{DecodificaWave};
    auto sonda = std::make_shared<Sonda>();
    sistema.Mixer().Conecta(LinhaMixer::AltoFalantes, sonda);
    std::mutex trava;
    std::vector<std::thread::id> postagens;
    // The hook runs on whichever thread posts, so the list it fills is guarded by trava.
    sistema.Avisos().DefineAoPostar([&] {
        std::lock_guard t(trava);
        postagens.push_back(std::this_thread::get_id());
    });
    struct Provedor : ProvedorDriversMidia {
        SistemaSomSDL& s;
        explicit Provedor(SistemaSomSDL& s) : s(s) {}
        std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes) override {
            return std::make_unique<DriverSequenciador>(s.Mixer(), s.Avisos());
        }
    } provedor(sistema);
    {
        TMediaPlayer mp(provedor, sistema.Avisos());
        std::vector<TMPNotifyValues> recebidas;
        mp.OnNotify = [&](TMediaPlayer& s) { recebidas.push_back(s.NotifyValue()); };
        mp.DeviceType = TMPDeviceTypes::dtSequencer;
        mp.FileName = pasta / "m.mid";
        mp.Open();
        mp.Notify = true;
        mp.Play();
        // The program's thread only waits: the courier posts on its own.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            {
                // The lock is let go before the sleep, or the hook could not get in to record its
                // post.
                std::lock_guard t(trava);
                if (!postagens.empty()) break;
            }
            ASSERT_LT(std::chrono::steady_clock::now(), limite);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The post only announced the notice; OnNotify runs here, on the program's thread, when
        // the queue is emptied.
        EXPECT_EQ(sistema.Avisos().EntregaNotificacoes(), 1);
        EXPECT_EQ(recebidas, std::vector<TMPNotifyValues>{TMPNotifyValues::nvSuccessful});
    }
    // The probe is still connected and the audio thread may be writing to it, so both locks are
    // held for the comparison.
    std::lock_guard t(sonda->trava);
    std::lock_guard t2(trava);
    ASSERT_EQ(postagens.size(), 1u);
    EXPECT_NE(postagens[0], sonda->audio);
    EXPECT_NE(postagens[0], std::this_thread::get_id());
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace tz
