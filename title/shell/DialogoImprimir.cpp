#include "title/shell/DialogoImprimir.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/qt/FormModal.h"

namespace tz {

namespace {

// The pages of a document of `paginas` pages, in the order the printer takes them: the range,
// order and copies the print dialog chose (copies only where the printer does not make them).
std::vector<int> OrdemPaginas(const QPrinter& impressora, int paginas) {
    int primeira = 1, ultima = paginas;
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        primeira = impressora.fromPage();
        if (impressora.toPage() > 0) ultima = std::min(ultima, impressora.toPage());
    }
    std::vector<int> umaCopia;
    for (int p = primeira; p <= ultima; ++p) umaCopia.push_back(p);
    if (impressora.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(umaCopia.begin(), umaCopia.end());
    const int copias =
        impressora.supportsMultipleCopies() ? 1 : std::max(1, impressora.copyCount());
    std::vector<int> r;
    if (impressora.collateCopies()) {
        for (int c = 0; c < copias; ++c) r.insert(r.end(), umaCopia.begin(), umaCopia.end());
    } else {
        for (const int p : umaCopia) r.insert(r.end(), static_cast<size_t>(copias), p);
    }
    return r;
}

// The pages that hold text: the layout's height also counts the space after the last
// paragraph and the empty paragraphs that end a text, which would print a blank sheet.
int PaginasComTexto(const QTextDocument& documento, qreal alturaPagina) {
    QAbstractTextDocumentLayout* layout = documento.documentLayout();
    // The layout is made a piece at a time; its size is known once all of it is.
    layout->documentSize();
    qreal fim = 0;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* linhas = b.layout();
        if (b.length() <= 1 || linhas == nullptr || linhas->lineCount() == 0) continue;
        const QTextLine ultima = linhas->lineAt(linhas->lineCount() - 1);
        const qreal topo = layout->blockBoundingRect(b).top() - linhas->boundingRect().top();
        fim = std::max(fim, topo + ultima.y() + ultima.height());
    }
    return std::max(1, static_cast<int>(std::ceil(fim / alturaPagina - 1e-6)));
}

// Page `pagina` (from 1) of a document laid out in pages of the rectangle's size, drawn into the
// rectangle.
void DesenhaPagina(QPainter& g, const QTextDocument& documento, const QRect& retangulo,
                   int pagina) {
    const QRectF visivel(0, static_cast<qreal>(pagina - 1) * retangulo.height(), retangulo.width(),
                         retangulo.height());
    g.save();
    g.translate(retangulo.left(), retangulo.top() - visivel.top());
    g.setClipRect(visivel);
    QAbstractTextDocumentLayout::PaintContext contexto;
    // A line that ends where the page begins, or begins where it ends, belongs to the page
    // beside it: drawn here it would be clipped from sight but its text would stay in the file.
    contexto.clip = visivel.adjusted(0, 0.5, 0, -0.5);
    contexto.palette.setColor(QPalette::Text, Qt::black);
    documento.documentLayout()->draw(&g, contexto);
    g.restore();
}

}  // namespace

void ImprimeDocumento(const QTextDocument& documento, QPrinter& impressora, const QRect& retangulo,
                      const QString& titulo) {
    if (retangulo.width() <= 0 || retangulo.height() <= 0)
        throw ErroImpressao("A folha escolhida é pequena demais para o texto.");
    impressora.setDocName(titulo);
    std::unique_ptr<QTextDocument> copia(documento.clone());
    // The rectangle is the whole margin; the layout measures on the printer.
    copia->setDocumentMargin(0);
    copia->documentLayout()->setPaintDevice(&impressora);
    copia->setPageSize(retangulo.size());
    const int paginas = PaginasComTexto(*copia, retangulo.height());
    const std::vector<int> ordem = OrdemPaginas(impressora, paginas);
    if (ordem.empty())
        throw ErroImpressao("As páginas escolhidas não existem: o texto tem " +
                            std::to_string(paginas) + (paginas == 1 ? " página." : " páginas."));
    TrabalhoImpressao trabalho(impressora);
    for (size_t i = 0; i < ordem.size(); ++i) {
        if (i > 0) trabalho.NovaPagina();
        DesenhaPagina(trabalho.Pintor(), *copia, retangulo, ordem[i]);
    }
    trabalho.Conclui();
}

