#pragma once

#include <string>
#include <vector>

namespace tz {

// The track files a CUE sheet names (its FILE lines), in order, as the sheet spells them:
// quoted names keep their spaces. A sheet larger than FolhaMaxima, or past FaixasMaximas
// names, is read only that far: no sheet of a real disc comes near either.
std::vector<std::string> ArquivosDaFolha(const std::string& folha);

constexpr size_t FolhaMaxima = 256 * 1024;
constexpr size_t FaixasMaximas = 99;

}  // namespace tz
