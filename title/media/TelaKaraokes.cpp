/*
 * Keeps a score of lyrics in step with a CD track, and records or plays back a voice beside it.
 * One timer drives everything: Trata swaps its handler as an operation moves from waiting to
 * following to watching for the end, and the handlers turn the CD's position into a score frame.
 * Estado belongs to the CD row and ModoMic to the microphone row, whose buttons are mostly set by
 * the recorder's and player's events. Ocupada is shared by the button operations, which return at
 * once while another holds it.
 */
#include "TelaKaraokes.h"

#include <algorithm>
#include <filesystem>

#include "base/Erros.h"
#include "engine/TActionListItem.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "platform/CaminhoDisco.h"
#include "platform/Dialogos.h"
#include "platform/ServicoCursor.h"
#include "platform/TTimer.h"
#include "platform/sound/Gravador.h"
#include "platform/sound/Reprodutor.h"
#include "title/context/DialogosGravacao.h"
#include "title/context/DialogosImpressao.h"
#include "title/context/Info.h"
#include "title/context/MensagensTela.h"
#include "title/media/CDPlayer.h"
#include "title/screens/SpriteBotao.h"

namespace tz {

namespace {

using cursores::crDefault;
using cursores::crEmFrente;
using cursores::crHourGlass;

// Where the sprites are placed when created. The Imprime, Karaoke and Fita points are used again
// after each change of frame, so that the picture stays in place.
constexpr int32_t ImprimeX = 14, ImprimeY = 373;
constexpr int32_t VoltaX = 236, VoltaY = 386;
constexpr int32_t CornetaX = 116, CornetaY = 352;
constexpr int32_t KaraokeX = 326, KaraokeY = 389;
constexpr int32_t FitaX = 481, FitaY = 397;

// The constructor calls this before it creates its own objects, so a program without the recording
// services fails with a clear error and not on a null pointer later.
ServicosKaraoke& Servicos(TInfo& info) {
    if (info.Servicos.Karaoke == nullptr)
        throw ErroUso("A tela de karaokê precisa dos serviços de gravação.");
    return *info.Servicos.Karaoke;
}

}  // namespace

tTelaKaraokes::tTelaKaraokes(TInfo& info) : tTelaBase(info), tKitMidia(info, Ocupada) {
    ServicosKaraoke& sk = Servicos(Info);
    TzBox& palco = *Info.Palco;
    Ocupa ocupa(Ocupada);

    Relogio = std::make_unique<TTimer>(Info.Servicos.Relogio);
    Relogio->SetEnabled(false);
    Relogio->SetInterval(5);
    Relogio->AoErro = [this](const std::exception& e) { ErroNoTique(e); };
    Trata(&tTelaKaraokes::SegueCD);

    // The score first: loading it clears the stage, and the stage draws its objects in the
    // order they came, so the lyrics lie under the buttons.
    CarregaPartitura();
    ScoreNoInicio();
    PreparaVoz(sk);
    CD = std::make_unique<TCDPlayer>(Info.Servicos.DriversMidia, Info.Servicos.Avisos,
                                     Info.DiretorioPrograma);
    CriaControles();
    LigaControles();

    // MudaEstado sets the buttons of both rows, so it can run only after CriaControles has made
    // them.
    MudaEstado(Parado);
    palco.Redesenha();
    palco.CopiaParaTela();
    // LigaDesliga returns at once while Ocupada is set, so the flag is cleared here without
    // waiting for the guard to leave scope.
    Ocupada = false;
    // Twice: the flag and the balance end as they were (leaving this screen always turns
    // them off), and the toggle's frame follows the flag.
    LigaDesliga();
    LigaDesliga();
}

// Score exists after this even when the reading failed, so the rest of the screen can call it
// without a null check. A score that loads with no channels or no frames is treated like an
// unreadable one: ErroPartitura is filled, and SemCancao later refuses the song with it.
void tTelaKaraokes::CarregaPartitura() {
    TzBox& palco = *Info.Palco;
    Score = std::make_unique<TxScore>();
    const std::string partitura = Info.NomeArquivoTela("_an", 0, ".xmv");
    // A score that cannot be read leaves the screen without lyrics, and the song is refused
    // with the reason before it starts; a missing one is the loader's file error.
    try {
        Score->Carrega(Info.DiretorioTela(), partitura, palco.Paleta, palco, CaminhoDisco::Resolve);
        if (Score->NumCanais() == 0 || Score->NumQuadros() == 0)
            ErroPartitura = TextoErroLeitura(Info.CaminhoArquivoTela("_an", 0, ".xmv"));
    } catch (const ErroLeitura& e) {
        ErroPartitura = e.what();
    }
}

// The events set here use buttons that CriaControles makes later. That works because the lambdas
// capture this and read the pointers only when an event arrives, and nothing is started before the
// buttons exist.
void tTelaKaraokes::PreparaVoz(ServicosKaraoke& sk) {
    Gravador = std::make_unique<::tz::Gravador>(sk.Captura, sk.Mixer, Info.Servicos.Avisos);
    Gravador->Bits = 8;
    Gravador->Canais = 2;
    Gravador->Taxa = 22050;
    Gravador->TamanhoBuffer = 4096;
    Gravador->NumBuffers = 20;
    Reprodutor =
        std::make_unique<::tz::Reprodutor>(sk.Mixer, Info.Servicos.Avisos, sk.AbreGravacao);
    // Changes the CD row's buttons but not Estado. A recording can begin only from Parado, so
    // Estado is still Parado when it ends and the next TocarCD seeks the track afresh.
    const auto linhaCD = [this](bool parar, bool pausa, bool tocar) {
        CDParar->Habilita(parar);
        CDPausa->Habilita(pausa);
        CDTocar->Habilita(tocar);
    };
    Gravador->AoIniciar = [this, linhaCD] {
        linhaCD(false, false, false);
        BotoesMic(true, false, false, false);
        Relogio->SetEnabled(true);
    };
    // Shared by the recorder and the player: whichever stops, both rows return to the buttons of
    // Parado and the timer goes off.
    const auto parado = [this, linhaCD] {
        linhaCD(false, false, true);
        BotoesMic(false, false, true, true);
        Relogio->SetEnabled(false);
    };
    Gravador->AoParar = parado;
    // A full disc or a folder that stopped taking the file: the recording has stopped and
    // what was recorded stays playable; the song stops with it.
    Gravador->AoFalhar = [this](const std::string& mensagem) {
        EncerraGravacao();
        Info.Servicos.Dialogos.Mensagem(mensagem, "Ok", "Erro");
    };
    const auto tocando = [this, linhaCD] {
        linhaCD(false, false, false);
        BotoesMic(true, true, false, false);
        Relogio->SetEnabled(true);
    };
    Reprodutor->AoIniciar = tocando;
    Reprodutor->AoRetomar = tocando;
    // Play is enabled as well as pause: pause resumes this recording, while play asks for another
    // one.
    Reprodutor->AoPausar = [this, linhaCD] {
        linhaCD(false, false, false);
        BotoesMic(true, true, true, false);
        Relogio->SetEnabled(false);
    };
    Reprodutor->AoParar = parado;
    ModoMic = Ocioso;
}

void tTelaKaraokes::CriaControles() {
    CarregaQuadros(Info.CaminhoDisco("B_an00.spr"));
    BotaoImprime =
        CriaSprite("Impr_0", ImprimeX, ImprimeY, crEmFrente, "Imprimir partitura ", 30, -20);
    BotaoVolta = CriaSprite("Dado_0", VoltaX, VoltaY, crEmFrente, "Voltar ", 30, -20);
    CriaCorneta(CornetaX, CornetaY);
    Karaoke = CriaSprite("Kara_N", KaraokeX, KaraokeY, crEmFrente, "Liga/desliga ", 30, -20);
    Fita = CriaSprite("Fita_0", FitaX, FitaY, 0, "", 0, 0);
    BotaoMais = CriaBotao("Mais", 191, 438, "", 0, -20);
    BotaoMenos = CriaBotao("Meno", 106, 448, "", 0, -20);
    CDParar = CriaBotao("Stop", 357, 233, "Interromper ", 0, -20);
    CDPausa = CriaBotao("Paus", 324, 233, "Pausa ", 0, -20);
    CDTocar = CriaBotao("Play", 288, 233, "Tocar ", 0, -20);
    MicParar = CriaBotao("Stop", 533, 443, "Interromper ", 0, -20);
    MicPausa = CriaBotao("Paus", 500, 443, "Pausa ", 0, -20);
    Gravar = CriaBotao("Rec", 568, 441, "Gravar ", 0, -20);
    MicTocar = CriaBotao("Play", 465, 443, "Tocar ", 0, -20);
}

void tTelaKaraokes::LigaControles() {
    // Each click acts only while its button is enabled; the CD row's handlers disable their
    // button first (MudaEstado sets it again), the microphone row's leave it to the events.
    LigaBotao(
        CDParar, [this] { PararCD(); }, false);
    LigaBotao(
        CDPausa, [this] { PausarCD(); }, false);
    LigaBotao(
        CDTocar, [this] { TocarCD(); }, false);
    Liga(MicParar, [this] { PararMic(); });
    Liga(MicPausa, [this] { PausarMic(); });
    Liga(Gravar, [this] { GravarVoz(); });
    Liga(MicTocar, [this] { TocarGravacao(); });
    Liga(BotaoVolta, [this] { Volta(); });
    Liga(BotaoImprime, [this] { ImprimePartitura(); });
    Liga(BotaoMenos, [this] { PedeVolume('-'); });
    Liga(BotaoMais, [this] { PedeVolume('+'); });
    Liga(Karaoke, [this] { LigaDesliga(); });
}

// The order matters. The events are detached first, so that stopping the recorder or the player
// below no longer reaches the buttons or the timer. The timer then loses its handler before Score
// and CD, which the handlers use, are destroyed.
tTelaKaraokes::~tTelaKaraokes() {
    DesligaCliques(*Info.Palco);
    Gravador->AoIniciar = nullptr;
    Gravador->AoParar = nullptr;
    Gravador->AoFalhar = nullptr;
    Reprodutor->AoIniciar = nullptr;
    Reprodutor->AoParar = nullptr;
    Reprodutor->AoPausar = nullptr;
    Reprodutor->AoRetomar = nullptr;
    if (ModoMic == Gravando) Gravador->Para();
    if (ModoMic == Reproduzindo) Reprodutor->Para();
    CD->FechaCD();
    Relogio->SetEnabled(false);
    Relogio->SetOnTimer(nullptr);
    Relogio.reset();
    Score.reset();
    CD.reset();
    Gravador.reset();
    Reprodutor.reset();
    Quadros.reset();
    // The voice is heard again and the balance centred.
    if (Info.CanalKaraoke)
        Info.Servicos.Fila.Envia(Info.Principal, Mensagem{mensagens::WM_CANAL_KARAOKE, 0, 0, 0});
}

// Replaces the timer's handler without turning the timer on or off, which is left to the caller.
// Handlers call it from inside their own tick to pass the following ticks to the next stage.
void tTelaKaraokes::Trata(void (tTelaKaraokes::*Tique)()) {
    Relogio->SetOnTimer(NoTique([this, Tique] { (this->*Tique)(); }));
}

// Starts from the timer off and the microphone row disabled, then each case turns on what it
// needs. So recording and playback can be started only from Parado, and the timer runs only in
// Tocando. In Pausado both pause and play are enabled, and either one resumes the song.
void tTelaKaraokes::MudaEstado(uint8_t estado) {
    Relogio->SetEnabled(false);
    BotoesMic(false, false, false, false);
    switch (estado) {
        case Parado:
            CDParar->Habilita(false);
            CDPausa->Habilita(false);
            CDTocar->Habilita(true);
            Gravar->Habilita(true);
            MicTocar->Habilita(true);
            break;
        case Tocando:
            CDParar->Habilita(true);
            CDPausa->Habilita(true);
            CDTocar->Habilita(false);
            Relogio->SetEnabled(true);
            break;
        case Pausado:
            CDParar->Habilita(true);
            CDPausa->Habilita(true);
            CDTocar->Habilita(true);
            break;
        default:
            CDParar->Habilita(true);
            CDPausa->Habilita(false);
            CDTocar->Habilita(false);
            break;
    }
    Estado = estado;
}

void tTelaKaraokes::BotoesMic(bool Parar, bool Pausa, bool Tocar, bool Grava) {
    MicParar->Habilita(Parar);
    MicPausa->Habilita(Pausa);
    MicTocar->Habilita(Tocar);
    Gravar->Habilita(Grava);
}

// The time format is set before every reading because SegundosEQuadros decodes that format. A
// position of 1 minute, 5 seconds and 30 frames gives (60 + 5) x 100 + 30 = 6530.
std::optional<int64_t> tTelaKaraokes::PosicaoCD() {
    try {
        CD->SetTimeFormat(TMPTimeFormats::tfTMSF);
        return TCDPlayer::SegundosEQuadros(CD->Position());
    } catch (const ErroMidia&) {
        return std::nullopt;
    }
}

// The score runs at ten frames a second, shifted by the song's own offset: t = 6530 gives 653 plus
// the offset. CD frames end at 74, so t goes from 6574 to 6600 at the turn of a second and the
// target jumps from 657 to 660. The lower bound of 0 covers a score with no frames.
int32_t tTelaKaraokes::Alvo(int64_t t) const {
    const int64_t alvo = t / 10 + Adiantamento[Info.Musica % Adiantamento.size()];
    // Past the score's end the next step would wrap to its first frame: a late tick holds
    // the last frame instead.
    return static_cast<int32_t>(std::min<int64_t>(alvo, std::max(Score->NumQuadros() - 1, 0)));
}

// The score only moves forward here. The timer ticks far more often than the target changes, so
// most calls find the same frame and draw nothing. A target several frames ahead is jumped to
// directly, which lets a late tick catch up.
bool tTelaKaraokes::AvancaScore(int32_t alvo) {
    if (alvo <= Score->QuadroAtual) return false;
    Score->QuadroAtual = alvo;
    Score->MostraProximoQuadro();
    Info.Palco->AtualizaAlterados();
    Info.Palco->CopiaParaTela();
    return true;
}

// Changes the score but does not copy the stage to the screen; the callers do that.
void tTelaKaraokes::ScoreNoInicio() {
    Score->QuadroAtual = 1;
    Score->MostraProximoQuadro();
}

// The score is checked first, so a song without one never moves the disc. Songs count from 0 and
// tracks from 1: song 0 is sought on track 1. On success the disc is left at the start of the
// track, ready for TocaCD.
bool tTelaKaraokes::SemCancao() {
    if (!ErroPartitura.empty()) {
        Info.Servicos.Cursor.DefineCursorAplicacao(crDefault);
        Info.Servicos.Dialogos.Mensagem(ErroPartitura, "Ok", "Erro");
        return true;
    }
    CD->PosicionaFaixa(Info.Musica + 1);
    if (CD->Error() == 0) return false;
    // The track is missing or cannot be played: the device says which, once, and the row
    // stays as it was.
    Info.Servicos.Cursor.DefineCursorAplicacao(crDefault);
    Info.Servicos.Dialogos.Mensagem(CD->ErrorMessage(), "Encerrar", "Tiraluz 1");
    return true;
}

bool tTelaKaraokes::SaiuDaFaixa() {
    return CD->FaixaAtual() != Info.Musica + 1;
}

// From Parado the track is sought and SegueCD becomes the handler. From Pausado neither happens:
// the disc goes on from where it stood, and the timer keeps the handler it had, which is
// VigiaFimCD if the lyrics had already ended.
void tTelaKaraokes::TocarCD() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    const uint8_t antes = Estado;
    if (antes == Parado) {
        // The hourglass stays after this method returns. SegueCD takes it away when the score
        // first moves, that is, when the disc is really playing.
        Info.Servicos.Cursor.DefineCursorAplicacao(crHourGlass);
        if (SemCancao()) {
            MudaEstado(Parado);
            return;
        }
        Trata(&tTelaKaraokes::SegueCD);
    }
    CD->TocaCD();
    if (CD->Error() != 0) {
        Info.Servicos.Cursor.DefineCursorAplicacao(crDefault);
        Info.Servicos.Dialogos.Mensagem(CD->ErrorMessage(), "Encerrar", "Tiraluz 1");
        CD->ParaCD();
        MudaEstado(Parado);
        return;
    }
    if (antes == Pausado) CDPausa->Habilita(false);
    MudaEstado(Tocando);
}

