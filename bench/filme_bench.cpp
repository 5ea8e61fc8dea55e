// Movie playback and encoding. Decoding a full-screen frame in which every pixel changed is put
// beside a plain copy of the same 640 x 480 bytes; the encoder is measured on sprites moving
// over a background, with the size of what it writes as counters.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/TzFile.h"

namespace {

constexpr int32_t W = 640;
constexpr int32_t H = 480;

// A picture of the kind movies show: a sky in flat bands, hills, a textured ground and a few
// round shapes; `t` moves everything.
tz::TzBMP Cena(int t) {
    tz::TzBMP b(W, H);
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            const int32_t colina =
                200 + ((x + 3 * t) % 160 < 80 ? (x + 3 * t) % 80 : 80 - (x + 3 * t) % 80);
            uint8_t cor;
            if (y < colina)
                cor = static_cast<uint8_t>(20 + (y + t) / 16);
            else
                cor = static_cast<uint8_t>(80 + ((x * 7 + y * 13 + t) >> 3) % 24 + ((x ^ y) & 3));
            for (int k = 0; k < 5; ++k) {
                const int32_t cx = 60 + k * 120 + 4 * t, cy = 100 + 40 * k;
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 900)
                    cor = static_cast<uint8_t>(160 + k * 12 + (x / 5 + y / 5) % 6);
            }
            b.Pixel(x, y) = cor;
        }
    }
    return b;
}

// Two pictures apart in every pixel, alternated: each record of the movie rewrites the whole
// screen.
std::vector<uint8_t> FilmeTelaInteira(int numQuadros) {
    const tz::TzBMP a = Cena(0);
    tz::TzBMP b = Cena(5);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            if (b.Pixel(x, y) == a.Pixel(x, y))
                b.Pixel(x, y) = static_cast<uint8_t>(a.Pixel(x, y) + 1);
    std::vector<tz::TzBMP> quadros;
    for (int i = 0; i < numQuadros; ++i) quadros.push_back(i % 2 == 0 ? a : b);
    return tz::CodificaZmv(quadros, nullptr, 0);
}

// Two pictures, so that both records rewrite the whole screen and the movie stays in the cache,
// as the one record buffer of a movie read from a file does.
void BM_DecodificaTelaInteira(benchmark::State& estado) {
    const std::vector<uint8_t> filme = FilmeTelaInteira(2);
    tz::TzFile f;
    if (!f.Abre(std::make_unique<tz::FluxoMemoria>(filme))) {
        estado.SkipWithError("filme não abriu");
        return;
    }
    f.ProximoQuadro();
    for (auto _ : estado) {
        // Frame 0 comes round again after the rewind (which also empties Areas), as in play.
        benchmark::DoNotOptimize(f.ProximoQuadro());
        benchmark::DoNotOptimize(f.Quadro.Bits());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * W * H);
}
BENCHMARK(BM_DecodificaTelaInteira)->Unit(benchmark::kMicrosecond);

// For information: the same decode on the plain path, which processors without AVX2 take.
void BM_DecodificaTelaInteiraSemAvx2(benchmark::State& estado) {
    tz::UsaVetoresLargosNosFilmes(false);
    BM_DecodificaTelaInteira(estado);
    tz::UsaVetoresLargosNosFilmes(true);
}
BENCHMARK(BM_DecodificaTelaInteiraSemAvx2)->Unit(benchmark::kMicrosecond);

// For information: the library's memcpy of the same bytes. glibc takes its `rep movsb` path at
// this size, which on this machine is slow for some pairs of addresses (setting
// GLIBC_TUNABLES=glibc.cpu.x86_rep_movsb_threshold=100000000 makes it as fast as the loop below).
void BM_CopiaTelaInteira(benchmark::State& estado) {
    std::vector<uint8_t> origem(static_cast<size_t>(W) * H, 7), destino(origem.size());
    for (auto _ : estado) {
        std::memcpy(destino.data(), origem.data(), origem.size());
        benchmark::DoNotOptimize(destino.data());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * W * H);
}
BENCHMARK(BM_CopiaTelaInteira)->Unit(benchmark::kMicrosecond);

// The peer: the same copy as a plain loop the compiler vectorises, which falls into no such
// trap.
void BM_CopiaTelaInteiraLaco(benchmark::State& estado) {
    std::vector<uint64_t> origem(static_cast<size_t>(W) * H / 8, 7), destino(origem.size());
    for (auto _ : estado) {
        const uint64_t* __restrict s = origem.data();
        uint64_t* __restrict d = destino.data();
        for (size_t i = 0; i < origem.size(); ++i) d[i] = s[i];
        benchmark::DoNotOptimize(destino.data());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * W * H);
}
BENCHMARK(BM_CopiaTelaInteiraLaco)->Unit(benchmark::kMicrosecond);

// Decoding plus showing: the frame buffer's areas onto the stage surface.
void BM_DecodificaEMostraTelaInteira(benchmark::State& estado) {
    const std::vector<uint8_t> filme = FilmeTelaInteira(2);
    tz::TzFile f;
    f.Abre(std::make_unique<tz::FluxoMemoria>(filme));
    tz::TzSection superficie;
    superficie.DefineTamanho(W, H);
    for (auto _ : estado) {
        f.ProximoQuadro();
        f.Mostra(superficie, nullptr, 0, 0);
        benchmark::DoNotOptimize(superficie.Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodificaEMostraTelaInteira)->Unit(benchmark::kMicrosecond);

// Sprites moving over a still background.
std::vector<tz::TzBMP> Sprites(int n) {
    const tz::TzBMP fundo = Cena(0);
    std::vector<tz::TzBMP> q;
    for (int i = 0; i < n; ++i) {
        q.push_back(fundo);
        for (int s = 0; s < 4; ++s) {
            const int32_t x0 = 40 + s * 140 + i * 4 * (s % 2 == 0 ? 1 : -1) + 60;
            const int32_t y0 = 60 + s * 70 + i * 2;
            for (int32_t y = 0; y < 64; ++y)
                for (int32_t x = 0; x < 64; ++x)
                    if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 1000)
                        q.back().Pixel(x0 + x, y0 + y) =
                            static_cast<uint8_t>(200 + s * 10 + ((x + i) / 4 + y / 4) % 5);
        }
    }
    return q;
}

void BM_CodificaSprites(benchmark::State& estado) {
    const std::vector<tz::TzBMP> quadros = Sprites(30);
    int64_t mudados = 0;
    for (size_t i = 1; i < quadros.size(); ++i)
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x)
                mudados += quadros[i].Pixel(x, y) != quadros[i - 1].Pixel(x, y);
    const size_t soPrimeiro = tz::CodificaZmv({quadros[0]}, nullptr, 0).size();
    size_t tamanho = 0;
    for (auto _ : estado) {
        const std::vector<uint8_t> filme = tz::CodificaZmv(quadros, nullptr, 0);
        tamanho = filme.size();
        benchmark::DoNotOptimize(filme.data());
    }
    // Bytes of the delta records (the movie without its first picture) per changed pixel,
    // and the whole movie against the raw frames.
    estado.counters["bytes_por_pixel_mudado"] =
        static_cast<double>(tamanho - soPrimeiro) / static_cast<double>(mudados);
    estado.counters["razao_bruto"] =
        static_cast<double>(tamanho) / (static_cast<double>(quadros.size()) * W * H);
    estado.counters["quadros_por_s"] = benchmark::Counter(
        static_cast<double>(quadros.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CodificaSprites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
