/*
 * Asks for the path of a sound file to open or to save. DialogosGravacaoQt builds a new form for
 * each call; Executa gives it a starting folder, shows it and turns an accepted form into a path
 * and a cancelled one into nullopt. Within a form the shared state is pasta_: DefinePasta sets it
 * and refills both lists, and NomeArquivo joins it to the text of the name box. The save form adds
 * volume sliders that act on the mixer at once, and a question before the name of an existing file
 * is accepted.
 */
#include "title/shell/DialogosGravacaoQt.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStorageInfo>
#include <QStyle>

#include "forms/DialogoProcurar.h"
#include "forms/f_Mensagem.h"
#include "platform/qt/FormModal.h"
#include "platform/sound/Mixer.h"

namespace tz {

namespace {

// The "&" in a caption marks its shortcut letter, which moves the focus only through the buddy set
// here. Bold is set before adjustSize, since the label's size is measured from its font.
QLabel* Rotulo(QWidget* pai, const char* texto, int x, int y, QWidget* foco) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->move(x, y);
    l->adjustSize();
    if (foco != nullptr) l->setBuddy(foco);
    return l;
}

// The filter box's one entry: its caption and, after the bar, its mask.
constexpr const char* Filtro = "Arquivos de som|*.wav";

QSlider* Volume(QWidget* pai, Mixer& mixer, LinhaMixer linha, int x) {
    // A block of 40 x 95 with the slider standing in its middle.
    auto* s = new QSlider(Qt::Vertical, pai);
    // The slider is 20 wide with 10 free on each side: a block at x = 321 puts it from 331 to 351.
    s->setGeometry(x + 10, 96, 20, 95);
    s->setRange(0, 100);
    s->setTickPosition(QSlider::TicksBothSides);
    s->setTickInterval(10);
    s->setPageStep(50);
    // Set before the connection below, so that showing the current volume does not write it back
    // to the mixer.
    s->setValue(mixer.Volume(linha));
    // The lambda keeps a reference, so the mixer must outlive the form. A volume stays as it was
    // moved even when the form is cancelled.
    QObject::connect(s, &QSlider::valueChanged, pai,
                     [&mixer, linha](int v) { mixer.DefineVolume(linha, v); });
    return s;
}

}  // namespace

QString RotuloCaminho::TextoMostrado() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

// Replaces QLabel's own drawing, so that text() keeps the whole path while a shortened one is
// painted. The cut is worked out at each paint and so follows the width and the font.
void RotuloCaminho::paintEvent(QPaintEvent*) {
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), TextoMostrado(), foregroundRole());
}

