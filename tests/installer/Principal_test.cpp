// The front panel on the demo disc's panel pictures, and the menu group from install to
// uninstall, on the real settings store.
#include "installer/Principal.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "installer/FormsInstalador.h"
#include "platform/null/HostNulo.h"
#include "tests/installer/AmbienteInstalador.h"
#include "util/DiscoCompartilhado.h"
#include "util/Wave.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using teste::AmbienteInstalador;

// Answers the panel's two dialogs with preset results and counts how often each was asked. Both
// start at 2, the cancelled answer, so a test that expects more has to set it: 1 from the wizard
// means installed, while the question takes 1 to uninstall and 6 to reinstall.
struct FormsRespondidos : FormsPrincipal {
    int Mens = 2, Wizzard = 2;
    int Perguntas = 0, Assistentes = 0;
    std::function<void()> AoAbrirWizzard;
    int MostraMens() override {
        ++Perguntas;
        return Mens;
    }
    int MostraWizzard() override {
        ++Assistentes;
        if (AoAbrirWizzard) AoAbrirWizzard();
        return Wizzard;
    }
};

// The panel with its services, system and dialogs recorded by AmbienteInstalador. SetUp does not
// create the panel: each test first prepares the disc and the settings, then calls Cria, because
// FormCreate already looks at them.
class Painel : public ::testing::Test, public AmbienteInstalador {
  protected:
    void SetUp() override {
        fs::copy(teste::DiscoDeDemonstracao() / "imagens", Disco() + "imagens",
                 fs::copy_options::recursive);
    }
    void Cria() {
        // The closing callback just counts, so the panel lives on after it asks to close and a
        // test can go on calling it.
        p = std::make_unique<TfrmPrincipal>(Servicos, host, forms, [this] { ++fechadas; });
        p->FormCreate();
    }
    // Makes the machine look installed by writing one value under the title's key. It has to run
    // before Cria to be noticed.
    void Instalado() {
        RegistroQt r;
        ASSERT_TRUE(r.AbreChave(registro::ChaveTiraluz, true));
        r.EscreveInteiro(registro::ValorFormatoVideo, 0);
    }
    HostNulo host{TfrmPrincipal::Largura, TfrmPrincipal::Altura};
    FormsRespondidos forms;
    // Declared after host and forms, which it works with, so that it is destroyed before them.
    std::unique_ptr<TfrmPrincipal> p;
    int fechadas = 0;
};

TEST_F(Painel, OBotaoSobOMouseRealca) {
    Cria();
    ASSERT_FALSE(Servicos.Terminado);
    TzSprite* botoes[] = {p->BotaoExecutar, p->BotaoInstalar, p->BotaoLeiaMe, p->BotaoFechar};
    const char* nomes[] = {"EXE", "INST", "LEIA", "FECHAR"};
    // Reads a button's rectangle from the host's screen, row by row. The sprite's name could
    // change without anything being redrawn; these pixels show that the window followed.
    const auto Quadro = [this](const TzSprite& b) {
        std::vector<HostNulo::Rgb> r;
        for (int y = b.Top; y < b.Top + b.Height; ++y)
            for (int x = b.Left; x < b.Left + b.Width; ++x) r.push_back(host.PixelTela(x, y));
        return r;
    };
    // Taken before any mouse move, so these are the four buttons unlit.
    std::vector<HostNulo::Rgb> normais[4];
    for (int i = 0; i < 4; ++i) normais[i] = Quadro(*botoes[i]);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(nomes[i]);
        const TzSprite& b = *botoes[i];
        // The pointer jumps from the middle of one button to the middle of the next with no stop
        // between them, so a single move must both darken the old button and light the new one.
        p->Palco->DespachaMouseMove(b.Left + b.Width / 2, b.Top + b.Height / 2);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(botoes[j]->Nome, std::string(nomes[j]) + (i == j ? "_C" : "_N"));
        // What the window shows of the button changed with it.
        EXPECT_NE(Quadro(b), normais[i]);
    }
    // A point near the panel's corner, outside the four buttons: the last one lit must go dark
    // with no other taking its place.
    p->Palco->DespachaMouseMove(235, 315);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(botoes[j]->Nome, std::string(nomes[j]) + "_N");
}

