#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Mensagens.h"

namespace tz {

class Relogio;
class TInfo;
class TTimer;
class TzBox;
class TzObjetoGrafico;
class TzSprite;
class tSpriteBotao;

// The sprites of the media screens, on the frames of the template the screen loaded.

// A sprite on the template's frames, transparent, with its cursor, set to `Frame` with the
// frame's point "0" at (X, Y), with a hint at (DicaX, DicaY) from its corner when `Dica` is
// not empty; the stage owns it.
TzSprite* CriaSprite(TzBox& Palco, TzSprite& Modelo, const std::string& Frame, int32_t X, int32_t Y,
                     int16_t Cursor, const std::string& Dica, int32_t DicaX, int32_t DicaY);

// A link's exit animation: frames Prefixo + 1 .. Quantos, point "0" at (X, Y), each drawn and
// shown and then held for Ms milliseconds of busy wait (nothing else is handled meanwhile).
void AnimaSprite(TzBox& Palco, Relogio& Relogio, TzSprite& Sprite, const std::string& Prefixo,
                 int Quantos, int32_t X, int32_t Y, uint32_t Ms);

// Every object of the stage stops answering clicks and double clicks, so that nothing starts
// while a screen leaves.
void DesligaCliques(TzBox& Palco);

// What the film screens and the karaoke build their controls from: the template of their
// sprite file, sprites and two-image buttons on it, the volume indicator with its plus and
// minus buttons, the back link, and the way a screen leaves by it. A base that comes after the
// screen base, so that the background is loaded first; the screen loads the template when its
// order of loading allows, and frees it before the screen base clears the stage.
class tKitMidia {
  public:
    tKitMidia(const tKitMidia&) = delete;
    tKitMidia& operator=(const tKitMidia&) = delete;

    // Lends its frames and palette to every sprite of the screen.
    std::unique_ptr<TzSprite> Quadros;
    TzSprite* Corneta = nullptr;
    TzSprite* BotaoVolta = nullptr;
    tSpriteBotao* BotaoMais = nullptr;
    tSpriteBotao* BotaoMenos = nullptr;

  protected:
    // `ocupada` is the screen's busy flag, which the buttons' clicks respect.
    tKitMidia(TInfo& info, bool& ocupada);
    ~tKitMidia();

    void CarregaQuadros(const std::string& arquivo);
    // A sprite on the frames of Quadros (see ::tz::CriaSprite).
    TzSprite* CriaSprite(const std::string& Frame, int32_t X, int32_t Y, int16_t Cursor,
                         const std::string& Dica, int32_t DicaX, int32_t DicaY);
    // A button resting on Nome + "_N", pressed on Nome + "_C".
    tSpriteBotao* CriaBotao(const std::string& Nome, int32_t X, int32_t Y, const std::string& Dica,
                            int32_t DicaX, int32_t DicaY);
    // The volume indicator with its point "0" at (X, Y), on the frame of the context's level.
    void CriaCorneta(int32_t X, int32_t Y);
    // The indicator on the context's level; then the whole stage drawn and shown with it.
    void MostraVolume();
    void RedesenhaVolume();
    // The plus or minus button, while the screen is not busy (and busy meanwhile): the
    // indicator is drawn again and the main window changes the volume as for the key ('+' or
    // '-') and shows the new level.
    void PedeVolume(char Tecla);

    // A click that always runs `Acao`.
    void Liga(TzObjetoGrafico* Objeto, std::function<void()> Acao);
    // A click that acts only while its button is enabled and the screen is not busy, disabling
    // the button first. `SempreLigado` buttons are enabled again afterwards; the others wait
    // for the screen to set them.
    void LigaBotao(tSpriteBotao* Botao, std::function<void()> Acao, bool SempreLigado);

    // Frames Prefixo + 1 .. Quantos, point "0" at (X, Y), Ms apart; nothing else is handled
    // meanwhile.
    void Anima(TzSprite& Sprite, const std::string& Prefixo, int Quantos, int32_t X, int32_t Y,
               uint32_t Ms);
    // Leaving the screen by its back link, in two steps around the screen's closing of what it
    // plays: first the hints go off, the poll timer stops without its handler and no object
    // answers clicks any more; then the link's animation (frames Prefixo + 1 .. 15, 33 ms
    // apart, at (X, Y)), `Destino` posted to the main window, and the hints on again.
    void ComecaSaida(TTimer& relogio);
    void TerminaSaida(const std::string& Prefixo, int32_t X, int32_t Y, const Mensagem& Destino);

  private:
    TInfo& info_;
    bool& ocupada_;
    int32_t cornetaX_ = 0, cornetaY_ = 0;
};

}  // namespace tz
