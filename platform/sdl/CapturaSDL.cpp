#include "platform/sdl/CapturaSDL.h"

#include <SDL.h>

namespace tz {

CapturaSDL::~CapturaSDL() {
    Fecha();
}

bool CapturaSDL::Abre(const Formato& formato, ReceptorCaptura& receptor) {
    Fecha();
    erro_.clear();
    // Never a driver of our own choosing: without the output's, SDL would try them all and
    // fill standard error with their complaints.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        erro_ = "o som do computador não está disponível";
        return false;
    }
    // Held while the microphone is open, so the output closing first cannot pull the driver
    // away under it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        erro_ = SDL_GetError();
        return false;
    }
    iniciouSom_ = true;
    SDL_AudioSpec pedido{}, obtido{};
    pedido.freq = formato.Taxa;
    pedido.format = formato.Bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    pedido.channels = uint8_t(formato.Canais);
    pedido.samples = QuadrosPorPeriodo;
    pedido.callback = &CapturaSDL::Chamada;
    pedido.userdata = this;
    receptor_ = &receptor;
    // Exactly the format asked for: SDL converts if the device differs.
    dispositivo_ = SDL_OpenAudioDevice(nullptr, 1, &pedido, &obtido, 0);
    if (dispositivo_ == 0) {
        erro_ = SDL_GetError();
        Fecha();
        return false;
    }
    SDL_PauseAudioDevice(dispositivo_, 0);
    return true;
}

void CapturaSDL::Chamada(void* dados, uint8_t* fluxo, int bytes) {
    auto* c = static_cast<CapturaSDL*>(dados);
    c->receptor_->Recebe(fluxo, size_t(bytes));
}

void CapturaSDL::Fecha() {
    // Returns once the device's thread has ended: no call of the receiver comes after it.
    if (dispositivo_ != 0) SDL_CloseAudioDevice(dispositivo_);
    dispositivo_ = 0;
    receptor_ = nullptr;
    if (iniciouSom_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    iniciouSom_ = false;
}

}  // namespace tz
