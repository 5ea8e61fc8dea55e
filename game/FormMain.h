#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/RelatoErro.h"
#include "game/Aleatorio.h"
#include "platform/EsperaJanela.h"
#include "platform/Mensagens.h"
#include "platform/ReceptorJanela.h"
#include "platform/TMultimediaTimer.h"
#include "platform/sound/TMediaPlayer.h"

namespace tz {

class DialogosJogo;
class EstadoTeclado;
class FilaAvisos;
class HostPalco;
class ProvedorDriversMidia;
class Relogio;
class ServicoCursor;
class ServicoTexto;
class Sistema;
class Som;
class TArvore;
class TBalao;
class Tcobra;
class TDirigivel;
class TGaroto;
class TzBox;
class TzSprite;
class TzText;
class TzWaveCenter;
class tzWaveBuffer;

// What the game stands on: the real backends in the program, the null ones in a test. Nothing
// here is owned.
struct ServicosJogo {
    FilaMensagens& Fila;
    ::tz::Relogio& Relogio;
    HostPalco& Host;
    const ServicoTexto& Texto;
    ::tz::Som& Som;
    ServicoCursor& Cursor;
    ProvedorDriversMidia& DriversMidia;
    FilaAvisos& Avisos;
    TabelaTimersMultimidia& Timers;
    // The keys held now (the keyboard, and a gamepad's buttons as the keys they stand for).
    const EstadoTeclado& Teclado;
    ::tz::Sistema& Sistema;
    DialogosJogo& Dialogos;
};

struct ConfiguracaoJogo {
    // The program file's full path and the arguments it was started with (without itself).
    std::string CaminhoPrograma;
    std::vector<std::string> Argumentos;
    // The game's folder on the disc (its "arte" and "som"), with its trailing separator, when
    // the disc is not where the program runs from.
    std::string PastaJogo;
    // The window shows the stage at 1:1: only then may a display other than 640 x 480 spoil
    // the picture, and only then is the warning shown.
    bool ApresentacaoOriginal = false;
    // Milliseconds since midnight for the reseeds; the system clock's when unset.
    TAleatorio::FonteSemente Semente;
    // Ends the program's message loop with its status.
    std::function<void(int codigo)> FimAplicacao;
    // Asked by another start of the program to come to the front.
    std::function<void()> TrazerParaFrente;
    // How long the closing waits for the title program's window.
    uint32_t EsperaTitulo = LimiteEsperaJanelaMs;
};

// The game's main window: the scene with its actors, the tick, the phases, lives and seeds,
// the boy's reports, the keys, pause, help, passwords, music and the hand-back to the title
// program at closing. The constructor is FormCreate; a missing or broken data file raises its
// error out of it.
class TFMain : public ReceptorJanela {
  public:
    static constexpr const char* Titulo = "Balunzé, balunzé";
    static constexpr const char* TituloTiraluz = "Tiraluz I";
    static constexpr uint32_t TempoGuarda = 50;
    static constexpr int SaidaNormal = 0;
    static constexpr int SaidaErro = 1;
    static constexpr const char* TextoTelaLenta =
        "Em computadores ou placas de vídeo (adaptadores gráficos) mais lentos, esse jogo pode "
        "apresentar problemas de desempenho e sincronismo. Para mais informações, consulte o "
        "arquivo \"Leia-me\".";

    // Single instance: false when the game's window is already there (it has been asked to
    // come to the front, and this start must end).
    static bool InstanciaUnica(Sistema& sistema);

    TFMain(ServicosJogo& servicos, ConfiguracaoJogo configuracao);
    ~TFMain() override;
    TFMain(const TFMain&) = delete;
    TFMain& operator=(const TFMain&) = delete;

    // An error no handler of the game can go on from: shown, then the game ends with
    // SaidaErro, its tick and music stopped first.
    void EncerraPorErro(const std::exception& e);

    void FormShow();
    void FormActivate();
    void IniciaFase();
    void TimerTimer();
    void AlternaPausa();
    void PausaAoDesativar();
    void MostraAjuda();
    void PedeSenha();
    void AtualizaComando();
    void EsperaProcessando(uint32_t ms);
    // The tree place (1..5) within 50 px of the boy's front, or 0.
    int ArvoreMaisProxima() const;
    void MPlayerNotify();
    void FormKeyDown(uint16_t tecla, uint32_t shift);
    void FormKeyUp(uint16_t tecla);
    void FormKeyPress(const std::string& caractere);
    // The close query: true when the player confirmed.
    bool FormCloseQuery();
    void FormClose();
    bool Fechado() const { return Fechando; }

    // The boy's messages and the palette query.
    void Trata(Mensagem& m);

    // ReceptorJanela
    void TeclaAbaixo(uint16_t tecla, uint32_t shift) override;
    void TeclaAcima(uint16_t tecla, uint32_t shift) override;
    void Caractere(const std::string& caractere) override;
    void Ativada() override;
    void Desativada() override;
    bool PodeFechar() override;

