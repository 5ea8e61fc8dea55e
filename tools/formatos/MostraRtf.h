#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tz::formatos {

// A rich-text file as the title's reader sees it: its paragraphs with their alignment, indents
// and spacing, and each run of text with its face (and the face that stands in for it), size,
// colours and style; tabs, line breaks and pictures in their places; then the reader's
// warnings. The text is UTF-8.
std::string DescreveRtf(const std::vector<uint8_t>& bytes, const std::string& nome);

}  // namespace tz::formatos
