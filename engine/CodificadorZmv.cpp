// The .zmv writer. What it puts in the fields the reader does not look at:
//   offset 0   "ZMV1"                      signature
//   offset 4   u16 version (1), u16 flags (0)
//   offset 20  u32 frame period in ms (67: movies are played at one frame per 67 ms)
// Each frame that changes the picture gets one record, encoded against the frame before
// (frame 0 against a picture of unknown content, so that it is complete also after a rewind,
// when the reader still holds the last frame).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>

#include "TzFile.h"
#include "base/Erros.h"

namespace tz {

namespace {
constexpr uint32_t PeriodoMs = 67;
constexpr int32_t LadoMaximo = 4096;
constexpr size_t MaxAreas = 0xFFFF;
// Changed pixels are gathered band by band. Inside an area a gap costs a skip token on every
// row, a new area costs one 10-byte header (and one transfer to the window), so stretches of a
// band closer than VaoMinimo columns share an area, and a band with many stretches joins them
// more eagerly until it has at most MaxAreasFaixa.
constexpr int32_t AlturaFaixa = 16;
constexpr int32_t VaoMinimo = 12;
constexpr size_t MaxAreasFaixa = 16;
// An area continues into the next band when its columns move by at most this much.
constexpr int32_t FolgaJuncao = 8;

struct Area {
    int32_t Left, Top, Right, Bottom;
};

// A four-pixel group written after the areas to put a key-valued pixel in place: its first
// byte is either the frame's own (Lixo false) or a stand-in that a later group overwrites.
struct Correcao {
    int64_t Posicao;
    bool Lixo;
};

// One frame against the picture the reader holds before it.
class Delta {
  public:
    Delta(const TzBMP& novo, const TzBMP* anterior)
        : novo_(novo),
          w_(novo.Width()),
          h_(novo.Height()),
          linha_(novo.BytesPorLinha()),
          muda_(static_cast<size_t>(w_) * h_, 1) {
        if (anterior == nullptr) return;
        mudou_ = false;
        for (int32_t y = 0; y < h_; ++y) {
            const uint8_t* a = anterior->Bits() + static_cast<size_t>(y) * linha_;
            const uint8_t* n = novo.Bits() + static_cast<size_t>(y) * linha_;
            uint8_t* m = &muda_[static_cast<size_t>(y) * w_];
            for (int32_t x = 0; x < w_; ++x) {
                m[x] = a[x] != n[x];
                mudou_ |= m[x] != 0;
            }
        }
    }

    bool Mudou() const { return mudou_; }

    std::vector<Area> PlanejaAreas() const;

    // Whether the group starting at column x of an area's row holds a changed pixel of the area.
    bool Escreve(int32_t x, int32_t y, int32_t right) const {
        const uint8_t* m = &muda_[static_cast<size_t>(y) * w_ + x];
        const int32_t n = std::min(4, right - x + 1);
        for (int32_t i = 0; i < n; ++i)
            if (m[i] != 0) return true;
        return false;
    }
    uint32_t Grupo(int64_t posicao) const { return U32(novo_.Bits() + posicao); }
    int64_t Posicao(int32_t x, int32_t y) const { return int64_t{y} * linha_ + x; }

    // Fills `saida` with the groups that put every changed pixel of the conflicting groups (a
    // group to write whose first byte is the key, which the reader would skip) in place;
    // false when some pixel cannot be reached or the record would have too many areas.
    bool Corrige(const std::vector<Area>& areas, uint8_t chave, std::vector<Correcao>& saida) const;

  private:
    bool Cadeia(int64_t t, uint8_t chave, size_t livres, std::vector<Correcao>& saida,
                int64_t& primeiro) const;
    bool Inicio(int64_t s) const { return s >= 0 && s % linha_ < w_; }

