// Drives the title program on an X display the way a user would: starts it, waits for a room
// view to show, clicks the edge strip that view has and waits for the neighbouring view, keeping
// screenshots. Runs inside xvfb-run; needs the X protocol and the room's backgrounds in the
// program's folder, by which it tells the views apart (the pointer really moves; the button
// press is sent to the window under it).
//
//   RoteiroX PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]
//   (TZ_DISCO_ROTEIRO: the disc's folder, when it is not the program's)
//
// Exit status 0 when a room view showed and a click on its edge strip changed the view.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/TzBMP.h"
#include "engine/TzPAL.h"
#include "util/TelaX.h"

namespace {

using roteiro::Captura;
using roteiro::GravaPpm;
using roteiro::Retangulo;
using roteiro::Vivo;

class Tela {
  public:
    Tela() { tela_ = roteiro::Conecta(con_); }
    ~Tela() { xcb_disconnect(con_); }
    bool Ok() const { return tela_ != nullptr; }
    int Largura() const { return tela_->width_in_pixels; }
    int Altura() const { return tela_->height_in_pixels; }

    Captura Captura_(int x, int y, int w, int h) {
        return roteiro::CapturaTela(con_, tela_, {x, y, w, h});
    }

    // The server handles one client's requests in order and queues the events for the
    // program in order too: the pointer has moved (and the program has the motion before the
    // press) once the first question about it is answered, and no pause is needed.
    void Clica(int x, int y) {
        xcb_warp_pointer(con_, XCB_NONE, tela_->root, 0, 0, 0, 0, static_cast<int16_t>(x),
                         static_cast<int16_t>(y));
        // The deepest window under the pointer, and the pointer in its coordinates.
        xcb_window_t janela = tela_->root;
        int16_t ex = static_cast<int16_t>(x), ey = static_cast<int16_t>(y);
        for (;;) {
            std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> r(
                xcb_query_pointer_reply(con_, xcb_query_pointer(con_, janela), nullptr),
                &std::free);
            if (!r || r->child == XCB_NONE) {
                if (r) {
                    ex = r->win_x;
                    ey = r->win_y;
                }
                break;
            }
            janela = r->child;
        }
        for (int tipo : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_button_press_event_t ev{};
            ev.response_type = static_cast<uint8_t>(tipo);
            ev.detail = 1;
            ev.time = XCB_CURRENT_TIME;
            ev.root = tela_->root;
            ev.event = janela;
            ev.child = XCB_NONE;
            ev.root_x = static_cast<int16_t>(x);
            ev.root_y = static_cast<int16_t>(y);
            ev.event_x = ex;
            ev.event_y = ey;
            ev.state = tipo == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            ev.same_screen = 1;
            xcb_send_event(con_, 0, janela,
                           tipo == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS
                                                    : XCB_EVENT_MASK_BUTTON_RELEASE,
                           reinterpret_cast<const char*>(&ev));
        }
        // A round trip: both events have reached the program's queue.
        std::free(xcb_get_input_focus_reply(con_, xcb_get_input_focus(con_), nullptr));
    }

  private:
    xcb_connection_t* con_ = nullptr;
    xcb_screen_t* tela_ = nullptr;
};

// The three room views (left, middle, right) as the screen shows them, sampled on a grid of
// stage points: the colour of each background's pixel there.
struct Amostras {
    static constexpr int Colunas = 32, Linhas = 24, LarguraPalco = 640, AlturaPalco = 480;
    std::vector<uint32_t> Vistas[3];

    static int X(int i) { return LarguraPalco / Colunas * i + LarguraPalco / Colunas / 2; }
    static int Y(int j) { return AlturaPalco / Linhas * j + AlturaPalco / Linhas / 2; }

    bool Carrega(const std::filesystem::path& pasta) {
        const char* nomes[3] = {"GE/GEE_bg00.bmp", "GE/GEF_bg00.bmp", "GE/GEG_bg00.bmp"};
        for (int v = 0; v < 3; ++v) {
            tz::TzBMP bmp;
            tz::TzPAL paleta;
            try {
                if (!bmp.CarregaArquivo((pasta / nomes[v]).string(), &paleta)) return false;
            } catch (const std::exception&) {
                return false;
            }
            if (bmp.Width() != LarguraPalco || bmp.Height() != AlturaPalco) return false;
            for (int j = 0; j < Linhas; ++j)
                for (int i = 0; i < Colunas; ++i) {
                    const tz::EntradaPaleta& e = paleta.Cores()[bmp.Pixel(X(i), Y(j))];
                    Vistas[v].push_back(uint32_t{e.Vermelho} << 16 | uint32_t{e.Verde} << 8 |
                                        e.Azul);
                }
        }
        return true;
    }

