#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tz {

// The question an installed machine gets from "Instalar": reinstall (6), uninstall (1) or
// cancel (2, also Esc and the close box).
class TFMens : public QDialog {
    Q_OBJECT
  public:
    explicit TFMens(QWidget* dono = nullptr);
    int Executa();
    void reject() override { done(2); }

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
};

}  // namespace tz
