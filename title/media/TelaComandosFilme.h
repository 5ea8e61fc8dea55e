#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KitMidia.h"
#include "TelaBaseFilmes.h"

namespace tz {

class TTimer;
class TzSprite;
class tSpriteBotao;
class tSpriteVazio;

// What the song film screen and the stories screen share: one film with its transport
// buttons (stop, pause, rewind, play, fast forward), the media screens' kit (volume indicator
// with plus and minus buttons, back link), a poll timer, and the state that decides what shows
// and what acts.
// Each screen builds its own objects, in its own order, and gives its own table of states.
class tTelaComandosFilme : public tTelaBaseFilmes, public tKitMidia {
  public:
    ~tTelaComandosFilme() override;

    // The player's state as the screen shows it.
    enum : uint8_t { Parado = 0, Tocando = 1, Pausado = 2, NoFim = 3 };
    uint8_t Estado = Parado;

    // One row of the table of states.
    struct LinhaEstado {
        bool Painel, Titulo, Parar, Pausa, Recuar, Tocar, Avancar, Relogio;
    };

    tSpriteBotao* BotaoParar = nullptr;
    tSpriteBotao* BotaoPausa = nullptr;
    tSpriteBotao* BotaoRecuar = nullptr;
    tSpriteBotao* BotaoTocar = nullptr;
    tSpriteBotao* BotaoAvancar = nullptr;
    // Takes the mouse over the panel (its double click).
    tSpriteVazio* AreaPainel = nullptr;
    std::unique_ptr<TTimer> Relogio;

    // The only place that shows or hides the panel and enables the transport buttons; then
    // the stage is drawn again and the messages waiting are handled.
    void MudaEstado(uint8_t estado);

    // The transport buttons' operations (each guarded by Ocupada).
    void Tocar();
    void Parar();
    void Pausar();
    void Retroceder();
    void Adiantar();
    // Under MPEG: the panel over the whole stage, or back to its own rectangle.
    void DuploCliquePainel();

    void AoAumentarVolume() override { RedesenhaVolume(); }
    void AoDiminuirVolume() override { RedesenhaVolume(); }

  protected:
    // `estados` has a row for each state; `retangulo` is the panel's own place under MPEG,
    // which its double click returns it to. The template is loaded here, after the screen's
    // background.
    tTelaComandosFilme(TInfo& info, const LinhaEstado (&estados)[4], Retangulo retangulo);

    // Clicks on the transport and volume buttons (MudaEstado sets the transport buttons
    // again), the panel's hot spot; the timer's handler.
    void LigaComandos();
    // Leaves by the back link for `Destino`, with the link's frames Prefixo + 1 .. 15 at
    // (X, Y): the film closes and the screen rests in its stopped state meanwhile.
    void SaiPara(const Mensagem& Destino, const std::string& Prefixo, int32_t X, int32_t Y);
    // MudaEstado without handling the messages waiting, for the constructors: a screen
    // message handled there would build the next screen inside this one's construction.
    void EstadoInicial();

    // What differs between the screens.
    virtual bool AbreFilmeTela() = 0;
    virtual bool TocaFilmeTela() = 0;
    virtual void RecuaTela() = 0;
    // False when the film could not be opened.
    virtual bool AvancaTela() = 0;
    virtual void TiqueRelogio() = 0;

    void AoMudarPainel() override;

    TzSprite* Titulo = nullptr;

  private:
    void AplicaEstado(uint8_t estado);

    const LinhaEstado (&estados_)[4];
    Retangulo retangulo_;
    // Objects hidden while the panel covers the whole stage, so that it alone takes the mouse.
    std::vector<TzObjetoGrafico*> cobertos_;
    bool cobrindo_ = false;
    bool destruindo_ = false;
};

}  // namespace tz