// A toggle between Tocando and Pausado. The row goes to Pausado even when the device raises
// ErroMidia on the pause.
void tTelaKaraokes::PausarCD() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    if (Estado == Tocando) {
        try {
            CD->Pause();
        } catch (const ErroMidia&) {
        }
        MudaEstado(Pausado);
    } else if (Estado == Pausado) {
        CD->TocaCD();
        MudaEstado(Tocando);
    }
}

// Runs from the click and from the timer's handlers alike. MudaEstado turns the timer off, so a
// tick that calls this is the last one.
void tTelaKaraokes::PararCD() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    CD->ParaCD();
    MudaEstado(Parado);
    ScoreNoInicio();
    Info.Palco->Redesenha();
    Info.Palco->CopiaParaTela();
}

// The timer is off during the tick and comes back on at the end, except when the song was stopped.
// If the device gives no position, the tick changes nothing and the next one asks again. If
// another operation holds Ocupada when the track ends, the stop waits for a later tick.
void tTelaKaraokes::SegueCD() {
    Relogio->SetEnabled(false);
    // A track that ends before its score (cut short) ends the song there, before the next
    // track's song plays under these lyrics.
    if (SaiuDaFaixa() && CDParar->Habilitado() && !Ocupada) {
        CDParar->Habilita(false);
        PararCD();
        return;
    }
    if (const auto t = PosicaoCD()) {
        const int32_t alvo = Alvo(*t);
        if (alvo > Score->QuadroAtual) {
            Info.Servicos.Cursor.DefineCursorAplicacao(crDefault);
            AvancaScore(alvo);
            // The lyrics can end before the music. In a score of 100 frames, Alvo never passes 99,
            // so on reaching it there is nothing more to show and only the track's end is watched.
            if (Score->QuadroAtual >= Score->NumQuadros() - 1) Trata(&tTelaKaraokes::VigiaFimCD);
        }
    }
    Relogio->SetEnabled(true);
}

