/*
 * Builds the game's Qt windows: the help page, the password and exit dialogs, the black cover and
 * the message form, along with the loader that turns a bitmap file into a QImage. The windows take
 * their place from Tela, the screen their owner is on. Buttons end a dialog through done with a
 * number, and that number is how the caller learns the choice. Controls sit at fixed pixel
 * positions, except in the message form, which fits its height to the wrapped text just before it
 * appears.
 */
#include "game/shell/FormsJogo.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>

#include "engine/TzBMP.h"
#include "engine/TzPAL.h"
#include "platform/ServicoCursor.h"
#include "platform/qt/FormModal.h"

namespace tz {

namespace {

// The whole screen in desktop coordinates, taskbar included. A null widget, or one without a
// screen, gets the primary screen, and with no screen at all a 640 x 480 area stands in.
QRect Tela(const QWidget* w) {
    const QScreen* s =
        w != nullptr && w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry() : QRect(0, 0, 640, 480);
}

}  // namespace

// A file that cannot be read gives a null image instead of an exception. Users of the result test
// isNull: the help page stays black and the message form goes without its icon.
QImage CarregaFigura(const std::string& arquivo) {
    TzBMP bmp;
    TzPAL paleta;
    try {
        if (!bmp.CarregaArquivo(arquivo, &paleta)) return {};
    } catch (const std::exception&) {
        return {};
    }
    // The pixels stay palette indexes, one byte each, so the file's 256 colours go into the
    // image's colour table rather than into the pixels.
    QImage img(bmp.Width(), bmp.Height(), QImage::Format_Indexed8);
    QVector<QRgb> cores(256, qRgb(0, 0, 0));
    for (int i = 0; i < 256; ++i) {
        const EntradaPaleta& c = paleta.Cores()[static_cast<size_t>(i)];
        cores[i] = qRgb(c.Vermelho, c.Verde, c.Azul);
    }
    img.setColorTable(cores);
    // Copied row by row because the two row lengths may differ: QImage pads its rows to 4 bytes,
    // so a row 30 pixels wide occupies 32.
    for (int y = 0; y < bmp.Height(); ++y)
        std::copy_n(bmp.Bits() + static_cast<size_t>(y) * bmp.BytesPorLinha(), bmp.Width(),
                    img.scanLine(y));
    return img;
}

// --- TFHelp

TFHelp::TFHelp(const QImage& pagina, double fator, QWidget* dono)
    : QDialog(dono, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      pagina_(pagina),
      fator_(fator > 0 ? fator : 1) {
    setWindowTitle(QStringLiteral("Help"));
    setAutoFillBackground(false);
    // Promises Qt that paintEvent covers the whole window, so Qt does not clear it first. The
    // black fill there keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The size is set before the window appears, so it covers the owner's screen from the start.
// Without a frame to click, it asks for activation itself so that Esc and F1 reach it.
void TFHelp::showEvent(QShowEvent* e) {
    setGeometry(Tela(parentWidget()));
    QDialog::showEvent(e);
    activateWindow();
}

void TFHelp::keyPressEvent(QKeyEvent* e) {
    // Only Esc and F1 close the page; every other key does nothing.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F1) accept();
}

void TFHelp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (pagina_.isNull()) return;
    // The page is scaled and centred. At factor 1.5 a 640 x 480 page becomes 960 x 720 and starts
    // at (480, 180) on a 1920 x 1080 screen. The constructor has already replaced a factor of zero
    // or less by 1.
    const QSize t(static_cast<int>(std::lround(pagina_.width() * fator_)),
                  static_cast<int>(std::lround(pagina_.height() * fator_)));
    const QRect r(QPoint((width() - t.width()) / 2, (height() - t.height()) / 2), t);
    p.drawImage(r, pagina_);
}

// --- TFSenha

TFSenha::TFSenha(ServicoCursor* cursor, QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      cursor_(cursor) {
    setWindowTitle(QStringLiteral("Senha"));
    setFont(FonteDialogo());
    setFixedSize(303, 87);
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    painel->setGeometry(0, 0, 303, 87);
    painel->setAutoFillBackground(true);
    Label1 = new QLabel(QStringLiteral("Qual é a senha?"), painel);
    Label1->setGeometry(103, 8, 110, 13);
    QFont negrito = FonteDialogo();
    negrito.setBold(true);
    Label1->setFont(negrito);
    Label1->setStyleSheet(QStringLiteral("color: #0000ff"));
    Edit = new QLineEdit(QStringLiteral("EDIT"), painel);
    Edit->setGeometry(8, 24, 289, 26);
    // The limit also cuts text set by the program, not just what is typed.
    Edit->setMaxLength(10);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    Edit->setFont(f);
    // Typed letters come out in upper case, where the cursor was.
    connect(Edit, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited is emitted for the user's edits and not for setText, so this does not call
        // itself again. The position is saved first because setText moves the cursor to the end.
        const int pos = Edit->cursorPosition();
        Edit->setText(t.toUpper());
        Edit->setCursorPosition(pos);
    });
    Button1 = new QPushButton(QStringLiteral("Ok"), painel);
    Button1->setGeometry(8, 56, 81, 25);
    Button1->setDefault(true);
    // The results are 1 for Ok, 2 for Cancelar and 3 for restarting the game; callers depend on
    // these numbers.
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    Button2 = new QPushButton(QStringLiteral("Cancelar"), painel);
    Button2->setGeometry(96, 56, 81, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
    Button3 = new QPushButton(QStringLiteral("Reiniciar o Jogo"), painel);
    Button3->setGeometry(184, 56, 113, 25);
    connect(Button3, &QPushButton::clicked, this, [this] { done(3); });
}

// Centred at each showing, since the dialog is reused and its owner may have moved to another
// screen. On 1024 x 768 it lands at (360, 340).
void TFSenha::showEvent(QShowEvent* e) {
    const QRect t = Tela(parentWidget());
    move(t.x() + (t.width() - width()) / 2, t.y() + (t.height() - height()) / 2);
    QDialog::showEvent(e);
    Edit->setFocus();
    Edit->selectAll();
    // mostrou_ pairs one request for the pointer with one release in done, even if the window gets
    // several show events while open.
    if (cursor_ != nullptr && !mostrou_) {
        cursor_->MostraPonteiro(true);
        mostrou_ = true;
    }
}

// The buttons and Esc both end here, so the pointer is given back whichever way the dialog closes.
// Esc arrives as Rejected, which is 0, and leaves as 2.
void TFSenha::done(int r) {
    // Esc is "Cancelar".
    QDialog::done(r == QDialog::Rejected ? 2 : r);
    if (cursor_ != nullptr && mostrou_) {
        cursor_->MostraPonteiro(false);
        mostrou_ = false;
    }
}

// --- TFSair

TFSair::TFSair(QWidget* dono) : QDialog(dono, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Confirmação"));
    setFont(FonteDialogo());
    setFixedSize(188, 78);
    auto* l = new QLabel(QStringLiteral("Deseja sair do jogo?"), this);
    QFont negrito = FonteDialogo();
    negrito.setBold(true);
    l->setFont(negrito);
    l->setObjectName(QStringLiteral("Label1"));
    l->setGeometry(33, 16, 140, 16);
    Button1 = new QPushButton(QStringLiteral("&Sim"), this);
    Button1->setGeometry(16, 40, 75, 25);
    Button1->setDefault(true);
    // TFMain::FormCloseQuery closes the game on 1 alone, so 2 or another result keeps it running.
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    Button2 = new QPushButton(QStringLiteral("&Não"), this);
    Button2->setGeometry(96, 40, 75, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
    // Placed once, at construction; later showings do not centre it again.
    const QRect t = Tela(dono);
    move(t.x() + (t.width() - width()) / 2, t.y() + (t.height() - height()) / 2);
}

// The dialog is reused, so the focus is put back on "Sim" instead of staying where the last
// showing left it.
void TFSair::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Button1->setFocus();
}

// --- TFBlack

TFBlack::TFBlack()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("FBlack"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
}

void TFBlack::showEvent(QShowEvent* e) {
    // The cover has no parent, so it asks for its own screen.
    setGeometry(Tela(this));
    QWidget::showEvent(e);
}

// --- TfMensagem

TfMensagem::TfMensagem(const QImage& icone, QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setFont(FonteDialogo());
    resize(377, 229);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);
    if (!icone.isNull()) Image1->setPixmap(QPixmap::fromImage(icone));
    bOk = new QPushButton(QStringLiteral("Encerrar"), this);
    bOk->setGeometry(151, 144, 75, 25);
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, [this] { done(1); });
    // A text editor used as a plain label: it takes no focus and has no scroll bars, because
    // Ajusta makes it as tall as its lines.
    mTexto = new QTextEdit(this);
    mTexto->setGeometry(48, 8, 281, 89);
    mTexto->setReadOnly(true);
    mTexto->setFrameShape(QFrame::NoFrame);
    mTexto->setFocusPolicy(Qt::NoFocus);
    mTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTexto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTexto->document()->setDocumentMargin(0);
    mTexto->setStyleSheet(QStringLiteral("background: transparent"));
    QFont f(QStringLiteral("System"));
    f.setPixelSize(13);
    f.setBold(true);
    f.setStyleHint(QFont::SansSerif);
    mTexto->setFont(f);
    // Clicks on a QTextEdit arrive at its viewport, so the filter has to be installed there and
    // not on the editor.
    mTexto->viewport()->installEventFilter(this);
    bOk->setFocus();
    const QRect t = Tela(dono);
    move(t.x() + (t.width() - width()) / 2, t.y() + (t.height() - height()) / 2);
}

bool TfMensagem::eventFilter(QObject* o, QEvent* e) {
    // A click in the text gives the button the focus.
    if (o == mTexto->viewport() && e->type() == QEvent::MouseButtonPress) bOk->setFocus();
    return QDialog::eventFilter(o, e);
}

// Stacks text, button and window height from the number of wrapped lines. The line height comes
// from the form's font, not from mTexto's larger one.
void TfMensagem::Ajusta() {
    // The form font's height x 1.5, a half going to the even neighbour: 16 for 11 pixels.
    const QFont& fonte = font();
    const double altura =
        (fonte.pixelSize() > 0 ? fonte.pixelSize() : QFontInfo(fonte).pixelSize()) * 1.5;
    const int h = std::abs(static_cast<int>(std::nearbyint(altura)));
    QTextDocument* d = mTexto->document();
    d->setTextWidth(mTexto->viewport()->width());
    // Called for its effect, not its result: it makes Qt finish the layout, without which the line
    // counts below could be out of date.
    d->documentLayout()->documentSize();
    int linhas = 0;
    // A paragraph counts as many lines as it wraps into, and an empty one counts as one.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        linhas += b.layout() != nullptr ? std::max(1, b.layout()->lineCount()) : 1;
    const int alturaTexto = h * linhas;
    mTexto->setGeometry(mTexto->x(), mTexto->y(), mTexto->width(), alturaTexto);
    // Three lines of 16 pixels give 48: the button goes to 8 + 48 + 8 = 64 and the form is 8 + 48
    // + 25 + 16 = 97 high, leaving 8 below the button.
    bOk->move(bOk->x(), mTexto->y() + alturaTexto + 8);
    resize(width(), mTexto->y() + alturaTexto + bOk->height() + 16);
}

void TfMensagem::showEvent(QShowEvent* e) {
    // Done here and not in the constructor because the text is set after construction, and before
    // centring because that needs the final height.
    Ajusta();
    const QRect t = Tela(parentWidget());
    move(t.x() + (t.width() - width()) / 2, t.y() + (t.height() - height()) / 2);
    QDialog::showEvent(e);
    bOk->setFocus();
}

void MostraMensagem(const std::string& texto, const std::string& titulo, const std::string& botao,
                    const QImage& icone, QWidget* dono) {
    // Made for a single showing: the call returns once the form is closed, and the form goes with
    // it.
    TfMensagem f(icone, dono);
    f.bOk->setText(QString::fromStdString(botao));
    f.setWindowTitle(QString::fromStdString(titulo));
    f.mTexto->clear();
    // One empty line first, then the text as one line (wrapped by the memo).
    f.mTexto->setPlainText(QStringLiteral("\n") + QString::fromStdString(texto));
    f.mTexto->setAlignment(Qt::AlignHCenter);
    // setAlignment acts on the cursor's paragraph alone. The leading line break makes at least
    // two, so the whole document is selected and centred here.
    QTextCursor c(f.mTexto->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(centro);
    ExecutaModal(f);
}

}  // namespace tz
