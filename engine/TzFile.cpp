#include "TzFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "Recorte.h"

namespace tz {

namespace {
constexpr size_t TamanhoCabecalho = 24;
constexpr size_t TamanhoRegistro = 12;
constexpr size_t TamanhoArea = 10;
// The stage is 640 x 480. A side of 0 or past 4096 is no movie of ours, and refusing it before
// the frame buffer is sized keeps a forged header from asking for gigabytes.
constexpr uint32_t LadoMaximo = 4096;

// Non-zero in the high bit of exactly the bytes of x that are zero.
inline uint64_t BytesZero(uint64_t x) {
    constexpr uint64_t baixos = 0x7F7F7F7F7F7F7F7Full;
    return ~(((x & baixos) + baixos) | x | baixos);
}

// Copies the leading literal groups of `p` (at most `maximo`) that are neither skipped nor a run
// to `d`; returns how many. Two groups are tested at a time: their first bytes against the
// key and their second bytes against the marker.
inline size_t CopiaLiterais(uint8_t* d, const uint8_t* p, size_t maximo, uint8_t chave,
                            uint8_t marca) {
    size_t n = 0;
#if defined(__SSE2__)
    {
        // Sixteen bytes, four groups, per compare.
        const __m128i padrao = _mm_set1_epi16(static_cast<short>(chave | (marca << 8)));
        while (n + 8 <= maximo) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * n));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * n + 16));
            const auto iguais =
                (static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, padrao))) & 0x3333u) |
                ((static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, padrao))) & 0x3333u)
                 << 16);
            if (iguais == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * n), a);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * n + 16), b);
                n += 8;
                continue;
            }
            // A token among these eight groups: the literals before it go now, which spares
            // the slower loops below the groups near every token.
            const auto antes = static_cast<size_t>(std::countr_zero(iguais)) / 4;
            size_t k = 0;
            if (antes >= 4) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * n), a);
                k = 4;
            }
            for (; k < antes; ++k) std::memcpy(d + 4 * (n + k), p + 4 * (n + k), 4);
            return n + antes;
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t posicoes = 0x0000808000008080ull;  // bytes 0, 1, 4 and 5
        const uint64_t padrao =
            uint64_t{chave} * 0x0000000100000001ull | uint64_t{marca} * 0x0000010000000100ull;
        for (;;) {
            while (n + 4 <= maximo) {
                uint64_t a, b;
                std::memcpy(&a, p + 4 * n, 8);
                std::memcpy(&b, p + 4 * n + 8, 8);
                if (((BytesZero(a ^ padrao) | BytesZero(b ^ padrao)) & posicoes) != 0) break;
                std::memcpy(d + 4 * n, &a, 8);
                std::memcpy(d + 4 * n + 8, &b, 8);
                n += 4;
            }
            if (n < maximo && p[4 * n + 1] != marca && p[4 * n] != chave) {
                std::memcpy(d + 4 * n, p + 4 * n, 4);
                ++n;
                continue;
            }
            return n;
        }
    }
    while (n < maximo && p[4 * n + 1] != marca && p[4 * n] != chave) {
        std::memcpy(d + 4 * n, p + 4 * n, 4);
        ++n;
    }
    return n;
}

// The frame buffer and the record's key and marker, as the area decoders need them.
struct Destino {
    uint8_t* Bits;
    size_t BytesPorLinha;
    int32_t Largura, Altura;
    uint8_t Chave, Marca;

    // Row y's first byte; null when the row lies below the frame.
    uint8_t* Linha(int32_t y) const {
        return y < Altura ? Bits + static_cast<size_t>(y) * BytesPorLinha : nullptr;
    }
    // Groups of row y starting at or past this column are not written.
    int32_t Limite(int32_t y, int32_t fimX) const {
        return y < Altura ? std::min(Largura, fimX) : 0;
    }
};

