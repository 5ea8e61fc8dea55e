#include "engine/TzSection.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// --- the keyed copy against a plain per-pixel reference ------------------------------------

constexpr uint8_t ChaveTeste = 7;

// A picture mostly of the key, with opaque pixels where the keyed copy's pieces begin, end
// and overlap: per row, by y % 8, nothing, one pixel wandering along the row, the row's last
// pixel, a short run in the middle, the first pixel and those either side of the first piece
// boundary, the whole row, then two rows of nothing. Pixel (0, 0) is the key.
TzBMP Esparsa(int32_t w, int32_t h) {
    TzBMP b(w, h);
    b.Preenche(ChaveTeste);
    auto cor = [](int32_t x, int32_t y) {
        const auto c = static_cast<uint8_t>((x * 13 + y * 7) % 250 + 8);
        return c == ChaveTeste ? uint8_t{200} : c;
    };
    auto poe = [&](int32_t x, int32_t y) {
        if (x >= 0 && x < w) b.Pixel(x, y) = cor(x, y);
    };
    for (int32_t y = 0; y < h; ++y) {
        switch (y % 8) {
            case 1:
                poe((y * 7) % w, y);
                break;
            case 2:
                poe(w - 1, y);
                break;
            case 3:
                for (int32_t x = w / 3; x < w / 3 + 5; ++x) poe(x, y);
                break;
            case 4:
                poe(0, y);
                poe(31, y);
                poe(32, y);
                break;
            case 5:
                for (int32_t x = 0; x < w; ++x) poe(x, y);
                break;
            default:
                break;
        }
    }
    return b;
}

// What a keyed draw must leave: every block pixel that lies inside both pictures and is not
// the key, mirrored within the block when asked.
std::vector<uint8_t> Referencia(const TzSection& s, int32_t x, int32_t y, int32_t w, int32_t h,
                                const TzBMP& b, int32_t origemX, int32_t origemY, bool espelhado) {
    std::vector<uint8_t> r(s.Bits(), s.Bits() + size_t{s.Width()} * s.Height());
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) {
            const int64_t dx = int64_t{x} + i, dy = int64_t{y} + j;
            const int64_t sx = int64_t{origemX} + (espelhado ? w - 1 - i : i);
            const int64_t sy = int64_t{origemY} + j;
            if (dx < 0 || dy < 0 || dx >= s.Width() || dy >= s.Height()) continue;
            if (sx < 0 || sy < 0 || sx >= b.Width() || sy >= b.Height()) continue;
            const uint8_t p = b.Pixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
            if (p != b.CorTransparente()) r[static_cast<size_t>(dy * s.Width() + dx)] = p;
        }
    return r;
}

// A stage picture with a different value at every pixel of a row.
void PintaPalco(TzSection& s) {
    for (size_t i = 0; i < size_t{s.Width()} * s.Height(); ++i)
        s.Bits()[i] = static_cast<uint8_t>(100 + i % 97);
}

// Draws three times (the first draw of an unchanged picture, the one that lays it out for the
// keyed copy, one that uses the layout) and compares each with the reference; the result must
// not change either, as drawing the same picture again over itself changes nothing.
void ConfereDesenho(TzSection& s, int32_t x, int32_t y, int32_t w, int32_t h, const TzBMP& b,
                    int32_t origemX, int32_t origemY, bool espelhado) {
    const std::vector<uint8_t> esperado = Referencia(s, x, y, w, h, b, origemX, origemY, espelhado);
    for (int vez = 0; vez < 3; ++vez) {
        s.DesenhaTransparente(x, y, w, h, b, origemX, origemY, espelhado);
        const std::vector<uint8_t> obtido(s.Bits(), s.Bits() + esperado.size());
        ASSERT_EQ(obtido, esperado) << "draw " << vez + 1;
    }
}

