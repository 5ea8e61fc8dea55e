#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "base/Erros.h"
#include "engine/TzFile.h"
#include "platform/null/HostNulo.h"

namespace tz {
namespace {

std::vector<EntradaPaleta> Paleta(int n) {
    std::vector<EntradaPaleta> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 0};
    return p;
}

// Where a picture first differs from the frame, or "" when every pixel agrees.
template <typename Imagem>
std::string Diferenca(const TzBMP& esperado, const Imagem& obtido) {
    for (int32_t y = 0; y < esperado.Height(); ++y)
        for (int32_t x = 0; x < esperado.Width(); ++x)
            if (esperado.Pixel(x, y) != obtido.Pixel(x, y)) {
                std::ostringstream s;
                s << "(" << x << "," << y << "): " << int{obtido.Pixel(x, y)} << " em vez de "
                  << int{esperado.Pixel(x, y)};
                return s.str();
            }
    return "";
}

// A stream over memory that keeps it to itself, as a file does: the reader copies each record
// into its own buffer instead of decoding it in place.
class FluxoSemVista : public FluxoMemoria {
  public:
    using FluxoMemoria::FluxoMemoria;
    const uint8_t* Vista(size_t) override { return nullptr; }
};

void ConfereReproducao(const std::vector<TzBMP>& quadros, std::unique_ptr<Fluxo> fluxo, int voltas);

// Plays the movie for some passes, decoding in place and from copied records; after each frame
// the frame buffer and the shown surface must be exactly that frame.
void ConfereReproducao(const std::vector<TzBMP>& quadros, const std::vector<uint8_t>& filme,
                       int voltas = 2) {
    for (const bool copiado : {false, true}) {
        SCOPED_TRACE(copiado ? "registros copiados" : "registros no lugar");
        ConfereReproducao(quadros,
                          copiado ? std::make_unique<FluxoSemVista>(filme)
                                  : std::make_unique<FluxoMemoria>(filme),
                          voltas);
    }
}

void ConfereReproducao(const std::vector<TzBMP>& quadros, std::unique_ptr<Fluxo> fluxo,
                       int voltas) {
    TzFile f;
    ASSERT_TRUE(f.Abre(std::move(fluxo)));
    ASSERT_EQ(f.NumQuadros(), quadros.size());
    TzSection superficie;
    superficie.DefineTamanho(static_cast<uint32_t>(quadros[0].Width()),
                             static_cast<uint32_t>(quadros[0].Height()));
    for (int v = 0; v < voltas; ++v) {
        for (size_t i = 0; i < quadros.size(); ++i) {
            f.ProximoQuadro();
            ASSERT_EQ(f.QuadroAtual, static_cast<int32_t>(i));
            f.Mostra(superficie, nullptr, 0, 0);
            ASSERT_EQ(Diferenca(quadros[i], f.Quadro), "") << "quadro " << i << " volta " << v;
            ASSERT_EQ(Diferenca(quadros[i], superficie), "") << "superfície, quadro " << i;
        }
    }
}

// Random pictures whose later frames change in a few random rectangles (noise or flat colour),
// with an unchanged frame now and then.
std::vector<TzBMP> Aleatorios(int32_t w, int32_t h, int n, uint32_t semente) {
    std::mt19937 g(semente);
    auto byte = [&] { return static_cast<uint8_t>(g()); };
    std::vector<TzBMP> q;
    q.emplace_back(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) q[0].Pixel(x, y) = byte();
    for (int i = 1; i < n; ++i) {
        q.push_back(q.back());
        if (i % 5 == 3) continue;
        const int retangulos = 1 + static_cast<int>(g() % 4);
        for (int r = 0; r < retangulos; ++r) {
            const int32_t x0 = static_cast<int32_t>(g() % w), y0 = static_cast<int32_t>(g() % h);
            const int32_t x1 = std::min(w, x0 + 1 + static_cast<int32_t>(g() % 40));
            const int32_t y1 = std::min(h, y0 + 1 + static_cast<int32_t>(g() % 40));
            const bool liso = g() % 2 == 0;
            const uint8_t cor = byte();
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x) q.back().Pixel(x, y) = liso ? cor : byte();
        }
    }
    return q;
}