void tTelaKaraokes::VigiaFimCD() {
    // The CD left the song's track, or stopped at the end of the last one.
    if (CD->FaixaAtual() != Info.Musica + 1 && CDParar->Habilitado() && !Ocupada) {
        CDParar->Habilita(false);
        PararCD();
    }
}

void tTelaKaraokes::MostraKaraoke() {
    Karaoke->AchaFrame(Info.CanalKaraoke ? "Kara_N" : "Kara_C");
    Karaoke->PosicionaPonto("0", KaraokeX, KaraokeY);
}

// The frame is drawn before the message flips CanalKaraoke, so it already matches the new value.
// With the flag false, Kara_C is shown and the flag then becomes true; the next call shows Kara_N
// and turns it false again.
void tTelaKaraokes::LigaDesliga() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    MostraKaraoke();
    Info.Palco->AtualizaAlterados();
    Info.Palco->CopiaParaTela();
    // The main window flips the flag and swings the balance to one side, or back.
    Info.Servicos.Fila.Envia(Info.Principal, Mensagem{mensagens::WM_CANAL_KARAOKE, 0, 0, 0});
}

void tTelaKaraokes::ImprimePartitura() {
    // The song and any recording stop first.
    if (CDParar->Habilitado() && !Ocupada) {
        CDParar->Habilita(false);
        PararCD();
    }
    // PararMic takes Ocupada itself, so it must come before the guard below. It also waits its
    // second when nothing was being recorded or played. If another operation is under way it
    // returns at once, and the test after it ends the printing too.
    PararMic();
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    TzBox& palco = *Info.Palco;
    palco.AtivaDicas(false);
    // Puts the button's first frame and the hints back on every way out, including an exception
    // from the animation or the printing.
    struct Restaura {
        tTelaKaraokes& t;
        ~Restaura() {
            t.BotaoImprime->AchaFrame("Impr_0");
            t.BotaoImprime->PosicionaPonto("0", ImprimeX, ImprimeY);
            t.Info.Palco->AtualizaAlterados();
            t.Info.Palco->CopiaParaTela();
            t.Info.Palco->AtivaDicas(true);
        }
    } restaura{*this};
    Anima(*BotaoImprime, "Impr_", 15, ImprimeX, ImprimeY, 33);
    // A missing picture prints nothing.
    Info.Servicos.Impressao.ImprimePartitura(Info.CaminhoArquivoTela("_im", 0, ".bmp"));
}

