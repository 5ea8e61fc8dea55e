#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/DiscoArquivos.h"

namespace tz {

// The files of an ISO 9660 file system: the names the disc's readers look up, where each file
// lies and how long it is. A folder is read the first time a name in it is asked for, so that
// opening a disc reads only its root, and a drive is not kept busy for folders never used.
// The names are the disc's own: its Rock Ridge names where it has them, else its Joliet
// names, else the plain ISO names with their version (";1") and a bare trailing dot cut.
// Safe to use from several threads.
class IndiceIso {
  public:
    struct Entrada {
        TipoEntrada Tipo = TipoEntrada::Nenhuma;
        uint32_t Setor = 0;    // the first logical sector of its data
        uint32_t Tamanho = 0;  // in bytes
    };

    // One directory record as libiso9660 gives it.
    struct Registro {
        std::string Nome;  // the name libiso9660 chose (Rock Ridge, Joliet or plain)
        bool Pasta = false;
        bool RockRidge = false;
        uint32_t Setor = 0;
        uint32_t Tamanho = 0;
    };
    // Reads a directory by the path libiso9660 knows it by ("/" for the root); false when it
    // cannot be read.
    using LeDiretorio = std::function<bool(const std::string& caminho, std::vector<Registro>&)>;

    // Bounds that keep a damaged or hostile image from taking the program with it.
    static constexpr size_t EntradasMaximas = 20000;
    static constexpr int ProfundidadeMaxima = 16;
    static constexpr uint32_t TamanhoMaximoPasta = 4 << 20;

    // Whether a directory of `tamanho` bytes at `setor` lies inside a disc of `setores`
    // sectors and is no larger than any real one: libiso9660 allocates what a record claims.
    static bool PastaCabe(uint32_t setor, uint32_t tamanho, uint32_t setores);

    // Reads the root of a disc of `setores` sectors; false when it cannot be read. The root's
    // record must have been checked (PastaCabe).
    bool Le(LeDiretorio le, uint32_t setores);

    // The entry of a name. With AceitaCortados, a name that is not there is also looked for
    // as a level-1 disc writes it (each component cut to 8.3, in any case), which is how a
    // disc mastered with plain ISO names holds longer ones.
    std::optional<Entrada> Acha(const std::string& nome);
    // The whole name as the index spells it, found without regard to case (and cut, as
    // above); nothing when it is not there.
    std::optional<std::string> Grafia(const std::string& nome);
    std::vector<EntradaDisco> Lista(const std::string& pasta);
    void AceitaCortados(bool sim) { cortados_ = sim; }
    // Whether any name read so far came from Rock Ridge records.
    bool TemRockRidge();

  private:
    struct Pasta {
        bool Lida = false;
        std::string CaminhoIso;  // as libiso9660 knows it, "/GE/"
        uint32_t Setor = 0, Tamanho = 0;
        int Profundidade = 0;
        std::map<std::string, Entrada> Entradas;        // by name
        std::map<std::string, std::string> PorDobrado;  // folded name -> name
        std::map<std::string, std::string> PorCortado;  // cut and folded name -> name
        std::map<std::string, std::string> NomeIso;     // name -> libiso9660's name
        std::vector<EntradaDisco> Lista;
    };
    // The folder of that name (as the index spells it), read; null when it is none.
    Pasta* Garante(const std::string& nome);
    std::optional<std::string> GrafiaSemTrava(const std::string& nome);

    std::mutex trava_;
    LeDiretorio le_;
    std::map<std::string, Pasta> pastas_;
    size_t total_ = 0;
    uint32_t setores_ = 0;
    bool rockRidge_ = false;
    bool cortados_ = false;
};

}  // namespace tz
