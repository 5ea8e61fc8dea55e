// Drives the title program and the game on an X display as a child would, the whole round trip:
// starts the title program as the games start it ("@", a room view at once), goes to a view
// with the games' toys; the second game's, which the demo disc lacks, says so and the room
// stays; the first game's closes the title program and the game opens on phase 1;
// the boy walks; Alt+F4 asks to close, "Não" goes on playing (the boy walks again), Alt+F4 and
// "Sim" end the game, and the title program comes back on a room view. Keeps screenshots. Runs
// inside xvfb-run, under a window manager (Alt+F4 is its close).
//
//   RoteiroJogo TIRALUZ1 PASTA_DE_SAIDA
//
// Exit status 0 when each step showed what it should.

#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "title/screens/PontosQuarto.h"
#include "util/EntradaX.h"
#include "util/FundoDisco.h"
#include "util/TelaX.h"

namespace {

using roteiro::Captura;
using roteiro::Dorme;
using roteiro::Resposta;
using roteiro::Retangulo;

class Tela : public roteiro::TelaX {
  public:
    // What a window manager sends when the user closes the window.
    void PedeFechamento(xcb_window_t w) {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = Atomo("WM_PROTOCOLS");
        ev.data.data32[0] = Atomo("WM_DELETE_WINDOW");
        ev.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(con_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
        xcb_flush(con_);
    }
};

constexpr uint32_t XK_Left = 0xff51, XK_Right = 0xff53, XK_Return = 0xff0d, XK_F4 = 0xffc1,
                   XK_Alt_L = 0xffe9;
constexpr const char* TituloJogo = "Balunzé, balunzé";

// Pixels that differ between two pictures inside a rectangle.
int Diferentes(const Captura& a, const Captura& b, const Retangulo& r) {
    int n = 0;
    for (int y = r.Y; y < r.Y + r.H && y < a.Altura; ++y)
        for (int x = r.X; x < r.X + r.W && x < a.Largura; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) ++n;
    return n;
}

// The processes that carry this run's mark in their environment (the title program the game
// started), other than ourselves.
std::vector<pid_t> Marcados(const std::string& marca) {
    std::vector<pid_t> r;
    std::error_code e;
    for (const auto& d : std::filesystem::directory_iterator("/proc", e)) {
        const std::string nome = d.path().filename().string();
        if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::atoi(nome.c_str());
        if (pid == ::getpid()) continue;
        std::ifstream f(d.path() / "environ", std::ios::binary);
        const std::string env((std::istreambuf_iterator<char>(f)), {});
        if (env.find(marca) != std::string::npos) r.push_back(pid);
    }
    return r;
}

int Falha(const char* passo) {
    std::fprintf(stderr, "RoteiroJogo: %s\n", passo);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Falha("uso: RoteiroJogo TIRALUZ1 PASTA");
    const std::string saida = argv[2];
    roteiro::VistasQuarto vistas;
    if (!vistas.Carrega(std::filesystem::path(argv[1]).parent_path()))
        return Falha("os fundos do quarto não estão junto do programa");
    const std::string marca = "TZ_ROTEIRO_JOGO=" + std::to_string(::getpid());
    ::setenv("TZ_ROTEIRO_JOGO", std::to_string(::getpid()).c_str(), 1);
    Tela tela;
    if (!tela.Ok()) return Falha("sem tela X");
    // At 1280 x 960 both programs fill the screen and show the stage at twice its size.
    if (tela.Largura() != 1280 || tela.Altura() != 960) return Falha("a tela não tem 1280 x 960");
    const Retangulo palco{0, 0, 1280, 960};
    auto noPalco = [&](int x, int y, int w, int h) {
        return Retangulo{palco.X + x * 2, palco.Y + y * 2, w * 2, h * 2};
    };
    char arroba[] = "@";
    const pid_t titulo = roteiro::Inicia(argv[1], {arroba});
    if (titulo == 0) return Falha("o programa do título não começou");
    // Whatever this run started, the title program of the end among it, goes with it.
    struct Fim {
        pid_t titulo;
        std::string marca;
        ~Fim() {
            roteiro::Encerra(titulo);
            for (pid_t p : Marcados(marca)) kill(p, SIGTERM);
        }
    } fim{titulo, marca};
    auto espera = [&](const std::function<bool()>& condicao, int limiteMs) {
        for (int t = 0; t < limiteMs; t += 100) {
            if (condicao()) return true;
            Dorme(100);
        }
        return condicao();
    };
    std::optional<int> vista;
    auto umaVista = [&] { return (vista = vistas.Vista(tela.Inteira(), palco)).has_value(); };

    // The room: the left view has no game, its right strip leads to the middle one.
    if (!espera(umaVista, 20000)) return Falha("nenhuma vista do quarto apareceu");
    if (*vista == -1) {
        tela.Clica(noPalco(635, 240, 0, 0).X, noPalco(635, 240, 0, 0).Y);
        if (!espera([&] { return umaVista() && *vista == 0; }, 10000))
            return Falha("a faixa da direita não levou à vista do centro");
    }
    roteiro::GravaPpm(tela.Inteira(), saida + "/quarto.ppm");
    auto clicaJogo = [&](int64_t jogo) {
        for (const tz::PontoQuarto& p : tz::PontosQuarto)
            if (p.Vista == *vista && p.Clique == tz::PontoQuarto::Acao::Jogo &&
                p.Parametro == jogo) {
                const Retangulo r = noPalco(p.X + p.W / 2, p.Y + p.H / 2, 0, 0);
                tela.Clica(r.X, r.Y);
                return true;
            }
        return false;
    };
    // The demo disc has no second game: its toy says so (the message box's caption begins with
    // a blank), and the room stays.
    if (!clicaJogo(2)) return Falha("a vista não tem o brinquedo do segundo jogo");
    if (!espera([&] { return tela.Janela(" Aviso").has_value(); }, 5000))
        return Falha("o segundo jogo, que não está no disco, não deu mensagem");
    roteiro::GravaPpm(tela.Inteira(), saida + "/sem_jogo2.ppm");
    tela.Tecla(XK_Return);
    if (!espera([&] { return !tela.Janela(" Aviso") && umaVista(); }, 5000))
        return Falha("depois da mensagem do segundo jogo o quarto não ficou");
    if (!clicaJogo(1)) return Falha("a vista não tem o brinquedo do jogo");

    // The game on phase 1: its window instead of the title program's, the stage on the screen.
    Captura inicio;
    const bool abriu = espera(
        [&] {
            if (!tela.IdJanela(TituloJogo) || tela.IdJanela("Tiraluz I")) return false;
            inicio = tela.Inteira();
            return roteiro::Caixa(inicio).W > 0;
        },
        20000);
    if (!abriu) return Falha("o jogo não abriu no lugar do programa do título");
    Dorme(1000);
    inicio = tela.Inteira();
    roteiro::GravaPpm(inicio, saida + "/fase1.ppm");
    // The boy walks for a second and a half: the path changes under him.
    auto anda = [&](uint32_t seta, const char* foto) {
        const Captura antes = tela.Inteira();
        tela.Tecla(seta, true);
        Dorme(1500);
        tela.Tecla(seta, false);
        Dorme(500);
        const Captura depois = tela.Inteira();
        roteiro::GravaPpm(depois, saida + "/" + foto);
        return Diferentes(antes, depois, noPalco(0, 360, 560, 95)) >= 500;
    };
    if (!anda(XK_Right, "andou.ppm")) return Falha("o garoto não andou");

    // Alt+F4, as the window manager closes a window: the question comes.
    auto pedeFechamento = [&](const char* foto) {
        tela.Tecla(XK_Alt_L, true);
        tela.Tecla(XK_F4);
        tela.Tecla(XK_Alt_L, false);
        if (!espera([&] { return tela.Janela("Confirmação").has_value(); }, 5000)) return false;
        Dorme(300);
        roteiro::GravaPpm(tela.Inteira(), saida + "/" + foto);
        return true;
    };
    if (!pedeFechamento("confirmacao.ppm")) return Falha("Alt+F4 não trouxe a confirmação");
    // "Não", clicked: the game goes on as it was, not paused.
    const std::optional<Retangulo> pergunta = tela.Janela("Confirmação");
    if (!pergunta) return Falha("a confirmação sumiu");
    // The button lies at (96, 40), 75 x 25, of the 188 x 78 form, which is enlarged as the stage.
    tela.Clica(pergunta->X + (96 + 37) * pergunta->W / 188,
               pergunta->Y + (40 + 12) * pergunta->H / 78);
    if (!espera([&] { return !tela.Janela("Confirmação").has_value(); }, 5000))
        return Falha("\"Não\" não fechou a confirmação");
    Dorme(500);
    if (!anda(XK_Left, "nao.ppm")) return Falha("depois de \"Não\" o jogo ficou parado");

    // Alt+F4 again, "Sim" (the default button): the title program comes back on a room view.
    if (!pedeFechamento("confirmacao_sim.ppm"))
        return Falha("o segundo Alt+F4 não trouxe a confirmação");
    tela.Tecla(XK_Return);
    if (!espera([&] { return !tela.IdJanela(TituloJogo) && tela.IdJanela("Tiraluz I"); }, 40000))
        return Falha("o programa do título não voltou no lugar do jogo");
    if (!espera(umaVista, 20000)) return Falha("o programa do título voltou sem vista do quarto");
    roteiro::GravaPpm(tela.Inteira(), saida + "/titulo.ppm");
    return 0;
}
