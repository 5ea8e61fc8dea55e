#pragma once

#include <stdexcept>
#include <string>

namespace tz {

// The engine's errors. Loaders return false for bad content; a file that cannot be opened,
// a read that cannot be completed where one is required, and a wrong use of an object each
// raise one of these.
class ErroTiraluz : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The programs' text for a data file of the disc that cannot be opened or read, the file named
// as it was looked for, so that a parent finds it also on a disc that tells capitals from small
// letters.
inline std::string TextoErroLeitura(const std::string& arquivo) {
    return "Erro na leitura do arquivo " + arquivo + ".";
}

// The file could not be opened (missing, unreadable). Screens catch this kind to report
// TextoErroLeitura.
class ErroAberturaArquivo : public ErroTiraluz {
  public:
    explicit ErroAberturaArquivo(const std::string& nome)
        : ErroTiraluz("Não foi possível abrir o arquivo " + nome + "."), Nome(nome) {}
    std::string Nome;
};

// A read or write on an open file failed.
class ErroLeitura : public ErroTiraluz {
  public:
    using ErroTiraluz::ErroTiraluz;
};

// An operation was called in a way the object does not allow (a missing frame name, a full
// table, a negative index, a timer the platform refused).
class ErroUso : public ErroTiraluz {
  public:
    using ErroTiraluz::ErroTiraluz;
};

}  // namespace tz
