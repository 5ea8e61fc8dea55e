#pragma once

#include <memory>

#include "TelaBaseFilmes.h"

namespace tz {

class TTimer;

// The opening: the films of the opening folder one after another in a small panel in the
// middle of the stage, then a short animation with a sound on a second background, then a room
// view drawn at random. The left mouse button skips the whole opening, the right one skips to
// the next film.
class tTelaFilmesAbertura : public tTelaBaseFilmes {
  public:
    explicit tTelaFilmesAbertura(TInfo& info);
    ~tTelaFilmesAbertura() override;

    // Starts the first film (TocaProximoFilme).
    void Inicia() override { TocaProximoFilme(); }
    bool EhAbertura() const override { return true; }
    // Plays film Numero; when there is none, or it cannot play, the closing part.
    void TocaProximoFilme();
    void MousePressionado(int Button) override;

    // The number of the next film to play.
    int Numero = 0;
    std::unique_ptr<TTimer> Relogio;
    // Whether the mouse presses still reach AoClicar.
    bool CliquesLigados() const { return ligada_; }

    static constexpr int32_t PontoX = 248;
    static constexpr int32_t PontoY = 239;

  private:
    void AoClicar(int Button);
    void FimDoFilme();
    void Encerramento();

    bool ligada_ = false;
};

}  // namespace tz
