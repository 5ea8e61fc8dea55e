#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mensagens.h"
#include "platform/ReceptorJanela.h"
#include "title/context/Info.h"

namespace tz {

class JanelaVolume;
struct ResultadoExecucao;
class tTelaBase;

// How the main window builds the screen of a screen message, once it has set the context by
// the message's row (FabricaTelas.h). The program uses the title's screens (Padrao); a test
// may hand in its own.
struct FabricaTelasPrincipal {
    std::function<std::unique_ptr<tTelaBase>(TInfo&, uint32_t, int64_t)> Cria;
    // The title's own screens.
    static FabricaTelasPrincipal Padrao();
};

struct ConfiguracaoPrincipal {
    // The program file's full path and the arguments it was started with (without itself).
    std::string CaminhoPrograma;
    std::vector<std::string> Argumentos;
    // The disc the program reads, when it is not the program's own folder; the game is
    // started on the same disc.
    std::string PastaDisco;
    // The window shows the stage at 1:1, not enlarged; only then does a screen other than
    // 640 x 480 deserve the resolution warning, as the stage would sit small in its middle or
    // hang over its edges (enlarged, the stage fills any screen).
    bool ApresentacaoOriginal = false;
    // Ends every message loop of the program (the program then returns from its main loop)
    // with the program's exit status: TfPrincipal::SaidaNormal or TfPrincipal::SaidaErro.
    std::function<void(int codigo)> FimAplicacao;
    // The volume window, made at creation.
    std::function<std::unique_ptr<JanelaVolume>()> CriaJanelaVolume;
    // Asked by another start of the program to come to the front.
    std::function<void()> TrazerParaFrente;
    FabricaTelasPrincipal Telas;
};

// The title program's main window: owns the context, the volume window and the one current
// screen; builds screens in answer to the screen messages, turns keys into screen operations
// and, when closing, starts the game the user chose. The Qt window that shows the stage
// reports its keys and activation here (ReceptorJanela); the screens post to Id.
//
// The constructor is FormCreate: when it ends the program (display refused, first-run
// questions cancelled, settings store failing) Terminado() is true and nothing was built.
//
// One screen at a time: a screen is built, replaced or freed only from the program's own loop,
// never inside another handler. A message that changes the screen (the screen messages and
// WM_CLOSE) and arrives while a handler of this window runs (a screen being built, a key, the
// volume window) or while the stage is in use (its walks of the objects, its message pumps, a
// screen's timer tick) waits here; once that has returned, the window posts itself a reminder
// and handles what waits, in the order it came.
class TfPrincipal : public ReceptorJanela {
  public:
    static constexpr const char* TituloAplicacao = "Tiraluz I";
    static constexpr const char* NomeMutex = "Tiraluz 1";
    // Exit status of the program: a close or a declined start, and an end after an error.
    static constexpr int SaidaNormal = 0;
    static constexpr int SaidaErro = 1;

    // Single instance: false when another start of the program runs; that one has been asked
    // to come to the front, and this one must end without building anything.
    static bool InstanciaUnica(Sistema& sistema);

    TfPrincipal(ServicosTitulo& servicos, ConfiguracaoPrincipal configuracao);
    // FormDestroy.
    ~TfPrincipal() override;
    TfPrincipal(const TfPrincipal&) = delete;
    TfPrincipal& operator=(const TfPrincipal&) = delete;

    // Started with arguments (as the games restart it): no display check, no opening.
    bool ComArgumentos() const { return !config_.Argumentos.empty(); }
    bool Terminado() const { return terminado_; }
    // Once Terminado(): the status the program ends with.
    int CodigoSaida() const { return codigoSaida_; }
    IdReceptor Id() const { return id_; }

    std::unique_ptr<TInfo> Info;
    std::unique_ptr<JanelaVolume> frm_Mixer;
    tTelaBase* TelaAtual() const { return tela_.get(); }

    void FormShow();
    // The form's own activation: the first one sets the volume and posts the first screen.
    void FormActivate();
    void FormKeyPress(const std::string& caractere);
    void FormKeyUp(uint16_t tecla);
    // Without a mouse: Tab and Shift+Tab go from hot spot to hot spot in reading order, Enter
    // and space click the one under the pointer. Taken as the key goes down, where Shift is
    // sure to be held still.
    void FormKeyDown(uint16_t tecla, uint32_t shift);
    void RemoveTela();
    void ColocaTela(std::unique_ptr<tTelaBase> tela);
    // Reached by WM_CLOSE.
    void FormClose();

    // The screen messages and WM_CLOSE, WM_CHAR, WM_KEYUP.
    void Trata(Mensagem& m);
    // Messages that change the screen and wait for the program's loop.
    size_t Adiadas() const { return adiadas_.size(); }

    // ReceptorJanela
    void TeclaAbaixo(uint16_t tecla, uint32_t shift) override;
    void TeclaAcima(uint16_t tecla, uint32_t shift) override;
    void Caractere(const std::string& caractere) override;
    // The screens that answer a press anywhere on the window (the opening, the farewell).
    void BotaoAbaixo(int botao) override;
    void Ativada() override;
    void Desativada() override {}
    bool PodeFechar() override;

    // An error that escaped a handler outside the main window's own (a click on the stage
    // reaches the stage's objects directly): shown unless it is FimPrograma, then the program
    // ends as after any other error.
    void EncerraPorErro(const std::exception& e);

  private:
    // Not inside a handler of this window, and the stage not in use.
    bool EmRepouso() const;
    // Handles the waiting screen changes while at rest.
    void TrataAdiadas();
    // Posts the reminder once, when at rest with screen changes waiting.
    void AvisaAdiadas();
    void TrocaTela(const Mensagem& m);
    // A room view drawn from the tick count: -1, 0 or 1.
    int64_t SorteiaQuarto() const;
    void ConstroiTela(uint32_t msg, int64_t wParam);
    void Brilho(int16_t valor);
    void CanalKaraoke();
    // Starts the game chosen, if any, and names the window to wait for (empty when none was
    // chosen, which counts as started).
    ResultadoExecucao IniciaJogo(std::string& titulo);
    // The game did not open: the message, and the title program stays on the room view (built
    // again when it was already freed).
    void FicaNoQuarto(const char* texto, bool refazQuarto);
    void Termina(int codigo);
    // Runs a handler; an error that escapes it ends the program with its message.
    template <class F>
    void Protegido(F&& f);

    ServicosTitulo& servicos_;
    ConfiguracaoPrincipal config_;
    IdReceptor id_ = 0;
    std::unique_ptr<tTelaBase> tela_;
    // Screens that were current when another one was installed over them: freed only once
    // the stage has been cleared, so that none clears the stage under a live screen.
    std::vector<std::unique_ptr<tTelaBase>> descartadas_;
    std::deque<Mensagem> adiadas_;
    bool avisoPostado_ = false;
    int profundidade_ = 0;
    bool primeiraAtivacao_ = true;
    bool fechando_ = false;
    bool terminado_ = false;
    int codigoSaida_ = SaidaNormal;
    int32_t larguraTela_ = 0;
    int32_t alturaTela_ = 0;
};

}  // namespace tz
