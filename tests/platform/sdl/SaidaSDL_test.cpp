#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/sdl/SistemaSomSDL.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// Waits, with a generous bound, for something the audio thread does.
template <typename F>
bool Aguarda(F&& condicao, std::chrono::seconds limite = std::chrono::seconds(10)) {
    // The condition is tried before the clock, so one that already holds returns at once. The
    // steady clock keeps the bound independent of changes to the system time.
    const auto fim = std::chrono::steady_clock::now() + limite;
    while (!condicao()) {
        if (std::chrono::steady_clock::now() > fim) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(SaidaSDL, MisturaRealPeloDriverDeDisco) {
    teste::PastaTemporaria pasta;
    const std::string saida = pasta / "saida.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", saida.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        // The scope closes the output before the file is read below; reading earlier could miss
        // frames still to be written.
        SistemaSomSDL sistema{DecodificaWave};
        ASSERT_TRUE(sistema.Saida().ComSom());
        EXPECT_EQ(sistema.Saida().Driver(), "disk");
        auto& mixer = sistema.Mixer();
        mixer.DefineVolume(LinhaMixer::AltoFalantes, 90);
        // 32 is the right end of the balance: the left channel must come out as exact zeros,
        // whatever the sound holds there.
        mixer.DefineBalanco(32);
        // 0.1 s of a steady stereo pair.
        const std::vector<int16_t> par{16000, -12000};
        std::vector<int16_t> amostras;
        for (int i = 0; i < 4410; ++i) amostras.insert(amostras.end(), par.begin(), par.end());
        const std::string som = pasta / "som.wav";
        teste::Grava(som, teste::WaveEstereo16(amostras));
        sistema.Sons().TocaArquivo(som);
        EXPECT_TRUE(sistema.Sons().Tocando());
        ASSERT_TRUE(Aguarda([&] { return !sistema.Sons().Tocando(); }));
    }
    unsetenv("SDL_AUDIODRIVER");
    std::ifstream f(saida, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
    // A frame is two 16-bit samples, 4 bytes, so the sound alone takes 17640 bytes. Silence around
    // it may add more, hence a lower bound.
    ASSERT_GE(bytes.size(), 4410u * 4);
    const auto* s = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t quadros = bytes.size() / 4;
    // Volume 90 is expected to take off 4 dB, a factor of about 0.631, so -12000 comes out as
    // about -7571.
    const int esperado = int(std::lrint(-12000 / 32768.0 * std::pow(10.0, -4.0 / 20) * 32767));
    size_t ouvidos = 0;
    for (size_t q = 0; q < quadros; ++q) {
        ASSERT_EQ(s[2 * q], 0) << "the left channel is exactly silent at the balance's end";
        // The right sample of the sound is constant and not zero, so zero frames are the silence
        // around it, and counting the others reveals any lost or repeated piece.
        if (s[2 * q + 1] != 0) {
            EXPECT_NEAR(s[2 * q + 1], esperado, 1) << q;
            ++ouvidos;
        }
    }
    EXPECT_EQ(ouvidos, 4410u) << "every frame of the sound, once";
}

// While nothing plays the device is not fed: the disk driver without its delay would write
// silence as fast as it can, yet the file only grows by the sound (and a period or two around
// it). A sound after the pause is heard, and the output still closes.
TEST(SaidaSDL, EmSilencioODispositivoNaoEAlimentado) {
    teste::PastaTemporaria pasta;
    const std::string saida = pasta / "saida.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", saida.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    auto tamanho = [&] {
        // The error_code form does not throw, so a file that does not exist yet counts as empty.
        std::error_code e;
        const auto t = std::filesystem::file_size(saida, e);
        return e ? uintmax_t{0} : t;
    };
    {
        SistemaSomSDL sistema{DecodificaWave};
        ASSERT_TRUE(sistema.Saida().ComSom());
        // In bytes, to compare with the file size: 4 for each stereo 16-bit frame.
        const uintmax_t periodo = uintmax_t(sistema.Saida().QuadrosPeriodo()) * 4;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_LE(tamanho(), 2 * periodo) << "silence was written while nothing played";
        const auto w = teste::WaveConstante(200, 4410);  // 0.2 s at 22050 Hz
        sistema.Sons().TocaMemoria(w, false);
        ASSERT_TRUE(Aguarda([&] { return !sistema.Sons().Tocando(); }));
        const uintmax_t depois = tamanho();
        // 4410 samples at 22050 Hz become 8820 frames at 44100 Hz, which is 35280 bytes.
        EXPECT_GE(depois, 8820u * 4) << "the sound, at the output's rate";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_LE(tamanho(), depois + 2 * periodo);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIODELAY");
}

TEST(SaidaSDL, SemDispositivoSegueMudoEOsSonsAindaTerminam) {
    setenv("SDL_AUDIODRIVER", "nenhum-driver", 1);
    testing::internal::CaptureStderr();
    {
        SistemaSomSDL sistema{DecodificaWave};
        EXPECT_FALSE(sistema.Saida().ComSom());
        // 2205 samples at 22050 Hz last 0.1 s, well inside the bound of the wait.
        const auto w = teste::WaveConstante(200, 2205);
        sistema.Sons().TocaMemoria(w, false);
        EXPECT_TRUE(sistema.Sons().Tocando());
        EXPECT_TRUE(Aguarda([&] { return !sistema.Sons().Tocando(); }));
    }
    // Taken after the system is gone, so that anything printed while closing counts towards the
    // single line allowed.
    const std::string erro = testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(std::count(erro.begin(), erro.end(), '\n'), 1) << erro;
    EXPECT_NE(erro.find("sem som"), std::string::npos) << erro;
}

TEST(SaidaSDL, SemDriverEscolhidoNaoHaQueixasDeDriversSemDispositivo) {
    unsetenv("SDL_AUDIODRIVER");
    testing::internal::CaptureStderr();
    bool comSom = false;
    {
        SistemaSomSDL sistema{DecodificaWave};
        comSom = sistema.Saida().ComSom();
    }
    const std::string erro = testing::internal::GetCapturedStderr();
    // A machine with sound says nothing of ours; one without says so in one line of ours. What
    // a library prints of a sound server it finds is not counted, but the drivers for what the
    // machine lacks are not tried: no card for ALSA, no server for PipeWire.
    int nossas = 0;
    for (size_t i = 0; (i = erro.find("Tiraluz:", i)) != std::string::npos; ++i) ++nossas;
    EXPECT_EQ(nossas, comSom ? 0 : 1) << erro;
    EXPECT_EQ(erro.find("ALSA lib"), std::string::npos) << erro;
    EXPECT_EQ(erro.find("client.conf"), std::string::npos) << erro;
}

}  // namespace
}  // namespace tz
