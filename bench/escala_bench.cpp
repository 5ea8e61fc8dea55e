// The window's kernels on their own: a stage row enlarged to 2x (both window rows) beside the
// plain map lookup that gives the same pixels, and the sweep of a busy frame's rectangles
// beside adding them to a region one by one.
#include <benchmark/benchmark.h>

#include <QRegion>
#include <random>
#include <vector>

#include "RelatorioRazoes.h"
#include "platform/escala/Escala.h"

namespace {

using tz::Retangulo;
using tz::escala::Pixel;

struct Linha {
    std::vector<Pixel> cores = std::vector<Pixel>(256);
    std::vector<uint8_t> indices = std::vector<uint8_t>(640);
    std::vector<int32_t> mapa = std::vector<int32_t>(1280);
    std::vector<Pixel> d = std::vector<Pixel>(1280), d2 = std::vector<Pixel>(1280);
    Linha() {
        for (uint32_t k = 0; k < 256; ++k) cores[k] = 0xFF000000u | (k * 0x010307u);
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t(i * 37);
        for (size_t i = 0; i < mapa.size(); ++i) mapa[i] = int32_t(i / 2);
    }
};

void BM_LinhaAmpliada_x2_640(benchmark::State& s) {
    Linha l;
    for (auto _ : s) {
        tz::escala::LinhaAmpliada(l.d.data(), l.d2.data(), l.indices.data(), l.mapa.data(), 0, 1280,
                                  0, 2, 0, l.cores.data());
        benchmark::DoNotOptimize(l.d.data());
        benchmark::DoNotOptimize(l.d2.data());
    }
}
BENCHMARK(BM_LinhaAmpliada_x2_640);

void BM_LinhaPeloMapa_x2_640(benchmark::State& s) {
    Linha l;
    for (auto _ : s) {
        for (size_t i = 0; i < 1280; ++i) l.d[i] = l.d2[i] = l.cores[l.indices[size_t(l.mapa[i])]];
        benchmark::DoNotOptimize(l.d.data());
        benchmark::DoNotOptimize(l.d2.data());
    }
}
BENCHMARK(BM_LinhaPeloMapa_x2_640);

// A frame of 256 sprites' boxes at x2, as the game's busiest frames mark them.
std::vector<Retangulo> Caixas() {
    std::mt19937 g(5);
    std::vector<Retangulo> r;
    for (int i = 0; i < 256; ++i)
        r.push_back({int32_t(g() % 1180), int32_t(g() % 860), 40 + int32_t(g() % 60),
                     40 + int32_t(g() % 60)});
    return r;
}

void BM_UneRetangulos_256(benchmark::State& s) {
    const std::vector<Retangulo> caixas = Caixas();
    for (auto _ : s) {
        std::vector<Retangulo> r = caixas;
        benchmark::DoNotOptimize(tz::escala::UneRetangulos(r));
    }
}
BENCHMARK(BM_UneRetangulos_256);

void BM_QRegion_UmAUm_256(benchmark::State& s) {
    const std::vector<Retangulo> caixas = Caixas();
    for (auto _ : s) {
        QRegion regiao;
        for (const Retangulo& c : caixas) regiao += QRect(c.Left, c.Top, c.Width, c.Height);
        benchmark::DoNotOptimize(regiao.rectCount());
    }
}
BENCHMARK(BM_QRegion_UmAUm_256);

constexpr tz::bench::Par Pares[] = {
    {"BM_LinhaAmpliada_x2_640", "BM_LinhaPeloMapa_x2_640", 1.0},
    {"BM_UneRetangulos_256", "BM_QRegion_UmAUm_256", 1.0},
};

}  // namespace

int main(int argc, char** argv) {
    return tz::bench::ExecutaComRazoes(argc, argv, Pares, "ns");
}
