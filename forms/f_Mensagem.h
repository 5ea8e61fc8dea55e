#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <string>

class QLabel;
class QPushButton;

namespace tz {

// The program's message box: an icon, a text the box wraps itself and one button whose
// caption the caller chooses. The box grows in height with the text. As a question it has two
// buttons, the second of them the answer a key or the close box gives.
class Tfrm_Mensagem : public QDialog {
    Q_OBJECT
  public:
    // The window frame's caption and borders: the box's outer height is its client height
    // plus this.
    static constexpr int AlturaMoldura = 25;

    explicit Tfrm_Mensagem(QWidget* dono = nullptr);

    // Builds the box, shows it modally over `dono` and frees it when the user has closed it
    // (its button, Enter or the close box). The text is shown as given: a percent sign in a
    // file name stays a percent sign.
    static void Mensagem(const std::string& texto, const std::string& botao,
                         const std::string& titulo, QWidget* dono = nullptr);
    // The box as a question with two answers: true for the first button, false for the
    // second, Enter, Esc or the close box, so that no key does what cannot be undone.
    static bool Pergunta(const std::string& texto, const std::string& sim, const std::string& nao,
                         const std::string& titulo, QWidget* dono = nullptr);

    // The label's text: carriage returns and line feeds as the box keeps them.
    const QString& Texto() const { return texto_; }
    void DefineTexto(const QString& texto);
    // The height a line of text in `fonte` takes in a label.
    static int AlturaLinha(const QFont& fonte);
    // Wraps the label's text to lines no wider than `larguraMaxima` pixels of the label's
    // font, keeps the wrapped text and returns the height of the block. Words break at blanks;
    // a path (a word that starts with "/", to the end of its line) only after a "/".
    int QuebraLinhas(int larguraMaxima);
    // Lays the box out for its text and caption (what Mensagem does before showing it).
    void Prepara(const QString& texto, const QString& botao, const QString& titulo);
    // The same for a question: the two buttons side by side under the text.
    void PreparaPergunta(const QString& texto, const QString& sim, const QString& nao,
                         const QString& titulo);
    int AlturaExterna() const { return height() + AlturaMoldura; }

    QLabel* Image1;
    QLabel* m_Texto;
    QPushButton* btn_Ok;
    // The second answer of a question; none in a message.
    QPushButton* btn_Nao = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void btn_OkClick();
    // Wraps the text given to Prepara at the label's font and width and lays the box out
    // around it, at the scale the label shows.
    void Dispoe();
    QString texto_;
    QString original_;
    QFont quebraFonte_;
    int quebraLargura_ = 0;
};

}  // namespace tz
