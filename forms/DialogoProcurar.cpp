/*
 * Lets the user pick a folder from a tree that shows one mounted file system at a time. A choice
 * made in the tree, in the drive box or by a caller ends in PastaMudou, which keeps the cleaned
 * path and shows it in the edit. The model reads folders in the background, so DefinePasta leaves
 * its target in mostrar_ and PastaCarregada scrolls to it again as rows arrive. Call DefineDrive
 * before DefinePasta, since a change of drive selects that drive's root.
 */
#include "forms/DialogoProcurar.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

#include "platform/qt/FormModal.h"

namespace tz {

TfProcurar::TfProcurar(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Procurar"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(356, 209);
    setFont(FonteDialogo());

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 8, 249, 21);
    Edit1->setReadOnly(true);

    modelo_ = new QFileSystemModel(this);
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modelo_->setRootPath(QStringLiteral("/"));
    connect(modelo_, &QFileSystemModel::directoryLoaded, this, &TfProcurar::PastaCarregada);
    // The rows come in batches and are sorted after the folder has loaded.
    connect(modelo_, &QFileSystemModel::rowsInserted, this,
            [this](const QModelIndex& pai) { PastaCarregada(modelo_->filePath(pai)); });
    // This signal is handled without a folder, so the root stands in: it lies above every target
    // and passes the test in PastaCarregada.
    connect(modelo_, &QFileSystemModel::layoutChanged, this,
            [this] { PastaCarregada(QDir::rootPath()); });
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setGeometry(8, 32, 249, 145);
    DirectoryListBox1->setModel(modelo_);
    for (int c = 1; c < modelo_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    // The selection model belongs to the model set above, so this connection has to follow
    // setModel.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual) { PastaMudou(modelo_->filePath(atual)); });

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setGeometry(8, 184, 249, 19);
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) DriveComboBox1->addItem(v.rootPath());
    // Connected after the box is filled, because the first addItem already changes the current
    // text.
    connect(DriveComboBox1, &QComboBox::currentTextChanged, this,
            [this](const QString& raiz) { DefinePasta(raiz); });

    bOk = new QPushButton(QStringLiteral("Ok"), this);
    bOk->setGeometry(272, 8, 75, 25);
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    bCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bCancelar->setGeometry(272, 48, 75, 25);
    // Cancelling does not restore pasta_, so Pasta() is the user's answer only after an accept.
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);

    DefinePasta(Drive().isEmpty() ? QDir::rootPath() : Drive());
}

// Climbs one parent at a time and stops at the root: with only /a present, /a/b/c becomes /a/b,
// then /a.
QString TfProcurar::PastaExistente(const QString& caminho) {
    if (caminho.isEmpty() || QDir::isRelativePath(caminho)) return {};
    QString p = QDir::cleanPath(caminho);
    while (!QFileInfo(p).isDir() && p != QDir::rootPath()) p = QFileInfo(p).path();
    return p;
}

QString TfProcurar::DriveDe(const QString& caminho) {
    // The folder may not exist: its drive is that of the nearest folder above it that does.
    const QString p = PastaExistente(caminho);
    if (p.isEmpty()) return {};
    const QStorageInfo v(p);
    return v.isValid() ? v.rootPath() : QDir::rootPath();
}

QString TfProcurar::PastaInicial(const QString& texto) {
    // isDir would resolve a relative text against the working directory, hence the second test.
    if (QFileInfo(texto).isDir() && !QDir::isRelativePath(texto)) return QDir::cleanPath(texto);
    return DriveDe(texto);
}

void TfProcurar::DefineDrive(const QString& raiz) {
    const int i = DriveComboBox1->findText(raiz);
    if (i >= 0) DriveComboBox1->setCurrentIndex(i);
}

QString TfProcurar::Drive() const {
    return DriveComboBox1->currentText();
}

void TfProcurar::DefinePasta(const QString& pasta) {
    const QModelIndex raiz = modelo_->index(Drive().isEmpty() ? QDir::rootPath() : Drive());
    // Rooting the tree one level up gives the drive a row of its own: /media/x is listed under
    // /media. The root / has no parent and shows its contents.
    DirectoryListBox1->setRootIndex(raiz.parent().isValid() ? raiz.parent() : raiz);
    const QModelIndex i = modelo_->index(pasta);
    mostrar_.clear();
    if (i.isValid()) {
        DirectoryListBox1->setCurrentIndex(i);
        DirectoryListBox1->expand(i);
        DirectoryListBox1->scrollTo(i);
        mostrar_ = modelo_->filePath(i);
    }
    // Needed even after setCurrentIndex, which signals nothing when the row was already current; a
    // path without an index is recorded too.
    PastaMudou(pasta);
}

void TfProcurar::PastaCarregada(const QString& pasta) {
    if (mostrar_.isEmpty() || pasta.isEmpty()) return;
    // Only the folders on its way: one the user opens later leaves the list where it is.
    const QString acima = pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + "/";
    // The added slash compares whole names: for the target /a/bc, loading /a scrolls but /a/b does
    // not.
    if (pasta != mostrar_ && !mostrar_.startsWith(acima)) return;
    const QModelIndex i = modelo_->index(mostrar_);
    if (i.isValid()) DirectoryListBox1->scrollTo(i);
}

void TfProcurar::PastaMudou(const QString& pasta) {
    if (pasta.isEmpty()) return;
    pasta_ = QDir::cleanPath(pasta);
    // Another folder chosen: the list is the user's to move.
    if (pasta_ != mostrar_) mostrar_.clear();
    Edit1->setText(pasta_);
}

}  // namespace tz
