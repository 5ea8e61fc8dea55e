/*
 * Builds sprite files byte by byte in memory, loads them into TzSprite and checks the frames,
 * names, rectangles, points and palette that come out. The same hand-made bytes, cut short or
 * given false counts, show that a load stops at the first bad record and keeps the whole frames
 * before it. The writer is compared with bytes laid out by hand and then with the reader. The
 * remaining tests load such files to try frame selection, frames lent from one sprite to another,
 * named points, collisions and drawing on a stage.
 */
#include "engine/TzSprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Erros.h"
#include "engine/TzBox.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "util/Temporario.h"

namespace tz {
namespace {

// --- a sprite file put together field by field, independent of our writer -----------------

void U16(std::vector<uint8_t>& b, uint16_t v) {
    // Low byte first: 257 is written as 01 01 and 200 as C8 00.
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void I32(std::vector<uint8_t>& b, int32_t v) {
    // Converted to unsigned first so that the shifts work on the bit pattern of a negative value:
    // -2 becomes FE FF FF FF.
    const auto u = static_cast<uint32_t>(v);
    b.insert(b.end(), {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                       static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24)});
}
// An 11-byte name field: the text as given (up to 11 bytes), NUL bytes after it.
void Nome11(std::vector<uint8_t>& b, const std::string& s) {
    // A longer name would shift the fields after it. On failure the macro returns from this helper
    // alone, before anything is written, which is why the helper must return void.
    ASSERT_LE(s.size(), 11u);
    b.insert(b.end(), s.begin(), s.end());
    b.insert(b.end(), 11 - s.size(), 0);
}

// A rectangle record as stored: the name field, then left, top, right and bottom as four 32-bit
// values, 27 bytes in all.
struct RectBruto {
    std::string nome;
    int32_t l, t, r, b;
};
struct PontoBruto {
    std::string nome;
    int32_t x, y;
};
// One frame record before it is turned into bytes. The sizes are written as they stand here,
// independently of how many pixel bytes there are, so a test can make the two disagree.
struct FrameBruto {
    std::string nome;
    int32_t w = 0, h = 0;
    std::vector<uint8_t> pixels;  // as stored: rows top to bottom, each padded
    std::vector<RectBruto> rects;
    std::vector<PontoBruto> pontos;
    std::optional<int32_t> numRects;  // the count written, when not the true one
    std::optional<int32_t> numPontos;
};

// Pixels of a W x H picture as the file stores them: pixel (x, y) = 16 * y + x + 1 (so the
// top-left one, the key, is 1), padding bytes 0xEE.
std::vector<uint8_t> Padrao(int32_t w, int32_t h) {
    // Rows are rounded up to a multiple of four bytes: a width of 4 stays 4, while 5 and 6 take 8.
    const int32_t linha = (w + 3) / 4 * 4;
    std::vector<uint8_t> p;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < linha; ++x)
            p.push_back(x < w ? static_cast<uint8_t>(16 * y + x + 1) : 0xEE);
    return p;
}

// Gives a well-formed frame without rectangles or points; callers add those or falsify fields
// afterwards.
FrameBruto Quadro(const std::string& nome, int32_t w, int32_t h) {
    FrameBruto f;
    f.nome = nome;
    f.w = w;
    f.h = h;
    f.pixels = Padrao(w, h);
    return f;
}

struct ArquivoSpr {
    std::vector<uint8_t> bytes;
    std::vector<size_t> fins;  // offset just past each frame record
};

// The counts can be set apart from the data: a negative coresGravadas writes as many entries as
// numCores says, and without numFrames the true number of frames is written. With the default two
// colours the header takes 8 + 11 + 2 + 8 + 4 = 33 bytes, so the first frame record starts at
// offset 33.
ArquivoSpr MontaSpr(const std::vector<FrameBruto>& frames, uint16_t numCores = 2,
                    int coresGravadas = -1, std::optional<int32_t> numFrames = {}) {
    ArquivoSpr a;
    std::vector<uint8_t>& b = a.bytes;
    b = {'S', 'P', 'R', '1', '0', '0', 'x', 'y'};
    Nome11(b, "boneco");
    U16(b, numCores);
    const int n = coresGravadas < 0 ? numCores : coresGravadas;
    // Each entry is stored blue, green, red and a zero byte; entry 1 is 1, 11, 21, 0.
    for (int i = 0; i < n; ++i)
        b.insert(b.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i + 10),
                           static_cast<uint8_t>(i + 20), 0});
    I32(b, numFrames.value_or(static_cast<int32_t>(frames.size())));
    for (const FrameBruto& f : frames) {
        Nome11(b, f.nome);
        I32(b, f.w);
        I32(b, f.h);
        b.insert(b.end(), f.pixels.begin(), f.pixels.end());
        I32(b, f.numRects.value_or(static_cast<int32_t>(f.rects.size())));
        for (const RectBruto& r : f.rects) {
            Nome11(b, r.nome);
            I32(b, r.l);
            I32(b, r.t);
            I32(b, r.r);
            I32(b, r.b);
        }
        I32(b, f.numPontos.value_or(static_cast<int32_t>(f.pontos.size())));
        for (const PontoBruto& p : f.pontos) {
            Nome11(b, p.nome);
            I32(b, p.x);
            I32(b, p.y);
        }
        // Taken after the points, the last part of a record, so a file cut exactly here still
        // holds this frame whole.
        a.fins.push_back(b.size());
    }
    return a;
}

