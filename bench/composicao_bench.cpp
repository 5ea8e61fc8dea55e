// The compositor beside its peers, in one run: our keyed copy beside SDL's 8-bit colour-key
// blit with its RLE acceleration (its usual setting for keyed sprites) and without, our opaque
// copy beside a bare memcpy of the same rows, and a whole stage frame beside a
// memcpy of the bytes it touched. At the end a table gives each pair's ratio of medians (or of
// single runs, without repetitions) and whether it keeps within its goal.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RelatorioRazoes.h"
#include "engine/TzBMP.h"
#include "engine/TzBox.h"
#include "engine/TzSection.h"
#include "engine/TzSprite.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"

namespace {

using namespace tz;

constexpr int32_t LarguraPalco = 640;
constexpr int32_t AlturaPalco = 480;
constexpr uint8_t Chave = 253;

// --- pictures -------------------------------------------------------------------------------

// A stage background: soft diagonal bands, as a painted scene has, never the key colour.
void PintaFundo(uint8_t* bits, int32_t linha, int32_t w, int32_t h) {
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            bits[static_cast<size_t>(y) * linha + x] =
                static_cast<uint8_t>(16 + ((x + 2 * y) / 24) % 200);
}

// A 64 x 64 figure: a round body with a darker rim and two eyes; the corners are the key.
TzBMP FiguraPequena() {
    TzBMP b(64, 64);
    b.Preenche(Chave);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const double dx = x - 31.5, dy = y - 33.5;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 30.0) continue;
            uint8_t c = r > 27.0 ? 40 : static_cast<uint8_t>(60 + y / 4);
            const double ex = std::abs(dx) - 11.0, ey = dy + 8.0;
            if (ex * ex + ey * ey < 25.0) c = 1;
            b.Pixel(x, y) = c;
        }
    return b;
}

// A 640 x 480 overlay with about half its pixels keyed, in shapes: a ground strip, hills,
// a tree row and clouds, each a flat colour with a shaded edge.
TzBMP CenaChaveada(double* fracaoChave) {
    TzBMP b(LarguraPalco, AlturaPalco);
    b.Preenche(Chave);
    auto ponto = [&](int32_t x, int32_t y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < LarguraPalco && y < AlturaPalco) b.Pixel(x, y) = c;
    };
    auto elipse = [&](int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint8_t c) {
        for (int32_t y = cy - ry; y <= cy + ry; ++y)
            for (int32_t x = cx - rx; x <= cx + rx; ++x) {
                const double u = double(x - cx) / rx, v = double(y - cy) / ry;
                const double d = u * u + v * v;
                if (d <= 1.0) ponto(x, y, static_cast<uint8_t>(d > 0.85 ? c + 1 : c));
            }
    };
    for (int32_t y = 400; y < AlturaPalco; ++y)
        for (int32_t x = 0; x < LarguraPalco; ++x)
            ponto(x, y, static_cast<uint8_t>(100 + (y - 400) / 10));
    elipse(120, 390, 190, 80, 120);
    elipse(470, 395, 210, 70, 124);
    for (int32_t i = 0; i < 7; ++i) {
        const int32_t x = 40 + i * 92;
        for (int32_t y = 230; y < 330; ++y)
            for (int32_t xx = x - 6; xx <= x + 6; ++xx) ponto(xx, y, 90);
        elipse(x, 215, 32, 44, 130);
    }
    elipse(150, 70, 80, 30, 200);
    elipse(420, 50, 110, 35, 202);
    elipse(560, 110, 60, 22, 204);
    size_t chaves = 0;
    for (int32_t y = 0; y < AlturaPalco; ++y)
        for (int32_t x = 0; x < LarguraPalco; ++x) chaves += b.Pixel(x, y) == Chave;
    *fracaoChave = double(chaves) / (double(LarguraPalco) * AlturaPalco);
    return b;
}

const TzBMP& Figura() {
    static const TzBMP f = FiguraPequena();
    return f;
}

double g_fracaoChave = 0;
const TzBMP& Cena() {
    static const TzBMP c = CenaChaveada(&g_fracaoChave);
    return c;
}

std::unique_ptr<TzSection> SuperficiePalco() {
    auto s = std::make_unique<TzSection>();
    s->DefineTamanho(LarguraPalco, AlturaPalco);
    PintaFundo(s->Bits(), static_cast<int32_t>(s->Width()), LarguraPalco, AlturaPalco);
    return s;
}

// --- SDL's side: the same pixels in 8-bit indexed surfaces sharing one palette -------------

struct SuperficiesSdl {
    SDL_Palette* paleta = nullptr;
    SDL_Surface* origem = nullptr;
    SDL_Surface* destino = nullptr;

