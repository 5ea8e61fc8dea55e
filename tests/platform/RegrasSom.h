#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The one-slot rules of the simple sound service, as one table for every backend. Sounds are
// named: "A" and "B" are files, "M1" and "M2" memory images, "ausente" a file that does not
// exist, "invalido" a file or image that is no wave, "ilegivel" and "pasta" files that cannot
// be read (CriaIlegiveis makes them).
namespace tz::teste {

// In `pasta`: "ilegivel.wav", whose reads fail with an input/output error as on a bad sector
// (the memory of the reading process at address 0), and "pasta.wav", a folder.
inline void CriaIlegiveis(const std::filesystem::path& pasta) {
    std::filesystem::create_symlink("/proc/self/mem", pasta / "ilegivel.wav");
    std::filesystem::create_directory(pasta / "pasta.wav");
}

class AdaptadorSom {
  public:
    virtual ~AdaptadorSom() = default;
    virtual void Arquivo(const std::string& nome) = 0;
    virtual void Memoria(const std::string& nome, bool laco) = 0;
    virtual void Para() = 0;
    // Lets every sound reach its end (a looping one goes round again).
    virtual void Fim() = 0;
    // The sound heard now, "" for silence.
    virtual std::string Ouvindo() = 0;
};

struct PassoSom {
    enum Acao { Arquivo, Memoria, MemoriaEmLaco, Para, Fim } Acao;
    std::string Nome;
    std::string Ouvido;  // what is heard after the step
};

struct CasoSom {
    const char* Descricao;
    std::vector<PassoSom> Passos;
};

inline const std::vector<CasoSom>& CasosSom() {
    using P = PassoSom;
    static const std::vector<CasoSom> casos{
        {"um arquivo corta o som que toca", {{P::Arquivo, "A", "A"}, {P::Arquivo, "B", "B"}}},
        {"um arquivo corta a memória em laço",
         {{P::MemoriaEmLaco, "M1", "M1"}, {P::Arquivo, "A", "A"}}},
        {"memória descartada enquanto um arquivo toca",
         {{P::Arquivo, "A", "A"}, {P::Memoria, "M1", "A"}}},
        {"memória descartada enquanto outra memória toca",
         {{P::Memoria, "M1", "M1"}, {P::MemoriaEmLaco, "M2", "M1"}}},
        {"memória toca depois do fim do anterior",
         {{P::Arquivo, "A", "A"}, {P::Fim, "", ""}, {P::Memoria, "M1", "M1"}}},
        {"som sem laço termina", {{P::Memoria, "M2", "M2"}, {P::Fim, "", ""}}},
        {"laço segue até Para",
         {{P::MemoriaEmLaco, "M1", "M1"},
          {P::Fim, "", "M1"},
          {P::Fim, "", "M1"},
          {P::Para, "", ""},
          {P::Memoria, "M2", "M2"}}},
        {"Para corta um arquivo", {{P::Arquivo, "A", "A"}, {P::Para, "", ""}}},
        {"arquivo ausente cala o atual e não toca",
         {{P::Arquivo, "A", "A"}, {P::Arquivo, "ausente", ""}, {P::Memoria, "M1", "M1"}}},
        {"arquivo inválido cala o atual e não toca",
         {{P::Memoria, "M1", "M1"}, {P::Arquivo, "invalido", ""}}},
        {"arquivo ilegível cala o atual e não toca",
         {{P::Arquivo, "A", "A"}, {P::Arquivo, "ilegivel", ""}, {P::Memoria, "M1", "M1"}}},
        {"pasta no lugar do arquivo cala o atual e não toca",
         {{P::MemoriaEmLaco, "M2", "M2"}, {P::Arquivo, "pasta", ""}, {P::Arquivo, "B", "B"}}},
        {"memória inválida não ocupa a vez",
         {{P::Memoria, "invalido", ""}, {P::Memoria, "M2", "M2"}}},
    };
    return casos;
}

inline void ConfereRegrasSom(const std::function<std::unique_ptr<AdaptadorSom>()>& cria) {
    for (const auto& caso : CasosSom()) {
        SCOPED_TRACE(caso.Descricao);
        auto som = cria();
        int i = 0;
        for (const auto& p : caso.Passos) {
            switch (p.Acao) {
                case PassoSom::Arquivo:
                    som->Arquivo(p.Nome);
                    break;
                case PassoSom::Memoria:
                    som->Memoria(p.Nome, false);
                    break;
                case PassoSom::MemoriaEmLaco:
                    som->Memoria(p.Nome, true);
                    break;
                case PassoSom::Para:
                    som->Para();
                    break;
                case PassoSom::Fim:
                    som->Fim();
                    break;
            }
            EXPECT_EQ(som->Ouvindo(), p.Ouvido) << "passo " << i;
            ++i;
        }
    }
}

}  // namespace tz::teste
