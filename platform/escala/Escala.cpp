#include "Escala.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TZ_AVX2 1
#endif

namespace tz::escala {

namespace {

// n pixels, sixteen bytes a step. glibc's memcpy (which QPainter uses for each row of a
// picture) takes its `rep movsb` path for rows this long, and that is slow here for some pairs
// of addresses; GCC would turn this loop back into a call to it.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-loop-distribute-patterns")))
#endif
void CopiaPixelsSSE(Pixel* __restrict d, const Pixel* __restrict s, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
#endif
    for (; i < n; ++i) d[i] = s[i];
}

// n indices to window pixels. Eight indices are read at once and taken apart in registers,
// so that the table lookups are the only loads a pixel costs.
void ConverteLinha(Pixel* __restrict d, const uint8_t* __restrict s, int32_t n,
                   const Pixel* __restrict cores) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t v;
        std::memcpy(&v, s + i, sizeof v);
        for (int32_t b = 0; b < 8; ++b) d[i + b] = cores[(v >> (8 * b)) & 0xFF];
    }
    for (; i < n; ++i) d[i] = cores[s[i]];
}

#if defined(TZ_AVX2)
// The colours of the eight indices at s, inserted into one register (on the baseline
// instruction set building a vector from scalars costs a shuffle each).
__attribute__((target("avx2"))) inline __m256i OitoCores(const uint8_t* s,
                                                         const Pixel* __restrict cores) {
    uint64_t v;
    std::memcpy(&v, s, sizeof v);
    const auto cor = [&](int b) { return static_cast<int>(cores[(v >> (8 * b)) & 0xFF]); };
    __m128i x = _mm_cvtsi32_si128(cor(0));
    x = _mm_insert_epi32(x, cor(1), 1);
    x = _mm_insert_epi32(x, cor(2), 2);
    x = _mm_insert_epi32(x, cor(3), 3);
    __m128i y = _mm_cvtsi32_si128(cor(4));
    y = _mm_insert_epi32(y, cor(5), 1);
    y = _mm_insert_epi32(y, cor(6), 2);
    y = _mm_insert_epi32(y, cor(7), 3);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(x), y, 1);
}

// The same as ConverteLinha with wider registers: eight pixels a store.
__attribute__((target("avx2"))) void ConverteLinhaAvx2(Pixel* __restrict d,
                                                       const uint8_t* __restrict s, int32_t n,
                                                       const Pixel* __restrict cores) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), OitoCores(s + i, cores));
    for (; i < n; ++i) d[i] = cores[s[i]];
}

// At x2 (into d and, unless null, the row below it, d2), eight indices become sixteen window
// pixels in two permutes and two 32-byte stores a row. Only for long rows: in a sprite's box,
// which starts anywhere in a row, stores that wide cross cache lines twice as often, and the
// baseline's 16-byte ones are faster.
__attribute__((target("avx2"))) void DuplicaLinhaAvx2(Pixel* __restrict d, Pixel* __restrict d2,
                                                      const uint8_t* __restrict s, int32_t n,
                                                      const Pixel* __restrict cores) {
    const __m256i primeiros = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i ultimos = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
    int32_t t = 0;
    for (; t + 8 <= n; t += 8) {
        const __m256i oito = OitoCores(s + t, cores);
        const __m256i a = _mm256_permutevar8x32_epi32(oito, primeiros);
        const __m256i b = _mm256_permutevar8x32_epi32(oito, ultimos);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 2 * t), a);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 2 * t + 8), b);
        if (d2 != nullptr) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d2 + 2 * t), a);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d2 + 2 * t + 8), b);
        }
    }
    for (; t < n; ++t) {
        const uint64_t c = cores[s[t]];
        const uint64_t par = c | (c << 32);
        std::memcpy(d + 2 * t, &par, sizeof par);
        if (d2 != nullptr) std::memcpy(d2 + 2 * t, &par, sizeof par);
    }
}
#endif

// Rows from indices to colours in the widest form the processor takes, chosen once; at x2
// only for long rows (`duplicaLonga`, null without AVX2).
struct Vetoriais {
    void (*converte)(Pixel*, const uint8_t*, int32_t, const Pixel*) = ConverteLinha;
    void (*duplicaLonga)(Pixel*, Pixel*, const uint8_t*, int32_t, const Pixel*) = nullptr;
};
const Vetoriais& Conversao() {
    static const Vetoriais v = [] {
        Vetoriais r;
#if defined(TZ_AVX2)
        if (__builtin_cpu_supports("avx2")) {
            r.converte = ConverteLinhaAvx2;
            r.duplicaLonga = DuplicaLinhaAvx2;
        }
#endif
        return r;
    }();
    return v;
}
constexpr int32_t LinhaLonga = 256;  // stage pixels