    const TzBMP& novo_;
    int32_t w_, h_, linha_;
    std::vector<uint8_t> muda_;
    bool mudou_ = true;
};

std::vector<Area> Delta::PlanejaAreas() const {
    std::vector<Area> areas;
    std::vector<size_t> abertas, novasAbertas;
    std::vector<uint8_t> colunas(static_cast<size_t>(w_));
    std::vector<std::pair<int32_t, int32_t>> trechos;
    for (int32_t y0 = 0; y0 < h_; y0 += AlturaFaixa) {
        const int32_t y1 = std::min(h_, y0 + AlturaFaixa);
        std::fill(colunas.begin(), colunas.end(), 0);
        for (int32_t y = y0; y < y1; ++y) {
            const uint8_t* m = &muda_[static_cast<size_t>(y) * w_];
            for (int32_t x = 0; x < w_; ++x) colunas[x] |= m[x];
        }
        trechos.clear();
        for (int32_t x = 0; x < w_;) {
            if (colunas[x] == 0) {
                ++x;
                continue;
            }
            const int32_t a = x;
            while (x < w_ && colunas[x] != 0) ++x;
            trechos.push_back({a, x - 1});
        }
        for (int32_t vao = VaoMinimo;; vao *= 2) {
            size_t k = 0;
            for (size_t i = 1; i < trechos.size(); ++i) {
                if (trechos[i].first - trechos[k].second - 1 < vao)
                    trechos[k].second = trechos[i].second;
                else
                    trechos[++k] = trechos[i];
            }
            if (!trechos.empty()) trechos.resize(k + 1);
            if (trechos.size() <= MaxAreasFaixa) break;
        }

        novasAbertas.clear();
        for (const auto& [a, b] : trechos) {
            int32_t top = -1, bottom = -1;
            for (int32_t y = y0; y < y1; ++y) {
                const uint8_t* m = &muda_[static_cast<size_t>(y) * w_];
                if (std::any_of(m + a, m + b + 1, [](uint8_t v) { return v != 0; })) {
                    if (top < 0) top = y;
                    bottom = y;
                }
            }
            bool unida = false;
            for (size_t i : abertas) {
                Area& ar = areas[i];
                if (ar.Bottom == top - 1 && std::abs(ar.Left - a) <= FolgaJuncao &&
                    std::abs(ar.Right - b) <= FolgaJuncao) {
                    ar.Left = std::min(ar.Left, a);
                    ar.Right = std::max(ar.Right, b);
                    ar.Bottom = bottom;
                    novasAbertas.push_back(i);
                    unida = true;
                    break;
                }
            }
            if (!unida) {
                areas.push_back({a, top, b, bottom});
                novasAbertas.push_back(areas.size() - 1);
            }
        }
        std::swap(abertas, novasAbertas);
    }
    return areas;
}

bool Delta::Corrige(const std::vector<Area>& areas, uint8_t chave,
                    std::vector<Correcao>& saida) const {
    saida.clear();
    const size_t livres = MaxAreas - areas.size();
    for (const Area& a : areas) {
        for (int32_t y = a.Top; y <= a.Bottom; ++y) {
            for (int32_t x = a.Left; x <= a.Right; x += 4) {
                if (!Escreve(x, y, a.Right) || (Grupo(Posicao(x, y)) & 0xFF) != chave) continue;
                // Every changed pixel of the group must be written by some group that starts
                // elsewhere, on a byte other than the key.
                int32_t cobertoAte = x - 1;
                for (int32_t q = x; q <= std::min(x + 3, a.Right); ++q) {
                    if (q <= cobertoAte || muda_[static_cast<size_t>(y) * w_ + q] == 0) continue;
                    const int64_t t = Posicao(q, y);
                    if (novo_.Bits()[t] != chave) {
                        saida.push_back({t, false});
                        cobertoAte = q + 3;
                    } else {
                        int64_t primeiro = 0;
                        if (!Cadeia(t, chave, livres, saida, primeiro)) return false;
                        cobertoAte = q + static_cast<int32_t>(primeiro + 3 - t);
                    }
                    if (saida.size() > livres) return false;
                }
            }
        }
    }
    return true;
}

// Puts the key-valued pixel at t in place: a group starting one to three bytes before it on a
// byte other than the key; when those bytes are all the key, a group there with a stand-in
// first byte, itself put right by the next link. `primeiro` receives the first link's start.
bool Delta::Cadeia(int64_t t, uint8_t chave, size_t livres, std::vector<Correcao>& saida,
                   int64_t& primeiro) const {
    primeiro = -1;
    for (;;) {
        for (int64_t s = t - 1; s >= t - 3; --s) {
            if (Inicio(s) && novo_.Bits()[s] != chave) {
                saida.push_back({s, false});
                if (primeiro < 0) primeiro = s;
                return true;
            }
        }
        int64_t lixo = -1;
        for (int64_t s = t - 3; s < t && lixo < 0; ++s)
            if (Inicio(s)) lixo = s;
        if (lixo < 0 || saida.size() >= livres) return false;
        saida.push_back({lixo, true});
        if (primeiro < 0) primeiro = lixo;
        t = lixo;
    }
}

// Row tokens: equal groups and skipped groups are gathered into runs.
class Tokens {
  public:
    Tokens(std::vector<uint8_t>& saida, uint8_t chave, uint8_t marca)
        : s_(saida), chave_(chave), marca_(marca) {}

