#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tz {

class HostPalco;
class Relogio;

// The two forms of the karaoke's recordings: naming a new one ("Salvar como") and picking one
// to hear ("Abrir"). Each opens on a folder, is modal, and answers with the chosen path
// (NomeArquivo of its folder and name box) on "Ok", nothing on "Cancelar". The program has the
// Qt forms; tests answer by script.
class DialogosGravacao {
  public:
    virtual ~DialogosGravacao() = default;

    virtual std::optional<std::string> Salvar(const std::string& pasta) = 0;
    virtual std::optional<std::string> Abrir(const std::string& pasta) = 0;
};

// The path a form chose: folder + "/" + name, doubled separators collapsed to one (a root
// folder already ends in one), and ".wav" added when the name part is not empty and ".wav"
// occurs nowhere in the path, whatever its case.
std::string NomeArquivo(const std::string& pasta, const std::string& nome);
// The part after the last separator.
std::string ParteNome(const std::string& caminho);
// A new recording's name holds none of \ / : * ? " < > | and the apostrophe.
bool NomeValido(const std::string& nome);
// A path to play holds none of \ * ? " < > | and the apostrophe: the folders' separator "/"
// and a colon pass, so that any folder of this machine does.
bool CaminhoValido(const std::string& caminho);
// Handles the messages waiting, again and again, until more than `ms` milliseconds have passed
// (at least once), resting a millisecond between rounds.
void AguardaMensagens(Relogio& relogio, HostPalco& host, uint32_t ms);

}  // namespace tz