// Three frames A (4 x 2), B (5 x 3) and C (6 x 1), with rectangles and points.
ArquivoSpr TresFrames() {
    // The record of A takes 81 bytes, that of B 162 and that of C 35. After the 33-byte header
    // they end at offsets 114, 276 and 311, the last being the file size.
    FrameBruto a = Quadro("A", 4, 2);
    a.rects = {{"corpo", 0, 0, 4, 2}};
    a.pontos = {{"0", 1, 1}};
    FrameBruto b = Quadro("B", 5, 3);
    b.rects = {{"r1", 1, 1, 3, 3}, {"r2", -2, 0, 1, 1}};
    b.pontos = {{"0", 2, 0}, {"mao", 4, 2}, {"0", 3, 1}};
    FrameBruto c = Quadro("C", 6, 1);
    return MontaSpr({a, b, c});
}

bool Carrega(TzSprite& s, const std::vector<uint8_t>& bytes, size_t tamanho = SIZE_MAX) {
    // The minimum brings the default SIZE_MAX down to the real length of the buffer.
    FluxoMemoria f(bytes.data(), std::min(tamanho, bytes.size()));
    return s.Carrega(f);
}

// Returns the text of the ErroUso that the call throws. An exception of an unrelated type passes
// through and fails the test, and a call that throws nothing yields a text that matches none of
// the expected messages.
template <class F>
std::string MensagemDe(F&& f) {
    try {
        f();
    } catch (const ErroUso& e) {
        return e.what();
    }
    return "(sem erro)";
}

// --- loading --------------------------------------------------------------------------------

TEST(TzSpriteCarga, LeCadaCampoDoArquivoMontadoAMao) {
    const ArquivoSpr a = TresFrames();
    TzSprite s;
    ASSERT_TRUE(Carrega(s, a.bytes));
    ASSERT_EQ(s.NumFrames(), 3);
    // The last frame read stays selected.
    EXPECT_EQ(s.Frame, 2);
    EXPECT_EQ(s.Width, 6);
    EXPECT_EQ(s.Height, 1);
    EXPECT_EQ(s.Nome, "C");

    // A middle frame is examined because it depends on the record before it having been read to
    // its exact end; one byte too many or too few in A would garble B.
    const T_SpriteFrame& b = s.PegaFrame(1);
    EXPECT_EQ(b.Nome, "B");
    ASSERT_EQ(b.bmp->Width(), 5);
    ASSERT_EQ(b.bmp->Height(), 3);
    EXPECT_EQ(b.bmp->BytesPorLinha(), 8) << "a width of 5 takes 8 bytes a row";
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(b.bmp->Pixel(x, y), 16 * y + x + 1) << x << "," << y;
    ASSERT_EQ(b.Rects.size(), 2u);
    EXPECT_EQ(b.Rects[1].Nome, "r2");
    // The corners come back as stored, including a left edge outside the picture.
    EXPECT_EQ(b.Rects[1].Rect, (RetanguloCantos{-2, 0, 1, 1}));
    ASSERT_EQ(b.Points.size(), 3u);
    EXPECT_EQ(b.Points[1].Nome, "mao");
    EXPECT_EQ(b.Points[1].Ponto, (Ponto{4, 2}));

    ASSERT_EQ(s.Paleta().NumCores(), 2);
    // Red is the third byte of the stored entry, so entry 1 gives 1 + 20 = 21; a reader that took
    // red first would return 1 here.
    EXPECT_EQ(s.Paleta().Cores()[1].Vermelho, 21);
    EXPECT_EQ(s.Paleta().Cores()[1].Verde, 11);
    EXPECT_EQ(s.Paleta().Cores()[1].Azul, 1);
}

// The name field has 11 bytes but at most ten characters are kept, even when no NUL ends them. In
// the second case the explicit length of 9 carries the NUL and the two letters after it into the
// field, to show that reading stops at the NUL.
TEST(TzSpriteCarga, NomesVaoAteOPrimeiroNulEDezCaracteres) {
    FrameBruto f = Quadro("", 1, 1);
    TzSprite s;
    for (const auto& [campo, esperado] : std::vector<std::pair<std::string, std::string>>{
             {"ABCDEFGHIJK", "ABCDEFGHIJ"},  // no NUL in the field
             {std::string("Volt_0\0zz", 9), "Volt_0"},
             {"", ""}}) {
        f.nome = campo;
        ASSERT_TRUE(Carrega(s, MontaSpr({f}).bytes));
        EXPECT_EQ(s.PegaFrame(0).Nome, esperado);
    }
}

TEST(TzSpriteCarga, AssinaturaErradaDeixaOSpriteVazioSemErro) {
    TzSprite s;
    // A good load comes first, so the zero frames expected below show that a refused file also
    // drops what the sprite held before.
    ASSERT_TRUE(Carrega(s, TresFrames().bytes));
    std::vector<uint8_t> b = TresFrames().bytes;
    b[5] = '1';  // "SPR101"
    EXPECT_FALSE(Carrega(s, b));
    EXPECT_EQ(s.NumFrames(), 0);
    // Besides having other first letters, these ten bytes are shorter than a full header.
    std::vector<uint8_t> mz{'M', 'Z', 0x90, 0, 3, 0, 0, 0, 4, 0};
    EXPECT_FALSE(Carrega(s, mz));
    EXPECT_EQ(s.NumFrames(), 0);
    // The two bytes after the letters are not looked at.
    b = TresFrames().bytes;
    b[6] = 0xFF;
    b[7] = 0x00;
    EXPECT_TRUE(Carrega(s, b));
}

