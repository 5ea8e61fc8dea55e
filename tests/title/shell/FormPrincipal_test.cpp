/*
 * Drives the main window on the null backends with screens and a volume window that write their
 * calls into one shared log. The fixture prepares settings and backgrounds, its factory turns
 * screen messages into named fakes, and Inicia takes the window through construction, showing,
 * activation and the first delivery of the queue. Tests then send keys, clicks or messages and
 * compare the log, the window's Info, the dialogs shown and the exit codes. Messages that are
 * posted take effect when the queue is delivered, so many checks depend on how many rounds have
 * run.
 */
#include "title/shell/FormPrincipal.h"

#include <gtest/gtest.h>

#include "AmbienteTitulo.h"
#include "engine/TzBox.h"
#include "platform/Teclado.h"
#include "platform/null/RegistroNulo.h"
#include "platform/qt/RegistroQt.h"
#include "title/context/JanelaVolume.h"
#include "title/context/MensagensTela.h"
#include "title/screens/TelaBase.h"

namespace tz::teste {
namespace {

using namespace mensagens;
using Log = std::vector<std::string>;

// A screen that notes the operations the main window calls on it.
class TelaFalsa : public tTelaBase {
  public:
    // The log is the fixture's own, held by reference: calls to different screens land in one list
    // in the order they happen, and the list must outlive the screens.
    TelaFalsa(TInfo& info, std::string nome, Log& log)
        : tTelaBase(info), Nome(std::move(nome)), log_(log) {}
    void Avanca() override { log_.push_back(Nome + ".Avanca"); }
    void Recua() override { log_.push_back(Nome + ".Recua"); }
    void Volta() override { log_.push_back(Nome + ".Volta"); }
    void AoAumentarVolume() override { log_.push_back(Nome + ".AoAumentarVolume"); }
    void AoDiminuirVolume() override { log_.push_back(Nome + ".AoDiminuirVolume"); }
    void MousePressionado(int b) override { log_.push_back(Nome + ".Mouse" + std::to_string(b)); }
    void Inicia() override { log_.push_back(Nome + ".Inicia"); }
    // The name decides the kind of screen: the key rules for help and for the opening depend on
    // these two answers, so renaming a screen in the factory changes what TeclasConformeATela
    // sees.
    bool EhAjuda() const override { return Nome == "ajuda"; }
    bool EhAbertura() const override { return Nome == "abertura"; }
    const std::string Nome;

  private:
    Log& log_;
};

// A screen whose operations fail: Avanca with an error of the program, Recua with a message
// that ends it; its two hot spots (x 0-99 and 200-299) fail the same ways when clicked.
class TelaQueFalha : public tTelaBase {
  public:
    explicit TelaQueFalha(TInfo& info) : tTelaBase(info) {
        // The hot spots call the same overrides as the arrow keys, so a key and a click meet the
        // same failure and differ in the path the error takes back.
        CriaSpriteVazio(
            erro_, 0, 0, 100, 100, 0, [this](TzObjetoGrafico&) { Avanca(); }, "", 0, 0);
        CriaSpriteVazio(
            fim_, 200, 0, 100, 100, 0, [this](TzObjetoGrafico&) { Recua(); }, "", 0, 0);
    }
    void Avanca() override { throw ErroUso("a tela falhou"); }
    void Recua() override { EncerraComMensagem("Erro na leitura do arquivo x.", "Erro"); }

  private:
    tSpriteVazio* erro_ = nullptr;
    tSpriteVazio* fim_ = nullptr;
};

// A volume window over the fixture's own level, held by reference so that a test can set it
// between two keys. The window is created while TfPrincipal is still being constructed, before the
// fixture can fill in info. That is why info_ refers to the fixture's pointer instead of copying
// it, which would keep the value from before the start. It is read when the window is shown, and
// must be set by then.
class VolumeFalso : public JanelaVolume {
  public:
    VolumeFalso(int& nivel, Log& log, const TInfo* const& info)
        : nivel_(nivel), log_(log), info_(info) {}
    int NivelVolume(int) override { return nivel_; }
    int AumentaVolume(int) override { return nivel_ = std::min(nivel_ + 1, 10); }
    int DiminuiVolume(int) override { return nivel_ = std::max(nivel_ - 1, 0); }
    void BalancoMaximo() override { log_.push_back("BalancoMaximo"); }
    void BalancoMinimo() override { log_.push_back("BalancoMinimo"); }
    void BalancoCentro() override { log_.push_back("BalancoCentro"); }
    // The limit can lower the level but not raise it: level 4 under a limit of 3 becomes 3, and a
    // later limit of 8 leaves it at 3.
    int DefineVolumeMaximo(int nivel, int) override {
        log_.push_back("DefineVolumeMaximo " + std::to_string(nivel));
        return nivel_ = std::min(nivel_, nivel);
    }
    void MostraModal() override {
        log_.push_back(std::string("MostraModal, dicas ") +
                       (info_->Palco->DicasAtivas() ? "ligadas" : "desligadas"));
    }