    SuperficiesSdl(const TzBMP& bmp, bool rle) {
        paleta = SDL_AllocPalette(256);
        SDL_Color cores[256];
        for (int i = 0; i < 256; ++i)
            cores[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i),
                        static_cast<Uint8>(i * 7), 255};
        SDL_SetPaletteColors(paleta, cores, 0, 256);
        origem = Cria(bmp.Width(), bmp.Height());
        for (int32_t y = 0; y < bmp.Height(); ++y)
            std::memcpy(static_cast<uint8_t*>(origem->pixels) + y * origem->pitch,
                        bmp.Bits() + static_cast<size_t>(y) * bmp.BytesPorLinha(), bmp.Width());
        SDL_SetColorKey(origem, SDL_TRUE, Chave);
        if (rle) SDL_SetSurfaceRLE(origem, 1);
        destino = Cria(LarguraPalco, AlturaPalco);
        PintaFundo(static_cast<uint8_t*>(destino->pixels), destino->pitch, LarguraPalco,
                   AlturaPalco);
    }
    ~SuperficiesSdl() {
        SDL_FreeSurface(origem);
        SDL_FreeSurface(destino);
        SDL_FreePalette(paleta);
    }
    SuperficiesSdl(const SuperficiesSdl&) = delete;
    SuperficiesSdl& operator=(const SuperficiesSdl&) = delete;

    SDL_Surface* Cria(int32_t w, int32_t h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
        if (s == nullptr) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            std::abort();
        }
        SDL_SetSurfacePalette(s, paleta);
        return s;
    }

    void Blit(int32_t x, int32_t y, benchmark::State& estado) {
        SDL_Rect r{x, y, 0, 0};
        if (SDL_BlitSurface(origem, nullptr, destino, &r) != 0)
            estado.SkipWithError(SDL_GetError());
    }
};

// --- 1. keyed copy --------------------------------------------------------------------------

void Transparente(benchmark::State& estado, const TzBMP& bmp, int32_t x, int32_t y,
                  bool espelhado) {
    auto s = SuperficiePalco();
    for (auto _ : estado) {
        s->DesenhaTransparente(x, y, bmp.Width(), bmp.Height(), bmp, 0, 0, espelhado);
        benchmark::DoNotOptimize(s->Bits());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * bmp.Width() * bmp.Height());
}

void TransparenteSdl(benchmark::State& estado, const TzBMP& bmp, int32_t x, int32_t y, bool rle) {
    SuperficiesSdl sdl(bmp, rle);
    for (auto _ : estado) {
        sdl.Blit(x, y, estado);
        benchmark::DoNotOptimize(sdl.destino->pixels);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * bmp.Width() * bmp.Height());
}

void BM_Figura64_Nosso(benchmark::State& e) {
    Transparente(e, Figura(), 200, 150, false);
}
void BM_Figura64_NossoEspelhado(benchmark::State& e) {
    Transparente(e, Figura(), 200, 150, true);
}
void BM_Figura64_Sdl(benchmark::State& e) {
    TransparenteSdl(e, Figura(), 200, 150, false);
}
void BM_Figura64_SdlRle(benchmark::State& e) {
    TransparenteSdl(e, Figura(), 200, 150, true);
}

void BM_Cena640_Nosso(benchmark::State& e) {
    Transparente(e, Cena(), 0, 0, false);
    e.counters["chave"] = g_fracaoChave;
}
void BM_Cena640_NossoEspelhado(benchmark::State& e) {
    Transparente(e, Cena(), 0, 0, true);
}
void BM_Cena640_Sdl(benchmark::State& e) {
    TransparenteSdl(e, Cena(), 0, 0, false);
}
void BM_Cena640_SdlRle(benchmark::State& e) {
    TransparenteSdl(e, Cena(), 0, 0, true);
}

BENCHMARK(BM_Figura64_Nosso);
BENCHMARK(BM_Figura64_SdlRle);
BENCHMARK(BM_Figura64_Sdl);
BENCHMARK(BM_Figura64_NossoEspelhado);
BENCHMARK(BM_Cena640_Nosso);
BENCHMARK(BM_Cena640_SdlRle);
BENCHMARK(BM_Cena640_Sdl);
BENCHMARK(BM_Cena640_NossoEspelhado);

// --- 2. opaque copy -------------------------------------------------------------------------

// Both sides copy the same background rows into the same kind of stage surface, so that only
// the copy itself differs.
struct CopiaOpaca {
    std::unique_ptr<TzSection> superficie = SuperficiePalco();
    TzBMP fundo{LarguraPalco, AlturaPalco};
    CopiaOpaca() { PintaFundo(fundo.Bits(), fundo.BytesPorLinha(), LarguraPalco, AlturaPalco); }
};

void BM_Opaco640_Nosso(benchmark::State& estado) {
    CopiaOpaca c;
    for (auto _ : estado) {
        c.superficie->Desenha(0, 0, LarguraPalco, AlturaPalco, c.fundo, 0, 0);
        benchmark::DoNotOptimize(c.superficie->Bits());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * LarguraPalco * AlturaPalco);
}

