#include "platform/escala/Escala.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tz::escala {
namespace {

std::vector<Pixel> Tabela() {
    std::vector<Pixel> cores(256);
    for (uint32_t k = 0; k < 256; ++k) cores[k] = Preto | (k * 0x010307u);
    return cores;
}

// Every row kernel against the plain lookup, for whole factors and a fraction, at widths that
// reach the vector paths and their tails, with ranges that start inside a block.
TEST(Escala, LinhasAmpliadasIguaisAoMapaPixelAPixel) {
    const std::vector<Pixel> cores = Tabela();
    std::mt19937 gerador(7);
    struct Caso {
        int32_t largura, k, inicioBloco, i0, i1;
    };
    for (const Caso c :
         {Caso{640, 1, 0, 0, 640}, Caso{640, 1, 0, 3, 601}, Caso{640, 2, 0, 0, 1280},
          Caso{640, 2, 0, 5, 1277}, Caso{100, 2, 1, 1, 200}, Caso{640, 3, 0, 4, 1920},
          Caso{100, 3, 1, 0, 299}, Caso{64, 5, 2, 2, 322}, Caso{640, 0, 0, 0, 960}}) {
        // Window column -> logical one: blocks of k from inicioBloco, or 3 columns for 2.
        std::vector<int32_t> mapa(static_cast<size_t>(c.i1) + 8);
        for (size_t i = 0; i < mapa.size(); ++i) {
            const int64_t j = int64_t(i) - c.inicioBloco;
            mapa[i] = c.k > 0 ? int32_t(std::clamp<int64_t>(DivideAbaixo(j, c.k), 0, c.largura - 1))
                              : int32_t(std::min<int64_t>(int64_t(i) * 2 / 3, c.largura - 1));
        }
        std::vector<uint8_t> indices(static_cast<size_t>(c.largura));
        std::vector<Pixel> pixels(indices.size());
        for (size_t i = 0; i < indices.size(); ++i) {
            indices[i] = uint8_t(gerador());
            pixels[i] = cores[indices[i]];
        }
        const size_t n = size_t(c.i1 - c.i0);
        std::vector<Pixel> esperado(n);
        for (int32_t i = c.i0; i < c.i1; ++i)
            esperado[size_t(i - c.i0)] = pixels[size_t(mapa[size_t(i)])];

        const bool duas = c.k == 2;
        std::vector<Pixel> d(n + 1, 0), d2(n + 1, 0), e(n + 1, 0), e2(n + 1, 0);
        LinhaAmpliada(d.data(), duas ? d2.data() : nullptr, indices.data(), mapa.data(), c.i0, c.i1,
                      0, c.k, c.inicioBloco, cores.data());
        LinhaAmpliada(e.data(), duas ? e2.data() : nullptr, pixels.data(), mapa.data(), c.i0, c.i1,
                      0, c.k, c.inicioBloco);
        EXPECT_EQ(d[n], 0u) << "wrote past the range, k " << c.k;
        EXPECT_EQ(e[n], 0u) << "wrote past the range, k " << c.k;
        d.pop_back(), d2.pop_back(), e.pop_back(), e2.pop_back();
        EXPECT_EQ(d, esperado) << "indices, k " << c.k << " from " << c.i0;
        EXPECT_EQ(e, esperado) << "pixels, k " << c.k << " from " << c.i0;
        if (duas) {
            EXPECT_EQ(d2, esperado);
            EXPECT_EQ(e2, esperado);
        }
    }
}

TEST(Escala, IndicesEPixelsCopiadosEmCadaComprimento) {
    const std::vector<Pixel> cores = Tabela();
    for (int32_t n : {0, 1, 7, 8, 9, 33, 640}) {
        std::vector<uint8_t> s(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) s[size_t(i)] = uint8_t(i * 37 + 11);
        std::vector<Pixel> d(size_t(n) + 1, 0), c(size_t(n) + 1, 0);
        ConverteIndices(d.data(), s.data(), n, cores.data());
        CopiaPixels(c.data(), d.data(), size_t(n));
        for (int32_t i = 0; i < n; ++i)
            ASSERT_EQ(d[size_t(i)], cores[s[size_t(i)]]) << n << " " << i;
        EXPECT_EQ(d[size_t(n)], 0u);
        EXPECT_EQ(c, d);
    }
}

// The bands cover exactly the pixels of the rectangles, never one twice, and rows with the same
// spans share one band.
TEST(Escala, BandasCobremAUniaoSemSobrepor) {
    constexpr int32_t L = 120, A = 90;
    std::mt19937 gerador(3);
    for (int rodada = 0; rodada < 200; ++rodada) {
        std::vector<Retangulo> r;
        const int quantos = rodada % 12;
        for (int i = 0; i < quantos; ++i) {
            const int32_t x = int32_t(gerador() % L), y = int32_t(gerador() % A);
            r.push_back(
                {x, y, int32_t(gerador() % uint32_t(L - x)), int32_t(gerador() % uint32_t(A - y))});
        }
        std::vector<int> esperado(L * A, 0), obtido(L * A, 0);
        for (const Retangulo& q : r)
            for (int32_t y = q.Top; y < q.Top + q.Height; ++y)
                for (int32_t x = q.Left; x < q.Left + q.Width; ++x) esperado[size_t(y * L + x)] = 1;
        for (const Retangulo& b : UneRetangulos(r)) {
            ASSERT_FALSE(b.Vazio());
            for (int32_t y = b.Top; y < b.Top + b.Height; ++y)
                for (int32_t x = b.Left; x < b.Left + b.Width; ++x) ++obtido[size_t(y * L + x)];
        }
        ASSERT_EQ(obtido, esperado) << "round " << rodada;
    }
    std::vector<Retangulo> pilha{{0, 0, 10, 5}, {0, 5, 10, 5}, {20, 0, 0, 9}};
    EXPECT_EQ(UneRetangulos(pilha), (std::vector<Retangulo>{{0, 0, 10, 10}}));
}

}  // namespace
}  // namespace tz::escala
