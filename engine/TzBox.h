#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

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
    void LimpaObjetos();
    void LimpaFixos();
    int NumObjetos() const { return numObjetos_; }
    int NumFixos() const { return numFixos_; }
    TzObjetoGrafico* Objeto(int i) const { return objetos_[i].get(); }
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
    int32_t EsquerdaMouse() const override { return Left; }
    int32_t TopoMouse() const override { return Top; }
    int32_t LarguraMouse() const override { return width_; }
    int32_t AlturaMouse() const override { return height_; }
    void AtivaDicas(bool ativo);
    bool DicasAtivas() const { return timerDica_.Enabled(); }
    void CursorDoObjetoMudou(TzObjetoGrafico& obj);
    void TiqueDica();
    TzObjetoGrafico* ObjetoSobMouse() const { return objetoSobMouse_; }
    bool DicaVisivel() const { return dicaVisivel_; }

  private:
    void DefineCursorControle(int16_t c);
    void FechaDica();
    void RestauraFundo(const Retangulo& r);
    uint32_t EstadoTeclas() const;

    // Counts the walks of the object layer under way, so that a handler that clears the layer
    // in the middle of one is caught instead of freeing objects still being visited.
    struct Percurso {
        explicit Percurso(TzBox& b) : box(b) { ++box.percorrendo_; }
        ~Percurso() { --box.percorrendo_; }
        TzBox& box;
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
    std::array<std::unique_ptr<TzObjetoGrafico>, MaxFixos> fixos_;
    int numFixos_ = 0;
    std::array<Retangulo, MaxAreas> areas_{};
    int numAreas_ = 0;
    int percorrendo_ = 0;

    TzObjetoGrafico* objetoSobMouse_ = nullptr;
    TObjTimer timerDica_;
    TzObjetoGrafico* candidatoDica_ = nullptr;
    int contagemDica_ = 0;
    bool dicaVisivel_ = false;
};

}  // namespace tz
