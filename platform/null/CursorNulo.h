#pragma once

#include "platform/EstadoCursor.h"
#include "platform/ServicoCursor.h"
#include "platform/null/HostNulo.h"

namespace tz {

// The application cursor and the display count for tests, beside a null host whose cursor is
// the stage's: Mostrado() is what a user would see over the stage.
class CursorNulo : public ServicoCursor {
  public:
    explicit CursorNulo(const HostNulo& host) : host_(host) {}

    void DefineCursorAplicacao(int16_t cursor) override { estado_.DefineCursorAplicacao(cursor); }
    int16_t CursorAplicacao() const override { return estado_.CursorAplicacao(); }
    int MostraPonteiro(bool mostra) override { return estado_.MostraPonteiro(mostra); }

    bool Visivel() const { return estado_.Visivel(); }
    int16_t Mostrado() const;

  private:
    const HostNulo& host_;
    EstadoCursor estado_;
};

}  // namespace tz