    void Salta() {
        if (tipo_ != Tipo::Salto || n_ == 255) Descarrega(Tipo::Salto);
        ++n_;
    }
    void Escreve(uint32_t valor) {
        if (tipo_ != Tipo::Valor || valor != valor_ || n_ == 255) Descarrega(Tipo::Valor);
        valor_ = valor;
        ++n_;
    }
    // Ends the row.
    void Fecha() { Descarrega(Tipo::Nada); }

    // One group on its own: a literal unless its second byte would read as the run marker.
    void Grupo(uint32_t valor) {
        if (((valor >> 8) & 0xFF) == marca_) {
            Repeticao(1, valor);
        } else {
            PoeU32(s_, valor);
        }
    }

  private:
    enum class Tipo { Nada, Salto, Valor };

    void Repeticao(uint32_t n, uint32_t valor) {
        PoeU32(s_, (uint32_t{marca_} << 8) | n);
        PoeU32(s_, valor);
    }
    void Descarrega(Tipo proximo) {
        if (tipo_ == Tipo::Salto) {
            if (n_ == 1)
                PoeU32(s_, chave_ | (uint32_t{static_cast<uint8_t>(marca_ ^ 1)} << 8));
            else
                Repeticao(n_, chave_);
        } else if (tipo_ == Tipo::Valor) {
            // Two equal groups cost the same either way; as literals they decode as one copy.
            if (n_ >= 3 || ((valor_ >> 8) & 0xFF) == marca_)
                Repeticao(n_, valor_);
            else
                for (uint32_t i = 0; i < n_; ++i) PoeU32(s_, valor_);
        }
        tipo_ = proximo;
        n_ = 0;
    }

    std::vector<uint8_t>& s_;
    uint8_t chave_, marca_;
    Tipo tipo_ = Tipo::Nada;
    uint32_t valor_ = 0;
    uint32_t n_ = 0;
};

void PoeArea(std::vector<uint8_t>& s, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    PoeU16(s, static_cast<uint16_t>(left));
    PoeU16(s, static_cast<uint16_t>(top));
    PoeU16(s, static_cast<uint16_t>(right));
    PoeU16(s, static_cast<uint16_t>(bottom));
    s.push_back(0);
    s.push_back(1);  // has pixels
}

void CodificaRegistro(std::vector<uint8_t>& saida, uint32_t numero, const TzBMP& novo,
                      const Delta& delta) {
    const std::vector<Area> areas = delta.PlanejaAreas();

    // The key must not start a group to write, or the reader would skip it; the marker should
    // be rare as a second byte, since such a literal costs a run token.
    std::array<uint32_t, 256> primeiros{}, segundos{};
    for (const Area& a : areas)
        for (int32_t y = a.Top; y <= a.Bottom; ++y)
            for (int32_t x = a.Left; x <= a.Right; x += 4)
                if (delta.Escreve(x, y, a.Right)) {
                    const uint32_t g = delta.Grupo(delta.Posicao(x, y));
                    ++primeiros[g & 0xFF];
                    ++segundos[(g >> 8) & 0xFF];
                }
    std::array<int, 256> ordem;
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return primeiros[a] < primeiros[b]; });
    std::vector<Correcao> correcoes;
    int chave = -1;
    for (int v : ordem) {
        if (primeiros[v] == 0 || delta.Corrige(areas, static_cast<uint8_t>(v), correcoes)) {
            chave = v;
            break;
        }
    }
    if (chave < 0)
        throw ErroUso("CodificaZmv - o quadro " + std::to_string(numero) +
                      " não pode ser codificado: nenhum valor serve de chave");
    const auto marca =
        static_cast<uint8_t>(std::min_element(segundos.begin(), segundos.end()) - segundos.begin());
    const auto k = static_cast<uint8_t>(chave);