    // The view (-1, 0, 1) the stage shown at (x, y, w, h) of the picture is, or 2 for none:
    // nearly every point must agree (a hint may cover a few).
    int Vista(const Captura& c, int x, int y, int w, int h) const {
        if (c.Rgb.empty()) return 2;
        for (int v = 0; v < 3; ++v) {
            int iguais = 0;
            for (int j = 0; j < Linhas; ++j)
                for (int i = 0; i < Colunas; ++i) {
                    // The window's pixel that shows the middle of this stage pixel.
                    const int px = x + (2 * X(i) + 1) * w / (2 * LarguraPalco);
                    const int py = y + (2 * Y(j) + 1) * h / (2 * AlturaPalco);
                    if (px < 0 || py < 0 || px >= c.Largura || py >= c.Altura) continue;
                    const uint8_t* p = &c.Rgb[(static_cast<size_t>(py) * c.Largura + px) * 3];
                    const uint32_t cor = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
                    iguais += cor == Vistas[v][static_cast<size_t>(j) * Colunas + i];
                }
            if (iguais * 10 >= Colunas * Linhas * 9) return v - 1;
        }
        return 2;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]\n", argv[0]);
        return 2;
    }
    const std::string saida = argv[2];
    Amostras vistas;
    // The disc lies beside the program, or where TZ_DISCO_ROTEIRO says (an installed program).
    const char* disco = std::getenv("TZ_DISCO_ROTEIRO");
    if (!vistas.Carrega(disco ? std::filesystem::path(disco)
                              : std::filesystem::path(argv[1]).parent_path())) {
        std::fprintf(stderr, "os fundos do quarto não estão junto do programa\n");
        return 2;
    }
    Tela tela;
    if (!tela.Ok()) {
        std::fprintf(stderr, "sem tela X\n");
        return 2;
    }
    const pid_t pid = roteiro::Inicia(argv[1], {argv + 3, argv + argc});
    if (pid == 0) {
        std::fprintf(stderr, "o programa não pôde ser iniciado\n");
        return 1;
    }
    // Where the window shows the stage (it may enlarge it), found on the first room view;
    // clicks are placed by stage coordinates in it.
    int ox = 0, oy = 0, ow = 0, oh = 0;
    auto fim = [&](int codigo, const char* texto) {
        std::fprintf(codigo == 0 ? stdout : stderr, "%s\n", texto);
        GravaPpm(tela.Captura_(0, 0, tela.Largura(), tela.Altura()), saida + "/tela_final.ppm");
        roteiro::Encerra(pid);
        return codigo;
    };
    // Watches the screen until it shows a room view (any, or the one asked for) and answers
    // which; 2 when the time ran out or the program ended first. The limit only bounds a
    // failure: a view that comes is seen within one look of the screen.
    auto espera = [&](int quero, int limiteMs, Captura& resultado) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
        while (Vivo(pid)) {
            Captura c = tela.Captura_(0, 0, tela.Largura(), tela.Altura());
            const Retangulo r = ow > 0 ? Retangulo{ox, oy, ow, oh} : roteiro::Caixa(c);
            const int x = r.X, y = r.Y, w = r.W, h = r.H;
            if (w > 0) {
                const int v = vistas.Vista(c, x, y, w, h);
                if (v != 2 && (quero == 2 || v == quero)) {
                    ox = x, oy = y, ow = w, oh = h;
                    resultado = tela.Captura_(ox, oy, ow, oh);
                    return v;
                }
            }
            if (std::chrono::steady_clock::now() > limite) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 2;
    };
    auto clica = [&](int x, int y) { tela.Clica(ox + x * ow / 640, oy + y * oh / 480); };

    Captura quarto;
    const int vista = espera(2, 15000, quarto);
    if (vista == 2) return fim(1, "nenhuma vista do quarto apareceu");
    GravaPpm(quarto, saida + "/quarto.ppm");
    // The left and middle views have a strip on the right edge, the right view one on the left
    // edge; each leads to the view beside it.
    const int outra = vista < 1 ? vista + 1 : vista - 1;
    clica(vista < 1 ? 636 : 4, 240);
    Captura depois;
    if (espera(outra, 10000, depois) != outra) {
        if (!Vivo(pid)) return fim(1, "o programa terminou depois do clique");
        return fim(1, "o clique na borda não levou à vista ao lado");
    }
    GravaPpm(depois, saida + "/outra_vista.ppm");
    return fim(0, "o quarto apareceu e o clique numa borda mudou a vista");
}
