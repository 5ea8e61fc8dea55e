#pragma once

#include <cstdint>
#include <string>

#include "base/Erros.h"

namespace tz {

// A registry operation that failed: a store that cannot be read or written, a value that
// does not exist or does not hold what was asked for.
class ErroRegistro : public ErroTiraluz {
  public:
    using ErroTiraluz::ErroTiraluz;
};

// A value that exists but holds no integer (a word, a number too large), written by hand: the
// store itself is sound.
class ErroValorRegistro : public ErroRegistro {
  public:
    using ErroRegistro::ErroRegistro;
};

// The settings could not be written because the disk is full: nothing of them was written.
class ErroRegistroDiscoCheio : public ErroRegistro {
  public:
    using ErroRegistro::ErroRegistro;
};

enum class ChaveRaiz { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS };

// The keys and values the programs use.
namespace registro {
// The line the programs add below their registry message when the disk is full.
inline constexpr const char* TextoDiscoCheio =
    "O disco está cheio: as configurações não puderam ser gravadas.";
// The title's settings, written by the installer and read by the title program.
inline constexpr const char* ChaveTiraluz = "\\SOFTWARE\\Quorvane\\Tiraluz 1";
inline constexpr const char* ValorFormatoVideo = "Formato de vídeo";
inline constexpr const char* ValorInverterCanais = "Inverter canais de áudio";
inline constexpr const char* ValorDiretorio = "Diretório";
// The user's choice of the original 1:1 presentation, which the game follows too.
inline constexpr const char* ValorApresentacaoOriginal = "Apresentação original";
// The parents' limit of the master volume, in the ten steps of the volume keys (1..10).
inline constexpr const char* ValorVolumeMaximo = "Volume máximo";
// The volume window's lines as the user left them: positions on the mixer's own scale, and
// the three mute boxes.
inline constexpr const char* ValorVolumeGeral = "Volume geral";
inline constexpr const char* ValorVolumeCD = "Volume do áudio de CD";
inline constexpr const char* ValorVolumeWave = "Volume do som wave";
inline constexpr const char* ValorVolumeMicrofone = "Volume do microfone";
inline constexpr const char* ValorMudoCD = "Áudio de CD sem áudio";
inline constexpr const char* ValorMudoWave = "Som wave sem áudio";
inline constexpr const char* ValorMudoMicrofone = "Microfone sem áudio";
// Read only: the folder of installed programs (under HKEY_LOCAL_MACHINE) ...
inline constexpr const char* ChaveVersaoAtual = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
inline constexpr const char* ValorProgramFilesDir = "ProgramFilesDir";
// ... and the default user's menu of programs (under HKEY_USERS).
inline constexpr const char* ChavePastasShell =
    "\\.Default\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr const char* ValorPrograms = "Programs";
}  // namespace registro

// A registry object: a root, at most one open key, the values of that key. Key names are
// taken from the root whether or not they begin with a backslash, and compared without
// regard to ASCII case. A store that cannot be reached or is damaged raises ErroRegistro on
// every operation on it (the key's existence, opening, deleting, its values) and is left as
// it was.
class Registro {
  public:
    virtual ~Registro() = default;

    // Closes the open key; HKEY_CURRENT_USER until changed.
    virtual void DefineRaiz(ChaveRaiz raiz) = 0;
    // Opens a key, creating it when asked; false when it does not exist (or cannot be made).
    // A store may make the key only with its first value, so that a write that fails leaves
    // no key behind: until then it reads as an empty key to its opener alone.
    virtual bool AbreChave(const std::string& chave, bool podeCriar) = 0;
    virtual void FechaChave() = 0;
    virtual bool ChaveExiste(const std::string& chave) = 0;
    // Deletes a key with all its values; false when nothing was deleted. Another object that
    // has the key open finds no values there any more and cannot write to it.
    virtual bool ApagaChave(const std::string& chave) = 0;
    // Where the store keeps a key, for the person who has to repair it: the full path of the
    // settings file, or the key's full name in a registry; empty for a key the store cannot
    // hold. It exists or not, the store is damaged or not: this never raises.
    virtual std::string Local(const std::string& chave) = 0;

    // Values of the open key. Without one, ValorExiste is false, reads and writes raise.
    virtual bool ValorExiste(const std::string& nome) = 0;
    // Raise when the value is missing, or (ErroValorRegistro) holds no integer.
    virtual int32_t LeInteiro(const std::string& nome) = 0;
    // An integer other than 0 is true.
    virtual bool LeBooleano(const std::string& nome) = 0;
    // A missing value reads as the empty text.
    virtual std::string LeTexto(const std::string& nome) = 0;
    virtual void EscreveInteiro(const std::string& nome, int32_t valor) = 0;
    // Stored as the integer 0 or 1.
    virtual void EscreveBooleano(const std::string& nome, bool valor) = 0;
    virtual void EscreveTexto(const std::string& nome, const std::string& valor) = 0;
};

// An integer value, or `padrao` when it holds none (a word written by hand): what a value
// that means nothing to the program reads as. A store that fails still raises.
inline int32_t LeInteiroOu(Registro& r, const std::string& nome, int32_t padrao) {
    try {
        return r.LeInteiro(nome);
    } catch (const ErroValorRegistro&) {
        return padrao;
    }
}

}  // namespace tz
