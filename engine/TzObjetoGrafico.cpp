#include "TzObjetoGrafico.h"

#include "TzBox.h"

namespace tz {

void TzObjetoGrafico::MouseMove(TzObjetoGrafico& Sender, uint32_t Shift, int32_t X, int32_t Y) {
    if (OnMouseMove) OnMouseMove(Sender, Shift, X, Y);
}

void TzObjetoGrafico::MouseDown(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X,
                                int32_t Y) {
    if (OnMouseDown) OnMouseDown(Sender, Button, Shift, X, Y);
}

void TzObjetoGrafico::MouseUp(TzObjetoGrafico& Sender, int Button, uint32_t Shift, int32_t X,
                              int32_t Y) {
    if (OnMouseUp) OnMouseUp(Sender, Button, Shift, X, Y);
}

void TzObjetoGrafico::Click(TzObjetoGrafico& Sender) {
    if (OnClick) OnClick(Sender);
}

void TzObjetoGrafico::DblClick(TzObjetoGrafico& Sender) {
    if (OnDblClick) OnDblClick(Sender);
}

void TzObjetoGrafico::MouseEnter(TzObjetoGrafico& Sender) {
    if (OnMouseEnter) OnMouseEnter(Sender);
}

void TzObjetoGrafico::MouseLeave(TzObjetoGrafico& Sender) {
    if (OnMouseLeave) OnMouseLeave(Sender);
}

void TzObjetoGrafico::DefineFrame(int32_t) {
    MarcaAlterado();
}

void TzObjetoGrafico::Desenha(TzBox&) {
    Alterado = false;
    UltimaArea = Visible ? Area() : Retangulo{};
}

void TzObjetoGrafico::DefineCursor(int16_t c) {
    Cursor = c;
    if (Box != nullptr) Box->CursorDoObjetoMudou(*this);
}

void TzObjetoGrafico::DefineVisivel(bool v) {
    // Only an object that is not on the surface takes its current rectangle as the area the
    // next update erases. One still drawn (visible and moved since, or hidden and shown again
    // before an update) keeps the area it was drawn in, or its old picture would stay behind.
    if (v && UltimaArea.Vazio()) UltimaArea = Area();
    Visible = v;
    MarcaAlterado();
}

void TzObjetoGrafico::DefineBox(TzBox* box) {
    // Box is set first so that an AoConectar override can already use it.
    Box = box;
    if (box != nullptr) AoConectar();
}

}  // namespace tz
