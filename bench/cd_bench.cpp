// The CD audio device: how exactly its position follows the samples that left the mixer, and
// the delay from a play to its first sample; the karaoke on it: how late its words follow the
// samples, where a recording starts in the track, what the recording costs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/cdio/DiscoCdio.h"
#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/sdl/CapturaSDL.h"
#include "platform/sdl/SistemaSomSDL.h"
#include "platform/sound/DiscoCD.h"
#include "platform/sound/DriverCDAudio.h"
#include "platform/sound/FaixaDisco.h"
#include "platform/sound/Gravador.h"
#include "platform/sound/MixerSoftware.h"
#include "tools/disco/ImagensDisco.h"

namespace {

constexpr int Taxa = 44100;
constexpr size_t Periodo = 1024;
constexpr int64_t Segundos = 60;

void Poe16(std::ofstream& f, uint32_t v) {
    const char b[2] = {char(v & 0xFF), char(v >> 8 & 0xFF)};
    f.write(b, 2);
}
void Poe32(std::ofstream& f, uint32_t v) {
    Poe16(f, v & 0xFFFF);
    Poe16(f, v >> 16);
}

// A disc of two 60 s tracks, 16-bit stereo 44.1 kHz. Every frame carries its own number + 1
// (14 bits on each side, small enough to leave the mixer unchanged at full volume), so the
// output tells which frame of the track it is.
struct DiscoMarcado {
    std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("tiraluz-bench-cd-" + std::to_string(getpid()));
    DiscoMarcado() {
        std::filesystem::create_directories(pasta / "cdaudio");
        for (int faixa = 1; faixa <= 2; ++faixa) {
            const uint32_t quadros = uint32_t(Segundos * Taxa);
            std::ofstream f(pasta / ("cdaudio/track0" + std::to_string(faixa) + ".wav"),
                            std::ios::binary);
            f.write("RIFF", 4);
            Poe32(f, 36 + quadros * 4);
            f.write("WAVEfmt ", 8);
            Poe32(f, 16);
            Poe16(f, 1);
            Poe16(f, 2);
            Poe32(f, Taxa);
            Poe32(f, Taxa * 4);
            Poe16(f, 4);
            Poe16(f, 16);
            f.write("data", 4);
            Poe32(f, quadros * 4);
            for (uint32_t q = 1; q <= quadros; ++q) {
                Poe16(f, q & 0x3FFF);
                Poe16(f, q >> 14);
            }
        }
    }
    ~DiscoMarcado() { std::filesystem::remove_all(pasta); }
};

int64_t QuadroDaSaida(const int16_t* s) {
    return int64_t(s[0]) | int64_t(s[1]) << 14;
}

// The position the karaoke reads (TMSF turned into time) against the frame the output got
// last, after every period of a whole track; a pause and a resume halfway through, and a
// seek back to the track's start with a second run over it.
// With the argument 1, the same tracks from a CUE/BIN image of the disc (after a data track),
// read as the image's samples.
void BM_PrecisaoPosicaoCD(benchmark::State& state) {
    DiscoMarcado disco;
    std::string origem = disco.pasta.string();
    std::unique_ptr<tz::MontagensDisco::Montagem> montagem;
    if (state.range(0) == 1) {
        const std::filesystem::path dados = disco.pasta / "dados";
        std::filesystem::create_directories(dados);
        std::ofstream(dados / "LEIA.TXT") << "dados";
        tz::disco::EscreveIso(dados, disco.pasta / "dados.iso", false);
        origem = (disco.pasta / "disco.cue").string();
        tz::disco::EscreveCueBin(
            disco.pasta / "dados.iso",
            {disco.pasta / "cdaudio/track01.wav", disco.pasta / "cdaudio/track02.wav"}, origem);
        montagem = tz::MontaDisco(origem);
    }
    for (auto _ : state) {
        tz::MixerSoftware mixer(Taxa);
        mixer.DefineVolume(tz::LinhaMixer::AltoFalantes, tz::MixerSoftware::VolumeMaximo);
        tz::FilaAvisos avisos;
        tz::DriverCDAudio cd(mixer, avisos, tz::AbreFaixaDisco(tz::AbreFaixaCD));
        cd.Abre(origem);
        cd.DefineFormatoTempo(tz::TMPTimeFormats::tfTMSF);
        std::vector<int16_t> saida(2 * Periodo);
        double soma = 0, pior = 0, piorDepois = 0;
        int64_t medidas = 0, faltas = 0, ultimo = 0, divergentes = 0;
        const auto mede = [&](bool depois) {
            // The device's thread decodes ahead in real use; here the mix runs faster than
            // real time, so it waits for it rather than count silence.
            while (cd.QuadrosAdiantados() < int64_t(Periodo) && !cd.DecodificacaoNoFim()) {
                ++faltas;
                std::this_thread::yield();
            }
            mixer.Mistura(saida.data(), Periodo);
            const int16_t* fim = saida.data() + 2 * (Periodo - 1);
            if (fim[0] == 0 && fim[1] == 0) return false;
            ultimo = QuadroDaSaida(fim);
            // The device's own count, in frames, against the frame the output got.
            if (cd.PosicaoAmostras() % (Segundos * Taxa) != ultimo % (Segundos * Taxa))
                ++divergentes;
            const int64_t p = cd.Posicao();
            const tz::tmsf::Tempo t = tz::tmsf::TempoTMSF(p);
            const double informado =
                ((t.Minutos * 60 + t.Segundos) * 1000.0 + t.QuadrosCD * 1000.0 / 75);
            const double real = double(ultimo) * 1000.0 / Taxa;
            const double erro = std::fabs(informado - real);
            soma += erro;
            ++medidas;
            pior = std::max(pior, erro);
            if (depois) piorDepois = std::max(piorDepois, erro);
            return tz::tmsf::Faixa(p) == 1;
        };
        cd.Toca(nullptr);
        while (ultimo < Segundos * Taxa / 2) mede(false);
        cd.Pausa();
        cd.Toca(nullptr);
        while (ultimo < Segundos * Taxa - int64_t(Periodo) && mede(true)) {
        }
        cd.Posiciona(tz::tmsf::EmpacotaTMSF(1, {}));
        cd.Toca(nullptr);
        ultimo = 0;
        while (ultimo < Segundos * Taxa - int64_t(Periodo) && mede(true)) {
        }
        cd.Para();
        state.counters["erro_medio_ms"] = soma / double(medidas);
        state.counters["erro_pior_ms"] = pior;
        state.counters["erro_pior_apos_pausa_e_busca_ms"] = piorDepois;
        state.counters["periodos"] = double(medidas);
        state.counters["periodos_com_contagem_divergente"] = double(divergentes);
        state.counters["esperas_pelo_decodificador"] = double(faltas);
    }
}
BENCHMARK(BM_PrecisaoPosicaoCD)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the play command to the first sample of the track taken by the mixer, through a real
// output stream at real-time pace (SDL's disk driver writing to /dev/null), after a seek to a
// track's start or to 0:40 into it.
void BM_LatenciaTocaCD(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    DiscoMarcado disco;
    tz::SistemaSomSDL sistema{nullptr};
    tz::DriverCDAudio cd(sistema.Mixer(), sistema.Avisos(), tz::AbreFaixaCD);
    cd.Abre(disco.pasta.string());
    cd.DefineFormatoTempo(tz::TMPTimeFormats::tfTMSF);
    const bool doMeio = state.range(0) != 0;
    double pior = 0;
    int faixa = 1;
    for (auto _ : state) {
        // PCM seeks straight to its frame; the decoding starts afresh at either place.
        cd.Posiciona(tz::tmsf::EmpacotaTMSF(faixa, {0, doMeio ? 40 : 0, 0}));
        const int64_t antes = cd.PosicaoAmostras();
        const auto t0 = std::chrono::steady_clock::now();
        cd.Toca(nullptr);
        while (cd.PosicaoAmostras() == antes) std::this_thread::yield();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        pior = std::max(pior, s);
        cd.Para();
        faixa = 3 - faixa;
        // Lands the next play at another point of the period.
        std::this_thread::sleep_for(std::chrono::microseconds(3100));
    }
    state.counters["pior_ms"] = pior * 1000;
    state.counters["periodo_ms"] = 1000.0 * sistema.Saida().QuadrosPeriodo() / Taxa;
}
BENCHMARK(BM_LatenciaTocaCD)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("meio_da_faixa")
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// SDL's disk driver at the pace of real time: the output into nothing, the microphone from a
// file of silence.
struct Disco {
    std::filesystem::path entrada =
        std::filesystem::temp_directory_path() / ("tiraluz-bench-mic-" + std::to_string(getpid()));
    Disco() {
        std::ofstream(entrada, std::ios::binary) << std::string(44100 * 60, char(128));
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIOFILEIN", entrada.c_str(), 1);
        unsetenv("SDL_DISKAUDIODELAY");
    }
    ~Disco() { std::filesystem::remove(entrada); }
};

// (minutes x 60 + seconds) x 100 + CD frames, as the karaoke counts a position in its track.
int64_t SegundosEQuadros(int64_t amostras) {
    const int64_t quadrosCD = amostras * 75 / Taxa;
    return quadrosCD / 75 * 100 + quadrosCD % 75;
}
// The first sample of the track at which the karaoke's target reaches frame f - 1, so that it
// shows frame f.
int64_t InicioDoQuadro(int64_t f, int64_t adiantamento) {
    int64_t t = 10 * std::max<int64_t>(0, f - adiantamento - 1);
    if (t % 100 >= 75) t = (t / 100 + 1) * 100;
    return (t / 100 * 75 + t % 100) * Taxa / 75;
}

// The words against the samples: a 5 ms tick reads the CD's position as the karaoke does and
// steps its frame by the karaoke's rule (to trunc(t / 10) + lead, showing the next frame, only
// past the frame shown); each frame due by the samples that left the mixer is compared with the
// frame on the stage at that tick, over the first 20 s of a track.
void BM_AtrasoLetra(benchmark::State& state) {
    Disco disco;
    DiscoMarcado marcado;
    tz::SistemaSomSDL sistema{nullptr};
    tz::DriverCDAudio cd(sistema.Mixer(), sistema.Avisos(), tz::AbreFaixaCD);
    cd.Abre(marcado.pasta.string());
    cd.DefineFormatoTempo(tz::TMPTimeFormats::tfTMSF);
    constexpr int64_t Adiantamento = 12;
    for (auto _ : state) {
        cd.Posiciona(tz::tmsf::EmpacotaTMSF(1, {}));
        cd.Toca(nullptr);
        int64_t atual = 1, piorQuadros = 0, cedo = 0, ticks = 0;
        double soma = 0, pior = 0;
        int64_t medidos = 0, proximo = 3;  // the first frame not yet measured
        while (cd.PosicaoAmostras() < 20 * Taxa) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const tz::tmsf::Tempo p = tz::tmsf::TempoTMSF(cd.Posicao());
            const int64_t alvo =
                (p.Minutos * 60 + p.Segundos) * 100 / 10 + p.QuadrosCD / 10 + Adiantamento;
            if (alvo > atual) atual = alvo + 1;
            // What left the mixer by now.
            const int64_t saiu = cd.PosicaoAmostras();
            const int64_t devido = SegundosEQuadros(saiu) / 10 + Adiantamento + 1;
            ++ticks;
            cedo += atual > devido;
            piorQuadros = std::max(piorQuadros, devido - atual);
            // Every frame due that the stage now shows (or passed): how long its first sample
            // has been out.
            for (; proximo <= atual; ++proximo) {
                const double ms =
                    double(saiu - InicioDoQuadro(proximo, Adiantamento)) * 1000 / Taxa;
                soma += ms;
                pior = std::max(pior, ms);
                ++medidos;
            }
        }
        cd.Para();
        state.counters["atraso_medio_ms"] = soma / double(medidos);
        state.counters["atraso_pior_ms"] = pior;
        state.counters["quadros_atrasados_pior"] = double(piorQuadros);
        state.counters["ticks_adiantados"] = double(cedo);
        state.counters["ticks"] = double(ticks);
    }
}
BENCHMARK(BM_AtrasoLetra)->Iterations(1)->Unit(benchmark::kMillisecond);

