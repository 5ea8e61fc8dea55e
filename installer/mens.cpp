/*
 * Asks one question with three buttons and hands the answer back as the dialog's result. The
 * constructor ties each button to a done code, and Executa runs the form modally and returns that
 * code.
 */
#include "installer/mens.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/FormModal.h"

namespace tz {

TFMens::TFMens(QWidget* dono) : QDialog(dono) {
    setWindowTitle(QStringLiteral("Instalação"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(420, 70);
    setFont(FonteDialogo());
    Label1 = new QLabel(
        QStringLiteral("O CD-ROM Tiraluz Volume 1 já se encontra instalado nessa máquina. Você "
                       "deseja reinstalá-lo ou desinstalá-lo ?"),
        this);
    Label1->setGeometry(8, 8, 409, 25);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Button1 = new QPushButton(QStringLiteral("&Reinstalar"), this);
    Button1->setGeometry(8, 40, 105, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { done(6); });
    Button2 = new QPushButton(QStringLiteral("&Desinstalar"), this);
    Button2->setGeometry(120, 40, 105, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { done(1); });
    Button3 = new QPushButton(QStringLiteral("Cancelar"), this);
    Button3->setGeometry(312, 40, 105, 25);
    connect(Button3, &QPushButton::clicked, this, [this] { done(2); });
    Button1->setDefault(true);
}

int TFMens::Executa() {
    // The form can be shown again with the focus where it was left. In a Qt dialog Enter presses
    // the focused push button, so the focus returns to Reinstalar, and Enter does not uninstall by
    // accident.
    Button1->setFocus();
    return ExecutaModal(*this);
}

}  // namespace tz
