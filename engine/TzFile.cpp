#include "TzFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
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
        for (int32_t linha = top; linha <= bottom; ++linha)
            if (!DecodificaLinha(p, fim, left, right, linha)) return;
    }
}

// One row of an area. Group starts inside the frame are written whole (up to three pixels past
// the row's end land in the row padding, the next row or the frame buffer's spare bytes);
// tokens of groups outside the frame are read but change nothing. False when the data ran out.
bool TzFile::DecodificaLinha(const uint8_t*& p, const uint8_t* fim, int32_t left, int32_t right,
                             int32_t linha) {
    const uint8_t chave = pendente_.Chave;
    const uint8_t marca = pendente_.MarcaRepeticao;
    const int32_t largura = Quadro.Width();
    const int32_t fimX = right + 1;
    uint8_t* const bits = linha < Quadro.Height()
                              ? Quadro.Bits() + static_cast<size_t>(linha) *
                                                    static_cast<size_t>(Quadro.BytesPorLinha())
                              : nullptr;
    // Groups starting at or past this column are not written.
    const int32_t limite = bits != nullptr ? std::min(largura, fimX) : 0;
    int32_t x = left;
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
