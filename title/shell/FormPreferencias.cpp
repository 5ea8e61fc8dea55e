/*
 * Shows a Preferencias object as a dialog with three pages and carries the user's changes back to
 * it. The object decides and the form mirrors it: Le copies the widgets into p_.Controles, a
 * method of p_ acts on them, and Mostra writes the controls back to the widgets. "Ok", "Cancelar",
 * a page change and a window close all call Le first, so that p_ judges what is on the screen.
 * FormClose then says whether the dialog may close, except after an exception from "Ok", which
 * closes it and comes out of Executa.
 */
#include "title/shell/FormPreferencias.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "forms/DialogoProcurar.h"
#include "platform/qt/FormModal.h"

namespace tz {

namespace {

// A label that wraps its text at its width and is as tall as the wrapped text in its font.
QLabel* Rotulo(QWidget* pai, const char* texto, int x, int y, int w) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    // Wrapping is set before the height is asked for, since heightForWidth counts wrapped lines
    // only for a label that wraps.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, w, l->heightForWidth(w));
    return l;
}

// A button with a text of one line, as wide as the text needs (at least `w`).
void Coloca(QAbstractButton* b, int x, int y, int w, int h) {
    // With w = 124 and h = 22, a button that needs 140 x 19 becomes 140 x 22.
    const QSize t = b->sizeHint();
    b->setGeometry(x, y, std::max(w, t.width()), std::max(h, t.height()));
}

}  // namespace

TfPreferencias::TfPreferencias(Preferencias& preferencias, QWidget* parent)
    : QDialog(parent), p_(preferencias) {
    setWindowTitle(QString::fromUtf8("Preferências"));
    // A dialog border without a close box; it stays over the program's full-screen window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(356, 209);
    setFont(FonteDialogo());

    pcPreferencias = new QTabWidget(this);
    pcPreferencias->setGeometry(9, 8, 344, 161);

    // A tab's index is cast to and from PaginaPreferencias, so the pages must be added in the
    // order of its values. They are also added before currentChanged is connected, so that the
    // first tab becoming current is not reported to p_.
    CriaPaginaVideo();
    CriaPaginaAudio();
    CriaPaginaDiretorio();

    bOk = new QPushButton(QStringLiteral("Ok"), this);
    bOk->setGeometry(84, 176, 75, 25);
    bOk->setDefault(true);
    bCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bCancelar->setGeometry(196, 176, 75, 25);
    // Otherwise this button would take Enter over from "Ok" whenever it has the focus.
    bCancelar->setAutoDefault(false);

    connect(bOk, &QPushButton::clicked, this, [this] { Protegido([this] { bOkClick(); }); });
    connect(bCancelar, &QPushButton::clicked, this, [this] { bCancelarClick(); });
    connect(bProcurar, &QPushButton::clicked, this, [this] { bProcurarClick(); });
    connect(pcPreferencias, &QTabWidget::currentChanged, this, [this](int pagina) {
        // Mostra changes the page too; without this test its change would go back to p_ as if the
        // user had made it.
        if (mostrando_) return;
        // The tab widget is already on the new page, so PaginaAtiva holds that page by the time
        // MudaPagina runs.
        Le();
        p_.MudaPagina(static_cast<PaginaPreferencias>(pagina));
    });
    Mostra();
}

void TfPreferencias::CriaPaginaVideo() {
    // The page has no parent until addTab hands it to the tab widget, which then owns it.
    tsVideo = new QWidget;
    rgVideo = new QGroupBox(tsVideo);
    rgVideo->setGeometry(8, 8, 129, 73);
    rbVideoForWindows = new QRadioButton(QString::fromUtf8("Vídeo for Windows"), rgVideo);
    Coloca(rbVideoForWindows, 4, 14, 124, 22);
    rbMpeg = new QRadioButton(QStringLiteral("MPEG"), rgVideo);
    Coloca(rbMpeg, 4, 42, 124, 22);
    grupoVideo_ = new QButtonGroup(this);
    // The ids are the values of Controles.rgVideo: 0 for Video for Windows, 1 for MPEG.
    grupoVideo_->addButton(rbVideoForWindows, 0);
    grupoVideo_->addButton(rbMpeg, 1);
    Rotulo(tsVideo,
           "Selecione o padrão de vídeo desejado. Para a visualização de vídeos no formato MPEG "
           "é necessária uma placa de reprodução especial ou um computador rápido com um driver "
           "para reprodução MPEG instalado.",
           144, 16, 183);
    pcPreferencias->addTab(tsVideo, QString::fromUtf8("Vídeo"));
}

