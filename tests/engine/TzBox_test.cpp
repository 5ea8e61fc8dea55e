/*
 * Checks how TzBox composes the stage and keeps its list of changed rectangles. Redesenha and the
 * Atualiza methods draw background and objects onto an off-screen surface; CopiaParaTela then
 * sends the marked areas to the host and empties the list. Several tests call Redesenha and
 * CopiaParaTela first for that reason, so that the areas they compare come from the step under
 * test alone. HostNulo records the transfers and the resulting screen pixels.
 */
#include "engine/TzBox.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/Erros.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "util/Bloco.h"

namespace tz {
namespace {

using teste::Bloco;

class PalcoTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        box.DefineDC(&host);
        box.SetBounds(0, 0, 640, 480);
        std::vector<EntradaPaleta> cores(256);
        // Index i becomes red i, green 255 - i, blue 7, so a screen pixel tells which index was
        // drawn; the background's 1 shows as {1, 254, 7}.
        for (int i = 0; i < 256; ++i)
            cores[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 0};
        box.Paleta.DefineCores(cores.data(), 256);
        box.AplicaPaleta();
        box.Fundo.Preenche(1);
    }
    std::vector<Retangulo> Areas() const {
        std::vector<Retangulo> a;
        for (int i = 0; i < box.NumAreas(); ++i) a.push_back(box.Area(i));
        return a;
    }

    RelogioManual relogio;
    HostNulo host{800, 600};
    TzBox box{relogio};
};

TEST_F(PalcoTeste, MarcaAreaJuntaSoComAUltima) {
    box.MarcaArea(10, 10, 20, 20);
    // The squares cover 10 to 29 and 25 to 34 on both axes; their union is 10 to 34, so 25 wide.
    box.MarcaArea(25, 25, 10, 10);
    EXPECT_EQ(Areas(), (std::vector<Retangulo>{{10, 10, 25, 25}}));
    box.MarcaArea(0, 0, 5, 5);
    EXPECT_EQ(box.NumAreas(), 2);
    box.MarcaArea(12, 12, 3, 3);  // overlaps the first entry only: appended
    EXPECT_EQ(box.NumAreas(), 3);
    box.MarcaArea(0, 0, 0, 50);
    box.MarcaArea(0, 0, 50, 0);
    EXPECT_EQ(box.NumAreas(), 3) << "an empty rectangle changes nothing";

    box.CopiaParaTela();
    box.MarcaArea(10, 10, 20, 20);
    box.MarcaArea(29, 10, 5, 5);  // sharing one column is no overlap
    EXPECT_EQ(box.NumAreas(), 2);
}

TEST_F(PalcoTeste, ListaCheiaJuntaTudoSemPerderArea) {
    // Alternating between x 0 and 300 keeps neighbours in the list from overlapping, so no mark
    // merges and the list fills up.
    for (int i = 0; i < TzBox::MaxAreas; ++i) box.MarcaArea((i % 2) * 300, i, 1, 1);
    ASSERT_EQ(box.NumAreas(), TzBox::MaxAreas);
    box.MarcaArea(600, 470, 5, 5);
    // The new mark reaches 605 across and the earlier ones reach 500 down, past the 480-row stage:
    // marks stay unclipped until CopiaParaTela.
    EXPECT_EQ(Areas(), (std::vector<Retangulo>{{0, 0, 605, 500}}));
}

TEST_F(PalcoTeste, RedesenhaFazUmaTransferenciaInteira) {
    box.Left = 80;
    box.Top = 60;
    box.Redesenha();
    box.CopiaParaTela();
    ASSERT_EQ(host.Transferencias.size(), 1u);
    EXPECT_EQ(host.Transferencias[0], (HostNulo::Transferencia{0, 0, 640, 480, 80, 60}));
    EXPECT_EQ(host.PixelTela(80, 60), (HostNulo::Rgb{1, 254, 7}));
    EXPECT_EQ(box.NumAreas(), 0);
}

