#include "title/shell/DialogosImpressaoQt.h"

#include <QTextDocument>
#include <optional>

#include "base/ArquivoInteiro.h"
#include "base/Erros.h"
#include "platform/Dialogos.h"
#include "title/shell/DialogoImprimir.h"
#include "title/shell/TipoTelaImpressaoPartitura.h"

namespace tz {

namespace {

// The text from the disc, wherever the disc is.
std::optional<std::string> LeArquivo(const std::string& arquivo) {
    const auto bytes = LeArquivoInteiro(arquivo);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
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
    const std::optional<std::string> conteudo = LeArquivo(arquivo);
    if (!conteudo) return false;
    if (!leitor_) throw ErroUso("DialogosImpressaoQt.ImprimeTexto - nenhum leitor de texto");
    QTextDocument documento;
    leitor_(*conteudo, documento);
    TfImprime form(Impressora(), dono_);
    form.PrnDlg = Dialogo;
    form.Carrega(documento);
    try {
        form.Executa();
    } catch (const ErroImpressao& e) {
        Falhou(e);
    }
    return true;
}

bool DialogosImpressaoQt::ImprimePartitura(const std::string& arquivo) {
    TfImprimePartitura form(Impressora(), dono_);
    form.PrintDialog = Dialogo;
    try {
        form.Carrega(arquivo);
    } catch (const ErroAberturaArquivo&) {
        return false;
    } catch (const ErroLeitura& e) {
        // A picture that is there but cannot be read is a fault of the disc worth telling.
        mensagens_.Mensagem(e.what(), "Ok", "Erro");
        return false;
    }
    try {
        form.Imprime();
    } catch (const ErroImpressao& e) {
        Falhou(e);
    }
    return true;
}

}  // namespace tz
