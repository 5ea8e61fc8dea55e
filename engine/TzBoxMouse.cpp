// The stage's mouse side: dispatch to the objects under the mouse, hover, cursor and hints.
#include <algorithm>

#include "TzBox.h"
#include "base/DestinoMouse.h"

namespace tz {

uint32_t TzBox::EstadoTeclas() const {
    return host_ != nullptr ? host_->EstadoTeclas() : 0;
}

// Every object under the point gets the press, not just the topmost one, in layer order. The count
// is taken once, so objects a handler adds are not visited by this walk, and Valido() is asked
// before each slot is read because a handler may have emptied the layer.
void TzBox::DespachaMouseDown(int button, int32_t x, int32_t y) {
    const uint32_t shift = EstadoTeclas();
    Percurso percurso(*this);
    const int n = numObjetos_;
    for (int i = 0; i < n && percurso.Valido(); ++i) {
        TzObjetoGrafico& obj = *objetos_[i];
        if (!obj.Contem(x, y)) continue;
        obj.MouseDown(obj, button, shift, x, y);
        // Written after the handler returns, even if it emptied the layer: objects taken off
        // during a walk are kept until the stage is out of use, so the reference still holds.
        obj.Pressionado = true;
    }
}

// A click needs the press and the release on the same object: Pressionado carries the first to the
// second, and Click follows MouseUp.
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
        // Cleared on objects away from the point too, so a press dragged off an object cannot
        // become a click at some later release.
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

// All objects under the point get MouseMove, but the last one in layer order, the topmost, becomes
// the hovered one.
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
        // TiqueDica restarts the count by itself when the hover changes but never closes a hint,
        // so the old one has to be closed here.
        if (candidatoDica_ != nullptr) {
            FechaDica();
            candidatoDica_ = nullptr;
            contagemDica_ = 0;
        }
        // Set before MouseEnter, so that a cursor change made in that handler passes the test in
        // CursorDoObjetoMudou.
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

// Other objects' new cursors wait until they are hovered. Handlers may run while the messages are
// processed, so obj is not touched afterwards.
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

// The tick that first sees a hovered object sets the count to 0 and the next three bring it to 3,
// so the hint opens on the fourth. The fifth makes it 4, where it stays, so the hint is not opened
// again during the same hover.
void TzBox::TiqueDica() {
    if (candidatoDica_ != objetoSobMouse_) {
        candidatoDica_ = objetoSobMouse_;
        contagemDica_ = 0;
    } else if (candidatoDica_ != nullptr && contagemDica_ < 4) {
        ++contagemDica_;
    }
    if (contagemDica_ == 3 && candidatoDica_ != nullptr) AbreDica(*candidatoDica_);
}

void TzBox::AbreDica(const TzObjetoGrafico& obj) {
    if (!obj.ShowHint || host_ == nullptr) return;
    const TamanhoHost t = host_->MedeDica(obj.Hint);
    // From stage to parent window coordinates: an object at 100 on a stage whose Left is 20, with
    // a PosDica.X of 8, has its hint at 128.
    host_->MostraDica(obj.Hint, obj.Left + Left + obj.PosDica.X, obj.Top + Top + obj.PosDica.Y,
                      t.Largura + 5, t.Altura + 3);
    dicaVisivel_ = true;
}

void TzBox::MostraDicaAgora() {
    // Only while hints are on, and once: the timer's count is taken to its end.
    if (!DicasAtivas() || objetoSobMouse_ == nullptr || dicaVisivel_) return;
    candidatoDica_ = objetoSobMouse_;
    // Past the 3 at which TiqueDica opens a hint, so the next tick does not open it a second time.
    contagemDica_ = 4;
    AbreDica(*objetoSobMouse_);
}

std::vector<TzObjetoGrafico*> TzBox::Alvos() const {
    std::vector<TzObjetoGrafico*> alvos;
    for (int i = 0; i < numObjetos_; ++i) {
        TzObjetoGrafico* obj = objetos_[i].get();
        const bool alcancavel =
            static_cast<bool>(obj->OnClick) || (obj->ShowHint && !obj->Hint.empty());
        // PontoDoAlvo goes last because it may try 82 points, each against the objects above.
        if (alcancavel && obj->Visible && obj->Width > 0 && obj->Height > 0 && PontoDoAlvo(*obj))
            alvos.push_back(obj);
    }
    // Rows: an object whose top lies above the middle of the row's first object joins that
    // row (a tall first one, such as a screen's edge strip, counts as a line of text's
    // height); each row then goes from the left.
    std::stable_sort(
        alvos.begin(), alvos.end(),
        [](const TzObjetoGrafico* a, const TzObjetoGrafico* b) { return a->Top < b->Top; });
    for (size_t inicio = 0; inicio < alvos.size();) {
        constexpr int32_t AlturaLinha = 80;
        // With a top of 100 and a height of 40 the limit is 120: a top of 119 joins the row, 120
        // starts the next. A height of 480 counts as 80, giving 140.
        const int32_t fundo = alvos[inicio]->Top + std::min(alvos[inicio]->Height, AlturaLinha) / 2;
        size_t fim = inicio + 1;
        while (fim < alvos.size() && alvos[fim]->Top < fundo) ++fim;
        std::stable_sort(
            alvos.begin() + static_cast<std::ptrdiff_t>(inicio),
            alvos.begin() + static_cast<std::ptrdiff_t>(fim),
            [](const TzObjetoGrafico* a, const TzObjetoGrafico* b) { return a->Left < b->Left; });
        inicio = fim;
    }
    return alvos;
}

std::optional<PontoHost> TzBox::PontoDoAlvo(const TzObjetoGrafico& obj) const {
    int indice = -1;
    for (int i = 0; i < numObjetos_; ++i)
        if (objetos_[i].get() == &obj) indice = i;
    if (indice < 0) return std::nullopt;
    const auto livre = [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || !obj.Contem(x, y)) return false;
        // Higher slots lie above, matching DespachaMouseMove, where the last hit wins.
        for (int i = indice + 1; i < numObjetos_; ++i)
            if (objetos_[i]->Contem(x, y)) return false;
        return true;
    };
    // The centre first, then a grid over the object, nearest the centre first.
    constexpr int Passos = 8;
    std::optional<PontoHost> melhor;
    int64_t distancia = 0;
    const int32_t cx = obj.Left + obj.Width / 2, cy = obj.Top + obj.Height / 2;
    if (livre(cx, cy)) return PontoHost{cx, cy};
    for (int i = 0; i <= Passos; ++i) {
        for (int j = 0; j <= Passos; ++j) {
            // Nine positions a side, from the first pixel to the last: a width of 101 gives
            // offsets 0, 12, 25, 37, 50, 62, 75, 87 and 100.
            const int32_t x = obj.Left + (obj.Width - 1) * i / Passos;
            const int32_t y = obj.Top + (obj.Height - 1) * j / Passos;
            const int64_t d = int64_t(x - cx) * (x - cx) + int64_t(y - cy) * (y - cy);
            if (livre(x, y) && (!melhor || d < distancia)) {
                melhor = PontoHost{x, y};
                distancia = d;
            }
        }
    }
    return melhor;
}

