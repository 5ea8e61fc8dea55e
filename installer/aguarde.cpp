#include "installer/aguarde.h"

#include <QCoreApplication>
#include <QLabel>

#include "platform/qt/FormModal.h"

namespace tz {

TFAguarde::TFAguarde(QWidget* dono) : QDialog(dono) {
    setWindowTitle(QStringLiteral("Aguarde"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    setFixedSize(172, 55);
    setFont(FonteDialogo());
    Label1 = new QLabel(QStringLiteral("Instalando..."), this);
    Label1->setGeometry(1, 18, 169, 19);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: black"));
}

void TFAguarde::Mostra() {
    AplicaEscala(*this, FatorDoPalco(*this));
    show();
    // FormShow: the label at once, then what the window system has queued for the form.
    Label1->repaint();
    QCoreApplication::processEvents();
    repaint();
}

}  // namespace tz