TEST_F(Painel, ExecutarNumaMaquinaNovaAbreOAssistenteAntes) {
    Cria();
    EXPECT_FALSE(p->Instalado);
    // Cancelled: nothing starts and the panel stays.
    p->Executar();
    EXPECT_EQ(forms.Assistentes, 1);
    EXPECT_TRUE(Sistema.Execucoes.empty());
    EXPECT_EQ(fechadas, 0);
    // Installed: the title starts from the installer's folder, with no argument, and the
    // panel closes; the wizard is not asked again.
    forms.Wizzard = 1;
    // The first call opens the wizard, which answers 1; the second must start the title directly.
    // The wizard here writes no settings, so its answer alone has to be enough. Hence two wizards
    // in all (one cancelled, one accepted), two starts and two closings.
    p->Executar();
    p->Executar();
    EXPECT_EQ(forms.Assistentes, 2);
    ASSERT_EQ(Sistema.Execucoes.size(), 2u);
    EXPECT_EQ(Sistema.Execucoes[0], (SistemaNulo::Execucao{Disco() + "Tiraluz1.exe", {}}));
    EXPECT_EQ(fechadas, 2);
    // Programs apart from the disc (installed ones): started from their folder on this disc.
    Servicos.PastaProgramas = "/usr/lib/games/tiraluz/";
    p->Executar();
    EXPECT_EQ(Sistema.Execucoes.back(),
              (SistemaNulo::Execucao{"/usr/lib/games/tiraluz/Tiraluz1.exe", {"--disco", Disco()}}));
    Servicos.PastaProgramas.clear();
    EXPECT_EQ(fechadas, 3);
    // A start that fails is told, and the panel closes all the same.
    Sistema.CodigoExecucao = execucao::ArquivoNaoEncontrado;
    p->Executar();
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(Dialogos.Mensagens[0],
              (DialogosNulos::ChamadaMensagem{TfrmPrincipal::TextoErroExecutar, "Ok", "Erro"}));
    EXPECT_EQ(fechadas, 4);
}

// The wizard cancelled under a pointer that never left the button: the button is lit again
// and a second click opens the wizard again.
TEST_F(Painel, DepoisDoAssistenteOBotaoSobOMouseSegueValendo) {
    Cria();
    TzSprite& b = *p->BotaoExecutar;
    p->Palco->DespachaMouseMove(b.Left + b.Width / 2, b.Top + b.Height / 2);
    for (int vez = 1; vez <= 2; ++vez) {
        // No move is sent between the two rounds. The second click counts only if the panel itself
        // finds the button under the resting pointer once the wizard is gone.
        p->Palco->DespachaMouseDown(0, b.Left + b.Width / 2, b.Top + b.Height / 2);
        p->Palco->DespachaMouseUp(0, b.Left + b.Width / 2, b.Top + b.Height / 2);
        EXPECT_EQ(forms.Assistentes, vez);
        EXPECT_EQ(b.Nome, "EXE_C");
    }
    EXPECT_TRUE(Sistema.Execucoes.empty());
}

TEST_F(Painel, InstalarNumaMaquinaInstaladaPergunta) {
    Instalado();
    Cria();
    EXPECT_TRUE(p->Instalado);
    forms.Mens = 2;  // Cancelar
    p->Instalar();
    EXPECT_EQ(forms.Assistentes, 0);
    forms.Mens = 6;  // Reinstalar
    // Wizzard is still 2, so this reinstallation is cancelled inside the wizard. The panel must
    // still ask on the next call, which brings Perguntas to 3 while Assistentes stays at 1.
    p->Instalar();
    EXPECT_EQ(forms.Assistentes, 1);
    forms.Mens = 1;  // Desinstalar
    p->Instalar();
    EXPECT_EQ(forms.Assistentes, 1);
    EXPECT_FALSE(p->Instalado);
    // Read through a new RegistroQt, so it checks the store itself and not what the panel
    // remembers.
    EXPECT_FALSE(RegistroQt().ChaveExiste(registro::ChaveTiraluz));
    EXPECT_EQ(forms.Perguntas, 3);
}