  private:
    int& nivel_;
    Log& log_;
    const TInfo* const& info_;
};

// The main window is declared last and so destroyed first, while the services, the log and the
// level that it and its screens refer to are still there. Keep new members that the window uses
// above f.
struct Principal : ::testing::Test {
    AmbienteTitulo a;
    Log log;
    std::vector<int> codigos;  // handed to FimAplicacao
    int nivel = 4;
    const TInfo* info = nullptr;
    std::unique_ptr<TfPrincipal> f;

    // With settings already in the store the program starts without asking for preferences; an
    // environment without them opens the dialog, as PrimeiraExecucaoCanceladaTerminaAntesDoPalco
    // shows. The list of backgrounds has none for the credits, and that gap is what makes
    // WM_CREDITOS end the program.
    Principal() {
        a.Configura(0, false, a.Programas);
        for (const char* fundo : {"AB/ABA_bg00.bmp", "GE/GEE_bg00.bmp", "GE/GEF_bg00.bmp",
                                  "GE/GEG_bg00.bmp", "AJ/AJC_bg00.bmp", "FI/FIC_bg00.bmp"})
            a.Fundo(fundo);
    }

    ConfiguracaoPrincipal Config(std::vector<std::string> args = {}) {
        ConfiguracaoPrincipal c;
        c.CaminhoPrograma = a.Programa;
        c.Argumentos = std::move(args);
        c.FimAplicacao = [this](int codigo) {
            log.push_back("FimAplicacao");
            codigos.push_back(codigo);
        };
        c.CriaJanelaVolume = [this] { return std::make_unique<VolumeFalso>(nivel, log, info); };
        // Any w other than -1 and 0 is named "direita" here. So when MensagensDeTela expects no
        // screen for WM_QUARTO 5, it is the main window that must turn the value away. Messages
        // without a name, such as WM_FILME, give null, which leaves the window with no current
        // screen but with its Info already updated.
        c.Telas.Cria = [this](TInfo& i, uint32_t msg, int64_t w) -> std::unique_ptr<tTelaBase> {
            const char* nome = nullptr;
            if (msg == WM_QUARTO) nome = w == -1 ? "esquerda" : w == 0 ? "meio" : "direita";
            if (msg == WM_ABERTURA) nome = "abertura";
            if (msg == WM_AJUDA) nome = "ajuda";
            if (msg == WM_CREDITOS) nome = "creditos";
            if (msg == WM_SAIDA) nome = "saida";
            if (nome == nullptr) return nullptr;
            return std::make_unique<TelaFalsa>(i, nome, log);
        };
        return c;
    }