// Wraps at both ends: with five targets, back from 0 is (0 + 5 - 1) % 5 = 4. When the hovered
// object is no target, it starts at the first, or at the last going back.
bool TzBox::VaiParaAlvo(bool paraTras) {
    const std::vector<TzObjetoGrafico*> alvos = Alvos();
    if (alvos.empty()) return false;
    const auto atual = std::find(alvos.begin(), alvos.end(), objetoSobMouse_);
    size_t i;
    if (atual == alvos.end())
        i = paraTras ? alvos.size() - 1 : 0;
    else if (paraTras)
        i = (static_cast<size_t>(atual - alvos.begin()) + alvos.size() - 1) % alvos.size();
    else
        i = (static_cast<size_t>(atual - alvos.begin()) + 1) % alvos.size();
    const std::optional<PontoHost> p = PontoDoAlvo(*alvos[i]);
    if (!p) return false;
    DespachaMouseMove(p->X, p->Y);
    return true;
}

bool TzBox::ClicaAlvo() {
    if (objetoSobMouse_ == nullptr) return false;
    // Taken once, before the press, since a handler of the press may change the hover or empty the
    // layer.
    const std::optional<PontoHost> p = PontoDoAlvo(*objetoSobMouse_);
    if (!p) return false;
    DespachaMouseDown(mbLeft, p->X, p->Y);
    DespachaMouseUp(mbLeft, p->X, p->Y);
    return true;
}

}  // namespace tz
