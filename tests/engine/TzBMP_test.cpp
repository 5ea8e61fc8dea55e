/*
 * Tests TzBMP, the 8-bit picture, in memory and through bitmap files. Load tests start from
 * Pequeno, change a field or two of the ArquivoBmp, turn it into Bytes and load those through a
 * FluxoMemoria into a TzBMP and, if wanted, a TzPAL. A separate round trip saves with GravaBMP and
 * loads the file back, which checks writer and loader together. The other tests cover row size,
 * flipping rows and clipped copies.
 */
#include "engine/TzBMP.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "base/Erros.h"
#include "util/Temporario.h"

namespace tz {
namespace {

void Poe16(std::vector<uint8_t>& b, uint16_t v) {
    PoeU16(b, v);
}
void Poe32(std::vector<uint8_t>& b, uint32_t v) {
    PoeU32(b, v);
}

// A bitmap file put together field by field, independent of our writer.
struct ArquivoBmp {
    int32_t largura = 3, altura = 2;
    uint16_t bits = 8;
    uint32_t compressao = 0;
    uint32_t numCores = 2;
    // Separate from numCores so that a file can announce more entries than it holds, or announce 0
    // and hold 256.
    int coresGravadas = 2;
    std::vector<uint8_t> pixels;  // as stored: bottom row first, rows padded

    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> b{'B', 'M'};
        // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per
        // written colour: 62 for two colours. The count of colours written is used, so a false
        // numCores does not shift the pixels.
        const uint32_t inicio = 54 + 4 * coresGravadas;
        Poe32(b, inicio + static_cast<uint32_t>(pixels.size()));
        Poe32(b, 0);
        Poe32(b, inicio);
        Poe32(b, 40);
        Poe32(b, static_cast<uint32_t>(largura));
        Poe32(b, static_cast<uint32_t>(altura));
        Poe16(b, 1);
        Poe16(b, bits);
        Poe32(b, compressao);
        Poe32(b, static_cast<uint32_t>(pixels.size()));
        Poe32(b, 0);
        Poe32(b, 0);
        Poe32(b, numCores);
        Poe32(b, 0);
        // Entries are stored blue, green, red, reserved: entry 1 is 1, 2, 3, 0 and loads as red 3,
        // green 2, blue 1. With 256 entries the last sums wrap to 0 and 1 in the casts.
        for (int i = 0; i < coresGravadas; ++i)
            b.insert(b.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i + 1),
                               static_cast<uint8_t>(i + 2), 0});
        b.insert(b.end(), pixels.begin(), pixels.end());
        return b;
    }
};

// A valid 3 x 2 picture; each row of three pixels takes 4 bytes, so the fourth byte is padding
// that must not show up as a pixel.
ArquivoBmp Pequeno() {
    ArquivoBmp a;
    // stored bottom-up: first stored row is the picture's bottom row
    a.pixels = {7, 8, 9, 0, 1, 2, 3, 0};
    return a;
}

TEST(TzBMP, BytesPorLinhaETamanhoDaMemoria) {
    // Rows are rounded up to a multiple of 4 bytes: width 5 takes 8, width 4 stays at 4 and width
    // 0 takes none.
    struct {
        int32_t w, h, linha;
    } casos[] = {{3, 2, 4}, {4, 1, 4}, {5, 1, 8}, {640, 480, 640}, {0, 0, 0}};
    for (const auto& c : casos) {
        TzBMP b(c.w, c.h);
        EXPECT_EQ(b.BytesPorLinha(), c.linha) << c.w;
    }
    TzBMP novo;
    EXPECT_EQ(novo.Width(), 32);
    EXPECT_EQ(novo.Height(), 32);
    EXPECT_THROW(novo.DefineTamanho(-1, 5), ErroUso);
}

TEST(TzBMP, CarregaDeBaixoParaCimaComAPaleta) {
    const auto bytes = Pequeno().Bytes();
    FluxoMemoria f(bytes);
    TzBMP b;
    TzPAL p;
    ASSERT_TRUE(b.Carrega(f, &p));
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    // the last stored row is row 0
    EXPECT_EQ(b.Pixel(0, 0), 1);
    EXPECT_EQ(b.Pixel(2, 0), 3);
    EXPECT_EQ(b.Pixel(0, 1), 7);
    EXPECT_EQ(b.CorTransparente(), 1);
    EXPECT_EQ(p.NumCores(), 2);
    EXPECT_EQ(p.Cores()[1], (EntradaPaleta{3, 2, 1, TzPAL::FlagSemColapso}));
}

