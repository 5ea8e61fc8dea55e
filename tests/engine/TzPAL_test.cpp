/*
 * Exercises palette loading, from a stream or an array, and the brightness applied on top of it.
 * Cores holds the entries as loaded, while Mostrada holds them with brightness added, so changing
 * brightness loses nothing. A Contador hooked to the palette counts the notifications before and
 * after a change, which shows whether a call was rejected early, completed, or ended without a
 * palette.
 */
#include "engine/TzPAL.h"

#include <gtest/gtest.h>

#include <vector>

namespace tz {
namespace {

// A colour table in bitmap-file order (blue, green, red, reserved).
std::vector<uint8_t> TabelaArquivo(const std::vector<EntradaPaleta>& cores) {
    std::vector<uint8_t> b;
    // The reserved byte is deliberately nonzero: the load test expects FlagSemColapso in its
    // place, so a loader that copied 0x55 through would fail.
    for (const auto& c : cores) b.insert(b.end(), {c.Azul, c.Verde, c.Vermelho, 0x55});
    return b;
}

struct Contador {
    int antes = 0, depois = 0;
    void Liga(TzPAL& p) {
        // The lambdas capture this, so the Contador must stay alive and in place while the palette
        // can still call them.
        p.AntesDeMudar = [this](TzPAL&) { ++antes; };
        p.AoMudar = [this](TzPAL&) { ++depois; };
    }
};

TEST(TzPAL, CarregaTabelaDoArquivoComFlagSemColapso) {
    const auto bytes = TabelaArquivo({{230, 20, 128, 0}, {1, 2, 3, 0}});
    FluxoMemoria f(bytes);
    TzPAL p;
    Contador c;
    c.Liga(p);
    ASSERT_TRUE(p.CarregaDeStream(f, 2));
    EXPECT_EQ(p.NumCores(), 2);
    EXPECT_EQ(p.Cores()[0], (EntradaPaleta{230, 20, 128, TzPAL::FlagSemColapso}));
    EXPECT_EQ(p.Mostrada()[1], (EntradaPaleta{1, 2, 3, TzPAL::FlagSemColapso}));
    EXPECT_EQ(c.antes, 1);
    EXPECT_EQ(c.depois, 1);
}

TEST(TzPAL, BrilhoSatura) {
    const EntradaPaleta e{230, 20, 128, 0};
    struct Caso {
        int16_t brilho;
        // Each channel clamps separately: 230 + 50 = 280 becomes 255, and 20 - 50 = -30 becomes 0,
        // with no wrapping.
        EntradaPaleta esperado;
    } casos[] = {{50, {255, 70, 178, 0}}, {-50, {180, 0, 78, 0}}, {0, e}};
    for (const auto& caso : casos) {
        TzPAL p;
        ASSERT_TRUE(p.DefineCores(&e, 1));
        p.DefineBrilho(caso.brilho);
        EXPECT_EQ(p.Mostrada()[0], caso.esperado) << caso.brilho;
        EXPECT_EQ(p.Cores()[0], e) << "Cores keeps the loaded entries";
    }
}

TEST(TzPAL, BrilhoAntesDaCargaValeParaACarga) {
    TzPAL p;
    Contador c;
    c.Liga(p);
    p.DefineBrilho(-50);
    EXPECT_EQ(c.antes, 1);
    EXPECT_EQ(c.depois, 1);
    EXPECT_EQ(p.NumCores(), 0);
    const EntradaPaleta e{230, 20, 128, 9};
    ASSERT_TRUE(p.DefineCores(&e, 1));
    // The brightness set while empty is applied on load, 230 - 50 = 180, and the fourth field, 9,
    // passes through unadjusted.
    EXPECT_EQ(p.Mostrada()[0], (EntradaPaleta{180, 0, 78, 9}));
}

TEST(TzPAL, SoAsEntradasCarregadasSaoAjustadas) {
    std::vector<EntradaPaleta> cores(16, {100, 100, 100, 0});
    const auto bytes = TabelaArquivo(cores);
    FluxoMemoria f(bytes);
    TzPAL p;
    ASSERT_TRUE(p.CarregaDeStream(f, 16));
    p.DefineBrilho(10);
    EXPECT_EQ(p.NumCores(), 16);
    EXPECT_EQ(p.Mostrada()[15].Vermelho, 110);
    // Index 16 is the first past the loaded count; adjusting it too would give 10.
    EXPECT_EQ(p.Mostrada()[16].Vermelho, 0);
}

TEST(TzPAL, TabelaCurtaOuGrandeDemaisNaoMudaNada) {
    const EntradaPaleta e{1, 2, 3, 0};
    // 3 asks for more entries than the stream holds, while 257 and -1 fall outside the accepted
    // counts.
    for (int n : {3, 257, -1}) {
        TzPAL p;
        ASSERT_TRUE(p.DefineCores(&e, 1));
        Contador c;
        c.Liga(p);
        const auto bytes = TabelaArquivo({{9, 9, 9, 0}, {8, 8, 8, 0}});  // 2 entries only
        FluxoMemoria f(bytes);
        EXPECT_FALSE(p.CarregaDeStream(f, n)) << n;
        EXPECT_EQ(c.antes + c.depois, 0) << n;
        EXPECT_EQ(p.NumCores(), 1) << n;
        EXPECT_EQ(p.Cores()[0], e) << n;
    }
    TzPAL p;
    std::vector<EntradaPaleta> muitas(300);
    EXPECT_FALSE(p.DefineCores(muitas.data(), 257));
}

TEST(TzPAL, PaletaVaziaFicaSemPaleta) {
    const EntradaPaleta e{1, 2, 3, 0};
    TzPAL p;
    ASSERT_TRUE(p.DefineCores(&e, 1));
    Contador c;
    c.Liga(p);
    EXPECT_FALSE(p.DefineCores(nullptr, 0));
    EXPECT_EQ(c.antes, 1);
    // The palette announces the change before emptying itself, but AoMudar stays silent because no
    // palette results.
    EXPECT_EQ(c.depois, 0);
    EXPECT_EQ(p.NumCores(), 0);
    EXPECT_FALSE(p.TemPaleta());
}

}  // namespace
}  // namespace tz