// The disc is closed before the WM_FILME message, which carries the song's number, is handed over.
// A recording or playback still running is not stopped here; the destructor does that from
// ModoMic.
void tTelaKaraokes::Volta() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    ComecaSaida(*Relogio);
    CD->FechaCD();
    TerminaSaida("Dado_", VoltaX, VoltaY, Mensagem{mensagens::WM_FILME, Info.Musica, 0, 0});
}

// Only prepares the recording and starts the song; the recorder itself is started by
// AguardaGravacao once the track is moving. The song is sought twice, before the file name is
// asked and again after.
void tTelaKaraokes::GravarVoz() {
    if (Ocupada || !Gravar->Habilitado()) return;
    Ocupa ocupa(Ocupada);
    TzBox& palco = *Info.Palco;
    // The recording goes with the song: without it nothing is asked.
    if (SemCancao()) return;
    palco.AtivaDicas(false);
    const std::optional<std::string> caminho =
        Servicos(Info).Gravacao.Salvar(Info.DiretorioGravacoes);
    palco.AtivaDicas(true);
    // A cancelled dialog or an empty name ends without a message.
    if (!caminho || ParteNome(*caminho).empty()) return;
    if (!NomeValido(ParteNome(*caminho))) {
        Info.Servicos.Dialogos.Mensagem("O nome do arquivo contém caracteres inválidos!", "Ok",
                                        "Erro");
        return;
    }
    Info.Servicos.Cursor.DefineCursorAplicacao(crHourGlass);
    // The disc may have changed while the name was asked.
    if (SemCancao()) return;
    Gravador->Arquivo = *caminho;
    Trata(&tTelaKaraokes::AguardaGravacao);
    Relogio->SetEnabled(true);
    CD->TocaCD();
    if (CD->Error() != 0) {
        // Undoes the timer set up just above, so that no tick starts the recorder for a song that
        // is not playing.
        Relogio->SetEnabled(false);
        Relogio->SetOnTimer(nullptr);
        Info.Servicos.Cursor.DefineCursorAplicacao(crDefault);
        Info.Servicos.Dialogos.Mensagem(CD->ErrorMessage(), "Encerrar", "Tiraluz 1");
        CD->ParaCD();
        return;
    }
    ModoMic = Gravando;
    MicAtivo = false;
}