// What a row's pixel shows: a colour already, or an index in a table.
struct Cor {
    Pixel operator()(Pixel c) const { return c; }
};
struct Indice {
    const Pixel* cores;
    Pixel operator()(uint8_t i) const { return cores[i]; }
};

// Amplia's blocks at x2: each pixel twice, into one row or two.
template <class T, class Mostra>
void Duplica(Pixel* __restrict q, Pixel* __restrict q2, const T* __restrict f, int32_t blocos,
             Mostra mostra) {
    int32_t t = 0;
    if constexpr (std::is_same_v<T, uint8_t>) {
        if (blocos >= LinhaLonga && Conversao().duplicaLonga != nullptr) {
            Conversao().duplicaLonga(q, q2, f, blocos, mostra.cores);
            return;
        }
    }
#if defined(__SSE2__)
    for (; t + 4 <= blocos; t += 4) {
        __m128i v;
        if constexpr (std::is_same_v<T, Pixel>)
            v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + t));
        else
            v = _mm_setr_epi32(static_cast<int>(mostra(f[t])), static_cast<int>(mostra(f[t + 1])),
                               static_cast<int>(mostra(f[t + 2])),
                               static_cast<int>(mostra(f[t + 3])));
        const __m128i baixo = _mm_unpacklo_epi32(v, v), alto = _mm_unpackhi_epi32(v, v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 2 * t), baixo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 2 * t + 4), alto);
        if (q2 != nullptr) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q2 + 2 * t), baixo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q2 + 2 * t + 4), alto);
        }
    }
#endif
    for (; t < blocos; ++t) {
        const uint64_t c = mostra(f[t]);
        const uint64_t par = c | (c << 32);
        std::memcpy(q + 2 * t, &par, sizeof par);
        if (q2 != nullptr) std::memcpy(q2 + 2 * t, &par, sizeof par);
    }
}

// LinhaAmpliada for both kinds of row; at x2 both rows are written from the same registers.
template <class T, class Mostra>
void Amplia(Pixel* __restrict d, Pixel* __restrict d2, const T* __restrict s, const int32_t* mapa,
            int32_t i0, int32_t i1, int32_t deslocamento, int32_t k, int32_t inicioBloco,
            Mostra mostra) {
    int32_t i = i0;
    const auto pixel = [&](int32_t c) {
        const Pixel cor = mostra(s[mapa[c] + deslocamento]);
        d[c - i0] = cor;
        if (d2 != nullptr) d2[c - i0] = cor;
    };
    if (k <= 0) {
        // A fraction: the column map alone.
        for (; i < i1; ++i) pixel(i);
        return;
    }
    // Up to the first block that starts inside the range (the range may begin in the middle
    // of one).
    const int32_t resto = static_cast<int32_t>(((int64_t{i} - inicioBloco) % k + k) % k);
    const int32_t ate = std::min(i1, resto == 0 ? i : i + k - resto);
    for (; i < ate; ++i) pixel(i);
    const int32_t blocos = (i1 - i) / k;
    if (blocos > 0) {
        const T* f = s + mapa[i] + deslocamento;
        Pixel* q = d + (i - i0);
        Pixel* q2 = d2 != nullptr ? d2 + (i - i0) : nullptr;
        int32_t t = 0;
        switch (k) {
            case 1:
                if constexpr (std::is_same_v<T, uint8_t>)
                    Conversao().converte(q, f, blocos, mostra.cores);
                else
                    CopiaPixelsSSE(q, f, static_cast<size_t>(blocos));
                break;
            case 2:
                Duplica(q, q2, f, blocos, mostra);
                break;
            case 3:
#if defined(__SSE2__)
                // Four pixels a store, the fourth rewritten by the next block; the last block
                // must not write past its own three.
                for (; t + 1 < blocos; ++t)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 3 * t),
                                     _mm_set1_epi32(static_cast<int>(mostra(f[t]))));
#endif
                for (; t < blocos; ++t) q[3 * t] = q[3 * t + 1] = q[3 * t + 2] = mostra(f[t]);
                break;
            default:
                for (; t < blocos; ++t) std::fill_n(q + k * t, k, mostra(f[t]));
                break;
        }
        i += blocos * k;
    }
    for (; i < i1; ++i) pixel(i);
}

}  // namespace

