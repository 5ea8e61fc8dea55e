/*
 * Shows the viewer small files made on the spot and checks the result as screen pixels, title or
 * error text. Files go to a temporary folder and are opened with Abre; keys go straight to
 * TeclaAbaixo, and movie time moves only through the manual clock, so the tests never really wait.
 * As the frames are filled with a single palette index, one pixel tells which frame is showing and
 * at what brightness.
 */
#include "tools/visualizador/Visualizador.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/Teclado.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/ServicoTextoNulo.h"
#include "util/Temporario.h"

namespace tz {
namespace {

using Rgb = HostNulo::Rgb;

// Index i is (i, 2i, 100) except four bright marks the overlay's colours are matched to.
std::vector<EntradaPaleta> Cores() {
    std::vector<EntradaPaleta> c(256);
    // The second component wraps above index 127: 200 gives 400 mod 256 = 144. The test frames use
    // indices up to 31, where it is plainly 2i.
    for (int i = 0; i < 256; ++i)
        c[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), 100, 0};
    c[250] = {255, 255, 0, 0};
    c[251] = {255, 0, 255, 0};
    c[252] = {255, 255, 255, 0};
    c[253] = {0, 0, 0, 0};
    return c;
}

TzBMP Cheio(int32_t w, int32_t h, uint8_t indice) {
    TzBMP b(w, h);
    b.Preenche(indice);
    return b;
}

// The viewer is built from host, relogio and texto, so they must stay declared before it: members
// are constructed in this order and destroyed in reverse.
class VisualizadorTeste : public ::testing::Test {
  protected:
    RelogioManual relogio;
    HostNulo host;
    ServicoTextoNulo texto;
    Visualizador vis{host, relogio, texto};
    teste::PastaTemporaria pasta;
    std::vector<EntradaPaleta> cores = Cores();
};

TEST_F(VisualizadorTeste, BitmapNaSuaPaletaEBrilho) {
    GravaBMP(pasta / "Quadro.BMP", Cheio(64, 48, 20), cores.data(), 256);
    ASSERT_TRUE(vis.Abre(pasta / "Quadro.BMP")) << vis.Erro();
    // Centred on the 640 x 480 stage, the 64 x 48 bitmap covers x 288 to 351 and y 216 to 263.
    EXPECT_EQ(host.PixelTela(320, 240), (Rgb{20, 40, 100})) << "in the middle of the stage";
    EXPECT_EQ(host.PixelTela(10, 10), (Rgb{0, 0, 100})) << "around it: index 0";
    vis.TeclaAbaixo(vk::VK_F3, 0);
    EXPECT_EQ(host.PixelTela(320, 240), (Rgb{10, 30, 90}));
    // The first press left the brightness at -10; eight more steps of 10 would reach -90, but it
    // stops at -50.
    for (int i = 0; i < 8; ++i) vis.TeclaAbaixo(vk::VK_F3, 0);
    EXPECT_EQ(vis.Palco().Paleta.Brilho(), -50);
    vis.TeclaAbaixo(vk::VK_F5, 0);
    EXPECT_EQ(host.PixelTela(320, 240), (Rgb{20, 40, 100}));
    vis.TeclaAbaixo(vk::VK_F4, 0);
    EXPECT_EQ(host.PixelTela(320, 240), (Rgb{30, 50, 110}));
    EXPECT_NE(vis.Titulo().find("brilho 10"), std::string::npos);
}

TEST_F(VisualizadorTeste, SpriteQuadroAQuadroComPontosERetangulos) {
    // Named variables, because the frames hold the bitmaps' addresses and GravaSPR still needs
    // them.
    const TzBMP a = Cheio(40, 20, 30), b = Cheio(20, 20, 31);
    const std::vector<FrameSpr> frames = {
        {"ANDA_0", &a, {{"corpo", {2, 3, 12, 10}}}, {{"0", {20, 10}}}},
        {"ANDA_1", &b, {}, {}},
    };
    GravaSPR(pasta / "menino.spr", "menino", cores.data(), 256, frames);
    ASSERT_TRUE(vis.Abre(pasta / "menino.spr")) << vis.Erro();
    EXPECT_EQ(vis.NumQuadros(), 2);
    EXPECT_NE(vis.Titulo().find("quadro 1 de 2 (ANDA_0)"), std::string::npos) << vis.Titulo();
    // The 40 x 20 frame in the middle: (300, 230).
    EXPECT_EQ(host.PixelTela(336, 249), (Rgb{30, 60, 100}));
    EXPECT_EQ(host.PixelTela(305, 237), (Rgb{255, 255, 0})) << "the rectangle's name";
    // With the frame at (300, 230), the rectangle {2, 3, 12, 10} starts at (302, 233). Its right
    // and bottom edges are not part of it, so its last pixel is (300 + 12 - 1, 230 + 10 - 1) =
    // (311, 239). The point {20, 10} lands on (320, 240).
    EXPECT_EQ(host.PixelTela(302, 233), (Rgb{255, 255, 0})) << "the rectangle's corner";
    EXPECT_EQ(host.PixelTela(311, 239), (Rgb{255, 255, 0})) << "right and bottom exclusive";
    EXPECT_EQ(host.PixelTela(320, 240), (Rgb{255, 0, 255})) << "the point";
    EXPECT_EQ(host.PixelTela(323, 240), (Rgb{255, 0, 255}));
    EXPECT_EQ(host.PixelTela(4, 4), (Rgb{0, 0, 0})) << "the top line's cell";

    vis.TeclaAbaixo(vk::VK_RIGHT, 0);
    EXPECT_EQ(vis.QuadroAtual(), 1);
    // The second frame is 20 x 20 and so starts at (310, 230), which leaves (302, 233) outside it,
    // on the index 0 background.
    EXPECT_EQ(host.PixelTela(315, 235), (Rgb{31, 62, 100}));
    EXPECT_EQ(host.PixelTela(302, 233), (Rgb{0, 0, 100})) << "the old frame's marks are gone";
    vis.TeclaAbaixo(vk::VK_RIGHT, 0);
    EXPECT_EQ(vis.QuadroAtual(), 1) << "stays at the last";
    vis.TeclaAbaixo(vk::VK_HOME, 0);
    EXPECT_EQ(vis.QuadroAtual(), 0);
}

TEST_F(VisualizadorTeste, FilmeA67msPorQuadroComPausa) {
    // Full-stage frames, so (100, 100) always falls inside the picture.
    const std::vector<TzBMP> quadros = {Cheio(640, 480, 5), Cheio(640, 480, 6), Cheio(640, 480, 7)};
    GravaZmv(pasta / "filme.zmv", quadros, cores.data(), 256);
    ASSERT_TRUE(vis.Abre(pasta / "filme.zmv")) << vis.Erro();
    EXPECT_EQ(host.PixelTela(100, 100), (Rgb{5, 10, 100}));
    // One millisecond short of the 67 a frame lasts; the next single millisecond must bring the
    // second frame.
    relogio.Avanca(66);
    EXPECT_EQ(host.PixelTela(100, 100), (Rgb{5, 10, 100}));
    relogio.Avanca(1);
    EXPECT_EQ(host.PixelTela(100, 100), (Rgb{6, 12, 100}));

    vis.TeclaAbaixo(vk::VK_SPACE, 0);
    EXPECT_TRUE(vis.Pausado());
    relogio.Avanca(300);
    EXPECT_EQ(host.PixelTela(100, 100), (Rgb{6, 12, 100}));
    vis.TeclaAbaixo(vk::VK_RIGHT, 0);
    EXPECT_EQ(host.PixelTela(100, 100), (Rgb{7, 14, 100})) << "a step while paused";
    vis.TeclaAbaixo(vk::VK_F4, 0);
    EXPECT_EQ(host.PixelTela(100, 100), (Rgb{17, 24, 110})) << "a redraw keeps the frame";
    vis.TeclaAbaixo(vk::VK_SPACE, 0);
    // The step had reached the last of the three frames, so the next tick wraps to index 5, (5,
    // 10, 100), shown with the brightness of 10 still on.
    relogio.Avanca(67);
    EXPECT_EQ(host.PixelTela(100, 100), (Rgb{15, 20, 110})) << "the movie starts over";
}

TEST_F(VisualizadorTeste, ArquivosQueNaoPodeMostrarDizemPorque) {
    struct Caso {
        std::string arquivo, conteudo, trecho;
    };
    const Caso casos[] = {
        {"nao_existe.bmp", "", "nao_existe.bmp"},
        {"curto.bmp", "BM\x10", "não é um bitmap"},
        {"lixo.spr", "SPR100\x01", "não é um arquivo de sprite"},
        {"lixo.zmv", "zmv?", "não é um filme"},
        {"texto.txt", "x", "Tipo de arquivo desconhecido"},
    };
    for (const Caso& c : casos) {
        // An empty conteudo means the file is not written at all, which gives the missing file
        // case. The stream is a temporary, closed at the end of this statement, so the bytes are
        // on disc before Abre reads them.
        if (!c.conteudo.empty()) std::ofstream(pasta / c.arquivo, std::ios::binary) << c.conteudo;
        // A new viewer for each case, so an error text left by the case before cannot satisfy the
        // check.
        Visualizador v(host, relogio, texto);
        EXPECT_FALSE(v.Abre(pasta / c.arquivo));
        EXPECT_NE(v.Erro().find(c.trecho), std::string::npos) << c.arquivo << ": " << v.Erro();
    }
}

}  // namespace
}  // namespace tz
