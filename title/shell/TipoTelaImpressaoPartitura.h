#pragma once

#include <QDialog>
#include <QImage>
#include <string>

#include "title/shell/ImpressaoQt.h"

class QLabel;
class QPrinter;

namespace tz {

// The form that prints a song's score: it holds the score's picture and the print dialog, and
// is loaded, printed from and freed without ever being shown.
class TfImprimePartitura : public QDialog {
    Q_OBJECT
  public:
    // The job's title, as print queues show it.
    static constexpr const char* TituloTrabalho = "Tiraluz 1 - Partitura";
    // The picture's distance from each edge of the sheet.
    static constexpr double MargemMilimetros = 20;

    // Prints on `impressora`, which the program keeps from one print to the next.
    explicit TfImprimePartitura(QPrinter& impressora, QWidget* dono = nullptr);

    // Loads the picture from an 8-bit bitmap file: ErroAberturaArquivo when the file cannot be
    // opened, ErroLeitura when it holds no picture this program reads.
    void Carrega(const std::string& arquivo);
    // Runs the print dialog and prints the picture on one sheet: as wide as the margins allow,
    // or as tall where that would run past the bottom margin, in its own proportions, at the
    // top left corner of the margins. False when the user cancelled; ErroImpressao when the job
    // failed.
    bool Imprime();

    // The picture at its own size.
    const QImage& Figura() const { return figura_; }

    QLabel* Image;
    // The print dialog: the system's, unless a test answers it. It stands over the form's
    // owner, as this form is never shown.
    DialogoImpressao PrintDialog;
    // This job's title: TituloTrabalho, with the song's name after it where there is one.
    QString Titulo;

  private:
    QPrinter& impressora_;
    QImage figura_;
};

}  // namespace tz