TEST(TzBMP, ContagemDeCoresZeroLe256) {
    ArquivoBmp a = Pequeno();
    a.numCores = 0;
    a.coresGravadas = 256;
    const auto bytes = a.Bytes();
    FluxoMemoria f(bytes);
    TzBMP b;
    TzPAL p;
    ASSERT_TRUE(b.Carrega(f, &p));
    EXPECT_EQ(p.NumCores(), 256);

    // Loading again into the same objects must replace the 256 colours, not add to them or keep
    // the old count.
    a.numCores = 16;
    a.coresGravadas = 16;
    const auto bytes16 = a.Bytes();
    FluxoMemoria f16(bytes16);
    ASSERT_TRUE(b.Carrega(f16, &p));
    EXPECT_EQ(p.NumCores(), 16);
}

TEST(TzBMP, ArquivosRecusados) {
    const EntradaPaleta original{50, 60, 70, 0};
    struct Caso {
        const char* nome;
        std::vector<uint8_t> bytes;
        // True where the file must be refused before the palette is touched; false only skips that
        // check.
        bool paletaIntacta;
    };
    std::vector<Caso> casos;
    const auto bom = Pequeno().Bytes();
    casos.push_back({"13 bytes", {bom.begin(), bom.begin() + 13}, true});
    auto mz = bom;
    mz[0] = 'M';
    mz[1] = 'Z';
    casos.push_back({"MZ", mz, true});
    casos.push_back({"cabeçalho de informação curto", {bom.begin(), bom.begin() + 50}, true});
    ArquivoBmp a = Pequeno();
    a.bits = 24;
    casos.push_back({"24 bits", a.Bytes(), true});
    a = Pequeno();
    a.compressao = 1;
    casos.push_back({"RLE8", a.Bytes(), true});
    a = Pequeno();
    a.altura = -2;
    casos.push_back({"de cima para baixo", a.Bytes(), true});
    a = Pequeno();
    a.numCores = 257;
    casos.push_back({"257 cores", a.Bytes(), true});
    a = Pequeno();
    a.numCores = 200;  // the table in the file is shorter than it says
    casos.push_back({"tabela curta", a.Bytes(), false});
    casos.push_back({"pixels truncados", {bom.begin(), bom.end() - 1}, false});
    a = Pequeno();
    a.largura = 0x7FFF0000;
    a.altura = 0x7FFF0000;
    casos.push_back({"tamanho mentiroso", a.Bytes(), false});
    a = Pequeno();
    a.largura = 0x7FFFFFF1;  // no pixels to read (height 0), but no row can be that wide
    a.altura = 0;
    a.pixels.clear();
    casos.push_back({"largura impossível", a.Bytes(), false});
    for (const auto& c : casos) {
        TzPAL p;
        ASSERT_TRUE(p.DefineCores(&original, 1));
        FluxoMemoria f(c.bytes);
        TzBMP b;
        EXPECT_FALSE(b.Carrega(f, &p)) << c.nome;
        if (c.paletaIntacta) {
            EXPECT_EQ(p.NumCores(), 1) << c.nome;
            EXPECT_EQ(p.Cores()[0], original) << c.nome;
        }
        // A refused file may not leave a picture larger than the default 32 x 32, even when it
        // claims huge sides; the product is taken in 64 bits because such sides would overflow 32.
        EXPECT_LE(static_cast<int64_t>(b.Width()) * b.Height(), 32 * 32) << c.nome;
    }
}