// The font is set before the children are made, because the labels measure themselves with it.
// DefineDrive and DefinePasta come last: they use the drive box, the path label, both lists and
// the filter's mask.
TDlgArquivoSom::TDlgArquivoSom(const char* titulo, int largura, int altura, int cancelarY,
                               QWidget* dono)
    : QDialog(dono) {
    setWindowTitle(QString::fromUtf8(titulo));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(largura, altura);
    setFont(FonteDialogo());

    dtNome = new QLineEdit(QStringLiteral("*.wav"), this);
    dtNome->setGeometry(8, 24, 145, 21);
    lblNome = Rotulo(this, "&Nome do arquivo", 8, 8, dtNome);
    lstbxNome = new QListWidget(this);
    lstbxNome->setGeometry(8, 48, 145, 97);
    // Clearing the list reports an empty current name. Ignoring it keeps what stands in the name
    // box when the folder changes.
    connect(lstbxNome, &QListWidget::currentTextChanged, this, [this](const QString& nome) {
        if (!nome.isEmpty()) dtNome->setText(nome);
    });
    // accept is virtual, so a double click, like "Ok", runs TDlgSalvar::accept in the save form
    // and gets its question too.
    connect(lstbxNome, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    cmbbxFiltro = new QComboBox(this);
    cmbbxFiltro->setGeometry(8, 168, 145, 21);
    // Splits into "Arquivos de som", which the box shows, and "*.wav", which is kept as the
    // entry's data for Mascara to read. The text needs its bar, or there is no second part.
    const QStringList partes = QString::fromUtf8(Filtro).split(QLatin1Char('|'));
    cmbbxFiltro->addItem(partes.at(0), partes.at(1));
    lblFiltro = Rotulo(this, "Lis&tar arquivos do tipo", 8, 152, cmbbxFiltro);

    lstbxDiretorio = new QListWidget(this);
    lstbxDiretorio->setGeometry(168, 48, 145, 97);
    // The path is copied out of the item before DefinePasta runs, because that call clears the
    // list and deletes the item.
    connect(lstbxDiretorio, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* i) { DefinePasta(i->data(Qt::UserRole).toString()); });
    lpbDiretorio = Rotulo(this, "&Pastas", 168, 8, lstbxDiretorio);
    lblCaminho = new RotuloCaminho(this);
    lblCaminho->setGeometry(168, 28, 145, 13);

    cmbbxDrive = new QComboBox(this);
    cmbbxDrive->setGeometry(168, 168, 145, 19);
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) cmbbxDrive->addItem(v.rootPath());
    lblDrive = Rotulo(this, "Un&idades de disco", 168, 152, cmbbxDrive);
    // textActivated comes only from the user's choice. DefineDrive therefore moves the box without
    // changing the folder, and its callers call DefinePasta as well.
    connect(cmbbxDrive, &QComboBox::textActivated, this,
            [this](const QString& raiz) { DefinePasta(raiz); });

    bttnOk = new QPushButton(QStringLiteral("Ok"), this);
    bttnOk->setGeometry(328, 13, 75, 25);
    bttnOk->setDefault(true);
    connect(bttnOk, &QPushButton::clicked, this, &QDialog::accept);
    bttnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bttnCancelar->setGeometry(328, cancelarY, 75, 25);
    connect(bttnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // The system's drive, until the caller names the recordings' folder.
    DefineDrive(TfProcurar::DriveDe(QDir::rootPath()));
    // With no volume in the box Drive() is empty, and the root path takes its place.
    DefinePasta(Drive().isEmpty() ? QDir::rootPath() : Drive());
}

void TDlgArquivoSom::DefineDrive(const QString& raiz) {
    const int i = cmbbxDrive->findText(raiz);
    if (i >= 0) cmbbxDrive->setCurrentIndex(i);
}

QString TDlgArquivoSom::Drive() const {
    return cmbbxDrive->currentText();
}

void TDlgArquivoSom::DefinePasta(const QString& pasta) {
    // A folder that is gone shows as the nearest one above it that is there.
    QString p = QDir::cleanPath(pasta.isEmpty() ? QDir::rootPath() : pasta);
    while (!QFileInfo(p).isDir() && p != QDir::rootPath()) p = QFileInfo(p).path();
    // Set before the lists are filled, since MostraArquivos at the end reads the folder from here.
    pasta_ = p;
    lblCaminho->setText(p);
    lblCaminho->setToolTip(p);

    // The folders down to this one, each one step further in, then the ones inside it.
    lstbxDiretorio->clear();
    // Collected from the folder upwards and put in front each time: "/home/ana" gives "/",
    // "/home", "/home/ana". The walk ends at a root, or where a path is its own parent, as "." is.
    QStringList acima;
    for (QString q = p;; q = QFileInfo(q).path()) {
        acima.prepend(q);
        if (QDir(q).isRoot() || QFileInfo(q).path() == q) break;
    }
    int nivel = 0;
    for (const QString& q : acima) {
        const QString nome = QDir(q).isRoot() ? q : QFileInfo(q).fileName();
        // The item adds itself to the end of the list. Its text is indented two spaces a level
        // ("/home/ana" gets four) and holds only the last name, so the full path travels in
        // UserRole.
        auto* i = new QListWidgetItem(QString(nivel * 2, QLatin1Char(' ')) + nome, lstbxDiretorio);
        i->setData(Qt::UserRole, q);
        ++nivel;
    }
    // Marks the open folder, which is the last row only until the folders inside it are added
    // below.
    lstbxDiretorio->setCurrentRow(lstbxDiretorio->count() - 1);
    // "." and ".." are left out: the rows above already lead upwards.
    const QFileInfoList dentro =
        QDir(p).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& d : dentro) {
        auto* i = new QListWidgetItem(QString(nivel * 2, QLatin1Char(' ')) + d.fileName(),
                                      lstbxDiretorio);
        i->setData(Qt::UserRole, d.absoluteFilePath());
    }
    MostraArquivos();
}

