#pragma once

#include <QTextCursor>
#include <QTextDocument>
#include <string>
#include <vector>

#include "title/rtf/LeitorRtf.h"

namespace tz {

// Builds a QTextDocument from what the rich-text reader reads: the file's faces by their free
// stand-ins, sizes, colours and styles, paragraph formats from twips to the document's pixels,
// pictures decoded by Qt as images of the document.
class TDocumentoRtfQt : public rtf::TConstrutorRtf {
  public:
    // The document is cleared; its default tab stops are those of the period's word processors.
    explicit TDocumentoRtfQt(QTextDocument& documento);
    // The document is laid out once, when it is whole.
    ~TDocumentoRtfQt() override;
    TDocumentoRtfQt(const TDocumentoRtfQt&) = delete;
    TDocumentoRtfQt& operator=(const TDocumentoRtfQt&) = delete;

    void Paragrafo(const rtf::TParagrafoRtf& formato) override;
    void Texto(std::string_view utf8, const rtf::TCaractereRtf& formato) override;
    void QuebraLinha() override;
    void Tabulacao(const rtf::TCaractereRtf& formato) override;
    void Figura(const rtf::TFiguraRtf& figura) override;

    // Pictures that Qt could not decode, one line each.
    const std::vector<std::string>& Avisos() const { return avisos_; }
    // Document pixels per twip (the screen's logical resolution over 1440).
    double PixelsPorTwip() const { return pixelsPorTwip_; }

  private:
    QTextCharFormat FormatoCaractere(const rtf::TCaractereRtf& formato) const;

    QTextDocument& documento_;
    QTextCursor cursor_;
    double pixelsPorTwip_;
    bool primeiro_ = true;
    bool desfazia_;
    int figuras_ = 0;
    std::vector<std::string> avisos_;
};

// Reads the bytes of a rich-text file into the document; the reader's warnings, then those of
// the pictures, in Avisos.
rtf::TResultadoRtf CarregaRtf(const QByteArray& bytes, QTextDocument& documento);

}  // namespace tz
