#pragma once

#include <QString>
#include <string>

namespace tz::formatos {

// Names in the disc's files are bytes with no encoding given; the discs of the time were made on
// systems that wrote Windows-1252. Every byte decodes to one character (the five bytes that
// code page leaves undefined to the control characters of the same value), so a name decoded
// and encoded again is the same bytes.
QString DeWindows1252(const std::string& bytes);
// False when a character has no byte in that code page.
bool ParaWindows1252(const QString& texto, std::string& bytes);

}  // namespace tz::formatos