TfImprime::TfImprime(QPrinter& impressora, QWidget* dono)
    : QDialog(dono),
      PrnDlg(DialogoImpressaoSistema),
      Titulo(QString::fromUtf8(TituloTrabalho)),
      impressora_(impressora) {
    setObjectName("fImprime");
    setWindowTitle(QString::fromUtf8("Impressão"));
    // A dialog border with the system menu and the maximize box, over the full-screen stage.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(FonteDialogo());
    setMinimumSize(LarguraCliente, AlturaCliente);
    resize(LarguraCliente, AlturaCliente);

    RchEdt = new QTextEdit(this);
    RchEdt->setObjectName("RchEdt");
    RchEdt->setGeometry(8, 8, 361, 225);
    RchEdt->setReadOnly(true);
    RchEdt->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RchEdt->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RchEdt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette branco = RchEdt->palette();
    branco.setColor(QPalette::Base, Qt::white);
    branco.setColor(QPalette::Text, Qt::black);
    RchEdt->setPalette(branco);

    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName("BtnImprimir");
    BtnImprimir->setGeometry(384, 8, 75, 25);
    BtnImprimir->setDefault(true);

    Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Cancelar->setObjectName("Cancelar");
    Cancelar->setGeometry(384, 40, 75, 25);
    Cancelar->setAutoDefault(false);

    connect(BtnImprimir, &QPushButton::clicked, this, &TfImprime::BtnImprimirClick);
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    BtnImprimir->setFocus();

    pageRectCriacao_ = PageRect;
    if (const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

TfImprime::~TfImprime() = default;

void TfImprime::Carrega(const QTextDocument& documento) {
    documento_.reset(documento.clone());
    RchEdt->setDocument(documento.clone(RchEdt));
}

int TfImprime::Executa() {
    const int r = ExecutaModal(*this);
    if (erro_) std::rethrow_exception(std::exchange(erro_, nullptr));
    return r;
}

void TfImprime::BtnImprimirClick() {
    bool impresso = false;
    try {
        // Named before the dialog, which offers the job's title as a file name.
        NomeiaTrabalho(impressora_, Titulo);
        if (documento_ && PrnDlg(impressora_, this)) {
            const auto margem = [](int dpi) {
                return static_cast<int>(
                    std::lround(double(MargemImpressao) * std::max(1, dpi) / ResolucaoMargem));
            };
            const int mx = margem(impressora_.logicalDpiX()),
                      my = margem(impressora_.logicalDpiY());
            const int w = impressora_.width(), h = impressora_.height();
            PageRect = QRect(mx, my, w - 2 * mx, h - 2 * my);
            ImprimeDocumento(*documento_, impressora_, PageRect, Titulo);
            impresso = true;
        }
    } catch (...) {
        // Kept for the caller of Executa: an exception must not cross Qt's event loop.
        erro_ = std::current_exception();
    }
    done(impresso ? QDialog::Accepted : QDialog::Rejected);
}

void TfImprime::done(int resultado) {
    PageRect = pageRectCriacao_;
    QDialog::done(resultado);
}

void TfImprime::FormResize() {
    // The distances of the layout grow with the form's scale.
    const double fator = FatorDoPalco(*this);
    const auto escala = [fator](int v) { return static_cast<int>(std::lround(v * fator)); };
    const int m = escala(10);
    BtnImprimir->move(width() - m - BtnImprimir->width(), m);
    // The cancel button keeps its place under the print button, so that neither lies over the
    // box when the form grows.
    Cancelar->move(BtnImprimir->x(), BtnImprimir->y() + escala(32));
    RchEdt->setGeometry(RchEdt->x(), RchEdt->y(), BtnImprimir->x() - m - RchEdt->x(),
                        height() - m - RchEdt->y());
}

void TfImprime::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

void TfImprime::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormResize();
    // The box lends its own font to the text without one; the document's is the text's.
    if (documento_) RchEdt->document()->setDefaultFont(documento_->defaultFont());
}

}  // namespace tz
