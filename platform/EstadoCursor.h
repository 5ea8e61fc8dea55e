#pragma once

#include <cstdint>

namespace tz {

// Which pointer shows: the application cursor when it is not the default one, else the
// stage's cursor while the mouse is over the stage, else the default one; nothing while the
// display count is below 0. Both hosts keep one of these.
class EstadoCursor {
  public:
    void DefineCursorControle(int16_t c) { controle_ = c; }
    void DefineCursorAplicacao(int16_t c) { aplicacao_ = c; }
    void DefineSobreControle(bool sobre) { sobreControle_ = sobre; }
    int MostraPonteiro(bool mostra);

    int16_t CursorControle() const { return controle_; }
    int16_t CursorAplicacao() const { return aplicacao_; }
    int Contagem() const { return contagem_; }
    bool Visivel() const { return contagem_ >= 0; }
    // The cursor id to show (crDefault means the platform's default pointer).
    int16_t Efetivo() const;

  private:
    int16_t controle_ = 0;
    int16_t aplicacao_ = 0;
    bool sobreControle_ = true;
    int contagem_ = 0;
};

}  // namespace tz