TEST(TzSpriteCarga, ContagemDeCores) {
    TzSprite s;
    // One sprite is loaded over and over, so each palette must replace the one before; the file
    // without colours has to clear the 256 entries left by the previous load.
    ASSERT_TRUE(Carrega(s, MontaSpr({Quadro("A", 2, 2)}, 16).bytes));
    EXPECT_EQ(s.Paleta().NumCores(), 16);
    ASSERT_TRUE(Carrega(s, MontaSpr({Quadro("A", 2, 2)}, 256).bytes));
    EXPECT_EQ(s.Paleta().NumCores(), 256);
    // No colours: no palette, but the frames load.
    ASSERT_TRUE(Carrega(s, MontaSpr({Quadro("A", 2, 2)}, 0).bytes));
    EXPECT_EQ(s.Paleta().NumCores(), 0);
    EXPECT_EQ(s.NumFrames(), 1);
    // More than 256: the load stops before any frame.
    EXPECT_FALSE(Carrega(s, MontaSpr({Quadro("A", 2, 2)}, 257, 257).bytes));
    EXPECT_EQ(s.NumFrames(), 0);
}

TEST(TzSpriteCarga, ArquivoCortadoEmQualquerByteGuardaSoFramesInteiros) {
    const ArquivoSpr a = TresFrames();
    // The loop ends one byte short of the full file, so each load must report failure, even where
    // the cut falls exactly between two frames.
    for (size_t corte = 0; corte < a.bytes.size(); ++corte) {
        // A heap copy of exactly `corte` bytes, so that a read past it is an error the
        // sanitizers see.
        const std::vector<uint8_t> parte(a.bytes.begin(),
                                         a.bytes.begin() + static_cast<std::ptrdiff_t>(corte));
        TzSprite s;
        ASSERT_FALSE(Carrega(s, parte)) << "cut at " << corte;
        // Counts the records that end at or before the cut. With ends at 114, 276 and 311, a cut
        // at 200 leaves one frame and a cut at 276 leaves two.
        int inteiros = 0;
        while (inteiros < 3 && a.fins[inteiros] <= corte) ++inteiros;
        ASSERT_EQ(s.NumFrames(), inteiros) << "cut at " << corte;
        for (int i = 0; i < inteiros; ++i) {
            EXPECT_EQ(s.PegaFrame(i).Nome, std::string(1, static_cast<char>('A' + i)));
            EXPECT_EQ(s.PegaFrame(i).Points.size(), i == 0 ? 1u : i == 1 ? 3u : 0u);
        }
        // A cut before the end of the first record leaves no frame to select, so the selected
        // index is checked only when a frame was loaded.
        if (inteiros > 0) {
            EXPECT_EQ(s.Frame, inteiros - 1);
        }
    }
}

TEST(TzSpriteCarga, ContagensMentirosasParamALeitura) {
    // The lambdas below capture nothing and so convert to this plain function pointer.
    struct Caso {
        const char* nome;
        void (*estraga)(FrameBruto&);
    };
    // Several values are picked to break 32-bit arithmetic: rounding a width of 0x7FFFFFFF up to a
    // multiple of four overflows, and both 0x10000 x 0x10000 and 4 x 0x40000000 give 2^32, which
    // would wrap to 0 and look like an empty picture.
    const Caso casos[] = {
        {"W enorme", [](FrameBruto& f) { f.w = 0x7FFFFFFF; }},
        {"W enorme e H 0", [](FrameBruto& f) { f.w = 0x7FFFFFFF, f.h = 0; }},
        {"H enorme", [](FrameBruto& f) { f.h = 0x40000000; }},
        {"W x H passa de 32 bits", [](FrameBruto& f) { f.w = 0x10000, f.h = 0x10000; }},
        {"W negativo", [](FrameBruto& f) { f.w = -4; }},
        {"H negativo", [](FrameBruto& f) { f.h = -1; }},
        {"R enorme", [](FrameBruto& f) { f.numRects = 0x7FFFFFFF; }},
        {"R negativo", [](FrameBruto& f) { f.numRects = -1; }},
        {"P enorme", [](FrameBruto& f) { f.numPontos = 0x10000000; }},
        {"P negativo", [](FrameBruto& f) { f.numPontos = INT32_MIN; }},
    };
    for (const Caso& c : casos) {
        // The damaged frame stands between two good ones. Exactly one frame must remain, which
        // shows that reading stops at the bad record and does not skip ahead to the next.
        FrameBruto bom = Quadro("bom", 3, 2);
        FrameBruto ruim = Quadro("ruim", 4, 2);
        ruim.rects = {{"r", 0, 0, 1, 1}};
        // Only the numbers change; the pixel bytes remain those of the 4 x 2 picture.
        c.estraga(ruim);
        TzSprite s;
        EXPECT_FALSE(Carrega(s, MontaSpr({bom, ruim, bom}).bytes)) << c.nome;
        ASSERT_EQ(s.NumFrames(), 1) << c.nome;
        EXPECT_EQ(s.PegaFrame(0).Nome, "bom");
    }

    // The frame count itself.
    TzSprite s;
    // With a count that is too high the one real frame is read and kept, and the load fails when
    // the next record is missing. With a negative count no frame is read at all.
    EXPECT_FALSE(Carrega(s, MontaSpr({Quadro("A", 2, 2)}, 2, -1, 0x7FFFFFFF).bytes));
    EXPECT_EQ(s.NumFrames(), 1);
    EXPECT_FALSE(Carrega(s, MontaSpr({Quadro("A", 2, 2)}, 2, -1, INT32_MIN).bytes));
    EXPECT_EQ(s.NumFrames(), 0);
    // A colour table shorter than its count.
    EXPECT_FALSE(Carrega(s, {'S', 'P', 'R', '1', '0', '0', 0,   0, 'n', 0, 0, 0, 0,
                             0,   0,   0,   0,   0,   0,   200, 0, 1,   2, 3, 0}));
    EXPECT_EQ(s.NumFrames(), 0);
}