    // Activation posts the message of the first screen and the delivery builds it; the log is
    // cleared last, so tests see just what follows the start. The assignment builds the new window
    // before it destroys an old one, so a test that starts several resets f between them.
    void Inicia(std::vector<std::string> args = {}) {
        f = std::make_unique<TfPrincipal>(a.Servicos, Config(std::move(args)));
        info = f->Info.get();
        f->FormShow();
        f->Ativada();
        a.Fila.ProcessaMensagens();
        log.clear();
    }
    // Runs one round of the queue. A message posted by a handler during that round may still be
    // waiting afterwards, as the room draw shows.
    void Posta(uint32_t msg, int64_t w = 0) {
        a.Fila.Posta(f->Id(), Mensagem{msg, w, 0, 0});
        a.Fila.ProcessaMensagens();
    }
    // The cast is unchecked: call this only while the current screen is a TelaFalsa or there is
    // none, not after placing a TelaQueFalha.
    std::string Tela() const {
        return f->TelaAtual() ? static_cast<const TelaFalsa*>(f->TelaAtual())->Nome : "";
    }
};

TEST_F(Principal, SemArgumentosAAberturaComArgumentoUmaVistaPeloTique) {
    a.Relogio.Avanca(5);
    f = std::make_unique<TfPrincipal>(a.Servicos, Config());
    info = f->Info.get();
    f->Ativada();
    EXPECT_EQ(log, (Log{"DefineVolumeMaximo 10", "BalancoCentro"})) << "no limit set";
    a.Fila.ProcessaMensagens();
    EXPECT_EQ(Tela(), "abertura");
    EXPECT_EQ(log.back(), "abertura.Inicia");
    // The default limit of 10 does not touch the fixture's level: min(4, 10) is 4.
    EXPECT_EQ(f->Info->Volume, 4);
    EXPECT_FALSE(f->Info->CanalKaraoke);
    f->Ativada();  // later activations build nothing
    EXPECT_EQ(a.Fila.Pendentes(), 0u);

    for (auto [tique, tela] :
         {std::pair<uint32_t, const char*>{3000, "esquerda"}, {3001, "meio"}, {3002, "direita"}}) {
        f.reset();
        // Avanca takes a distance, not a target, hence the subtraction. The tick's remainder by
        // three picks the view: 3000 gives 0 and the left, 3001 gives 1 and the middle, 3002 gives
        // 2 and the right.
        a.Relogio.Avanca(tique - a.Relogio.Tique());
        Inicia({"@"});
        EXPECT_EQ(Tela(), tela);
        EXPECT_EQ(f->Info->Pasta, "GE");
    }
}

TEST_F(Principal, MensagensDeTela) {
    Inicia({"@"});
    struct Passo {
        uint32_t msg;
        int64_t w;
        const char* tela;
        const char* pasta;
        char letra;
        uint32_t ultima;  // the message kept as the one that built the current screen
        int musica;
    };
    // The rows build on one another, so their order counts. Help and the exit screen change folder
    // and letter but keep the last message and the song, which is how WM_QUARTO still stands after
    // WM_AJUDA. A song may carry a flag above its number: 0x103 leaves song 3, while 0x10A holds
    // 10 and is refused. WM_ESTORIAS with 11 leaves song 9 in place.
    const std::vector<Passo> passos{
        {WM_QUARTO, -1, "esquerda", "GE", 'E', WM_QUARTO, 0},
        {WM_AJUDA, 0, "ajuda", "AJ", 'C', WM_QUARTO, 0},
        {WM_QUARTO, 1, "direita", "GE", 'G', WM_QUARTO, 0},
        {WM_FILME, 0x103, "", "GE", 'A', WM_FILME, 3},
        {WM_KARAOKE, 6, "", "ba", 'B', WM_KARAOKE, 6},
        {WM_PESQUISA, 9, "", "bo", 'C', WM_PESQUISA, 9},
        {WM_ESTORIAS, 11, "", "ES", 'A', WM_ESTORIAS, 9},
        {WM_SAIDA, 0, "saida", "FI", 'C', WM_ESTORIAS, 9},
        {WM_QUARTO, 5, "", "FI", 'C', WM_ESTORIAS, 9},       // frees the screen, builds none
        {WM_KARAOKE, 0x10A, "", "FI", 'C', WM_ESTORIAS, 9},  // song 10: likewise
        {WM_CREDITOS, 0, "", "CE", 'C', WM_CREDITOS, 9},     // its background is missing
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.msg);
        if (p.msg == WM_CREDITOS) break;
        Posta(p.msg, p.w);
        EXPECT_EQ(Tela(), p.tela);
        EXPECT_EQ(f->Info->Pasta, p.pasta);
        EXPECT_EQ(f->Info->Letra, p.letra);
        EXPECT_EQ(f->Info->UltimaMensagem.Msg, p.ultima);
        EXPECT_EQ(f->Info->Musica, p.musica);
        if (*p.tela == 0) {
            EXPECT_EQ(a.Cursor.CursorAplicacao(), cursores::crHourGlass);
        }
    }
    EXPECT_TRUE(a.Dialogos.Mensagens.empty());

    // The draw: the screen is freed at once, the room view follows.
    Posta(WM_QUARTO, 0);
    // Moves on to the next multiple of three, by one to three ticks and never zero: from 7 it adds
    // 2, from 6 it adds 3, and both land on 9. Remainder 0 makes the draw choose the left view,
    // which differs from the middle one just shown.
    a.Relogio.Avanca(3 - a.Relogio.Tique() % 3);
    a.Fila.Posta(f->Id(), Mensagem{WM_SORTEIA_QUARTO, 0, 0, 0});
    a.Fila.ProcessaMensagens();
    EXPECT_EQ(Tela(), "");
    // The room view needs this second round: the first one ends with the old screen gone and the
    // new one still to come.
    a.Fila.ProcessaMensagens();
    EXPECT_EQ(Tela(), "esquerda");