void BM_Opaco640_Memcpy(benchmark::State& estado) {
    CopiaOpaca c;
    uint8_t* destino = c.superficie->Bits();
    const size_t linhaDestino = c.superficie->Width();
    const size_t linhaOrigem = static_cast<size_t>(c.fundo.BytesPorLinha());
    // A length the compiler cannot see, so that this is the library's memcpy and not an
    // inlined string move.
    size_t largura = LarguraPalco;
    benchmark::DoNotOptimize(largura);
    for (auto _ : estado) {
        for (int32_t y = 0; y < AlturaPalco; ++y)
            std::memcpy(destino + y * linhaDestino, c.fundo.Bits() + y * linhaOrigem, largura);
        benchmark::DoNotOptimize(destino);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * LarguraPalco * AlturaPalco);
}

BENCHMARK(BM_Opaco640_Nosso);
BENCHMARK(BM_Opaco640_Memcpy);

// --- 3. a stage frame -----------------------------------------------------------------------

constexpr int NumFiguras = 16;
constexpr int32_t LadoFigura = 48;
constexpr int QuadrosAnimacao = 4;

// A 48 x 48 figure in one of four poses: a body whose bulge moves round, on the key colour.
std::unique_ptr<TzBMP> Pose(int pose) {
    auto b = std::make_unique<TzBMP>(LadoFigura, LadoFigura);
    b->Preenche(Chave);
    const double ox = 3.0 * std::cos(pose * 1.5708), oy = 3.0 * std::sin(pose * 1.5708);
    for (int32_t y = 0; y < LadoFigura; ++y)
        for (int32_t x = 0; x < LadoFigura; ++x) {
            const double dx = x - 23.5, dy = y - 23.5;
            const double ex = dx - ox, ey = dy - oy;
            if (dx * dx + dy * dy <= 20.0 * 20.0 || ex * ex + ey * ey <= 21.0 * 21.0)
                b->Pixel(x, y) = static_cast<uint8_t>(40 + pose * 8 + (y / 6));
        }
    return b;
}

struct Movimento {
    int32_t vx, vy;
};

// The stage with its background and its sprites: one template holding the poses, never on
// the stage, and borrowers of its frames, each moving a few pixels a frame, facing the way it
// goes, bouncing off the edges (partly leaving the stage at times) and changing pose every
// few frames.
struct Palco {
    RelogioManual relogio;
    HostNulo host;
    TzSprite modelo;  // outlives the borrowers, which the stage owns
    TzBox box{relogio};
    std::vector<TzSprite*> sprites;
    std::vector<Movimento> movimentos;
    int quadro = 0;

    Palco() {
        box.DefineDC(&host);
        box.SetBounds(0, 0, LarguraPalco, AlturaPalco);
        EntradaPaleta cores[256];
        for (int i = 0; i < 256; ++i)
            cores[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                        static_cast<uint8_t>(i * 7), 0};
        box.Paleta.DefineCores(cores, 256);
        PintaFundo(box.Fundo.Bits(), box.Fundo.BytesPorLinha(), LarguraPalco, AlturaPalco);
        for (int i = 0; i < QuadrosAnimacao; ++i) modelo.AdicionaFrame(Pose(i));
        for (int i = 0; i < NumFiguras; ++i) {
            TzSprite* s = box.Adiciona(std::make_unique<TzSprite>());
            s->UsaFramesDe(modelo);
            s->DefineTransparente(true);
            s->DefineFrame(i % QuadrosAnimacao);
            s->Left = 20 + (i % 4) * 150;
            s->Top = 30 + (i / 4) * 110;
            Movimento m{1 + i % 3, 1 + (i * 5) % 4};
            if (i % 2) m.vx = -m.vx;
            s->DefineEspelhado(m.vx < 0);
            sprites.push_back(s);
            movimentos.push_back(m);
        }
        box.Redesenha();
        box.CopiaParaTela();
        host.Transferencias.clear();
    }

    void Move() {
        ++quadro;
        for (int i = 0; i < NumFiguras; ++i) {
            TzSprite& s = *sprites[i];
            Movimento& m = movimentos[i];
            if (s.Left + m.vx < -LadoFigura / 2 || s.Left + m.vx > LarguraPalco - LadoFigura / 2) {
                m.vx = -m.vx;
                s.DefineEspelhado(m.vx < 0);
            }
            if (s.Top + m.vy < -LadoFigura / 2 || s.Top + m.vy > AlturaPalco - LadoFigura / 2)
                m.vy = -m.vy;
            s.Left += m.vx;
            s.Top += m.vy;
            if (quadro % 6 == 0) s.DefineFrame((s.Frame + 1) % s.NumFrames());
        }
    }
};