void TfPreferencias::CriaPaginaAudio() {
    tsAudio = new QWidget;
    cbAudio = new QCheckBox(QString::fromUtf8("Inverter canais de áudio"), tsAudio);
    Coloca(cbAudio, 8, 8, 137, 17);
    // Kept because its height places the row below: a bottom edge at 91 puts that row at 99, and
    // one at 71 leaves it at the minimum of 92.
    const QLabel* label2 = Rotulo(
        tsAudio,
        "Durante o karaokê você deverá escutar apenas a base instrumental (o acompanhamento) "
        "das canções. Se ocorrer o contrário, ou seja, se você ouvir apenas os cantores, "
        "inverta os canais de áudio.",
        8, 32, 302);
    // Below the text: the limit the parents set for the master volume.
    const int yLimite = std::max(92, label2->geometry().bottom() + 8);
    lbVolumeMaximo = new QLabel(QString::fromUtf8("Volume máximo:"), tsAudio);
    const QSize t = lbVolumeMaximo->sizeHint();
    // Centres the caption in a height of 22: a text 16 high is moved down by 3.
    lbVolumeMaximo->setGeometry(8, yLimite + (22 - t.height()) / 2, t.width(), t.height());
    tbVolumeMaximo = new QSlider(Qt::Horizontal, tsAudio);
    // The slider clamps a value outside 1 to 10, and the next Le writes the clamped value back to
    // the controls.
    tbVolumeMaximo->setRange(1, 10);
    tbVolumeMaximo->setPageStep(1);
    tbVolumeMaximo->setTickPosition(QSlider::TicksBelow);
    tbVolumeMaximo->setTickInterval(1);
    const int xLimite = lbVolumeMaximo->geometry().right() + 8;
    // Takes the width left up to x = 310, where the text above ends (8 + 302); from x = 110 the
    // slider is 200 wide.
    tbVolumeMaximo->setGeometry(xLimite, yLimite, 310 - xLimite, 26);
    lbVolumeMaximo->setBuddy(tbVolumeMaximo);
    pcPreferencias->addTab(tsAudio, QString::fromUtf8("Áudio"));
}

void TfPreferencias::CriaPaginaDiretorio() {
    tsDiretorio = new QWidget;
    ebDiretorio = new QLineEdit(tsDiretorio);
    ebDiretorio->setGeometry(8, 16, 313, 21);
    Rotulo(tsDiretorio,
           "Esse é o diretório onde serão guardadas as gravações (arquivos de som Wave) feitas "
           "no karaokê. Se desejar alterá-lo, clique em \"Procurar\" e selecione outro "
           "diretório.",
           8, 48, 306);
    bProcurar = new QPushButton(QStringLiteral("&Procurar"), tsDiretorio);
    bProcurar->setGeometry(240, 96, 75, 25);
    bProcurar->setAutoDefault(false);
    pcPreferencias->addTab(tsDiretorio, QString::fromUtf8("Diretório"));
}

template <class F>
void TfPreferencias::Protegido(F&& f) {
    try {
        f();
    } catch (...) {
        // Kept for the caller of Executa: an exception must not cross Qt's event loop.
        erro_ = std::current_exception();
        // Calls the base class's done directly, because the form's own reject would go through
        // FormClose, which can refuse to close.
        QDialog::done(QDialog::Rejected);
    }
}

bool TfPreferencias::Executa() {
    const int r = ExecutaModal(*this);
    // Looked at before the result: a failed "Ok" also ends as Rejected and would pass for a
    // cancel.
    if (erro_) std::rethrow_exception(erro_);
    return r == QDialog::Accepted;
}