    // A screen whose background is missing ends the program with its message.
    Posta(WM_CREDITOS);
    EXPECT_EQ(Tela(), "");
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_NE(a.Dialogos.Mensagens[0].Texto.find("CE/CEC_bg00.bmp."), std::string::npos);
    EXPECT_TRUE(f->Terminado());
    EXPECT_EQ(log.back(), "FimAplicacao");
    Posta(WM_QUARTO, 0);
    EXPECT_EQ(Tela(), "") << "nothing is built once the program ends";
}

TEST_F(Principal, TelaNaoRemovida) {
    Inicia({"@"});
    // Placed without a RemoveTela before it, the misuse that brings the internal error; the new
    // screen becomes the current one all the same.
    f->ColocaTela(std::make_unique<TelaFalsa>(*f->Info, "outra", log));
    ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(a.Dialogos.Mensagens[0], (DialogosNulos::ChamadaMensagem{
                                           "Tela não foi removida", "Encerrar", "Erro interno"}));
    EXPECT_EQ(Tela(), "outra");

    // The screen it replaced is set aside, not freed: its destructor would clear the stage
    // under the new one, whose hot spots are there now. Both go when the stage is cleared.
    f->ColocaTela(std::make_unique<TelaQueFalha>(*f->Info));
    EXPECT_EQ(f->Info->Palco->NumObjetos(), 2);
    // The room view from the start, "outra" and the failing screen are all alive here. The two
    // objects on the stage are the failing screen's hot spots.
    EXPECT_EQ(tTelaBase::Vivas(), 3);
    f->RemoveTela();
    EXPECT_EQ(tTelaBase::Vivas(), 0);
    EXPECT_EQ(f->Info->Palco->NumObjetos(), 0);
}

TEST_F(Principal, TeclasConformeATela) {
    using namespace vk;
    // A case sends a character or a key: an empty string or a 0 means that part is not sent.
    struct Caso {
        const char* tela;  // built by WM_QUARTO 0, WM_AJUDA or WM_ABERTURA
        std::string caractere;
        uint16_t tecla;
        Log esperado;
        bool postaAjuda;
    };
    // Backspace goes back on a room view but not in help, where Escape does it instead. In the
    // opening, key releases are dropped while characters get through, so the same screen ignores
    // VK_RIGHT and answers "+".
    const std::vector<Caso> casos{
        {"meio", "\b", 0, {"meio.Volta"}, false},
        {"ajuda", "\b", 0, {}, false},
        {"ajuda", "\x1b", 0, {"ajuda.Volta"}, false},
        {"meio", "\x1b", 0, {}, false},
        {"meio", "", VK_LEFT, {"meio.Recua"}, false},
        {"meio", "", VK_RIGHT, {"meio.Avanca"}, false},
        {"meio", "", VK_F1, {}, true},
        {"ajuda", "", VK_F1, {}, false},
        {"abertura", "", VK_RIGHT, {}, false},
        {"abertura", "", VK_F1, {}, false},
        {"abertura", "\b", 0, {"abertura.Volta"}, false},  // characters still reach it
        {"abertura", "+", 0, {"abertura.AoAumentarVolume"}, false},
        {"meio", "=", 0, {"meio.AoAumentarVolume"}, false},
        {"meio", "_", 0, {"meio.AoDiminuirVolume"}, false},
    };
    Inicia({"@"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tela) + " " + c.caractere + std::to_string(c.tecla));
        const std::string t = c.tela;
        Posta(t == "ajuda" ? WM_AJUDA : t == "abertura" ? WM_ABERTURA : WM_QUARTO, 0);
        log.clear();
        if (!c.caractere.empty()) f->Caractere(c.caractere);
        if (c.tecla != 0) f->TeclaAcima(c.tecla, 0);
        EXPECT_EQ(log, c.esperado);
        // Counted before the delivery, because F1 only posts its message: the help screen must not
        // exist until the queue runs.
        EXPECT_EQ(a.Fila.Pendentes(), c.postaAjuda ? 1u : 0u);
        a.Fila.ProcessaMensagens();
        if (c.postaAjuda) {
            EXPECT_EQ(Tela(), "ajuda");
        }
    }
    // The media screens' volume buttons send the characters as messages.
    Posta(WM_QUARTO, 0);
    log.clear();
    // Sent, not posted: the screen has to react without any round of the queue.
    a.Fila.Envia(f->Id(), Mensagem{WM_CHAR, '-', 0, 0});
    EXPECT_EQ(log, (Log{"meio.AoDiminuirVolume"}));
}

TEST_F(Principal, VolumeNosLimites) {
    Inicia({"@"});
    struct Caso {
        int inicio;
        const char* tecla;
        int nivel;
    };
    // The level is set behind the window's back through the shared reference. VolumeFalso does the
    // clamping, so what is checked is that Info takes the level the window answers, including 10
    // after "+" at 10.
    for (const Caso& c : {Caso{10, "+", 10}, Caso{0, "-", 0}, Caso{4, "+", 5}, Caso{4, "-", 3}}) {
        nivel = c.inicio;
        f->Caractere(c.tecla);
        EXPECT_EQ(f->Info->Volume, c.nivel) << c.inicio << c.tecla;
    }
    // Without a volume window the volume keys do nothing.
    f->frm_Mixer.reset();
    log.clear();
    f->Caractere("+");
    // The screen is not told of the key either: its AoAumentarVolume would have left a line here.
    EXPECT_TRUE(log.empty());
}

