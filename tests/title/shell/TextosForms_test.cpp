// Every text of every form lies wholly inside its widget, and inside the frame of each box
// around it: labels, buttons, check boxes, radio buttons and group titles, measured in the
// fonts the forms show them in, at every scale they are shown at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "AmbienteTitulo.h"
#include "forms/DialogoProcurar.h"
#include "forms/f_Mensagem.h"
#include "platform/null/MixerNulo.h"
#include "platform/qt/FormModal.h"
#include "title/shell/DialogoImprimir.h"
#include "title/shell/FormPreferencias.h"
#include "title/shell/f_Mixer.h"

namespace tz::teste {
namespace {

std::string Descreve(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " +
           std::to_string(r.width()) + " x " + std::to_string(r.height()) + ")";
}

// Where the texts of a widget's children may lie, in its own coordinates: inside a group
// box's frame, inside a frame's border, else anywhere on it.
QRect AreaLivre(const QWidget& w) {
    // The style is asked for the frame because the title takes room at the top of the box. The
    // label is requested only when there is a title, so a box without one gets the frame the style
    // gives for no title.
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.subControls = QStyle::SC_GroupBoxFrame;
        if (!g->title().isEmpty()) o.subControls |= QStyle::SC_GroupBoxLabel;
        const QRect moldura =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxFrame, g);
        // The border is taken off every side: with a width of 2, a frame at (0, 8) of 100 x 60
        // leaves (2, 10) of 96 x 56.
        const int m = g->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, g);
        return moldura.adjusted(m, m, -m, -m);
    }
    return w.contentsRect();
}

// Both rectangles are in the coordinates of the widget that draws the text, and the text fits when
// area contains caixa.
struct Texto {
    QString texto;
    QRect caixa;  // where the font puts it
    QRect area;   // where the widget shows it
};

// The text a widget draws, if any, in its coordinates.
std::vector<Texto> TextosDe(const QWidget& w) {
    // The font is read at each call, so the measure follows the scale applied to the form just
    // before.
    const QFontMetrics fm(w.font());
    std::vector<Texto> r;
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty()) return r;
        const int m = l->margin();
        const QRect area = l->contentsRect().adjusted(m, m, -m, -m);
        // With word wrap the lines break at the width of the area, so a text that is too long
        // comes out too tall; without it, too wide.
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        r.push_back({l->text(), fm.boundingRect(area, flags, l->text()), area});
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        if (b->text().isEmpty()) return r;
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        // A button that is neither a check box nor a radio button is measured as a push button,
        // with its text centred.
        QStyle::SubElement e = QStyle::SE_PushButtonContents;
        int alinha = Qt::AlignCenter;
        if (qobject_cast<const QCheckBox*>(b)) {
            e = QStyle::SE_CheckBoxContents;
            alinha = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<const QRadioButton*>(b)) {
            e = QStyle::SE_RadioButtonContents;
            alinha = Qt::AlignLeft | Qt::AlignVCenter;
        }
        const QRect area = b->style()->subElementRect(e, &o, b);
        // The rectangle is placed by the alignment and may exceed the area: a centred text 120
        // wide in an area 100 wide sticks out by about 10 on each side. TextShowMnemonic keeps the
        // & that marks a shortcut from counting as width.
        r.push_back(
            {b->text(), fm.boundingRect(area, alinha | Qt::TextShowMnemonic, b->text()), area});
    } else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        if (g->title().isEmpty()) return r;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect area =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        r.push_back({g->title(),
                     fm.boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, g->title()),
                     area});
    }
    // Widgets of other kinds give an empty list, so their contents are not measured.
    return r;
}