TEST_F(PalcoTeste, CopiaParaTelaRecortaAsMarcasAoPalco) {
    box.MarcaArea(-10, -10, 20, 20);
    box.MarcaArea(630, 470, 50, 50);
    // Wholly outside the stage, so it yields no transfer; the two above keep only their 10 x 10
    // corners inside.
    box.MarcaArea(700, 0, 5, 5);
    box.CopiaParaTela();
    ASSERT_EQ(host.Transferencias.size(), 2u);
    EXPECT_EQ(host.Transferencias[0], (HostNulo::Transferencia{0, 0, 10, 10, 0, 0}));
    EXPECT_EQ(host.Transferencias[1], (HostNulo::Transferencia{630, 470, 10, 10, 630, 470}));
}

TEST_F(PalcoTeste, AtualizaAlteradosDescartaMarcasPendentes) {
    box.Adiciona(std::make_unique<Bloco>(0, 0, 10, 10, 5));
    box.Redesenha();
    // The full-stage mark from Redesenha is dropped, not shown: a caller who wants it on screen
    // must call CopiaParaTela first.
    box.AtualizaAlterados();
    EXPECT_EQ(box.NumAreas(), 0);
}

TEST_F(PalcoTeste, EsconderEApagarUmaVez) {
    Bloco* b = box.Adiciona(std::make_unique<Bloco>(100, 100, 50, 40, 9));
    box.Redesenha();
    box.CopiaParaTela();
    EXPECT_EQ(box.Superficie().Pixel(100, 100), 9);
    b->DefineVisivel(false);
    box.AtualizaTodos();
    EXPECT_EQ(Areas(), (std::vector<Retangulo>{{100, 100, 50, 40}}));
    EXPECT_EQ(box.Superficie().Pixel(100, 100), 1);
    box.CopiaParaTela();
    box.AtualizaTodos();
    EXPECT_EQ(box.NumAreas(), 0) << "a second update erases nothing";
}

TEST_F(PalcoTeste, MoverJuntaLugarVelhoENovo) {
    Bloco* b = box.Adiciona(std::make_unique<Bloco>(100, 100, 20, 20, 9));
    box.Redesenha();
    box.CopiaParaTela();
    b->Left += 4;
    box.AtualizaTodos();
    // Old columns 100 to 119 and new columns 104 to 123 merge into one area 24 wide.
    EXPECT_EQ(Areas(), (std::vector<Retangulo>{{100, 100, 24, 20}}));
    EXPECT_EQ(box.Superficie().Pixel(101, 100), 1);
    EXPECT_EQ(box.Superficie().Pixel(104, 100), 9);
}

TEST_F(PalcoTeste, AtualizaAlteradosSoRedesenhaOsAlterados) {
    Bloco* a = box.Adiciona(std::make_unique<Bloco>(0, 0, 20, 20, 3));
    Bloco* b = box.Adiciona(std::make_unique<Bloco>(10, 10, 20, 20, 4));
    box.Redesenha();
    a->MarcaAlterado();
    const int desenhosB = b->Desenhos;
    box.AtualizaAlterados();
    EXPECT_EQ(b->Desenhos, desenhosB);
    // the unchanged object lost the part the changed one was drawn over
    EXPECT_EQ(box.Superficie().Pixel(15, 15), 3);
}

TEST_F(PalcoTeste, CamadaFixaGuardaEDevolveOFundo) {
    box.Fundo.Pixel(5, 5) = 77;
    auto* fixo = box.AdicionaFixo(std::make_unique<Bloco>(0, 0, 10, 10, 8));
    EXPECT_EQ(box.FundoLimpo.Pixel(5, 5), 77) << "the background is saved first";
    box.Redesenha();
    EXPECT_EQ(box.Fundo.Pixel(5, 5), 8) << "the fixed layer is painted into the background";
    EXPECT_EQ(box.Superficie().Pixel(5, 5), 8);

    // a changed fixed object is recomposed by AtualizaTodos
    fixo->Left = 20;
    fixo->MarcaAlterado();
    // Clears the full-stage mark, so the areas compared below are just the object's old and new
    // places, which do not touch.
    box.CopiaParaTela();
    box.AtualizaTodos();
    EXPECT_EQ(box.Fundo.Pixel(5, 5), 77);
    EXPECT_EQ(box.Fundo.Pixel(25, 5), 8);
    EXPECT_EQ(box.Superficie().Pixel(5, 5), 77);
    EXPECT_EQ(Areas(), (std::vector<Retangulo>{{0, 0, 10, 10}, {20, 0, 10, 10}}));

    box.LimpaFixos();
    EXPECT_EQ(box.NumFixos(), 0);
    EXPECT_EQ(box.Fundo.Pixel(5, 5), 77);
    EXPECT_EQ(box.Fundo.Pixel(25, 5), 1);
    // With no fixed objects left the saved background is not needed, and its picture shrinks to a
    // width of 10.
    EXPECT_EQ(box.FundoLimpo.Width(), 10);
}

