#include "engine/TzSection.h"

#include <gtest/gtest.h>

namespace tz {
namespace {

// A bitmap whose pixel (x, y) is x + 1 (never 0), with the key colour at its top-left.
TzBMP Degrade(int32_t w, int32_t h) {
    TzBMP b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) b.Pixel(x, y) = static_cast<uint8_t>(x + 1);
    return b;
}

TEST(TzSection, TamanhoETabela) {
    TzSection s;
    EXPECT_EQ(s.Width(), 32u);
    EXPECT_EQ(s.TabelaCores()[200], (CorTabela{200, 200, 200, 0}));
    s.DefineTamanho(641, 480);
    EXPECT_EQ(s.Width(), 644u);
    EXPECT_EQ(s.Height(), 480u);
    s.DefineTamanho(0x10000 + 8, 0x10000 + 2);  // taken as 16-bit values
    EXPECT_EQ(s.Width(), 8u);
    EXPECT_EQ(s.Height(), 2u);

    std::vector<EntradaPaleta> cores(256);
    for (int i = 0; i < 256; ++i) cores[i] = {static_cast<uint8_t>(i), 1, 2, 0};
    TzPAL p;
    ASSERT_TRUE(p.DefineCores(cores.data(), 256));
    p.DefineBrilho(10);
    s.DefineTabelaCores(p);
    EXPECT_EQ(s.NumCores(), 256u);
    EXPECT_EQ(s.TabelaCores()[255], (CorTabela{12, 11, 255, 0}));
}

TEST(TzSection, DesenhaRecortado) {
    TzSection s;
    s.DefineTamanho(640, 480);
    const TzBMP b = Degrade(100, 50);
    s.Desenha(-30, 10, 100, 50, b, 0, 0);
    EXPECT_EQ(s.Pixel(0, 10), 31);  // bitmap column 30
    EXPECT_EQ(s.Pixel(69, 59), 100);
    EXPECT_EQ(s.Pixel(70, 10), 0);
    EXPECT_EQ(s.Pixel(0, 9), 0);
    EXPECT_EQ(s.Pixel(0, 60), 0);

    TzSection t;
    t.DefineTamanho(640, 480);
    t.Desenha(700, 0, 100, 50, b, 0, 0);
    t.Desenha(-100, 0, 100, 50, b, 0, 0);
    for (uint32_t x = 0; x < 640; ++x) ASSERT_EQ(t.Pixel(x, 0), 0);

    TzSection vazia;
    vazia.DefineTamanho(0, 0);
    vazia.Desenha(0, 0, 100, 50, b, 0, 0);  // nothing to write into
}

TEST(TzSection, TransparenteDeixaAChave) {
    TzSection s;
    s.DefineTamanho(8, 1);
    for (uint32_t x = 0; x < 8; ++x) s.Bits()[x] = 200;
    TzBMP b(8, 1);
    const uint8_t linha[8] = {5, 1, 5, 2, 5, 3, 5, 4};
    for (int x = 0; x < 8; ++x) b.Pixel(x, 0) = linha[x];
    s.DesenhaTransparente(0, 0, 8, 1, b, 0, 0, false);
    const uint8_t esperado[8] = {200, 1, 200, 2, 200, 3, 200, 4};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(s.Pixel(x, 0), esperado[x]) << x;

    TzBMP chapado(4, 4);
    chapado.Preenche(9);
    TzSection t;
    t.DesenhaTransparente(0, 0, 4, 4, chapado, 0, 0, false);
    for (uint32_t x = 0; x < 4; ++x)
        EXPECT_EQ(t.Pixel(x, 0), 0) << "a frame of its key draws nothing";
}

TEST(TzSection, EspelhadoRecortadoNaBordaDireitaEEsquerda) {
    TzSection s;
    s.DefineTamanho(640, 2);
    TzBMP b = Degrade(100, 1);
    b.Pixel(0, 0) = 0;  // the key; column 0 is never written
    s.DesenhaTransparente(600, 0, 100, 1, b, 0, 0, true);
    // surface columns 600..639 from bitmap columns 99 down to 60
    EXPECT_EQ(s.Pixel(600, 0), 100);
    EXPECT_EQ(s.Pixel(639, 0), 61);
    EXPECT_EQ(s.Pixel(599, 0), 0);

    TzSection e;
    e.DefineTamanho(640, 2);
    e.DesenhaTransparente(-10, 0, 100, 1, b, 0, 0, true);
    // left clipping drops the mirrored picture's first 10 columns (bitmap 99..90)
    EXPECT_EQ(e.Pixel(0, 0), 90);
    EXPECT_EQ(e.Pixel(88, 0), 2);
    EXPECT_EQ(e.Pixel(89, 0), 0);  // bitmap column 0: the key

    // a block of a wider bitmap: block columns come from origemX onwards
    TzSection o;
    o.DefineTamanho(16, 1);
    o.DesenhaTransparente(0, 0, 4, 1, b, 10, 0, true);
    EXPECT_EQ(o.Pixel(0, 0), 14);
    EXPECT_EQ(o.Pixel(3, 0), 11);
    EXPECT_EQ(o.Pixel(4, 0), 0);
}

TEST(TzSection, TransparenteRecortadoPorCimaEPelaOrigem) {
    TzSection s;
    s.DefineTamanho(16, 16);
    TzBMP b(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) b.Pixel(x, y) = static_cast<uint8_t>(1 + 4 * y + x);
    s.DesenhaTransparente(0, -2, 4, 4, b, 0, 0, false);
    EXPECT_EQ(s.Pixel(0, 0), 9);  // row 2 of the bitmap
    EXPECT_EQ(s.Pixel(0, 2), 0);
    s.DesenhaTransparente(8, 8, 4, 4, b, 2, 2, true);
    // block is bitmap columns 2..3 and rows 2..3; mirrored within the 4-wide block
    EXPECT_EQ(s.Pixel(8, 8), 0);  // block column 3 lies outside the bitmap
    EXPECT_EQ(s.Pixel(10, 8), 12);
    EXPECT_EQ(s.Pixel(11, 8), 11);
}

}  // namespace
}  // namespace tz
