// The stage's mouse side: dispatch to the objects under the mouse, hover, cursor and hints.
#include "TzBox.h"

namespace tz {

uint32_t TzBox::EstadoTeclas() const {
    return host_ != nullptr ? host_->EstadoTeclas() : 0;
}

void TzBox::DespachaMouseDown(int button, int32_t x, int32_t y) {
    const uint32_t shift = EstadoTeclas();
    Percurso percurso(*this);
    const int n = numObjetos_;
    for (int i = 0; i < n && percurso.Valido(); ++i) {
        TzObjetoGrafico& obj = *objetos_[i];
        if (!obj.Contem(x, y)) continue;
        obj.MouseDown(obj, button, shift, x, y);
        obj.Pressionado = true;
    }
}

void TzBox::DespachaMouseUp(int button, int32_t x, int32_t y) {
    const uint32_t shift = EstadoTeclas();
    Percurso percurso(*this);
    const int n = numObjetos_;
    for (int i = 0; i < n && percurso.Valido(); ++i) {
        TzObjetoGrafico& obj = *objetos_[i];
        if (obj.Contem(x, y)) {
            obj.MouseUp(obj, button, shift, x, y);
            // A handler that emptied the layer ends the walk: the object has left the stage.
            if (obj.Pressionado && percurso.Valido()) obj.Click(obj);
        }
        obj.Pressionado = false;
    }
}

void TzBox::DespachaDblClick(int32_t x, int32_t y) {
    Percurso percurso(*this);
    const int n = numObjetos_;
    for (int i = 0; i < n && percurso.Valido(); ++i) {
        TzObjetoGrafico& obj = *objetos_[i];
        if (obj.Contem(x, y)) obj.DblClick(obj);
    }
}

void TzBox::DespachaMouseMove(int32_t x, int32_t y) {
    const uint32_t shift = EstadoTeclas();
    Percurso percurso(*this);
    TzObjetoGrafico* novo = nullptr;
    const int n = numObjetos_;
    for (int i = 0; i < n && percurso.Valido(); ++i) {
        TzObjetoGrafico& obj = *objetos_[i];
        if (!obj.Contem(x, y)) continue;
        obj.MouseMove(obj, shift, x, y);
        novo = &obj;
    }
    // Once a handler has emptied the layer, nothing that was on it is under the mouse.
    if (!percurso.Valido()) novo = nullptr;
    if (novo != objetoSobMouse_) {
        if (objetoSobMouse_ != nullptr) objetoSobMouse_->MouseLeave(*objetoSobMouse_);
        if (!percurso.Valido()) novo = nullptr;
        if (candidatoDica_ != nullptr) {
            FechaDica();
            candidatoDica_ = nullptr;
            contagemDica_ = 0;
        }
        objetoSobMouse_ = novo;
        if (novo != nullptr) {
            novo->MouseEnter(*novo);
            if (!percurso.Valido())
                objetoSobMouse_ = nullptr;
            else if (novo->Cursor != 0)
                DefineCursorControle(novo->Cursor);
        }
    }
    if (objetoSobMouse_ == nullptr) DefineCursorControle(cursorPadrao_);
}

void TzBox::CursorDoObjetoMudou(TzObjetoGrafico& obj) {
    if (&obj != objetoSobMouse_) return;
    DefineCursorControle(obj.Cursor);
    ProcessaMensagens();
}

void TzBox::FechaDica() {
    if (!dicaVisivel_) return;
    dicaVisivel_ = false;
    if (host_ != nullptr) host_->EscondeDica();
}

void TzBox::AtivaDicas(bool ativo) {
    FechaDica();
    candidatoDica_ = nullptr;
    contagemDica_ = 0;
    timerDica_.SetEnabled(ativo);
}

void TzBox::TiqueDica() {
    if (candidatoDica_ != objetoSobMouse_) {
        candidatoDica_ = objetoSobMouse_;
        contagemDica_ = 0;
    } else if (candidatoDica_ != nullptr && contagemDica_ < 4) {
        ++contagemDica_;
    }
    if (contagemDica_ == 3 && candidatoDica_ != nullptr && candidatoDica_->ShowHint &&
        host_ != nullptr) {
        const TamanhoHost t = host_->MedeDica(candidatoDica_->Hint);
        host_->MostraDica(
            candidatoDica_->Hint, candidatoDica_->Left + Left + candidatoDica_->PosDica.X,
            candidatoDica_->Top + Top + candidatoDica_->PosDica.Y, t.Largura + 5, t.Altura + 3);
        dicaVisivel_ = true;
    }
}

}  // namespace tz
