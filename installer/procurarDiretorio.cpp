#include "installer/procurarDiretorio.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "platform/qt/FormModal.h"

namespace tz {

TFProcurarDiretorio::TFProcurarDiretorio(QWidget* dono) : TfProcurar(dono) {
    setWindowTitle(QStringLiteral("Diretório"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(213, 166);
    // The folder chosen is the list's; this form shows no text of it.
    Edit1->hide();
    DirectoryListBox1->setGeometry(8, 8, 193, 97);
    DriveComboBox1->setGeometry(8, 112, 193, 19);
    bOk->setGeometry(8, 136, 97, 22);
    bCancelar->setText(QStringLiteral("Cancel"));
    bCancelar->setGeometry(112, 136, 91, 22);
    // The base form's own handler for Ok is removed first; otherwise it would run as well as the
    // one connected below.
    disconnect(bOk, nullptr, this, nullptr);
    connect(bOk, &QPushButton::clicked, this, [this] { done(1); });
}

int TFProcurarDiretorio::Executa(const QString& texto) {
    const QString drive = DriveDe(texto);
    if (!drive.isEmpty()) DefineDrive(drive);
    // A folder still to be made opens on the nearest one above it that is there.
    const QString inicio = PastaExistente(texto);
    DefinePasta(inicio.isEmpty() ? Drive() : inicio);
    return ExecutaModal(*this) == 1 ? 1 : 2;
}

QString TFProcurarDiretorio::Karaoke(const QString& pasta) {
    QString p = pasta;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    // "/" becomes empty, giving "/karaoke" and not "//karaoke"; "/home/" has lost its slash above
    // and gives "/home/karaoke".
    if (p == QLatin1String("/")) p.clear();
    return p + QStringLiteral("/karaoke");
}

QString TFProcurarDiretorio::Escolhido() const {
    return Karaoke(Pasta());
}

}  // namespace tz
