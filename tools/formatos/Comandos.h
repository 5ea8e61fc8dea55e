#pragma once

#include <string>
#include <vector>

namespace tz::formatos {

// The format tool's sub-commands. Each takes the words after its name, prints what it did on
// standard output and raises ErroFormato (one line naming the file and the fault) on failure.
int Executa(const std::vector<std::string>& argumentos);
std::string Uso();

}  // namespace tz::formatos
