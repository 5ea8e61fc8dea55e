// The stage window's input: the mouse, the keys, touch, focus and activation, and the close
// question; each handed to the stage or the program's receiver.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

#include "JanelaDica.h"
#include "JanelaPalco.h"
#include "TeclasQt.h"

namespace tz {

// Pointer positions are turned into logical coordinates by ParaLogico, tested against the stage's
// rectangle and sent to the stage relative to its top-left corner, while keys go to the receiver
// as virtual key codes and text. Calls to handlers run through Protegido, and around the stage's
// calls emEvento_ is set and estadoEvento_ holds the modifiers and buttons of the event. A mouse
// press on the stage sets capturado_, which keeps later moves and releases going there. Touch is
// handled apart: it hovers while the finger is down and becomes a click only when a short, still
// touch ends.
bool JanelaPalco::SobrePalco(const PontoHost& p) const {
    return palco_ != nullptr && p.X >= palco_->EsquerdaMouse() &&
           p.X < palco_->EsquerdaMouse() + palco_->LarguraMouse() && p.Y >= palco_->TopoMouse() &&
           p.Y < palco_->TopoMouse() + palco_->AlturaMouse();
}

void JanelaPalco::Mouse(QMouseEvent* e, Botao tipo) {
    int botao = -1;
    switch (e->button()) {
        case Qt::LeftButton:
            botao = mbLeft;
            break;
        case Qt::RightButton:
            botao = mbRight;
            break;
        case Qt::MiddleButton:
            botao = mbMiddle;
            break;
        // Other buttons leave before the capture is touched, so they neither start nor end it.
        default:
            return;
    }
    // The receiver hears each press, even one outside the stage, and before the stage does. The
    // second press of a double click arrives as Duplo and is not told here.
    if (tipo == Botao::Abaixo && receptor_ != nullptr)
        Protegido([&] { receptor_->BotaoAbaixo(botao); });
    const PontoHost p = ParaLogico(e->position().toPoint());
    const bool sobre = SobrePalco(p);
    // As with a control that captures the mouse on a press: the release goes to the stage
    // wherever it happens.
    const bool despacha = palco_ != nullptr && (sobre || capturado_);
    if (tipo != Botao::Acima && sobre) capturado_ = true;
    // Capture lasts until the last button is up: with left and right held, releasing left keeps
    // it. The choice to dispatch was made above, so the release that ends the capture still
    // reaches the stage.
    if (tipo == Botao::Acima && e->buttons() == Qt::NoButton) capturado_ = false;
    if (!despacha) return;
    estadoEvento_ = BitsTeclas(e->modifiers(), e->buttons());
    emEvento_ = true;
    // During capture these can fall outside the stage: with its left edge at 100, a release at 90
    // gives x = -10.
    const int32_t x = p.X - palco_->EsquerdaMouse(), y = p.Y - palco_->TopoMouse();
    Protegido([&] {
        switch (tipo) {
            case Botao::Abaixo:
                palco_->DespachaMouseDown(botao, x, y);
                break;
            case Botao::Acima:
                palco_->DespachaMouseUp(botao, x, y);
                break;
            case Botao::Duplo:
                palco_->DespachaDblClick(x, y);
                break;
        }
    });
    emEvento_ = false;
}

void JanelaPalco::mousePressEvent(QMouseEvent* e) {
    Mouse(e, Botao::Abaixo);
}
void JanelaPalco::mouseReleaseEvent(QMouseEvent* e) {
    Mouse(e, Botao::Acima);
}
void JanelaPalco::mouseDoubleClickEvent(QMouseEvent* e) {
    Mouse(e, Botao::Duplo);
}

void JanelaPalco::mouseMoveEvent(QMouseEvent* e) {
    const PontoHost p = ParaLogico(e->position().toPoint());
    const bool sobre = SobrePalco(p) || (palco_ != nullptr && capturado_);
    // Set before the early return, so that a move off the stage also updates the cursor.
    cursor_.DefineSobreControle(sobre);
    AplicaCursor();
    if (!sobre) return;
    estadoEvento_ = BitsTeclas(e->modifiers(), e->buttons());
    emEvento_ = true;
    Protegido([&] {
        palco_->DespachaMouseMove(p.X - palco_->EsquerdaMouse(), p.Y - palco_->TopoMouse());
    });
    emEvento_ = false;
}

// No move event follows once the pointer is outside the window, so the cursor's state is reset
// here.
void JanelaPalco::leaveEvent(QEvent*) {
    cursor_.DefineSobreControle(false);
    AplicaCursor();
}

void JanelaPalco::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // The full-screen keys are consumed whole. Their repeats are swallowed too, or holding the key
    // would switch back and forth.
    if (PermiteTelaCheia && (k == Qt::Key_F11 || ((k == Qt::Key_Return || k == Qt::Key_Enter) &&
                                                  (e->modifiers() & Qt::AltModifier)))) {
        if (!e->isAutoRepeat()) AlternaTelaCheia();
        return;
    }
    const uint16_t v = TeclaVirtual(k, e->modifiers());
    if (v != 0 && !e->isAutoRepeat()) abaixadas_.insert(v);
    if (receptor_ == nullptr) return;
    const uint32_t shift = BitsTeclas(e->modifiers(), QGuiApplication::mouseButtons());
    const std::string texto = e->text().toStdString();
    Protegido([&] {
        if (v != 0) receptor_->TeclaAbaixo(v, shift);
        // One press can give both calls, the key first and then its text. A key without a virtual
        // code still delivers its text, and repeats deliver both again.
        if (!texto.empty()) receptor_->Caractere(texto);
    });
}