// The parents' limit reaches the volume window at start, before the first screen, and again
// when the preferences change it.
TEST_F(Principal, LimiteDeVolumeDosPais) {
    {
        // The limit has to be in the store before the main window is built, because construction
        // already hands it to the volume window. The fixture's level of 4 is then cut to 3, and
        // Info shows the cut level.
        RegistroQt r;
        r.AbreChave(registro::ChaveTiraluz, true);
        r.EscreveInteiro(registro::ValorVolumeMaximo, 3);
    }
    f = std::make_unique<TfPrincipal>(a.Servicos, Config({"@"}));
    info = f->Info.get();
    EXPECT_EQ(log, (Log{"DefineVolumeMaximo 3"}));
    EXPECT_EQ(f->Info->Volume, 3);
    PassoPreferencias passo;
    passo.VolumeMaximo = 8;
    // One step that changes the limit and presses OK, so the script ends with an accepted close.
    a.Preferencias.Passos = {passo};
    f->Info->MostraPreferencias();
    EXPECT_EQ(log, (Log{"DefineVolumeMaximo 3", "DefineVolumeMaximo 8"}));
}

TEST_F(Principal, BrilhoEmDegrausDeDezEntreMenosCinquentaECinquenta) {
    using namespace vk;
    Inicia({"@"});
    TzBox& palco = *f->Info->Palco;
    // Presses the key the given number of times and collects the brightness after each. Every
    // press must also show the stage again, even one at the limit that changes nothing, such as
    // the sixth F3 at -50.
    auto sequencia = [&](uint16_t tecla, int vezes) {
        std::vector<int> r;
        for (int i = 0; i < vezes; ++i) {
            const size_t antes = a.Host.Transferencias.size();
            f->TeclaAcima(tecla, 0);
            r.push_back(palco.Paleta.Brilho());
            EXPECT_GT(a.Host.Transferencias.size(), antes) << "the stage is shown again";
        }
        return r;
    };
    EXPECT_EQ(sequencia(VK_F3, 6), (std::vector<int>{-10, -20, -30, -40, -50, -50}));
    // Starts from the -50 that F3 left: ten steps reach 50 and the eleventh stays there. F5 then
    // returns to 0 in one press.
    EXPECT_EQ(sequencia(VK_F4, 11),
              (std::vector<int>{-40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 50}));
    EXPECT_EQ(sequencia(VK_F5, 1), (std::vector<int>{0}));
    // Also in the opening, key releases are ignored.
    Posta(WM_ABERTURA);
    EXPECT_EQ(sequencia(VK_F4, 0), std::vector<int>{});
    // Sent without the helper, which would demand that the stage be shown again.
    f->TeclaAcima(VK_F4, 0);
    EXPECT_EQ(palco.Paleta.Brilho(), 0);
}

TEST_F(Principal, F10MostraAJanelaDeVolumeSemDicas) {
    Inicia({"@"});
    f->TeclaAcima(vk::VK_F10, 0);
    // The fake window looks at the hints at the moment it is shown, so this line proves them off
    // while it is open and the next one proves them back on afterwards.
    EXPECT_EQ(log, (Log{"MostraModal, dicas desligadas"}));
    EXPECT_TRUE(f->Info->Palco->DicasAtivas());
}

TEST_F(Principal, CanalKaraokeAlternaEVoltaAoCentro) {
    Inicia({"@"});
    Posta(WM_QUARTO, 0);
    log.clear();
    Posta(WM_CANAL_KARAOKE);
    Posta(WM_CANAL_KARAOKE);
    f->Info->InverteCanais = true;
    Posta(WM_CANAL_KARAOKE);
    // Each message toggles the channel: on goes to one side, off returns to the centre, and the
    // third, on again with the channels inverted, goes to the other side. An odd number of
    // messages leaves it on.
    EXPECT_EQ(log, (Log{"BalancoMaximo", "BalancoCentro", "BalancoMinimo"}));
    EXPECT_TRUE(f->Info->CanalKaraoke);
    EXPECT_EQ(Tela(), "meio") << "the current screen stays";
}

TEST_F(Principal, CliqueChegaATelaAntesDoPalco) {
    Inicia({"@"});
    Posta(WM_QUARTO, 0);
    log.clear();
    f->BotaoAbaixo(mbRight);
    // The log writes the button as its number, so mbRight appears as 1. Nothing is dispatched to
    // the stage here; the press reaches the screen from the main window alone.
    EXPECT_EQ(log, (Log{"meio.Mouse1"}));
}

