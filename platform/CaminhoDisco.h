#pragma once

#include <string>

namespace tz {

// The one way from a name of the disc to a file of this machine. The programs name their
// files the old way (backslashes, folders in upper or lower case: "ge\Plim2216.wav",
// "Jogo1\balunze.exe"); the disc's files are what they are. Backslashes become slashes and
// each component that exists is found without regard to case (ASCII and the accented Latin
// letters). Components past the first missing one are kept as given, so the result also
// names a file to be created.
class CaminhoDisco {
  public:
    static std::string Resolve(const std::string& caminho);
    // As Resolve; a program named with ".exe" that does not exist is also looked for
    // without it.
    static std::string ResolvePrograma(const std::string& caminho);
    // Backslashes to slashes, nothing else.
    static std::string Barras(const std::string& caminho);
    // The same name for the disc's purposes: equal after case folding.
    static bool MesmoNome(const std::string& a, const std::string& b);
};

}  // namespace tz