    std::vector<uint8_t> dados;
    Tokens tokens(dados, k, marca);
    for (const Area& a : areas) {
        PoeArea(dados, a.Left, a.Top, a.Right, a.Bottom);
        for (int32_t y = a.Top; y <= a.Bottom; ++y) {
            for (int32_t x = a.Left; x <= a.Right; x += 4) {
                const uint32_t g = delta.Grupo(delta.Posicao(x, y));
                // A group whose first byte is the key is skipped here and put right below.
                if (delta.Escreve(x, y, a.Right) && (g & 0xFF) != k)
                    tokens.Escreve(g);
                else
                    tokens.Salta();
            }
            tokens.Fecha();
        }
    }
    const int64_t linha = novo.BytesPorLinha();
    for (const Correcao& c : correcoes) {
        const auto x = static_cast<int32_t>(c.Posicao % linha);
        const auto y = static_cast<int32_t>(c.Posicao / linha);
        PoeArea(dados, x, y, x, y);
        uint32_t g = delta.Grupo(c.Posicao);
        if (c.Lixo) g = (g & ~0xFFu) | static_cast<uint8_t>(k ^ 1);
        tokens.Grupo(g);
    }

    PoeU32(saida, numero);
    saida.push_back(k);
    saida.push_back(marca);
    PoeU16(saida, static_cast<uint16_t>(areas.size() + correcoes.size()));
    PoeU32(saida, static_cast<uint32_t>(dados.size()));
    saida.insert(saida.end(), dados.begin(), dados.end());
}
}  // namespace

std::vector<uint8_t> CodificaZmv(const std::vector<TzBMP>& quadros, const EntradaPaleta* cores,
                                 int numCores, const OpcoesZmv& opcoes) {
    if (quadros.empty()) throw ErroUso("CodificaZmv - o filme precisa de ao menos um quadro");
    const int32_t w = quadros[0].Width();
    const int32_t h = quadros[0].Height();
    if (w < 1 || h < 1 || w > LadoMaximo || h > LadoMaximo)
        throw ErroUso("CodificaZmv - os quadros devem ter de 1 a 4096 pixels de lado");
    for (const TzBMP& q : quadros)
        if (q.Width() != w || q.Height() != h)
            throw ErroUso("CodificaZmv - todos os quadros devem ter o mesmo tamanho");
    if (numCores < 0 || numCores > TzPAL::MaxCores || (numCores > 0 && cores == nullptr))
        throw ErroUso("CodificaZmv - a paleta deve ter de 0 a 256 cores");

    std::vector<uint8_t> s{'Z', 'M', 'V', '1'};
    PoeU16(s, 1);
    PoeU16(s, 0);
    PoeU32(s, static_cast<uint32_t>(w));
    PoeU32(s, static_cast<uint32_t>(h));
    PoeU32(s, static_cast<uint32_t>(quadros.size()));
    PoeU32(s, PeriodoMs);
    PoeU16(s, static_cast<uint16_t>(numCores));
    for (int i = 0; i < numCores; ++i) {
        s.push_back(cores[i].Vermelho);
        s.push_back(cores[i].Verde);
        s.push_back(cores[i].Azul);
        s.push_back(cores[i].Flags);
    }
    for (size_t i = 0; i < quadros.size(); ++i) {
        const Delta delta(quadros[i], i == 0 ? nullptr : &quadros[i - 1]);
        if (!delta.Mudou() && opcoes.OmiteQuadrosIguais) continue;
        CodificaRegistro(s, static_cast<uint32_t>(i), quadros[i], delta);
    }
    return s;
}

void GravaZmv(const std::string& arquivo, const std::vector<TzBMP>& quadros,
              const EntradaPaleta* cores, int numCores, const OpcoesZmv& opcoes) {
    GravaArquivo(arquivo, CodificaZmv(quadros, cores, numCores, opcoes));
}

}  // namespace tz
