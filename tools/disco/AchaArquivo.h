#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tz::disco {

// Finds a file of the disc as the programs name it ("ge\Plim2216.wav"): backslashes or
// slashes between folders, each component matched without regard to (ASCII) case, and a
// program name given with ".exe" also found without it.
std::optional<std::filesystem::path> AchaArquivo(const std::filesystem::path& raiz,
                                                 const std::string& nome);

}  // namespace tz::disco
