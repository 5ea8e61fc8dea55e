#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fluxo.h"
#include "TzBox.h"
#include "TzPAL.h"
#include "TzSprite.h"

namespace tz {

// One cell of a score: where a channel's sprite stands in one frame, whether it is hidden and
// which of its pictures it shows.
struct TActionListItem {
    int32_t X = 0;
    int32_t Y = 0;
    bool Oculto = true;
    // 1-based picture of the sprite (its frames in file order); 0 keeps the picture it has.
    int32_t QuadroSprite = 1;
    friend bool operator==(const TActionListItem&, const TActionListItem&) = default;
};

// One channel's column of cells. Indices from 0; a wrong one raises ErroUso.
class TActionList {
  public:
    void Adiciona(const TActionListItem& item) { itens_.push_back(item); }
    void Apaga(int32_t indice);
    int32_t Count() const { return static_cast<int32_t>(itens_.size()); }
    TActionListItem Item(int32_t indice) const;
    void DefineItem(int32_t indice, const TActionListItem& item);
    void Limpa() { itens_.clear(); }

  private:
    void Confere(int32_t indice) const;
    std::vector<TActionListItem> itens_;
};

// Turns a name built the disc's way (backslashes) into a file of this machine. The programs give
// the disc's resolver; without one, backslashes only become slashes.
using ResolveCaminho = std::function<std::string(const std::string&)>;

// A frame-by-frame animation of up to 30 sprites on the stage, read from a score file: each
// channel is a sprite and a list of cells, one per frame. It knows nothing of time: it steps to
// its next frame when told to. The sprites belong to the stage they were registered on; the
// score only points at them, so it must not be stepped after that stage's objects were cleared.
class TxScore {
  public:
    static constexpr int MaxCanais = 30;

    // The frame shown, from 1; 0 until the first step. Its user may set it (to follow a clock).
    int32_t QuadroAtual = 0;

    int32_t NumCanais() const { return numCanais_; }
    int32_t NumQuadros() const { return numQuadros_; }
    // 1-based channel; a wrong one raises ErroUso.
    TzSprite& Sprite(int32_t canal) const;
    const TActionList& Lista(int32_t canal) const;
    TzPAL* Paleta() const { return paleta_; }
    TzBox* Box() const { return box_; }

    // Clears the stage's objects and the channels, then loads the score file `arquivo` (named
    // as the disc names it) with its sprite files, found from `pasta`, the score's folder. A
    // missing score or sprite file raises ErroAberturaArquivo; a file with more than 30
    // channels or fewer bytes than its counts ask for, or a sprite file that does not load
    // whole, raises ErroLeitura naming the file. Either way the stage
    // and the score are left without channels: the sprites are registered only once every one
    // of them was loaded.
    void Carrega(const std::string& pasta, const std::string& arquivo, TzPAL& paleta, TzBox& box,
                 const ResolveCaminho& resolve = {});
    // The same from an open stream; `nome` is the file's name for the messages.
    void Carrega(const std::string& pasta, Fluxo& fluxo, const std::string& nome, TzPAL& paleta,
                 TzBox& box, const ResolveCaminho& resolve = {});

    // The sprite file of a channel as the score names it: the score's folder, the header's
    // sprite folder ("." for none) and the base name, joined with backslashes.
    static std::string ArquivoSprite(const std::string& pasta, const std::string& pastaSprites,
                                     const std::string& base);

    // Shows the next frame (after the last, the first) by moving, showing or hiding and
    // selecting the picture of every channel's sprite. It does not draw: the caller updates
    // the stage.
    void MostraProximoQuadro();
    // Takes the sprite (not owned: it stays the stage's) with NumQuadros default cells.
    void AdicionaCanal(TzSprite& sprite);
    void LimpaCanais();
    // Every channel gets exactly n cells: cut from the end, or padded with copies of its last
    // cell (the default cell when it has none).
    void DefineNumQuadros(int32_t n);
    // 1-based channel and frame.
    void DefineCelula(int32_t canal, int32_t quadro, const TActionListItem& celula);

  private:
    struct Canal {
        TzSprite* Sprite = nullptr;
        std::unique_ptr<TActionList> Lista;
    };
    void Confere(int32_t canal) const;
    void CarregaDe(std::string pasta, Fluxo& fluxo, const std::string& nome,
                   const ResolveCaminho& resolve);

    std::array<Canal, MaxCanais> canais_;
    int32_t numCanais_ = 0;
    int32_t numQuadros_ = 0;
    TzPAL* paleta_ = nullptr;
    TzBox* box_ = nullptr;
};

}  // namespace tz
