/*
 * Drives a stage with made-up mouse, keyboard-target and clock input and checks the events its
 * objects receive, the cursor it shows and the hints it opens. A test places objects on a 640 x
 * 480 stage, dispatches input in stage coordinates, then compares the shared log, where handlers
 * append in call order, with the expected sequence. Cursor and hint results are read from the null
 * host, which stands in for the window. Time moves when a test advances the manual clock, so hint
 * delays are exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/TzBox.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "util/Bloco.h"

namespace tz {
namespace {

using teste::Bloco;

class MouseTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        box.DefineDC(&host);
        box.SetBounds(0, 0, 640, 480);
    }
    // An object that writes down every event it receives, with its name.
    Bloco* Objeto(const std::string& nome, int32_t x, int32_t y, int32_t w, int32_t h) {
        // The stage takes ownership; the raw pointer returned is good for as long as the object
        // stays in the stage's layer.
        Bloco* b = box.Adiciona(std::make_unique<Bloco>(x, y, w, h, 2));
        // The log entry carries the button and then the shift state: "A.down0/9" is the left
        // button with the flags 9 that the host reported.
        b->OnMouseDown = [this, nome](TzObjetoGrafico&, int botao, uint32_t shift, int32_t,
                                      int32_t) {
            log.push_back(nome + ".down" + std::to_string(botao) + "/" + std::to_string(shift));
        };
        b->OnMouseUp = [this, nome](TzObjetoGrafico&, int, uint32_t, int32_t, int32_t) {
            log.push_back(nome + ".up");
        };
        b->OnClick = [this, nome](TzObjetoGrafico&) { log.push_back(nome + ".click"); };
        b->OnDblClick = [this, nome](TzObjetoGrafico&) { log.push_back(nome + ".dbl"); };
        b->OnMouseEnter = [this, nome](TzObjetoGrafico&) { log.push_back(nome + ".enter"); };
        b->OnMouseLeave = [this, nome](TzObjetoGrafico&) { log.push_back(nome + ".leave"); };
        return b;
    }

    RelogioManual relogio;
    HostNulo host;
    // Declared after the clock because members are built in declaration order and the stage takes
    // the clock in its constructor.
    TzBox box{relogio};
    std::vector<std::string> log;
};

// Point (60, 60) lies in both objects. Hover and cursor go to B alone, the topmost, while press
// and release reach A first and then B. Each object gets its click straight after its own release,
// before the next object sees the release.
TEST_F(MouseTeste, ObjetosSobrepostosRecebemOToqueDeBaixoParaCima) {
    Bloco* a = Objeto("A", 0, 0, 100, 100);
    Bloco* b = Objeto("B", 50, 50, 100, 100);
    b->Cursor = -101;
    // The press carries no shift argument; the stage takes the modifiers from the host, and they
    // come back as the 9 in the log.
    host.Teclas = teclas::ssShift | teclas::ssLeft;
    box.DespachaMouseMove(60, 60);
    EXPECT_EQ(box.ObjetoSobMouse(), b);
    EXPECT_EQ(host.CursorAtual, -101);
    box.DespachaMouseDown(mbLeft, 60, 60);
    box.DespachaMouseUp(mbLeft, 60, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"B.enter", "A.down0/9", "B.down0/9", "A.up", "A.click",
                                             "B.up", "B.click"}));
    EXPECT_FALSE(a->Pressionado);
}

// A click needs press and release on the same object. A release elsewhere still clears the pressed
// state, though the pressed object is not told of it: no "A.up" is logged for either release.
TEST_F(MouseTeste, SoltarForaCancelaOClique) {
    Bloco* a = Objeto("A", 0, 0, 10, 10);
    Objeto("B", 20, 0, 10, 10);
    box.DespachaMouseDown(mbRight, 5, 5);
    EXPECT_TRUE(a->Pressionado);
    box.DespachaMouseUp(mbRight, 100, 100);  // off every object
    EXPECT_FALSE(a->Pressionado);
    box.DespachaMouseDown(mbLeft, 5, 5);
    box.DespachaMouseUp(mbLeft, 25, 5);  // onto B: B has the release, nobody the click
    EXPECT_FALSE(a->Pressionado);
    EXPECT_EQ(log, (std::vector<std::string>{"A.down1/0", "A.down0/0", "B.up"}));
}

// Follows the Windows message order, where the second press arrives as a double click. It does not
// mark the object as pressed, so the release after it gives "A.up" without a second click.
TEST_F(MouseTeste, CliqueDuploNaoMexeNoPressionado) {
    Objeto("A", 0, 0, 10, 10);
    box.DespachaMouseDown(mbLeft, 1, 1);
    box.DespachaMouseUp(mbLeft, 1, 1);
    box.DespachaDblClick(1, 1);
    box.DespachaMouseUp(mbLeft, 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.down0/0", "A.up", "A.click", "A.dbl", "A.up"}));
}

TEST_F(MouseTeste, InvisivelNaoRecebeNada) {
    Bloco* a = Objeto("A", 0, 0, 10, 10);
    a->Visible = false;
    box.DespachaMouseMove(5, 5);
    box.DespachaMouseDown(mbLeft, 5, 5);
    box.DespachaMouseUp(mbLeft, 5, 5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(box.ObjetoSobMouse(), nullptr);
}

// A 5 pixel object at 10 covers 10 to 14: position plus size minus one is the last point inside,
// and 15 is already out.
TEST_F(MouseTeste, LimitesDoObjetoSaoInclusivos) {
    Objeto("A", 10, 10, 5, 5);
    for (auto [x, y, dentro] : {std::tuple{10, 10, true},
                                {14, 14, true},
                                {15, 14, false},
                                {14, 15, false},
                                {9, 10, false}}) {
        box.DespachaMouseMove(x, y);
        EXPECT_EQ(box.ObjetoSobMouse() != nullptr, dentro) << x << "," << y;
    }
}

TEST_F(MouseTeste, CursorPadraoEsaidaFechaADica) {
    box.DefineCursorPadrao(0);
    Bloco* a = Objeto("A", 0, 0, 10, 10);
    a->Cursor = -103;
    a->ShowHint = true;
    a->Hint = "Ajuda ";
    box.AtivaDicas(true);
    box.DespachaMouseMove(5, 5);
    EXPECT_EQ(host.CursorAtual, -103);
    relogio.Avanca(1200);
    ASSERT_TRUE(host.DicaAtual.Visivel);
    // Leaving for empty stage does three things at once: the leave event, the return to the
    // default cursor 0 and the closing of the hint.
    box.DespachaMouseMove(300, 300);
    EXPECT_EQ(log.back(), "A.leave");
    EXPECT_EQ(host.CursorAtual, 0);
    EXPECT_FALSE(host.DicaAtual.Visivel);
}

TEST_F(MouseTeste, CursorZeroDeixaOCursorComoEsta) {
    Bloco* a = Objeto("A", 0, 0, 10, 10);
    Objeto("B", 20, 0, 10, 10);
    a->Cursor = -100;
    box.DespachaMouseMove(5, 5);
    // Straight from A to B, which sets no cursor, so A's -100 stays. Moving to empty stage would
    // have brought back the default instead.
    box.DespachaMouseMove(25, 5);
    EXPECT_EQ(host.CursorAtual, -100);
    box.DespachaMouseMove(26, 5);  // staying on B: nothing happens again
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.enter"), 1);
}

TEST_F(MouseTeste, MudarOCursorDoObjetoSobOMouseValeNaHora) {
    Bloco* a = Objeto("A", 0, 0, 10, 10);
    Bloco* b = Objeto("B", 20, 0, 10, 10);
    box.DespachaMouseMove(5, 5);
    const int processamentos = host.Processamentos;
    a->DefineCursor(-102);
    EXPECT_EQ(host.CursorAtual, -102);
    EXPECT_GT(host.Processamentos, processamentos);
    b->DefineCursor(-100);
    EXPECT_EQ(host.CursorAtual, -102) << "only the hovered object's cursor shows";
    // A zero set explicitly on the hovered object does reach the host, unlike entering an object
    // whose cursor is zero.
    a->DefineCursor(0);
    EXPECT_EQ(host.CursorAtual, 0);
}

TEST_F(MouseTeste, ObjetoQueSurgeSobOMouseParadoFicaSobOMouse) {
    box.Left = 100;
    box.Top = 50;
    host.Mouse = {105, 55};  // parent-window coordinates: stage point (5, 5)
    // Built by hand because the enter event fires inside Adiciona: handler and cursor have to be
    // in place before the object joins the stage.
    auto a = std::make_unique<Bloco>(0, 0, 10, 10, 2);
    a->Cursor = -103;
    bool entrou = false;
    a->OnMouseEnter = [&](TzObjetoGrafico&) { entrou = true; };
    Bloco* p = box.Adiciona(std::move(a));
    EXPECT_TRUE(entrou);
    EXPECT_EQ(box.ObjetoSobMouse(), p);
    EXPECT_EQ(host.CursorAtual, -103);
}

// Hints are counted in 300 ms ticks and open on the fourth tick after the move. A move just before
// a tick waits about 900 ms, one just after it about 1200 ms.
TEST_F(MouseTeste, DicaApareceEntre900E1200msUmaSoVez) {
    box.Left = 80;
    box.Top = 60;
    Bloco* a = Objeto("A", 100, 200, 50, 50);
    a->ShowHint = true;
    a->Hint = "Vista do centro ";
    a->PosDica = {20, -5};
    box.AtivaDicas(true);
    relogio.Avanca(150);  // the mouse arrives between two ticks
    box.DespachaMouseMove(110, 210);
    // The clock now stands at 900 ms since hints were enabled, so the ticks at 300, 600 and 900
    // have followed the move made at 150.
    relogio.Avanca(150 + 600);  // three ticks since the move
    EXPECT_FALSE(host.DicaAtual.Visivel);
    relogio.Avanca(300);  // the fourth tick: 1050 ms after the move
    ASSERT_TRUE(host.DicaAtual.Visivel);
    EXPECT_EQ(host.DicaAtual.Texto, "Vista do centro ");
    // The hint is placed from the object's corner, not from the mouse: object position plus stage
    // position plus PosDica, giving (200, 255).
    EXPECT_EQ(host.DicaAtual.X, 100 + 80 + 20);
    EXPECT_EQ(host.DicaAtual.Y, 200 + 60 - 5);
    // The text has 16 characters, the trailing space included, at 6 pixels each plus 5 of margin:
    // 101.
    EXPECT_EQ(host.DicaAtual.Largura, 6 * 16 + 5);
    EXPECT_EQ(host.DicaAtual.Altura, 13 + 3);
    relogio.Avanca(3000);
    EXPECT_EQ(host.DicasMostradas, 1);

    box.AtivaDicas(false);
    EXPECT_FALSE(host.DicaAtual.Visivel);
    relogio.Avanca(3000);
    EXPECT_EQ(host.DicasMostradas, 1);
}

// Without a mouse: Tab goes over the objects a click or a hint reaches in reading order (rows
// from the top, each from the left), wrapping round; Shift+Tab backwards; the hint comes as
// if the mouse had rested there, and Enter clicks what the press reaches at that point.
TEST_F(MouseTeste, AlvosSemMouseEmOrdemDeLeitura) {
    Bloco* baixo = Objeto("baixo", 10, 300, 50, 50);
    Bloco* direita = Objeto("direita", 400, 12, 40, 40);
    Bloco* esquerda = Objeto("esquerda", 20, 10, 40, 40);  // same row: its top is above the middle
    Bloco* enfeite = Objeto("enfeite", 200, 200, 20, 20);
    enfeite->OnClick = nullptr;  // neither a click nor a hint: a decoration
    Bloco* dica = Objeto("dica", 300, 300, 20, 20);
    dica->OnClick = nullptr;
    dica->ShowHint = true;
    dica->Hint = "Só uma dica";
    Bloco* escondido = Objeto("escondido", 0, 400, 20, 20);
    escondido->Visible = false;
    Bloco* coberto = Objeto("coberto", 500, 400, 20, 20);
    // Spans 495 to 524 by 395 to 424 and is added later, so it lies above "coberto", which then
    // has no free point to offer as a target.
    Objeto("tampa", 495, 395, 30, 30)->OnClick = nullptr;  // covers it whole
    Bloco* meioCoberto = Objeto("meioCoberto", 100, 420, 40, 40);
    Bloco* tampa2 = Objeto("tampa2", 100, 420, 30, 40);  // leaves its right strip free
    tampa2->OnClick = nullptr;
    (void)coberto;
    EXPECT_EQ(box.Alvos(),
              (std::vector<TzObjetoGrafico*>{esquerda, direita, baixo, dica, meioCoberto}));
    // The cover takes columns 100 to 129, so the point chosen has to fall in the free strip from
    // 130 to 139.
    const auto ponto = box.PontoDoAlvo(*meioCoberto);
    ASSERT_TRUE(ponto);
    EXPECT_GE(ponto->X, 130);
    // Listing targets and asking for their points must leave the hover state untouched.
    EXPECT_EQ(box.ObjetoSobMouse(), nullptr);
    (void)escondido;

    box.AtivaDicas(true);
    std::vector<TzObjetoGrafico*> visitados;
    // Six steps over five targets: with nothing hovered the first step lands on the first target,
    // and the sixth shows the wrap.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(box.VaiParaAlvo(false));
        visitados.push_back(box.ObjetoSobMouse());
    }
    EXPECT_EQ(visitados, (std::vector<TzObjetoGrafico*>{esquerda, direita, baixo, dica, meioCoberto,
                                                        esquerda}));
    ASSERT_TRUE(box.VaiParaAlvo(true));
    EXPECT_EQ(box.ObjetoSobMouse(), meioCoberto);
    ASSERT_TRUE(box.VaiParaAlvo(true));
    EXPECT_EQ(box.ObjetoSobMouse(), dica);
    relogio.Avanca(1200);
    ASSERT_TRUE(host.DicaAtual.Visivel);
    EXPECT_EQ(host.DicaAtual.Texto, "Só uma dica");
    ASSERT_TRUE(box.VaiParaAlvo(true));
    EXPECT_FALSE(host.DicaAtual.Visivel) << "leaving the spot closes its hint";

    // Drops the enter and leave entries of the walk, leaving just what the click on "baixo", the
    // current target, produces.
    log.clear();
    EXPECT_TRUE(box.ClicaAlvo());
    EXPECT_EQ(log, (std::vector<std::string>{"baixo.down0/0", "baixo.up", "baixo.click"}));
}

TEST_F(MouseTeste, SemAlvosTabENterNaoFazemNada) {
    EXPECT_FALSE(box.VaiParaAlvo(false));
    EXPECT_FALSE(box.ClicaAlvo());
    // Starts at x 700 on a stage 640 wide, so it has a click handler but no point that can be
    // reached.
    Objeto("fora", 700, 10, 20, 20);  // off the stage
    EXPECT_FALSE(box.VaiParaAlvo(true));
    EXPECT_TRUE(log.empty());
}

TEST_F(MouseTeste, SemShowHintNaoHaDica) {
    Objeto("A", 0, 0, 10, 10)->Hint = "x";
    box.AtivaDicas(true);
    box.DespachaMouseMove(5, 5);
    relogio.Avanca(5000);
    EXPECT_EQ(host.DicasMostradas, 0);
}

TEST_F(MouseTeste, LimpaObjetosVoltaAoCursorPadrao) {
    box.DefineCursorPadrao(-2);
    Objeto("A", 0, 0, 10, 10)->Cursor = -101;
    box.DespachaMouseMove(5, 5);
    // The hovered object goes away without a mouse move, so the stage itself has to forget it and
    // restore the default cursor, here -2.
    box.LimpaObjetos();
    EXPECT_EQ(box.ObjetoSobMouse(), nullptr);
    EXPECT_EQ(host.CursorAtual, -2);
    EXPECT_EQ(box.NumObjetos(), 0);
}

// A handler may not clear the layer the stage is walking; a destructor's RetiraObjetos does:
// the objects leave the layer at once, the walk visits none of them again, and they are freed
// only when the stage is no longer in use (their handler is still running).
TEST_F(MouseTeste, RetiraObjetosNumPercursoSoltaOsObjetosAoFimDoUso) {
    struct Sonda : teste::Bloco {
        using Bloco::Bloco;
        // Writes through the pointer without a check, so the flag must be set before the object
        // can die, and the object must die before the test's local flag does.
        ~Sonda() override { *liberado = true; }
        bool* liberado = nullptr;
    };
    bool liberado = false;
    auto sonda = std::make_unique<Sonda>(0, 0, 10, 10, 2);
    sonda->liberado = &liberado;
    Sonda* a = box.Adiciona(std::move(sonda));
    // Same place as A but above it: B gives the cursor, while A, lower in the layer, gets the
    // release first and can empty the layer before B's turn.
    Objeto("B", 0, 0, 10, 10)->Cursor = -101;
    int liberacoes = 0;
    box.AoLiberar = [&] { ++liberacoes; };
    a->OnClick = [&](TzObjetoGrafico&) {
        EXPECT_THROW(box.LimpaObjetos(), ErroUso);
        EXPECT_EQ(box.NumObjetos(), 2);
        {
            // A nested use inside the one held by the running dispatch. Its end frees nothing,
            // because the outer use is still open; the checks after this block confirm it.
            const TzBox::Uso uso(box);
            box.RetiraObjetos();
        }
        EXPECT_EQ(box.NumObjetos(), 0);
        EXPECT_EQ(box.ObjetoSobMouse(), nullptr);
        EXPECT_FALSE(liberado);
        EXPECT_TRUE(box.EmUso());
        log.push_back("A.click");
    };
    box.DespachaMouseMove(5, 5);
    EXPECT_EQ(host.CursorAtual, -101);
    log.clear();
    // The move above may count as a use too; from here on the count covers just the press and the
    // release. The nested use adds none, hence 2.
    liberacoes = 0;
    box.DespachaMouseDown(0, 5, 5);
    box.DespachaMouseUp(0, 5, 5);
    // B, after A in the layer, saw the press but neither the release nor the click.
    EXPECT_EQ(log, (std::vector<std::string>{"B.down0/0", "A.click"}));
    EXPECT_TRUE(liberado);
    EXPECT_FALSE(box.EmUso());
    EXPECT_EQ(liberacoes, 2);  // after the press, and after the release
    EXPECT_EQ(host.CursorAtual, box.CursorPadrao());
}

}  // namespace
}  // namespace tz
