/*
 * Checks the bookkeeping of a graphic object that has no picture of its own: its defaults, its
 * changed flag and the area it was last drawn in. Drawing on a TzBox clears the flag and records
 * the area; a draw while hidden empties that area, and showing the object fills it again at once.
 * A second test composes a real stage, moves a block and reads pixels back to see its old place
 * erased. The last sends input events to an object without handlers.
 */
#include "engine/TzObjetoGrafico.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/TzBox.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "util/Bloco.h"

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
    o.DefineVisivel(false);
    o.Desenha(box);
    EXPECT_EQ(o.UltimaArea, (Retangulo{}));
    o.DefineVisivel(true);
    EXPECT_EQ(o.UltimaArea, (Retangulo{100, 100, 50, 40})) << "showing takes the current place";
}

// Shown while it is still drawn, an object keeps the area it was drawn in: the next update
// erases its old picture there, and draws it where it is now.
TEST(TzObjetoGrafico, MostrarOQueAindaEstaDesenhadoApagaOndeEstava) {
    struct Caso {
        const char* nome;
        bool escondeAntes;
    };
    for (const Caso c : {Caso{"visível e movido", false}, Caso{"escondido e mostrado", true}}) {
        SCOPED_TRACE(c.nome);
        RelogioManual relogio;
        HostNulo host{640, 480};
        TzBox box(relogio);
        box.DefineDC(&host);
        box.SetBounds(0, 0, 640, 480);
        box.Fundo.Preenche(1);
        // The stage takes ownership; the plain pointer stays usable as long as the box lives.
        teste::Bloco* b = box.Adiciona(std::make_unique<teste::Bloco>(300, 200, 40, 20, 9));
        box.Redesenha();
        if (c.escondeAntes) b->DefineVisivel(false);
        // The block covered 300..339 by 200..219 and now covers 220..259 by 150..169, so (310,
        // 210) lies only in the old place and (230, 160) only in the new one.
        b->Left = 220;
        b->Top = 150;
        b->DefineVisivel(true);
        box.AtualizaTodos();
        EXPECT_EQ(box.Superficie().Pixel(310, 210), 1) << "the old place shows the background";
        EXPECT_EQ(box.Superficie().Pixel(230, 160), 9);
        EXPECT_EQ(b->UltimaArea, (Retangulo{220, 150, 40, 20}));
    }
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
