#include <gtest/gtest.h>

#include "platform/CaminhoDisco.h"
#include "platform/servicos/ProvedorDriversPlataforma.h"
#include "platform/sound/MixerSoftware.h"
#include "platform/sound/TMediaPlayer.h"

namespace tz {
namespace {

// The machine's devices open the demo disc's films by their extension, as the preferences'
// test of MPEG playback and the film screens do, the folders' case notwithstanding.
TEST(ProvedorVideo, OsFilmesDoDiscoAbremPelaExtensao) {
    MixerSoftware mixer;
    FilaAvisos avisos;
    ProvedorDriversPlataforma provedor(mixer, avisos);
    EXPECT_NE(provedor.CriaDriver(TMPDeviceTypes::dtAVIVideo), nullptr);
    EXPECT_NE(provedor.CriaDriver(TMPDeviceTypes::dtDigitalVideo), nullptr);
    const std::string disco = TZ_DISCO "/";
    for (const char* nome :
         {"ab\\aba_vc00.mpg", "tr\\tra_vc00.avi", "bo\\BOA_VC00.MPG", "ES\\ESA_vc00.avi"}) {
        SCOPED_TRACE(nome);
        TMediaPlayer mp(provedor, avisos);
        mp.FileName = CaminhoDisco::Resolve(disco + nome);
        mp.Open();
        EXPECT_EQ(mp.Error(), 0);
        EXPECT_GE(mp.Length(), 20 * 15);
        mp.Close();
    }
}

}  // namespace
}  // namespace tz