TEST(TzSpriteCarga, ArquivoEmDisco) {
    teste::PastaTemporaria pasta;
    const std::string nome = pasta / "boneco.spr";
    {
        // The inner block closes the stream, so the bytes are on disk before the sprite opens the
        // file.
        std::ofstream f(nome, std::ios::binary);
        const std::vector<uint8_t> b = TresFrames().bytes;
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    TzSprite s;
    EXPECT_TRUE(s.CarregaArquivo(nome));
    EXPECT_EQ(s.NumFrames(), 3);
    // A file that cannot be opened throws, unlike a damaged one, for which the load returns false.
    EXPECT_THROW(s.CarregaArquivo(pasta / "nao_ha.spr"), ErroAberturaArquivo);
    EXPECT_EQ(s.NumFrames(), 0) << "the frames go before the file is opened";
}

// A sprite file that is damaged (cut short, or all zeros) leaves fewer frames, or none; what
// fails later says the engine's text and, on a line of its own, the file, for borrowers too.
TEST(TzSpriteCarga, ErrosDeUmArquivoDanificadoONomeiam) {
    teste::PastaTemporaria pasta;
    const std::string nome = pasta / "menino.spr";
    const std::vector<uint8_t> b = TresFrames().bytes;
    // Half of the 311 bytes is 155, past the end of A at 114, so one frame survives. Size 0 stands
    // for a file of full length filled with zeros, which fails at the signature and leaves none.
    for (const size_t tamanho : {b.size() / 2, size_t(0)}) {
        SCOPED_TRACE(tamanho);
        {
            std::ofstream f(nome, std::ios::binary);
            if (tamanho > 0)
                f.write(reinterpret_cast<const char*>(b.data()),
                        static_cast<std::streamsize>(tamanho));
            else
                f << std::string(b.size(), '\0');
        }
        TzSprite s;
        EXPECT_FALSE(s.CarregaArquivo(nome));
        // The name is kept although the load failed; the messages below depend on it.
        EXPECT_EQ(s.Arquivo(), nome);
        EXPECT_EQ(MensagemDe([&] { s.AchaFrame("Impr_0"); }),
                  "TzSprite.AchaFrame - Frame Impr_0 não existe !!\n" + nome);
        // The number of frames is the first index past the end: 1 for the half file and 0 for the
        // one of zeros.
        EXPECT_EQ(
            MensagemDe([&] { s.PegaFrame(s.NumFrames()); }),
            "Índice de lista fora dos limites (" + std::to_string(s.NumFrames()) + ")\n" + nome);
        TzSprite botao;
        // The borrower has loaded nothing itself, so the file named in its message is the
        // lender's.
        botao.UsaFramesDe(s);
        EXPECT_EQ(MensagemDe([&] { botao.AchaFrame("Play_N"); }),
                  "TzSprite.AchaFrame - Frame Play_N não existe !!\n" + nome);
        // Frames made in code name no file; a sprite cleared forgets it.
        botao.LimpaFrames();
        EXPECT_EQ(MensagemDe([&] { botao.AchaFrame("x"); }),
                  "TzSprite.AchaFrame - Frame x não existe !!");
    }
}

// --- the writer -----------------------------------------------------------------------------

TEST(TzSpriteGravacao, BytesSeguemOLeiaute) {
    // A width of 5 takes 8 bytes a row. The three padding bytes are filled too, through Bits, so
    // that the comparison covers them as they go to the file.
    TzBMP bmp(5, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) bmp.Bits()[y * 8 + x] = static_cast<uint8_t>(16 * y + x + 1);
    // In memory an entry starts with red, in the file with blue: {20, 10, 0, 0} must be written as
    // 0, 10, 20, 0.
    const EntradaPaleta cores[2] = {{20, 10, 0, 0}, {21, 11, 1, 0}};
    FrameSpr f{"Volt_0", &bmp, {{"corpo", {1, 2, 3, 4}}}, {{"0", {-5, 6}}, {"pe", {7, 8}}}};
    const std::vector<uint8_t> escrito = EscreveSPR("boneco", cores, 2, {f});

    // The writer puts 1 and 0 in the two bytes after the letters, which the reader accepts with
    // other values as well.
    std::vector<uint8_t> esperado{'S', 'P', 'R', '1', '0', '0', 1, 0};
    Nome11(esperado, "boneco");
    U16(esperado, 2);
    esperado.insert(esperado.end(), {0, 10, 20, 0, 1, 11, 21, 0});
    I32(esperado, 1);
    Nome11(esperado, "Volt_0");
    I32(esperado, 5);
    I32(esperado, 2);
    // The whole padded rows, top row first.
    for (int i = 0; i < 16; ++i) esperado.push_back(bmp.Bits()[i]);
    I32(esperado, 1);
    Nome11(esperado, "corpo");
    for (int32_t v : {1, 2, 3, 4}) I32(esperado, v);
    I32(esperado, 2);
    Nome11(esperado, "0");
    I32(esperado, -5);
    I32(esperado, 6);
    Nome11(esperado, "pe");
    I32(esperado, 7);
    I32(esperado, 8);
    EXPECT_EQ(escrito, esperado);
}

TEST(TzSpriteGravacao, IdaEVolta) {
    // The sizes cover a padded row (7 wide, 8 bytes), a single pixel and a picture with no pixels
    // at all.
    TzBMP a(7, 3), b(1, 1), vazio(0, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) a.Pixel(x, y) = static_cast<uint8_t>(x * 30 + y);
    b.Pixel(0, 0) = 255;
    // For any i the three channels differ from one another, so an exchange of two of them between
    // writing and reading would show in each entry.
    std::vector<EntradaPaleta> cores(256);
    for (int i = 0; i < 256; ++i)
        cores[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i ^ 0x55),
                    static_cast<uint8_t>(255 - i), 0};
    // The frames only point at the bitmaps, which must outlive both the writing and the
    // comparisons below. The 20-character name has to be shortened, and the extreme coordinates
    // must survive unchanged.
    const std::vector<FrameSpr> frames{
        {"andando_1", &a, {{"pe", {0, 2, 7, 3}}, {"cabeca", {2, 0, 5, 1}}}, {{"0", {3, 2}}}},
        {"um nome longo demais", &b, {}, {{"x", {INT32_MIN, INT32_MAX}}}},
        {"vazio", &vazio, {}, {}}};
    teste::PastaTemporaria pasta;
    GravaSPR(pasta / "s.spr", "sprite", cores.data(), 256, frames);

    TzSprite s;
    ASSERT_TRUE(s.CarregaArquivo(pasta / "s.spr"));
    ASSERT_EQ(s.NumFrames(), 3);
    for (int i = 0; i < 3; ++i) {
        const T_SpriteFrame& f = s.PegaFrame(i);
        // The expected name is cut to ten characters as well: the long one comes back as "um nome
        // lo".
        EXPECT_EQ(f.Nome, frames[i].Nome.substr(0, 10));
        ASSERT_EQ(f.bmp->Width(), frames[i].Bmp->Width());
        ASSERT_EQ(f.bmp->Height(), frames[i].Bmp->Height());
        for (int y = 0; y < f.bmp->Height(); ++y)
            for (int x = 0; x < f.bmp->Width(); ++x)
                EXPECT_EQ(f.bmp->Pixel(x, y), frames[i].Bmp->Pixel(x, y));
        ASSERT_EQ(f.Rects.size(), frames[i].Rects.size());
        for (size_t j = 0; j < f.Rects.size(); ++j) {
            EXPECT_EQ(f.Rects[j].Nome, frames[i].Rects[j].Nome);
            EXPECT_EQ(f.Rects[j].Rect, frames[i].Rects[j].Rect);
        }
        ASSERT_EQ(f.Points.size(), frames[i].Points.size());
        for (size_t j = 0; j < f.Points.size(); ++j) {
            EXPECT_EQ(f.Points[j].Nome, frames[i].Points[j].Nome);
            EXPECT_EQ(f.Points[j].Ponto, frames[i].Points[j].Ponto);
        }
    }
    ASSERT_EQ(s.Paleta().NumCores(), 256);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(s.Paleta().Cores()[i].Vermelho, cores[i].Vermelho);
        EXPECT_EQ(s.Paleta().Cores()[i].Verde, cores[i].Verde);
        EXPECT_EQ(s.Paleta().Cores()[i].Azul, cores[i].Azul);
    }
}

