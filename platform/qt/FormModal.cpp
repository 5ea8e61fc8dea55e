#include "FormModal.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QTabBar>
#include <QVariant>
#include <cmath>

#include "FonteQt.h"
#include "JanelaPalco.h"

namespace tz {

namespace {

// The sizes a widget was built at, kept on it the first time it is scaled.
constexpr const char* GeometriaBase = "tz_geometria_base";
constexpr const char* FonteBase = "tz_fonte_base";
constexpr const char* TamanhoBase = "tz_tamanho_base";

int Escala(int v, double fator) {
    return static_cast<int>(std::lround(v * fator));
}

// Both edges scaled, so that widgets side by side stay side by side.
QRect Escala(const QRect& r, double fator) {
    const int x = Escala(r.x(), fator), y = Escala(r.y(), fator);
    return QRect(x, y, Escala(r.x() + r.width(), fator) - x, Escala(r.y() + r.height(), fator) - y);
}

QFont Escala(QFont f, double fator) {
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, Escala(f.pixelSize(), fator)));
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * fator);
    return f;
}

// Whether the widget's place is its own, not one its parent lays out (a layout, a scroll
// area's viewport and bars, a tab widget's bar and pages).
bool LugarProprio(const QWidget& w) {
    const QWidget* pai = w.parentWidget();
    if (pai == nullptr || w.objectName().startsWith(QLatin1String("qt_"))) return false;
    if (pai->layout() != nullptr) return false;
    return qobject_cast<const QAbstractScrollArea*>(pai) == nullptr &&
           qobject_cast<const QTabBar*>(pai) == nullptr;
}

void EscalaFonte(QWidget& w, double fator, bool sempre) {
    if (!sempre && !w.testAttribute(Qt::WA_SetFont) && !w.property(FonteBase).isValid()) return;
    if (!w.property(FonteBase).isValid()) w.setProperty(FonteBase, w.font());
    w.setFont(Escala(w.property(FonteBase).value<QFont>(), fator));
}

}  // namespace

void AplicaEscala(QWidget& form, double fator) {
    if (!(fator > 0)) fator = 1;
    if (!form.property(TamanhoBase).isValid()) {
        if (fator == 1) return;  // as built
        form.setProperty(TamanhoBase, form.size());
    }
    // The form's font first: the widgets without a font of their own follow it.
    EscalaFonte(form, fator, true);
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // A form of its own (and what lies in it) opens through here too, or is a popup.
        if (w->window() != &form) continue;
        EscalaFonte(*w, fator, false);
        if (!LugarProprio(*w)) continue;
        if (!w->property(GeometriaBase).isValid()) w->setProperty(GeometriaBase, w->geometry());
        w->setGeometry(Escala(w->property(GeometriaBase).toRect(), fator));
        // A picture grows with its place (the message box's icon).
        if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && !l->pixmap().isNull())
            l->setScaledContents(true);
    }
    const QSize base = form.property(TamanhoBase).toSize();
    const QSize t(Escala(base.width(), fator), Escala(base.height(), fator));
    if (form.minimumSize() == form.maximumSize())
        form.setFixedSize(t);
    else
        form.resize(t);
}

double FatorDoPalco(const QWidget& w) {
    for (const QWidget* p = &w; p != nullptr; p = p->parentWidget())
        if (const auto* j = qobject_cast<const JanelaPalco*>(p)) return j->FatorEscala();
    return 1;
}

int ExecutaModal(QDialog& form) {
    // A form that placed itself keeps its centre where it put it.
    const bool colocado = form.testAttribute(Qt::WA_Moved);
    const QPoint centro = form.geometry().center();
    AplicaEscala(form, FatorDoPalco(form));
    if (colocado) form.move(centro - QPoint(form.width() / 2, form.height() / 2));
    const int r = form.exec();
    // Closing a form destroys its native window, and Qt keeps the last widget the mouse entered
    // (a button of the form, when it was closed by a click) to decide which widget's pointer a
    // window shows. A widget without a window of its own counts as lying in its parent's: for a
    // form that outlives its showing, that button would stand for the stage window under it, and
    // every pointer the stage set would give way to the button's arrow. A window of its own again
    // keeps the form's widgets apart from the stage's.
    if (!form.testAttribute(Qt::WA_WState_Created)) form.winId();
    return r;
}

QFont FonteDialogo() {
    QFont f = FonteQt(TFont{"Arial", -11, 0, cores::clBlack});
    // The forms' own texts are smoothed as the desktop's are.
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

}  // namespace tz
