#pragma once

#include <QImage>
#include <string>
#include <vector>

// The research texts of the ten songs, written for this disc in our own words, and the
// rich-text file each one is saved as: the file a word processor of the period writes (font
// and colour tables, a styles table and the document's information, a bold and larger
// heading, an italic line, bulleted lists, the accented letters as Windows-1252 escapes).
namespace tz::disco {

// The text of song `musica` (0 to 9) as the bytes of its .rtf file. The first song's text has
// a small picture of its toy, `figura`, in a PNG with a metafile for the writers that read no
// PNG.
std::string TextoPesquisaRtf(int musica, const QImage& figura);

// The UTF-8 text as the file spells it: characters of Windows-1252 beyond ASCII as \'hh, the
// dashes and quotation marks by their control words, the characters RTF reserves escaped.
std::string EscapaRtf(const std::string& utf8);

}  // namespace tz::disco