TEST(TzSpriteGravacao, RecusaTabelaOuFrameInvalidos) {
    EntradaPaleta cores[1];
    // The table holds a single entry, so the count has to be refused before the entries are read.
    EXPECT_THROW(EscreveSPR("s", cores, 257, {}), ErroUso);
    EXPECT_THROW(EscreveSPR("s", nullptr, 3, {}), ErroUso);
    EXPECT_THROW(EscreveSPR("s", cores, 1, {{"semimagem", nullptr, {}, {}}}), ErroUso);
    // A null table is accepted when there are no colours. What is left is the signature, the name,
    // the colour count and the frame count: 25 bytes.
    EXPECT_EQ(EscreveSPR("s", nullptr, 0, {}).size(), 8u + 11 + 2 + 4);
}

// --- frames ---------------------------------------------------------------------------------

class TzSpriteTres : public ::testing::Test {
  protected:
    // Runs before each test of the fixture, on a new sprite; a fatal failure here keeps the test
    // body from running. The load leaves C, frame 2, selected.
    void SetUp() override { ASSERT_TRUE(Carrega(s, TresFrames().bytes)); }
    TzSprite s;
};

TEST_F(TzSpriteTres, AchaFramePeloNomeExato) {
    // Cleared first, so that the check below shows the selection itself setting the flag.
    s.Alterado = false;
    s.AchaFrame("B");
    EXPECT_EQ(s.Frame, 1);
    EXPECT_EQ(s.Width, 5);
    EXPECT_EQ(s.Height, 3);
    EXPECT_EQ(s.Nome, "B");
    EXPECT_TRUE(s.Alterado);

    // Upper and lower case count as different: there is a frame "B" but none called "b".
    EXPECT_EQ(MensagemDe([&] { s.AchaFrame("b"); }), "TzSprite.AchaFrame - Frame b não existe !!");
    EXPECT_EQ(s.Frame, 1) << "a name not found leaves the frame as it was";
    EXPECT_EQ(s.Width, 5);
}

