#include "JanelaPalco.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <array>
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

#include "CursoresQt.h"
#include "JanelaDica.h"
#include "TeclasQt.h"

namespace tz {

namespace {

int64_t DivideAbaixo(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int64_t DivideAcima(int64_t a, int64_t b) {
    return -DivideAbaixo(-a, b);
}

// n pixels, sixteen bytes a step. glibc's memcpy (which QPainter uses for each row of a
// picture) takes its `rep movsb` path for rows this long, and that is slow here for some pairs
// of addresses; GCC would turn this loop back into a call to it.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-loop-distribute-patterns")))
#endif
void CopiaPixels(QRgb* __restrict d, const QRgb* __restrict s, size_t n) {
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
void ConverteLinha(QRgb* __restrict d, const uint8_t* __restrict s, int32_t n,
                   const QRgb* __restrict cores) {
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
                                                         const QRgb* __restrict cores) {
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
__attribute__((target("avx2"))) void ConverteLinhaAvx2(QRgb* __restrict d,
                                                       const uint8_t* __restrict s, int32_t n,
                                                       const QRgb* __restrict cores) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), OitoCores(s + i, cores));
    for (; i < n; ++i) d[i] = cores[s[i]];
}

// At x2 (into d and, unless null, the row below it, d2), eight indices become sixteen window
// pixels in two permutes and two 32-byte stores a row. Only for long rows: in a sprite's box,
// which starts anywhere in a row, stores that wide cross cache lines twice as often, and the
// baseline's 16-byte ones are faster.
__attribute__((target("avx2"))) void DuplicaLinhaAvx2(QRgb* __restrict d, QRgb* __restrict d2,
                                                      const uint8_t* __restrict s, int32_t n,
                                                      const QRgb* __restrict cores) {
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
    void (*converte)(QRgb*, const uint8_t*, int32_t, const QRgb*) = ConverteLinha;
    void (*duplicaLonga)(QRgb*, QRgb*, const uint8_t*, int32_t, const QRgb*) = nullptr;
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

// What a kept pixel shows: a colour already, or an index in the region's table.
struct Cor {
    QRgb operator()(QRgb c) const { return c; }
};
struct Indice {
    const QRgb* cores;
    QRgb operator()(uint8_t i) const { return cores[i]; }
};

// Window columns [i0, i1) of one row of the presented picture from a row of the kept one:
// window column i shows s[mapa[i] + deslocamento] (the map gives the logical column, the offset
// turns it into the row's) and is written to d[i - i0]. With a whole factor k the window
// columns from `inicioBloco` on come in blocks of k that show one pixel each, written with wide
// stores. With a factor of 2 and `d2` (the next window row, showing the same logical one) the
// same pixels go there too, from the same registers.
template <class T, class Mostra>
void LinhaAmpliada(QRgb* __restrict d, QRgb* __restrict d2, const T* __restrict s,
                   const int32_t* mapa, int32_t i0, int32_t i1, int32_t deslocamento, int32_t k,
                   int32_t inicioBloco, Mostra mostra) {
    int32_t i = i0;
    const auto pixel = [&](int32_t c) {
        const QRgb cor = mostra(s[mapa[c] + deslocamento]);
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
        QRgb* q = d + (i - i0);
        QRgb* q2 = d2 != nullptr ? d2 + (i - i0) : nullptr;
        int32_t t = 0;
        switch (k) {
            case 1:
                if constexpr (std::is_same_v<T, uint8_t>)
                    Conversao().converte(q, f, blocos, mostra.cores);
                else
                    CopiaPixels(q, f, static_cast<size_t>(blocos));
                break;
            case 2:
                if constexpr (std::is_same_v<T, uint8_t>) {
                    if (blocos >= LinhaLonga && Conversao().duplicaLonga != nullptr) {
                        Conversao().duplicaLonga(q, q2, f, blocos, mostra.cores);
                        break;
                    }
                }
#if defined(__SSE2__)
                for (; t + 4 <= blocos; t += 4) {
                    __m128i v;
                    if constexpr (std::is_same_v<T, QRgb>)
                        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + t));
                    else
                        v = _mm_setr_epi32(
                            static_cast<int>(mostra(f[t])), static_cast<int>(mostra(f[t + 1])),
                            static_cast<int>(mostra(f[t + 2])), static_cast<int>(mostra(f[t + 3])));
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

// A frame's rectangles (which may overlap) as one region. Adding them one by one to a region
// costs a pass over the whole region each, which for the hundreds a busy frame has cost more
// than painting them. A sweep down the rows instead: between two consecutive top or bottom
// edges the rectangles crossing the band give its spans, kept in order of their left edges;
// a band with the same spans as the one just above it extends that one. That is the banded
// form QRegion keeps, handed to it whole.
QRegion UneRetangulos(std::vector<QRect>& retangulos) {
    if (retangulos.empty()) return {};
    if (retangulos.size() == 1) return QRegion(retangulos.front());
    std::vector<int> bordas;
    bordas.reserve(2 * retangulos.size());
    for (const QRect& r : retangulos) {
        bordas.push_back(r.top());
        bordas.push_back(r.bottom() + 1);
    }
    std::sort(bordas.begin(), bordas.end());
    bordas.erase(std::unique(bordas.begin(), bordas.end()), bordas.end());
    std::sort(retangulos.begin(), retangulos.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<const QRect*> ativos;  // crossing the band, by left edge
    std::vector<std::pair<int, int>> faixa, anterior;
    std::vector<QRect> bandas;
    size_t inicioAnterior = 0, proximo = 0;
    int fimAnterior = std::numeric_limits<int>::min();
    for (size_t b = 0; b + 1 < bordas.size(); ++b) {
        const int y0 = bordas[b], y1 = bordas[b + 1];
        ativos.erase(std::remove_if(ativos.begin(), ativos.end(),
                                    [&](const QRect* r) { return r->bottom() < y0; }),
                     ativos.end());
        for (; proximo < retangulos.size() && retangulos[proximo].top() == y0; ++proximo) {
            const QRect* r = &retangulos[proximo];
            ativos.insert(std::upper_bound(
                              ativos.begin(), ativos.end(), r,
                              [](const QRect* a, const QRect* c) { return a->left() < c->left(); }),
                          r);
        }
        faixa.clear();
        for (const QRect* r : ativos) {
            const int l = r->left(), d = r->right() + 1;
            if (!faixa.empty() && l <= faixa.back().second)
                faixa.back().second = std::max(faixa.back().second, d);
            else
                faixa.emplace_back(l, d);
        }
        if (faixa.empty()) {
            fimAnterior = std::numeric_limits<int>::min();
            continue;
        }
        if (fimAnterior == y0 && faixa == anterior) {
            for (size_t i = inicioAnterior; i < bandas.size(); ++i) bandas[i].setBottom(y1 - 1);
        } else {
            inicioAnterior = bandas.size();
            for (const auto& [l, d] : faixa) bandas.emplace_back(l, y0, d - l, y1 - y0);
            anterior.swap(faixa);
        }
        fimAnterior = y1;
    }
    QRegion regiao;
    regiao.setRects(bandas.data(), static_cast<int>(bandas.size()));
    return regiao;
}

}  // namespace

JanelaPalco::JanelaPalco(bool ampliada, TamanhoHost areaLogica, TamanhoHost palco)
    : ampliada_(ampliada) {
    if (areaLogica.Largura <= 0 || areaLogica.Altura <= 0) {
        areaLogica = {640, 480};
        if (const QScreen* s = QGuiApplication::primaryScreen())
            areaLogica = {s->geometry().width(), s->geometry().height()};
    }
    areaLogica_ = areaLogica;
    // Where the programs centre their stage (the division truncating, as theirs does).
    regiao_ = QRect(0, 0, areaLogica.Largura, areaLogica.Altura);
    if (ampliada && palco.Largura > 0 && palco.Altura > 0)
        regiao_ = QRect((areaLogica.Largura - palco.Largura) / 2,
                        (areaLogica.Altura - palco.Altura) / 2, palco.Largura, palco.Altura);
    tela_ = QImage(regiao_.size(), QImage::Format_RGB32);
    tela_.fill(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(areaLogica.Largura, areaLogica.Altura);
    Reescala();
    AplicaCursor();
}

JanelaPalco::~JanelaPalco() = default;

void JanelaPalco::Reescala() {
    const int32_t W = std::max(1, width()), H = std::max(1, height());
    janela_ = QSize(W, H);
    const int32_t rw = regiao_.width(), rh = regiao_.height();
    int32_t dw = rw, dh = rh;
    if (ampliada_) {
        // Fill the screen with the aspect kept; when a whole factor of 2 or more fits, take
        // it instead, so every stage pixel becomes an even square.
        const int32_t k = std::min(W / rw, H / rh);
        if (k >= 2) {
            dw = rw * k;
            dh = rh * k;
        } else if (int64_t{W} * rh <= int64_t{H} * rw) {
            dw = W;
            dh = std::max<int32_t>(1, static_cast<int32_t>(int64_t{rh} * W / rw));
        } else {
            dh = H;
            dw = std::max<int32_t>(1, static_cast<int32_t>(int64_t{rw} * H / rh));
        }
    }
    area_ = QRect((W - dw) / 2, (H - dh) / 2, dw, dh);
    fator_ = dw % rw == 0 && dh % rh == 0 && dw / rw == dh / rh ? dw / rw : 0;
    // Every column and row of the window with the logical one it shows (-1: none).
    mapaX_.assign(static_cast<size_t>(W), -1);
    mapaY_.assign(static_cast<size_t>(H), -1);
    for (int32_t i = 0; i < W; ++i) {
        const int32_t x = ParaLogico({i, 0}).X;
        if (x >= 0 && x < areaLogica_.Largura) mapaX_[i] = x;
    }
    for (int32_t j = 0; j < H; ++j) {
        const int32_t y = ParaLogico({0, j}).Y;
        if (y >= 0 && y < areaLogica_.Altura) mapaY_[j] = y;
    }
}

void JanelaPalco::Assenta() {
    if (!emIndices_) return;
    emIndices_ = false;
    const int32_t w = regiao_.width();
    for (int32_t y = 0; y < regiao_.height(); ++y)
        Conversao().converte(reinterpret_cast<QRgb*>(tela_.bits() + static_cast<qsizetype>(y) *
                                                                        tela_.bytesPerLine()),
                             indices_.data() + static_cast<size_t>(y) * w, w, coresIndices_.data());
}

QRgb JanelaPalco::PixelGuardado(int32_t x, int32_t y) const {
    if (regiao_.contains(x, y) && emIndices_)
        return coresIndices_[indices_[static_cast<size_t>(y - regiao_.y()) * regiao_.width() +
                                      static_cast<size_t>(x - regiao_.x())]];
    if (regiao_.contains(x, y))
        return reinterpret_cast<const QRgb*>(tela_.constScanLine(y - regiao_.y()))[x - regiao_.x()];
    if (fora_.isNull()) return qRgb(0, 0, 0);
    return reinterpret_cast<const QRgb*>(fora_.constScanLine(y))[x];
}

QImage JanelaPalco::ImagemLogica() const {
    QImage r(areaLogica_.Largura, areaLogica_.Altura, QImage::Format_RGB32);
    for (int32_t y = 0; y < r.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int32_t x = 0; x < r.width(); ++x) d[x] = PixelGuardado(x, y);
    }
    return r;
}

std::pair<int32_t, int32_t> JanelaPalco::ColunasJanela(int32_t de, int32_t ate) const {
    const int64_t rw = regiao_.width(), dw = area_.width();
    const int64_t i0 = std::max<int64_t>(area_.x() + DivideAcima((de - regiao_.x()) * dw, rw), 0);
    const int64_t i1 =
        std::min<int64_t>(area_.x() + DivideAcima((ate - regiao_.x()) * dw, rw), janela_.width());
    return {static_cast<int32_t>(i0), static_cast<int32_t>(std::max(i0, i1))};
}

std::pair<int32_t, int32_t> JanelaPalco::LinhasJanela(int32_t de, int32_t ate) const {
    const int64_t rh = regiao_.height(), dh = area_.height();
    const int64_t j0 = std::max<int64_t>(area_.y() + DivideAcima((de - regiao_.y()) * dh, rh), 0);
    const int64_t j1 =
        std::min<int64_t>(area_.y() + DivideAcima((ate - regiao_.y()) * dh, rh), janela_.height());
    return {static_cast<int32_t>(j0), static_cast<int32_t>(std::max(j0, j1))};
}

void JanelaPalco::Guarda(const ImagemIndexada& imagem, const QRgb* cores, QRect logico,
                         int32_t origemX, int32_t origemY) {
    auto linha = [&](QImage& destino, int32_t dx, int32_t dy, int32_t x, int32_t y, int32_t n) {
        const uint8_t* s = imagem.Bits +
                           static_cast<ptrdiff_t>(origemY + y - logico.y()) * imagem.LarguraLinha +
                           (origemX + x - logico.x());
        // bits() once a row would ask the picture whether to detach every time.
        QRgb* d = reinterpret_cast<QRgb*>(destino.bits() +
                                          static_cast<qsizetype>(dy) * destino.bytesPerLine()) +
                  dx;
        Conversao().converte(d, s, n, cores);
    };
    const QRect dentro = logico & regiao_;
    if (!dentro.isEmpty()) {
        // The region in the transfer's own indices while all of it is in one table: a new
        // table over the whole region starts that again, one over a part of it turns the
        // region into colours until the next whole one.
        const bool inteira = dentro == regiao_;
        if (emIndices_ && geracaoIndices_ != geracaoCores_ && !inteira) Assenta();
        if (emIndices_ || inteira) {
            if (indices_.empty())
                indices_.resize(static_cast<size_t>(regiao_.width()) * regiao_.height());
            emIndices_ = true;
            if (geracaoIndices_ != geracaoCores_) {
                geracaoIndices_ = geracaoCores_;
                coresIndices_ = cores_;
            }
            for (int32_t y = dentro.top(); y <= dentro.bottom(); ++y)
                std::memcpy(
                    indices_.data() + static_cast<size_t>(y - regiao_.y()) * regiao_.width() +
                        (dentro.x() - regiao_.x()),
                    imagem.Bits +
                        static_cast<ptrdiff_t>(origemY + y - logico.y()) * imagem.LarguraLinha +
                        (origemX + dentro.x() - logico.x()),
                    static_cast<size_t>(dentro.width()));
        } else {
            for (int32_t y = dentro.top(); y <= dentro.bottom(); ++y)
                linha(tela_, dentro.x() - regiao_.x(), y - regiao_.y(), dentro.x(), y,
                      dentro.width());
        }
    }
    if (dentro == logico) return;
    if (fora_.isNull()) {
        fora_ = QImage(areaLogica_.Largura, areaLogica_.Altura, QImage::Format_RGB32);
        fora_.fill(Qt::black);
    }
    // Only what lies outside the region: whole rows above and below it, the sides beside it.
    for (int32_t y = logico.top(); y <= logico.bottom(); ++y) {
        const int32_t x0 = logico.left(), x1 = logico.right() + 1;
        if (y < regiao_.top() || y > regiao_.bottom() || dentro.isEmpty()) {
            linha(fora_, x0, y, x0, y, x1 - x0);
            continue;
        }
        if (x0 < regiao_.left()) linha(fora_, x0, y, x0, y, std::min(x1, regiao_.left()) - x0);
        if (x1 > regiao_.right() + 1) {
            const int32_t a = std::max(x0, regiao_.right() + 1);
            linha(fora_, a, y, a, y, x1 - a);
        }
    }
}

PontoHost JanelaPalco::ParaLogico(const QPoint& p) const {
    return {regiao_.x() + static_cast<int32_t>(DivideAbaixo(
                              int64_t{p.x() - area_.x()} * regiao_.width(), area_.width())),
            regiao_.y() + static_cast<int32_t>(DivideAbaixo(
                              int64_t{p.y() - area_.y()} * regiao_.height(), area_.height()))};
}

QRect JanelaPalco::ParaJanela(int32_t x, int32_t y, int32_t w, int32_t h) const {
    const int64_t rw = regiao_.width(), rh = regiao_.height();
    const int64_t dw = area_.width(), dh = area_.height();
    const int64_t rx = regiao_.x(), ry = regiao_.y();
    const int64_t x0 = DivideAbaixo((x - rx) * dw, rw);
    const int64_t x1 = DivideAbaixo((int64_t{x} + w - rx) * dw, rw);
    const int64_t y0 = DivideAbaixo((y - ry) * dh, rh);
    const int64_t y1 = DivideAbaixo((int64_t{y} + h - ry) * dh, rh);
    return QRect(static_cast<int>(area_.x() + x0), static_cast<int>(area_.y() + y0),
                 static_cast<int>(std::max<int64_t>(1, x1 - x0)),
                 static_cast<int>(std::max<int64_t>(1, y1 - y0)));
}

void JanelaPalco::AtualizaCores(const ImagemIndexada& imagem) {
    const int32_t numCores = imagem.Tabela != nullptr ? std::clamp(imagem.NumCores, 0, 256) : 0;
    // A stage hands the same table with every area of a frame: build the window's colours only
    // when it changed.
    if (numCores == numCores_ &&
        std::memcmp(imagem.Tabela, tabela_.data(), sizeof(CorTabela) * size_t(numCores)) == 0)
        return;
    numCores_ = numCores;
    ++geracaoCores_;
    std::copy_n(imagem.Tabela, numCores, tabela_.begin());
    for (int32_t k = 0; k < 256; ++k) {
        QRgb c = qRgb(0, 0, 0);
        if (k < numCores) {
            const CorTabela& t = imagem.Tabela[k];
            c = qRgb(t.Vermelho, t.Verde, t.Azul);
        }
        cores_[static_cast<size_t>(k)] = c;
    }
}

void JanelaPalco::Transfere(const ImagemIndexada& imagem, int32_t x, int32_t y, int32_t w,
                            int32_t h, int32_t destX, int32_t destY) {
    if (imagem.Bits == nullptr) return;
    const int64_t j0 = std::max<int64_t>({0, -int64_t{y}, -int64_t{destY}});
    const int64_t j1 = std::min<int64_t>(
        {int64_t{h}, int64_t{imagem.Altura} - y, int64_t{areaLogica_.Altura} - destY});
    const int64_t i0 = std::max<int64_t>({0, -int64_t{x}, -int64_t{destX}});
    const int64_t i1 = std::min<int64_t>(
        {int64_t{w}, int64_t{imagem.Largura} - x, int64_t{areaLogica_.Largura} - destX});
    if (j1 <= j0 || i1 <= i0) return;
    AtualizaCores(imagem);
    // The part of the logical area the block covers, and where it starts in the picture.
    const QRect logico(static_cast<int>(destX + i0), static_cast<int>(destY + j0),
                       static_cast<int>(i1 - i0), static_cast<int>(j1 - j0));
    const auto origemX = static_cast<int32_t>(x + i0), origemY = static_cast<int32_t>(y + j0);
    Guarda(imagem, cores_.data(), logico, origemX, origemY);

    // The window's pixels that show the block, presented at the end of the frame straight
    // from the kept picture into the window's own.
    const auto [c0, c1] = ColunasJanela(logico.left(), logico.right() + 1);
    const auto [l0, l1] = LinhasJanela(logico.top(), logico.bottom() + 1);
    if (c1 <= c0 || l1 <= l0) return;
    pendente_.push_back(QRect(c0, l0, c1 - c0, l1 - l0));
}

void JanelaPalco::Apresenta() {
    if (pendente_.empty()) return;
    // Rectangles whose areas add up to their bounding box or more (a crowd of sprites) leave
    // little of it out: the box is painted whole, cheaper than the union's many bands.
    QRect caixa;
    int64_t soma = 0;
    for (const QRect& p : pendente_) {
        caixa |= p;
        soma += int64_t{p.width()} * p.height();
    }
    const QRegion r =
        soma >= int64_t{caixa.width()} * caixa.height() ? QRegion(caixa) : UneRetangulos(pendente_);
    pendente_.clear();
    // One repaint of the frame's whole region, and repaint, not update: the picture must reach
    // the screen now, also inside a busy wait.
    if (isVisible()) repaint(r);
}

void JanelaPalco::PintaJanela(QRgb* destino, qsizetype linha, const QRect& r) const {
    // The window's columns that show the region, cut to the rectangle: the factor's blocks;
    // the columns beside them show the rest of the area pixel by pixel.
    const int32_t i0 = r.left(), i1 = r.right() + 1;
    const auto [a0, a1] = ColunasJanela(regiao_.left(), regiao_.right() + 1);
    const int32_t m0 = std::clamp(a0, i0, i1), m1 = std::clamp(a1, m0, i1);
    const size_t n = static_cast<size_t>(i1 - i0);
    const auto lado = [&](QRgb* d, int32_t y, int32_t de, int32_t ate) {
        for (int32_t i = de; i < ate; ++i) {
            const int32_t x = mapaX_[static_cast<size_t>(i)];
            d[i - i0] = x < 0 ? qRgb(0, 0, 0) : PixelGuardado(x, y);
        }
    };
    for (int32_t j = r.top(); j <= r.bottom(); ++j, destino += linha) {
        const int32_t y = mapaY_[static_cast<size_t>(j)];
        if (j > r.top() && y == mapaY_[static_cast<size_t>(j - 1)]) {
            // An enlarged row repeats the one above it.
            CopiaPixels(destino, destino - linha, n);
            continue;
        }
        if (y < 0) {
            std::fill_n(destino, n, qRgb(0, 0, 0));
            continue;
        }
        if (y < regiao_.top() || y > regiao_.bottom()) {
            lado(destino, y, i0, i1);
            continue;
        }
        // At x2 the row below shows the same one: both are written at once.
        QRgb* const abaixo =
            fator_ == 2 && j < r.bottom() && mapaY_[static_cast<size_t>(j + 1)] == y
                ? destino + linha
                : nullptr;
        lado(destino, y, i0, m0);
        if (emIndices_)
            LinhaAmpliada(destino + (m0 - i0), abaixo ? abaixo + (m0 - i0) : nullptr,
                          indices_.data() + static_cast<size_t>(y - regiao_.y()) * regiao_.width(),
                          mapaX_.data(), m0, m1, -regiao_.x(), fator_, area_.x(),
                          Indice{coresIndices_.data()});
        else
            LinhaAmpliada(destino + (m0 - i0), abaixo ? abaixo + (m0 - i0) : nullptr,
                          reinterpret_cast<const QRgb*>(tela_.constScanLine(y - regiao_.y())),
                          mapaX_.data(), m0, m1, -regiao_.x(), fator_, area_.x(), Cor{});
        lado(destino, y, m1, i1);
        if (abaixo != nullptr) {
            lado(abaixo, y, i0, m0);
            lado(abaixo, y, m1, i1);
            ++j;
            destino += linha;
        }
    }
}

void JanelaPalco::paintEvent(QPaintEvent* e) {
    if (janela_ != size()) Reescala();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Through QPainter where the window's picture is none of ours: a rectangle at a time.
    const auto desenha = [&](const QRegion& regiao) {
        for (const QRect& bruto : regiao) {
            const QRect r = bruto & QRect(QPoint(0, 0), janela_);
            if (r.isEmpty()) continue;
            QImage parte(r.size(), QImage::Format_RGB32);
            PintaJanela(reinterpret_cast<QRgb*>(parte.bits()), parte.bytesPerLine() / 4, r);
            p.drawImage(r.topLeft(), parte);
        }
    };
    if (!painel_.Visible) {
        if (!CopiaParaJanela(e->region())) desenha(e->region());
        return;
    }
    if (painelArea_ != area_ || painelApresentado_.isNull()) ApresentaPainel();
    // The stage around the panel, then the panel: no pixel is drawn twice, and a new picture
    // draws only the parts of the panel that changed.
    const QRegion palco = e->region().subtracted(QRegion(painelJanela_));
    if (!CopiaParaJanela(palco)) desenha(palco);
    for (const QRect& r : e->region() & painelJanela_)
        p.drawImage(r.topLeft(), painelApresentado_, r.translated(-painelJanela_.topLeft()));
}

QRect JanelaPalco::JanelaDoPainel() const {
    // The same columns and rows Apresenta takes for a rectangle of the logical area.
    const int64_t rw = regiao_.width(), rh = regiao_.height();
    const int64_t dw = area_.width(), dh = area_.height();
    const int64_t ax = area_.x(), ay = area_.y();
    const int64_t x = painel_.Left, y = painel_.Top;
    const int64_t i0 = std::max<int64_t>(ax + DivideAcima((x - regiao_.x()) * dw, rw), 0);
    const int64_t i1 = std::min<int64_t>(
        ax + DivideAcima((x + painel_.Width - regiao_.x()) * dw, rw), janela_.width());
    const int64_t j0 = std::max<int64_t>(ay + DivideAcima((y - regiao_.y()) * dh, rh), 0);
    const int64_t j1 = std::min<int64_t>(
        ay + DivideAcima((y + painel_.Height - regiao_.y()) * dh, rh), janela_.height());
    if (i1 <= i0 || j1 <= j0) return {};
    return QRect(static_cast<int>(i0), static_cast<int>(j0), static_cast<int>(i1 - i0),
                 static_cast<int>(j1 - j0));
}

void JanelaPalco::ApresentaPainel() {
    painelArea_ = area_;
    painelJanela_ = JanelaDoPainel();
    if (painelJanela_.isEmpty()) {
        painelApresentado_ = QImage();
        return;
    }
    if (painelApresentado_.size() != painelJanela_.size())
        painelApresentado_ = QImage(painelJanela_.size(), QImage::Format_RGB32);
    const QRgb cor = 0xFF000000u | painel_.Cor;
    const bool comQuadro =
        !quadro_.isNull() && painel_.ExibicaoWidth > 0 && painel_.ExibicaoHeight > 0;
    const int64_t ex = int64_t{painel_.Left} + painel_.ExibicaoLeft;
    const int64_t ey = int64_t{painel_.Top} + painel_.ExibicaoTop;
    // For each column of the panel, the picture's column its stage pixel shows (-1: colour);
    // the same for the rows.
    const int largura = painelJanela_.width();
    std::vector<int32_t>& coluna = colunaPainel_;
    coluna.assign(static_cast<size_t>(largura), -1);
    if (comQuadro)
        for (int i = 0; i < largura; ++i) {
            const int64_t px = mapaX_[static_cast<size_t>(painelJanela_.x() + i)] - ex;
            if (px >= 0 && px < painel_.ExibicaoWidth)
                coluna[static_cast<size_t>(i)] =
                    static_cast<int32_t>(px * quadro_.width() / painel_.ExibicaoWidth);
        }
    linhaPainel_.assign(static_cast<size_t>(painelJanela_.height()), -1);
    int64_t linhaAnterior = -2;
    for (int j = 0; j < painelJanela_.height(); ++j) {
        QRgb* d = reinterpret_cast<QRgb*>(painelApresentado_.scanLine(j));
        const int64_t py = mapaY_[static_cast<size_t>(painelJanela_.y() + j)] - ey;
        const int64_t linha = comQuadro && py >= 0 && py < painel_.ExibicaoHeight
                                  ? py * quadro_.height() / painel_.ExibicaoHeight
                                  : -1;
        linhaPainel_[static_cast<size_t>(j)] = static_cast<int32_t>(linha);
        if (linha == linhaAnterior) {
            // An enlarged row repeats the one above it.
            std::memcpy(d, painelApresentado_.constScanLine(j - 1),
                        static_cast<size_t>(largura) * sizeof(QRgb));
            continue;
        }
        linhaAnterior = linha;
        if (linha < 0) {
            std::fill(d, d + largura, cor);
            continue;
        }
        const QRgb* s =
            reinterpret_cast<const QRgb*>(quadro_.constScanLine(static_cast<int>(linha)));
        for (int i = 0; i < largura; ++i) {
            const int32_t c = coluna[static_cast<size_t>(i)];
            d[i] = c < 0 ? cor : s[c];
        }
    }
}

bool JanelaPalco::CopiaParaJanela(const QRegion& regiao) {
    // Only where the window's backing store is a plain picture in a format of ours, at one
    // device pixel per pixel; anything else goes through QPainter.
    QBackingStore* loja = backingStore();
    QPaintDevice* dispositivo = loja != nullptr ? loja->paintDevice() : nullptr;
    if (dispositivo == nullptr || dispositivo->devType() != QInternal::Image) return false;
    auto* destino = static_cast<QImage*>(dispositivo);
    if (destino->devicePixelRatio() != 1.0 ||
        (destino->format() != QImage::Format_RGB32 &&
         destino->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QPoint origem = mapTo(window(), QPoint(0, 0));
    const QRect limite = QRect(QPoint(0, 0), janela_) & destino->rect().translated(-origem);
    const qsizetype linha = destino->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    auto* base = reinterpret_cast<QRgb*>(destino->bits());
    for (const QRect& bruto : regiao) {
        const QRect r = bruto & limite;
        if (r.isEmpty()) continue;
        PintaJanela(base + (r.y() + origem.y()) * linha + r.x() + origem.x(), linha, r);
    }
    return true;
}

QRect JanelaPalco::ApresentaPartePainel(const QRect& parte) {
    // The window's columns and rows that show the picture's part: the maps grow with the
    // window's position, so they are runs.
    const auto faixa = [](const std::vector<int32_t>& mapa, int32_t de, int32_t ate) {
        int a = -1, z = -1;
        for (int i = 0; i < static_cast<int>(mapa.size()); ++i) {
            const int32_t m = mapa[static_cast<size_t>(i)];
            if (m < de || m > ate) continue;
            if (a < 0) a = i;
            z = i;
        }
        return std::pair{a, z};
    };
    const auto [i0, i1] = faixa(colunaPainel_, parte.left(), parte.right());
    const auto [j0, j1] = faixa(linhaPainel_, parte.top(), parte.bottom());
    if (i0 < 0 || j0 < 0) return {};
    const size_t n = static_cast<size_t>(i1 - i0 + 1);
    for (int j = j0; j <= j1; ++j) {
        const int32_t linha = linhaPainel_[static_cast<size_t>(j)];
        QRgb* d = reinterpret_cast<QRgb*>(painelApresentado_.scanLine(j)) + i0;
        if (j > j0 && linha == linhaPainel_[static_cast<size_t>(j - 1)]) {
            CopiaPixels(
                d, reinterpret_cast<const QRgb*>(painelApresentado_.constScanLine(j - 1)) + i0, n);
            continue;
        }
        const QRgb* s = reinterpret_cast<const QRgb*>(quadro_.constScanLine(linha));
        const int32_t* c = colunaPainel_.data() + i0;
        for (size_t i = 0; i < n; ++i) d[i] = s[c[i]];
    }
    return QRect(painelJanela_.x() + i0, painelJanela_.y() + j0, i1 - i0 + 1, j1 - j0 + 1);
}

void JanelaPalco::DefinePainel(const PainelHost& painel) {
    if (painel == painel_) return;
    const QRect antigo = painel_.Visible ? painelJanela_ : QRect();
    painel_ = painel;
    // The picture stays for the next show: a film that goes on shows it at once.
    if (painel.Visible) ApresentaPainel();
    // The stage under a panel that moved or hid shows again.
    if (!antigo.isEmpty()) repaint(antigo);
    if (painel.Visible && !painelJanela_.isEmpty()) repaint(painelJanela_);
}

void JanelaPalco::MostraQuadro(const QuadroVideo& quadro) {
    if (quadro.Pixels == nullptr || quadro.Largura <= 0 || quadro.Altura <= 0) return;
    const bool novo = quadro_.width() != quadro.Largura || quadro_.height() != quadro.Altura;
    if (novo) {
        // Defined pixels to compare the first picture with; it is shown whole all the same.
        quadro_ = QImage(quadro.Largura, quadro.Altura, QImage::Format_RGB32);
        quadro_.fill(0u);
    }
    // A film's pictures mostly repeat the one before: per band of rows, the columns that
    // changed, so that only those are scaled and shown again.
    constexpr int32_t MaximoPartes = 64;
    const int32_t Faixa = std::max<int32_t>(16, (quadro.Altura + MaximoPartes - 1) / MaximoPartes);
    QRect partes[MaximoPartes];
    int numPartes = 0;
    for (int32_t b = 0; b < quadro.Altura; b += Faixa) {
        int32_t x0 = quadro.Largura, x1 = -1;
        const int32_t fim = std::min(b + Faixa, quadro.Altura);
        for (int32_t y = b; y < fim; ++y) {
            const uint32_t* de =
                quadro.Pixels + static_cast<std::ptrdiff_t>(y) * quadro.LarguraLinha;
            auto* para = reinterpret_cast<uint32_t*>(quadro_.scanLine(y));
            int32_t a = 0, z = quadro.Largura - 1;
            while (a <= z && (0xFF000000u | de[a]) == para[a]) ++a;
            if (a > z) continue;
            while ((0xFF000000u | de[z]) == para[z]) --z;
            for (int32_t x = a; x <= z; ++x) para[x] = 0xFF000000u | de[x];
            x0 = std::min(x0, a);
            x1 = std::max(x1, z);
        }
        if (x1 >= 0) partes[numPartes++] = QRect(x0, b, x1 - x0 + 1, fim - b);
    }
    if (!painel_.Visible) return;
    if (novo || painelArea_ != area_ || painelApresentado_.isNull() ||
        colunaPainel_.size() != static_cast<size_t>(painelJanela_.width())) {
        ApresentaPainel();
        if (isVisible() && !painelJanela_.isEmpty()) repaint(painelJanela_);
        return;
    }
    // Only the panel's own pixels that changed are made and shown again.
    QRegion mudou;
    for (int i = 0; i < numPartes; ++i) mudou += ApresentaPartePainel(partes[i]);
    if (isVisible() && !mudou.isEmpty()) repaint(mudou);
}

void JanelaPalco::resizeEvent(QResizeEvent*) {
    Reescala();
}

void JanelaPalco::MostraTelaCheia() {
    // Without a window manager a window does not grow by showFullScreen alone.
    if (const QScreen* s = screen()) setGeometry(s->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void JanelaPalco::MostraJanela() {
    showNormal();
    const QScreen* s = screen();
    const QRect livre = s != nullptr ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const int lw = regiao_.width(), lh = regiao_.height();
    QSize t(areaLogica_.Largura, areaLogica_.Altura);
    if (ampliada_) {
        const int k =
            std::max(1, std::min(livre.width() * 9 / 10 / lw, livre.height() * 9 / 10 / lh));
        t = QSize(lw * k, lh * k);
    }
    t = t.boundedTo(livre.size());
    setGeometry(QRect(livre.center() - QPoint(t.width() / 2, t.height() / 2), t));
}

void JanelaPalco::AlternaTelaCheia() {
    if (isFullScreen())
        MostraJanela();
    else
        MostraTelaCheia();
}

template <class F>
void JanelaPalco::Protegido(F&& f) {
    ExecutaRelatando(std::forward<F>(f), AoErro);
}

bool JanelaPalco::SobrePalco(const PontoHost& p) const {
    return palco_ != nullptr && p.X >= palco_->EsquerdaMouse() &&
           p.X < palco_->EsquerdaMouse() + palco_->LarguraMouse() && p.Y >= palco_->TopoMouse() &&
           p.Y < palco_->TopoMouse() + palco_->AlturaMouse();
}

void JanelaPalco::Mouse(QMouseEvent* e, Botao tipo) {
    int botao = -1;
    switch (e->button()) {
        case Qt::LeftButton:
            botao = mbLeft;
            break;
        case Qt::RightButton:
            botao = mbRight;
            break;
        case Qt::MiddleButton:
            botao = mbMiddle;
            break;
        default:
            return;
    }
    if (tipo == Botao::Abaixo && receptor_ != nullptr)
        Protegido([&] { receptor_->BotaoAbaixo(botao); });
    const PontoHost p = ParaLogico(e->position().toPoint());
    const bool sobre = SobrePalco(p);
    // As with a control that captures the mouse on a press: the release goes to the stage
    // wherever it happens.
    const bool despacha = palco_ != nullptr && (sobre || capturado_);
    if (tipo != Botao::Acima && sobre) capturado_ = true;
    if (tipo == Botao::Acima && e->buttons() == Qt::NoButton) capturado_ = false;
    if (!despacha) return;
    estadoEvento_ = BitsTeclas(e->modifiers(), e->buttons());
    emEvento_ = true;
    const int32_t x = p.X - palco_->EsquerdaMouse(), y = p.Y - palco_->TopoMouse();
    Protegido([&] {
        switch (tipo) {
            case Botao::Abaixo:
                palco_->DespachaMouseDown(botao, x, y);
                break;
            case Botao::Acima:
                palco_->DespachaMouseUp(botao, x, y);
                break;
            case Botao::Duplo:
                palco_->DespachaDblClick(x, y);
                break;
        }
    });
    emEvento_ = false;
}

void JanelaPalco::mousePressEvent(QMouseEvent* e) {
    Mouse(e, Botao::Abaixo);
}
void JanelaPalco::mouseReleaseEvent(QMouseEvent* e) {
    Mouse(e, Botao::Acima);
}
void JanelaPalco::mouseDoubleClickEvent(QMouseEvent* e) {
    Mouse(e, Botao::Duplo);
}

void JanelaPalco::mouseMoveEvent(QMouseEvent* e) {
    const PontoHost p = ParaLogico(e->position().toPoint());
    const bool sobre = SobrePalco(p) || (palco_ != nullptr && capturado_);
    cursor_.DefineSobreControle(sobre);
    AplicaCursor();
    if (!sobre) return;
    estadoEvento_ = BitsTeclas(e->modifiers(), e->buttons());
    emEvento_ = true;
    Protegido([&] {
        palco_->DespachaMouseMove(p.X - palco_->EsquerdaMouse(), p.Y - palco_->TopoMouse());
    });
    emEvento_ = false;
}

void JanelaPalco::leaveEvent(QEvent*) {
    cursor_.DefineSobreControle(false);
    AplicaCursor();
}

void JanelaPalco::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (PermiteTelaCheia && (k == Qt::Key_F11 || ((k == Qt::Key_Return || k == Qt::Key_Enter) &&
                                                  (e->modifiers() & Qt::AltModifier)))) {
        if (!e->isAutoRepeat()) AlternaTelaCheia();
        return;
    }
    const uint16_t v = TeclaVirtual(k, e->modifiers());
    if (v != 0 && !e->isAutoRepeat()) abaixadas_.insert(v);
    if (receptor_ == nullptr) return;
    const uint32_t shift = BitsTeclas(e->modifiers(), QGuiApplication::mouseButtons());
    const std::string texto = e->text().toStdString();
    Protegido([&] {
        if (v != 0) receptor_->TeclaAbaixo(v, shift);
        if (!texto.empty()) receptor_->Caractere(texto);
    });
}

void JanelaPalco::keyReleaseEvent(QKeyEvent* e) {
    const int k = e->key();
    if (e->isAutoRepeat() || k == Qt::Key_F11 ||
        ((k == Qt::Key_Return || k == Qt::Key_Enter) && (e->modifiers() & Qt::AltModifier)))
        return;
    const uint16_t v = TeclaVirtual(k, e->modifiers());
    if (v == 0) return;
    abaixadas_.erase(v);
    if (receptor_ == nullptr) return;
    const uint32_t shift = BitsTeclas(e->modifiers(), QGuiApplication::mouseButtons());
    Protegido([&] { receptor_->TeclaAcima(v, shift); });
}

void JanelaPalco::focusOutEvent(QFocusEvent*) {
    // Keys released while another window has the focus are never seen here.
    abaixadas_.clear();
}

void JanelaPalco::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    const bool ativa = isActiveWindow();
    if (!ativa) abaixadas_.clear();
    // Qt is still going through the windows it tells of the change: what the program does on it
    // (closing a window, a modal message, a wait that handles events) comes once Qt has done.
    QMetaObject::invokeMethod(
        this,
        [this, ativa] {
            if (receptor_ == nullptr) return;
            Protegido([&] {
                if (ativa)
                    receptor_->Ativada();
                else
                    receptor_->Desativada();
            });
        },
        Qt::QueuedConnection);
}

void JanelaPalco::closeEvent(QCloseEvent* e) {
    bool pode = true;
    if (receptor_ != nullptr) Protegido([&] { pode = receptor_->PodeFechar(); });
    if (pode)
        e->accept();
    else
        e->ignore();
}

void JanelaPalco::AplicaCursor() {
    const bool oculto = !cursor_.Visivel();
    const int16_t id = cursor_.Efetivo();
    if (oculto == ocultoAplicado_ && id == cursorAplicado_) return;
    ocultoAplicado_ = oculto;
    cursorAplicado_ = id;
    setCursor(oculto ? QCursor(Qt::BlankCursor) : CursorQt(id));
}

void JanelaPalco::DefineCursor(int16_t cursor) {
    cursor_.DefineCursorControle(cursor);
    AplicaCursor();
}

void JanelaPalco::DefineCursorAplicacao(int16_t cursor) {
    cursor_.DefineCursorAplicacao(cursor);
    AplicaCursor();
}

int JanelaPalco::MostraPonteiro(bool mostra) {
    const int n = cursor_.MostraPonteiro(mostra);
    AplicaCursor();
    return n;
}

PontoHost JanelaPalco::PosicaoCursor() const {
    return ParaLogico(mapFromGlobal(QCursor::pos()));
}

uint32_t JanelaPalco::EstadoTeclas() const {
    if (emEvento_) return estadoEvento_;
    return BitsTeclas(QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons());
}

void JanelaPalco::MostraDica(const std::string& texto, int32_t x, int32_t y, int32_t largura,
                             int32_t altura) {
    if (!dica_) dica_ = std::make_unique<JanelaDica>(this);
    QRect r = ParaJanela(x, y, largura, altura).translated(mapToGlobal(QPoint(0, 0)));
    // At the object's corner plus its offset while that fits on the screen; enlarged, a hint
    // near the right or bottom edge would run past it, so it moves back just far enough.
    if (const QScreen* s = screen()) {
        const QRect tela = s->geometry();
        r.moveLeft(std::max(tela.left(), std::min(r.left(), tela.right() + 1 - r.width())));
        r.moveTop(std::max(tela.top(), std::min(r.top(), tela.bottom() + 1 - r.height())));
    }
    dica_->Mostra(texto, {largura, altura}, r);
}

void JanelaPalco::EscondeDica() {
    if (dica_) dica_->hide();
}

TamanhoHost JanelaPalco::MedeDica(const std::string& texto) const {
    return JanelaDica::Mede(texto);
}

void JanelaPalco::ProcessaMensagens() {
    QCoreApplication::processEvents();
}

}  // namespace tz