TEST_F(PalcoTeste, MesmosLimitesNaoLimpamOFundo) {
    box.Fundo.Pixel(3, 3) = 42;
    // Only the position changes here, so the pictures stay; the narrower width below recreates
    // them and the background comes back as 0.
    box.SetBounds(80, 0, 640, 480);
    EXPECT_EQ(box.Fundo.Pixel(3, 3), 42);
    EXPECT_EQ(box.Left, 80);
    box.SetBounds(80, 0, 320, 480);
    EXPECT_EQ(box.Fundo.Width(), 320);
    EXPECT_EQ(box.Fundo.Pixel(3, 3), 0);
    EXPECT_EQ(box.Superficie().Width(), 320u);
}

TEST_F(PalcoTeste, TabelasCheiasLevantamErroClaro) {
    for (int i = 0; i < TzBox::MaxObjetos; ++i)
        box.Adiciona(std::make_unique<Bloco>(0, 0, 1, 1, 2));
    try {
        box.Adiciona(std::make_unique<Bloco>(0, 0, 1, 1, 2));
        FAIL();
    } catch (const ErroUso& e) {
        EXPECT_NE(std::string(e.what()).find("400"), std::string::npos);
    }
    EXPECT_EQ(box.NumObjetos(), TzBox::MaxObjetos);
    for (int i = 0; i < TzBox::MaxFixos; ++i)
        box.AdicionaFixo(std::make_unique<Bloco>(0, 0, 1, 1, 2));
    EXPECT_THROW(box.AdicionaFixo(std::make_unique<Bloco>(0, 0, 1, 1, 2)), ErroUso);
}

TEST_F(PalcoTeste, MudancaDePaletaRefazATabelaDaSuperficie) {
    box.Paleta.DefineBrilho(-50);
    // Entry 100 is red 100, green 155, blue 7; minus 50 gives 50 and 105, and blue stops at 0.
    // CorTabela lists blue first. Index 1 becomes {0, 204, 0} on screen in the same way.
    EXPECT_EQ(box.Superficie().TabelaCores()[100], (CorTabela{0, 105, 50, 0}));
    box.Redesenha();
    box.CopiaParaTela();
    EXPECT_EQ(host.PixelTela(0, 0), (HostNulo::Rgb{0, 204, 0}));
}

TEST_F(PalcoTeste, LimparDuranteODespachoEUmErro) {
    auto* b = box.Adiciona(std::make_unique<Bloco>(0, 0, 10, 10, 2));
    bool lancou = false;
    b->OnClick = [&](TzObjetoGrafico&) {
        try {
            // The running handler belongs to an object the box owns; clearing now would destroy it
            // in the middle of its call, so the box refuses.
            box.LimpaObjetos();
        } catch (const ErroUso&) {
            lancou = true;
        }
    };
    box.DespachaMouseDown(mbLeft, 5, 5);
    box.DespachaMouseUp(mbLeft, 5, 5);
    EXPECT_TRUE(lancou);
    EXPECT_EQ(box.NumObjetos(), 1);
}

TEST(TzBox, SemJanelaNaoHaSuperficie) {
    RelogioManual relogio;
    TzBox box(relogio);
    EXPECT_FALSE(box.TemSuperficie());
    EXPECT_THROW(box.Redesenha(), ErroUso);
    // Passing null is enough to let the box compose without a window; before any DefineDC call
    // Redesenha throws.
    box.DefineDC(nullptr);  // composes without showing
    box.SetBounds(0, 0, 64, 48);
    box.Redesenha();
    box.CopiaParaTela();
    EXPECT_EQ(box.NumAreas(), 0);
}

}  // namespace
}  // namespace tz
