#pragma once

// A title program on the null backends for the screen tests: the demo disc the suite shares
// (or a copy of it, for a test that changes it), the services, the context, and a stand-in for
// the main window that builds screens in answer to the screen messages as the real one does
// (free the old screen, set the folder and letter, build, start).
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/TzBox.h"
#include "platform/null/CapturaNula.h"
#include "platform/null/CursorNulo.h"
#include "platform/null/DialogosNulos.h"
#include "platform/null/FilaMensagensNula.h"
#include "platform/null/HostNulo.h"
#include "platform/null/MixerNulo.h"
#include "platform/null/RegistroNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/SistemaNulo.h"
#include "platform/null/SomNulo.h"
#include "platform/sound/DriverMidia.h"
#include "platform/sound/FilaAvisos.h"
#include "title/context/DialogoPreferencias.h"
#include "title/context/DialogosGravacao.h"
#include "title/context/Info.h"
#include "title/screens/TelaBase.h"
#include "util/DialogosImpressaoNulos.h"

namespace tz::teste {

// A host that also notes the clock at each transfer, to see the pace of a movie.
class HostRelogio : public HostNulo {
  public:
    explicit HostRelogio(const Relogio& r) : relogio_(r) {}
    void Transfere(const ImagemIndexada& imagem, int32_t x, int32_t y, int32_t w, int32_t h,
                   int32_t destX, int32_t destY) override {
        HostNulo::Transfere(imagem, x, y, w, h, destX, destY);
        Instantes.push_back(relogio_.Tique());
    }
    std::vector<uint32_t> Instantes;

  private:
    const Relogio& relogio_;
};

// Video films for the film screens: every .avi and .mpg file opens (unless told otherwise) as
// a film of Comprimento frames that plays until the test moves its position.
struct VideoFalso {
    bool Disponivel = false;  // without it there is no video driver at all
    int ErroAbertura = 0;
    int64_t Comprimento = 30;
    int64_t Posicao = 0;
    bool Tocando = false;
    int Abertos = 0;                    // open now
    std::vector<std::string> Arquivos;  // every file opened, in order
};

class ProvedorFalso : public ProvedorDriversMidia {
  public:
    explicit ProvedorFalso(VideoFalso& v) : v_(v) {}
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) override;
    // The CD audio device, when a test gives one.
    std::function<std::unique_ptr<DriverMidia>()> CriaCD;

  private:
    VideoFalso& v_;
};

class PreferenciasFalsas : public DialogoPreferencias {
  public:
    bool Executa(Preferencias&) override {
        ++Chamadas;
        if (AoExecutar) AoExecutar();
        return false;
    }
    int Chamadas = 0;
    // What happens while the dialog is open.
    std::function<void()> AoExecutar;
};

// The recording forms answered by script: each call takes the next answer (nothing: the form
// was cancelled) and notes the folder it opened on.
class RoteiroGravacao : public DialogosGravacao {
  public:
    std::optional<std::string> Salvar(const std::string& pasta) override { return Responde(pasta); }
    std::optional<std::string> Abrir(const std::string& pasta) override { return Responde(pasta); }
    std::deque<std::optional<std::string>> Respostas;
    std::vector<std::string> Pastas;

  private:
    std::optional<std::string> Responde(const std::string& pasta) {
        Pastas.push_back(pasta);
        if (Respostas.empty()) return std::nullopt;
        auto r = Respostas.front();
        Respostas.pop_front();
        return r;
    }
};

class AmbienteTelas {
  public:
    AmbienteTelas();
    ~AmbienteTelas();

    // The shared demo disc, read only; after ParaAlterar, this fixture's own copy.
    std::filesystem::path Disco;
    // The disc's file for a relative name ("GE/GEF_bg00.bmp"), to be read.
    std::filesystem::path Arquivo(const std::string& relativo) const { return Disco / relativo; }
    // The same file in a copy of the disc of this fixture alone, for a test that removes,
    // cuts, rewrites or adds it. The first call makes the copy, without the disc's films (the
    // screens play a stand-in device: a test puts the film files it needs); it must come
    // before Inicia.
    std::filesystem::path ParaAlterar(const std::string& relativo);
    // This fixture's own copy of the disc, without films, for a test of screens that find none.
    void SemFilmes() { ParaAlterar(""); }

    RelogioManual RelogioTeste{1000};
    FilaMensagensNula Fila;
    HostRelogio Host{RelogioTeste};
    DialogosNulos Dialogos;
    SomNulo Som;
    CursorNulo Cursor{Host};
    VideoFalso Video;
    ProvedorFalso Drivers{Video};
    FilaAvisos Avisos;
    SistemaNulo Sistema;
    ArmazemRegistro Armazem;
    PreferenciasFalsas Prefs;
    DialogosImpressaoNulos Impressao;
    MixerNulo Mixer;
    CapturaNula Microfone;
    RoteiroGravacao Gravacao;
    ServicosKaraoke Karaoke;
    std::unique_ptr<ServicosTitulo> Servicos;

    std::unique_ptr<TInfo> Info;
    std::unique_ptr<tTelaBase> Tela;
    IdReceptor Principal = 0;
    // Every message the main window received, in order.
    std::vector<Mensagem> Recebidas;
    bool Fechado = false;    // WM_CLOSE reached the main window
    bool Encerrado = false;  // a screen ended the program

    // Creates the context (the disc must be as the test wants it by then).
    void Inicia();
    // Posts a screen message and handles what follows.
    void Posta(uint32_t msg, int64_t wParam = 0);
    // Handles the messages waiting and those they post in turn.
    void Processa() {
        for (int i = 0; i < 100 && Fila.Pendentes() > 0; ++i) Fila.ProcessaMensagens();
    }
    TzBox& Palco() { return *Info->Palco; }

    // The mouse, in stage pixels (the stage sits at the window's origin).
    void Move(int32_t x, int32_t y);
    void Clica(int32_t x, int32_t y, int botao = 0);
    // Messages received from `desde` on, by id.
    std::vector<uint32_t> Ids(size_t desde = 0) const;
    // Names of the sound files asked for, from `desde` on, without their folders.
    std::vector<std::string> Sons(size_t desde = 0) const;

  private:
    // The recordings folder, and the copy of the disc once there is one.
    std::filesystem::path proprios_;
    bool copia_ = false;

    // The main window's handling of the screen messages, by the same table (FabricaTelas.h).
    void Trata(Mensagem& m);
};

}  // namespace tz::teste
