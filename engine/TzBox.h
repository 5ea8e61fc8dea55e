#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TObjTimer.h"
#include "Tipos.h"
#include "TzBMP.h"
#include "TzObjetoGrafico.h"
#include "TzPAL.h"
#include "TzSection.h"
#include "base/DestinoMouse.h"
#include "base/HostPalco.h"
#include "base/Relogio.h"

namespace tz {

// The stage: a background, a layer of fixed objects painted into it and a layer of objects
// drawn over it, composed in an 8-bit surface; only the marked areas are handed to the host
// window. It also dispatches the mouse to its objects and shows their cursors and hints.
class TzBox : public DestinoMouse {
  public:
    static constexpr int MaxObjetos = 400;
    static constexpr int MaxFixos = 50;
    static constexpr int MaxAreas = 500;
    static constexpr uint32_t IntervaloDica = 300;

    explicit TzBox(Relogio& relogio);
    ~TzBox() override;
    TzBox(const TzBox&) = delete;
    TzBox& operator=(const TzBox&) = delete;

    // The control's bounds in the parent window.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    TzPAL Paleta;
    TzBMP Fundo;
    TzBMP FundoLimpo;

    // --- set-up and display
    // Gives the stage its window; replaces the surface by a new 32 x 32 one. Must come before
    // the first SetBounds and the first palette load. A null host composes without showing.
    void DefineDC(HostPalco* host);
    HostPalco* Host() const { return host_; }
    void SetBounds(int32_t left, int32_t top, int32_t largura, int32_t altura);
    void Paint();
    void AplicaPaleta();
    void PaletaMudou();
    void DefineCursorPadrao(int16_t c);
    int16_t CursorPadrao() const { return cursorPadrao_; }
    // The control's cursor: what the host shows over the stage.
    int16_t Cursor() const { return cursor_; }
    bool TemSuperficie() const { return superficie_ != nullptr; }
    // Raises ErroUso on a stage that has not been given its window yet.
    TzSection& Superficie();
    const TzSection& Superficie() const;

    // --- layers (the stage owns what is added to it)
    TzObjetoGrafico* AdicionaObjeto(std::unique_ptr<TzObjetoGrafico> obj);
    template <class T>
    T* Adiciona(std::unique_ptr<T> obj) {
        T* p = obj.get();
        AdicionaObjeto(std::move(obj));
        return p;
    }
    TzObjetoGrafico* AdicionaFixo(std::unique_ptr<TzObjetoGrafico> obj);
    // Raises ErroUso while the layer is being walked: a handler must not clear it.
    void LimpaObjetos();
    void LimpaFixos();
    // For destructors: clears the object layer as LimpaObjetos does and never raises. During a
    // walk the objects leave the layer at once (the walk visits none of them again) and are
    // freed when the last walk ends, as their handlers may still be running.
    void RetiraObjetos() noexcept;
    int NumObjetos() const { return numObjetos_; }
    int NumFixos() const { return numFixos_; }
    TzObjetoGrafico* Objeto(int i) const { return objetos_[i].get(); }
    // Objects added so far, and when the object at i came: the n-th object ever added is n.
    uint64_t Adicoes() const { return adicoes_; }
    uint64_t ChegadaObjeto(int i) const { return chegadas_[i]; }
    TzObjetoGrafico* Fixo(int i) const { return fixos_[i].get(); }

    // --- composition
    void Redesenha();
    void AtualizaTodos();
    void AtualizaAlterados();
    void MarcaArea(int32_t x, int32_t y, int32_t w, int32_t h);
    void MarcaArea(const Retangulo& r) { MarcaArea(r.Left, r.Top, r.Width, r.Height); }
    void CopiaParaTela();
    int NumAreas() const { return numAreas_; }
    const Retangulo& Area(int i) const { return areas_[i]; }

    // --- mouse, cursor and hints (stage coordinates)
    void DespachaMouseDown(int button, int32_t x, int32_t y) override;
    void DespachaMouseUp(int button, int32_t x, int32_t y) override;
    void DespachaDblClick(int32_t x, int32_t y) override;
    void DespachaMouseMove(int32_t x, int32_t y) override;
    void MostraDicaAgora() override;
    int32_t EsquerdaMouse() const override { return Left; }
    int32_t TopoMouse() const override { return Top; }
    int32_t LarguraMouse() const override { return width_; }
    int32_t AlturaMouse() const override { return height_; }
    void AtivaDicas(bool ativo);
    bool DicasAtivas() const { return timerDica_.Enabled(); }
    void CursorDoObjetoMudou(TzObjetoGrafico& obj);
    // Hands the host the messages waiting, so that a change (a new cursor) shows at once; the
    // stage is in use meanwhile.
    void ProcessaMensagens();
    void TiqueDica();
    TzObjetoGrafico* ObjetoSobMouse() const { return objetoSobMouse_; }
    bool DicaVisivel() const { return dicaVisivel_; }