// The marked areas of one frame as CopiaParaTela hands them on: clipped to the stage.
using Areas = std::vector<Retangulo>;
Areas AreasDoQuadro(const TzBox& box) {
    Areas r;
    for (int i = 0; i < box.NumAreas(); ++i) {
        const Retangulo& a = box.Area(i);
        const int32_t l = std::max(a.Left, 0), t = std::max(a.Top, 0);
        const int32_t d = std::min(a.Left + a.Width, box.Width());
        const int32_t b = std::min(a.Top + a.Height, box.Height());
        if (d > l && b > t) r.push_back({l, t, d - l, b - t});
    }
    return r;
}

// Seconds per frame to memcpy the given frames' areas out of the surface, the least work a
// stage could do to show them.
double TempoCopiaAreas(const std::vector<Areas>& quadros, const TzSection& s) {
    std::vector<uint8_t> tela(size_t(LarguraPalco) * AlturaPalco);
    const size_t linha = s.Width();
    using Relogio = std::chrono::steady_clock;
    double melhor = 1e9;
    for (int rodada = 0; rodada < 5; ++rodada) {
        const auto inicio = Relogio::now();
        constexpr int Voltas = 20;
        for (int v = 0; v < Voltas; ++v)
            for (const Areas& q : quadros)
                for (const Retangulo& a : q)
                    for (int32_t y = a.Top; y < a.Top + a.Height; ++y)
                        std::memcpy(tela.data() + y * linha + a.Left, s.Bits() + y * linha + a.Left,
                                    static_cast<size_t>(a.Width));
        benchmark::DoNotOptimize(tela.data());
        benchmark::ClobberMemory();
        const std::chrono::duration<double> d = Relogio::now() - inicio;
        melhor = std::min(melhor, d.count() / (double(Voltas) * double(quadros.size())));
    }
    return melhor;
}

void BM_Quadro16(benchmark::State& estado) {
    Palco cena;
    // The first frames' areas are kept to time their bare copy afterwards; the motion is
    // steady, so they stand for the whole run.
    constexpr size_t QuadrosGuardados = 512;
    std::vector<Areas> guardados;
    guardados.reserve(QuadrosGuardados);
    int64_t bytesTocados = 0;
    const auto inicio = std::chrono::steady_clock::now();
    for (auto _ : estado) {
        cena.Move();
        cena.box.AtualizaTodos();
        if (guardados.size() < QuadrosGuardados) {
            guardados.push_back(AreasDoQuadro(cena.box));
            for (const Retangulo& a : guardados.back()) bytesTocados += int64_t(a.Width) * a.Height;
        }
        cena.box.CopiaParaTela();
        cena.host.Transferencias.clear();
    }
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - inicio;
    if (guardados.empty()) return;
    const double quadro = total.count() / double(estado.iterations());
    const double copia = TempoCopiaAreas(guardados, cena.box.Superficie());
    estado.counters["bytes_tocados"] = double(bytesTocados) / double(guardados.size());
    estado.counters["us_memcpy"] = copia * 1e6;
    estado.counters["razao_memcpy"] = quadro / copia;
}
BENCHMARK(BM_Quadro16)->Unit(benchmark::kMicrosecond);

// --- the ratio table ------------------------------------------------------------------------

constexpr tz::bench::Par Pares[] = {
    {"BM_Figura64_Nosso", "BM_Figura64_SdlRle", 0.8},
    {"BM_Figura64_Nosso", "BM_Figura64_Sdl", 1.0},
    {"BM_Figura64_NossoEspelhado", "BM_Figura64_Sdl", 0},
    {"BM_Cena640_Nosso", "BM_Cena640_SdlRle", 0.8},
    {"BM_Cena640_Nosso", "BM_Cena640_Sdl", 1.0},
    {"BM_Cena640_NossoEspelhado", "BM_Cena640_Sdl", 0},
    {"BM_Opaco640_Nosso", "BM_Opaco640_Memcpy", 1.2},
};

// Below the pairs, the stage frame beside a copy of the bytes it marks.
void ImprimeQuadro(const std::map<std::string, tz::bench::RelatorioRazoes::Run>& medidas) {
    const auto q = medidas.find("BM_Quadro16");
    if (q == medidas.end() || !q->second.counters.count("razao_memcpy")) return;
    const auto& c = q->second.counters;
    std::printf(
        "BM_Quadro16: %.1f us por quadro, %.1fx a copia (memcpy) dos %.0f bytes "
        "marcados (%.2f us)\n",
        q->second.GetAdjustedRealTime(), double(c.at("razao_memcpy")),
        double(c.at("bytes_tocados")), double(c.at("us_memcpy")));
}

}  // namespace

int main(int argc, char** argv) {
    return tz::bench::ExecutaComRazoes(argc, argv, Pares, "ns", ImprimeQuadro);
}
