/*
 * Checks the rules for which pointer is shown, whether it is shown, and what the game's own
 * pointers look like. EstadoCursor is tested alone, on the choice between control, application and
 * default ids and on the show count. CursorNulo is then joined to a TzBox through a shared
 * HostNulo, so that a mouse move reaches it as an object's cursor. The drawn figures are tested
 * last, by sampling pixels rather than comparing whole images.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/TzBox.h"
#include "platform/EstadoCursor.h"
#include "platform/FiguraCursor.h"
#include "platform/null/CursorNulo.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "util/Bloco.h"

namespace tz {
namespace {

using namespace cursores;

// Each row uses a fresh EstadoCursor, so nothing carries over. The last row shows that the
// application's id also wins off the stage, where the control's id has no say.
TEST(EstadoCursor, PrecedenciaEntreAplicacaoPalcoEBorda) {
    struct Caso {
        int16_t controle, aplicacao;
        bool sobre;
        int16_t efetivo;
    };
    const Caso casos[] = {
        {crEmFrente, crDefault, true, crEmFrente},     // the stage's cursor over the stage
        {crEmFrente, crHourGlass, true, crHourGlass},  // the application's overrides it
        {crEmFrente, crArrow, true, crArrow},          // any id but crDefault overrides
        {crEmFrente, crDefault, false, crDefault},     // off the stage: the window's own
        {crDefault, crDefault, true, crDefault},      {crProibido, crEsquerda, false, crEsquerda},
    };
    for (const Caso& c : casos) {
        EstadoCursor e;
        e.DefineCursorControle(c.controle);
        e.DefineCursorAplicacao(c.aplicacao);
        e.DefineSobreControle(c.sobre);
        EXPECT_EQ(e.Efetivo(), c.efetivo) << c.controle << " " << c.aplicacao << " " << c.sobre;
    }
}

// The count starts at 0 and the pointer shows while it is 0 or more, so shows and hides must
// balance: 0, -1 (hidden), 0, 1, 0.
TEST(EstadoCursor, ContagemEscondeAbaixoDeZero) {
    EstadoCursor e;
    EXPECT_TRUE(e.Visivel());
    EXPECT_EQ(e.MostraPonteiro(false), -1);
    EXPECT_FALSE(e.Visivel());
    EXPECT_EQ(e.MostraPonteiro(true), 0);
    EXPECT_TRUE(e.Visivel());
    EXPECT_EQ(e.MostraPonteiro(true), 1);
    EXPECT_EQ(e.MostraPonteiro(false), 0);
    EXPECT_TRUE(e.Visivel()) << "one hide after two shows leaves it shown";
}

TEST(CursorNulo, AmpulhetaDaAplicacaoSobreOCursorDoObjeto) {
    RelogioManual relogio;
    HostNulo host;
    TzBox box(relogio);
    box.DefineDC(&host);
    box.SetBounds(0, 0, 640, 480);
    auto* b = box.Adiciona(std::make_unique<teste::Bloco>(10, 10, 20, 20, 1));
    b->Cursor = crEmFrente;
    CursorNulo cursor(host);
    // The point (15, 15) lies inside the block at (10, 10) of size 20 by 20, so the box reports
    // that object's cursor to the host.
    box.DespachaMouseMove(15, 15);
    EXPECT_EQ(cursor.Mostrado(), crEmFrente);
    cursor.DefineCursorAplicacao(crHourGlass);
    EXPECT_EQ(cursor.Mostrado(), crHourGlass);
    // The change must be remembered even while it has no visible effect: once the application goes
    // back to crDefault, the new id appears without another mouse move.
    b->DefineCursor(crProibido);
    EXPECT_EQ(cursor.Mostrado(), crHourGlass) << "the object's change waits under the hourglass";
    cursor.DefineCursorAplicacao(crDefault);
    EXPECT_EQ(cursor.Mostrado(), crProibido);
}

TEST(FiguraCursor, QuatroCursoresComPontaNoHotSpot) {
    struct Caso {
        int16_t id;
        int hx, hy;
        int dx, dy;  // where the arrow points
    };
    // Y grows downwards, so a direction of (0, -1) points up and its hot spot sits on row 0.
    const Caso casos[] = {{crProibido, 11, 0, 0, -1},
                          {crDireita, 23, 11, 1, 0},
                          {crEsquerda, 0, 12, -1, 0},
                          {crEmFrente, 11, 0, 0, -1}};
    FiguraCursor emFrente, proibido;
    ASSERT_TRUE(FiguraCursor::Desenha(crEmFrente, emFrente));
    ASSERT_TRUE(FiguraCursor::Desenha(crProibido, proibido));
    for (const Caso& c : casos) {
        FiguraCursor f;
        ASSERT_TRUE(FiguraCursor::Desenha(c.id, f));
        EXPECT_EQ(f.HotX, c.hx);
        EXPECT_EQ(f.HotY, c.hy);
        EXPECT_TRUE(f.Branco(c.hx, c.hy)) << c.id << ": the hot spot is on the white rim";
        EXPECT_FALSE(f.Opaco(31, 31)) << "outside the badge";
        EXPECT_FALSE(f.Opaco(0, 0));
        EXPECT_TRUE(f.Branco(11, 11)) << "the arrow crosses the centre";
        // The arrow's head: wide just on the tip's side of the centre, narrow on the other.
        int frente = 0, tras = 0;
        // Counts white pixels along two 13-pixel lines across the arrow, one 4 pixels from the
        // centre towards the tip and one 6 pixels behind it. For crDireita they are columns 15 and
        // 5, both over rows 5 to 17.
        for (int k = -6; k <= 6; ++k) {
            const int px = 11 + c.dx * 4 + (c.dy != 0 ? k : 0);
            const int py = 11 + c.dy * 4 + (c.dx != 0 ? k : 0);
            const int qx = 11 - c.dx * 6 + (c.dy != 0 ? k : 0);
            const int qy = 11 - c.dy * 6 + (c.dx != 0 ? k : 0);
            frente += f.Branco(px, py);
            tras += f.Branco(qx, qy);
        }
        // The head must be at least 4 pixels wider than the shaft, so a figure drawn the wrong way
        // round fails.
        EXPECT_GT(frente, tras + 3) << c.id;
    }
    // These two share the hot spot and the direction, so the loop above cannot tell them apart;
    // the pixels must.
    int diferentes = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) diferentes += emFrente.Branco(x, y) != proibido.Branco(x, y);
    EXPECT_GT(diferentes, 20) << "the no-entry bar";

    // An id without a drawn figure returns false and must leave the caller's figure as it was.
    FiguraCursor intacta;
    intacta.HotX = 5;
    EXPECT_FALSE(FiguraCursor::Desenha(crArrow, intacta));
    EXPECT_EQ(intacta.HotX, 5);
}

}  // namespace
}  // namespace tz
