// The channel check on SDL's disk driver: the mix the output gets is in a file.
#include "installer/VerificarCanais.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "installer/ServicosInstalador.h"
#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/null/DialogosNulos.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/SistemaNulo.h"
#include "platform/qt/RegistroQt.h"
#include "platform/sdl/SistemaSomSDL.h"
#include "platform/servicos/ProvedorDriversPlataforma.h"
#include "platform/sound/TMediaPlayer.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

// With the balance at one end only one channel of the output carries the track, although the
// track sounds on both; at the close the balance is in the middle again.
TEST(VerificarCanais, ComOBalancoNumaPontaSoUmCanalSoa) {
    teste::PastaTemporaria pasta;
    const std::string disco = pasta / "disco/";
    fs::create_directories(disco + "cdaudio");
    std::vector<int16_t> a;
    // Two seconds at 44100 frames per second. Every value goes in twice, left then right, so the
    // track is equal on both channels and a silent side has to come from the playback.
    for (int i = 0; i < 2 * 44100; ++i) {
        const auto v = int16_t(10000 * std::sin(i * 0.07));
        a.push_back(v);
        a.push_back(v);
    }
    // Only track 7 plays: the others would be heard first otherwise.
    for (int faixa = 1; faixa <= 7; ++faixa)
        teste::Grava(disco + "cdaudio/track0" + std::to_string(faixa) + ".wav",
                     teste::WaveEstereo16(faixa == 7 ? a : std::vector<int16_t>(200, 0)));
    const std::string saida = pasta / "saida.raw";
    // SDL reads these when audio is opened, so they must be set before SistemaSomSDL is built. The
    // disk driver writes the mix to the named file, and a delay of 0 keeps it from waiting between
    // blocks.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", saida.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        // Declared first in this block so that it is destroyed last: the drivers, the services and
        // the form depend on it. The file is read after the block, when they are all gone.
        SistemaSomSDL som{DecodificaWave};
        ASSERT_TRUE(som.Saida().ComSom());
        ProvedorDriversPlataforma drivers(som.Mixer(), som.Avisos());
        DialogosNulos dialogos;
        SistemaNulo sistema;
        RelogioManual relogio;
        ServicosInstalador servicos{dialogos,
                                    sistema,
                                    relogio,
                                    drivers,
                                    som.Avisos(),
                                    som.Mixer(),
                                    [] { return std::make_unique<RegistroQt>(); },
                                    disco,
                                    pasta / "config",
                                    [&som] { return som.Saida().ComSom(); },
                                    nullptr};
        TFVerificarCanais f(servicos);
        ASSERT_TRUE(f.FormShow()) << f.MediaPlayer->ErrorMessage();
        EXPECT_EQ(som.Mixer().Balanco(), TFVerificarCanais::BalancoTeste);
        // The form stays open for 600 ms with Qt events handled, so that the track has time to
        // reach the file before the answer.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        f.Button2Click();
        EXPECT_EQ(f.result(), 7);
        EXPECT_EQ(som.Mixer().Balanco(), TFVerificarCanais::BalancoCentro);
        EXPECT_EQ(dialogos.Mensagens.size(), 1u);
    }
    // Later tests in the same process must not open the disk driver.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIODELAY");
    std::ifstream arquivo(saida, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(arquivo)), {});
    const auto* s = reinterpret_cast<const int16_t*>(bytes.data());
    int64_t esquerdo = 0, direito = 0;
    // A frame is 4 bytes, two 16-bit samples: index 2q is left, 2q + 1 right. Absolute values are
    // added because the two halves of a sine wave would cancel out.
    for (size_t q = 0; q < bytes.size() / 4; ++q) {
        esquerdo += std::abs(s[2 * q]);
        direito += std::abs(s[2 * q + 1]);
    }
    // Exactly 0, so the track may not sound for even one frame with the balance in the middle,
    // neither while the form opens nor while it closes.
    EXPECT_EQ(esquerdo, 0);
    EXPECT_GT(direito, int64_t{44100 / 4} * 1000) << "a quarter second of the track at least";
}

}  // namespace
}  // namespace tz
