/*
 * Records through SDL's disk driver, with a file as the microphone, and compares the resulting
 * wave with the input byte by byte. Further tests kill a recording process midway and try to
 * record with no device. The environment has to be set before a Microfone is built, since SDL
 * reads it when it starts audio. The recorder's events reach their handlers when
 * EntregaNotificacoes is called, so the tests call it before checking them.
 */
#include "platform/sdl/CapturaSDL.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/sdl/SistemaSomSDL.h"
#include "platform/sound/Gravador.h"
#include "platform/sound/LeitorRiff.h"
#include "util/Aguarda.h"
#include "util/Arquivo.h"
#include "util/Filho.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// 22,050 Hz, 8-bit stereo: a different tone on each side, never the silence value 128.
std::vector<uint8_t> Canto(double segundos) {
    const size_t quadros = size_t(segundos * 22050);
    std::vector<uint8_t> v(2 * quadros);
    for (size_t q = 0; q < quadros; ++q) {
        // The left side runs from 20 to 109 and repeats every 90 frames, at 245 Hz; the right runs
        // from 230 down to 161 every 70, at 315 Hz. Neither reaches 128, so silence cannot pass
        // for song.
        v[2 * q] = uint8_t(20 + q % 90);
        v[2 * q + 1] = uint8_t(230 - q % 70);
    }
    return v;
}

// SDL's disk driver: the microphone reads `entrada`, the output writes into the folder.
void DriverDeDisco(const teste::PastaTemporaria& pasta, const std::string& entrada) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (pasta / "saida.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", entrada.c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY");  // both devices at the pace of real time
}

// The recorder refers to the other two, so it is declared last: built after them and destroyed
// before them.
struct Microfone {
    SistemaSomSDL Som{DecodificaWave};
    CapturaSDL Captura;
    Gravador G{Captura, Som.Mixer(), Som.Avisos()};
};

TEST(CapturaSDL, GravaAEntradaAmostraPorAmostraESilencioDepoisDela) {
    teste::PastaTemporaria pasta;
    const auto canto = Canto(0.3);
    teste::Grava(pasta / "entrada.raw", canto);
    DriverDeDisco(pasta, pasta / "entrada.raw");
    std::vector<std::string> eventos;
    {
        Microfone m;
        m.G.Arquivo = pasta / "voz.wav";
        m.G.AoIniciar = [&] { eventos.push_back("inicia"); };
        m.G.AoParar = [&] { eventos.push_back("para"); };
        ASSERT_TRUE(m.G.Inicia()) << m.G.Erro();
        ASSERT_TRUE(teste::Aguarda([&] { return m.G.Posicao() >= 500; }));
        m.G.Para();
        // Delivered inside the block, while the recorder and its handlers still exist.
        m.Som.Avisos().EntregaNotificacoes();
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(eventos, (std::vector<std::string>{"inicia", "para"}));
    const auto bytes = teste::LeTudo(pasta / "voz.wav");
    const auto f = LeRiffWave(bytes);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Taxa, 22050u);
    EXPECT_EQ(f->Canais, 2);
    EXPECT_EQ(f->Bits, 8);
    // The recording outlasts the input, so the file may be longer: the first part must equal the
    // song and the rest be silence.
    ASSERT_GE(f->Dados.size(), canto.size());
    EXPECT_TRUE(std::equal(canto.begin(), canto.end(), f->Dados.begin()));
    EXPECT_TRUE(std::all_of(f->Dados.begin() + std::ptrdiff_t(canto.size()), f->Dados.end(),
                            [](uint8_t x) { return x == 128; }));
}

