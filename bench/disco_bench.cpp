// The disc read from its images beside the same disc in its folder, in one run: opening the
// disc and showing the first room, and a film's playback (its pictures and sound decoded to
// the end). Needs the demo disc and its images (cmake --build DIR --target disco imagens).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/RelatorioRazoes.h"
#include "engine/TzBox.h"
#include "platform/AchaDisco.h"
#include "platform/CaminhoDisco.h"
#include "platform/cdio/DiscoCdio.h"
#include "platform/ffmpeg/LeitorFilme.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"

namespace {

namespace fs = std::filesystem;

const char* const Fontes[] = {TZ_DISCO_BENCH, TZ_IMAGENS_BENCH "/nivel1.iso",
                              TZ_IMAGENS_BENCH "/joliet-rr.iso", TZ_IMAGENS_BENCH "/disco.cue"};

bool Presente(benchmark::State& state, const std::string& fonte) {
    std::error_code e;
    if (fs::exists(fonte, e)) return true;
    state.SkipWithError((fonte + " não existe: cmake --build ... --target disco imagens").c_str());
    return false;
}

double Cpu() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// What a program does from its start to the first room: its disc opened (an image mounted),
// known by its files, the room's background read onto the stage and shown.
void BM_PrimeiroQuarto(benchmark::State& state) {
    const std::string fonte = Fontes[state.range(0)];
    if (!Presente(state, fonte)) return;
    tz::RelogioManual relogio;
    tz::HostNulo host;
    for (auto _ : state) {
        const auto montagem = tz::MontaDisco(fonte);
        if (!tz::AchaDisco::EhDisco(fonte)) state.SkipWithError("não é um disco");
        tz::TzBox palco(relogio);
        palco.DefineDC(&host);
        palco.SetBounds(0, 0, 640, 480);
        const std::string fundo = tz::CaminhoDisco::Resolve(fonte + "/GE\\GEF_bg00.bmp");
        if (!palco.Fundo.CarregaArquivo(fundo, &palco.Paleta)) state.SkipWithError(fundo.c_str());
        palco.AplicaPaleta();
        palco.AtualizaTodos();
        palco.CopiaParaTela();
    }
}
BENCHMARK(BM_PrimeiroQuarto)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A song's film decoded from its start to its end, pictures and sound, as the video device's
// worker does it; the process's CPU time per second of film.
void BM_Filme(benchmark::State& state) {
    const std::string fonte = Fontes[state.range(0)];
    if (!Presente(state, fonte)) return;
    const auto montagem = tz::MontaDisco(fonte);
    const std::string filme = tz::CaminhoDisco::Resolve(fonte + "/pe\\pea_vc00.avi");
    double cpu = 0, segundos = 0;
    for (auto _ : state) {
        const double antes = Cpu();
        tz::LeitorFilme l;
        tz::QuadroFilme q;
        std::vector<float> som;
        if (l.Abre(filme, 44100, q, som) != 0) {
            state.SkipWithError(filme.c_str());
            return;
        }
        while (l.Proximo(q, som)) {
            if (som.size() > 1 << 20) som.clear();
        }
        cpu += Cpu() - antes;
        segundos += double(l.Comprimento()) / l.QuadrosPorSegundo();
    }
    state.counters["cpu_ms_por_s_de_filme"] = 1000 * cpu / segundos;
}
BENCHMARK(BM_Filme)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

const tz::bench::Par Pares[] = {
    {"BM_PrimeiroQuarto/1", "BM_PrimeiroQuarto/0", 1.2},
    {"BM_PrimeiroQuarto/2", "BM_PrimeiroQuarto/0", 1.2},
    {"BM_PrimeiroQuarto/3", "BM_PrimeiroQuarto/0", 1.2},
    {"BM_Filme/1", "BM_Filme/0", 1.1},
    {"BM_Filme/2", "BM_Filme/0", 1.1},
    {"BM_Filme/3", "BM_Filme/0", 1.1},
};

}  // namespace

int main(int argc, char** argv) {
    std::printf("0: a pasta do disco; 1: ISO nível 1; 2: ISO Joliet e Rock Ridge; 3: CUE/BIN\n");
    return tz::bench::ExecutaComRazoes(argc, argv, Pares, "ms");
}
