#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/sound/DriverCDAudio.h"
#include "platform/sound/MixerSoftware.h"

namespace tz::teste {

// What the output gets from the CD device, a period at a time as an output asks; each period
// waits for the device's decoding thread so that the test does not outrun it.
inline std::vector<int16_t> MisturaCD(DriverCDAudio& cd, MixerSoftware& mixer, size_t quadros) {
    std::vector<int16_t> saida(2 * quadros);
    constexpr size_t Periodo = 512;
    for (size_t feito = 0; feito < quadros; feito += Periodo) {
        const size_t n = std::min(Periodo, quadros - feito);
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (cd.Tocando() && cd.QuadrosAdiantados() < int64_t(n) && !cd.DecodificacaoNoFim()) {
            if (std::chrono::steady_clock::now() > limite) {
                ADD_FAILURE() << "a decodificação não avança";
                return saida;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        mixer.Mistura(saida.data() + 2 * feito, n);
    }
    return saida;
}

}  // namespace tz::teste
