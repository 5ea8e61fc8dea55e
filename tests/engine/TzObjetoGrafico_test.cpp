/*
 * Checks a bare graphic object with no stage or callbacks attached, driving it through the base
 * Desenha with a manually clocked box. Desenha clears Alterado and records in UltimaArea the
 * rectangle the object occupied, so the order of setters and draws matters.
 */
#include "engine/TzObjetoGrafico.h"

#include <gtest/gtest.h>

#include "engine/TzBox.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"

namespace tz {
namespace {

TEST(TzObjetoGrafico, EstadoInicialEDesenhoBase) {
    RelogioManual relogio;
    TzBox box(relogio);
    TzObjetoGrafico o;
    EXPECT_TRUE(o.Visible);
    EXPECT_EQ(o.Area(), (Retangulo{0, 0, 0, 0}));
    EXPECT_EQ(o.PosDica, (Ponto{10, 10}));
    EXPECT_EQ(o.NumFrames(), 1);
    o.DefineFrame(5);
    EXPECT_TRUE(o.Alterado);
    o.Desenha(box);
    EXPECT_FALSE(o.Alterado);
    EXPECT_EQ(o.UltimaArea, (Retangulo{0, 0, 0, 0}));

    o.Left = 100;
    o.Top = 100;
    o.Width = 50;
    o.Height = 40;
    o.Desenha(box);
    EXPECT_EQ(o.UltimaArea, (Retangulo{100, 100, 50, 40}));
    // UltimaArea is checked only after the next Desenha, which empties it for a hidden object;
    // showing again refills it without a draw.
    o.DefineVisivel(false);
    o.Desenha(box);
    EXPECT_EQ(o.UltimaArea, (Retangulo{}));
    o.DefineVisivel(true);
    EXPECT_EQ(o.UltimaArea, (Retangulo{100, 100, 50, 40})) << "showing takes the current place";
}

TEST(TzObjetoGrafico, SemCallbacksRecebeTudoEmSilencio) {
    TzObjetoGrafico o;
    o.MouseMove(o, 0, 1, 1);
    o.MouseDown(o, mbLeft, 0, 1, 1);
    o.MouseUp(o, mbLeft, 0, 1, 1);
    o.Click(o);
    o.DblClick(o);
    o.MouseEnter(o);
    o.MouseLeave(o);
    o.DefineCursor(-101);  // not on a stage: only stored
    EXPECT_EQ(o.Cursor, -101);
}

}  // namespace
}  // namespace tz
