#include "platform/qt/JanelaPalco.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBitmap>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/TzBox.h"
#include "platform/FiguraCursor.h"
#include "platform/null/RelogioManual.h"
#include "platform/qt/JanelaDica.h"
#include "platform/qt/TeclasQt.h"

namespace tz {
namespace {

QImage Captura(JanelaPalco& j) {
    return j.screen()->grabWindow(j.winId()).toImage();
}

// A 4 x 2 picture in a 3-colour table: index 3 lies past the table.
struct Quadro {
    std::vector<uint8_t> bits = {0, 1, 2, 3, 2, 1, 0, 1};
    CorTabela tabela[3] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 255, 255, 0}};
    ImagemIndexada Imagem() const { return {bits.data(), 4, 4, 2, tabela, 3}; }
};

TEST(JanelaPalco, TransferenciaChegaATelaSemVoltarAoLaco) {
    JanelaPalco j(false, {640, 480});
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    const Quadro q;
    // No event loop runs between the transfer and the capture, as in a busy wait.
    j.Transfere(q.Imagem(), 0, 0, 4, 2, 100, 200);
    j.Apresenta();
    const QImage tela = Captura(j);
    EXPECT_EQ(tela.pixel(100, 200), qRgb(255, 0, 0)) << "blue, green, red in the table";
    EXPECT_EQ(tela.pixel(101, 200), qRgb(0, 255, 0));
    EXPECT_EQ(tela.pixel(100, 201), qRgb(255, 255, 255));
    EXPECT_EQ(tela.pixel(103, 200), qRgb(0, 0, 0)) << "an index past the table shows black";
    EXPECT_EQ(tela.pixel(99, 200), qRgb(0, 0, 0));

    // Part of a block past the window's edge is cut, not written out of bounds.
    j.Transfere(q.Imagem(), 1, 0, 3, 2, 638, 479);
    j.Apresenta();
    EXPECT_EQ(Captura(j).pixel(638, 479), qRgb(0, 255, 0));
}

TEST(JanelaPalco, GeometriaDaApresentacao) {
    struct Caso {
        bool ampliada;
        TamanhoHost area;
        int w, h;
        QRect esperada;
        QPoint cantoDoPalco;  // the logical point at the presented rectangle's corner
    };
    const Caso casos[] = {
        {true, {640, 480}, 640, 480, {0, 0, 640, 480}, {0, 0}},
        {true, {640, 480}, 1300, 1000, {10, 20, 1280, 960}, {0, 0}},  // the largest whole factor
        {true, {640, 480}, 2560, 1440, {320, 0, 1920, 1440}, {0, 0}},
        {true, {640, 480}, 320, 300, {0, 30, 320, 240}, {0, 0}},  // smaller: a fraction
        {true, {640, 480}, 400, 200, {67, 0, 266, 200}, {0, 0}},
        // A screen-sized parent with the stage centred in it: the zoom is on the stage.
        {true, {1920, 1080}, 1920, 1080, {320, 60, 1280, 960}, {640, 300}},
        // No factor of 2 fits: a fraction fills the height.
        {true, {1366, 768}, 1366, 768, {171, 0, 1024, 768}, {363, 144}},
        {true, {1000, 400}, 1000, 400, {233, 0, 533, 400}, {180, -40}},  // a fraction
        // The original presentation: the whole area at 1:1 in the middle.
        {false, {640, 480}, 800, 600, {80, 60, 640, 480}, {0, 0}},
        {false, {1920, 1080}, 1920, 1080, {0, 0, 1920, 1080}, {0, 0}},
    };
    for (const Caso& c : casos) {
        JanelaPalco j(c.ampliada, c.area);
        j.resize(c.w, c.h);
        j.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
        EXPECT_EQ(j.AreaApresentada(), c.esperada) << c.w << " x " << c.h;
        const PontoHost p = j.ParaLogico(c.esperada.topLeft());
        EXPECT_EQ(QPoint(p.X, p.Y), c.cantoDoPalco) << c.w << " x " << c.h;
    }
}

