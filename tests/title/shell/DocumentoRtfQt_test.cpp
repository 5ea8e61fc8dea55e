/*
 * Checks that CarregaRtf turns RTF bytes into a QTextDocument with the right paragraphs, character
 * formats, substitute fonts and pictures. Each test writes its RTF by hand, with pictures as hex
 * digits, loads it into an empty document and looks at the warnings before reading blocks and
 * fragments. Expected lengths are multiplied by PixelsPorTwip, so they follow the converter's own
 * scale instead of fixed pixel counts.
 */
#include "title/shell/DocumentoRtfQt.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

namespace tz {
namespace {

// Encodes in memory and returns hex digits, the text form in which an RTF picture group carries
// its data.
QByteArray PngHex(const QImage& imagem) {
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "PNG");
    return png.toHex();
}

// The fragment of the document that holds the given words.
QTextFragment Fragmento(const QTextDocument& d, const QString& palavras) {
    // A fragment is a run of one character format, so words that cross a format change are not
    // found. "Roda vermelha" would fail, because its second word has another colour. The first
    // match in document order wins.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(palavras)) return it.fragment();
    // Records the failure without stopping the test; the caller goes on with an empty fragment.
    ADD_FAILURE() << "sem " << palavras.toStdString();
    return {};
}

TEST(DocumentoRtfQt, TextoComSeusFormatos) {
    QImage quadrado(4, 3, QImage::Format_RGB32);
    quadrado.fill(QColor(10, 200, 30));
    // RTF gives font sizes in half points and paragraph distances in twips, so \fs32 is 16 points
    // and \sa240 is 240 twips.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
        "{\\f1\\fswiss Arial;}{\\f2\\fcharset2 Symbol;}{\\f3\\fdecor Brinquedo;}}"
        "{\\colortbl ;\\red192\\green0\\blue0;}"
        "\\pard\\qc\\sa240\\f1\\fs32\\b Cantigas do Quintal\\b0\\par"
        "\\pard\\qj\\sb120\\f0\\fs24 O sabi\\'e1 canta na laranjeira, e a can\\'e7\\'e3o "
        "\\'e9 de todos.\\par"
        "{\\i Cantada de m\\'e3os dadas.}\\par"
        "{\\pntext\\f2\\'b7\\tab}\\pard\\fi-360\\li720 Roda{\\cf1  vermelha}\\par"
        "{\\pntext\\f2\\'b7\\tab}\\pard\\fi-360\\li720 {\\f3 Roda} pequena\\par"
        "\\pard\\qc{\\pict\\pngblip\\picwgoal1440\\pichgoal1080 " +
        PngHex(quadrado) + "}\\par}";
    QTextDocument d;
    const rtf::TResultadoRtf r = CarregaRtf(rtf, d);
    EXPECT_EQ(r.TotalAvisos, 0) << (r.Avisos.empty() ? "" : r.Avisos[0]);
    // Six \par marks give six blocks; the last one must not leave an empty seventh. The lookups by
    // number below depend on this count, hence the assert.
    ASSERT_EQ(d.blockCount(), 6);
    QTextDocument outroDocumento;
    // Built over a second document only to ask for the scale, which leaves the loaded one
    // untouched.
    const double px = TDocumentoRtfQt(outroDocumento).PixelsPorTwip();

    const QTextBlock titulo = d.findBlockByNumber(0);
    EXPECT_EQ(titulo.text(), "Cantigas do Quintal");
    EXPECT_EQ(titulo.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(titulo.blockFormat().bottomMargin(), 240 * px);
    const QTextCharFormat ft = Fragmento(d, "Quintal").charFormat();
    EXPECT_EQ(ft.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(ft.fontPointSize(), 16);
    EXPECT_EQ(ft.fontFamilies().toStringList(), QStringList{"Liberation Sans"});

    const QTextBlock corpo = d.findBlockByNumber(1);
    EXPECT_EQ(corpo.text(), "O sabiá canta na laranjeira, e a canção é de todos.");
    EXPECT_EQ(corpo.blockFormat().alignment(), Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(corpo.blockFormat().topMargin(), 120 * px);
    const QTextCharFormat fc = Fragmento(d, "sabiá").charFormat();
    // The \b0 at the end of the title must stop the bold from running into this paragraph.
    EXPECT_EQ(fc.fontWeight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(fc.fontPointSize(), 12);
    EXPECT_EQ(fc.fontFamilies().toStringList(), QStringList{"Liberation Serif"});

    EXPECT_TRUE(Fragmento(d, "mãos dadas").charFormat().fontItalic());
    // Italic was set inside a braced group, so it ends with the group and must not reach the list
    // items.
    EXPECT_FALSE(Fragmento(d, "Roda").charFormat().fontItalic());

    const QTextBlock item = d.findBlockByNumber(3);
    // The \'b7 of the symbol font has to arrive as a real bullet character, and \tab as a tab.
    EXPECT_EQ(item.text(), "•\tRoda vermelha");
    EXPECT_DOUBLE_EQ(item.blockFormat().leftMargin(), 720 * px);
    // A negative indent hangs the first line: it starts at 720 - 360 = 360 twips, with the
    // following lines at 720.
    EXPECT_DOUBLE_EQ(item.blockFormat().textIndent(), -360 * px);
    EXPECT_EQ(Fragmento(d, "vermelha").charFormat().foreground().color(), QColor(192, 0, 0));
    // Text without a colour command gets no brush at all, rather than an explicit black.
    EXPECT_EQ(Fragmento(d, "Roda").charFormat().foreground().style(), Qt::NoBrush);
    const QTextBlock outro = d.findBlockByNumber(4);
    EXPECT_EQ(outro.text(), "•\tRoda pequena");
    // A decorative face we do not have takes the same stand-in as the symbol font's bullet.
    const QTextFragment decorada = outro.begin().fragment();
    // The bullet and the word form one fragment only because their formats are equal; different
    // substitute faces would split them.
    EXPECT_EQ(decorada.text(), "•\tRoda");
    EXPECT_EQ(decorada.charFormat().fontFamilies().toStringList(), QStringList{"DejaVu Sans"});

    const QTextBlock figura = d.findBlockByNumber(5);
    EXPECT_EQ(figura.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextFragment f = figura.begin().fragment();
    ASSERT_TRUE(f.charFormat().isImageFormat());
    const QTextImageFormat img = f.charFormat().toImageFormat();
    // The display size comes from the goal sizes in twips (1440 is one inch), not from the 4 by 3
    // pixels of the picture.
    EXPECT_DOUBLE_EQ(img.width(), 1440 * px);
    EXPECT_DOUBLE_EQ(img.height(), 1080 * px);
    // The format holds only a name; the pixels are kept as a document resource under it.
    const QImage guardada =
        d.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
    ASSERT_EQ(guardada.size(), QSize(4, 3));
    EXPECT_EQ(guardada.pixelColor(3, 2), QColor(10, 200, 30));
}

TEST(DocumentoRtfQt, FacesSemEquivalenteEFigurasIlegiveis) {
    // A DIB decoded through the file header the reader puts in front of it, a PNG whose body
    // is broken (its header is sound, so the reader lets it through), a face of no family.
    QImage dois(2, 1, QImage::Format_RGB32);
    dois.fill(Qt::blue);
    QByteArray dib = "280000000200000001000000010018" + QByteArray(50, '0') + "0000ff0000ff0000";
    // 66 digits are 33 bytes: the 8 byte PNG signature and the complete 25 byte IHDR chunk.
    // Everything after that is replaced by four zero bytes.
    const QByteArray pngQuebrado = PngHex(dois).left(66) + "00000000";
    const QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0\\fnil Brinquedo;}}a{\\pict\\dibitmap0 " + dib +
                           "}{\\pict\\pngblip " + pngQuebrado + "}}";
    QTextDocument d;
    const rtf::TResultadoRtf r = CarregaRtf(rtf, d);
    ASSERT_EQ(r.TotalAvisos, 1) << r.Avisos[0];
    EXPECT_NE(r.Avisos[0].find("png"), std::string::npos);
    EXPECT_EQ(Fragmento(d, "a").charFormat().fontFamilies().toStringList(),
              QStringList{"DejaVu Sans"});
    // The second fragment of the block: the letter "a" comes first, then the bitmap.
    const QTextFragment f = d.begin().begin().operator++().fragment();
    ASSERT_TRUE(f.charFormat().isImageFormat());
    const QImage bmp =
        d.resource(QTextDocument::ImageResource, QUrl(f.charFormat().toImageFormat().name()))
            .value<QImage>();
    ASSERT_EQ(bmp.size(), QSize(2, 1));
    // A 24 bit DIB stores blue first, so 0000ff reads as red. A reader that kept the byte order
    // would give blue.
    EXPECT_EQ(bmp.pixelColor(0, 0), QColor(255, 0, 0));
}

}  // namespace
}  // namespace tz