// A striped background with sprites (patterned squares) moving across it.
std::vector<TzBMP> Sprites(int32_t w, int32_t h, int n, int numSprites) {
    TzBMP fundo(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) fundo.Pixel(x, y) = static_cast<uint8_t>(16 + y / 24);
    std::vector<TzBMP> q;
    for (int i = 0; i < n; ++i) {
        q.push_back(fundo);
        for (int s = 0; s < numSprites; ++s) {
            const int32_t x0 = (s % 2 == 0 ? 10 : w - 80) + i * 5 * (s % 2 == 0 ? 1 : -1);
            const int32_t y0 = (s < 2 ? 10 : h - 80) + i * 3;
            for (int32_t y = 0; y < 48; ++y)
                for (int32_t x = 0; x < 48; ++x)
                    if ((x - 24) * (x - 24) + (y - 24) * (y - 24) < 500)
                        q.back().Pixel(x0 + x, y0 + y) =
                            static_cast<uint8_t>(100 + s * 20 + (x / 6 + y / 6) % 4);
        }
    }
    return q;
}

TEST(CodificaZmv, IdaEVoltaExata) {
    struct Caso {
        int32_t w, h;
    };
    // Widths of every remainder modulo 4, so that groups run past the row into padding or
    // the next row.
    for (const Caso& c :
         {Caso{1, 1}, Caso{2, 3}, Caso{3, 17}, Caso{4, 4}, Caso{5, 9}, Caso{13, 40}, Caso{37, 23},
          Caso{64, 48}, Caso{161, 20}, Caso{203, 61}, Caso{256, 64}, Caso{330, 45}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const auto quadros = Aleatorios(c.w, c.h, 12, static_cast<uint32_t>(c.w * 1000 + c.h));
        const auto cores = Paleta(256);
        ConfereReproducao(quadros, CodificaZmv(quadros, cores.data(), 256));
    }
}

// Rows of one colour each, every colour used: no byte is free to be the key, so the groups
// that start with it are put in place through neighbouring groups, across rows.
TEST(CodificaZmv, SemValorLivreParaChave) {
    std::vector<TzBMP> quadros;
    for (int32_t w : {4, 8, 6, 7}) {
        quadros.assign(3, TzBMP(w, 300));
        for (int i = 0; i < 3; ++i)
            for (int32_t y = 0; y < 300; ++y)
                for (int32_t x = 0; x < w; ++x)
                    quadros[i].Pixel(x, y) = static_cast<uint8_t>(y + i * 7 + (x > 4 ? x : 0));
        SCOPED_TRACE(w);
        ConfereReproducao(quadros, CodificaZmv(quadros, nullptr, 0));
    }
    // Width 5: three bytes of padding end each row, so a row starting with the key can be
    // reached from nowhere; with every colour starting a row no key works at all.
    quadros.assign(1, TzBMP(5, 256));
    for (int32_t y = 0; y < 256; ++y)
        for (int32_t x = 0; x < 5; ++x) quadros[0].Pixel(x, y) = static_cast<uint8_t>(y);
    EXPECT_THROW(CodificaZmv(quadros, nullptr, 0), ErroUso);
}

TEST(CodificaZmv, SpritesEmMovimentoPoucasAreasJustas) {
    const auto quadros = Sprites(640, 480, 8, 4);
    const auto filme = CodificaZmv(quadros, nullptr, 0);
    ConfereReproducao(quadros, filme, 1);

    TzFile f;
    ASSERT_TRUE(f.Abre(std::make_unique<FluxoMemoria>(filme)));
    ASSERT_TRUE(f.ProximoQuadro());
    EXPECT_EQ(f.Areas(), (std::vector<TDirtyRect>{{0, 0, 639, 479}}));  // a full first picture
    TzSection s;
    s.DefineTamanho(640, 480);
    for (size_t i = 1; i < quadros.size(); ++i) {
        f.Mostra(s, nullptr, 0, 0);
        ASSERT_TRUE(f.ProximoQuadro());
        int64_t mudados = 0, cobertos = 0;
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x)
                mudados += quadros[i].Pixel(x, y) != quadros[i - 1].Pixel(x, y);
        for (const TDirtyRect& a : f.Areas())
            cobertos += int64_t{a.Right - a.Left + 1} * (a.Bottom - a.Top + 1);
        // Four sprites far apart: neither one box around them all nor a swarm of slivers.
        EXPECT_LE(f.Areas().size(), 24u) << i;
        EXPECT_LE(cobertos, 3 * mudados) << i;
    }
    // Against the raw frames the movie is small: the first picture plus the sprites' edges.
    EXPECT_LT(filme.size(), 640u * 480u * 3 / 2);
}

