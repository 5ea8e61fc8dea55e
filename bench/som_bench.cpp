// The mixer's cost, the delay between asking for a sound and its first sample, and the voice
// player's start and memory on long recordings.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "base/ArquivoInteiro.h"
#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/sdl/SistemaSomSDL.h"
#include "platform/sound/AnelQuadros.h"
#include "platform/sound/EscritorWave.h"
#include "platform/sound/FonteWave.h"
#include "platform/sound/MixerSoftware.h"
#include "platform/sound/Reprodutor.h"

namespace {

constexpr int Taxa = 44100;
constexpr size_t Periodo = 1024;

std::vector<float> Tom(double hz) {
    std::vector<float> v(2 * Taxa);
    for (size_t i = 0; i < v.size() / 2; ++i)
        v[2 * i] = v[2 * i + 1] = float(0.2 * std::sin(2 * M_PI * hz * double(i) / Taxa));
    return v;
}

// One second of sound an iteration, in the output's periods; its CPU time in percent of that
// second.
void MisturaSegundos(benchmark::State& state, tz::MixerSoftware& mixer) {
    std::vector<int16_t> saida(2 * Periodo);
    const auto t0 = std::clock();
    for (auto _ : state) {
        for (size_t feito = 0; feito < Taxa; feito += Periodo) {
            mixer.Mistura(saida.data(), Periodo);
            benchmark::DoNotOptimize(saida.data());
        }
    }
    state.counters["pct_de_um_nucleo"] =
        100.0 * double(std::clock() - t0) / CLOCKS_PER_SEC / double(state.iterations());
}

// One second of four looping sources on the three heard lines, in the output's periods.
void BM_MisturaUmSegundoQuatroFontes(benchmark::State& state) {
    tz::MixerSoftware mixer(Taxa);
    mixer.Conecta(tz::LinhaMixer::Wave, std::make_shared<tz::FonteWave>(Tom(440), true));
    mixer.Conecta(tz::LinhaMixer::Wave, std::make_shared<tz::FonteWave>(Tom(550), true));
    mixer.Conecta(tz::LinhaMixer::CD, std::make_shared<tz::FonteWave>(Tom(660), true));
    mixer.Conecta(tz::LinhaMixer::AltoFalantes, std::make_shared<tz::FonteWave>(Tom(220), true));
    mixer.DefineBalanco(20);
    MisturaSegundos(state, mixer);
}
BENCHMARK(BM_MisturaUmSegundoQuatroFontes)->Unit(benchmark::kMillisecond);

// One second of silence: what the output asks for while nothing plays (a room waiting for the
// child), in the output's periods.
void BM_MisturaUmSegundoSemFontes(benchmark::State& state) {
    tz::MixerSoftware mixer(Taxa);
    MisturaSegundos(state, mixer);
}
BENCHMARK(BM_MisturaUmSegundoSemFontes)->Unit(benchmark::kMicrosecond);

// The peer of silence: what SDL itself does for a paused device, filling each period with
// the silence value.
void BM_PeerSilencioSDL(benchmark::State& state) {
    std::vector<int16_t> saida(2 * Periodo);
    const auto t0 = std::clock();
    for (auto _ : state) {
        for (size_t feito = 0; feito < Taxa; feito += Periodo) {
            SDL_memset(saida.data(), 0, saida.size() * sizeof(int16_t));
            benchmark::DoNotOptimize(saida.data());
            benchmark::ClobberMemory();
        }
    }
    state.counters["pct_de_um_nucleo"] =
        100.0 * double(std::clock() - t0) / CLOCKS_PER_SEC / double(state.iterations());
}
BENCHMARK(BM_PeerSilencioSDL)->Unit(benchmark::kMicrosecond);

// The peer: SDL's own mixing of four 16-bit streams at full volume, no lines, no balance.
void BM_PeerSDLMixAudioQuatroFontes(benchmark::State& state) {
    std::vector<std::vector<int16_t>> fontes;
    for (double hz : {440.0, 550.0, 660.0, 220.0}) {
        const auto t = Tom(hz);
        std::vector<int16_t> s(t.size());
        for (size_t i = 0; i < t.size(); ++i) s[i] = int16_t(t[i] * 32767);
        fontes.push_back(std::move(s));
    }
    std::vector<int16_t> saida(2 * Periodo);
    const auto t0 = std::clock();
    for (auto _ : state) {
        for (size_t feito = 0; feito + Periodo <= Taxa; feito += Periodo) {
            std::fill(saida.begin(), saida.end(), 0);
            for (const auto& f : fontes)
                SDL_MixAudioFormat(reinterpret_cast<Uint8*>(saida.data()),
                                   reinterpret_cast<const Uint8*>(f.data() + 2 * feito),
                                   AUDIO_S16SYS, Uint32(Periodo * 4), SDL_MIX_MAXVOLUME);
            benchmark::DoNotOptimize(saida.data());
        }
    }
    // Each iteration is one second of sound: its CPU time in percent of that second.
    state.counters["pct_de_um_nucleo"] =
        100.0 * double(std::clock() - t0) / CLOCKS_PER_SEC / double(state.iterations());
}
BENCHMARK(BM_PeerSDLMixAudioQuatroFontes)->Unit(benchmark::kMillisecond);

// From the call that plays a wave file to its first sample in the mix, through a real output
// stream at real-time pace (SDL's disk driver writing to /dev/null). The argument is the pause
// between requests in microseconds: a short one lands the request at another point of the
// period while the output still runs; a long one lets the output fall asleep first, as in a
// room that waited for the child, and is stretched by up to a period so that it does not land
// at the same point every time.
void BM_LatenciaTocaSom(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    const auto arquivo = std::filesystem::temp_directory_path() / "tiraluz-bench-clique.wav";
    {
        // 0.1 s of a steady 8-bit level at 22050 Hz, as the title's clicks are.
        std::vector<uint8_t> w{'R', 'I', 'F',  'F',  0,   0,   0,    0,    'W',  'A', 'V',
                               'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,    1,   0,
                               1,   0,   0x22, 0x56, 0,   0,   0x22, 0x56, 0,    0,   1,
                               0,   8,   0,    'd',  'a', 't', 'a',  0x9A, 0x08, 0,   0};
        w.resize(w.size() + 2202, 200);
        const uint32_t riff = uint32_t(w.size() - 8);
        for (int i = 0; i < 4; ++i) w[4 + i] = uint8_t(riff >> (8 * i));
        std::ofstream(arquivo, std::ios::binary)
            .write(reinterpret_cast<const char*>(w.data()), std::streamsize(w.size()));
    }
    tz::SistemaSomSDL sistema{tz::DecodificaWave};
    auto& mixer = sistema.Mixer();
    double pior = 0;
    int64_t vez = 0;
    const bool longa = state.range(0) > 1000 * int64_t(Periodo) * 1000 / Taxa;
    for (auto _ : state) {
        mixer.LeNivel();
        const auto t0 = std::chrono::steady_clock::now();
        sistema.Sons().TocaArquivo(arquivo.string());
        while (mixer.LeNivel().Esquerdo == 0) std::this_thread::yield();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        pior = std::max(pior, s);
        sistema.Sons().Para();
        const int64_t extra = longa ? 2900 * (vez++ % 8) : 0;
        std::this_thread::sleep_for(std::chrono::microseconds(state.range(0) + extra));
    }
    state.counters["pior_ms"] = pior * 1000;
    state.counters["periodo_ms"] = 1000.0 * sistema.Saida().QuadrosPeriodo() / Taxa;
    std::filesystem::remove(arquivo);
}
BENCHMARK(BM_LatenciaTocaSom)
    ->Arg(3100)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatenciaTocaSom)
    ->Arg(300000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// A child's recording of `segundos` as the recorder writes it (8-bit stereo at 22,050 Hz: a
// voice-like tone), in the temporary folder while the benchmark runs.
struct Gravacao {
    explicit Gravacao(int64_t segundos)
        : Arquivo((std::filesystem::temp_directory_path() /
                   ("tiraluz-bench-voz-" + std::to_string(segundos) + ".wav"))
                      .string()) {
        tz::EscritorWave w;
        w.Abre(Arquivo, 2, 22050, 8);
        std::vector<uint8_t> segundo(44100);
        for (size_t i = 0; i < segundo.size(); ++i)
            segundo[i] = uint8_t(128 + 90 * std::sin(2 * M_PI * 220 * double(i / 2) / 22050));
        for (int64_t s = 0; s < segundos; ++s) w.Acrescenta(segundo);
        w.Fecha();
    }
    ~Gravacao() { std::filesystem::remove(Arquivo); }
    Gravacao(const Gravacao&) = delete;
    Gravacao& operator=(const Gravacao&) = delete;
    const std::string Arquivo;
};

// Resident memory of the process in MB: now (VmRSS), or its peak (VmHWM) since ZeraPico. Blocks
// of 64 KB and more come straight from the system and go back to it when freed, so that a
// figure after one benchmark is not hidden by memory an earlier one left behind.
double MemoriaMB(const char* campo = "VmRSS:") {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind(campo, 0) == 0) return std::stod(linha.substr(6)) / 1024;
    return 0;
}
double ZeraPico() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return MemoriaMB();
}

