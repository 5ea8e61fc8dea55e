/*
 * Prints a text or a score through its own form and tells the user what went wrong. Both paths use
 * the one printer that Impressora creates on first use, and hand their form the print dialog and a
 * job title before loading the file. The returned bool says whether the file could be loaded, not
 * whether it was printed: a failed print is reported by Falhou and still gives true.
 */
#include "title/shell/DialogosImpressaoQt.h"

#include <QFileInfo>
#include <QTextDocument>
#include <optional>
#include <vector>

#include "base/ArquivoInteiro.h"
#include "base/DiscoArquivos.h"
#include "base/Erros.h"
#include "platform/Dialogos.h"
#include "title/context/Info.h"
#include "title/shell/DialogoImprimir.h"
#include "title/shell/TipoTelaImpressaoPartitura.h"

namespace tz {

namespace {

// A job's title with the song's name after it: the song whose code the file's name starts
// with, as the disc names its files (peC_tx00.rtf, peB_im00.bmp).
QString TituloComMusica(const char* titulo, const std::string& arquivo) {
    QString t = QString::fromUtf8(titulo);
    // "peC_tx00.rtf" gives "pe". The name is lowered but the codes are not, so they match only in
    // lower case. The song's name is read at the code's index, so both tables must keep the same
    // order; without a match the title stays bare.
    const QString nome = QFileInfo(QString::fromStdString(arquivo)).fileName().left(2).toLower();
    for (size_t i = 0; i < TInfo::CodigosMusica.size(); ++i)
        if (nome == QLatin1String(TInfo::CodigosMusica[i]))
            return t + " - " + QString::fromUtf8(TInfo::NomesMusica[i]);
    return t;
}

}  // namespace

DialogosImpressaoQt::DialogosImpressaoQt(Dialogos& mensagens, LeitorTexto leitor, QWidget* dono)
    : mensagens_(mensagens), leitor_(std::move(leitor)), dono_(dono) {}

QPrinter& DialogosImpressaoQt::Impressora() {
    if (!impressora_) impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *impressora_;
}

void DialogosImpressaoQt::Falhou(const ErroImpressao& e) {
    mensagens_.Mensagem(e.what(), "Ok", "Impressão");
}

bool DialogosImpressaoQt::ImprimeTexto(const std::string& arquivo) {
    // The text from the disc, wherever the disc is.
    if (TipoArquivoDisco(arquivo) == TipoEntrada::Nenhuma) return false;
    // Comes after the check for the file: a missing text gives false even without a reader, while
    // a text that is there raises the misuse error.
    if (!leitor_) throw ErroUso("DialogosImpressaoQt.ImprimeTexto - nenhum leitor de texto");
    const std::optional<std::vector<uint8_t>> conteudo = LeArquivoInteiro(arquivo);
    QTextDocument documento;
    // The reader runs only when the bytes were read, as the left side of the || guards the
    // dereference.
    if (!conteudo || !leitor_(std::string_view(reinterpret_cast<const char*>(conteudo->data()),
                                               conteudo->size()),
                              documento)) {
        mensagens_.Mensagem(TextoErroLeitura(arquivo), "Ok", "Erro");
        return false;
    }
    TfImprime form(Impressora(), dono_);
    form.PrnDlg = Dialogo;
    form.Titulo = TituloComMusica(TfImprime::TituloTrabalho, arquivo);
    form.Carrega(documento);
    try {
        // Only printing errors stop here; any other exception goes on to the caller.
        form.Executa();
    } catch (const ErroImpressao& e) {
        Falhou(e);
    }
    return true;
}

bool DialogosImpressaoQt::ImprimePartitura(const std::string& arquivo) {
    TfImprimePartitura form(Impressora(), dono_);
    form.PrintDialog = Dialogo;
    form.Titulo = TituloComMusica(TfImprimePartitura::TituloTrabalho, arquivo);
    try {
        // A score that cannot be opened ends in silence, as a missing text does in ImprimeTexto.
        form.Carrega(arquivo);
    } catch (const ErroAberturaArquivo&) {
        return false;
    } catch (const ErroLeitura& e) {
        // A picture that is there but cannot be read is a fault of the disc worth telling.
        mensagens_.Mensagem(e.what(), "Ok", "Erro");
        return false;
    }
    // Kept apart from the loading above, because a failure from here on must still return true.
    try {
        form.Imprime();
    } catch (const ErroImpressao& e) {
        Falhou(e);
    }
    return true;
}

}  // namespace tz
