#pragma once

#include <QPrinter>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "title/context/DialogosImpressao.h"
#include "title/shell/ImpressaoQt.h"

class QTextDocument;
class QWidget;

namespace tz {

class Dialogos;

// The program's printing on Qt: the print form of the texts and the score form, over the
// program's main window, on one printer kept for the whole run (the printer and file the user
// chose are offered again at the next print). A print that fails is reported in the message
// box and the program goes on.
class DialogosImpressaoQt : public DialogosImpressao {
  public:
    // Fills the document from the bytes of a rich-text file; false when the bytes are no rich
    // text (another kind of file). Without one no text can be shown (a misuse).
    using LeitorTexto = std::function<bool(std::string_view conteudo, QTextDocument& documento)>;

    DialogosImpressaoQt(Dialogos& mensagens, LeitorTexto leitor, QWidget* dono = nullptr);
    void DefineDono(QWidget* dono) { dono_ = dono; }

    // A text that is not there shows nothing; one that is there but cannot be read (a folder
    // in its place, an unreadable file, another kind of file) is told with the read error.
    bool ImprimeTexto(const std::string& arquivo) override;
    bool ImprimePartitura(const std::string& arquivo) override;

    // The printer, made at the first print (asking the system for its printers takes time).
    QPrinter& Impressora();
    // The print dialog of both forms: the system's, unless a test answers it.
    DialogoImpressao Dialogo = DialogoImpressaoSistema;

  private:
    void Falhou(const ErroImpressao& e);

    Dialogos& mensagens_;
    LeitorTexto leitor_;
    QWidget* dono_;
    std::unique_ptr<QPrinter> impressora_;
};

}  // namespace tz