void JanelaPalco::keyReleaseEvent(QKeyEvent* e) {
    const int k = e->key();
    // Auto-repeat sends releases while the key is still down; passing them on would report it as
    // up too early.
    if (e->isAutoRepeat() || k == Qt::Key_F11 ||
        ((k == Qt::Key_Return || k == Qt::Key_Enter) && (e->modifiers() & Qt::AltModifier)))
        return;
    const uint16_t v = TeclaVirtual(k, e->modifiers());
    if (v == 0) return;
    abaixadas_.erase(v);
    if (receptor_ == nullptr) return;
    const uint32_t shift = BitsTeclas(e->modifiers(), QGuiApplication::mouseButtons());
    Protegido([&] { receptor_->TeclaAcima(v, shift); });
}

void JanelaPalco::focusOutEvent(QFocusEvent*) {
    // Keys released while another window has the focus are never seen here.
    abaixadas_.clear();
}

bool JanelaPalco::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // Taken whole here: Qt makes no mouse events of it, whose release would click
            // after a hold.
            Toque(static_cast<QTouchEvent*>(e));
            // Qt sends the updates and the end of a touch only to a widget that accepted its
            // beginning.
            e->accept();
            return true;
        default:
            return QWidget::event(e);
    }
}

void JanelaPalco::Toque(QTouchEvent* e) {
    if (e->points().isEmpty()) return;
    // Only the first point is followed; further fingers have no effect of their own.
    const PontoHost p = ParaLogico(e->points().front().position().toPoint());
    const auto move = [&] {
        if (palco_ == nullptr || !SobrePalco(p)) return;
        cursor_.DefineSobreControle(true);
        AplicaCursor();
        estadoEvento_ = 0;
        emEvento_ = true;
        Protegido([&] {
            palco_->DespachaMouseMove(p.X - palco_->EsquerdaMouse(), p.Y - palco_->TopoMouse());
        });
        emEvento_ = false;
    };
    switch (e->type()) {
        case QEvent::TouchBegin:
            tocando_ = true;
            toqueLongo_ = false;
            arrasto_ = false;
            inicioToque_ = p;
            move();
            relogioToque_.start();
            break;
        case QEvent::TouchUpdate:
            if (!tocando_) return;
            // Moving exactly ToqueArrasto on an axis still counts as still. Once set, arrasto_
            // holds until the next TouchBegin, so bringing the finger back does not restore the
            // click.
            if (std::abs(p.X - inicioToque_.X) > ToqueArrasto ||
                std::abs(p.Y - inicioToque_.Y) > ToqueArrasto) {
                arrasto_ = true;
                relogioToque_.stop();
            }
            move();
            break;
        case QEvent::TouchEnd:
            SoltaToque(tocando_ && !toqueLongo_ && !arrasto_, p);
            break;
        default:
            // A cancelled touch cleans up like a finished one but never clicks.
            SoltaToque(false, p);
            break;
    }
}

void JanelaPalco::SoltaToque(bool clica, const PontoHost& p) {
    relogioToque_.stop();
    tocando_ = false;
    if (palco_ == nullptr) return;
    const int32_t x = p.X - palco_->EsquerdaMouse(), y = p.Y - palco_->TopoMouse();
    emEvento_ = true;
    Protegido([&] {
        if (clica && SobrePalco(p)) {
            if (receptor_ != nullptr) receptor_->BotaoAbaixo(mbLeft);
            // The same states a real mouse gives: the button counts as held during its press and
            // no longer during its release.
            estadoEvento_ = teclas::ssLeft;
            palco_->DespachaMouseDown(mbLeft, x, y);
            estadoEvento_ = 0;
            palco_->DespachaMouseUp(mbLeft, x, y);
        }
        // The finger has gone: nothing stays under it, and its hint closes.
        estadoEvento_ = 0;
        // Stage coordinates start at 0, so (-1, -1) lies just outside. It is sent after drags and
        // long touches too, not only after a click.
        if (palco_ != nullptr) palco_->DespachaMouseMove(-1, -1);
    });
    emEvento_ = false;
}

void JanelaPalco::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    const bool ativa = isActiveWindow();
    // Done at once rather than in the queued call, so that no key still counts as held when the
    // receiver hears of it.
    if (!ativa) abaixadas_.clear();
    // Qt is still going through the windows it tells of the change: what the program does on it
    // (closing a window, a modal message, a wait that handles events) comes once Qt has done.
    QMetaObject::invokeMethod(
        this,
        [this, ativa] {
            // Tested when the queued call runs, since the receiver may have been unbound after the
            // event. The value of ativa is the one seen at the event.
            if (receptor_ == nullptr) return;
            Protegido([&] {
                if (ativa)
                    receptor_->Ativada();
                else
                    receptor_->Desativada();
            });
        },
        Qt::QueuedConnection);
}

void JanelaPalco::closeEvent(QCloseEvent* e) {
    // Without a receiver to ask, the window closes.
    bool pode = true;
    if (receptor_ != nullptr) Protegido([&] { pode = receptor_->PodeFechar(); });
    if (pode)
        e->accept();
    else
        e->ignore();
}

}  // namespace tz
