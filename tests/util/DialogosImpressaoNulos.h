#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "title/context/DialogosImpressao.h"

namespace tz::teste {

// Printing for the screen tests: each call is recorded and answered at once, as the program
// answers it, by whether the file is there (a missing file shows and prints nothing). AoMostrar,
// when set, runs while the "form" is open.
class DialogosImpressaoNulos : public DialogosImpressao {
  public:
    enum class Tipo { Texto, Partitura };
    struct Chamada {
        Tipo Qual;
        std::string Arquivo;
        friend bool operator==(const Chamada&, const Chamada&) = default;
    };

    bool ImprimeTexto(const std::string& arquivo) override {
        return Responde(Tipo::Texto, arquivo);
    }
    bool ImprimePartitura(const std::string& arquivo) override {
        return Responde(Tipo::Partitura, arquivo);
    }

    std::vector<Chamada> Chamadas;
    std::function<void(const Chamada&)> AoMostrar;

  private:
    bool Responde(Tipo qual, const std::string& arquivo) {
        Chamadas.push_back({qual, arquivo});
        std::error_code e;
        if (!std::filesystem::is_regular_file(arquivo, e)) return false;
        if (AoMostrar) AoMostrar(Chamadas.back());
        return true;
    }
};

}  // namespace tz::teste
