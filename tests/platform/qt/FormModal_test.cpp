#include "platform/qt/FormModal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "platform/qt/JanelaPalco.h"

namespace tz {
namespace {

// A small form as the programs build them: a fixed size, widgets at places of its own, one of
// them with a font of its own, and a tab widget whose bar and pages Qt lays out.
struct Form : QDialog {
    explicit Form(QWidget* dono = nullptr) : QDialog(dono) {
        setFixedSize(200, 100);
        QFont f = font();
        f.setPixelSize(11);
        setFont(f);
        rotulo = new QLabel("Texto", this);
        rotulo->setGeometry(8, 8, 101, 17);
        botao = new QPushButton("Ok", this);
        botao->setGeometry(109, 70, 75, 25);
        QFont b = f;
        b.setPixelSize(13);
        b.setBold(true);
        botao->setFont(b);
        abas = new QTabWidget(this);
        abas->setGeometry(8, 28, 100, 40);
        pagina = new QWidget;
        abas->addTab(pagina, "Aba");
        figura = new QLabel(this);
        QPixmap p(16, 16);
        p.fill(Qt::red);
        figura->setPixmap(p);
        figura->setGeometry(150, 8, 16, 16);
    }
    QLabel* rotulo;
    QPushButton* botao;
    QTabWidget* abas;
    QWidget* pagina;
    QLabel* figura;
};

TEST(AplicaEscala, LugaresTamanhosEFontesVezesOFator) {
    struct Caso {
        double fator;
        QSize form;
        QRect rotulo, botao, abas;
        int fonte, fonteBotao;
    };
    const Caso casos[] = {
        {2, {400, 200}, {16, 16, 202, 34}, {218, 140, 150, 50}, {16, 56, 200, 80}, 22, 26},
        {1.6, {320, 160}, {13, 13, 161, 27}, {174, 112, 120, 40}, {13, 45, 160, 64}, 18, 21},
        {3, {600, 300}, {24, 24, 303, 51}, {327, 210, 225, 75}, {24, 84, 300, 120}, 33, 39},
        // Back at 1 the form is exactly as built, whatever it was shown at before.
        {1, {200, 100}, {8, 8, 101, 17}, {109, 70, 75, 25}, {8, 28, 100, 40}, 11, 13},
    };
    Form f;
    for (const Caso& c : casos) {
        AplicaEscala(f, c.fator);
        EXPECT_EQ(f.size(), c.form) << c.fator;
        EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "still a fixed size";
        EXPECT_EQ(f.rotulo->geometry(), c.rotulo) << c.fator;
        EXPECT_EQ(f.botao->geometry(), c.botao) << c.fator;
        EXPECT_EQ(f.rotulo->font().pixelSize(), c.fonte) << c.fator;
        EXPECT_EQ(f.botao->font().pixelSize(), c.fonteBotao) << c.fator;
        EXPECT_TRUE(f.botao->font().bold());
        EXPECT_TRUE(f.figura->hasScaledContents()) << "a picture grows with its place";
        // The tab widget is scaled; what lies inside it Qt lays out itself.
        EXPECT_EQ(f.abas->geometry(), c.abas) << c.fator;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_TRUE(f.abas->rect().contains(f.pagina->geometry())) << c.fator;
        f.hide();
    }
}

// The pictures the style draws at sizes of its own grow with the form: the indicators of check
// boxes and radio buttons, sliders' thumbs and scroll bars; back at 1 they are the program's.
// A widget the form never sized is scaled from its own size, not from a default one.
TEST(AplicaEscala, IndicadoresEPolegaresCrescemComOForm) {
    Form f;
    auto* caixa = new QCheckBox("Inverter", &f);
    caixa->setGeometry(8, 70, 90, 17);
    auto* radio = new QRadioButton("MPeg", &f);
    radio->setGeometry(100, 8, 50, 17);
    auto* volume = new QSlider(Qt::Vertical, &f);
    volume->setGeometry(180, 30, 20, 60);
    auto* solto = new QLabel("CD", &f);
    solto->move(120, 40);
    const QSize proprio = solto->sizeHint();
    QStyle* programa = QApplication::style();
    struct Metrica {
        QStyle::PixelMetric m;
        QWidget* w;
    };
    const Metrica metricas[] = {{QStyle::PM_IndicatorWidth, caixa},
                                {QStyle::PM_IndicatorHeight, caixa},
                                {QStyle::PM_ExclusiveIndicatorWidth, radio},
                                {QStyle::PM_SliderLength, volume},
                                {QStyle::PM_ScrollBarExtent, &f}};
    for (const double fator : {2.0, 1.0, 3.0}) {
        SCOPED_TRACE(fator);
        AplicaEscala(f, fator);
        for (const Metrica& m : metricas)
            EXPECT_EQ(m.w->style()->pixelMetric(m.m, nullptr, m.w),
                      std::lround(programa->pixelMetric(m.m, nullptr, m.w) * fator))
                << m.m;
        EXPECT_EQ(caixa->style(), f.style()) << "one style for the whole form";
        EXPECT_EQ(solto->size(), QSize(std::lround(proprio.width() * fator),
                                       std::lround(proprio.height() * fator)));
    }
    AplicaEscala(f, 1);
    EXPECT_EQ(caixa->style(), programa);
}

TEST(AplicaEscala, AUmFormNuncaEscaladoNadaMuda) {
    Form f;
    const QFont antes = f.font();
    AplicaEscala(f, 1);
    EXPECT_EQ(f.size(), QSize(200, 100));
    EXPECT_EQ(f.font(), antes);
    EXPECT_EQ(f.botao->geometry(), QRect(109, 70, 75, 25));
}

// The form opens at the factor of the stage window among its owners, and its owner's owner's.
TEST(ExecutaModal, FormSegueOFatorDoPalco) {
    struct Caso {
        bool ampliada;
        QSize janela;
        double fator;
    };
    const Caso casos[] = {
        {true, {1280, 960}, 2},
        {true, {800, 600}, 1.25},
        {true, {640, 480}, 1},
        {false, {1280, 960}, 1},  // the original presentation shows everything at 1:1
    };
    for (const Caso& c : casos) {
        JanelaPalco palco(c.ampliada, {640, 480});
        palco.resize(c.janela);
        palco.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&palco));
        EXPECT_DOUBLE_EQ(palco.FatorEscala(), c.fator);
        Form f(&palco);
        QSize visto, interno;
        QTimer::singleShot(0, &f, [&] {
            visto = f.size();
            Form g(&f);  // a form over the form, as the folder browser over the preferences
            QTimer::singleShot(0, &g, [&] {
                interno = g.size();
                g.accept();
            });
            ExecutaModal(g);
            f.accept();
        });
        EXPECT_EQ(ExecutaModal(f), QDialog::Accepted);
        const QSize esperado(qRound(200 * c.fator), qRound(100 * c.fator));
        EXPECT_EQ(visto, esperado) << c.janela.width();
        EXPECT_EQ(interno, esperado) << c.janela.width();
    }
    Form sozinho;
    QTimer::singleShot(0, &sozinho, [&] { sozinho.reject(); });
    EXPECT_EQ(ExecutaModal(sozinho), QDialog::Rejected);
    EXPECT_EQ(sozinho.size(), QSize(200, 100)) << "no stage: as built";
}

}  // namespace
}  // namespace tz
