/*
 * Checks the message and question boxes and the null dialog service with Google Test. The line
 * breaker runs first on a bare form, against widths measured in the form's own font. The layout
 * tests then compare pixel geometry with the number of lines. The modal tests open real boxes
 * whose calls block, so each answer is queued on a zero timer beforehand and runs inside the box's
 * event loop. A QApplication must already exist when these tests run.
 */
#include "forms/f_Mensagem.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "forms/DialogosQt.h"
#include "platform/null/DialogosNulos.h"

namespace tz {
namespace {

TEST(QuebraLinhas, Casos) {
    Tfrm_Mensagem f;
    const QFontMetrics fm(f.m_Texto->font());
    const int a = Tfrm_Mensagem::AlturaLinha(f.m_Texto->font());
    // Sixty letters with no blank or slash to break at: a word too wide for its line in some
    // cases, and in the "100%" case a width that holds the whole text.
    const QString longa(60, QChar('w'));
    struct Caso {
        QString texto;
        // Measured at run time, so the cases hold whatever font the label gets.
        QString largura;  // the widest line allowed, as a sample text
        QString esperado;
        int linhas;
    };
    // A '\r' in the expected text that the input lacks is a break the form inserted. Blanks
    // survive breaking, at the end of one line or the start of the next.
    const Caso casos[] = {
        {"Olá", "Olá Olá Olá", "Olá", 1},
        {"aaa bbb ccc", "aaa bbb", "aaa bbb\r ccc", 2},            // the blank that does not fit
        {"aaa bbb ccc", "aaa bbb ", "aaa bbb \rccc", 2},           // the blank that ends a line
        {"x " + longa + " y", "x y", "x \r" + longa + "\r y", 3},  // too wide: alone
        {"a\r\nb", "a b", "a\r\nb", 3},                            // each of the pair counts a line
        {"a\nb\rc", "a b", "a\nb\rc", 3},
        {"a\tb\x01", "a b", "ab", 1},  // other control characters are dropped
        {"  a   b", "    a    b", "  a   b", 1},
        {"100% de %s %d", longa, "100% de %s %d", 1},
        {"", "a", "", 1},
        {"\rTela", "Tela", "\rTela", 2},
        // A path breaks after a slash, never at a blank in a folder's name.
        {"Erro no arquivo /pasta/sub/Tiraluz 1.conf", "Erro no arquivo /pasta/sub/",
         "Erro no arquivo /pasta/sub/\rTiraluz 1.conf", 2},
        {"Erro\n/aaaa/bbbb cccc", "/aaaa/bbbb", "Erro\n/aaaa/\rbbbb cccc", 3},
        {"a /b/c d/e", "a /b/c d/e", "a /b/c d/e", 1},
        // A piece too wide for a line of its own loses its middle.
        {"/" + longa + "/fim", "wwwwwwwwww",
         fm.elidedText("/" + longa + "/", Qt::ElideMiddle, fm.horizontalAdvance("wwwwwwwwww")) +
             "\rfim",
         2},
        // A slash inside a word starts no path.
        {"e/ou aaa", "e/ou", "e/ou\r aaa", 2},
    };
    for (const Caso& c : casos) {
        // Breaking changes the stored text, so each case sets its own first.
        f.DefineTexto(c.texto);
        // The result is a height in pixels: two lines give 2 * a.
        EXPECT_EQ(f.QuebraLinhas(fm.horizontalAdvance(c.largura)), c.linhas * a)
            << c.texto.toStdString();
        EXPECT_EQ(f.Texto(), c.esperado) << c.texto.toStdString();
    }
}

TEST(Tfrm_Mensagem, LayoutCresceComOTexto) {
    Tfrm_Mensagem f;
    const int a = Tfrm_Mensagem::AlturaLinha(f.m_Texto->font());
    f.Prepara("Aviso", "Ok", "Aviso");
    EXPECT_EQ(f.windowTitle(), " Aviso");
    EXPECT_EQ(f.btn_Ok->text(), "Ok");
    EXPECT_EQ(f.m_Texto->geometry(), QRect(48, 8, 321, a));
    EXPECT_EQ(f.AlturaExterna(), a + 73);
    EXPECT_EQ(f.width(), 392);
    // The text starts at 8 and is a high, so 8 + a + 7 = a + 15. The button is centred: (392 - 75)
    // / 2 rounds down to 158.
    EXPECT_EQ(f.btn_Ok->geometry(), QRect(158, a + 15, 75, 25)) << "7 pixels below the text";

    const std::string longo =
        "Esse programa foi concebido para uma resolução de 640 x 480 pixels. Para visualizá-lo "
        "em tela cheia, reconfigure o modo de vídeo de seu computador. ";
    f.Prepara(QString::fromStdString(longo), "Ok", "Aviso");
    const int linhas = f.m_Texto->height() / a;
    EXPECT_GE(linhas, 3);
    EXPECT_EQ(f.m_Texto->height(), linhas * a);
    EXPECT_EQ(f.AlturaExterna(), linhas * a + 73);
    // The source text has no breaks of its own, so n lines hold n - 1 inserted ones.
    EXPECT_EQ(f.Texto().count('\r'), linhas - 1);
    const QFontMetrics fm(f.m_Texto->font());
    for (const QString& l : f.Texto().split('\r'))
        EXPECT_LE(fm.horizontalAdvance(l.trimmed()), 321) << l.toStdString();
}

// Answers the box that Mensagem opens with the given key, after checking what it shows.
void Responde(std::function<void(Tfrm_Mensagem&)> resposta) {
    // The lambda copies resposta because this function returns before the timer fires. The answer
    // has to close the box, or the blocked call never returns.
    QTimer::singleShot(0, [resposta] {
        auto* f = qobject_cast<Tfrm_Mensagem*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        resposta(*f);
    });
}

TEST(Tfrm_Mensagem, ModalFechaPeloBotaoOuEnterMasNaoPorEsc) {
    bool viu = false;
    Responde([&](Tfrm_Mensagem& f) {
        viu = true;
        EXPECT_EQ(f.windowTitle(), " Erro");
        EXPECT_EQ(f.btn_Ok->text(), "Encerrar");
        // hasFocus() also needs an active window, which some platforms don't grant; focusWidget()
        // still names the button.
        EXPECT_TRUE(f.btn_Ok->hasFocus() || f.focusWidget() == f.btn_Ok);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible()) << "Esc does not close the box";
        QTest::keyClick(f.btn_Ok, Qt::Key_Return);
    });
    DialogosQt dialogos;
    dialogos.Mensagem("Erro na leitura do arquivo e:\\ge\\gef_bg00.bmp.", "Encerrar", "Erro");
    EXPECT_TRUE(viu);

