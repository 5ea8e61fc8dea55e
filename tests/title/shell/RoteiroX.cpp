// Drives the title program on an X display the way a user would: starts it, waits for the room
// to show, clicks the room's edge strips and keeps screenshots. Runs inside xvfb-run; needs
// nothing but the X protocol (the pointer really moves; the button press is sent to the
// window under it).
//
//   RoteiroX PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]
//
// Exit status 0 when the room showed and a click on an edge strip changed the view.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Captura {
    int Largura = 0, Altura = 0;
    std::vector<uint8_t> Rgb;
    bool operator==(const Captura& o) const { return Rgb == o.Rgb; }
};

class Tela {
  public:
    Tela() {
        int n = 0;
        con_ = xcb_connect(nullptr, &n);
        if (xcb_connection_has_error(con_)) return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(con_));
        for (int i = 0; i < n; ++i) xcb_screen_next(&it);
        tela_ = it.data;
    }
    ~Tela() { xcb_disconnect(con_); }
    bool Ok() const { return tela_ != nullptr; }
    int Largura() const { return tela_->width_in_pixels; }
    int Altura() const { return tela_->height_in_pixels; }

    // The whole screen; only the rectangle (x, y, w, h) is kept.
    Captura Captura_(int x, int y, int w, int h) {
        Captura c;
        xcb_get_image_cookie_t ck = xcb_get_image(
            con_, XCB_IMAGE_FORMAT_Z_PIXMAP, tela_->root, static_cast<int16_t>(x),
            static_cast<int16_t>(y), static_cast<uint16_t>(w), static_cast<uint16_t>(h), ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> r(
            xcb_get_image_reply(con_, ck, nullptr), &std::free);
        if (!r) return c;
        const uint8_t* d = xcb_get_image_data(r.get());
        const int n = xcb_get_image_data_length(r.get());
        if (n < w * h * 4) return c;  // 24-bit screens come as 32 bits a pixel, BGRX
        c.Largura = w;
        c.Altura = h;
        c.Rgb.resize(static_cast<size_t>(w) * h * 3);
        for (int i = 0; i < w * h; ++i) {
            c.Rgb[i * 3 + 0] = d[i * 4 + 2];
            c.Rgb[i * 3 + 1] = d[i * 4 + 1];
            c.Rgb[i * 3 + 2] = d[i * 4 + 0];
        }
        return c;
    }

    void Clica(int x, int y) {
        xcb_warp_pointer(con_, XCB_NONE, tela_->root, 0, 0, 0, 0, static_cast<int16_t>(x),
                         static_cast<int16_t>(y));
        xcb_flush(con_);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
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
            xcb_flush(con_);
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
        }
    }

  private:
    xcb_connection_t* con_ = nullptr;
    xcb_screen_t* tela_ = nullptr;
};

bool GravaPpm(const Captura& c, const std::string& arquivo) {
    FILE* f = std::fopen(arquivo.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", c.Largura, c.Altura);
    const bool ok = std::fwrite(c.Rgb.data(), 1, c.Rgb.size(), f) == c.Rgb.size();
    return std::fclose(f) == 0 && ok;
}

// Share of pixels that are not black.
double Pintado(const Captura& c) {
    if (c.Rgb.empty()) return 0;
    size_t n = 0;
    for (size_t i = 0; i < c.Rgb.size(); i += 3)
        if (c.Rgb[i] > 16 || c.Rgb[i + 1] > 16 || c.Rgb[i + 2] > 16) ++n;
    return static_cast<double>(n) / static_cast<double>(c.Rgb.size() / 3);
}

// The rectangle of the picture that is not black: where the window shows the stage.
void Caixa(const Captura& c, int& x, int& y, int& w, int& h) {
    int x0 = c.Largura, y0 = c.Altura, x1 = -1, y1 = -1;
    for (int j = 0; j < c.Altura; ++j)
        for (int i = 0; i < c.Largura; ++i) {
            const uint8_t* p = &c.Rgb[(static_cast<size_t>(j) * c.Largura + i) * 3];
            if (p[0] > 16 || p[1] > 16 || p[2] > 16) {
                x0 = std::min(x0, i);
                y0 = std::min(y0, j);
                x1 = std::max(x1, i);
                y1 = std::max(y1, j);
            }
        }
    if (x1 < 0) return;
    x = x0;
    y = y0;
    w = x1 - x0 + 1;
    h = y1 - y0 + 1;
}

bool Vivo(pid_t pid) {
    int estado = 0;
    return waitpid(pid, &estado, WNOHANG) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]\n", argv[0]);
        return 2;
    }
    const std::string saida = argv[2];
    Tela tela;
    if (!tela.Ok()) {
        std::fprintf(stderr, "sem tela X\n");
        return 2;
    }
    std::vector<char*> args{argv[1]};
    for (int i = 3; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, args.data(), environ) != 0) {
        std::fprintf(stderr, "o programa não pôde ser iniciado\n");
        return 1;
    }
    // Until the room shows, the whole screen is watched; then the stage is where its picture
    // is (the window may enlarge it), and clicks are placed by stage coordinates in it.
    int ox = 0, oy = 0, ow = tela.Largura(), oh = tela.Altura();
    auto palco = [&] { return tela.Captura_(ox, oy, ow, oh); };
    auto fim = [&](int codigo, const char* texto) {
        std::fprintf(codigo == 0 ? stdout : stderr, "%s\n", texto);
        GravaPpm(tela.Captura_(0, 0, tela.Largura(), tela.Altura()), saida + "/tela_final.ppm");
        if (Vivo(pid)) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return codigo;
    };
    // Waits until the picture stays the same for a moment and differs from `antes`.
    auto espera = [&](const Captura* antes, int limiteMs, Captura& resultado) {
        Captura anterior;
        for (int t = 0; t < limiteMs; t += 150) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            if (!Vivo(pid)) return false;
            Captura c = palco();
            if (Pintado(c) > 0.2 && c == anterior && (antes == nullptr || !(c == *antes))) {
                resultado = std::move(c);
                return true;
            }
            anterior = std::move(c);
        }
        return false;
    };
    auto clica = [&](int x, int y) { tela.Clica(ox + x * ow / 640, oy + y * oh / 480); };

    Captura quarto;
    if (!espera(nullptr, 15000, quarto)) return fim(1, "o quarto não apareceu");
    Caixa(quarto, ox, oy, ow, oh);
    quarto = palco();
    GravaPpm(quarto, saida + "/quarto.ppm");
    // The left and middle views have a strip on the right edge, the middle and right views
    // one on the left edge: one of the two clicks changes the view.
    Captura depois;
    clica(636, 240);
    if (!espera(&quarto, 4000, depois)) {
        if (!Vivo(pid)) return fim(1, "o programa terminou depois do clique");
        clica(4, 240);
        if (!espera(&quarto, 4000, depois)) return fim(1, "nenhum clique nas bordas mudou a vista");
    }
    GravaPpm(depois, saida + "/outra_vista.ppm");
    return fim(0, "o quarto apareceu e o clique numa borda mudou a vista");
}
