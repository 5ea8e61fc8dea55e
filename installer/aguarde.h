#pragma once

#include <QDialog>

class QLabel;

namespace tz {

// "Instalando...": shown, not modal, while the installation works; painted before the work
// starts, since nothing else gives the program's thread back to the window system meanwhile.
class TFAguarde : public QDialog {
    Q_OBJECT
  public:
    explicit TFAguarde(QWidget* dono = nullptr);
    void Mostra();
    void Fecha() { hide(); }

    QLabel* Label1;
};

}  // namespace tz
