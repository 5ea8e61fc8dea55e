// The game's Qt forms on the offscreen platform: the password box, the message form's fit and
// the help page's keys.
#include "game/shell/FormsJogo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "game/FormMain.h"
#include "platform/null/CursorNulo.h"

namespace tz {
namespace {

// The three cases run on one form in turn, so exec() has to work again after each way out: Button1
// gives 1, Escape 2 and Button3 3.
TEST(FormsJogo, SenhaEmMaiusculasDeNoMaximoDezEResultados) {
    HostNulo host;
    CursorNulo cursor(host);
    // Hidden beforehand, so a pointer seen during exec() has to come from the form and not from
    // the starting state.
    cursor.MostraPonteiro(false);
    TFSenha f(&cursor, nullptr);
    f.Edit->setText(QStringLiteral("QOVRENTULA"));
    struct Caso {
        std::function<void()> acao;
        int resultado;
    };
    const Caso casos[] = {
        {[&] {
             QTest::keyClicks(f.Edit, QStringLiteral("lerd abcdefghij"));
             QTest::mouseClick(f.Button1, Qt::LeftButton);
         },
         1},
        {[&] { QTest::keyClick(f.Edit, Qt::Key_Escape); }, 2},
        {[&] { QTest::mouseClick(f.Button3, Qt::LeftButton); }, 3},
    };
    for (const Caso& c : casos) {
        bool visivel = false;
        // Queued before exec(), which blocks: the zero timer fires inside the dialog's own event
        // loop, while the locals captured by reference are still alive.
        QTimer::singleShot(0, [&] {
            visivel = cursor.Visivel();
            EXPECT_TRUE(f.Edit->hasSelectedText()) << "the shown password is selected";
            c.acao();
        });
        EXPECT_EQ(f.exec(), c.resultado);
        EXPECT_TRUE(visivel) << "the pointer shows over the dialog";
        EXPECT_FALSE(cursor.Visivel()) << "and hides again after it";
    }
    f.Edit->clear();
    QTimer::singleShot(0, [&] {
        f.Edit->clear();
        QTest::keyClicks(f.Edit, QStringLiteral("drovaskelt123"));
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    f.exec();
    // Thirteen characters are typed; the last three are dropped and the ten kept come out in
    // capitals.
    EXPECT_EQ(f.Edit->text(), QStringLiteral("DROVASKELT"));
}

TEST(FormsJogo, MensagemAjustadaAsLinhasDoTexto) {
    TfMensagem f(QImage(), nullptr);
    f.mTexto->setPlainText(QStringLiteral("\n") + QString::fromUtf8(TFMain::TextoTelaLenta));
    f.Ajusta();
    // The division rounds down, so the next check fails unless the height is a whole number of
    // 16-pixel lines. With four lines the box is 64 high, the button sits at 80 and the form is
    // 113 high.
    const int linhas = f.mTexto->height() / 16;
    EXPECT_EQ(f.mTexto->height(), 16 * linhas);
    EXPECT_GE(linhas, 4) << "one empty line and the wrapped warning";
    EXPECT_EQ(f.bOk->y(), 8 + f.mTexto->height() + 8);
    EXPECT_EQ(f.height(), 8 + f.mTexto->height() + 25 + 16);
    f.mTexto->setPlainText(QStringLiteral("\nCurto."));
    f.Ajusta();
    // The empty line and the short one; the second fit must also shrink the box.
    EXPECT_EQ(f.mTexto->height(), 32);
}

TEST(FormsJogo, AjudaFechaSoComEscOuF1) {
    QImage pagina(640, 480, QImage::Format_RGB32);
    pagina.fill(Qt::yellow);
    for (Qt::Key fecha : {Qt::Key_Escape, Qt::Key_F1}) {
        TFHelp f(pagina, 2.0, nullptr);
        bool aberta = false;
        QTimer::singleShot(0, [&] {
            // Visibility is read after these three keys and before the closing one, so a form that
            // closed too early leaves aberta false.
            QTest::keyClick(&f, Qt::Key_A);
            QTest::keyClick(&f, Qt::Key_Return);
            QTest::keyClick(&f, Qt::Key_Space);
            aberta = f.isVisible();
            QTest::keyClick(&f, fecha);
        });
        f.exec();
        EXPECT_TRUE(aberta);
    }
}

}  // namespace
}  // namespace tz
