#pragma once

#include "engine/TzFile.h"
#include "engine/TzObjetoGrafico.h"

namespace tz {

// The movie's whole current picture as a stage object, so that a full redraw of the stage
// (after a brightness change) shows the frame the movie is at.
class QuadroFilme : public TzObjetoGrafico {
  public:
    explicit QuadroFilme(const TzFile& filme) : filme_(filme) {}
    void Desenha(TzBox& box) override;

  private:
    const TzFile& filme_;
};

}  // namespace tz
