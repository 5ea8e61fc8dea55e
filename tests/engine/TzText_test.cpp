/*
 * Checks how TzText draws on a TzBox: cell size, nearest palette colours, erasing of the old cell,
 * transparency, hiding and clipping at the edges. The fixture gives the stage a palette with a few
 * known entries and paints the background, then each test adds texts through NovoTexto, changes
 * them and calls AtualizaTodos. Results are read from the stage's surface as palette indices, with
 * sizes taken from the null text service so that no real font is involved.
 */
#include "engine/TzText.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/TzBox.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/ServicoTextoNulo.h"
#include "util/Bloco.h"

namespace tz {
namespace {

// A palette where only three entries are near black, white and red, none of them exactly.
constexpr uint8_t Escuro = 3, Claro = 7, Vermelhao = 9, Fundo = 1, Sprite = 2;

class TextoTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        box.DefineDC(&host);
        box.SetBounds(0, 0, 640, 480);
        // The filler colour is far from black, white and red, so a text that asks for one of these
        // must end up at the entry prepared for it.
        std::vector<EntradaPaleta> cores(256, EntradaPaleta{128, 0, 128, 0});
        cores[Escuro] = {10, 10, 10, 0};
        cores[Claro] = {250, 250, 250, 0};
        cores[Vermelhao] = {200, 30, 30, 0};
        cores[Fundo] = {0, 0, 200, 0};
        cores[Sprite] = {0, 200, 0, 0};
        box.Paleta.DefineCores(cores.data(), 256);
        box.AplicaPaleta();
        box.Fundo.Preenche(Fundo);
        box.Redesenha();
        // Done last, so that the areas a test counts come from its own updates.
        box.CopiaParaTela();
    }
    // The stage owns the text; the pointer returned is just for the test to work with.
    TzText* NovoTexto(int32_t x, int32_t y) {
        auto t = std::make_unique<TzText>(servico);
        t->Left = x;
        t->Top = y;
        return box.Adiciona(std::move(t));
    }
    uint8_t Px(int32_t x, int32_t y) const { return box.Superficie().Pixel(x, y); }

    RelogioManual relogio;
    HostNulo host;
    TzBox box{relogio};
    ServicoTextoNulo servico;
};

TEST_F(TextoTeste, NovoTextoEPretoSobreBrancoNasCoresMaisProximas) {
    TzText* t = NovoTexto(100, 50);
    EXPECT_EQ(t->Texto, "Text");
    EXPECT_TRUE(t->Alterado);
    EXPECT_EQ(t->Font.Size(), 8);
    box.AtualizaTodos();

    const int32_t lc = ServicoTextoNulo::LarguraCaractere(t->Font);
    // The default "Text" has four characters, each one cell wide.
    EXPECT_EQ(t->Width, 4 * lc);
    EXPECT_EQ(t->Height, ServicoTextoNulo::Altura(t->Font));
    EXPECT_EQ(t->UltimaArea, (Retangulo{100, 50, t->Width, t->Height}));
    EXPECT_FALSE(t->Alterado);
    // Row 52 is the cell's row 2, where glyphs have ink; row 50 is its blank top row.
    EXPECT_EQ(Px(100, 52), Escuro) << "glyph";
    EXPECT_EQ(Px(100 + lc - 1, 52), Claro) << "the gap between characters is the cell";
    EXPECT_EQ(Px(100, 50), Claro) << "top row of the cell";
    EXPECT_EQ(Px(99, 52), Fundo);
    EXPECT_EQ(Px(100 + t->Width, 52), Fundo);

    box.CopiaParaTela();
    EXPECT_EQ(host.PixelTela(100, 52), (HostNulo::Rgb{10, 10, 10}));
    EXPECT_EQ(host.PixelTela(100, 50), (HostNulo::Rgb{250, 250, 250}));
}