    // The state of play as bytes, for replays: two runs of one script give the same bytes at
    // every tick.
    std::vector<uint8_t> Estado() const;
    // How many ticks went past the guard and ran.
    uint64_t TiquesExecutados() const { return tiques_; }

    uint32_t UltimoTick = 0;
    bool Fechando = false;
    bool PrimeiraAtivacao = true;
    bool TelaLenta = false;
    bool EmPausa = false;
    int32_t MaxBaloes = 0;
    int32_t VelocidadeBase = 0;
    int32_t VariacaoVelocidade = 0;
    bool TemCobra = false;
    int32_t EsperaCobra = 0;
    int32_t EsperaBaseCobra = 0;
    int32_t VariacaoEsperaCobra = 0;
    int16_t MaxVoltasCobra = 0;
    int32_t DistanciaVoltaCobra = 0;
    std::unique_ptr<TzSprite> ModeloArvore;
    std::array<TArvore*, 5> Arvores{};  // trees 1..5 at 0..4
    std::unique_ptr<TzSprite> ModeloBalao;
    std::array<TBalao*, 10> Baloes{};
    int32_t IntervaloBalao = 44;
    int32_t ContadorBalao = 0;
    int32_t ContadorQueimada = 0;
    Tcobra* Cobra = nullptr;
    TDirigivel* Dirigivel = nullptr;
    TGaroto* Garoto = nullptr;
    int16_t Vidas = 5;
    TzSprite* Regador = nullptr;
    TzSprite* Saco = nullptr;
    int16_t Sementes = 0;
    TzText* Letreiro = nullptr;
    TzText* TextoSementes = nullptr;
    TzText* TextoVidas = nullptr;
    TzText* TextoAgua = nullptr;
    int16_t Fase = 1;
    bool FaseVencida = false;
    int32_t TempoMensagem = 0;
    bool FimDeJogo = false;
    bool MusicaLigada = true;
    std::unique_ptr<TzBox> Palco;
    std::unique_ptr<TzWaveCenter> Sons;
    tzWaveBuffer* SomCresce = nullptr;
    tzWaveBuffer* SomQueima = nullptr;
    TMultimediaTimer Timer;
    TMediaPlayer MPlayer;
    TAleatorio Aleatorio;

  private:
    // The construction's steps: the stage on the scene's picture; the trees and the counters;
    // the airship, balloons, can, bag, snake, boy and the large message.
    void CriaPalco();
    void CriaArvoresEContadores();
    void CriaAtores();
    // The tick's steps: balloons launched and moved; the snake set off and moved; trees grown
    // and counted, the seeds weighed against them, the phase won (false when the game is
    // closing); a tree checked against the balloons for fire; the props within the boy's reach.
    void AvancaBaloes();
    void AvancaCobra();
    bool AvancaArvores();
    void QueimaArvores();
    void Alcances();
    void Brilho(int32_t valor);
    void MostraLetreiro(const std::string& texto, int32_t x, int32_t y);
    void PintaPreto();
    void Mostra();
    void Encerra(int codigo);
    // Runs a handler of the window; an error that escapes it is shown and ends the program.
    template <class F>
    void Protegido(F&& f);
    // The stage's size and the ground line, where the actors stand.
    static constexpr int32_t LarguraPalco = 640;
    static constexpr int32_t AlturaPalco = 480;
    static constexpr int32_t Chao = 455;
    // Music and sounds that cannot play are missed: the game plays on without them and says
    // so once, when its window has come (at once after that, the tick held meanwhile).
    template <class F>
    void ComMusica(F&& f);
    tzWaveBuffer& CarregaSom(const std::string& arquivo);
    void AvisaSom(const std::string& texto);
    void MostraAvisosSom();

    ServicosJogo& servicos_;
    ConfiguracaoJogo config_;
    std::string pastaArte_, pastaSom_;
    IdReceptor id_ = 0;
    bool desativacaoInstalada_ = false;
    bool musicaDisponivel_ = true;
    std::vector<std::string> avisosSom_;
    bool encerrado_ = false;
    uint64_t tiques_ = 0;
    int32_t larguraTela_ = 0, alturaTela_ = 0;
};

template <class F>
inline void TFMain::Protegido(F&& f) {
    if (!encerrado_)
        ExecutaRelatando(std::forward<F>(f),
                         [this](const std::exception& e) { EncerraPorErro(e); });
}

template <class F>
inline void TFMain::ComMusica(F&& f) {
    if (!musicaDisponivel_) return;
    try {
        f();
    } catch (const ErroTiraluz& e) {
        musicaDisponivel_ = false;
        MusicaLigada = false;
        AvisaSom(std::string(e.what()) + " O jogo segue sem a música.");
    }
}

}  // namespace tz