// One row of an area, from column x to fimX, on any processor. Group starts inside the frame
// are written whole (up to three pixels past the row's end land in the row padding, the next
// row or the frame buffer's spare bytes); tokens of groups outside the frame are read but
// change nothing. False when the data ran out.
bool LinhaComum(uint8_t* bits, int32_t x, int32_t limite, int32_t fimX, const uint8_t*& p,
                const uint8_t* fim, uint8_t chave, uint8_t marca) {
    while (x < fimX) {
        // A stretch of plain literals is the pixels themselves: copy it in one go.
        if (x < limite) {
            const auto gruposDados = static_cast<size_t>(fim - p) / 4;
            const auto gruposLinha = static_cast<size_t>((limite - x + 3) / 4);
            const size_t maximo = std::min(gruposDados, gruposLinha);
            const size_t n = CopiaLiterais(bits + x, p, maximo, chave, marca);
            if (n > 0) {
                p += 4 * n;
                x += static_cast<int32_t>(4 * n);
                continue;
            }
        }
        if (fim - p < 4) return false;
        const uint8_t* const t = p;
        p += 4;
        if (t[1] == marca) {
            if (fim - p < 4) return false;
            const uint8_t* const v = p;
            p += 4;
            const int32_t n = t[0];
            if (v[0] != chave && x < limite) {
                const int32_t escritos = std::min(n, (limite - x + 3) / 4);
                uint32_t valor;
                std::memcpy(&valor, v, 4);
                uint8_t* d = bits + x;
                for (int32_t i = 0; i < escritos; ++i, d += 4) std::memcpy(d, &valor, 4);
            }
            x += 4 * n;
        } else {
            if (t[0] != chave && x < limite) std::memcpy(bits + x, t, 4);
            x += 4;
        }
    }
    return true;
}

bool AreaComum(const Destino& d, const uint8_t*& p, const uint8_t* fim, int32_t left, int32_t top,
               int32_t right, int32_t bottom) {
    for (int32_t y = top; y <= bottom; ++y)
        if (!LinhaComum(d.Linha(y), left, d.Limite(y, right + 1), right + 1, p, fim, d.Chave,
                        d.Marca))
            return false;
    return true;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TZ_LINHA_LARGA
bool usaVetoresLargos = true;

bool TemAvx2() {
    static const bool tem = __builtin_cpu_supports("avx2");
    return tem;
}

// Four bits a group of a: its first byte is the key or its second the marker (padrao holds the
// key and the marker in turn).
__attribute__((target("avx2"))) inline uint32_t TokensDe(__m256i a, __m256i padrao) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, padrao))) & 0x33333333u;
}

// The first n groups of v over d, the rest of d's 32 bytes as they are.
__attribute__((target("avx2"))) inline void Mistura(uint8_t* d, __m256i v, int32_t n) {
    __m256i* const w = reinterpret_cast<__m256i*>(d);
    const __m256i ordem = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    _mm256_storeu_si256(w, _mm256_blendv_epi8(_mm256_loadu_si256(w), v,
                                              _mm256_cmpgt_epi32(_mm256_set1_epi32(n), ordem)));
}

// The same row with 32-byte vectors, eight groups a step, up to column `ate` (the vector steps
// read and write 32 bytes up to 28 columns past where they stand). A stretch of literals is
// copied by a loop that only looks for a token; the step with the token, or with the row's last
// written groups, writes the groups before it as a blend with what the frame holds, so that a
// stretch or a short run of any length costs no loop of its own. The rest of the row, and the
// last 32 bytes of the record, go to LinhaComum.
__attribute__((target("avx2"))) inline bool LinhaLarga(uint8_t* bits, int32_t x, int32_t ate,
                                                       int32_t limite, int32_t fimX,
                                                       const uint8_t*& pLinha, const uint8_t* fim,
                                                       uint8_t chave, uint8_t marca) {
    const uint8_t* p = pLinha;
    const __m256i padrao = _mm256_set1_epi16(static_cast<short>(chave | (marca << 8)));
    while (x < ate && fim - p >= 32) {
        // Whole steps: all eight groups start before limite and the data holds them.
        {
            const int64_t porLinha = limite - 29 - x >= 0 ? (limite - 29 - x) / 32 + 1 : 0;
            const int64_t passos = std::min<int64_t>(porLinha, (fim - p) / 32);
            int64_t i = 0;
            for (; i < passos; ++i) {
                const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
                if (TokensDe(a, padrao) != 0) break;
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(bits + x + 32 * i), a);
            }
            p += 32 * i;
            x += static_cast<int32_t>(32 * i);
            if (x >= ate || fim - p < 32) break;
        }
        // This step holds a token or the row's last written group.
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        // The groups of this step that start before limite: a stand-in token after them.
        const int32_t grupos = std::min((limite - x + 3) / 4, 8);
        const uint64_t tokens = TokensDe(a, padrao) | uint64_t{1} << (4 * grupos);
        const int32_t antes = std::countr_zero(tokens) / 4;
        Mistura(bits + x, a, antes);
        p += 4 * antes;
        x += 4 * antes;
        // The whole steps above stopped at a token or left fewer than eight groups before
        // limite, so the step ends at a token (at least 4 of its 32 bytes are left), else at the
        // row's last written group.
        if (antes == grupos) break;
        if (p[1] == marca) {
            if (fim - p < 8) return false;
            const int32_t n = p[0];
            uint32_t valor;
            std::memcpy(&valor, p + 4, 4);
            p += 8;
            if (static_cast<uint8_t>(valor) != chave) {
                const int32_t escritos = std::min(n, (limite - x + 3) / 4);
                const __m256i v = _mm256_set1_epi32(static_cast<int>(valor));
                uint8_t* const d = bits + x;
                if (escritos >= 8) {
                    const int32_t bytes = 4 * escritos;
                    for (int32_t i = 0; i < bytes - 32; i += 32)
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), v);
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + bytes - 32), v);
                } else {
                    Mistura(d, v, escritos);
                }
            }
            x += 4 * n;
        } else {
            // A skipped group.
            p += 4;
            x += 4;
        }
    }
    pLinha = p;
    return x >= fimX || LinhaComum(bits, x, limite, fimX, pLinha, fim, chave, marca);
}

