#include "platform/sdl/SistemaSomSDL.h"

#include <chrono>

namespace tz {

SistemaSomSDL::SistemaSomSDL(DecodificadorSom decodifica, int quadrosPorPeriodo) {
    avisos_.DefineColetor([this] { mixer_.ColheTerminadas(); });
    carteiro_ = std::thread([this] {
        while (!parar_) {
            // Every end is signalled: no need to wake on a timer while nothing plays.
            mixer_.EsperaTerminadas();
            mixer_.ColheTerminadas();
        }
    });
    saida_ = std::make_unique<SaidaSDL>(mixer_, quadrosPorPeriodo);
    som_ = std::make_unique<SomWave>(mixer_, std::move(decodifica));
}

SistemaSomSDL::~SistemaSomSDL() {
    som_.reset();
    saida_.reset();  // no more mixing from here on
    parar_ = true;
    mixer_.Acorda();
    carteiro_.join();
    avisos_.DefineColetor(nullptr);
}

}  // namespace tz
