#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "base/Erros.h"

class QPainter;
class QPrinter;
class QWidget;

namespace tz {

// A print that could not be done: the printer or the file it prints into refused the job.
class ErroImpressao : public ErroTiraluz {
  public:
    using ErroTiraluz::ErroTiraluz;
};

// The print dialog step of a form: runs the dialog on the printer, owned by `dono`, and answers
// whether the user confirmed. The forms run the system's dialog; a test answers in its place.
using DialogoImpressao = std::function<bool(QPrinter& impressora, QWidget* dono)>;

// The system's print dialog (the system's printers and a PDF file), modal over `dono`.
bool DialogoImpressaoSistema(QPrinter& impressora, QWidget* dono);

// Names the printer's next job before its print dialog: the title print queues show, and the
// file the dialog offers. A printer that printed into a file last offers a file named after
// this job in the same folder, so that no job offers another's file to be replaced.
void NomeiaTrabalho(QPrinter& impressora, const QString& titulo);

// One print job, painted through Pintor(). A job that prints into a file writes a temporary
// file beside it and gives it the file's name only once the job has ended whole: a job that
// fails or is abandoned leaves no file behind (and an older file of that name as it was).
class TrabalhoImpressao {
  public:
    // Starts the job; ErroImpressao when the printer or the file refuses it.
    explicit TrabalhoImpressao(QPrinter& impressora);
    // A job not concluded is abandoned: the printer's is aborted, the temporary file removed.
    ~TrabalhoImpressao();
    TrabalhoImpressao(const TrabalhoImpressao&) = delete;
    TrabalhoImpressao& operator=(const TrabalhoImpressao&) = delete;

    QPainter& Pintor() { return *pintor_; }
    void NovaPagina();
    // Ends the job; ErroImpressao when it could not be completed.
    void Conclui();

  private:
    void Abandona();

    QPrinter& impressora_;
    std::unique_ptr<QPainter> pintor_;
    // The file the user chose (empty for a printer) and the one written in its place.
    QString arquivo_;
    QString temporario_;
    bool ativo_ = false;
};

}  // namespace tz
