#include "TzSection.h"

#include <algorithm>
#include <cstring>

#include "Recorte.h"

namespace tz {

TzSection::TzSection() {
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<uint8_t>(i);
        tabela_[i] = {v, v, v, 0};
    }
    Recria();
}

void TzSection::Recria() {
    bits_.assign(static_cast<size_t>(width_) * height_, 0);
}

void TzSection::DefineTabelaCores(const TzPAL& paleta) {
    numCores_ = static_cast<uint32_t>(paleta.NumCores());
    for (uint32_t i = 0; i < numCores_; ++i) {
        const EntradaPaleta& e = paleta.Mostrada()[i];
        tabela_[i] = {e.Azul, e.Verde, e.Vermelho, 0};
    }
    Recria();
}

void TzSection::DefineTamanho(uint32_t largura, uint32_t altura) {
    width_ = ((largura & 0xFFFFu) + 3u) & ~3u;
    height_ = altura & 0xFFFFu;
    Recria();
}

void TzSection::Desenha(int32_t x, int32_t y, int32_t w, int32_t h, const TzBMP& bmp,
                        int32_t origemX, int32_t origemY) {
    const Recorte r =
        Recorte::Calcula(x, y, w, h, width_, height_, origemX, origemY, bmp.Width(), bmp.Height());
    if (r.Vazio()) return;
    const size_t linhaOrigem = static_cast<size_t>(bmp.BytesPorLinha());
    uint8_t* d = bits_.data() + static_cast<size_t>(r.Y) * width_ + r.X;
    const uint8_t* s = bmp.Bits() + static_cast<size_t>(r.OrigemY) * linhaOrigem + r.OrigemX;
    for (int32_t j = 0; j < r.H; ++j, d += width_, s += linhaOrigem) {
        std::memcpy(d, s, static_cast<size_t>(r.W));
    }
}

namespace {
// The keyed copy is written without branches so that the compiler turns it into vector
// compare-and-blend; it is the one per-pixel loop of the compositor.
inline void LinhaTransparente(uint8_t* __restrict d, const uint8_t* __restrict s, int32_t n,
                              uint8_t chave) {
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t p = s[i];
        d[i] = p == chave ? d[i] : p;
    }
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// The baseline instruction set has no byte blend, so the keyed rows take and/andnot/or per
// vector; where the processor has wider vectors with a blend, the loader picks a copy of the
// row loop built for them (GCC's function clones).
#define TZ_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TZ_CLONES
#endif

TZ_CLONES void BlocoTransparente(uint8_t* d, size_t linhaDestino, const uint8_t* s,
                                 size_t linhaOrigem, int32_t w, int32_t h, uint8_t chave) {
    for (int32_t j = 0; j < h; ++j, d += linhaDestino, s += linhaOrigem)
        LinhaTransparente(d, s, w, chave);
}

// The pieces [p, fim) of a picture's keyed layout, with their pixels from s on; d is where
// the layout's offset `deslocamento` lands. Each piece is the same fixed-size keyed copy, so
// the loop has no branch but its own.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// The piece in vectors of type Vetor, the select spelt with and/xor (the baseline has no byte
// blend). GCC splits wider generic vectors badly where the instruction set lacks them, so
// each instruction set gets the width it has: a function built for AVX2 and the baseline's,
// chosen once.
using Vetor16 = uint8_t __attribute__((vector_size(16)));
using Vetor32 = uint8_t __attribute__((vector_size(32)));

template <typename Vetor>
inline void PedacosComVetor(uint8_t* d, size_t deslocamento, const uint32_t* p, const uint32_t* fim,
                            const uint8_t* s, uint8_t chave) {
    constexpr size_t Largura = sizeof(Vetor);
    const Vetor k = Vetor{} + chave;
    for (; p != fim; ++p, s += PedacosOpacos::Largura) {
        uint8_t* alvo = d + (*p - deslocamento);
        for (size_t i = 0; i < PedacosOpacos::Largura; i += Largura) {
            Vetor origem, destino;
            std::memcpy(&origem, s + i, Largura);
            std::memcpy(&destino, alvo + i, Largura);
            const auto chaveada = reinterpret_cast<Vetor>(origem == k);
            const Vetor r = ((destino ^ origem) & chaveada) ^ origem;
            std::memcpy(alvo + i, &r, Largura);
        }
    }
}

__attribute__((target("avx2"))) void PedacosAvx2(uint8_t* d, size_t deslocamento, const uint32_t* p,
                                                 const uint32_t* fim, const uint8_t* s,
                                                 uint8_t chave) {
    PedacosComVetor<Vetor32>(d, deslocamento, p, fim, s, chave);
}

void PedacosTransparentes(uint8_t* d, size_t deslocamento, const uint32_t* p, const uint32_t* fim,
                          const uint8_t* s, uint8_t chave) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        PedacosAvx2(d, deslocamento, p, fim, s, chave);
    else
        PedacosComVetor<Vetor16>(d, deslocamento, p, fim, s, chave);
}
#else
void PedacosTransparentes(uint8_t* d, size_t deslocamento, const uint32_t* p, const uint32_t* fim,
                          const uint8_t* s, uint8_t chave) {
    for (; p != fim; ++p, s += PedacosOpacos::Largura)
        LinhaTransparente(d + (*p - deslocamento), s, PedacosOpacos::Largura, chave);
}
#endif