TEST(JanelaPalco, AmpliadaCadaPixelViraUmBlocoEOMouseVoltaAoPixel) {
    JanelaPalco j(true, {640, 480});
    j.resize(1300, 1000);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    const Quadro q;
    j.Transfere(q.Imagem(), 0, 0, 4, 2, 5, 7);
    j.Apresenta();
    const QImage tela = Captura(j);
    for (const QPoint p : {QPoint(20, 34), QPoint(21, 35)})
        EXPECT_EQ(tela.pixel(p), qRgb(255, 0, 0));
    EXPECT_EQ(tela.pixel(22, 34), qRgb(0, 255, 0));
    EXPECT_EQ(tela.pixel(19, 34), qRgb(0, 0, 0));
    EXPECT_EQ(tela.pixel(9, 20), qRgb(0, 0, 0)) << "the border";

    EXPECT_EQ(j.ParaLogico({20, 34}).X, 5);
    EXPECT_EQ(j.ParaLogico({21, 35}).Y, 7);
    EXPECT_EQ(j.ParaLogico({1289, 979}).X, 639);
    EXPECT_EQ(j.ParaLogico({9, 19}).X, -1) << "left of the stage maps outside it";
    EXPECT_EQ(j.ParaLogico({9, 19}).Y, -1);
    EXPECT_EQ(j.ParaJanela(5, 7, 4, 2), QRect(20, 34, 8, 4));
}

// The picture each window pixel must show, by the presentation's own definition: the logical
// pixel it maps back to, black outside the area.
int ComparaComReferencia(JanelaPalco& j, const QImage& logica) {
    const QImage tela = Captura(j).convertToFormat(QImage::Format_RGB32);
    int erradas = 0;
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x) {
            const PontoHost l = j.ParaLogico({x, y});
            const QRgb esperado =
                logica.rect().contains(l.X, l.Y) ? logica.pixel(l.X, l.Y) : qRgb(0, 0, 0);
            if (tela.pixel(x, y) != esperado && ++erradas <= 3)
                ADD_FAILURE() << "window pixel " << x << "," << y << " (logical " << l.X << ","
                              << l.Y << "): " << std::hex << tela.pixel(x, y) << " for "
                              << esperado;
        }
    return erradas;
}

