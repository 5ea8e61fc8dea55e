// The two print forms print into PDF files, which poppler's tools read back: the text that
// came out, the pages, the job's title, and where the ink lies on each page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/TzBMP.h"
#include "platform/null/DialogosNulos.h"
#include "title/shell/DialogoImprimir.h"
#include "title/shell/DialogosImpressaoQt.h"
#include "title/shell/DocumentoRtfQt.h"
#include "title/shell/TipoTelaImpressaoPartitura.h"
#include "util/Temporario.h"

namespace tz::teste {
namespace {

QByteArray Executa(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

QString TextoPdf(const std::string& pdf) {
    return QString::fromUtf8(
        Executa("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdf), "-"}));
}

// A line of pdfinfo's report ("Pages", "Title"): its value, or nothing when there is no line.
std::optional<QString> InfoPdf(const std::string& pdf, const QString& campo) {
    const QString info = QString::fromUtf8(Executa("pdfinfo", {QString::fromStdString(pdf)}));
    for (const QString& linha : info.split('\n'))
        if (linha.startsWith(campo + ":")) return linha.mid(campo.size() + 1).trimmed();
    return std::nullopt;
}

int PaginasPdf(const std::string& pdf) {
    return InfoPdf(pdf, "Pages").value_or("0").toInt();
}

// Page `pagina` of the PDF as pixels at `dpi`.
QImage PaginaPdf(const std::string& pdf, int pagina, int dpi) {
    // An A4 sheet at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(0);
    const QString prefixo = QString::fromStdString(pdf) + ".p" + QString::number(pagina);
    Executa("pdftoppm",
            {"-r", QString::number(dpi), "-f", QString::number(pagina), "-l",
             QString::number(pagina), "-png", "-singlefile", QString::fromStdString(pdf), prefixo});
    QImage imagem(prefixo + ".png");
    QFile::remove(prefixo + ".png");
    return imagem.convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel the test picks.
QRect Caixa(const QImage& imagem, const std::function<bool(QRgb)>& escolhe) {
    int x0 = imagem.width(), y0 = imagem.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < imagem.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        for (int x = 0; x < imagem.width(); ++x)
            if (escolhe(linha[x])) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

bool Tinta(QRgb c) {
    return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200;
}

// A PDF printer on A4 at `dpi`, with unprintable strips of different widths on every side, so
// that the place of the printable area on the sheet counts.
std::unique_ptr<QPrinter> ImpressoraPdf(const std::string& arquivo, int dpi) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromStdString(arquivo));
    p->setResolution(dpi);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageOrientation(QPageLayout::Portrait);
    p->setPageMargins(QMarginsF(7, 11, 13, 5), QPageLayout::Millimeter);
    return p;
}

// A print dialog the test answers: counts its runs, keeps what it offered and the window it
// stood over, prints into the file the test names (as the user types one) and confirms or
// cancels.
struct DialogoTeste {
    bool Confirma = true;
    std::string Destino;
    std::function<void(QPrinter&)> Ajusta;
    int Vezes = 0;
    struct Oferta {
        QString Titulo, Arquivo;
        QWidget* Dono;
        QString ClasseDono;  // the owner may be gone once the test looks
    };
    std::vector<Oferta> Ofertas;
    DialogoImpressao Funcao() {
        return [this](QPrinter& p, QWidget* dono) {
            ++Vezes;
            Ofertas.push_back({p.docName(), p.outputFileName(), dono,
                               dono != nullptr ? dono->metaObject()->className() : ""});
            if (!Destino.empty()) p.setOutputFileName(QString::fromStdString(Destino));
            if (Ajusta) Ajusta(p);
            return Confirma;
        };
    }
};

// Shows the form modally and presses one of its buttons once it is open.
int AbreEPressiona(TfImprime& form, QPushButton* botao) {
    QTimer::singleShot(0, [&form, botao] {
        // Pressed whatever else is open, so that a failure does not leave the form waiting.
        EXPECT_EQ(QApplication::activeModalWidget(), &form);
        botao->click();
    });
    return form.Executa();
}

QString TextoAcentuado() {
    return QString::fromUtf8(
        "Canção de ninar: a avó põe o bebê no berço, é a vez do pião e "
        "da brincadeira à beira do açude. ÁÉÍÓÚ ÂÊÔ ÃÕ Ç À Ü");
}

// ---- The text form -------------------------------------------------------------------------

TEST(TfImprime, DisposicaoEAoCrescer) {
    QPrinter impressora;
    TfImprime f(impressora);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Impressão"));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.RchEdt->isReadOnly());
    EXPECT_EQ(f.BtnImprimir->text(), "&Imprimir");
    EXPECT_TRUE(f.BtnImprimir->isDefault());
    EXPECT_EQ(f.Cancelar->text(), "Cancelar");
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.size(), QSize(473, 262));
    EXPECT_EQ(f.focusWidget(), f.BtnImprimir);
    // At its first showing the print button moves 10 pixels from the top and the right, and
    // the box reaches 10 pixels short of it and of the bottom.
    EXPECT_EQ(f.BtnImprimir->geometry(), QRect(388, 10, 75, 25));
    EXPECT_EQ(f.Cancelar->geometry(), QRect(388, 42, 75, 25));
    EXPECT_EQ(f.RchEdt->geometry(), QRect(8, 8, 370, 244));
    f.resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(f.BtnImprimir->geometry(), QRect(715, 10, 75, 25));
    EXPECT_EQ(f.Cancelar->geometry(), QRect(715, 42, 75, 25));
    EXPECT_EQ(f.RchEdt->geometry(), QRect(8, 8, 697, 582));
}

TEST(TfImprime, MostraODocumentoSemMudarOOriginal) {
    QPrinter impressora;
    QTextDocument doc;
    doc.setHtml("<p><b>" + TextoAcentuado() + "</b></p>");
    TfImprime f(impressora);
    f.Carrega(doc);
    EXPECT_EQ(f.RchEdt->toPlainText(), TextoAcentuado());
    EXPECT_NE(f.RchEdt->document(), &doc);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(doc.toPlainText(), TextoAcentuado());
}

// The text is printed inside a margin of 100 pixels at 300 dpi (8.47 mm) on every side of the
// printable area, whatever the printer's resolution: a band across the whole width shows the
// margins at the sheet's pixels.
TEST(TfImprime, ImprimeComMargemDe8Milimetros) {
    for (const int dpi : {150, 300, 600}) {
        SCOPED_TRACE(dpi);
        PastaTemporaria pasta;
        const std::string pdf = pasta / "texto.pdf";
        auto impressora = ImpressoraPdf(pdf, dpi);
        impressora->setDocName("um título antigo");
        QTextDocument doc;
        doc.setDefaultFont(QFont("Liberation Sans", 12));
        doc.setHtml("<p style=\"background-color:#0000ff\">&nbsp;</p><p>" + TextoAcentuado() +
                    "</p>");
        TfImprime f(*impressora);
        DialogoTeste dialogo;
        dialogo.Destino = pdf;
        f.PrnDlg = dialogo.Funcao();
        f.Carrega(doc);
        const QRect original = f.PageRect;
        const int m = 100 * dpi / 300;
        EXPECT_EQ(AbreEPressiona(f, f.BtnImprimir), QDialog::Accepted);
        EXPECT_EQ(dialogo.Vezes, 1);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.PageRect, original);

        EXPECT_TRUE(TextoPdf(pdf).simplified().contains(TextoAcentuado()))
            << TextoPdf(pdf).toStdString();
        EXPECT_EQ(InfoPdf(pdf, "Title").value_or(""), "Tiraluz 1 - Texto");
        ASSERT_EQ(PaginasPdf(pdf), 1);
        const QImage pagina = PaginaPdf(pdf, 1, dpi);
        // The sheet in whole pixels of the printer, up to rounding.
        const QSizeF folha = impressora->paperRect(QPrinter::DevicePixel).size();
        ASSERT_NEAR(pagina.width(), folha.width(), 1);
        ASSERT_NEAR(pagina.height(), folha.height(), 1);
        const QRect area = impressora->pageRect(QPrinter::DevicePixel).toRect();
        const QRect faixa =
            Caixa(pagina, [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; });
        EXPECT_NEAR(faixa.left(), area.left() + m, 1);
        EXPECT_NEAR(faixa.right() + 1, area.right() + 1 - m, 1);
        EXPECT_NEAR(faixa.top(), area.top() + m, 1);
        // No ink outside the margins.
        const QRect tinta = Caixa(pagina, Tinta);
        EXPECT_GE(tinta.left(), area.left() + m - 1);
        EXPECT_LE(tinta.right(), area.right() - m + 1);
    }
}

// A text longer than a page is laid out on the printer's page: every line on one page only,
// in order, each page filled down to the bottom margin and none past it.
TEST(TfImprime, TextoLongoQuebraEmPaginas) {
    PastaTemporaria pasta;
    const std::string pdf = pasta / "longo.pdf";
    const int dpi = 300;
    auto impressora = ImpressoraPdf(pdf, dpi);
    QTextDocument doc;
    doc.setDefaultFont(QFont("Liberation Sans", 14));
    QString html;
    const int n = 90;
    for (int i = 1; i <= n; ++i)
        html += QString("<p>Parágrafo %1: a roda gira e a criança canta junto.</p>").arg(i);
    doc.setHtml(html);
    TfImprime f(*impressora);
    DialogoTeste dialogo;
    dialogo.Destino = pdf;
    f.PrnDlg = dialogo.Funcao();
    f.Carrega(doc);
    AbreEPressiona(f, f.BtnImprimir);

    const int paginas = PaginasPdf(pdf);
    ASSERT_GE(paginas, 3);
    const QString texto = TextoPdf(pdf);
    qsizetype onde = 0;
    for (int i = 1; i <= n; ++i) {
        const QString marca = QString("Parágrafo %1:").arg(i);
        EXPECT_EQ(texto.count(marca), 1) << i;
        const qsizetype p = texto.indexOf(marca);
        EXPECT_GT(p, onde - (i == 1)) << i;
        onde = p;
    }
    const QRect area = impressora->pageRect(QPrinter::DevicePixel).toRect();
    const int linha = QFontMetrics(QFont("Liberation Sans", 14), impressora.get()).lineSpacing();
    for (int p = 1; p <= paginas; ++p) {
        const QRect tinta = Caixa(PaginaPdf(pdf, p, dpi), Tinta);
        EXPECT_GE(tinta.top(), area.top() + 100) << "página " << p;
        EXPECT_LE(tinta.bottom(), area.bottom() - 100) << "página " << p;
        if (p < paginas) {
            EXPECT_GT(tinta.bottom(), area.bottom() - 100 - 3 * linha) << "página " << p;
        }
    }
}

// The pages, order and copies the print dialog chose.
TEST(TfImprime, PaginasCopiasEOrdemDoDialogo) {
    struct Caso {
        const char* nome;
        std::function<void(QPrinter&)> ajusta;
        std::vector<int> esperadas;  // the document's page on each printed page
    };
    const Caso casos[] = {
        {"todas", [](QPrinter&) {}, {1, 2, 3}},
        {"2 a 3 da última",
         [](QPrinter& p) {
             p.setPrintRange(QPrinter::PageRange);
             p.setFromTo(2, 3);
             p.setPageOrder(QPrinter::LastPageFirst);
         },
         {3, 2}},
        {"duas cópias agrupadas",
         [](QPrinter& p) {
             p.setCopyCount(2);
             p.setCollateCopies(true);
         },
         {1, 2, 3, 1, 2, 3}},
        {"duas cópias de cada",
         [](QPrinter& p) {
             p.setCopyCount(2);
             p.setCollateCopies(false);
         },
         {1, 1, 2, 2, 3, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        const std::string pdf = pasta / "paginas.pdf";
        auto impressora = ImpressoraPdf(pdf, 150);
        // Three pages, each starting with its own mark.
        QTextDocument doc;
        doc.setDefaultFont(QFont("Liberation Sans", 12));
        QString html;
        for (int i = 1; i <= 3; ++i)
            html += QString("<p style=\"page-break-before:%1\">PAGINA%2</p>")
                        .arg(i == 1 ? "auto" : "always")
                        .arg(i);
        doc.setHtml(html);
        TfImprime f(*impressora);
        DialogoTeste dialogo;
        dialogo.Destino = pdf;
        dialogo.Ajusta = c.ajusta;
        f.PrnDlg = dialogo.Funcao();
        f.Carrega(doc);
        AbreEPressiona(f, f.BtnImprimir);
        ASSERT_EQ(PaginasPdf(pdf), static_cast<int>(c.esperadas.size()));
        for (size_t i = 0; i < c.esperadas.size(); ++i) {
            const QString t = QString::fromUtf8(
                Executa("pdftotext", {"-f", QString::number(i + 1), "-l", QString::number(i + 1),
                                      QString::fromStdString(pdf), "-"}));
            EXPECT_EQ(t.trimmed(), QString("PAGINA%1").arg(c.esperadas[i])) << i;
        }
    }
}

TEST(TfImprime, CancelarNaoImprime) {
    PastaTemporaria pasta;
    const std::string pdf = pasta / "nada.pdf";
    auto impressora = ImpressoraPdf(pdf, 300);
    QTextDocument doc;
    doc.setPlainText("nada");
    {
        // The print dialog cancelled: the form closes too.
        TfImprime f(*impressora);
        DialogoTeste dialogo;
        dialogo.Confirma = false;
        f.PrnDlg = dialogo.Funcao();
        f.Carrega(doc);
        EXPECT_EQ(AbreEPressiona(f, f.BtnImprimir), QDialog::Rejected);
        EXPECT_EQ(dialogo.Vezes, 1);
        EXPECT_FALSE(f.isVisible());
    }
    {
        // The form's own cancel button: no dialog at all.
        TfImprime f(*impressora);
        DialogoTeste dialogo;
        f.PrnDlg = dialogo.Funcao();
        f.Carrega(doc);
        EXPECT_EQ(AbreEPressiona(f, f.Cancelar), QDialog::Rejected);
        EXPECT_EQ(dialogo.Vezes, 0);
    }
    EXPECT_TRUE(QDir(QString::fromStdString(pasta.Caminho().string()))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// ---- The print service ---------------------------------------------------------------------

DialogosImpressaoQt::LeitorTexto LeitorHtml() {
    return [](std::string_view conteudo, QTextDocument& doc) {
        doc.setHtml(QString::fromUtf8(conteudo.data(), static_cast<qsizetype>(conteudo.size())));
        return conteudo.find('<') != std::string_view::npos;
    };
}

void Grava(const std::string& nome, const std::string& conteudo) {
    QFile f(QString::fromStdString(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo.data(), static_cast<qint64>(conteudo.size()));
}

std::string Le(const std::string& nome) {
    QFile f(QString::fromStdString(nome));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

QStringList Arquivos(const PastaTemporaria& pasta) {
    return QDir(QString::fromStdString(pasta.Caminho().string()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The program's path: the form over the file's text and the system's print dialog, both
// answered as a user would, into a PDF file.
TEST(DialogosImpressaoQt, TextoPeloDialogoDoSistema) {
    PastaTemporaria pasta;
    const std::string rtf = pasta / "texto.rtf", pdf = pasta / "saida.pdf";
    Grava(rtf, ("<p>" + TextoAcentuado() + "</p>").toStdString());
    // The last job went into this file.
    DialogosNulos mensagens;
    DialogosImpressaoQt impressao(mensagens, LeitorHtml());
    impressao.Impressora().setOutputFileName(QString::fromStdString(pdf));
    std::vector<std::string> vistos;
    std::function<void()> responde = [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* f = qobject_cast<TfImprime*>(w); f != nullptr && vistos.empty()) {
            vistos.push_back("form");
            EXPECT_EQ(f->RchEdt->toPlainText(), TextoAcentuado());
            // The print dialog opens inside the click.
            QTimer::singleShot(10, responde);
            f->BtnImprimir->click();
            return;
        }
        if (auto* d = qobject_cast<QPrintDialog*>(w)) {
            vistos.push_back("dialogo");
            d->accept();
            return;
        }
        QTimer::singleShot(10, responde);
    };
    QTimer::singleShot(0, responde);
    EXPECT_TRUE(impressao.ImprimeTexto(rtf));
    EXPECT_EQ(vistos, (std::vector<std::string>{"form", "dialogo"}));
    // Into the folder of the last file, under the job's own name.
    const std::string oferecido = pasta / "Tiraluz 1 - Texto.pdf";
    EXPECT_TRUE(TextoPdf(oferecido).simplified().contains(TextoAcentuado()));
    EXPECT_TRUE(mensagens.Mensagens.empty());
    EXPECT_EQ(Arquivos(pasta), QStringList({"texto.rtf", "Tiraluz 1 - Texto.pdf"}));

    // A missing text shows nothing.
    EXPECT_FALSE(impressao.ImprimeTexto(pasta / "falta.rtf"));
}

// Through the program's own reader: a text that is not there shows nothing; a folder in its
// place, a file that cannot be read or one of another kind is told with the read error, and no
// form opens; a text opens the form.
TEST(DialogosImpressaoQt, TextoQueNaoPodeSerLidoDizPorQue) {
    PastaTemporaria pasta;
    const std::string pasta_ = pasta / "pasta.rtf", outro = pasta / "outro.rtf",
                      texto = pasta / "texto.rtf";
    std::filesystem::create_directories(pasta_);
    Grava(outro, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    Grava(texto, "{\\rtf1\\ansi Um texto.}");
    DialogosNulos mensagens;
    DialogosImpressaoQt impressao(mensagens, [](std::string_view b, QTextDocument& d) {
        return CarregaRtf(QByteArray(b.data(), static_cast<qsizetype>(b.size())), d).Cabecalho;
    });
    struct Caso {
        std::string arquivo;
        bool mostra, erro;
    };
    const Caso casos[] = {{pasta / "falta.rtf", false, false},
                          {pasta_, false, true},
                          {outro, false, true},
                          {texto, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        mensagens.Mensagens.clear();
        bool mostrou = false;
        QTimer::singleShot(0, [&] {
            if (auto* f = qobject_cast<TfImprime*>(QApplication::activeModalWidget())) {
                mostrou = true;
                EXPECT_EQ(f->RchEdt->toPlainText(), "Um texto.");
                f->Cancelar->click();
            }
        });
        EXPECT_EQ(impressao.ImprimeTexto(c.arquivo), c.mostra);
        QApplication::processEvents();
        EXPECT_EQ(mostrou, c.mostra);
        if (c.erro) {
            ASSERT_EQ(mensagens.Mensagens.size(), 1u);
            EXPECT_EQ(mensagens.Mensagens[0],
                      (DialogosNulos::ChamadaMensagem{
                          "Erro na leitura do arquivo " + c.arquivo + ".", "Ok", "Erro"}));
        } else {
            EXPECT_TRUE(mensagens.Mensagens.empty());
        }
    }
}

// A print that fails is told in the message box, leaves no file behind and an older file of
// the same name as it was; the program goes on.
TEST(DialogosImpressaoQt, FalhaNaImpressaoNaoDeixaArquivo) {
    PastaTemporaria pasta;
    const std::string rtf = pasta / "texto.rtf", velho = pasta / "velho.pdf";
    Grava(rtf, "<p>Um texto de uma página.</p>");
    Grava(velho, "o arquivo de antes");
    DialogosNulos mensagens;
    DialogosImpressaoQt impressao(mensagens, LeitorHtml());
    const auto imprime = [&](const std::string& destino, std::function<void(QPrinter&)> ajusta) {
        impressao.Dialogo = [&](QPrinter& p, QWidget*) {
            p.setOutputFileName(QString::fromStdString(destino));
            if (ajusta) ajusta(p);
            return true;
        };
        QTimer::singleShot(0, [] {
            QWidget* w = QApplication::activeModalWidget();
            auto* f = qobject_cast<TfImprime*>(w);
            if (f == nullptr) {
                ADD_FAILURE() << "the print form is not open";
                if (w != nullptr) w->close();
                return;
            }
            f->BtnImprimir->click();
        });
        EXPECT_TRUE(impressao.ImprimeTexto(rtf));
    };
    // Into a folder that does not exist.
    const std::string semPasta = pasta / "nao/existe.pdf";
    imprime(semPasta, nullptr);
    ASSERT_EQ(mensagens.Mensagens.size(), 1u);
    EXPECT_EQ(mensagens.Mensagens[0].Texto, "Não foi possível gravar o arquivo " + semPasta + ".");
    EXPECT_EQ(mensagens.Mensagens[0].Botao, "Ok");
    // Pages the text does not have, over an older file.
    imprime(velho, [](QPrinter& p) {
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(4, 5);
    });
    ASSERT_EQ(mensagens.Mensagens.size(), 2u);
    EXPECT_EQ(mensagens.Mensagens[1].Texto,
              "As páginas escolhidas não existem: o texto tem 1 página.");
    EXPECT_EQ(Le(velho), "o arquivo de antes");
    EXPECT_EQ(Arquivos(pasta), QStringList({"texto.rtf", "velho.pdf"}));
}

// ---- The score ---------------------------------------------------------------------------

// A picture of four quadrants in four colours of its own table (red, green, blue, yellow from
// the top left, clockwise), so that the colours and the picture's orientation show on paper.
void GravaPartitura(const std::string& nome, int w, int h) {
    TzBMP bmp(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp.Pixel(x, y) =
                static_cast<uint8_t>(y < h / 2 ? (x < w / 2 ? 1 : 2) : (x < w / 2 ? 4 : 3));
    const EntradaPaleta cores[] = {
        {255, 255, 255, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {255, 255, 0, 0}};
    GravaBMP(nome, bmp, cores, 5);
}

QRgb Cor(const QImage& imagem, const QPoint& p) {
    return imagem.pixel(p) & 0xFFFFFF;
}

// The picture fills the width between the margins 20 mm from the sheet's edges, or their
// height where it is tall, in its own proportions, at the margins' top left corner.
TEST(TfImprimePartitura, MargensDe20mmEAjuste) {
    struct Caso {
        const char* nome;
        int w, h;
        bool larguraToda;
    };
    const Caso casos[] = {{"larga", 400, 100, true}, {"alta", 100, 600, false}};
    const int dpi = 300;
    const double mm = dpi / 25.4;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        const std::string bmp = pasta / "trB_im00.bmp", pdf = pasta / "partitura.pdf";
        GravaPartitura(bmp, c.w, c.h);
        auto impressora = ImpressoraPdf(pdf, dpi);
        TfImprimePartitura f(*impressora);
        DialogoTeste dialogo;
        dialogo.Destino = pdf;
        f.PrintDialog = dialogo.Funcao();
        f.Carrega(bmp);
        ASSERT_TRUE(f.Imprime());
        EXPECT_EQ(dialogo.Vezes, 1);
        EXPECT_EQ(InfoPdf(pdf, "Title").value_or(""), "Tiraluz 1 - Partitura");
        ASSERT_EQ(PaginasPdf(pdf), 1);

        const QImage folha = PaginaPdf(pdf, 1, dpi);
        ASSERT_NEAR(folha.width(), 2480, 1);
        ASSERT_NEAR(folha.height(), 3508, 1);
        const QRect figura = Caixa(folha, Tinta);
        EXPECT_NEAR(figura.left(), 20 * mm, 1.5);
        EXPECT_NEAR(figura.top(), 20 * mm, 1.5);
        if (c.larguraToda) {
            EXPECT_NEAR(figura.right() + 1, folha.width() - 20 * mm, 1.5);
            EXPECT_LT(figura.bottom() + 1, folha.height() - 20 * mm);
        } else {
            EXPECT_NEAR(figura.bottom() + 1, folha.height() - 20 * mm, 1.5);
            EXPECT_LT(figura.right() + 1, folha.width() - 20 * mm);
        }
        EXPECT_NEAR(static_cast<double>(figura.width()) / figura.height(),
                    static_cast<double>(c.w) / c.h, 0.01);
        const QPoint centro = figura.center();
        const int dx = figura.width() / 4, dy = figura.height() / 4;
        EXPECT_EQ(Cor(folha, centro + QPoint(-dx, -dy)), 0xFF0000u);
        EXPECT_EQ(Cor(folha, centro + QPoint(dx, -dy)), 0x00FF00u);
        EXPECT_EQ(Cor(folha, centro + QPoint(dx, dy)), 0x0000FFu);
        EXPECT_EQ(Cor(folha, centro + QPoint(-dx, dy)), 0xFFFF00u);
    }
}

TEST(TfImprimePartitura, CancelarNaoImprime) {
    PastaTemporaria pasta;
    const std::string bmp = pasta / "trB_im00.bmp", pdf = pasta / "partitura.pdf";
    GravaPartitura(bmp, 40, 20);
    auto impressora = ImpressoraPdf(pdf, 300);
    TfImprimePartitura f(*impressora);
    DialogoTeste dialogo;
    dialogo.Confirma = false;
    f.PrintDialog = dialogo.Funcao();
    f.Carrega(bmp);
    EXPECT_FALSE(f.Imprime());
    EXPECT_EQ(dialogo.Vezes, 1);
    EXPECT_EQ(Arquivos(pasta), QStringList({"trB_im00.bmp"}));
}

// A picture that is missing prints nothing and shows nothing; one that cannot be read is told;
// neither opens the print dialog. A print that fails is told and leaves no file.
TEST(DialogosImpressaoQt, PartituraAusenteDanificadaOuQueFalha) {
    PastaTemporaria pasta;
    DialogosNulos mensagens;
    DialogosImpressaoQt impressao(mensagens, LeitorHtml());
    DialogoTeste dialogo;
    impressao.Dialogo = dialogo.Funcao();

    EXPECT_FALSE(impressao.ImprimePartitura(pasta / "falta.bmp"));
    EXPECT_TRUE(mensagens.Mensagens.empty());

    const std::string danificada = pasta / "danificada.bmp";
    Grava(danificada, "BM isto não é uma figura");
    EXPECT_FALSE(impressao.ImprimePartitura(danificada));
    ASSERT_EQ(mensagens.Mensagens.size(), 1u);
    EXPECT_EQ(mensagens.Mensagens[0].Texto, "Erro na leitura do arquivo " + danificada);
    EXPECT_EQ(dialogo.Vezes, 0);

    const std::string bmp = pasta / "trB_im00.bmp", semPasta = pasta / "nao/existe.pdf";
    GravaPartitura(bmp, 40, 20);
    dialogo.Ajusta = [&](QPrinter& p) { p.setOutputFileName(QString::fromStdString(semPasta)); };
    EXPECT_TRUE(impressao.ImprimePartitura(bmp));
    EXPECT_EQ(dialogo.Vezes, 1);
    ASSERT_EQ(mensagens.Mensagens.size(), 2u);
    EXPECT_EQ(mensagens.Mensagens[1].Texto, "Não foi possível gravar o arquivo " + semPasta + ".");
    EXPECT_EQ(Arquivos(pasta), QStringList({"danificada.bmp", "trB_im00.bmp"}));
}

// Each job offers a file of its own, named after its title and the song, in the folder the last
// one went to: printing a song's text after its score does not offer to replace the score. The
// score's dialog stands over the program's window, as its form is never shown.
TEST(DialogosImpressaoQt, CadaTrabalhoOfereceOSeuArquivo) {
    PastaTemporaria pasta;
    const std::string bmp = pasta / "peB_im00.bmp", rtf = pasta / "trC_tx00.rtf";
    GravaPartitura(bmp, 40, 20);
    Grava(rtf, "<p>O trem.</p>");
    QWidget janela;
    DialogosNulos mensagens;
    DialogosImpressaoQt impressao(mensagens, LeitorHtml(), &janela);
    DialogoTeste dialogo;
    impressao.Dialogo = dialogo.Funcao();
    const auto texto = [&] {
        QTimer::singleShot(0, [] {
            if (auto* f = qobject_cast<TfImprime*>(QApplication::activeModalWidget()))
                f->BtnImprimir->click();
        });
        EXPECT_TRUE(impressao.ImprimeTexto(rtf));
    };
    const std::string escolhido = pasta / "minha partitura.pdf";
    dialogo.Destino = escolhido;
    EXPECT_TRUE(impressao.ImprimePartitura(bmp));
    dialogo.Destino.clear();
    texto();
    EXPECT_TRUE(impressao.ImprimePartitura(bmp));
    ASSERT_EQ(dialogo.Ofertas.size(), 3u);
    const QString p = QString::fromStdString(pasta.Caminho().string()) + "/";
    EXPECT_EQ(dialogo.Ofertas[0].Titulo, "Tiraluz 1 - Partitura - Peixe vivo");
    EXPECT_EQ(dialogo.Ofertas[0].Arquivo, "");
    EXPECT_EQ(dialogo.Ofertas[0].Dono, &janela);
    EXPECT_EQ(dialogo.Ofertas[1].Titulo, "Tiraluz 1 - Texto - O trem de ferro");
    EXPECT_EQ(dialogo.Ofertas[1].Arquivo, p + "Tiraluz 1 - Texto - O trem de ferro.pdf");
    EXPECT_EQ(dialogo.Ofertas[1].ClasseDono, "tz::TfImprime") << "the form, which is shown";
    EXPECT_EQ(dialogo.Ofertas[2].Arquivo, p + "Tiraluz 1 - Partitura - Peixe vivo.pdf");
    EXPECT_EQ(dialogo.Ofertas[2].Dono, &janela);
    EXPECT_EQ(InfoPdf(escolhido, "Title").value_or(""), "Tiraluz 1 - Partitura - Peixe vivo");
    EXPECT_EQ(Arquivos(pasta),
              QStringList({"minha partitura.pdf", "peB_im00.bmp",
                           "Tiraluz 1 - Partitura - Peixe vivo.pdf",
                           "Tiraluz 1 - Texto - O trem de ferro.pdf", "trC_tx00.rtf"}));
    EXPECT_TRUE(mensagens.Mensagens.empty());
}

}  // namespace
}  // namespace tz::teste