void tTelaKaraokes::AguardaGravacao() {
    const auto t = PosicaoCD();
    // The recording starts once the track has played 15 CD frames.
    if (!t || *t < 15) return;
    // At t = 15, a fifth of a second, the target is 1 plus the offset and may not be ahead of the
    // frame shown. The handler then stays for further ticks, and Gravando() keeps them from
    // starting the recorder twice.
    if (!Gravador->Gravando() && !Gravador->Inicia()) {
        const std::string erro = Gravador->Erro();
        EncerraGravacao();
        Info.Servicos.Dialogos.Mensagem(erro, "Ok", "Erro");
        return;
    }
    Info.Servicos.Cursor.DefineCursorAplicacao(crDefault);
    if (AvancaScore(Alvo(*t))) Trata(&tTelaKaraokes::SegueGravacao);
}

// Leaving the track ends the recording even if lyrics remain, so the next song is not recorded
// over them. A tick without a position is skipped, and the timer stays on throughout.
void tTelaKaraokes::SegueGravacao() {
    if (SaiuDaFaixa()) {
        PararMic();
        return;
    }
    const auto t = PosicaoCD();
    if (!t) return;
    AvancaScore(Alvo(*t));
    if (Score->QuadroAtual >= Score->NumQuadros() - 1) Trata(&tTelaKaraokes::VigiaFimGravacao);
}