TEST(JanelaPalco, ApresentacaoIgualAEscalaDeReferenciaPixelAPixel) {
    struct Caso {
        bool ampliada;
        TamanhoHost area;
        int w, h;
        double fator;
        int wDepois, hDepois;  // resized after the transfers
    };
    const Caso casos[] = {
        {true, {640, 480}, 1280, 960, 2.0, 1024, 768},
        {true, {640, 480}, 1920, 1440, 3.0, 1280, 960},
        {true, {640, 480}, 1024, 768, 1.6, 1920, 1440},
        // The area wider than the stage, shown around it; blocks cut by the window's edge.
        {true, {700, 480}, 1283, 960, 2.0, 1923, 1440},
        {true, {660, 480}, 1923, 1440, 3.0, 1283, 960},
        {true, {1366, 768}, 1366, 768, 1.6, 1920, 1080},
        {false, {640, 480}, 800, 600, 1.0, 600, 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << c.area.Largura << " x " << c.area.Altura << " in " << c.w << " x " << c.h);
        JanelaPalco j(c.ampliada, c.area);
        j.resize(c.w, c.h);
        j.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
        ASSERT_DOUBLE_EQ(j.AreaApresentada().width() / (c.ampliada ? 640.0 : c.area.Largura),
                         c.fator);
        // An area-sized picture in a table of 200 colours (indices past it show black),
        // handed over in rectangles of odd sizes, a few per frame; then a part again through
        // another table.
        const int W = c.area.Largura, H = c.area.Altura;
        std::vector<uint8_t> bits(static_cast<size_t>(W) * H);
        uint32_t semente = 12345;
        for (uint8_t& b : bits)
            b = static_cast<uint8_t>((semente = semente * 1103515245u + 12345u) >> 24);
        std::vector<CorTabela> tabela(200), outra(256);
        for (int k = 0; k < 200; ++k)
            tabela[k] = {uint8_t(k * 5), uint8_t(255 - k), uint8_t(k * 37), 0};
        for (int k = 0; k < 256; ++k) outra[k] = {uint8_t(k), uint8_t(k * 3), uint8_t(99), 0};
        QImage logica(W, H, QImage::Format_RGB32);
        auto transfere = [&](const std::vector<CorTabela>& t, int x, int y, int w, int h) {
            j.Transfere({bits.data(), W, W, H, t.data(), int32_t(t.size())}, x, y, w, h, x, y);
            for (int yy = y; yy < y + h; ++yy)
                for (int xx = x; xx < x + w; ++xx) {
                    const uint8_t i = bits[size_t(yy) * W + xx];
                    const CorTabela k = i < t.size() ? t[i] : CorTabela{};
                    logica.setPixel(xx, yy, qRgb(k.Vermelho, k.Verde, k.Azul));
                }
        };
        // The whole area first, which the window keeps in the picture's own indices while the
        // table stays; the rectangles below keep to it, and the other table turns it into
        // colours.
        transfere(tabela, 0, 0, W, H);
        j.Apresenta();
        EXPECT_EQ(ComparaComReferencia(j, logica), 0) << "the whole area";
        const int xs[] = {0, 1, 37, 38, W / 2 - 1, W / 2 + 30, W - 3, W};
        const int ys[] = {0, 5, 6, H / 2 - 7, H / 2, H - 1, H};
        int n = 0;
        for (size_t a = 0; a + 1 < std::size(ys); ++a)
            for (size_t b = 0; b + 1 < std::size(xs); ++b) {
                transfere(tabela, xs[b], ys[a], xs[b + 1] - xs[b], ys[a + 1] - ys[a]);
                if (++n % 5 == 0) j.Apresenta();
            }
        // Overlapping rectangles in another table, all in one frame: the window paints their
        // union.
        for (int k = 0; k < 40; ++k) {
            const auto sorteio = [&](int n) {
                return static_cast<int>((semente = semente * 1103515245u + 12345u) >> 16) % n;
            };
            const int x = sorteio(W), y = sorteio(H);
            transfere(outra, x, y, std::min(1 + sorteio(90), W - x),
                      std::min(1 + sorteio(70), H - y));
        }
        j.Apresenta();
        EXPECT_EQ(ComparaComReferencia(j, logica), 0) << "overlapping rectangles";
        transfere(outra, W / 3 + 1, H / 3 + 2, W / 4 + 1, H / 5 + 3);
        j.Apresenta();
        EXPECT_EQ(ComparaComReferencia(j, logica), 0);
        // Rectangles adding up to more than their bounding box, which is painted whole: the
        // corners no transfer covered show what they showed.
        for (int k = 0; k < 3; ++k) transfere(tabela, 3, 4, 60, 60);
        transfere(tabela, 53, 54, 60, 60);
        j.Apresenta();
        EXPECT_EQ(ComparaComReferencia(j, logica), 0) << "a bounding box painted whole";
        EXPECT_EQ(j.ImagemLogica(), logica);
        // Another size shows the same picture again, from what the window kept.
        j.resize(c.wDepois, c.hDepois);
        QTest::qWait(20);
        EXPECT_EQ(ComparaComReferencia(j, logica), 0) << "after the resize";
        // Drawn at that size (which may show only part of the area) and back again.
        transfere(outra, 2, H - 40, W - 5, 31);
        j.Apresenta();
        j.resize(c.w, c.h);
        QTest::qWait(20);
        EXPECT_EQ(ComparaComReferencia(j, logica), 0) << "resized back";
        // A new table over the whole area, then a part in it.
        for (CorTabela& k : outra) k.Azul = static_cast<uint8_t>(k.Azul + 77);
        transfere(outra, 0, 0, W, H);
        transfere(outra, W / 5, H / 7, W / 2, H / 3);
        j.Apresenta();
        EXPECT_EQ(ComparaComReferencia(j, logica), 0) << "a new table over everything";
        EXPECT_EQ(j.ImagemLogica(), logica);
    }
}

// An object that records the mouse events it receives.
class Alvo : public TzObjetoGrafico {
  public:
    Alvo() {
        Left = 40, Top = 30, Width = 20, Height = 20;
        OnMouseDown = [this](TzObjetoGrafico&, int b, uint32_t s, int32_t x, int32_t y) {
            Eventos.push_back({'D', b, s, x, y});
        };
        OnMouseUp = [this](TzObjetoGrafico&, int b, uint32_t s, int32_t x, int32_t y) {
            Eventos.push_back({'U', b, s, x, y});
        };
        OnClick = [this](TzObjetoGrafico&) { Eventos.push_back({'C', 0, 0, 0, 0}); };
        OnDblClick = [this](TzObjetoGrafico&) { Eventos.push_back({'2', 0, 0, 0, 0}); };
        OnMouseMove = [this](TzObjetoGrafico&, uint32_t s, int32_t x, int32_t y) {
            Eventos.push_back({'M', 0, s, x, y});
        };
    }
    struct Evento {
        char tipo;
        int botao;
        uint32_t shift;
        int32_t x, y;
        friend bool operator==(const Evento&, const Evento&) = default;
    };
    std::vector<Evento> Eventos;
};