TEST_F(Painel, RegistroDanificadoAoAbrirEncerra) {
    // A folder with the name of the settings file: it cannot be opened as a file, whatever the
    // user's permissions, so the settings fail the same way on any machine.
    fs::create_directories(tmp / "config/Quorvane/Tiraluz 1.conf");
    Cria();
    EXPECT_TRUE(Servicos.Terminado);
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(Dialogos.Mensagens[0],
              (DialogosNulos::ChamadaMensagem{instalador::TextoErroRegistro, "Fechar", "Erro"}));
}

TEST_F(Painel, LeiaMeAbreOTextoDoDisco) {
    teste::Grava(Disco() + "Leia_me.txt", {'o', 'i'});
    Cria();
    p->LeiaMe();
    EXPECT_EQ(Sistema.Documentos, std::vector<std::string>{Disco() + "Leia_me.txt"});
}

// --- The menu group, written and read back.

// A desktop entry's keys, its strings unescaped.
std::map<std::string, std::string> LeEntrada(const std::string& arquivo) {
    // A file that cannot be opened gives an empty map, so the caller's comparisons fail instead of
    // throwing.
    std::ifstream f(arquivo);
    std::map<std::string, std::string> r;
    std::string linha;
    // Keys count only while inside [Desktop Entry]; those before it or under another group are
    // dropped. Of a repeated key the last value stays.
    bool grupo = false;
    while (std::getline(f, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        if (linha[0] == '[') {
            grupo = linha == "[Desktop Entry]";
            continue;
        }
        // Split at the first '=', so the value may hold others: "Exec=a=b" gives "a=b" under
        // "Exec". Blanks around the sign are not trimmed.
        const size_t i = linha.find('=');
        if (!grupo || i == std::string::npos) continue;
        std::string v;
        for (size_t k = i + 1; k < linha.size(); ++k) {
            if (linha[k] == '\\' && k + 1 < linha.size()) {
                const char c = linha[++k];
                // Any other escaped character stands for itself, so two backslashes become one. A
                // single backslash ending the line is kept as it is by the branch below.
                v += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
            } else {
                v += linha[k];
            }
        }
        r[linha.substr(0, i)] = v;
    }
    return r;
}

// The argument vector an Exec value stands for.
std::vector<std::string> ArgumentosExec(const std::string& exec) {
    std::vector<std::string> r;
    std::string atual;
    // tem tells an empty argument from none: a pair of quotes with nothing inside sets it and
    // yields "", while a run of blanks leaves it unset and yields nothing.
    bool aspas = false, tem = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        // Tested first, so "%%" becomes one '%' inside quotes and outside alike.
        if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            atual += '%';
            ++i;
            tem = true;
        } else if (aspas && c == '\\' && i + 1 < exec.size()) {
            atual += exec[++i];
        } else if (c == '"') {
            aspas = !aspas;
            tem = true;
        } else if (c == ' ' && !aspas) {
            if (tem) r.push_back(atual);
            atual.clear();
            tem = false;
        } else {
            atual += c;
            tem = true;
        }
    }
    // The last argument has no blank after it to push it.
    if (tem) r.push_back(atual);
    return r;
}