// A game that does not open (it cannot be started, or its process ends before its window
// shows) leaves the title program on the room view it left, with a message.
TEST_F(Principal, FechamentoIniciaOJogoEEsperaSuaJanela) {
    struct Caso {
        int jogo;
        int codigo;            // what starting it answers
        bool mostraJanela;     // the game shows its window, else its process ends at once
        std::string programa;  // empty: nothing started
        const char* titulo;
        const char* mensagem;  // the title program stays with it; none: it ends
    };
    const char* const ausente = "Este jogo não está neste disco.";
    const char* const naoAbriu = "O jogo não pôde ser aberto.";
    // Three ways to fail are told apart: a missing file says that the game is not on this disc, a
    // refused start and a process that ends without a window say that it could not be opened. With
    // game 0 the close starts nothing and simply ends the program.
    const std::vector<Caso> casos{
        {1, execucao::Sucesso, true, "Jogo1\\balunze.exe", "Balunzé, balunzé", nullptr},
        {2, execucao::Sucesso, true, "Jogo2\\trolero.exe", "Trolerô", nullptr},
        {2, execucao::Sucesso, false, "Jogo2\\trolero.exe", "Trolerô", naoAbriu},
        {2, execucao::ArquivoNaoEncontrado, false, "Jogo2\\trolero.exe", "", ausente},
        {1, execucao::AcessoNegado, false, "Jogo1\\balunze.exe", "", naoAbriu},
        {0, execucao::Sucesso, false, "", "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.jogo) + " " + std::to_string(c.codigo));
        a.Sistema.Execucoes.clear();
        a.Sistema.CodigoExecucao = c.codigo;
        // The outcome is settled while the game is being started, so the wait for its window has
        // its answer at once; the bound of 1000 ticks below depends on it.
        a.Sistema.AoExecutar = [&](const SistemaNulo::Execucao&) {
            if (c.mostraJanela)
                a.Sistema.JanelasAlheias.insert(c.titulo);
            else
                a.Sistema.ProcessosAtivos.clear();
        };
        Inicia({"@"});
        Posta(WM_QUARTO, 1);
        // Goes with the right-hand view just posted, the one the user must find again when the
        // game fails.
        f->Info->Quarto = 1;
        f->Info->Jogo = c.jogo;
        a.Dialogos.Mensagens.clear();
        const uint32_t antes = a.Relogio.Tique();
        Posta(WM_CLOSE);
        EXPECT_EQ(f->Terminado(), c.mensagem == nullptr);
        EXPECT_LT(a.Relogio.Tique() - antes, 1000u) << "the wait ended at once";
        if (c.mensagem == nullptr) {
            EXPECT_EQ(Tela(), "");
            EXPECT_FALSE(f->Info->Palco->DicasAtivas());
            EXPECT_TRUE(a.Dialogos.Mensagens.empty());
        } else {
            // The room view it left: kept when the game did not start, built again when it had
            // been freed for a game that then ended.
            EXPECT_EQ(a.Dialogos.Mensagens,
                      (std::vector<DialogosNulos::ChamadaMensagem>{{c.mensagem, "Ok", "Aviso"}}));
            a.Fila.ProcessaMensagens();
            EXPECT_EQ(Tela(), "direita");
            EXPECT_TRUE(f->Info->Palco->DicasAtivas());
            EXPECT_EQ(f->Info->Jogo, 0);
        }
        if (c.programa.empty()) {
            EXPECT_TRUE(a.Sistema.Execucoes.empty());
        } else {
            ASSERT_EQ(a.Sistema.Execucoes.size(), 1u);
            // The game is handed the title's own path and "@", the command line that brings the
            // title back on a room view instead of the opening.
            EXPECT_EQ(a.Sistema.Execucoes[0],
                      (SistemaNulo::Execucao{a.Disco + c.programa, {a.Programa, "@"}}));
        }
        // Two cases in a row use the title "Trolerô". If the first one's window stayed listed, the
        // second, whose game ends without a window, would find it and pass for a game that opened.
        a.Sistema.JanelasAlheias.clear();
        f.reset();
    }
}

// The disc read from elsewhere (an installed program): the data come from it, the game
// from beside the program, and both programs are told the same disc.
TEST_F(Principal, ODiscoDeOutroLugarVaiParaOJogoEDeVoltaAoTitulo) {
    ConfiguracaoPrincipal c = Config({"@"});
    c.CaminhoPrograma = "/usr/lib/games/tiraluz/Tiraluz1";
    c.PastaDisco = a.Disco;
    a.Sistema.AoExecutar = [&](const SistemaNulo::Execucao&) {
        a.Sistema.JanelasAlheias.insert("Balunzé, balunzé");
    };
    f = std::make_unique<TfPrincipal>(a.Servicos, std::move(c));
    ASSERT_FALSE(f->Terminado());
    EXPECT_EQ(f->Info->DiretorioPrograma, a.Disco);
    EXPECT_EQ(f->Info->CaminhoArquivo("GE", 'F', "_bg", 0, ".bmp"), a.Disco + "GE/GEF_bg00.bmp");
    f->FormShow();
    f->Ativada();
    a.Fila.ProcessaMensagens();
    f->Info->Jogo = 1;
    Posta(WM_CLOSE);
    ASSERT_EQ(a.Sistema.Execucoes.size(), 1u);
    // The first "--disco" pair is for the game itself. After it comes the command line for going
    // back: the title's path, then its own "--disco" pair and "@". The game's path starts from the
    // program's folder, not from the disc.
    EXPECT_EQ(a.Sistema.Execucoes[0],
              (SistemaNulo::Execucao{"/usr/lib/games/tiraluz/Jogo1\\balunze.exe",
                                     {"--disco", a.Disco, "/usr/lib/games/tiraluz/Tiraluz1",
                                      "--disco", a.Disco, "@"}}));
}

TEST_F(Principal, FechaPelaJanelaPassaPeloFechamentoDoPrograma) {
    Inicia({"@"});
    // The first request to close is answered with no and leaves the closing to the queue; once
    // that has run and the program has ended, the same question gets yes.
    EXPECT_FALSE(f->PodeFechar());
    a.Fila.ProcessaMensagens();
    EXPECT_TRUE(f->Terminado());
    EXPECT_TRUE(f->PodeFechar());
}

TEST_F(Principal, VerificacaoDaTela) {
    struct Caso {
        int profundidade, largura, altura;
        bool original, comArgumento;
        const char* texto;  // start of the message shown, or none
        bool termina;
    };
    // The colour check applies in both presentations, the size check just in the original one,
    // where it warns and lets the program go on. An argument skips both, so 8 bits pass in the
    // last row.
    const std::vector<Caso> casos{
        {8, 640, 480, false, false, "Esse programa não funciona com 256 cores", true},
        {8, 1024, 768, true, false, "Esse programa não funciona com 256 cores", true},
        {16, 800, 600, true, false, "Esse programa foi concebido para uma resolução", false},
        {16, 800, 600, false, false, nullptr, false},  // enlarged: any screen will do
        {24, 640, 480, true, false, nullptr, false},
        {8, 640, 480, false, true, nullptr, false},  // restarted by a game: no check
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.profundidade) + " " + std::to_string(c.largura));
        a.Dialogos.Mensagens.clear();
        a.Sistema.Profundidade = c.profundidade;
        a.Sistema.Largura = c.largura;
        a.Sistema.Altura = c.altura;
        ConfiguracaoPrincipal cfg =
            Config(c.comArgumento ? std::vector<std::string>{"@"} : std::vector<std::string>{});
        cfg.ApresentacaoOriginal = c.original;
        f = std::make_unique<TfPrincipal>(a.Servicos, std::move(cfg));
        if (c.texto == nullptr) {
            EXPECT_TRUE(a.Dialogos.Mensagens.empty());
        } else {
            ASSERT_EQ(a.Dialogos.Mensagens.size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(a.Dialogos.Mensagens[0].Texto.rfind(c.texto, 0), 0u);
            EXPECT_EQ(a.Dialogos.Mensagens[0].Titulo, "Aviso");
            EXPECT_EQ(a.Dialogos.Mensagens[0].Botao, c.termina ? "Encerrar" : "Ok");
        }
        EXPECT_EQ(f->Terminado(), c.termina);
        // A refused start stops before the stage and the volume window exist, so Info and
        // frm_Mixer must be checked before use when Terminado is true.
        EXPECT_EQ(f->Info == nullptr, c.termina);
        EXPECT_EQ(f->frm_Mixer == nullptr, c.termina);
        if (!c.termina) {
            // The stage sits in the middle of the screen.
            EXPECT_EQ(f->Info->Palco->Left, (c.largura - 640) / 2);
            // At 800 by 600 the stage lies at 80, 60; at 640 by 480 it lies at 0, 0.
            EXPECT_EQ(f->Info->Palco->Top, (c.altura - 480) / 2);
        }
        f->Ativada();  // the first activation of a refused start does nothing
        EXPECT_EQ(a.Fila.Pendentes(), c.termina ? 0u : 1u);
        a.Fila.ProcessaMensagens();
        f.reset();
    }
}