void CopiaPixels(Pixel* __restrict d, const Pixel* __restrict s, size_t n) {
    CopiaPixelsSSE(d, s, n);
}

void ConverteIndices(Pixel* __restrict d, const uint8_t* __restrict s, int32_t n,
                     const Pixel* __restrict cores) {
    Conversao().converte(d, s, n, cores);
}

void LinhaAmpliada(Pixel* __restrict d, Pixel* __restrict d2, const uint8_t* __restrict s,
                   const int32_t* mapa, int32_t i0, int32_t i1, int32_t deslocamento, int32_t k,
                   int32_t inicioBloco, const Pixel* __restrict cores) {
    Amplia(d, d2, s, mapa, i0, i1, deslocamento, k, inicioBloco, Indice{cores});
}

void LinhaAmpliada(Pixel* __restrict d, Pixel* __restrict d2, const Pixel* __restrict s,
                   const int32_t* mapa, int32_t i0, int32_t i1, int32_t deslocamento, int32_t k,
                   int32_t inicioBloco) {
    Amplia(d, d2, s, mapa, i0, i1, deslocamento, k, inicioBloco, Cor{});
}

// Adding rectangles one by one to a region costs a pass over the whole region each, which for
// the hundreds a busy frame has costs more than painting them; a sweep down the rows builds the
// banded form a region keeps, to be handed to it whole.
std::vector<Retangulo> UneRetangulos(std::vector<Retangulo>& retangulos) {
    retangulos.erase(std::remove_if(retangulos.begin(), retangulos.end(),
                                    [](const Retangulo& r) { return r.Vazio(); }),
                     retangulos.end());
    if (retangulos.size() <= 1) return retangulos;
    std::vector<int32_t> bordas;
    bordas.reserve(2 * retangulos.size());
    for (const Retangulo& r : retangulos) {
        bordas.push_back(r.Top);
        bordas.push_back(r.Top + r.Height);
    }
    std::sort(bordas.begin(), bordas.end());
    bordas.erase(std::unique(bordas.begin(), bordas.end()), bordas.end());
    std::sort(retangulos.begin(), retangulos.end(),
              [](const Retangulo& a, const Retangulo& b) { return a.Top < b.Top; });
    std::vector<const Retangulo*> ativos;  // crossing the band, by left edge
    std::vector<std::pair<int32_t, int32_t>> faixa, anterior;
    std::vector<Retangulo> bandas;
    size_t inicioAnterior = 0, proximo = 0;
    int32_t fimAnterior = std::numeric_limits<int32_t>::min();
    for (size_t b = 0; b + 1 < bordas.size(); ++b) {
        const int32_t y0 = bordas[b], y1 = bordas[b + 1];
        ativos.erase(std::remove_if(ativos.begin(), ativos.end(),
                                    [&](const Retangulo* r) { return r->Top + r->Height <= y0; }),
                     ativos.end());
        for (; proximo < retangulos.size() && retangulos[proximo].Top == y0; ++proximo) {
            const Retangulo* r = &retangulos[proximo];
            ativos.insert(std::upper_bound(ativos.begin(), ativos.end(), r,
                                           [](const Retangulo* a, const Retangulo* c) {
                                               return a->Left < c->Left;
                                           }),
                          r);
        }
        faixa.clear();
        for (const Retangulo* r : ativos) {
            const int32_t l = r->Left, d = r->Left + r->Width;
            if (!faixa.empty() && l <= faixa.back().second)
                faixa.back().second = std::max(faixa.back().second, d);
            else
                faixa.emplace_back(l, d);
        }
        if (faixa.empty()) {
            fimAnterior = std::numeric_limits<int32_t>::min();
            continue;
        }
        if (fimAnterior == y0 && faixa == anterior) {
            for (size_t i = inicioAnterior; i < bandas.size(); ++i)
                bandas[i].Height = y1 - bandas[i].Top;
        } else {
            inicioAnterior = bandas.size();
            for (const auto& [l, d] : faixa) bandas.push_back({l, y0, d - l, y1 - y0});
            anterior.swap(faixa);
        }
        fimAnterior = y1;
    }
    return bandas;
}

}  // namespace tz::escala