    // --- the hot spots without a mouse
    // The objects a click or a hint reaches (visible, with a click handler or a hint, on the
    // stage), in reading order: rows from the top, each from the left.
    std::vector<TzObjetoGrafico*> Alvos() const;
    // The point of `obj` where it is the topmost object, preferring its centre; none when
    // objects above it cover it whole (at the grid looked at) or it lies off the stage.
    std::optional<PontoHost> PontoDoAlvo(const TzObjetoGrafico& obj) const;
    // Moves the mouse, as far as the stage goes, onto the next (or previous) target after the
    // hovered object: enter, cursor and hint as if the mouse had come to rest there. False
    // when the screen has none.
    bool VaiParaAlvo(bool paraTras);
    // A press and release of the left button on the hovered object's point: its click, and
    // that of everything the press reaches there. False when nothing is hovered.
    bool ClicaAlvo();

    // --- use
    // A stretch during which the stage's objects are in use by code still running below the
    // program's loop: the stage's own walks of the object layer and its message pumps, and
    // whatever a caller marks (a screen's timer tick). Whoever frees what owns those objects
    // (the title's main window, freeing a screen) waits until none lasts.
    class Uso {
      public:
        explicit Uso(TzBox& b) : box_(b) { ++box_.usos_; }
        ~Uso() { box_.FimDoUso(); }
        Uso(const Uso&) = delete;
        Uso& operator=(const Uso&) = delete;

      private:
        TzBox& box_;
    };
    bool EmUso() const { return usos_ > 0; }
    bool Percorrendo() const { return percorrendo_ > 0; }
    // Called when the last stretch of use ends (only to post: it runs inside a destructor).
    std::function<void()> AoLiberar;

  private:
    void DefineCursorControle(int16_t c);
    void SoltaObjetos();
    void FimDoUso() noexcept;
    void FechaDica();
    void AbreDica(const TzObjetoGrafico& obj);
    void RestauraFundo(const Retangulo& r);
    uint32_t EstadoTeclas() const;

    // Counts the walks of the object layer under way, so that a handler that clears the layer
    // in the middle of one is caught instead of freeing objects still being visited. A walk is
    // a stretch of use. `geracao` is the layer's generation at the start: a walk stops as soon
    // as the layer it walks has been emptied under it.
    struct Percurso {
        explicit Percurso(TzBox& b) : box(b), uso(b), geracao(b.geracao_) { ++box.percorrendo_; }
        ~Percurso() { --box.percorrendo_; }
        bool Valido() const { return geracao == box.geracao_; }
        TzBox& box;
        Uso uso;
        uint64_t geracao;
    };

    Relogio& relogio_;
    HostPalco* host_ = nullptr;
    std::unique_ptr<TzSection> superficie_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int16_t cursorPadrao_ = cursores::crArrow;
    int16_t cursor_ = cursores::crDefault;

    std::array<std::unique_ptr<TzObjetoGrafico>, MaxObjetos> objetos_;
    int numObjetos_ = 0;
    std::array<uint64_t, MaxObjetos> chegadas_{};
    uint64_t adicoes_ = 0;
    std::array<std::unique_ptr<TzObjetoGrafico>, MaxFixos> fixos_;
    int numFixos_ = 0;
    std::array<Retangulo, MaxAreas> areas_{};
    int numAreas_ = 0;
    int percorrendo_ = 0;
    int usos_ = 0;
    // Bumped each time the object layer is emptied.
    uint64_t geracao_ = 0;
    // Objects taken off the layer during a walk, freed when the stage is no longer in use.
    std::vector<std::unique_ptr<TzObjetoGrafico>> retirados_;

    TzObjetoGrafico* objetoSobMouse_ = nullptr;
    TObjTimer timerDica_;
    TzObjetoGrafico* candidatoDica_ = nullptr;
    int contagemDica_ = 0;
    bool dicaVisivel_ = false;
};

}  // namespace tz