TEST_F(Principal, SegundaInstanciaTrazAPrimeiraParaAFrente) {
    EXPECT_TRUE(TfPrincipal::InstanciaUnica(a.Sistema));
    a.Sistema.MutexesOcupados.insert("Tiraluz 1");
    a.Sistema.JanelasAlheias.insert("Tiraluz I");
    SistemaNulo outra;
    outra.MutexesOcupados.insert("Tiraluz 1");
    outra.JanelasAlheias.insert("Tiraluz I");
    EXPECT_FALSE(TfPrincipal::InstanciaUnica(outra));
    // The refused instance asks for the window of the first one exactly once.
    EXPECT_EQ(outra.PedidosFrente["Tiraluz I"], 1);
}

TEST_F(Principal, PrimeiraExecucaoCanceladaTerminaAntesDoPalco) {
    AmbienteTitulo vazio;
    // This environment has had no Configura, so construction opens the preferences, and the single
    // scripted step cancels them.
    vazio.Preferencias.Passos = {Cancela()};
    ConfiguracaoPrincipal c = Config();
    TfPrincipal p(vazio.Servicos, std::move(c));
    EXPECT_TRUE(p.Terminado());
    EXPECT_EQ(p.Info, nullptr);
    EXPECT_EQ(vazio.Preferencias.Chamadas, 1);
    EXPECT_EQ(p.CodigoSaida(), TfPrincipal::SaidaNormal) << "declining is no error";
}

