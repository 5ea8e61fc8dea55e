/*
 * Makes a new driver for each request, chosen by device type. The drivers share the one mixer and
 * the one notification queue held by reference here, so both must outlive them.
 */
#include "platform/servicos/ProvedorDriversPlataforma.h"

#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/ffmpeg/DriverVideo.h"
#include "platform/fluidsynth/DriverSequenciador.h"
#include "platform/sound/DriverCDAudio.h"
#include "platform/sound/FaixaDisco.h"

namespace tz {

std::unique_ptr<DriverMidia> ProvedorDriversPlataforma::CriaDriver(TMPDeviceTypes tipo) {
    if (tipo == TMPDeviceTypes::dtSequencer)
        return std::make_unique<DriverSequenciador>(mixer_, avisos_);
    if (tipo == TMPDeviceTypes::dtCDAudio)
        return std::make_unique<DriverCDAudio>(mixer_, avisos_, AbreFaixaDisco(AbreFaixaCD));
    if (tipo == TMPDeviceTypes::dtAVIVideo || tipo == TMPDeviceTypes::dtDigitalVideo)
        return std::make_unique<DriverVideo>(mixer_, avisos_);
    // Null means that the type has no driver here, so the caller must test the result.
    return nullptr;
}

}  // namespace tz
