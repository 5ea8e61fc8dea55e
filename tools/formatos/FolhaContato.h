#pragma once

#include <QImage>
#include <filesystem>

namespace tz::formatos {

// One picture of a whole disc for looking at: every background at half size (small panels at
// full size) and every sprite file's frames at full size with their names, the key colour
// shown as a checkerboard and each point "0" as a small red cross. Files are taken in name
// order. Raises ErroFormato naming a file that cannot be read.
QImage FolhaContato(const std::filesystem::path& disco);

}  // namespace tz::formatos