    // Reset, so that the second box can't pass on the first one's answer.
    viu = false;
    Responde([&](Tfrm_Mensagem& f) {
        viu = true;
        EXPECT_EQ(f.Texto(), "Tela não foi removida");
        QTest::mouseClick(f.btn_Ok, Qt::LeftButton);
    });
    Tfrm_Mensagem::Mensagem("Tela não foi removida", "Encerrar", "Erro interno");
    EXPECT_TRUE(viu);
}

TEST(Tfrm_MensagemPergunta, DuasRespostasEAsTeclasDizemNao) {
    Tfrm_Mensagem f;
    f.PreparaPergunta("Substituir?", "Sim", "Não", "Salvar como");
    ASSERT_NE(f.btn_Nao, nullptr);
    EXPECT_EQ(f.btn_Ok->y(), f.btn_Nao->y());
    // right() is x + width - 1, so a difference of 9 is a gap of 8 pixels.
    EXPECT_EQ(f.btn_Nao->x() - f.btn_Ok->geometry().right(), 9);
    EXPECT_EQ(f.btn_Ok->x() + f.btn_Nao->geometry().right() + 1, f.width())
        << "the pair stands in the middle";
    EXPECT_TRUE(f.btn_Nao->isDefault());
    EXPECT_FALSE(f.btn_Ok->isDefault());
    // Escape refuses, and Return presses the default button, which is No.
    for (const auto tecla : {Qt::Key_Escape, Qt::Key_Return}) {
        QTimer::singleShot(0, [tecla] {
            QWidget* m = QApplication::activeModalWidget();
            ASSERT_NE(m, nullptr);
            QTest::keyClick(m, tecla);
        });
        EXPECT_FALSE(Tfrm_Mensagem::Pergunta("Substituir?", "Sim", "Não", "Aviso")) << tecla;
    }
    QTimer::singleShot(0, [] {
        auto* m = qobject_cast<Tfrm_Mensagem*>(QApplication::activeModalWidget());
        ASSERT_NE(m, nullptr);
        m->btn_Ok->click();
    });
    EXPECT_TRUE(Tfrm_Mensagem::Pergunta("Substituir?", "Sim", "Não", "Aviso"));
}

TEST(DialogosNulos, RegistraEResponde) {
    DialogosNulos d;
    int abertas = 0;
    d.AoMostrar = [&](const DialogosNulos::ChamadaMensagem& c) {
        ++abertas;
        EXPECT_EQ(c.Titulo, "Aviso");
    };
    d.Mensagem("Texto", "Ok", "Aviso");
    // Stops the test here if nothing was recorded, since the next line indexes the first entry.
    ASSERT_EQ(d.Mensagens.size(), 1u);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(d.Mensagens[0], (DialogosNulos::ChamadaMensagem{"Texto", "Ok", "Aviso"}));
    EXPECT_EQ(abertas, 1);
}

}  // namespace
}  // namespace tz