void tTelaKaraokes::VigiaFimGravacao() {
    if (CD->FaixaAtual() != Info.Musica + 1) PararMic();
}

// Used when the recorder failed or never started, so it does not call Gravador->Para. The handler
// goes first, so no tick follows the disc while it is being stopped. The buttons are left as they
// are.
void tTelaKaraokes::EncerraGravacao() {
    Relogio->SetOnTimer(nullptr);
    Relogio->SetEnabled(false);
    CD->ParaCD();
    ScoreNoInicio();
    Info.Palco->AtualizaAlterados();
    Info.Palco->CopiaParaTela();
    Info.Servicos.Cursor.DefineCursorAplicacao(crDefault);
    ModoMic = Ocioso;
    MicAtivo = false;
}

void tTelaKaraokes::TocarGravacao() {
    if (Ocupada || !MicTocar->Habilitado()) return;
    Ocupa ocupa(Ocupada);
    TzBox& palco = *Info.Palco;
    palco.AtivaDicas(false);
    const std::optional<std::string> caminho =
        Servicos(Info).Gravacao.Abrir(Info.DiretorioGravacoes);
    palco.AtivaDicas(true);
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code e;
    if (!caminho || ParteNome(*caminho).empty() || !CaminhoValido(*caminho) ||
        !std::filesystem::is_regular_file(*caminho, e))
        return;
    // Another recording chosen while one is paused takes its place.
    Reprodutor->Para();
    Reprodutor->Arquivo = *caminho;
    QuadroFita = 0;
    // The timer is set up only after the player has been stopped, because AoParar turns it off.
    Trata(&tTelaKaraokes::AnimaFita);
    Relogio->SetEnabled(true);
    if (!Reprodutor->Inicia()) {
        Relogio->SetEnabled(false);
        Relogio->SetOnTimer(nullptr);
        Info.Servicos.Dialogos.Mensagem(Reprodutor->Erro(), "Ok", "Erro");
        return;
    }
    ModoMic = Reproduzindo;
    MicAtivo = true;
}

