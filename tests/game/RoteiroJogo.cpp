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

#include "util/TelaX.h"

namespace {

using roteiro::Captura;
using roteiro::Resposta;
using roteiro::Retangulo;

void Dorme(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Tela {
  public:
    Tela() { tela_ = roteiro::Conecta(con_); }
    ~Tela() { xcb_disconnect(con_); }
    bool Ok() const { return tela_ != nullptr; }
    Captura Tudo() {
        return roteiro::CapturaTela(con_, tela_,
                                    {0, 0, tela_->width_in_pixels, tela_->height_in_pixels});
    }
    bool Tecla(uint32_t simbolo, bool abaixa) {
        const xcb_keycode_t k = CodigoDe(simbolo);
        if (k == 0) return false;
        xcb_test_fake_input(con_, abaixa ? XCB_KEY_PRESS : XCB_KEY_RELEASE, k, XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
        xcb_flush(con_);
        return true;
    }
    // The mapped top-level window with this title (UTF-8).
    std::optional<xcb_window_t> Janela(const std::string& titulo) {
        Resposta<xcb_query_tree_reply_t> arvore(
            xcb_query_tree_reply(con_, xcb_query_tree(con_, tela_->root), nullptr), &std::free);
        if (!arvore) return std::nullopt;
        const xcb_window_t* filhas = xcb_query_tree_children(arvore.get());
        for (int i = 0; i < xcb_query_tree_children_length(arvore.get()); ++i) {
            const xcb_window_t w = filhas[i];
            Resposta<xcb_get_window_attributes_reply_t> a(
                xcb_get_window_attributes_reply(con_, xcb_get_window_attributes(con_, w), nullptr),
                &std::free);
            if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE) continue;
            Resposta<xcb_get_property_reply_t> p(
                xcb_get_property_reply(con_,
                                       xcb_get_property(con_, 0, w, Atomo("_NET_WM_NAME"),
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                       nullptr),
                &std::free);
            if (!p) continue;
            const std::string nome(static_cast<const char*>(xcb_get_property_value(p.get())),
                                   static_cast<size_t>(xcb_get_property_value_length(p.get())));
            if (nome == titulo) return w;
        }
        return std::nullopt;
    }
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

  private:
    xcb_atom_t Atomo(const char* nome) {
        Resposta<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(
                con_, xcb_intern_atom(con_, 0, static_cast<uint16_t>(std::strlen(nome)), nome),
                nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    xcb_keycode_t CodigoDe(uint32_t simbolo) {
        const xcb_setup_t* s = xcb_get_setup(con_);
        const int n = s->max_keycode - s->min_keycode + 1;
        Resposta<xcb_get_keyboard_mapping_reply_t> m(
            xcb_get_keyboard_mapping_reply(
                con_, xcb_get_keyboard_mapping(con_, s->min_keycode, static_cast<uint8_t>(n)),
                nullptr),
            &std::free);
        if (!m) return 0;
        const xcb_keysym_t* ks = xcb_get_keyboard_mapping_keysyms(m.get());
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m->keysyms_per_keycode; ++j)
                if (ks[i * m->keysyms_per_keycode + j] == simbolo)
                    return static_cast<xcb_keycode_t>(s->min_keycode + i);
        return 0;
    }
    xcb_connection_t* con_ = nullptr;
    xcb_screen_t* tela_ = nullptr;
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
        if (!tela.Janela(TituloJogo)) continue;
        inicio = tela.Tudo();
        if (roteiro::Caixa(inicio).W > 0) break;
    }
    const Retangulo palco = roteiro::Caixa(inicio);
    if (palco.W == 0) return Falha("o palco não apareceu");
    Dorme(1000);
    inicio = tela.Tudo();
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
    const Captura andou = tela.Tudo();
    roteiro::GravaPpm(andou, saida + "/andou.ppm");
    if (Diferentes(inicio, andou, noPalco(150, 360, 300, 95)) < 500)
        return Falha("o garoto não andou");
    // The banner goes after 80 ticks (about five seconds from the start).
    Dorme(4500);
    const Captura semLetreiro = tela.Tudo();
    if (Diferentes(inicio, semLetreiro, noPalco(290, 195, 100, 30)) < 50)
        return Falha("o letreiro da fase 1 não estava lá");

    // Closing: the confirmation, "Sim" (its default button), then the title program's window.
    const auto janela = tela.Janela(TituloJogo);
    if (!janela) return Falha("a janela do jogo sumiu");
    tela.PedeFechamento(*janela);
    bool confirmacao = false;
    for (int i = 0; i < 50 && !confirmacao; ++i) {
        Dorme(100);
        confirmacao = tela.Janela("Confirmação").has_value();
    }
    if (!confirmacao) return Falha("a confirmação não apareceu");
    Dorme(300);
    roteiro::GravaPpm(tela.Tudo(), saida + "/confirmacao.ppm");
    tela.Tecla(XK_Return, true);
    tela.Tecla(XK_Return, false);
    bool titulo = false;
    for (int i = 0; i < 400 && !(titulo && !roteiro::Vivo(jogo)); ++i) {
        Dorme(100);
        titulo = titulo || tela.Janela("Tiraluz I").has_value();
    }
    if (!titulo) return Falha("o programa do título não voltou");
    if (roteiro::Vivo(jogo)) return Falha("o jogo não terminou");
    Dorme(2000);
    roteiro::GravaPpm(tela.Tudo(), saida + "/titulo.ppm");
    return 0;
}