TEST(TzSection, TransparenteIgualAReferencia) {
    TzSection palco;
    palco.DefineTamanho(700, 40);
    const int32_t W = 700, H = 40;
    for (const int32_t w : {1, 15, 16, 31, 32, 33, 63, 64, 65, 640}) {
        const int32_t h = 21;
        const TzBMP b = Esparsa(w, h);
        const std::pair<const char*, std::vector<int32_t>> casos[] = {
            // x, y, origemX, origemY, block w, block h
            {"inside, odd offsets", {1, 3, 0, 0, w, h}},
            {"inside, odd column", {37, 0, 0, 0, w, h}},
            {"clipped on the left", {-5, 2, 0, 0, w, h}},
            {"clipped on the right", {W - w / 2 - 1, 1, 0, 0, w, h}},
            {"clipped at the top", {3, -4, 0, 0, w, h}},
            {"clipped at the bottom", {5, H - 7, 0, 0, w, h}},
            {"clipped at top and bottom", {9, -3, 0, 0, w, H + 10}},
            {"block from inside the picture", {11, 5, w / 2, 2, w, h - 4}},
            {"block of the lower rows", {13, 1, 0, 6, w, 9}},
        };
        for (const auto& [nome, c] : casos)
            for (const bool espelhado : {false, true}) {
                SCOPED_TRACE(std::to_string(w) + " wide, " + nome +
                             (espelhado ? ", mirrored" : ""));
                PintaPalco(palco);
                ConfereDesenho(palco, c[0], c[1], c[4], c[5], b, c[2], c[3], espelhado);
                if (::testing::Test::HasFatalFailure()) return;
            }
        // Pictures a piece wide or wider are laid out for the keyed copy once drawn twice;
        // the comparisons above went through that path.
        EXPECT_EQ(b.Pedacos(palco.Width()) != nullptr, w >= PedacosOpacos::Largura) << w;
    }
}

TEST(TzSection, TransparenteDepoisDeMudarAFigura) {
    TzSection palco;
    palco.DefineTamanho(660, 24);
    TzBMP b = Esparsa(100, 20);
    auto confere = [&](const char* passo) {
        SCOPED_TRACE(passo);
        PintaPalco(palco);
        ConfereDesenho(palco, 3, 1, b.Width(), b.Height(), b, 0, 0, false);
    };
    confere("first draws");
    ASSERT_NE(b.Pedacos(palco.Width()), nullptr);

    b.Pixel(50, 0) = 90;  // into a piece that held only the key
    confere("a pixel written");
    b.Bits()[static_cast<size_t>(7 * b.BytesPorLinha() + 99)] = 91;  // the tail piece of row 7
    confere("a pixel written through Bits");
    b.Pixel(0, 0) = 90;  // the key colour is now 90; 7 draws
    confere("key colour changed");
    b.Pixel(0, 0) = ChaveTeste;
    confere("key colour changed back");

    TzBMP copia = b;  // carries the layout with it
    copia.Pixel(60, 6) = 92;
    {
        SCOPED_TRACE("the copy, changed");
        PintaPalco(palco);
        ConfereDesenho(palco, 0, 0, copia.Width(), copia.Height(), copia, 0, 0, false);
    }
    confere("the original, after its copy changed");
    TzBMP movida = std::move(copia);
    {
        SCOPED_TRACE("moved");
        PintaPalco(palco);
        ConfereDesenho(palco, 0, 0, movida.Width(), movida.Height(), movida, 0, 0, false);
    }

    // Another stage row length: the layout holds places in the destination.
    TzSection outro;
    outro.DefineTamanho(132, 30);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE("stages of two widths in turn");
        PintaPalco(outro);
        ConfereDesenho(outro, 2, 2, b.Width(), b.Height(), b, 0, 0, false);
        confere("back on the first stage");
    }
    palco.DefineTamanho(208, 24);
    confere("the stage resized");

    b.DefineTamanho(70, 20);  // the bytes stay, read with the shorter rows
    confere("resized");
    b.Preenche(ChaveTeste);
    confere("filled with the key");
    b.Preenche(33);
    confere("filled with a colour");  // its key is 33 now: draws nothing
}

}  // namespace
}  // namespace tz
