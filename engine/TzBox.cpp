/*
 * Keeps a stage of layered graphic objects and repaints it with few pixels moved. Fundo holds the
 * background with the fixed objects drawn into it, FundoLimpo the background without them, and the
 * surface the finished picture with the moving objects on top. An update erases objects by copying
 * Fundo back over their drawn areas, redraws them and collects the touched rectangles, which
 * CopiaParaTela then sends to the host. Objects may be removed while a layer is being walked, so
 * the walks check that they are still valid and the removed objects are kept until the box's last
 * use ends.
 */
#include "TzBox.h"

#include <algorithm>

#include "base/Erros.h"

namespace tz {

TzBox::TzBox(Relogio& relogio) : relogio_(relogio), timerDica_(relogio) {
    // The palette's AntesDeMudar has nothing to undo here (no device context holds the
    // palette); after each change the surface takes the new colours.
    Paleta.AoMudar = [this](TzPAL&) { PaletaMudou(); };
    timerDica_.SetInterval(IntervaloDica);
    timerDica_.SetOnTimer([this](TObjTimer&) { TiqueDica(); });
}

// AoLiberar goes first so that nothing run during destruction can call it. The palette's handler
// captures this box, so it is detached too.
TzBox::~TzBox() {
    AoLiberar = nullptr;
    timerDica_.SetEnabled(false);
    FechaDica();
    RetiraObjetos();
    // LimpaFixos raises during a walk, and an exception leaving a destructor would end the
    // program.
    if (percorrendo_ == 0) LimpaFixos();
    retirados_.clear();
    Paleta.AoMudar = nullptr;
}

TzSection& TzBox::Superficie() {
    if (!superficie_) throw ErroUso("TzBox - o palco ainda não recebeu a sua janela (DefineDC)");
    return *superficie_;
}

const TzSection& TzBox::Superficie() const {
    if (!superficie_) throw ErroUso("TzBox - o palco ainda não recebeu a sua janela (DefineDC)");
    return *superficie_;
}

void TzBox::DefineDC(HostPalco* host) {
    host_ = host;
    superficie_ = std::make_unique<TzSection>();
}

void TzBox::SetBounds(int32_t left, int32_t top, int32_t largura, int32_t altura) {
    largura = std::max(largura, 0);
    altura = std::max(altura, 0);
    if (largura != width_ || (altura != height_ && superficie_)) {
        if (superficie_)
            superficie_->DefineTamanho(static_cast<uint32_t>(largura),
                                       static_cast<uint32_t>(altura));
        Fundo.DefineTamanho(largura, altura);
        // Resizing keeps surviving bytes, but a new width can shift the rows, so the old picture
        // is wiped to index 0. A plain move does not come here and keeps the background.
        Fundo.Preenche(0);
    }
    Left = left;
    Top = top;
    width_ = largura;
    height_ = altura;
}

// Sends the whole surface whatever areas are marked, and leaves the marks for the next
// CopiaParaTela.
void TzBox::Paint() {
    if (host_ == nullptr || !superficie_) return;
    host_->Transfere(superficie_->Imagem(), 0, 0, static_cast<int32_t>(superficie_->Width()),
                     static_cast<int32_t>(superficie_->Height()), Left, Top);
    host_->Apresenta();
}

void TzBox::AplicaPaleta() {
    Superficie().DefineTabelaCores(Paleta);
}

// The palette may change before DefineDC has made a surface, so this skips a missing one where
// AplicaPaleta raises.
void TzBox::PaletaMudou() {
    if (superficie_) superficie_->DefineTabelaCores(Paleta);
}

void TzBox::DefineCursorPadrao(int16_t c) {
    cursorPadrao_ = c;
    // While an object is under the mouse the new default is only stored; SoltaObjetos applies it
    // when the objects go.
    if (objetoSobMouse_ == nullptr) DefineCursorControle(c);
}

void TzBox::DefineCursorControle(int16_t c) {
    if (c == cursor_) return;
    cursor_ = c;
    if (host_ != nullptr) host_->DefineCursor(c);
}

TzObjetoGrafico* TzBox::AdicionaObjeto(std::unique_ptr<TzObjetoGrafico> obj) {
    if (numObjetos_ == MaxObjetos)
        throw ErroUso("TzBox.AdicionaObjeto - a camada de objetos está cheia (400 objetos)");
    TzObjetoGrafico* p = obj.get();
    chegadas_[numObjetos_] = ++adicoes_;
    objetos_[numObjetos_++] = std::move(obj);
    p->DefineBox(this);
    // The cursor may already rest where the new object appears, so a mouse move is dispatched
    // without waiting for real motion. Host coordinates become stage coordinates: cursor X 120
    // with Left 100 gives 20.
    if (host_ != nullptr) {
        const PontoHost m = host_->PosicaoCursor();
        DespachaMouseMove(m.X - Left, m.Y - Top);
    }
    return p;
}

TzObjetoGrafico* TzBox::AdicionaFixo(std::unique_ptr<TzObjetoGrafico> obj) {
    if (numFixos_ == MaxFixos)
        throw ErroUso("TzBox.AdicionaFixo - a camada fixa está cheia (50 objetos)");
    // The first fixed object is the last chance to save the background without any; later ones
    // find it already saved.
    if (numFixos_ == 0) {
        FundoLimpo.DefineTamanho(Fundo.Width(), Fundo.Height());
        FundoLimpo.CopiaDe(0, 0, Fundo.Width(), Fundo.Height(), Fundo, 0, 0);
    }
    fixos_[numFixos_] = std::move(obj);
    return fixos_[numFixos_++].get();
}

void TzBox::LimpaObjetos() {
    if (percorrendo_ > 0)
        throw ErroUso("TzBox.LimpaObjetos - a camada não pode ser limpa enquanto é percorrida");
    SoltaObjetos();
}

void TzBox::RetiraObjetos() noexcept {
    try {
        SoltaObjetos();
    } catch (...) {
        // The host's cursor or hint failing must not leave a destructor.
    }
}

// Empties the object layer, during a walk as well. The count drops to zero before any object is
// freed, so code run by a destructor sees an empty layer instead of half-freed entries.
void TzBox::SoltaObjetos() {
    // The hint and its candidate belong to objects about to go.
    candidatoDica_ = nullptr;
    contagemDica_ = 0;
    objetoSobMouse_ = nullptr;
    const int n = numObjetos_;
    numObjetos_ = 0;
    ++geracao_;
    for (int i = 0; i < n; ++i) {
        // An object further up the call stack may still be drawing or handling an event, so it is
        // parked in retirados_ and freed by FimDoUso.
        if (percorrendo_ > 0) {
            retirados_.push_back(std::move(objetos_[i]));
            continue;
        }
        try {
            objetos_[i].reset();
        } catch (...) {
            // An object that fails to free itself is gone all the same.
        }
        objetos_[i] = nullptr;
    }
    FechaDica();
    DefineCursorControle(cursorPadrao_);
}

void TzBox::FimDoUso() noexcept {
    if (--usos_ > 0) return;
    // What a destructor took off the layer during a walk: no handler of it runs any more.
    std::vector<std::unique_ptr<TzObjetoGrafico>> retirados;
    // Swapped into a local list first, so an object's destructor that parks more objects does not
    // change the vector being walked.
    retirados.swap(retirados_);
    for (auto& o : retirados) {
        try {
            o.reset();
        } catch (...) {
        }
    }
    if (AoLiberar) {
        try {
            // A copy is called because the handler may clear AoLiberar or destroy this box, which
            // would end the function while it runs. No member is touched after the call.
            const std::function<void()> aoLiberar = AoLiberar;
            aoLiberar();
        } catch (...) {
        }
    }
}

void TzBox::ProcessaMensagens() {
    Uso uso(*this);
    if (host_ != nullptr) host_->ProcessaMensagens();
}

void TzBox::LimpaFixos() {
    if (percorrendo_ > 0)
        throw ErroUso("TzBox.LimpaFixos - a camada não pode ser limpa enquanto é percorrida");
    for (int i = 0; i < numFixos_; ++i) fixos_[i].reset();
    if (numFixos_ > 0) {
        // Takes the fixed objects' pixels out of the background, after which the saved copy can
        // shrink. A zero count makes the next AdicionaFixo save a new one.
        Fundo.CopiaDe(0, 0, FundoLimpo.Width(), FundoLimpo.Height(), FundoLimpo, 0, 0);
        FundoLimpo.DefineTamanho(10, 10);
        numFixos_ = 0;
    }
}

// Uses the surface without a check, so callers go through Superficie() first, which raises when
// there is none.
void TzBox::RestauraFundo(const Retangulo& r) {
    superficie_->Desenha(r.Left, r.Top, r.Width, r.Height, Fundo, r.Left, r.Top);
}

void TzBox::Redesenha() {
    TzSection& s = Superficie();
    Percurso percurso(*this);
    if (numFixos_ > 0)
        Fundo.CopiaDe(0, 0, FundoLimpo.Width(), FundoLimpo.Height(), FundoLimpo, 0, 0);
    s.Desenha(0, 0, Fundo.Width(), Fundo.Height(), Fundo, 0, 0);
    for (int i = 0; i < numFixos_; ++i) fixos_[i]->Desenha(*this);
    // The fixed objects, now on the surface over the bare background, are copied into Fundo. This
    // must precede the moving objects, or they would be baked in and leave ghosts when they move.
    if (numFixos_ > 0) Fundo.CopiaDaSuperficie(0, 0, Fundo.Width(), Fundo.Height(), s, 0, 0);
    const int n = numObjetos_;
    // The count is taken beforehand, so objects added by a Desenha wait for a later pass. Valido
    // is tested before the array is read, as a Desenha may also empty the layer.
    for (int i = 0; i < n && percurso.Valido(); ++i) objetos_[i]->Desenha(*this);
    areas_[0] = {0, 0, width_, height_};
    numAreas_ = 1;
}

void TzBox::AtualizaTodos() {
    TzSection& s = Superficie();
    Percurso percurso(*this);
    const int n = numObjetos_;
    // Every moving object is erased before any is drawn; restoring one after its neighbour was
    // drawn would cut a hole where they overlap.
    for (int i = 0; i < n; ++i) RestauraFundo(objetos_[i]->AreaDesenhada());

    bool fixoAlterado = false;
    for (int i = 0; i < numFixos_; ++i) fixoAlterado = fixoAlterado || fixos_[i]->Alterado;
    if (fixoAlterado) {
        // One changed fixed object redraws them all, since they may overlap: first all their old
        // areas return to the bare background, then each is drawn and copied into Fundo.
        for (int i = 0; i < numFixos_; ++i) {
            const Retangulo r = fixos_[i]->AreaDesenhada();
            Fundo.CopiaDe(r.Left, r.Top, r.Width, r.Height, FundoLimpo, r.Left, r.Top);
            RestauraFundo(r);
            MarcaArea(r);
        }
        for (int i = 0; i < numFixos_; ++i) {
            TzObjetoGrafico& f = *fixos_[i];
            f.Desenha(*this);
            Fundo.CopiaDaSuperficie(f.Left, f.Top, f.Width, f.Height, s, f.Left, f.Top);
        }
    }

    for (int i = 0; i < n && percurso.Valido(); ++i) {
        MarcaArea(objetos_[i]->AreaDesenhada());
        objetos_[i]->Desenha(*this);
    }
}

void TzBox::AtualizaAlterados() {
    // Called for its check alone, as RestauraFundo needs a surface. Unlike AtualizaTodos, this
    // update then discards marks not yet shown.
    Superficie();
    Percurso percurso(*this);
    numAreas_ = 0;
    const int n = numObjetos_;
    for (int i = 0; i < n; ++i) {
        if (!objetos_[i]->Alterado) continue;
        const Retangulo r = objetos_[i]->AreaDesenhada();
        RestauraFundo(r);
        MarcaArea(r);
    }
    for (int i = 0; i < n && percurso.Valido(); ++i)
        if (objetos_[i]->Alterado) objetos_[i]->Desenha(*this);
}

// Adds a rectangle to the repaint list, merging it with the latest entry when they overlap;
// earlier entries are not compared, so areas may overlap in the list.
void TzBox::MarcaArea(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return;
    const Retangulo novo{x, y, w, h};
    // Smallest rectangle holding both; the edges are summed in 64 bits so that a far position plus
    // a width does not overflow.
    auto junta = [](const Retangulo& a, const Retangulo& b) {
        const int64_t l = std::min(a.Left, b.Left), t = std::min(a.Top, b.Top);
        const int64_t r = std::max<int64_t>(int64_t{a.Left} + a.Width, int64_t{b.Left} + b.Width);
        const int64_t bo = std::max<int64_t>(int64_t{a.Top} + a.Height, int64_t{b.Top} + b.Height);
        return Retangulo{static_cast<int32_t>(l), static_cast<int32_t>(t),
                         static_cast<int32_t>(r - l), static_cast<int32_t>(bo - t)};
    };
    if (numAreas_ > 0) {
        Retangulo& ultimo = areas_[numAreas_ - 1];
        // Corner form, intersected as half-open rectangles: sharing one column or row is not
        // an overlap.
        const int64_t l = std::max(ultimo.Left, x), t = std::max(ultimo.Top, y);
        const int64_t r =
            std::min<int64_t>(int64_t{ultimo.Left} + ultimo.Width - 1, int64_t{x} + w - 1);
        const int64_t b =
            std::min<int64_t>(int64_t{ultimo.Top} + ultimo.Height - 1, int64_t{y} + h - 1);
        // Areas at X 0 and X 9, both 10 wide, give l = 9 and r = 9 and stay apart; at X 8 they
        // give l = 8 and r = 9 and merge if the rows overlap too.
        if (l < r && t < b) {
            ultimo = junta(ultimo, novo);
            return;
        }
    }
    if (numAreas_ == MaxAreas) {
        // A full list must never lose a repaint: everything collapses into one rectangle.
        Retangulo tudo = novo;
        for (int i = 0; i < numAreas_; ++i) tudo = junta(tudo, areas_[i]);
        areas_[0] = tudo;
        numAreas_ = 1;
        return;
    }
    areas_[numAreas_++] = novo;
}

void TzBox::CopiaParaTela() {
    if (host_ != nullptr && superficie_) {
        const ImagemIndexada imagem = superficie_->Imagem();
        for (int i = 0; i < numAreas_; ++i) {
            const Retangulo& a = areas_[i];
            // Marks may stray past the stage's edges; only the surface itself is shown.
            const int64_t l = std::max(a.Left, 0), t = std::max(a.Top, 0);
            // An area with Left -5 and Width 20 is cut to columns 0 to 15, so 15 columns are sent.
            const int64_t r = std::min<int64_t>(int64_t{a.Left} + a.Width, imagem.Largura);
            const int64_t b = std::min<int64_t>(int64_t{a.Top} + a.Height, imagem.Altura);
            if (r <= l || b <= t) continue;
            host_->Transfere(imagem, static_cast<int32_t>(l), static_cast<int32_t>(t),
                             static_cast<int32_t>(r - l), static_cast<int32_t>(b - t),
                             Left + static_cast<int32_t>(l), Top + static_cast<int32_t>(t));
        }
        // One present for the whole frame: the host shows all its areas together.
        host_->Apresenta();
    }
    // The marks are dropped even without a host or surface, so they do not pile up.
    numAreas_ = 0;
}

}  // namespace tz
