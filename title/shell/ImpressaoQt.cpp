/*
 * Prints through a QPrinter, either to a device or to a PDF file, and reports failures as
 * ErroImpressao. A PDF is written to a temporary file in the destination folder and takes its
 * final name only once it is complete, so a failed job leaves an earlier file of that name as it
 * was. The job begins in the constructor and succeeds only through Conclui; destroyed before that,
 * it is aborted and its temporary file removed.
 */
#include "title/shell/ImpressaoQt.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdio>

#include "platform/qt/FormModal.h"

namespace tz {

namespace {

std::string ErroArquivo(const QString& arquivo) {
    return "Não foi possível gravar o arquivo " + QDir::toNativeSeparators(arquivo).toStdString() +
           ".";
}

std::string ErroImpressora(const QPrinter& impressora) {
    const QString nome = impressora.printerName();
    return nome.isEmpty() ? std::string("Não foi possível imprimir.")
                          : "Não foi possível imprimir em " + nome.toStdString() + ".";
}

// The PDF writer reports no failed write: a file it could not finish lacks the end-of-file
// mark it writes last.
bool Completo(const QString& arquivo) {
    QFile f(arquivo);
    // The mark is five bytes long, so a shorter file cannot hold it.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 5) return false;
    // Only the tail is read: a file of 1000 bytes from 936, one of 40 from its start.
    f.seek(std::max<qint64>(0, f.size() - 64));
    return f.readAll().contains("%%EOF");
}

}  // namespace

void NomeiaTrabalho(QPrinter& impressora, const QString& titulo) {
    impressora.setDocName(titulo);
    const QString anterior = impressora.outputFileName();
    // Without an output file the job goes to a device, and the document name is enough.
    if (anterior.isEmpty()) return;
    // A title is one name in its folder.
    QString nome = titulo;
    nome.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (nome.isEmpty()) nome = QStringLiteral("Tiraluz 1");
    impressora.setOutputFileName(QFileInfo(anterior).absolutePath() + "/" + nome + ".pdf");
}

bool DialogoImpressaoSistema(QPrinter& impressora, QWidget* dono) {
    QPrintDialog dialogo(&impressora, dono);
    return ExecutaModal(dialogo) == QDialog::Accepted;
}

TrabalhoImpressao::TrabalhoImpressao(QPrinter& impressora)
    : impressora_(impressora), pintor_(std::make_unique<QPainter>()) {
    arquivo_ = impressora.outputFileName();
    if (!arquivo_.isEmpty()) {
        // The same suffix, so that the printer keeps the output format it chose by it.
        const QFileInfo info(arquivo_);
        const QString sufixo = info.suffix().isEmpty() ? QString() : "." + info.suffix();
        // For "notas.v1.pdf" the pattern is ".notas.v1.XXXXXX.pdf". Being in the same folder keeps
        // the later rename within one file system.
        QTemporaryFile temporario(info.absolutePath() + "/." + info.completeBaseName() + ".XXXXXX" +
                                  sufixo);
        // The file must outlive this local object; Abandona or the rename in Conclui disposes of
        // it.
        temporario.setAutoRemove(false);
        if (!temporario.open()) throw ErroImpressao(ErroArquivo(arquivo_));
        temporario_ = temporario.fileName();
        temporario.close();
        impressora_.setOutputFileName(temporario_);
    }
    if (!pintor_->begin(&impressora_)) {
        const std::string erro =
            arquivo_.isEmpty() ? ErroImpressora(impressora_) : ErroArquivo(arquivo_);
        // A constructor that throws gets no destructor call, so the temporary file has to go here.
        Abandona();
        throw ErroImpressao(erro);
    }
    ativo_ = true;
}

TrabalhoImpressao::~TrabalhoImpressao() {
    if (ativo_) {
        impressora_.abort();
        pintor_->end();
    }
    Abandona();
}

void TrabalhoImpressao::Abandona() {
    ativo_ = false;
    // Empty for a device job and after a finished PDF, which makes a repeated call harmless.
    if (!temporario_.isEmpty()) {
        QFile::remove(temporario_);
        temporario_.clear();
        impressora_.setOutputFileName(arquivo_);
    }
}

void TrabalhoImpressao::NovaPagina() {
    if (impressora_.newPage()) return;
    const std::string erro =
        arquivo_.isEmpty() ? ErroImpressora(impressora_) : ErroArquivo(arquivo_);
    // The job stays active, so the destructor still aborts it.
    throw ErroImpressao(erro);
}

void TrabalhoImpressao::Conclui() {
    // Cleared first, so that the destructor does not end the painter again, even after a throw
    // below.
    ativo_ = false;
    // Ending the painter finishes the output, so it comes before the checks.
    const bool terminou = pintor_->end() && impressora_.printerState() != QPrinter::Error;
    if (temporario_.isEmpty()) {
        if (!terminou) throw ErroImpressao(ErroImpressora(impressora_));
        return;
    }
    // The temporary file was made for the owner alone; the PDF is an ordinary file.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    // The rename comes last, after every check has passed. A mask of 022 gives mode 0644.
    if (!terminou || !Completo(temporario_) ||
        ::chmod(QFile::encodeName(temporario_).constData(), 0666 & ~mascara) != 0 ||
        std::rename(QFile::encodeName(temporario_).constData(),
                    QFile::encodeName(arquivo_).constData()) != 0) {
        Abandona();
        throw ErroImpressao(ErroArquivo(arquivo_));
    }
    temporario_.clear();
    impressora_.setOutputFileName(arquivo_);
}

}  // namespace tz
