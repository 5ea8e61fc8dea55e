// Drives the real game on an X display as a player would: starts it with the title program's
// arguments, waits for phase 1, walks the boy to the right, asks to close, answers "Sim" and
// waits for the title program to come back. Keeps screenshots. Runs inside xvfb-run.
//
//   RoteiroJogo JOGO PASTA_DE_SAIDA [ARGUMENTOS...]
//
// Exit status 0 when each step showed what it should.

#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "util/EntradaX.h"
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

constexpr uint32_t XK_Right = 0xff53, XK_Return = 0xff0d;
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
    if (argc < 3) return Falha("uso: RoteiroJogo JOGO PASTA [ARGUMENTOS...]");
    const std::string saida = argv[2];
    const std::string marca = "TZ_ROTEIRO_JOGO=" + std::to_string(::getpid());
    ::setenv("TZ_ROTEIRO_JOGO", std::to_string(::getpid()).c_str(), 1);
    Tela tela;
    if (!tela.Ok()) return Falha("sem tela X");
    std::vector<char*> args(argv + 3, argv + argc);
    const pid_t jogo = roteiro::Inicia(argv[1], args);
    if (jogo == 0) return Falha("o jogo não começou");
    struct Fim {
        pid_t jogo;
        std::string marca;
        ~Fim() {
            roteiro::Encerra(jogo);
            for (pid_t p : Marcados(marca)) kill(p, SIGTERM);
        }
    } fim{jogo, marca};

    // Phase 1: the stage on the screen, the banner in its middle.
    Captura inicio;
    for (int i = 0; i < 200; ++i) {
        Dorme(100);
        if (!tela.IdJanela(TituloJogo)) continue;
        inicio = tela.Inteira();
        if (roteiro::Caixa(inicio).W > 0) break;
    }
    const Retangulo palco = roteiro::Caixa(inicio);
    if (palco.W == 0) return Falha("o palco não apareceu");
    Dorme(1000);
    inicio = tela.Inteira();
    roteiro::GravaPpm(inicio, saida + "/fase1.ppm");
    const double f = palco.W / 640.0;
    auto noPalco = [&](int x, int y, int w, int h) {
        return Retangulo{palco.X + static_cast<int>(x * f), palco.Y + static_cast<int>(y * f),
                         static_cast<int>(w * f), static_cast<int>(h * f)};
    };
    // The boy walks right for a second and a half.
    tela.Tecla(XK_Right, true);
    Dorme(1500);
    tela.Tecla(XK_Right, false);
    Dorme(500);
    const Captura andou = tela.Inteira();
    roteiro::GravaPpm(andou, saida + "/andou.ppm");
    if (Diferentes(inicio, andou, noPalco(150, 360, 300, 95)) < 500)
        return Falha("o garoto não andou");
    // The banner goes after 80 ticks (about five seconds from the start).
    Dorme(4500);
    const Captura semLetreiro = tela.Inteira();
    if (Diferentes(inicio, semLetreiro, noPalco(290, 195, 100, 30)) < 50)
        return Falha("o letreiro da fase 1 não estava lá");

    // Closing: the confirmation, "Sim" (its default button), then the title program's window.
    const auto janela = tela.IdJanela(TituloJogo);
    if (!janela) return Falha("a janela do jogo sumiu");
    tela.PedeFechamento(*janela);
    bool confirmacao = false;
    for (int i = 0; i < 50 && !confirmacao; ++i) {
        Dorme(100);
        confirmacao = tela.IdJanela("Confirmação").has_value();
    }
    if (!confirmacao) return Falha("a confirmação não apareceu");
    Dorme(300);
    roteiro::GravaPpm(tela.Inteira(), saida + "/confirmacao.ppm");
    tela.Tecla(XK_Return, true);
    tela.Tecla(XK_Return, false);
    bool titulo = false;
    for (int i = 0; i < 400 && !(titulo && !roteiro::Vivo(jogo)); ++i) {
        Dorme(100);
        titulo = titulo || tela.IdJanela("Tiraluz I").has_value();
    }
    if (!titulo) return Falha("o programa do título não voltou");
    if (roteiro::Vivo(jogo)) return Falha("o jogo não terminou");
    Dorme(2000);
    roteiro::GravaPpm(tela.Inteira(), saida + "/titulo.ppm");
    return 0;
}
