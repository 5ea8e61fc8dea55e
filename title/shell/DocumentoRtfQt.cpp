/*
 * Turns the callbacks of the rich-text reader into edits of a QTextDocument, made through one
 * cursor. CarregaRtf creates the builder, hands it to LeRtf and then adds the builder's warnings
 * to the result. The constructor clears the document, switches undo off and opens an edit block;
 * the destructor reverses the last two, so the document is finished only once the builder is gone.
 * Paragraph callbacks set up the block that later text, tabs and pictures go into.
 */
#include "title/shell/DocumentoRtfQt.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextImageFormat>
#include <QUrl>

namespace tz {

namespace {

// The period's word processors put a tab stop every half inch unless told otherwise.
constexpr double TwipsTabulacao = 720;
// Pictures larger than this are no illustration of a text; Qt is not asked to hold them.
constexpr qint64 MaxPixelsFigura = 4096 * 4096;

Qt::Alignment Alinhamento(rtf::TAlinhamento a) {
    switch (a) {
        case rtf::TAlinhamento::Centro:
            return Qt::AlignHCenter;
        case rtf::TAlinhamento::Direita:
            return Qt::AlignRight;
        case rtf::TAlinhamento::Justificado:
            return Qt::AlignJustify;
        case rtf::TAlinhamento::Esquerda:
            break;
    }
    return Qt::AlignLeft;
}

QColor Cor(const rtf::TCorRtf& c) {
    return QColor(c.Vermelho, c.Verde, c.Azul);
}

}  // namespace

TDocumentoRtfQt::TDocumentoRtfQt(QTextDocument& documento)
    : documento_(documento), cursor_(&documento) {
    // Point sizes are laid out at the screen's logical resolution; lengths in pixels follow it.
    const QScreen* tela = QGuiApplication::primaryScreen();
    // An inch has 1440 twips: at 96 dots per inch a twip is 0.0667 pixel, and the 720-twip tab
    // stop becomes 48 pixels.
    pixelsPorTwip_ = (tela != nullptr ? tela->logicalDotsPerInchY() : 96.0) / 1440.0;
    documento_.clear();
    // What a text without a font table gets, and what an empty paragraph is as tall as.
    documento_.setDefaultFont(
        QFont(QString::fromStdString(rtf::FaceLivre({}, rtf::TFamiliaFonte::Nenhuma)), 12));
    QTextOption opcao = documento_.defaultTextOption();
    opcao.setTabStopDistance(TwipsTabulacao * pixelsPorTwip_);
    documento_.setDefaultTextOption(opcao);
    // A document read from a file has nothing to undo; one edit block spares a layout at every
    // insertion.
    desfazia_ = documento_.isUndoRedoEnabled();
    documento_.setUndoRedoEnabled(false);
    cursor_ = QTextCursor(&documento_);
    cursor_.beginEditBlock();
}

TDocumentoRtfQt::~TDocumentoRtfQt() {
    // Undo comes back only after the block has ended, so none of the insertions enter the undo
    // history.
    cursor_.endEditBlock();
    documento_.setUndoRedoEnabled(desfazia_);
}

void TDocumentoRtfQt::Paragrafo(const rtf::TParagrafoRtf& f) {
    QTextBlockFormat bloco;
    bloco.setAlignment(Alinhamento(f.Alinhamento));
    bloco.setLeftMargin(f.RecuoEsquerdo * pixelsPorTwip_);
    bloco.setRightMargin(f.RecuoDireito * pixelsPorTwip_);
    bloco.setTextIndent(f.RecuoPrimeiraLinha * pixelsPorTwip_);
    bloco.setTopMargin(f.EspacoAntes * pixelsPorTwip_);
    bloco.setBottomMargin(f.EspacoDepois * pixelsPorTwip_);
    // A cleared document still holds one empty block. The first paragraph formats that one;
    // inserting a block for it too would leave a blank line at the top.
    if (primeiro_) {
        cursor_.setBlockFormat(bloco);
        primeiro_ = false;
    } else {
        cursor_.insertBlock(bloco);
    }
}

QTextCharFormat TDocumentoRtfQt::FormatoCaractere(const rtf::TCaractereRtf& f) const {
    QTextCharFormat c;
    c.setFontFamilies({QString::fromStdString(rtf::FaceLivre(f.Fonte, f.Familia))});
    // The size comes in half points: 21 gives 10.5 points, which a division by an integer would
    // cut to 10.
    c.setFontPointSize(f.MeiosPontos / 2.0);
    c.setFontWeight(f.Negrito ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.Italico);
    c.setFontUnderline(f.Sublinhado);
    c.setFontStrikeOut(f.Tachado);
    // A colour that is absent stays unset in the format, so the document's default shows through.
    if (f.Cor) c.setForeground(Cor(*f.Cor));
    if (f.Fundo) c.setBackground(Cor(*f.Fundo));
    return c;
}

void TDocumentoRtfQt::Texto(std::string_view utf8, const rtf::TCaractereRtf& f) {
    cursor_.insertText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())),
                       FormatoCaractere(f));
}

