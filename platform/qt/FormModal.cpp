#include "FormModal.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QProxyStyle>
#include <QStyleFactory>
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

// The form's style at its scale: the pictures the style draws at a size of its own (check
// boxes' and radio buttons' indicators, sliders' thumbs, scroll bars) grow with the form, so
// that they stand beside its enlarged texts as they did at 1.
class EstiloEscalado : public QProxyStyle {
  public:
    explicit EstiloEscalado(double fator)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), fator_(fator) {
        setObjectName(QString::fromLatin1(NomeEstilo));
    }
    static constexpr const char* NomeEstilo = "tz_estilo_escalado";

    double Fator() const { return fator_; }

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        switch (m) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
            case PM_SliderThickness:
            case PM_SliderLength:
            case PM_SliderControlThickness:
            case PM_ScrollBarExtent:
            case PM_ScrollBarSliderMin:
                return static_cast<int>(std::lround(v * fator_));
            default:
                return v;
        }
    }

  private:
    double fator_;
};

// Every widget of the form takes the style of its scale (a style is not passed on to a
// widget's children); at 1 they go back to the program's own.
void AplicaEstilo(QWidget& form, double fator) {
    auto* atual = form.findChild<EstiloEscalado*>(QString::fromLatin1(EstiloEscalado::NomeEstilo),
                                                  Qt::FindDirectChildrenOnly);
    if (atual != nullptr && atual->Fator() == fator) return;
    QStyle* estilo = nullptr;
    if (fator != 1) {
        estilo = new EstiloEscalado(fator);
        estilo->setParent(&form);
    }
    form.setStyle(estilo);
    for (QWidget* w : form.findChildren<QWidget*>())
        if (w->window() == &form) w->setStyle(estilo);
    delete atual;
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
    // A form of its own (and what lies in it) opens through here too, or is a popup.
    QList<QWidget*> proprios;
    for (QWidget* w : form.findChildren<QWidget*>())
        if (w->window() == &form) proprios.append(w);
    // The places as built, before any font grows: a widget never sized would be sized to its
    // contents when first shown, so it is sized so now, not scaled from a default size.
    for (QWidget* w : proprios) {
        if (!LugarProprio(*w) || w->property(GeometriaBase).isValid()) continue;
        if (!w->testAttribute(Qt::WA_Resized)) w->adjustSize();
        w->setProperty(GeometriaBase, w->geometry());
    }
    // The form's font first: the widgets without a font of their own follow it.
    EscalaFonte(form, fator, true);
    for (QWidget* w : proprios) {
        EscalaFonte(*w, fator, false);
        if (!LugarProprio(*w)) continue;
        w->setGeometry(Escala(w->property(GeometriaBase).toRect(), fator));
        // A picture grows with its place (the message box's icon).
        if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && !l->pixmap().isNull())
            l->setScaledContents(true);
    }
    AplicaEstilo(form, fator);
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