TEST_F(TzSpriteTres, DefineFrameForaDosLimites) {
    // An index past the end selects the last frame, while a negative one throws.
    s.DefineFrame(7);
    EXPECT_EQ(s.Frame, 2);
    EXPECT_EQ(s.Width, 6);
    // Moves away from the last frame, so that the checks after the failed call can tell an
    // untouched selection from one pushed to the end.
    s.DefineFrame(0);
    EXPECT_EQ(MensagemDe([&] { s.DefineFrame(-1); }), "Índice de lista fora dos limites (-1)");
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.Width, 4);
    EXPECT_EQ(MensagemDe([&] { s.PegaFrame(3); }), "Índice de lista fora dos limites (3)");

    TzSprite vazio;
    vazio.Alterado = false;
    vazio.Width = 9;
    vazio.DefineFrame(5);
    EXPECT_EQ(vazio.Frame, 0);
    EXPECT_EQ(vazio.Width, 9) << "without frames nothing else changes";
    EXPECT_FALSE(vazio.Alterado);
}

TEST(TzSpriteFrames, AdicionaFrameDaONomeDoIndiceESeleciona) {
    TzSprite s;
    s.AdicionaFrame(std::make_unique<TzBMP>(3, 4));
    // The returned reference is to the entry in the list and not to a copy, as the address
    // comparison below confirms.
    T_SpriteFrame& f = s.AdicionaFrame(std::make_unique<TzBMP>(8, 2));
    EXPECT_EQ(s.PegaFrame(0).Nome, "0");
    EXPECT_EQ(f.Nome, "1");
    EXPECT_EQ(&f, &s.PegaFrame(1));
    EXPECT_EQ(s.Frame, 1);
    EXPECT_EQ(s.Width, 8);
    EXPECT_EQ(s.Height, 2);
    EXPECT_EQ(s.Nome, "1");
}

TEST_F(TzSpriteTres, EmprestimoDeFrames) {
    // The address is kept to prove that borrowing shares the frames and does not copy them, and
    // that the lender still has the same ones when the borrower is gone.
    const T_SpriteFrame* original = &s.PegaFrame(0);
    {
        TzSprite b;
        b.UsaFramesDe(s);
        EXPECT_TRUE(b.Referencia());
        EXPECT_EQ(b.NumFrames(), 3);
        EXPECT_EQ(&b.PegaFrame(0), original);
        EXPECT_EQ(&b.Paleta(), &s.Paleta());
        EXPECT_EQ(b.Width, 0) << "borrowing does not select a frame";
        // Width follows a selection made by the borrower itself: A is 4 wide.
        b.AchaFrame("A");
        EXPECT_EQ(b.Width, 4);
        EXPECT_EQ(MensagemDe([&] { b.AdicionaFrame(std::make_unique<TzBMP>(1, 1)); }),
                  "Não pode adicionar frames à uma referência");
        EXPECT_EQ(s.NumFrames(), 3);

        // Clearing a borrower gives it its own empty list; the lender keeps its frames.
        b.LimpaFrames();
        EXPECT_FALSE(b.Referencia());
        EXPECT_EQ(b.NumFrames(), 0);
        EXPECT_EQ(s.NumFrames(), 3);
        EXPECT_NE(&b.Paleta(), &s.Paleta());
        // Once cleared, the sprite accepts frames again, and they go to its own list.
        b.AdicionaFrame(std::make_unique<TzBMP>(1, 1));
        EXPECT_EQ(s.NumFrames(), 3);

        // Borrowing replaces the frame just added, so the count below is 3 and not 4.
        b.UsaFramesDe(s);
        // Borrowing from oneself, or from one's borrower, changes nothing.
        b.UsaFramesDe(b);
        // If the lender borrowed its own frames back, neither sprite would be left owning them.
        s.UsaFramesDe(b);
        EXPECT_FALSE(s.Referencia());
        EXPECT_EQ(b.NumFrames(), 3);
    }
    // The borrower is gone; the lender's frames are intact.
    ASSERT_EQ(s.NumFrames(), 3);
    EXPECT_EQ(&s.PegaFrame(0), original);
    EXPECT_EQ(s.PegaFrame(0).bmp->Width(), 4);
}

TEST_F(TzSpriteTres, EmprestadorCarregadoDeArquivoGanhaFramesProprios) {
    TzSprite b;
    b.UsaFramesDe(s);
    // Loading must detach the borrower before it changes anything; otherwise the lender would lose
    // its three frames to this file's single one.
    ASSERT_TRUE(Carrega(b, MontaSpr({Quadro("Z", 2, 2)}).bytes));
    EXPECT_FALSE(b.Referencia());
    EXPECT_EQ(b.NumFrames(), 1);
    EXPECT_EQ(b.PegaFrame(0).Nome, "Z");
    ASSERT_EQ(s.NumFrames(), 3);
    EXPECT_EQ(s.PegaFrame(0).Nome, "A");
    EXPECT_EQ(s.Paleta().NumCores(), 2);
}

// --- points ---------------------------------------------------------------------------------