__attribute__((target("avx2"))) bool AreaLarga(const Destino& d, const uint8_t*& p,
                                               const uint8_t* fim, int32_t left, int32_t top,
                                               int32_t right, int32_t bottom) {
    const int32_t fimX = right + 1;
    // The frame buffer's bytes from the first row on.
    const int64_t tamanho =
        static_cast<int64_t>(d.BytesPorLinha) * d.Altura + int64_t{TzBMP::Folga};
    for (int32_t y = top; y <= bottom; ++y) {
        uint8_t* const bits = d.Linha(y);
        const int32_t limite = d.Limite(y, fimX);
        bool ok;
        if (bits != nullptr) {
            // The vector steps stop 64 bytes before the end of the frame buffer.
            const int64_t resto = tamanho - static_cast<int64_t>(d.BytesPorLinha) * y;
            const auto ate = static_cast<int32_t>(std::min<int64_t>(limite, resto - 64));
            ok = LinhaLarga(bits, left, ate, limite, fimX, p, fim, d.Chave, d.Marca);
        } else {
            ok = LinhaComum(nullptr, left, 0, fimX, p, fim, d.Chave, d.Marca);
        }
        if (!ok) return false;
    }
    return true;
}
#endif
}  // namespace

TzFile::TzFile() = default;
TzFile::~TzFile() = default;

bool TzFile::Abre(const std::string& nome) {
    Fecha();
    return Abre(std::make_unique<FluxoArquivo>(nome));
}

bool TzFile::Abre(std::unique_ptr<Fluxo> fluxo) {
    Fecha();
    fluxo_ = std::move(fluxo);
    // A new movie starts from a blank picture, not from what the last one left; a rewind of the
    // same movie keeps the picture, as the movie's first record expects.
    Quadro.DefineTamanho(0, 0);
    return Reinicia();
}

void TzFile::Fecha() {
    fluxo_.reset();
    areas_.clear();
    temPendente_ = false;
}

bool TzFile::Falha() {
    Fecha();
    return false;
}

bool TzFile::Reinicia() {
    if (!fluxo_) return false;
    areas_.clear();
    temPendente_ = false;
    if (fluxo_->Posiciona(0) != 0) return Falha();

    uint8_t cabecalho[TamanhoCabecalho];
    if (!fluxo_->LeTudo(cabecalho, sizeof cabecalho)) return Falha();
    const uint32_t largura = U32(cabecalho + 8);
    const uint32_t altura = U32(cabecalho + 12);
    if (largura == 0 || altura == 0 || largura > LadoMaximo || altura > LadoMaximo) return Falha();

    uint16_t numCores = 0;
    if (!fluxo_->LeU16(numCores) || numCores > TzPAL::MaxCores) return Falha();
    std::array<uint8_t, 4 * TzPAL::MaxCores> bytes{};
    if (!fluxo_->LeTudo(bytes.data(), 4u * numCores)) return Falha();
    std::array<EntradaPaleta, TzPAL::MaxCores> cores{};
    for (int i = 0; i < numCores; ++i)
        cores[i] = {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]};

    Quadro.DefineTamanho(static_cast<int32_t>(largura), static_cast<int32_t>(altura));
    numQuadros_ = U32(cabecalho + 16);
    // A count of 0 leaves the movie without a palette; the movie is shown in the stage's.
    Paleta.DefineCores(cores.data(), numCores);
    if (!LeRegistro()) return Falha();
    QuadroAtual = -1;
    return true;
}