inline uint64_t InverteBytes(uint64_t v) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap64(v);
#else
    v = ((v & 0x00FF00FF00FF00FFull) << 8) | ((v >> 8) & 0x00FF00FF00FF00FFull);
    v = ((v & 0x0000FFFF0000FFFFull) << 16) | ((v >> 16) & 0x0000FFFF0000FFFFull);
    return (v << 32) | (v >> 32);
#endif
}

// d[i] = s[-i] for i < n, sixteen bytes a step.
inline void Inverte(uint8_t* __restrict d, const uint8_t* __restrict s, int32_t n) {
    int32_t i = 0;
    for (; i + 16 <= n; i += 16) {
        uint64_t alto, baixo;
        std::memcpy(&alto, s - i - 7, sizeof alto);
        std::memcpy(&baixo, s - i - 15, sizeof baixo);
        alto = InverteBytes(alto);
        baixo = InverteBytes(baixo);
        std::memcpy(d + i, &alto, sizeof alto);
        std::memcpy(d + i + 8, &baixo, sizeof baixo);
    }
    for (; i < n; ++i) d[i] = s[-i];
}

// A mirrored row is read backwards, which the vectoriser cannot do on the baseline
// instruction set; turning a block of it around in a buffer first lets the forward keyed
// loop do the rest at full speed.
inline void LinhaTransparenteEspelhada(uint8_t* __restrict d, const uint8_t* __restrict s,
                                       int32_t n, uint8_t chave) {
    constexpr int32_t Bloco = 512;
    alignas(16) uint8_t virado[Bloco];
    for (int32_t feito = 0; feito < n; feito += Bloco) {
        const int32_t m = std::min(Bloco, n - feito);
        Inverte(virado, s - feito, m);
        LinhaTransparente(d + feito, virado, m, chave);
    }
}
}  // namespace

void TzSection::DesenhaTransparente(int32_t x, int32_t y, int32_t w, int32_t h, const TzBMP& bmp,
                                    int32_t origemX, int32_t origemY, bool espelhado) {
    const uint8_t chave = bmp.CorTransparente();
    const size_t linhaOrigem = static_cast<size_t>(bmp.BytesPorLinha());
    if (!espelhado) {
        const Recorte r = Recorte::Calcula(x, y, w, h, width_, height_, origemX, origemY,
                                           bmp.Width(), bmp.Height());
        if (r.Vazio()) return;
        uint8_t* d = bits_.data() + static_cast<size_t>(r.Y) * width_ + r.X;
        // Whole rows go through the picture's keyed layout, where it has one.
        const PedacosOpacos* pedacos =
            r.OrigemX == 0 && r.W == bmp.Width() ? bmp.Pedacos(width_) : nullptr;
        if (pedacos != nullptr) {
            const uint32_t primeiro = pedacos->InicioLinha[static_cast<size_t>(r.OrigemY)];
            const uint32_t fim = pedacos->InicioLinha[static_cast<size_t>(r.OrigemY + r.H)];
            PedacosTransparentes(
                d, static_cast<size_t>(r.OrigemY) * width_, pedacos->Destinos.data() + primeiro,
                pedacos->Destinos.data() + fim,
                pedacos->Pixels.data() + size_t{primeiro} * PedacosOpacos::Largura, chave);
            return;
        }
        const uint8_t* s = bmp.Bits() + static_cast<size_t>(r.OrigemY) * linhaOrigem + r.OrigemX;
        BlocoTransparente(d, width_, s, linhaOrigem, r.W, r.H, chave);
        return;
    }
    // Rows clip as usual. Columns: surface column x + i shows block column w - 1 - i, i.e.
    // bitmap column origemX + w - 1 - i; keep the i for which both lie inside.
    const Recorte linhas = Recorte::Calcula(0, y, 1, h, 1, height_, 0, origemY, 1, bmp.Height());
    if (linhas.Vazio() || w <= 0) return;
    const int64_t iMin = std::max<int64_t>(
        {0, -static_cast<int64_t>(x), static_cast<int64_t>(w) - bmp.Width() + origemX});
    const int64_t iMax =
        std::min<int64_t>({static_cast<int64_t>(w) - 1, static_cast<int64_t>(width_) - 1 - x,
                           static_cast<int64_t>(w) - 1 + origemX});
    if (iMax < iMin) return;
    const auto n = static_cast<int32_t>(iMax - iMin + 1);
    uint8_t* d =
        bits_.data() + static_cast<size_t>(linhas.Y) * width_ + static_cast<size_t>(x + iMin);
    const uint8_t* s = bmp.Bits() + static_cast<size_t>(linhas.OrigemY) * linhaOrigem +
                       static_cast<size_t>(origemX + w - 1 - iMin);
    for (int32_t j = 0; j < linhas.H; ++j, d += width_, s += linhaOrigem)
        LinhaTransparenteEspelhada(d, s, n, chave);
}

ImagemIndexada TzSection::Imagem() const {
    return {bits_.data(),
            static_cast<int32_t>(width_),
            static_cast<int32_t>(width_),
            static_cast<int32_t>(height_),
            tabela_.data(),
            static_cast<int32_t>(numCores_)};
}

}  // namespace tz