TEST(TzSpritePontos, PosicionaEAchaPonto) {
    TzSprite s;
    ASSERT_TRUE(Carrega(s, [] {
        FrameBruto f = Quadro("F", 40, 1);
        f.pontos = {{"0", 99, 99}, {"0", 10, 30}, {"mao", 35, 4}};
        return MontaSpr({f}).bytes;
    }()));
    // Left is 100 - 10 = 90 and Top is 200 - 30 = 170, which puts "mao" at 90 + 35 = 125 and 170 +
    // 4 = 174.
    s.PosicionaPonto("0", 100, 200);  // the last point named "0" counts
    EXPECT_EQ(s.Left, 90);
    EXPECT_EQ(s.Top, 170);
    EXPECT_EQ(s.AchaPonto("0"), (Ponto{100, 200}));
    EXPECT_EQ(s.AchaPonto("mao"), (Ponto{125, 174}));

    // Mirrored, a point lies Width - x from the left: 40 - 10 = 30 gives Left 70, and "mao" falls
    // at 70 + 40 - 35 = 75. Rows are not affected.
    s.Espelhado = true;
    s.PosicionaPonto("0", 100, 200);
    EXPECT_EQ(s.Left, 70);
    EXPECT_EQ(s.Top, 170);
    EXPECT_EQ(s.AchaPonto("0"), (Ponto{100, 200}));
    EXPECT_EQ(s.AchaPonto("mao"), (Ponto{75, 174}));

    // The search fails before the position is touched, so the sprite stays where the last
    // successful call put it.
    EXPECT_EQ(MensagemDe([&] { s.PosicionaPonto("pe", 1, 1); }), "Ponto pe nao encontrado");
    EXPECT_EQ(MensagemDe([&] { (void)s.AchaPonto("Mao"); }), "Ponto Mao nao encontrado");
    EXPECT_EQ(s.Left, 70);
    EXPECT_EQ(s.Top, 170);
}

// --- collisions -----------------------------------------------------------------------------

TEST(TzSpriteColisao, PelosRetangulosDosFrames) {
    auto monta = [](std::vector<RectBruto> rects) {
        FrameBruto f = Quadro("F", 10, 10);
        f.rects = std::move(rects);
        return MontaSpr({f}).bytes;
    };
    // Two 10 x 10 frames: `a` has one rectangle on its left half, `b` an empty one and one on
    // its right half; "cheios": both have one rectangle covering the whole frame.
    enum Rects { Metades, aSemRects, Cheios };
    struct Caso {
        const char* nome;
        int32_t bLeft, bTop;
        bool aEspelhado, bEspelhado, bVisivel;
        Rects rects;
        bool colide;
    };
    // Sprite a stays at (0, 0), so its rectangle covers columns 0..5. With b at -3 the right-half
    // rectangle moves from 5..10 to 2..7 and overlaps; at 0 both merely meet at column 5, which
    // the exclusive right edge leaves out. With both mirrored, a has 5..10 and b has 0..5, until
    // moving b by 3 makes it 3..8.
    const Caso casos[] = {
        {"rectangles overlap", -3, 0, false, false, true, Metades, true},
        {"rectangles only touch", 0, 0, false, false, true, Metades, false},
        {"rows only touch", -3, 5, false, false, true, Metades, false},
        {"other one hidden", -3, 0, false, false, false, Metades, false},
        {"no rectangles", -3, 0, false, false, true, aSemRects, false},
        {"boxes overlap by two columns", 8, 0, false, false, true, Cheios, true},
        // The boxes are compared in corner form: one shared column is no overlap, though the
        // rectangles (right edge exclusive) would still meet.
        {"boxes share one column", 9, 0, false, false, true, Cheios, false},
        {"boxes apart", 20, 0, false, false, true, Cheios, false},
        // Mirrored, a's rectangle is its right half (5..10) and b's its left half (0..5).
        {"a mirrored", 0, 0, true, false, true, Metades, true},
        {"b mirrored", 0, 0, false, true, true, Metades, true},
        {"both mirrored", 0, 0, true, true, true, Metades, false},
        {"both mirrored, b moved right", 3, 0, true, true, true, Metades, true},
    };
    for (const Caso& c : casos) {
        TzSprite a, b;
        const RectBruto cheio{"c", 0, 0, 10, 10};
        ASSERT_TRUE(
            Carrega(a, monta(c.rects == aSemRects ? std::vector<RectBruto>{}
                             : c.rects == Cheios  ? std::vector<RectBruto>{cheio}
                                                  : std::vector<RectBruto>{{"e", 0, 0, 5, 5}})));
        // The empty rectangle comes first, so the search must carry on to the second one to find a
        // hit.
        ASSERT_TRUE(Carrega(
            b, monta(c.rects == Cheios
                         ? std::vector<RectBruto>{cheio}
                         : std::vector<RectBruto>{{"nada", 0, 0, 0, 0}, {"d", 5, 0, 10, 5}})));
        b.Left = c.bLeft;
        b.Top = c.bTop;
        a.Espelhado = c.aEspelhado;
        b.Espelhado = c.bEspelhado;
        b.Visible = c.bVisivel;
        EXPECT_EQ(a.Colide(b), c.colide) << c.nome;
    }

    TzSprite vazio, a;
    ASSERT_TRUE(Carrega(a, monta({{"c", 0, 0, 10, 10}})));
    // The boxes overlap by size alone, so the answer has to come from there being no frame,
    // whichever sprite is asked.
    vazio.Width = vazio.Height = 10;  // a size left over, without frames
    EXPECT_FALSE(a.Colide(vazio));
    EXPECT_FALSE(vazio.Colide(a));
}

// --- drawing on a stage ---------------------------------------------------------------------

