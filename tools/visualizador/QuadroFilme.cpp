/*
 * Copies the movie's current picture onto the stage surface, setting the object's size at each
 * draw to the smaller of picture and stage.
 */
#include "QuadroFilme.h"

#include <algorithm>

#include "engine/TzBox.h"

namespace tz {

void QuadroFilme::Desenha(TzBox& box) {
    Width = std::min<int32_t>(filme_.Quadro.Width(), box.Width());
    Height = std::min<int32_t>(filme_.Quadro.Height(), box.Height());
    TzObjetoGrafico::Desenha(box);
    if (!Visible || Width <= 0 || Height <= 0) return;
    box.Superficie().Desenha(Left, Top, Width, Height, filme_.Quadro, 0, 0);
    box.MarcaArea(Left, Top, Width, Height);
}

}  // namespace tz