QString TDlgArquivoSom::Mascara() const {
    return cmbbxFiltro->currentData().toString();
}

void TDlgArquivoSom::MostraArquivos() {
    lstbxNome->clear();
    // The mask matches without regard to case, as the disc's own system did.
    QDir d(pasta_);
    d.setNameFilters({Mascara()});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    lstbxNome->addItems(d.entryList());
}

std::string TDlgArquivoSom::NomeArquivo() const {
    // The tz:: is needed: inside the class the plain name finds this member, which takes no
    // arguments, and not the free function.
    return tz::NomeArquivo(pasta_.toStdString(), dtNome->text().toStdString());
}

// accept is not overridden here, so "Ok" takes the name as typed, whether or not such a file
// exists.
TDlgAbrir::TDlgAbrir(QWidget* dono) : TDlgArquivoSom("Abrir", 413, 200, 51, dono) {}

// "Cancelar" stands at 43 and ends at 68, which leaves room for the captions at 80 and the sliders
// at 96.
TDlgSalvar::TDlgSalvar(Mixer& mixer, QWidget* dono)
    : TDlgArquivoSom("Salvar como", 412, 199, 43, dono) {
    // As tall as their text, so that they end above the sliders and their thumbs.
    lblCD = new QLabel(QStringLiteral("CD"), this);
    lblCD->move(334, 80);
    lblCD->adjustSize();
    lblMic = new QLabel(QStringLiteral("Mic"), this);
    lblMic->move(381, 80);
    lblMic->adjustSize();
    sldCD = Volume(this, mixer, LinhaMixer::CD, 321);
    sldMic = Volume(this, mixer, LinhaMixer::Microfone, 368);
}

std::string TDlgSalvar::TextoSubstituir(const std::string& nome) {
    return "Já existe uma gravação com o nome " + nome + ".\nQuer gravar a nova no lugar dela?";
}

void TDlgSalvar::accept() {
    // A name the karaoke refuses, or none, records nothing: there is nothing to ask.
    const std::string caminho = NomeArquivo();
    const std::string nome = ParteNome(caminho);
    const QFileInfo info(QString::fromStdString(caminho));
    // The question is the last condition, so it appears only for a valid name whose file exists. A
    // folder of that name is not asked about and goes on to the plain accept.
    if (!nome.empty() && NomeValido(nome) && info.exists() && !info.isDir() &&
        !Tfrm_Mensagem::Pergunta(TextoSubstituir(nome), "Sim", "Não", TituloPergunta, this)) {
        dtNome->setFocus();
        dtNome->selectAll();
        return;
    }
    TDlgArquivoSom::accept();
}

std::optional<std::string> DialogosGravacaoQt::Executa(TDlgArquivoSom& form,
                                                       const std::string& pasta) {
    const QString p = QString::fromStdString(pasta);
    form.DefineDrive(TfProcurar::DriveDe(p));
    form.DefinePasta(p);
    // The mask in the name box is there to be typed over.
    form.dtNome->setFocus();
    form.dtNome->selectAll();
    if (AoMostrar)
        AoMostrar(form);
    else
        ExecutaModal(form);
    // A form that was never accepted has the result Rejected, so an AoMostrar that returns without
    // pressing anything counts as a cancel. The form belongs to the caller and its boxes can still
    // be read after it has closed.
    if (form.result() != QDialog::Accepted) return std::nullopt;
    return form.NomeArquivo();
}

std::optional<std::string> DialogosGravacaoQt::Salvar(const std::string& pasta) {
    TDlgSalvar form(mixer_, dono_);
    return Executa(form, pasta);
}

std::optional<std::string> DialogosGravacaoQt::Abrir(const std::string& pasta) {
    TDlgAbrir form(dono_);
    return Executa(form, pasta);
}

}  // namespace tz