class TzSpritePalco : public ::testing::Test {
  protected:
    void SetUp() override {
        box.DefineDC(&host);
        box.SetBounds(0, 0, 640, 480);
        // A 4 x 3 frame: the key (top-left, 1) also at (2, 1); the rest 16 * y + x + 1.
        FrameBruto f = Quadro("F", 4, 3);
        // The width of 4 needs no padding, so index 4 + 2 is row 1, column 2. Giving it the key's
        // value puts a hole inside the picture, off its centre, where mirroring visibly moves it.
        f.pixels[4 + 2] = 1;
        ASSERT_TRUE(Carrega(s, MontaSpr({f}).bytes));
        s.Left = 10;
        s.Top = 20;
        Fundo(200);
        box.CopiaParaTela();
    }
    // Writes straight to the surface bytes, past the stage's own drawing, so no changed area is
    // recorded by it.
    void Fundo(uint8_t cor) {
        std::memset(box.Superficie().Bits(), cor,
                    static_cast<size_t>(box.Superficie().Width()) * box.Superficie().Height());
    }
    uint8_t Px(int x, int y) const { return box.Superficie().Pixel(x, y); }
    // What the frame shows at frame column x, row y, or -1 where it is the key.
    static int Quadro43(int x, int y) {
        // An int is returned because a pixel may hold any byte value; -1 cannot be mistaken for a
        // colour.
        return (x == 0 && y == 0) || (x == 2 && y == 1) ? -1 : 16 * y + x + 1;
    }

    // The clock is declared before the box because the box is constructed from it; members are
    // destroyed in reverse order, so clock and host both outlive the box.
    RelogioManual relogio;
    HostNulo host;
    TzBox box{relogio};
    TzSprite s;
};

TEST_F(TzSpritePalco, OpacoTransparenteEEspelhado) {
    struct Caso {
        bool transparente, espelhado;
    };
    for (const Caso c :
         {Caso{false, false}, Caso{true, false}, Caso{true, true}, Caso{false, true}}) {
        Fundo(200);
        // Begins each round with no area pending, so the single area counted below comes from this
        // draw.
        box.CopiaParaTela();
        s.DefineTransparente(c.transparente);
        s.DefineEspelhado(c.espelhado);
        ASSERT_TRUE(s.Alterado);
        s.Desenha(box);
        EXPECT_FALSE(s.Alterado);
        EXPECT_EQ(s.UltimaArea, (Retangulo{10, 20, 4, 3}));
        ASSERT_EQ(box.NumAreas(), 1);
        EXPECT_EQ(box.Area(0), (Retangulo{10, 20, 4, 3}));
        // Mirroring only takes effect on a keyed draw.
        const bool vira = c.transparente && c.espelhado;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Across a width of 4, stage column 0 shows frame column 3 and stage column 3
                // shows frame column 0.
                const int fx = vira ? 3 - x : x;
                int esperado = Quadro43(fx, y);
                // A key pixel lets the background, 200, show through in a keyed draw, and is
                // copied as the plain colour 1 in an opaque one.
                if (esperado < 0) esperado = c.transparente ? 200 : 1;
                EXPECT_EQ(Px(10 + x, 20 + y), esperado)
                    << c.transparente << c.espelhado << " at " << x << "," << y;
            }
        }
        // These pixels lie just left of, right of and below the 4 x 3 area, and must keep the
        // background.
        EXPECT_EQ(Px(9, 20), 200);
        EXPECT_EQ(Px(14, 20), 200);
        EXPECT_EQ(Px(10, 23), 200);
    }
}

TEST_F(TzSpritePalco, EscondidoOuSemFramesNaoPinta) {
    s.Visible = false;
    s.Desenha(box);
    EXPECT_EQ(s.UltimaArea, Retangulo{});
    EXPECT_EQ(box.NumAreas(), 0);
    // A painted frame would have put 2 here, the value of its column 1 in row 0.
    EXPECT_EQ(Px(11, 20), 200);

    TzSprite vazio;
    // A size without frames must neither paint nor report an area.
    vazio.Width = vazio.Height = 5;
    vazio.Desenha(box);
    EXPECT_EQ(box.NumAreas(), 0);
    EXPECT_EQ(Px(0, 0), 200);
}

TEST_F(TzSpritePalco, PalcoCompoeUmEmprestadorEspelhadoNaBorda) {
    auto b = std::make_unique<TzSprite>();
    b->UsaFramesDe(s);
    b->AchaFrame("F");
    b->DefineTransparente(true);
    b->DefineEspelhado(true);
    b->Left = 638;  // two columns on the stage: the mirrored picture's columns 0 and 1
    b->Top = 0;
    // The box now owns the borrower; the plain pointer serves to read its area after the
    // composition.
    TzSprite* p = box.Adiciona(std::move(b));
    box.Fundo.Preenche(7);
    box.Redesenha();
    // Column 638 shows frame column 3, which in row 1 is 16 + 3 + 1 = 20; column 639 shows frame
    // column 2, which in row 2 is 32 + 2 + 1 = 35.
    EXPECT_EQ(box.Superficie().Pixel(638, 1), Quadro43(3, 1));
    EXPECT_EQ(box.Superficie().Pixel(639, 1), 7) << "frame column 2 of row 1 is the key";
    EXPECT_EQ(box.Superficie().Pixel(639, 2), Quadro43(2, 2));
    EXPECT_EQ(box.Superficie().Pixel(637, 1), 7);
    // The recorded area is not clipped to the stage: it keeps the full width of 4 although only
    // two columns fit.
    EXPECT_EQ(p->UltimaArea, (Retangulo{638, 0, 4, 3}));
    // The lender was never on the stage and still owns its frames.
    EXPECT_EQ(s.NumFrames(), 1);
}

}  // namespace
}  // namespace tz