void TfPreferencias::Mostra() {
    // Held up to the end of the method, so that the setCurrentIndex below does not set off the
    // page handler.
    mostrando_ = true;
    const ControlesPreferencias& c = p_.Controles;
    (c.rgVideo == 1 ? rbMpeg : rbVideoForWindows)->setChecked(true);
    rgVideo->setEnabled(c.rgVideoHabilitado);
    cbAudio->setChecked(c.cbAudio);
    tbVolumeMaximo->setValue(c.VolumeMaximo);
    // An equal text is left alone, because setText would move the cursor to the end and drop the
    // selection.
    if (ebDiretorio->text().toStdString() != c.ebDiretorio)
        ebDiretorio->setText(QString::fromStdString(c.ebDiretorio));
    pcPreferencias->tabBar()->setVisible(c.AbasVisiveis);
    pcPreferencias->setCurrentIndex(static_cast<int>(c.PaginaAtiva));
    // The focus moves only when its control is on the page being shown.
    if (c.Foco == c.PaginaAtiva) {
        QWidget* foco = c.Foco == PaginaPreferencias::Video   ? static_cast<QWidget*>(rgVideo)
                        : c.Foco == PaginaPreferencias::Audio ? static_cast<QWidget*>(cbAudio)
                                                              : ebDiretorio;
        // The group box stands for its checked button, which is what takes the keyboard. A
        // disabled group disables its buttons as well, and then the focus stays where it was.
        if (foco == rgVideo) foco = c.rgVideo == 1 ? rbMpeg : rbVideoForWindows;
        if (foco->isEnabled()) foco->setFocus();
    }
    mostrando_ = false;
}

void TfPreferencias::Le() {
    ControlesPreferencias& c = p_.Controles;
    // Reads the widgets of all three pages, not just the visible one, so p_ sees the whole form at
    // each call.
    c.rgVideo = rbMpeg->isChecked() ? 1 : 0;
    c.cbAudio = cbAudio->isChecked();
    c.VolumeMaximo = tbVolumeMaximo->value();
    c.ebDiretorio = ebDiretorio->text().toStdString();
    c.PaginaAtiva = static_cast<PaginaPreferencias>(pcPreferencias->currentIndex());
}

void TfPreferencias::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    p_.FormActivate();
    // The constructor filled the widgets before FormActivate ran, so they are filled again with
    // what p_ holds after it.
    Mostra();
}

void TfPreferencias::bOkClick() {
    Le();
    p_.bOkClick();
    // When p_ refuses to close, Mostra brings up the page and the focus that p_ now asks for.
    if (p_.FormClose())
        QDialog::accept();
    else
        Mostra();
}

void TfPreferencias::bCancelarClick() {
    Le();
    p_.bCancelarClick();
    // The base class's reject is named on purpose: the form's own reject calls this handler and
    // would recurse without end. A refused cancel leaves the dialog open as it stands.
    if (p_.FormClose()) QDialog::reject();
}

// Esc is the "Cancelar" button.
void TfPreferencias::reject() {
    bCancelarClick();
}

// Closing the window by other means (the window manager) follows the dialog's close rule:
// a questionnaire with a setting still missing stays open on that page.
void TfPreferencias::closeEvent(QCloseEvent* e) {
    Le();
    if (p_.FormClose()) {
        // QDialog::closeEvent calls the virtual reject, so a permitted close also runs
        // bCancelarClick and asks FormClose a second time.
        QDialog::closeEvent(e);
    } else {
        e->ignore();
        Mostra();
    }
}

void TfPreferencias::bProcurarClick() {
    TfProcurar f(this);
    const QString texto = ebDiretorio->text();
    const QString drive = TfProcurar::DriveDe(texto);
    // Set before the folder, because with no starting folder the drive then in the box is used
    // instead.
    if (!drive.isEmpty()) f.DefineDrive(drive);
    const QString inicio = TfProcurar::PastaInicial(texto);
    f.DefinePasta(inicio.isEmpty() ? f.Drive() : inicio);
    // Only the edit box changes here; p_ learns of the new folder at the next Le.
    if (ExecutaModal(f) == QDialog::Accepted) ebDiretorio->setText(f.Pasta());
}

bool DialogoPreferenciasQt::Executa(Preferencias& p) {
    // A new form for each call also starts without an exception kept from an earlier one.
    TfPreferencias f(p, dono_);
    return f.Executa();
}

}  // namespace tz
