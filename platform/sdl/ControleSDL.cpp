#include "platform/sdl/ControleSDL.h"

#include <SDL.h>

#include <vector>

namespace tz {

ControleSDL::ControleSDL() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Pads are read when polled, also while another window has the focus (the game pauses
    // then by itself).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    iniciado_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!iniciado_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Abre(i);
}

ControleSDL::~ControleSDL() {
    // The pads are closed while the subsystem that owns them still runs.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    if (iniciado_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControleSDL::Abre(int indice) {
    if (!SDL_IsGameController(indice)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(indice);
    if (pad == nullptr) return;
    // The index shifts as devices come and go; the instance id stays with the pad while it is
    // connected.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL also queues an added event for pads the constructor already opened. Opening one again
    // only raises SDL's reference count, so this close drops the extra reference and the stored
    // pointer stays valid.
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
}

void ControleSDL::Atualiza(const MapaControle::Tecla& aoMudar) {
    if (!iniciado_) return;
    SDL_GameControllerUpdate();
    // Only the pads' own events are taken off the queue; the rest of SDL's stays there.
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERDEVICEADDED,
                          SDL_CONTROLLERDEVICEREMAPPED) > 0) {
        if (e.type == SDL_CONTROLLERDEVICEADDED) {
            Abre(e.cdevice.which);
        } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
            auto it = pads_.find(e.cdevice.which);
            if (it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
        }
    }
    // The button and axis events are not needed: the state is read whole below.
    SDL_FlushEvents(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONUP);
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYDEVICEREMOVED);
    std::vector<EstadoControle> estados;
    for (const auto& entrada : pads_) {
        // A plain name: clang 14 cannot capture a structured binding in a lambda.
        SDL_GameController* pad = entrada.second;
        auto b = [pad](SDL_GameControllerButton x) {
            return SDL_GameControllerGetButton(pad, x) != 0;
        };
        EstadoControle s;
        s.Cima = b(SDL_CONTROLLER_BUTTON_DPAD_UP);
        s.Baixo = b(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        s.Esquerda = b(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        s.Direita = b(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        s.A = b(SDL_CONTROLLER_BUTTON_A);
        s.B = b(SDL_CONTROLLER_BUTTON_B);
        s.X = b(SDL_CONTROLLER_BUTTON_X);
        s.Start = b(SDL_CONTROLLER_BUTTON_START);
        s.EixoX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        s.EixoY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        estados.push_back(s);
    }
    mapa_.Aplica(estados, aoMudar);
}

}  // namespace tz