void TDocumentoRtfQt::QuebraLinha() {
    // A line separator breaks the line inside the same block; a new block would apply the
    // paragraph's spacing and first-line indent again.
    cursor_.insertText(QString(QChar::LineSeparator));
}

void TDocumentoRtfQt::Tabulacao(const rtf::TCaractereRtf& f) {
    cursor_.insertText(QStringLiteral("\t"), FormatoCaractere(f));
}

void TDocumentoRtfQt::Figura(const rtf::TFiguraRtf& f) {
    QByteArray bytes;
    const char* tipo = "png";
    if (f.Tipo == rtf::TTipoFigura::Dib) {
        const std::vector<uint8_t> bmp = rtf::ArquivoBmpDeDib(f.Bytes);
        // The bytes are copied, because `bmp` ends with this branch while the image reader works
        // on them later.
        bytes = QByteArray(reinterpret_cast<const char*>(bmp.data()),
                           static_cast<qsizetype>(bmp.size()));
        tipo = "bmp";
    } else {
        bytes = QByteArray(reinterpret_cast<const char*>(f.Bytes.data()),
                           static_cast<qsizetype>(f.Bytes.size()));
        if (f.Tipo == rtf::TTipoFigura::Jpeg) tipo = "jpeg";
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer, tipo);
    // The size is asked for before any pixel is decoded, so an oversized picture is refused
    // without memory being spent on it. The product is taken in 64 bits to keep large dimensions
    // from overflowing. A picture whose size cannot be told is refused as well.
    const QSize tamanho = leitor.size();
    QImage imagem;
    if (tamanho.isValid() &&
        static_cast<qint64>(tamanho.width()) * tamanho.height() <= MaxPixelsFigura)
        imagem = leitor.read();
    // Refused and undecodable pictures both arrive here as a null image; each costs one warning,
    // and the rest of the document is still read.
    if (imagem.isNull()) {
        avisos_.push_back("uma figura " + std::string(tipo) + " de " +
                          std::to_string(f.Bytes.size()) +
                          " bytes não pôde ser lida: não foi mostrada");
        return;
    }
    // The image format finds its picture by name, so each needs a name of its own, from
    // rtf-figura-1 up.
    const QString nome = QStringLiteral("rtf-figura-%1").arg(++figuras_);
    documento_.addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
    QTextImageFormat formato;
    formato.setName(nome);
    // The file's own measure wins if both sides are positive: 2880 twips at 96 dots per inch show
    // as 192 pixels, whatever the image's size.
    if (f.LarguraTwips > 0 && f.AlturaTwips > 0) {
        formato.setWidth(f.LarguraTwips * pixelsPorTwip_);
        formato.setHeight(f.AlturaTwips * pixelsPorTwip_);
    } else {
        formato.setWidth(imagem.width());
        formato.setHeight(imagem.height());
    }
    cursor_.insertImage(formato);
}

rtf::TResultadoRtf CarregaRtf(const QByteArray& bytes, QTextDocument& documento) {
    TDocumentoRtfQt construtor(documento);
    rtf::TResultadoRtf r = rtf::LeRtf(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      static_cast<size_t>(bytes.size()), construtor);
    // The total rises together with the list, so that it counts the picture warnings too.
    for (const std::string& a : construtor.Avisos()) {
        ++r.TotalAvisos;
        r.Avisos.push_back(a);
    }
    return r;
}

}  // namespace tz