TEST(CapturaSDL, ProgramaMortoNoMeioDeixaUmaWaveInteira) {
    teste::PastaTemporaria pasta;
    const auto canto = Canto(5);
    teste::Grava(pasta / "entrada.raw", canto);
    const std::string voz = pasta / "voz.wav";
    // fork copies unflushed output too, and the child could then print it a second time.
    std::fflush(nullptr);
    const pid_t filho = fork();
    if (filho == 0) {
        DriverDeDisco(pasta, pasta / "entrada.raw");
        // Built after the fork, because only the calling thread survives into a child; audio
        // threads started earlier would be missing there.
        Microfone m;
        m.G.Arquivo = voz;
        if (!m.G.Inicia()) _exit(1);
        // The child must never leave this loop: it would go on with the parent's test and delete
        // the shared folder on the way out.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ASSERT_GT(filho, 0);
    // Killed once more than half a second is in the file, at no particular moment.
    const bool gravou = teste::Aguarda([&] {
        const auto b = teste::LeTudo(voz);
        // The header takes 44 bytes and holds the data size at byte 40. At 22050 × 2 = 44100 bytes
        // a second, 22050 bytes are half a second.
        return b.size() >= 44 && teste::Le32(b, 40) >= 22050;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(37));
    // The child is killed and collected before any assertion, so a failed wait leaves no process
    // recording.
    kill(filho, SIGKILL);
    int estado = 0;
    waitpid(filho, &estado, 0);
    ASSERT_TRUE(gravou);
    ASSERT_TRUE(WIFSIGNALED(estado));

    const auto bytes = teste::LeTudo(voz);
    ASSERT_GE(bytes.size(), 44u);
    const uint32_t dados = teste::Le32(bytes, 40);
    // The size at byte 4 leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    EXPECT_EQ(teste::Le32(bytes, 4), 36 + dados);
    // The header counts every buffer written whole; a kill in the middle of one leaves at
    // most that buffer after the counted samples.
    ASSERT_LE(44 + size_t(dados), bytes.size());
    // The unsigned subtraction would wrap if the header claimed more than the file holds, so the
    // assertion before it has to come first.
    EXPECT_LT(bytes.size() - 44 - dados, 4096u);
    const auto f = LeRiffWave(bytes);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Dados.size(), dados);
    EXPECT_GE(dados, 22050u);
    EXPECT_TRUE(std::equal(f->Dados.begin(), f->Dados.end(), canto.begin()));
    const auto som = DecodificaWave(bytes, 44100);
    ASSERT_TRUE(som);
    // Two bytes make a frame and the rate doubles: 22050 bytes are 11025 frames, which become
    // 22050 at 44,100 Hz. Two frames of tolerance cover the ends of the conversion.
    EXPECT_NEAR(double(som->Quadros()), 2.0 * dados / 2, 2);
}

TEST(CapturaSDL, SemMicrofoneNadaComecaEODizUmaVez) {
    teste::PastaTemporaria pasta;
    struct Caso {
        const char* Driver;
        const char* Detalhe;
    };
    // The disk driver's microphone with no input file; no sound system at all.
    for (const Caso& c :
         {Caso{"disk", "nao-existe.raw"}, Caso{"nenhum-driver", "não está disponível"}}) {
        SCOPED_TRACE(c.Driver);
        DriverDeDisco(pasta, pasta / "nao-existe.raw");
        // Set after DriverDeDisco, which would otherwise put the disk driver back in the second
        // case.
        setenv("SDL_AUDIODRIVER", c.Driver, 1);
        testing::internal::CaptureStderr();
        {
            Microfone m;
            m.G.Arquivo = pasta / "voz.wav";
            bool eventos = false;
            m.G.AoIniciar = m.G.AoParar = [&] { eventos = true; };
            EXPECT_FALSE(m.G.Inicia());
            EXPECT_FALSE(m.G.Gravando());
            // Position 0 means the message begins with this sentence; the detail of each case may
            // stand anywhere after it.
            EXPECT_EQ(m.G.Erro().find("Nenhum microfone foi encontrado"), 0u) << m.G.Erro();
            EXPECT_NE(m.G.Erro().find(c.Detalhe), std::string::npos) << m.G.Erro();
            // Stopping what never started must raise no event, neither start nor stop.
            m.G.Para();
            m.Som.Avisos().EntregaNotificacoes();
            EXPECT_FALSE(eventos);
        }
        // This ends the capture begun above; the text itself is not needed.
        testing::internal::GetCapturedStderr();
        // A failed start must not leave an empty wave behind.
        EXPECT_FALSE(std::filesystem::exists(pasta / "voz.wav"));
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace tz