// Every end after an error gives the error status, whichever way the error came: a key goes
// through the main window, a click reaches the stage's objects and comes back through
// EncerraPorErro (as the program wires its window). A close gives the normal status.
TEST_F(Principal, FimComErroNuncaDaStatusZero) {
    struct Caso {
        const char* Como;
        std::function<void(TfPrincipal&)> Faz;
        int Codigo;
        size_t Mensagens;
    };
    // Height 50 is inside both hot spots, so x alone chooses the failure: 50 falls in the first,
    // which throws the program's error, and 250 in the second, which ends with a message.
    auto clica = [](TfPrincipal& p, int32_t x) {
        TzBox& palco = *p.Info->Palco;
        try {
            palco.DespachaMouseMove(x, 50);
            palco.DespachaMouseDown(mbLeft, x, 50);
            palco.DespachaMouseUp(mbLeft, x, 50);
        } catch (const std::exception& e) {
            p.EncerraPorErro(e);
        }
    };
    const std::vector<Caso> casos{
        {"fechamento", [this](TfPrincipal&) { Posta(WM_CLOSE); }, TfPrincipal::SaidaNormal, 0},
        {"tecla, erro", [](TfPrincipal& p) { p.TeclaAcima(vk::VK_RIGHT, 0); },
         TfPrincipal::SaidaErro, 1},
        {"tecla, tela que encerra", [](TfPrincipal& p) { p.TeclaAcima(vk::VK_LEFT, 0); },
         TfPrincipal::SaidaErro, 1},
        {"clique, erro", [&](TfPrincipal& p) { clica(p, 50); }, TfPrincipal::SaidaErro, 1},
        {"clique, tela que encerra", [&](TfPrincipal& p) { clica(p, 250); }, TfPrincipal::SaidaErro,
         1},
        {"fundo ausente", [this](TfPrincipal&) { Posta(WM_CREDITOS); }, TfPrincipal::SaidaErro, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Como);
        Inicia({"@"});
        // Removed first, since placing a screen over a current one brings the internal error of
        // TelaNaoRemovida and sets the old one aside.
        f->RemoveTela();
        f->ColocaTela(std::make_unique<TelaQueFalha>(*f->Info));
        a.Dialogos.Mensagens.clear();
        codigos.clear();
        c.Faz(*f);
        EXPECT_TRUE(f->Terminado());
        EXPECT_EQ(f->CodigoSaida(), c.Codigo);
        // Comparing the whole list catches a second call to FimAplicacao as well as a wrong code;
        // it was emptied just before the action.
        EXPECT_EQ(codigos, std::vector<int>{c.Codigo}) << "the loop ends once, with that status";
        EXPECT_EQ(a.Dialogos.Mensagens.size(), c.Mensagens);
        f.reset();
    }

    // Ends before the loop: the display refused, the settings store failing.
    a.Sistema.Profundidade = 8;
    EXPECT_EQ(TfPrincipal(a.Servicos, Config()).CodigoSaida(), TfPrincipal::SaidaErro);
    // Back to a depth that passes the screen check, so that the next start gets as far as the
    // settings store and fails there.
    a.Sistema.Profundidade = 24;
    ArmazemRegistro armazem;
    armazem.FalhaAcesso = true;
    // Must be in place before the window is built, as construction reads the settings. The store
    // is captured by reference and declared before semRegistro, so it outlives the window.
    a.CriaRegistro = [&] { return std::make_unique<RegistroNulo>(armazem); };
    TfPrincipal semRegistro(a.Servicos, Config());
    EXPECT_TRUE(semRegistro.Terminado());
    EXPECT_EQ(semRegistro.CodigoSaida(), TfPrincipal::SaidaErro);
}

}  // namespace
}  // namespace tz::teste
