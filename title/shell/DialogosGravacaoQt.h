#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "title/context/DialogosGravacao.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace tz {

class Mixer;

// The current folder above the folder list: the whole path where it fits, else with its middle
// left out, so that both the drive's end and the folder's own name show; the whole path is
// its tooltip.
class RotuloCaminho : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    // What the label shows of its text at its size and font.
    QString TextoMostrado() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

// The form of a recording's file: the name box with the list of the folder's sound files, the
// filter box, the folder list with the current folder above it, the drive box (the mounted
// file systems of this machine), "Ok" and "Cancelar". TDlgAbrir and TDlgSalvar place them.
class TDlgArquivoSom : public QDialog {
    Q_OBJECT
  public:
    // The drive box and the folder list (a drive that is not in the box is ignored; a folder
    // that is not there shows as far as it exists).
    void DefineDrive(const QString& raiz);
    QString Drive() const;
    void DefinePasta(const QString& pasta);
    QString Pasta() const { return pasta_; }
    // The chosen path: the folder list's folder, "/" and the name box's text (NomeArquivo).
    std::string NomeArquivo() const;

    QLabel* lblNome = nullptr;
    QLineEdit* dtNome = nullptr;
    QListWidget* lstbxNome = nullptr;
    QLabel* lblFiltro = nullptr;
    QComboBox* cmbbxFiltro = nullptr;
    QLabel* lpbDiretorio = nullptr;
    RotuloCaminho* lblCaminho = nullptr;
    QListWidget* lstbxDiretorio = nullptr;
    QLabel* lblDrive = nullptr;
    QComboBox* cmbbxDrive = nullptr;
    QPushButton* bttnOk = nullptr;
    QPushButton* bttnCancelar = nullptr;

  protected:
    TDlgArquivoSom(const char* titulo, int largura, int altura, int cancelarY, QWidget* dono);

  private:
    void MostraArquivos();
    QString Mascara() const;

    QString pasta_;
};

class TDlgAbrir : public TDlgArquivoSom {
    Q_OBJECT
  public:
    explicit TDlgAbrir(QWidget* dono = nullptr);
};

// The save form has the CD and microphone volumes of the program's mixer beside its buttons,
// so that the child sets them while naming the recording. "Ok" on the name of a recording that
// is there asks before it is replaced; "Não" leaves the form open for another name.
class TDlgSalvar : public TDlgArquivoSom {
    Q_OBJECT
  public:
    static constexpr const char* TituloPergunta = "Salvar como";

    explicit TDlgSalvar(Mixer& mixer, QWidget* dono = nullptr);

    // The question asked before a recording is replaced.
    static std::string TextoSubstituir(const std::string& nome);
    void accept() override;

    QLabel* lblCD = nullptr;
    QLabel* lblMic = nullptr;
    QSlider* sldCD = nullptr;
    QSlider* sldMic = nullptr;
};

// The karaoke's forms over the program's window. `AoMostrar`, when set, runs while a form is
// open instead of the user (the tests fill it and press its buttons).
class DialogosGravacaoQt : public DialogosGravacao {
  public:
    DialogosGravacaoQt(Mixer& mixer, QWidget* dono = nullptr) : mixer_(mixer), dono_(dono) {}

    std::optional<std::string> Salvar(const std::string& pasta) override;
    std::optional<std::string> Abrir(const std::string& pasta) override;

    std::function<void(TDlgArquivoSom&)> AoMostrar;

  private:
    std::optional<std::string> Executa(TDlgArquivoSom& form, const std::string& pasta);

    Mixer& mixer_;
    QWidget* dono_;
};

}  // namespace tz