TEST_F(TextoTeste, TextoMaisLongoApagaACelulaVelhaEMarcaANova) {
    TzText* t = NovoTexto(10, 10);
    t->Font.Color = cores::clRed;
    t->CorFundo = cores::clBlack;
    t->DefineTexto("ab");
    box.AtualizaTodos();
    // Ends the first round, so the area checked further down belongs to the second update.
    box.CopiaParaTela();
    const int32_t lc = ServicoTextoNulo::LarguraCaractere(t->Font);

    t->DefineTexto("a");
    t->Font.Style = estilos::fsBold;  // wider characters
    box.AtualizaTodos();
    // Measured again because the width depends on the style.
    const int32_t lcNegrito = ServicoTextoNulo::LarguraCaractere(t->Font);
    ASSERT_GT(lcNegrito, lc);
    EXPECT_EQ(t->Width, lcNegrito);
    EXPECT_EQ(Px(10, 12), Vermelhao);
    EXPECT_EQ(Px(10 + lcNegrito - 1, 12), Escuro);
    EXPECT_EQ(Px(10 + 2 * lc - 2, 12), Fundo) << "the old, wider cell is erased";
    ASSERT_EQ(box.NumAreas(), 1);
    // The old cell is 2 * lc wide and contains the new one, which starts at the same place, so a
    // single area covers both.
    EXPECT_EQ(box.Area(0), (Retangulo{10, 10, 2 * lc, t->Height})) << "old and new place";

    t->DefineTexto("");
    box.AtualizaTodos();
    EXPECT_EQ(t->Width, 0);
    // The bold cell lies inside the area already listed, and nothing was copied to the screen in
    // between.
    EXPECT_EQ(box.NumAreas(), 1) << "an empty text marks only the old cell";
    EXPECT_EQ(t->UltimaArea.Width, 0);
}

TEST_F(TextoTeste, TransparenteDeixaVerOFixoEntreAsLetras) {
    box.AdicionaFixo(std::make_unique<teste::Bloco>(0, 0, 200, 40, Sprite));
    // Paints the fixed block onto the surface before the text is laid over it.
    box.Redesenha();
    TzText* t = NovoTexto(20, 5);
    t->Transparente = true;
    t->DefineTexto("x x");
    box.AtualizaTodos();
    const int32_t lc = ServicoTextoNulo::LarguraCaractere(t->Font);
    EXPECT_EQ(Px(20, 7), Escuro);
    EXPECT_EQ(Px(20 + lc, 7), Sprite) << "the blank";
    EXPECT_EQ(Px(20 + lc - 1, 7), Sprite) << "the gap";
    EXPECT_EQ(Px(20, 5), Sprite) << "the cell's top row";
}

TEST_F(TextoTeste, OcultoNaoDesenhaEGuardaSuaArea) {
    TzText* t = NovoTexto(30, 30);
    box.AtualizaTodos();
    // Kept for comparison: hiding erases the text from the surface, but the recorded area stays,
    // and the changed mark remains set because nothing was drawn.
    const Retangulo antes = t->UltimaArea;
    t->DefineVisivel(false);
    t->MarcaAlterado();
    box.AtualizaTodos();
    EXPECT_EQ(t->UltimaArea, antes);
    EXPECT_TRUE(t->Alterado);
    EXPECT_EQ(Px(30, 32), Fundo);
}

TEST_F(TextoTeste, CelulaForaDaSuperficieDesenhaSoAParteDentro) {
    // Four columns and five rows of this cell are on the stage. The second text starts at (-5,
    // -3), so stage pixel (0, 0) is its column 5, row 3.
    TzText* t = NovoTexto(636, 475);
    t->DefineTexto("WWWW");
    TzText* u = NovoTexto(-5, -3);
    u->DefineTexto("WWWW");
    box.AtualizaTodos();
    EXPECT_EQ(Px(636, 477), Escuro);
    EXPECT_EQ(Px(0, 0), Escuro);
}

}  // namespace
}  // namespace tz
