#pragma once

#include <QDialog>
#include <exception>

#include "title/context/DialogoPreferencias.h"
#include "title/context/Preferencias.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace tz {

// The preferences dialog on Qt Widgets: the controls of the three settings on three pages,
// with tabs from the room and without them as a first-run questionnaire. What the buttons do
// is the settings' own rules (Preferencias); the form shows their state and reports the user's
// changes to it.
class TfPreferencias : public QDialog {
    Q_OBJECT
  public:
    explicit TfPreferencias(Preferencias& preferencias, QWidget* parent = nullptr);

    // Shows the form modally; true when it closed with "Ok". An error that ends the program
    // inside a button comes out of here once the form has closed.
    bool Executa();

    QTabWidget* pcPreferencias = nullptr;
    QWidget* tsVideo = nullptr;
    QWidget* tsAudio = nullptr;
    QWidget* tsDiretorio = nullptr;
    QGroupBox* rgVideo = nullptr;
    QRadioButton* rbVideoForWindows = nullptr;
    QRadioButton* rbMpeg = nullptr;
    QCheckBox* cbAudio = nullptr;
    // The parents' limit of the master volume, in the ten steps of the volume keys.
    QLabel* lbVolumeMaximo = nullptr;
    QSlider* tbVolumeMaximo = nullptr;
    QLineEdit* ebDiretorio = nullptr;
    QPushButton* bProcurar = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bCancelar = nullptr;

    // Brings the controls in line with the settings' state / the state in line with them.
    void Mostra();
    void Le();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    // The construction's three pages: the video format, the audio (channels and the volume's
    // limit), the recordings' folder.
    void CriaPaginaVideo();
    void CriaPaginaAudio();
    void CriaPaginaDiretorio();
    void bOkClick();
    void bCancelarClick();
    void bProcurarClick();
    template <class F>
    void Protegido(F&& f);

    Preferencias& p_;
    QButtonGroup* grupoVideo_ = nullptr;
    bool mostrando_ = false;
    std::exception_ptr erro_;
};

// The program's preferences dialog: the Qt form above.
class DialogoPreferenciasQt : public DialogoPreferencias {
  public:
    explicit DialogoPreferenciasQt(QWidget* dono = nullptr) : dono_(dono) {}
    void DefineDono(QWidget* dono) { dono_ = dono; }
    bool Executa(Preferencias& p) override;

  private:
    QWidget* dono_;
};

}  // namespace tz