// The end is found by comparing position with duration. PararMic removes this handler, and the
// tape is then drawn once more. The frames run from 0 to 15, and 15 is followed by 0.
void tTelaKaraokes::AnimaFita() {
    if (Reprodutor->Posicao() >= Reprodutor->Duracao()) PararMic();
    QuadroFita = (QuadroFita + 1) % 16;
    Fita->AchaFrame("Fita_" + std::to_string(QuadroFita));
    Fita->PosicionaPonto("0", FitaX, FitaY);
    Info.Palco->AtualizaAlterados();
    Info.Palco->CopiaParaTela();
}

// MicAtivo tells which way to go: true pauses, false resumes. The buttons and the timer follow
// from AoPausar and AoRetomar. A recording in progress cannot be paused, hence the test of
// ModoMic.
void tTelaKaraokes::PausarMic() {
    if (Ocupada || !MicPausa->Habilitado() || ModoMic != Reproduzindo) return;
    Ocupa ocupa(Ocupada);
    if (MicAtivo)
        Reprodutor->Pausa();
    else
        Reprodutor->Retoma();
    MicAtivo = !MicAtivo;
}

// The part that stops things runs only while the stop button is enabled, but the wait and the
// return to Ocioso happen on every call that gets past Ocupada. The handler is removed first,
// because the timer could otherwise tick during the wait. Ocupada stays set through the wait, so
// clicks handled in it start nothing.
void tTelaKaraokes::PararMic() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    if (MicParar->Habilitado()) {
        Relogio->SetOnTimer(nullptr);
        if (ModoMic == Reproduzindo) Reprodutor->Para();
        if (ModoMic == Gravando) {
            // The song stops before the recorder, and the score goes back to its start so that the
            // next song begins from there.
            CD->ParaCD();
            ScoreNoInicio();
            Info.Palco->AtualizaAlterados();
            Info.Palco->CopiaParaTela();
            Gravador->Para();
        }
        MicParar->Habilita(false);
    }
    // A second during which the window goes on handling its messages: the recorder's and the
    // player's last events arrive in it; the stage is in use meanwhile, so no screen message
    // handled in it frees this screen.
    {
        const TzBox::Uso uso(*Info.Palco);
        AguardaMensagens(Info.Servicos.Relogio, Info.Servicos.Host, 1000);
    }
    ModoMic = Ocioso;
    MicAtivo = false;
}

}  // namespace tz