// A recording starts at the first 5 ms tick at which the track has played 15 CD frames: where
// in the track the recorder's first sample lies (the CD's samples out when the microphone
// opened), against 200 ms.
void BM_InicioGravacao(benchmark::State& state) {
    Disco disco;
    DiscoMarcado marcado;
    tz::SistemaSomSDL sistema{nullptr};
    tz::CapturaSDL captura;
    tz::DriverCDAudio cd(sistema.Mixer(), sistema.Avisos(), tz::AbreFaixaCD);
    cd.Abre(marcado.pasta.string());
    cd.DefineFormatoTempo(tz::TMPTimeFormats::tfTMSF);
    const std::string arquivo = (marcado.pasta / "voz.wav").string();
    double pior = 0, soma = 0;
    int64_t n = 0;
    for (auto _ : state) {
        tz::Gravador g(captura, sistema.Mixer(), sistema.Avisos());
        g.Arquivo = arquivo;
        cd.Posiciona(tz::tmsf::EmpacotaTMSF(1, {}));
        cd.Toca(nullptr);
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const tz::tmsf::Tempo p = tz::tmsf::TempoTMSF(cd.Posicao());
            if ((p.Minutos * 60 + p.Segundos) * 100 + p.QuadrosCD >= 15) break;
        }
        if (!g.Inicia()) {
            state.SkipWithError(g.Erro().c_str());
            break;
        }
        const double ms = double(cd.PosicaoAmostras()) * 1000 / Taxa;
        const double erro = std::fabs(ms - 200);
        pior = std::max(pior, erro);
        soma += erro;
        ++n;
        state.SetIterationTime(ms / 1000);
        g.Para();
        cd.Para();
    }
    state.counters["desvio_medio_ms"] = soma / double(n);
    state.counters["desvio_pior_ms"] = pior;
}
BENCHMARK(BM_InicioGravacao)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// What recording costs: the process's CPU time over 10 s of recording from the disk driver's
// microphone into a wave file, against the same 10 s with the sound system idle.
void BM_CPUGravacao(benchmark::State& state) {
    Disco disco;
    DiscoMarcado marcado;
    tz::SistemaSomSDL sistema{nullptr};
    tz::CapturaSDL captura;
    const auto cpu = [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
               double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    };
    for (auto _ : state) {
        const double c0 = cpu();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double ocioso = cpu() - c0;
        tz::Gravador g(captura, sistema.Mixer(), sistema.Avisos());
        g.Arquivo = (marcado.pasta / "voz.wav").string();
        const double c1 = cpu();
        if (!g.Inicia()) {
            state.SkipWithError(g.Erro().c_str());
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(10));
        g.Para();
        const double gravando = cpu() - c1;
        state.counters["nucleo_gravando_pct"] = gravando / 10 * 100;
        state.counters["nucleo_ocioso_pct"] = ocioso / 10 * 100;
        state.counters["custo_da_gravacao_pct"] = (gravando - ocioso) / 10 * 100;
        state.counters["segundos_gravados"] = double(g.Posicao()) / 1000;
    }
}
BENCHMARK(BM_CPUGravacao)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
