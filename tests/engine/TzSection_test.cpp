#include "engine/TzSection.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A sparse picture in a fixed pseudo-random pattern: spans of every length from 1 up, single
// key pixels between them, a row of key only, a fully opaque row, the key at the top-left.
TzBMP Esparsa(int32_t w, int32_t h, uint8_t chave) {
    TzBMP b(w, h);
    uint32_t semente = static_cast<uint32_t>(w * 7919 + h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w;) {
            semente = semente * 1103515245u + 12345u;
            const int32_t vazio = static_cast<int32_t>((semente >> 16) % 5);
            const int32_t cheio = 1 + static_cast<int32_t>((semente >> 8) % 40);
            for (int32_t i = 0; i < vazio && x < w; ++i) b.Pixel(x++, y) = chave;
            for (int32_t i = 0; i < cheio && x < w; ++i, ++x)
                b.Pixel(x, y) = static_cast<uint8_t>(chave + 1 + (x + y) % 200);
        }
    for (int32_t x = 0; x < w; ++x) {
        if (h > 2) b.Pixel(x, 2) = chave;
        if (h > 3) b.Pixel(x, 3) = static_cast<uint8_t>(chave + 2);
    }
    b.Pixel(0, 0) = chave;
    return b;
}

TEST(TzSection, TrechosOpacosCopiamOMesmoQueOTesteDeCadaPixel) {
    struct Caso {
        int32_t w, h, x, y, bw, bh, origemX, origemY;
    };
    const Caso casos[] = {
        {64, 64, 10, 20, 64, 64, 0, 0},   // whole
        {64, 64, -13, -5, 64, 64, 0, 0},  // cut left and top
        {64, 64, 90, 100, 64, 64, 0, 0},  // cut right and bottom (a 100 x 110 surface)
        {37, 9, 3, 4, 20, 5, 11, 2},      // a block from inside the picture
        {37, 9, -2, 1, 30, 8, 5, 1},      // both
        {640, 48, 0, 0, 640, 48, 0, 0},   // a surface-wide picture (cut to the surface)
        {5, 3, 1, 1, 5, 3, 0, 0},         // padded rows
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
        const TzBMP b = Esparsa(c.w, c.h, 17);
        const TrechosOpacos t = TrechosOpacos::Calcula(b);
        ASSERT_FALSE(t.Vazia());
        EXPECT_LE(t.Tamanho(), size_t(b.BytesPorLinha()) * size_t(b.Height()));
        TzSection porPixel, porTrechos;
        for (TzSection* s : {&porPixel, &porTrechos}) {
            s->DefineTamanho(100, 110);
            for (uint32_t i = 0; i < 100 * 110; ++i) s->Bits()[i] = static_cast<uint8_t>(i * 3);
        }
        porPixel.DesenhaTransparente(c.x, c.y, c.bw, c.bh, b, c.origemX, c.origemY, false);
        porTrechos.DesenhaTransparente(c.x, c.y, c.bw, c.bh, b, c.origemX, c.origemY, false, &t);
        EXPECT_TRUE(std::equal(porPixel.Bits(), porPixel.Bits() + 100 * 110, porTrechos.Bits()));
        // Mirrored, the table is not used: the same as the per-pixel mirrored copy.
        porPixel.DesenhaTransparente(c.x, c.y, c.bw, c.bh, b, c.origemX, c.origemY, true);
        porTrechos.DesenhaTransparente(c.x, c.y, c.bw, c.bh, b, c.origemX, c.origemY, true, &t);
        EXPECT_TRUE(std::equal(porPixel.Bits(), porPixel.Bits() + 100 * 110, porTrechos.Bits()));
    }
}

TEST(TzSection, TrechosOpacosSoQuandoCabemEEnquantoServem) {
    // Opaque and key alternating: two spans' worth of table per two pixels is more than the
    // picture, so there is none and the copy tests each pixel.
    TzBMP xadrez(64, 8);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 64; ++x) xadrez.Pixel(x, y) = static_cast<uint8_t>((x + y) % 2 * 9);
    EXPECT_TRUE(TrechosOpacos::Calcula(xadrez).Vazia());
    EXPECT_TRUE(TrechosOpacos::Calcula(TzBMP(0x10000, 1)).Vazia()) << "too wide for a span";
    EXPECT_TRUE(TrechosOpacos::Calcula(TzBMP(4, 1)).Vazia()) << "the row index alone is larger";

    // All key: a table without spans, and nothing drawn.
    TzBMP vazia(16, 16);
    vazia.Preenche(5);
    const TrechosOpacos semTrechos = TrechosOpacos::Calcula(vazia);
    ASSERT_FALSE(semTrechos.Vazia());
    TzSection s;
    s.DefineTamanho(32, 32);
    s.DesenhaTransparente(0, 0, 16, 16, vazia, 0, 0, false, &semTrechos);
    EXPECT_EQ(std::count(s.Bits(), s.Bits() + 32 * 32, 0), 32 * 32);

    // A table stops serving a picture that was resized or whose key changed, or another
    // picture: those are drawn by the per-pixel test, correctly.
    TzBMP b = Esparsa(20, 6, 17);
    const TrechosOpacos t = TrechosOpacos::Calcula(b);
    EXPECT_TRUE(t.ServePara(b));
    const TzBMP outra = b;
    EXPECT_FALSE(t.ServePara(outra));
    b.Pixel(0, 0) = 18;
    EXPECT_FALSE(t.ServePara(b));
    b.Pixel(0, 0) = 17;
    b.DefineTamanho(20, 7);  // the new row is index 0: opaque
    EXPECT_FALSE(t.ServePara(b));
    TzSection comTabela, semTabela;
    for (TzSection* x : {&comTabela, &semTabela}) {
        x->DefineTamanho(32, 32);
        std::fill_n(x->Bits(), 32 * 32, uint8_t{9});
    }
    comTabela.DesenhaTransparente(0, 0, 20, 7, b, 0, 0, false, &t);
    semTabela.DesenhaTransparente(0, 0, 20, 7, b, 0, 0, false);
    EXPECT_TRUE(std::equal(comTabela.Bits(), comTabela.Bits() + 32 * 32, semTabela.Bits()));
    EXPECT_EQ(comTabela.Pixel(3, 6), 0) << "the new row is drawn";
}

}  // namespace
}  // namespace tz
