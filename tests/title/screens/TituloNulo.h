#pragma once

// The real main window with the title's own screens on the demo disc, on the null backends,
// with pumps that hand on messages as the real window's do: the host's pump (a cursor that
// must show at once) delivers the queue and the timers that are due, and so do the modal forms
// (preferences, the volume window, the print form). What the tests of "one screen at a time"
// and the random walker drive.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AmbienteTelas.h"
#include "title/context/JanelaVolume.h"
#include "title/shell/FabricaTelas.h"
#include "title/shell/FormPrincipal.h"

namespace tz::teste {

// The volume window: a level in ten steps; shown "modally", it runs AoMostrar (the modal loop).
class VolumeModal : public JanelaVolume {
  public:
    int NivelVolume(int) override { return nivel_; }
    int AumentaVolume(int) override { return nivel_ = nivel_ < 10 ? nivel_ + 1 : 10; }
    int DiminuiVolume(int) override { return nivel_ = nivel_ > 0 ? nivel_ - 1 : 0; }
    void BalancoMaximo() override {}
    void BalancoMinimo() override {}
    void BalancoCentro() override {}
    int DefineVolumeMaximo(int nivel, int) override { return nivel_ = std::min(nivel_, nivel); }
    void MostraModal() override {
        ++Mostrada;
        if (AoMostrar) AoMostrar();
    }
    std::function<void()> AoMostrar;
    int Mostrada = 0;

  private:
    int nivel_ = 5;
};

struct TituloNulo {
    AmbienteTelas a;
    VolumeModal* Volume = nullptr;
    std::unique_ptr<TfPrincipal> p;
    bool Fim = false;
    // When each screen's construction began, in the stage's count of objects added, and what
    // lay on the stage then (a screen starts on an empty one).
    const tTelaBase* Construida = nullptr;
    uint64_t InicioDaTela = 0;
    int ObjetosAoConstruir = 0;
    // Inside a modal form: what it does while open (the modal loop hands on the queue).
    std::function<void()> NoModal;

    TituloNulo() {
        a.Video.Disponivel = true;
        a.Video.Comprimento = 40;
        // The host's pump and the modal forms hand on what waits, as the window's loop does.
        a.Host.AoProcessar = [this] { Bombeia(); };
        NoModal = [this] { Bombeia(); };
        a.Prefs.AoExecutar = [this] { NoModal(); };
        a.Impressao.AoMostrar = [this](const DialogosImpressaoNulos::Chamada&) { NoModal(); };
    }
    ~TituloNulo() { p.reset(); }

    void Bombeia() {
        a.Fila.ProcessaMensagens();
        a.RelogioTeste.EntregaPendentes();
    }

    // Starts the program ("@": a room view, the middle one at tick 1000).
    void Inicia(std::vector<std::string> argumentos = {"@"}) {
        ConfiguracaoPrincipal c;
        c.CaminhoPrograma = (a.Disco / "Tiraluz1").string();
        c.Argumentos = std::move(argumentos);
        c.FimAplicacao = [this](int) { Fim = true; };
        c.CriaJanelaVolume = [this] {
            auto v = std::make_unique<VolumeModal>();
            Volume = v.get();
            v->AoMostrar = [this] { NoModal(); };
            return v;
        };
        c.Telas.Cria = [this](TInfo& info, uint32_t msg, int64_t w) {
            const uint64_t inicio = info.Palco->Adicoes();
            const int objetos = info.Palco->NumObjetos();
            std::unique_ptr<tTelaBase> t = CriaTela(info, msg, w);
            if (t) {
                Construida = t.get();
                InicioDaTela = inicio;
                ObjetosAoConstruir = objetos;
            }
            return t;
        };
        p = std::make_unique<TfPrincipal>(*a.Servicos, std::move(c));
        if (p->Terminado()) return;
        p->FormShow();
        p->Ativada();
        a.Processa();
    }

    TzBox& Palco() { return *p->Info->Palco; }
    template <class T>
    T* Tela() const {
        return dynamic_cast<T*>(p->TelaAtual());
    }
    void Processa() { a.Processa(); }
    void Tecla(uint16_t vk, uint32_t shift = 0) {
        p->TeclaAbaixo(vk, shift);
        if (p) p->TeclaAcima(vk, shift);
    }
    void Caractere(const std::string& c) { p->Caractere(c); }
    void Posta(uint32_t msg, int64_t w = 0) { a.Fila.Posta(p->Id(), Mensagem{msg, w, 0, 0}); }
    void Move(int32_t x, int32_t y) {
        a.Host.Mouse = {x + Palco().Left, y + Palco().Top};
        Palco().DespachaMouseMove(x, y);
    }
    // A click of the left button as the window hands it on: the main window's press first,
    // then the stage's.
    void Clica(int32_t x, int32_t y) {
        Move(x, y);
        p->BotaoAbaixo(0);
        Palco().DespachaMouseDown(0, x, y);
        Palco().DespachaMouseUp(0, x, y);
    }
    void ClicaEm(const TzObjetoGrafico& o) { Clica(o.Left + o.Width / 2, o.Top + o.Height / 2); }

    // What must hold between any two events; empty when it does, else what broke.
    std::string Confere() const;
};

}  // namespace tz::teste