class PalcoNaJanela : public ::testing::Test {
  protected:
    void SetUp() override {
        // A 700 x 500 parent with the stage centred at (30, 10), shown twice as large: the
        // stage's place lands at (60, 20) of the window.
        janela.resize(1400, 1000);
        box.DefineDC(&janela);
        box.SetBounds(30, 10, 640, 480);
        janela.DefinePalco(&box);
        alvo = box.Adiciona(std::make_unique<Alvo>());
        alvo->Cursor = cursores::crEmFrente;
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    }
    // The window point at the middle of a stage pixel.
    static QPoint NaJanela(int x, int y) { return {60 + 2 * x + 1, 20 + 2 * y + 1}; }

    RelogioManual relogio;
    JanelaPalco janela{true, {700, 500}};
    TzBox box{relogio};
    Alvo* alvo = nullptr;
};

TEST_F(PalcoNaJanela, MouseChegaAoPalcoEmCoordenadasDoPalco) {
    using E = Alvo::Evento;
    QTest::mousePress(&janela, Qt::LeftButton, Qt::ShiftModifier, NaJanela(45, 35));
    QTest::mouseRelease(&janela, Qt::LeftButton, Qt::ShiftModifier, NaJanela(46, 36));
    QTest::mouseClick(&janela, Qt::RightButton, Qt::NoModifier, NaJanela(41, 31));
    const uint32_t s = teclas::ssShift;
    EXPECT_EQ(alvo->Eventos, (std::vector<E>{{'D', mbLeft, s | teclas::ssLeft, 45, 35},
                                             {'U', mbLeft, s, 46, 36},
                                             {'C', 0, 0, 0, 0},
                                             {'D', mbRight, teclas::ssRight, 41, 31},
                                             {'U', mbRight, 0, 41, 31},
                                             {'C', 0, 0, 0, 0}}));

    // A release off the stage still reaches it (the press captured the mouse): no click.
    alvo->Eventos.clear();
    QTest::mousePress(&janela, Qt::LeftButton, Qt::NoModifier, NaJanela(45, 35));
    QTest::mouseRelease(&janela, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(alvo->Eventos.size(), 1u);
    EXPECT_FALSE(alvo->Pressionado);

    alvo->Eventos.clear();
    QTest::mouseDClick(&janela, Qt::LeftButton, Qt::NoModifier, NaJanela(45, 35));
    ASSERT_FALSE(alvo->Eventos.empty());
    EXPECT_EQ(alvo->Eventos.back().tipo, '2');
}

TEST_F(PalcoNaJanela, CursorDoObjetoOPadraoForaDoPalcoEODaAplicacaoPorCima) {
    QTest::mouseMove(&janela, NaJanela(45, 35));
    EXPECT_EQ(box.ObjetoSobMouse(), alvo);
    ASSERT_EQ(janela.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(janela.cursor().hotSpot(), QPoint(11, 0));
    FiguraCursor f;
    ASSERT_TRUE(FiguraCursor::Desenha(cursores::crEmFrente, f));
    // An ARGB picture, not monochrome planes alone: Wayland shows only the former.
    const QImage figura = janela.cursor().pixmap().toImage();
    ASSERT_EQ(figura.size(), QSize(FiguraCursor::Lado, FiguraCursor::Lado));
    for (int y = 0; y < FiguraCursor::Lado; ++y)
        for (int x = 0; x < FiguraCursor::Lado; ++x) {
            const QRgb c = figura.pixel(x, y);
            ASSERT_EQ(qAlpha(c) == 255, f.Opaco(x, y)) << x << "," << y;
            if (f.Opaco(x, y)) {
                ASSERT_EQ(qGray(c) > 128, f.Branco(x, y)) << x << "," << y;
            }
        }

    janela.DefineCursorAplicacao(cursores::crHourGlass);
    EXPECT_EQ(janela.cursor().shape(), Qt::WaitCursor);
    janela.DefineCursorAplicacao(cursores::crDefault);
    EXPECT_EQ(janela.cursor().shape(), Qt::BitmapCursor);

    EXPECT_EQ(janela.MostraPonteiro(false), -1);
    EXPECT_EQ(janela.MostraPonteiro(false), -2);
    EXPECT_EQ(janela.cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(janela.MostraPonteiro(true), -1);
    EXPECT_EQ(janela.cursor().shape(), Qt::BlankCursor) << "still below 0";
    EXPECT_EQ(janela.MostraPonteiro(true), 0);
    EXPECT_EQ(janela.cursor().shape(), Qt::BitmapCursor);

    QTest::mouseMove(&janela, QPoint(3, 3));  // the black border, off the stage
    EXPECT_EQ(janela.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(box.ObjetoSobMouse(), alvo) << "the stage only hears moves over it";
}

TEST_F(PalcoNaJanela, DicaNoLugarENoTamanhoAmpliados) {
    const TamanhoHost t = janela.MedeDica("Volume ");
    EXPECT_GT(t.Largura, janela.MedeDica("Vol").Largura);
    EXPECT_EQ(t.Altura, janela.MedeDica("x").Altura);
    EXPECT_GT(t.Altura, 8);

    janela.MostraDica("Volume ", 100, 50, t.Largura + 5, t.Altura + 3);
    ASSERT_NE(janela.Dica(), nullptr);
    EXPECT_TRUE(janela.Dica()->isVisible());
    EXPECT_EQ(janela.Dica()->Texto(), "Volume ");
    EXPECT_EQ(janela.Dica()->geometry(), QRect(janela.mapToGlobal(QPoint(60 + 2 * 70, 20 + 2 * 40)),
                                               QSize(2 * (t.Largura + 5), 2 * (t.Altura + 3))));
    const QImage img = janela.Dica()->Imagem();
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0)) << "border";
    EXPECT_EQ(img.pixel(1, 1), qRgb(255, 255, 225));
    janela.EscondeDica();
    EXPECT_FALSE(janela.Dica()->isVisible());
}

// The window changes its size or place (F11, Alt+Enter, the window manager) with a hint open:
// the hint goes with its object at once, not at the next move of the mouse.
TEST_F(PalcoNaJanela, DicaSegueAJanelaQueMudaDeTamanhoOuDeLugar) {
    const TamanhoHost t = janela.MedeDica("Volume ");
    janela.MostraDica("Volume ", 100, 50, t.Largura + 5, t.Altura + 3);
    ASSERT_TRUE(janela.Dica()->isVisible());
    const auto esperado = [&] {
        return janela.ParaJanela(100, 50, t.Largura + 5, t.Altura + 3)
            .translated(janela.mapToGlobal(QPoint(0, 0)));
    };
    const QRect antes = janela.Dica()->geometry();
    janela.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(janela.Dica()->geometry(), esperado());
    EXPECT_NE(janela.Dica()->geometry(), antes);
    janela.move(janela.pos() + QPoint(37, 21));
    QApplication::processEvents();
    EXPECT_EQ(janela.Dica()->geometry(), esperado());
    // A hint that was closed stays closed.
    janela.EscondeDica();
    janela.resize(1400, 1000);
    QApplication::processEvents();
    EXPECT_FALSE(janela.Dica()->isVisible());
}

TEST_F(PalcoNaJanela, DicaDoObjetoApareceEntre900E1200msSobreEle) {
    alvo->ShowHint = true;
    alvo->Hint = "Peixe vivo ";
    box.AtivaDicas(true);
    QTest::mouseMove(&janela, NaJanela(45, 35));
    relogio.Avanca(899);
    EXPECT_TRUE(janela.Dica() == nullptr || !janela.Dica()->isVisible());
    relogio.Avanca(301);
    ASSERT_NE(janela.Dica(), nullptr);
    ASSERT_TRUE(janela.Dica()->isVisible());
    const TamanhoHost t = janela.MedeDica("Peixe vivo ");
    // At the object's corner plus the hint offset (10, 10), in the parent's layout, doubled.
    const QPoint canto = janela.mapToGlobal(NaJanela(40 + 10, 30 + 10) - QPoint(1, 1));
    EXPECT_EQ(janela.Dica()->geometry(),
              QRect(canto, QSize(2 * (t.Largura + 5), 2 * (t.Altura + 3))));
    QTest::mouseMove(&janela, NaJanela(300, 300));
    EXPECT_FALSE(janela.Dica()->isVisible()) << "off the object, the hint closes";
}

// A finger on the stage: a tap clicks; held for 500 ms it shows the hint at once and its
// lifting clicks nothing and closes the hint; a drag clicks nothing.
TEST_F(PalcoNaJanela, ToqueClicaSegurarMostraADicaArrastarNaoClica) {
    static QPointingDevice* const tela = QTest::createTouchDevice();
    alvo->ShowHint = true;
    alvo->Hint = "Peixe vivo ";
    box.AtivaDicas(true);
    const auto cliques = [&] {
        return std::count_if(alvo->Eventos.begin(), alvo->Eventos.end(),
                             [](const Alvo::Evento& e) { return e.tipo == 'C'; });
    };
    const auto dicaVisivel = [&] { return janela.Dica() != nullptr && janela.Dica()->isVisible(); };

    QTest::touchEvent(&janela, tela).press(0, NaJanela(45, 35));
    QTest::touchEvent(&janela, tela).release(0, NaJanela(45, 35));
    EXPECT_EQ(cliques(), 1) << "a tap";
    EXPECT_EQ(box.ObjetoSobMouse(), nullptr) << "nothing stays under a lifted finger";

    QTest::touchEvent(&janela, tela).press(0, NaJanela(45, 35));
    QTest::qWait(250);
    EXPECT_FALSE(dicaVisivel());
    EXPECT_TRUE(QTest::qWaitFor(dicaVisivel, 2000)) << "held: the hint";
    EXPECT_EQ(janela.Dica()->Texto(), "Peixe vivo ");
    QTest::touchEvent(&janela, tela).release(0, NaJanela(45, 35));
    EXPECT_EQ(cliques(), 1) << "lifting after a hold does not click";
    EXPECT_FALSE(dicaVisivel()) << "and closes the hint";
    relogio.Avanca(3000);
    EXPECT_FALSE(dicaVisivel()) << "nor does the stage's own timer bring it back";

    QTest::touchEvent(&janela, tela).press(0, NaJanela(42, 32));
    QTest::touchEvent(&janela, tela).move(0, NaJanela(52, 46));
    QTest::touchEvent(&janela, tela).release(0, NaJanela(52, 46));
    EXPECT_EQ(cliques(), 1) << "a drag does not click";
    QTest::qWait(600);
    EXPECT_FALSE(dicaVisivel());
    // The next tap clicks again.
    QTest::touchEvent(&janela, tela).press(0, NaJanela(45, 35));
    QTest::touchEvent(&janela, tela).release(0, NaJanela(45, 35));
    EXPECT_EQ(cliques(), 2);
}

// Enlarged, a hint at an object near the screen's right or bottom edge would run past it: it
// keeps its place while it fits, else it moves left or up just far enough to show whole.
TEST(JanelaPalco, DicaFicaInteiraNaTela) {
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    const int W = tela.width(), H = tela.height();
    JanelaPalco j(true, {W, H});
    j.setWindowFlag(Qt::FramelessWindowHint);  // full screen: the window's corner is the screen's
    j.setGeometry(tela);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    ASSERT_GT(j.AreaApresentada().width(), 640) << "the stage must be shown enlarged";
    const TamanhoHost t = j.MedeDica("Vista da direita ");
    const int w = t.Largura + 5, h = t.Altura + 3;
    // Where the hint goes on each axis: at its place, back (left, up) or on (right, down).
    enum { Fica, Recua, Avanca };
    struct Caso {
        int x, y;  // the hint's corner in the parent's layout
        int emX, emY;
    };
    const int px = (W - 640) / 2, py = (H - 480) / 2;  // the stage's corner there
    const Caso casos[] = {
        {px + 200, py + 200, Fica, Fica},
        {px + 560, py + 240, Recua, Fica},  // the right edge strip's hint, enlarged
        {W - 2, py + 240, Recua, Fica},
        {px + 200, H - 3, Fica, Recua},
        {W - 2, H - 3, Recua, Recua},
        {0, 0, Avanca, Avanca},  // past the top left corner it moves right and down
    };
    for (const Caso& c : casos) {
        j.MostraDica("Vista da direita ", c.x, c.y, w, h);
        ASSERT_NE(j.Dica(), nullptr);
        const QRect lugar = j.ParaJanela(c.x, c.y, w, h).translated(j.mapToGlobal(QPoint()));
        QRect esperado = lugar;
        if (c.emX == Recua) esperado.moveRight(tela.right());
        if (c.emX == Avanca) esperado.moveLeft(tela.left());
        if (c.emY == Recua) esperado.moveBottom(tela.bottom());
        if (c.emY == Avanca) esperado.moveTop(tela.top());
        ASSERT_EQ(esperado == lugar, c.emX == Fica && c.emY == Fica)
            << c.x << ", " << c.y << ": the case does not test what it says";
        EXPECT_EQ(j.Dica()->geometry(), esperado) << c.x << ", " << c.y;
    }
}

// Records what the window tells its owner.
struct Dono : ReceptorJanela {
    void TeclaAbaixo(uint16_t t, uint32_t) override { abaixo.push_back(t); }
    void TeclaAcima(uint16_t t, uint32_t) override { acima.push_back(t); }
    void Caractere(const std::string& c) override { texto += c; }
    bool PodeFechar() override { return fechar; }
    std::vector<uint16_t> abaixo, acima;
    std::string texto;
    bool fechar = false;
};

TEST(JanelaPalco, TeclasVaoAoDonoComSeusCodigos) {
    JanelaPalco j(true, {640, 480});
    Dono dono;
    j.DefineReceptor(&dono);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    QTest::keyPress(&j, Qt::Key_Left);
    EXPECT_TRUE(j.TeclaAbaixada(vk::VK_LEFT));
    QTest::keyRelease(&j, Qt::Key_Left);
    EXPECT_FALSE(j.TeclaAbaixada(vk::VK_LEFT));
    QTest::keyClick(&j, Qt::Key_F3);
    QTest::keyClick(&j, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(dono.abaixo, (std::vector<uint16_t>{vk::VK_LEFT, vk::VK_F3, vk::VK_ADD}));
    EXPECT_EQ(dono.acima, dono.abaixo);
    EXPECT_EQ(dono.texto, "+");

    dono.abaixo.clear();
    QTest::keyClick(&j, Qt::Key_F11);
    EXPECT_TRUE(j.isFullScreen());
    QTest::keyClick(&j, Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(j.isFullScreen());
    EXPECT_EQ(dono.abaixo, (std::vector<uint16_t>{vk::VK_MENU}))
        << "the switch is the window's own";

    j.close();
    EXPECT_TRUE(j.isVisible()) << "the owner refused";
    dono.fechar = true;
    j.close();
    EXPECT_FALSE(j.isVisible());
}

TEST(TeclasQt, CodigosVirtuais) {
    struct Caso {
        int qt;
        Qt::KeyboardModifiers mod;
        uint16_t vk;
    };
    const Caso casos[] = {
        {Qt::Key_F1, {}, vk::VK_F1},
        {Qt::Key_F12, {}, vk::VK_F12},
        {Qt::Key_Backspace, {}, vk::VK_BACK},
        {Qt::Key_Escape, {}, vk::VK_ESCAPE},
        {Qt::Key_Pause, {}, vk::VK_PAUSE},
        {Qt::Key_Space, {}, vk::VK_SPACE},
        {Qt::Key_Control, {}, vk::VK_CONTROL},
        {Qt::Key_Alt, {}, vk::VK_MENU},
        {Qt::Key_Up, {}, vk::VK_UP},
        {Qt::Key_Down, Qt::KeypadModifier, vk::VK_DOWN},
        {Qt::Key_Minus, Qt::KeypadModifier, vk::VK_SUBTRACT},
        {Qt::Key_Minus, {}, vk::VK_OEM_MINUS},
        {Qt::Key_Equal, {}, vk::VK_OEM_PLUS},
        {Qt::Key_M, {}, 'M'},
        {Qt::Key_1, {}, '1'},
        {Qt::Key_1, Qt::KeypadModifier, vk::VK_NUMPAD0 + 1},
        {Qt::Key_Eacute, {}, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(TeclaVirtual(c.qt, c.mod), c.vk) << std::hex << c.qt;
}

// The film panel follows the stage's own zoom: every window pixel whose stage pixel lies in the
// panel shows the picture's pixel that stage pixel shows (or the panel's colour outside the
// display rectangle), at x2 and at 1.6 alike; the stage shows everywhere else, and everywhere
// once the panel hides.
TEST(JanelaPalco, PainelDoFilmeSegueOZoomDoPalco) {
    std::vector<uint8_t> fundo(640 * 480, 0);
    CorTabela tabela[1] = {{40, 30, 20, 0}};
    std::vector<uint32_t> imagem(320 * 240);
    const auto cor = [](int x, int y) {
        return uint32_t((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) | (y >> 8) << 1);
    };
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) imagem[size_t(y * 320 + x)] = cor(x, y);
    const auto muda = [&](int x, int y) {
        const bool bloco = (x < 7 && y < 5) || (x >= 300 && y >= 100 && y < 131) ||
                           (x >= 150 && x < 161 && y >= 233) || (x == 5 && y >= 40 && y < 90);
        return bloco ? cor(x, y) ^ 0x00FFFFFFu : cor(x, y);
    };
    struct Caso {
        int w, h;
        PainelHost painel;
    };
    const Caso casos[] = {
        {1280, 960, {{194, 86, 320, 240}, true, 0x000000, {0, 0, 320, 240}}},
        {1024, 768, {{194, 86, 320, 240}, true, 0x000000, {0, 0, 320, 240}}},
        {1024, 768, {{135, 12, 448, 336}, true, 0x008000, {0, 0, 448, 336}}},
        {1280, 960, {{100, 50, 200, 100}, true, 0x008000, {20, 10, 160, 80}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + " " + std::to_string(c.painel.Area.Left));
        JanelaPalco j(true, {640, 480});
        j.resize(c.w, c.h);
        j.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
        j.Transfere({fundo.data(), 640, 640, 480, tabela, 1}, 0, 0, 640, 480, 0, 0);
        j.Apresenta();
        j.DefinePainel(c.painel);
        const PainelHost& p = c.painel;
        const auto confere = [&](const auto& corDe) {
            const QImage tela = Captura(j);
            int erros = 0;
            for (int y = 0; y < c.h && erros < 5; ++y)
                for (int x = 0; x < c.w && erros < 5; ++x) {
                    const PontoHost l = j.ParaLogico({x, y});
                    if (l.X < 0 || l.Y < 0 || l.X >= 640 || l.Y >= 480) continue;
                    QRgb esperado = qRgb(20, 30, 40);
                    const Retangulo& a = p.Area;
                    if (l.X >= a.Left && l.X < a.Left + a.Width && l.Y >= a.Top &&
                        l.Y < a.Top + a.Height) {
                        const int ex = l.X - a.Left - p.Exibicao.Left,
                                  ey = l.Y - a.Top - p.Exibicao.Top;
                        esperado = 0xFF000000u | p.Cor;
                        if (ex >= 0 && ex < p.Exibicao.Width && ey >= 0 && ey < p.Exibicao.Height)
                            esperado = 0xFF000000u | corDe(ex * 320 / p.Exibicao.Width,
                                                           ey * 240 / p.Exibicao.Height);
                    }
                    if (tela.pixel(x, y) != esperado) {
                        ++erros;
                        ADD_FAILURE() << "(" << x << ", " << y << ") " << std::hex
                                      << tela.pixel(x, y) << " != " << esperado;
                    }
                }
        };
        j.MostraQuadro({imagem.data(), 320, 320, 240});
        confere(cor);
        // The next picture changes a few blocks only (at the corners and edges of the picture,
        // across bands of rows): the panel shows all of it, as a first picture would.
        {
            SCOPED_TRACE("segunda imagem");
            std::vector<uint32_t> outra = imagem;
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 320; ++x) outra[size_t(y * 320 + x)] = muda(x, y);
            j.MostraQuadro({outra.data(), 320, 320, 240});
            confere(muda);
        }
        PainelHost escondido = p;
        escondido.Visible = false;
        j.DefinePainel(escondido);
        const QRect r = j.ParaJanela(p.Area.Left, p.Area.Top, p.Area.Width, p.Area.Height);
        EXPECT_EQ(Captura(j).pixel(r.center()), qRgb(20, 30, 40));
    }
}

}  // namespace
}  // namespace tz
