#pragma once

#include <QDialog>
#include <QRect>
#include <exception>
#include <memory>

#include "title/shell/ImpressaoQt.h"

class QPrinter;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace tz {

// The print form of the research texts: the text in a read-only box, a button that prints it
// through the print dialog and one that closes the form. Printing, or not, closes it.
class TfImprime : public QDialog {
    Q_OBJECT
  public:
    // The client area the form was laid out at.
    static constexpr int LarguraCliente = 473;
    static constexpr int AlturaCliente = 262;
    // The margin around the printed text on every side of the printable area: 100 pixels of
    // a 300-dpi printer (8.47 mm), the same on paper whatever the printer's resolution.
    static constexpr int MargemImpressao = 100;
    static constexpr int ResolucaoMargem = 300;
    // The job's title, as print queues show it and as the file a print into a file is offered.
    static constexpr const char* TituloTrabalho = "Tiraluz 1 - Texto";

    // Prints on `impressora`, which the program keeps from one print to the next.
    explicit TfImprime(QPrinter& impressora, QWidget* dono = nullptr);
    ~TfImprime() override;

    // The box shows the document, which the form keeps a copy of.
    void Carrega(const QTextDocument& documento);
    // Shows the form modally. An error of the printing comes out of here once it has closed.
    int Executa();

    QTextEdit* RchEdt;
    QPushButton* BtnImprimir;
    QPushButton* Cancelar;
    // The print dialog: the system's, unless a test answers it.
    DialogoImpressao PrnDlg;
    // This job's title: TituloTrabalho, with the song's name after it where there is one.
    QString Titulo;
    // The box's page rectangle: where its text lies on a printed page, in printer pixels of
    // the printable area. Set for a print, and back to what it was when the form closes.
    QRect PageRect;

    void done(int resultado) override;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void BtnImprimirClick();
    void FormResize();

    QPrinter& impressora_;
    // What is printed. The box shows a copy of its own: the box gives its copy its font.
    std::unique_ptr<QTextDocument> documento_;
    QRect pageRectCriacao_;
    std::exception_ptr erro_;
};

// Prints the document on the printer within `retangulo` of every page (printer pixels of the
// printable area), as a job of the given title. The document is laid out on the printer at the
// rectangle's size, so its page breaks are those of the printer's sheet; the pages, copies and
// order chosen in the print dialog are kept. ErroImpressao when the job fails or the rectangle
// holds no text.
void ImprimeDocumento(const QTextDocument& documento, QPrinter& impressora, const QRect& retangulo,
                      const QString& titulo);

}  // namespace tz
