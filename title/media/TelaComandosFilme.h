#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TelaBaseFilmes.h"

namespace tz {

class TTimer;
class TzSprite;
class tSpriteBotao;
class tSpriteVazio;

// What the song film screen and the stories screen share: one film with its transport
// buttons (stop, pause, rewind, play, fast forward), a volume indicator with plus and minus
// buttons, a back button, a poll timer, and the state that decides what shows and what acts.
// Each screen builds its own objects, in its own order, and gives its own table of states.
class tTelaComandosFilme : public tTelaBaseFilmes {
  public:
    ~tTelaComandosFilme() override;

    // The player's state as the screen shows it.
    enum : uint8_t { Parado = 0, Tocando = 1, Pausado = 2, NoFim = 3 };
    uint8_t Estado = Parado;

    // One row of the table of states.
    struct LinhaEstado {
        bool Painel, Titulo, Parar, Pausa, Recuar, Tocar, Avancar, Relogio;
    };

    // Lends its frames and palette to every sprite of the screen.
    std::unique_ptr<TzSprite> Quadros;
    TzSprite* Corneta = nullptr;
    TzSprite* BotaoVolta = nullptr;
    tSpriteBotao* BotaoMais = nullptr;
    tSpriteBotao* BotaoMenos = nullptr;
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

    void AoAumentarVolume() override;
    void AoDiminuirVolume() override;

  protected:
    // `estados` has a row for each state; `retangulo` is the panel's own place under MPEG,
    // which its double click returns it to; (cornetaX, cornetaY) is where the volume
    // indicator's point "0" lies.
    tTelaComandosFilme(TInfo& info, const LinhaEstado (&estados)[4], Retangulo retangulo,
                       int32_t cornetaX, int32_t cornetaY);

    // A sprite on the frames of Quadros, transparent, set to its frame with point "0" at
    // (X, Y), with a hint when one is given; the stage owns it.
    TzSprite* CriaSprite(const std::string& Frame, int32_t X, int32_t Y, int16_t Cursor,
                         const std::string& Dica, int32_t DicaX, int32_t DicaY);
    // A button resting on Nome + "_N", pressed on Nome + "_C".
    tSpriteBotao* CriaBotao(const std::string& Nome, int32_t X, int32_t Y, const std::string& Dica,
                            int32_t DicaX, int32_t DicaY);
    // Clicks on the transport and volume buttons, the panel's hot spot; the timer's handler.
    void LigaComandos();
    // A click that acts only while its button is enabled, disabling it first. `SempreLigado`
    // buttons are enabled again afterwards (MudaEstado sets the others).
    void LigaBotao(tSpriteBotao* Botao, std::function<void()> Acao, bool SempreLigado);
    // Frames Prefixo + 1 .. Quantos, point "0" at (X, Y), Ms apart; nothing else is handled
    // meanwhile.
    void Anima(TzSprite& Sprite, const std::string& Prefixo, int Quantos, int32_t X, int32_t Y,
               uint32_t Ms);
    // The volume indicator from the context's level.
    void MostraVolume();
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
    void Diminui();
    void Aumenta();

    const LinhaEstado (&estados_)[4];
    Retangulo retangulo_;
    int32_t cornetaX_, cornetaY_;
    // Objects hidden while the panel covers the whole stage, so that it alone takes the mouse.
    std::vector<TzObjetoGrafico*> cobertos_;
    bool cobrindo_ = false;
    bool destruindo_ = false;
};

}  // namespace tz