// From the click on a recording to its play under way, at the mixer's rate of the program; the
// argument is the recording's length in seconds. `mb_pico` is the most memory the play took
// (measured once, over its start and 3 s played through the mixer).
void BM_ReprodutorInicia(benchmark::State& state) {
    const Gravacao gravacao(state.range(0));
    tz::MixerSoftware mixer(Taxa);
    tz::FilaAvisos avisos;
    tz::Reprodutor r(mixer, avisos, tz::AbreFaixaCD);
    r.Arquivo = gravacao.Arquivo;
    std::vector<int16_t> saida(2 * Periodo);
    const double antes = ZeraPico();
    if (!r.Inicia()) state.SkipWithError(r.Erro().c_str());
    while (r.Posicao() < 3000) {
        mixer.Mistura(saida.data(), Periodo);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    state.counters["mb_pico"] = MemoriaMB("VmHWM:") - antes;
    r.Para();
    for (auto _ : state) {
        if (!r.Inicia()) state.SkipWithError(r.Erro().c_str());
        state.PauseTiming();
        r.Para();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReprodutorInicia)->Arg(30)->Arg(210)->Arg(1800)->Unit(benchmark::kMillisecond);

// The peer: the whole file read and decoded on the program's thread before the play, as the
// player did before it streamed.
void BM_PeerReprodutorArquivoInteiro(benchmark::State& state) {
    const Gravacao gravacao(state.range(0));
    double mb = 0;
    for (auto _ : state) {
        const double antes = ZeraPico();
        const auto bytes = tz::LeArquivoInteiro(gravacao.Arquivo);
        const auto som = bytes ? tz::DecodificaWave(*bytes, Taxa) : std::nullopt;
        if (!som) state.SkipWithError("não decodificou");
        mb = std::max(mb, MemoriaMB("VmHWM:") - antes);
        benchmark::DoNotOptimize(som);
    }
    state.counters["mb_pico"] = mb;
}
BENCHMARK(BM_PeerReprodutorArquivoInteiro)
    ->Arg(30)
    ->Arg(210)
    ->Arg(1800)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The peer of the frame ring: the ring the film's sound had before, a start and a count under
// a lock that each side takes for every call.
struct AnelComTrava {
    explicit AnelComTrava(size_t quadros) : dados(2 * quadros), capacidade(quadros) {}
    std::mutex trava;
    std::vector<float> dados;
    size_t capacidade, inicio = 0, cheio = 0;
    size_t Escreve(const float* s, size_t quadros) {
        std::lock_guard t(trava);
        const size_t n = std::min(quadros, capacidade - cheio);
        size_t fim = (inicio + cheio) % capacidade;
        for (size_t feito = 0; feito < n;) {
            const size_t trecho = std::min(n - feito, capacidade - fim);
            std::memcpy(&dados[2 * fim], s + 2 * feito, trecho * 2 * sizeof(float));
            feito += trecho;
            fim = (fim + trecho) % capacidade;
        }
        cheio += n;
        return n;
    }
    size_t Le(float* d, size_t quadros) {
        std::lock_guard t(trava);
        const size_t n = std::min(quadros, cheio);
        for (size_t feito = 0; feito < n;) {
            const size_t trecho = std::min(n - feito, capacidade - inicio);
            std::memcpy(d + 2 * feito, &dados[2 * inicio], trecho * 2 * sizeof(float));
            feito += trecho;
            inicio = (inicio + trecho) % capacidade;
        }
        cheio -= n;
        return n;
    }
};
struct AnelSemTrava : tz::AnelQuadros<float> {
    explicit AnelSemTrava(size_t quadros) : tz::AnelQuadros<float>(quadros, 2) {}
};

// One period of the output through a ring: the decoder's side writes 1024 stereo frames, the
// audio thread's side takes them (one thread here: the cost of the calls).
template <typename Anel>
void AnelPeriodo(benchmark::State& state) {
    Anel anel(65536);
    std::vector<float> entrada(2 * Periodo, 0.25f), saida(2 * Periodo);
    for (auto _ : state) {
        anel.Escreve(entrada.data(), Periodo);
        anel.Le(saida.data(), Periodo);
        benchmark::DoNotOptimize(saida.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations() * Periodo));
}
BENCHMARK(AnelPeriodo<AnelSemTrava>)->Name("BM_AnelPeriodo");
BENCHMARK(AnelPeriodo<AnelComTrava>)->Name("BM_PeerAnelComTravaPeriodo");

// Ten seconds of stereo frames from one thread to another through a ring, in pieces of 4096
// (a decoder's) and 512 (a mixer's block): the frames a second it carries.
template <typename Anel>
void AnelDuasThreads(benchmark::State& state) {
    constexpr size_t Total = 10 * Taxa;
    Anel anel(65536);
    for (auto _ : state) {
        std::thread escritor([&] {
            std::vector<float> pedaco(2 * 4096, 0.25f);
            for (size_t feito = 0; feito < Total;) {
                const size_t n = anel.Escreve(pedaco.data(), std::min<size_t>(4096, Total - feito));
                feito += n;
                if (n == 0) std::this_thread::yield();
            }
        });
        std::vector<float> bloco(2 * 512);
        for (size_t lidos = 0; lidos < Total;) {
            const size_t n = anel.Le(bloco.data(), 512);
            lidos += n;
            if (n == 0) std::this_thread::yield();
        }
        escritor.join();
    }
    state.SetItemsProcessed(int64_t(state.iterations() * Total));
}
BENCHMARK(AnelDuasThreads<AnelSemTrava>)
    ->Name("BM_AnelDuasThreads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(AnelDuasThreads<AnelComTrava>)
    ->Name("BM_PeerAnelComTravaDuasThreads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