// Every text of the form's shown widgets that leaves its place, described.
std::vector<std::string> TextosCortados(QWidget& form) {
    std::vector<std::string> falhas;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // The search goes down through all descendants. Widgets on a tab page that is not current
        // are hidden relative to the form and are skipped here.
        if (w->isWindow() || !w->isVisibleTo(&form)) continue;
        for (const Texto& t : TextosDe(*w)) {
            const std::string nome =
                (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                           : w->objectName().toStdString()) +
                " \"" + t.texto.toStdString() + "\"";
            // Touching the edges is allowed, as contains accepts an equal rectangle.
            if (!t.area.contains(t.caixa))
                falhas.push_back(nome + ": " + Descreve(t.caixa) + " fora de " + Descreve(t.area));
            // Climbs through each ancestor up to and including the window, then stops, so one text
            // can be reported once for its own widget and again for each box it leaves.
            for (QWidget* a = w->parentWidget(); a != nullptr;
                 a = a->isWindow() ? nullptr : a->parentWidget()) {
                // Only the corner needs mapping: a text at (4, 2) in a label at (10, 20) of its
                // parent lies at (14, 22) there, with the same size.
                const QRect caixa(w->mapTo(a, t.caixa.topLeft()), t.caixa.size());
                if (!AreaLivre(*a).contains(caixa))
                    falhas.push_back(nome + ": " + Descreve(caixa) + " fora de " +
                                     a->metaObject()->className() + " " + Descreve(AreaLivre(*a)));
            }
        }
    }
    return falhas;
}

// At 1:1 and at the scales the forms follow over an enlarged stage.
void ConfereTextos(QWidget& form, const std::string& qual) {
    for (const double fator : {1.0, 1.25, 1.6, 2.0, 3.0}) {
        AplicaEscala(form, fator);
        form.show();
        // Measuring waits for the window to be exposed, so that showing it has settled style and
        // layout. A failed wait leaves this function at once, skipping the remaining scales and
        // the return to 1, while the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form)) << qual;
        for (const std::string& f : TextosCortados(form))
            ADD_FAILURE() << qual << " x" << fator << ": " << f;
    }
    AplicaEscala(form, 1);
}

TEST(TextosDosForms, CaixaDeMensagem) {
    const char* textos[] = {
        "Tela não foi removida",
        "Erro na abertura ou na criação de chave no registro do Windows",
        "Esse programa foi concebido para uma resolução de 640 x 480 pixels. Para visualizá-lo "
        "em tela cheia, reconfigure o modo de vídeo de seu computador.",
        // Descenders and underscores on the last of two lines.
        "Erro na leitura do arquivo /media/cdrom/GE/GEF_bg00.bmp do seu computador_gpq.",
        "Erro no arquivo\r\ngpq_.",
        // A path with a blank in its file name, broken after its slashes.
        "Erro na abertura ou na criação de chave no registro do Windows\n"
        "/home/ana.beatriz/.config/Quorvane/Tiraluz 1.conf",
    };
    for (const char* t : textos) {
        Tfrm_Mensagem f;
        f.Prepara(QString::fromUtf8(t), "Encerrar", "Erro");
        ConfereTextos(f, t);
    }
}

TEST(TextosDosForms, PreferenciasEmCadaPagina) {
    AmbienteTitulo a;
    Preferencias p(a.Servicos);
    TfPreferencias f(p);
    f.pcPreferencias->tabBar()->setVisible(true);
    // Each page has to be made current before the check, since the texts of hidden pages are
    // passed over.
    for (int i = 0; i < f.pcPreferencias->count(); ++i) {
        f.pcPreferencias->setCurrentIndex(i);
        ConfereTextos(f, "página " + f.pcPreferencias->tabText(i).toStdString());
    }
}

TEST(TextosDosForms, NavegadorDePastasEJanelaDeVolume) {
    TfProcurar procurar;
    ConfereTextos(procurar, "Procurar");
    // Declared before the window that is built on it, so it is destroyed after it.
    MixerNulo mixer;
    Tfrm_Mixer volume(mixer);
    ConfereTextos(volume, "Controles de volume");
}

TEST(TextosDosForms, Impressao) {
    QPrinter impressora;
    TfImprime imprime(impressora);
    ConfereTextos(imprime, "Impressão");
}

}  // namespace
}  // namespace tz::teste