bool TzFile::LeRegistro() {
    temPendente_ = false;
    uint8_t c[TamanhoRegistro];
    if (!fluxo_->LeTudo(c, sizeof c)) return false;
    const uint32_t tamanho = U32(c + 8);
    if (tamanho > static_cast<uint64_t>(fluxo_->Restante())) return false;
    // A full-screen record is as large as the picture: copying it first would cost as much as
    // decoding it.
    registro_ = fluxo_->Vista(tamanho);
    if (registro_ == nullptr) {
        dados_.resize(tamanho);
        if (!fluxo_->LeTudo(dados_.data(), tamanho)) return false;
        registro_ = dados_.data();
    }
    tamanhoRegistro_ = tamanho;
    pendente_ = {U32(c), c[4], c[5], U16(c + 6)};
    temPendente_ = true;
    return true;
}

bool TzFile::ProximoQuadro() {
    if (!fluxo_) return false;
    // A counter that would pass what it can hold wraps like the end of the movie.
    if (QuadroAtual == std::numeric_limits<int32_t>::max() ||
        static_cast<uint32_t>(QuadroAtual + 1) >= numQuadros_) {
        if (!Reinicia()) return false;
        QuadroAtual = 0;
    } else {
        ++QuadroAtual;
    }
    if (!temPendente_ || pendente_.Quadro != static_cast<uint32_t>(QuadroAtual)) return false;
    Decodifica();
    LeRegistro();
    return true;
}

void TzFile::Decodifica() {
    const uint8_t* p = registro_;
    const uint8_t* const fim = p + tamanhoRegistro_;
    for (uint32_t a = 0; a < pendente_.NumAreas; ++a) {
        if (static_cast<size_t>(fim - p) < TamanhoArea) return;
        const int32_t left = U16(p);
        const int32_t top = U16(p + 2);
        const int32_t right = U16(p + 4);
        const int32_t bottom = U16(p + 6);
        const bool temPixels = p[9] != 0;
        p += TamanhoArea;
        areas_.push_back({left, top, right, bottom});
        // A row from left past right has no tokens, so such an area consumes none.
        if (!temPixels || bottom < top || right < left) continue;
        if (!DecodificaArea(p, fim, left, top, right, bottom)) return;
    }
}

bool TzFile::DecodificaArea(const uint8_t*& p, const uint8_t* fim, int32_t left, int32_t top,
                            int32_t right, int32_t bottom) {
    const Destino d{Quadro.Bits(),   static_cast<size_t>(Quadro.BytesPorLinha()),
                    Quadro.Width(),  Quadro.Height(),
                    pendente_.Chave, pendente_.MarcaRepeticao};
#if defined(TZ_LINHA_LARGA)
    if (usaVetoresLargos && TemAvx2()) return AreaLarga(d, p, fim, left, top, right, bottom);
#endif
    return AreaComum(d, p, fim, left, top, right, bottom);
}

void UsaVetoresLargosNosFilmes(bool sim) {
#if defined(TZ_LINHA_LARGA)
    usaVetoresLargos = sim;
#else
    (void)sim;
#endif
}

void TzFile::Mostra(TzSection& superficie, HostPalco* host, int32_t left, int32_t top) {
    for (const TDirtyRect& a : areas_) {
        const int64_t w = int64_t{a.Right} - a.Left + 1;
        const int64_t h = int64_t{a.Bottom} - a.Top + 1;
        // Only what lies in both the frame buffer and the surface is copied and shown.
        const Recorte r =
            Recorte::Calcula(a.Left, a.Top, w, h, superficie.Width(), superficie.Height(), a.Left,
                             a.Top, Quadro.Width(), Quadro.Height());
        if (r.Vazio()) continue;
        superficie.Desenha(r.X, r.Y, r.W, r.H, Quadro, r.OrigemX, r.OrigemY);
        if (host != nullptr)
            host->Transfere(superficie.Imagem(), r.X, r.Y, r.W, r.H, left + r.X, top + r.Y);
    }
    if (host != nullptr && !areas_.empty()) host->Apresenta();
    areas_.clear();
}

}  // namespace tz