TEST(CodificaZmv, QuadrosIguais) {
    auto quadros = Aleatorios(16, 8, 2, 5);
    quadros.push_back(quadros[1]);
    quadros.push_back(quadros[1]);
    quadros[3].Pixel(15, 7) ^= 1;
    for (bool omite : {true, false}) {
        const auto filme = CodificaZmv(quadros, nullptr, 0, {omite});
        ConfereReproducao(quadros, filme);
        TzFile f;
        ASSERT_TRUE(f.Abre(std::make_unique<FluxoMemoria>(filme)));
        std::vector<bool> devidos;
        for (int i = 0; i < 4; ++i) devidos.push_back(f.ProximoQuadro());
        EXPECT_EQ(devidos, (std::vector<bool>{true, true, !omite, true}));
        EXPECT_EQ(f.Areas().back(), (TDirtyRect{15, 7, 15, 7}));
    }
}

TEST(CodificaZmv, CabecalhoEPaleta) {
    const auto quadros = Aleatorios(10, 3, 4, 9);
    const auto cores = Paleta(200);
    const auto filme = CodificaZmv(quadros, cores.data(), 200);
    const std::vector<uint8_t> inicio{'Z', 'M', 'V', '1', 1, 0, 0, 0,  10, 0, 0, 0,   3,
                                      0,   0,   0,   4,   0, 0, 0, 67, 0,  0, 0, 200, 0};
    EXPECT_EQ(std::vector<uint8_t>(filme.begin(), filme.begin() + 26), inicio);
    TzFile f;
    ASSERT_TRUE(f.Abre(std::make_unique<FluxoMemoria>(filme)));
    ASSERT_EQ(f.Paleta.NumCores(), 200);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(f.Paleta.Cores()[i], cores[i]);
}

TEST(CodificaZmv, UsoErrado) {
    const auto cores = Paleta(256);
    std::vector<TzBMP> misturados{TzBMP(8, 8), TzBMP(8, 9)};
    EXPECT_THROW(CodificaZmv({}, cores.data(), 1), ErroUso);
    EXPECT_THROW(CodificaZmv(misturados, cores.data(), 1), ErroUso);
    EXPECT_THROW(CodificaZmv({TzBMP(4097, 1)}, cores.data(), 1), ErroUso);
    EXPECT_THROW(CodificaZmv({TzBMP(0, 4)}, cores.data(), 1), ErroUso);
    EXPECT_THROW(CodificaZmv({TzBMP(4, 4)}, cores.data(), 257), ErroUso);
    EXPECT_THROW(CodificaZmv({TzBMP(4, 4)}, nullptr, 3), ErroUso);
}

// A movie cut at every length opens or not, and plays or holds, without harm.
TEST(CodificaZmv, CortadoEmCadaPosicao) {
    const auto quadros = Aleatorios(13, 5, 5, 77);
    const auto filme = CodificaZmv(quadros, Paleta(3).data(), 3);
    TzSection superficie;
    superficie.DefineTamanho(16, 8);
    HostNulo host(16, 8);
    int abertos = 0;
    for (size_t n = 0; n <= filme.size(); ++n) {
        const std::vector<uint8_t> corte(filme.begin(), filme.begin() + static_cast<long>(n));
        TzFile f;
        if (!f.Abre(std::make_unique<FluxoMemoria>(corte))) continue;
        ++abertos;
        for (int i = 0; i < 10; ++i)
            if (f.ProximoQuadro()) f.Mostra(superficie, &host, 0, 0);
    }
    EXPECT_GT(abertos, 0);
}

}  // namespace
}  // namespace tz