TEST(AtalhosMenu, ArgumentosExecVoltamComoEram) {
    for (const std::string a :
         {"/disco/Tiraluz1", "/mnt/Meu Disco/Tiraluz1", "/mnt/Canções/Balunzé balunzé",
          "/a\"b/c$d`e\\f", "/mídia/100%/x", "/x'y/(z)&;|*?#~<>", ""}) {
        SCOPED_TRACE(a);
        // The argument is written twice, so the blank between the two must still separate them,
        // even when both are empty.
        const std::string exec =
            AtalhosMenu::ArgumentoExec(a) + " " + AtalhosMenu::ArgumentoExec(a);
        // Through the desktop entry's own string escaping and back.
        const std::string arquivo = testing::TempDir() + "/e.desktop";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before LeEntrada opens it.
        std::ofstream(arquivo) << "[Desktop Entry]\nExec=" << AtalhosMenu::EscapaValor(exec)
                               << "\n";
        EXPECT_EQ(ArgumentosExec(LeEntrada(arquivo)["Exec"]), (std::vector<std::string>{a, a}));
    }
    // A path with nothing special in it goes unquoted.
    EXPECT_EQ(AtalhosMenu::ArgumentoExec("/disco/Tiraluz1"), "/disco/Tiraluz1");
    // A leading blank must be written as \s, since desktop entry readers ignore blanks next to the
    // '='.
    EXPECT_EQ(AtalhosMenu::EscapaValor(" a\\b\n"), "\\sa\\\\b\\n");
}

// True only when the validator exits with 0 and prints nothing, so a mere warning fails too. saida
// is appended to and then tested, so it must come in empty; it keeps the complaints for the
// failure message. The path goes to the shell in single quotes and must contain none.
bool Valida(const std::string& arquivo, std::string& saida) {
    const std::string comando = "desktop-file-validate '" + arquivo + "' 2>&1";
    FILE* p = ::popen(comando.c_str(), "r");
    if (p == nullptr) return false;
    char b[512];
    while (std::fgets(b, sizeof b, p) != nullptr) saida += b;
    // pclose comes first in the condition, so the pipe is closed whatever was printed.
    return ::pclose(p) == 0 && saida.empty();
}

// Painel with a disc folder that is harder to quote and with the real wizard doing the
// installation, so the tests read what was truly written.
class Menu : public Painel {
  protected:
    void SetUp() override {
        Painel::SetUp();
        // A disc folder with blanks and accents in its name: the entries must still start it.
        disco_ = tmp / "Meu disco/Canções/";
        fs::create_directories(disco_);
        // The new folder must exist before the pictures can be moved into it. disco_ ends in a
        // slash, as the paths below are joined to it as plain text.
        fs::rename(Disco() + "imagens", disco_ + "imagens");
        Servicos.PastaInstalador = disco_;
        teste::Grava(disco_ + "Tiraluz1", {'#', '!'});
        teste::Grava(disco_ + "Leia_me.txt", {'o', 'i'});
        fs::create_directories(disco_ + "Jogo1");
        teste::Grava(disco_ + "Jogo1/balunze", {'#', '!'});
        gravacoes_ = tmp / "gravações";
    }
    // Installs without showing a window, calling the form's handlers in the order a user would
    // cause them. A result of 1 means the wizard finished. The messages are cleared at the end, so
    // that the tests afterwards count only those of the uninstallation.
    void InstalaPeloAssistente() {
        FormsInstalador reais(Servicos, nullptr);
        reais.Wizzard.FormShow();
        reais.Wizzard.ebDiretorio->setText(QString::fromStdString(gravacoes_));
        reais.Wizzard.BInstalarClick();
        ASSERT_EQ(reais.Wizzard.result(), 1);
        Dialogos.Mensagens.clear();
    }
    std::string disco_, gravacoes_;
};