TEST(TzBMP, LarguraZeroComMuitasLinhasCarregaVazio) {
    ArquivoBmp a = Pequeno();
    a.largura = 0;
    a.altura = 0x2C0011D8;  // a fuzzer's find: once hundreds of millions of empty swaps
    a.pixels.clear();
    const auto bytes = a.Bytes();
    FluxoMemoria f(bytes);
    TzBMP b;
    // Rows of width 0 need no pixel bytes, so the load succeeds whatever the height; a null
    // palette means the colours are not wanted.
    EXPECT_TRUE(b.Carrega(f, nullptr));
    EXPECT_EQ(b.Width(), 0);
}

TEST(TzBMP, ArquivoAusenteLevantaErroDeAbertura) {
    TzBMP b;
    EXPECT_THROW(b.CarregaArquivo("/nao/existe/GEF_bg00.bmp", nullptr), ErroAberturaArquivo);
}

TEST(TzBMP, EscritorEIdaEVolta) {
    teste::PastaTemporaria pasta;
    // Width 5 forces three padding bytes per row, and 10 * y + x gives each pixel its own value,
    // so swapped rows or a slip in the padding would show.
    TzBMP b(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) b.Pixel(x, y) = static_cast<uint8_t>(10 * y + x);
    std::vector<EntradaPaleta> cores(16);
    for (int i = 0; i < 16; ++i)
        cores[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i),
                    static_cast<uint8_t>(3 * i), 0};
    GravaBMP(pasta / "a.bmp", b, cores.data(), 16);

    TzBMP lido;
    TzPAL p;
    ASSERT_TRUE(lido.CarregaArquivo(pasta / "a.bmp", &p));
    ASSERT_EQ(lido.Width(), 5);
    ASSERT_EQ(lido.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(lido.Pixel(x, y), 10 * y + x);
    EXPECT_EQ(p.NumCores(), 16);
    EXPECT_EQ(p.Cores()[7].Azul, 21);
    EXPECT_THROW(EscreveBMP(b, cores.data(), 0), ErroUso);
}

TEST(TzBMP, InverteLinhas) {
    TzBMP b(4, 3);
    for (int y = 0; y < 3; ++y) b.Pixel(0, y) = static_cast<uint8_t>(y);
    b.InverteLinhas();
    EXPECT_EQ(b.Pixel(0, 0), 2);
    EXPECT_EQ(b.Pixel(0, 1), 1);
    EXPECT_EQ(b.Pixel(0, 2), 0);
}

TEST(TzBMP, CopiasRecortadas) {
    TzBMP origem(40, 10);
    // Source values start at 1, so a 0 in the destination means not written, and a value minus 1
    // names its source column.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) origem.Pixel(x, y) = static_cast<uint8_t>(x + 1);
    // In the last case a source start of -3 costs three of the five columns, leaving two that
    // begin at source column 0.
    struct Caso {
        int32_t x, y, w, h, ox, oy;
        int colunas;         // columns written in row y
        int primeiraOrigem;  // source column landing at the first written column
    } casos[] = {
        {-5, 0, 20, 1, 3, 0, 15, 8},   // overhang on the left: source start moves by 5
        {25, 0, 20, 1, 0, 0, 7, 0},    // overhang on the right: 32-wide destination
        {0, 0, 20, 1, 30, 0, 10, 30},  // source runs out
        {40, 0, 5, 1, 0, 0, 0, 0},     // wholly outside
        {0, 0, 5, 1, -3, 0, 2, 0},     // starts left of the source
    };
    for (const auto& c : casos) {
        TzBMP destino(32, 4);
        destino.Preenche(0);
        destino.CopiaDe(c.x, c.y, c.w, c.h, origem, c.ox, c.oy);
        int escritas = 0, primeira = -1;
        for (int x = 0; x < 32; ++x) {
            if (destino.Pixel(x, 0) == 0) continue;
            if (primeira < 0) primeira = destino.Pixel(x, 0) - 1;
            ++escritas;
        }
        EXPECT_EQ(escritas, c.colunas) << c.x << "," << c.ox;
        if (c.colunas > 0) {
            EXPECT_EQ(primeira, c.primeiraOrigem) << c.x << "," << c.ox;
        }
        // The copies are one row high, so the rows below must stay 0.
        for (int y = 1; y < 4; ++y)
            for (int x = 0; x < 32; ++x) ASSERT_EQ(destino.Pixel(x, y), 0);
    }
}

}  // namespace
}  // namespace tz
