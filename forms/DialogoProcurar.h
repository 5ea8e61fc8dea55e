#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace tz {

// The folder browser of the preferences: a folder tree below one drive, the drive box (the
// mounted file systems of this machine) and the folder chosen shown above the tree.
class TfProcurar : public QDialog {
    Q_OBJECT
  public:
    explicit TfProcurar(QWidget* parent = nullptr);

    // The drive (mounted file system) that holds `caminho`; empty for a relative text.
    static QString DriveDe(const QString& caminho);
    // Where the browser opens for the text of the folder edit: the folder itself when it
    // exists, else the root of its drive; empty when the text names no drive.
    static QString PastaInicial(const QString& texto);
    // The folder itself when it exists, else the nearest one above it that does; empty for a
    // relative text.
    static QString PastaExistente(const QString& caminho);

    // The drive box and the folder list; a drive that is not in the box is ignored.
    void DefineDrive(const QString& raiz);
    QString Drive() const;
    void DefinePasta(const QString& pasta);
    // The folder selected in the list (with its drive).
    QString Pasta() const { return pasta_; }

    QLineEdit* Edit1 = nullptr;
    QTreeView* DirectoryListBox1 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bCancelar = nullptr;

  private:
    void PastaMudou(const QString& pasta);

    // The folders above the one shown load after it is chosen, and push it out of sight; the
    // list follows it until they are all there.
    void PastaCarregada(const QString& pasta);

    QFileSystemModel* modelo_ = nullptr;
    QString pasta_;
    QString mostrar_;
};

}  // namespace tz
