#include "platform/sdl/SaidaSDL.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace tz {

namespace {

// Whether a PipeWire server listens for this user: its socket, named by PIPEWIRE_REMOTE or
// "pipewire-0", in its runtime folder. Where the library is installed without the server and
// its configuration, it prints its complaints on standard error before it gives up.
bool ServidorPipewire() {
    const char* remoto = SDL_getenv("PIPEWIRE_REMOTE");
    const std::filesystem::path nome = remoto && *remoto ? remoto : "pipewire-0";
    std::error_code erro;
    if (nome.is_absolute()) return std::filesystem::exists(nome, erro);
    for (const char* variavel : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR"}) {
        const char* pasta = SDL_getenv(variavel);
        if (pasta && *pasta)
            return std::filesystem::exists(std::filesystem::path(pasta) / nome, erro);
    }
    return false;
}

}  // namespace

SaidaSDL::SaidaSDL(MixerSoftware& mixer, int quadrosPorPeriodo)
    : mixer_(mixer), quadrosPedidos_(quadrosPorPeriodo), quadrosObtidos_(quadrosPorPeriodo) {
    // Otherwise SDL takes over Ctrl+C and the end signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!IniciaDriver()) {
        std::fprintf(stderr,
                     "Tiraluz: nenhuma saída de som pôde ser aberta (%s); o programa segue sem "
                     "som.\n",
                     SDL_GetError());
        IniciaRelogioMudo();
    }
    mixer_.DefineSaida(this);
}

bool SaidaSDL::IniciaDriver() {
    const char* escolhido = SDL_getenv("SDL_AUDIODRIVER");
    if (escolhido && *escolhido) {
        sdlIniciado_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return sdlIniciado_ && Abre(0);
    }
    // SDL's own order, but a driver for a device node or a server the machine lacks is not
    // tried: ALSA without a sound card (and sndio, which sits on it unless told of a server),
    // and PipeWire without its server, fill standard error with their complaints before they
    // give up.
    std::error_code erro;
    const bool temPlaca = std::filesystem::exists("/dev/snd", erro);
    const char* servidorSndio = SDL_getenv("AUDIODEVICE");
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string nome = SDL_GetAudioDriver(i);
        if (nome == "disk" || nome == "dummy") continue;
        if (nome == "alsa" && !temPlaca) continue;
        if (nome == "sndio" && !temPlaca && !(servidorSndio && *servidorSndio)) continue;
        if (nome == "dsp" && !std::filesystem::exists("/dev/dsp", erro)) continue;
        if (nome == "pipewire" && !ServidorPipewire()) continue;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nome.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
        if (Abre(0)) {
            sdlIniciado_ = true;
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

SaidaSDL::~SaidaSDL() {
    mixer_.DefineSaida(nullptr);
    Fecha();
    ParaRelogioMudo();
    if (sdlIniciado_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SaidaSDL::Driver() const {
    const char* d = sdlIniciado_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return d ? d : "";
}

std::vector<std::string> SaidaSDL::Dispositivos() const {
    std::vector<std::string> nomes{"Dispositivo padrão"};
    if (!sdlIniciado_) return nomes;
    const int n = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < n; ++i) {
        const char* nome = SDL_GetAudioDeviceName(i, 0);
        nomes.emplace_back(nome ? nome : "");
    }
    return nomes;
}

void SaidaSDL::Chamada(void* dados, uint8_t* fluxo, int bytes) {
    auto* s = static_cast<SaidaSDL*>(dados);
    // SDL's thread goes on pulling periods while the device is paused; waking 43 times a
    // second for silence is most of what the idle program costs. It sleeps here instead
    // until a sound comes: the device runs dry meanwhile and starts again with that sound.
    // SDL holds the device's lock during the callback, so whatever takes that lock (closing
    // the device, pausing it) must release the wait first, as Fecha does.
    s->mixer_.EsperaFonte();
    s->mixer_.Mistura(reinterpret_cast<int16_t*>(fluxo), size_t(bytes) / 4);
}

bool SaidaSDL::Abre(int indice) {
    const char* nome = nullptr;
    if (indice > 0) {
        nome = SDL_GetAudioDeviceName(indice - 1, 0);
        if (!nome) return false;
    }
    SDL_AudioSpec pedido{}, obtido{};
    pedido.freq = mixer_.TaxaAmostragem();
    pedido.format = AUDIO_S16SYS;
    pedido.channels = 2;
    pedido.samples = uint16_t(quadrosPedidos_);
    pedido.callback = &SaidaSDL::Chamada;
    pedido.userdata = this;
    // Rate, format and channels exactly as asked: SDL converts if the device differs.
    dispositivo_ = SDL_OpenAudioDevice(nome, 0, &pedido, &obtido, 0);
    if (dispositivo_ == 0) return false;
    quadrosObtidos_ = obtido.samples;
    indice_ = indice;
    SDL_PauseAudioDevice(dispositivo_, 0);
    return true;
}

void SaidaSDL::Fecha() {
    if (dispositivo_ != 0) {
        mixer_.LiberaEspera(true);
        SDL_CloseAudioDevice(dispositivo_);
        mixer_.LiberaEspera(false);
    }
    dispositivo_ = 0;
}

bool SaidaSDL::SelecionaDispositivo(int indice) {
    if (!sdlIniciado_) return false;
    if (indice == indice_ && dispositivo_ != 0) return true;
    Fecha();
    ParaRelogioMudo();
    if (Abre(indice)) return true;
    std::fprintf(stderr,
                 "Tiraluz: o dispositivo de som escolhido não abriu (%s); o programa segue sem "
                 "som.\n",
                 SDL_GetError());
    indice_ = indice;
    IniciaRelogioMudo();
    return false;
}

void SaidaSDL::IniciaRelogioMudo() {
    pararMudo_ = false;
    mudo_ = std::thread([this] {
        std::vector<int16_t> descarte(size_t(quadrosPedidos_) * 2);
        const auto periodo =
            std::chrono::microseconds(int64_t(quadrosPedidos_) * 1000000 / mixer_.TaxaAmostragem());
        auto proximo = std::chrono::steady_clock::now();
        while (!pararMudo_) {
            // As the device's thread: asleep while nothing plays, and the pace starts anew
            // from the sound that wakes it.
            if (mixer_.EsperaFonte()) proximo = std::chrono::steady_clock::now();
            if (pararMudo_) break;
            mixer_.Mistura(descarte.data(), size_t(quadrosPedidos_));
            proximo += periodo;
            std::this_thread::sleep_until(proximo);
        }
    });
}

void SaidaSDL::ParaRelogioMudo() {
    pararMudo_ = true;
    if (!mudo_.joinable()) return;
    mixer_.LiberaEspera(true);
    mudo_.join();
    mixer_.LiberaEspera(false);
}

}  // namespace tz
