#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace tz {

class ServicoCursor;

// An 8-bit bitmap of the disc as a picture; null when it cannot be read.
QImage CarregaFigura(const std::string& arquivo);

// The help page over the whole screen, enlarged as the stage is; Esc or F1 closes it.
class TFHelp : public QDialog {
    Q_OBJECT
  public:
    TFHelp(const QImage& pagina, double fator, QWidget* dono);

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    QImage pagina_;
    double fator_;
};

// The password dialog: the current phase's password shown, upper-case input of at most 10.
class TFSenha : public QDialog {
    Q_OBJECT
  public:
    TFSenha(ServicoCursor* cursor, QWidget* dono);
    QLineEdit* Edit;
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    ServicoCursor* cursor_;
    bool mostrou_ = false;
};

// "Deseja sair do jogo?" with "Sim" (1) and "Não" (2).
class TFSair : public QDialog {
    Q_OBJECT
  public:
    explicit TFSair(QWidget* dono);
    QPushButton* Button1;
    QPushButton* Button2;

  protected:
    // Each question opens on "Sim", the default, whichever button answered the last one.
    void showEvent(QShowEvent* e) override;
    void reject() override { done(2); }
};

// The black cover over the whole screen while the scene loads.
class TFBlack : public QWidget {
    Q_OBJECT
  public:
    TFBlack();

  protected:
    void showEvent(QShowEvent* e) override;
};

// The message form: an icon, the text in a read-only memo fitted to its lines, one button.
class TfMensagem : public QDialog {
    Q_OBJECT
  public:
    TfMensagem(const QImage& icone, QWidget* dono);
    QLabel* Image1;
    QPushButton* bOk;
    QTextEdit* mTexto;

    // The fit of FormShow: the memo as high as its lines at the form font's height x 1.5, the
    // button under it, the form around them.
    void Ajusta();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Shows the text modally in a message form with its caption and button caption.
void MostraMensagem(const std::string& texto, const std::string& titulo, const std::string& botao,
                    const QImage& icone, QWidget* dono);

}  // namespace tz