TEST_F(Menu, InstalaLeDeVoltaEDesinstala) {
    InstalaPeloAssistente();
    struct Esperado {
        const char* arquivo;
        const char* nome;
        std::vector<std::string> exec;
        // The plain path, without the quoting that Exec needs. Empty for an entry that should have
        // none.
        std::string tryExec;
    };
    const std::string leia = disco_ + "Leia_me.txt";
    const Esperado esperados[] = {
        {"TiraluzUm.desktop", "Tiraluz 1", {disco_ + "Tiraluz1"}, disco_ + "Tiraluz1"},
        {"Balunzé balunzé.desktop",
         "Balunzé balunzé",
         {disco_ + "Jogo1/balunze"},
         disco_ + "Jogo1/balunze"},
        // Not on this disc: hidden by the menu while its program is missing.
        {"Trolerô.desktop", "Trolerô", {disco_ + "jogo2/Trolero"}, disco_ + "jogo2/Trolero"},
        {"Leia-me.desktop", "Leia-me", {"xdg-open", leia}, ""},
    };
    // The validator is optional: without it the entries are still read back and compared, only its
    // own verdict is left out.
    const bool validador = std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0;
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.arquivo);
        const std::string arquivo = Grupo() + "/" + e.arquivo;
        auto chaves = LeEntrada(arquivo);
        EXPECT_EQ(chaves["Type"], "Application");
        EXPECT_EQ(chaves["Name"], e.nome);
        EXPECT_EQ(ArgumentosExec(chaves["Exec"]), e.exec);
        // A missing key reads as "", so this also covers the Leia-me entry, which may simply lack
        // TryExec.
        EXPECT_EQ(chaves["TryExec"], e.tryExec);
        EXPECT_EQ(chaves["Icon"], disco_ + "imagens/tiraluz1.png");
        EXPECT_TRUE(fs::is_regular_file(chaves["Icon"]));
        std::string saida;
        if (validador) {
            EXPECT_TRUE(Valida(arquivo, saida)) << saida;
        }
    }
    const std::string diretorio = tmp / "dados/desktop-directories/quorvane-tiraluz-1.directory";
    EXPECT_EQ(LeEntrada(diretorio)["Name"], "Tiraluz 1");
    std::string saida;
    if (validador) {
        EXPECT_TRUE(Valida(diretorio, saida)) << saida;
    }
    const std::string menu = tmp / "config/menus/applications-merged/quorvane-tiraluz-1.menu";
    std::stringstream texto;
    texto << std::ifstream(menu).rdbuf();
    // The menu names an entry by its path below the applications folder with '-' for the slash:
    // "Tiraluz 1/Balunzé balunzé.desktop" becomes "Tiraluz 1-Balunzé balunzé.desktop".
    EXPECT_NE(texto.str().find("<Filename>Tiraluz 1-Balunzé balunzé.desktop</Filename>"),
              std::string::npos);
    EXPECT_NE(texto.str().find("<Directory>quorvane-tiraluz-1.directory</Directory>"),
              std::string::npos);
    // No temporary file is left behind.
    for (const auto& f : fs::directory_iterator(Grupo()))
        EXPECT_EQ(f.path().extension(), ".desktop") << f.path();

    // Created after the installation, so it can know of it only from the settings.
    Cria();
    EXPECT_TRUE(p->Instalado);
    p->Desinstalar();
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(Dialogos.Mensagens[0],
              (DialogosNulos::ChamadaMensagem{TfrmPrincipal::TextoDesinstalado, "Ok", "Aviso"}));
    EXPECT_FALSE(p->Instalado);
    // The group's folder itself must go, not just the entries in it.
    for (const std::string& f : {Grupo(), diretorio, menu}) EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_FALSE(RegistroQt().ChaveExiste(registro::ChaveTiraluz));
    // The recordings stay.
    EXPECT_TRUE(fs::is_directory(gravacoes_));
}

TEST_F(Menu, DesinstalarDepoisDeUmItemApagadoAMao) {
    InstalaPeloAssistente();
    // The third of four entries in the order they are removed: the two before it are deleted, the
    // one after it stays. The settings key is removed all the same, and the message becomes the
    // one about leftovers.
    fs::remove(Grupo() + "/Trolerô.desktop");
    Cria();
    p->Desinstalar();
    EXPECT_FALSE(fs::exists(Grupo() + "/TiraluzUm.desktop"));
    EXPECT_FALSE(fs::exists(Grupo() + "/Balunzé balunzé.desktop"));
    // Not attempted after the first one missing.
    EXPECT_TRUE(fs::exists(Grupo() + "/Leia-me.desktop"));
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(Dialogos.Mensagens[0].Texto, TfrmPrincipal::TextoDesinstaladoComSobras);
    EXPECT_FALSE(RegistroQt().ChaveExiste(registro::ChaveTiraluz));
}

}  // namespace
}  // namespace tz
