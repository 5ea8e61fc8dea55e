#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/DiscoArquivos.h"

namespace tz {

// The files of an ISO 9660 file system, read once when the disc opens: the names the disc's
// readers look up, where each file lies and how long it is. The names are the disc's own:
// its Rock Ridge names where it has them, else its Joliet names, else the plain ISO names
// with their version (";1") and a bare trailing dot cut.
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
    static constexpr size_t EntradasMaximas = 100000;
    static constexpr int ProfundidadeMaxima = 32;
    static constexpr uint32_t TamanhoMaximoPasta = 4 << 20;

    // Whether a directory of `tamanho` bytes at `setor` lies inside a disc of `setores`
    // sectors and is no larger than any real one: libiso9660 allocates what a record claims.
    static bool PastaCabe(uint32_t setor, uint32_t tamanho, uint32_t setores);

    // Walks the tree from the root on a disc of `setores` sectors; false when not even the
    // root can be read. The root's record must have been checked (RaizesCabem).
    bool Le(const LeDiretorio& le, uint32_t setores);

    // The entry of a name as the index spells it. With AceitaCortados, a name that is not
    // there is also looked for as a level-1 disc writes it (each component cut to 8.3, in
    // any case), which is how a disc mastered with plain ISO names holds longer ones.
    const Entrada* Acha(const std::string& nome) const;
    // The whole name as the index spells it, found without regard to case (and cut, as
    // above); null when it is not there.
    const std::string* Grafia(const std::string& nome) const;
    void AceitaCortados(bool sim) { cortados_ = sim; }
    std::vector<EntradaDisco> Lista(const std::string& pasta) const;
    size_t Total() const { return entradas_.size(); }
    // Whether any name came from Rock Ridge records.
    bool TemRockRidge() const { return rockRidge_; }

    // A plain ISO name as the disc's readers see it: "GEF_BG00.BMP;1" is "GEF_BG00.BMP",
    // "LEIA.;1" is "LEIA".
    static std::string CortaVersao(const std::string& nome);
    // "dirigivel.spr" as a level-1 disc writes it, folded: "dirige.spr" is "dirigive.spr".
    static std::string Corta83(const std::string& nome);

  private:
    void LePasta(const LeDiretorio& le, const std::string& caminhoIso, const std::string& nome,
                 int profundidade);

    std::map<std::string, Entrada> entradas_;
    std::map<std::string, std::vector<EntradaDisco>> pastas_;
    std::set<uint32_t> visitadas_;
    uint32_t setores_ = 0;
    std::map<std::string, std::string> porDobrado_;  // folded name -> name
    std::map<std::string, std::string> porCortado_;  // cut and folded name -> name
    bool cortados_ = false;
    bool rockRidge_ = false;
};

}  // namespace tz
