/*
 * Runs the game's main window: the constructor builds the scene under a cover, the first
 * activation starts the first phase, and from then on the timer drives everything through
 * TimerTimer. Each tick moves the actors, tests their collisions and draws the stage, while what
 * the boy does comes back as queue messages that Trata turns into changes to trees, props, lives
 * and phase. Waits inside a handler keep pumping messages, so ticks and handlers can nest, and
 * code after such a wait has to test Fechando again. The timer's enabled state doubles as the
 * running state: pause, dialogs and the end of the game stop it, and IniciaFase starts it again.
 */
#include "game/FormMain.h"

#include <algorithm>
#include <cstdlib>

#include "base/HostPalco.h"
#include "base/RelatoErro.h"
#include "base/Relogio.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "engine/TzText.h"
#include "game/Atores.h"
#include "game/DialogosJogo.h"
#include "game/Fases.h"
#include "game/Garoto.h"
#include "game/MensagensJogo.h"
#include "platform/CaminhoDisco.h"
#include "platform/ServicoCursor.h"
#include "platform/Sistema.h"
#include "platform/Teclado.h"
#include "platform/sound/TzWaveCenter.h"

namespace tz {

using namespace mensagens;

namespace {

// The separator stays on the result: "C:\jogo\x.exe" gives "C:\jogo\", ready for a folder name to
// be added. A bare file name gives an empty string, which makes the paths built from it relative.
std::string PastaDe(const std::string& caminho) {
    const size_t i = caminho.find_last_of("/\\");
    return i == std::string::npos ? std::string() : caminho.substr(0, i + 1);
}

}  // namespace

// Finds a running copy by its window title, the one the constructor announces, so this must be
// asked before a TFMain is built or it would find itself.
bool TFMain::InstanciaUnica(Sistema& sistema) {
    if (!sistema.JanelaExiste(Titulo)) return true;
    sistema.TrazParaFrente(Titulo);
    return false;
}

// A sound that cannot be loaded becomes a mute buffer, so callers can keep and play the reference
// without a test. Only ErroTiraluz is absorbed; other exceptions pass through. Sons must exist
// already.
tzWaveBuffer& TFMain::CarregaSom(const std::string& arquivo) {
    try {
        return Sons->NovoBuffer(CaminhoDisco::Resolve(pastaSom_ + arquivo));
    } catch (const ErroTiraluz& e) {
        AvisaSom(std::string(e.what()) + " O jogo segue sem este som.");
        return Sons->NovoBufferMudo();
    }
}

// Warnings raised while the scene loads wait in the list until FormActivate has closed the cover;
// later ones show at once.
void TFMain::AvisaSom(const std::string& texto) {
    avisosSom_.push_back(texto);
    if (!PrimeiraAtivacao) MostraAvisosSom();
}

void TFMain::MostraAvisosSom() {
    if (avisosSom_.empty()) return;
    std::string texto;
    for (const std::string& a : avisosSom_) texto += (texto.empty() ? "" : "\n") + a;
    // Emptied before the modal form opens, so that a warning arriving meanwhile does not show
    // these a second time.
    avisosSom_.clear();
    // The timer goes back to the state it was in, not simply on: a warning shown during a pause
    // must not set the game running.
    const bool ligado = Timer.Enabled();
    Timer.SetEnabled(false);
    servicos_.Cursor.MostraPonteiro(true);
    servicos_.Dialogos.MostraMensagem(texto, "Aviso", "Ok");
    servicos_.Cursor.MostraPonteiro(false);
    Timer.SetEnabled(ligado);
}

void TFMain::EncerraPorErro(const std::exception& e) {
    servicos_.Dialogos.MostraMensagem(e.what(), "Erro", "Encerrar");
    Encerra(SaidaErro);
}

void TFMain::Encerra(int codigo) {
    // The first call decides the exit code; later ones, such as a second error on the way out, do
    // nothing.
    if (encerrado_) return;
    encerrado_ = true;
    // Nothing runs on after an error: no tick, no music.
    Timer.SetOnTimer(nullptr);
    Timer.SetEnabled(false);
    MusicaLigada = false;
    if (config_.FimAplicacao) config_.FimAplicacao(codigo);
}

TFMain::TFMain(ServicosJogo& servicos, ConfiguracaoJogo configuracao)
    : Timer(servicos.Timers),
      MPlayer(servicos.DriversMidia, servicos.Avisos),
      Aleatorio(configuracao.Semente ? configuracao.Semente : &TAleatorio::MilissegundosDoDia),
      servicos_(servicos),
      config_(std::move(configuracao)) {
    // PastaJogo is joined to the folder names as it stands, so it has to end in a separator
    // itself.
    const std::string pasta =
        config_.PastaJogo.empty() ? PastaDe(config_.CaminhoPrograma) : config_.PastaJogo;
    pastaArte_ = pasta + "arte\\";
    pastaSom_ = pasta + "som\\";
    // 67 ms gives about 15 ticks a second, the unit of the tick counts in this class.
    Timer.SetInterval(67);
    Timer.SetOnTimer([this](TMultimediaTimer&) { TimerTimer(); });
    // An error in a tick (a frame missing from a sprite file) would come back with every tick.
    Timer.AoErro = [this](const std::exception& e) { EncerraPorErro(e); };
    MPlayer.DeviceType = TMPDeviceTypes::dtSequencer;
    MPlayer.OnNotify = [this](TMediaPlayer&) { MPlayerNotify(); };
    // From here on messages for id_ reach Trata. The handler holds this, which is why the
    // destructor cancels the registration.
    id_ = servicos_.Fila.Registra([this](Mensagem& m) { Trata(m); });
    servicos_.Sistema.AnunciaJanela(Titulo, config_.TrazerParaFrente);

    // 1. The black cover while the scene loads.
    Fechando = false;
    servicos_.Dialogos.MostraCapa();
    MusicaLigada = true;
    MPlayer.Notify = false;
    // Must be true before the first CarregaSom below, or a missing file would open a message form
    // over the cover.
    PrimeiraAtivacao = true;
    // 2, 3. The display, the window over the whole screen.
    larguraTela_ = servicos_.Sistema.LarguraTela();
    alturaTela_ = servicos_.Sistema.AlturaTela();
    TelaLenta =
        !(larguraTela_ == 640 && alturaTela_ == 480 && servicos_.Sistema.ProfundidadeCores() == 8);
    EmPausa = false;
    Fase = 1;
    Vidas = 5;
    CriaPalco();
    // 5. The sounds the trees share.
    Sons = std::make_unique<TzWaveCenter>(servicos_.Som, this);
    // The centre owns the buffer; SomCresce and SomQueima are plain pointers into it and end with
    // Sons.
    SomCresce = &CarregaSom("22arvcre.wav");
    SomQueima = &CarregaSom("22fogarv.wav");
    // 6. The music, opened, not playing.
    MPlayer.FileName = CaminhoDisco::Resolve(pastaSom_ + "trilha.mid");
    ComMusica([&] { MPlayer.Open(); });

    CriaArvoresEContadores();
    CriaAtores();
    // 14.
    desativacaoInstalada_ = true;
}

TFMain::~TFMain() {
    // The handler goes first, so no tick can reach actors that are being destroyed below.
    Timer.SetOnTimer(nullptr);
    try {
        Timer.SetEnabled(false);
        if (MPlayer.Aberto()) MPlayer.Close();
    } catch (const std::exception&) {
        // Stopping the devices cannot be refused in a way the closing could act upon.
    }
    // The actors borrow the models' frames and play from the centre's buffers: they go first.
    Palco.reset();
    Sons.reset();
    ModeloBalao.reset();
    ModeloArvore.reset();
    servicos_.Sistema.RetiraJanela(Titulo);
    servicos_.Fila.Cancela(id_);
}

void TFMain::FormShow() {
    servicos_.Cursor.MostraPonteiro(false);
}

void TFMain::FormActivate() {
    if (!PrimeiraAtivacao) return;
    Protegido([&] {
        servicos_.Dialogos.FechaCapa();
        // Cleared before the modal forms below: an activation arriving while one is open returns
        // at the top instead of starting the phase twice.
        PrimeiraAtivacao = false;
        if (TelaLenta && config_.ApresentacaoOriginal)
            servicos_.Dialogos.MostraMensagem(TextoTelaLenta, "Aviso", "Ok");
        TelaLenta = false;
        MostraAvisosSom();
        IniciaFase();
    });
}

void TFMain::Mostra() {
    if (Fechando) return;
    Palco->AtualizaTodos();
    Palco->CopiaParaTela();
}

// Only shows the banner. How long it stays is up to TempoMensagem: TimerTimer hides it when the
// count reaches 0, and a count already at 0 leaves it up.
void TFMain::MostraLetreiro(const std::string& texto, int32_t x, int32_t y) {
    Letreiro->DefineTexto(texto);
    Letreiro->Left = x;
    Letreiro->Top = y;
    Letreiro->DefineVisivel(true);
}

// Starts the phase in Fase from a clean scene, for a new game, a lost life, a won phase or a
// password. Callers set Fase and Vidas beforehand; on return the timer is running, whatever its
// state was before.
void TFMain::IniciaFase() {
    // 1. The music from its start; the end of the play this stop aborts is delivered while the
    // flag is clear, so it does not start a second play.
    const bool musica = MusicaLigada;
    MusicaLigada = false;
    ComMusica([&] {
        MPlayer.Notify = false;
        MPlayer.Stop();
        MPlayer.Wait = true;
        MPlayer.Rewind();
    });
    servicos_.Fila.ProcessaMensagens();
    MusicaLigada = musica && musicaDisponivel_;
    if (MusicaLigada) {
        ComMusica([&] {
            // Notify is true only around Play, so the end of the music is what calls
            // MPlayerNotify, not the end of a stop or a rewind.
            MPlayer.Notify = true;
            MPlayer.Play();
            MPlayer.Notify = false;
        });
    }
    // 2.
    Timer.SetEnabled(false);
    FaseVencida = false;
    FimDeJogo = false;
    // A phase started from the password dialog while paused runs: it is not paused any more.
    EmPausa = false;
    // 3.
    Dirigivel->PreparaDirigivel();
    Regador->PosicionaPonto(PontoAncora, 320, Chao);
    Regador->DefineVisivel(true);
    // 4.
    if (Vidas < 0) Vidas = 5;
    // 5.
    for (TArvore* a : Arvores) a->Limpa();
    Garoto->Recomeca();
    Garoto->Agua = 10;
    // 6. A balloon hidden while bursting keeps its burst for its next launch.
    for (TBalao* b : Baloes) b->DefineVisivel(false);
    // The first balloon comes on tick 44, about 3 seconds in; AvancaBaloes draws the later
    // intervals.
    IntervaloBalao = 44;
    ContadorBalao = 0;
    ContadorQueimada = 0;
    Cobra->DefineVisivel(false);
    // 7.
    Palco->Redesenha();
    Palco->CopiaParaTela();
    // 8.
    const TFase& f = Fases[static_cast<size_t>(Fase >= 1 && Fase <= NumFases ? Fase - 1 : 0)];
    // Phase 4 reads index 3, and a number outside 1..10 reads index 0. The values are copied
    // because play changes some of them, such as Sementes and EsperaCobra, while the table stays
    // constant.
    Sementes = f.Sementes;
    MaxBaloes = f.MaxBaloes;
    VelocidadeBase = f.VelocidadeBase;
    VariacaoVelocidade = f.VariacaoVelocidade;
    TemCobra = f.TemCobra;
    EsperaCobra = f.EsperaInicialCobra;
    EsperaBaseCobra = f.EsperaBaseCobra;
    VariacaoEsperaCobra = f.VariacaoEsperaCobra;
    MaxVoltasCobra = f.MaxVoltasCobra;
    DistanciaVoltaCobra = f.DistanciaVoltaCobra;
    // 9.
    MostraLetreiro("FASE " + std::to_string(Fase), 300, 200);
    // 80 ticks of 67 ms: the banner stays a little over 5 seconds.
    TempoMensagem = 80;
    // 10.
    Timer.SetEnabled(true);
}

void TFMain::TimerTimer() {
    if (Fechando || encerrado_) return;
    // 1.
    TextoVidas->DefineTexto(std::to_string(Vidas));
    TextoSementes->DefineTexto(std::to_string(Sementes));
    TextoAgua->DefineTexto(std::to_string(Garoto->Agua));
    // 2. Ticks bunched closer than 50 ms do nothing more.
    const uint32_t agora = servicos_.Relogio.Tique();
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x00000030 it
    // gives 64.
    const uint32_t passado = agora - UltimoTick;
    // Updated for dropped ticks too, so the gap is measured from the previous arrival. With ticks
    // at 0, 40 and 80 ms, both the second and the third are dropped.
    UltimoTick = agora;
    if (passado < TempoGuarda) return;
    ++tiques_;
    // 3.
    if (TempoMensagem > 0 && --TempoMensagem == 0) Letreiro->DefineVisivel(false);
    // 4.
    Dirigivel->AvancaDirigivel();
    AvancaBaloes();
    AvancaCobra();
    // 10. The boy may handle messages (a further tick included) inside.
    Garoto->Atualiza();
    if (Fechando) return;
    if (!AvancaArvores()) return;
    QueimaArvores();
    Alcances();
    // 14. Touching the snake kills, also a boy already dying (the death starts again).
    if (Garoto->Colide(*Cobra)) Garoto->Morre();
    // 15.
    Mostra();
}

void TFMain::AvancaBaloes() {
    // 5.
    if (++ContadorBalao >= IntervaloBalao) {
        // Launches at most one balloon, the first hidden one among those the phase allows. When
        // all are in flight none is launched, and the interval still starts over.
        for (int i = 0; i < MaxBaloes && i < 10; ++i) {
            TBalao* b = Baloes[static_cast<size_t>(i)];
            if (!b->Visible) {
                b->LancaBalao(VelocidadeBase, VariacaoVelocidade, Aleatorio);
                break;
            }
        }
        ContadorBalao = 0;
        Aleatorio.Ressemeia();
        // 100 to 199 ticks, roughly 7 to 13 seconds.
        IntervaloBalao = 100 + Aleatorio.Sorteia(100);
    }
    // 6.
    for (TBalao* b : Baloes)
        if (b->Visible) b->AvancaBalao();
}

void TFMain::AvancaCobra() {
    // 7, 8, 9.
    if (TemCobra && EsperaCobra <= 0 && !Cobra->Visible) {
        Cobra->Direcao = static_cast<int16_t>(Garoto->PosX < 320 ? -1 : 1);
        // The draw excludes its limit, hence the + 1: a maximum of 2 gives 0, 1 or 2 turns.
        Cobra->Voltas = static_cast<int16_t>(Aleatorio.Sorteia(MaxVoltasCobra + 1));
        Cobra->DistanciaVolta = static_cast<int16_t>(DistanciaVoltaCobra);
        Cobra->Parte();
        // Set at the start of a crossing but counted down only while the snake is hidden, so the
        // wait really begins once it has gone.
        EsperaCobra = EsperaBaseCobra + Aleatorio.Sorteia(VariacaoEsperaCobra);
    }
    if (!Cobra->Visible && TemCobra) --EsperaCobra;
    if (Cobra->Visible) Cobra->AvancaCobra();
}

// Returns false when the game began closing during the phase's end, and the tick must then touch
// nothing more.
bool TFMain::AvancaArvores() {
    // 11. Trees and seeds.
    int naoCrescidas = 0, plantadas = 0, crescidas = 0;
    for (TArvore* a : Arvores) {
        a->AvancaArvore();
        if (a->Crescida()) {
            ++crescidas;
        } else {
            ++naoCrescidas;
            if (a->Plantada) ++plantadas;
        }
    }
    // A seed thrown in this tick is still to land: it counts until its WM_PLANTOU is handled.
    const int disponiveis =
        Sementes + plantadas + (Garoto->ComSemente ? 1 : 0) + Garoto->SementesNoAr;
    // The phase is lost once the seeds cannot cover the trees still to grow. With two unfinished
    // places, one of them planted, and no seed in bag, hand or air, 1 < 2 and the boy dies. One
    // already dying is left alone, or his death would restart every tick.
    if (disponiveis < naoCrescidas && Garoto->Atividade != atMorrendo) Garoto->Morre();
    if (crescidas == 5 && !FaseVencida) {
        // The handler sets FaseVencida before its long wait, so the ticks running inside that wait
        // do not send this again.
        servicos_.Fila.Envia(id_, Mensagem{WM_FASE_COMPLETA, 0, 0, 0});
        if (Fechando) return false;
    }
    return true;
}

void TFMain::QueimaArvores() {
    // 12. One tree a fifth of the way through each 25 ticks.
    ++ContadorQueimada;
    if (ContadorQueimada % 5 == 0) {
        // Counts 5, 10, 15, 20 and 25 test trees 1 to 5: at 15, n is 3 and Arvores[2] is tested.
        // Each tree thus gets one test in 25 ticks, and a balloon can pass over it between two of
        // them.
        const int n = ContadorQueimada / 5;
        if (n >= 1 && n <= 5) {
            TArvore* a = Arvores[static_cast<size_t>(n - 1)];
            for (int i = 0; i < MaxBaloes && i < 10; ++i) {
                TBalao* b = Baloes[static_cast<size_t>(i)];
                if (b->Visible && a->Colide(*b)) {
                    a->PegaFogo();
                    b->Estoura();
                }
            }
        }
    }
    if (ContadorQueimada >= 25) ContadorQueimada = 0;
}

void TFMain::Alcances() {
    // 13. The props within the boy's reach.
    Garoto->AlcancaRegador = false;
    Garoto->AlcancaSaco = false;
    const int32_t xGaroto = Garoto->AchaPonto(PontoAncora).X;
    if (Garoto->Colide(*Regador)) {
        const int32_t xRegador = Regador->AchaPonto(PontoAncora).X;
        // Touching the can is not enough: the boy must face it. At equal x neither side holds, and
        // it is out of reach.
        Garoto->AlcancaRegador = (Garoto->Direcao > 0 && xGaroto < xRegador) ||
                                 (Garoto->Direcao < 0 && xGaroto > xRegador);
    }
    Garoto->AlcancaSaco = Garoto->Colide(*Saco) && Garoto->Direcao < 0 && Sementes > 0;
}

// Returns 1 to 5, or 0 when no place is near, so callers subtract 1 to index Arvores. The distance
// is taken from a point 30 pixels ahead of the boy: at 200 facing right he aims at 230, so a place
// at 270 (40 away) counts and one at 285 (55 away) does not. On a tie the lower index wins.
int TFMain::ArvoreMaisProxima() const {
    const int32_t x = Garoto->AchaPonto(PontoAncora).X + (Garoto->Direcao > 0 ? 30 : -30);
    int melhor = 0;
    int64_t distancia = 0;
    for (int i = 0; i < 5; ++i) {
        const int64_t d =
            std::abs(int64_t{Arvores[static_cast<size_t>(i)]->AchaPonto(PontoAncora).X} - x);
        if (melhor == 0 || d < distancia) {
            melhor = i + 1;
            distancia = d;
        }
    }
    return distancia <= 50 ? melhor : 0;
}

void TFMain::Trata(Mensagem& m) {
    if (Fechando || encerrado_) return;
    Protegido([&] {
        switch (m.Msg) {
            case WM_PEGOU_REGADOR:
                Regador->DefineVisivel(false);
                break;
            case WM_SOLTOU_REGADOR: {
                Regador->DefineVisivel(true);
                const int32_t x = Garoto->AchaPonto(PontoAncora).X;
                // The can lands 40 pixels ahead of the boy but stays within 40..565: dropped at x
                // 540 facing right it goes to 565, not 580, and at 60 facing left to 40, not 20.
                if (Garoto->Direcao > 0) {
                    Regador->DefineEspelhado(false);
                    Regador->PosicionaPonto(PontoAncora, std::min(x + 40, 565), Chao);
                } else {
                    Regador->DefineEspelhado(true);
                    Regador->PosicionaPonto(PontoAncora, std::max(x - 40, 40), Chao);
                }
                break;
            }
            case WM_REGOU: {
                const int a = ArvoreMaisProxima();
                if (a != 0 && Arvores[static_cast<size_t>(a - 1)]->Plantada)
                    Arvores[static_cast<size_t>(a - 1)]->Regada = true;
                break;
            }
            case WM_PLANTOU: {
                if (Garoto->SementesNoAr > 0) --Garoto->SementesNoAr;
                // A seed thrown where no place is near is lost.
                const int a = ArvoreMaisProxima();
                if (a != 0) Arvores[static_cast<size_t>(a - 1)]->Plantada = true;
                break;
            }
            case WM_SOPROU:
                for (TBalao* b : Baloes)
                    if (b->Visible) b->Empurra(Garoto->AchaPonto(PontoAncora), 1);
                break;
            case WM_PEGOU_SEMENTE:
                // Only the bag's count; AvancaArvores adds a seed in the boy's hand or in the air
                // separately.
                --Sementes;
                break;
            case WM_MORREU:
                ComMusica([&] { MPlayer.Stop(); });
                Timer.SetEnabled(false);
                --Vidas;
                // Zero lives still plays, so a game begun with 5 ends at the sixth death. The
                // timer then stays off until a new phase is started, and IniciaFase turns the
                // negative count back into 5.
                if (Vidas < 0) {
                    FimDeJogo = true;
                    EsperaProcessando(500);
                    if (Fechando) return;
                    MostraLetreiro("FIM DE JOGO", 270, Letreiro->Top);
                    Mostra();
                } else {
                    IniciaFase();
                }
                break;
            case WM_FASE_COMPLETA:
                FaseVencida = true;
                MostraLetreiro("PARABÉNS!!", 220, 150);
                for (int i = 0; i < MaxBaloes && i < 10; ++i) {
                    TBalao* b = Baloes[static_cast<size_t>(i)];
                    if (b->Visible && b->Estourando == 0) b->Estoura();
                }
                // The scene goes on moving: the ticks come inside the wait.
                EsperaProcessando(5000);
                // After the tenth phase the game goes round to the first, keeping the lives left.
                Fase = static_cast<int16_t>(Fase >= NumFases ? 1 : Fase + 1);
                if (!Fechando) IniciaFase();
                break;
            case WM_QUERYNEWPALETTE:
                Palco->AplicaPaleta();
                break;
            default:
                break;
        }
    });
}

// Pauses only a running game: with the timer already stopped and no pause on, as after the end of
// the game, it merely redraws.
void TFMain::AlternaPausa() {
    if (EmPausa) {
        EmPausa = false;
        Timer.SetEnabled(true);
        Letreiro->DefineVisivel(false);
    } else if (Timer.Enabled()) {
        Timer.SetEnabled(false);
        EmPausa = true;
        MostraLetreiro("PAUSA", 310, Letreiro->Top);
        // The banner stays for the whole pause: a tick posted before it must not count a
        // phase's banner time down and hide it.
        TempoMensagem = 0;
    }
    Mostra();
}

// Losing the window's activation can only begin a pause; without the test it would end one already
// on.
void TFMain::PausaAoDesativar() {
    if (!EmPausa) AlternaPausa();
}

void TFMain::PintaPreto() {
    if (larguraTela_ <= 0 || alturaTela_ <= 0) return;
    // One byte per pixel, all index 0, so a table with a single colour is enough for the whole
    // screen.
    std::vector<uint8_t> preto(static_cast<size_t>(larguraTela_) * alturaTela_, 0);
    const CorTabela cor{};
    servicos_.Host.Transfere(
        ImagemIndexada{preto.data(), larguraTela_, larguraTela_, alturaTela_, &cor, 1}, 0, 0,
        larguraTela_, alturaTela_, 0, 0);
    servicos_.Host.Apresenta();
}

void TFMain::MostraAjuda() {
    const bool ligado = Timer.Enabled();
    Timer.SetEnabled(false);
    PintaPreto();
    servicos_.Dialogos.Ajuda();
    // PintaPreto drew with a colour table of its own, so the stage's palette is applied again
    // before the scene is redrawn.
    Palco->AplicaPaleta();
    Palco->Redesenha();
    Palco->CopiaParaTela();
    Timer.SetEnabled(ligado);
}

void TFMain::PedeSenha() {
    const bool ligado = Timer.Enabled();
    Timer.SetEnabled(false);
    // The dialog opens with the current phase's password. Fase must be 1..10 here, as this index
    // has no fallback like the one in IniciaFase.
    std::string texto = Fases[static_cast<size_t>(Fase - 1)].Senha;
    const int r = servicos_.Dialogos.Senha(texto);
    if (Fechando) return;
    if (r == 1) {
        const PedidoSenha p = ConfereSenha(texto);
        if (p.palavra == PedidoSenha::Palavra::Aeronave)
            Dirigivel->EsperaDirigivel = 100;
        else if (const int32_t intervalo = IntervaloDaPalavra(p.palavra); intervalo > 0)
            Timer.SetInterval(intervalo);
        // A speed word or a wrong password leaves the phase alone and the timer as it was, so a
        // paused game stays paused. An interval set by a word outlasts the phase, since IniciaFase
        // does not touch it.
        if (p.fase != 0) {
            Fase = static_cast<int16_t>(p.fase);
            Vidas = 5;
            IniciaFase();
        } else {
            Timer.SetEnabled(ligado);
        }
    } else if (r == 3) {
        Fase = 1;
        Vidas = 5;
        IniciaFase();
    } else {
        Timer.SetEnabled(ligado);
    }
}

// One command at a time, the first match winning: with up and left both held the boy gets the
// jump.
void TFMain::AtualizaComando() {
    const EstadoTeclado& t = servicos_.Teclado;
    uint8_t c = cmdNenhum;
    if (t.TeclaAbaixada(vk::VK_UP))
        c = cmdPulo;
    else if (t.TeclaAbaixada(vk::VK_LEFT))
        c = cmdEsquerda;
    else if (t.TeclaAbaixada(vk::VK_RIGHT))
        c = cmdDireita;
    else if (t.TeclaAbaixada(vk::VK_SPACE))
        c = cmdAcao;
    else if (t.TeclaAbaixada(vk::VK_CONTROL))
        c = cmdPegaSolta;
    Garoto->DefineComando(c);
}

// Handles messages at least once, even for 0 ms. Ticks and other handlers run inside, so a phase
// may have changed or the closing begun by the time it returns.
void TFMain::EsperaProcessando(uint32_t ms) {
    const uint32_t inicio = servicos_.Relogio.Tique();
    for (;;) {
        servicos_.Fila.ProcessaMensagens();
        if (servicos_.Relogio.Tique() - inicio >= ms) break;
        // A short sleep between the rounds keeps the wait from spinning a whole core.
        servicos_.Relogio.Dorme(5);
    }
}

// Loops the music: a play that finished or was aborted starts again after half a second, and other
// outcomes are ignored. A cleared MusicaLigada breaks the loop, which IniciaFase uses while it
// stops the player.
void TFMain::MPlayerNotify() {
    if (!MusicaLigada || Fechando || encerrado_) return;
    const TMPNotifyValues v = MPlayer.NotifyValue();
    if (v != TMPNotifyValues::nvSuccessful && v != TMPNotifyValues::nvAborted) return;
    EsperaProcessando(500);
    // The wait may have turned the music off or begun the closing.
    if (!MusicaLigada || Fechando || encerrado_) return;
    ComMusica([&] {
        MPlayer.Notify = true;
        MPlayer.Play();
        MPlayer.Notify = false;
    });
}

}  // namespace tz
