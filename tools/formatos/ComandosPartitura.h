#pragma once

#include <string>

namespace tz::formatos {

// The format tool's sub-commands for score files (.xmv). Each prints what it did and raises
// ErroFormato naming the file and the fault.

// The header, every channel with the sprite file it loads (and whether that file is there), and
// the cell table, frame by frame.
int MostraPartitura(const std::string& arquivo);
// The score as partitura.json in `pasta`.
int ExportaPartitura(const std::string& arquivo, const std::string& pasta);
// A score file from such a description.
int MontaPartitura(const std::string& json, const std::string& saida);

}  // namespace tz::formatos
