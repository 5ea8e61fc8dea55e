#include "title/shell/FormPrincipal.h"

#include <exception>

#include "base/HostPalco.h"
#include "base/Relogio.h"
#include "engine/TzBox.h"
#include "platform/Dialogos.h"
#include "platform/EsperaJanela.h"
#include "platform/OpcoesPrograma.h"
#include "platform/ServicoCursor.h"
#include "platform/Sistema.h"
#include "platform/Teclado.h"
#include "title/context/JanelaVolume.h"
#include "title/context/Jogos.h"
#include "title/context/MensagensTela.h"
#include "title/screens/TelaBase.h"
#include "title/shell/FabricaTelas.h"

namespace tz {

using namespace mensagens;

namespace {

constexpr const char* TextoCores =
    "Esse programa não funciona com 256 cores (8 bits). Você deve alterar o modo de vídeo para "
    "High Color (16 bits) ou True Color (24 bits). Para visualização em tela cheia, o modo de "
    "vídeo deve estar configurado para 640 x 480 pixels.";
// The reminder the window posts itself to handle the screen changes that waited.
constexpr uint32_t WM_TELAS_ADIADAS = WM_USER + 200;

// The messages that build, replace or free the screen.
bool TrocaDeTela(uint32_t msg) {
    return AchaTelaDaMensagem(msg) != nullptr || msg == WM_SORTEIA_QUARTO || msg == WM_CLOSE;
}

constexpr const char* TextoResolucao =
    "Esse programa foi concebido para uma resolução de 640 x 480 pixels. Para visualizá-lo em "
    "tela cheia, reconfigure o modo de vídeo de seu computador. ";

}  // namespace

bool TfPrincipal::InstanciaUnica(Sistema& sistema) {
    // A refused mutex is taken to mean that the program is already running: its window is brought
    // forward, and false tells the caller not to go on.
    if (sistema.CriaMutex(NomeMutex)) return true;
    sistema.TrazParaFrente(TituloAplicacao);
    return false;
}

template <class F>
void TfPrincipal::Protegido(F&& f) {
    if (terminado_) return;
    ++profundidade_;
    try {
        f();
    } catch (const std::exception& e) {
        EncerraPorErro(e);
    }
    --profundidade_;
    AvisaAdiadas();
}

bool TfPrincipal::EmRepouso() const {
    return profundidade_ == 0 && !(Info && Info->Palco->EmUso());
}

void TfPrincipal::AvisaAdiadas() {
    if (adiadas_.empty() || avisoPostado_ || terminado_ || !EmRepouso()) return;
    avisoPostado_ = true;
    servicos_.Fila.Posta(id_, Mensagem{WM_TELAS_ADIADAS, 0, 0, 0});
}

void TfPrincipal::TrataAdiadas() {
    while (!adiadas_.empty() && !terminado_ && EmRepouso()) {
        const Mensagem m = adiadas_.front();
        adiadas_.pop_front();
        // Once closing has begun no screen is built again (the game wait goes on handling
        // messages, and a screen may have posted one just before).
        if (fechando_ && m.Msg != WM_CLOSE) continue;
        Protegido([&] { TrocaTela(m); });
    }
}

void TfPrincipal::EncerraPorErro(const std::exception& e) {
    // FimPrograma: the message has been shown; the program is on its way out.
    if (dynamic_cast<const FimPrograma*>(&e) == nullptr)
        servicos_.Dialogos.Mensagem(e.what(), "Encerrar", "Erro");
    Termina(SaidaErro);
}

TfPrincipal::TfPrincipal(ServicosTitulo& servicos, ConfiguracaoPrincipal configuracao)
    : servicos_(servicos), config_(std::move(configuracao)) {
    id_ = servicos_.Fila.Registra([this](Mensagem& m) { Trata(m); });
    servicos_.Sistema.AnunciaJanela(TituloAplicacao, config_.TrazerParaFrente);
    larguraTela_ = servicos_.Sistema.LarguraTela();
    alturaTela_ = servicos_.Sistema.AlturaTela();

    if (!ComArgumentos()) {
        if (servicos_.Sistema.ProfundidadeCores() < 15) {
            servicos_.Dialogos.Mensagem(TextoCores, "Encerrar", "Aviso");
            Termina(SaidaErro);
            return;
        }
        if (config_.ApresentacaoOriginal &&
            (larguraTela_ != LarguraPalco || alturaTela_ != AlturaPalco))
            servicos_.Dialogos.Mensagem(TextoResolucao, "Ok", "Aviso");
    }
    RemoveTela();
    if (config_.CriaJanelaVolume) frm_Mixer = config_.CriaJanelaVolume();
    try {
        Info = std::make_unique<TInfo>(config_.CaminhoPrograma, servicos_, id_, larguraTela_,
                                       alturaTela_, config_.PastaDisco);
    } catch (const FimPeloUsuario&) {
        Termina(SaidaNormal);
        return;
    } catch (const FimPrograma&) {
        Termina(SaidaErro);
        return;
    }
    // Asked by a screen that has shown an error ending the program.
    Info->AoEncerrar = [this] { Termina(SaidaErro); };
    // The parents' limit, at start and whenever the preferences change it.
    Info->AoMudarVolumeMaximo = [this] {
        if (frm_Mixer)
            Info->Volume =
                static_cast<int16_t>(frm_Mixer->DefineVolumeMaximo(Info->VolumeMaximo, 10));
    };
    Info->AoMudarVolumeMaximo();
    // The stage's objects are no longer in use: a screen change that waited may go on.
    Info->Palco->AoLiberar = [this] { AvisaAdiadas(); };
}

TfPrincipal::~TfPrincipal() {
    if (Info) Info->Palco->AoLiberar = nullptr;
    // The screen draws on the context's stage: it goes first.
    tela_.reset();
    descartadas_.clear();
    frm_Mixer.reset();
    Info.reset();
    servicos_.Sistema.RetiraJanela(TituloAplicacao);
    servicos_.Fila.Cancela(id_);
}

void TfPrincipal::Termina(int codigo) {
    // Only the first end counts: a close that runs on after an error stays a failure.
    if (terminado_) return;
    terminado_ = true;
    codigoSaida_ = codigo;
    if (config_.FimAplicacao) config_.FimAplicacao(codigo);
}

void TfPrincipal::FormShow() {
    // Centres the stage on the screen: one of 640 x 480 on a screen of 800 x 600 starts at 80, 60.
    if (Info)
        Info->Palco->SetBounds((larguraTela_ - LarguraPalco) / 2, (alturaTela_ - AlturaPalco) / 2,
                               LarguraPalco, AlturaPalco);
}

void TfPrincipal::FormActivate() {
    // The rest runs once, at the first activation with a working context. The first screen is
    // posted, not built here, so it takes the same path through Trata as later ones.
    if (!primeiraAtivacao_ || terminado_ || !Info) return;
    if (frm_Mixer) Info->Volume = static_cast<int16_t>(frm_Mixer->NivelVolume(10));
    Info->CanalKaraoke = false;
    if (frm_Mixer) frm_Mixer->BalancoCentro();
    primeiraAtivacao_ = false;
    if (!ComArgumentos())
        servicos_.Fila.Posta(id_, Mensagem{WM_ABERTURA, 0, 0, 0});
    else
        servicos_.Fila.Posta(id_, Mensagem{WM_QUARTO, SorteiaQuarto(), 0, 0});
}

void TfPrincipal::Ativada() {
    Protegido([&] {
        // On a later activation the stage has to be painted again; FormActivate then returns at
        // once. At the first one there is no screen to repaint yet.
        if (!primeiraAtivacao_ && Info) {
            Info->Palco->AplicaPaleta();
            Info->Palco->Redesenha();
            Info->Palco->CopiaParaTela();
        }
        FormActivate();
    });
}

bool TfPrincipal::PodeFechar() {
    // The first request is answered with false and a posted WM_CLOSE. FormClose then runs from the
    // queue, and once Termina has been called a further request gets true.
    if (terminado_) return true;
    // The window closes through the program's own close, which may still start a game.
    servicos_.Fila.Posta(id_, Mensagem{WM_CLOSE, 0, 0, 0});
    return false;
}

int64_t TfPrincipal::SorteiaQuarto() const {
    // The remainder 0, 1 or 2 less one gives the view: a tick of 1001 leaves 2, so view 1. The
    // cast comes before the subtraction, so that remainder 0 gives -1 even if the tick is
    // unsigned.
    return static_cast<int64_t>(servicos_.Relogio.Tique() % 3) - 1;
}

void TfPrincipal::RemoveTela() {
    if (Info) servicos_.Cursor.DefineCursorAplicacao(cursores::crHourGlass);
    tela_.reset();
    // The stage is clear now: the screens set aside can no longer clear a live one's objects.
    descartadas_.clear();
}

void TfPrincipal::ColocaTela(std::unique_ptr<tTelaBase> tela) {
    if (tela && tela_) {
        servicos_.Dialogos.Mensagem("Tela não foi removida", "Encerrar", "Erro interno");
        // Freeing it now would clear the stage under the new screen, whose objects lie on it
        // beside its own: it is set aside until the stage is cleared.
        descartadas_.push_back(std::move(tela_));
    }
    tela_ = std::move(tela);
}

void TfPrincipal::ConstroiTela(uint32_t msg, int64_t wParam) {
    if (!config_.Telas.Cria) return;
    std::unique_ptr<tTelaBase> tela = config_.Telas.Cria(*Info, msg, wParam);
    if (!tela) return;
    // The move empties `tela`, so the screen is started through tela_.
    ColocaTela(std::move(tela));
    tela_->Inicia();
}

void TfPrincipal::Trata(Mensagem& m) {
    if (terminado_) return;
    if (m.Msg == WM_TELAS_ADIADAS) {
        avisoPostado_ = false;
        TrataAdiadas();
        // Still busy (the reminder came inside a pump): the next rest posts it again.
        AvisaAdiadas();
        return;
    }
    // Once closing has begun no screen is built again (the game wait goes on handling
    // messages, and a screen may have posted one just before).
    if (fechando_ && m.Msg != WM_CLOSE) return;
    if (TrocaDeTela(m.Msg)) {
        // Behind those that wait already, in the order they came.
        adiadas_.push_back(m);
        TrataAdiadas();
        return;
    }
    Protegido([&] {
        const int64_t w = m.WParam;
        switch (m.Msg) {
            case WM_CANAL_KARAOKE:
                CanalKaraoke();
                break;
            case WM_CHAR:
                FormKeyPress(std::string(1, static_cast<char>(w & 0xFF)));
                break;
            case WM_KEYUP:
                FormKeyUp(static_cast<uint16_t>(w));
                break;
            default:
                break;
        }
    });
}

void TfPrincipal::TrocaTela(const Mensagem& m) {
    if (const TelaDaMensagem* t = AchaTelaDaMensagem(m.Msg)) {
        RemoveTela();
        if (t->DefineContexto(*Info, m)) ConstroiTela(m.Msg, m.WParam);
        return;
    }
    if (m.Msg == WM_SORTEIA_QUARTO) {
        RemoveTela();
        servicos_.Fila.Posta(id_, Mensagem{WM_QUARTO, SorteiaQuarto(), 0, 0});
    } else if (m.Msg == WM_CLOSE && !fechando_) {
        FormClose();
    }
}

void TfPrincipal::CanalKaraoke() {
    // The flag flips even without a mixer. When it goes off the balance returns to the centre;
    // when it goes on the balance moves to one end, and InverteCanais chooses which.
    Info->CanalKaraoke = !Info->CanalKaraoke;
    if (!frm_Mixer) return;
    if (!Info->CanalKaraoke)
        frm_Mixer->BalancoCentro();
    else if (Info->InverteCanais)
        frm_Mixer->BalancoMinimo();
    else
        frm_Mixer->BalancoMaximo();
}

void TfPrincipal::Caractere(const std::string& caractere) {
    Protegido([&] { FormKeyPress(caractere); });
}

void TfPrincipal::TeclaAbaixo(uint16_t tecla, uint32_t shift) {
    Protegido([&] { FormKeyDown(tecla, shift); });
}

void TfPrincipal::TeclaAcima(uint16_t tecla, uint32_t) {
    Protegido([&] { FormKeyUp(tecla); });
}

void TfPrincipal::BotaoAbaixo(int botao) {
    Protegido([&] {
        if (tela_) tela_->MousePressionado(botao);
    });
}

void TfPrincipal::FormKeyPress(const std::string& c) {
    if (!Info) return;
    // Help decides which key goes back: Backspace leaves the other screens, Esc leaves help alone.
    const bool ajuda = tela_ && tela_->EhAjuda();
    if (c == "+" || c == "=") {
        // Without a mixer the volume keys do nothing, and the screen is not told of a change
        // either.
        if (!frm_Mixer) return;
        Info->Volume = static_cast<int16_t>(frm_Mixer->AumentaVolume(10));
        if (tela_) tela_->AoAumentarVolume();
    } else if (c == "-" || c == "_") {
        if (!frm_Mixer) return;
        Info->Volume = static_cast<int16_t>(frm_Mixer->DiminuiVolume(10));
        if (tela_) tela_->AoDiminuirVolume();
    } else if (c == "\b") {
        if (tela_ && !ajuda) tela_->Volta();
    } else if (c == "\x1b") {
        if (tela_ && ajuda) tela_->Volta();
    }
}

void TfPrincipal::FormKeyDown(uint16_t tecla, uint32_t shift) {
    if (!Info) return;
    if (tela_ && tela_->EhAbertura()) return;
    TzBox& palco = *Info->Palco;
    if (tecla == vk::VK_TAB)
        palco.VaiParaAlvo((shift & teclas::ssShift) != 0);
    else if (tecla == vk::VK_RETURN || tecla == vk::VK_SPACE)
        palco.ClicaAlvo();
}

void TfPrincipal::FormKeyUp(uint16_t tecla) {
    if (!Info) return;
    // The opening screen ignores these keys altogether, help, brightness and the volume window
    // included.
    if (tela_ && tela_->EhAbertura()) return;
    const bool ajuda = tela_ && tela_->EhAjuda();
    TzBox& palco = *Info->Palco;
    const int16_t brilho = palco.Paleta.Brilho();
    switch (tecla) {
        case vk::VK_LEFT:
            if (tela_) tela_->Recua();
            break;
        case vk::VK_RIGHT:
            if (tela_) tela_->Avanca();
            break;
        case vk::VK_F1:
            if (!ajuda) servicos_.Fila.Posta(id_, Mensagem{WM_AJUDA, 0, 0, 0});
            break;
        case vk::VK_F3:
            // From 0, steps of 10 end at -50: -40 still passes the test, -50 no longer does. F4
            // mirrors this up to 50.
            Brilho(brilho > -49 ? static_cast<int16_t>(brilho - 10) : brilho);
            break;
        case vk::VK_F4:
            Brilho(brilho < 49 ? static_cast<int16_t>(brilho + 10) : brilho);
            break;
        case vk::VK_F5:
            Brilho(0);
            break;
        case vk::VK_F10:
            // Hints stay off only while the modal volume window is open.
            palco.AtivaDicas(false);
            if (frm_Mixer) frm_Mixer->MostraModal();
            palco.AtivaDicas(true);
            break;
        default:
            break;
    }
}

void TfPrincipal::Brilho(int16_t valor) {
    TzBox& palco = *Info->Palco;
    palco.Paleta.DefineBrilho(valor);
    palco.AplicaPaleta();
    palco.Redesenha();
    palco.CopiaParaTela();
}

void TfPrincipal::FormClose() {
    fechando_ = true;
    if (Info) {
        Info->Palco->AtivaDicas(false);
        // The game chosen starts first: one that is not on the disc, or cannot be started,
        // leaves the room view as it is.
        std::string titulo;
        const ResultadoExecucao jogo = IniciaJogo(titulo);
        if (!jogo.Sucesso()) {
            const bool ausente = jogo.Codigo == execucao::ArquivoNaoEncontrado ||
                                 jogo.Codigo == execucao::CaminhoNaoEncontrado;
            FicaNoQuarto(ausente ? TextoJogoAusente : TextoJogoNaoAbriu, false);
            return;
        }
        RemoveTela();
        Info->Palco->AtivaDicas(false);
        // The whole window black before the game covers it.
        if (larguraTela_ > 0 && alturaTela_ > 0) {
            std::vector<uint8_t> preto(static_cast<size_t>(larguraTela_) * alturaTela_, 0);
            const CorTabela cor{};
            servicos_.Host.Transfere(
                ImagemIndexada{preto.data(), larguraTela_, larguraTela_, alturaTela_, &cor, 1}, 0,
                0, larguraTela_, alturaTela_, 0, 0);
            servicos_.Host.Apresenta();
        }
        // A game whose process ends before its window shows has not opened either.
        if (!titulo.empty() && EsperaJanela(servicos_.Sistema, servicos_.Fila, servicos_.Relogio,
                                            titulo, jogo.Processo) == FimEspera::ProcessoTerminou) {
            FicaNoQuarto(TextoJogoNaoAbriu, true);
            return;
        }
    }
    Termina(SaidaNormal);
}

void TfPrincipal::FicaNoQuarto(const char* texto, bool refazQuarto) {
    fechando_ = false;
    Info->Jogo = 0;
    servicos_.Cursor.DefineCursorAplicacao(cursores::crDefault);
    servicos_.Dialogos.Mensagem(texto, "Ok", "Aviso");
    if (refazQuarto)
        servicos_.Fila.Posta(id_, Mensagem{WM_QUARTO, Info->Quarto, 0, 0});
    else
        Info->Palco->AtivaDicas(true);
}

ResultadoExecucao TfPrincipal::IniciaJogo(std::string& titulo) {
    // The games lie beside this program, which may read its disc elsewhere.
    const size_t barra = config_.CaminhoPrograma.find_last_of("/\\");
    const std::string pasta =
        barra == std::string::npos ? std::string() : config_.CaminhoPrograma.substr(0, barra + 1);
    std::string programa;
    if (Info->Jogo == 1) {
        programa = pasta + "Jogo1\\balunze.exe";
        titulo = "Balunzé, balunzé";
    } else if (Info->Jogo == 2) {
        programa = pasta + "Jogo2\\trolero.exe";
        titulo = "Trolerô";
    } else {
        return ResultadoExecucao{execucao::Sucesso, 0};
    }
    // The game gets this program's path and "@" as two arguments, so that it can start the
    // title again with a room view when it ends; both read the same disc.
    const std::string& disco = config_.PastaDisco;
    std::vector<std::string> volta = OpcoesPrograma::ComDisco(disco, {"@"});
    volta.insert(volta.begin(), config_.CaminhoPrograma);
    return servicos_.Sistema.Executa(programa, OpcoesPrograma::ComDisco(disco, std::move(volta)));
}

}  // namespace tz
