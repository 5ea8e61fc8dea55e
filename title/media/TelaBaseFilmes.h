#pragma once

#include <memory>
#include <string>

#include "PainelVideo.h"
#include "title/screens/TelaBase.h"

namespace tz {

class TMediaPlayer;

// The base of the screens that show a video film: a media player whose picture goes into a
// panel laid over the stage, the stage drawing the screen around it. The video format setting
// chooses the films' extension and the panel's place.
class tTelaBaseFilmes : public tTelaBase {
  public:
    explicit tTelaBaseFilmes(TInfo& info);
    ~tTelaBaseFilmes() override;

    // The current song's film is open (only AbreFilme sets it, only FechaFilme clears it).
    bool FilmeAberto = false;
    std::unique_ptr<TMediaPlayer> Tocador;
    std::unique_ptr<TPainelVideo> PainelVideo;

    // The current song's film: true only when this call opened it. A missing file or a
    // device error shows the device's text and gives false.
    bool AbreFilme();
    void FechaFilme();
    void PosicionaVideo();
    bool TocaFilme();
    // Numbered film n of the screen's folder, in the panel where it is; false when there is
    // no such file (the end of a sequence) or the device failed.
    bool TocaFilmeNumero(int n);
    // Steps by the film's length divided by the divisor; a step past either end leaves
    // error 282 in the player.
    void AvancaQuadros(int Divisor);
    void RecuaQuadros(int Divisor);

    // The song's film file and the numbered film file of the screen, as this machine names
    // them.
    std::string ArquivoFilme() const;
    std::string ArquivoFilmeNumero(int n) const;

    // Hands the panel as it now is to the window: call after any change of its place, size,
    // colour, display rectangle or visibility.
    void AtualizaPainel();

  protected:
    // Shows the device's error text; false for the caller to return.
    bool ErroDispositivo(const std::string& texto);
    // Opens `arquivo` as the film of FilmeAberto: false after the device's message when there
    // is no such file (275) or the device refuses it.
    bool AbreArquivo(const std::string& arquivo);
    // Plays from the current position; false after the device's message when it fails.
    bool Toca();
    // The display rectangle covers the whole panel, so the picture fills it.
    void ExibicaoNoPainel();
    // Called after the panel went to the window, for screens that keep things in step with it.
    virtual void AoMudarPainel() {}

  private:
    void Passo(int Divisor, bool Frente);
    void EnviaPainel();
};

}  // namespace tz
