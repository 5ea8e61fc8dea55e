#pragma once

// What the scripts that drive the real program on an X display share: screenshots of the root
// window, their PPM files, where the window shows the stage, and the program's process.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace roteiro {

// A reply of the X server, freed with the C library.
template <class T>
using Resposta = std::unique_ptr<T, decltype(&std::free)>;

struct Retangulo {
    int X = 0, Y = 0, W = 0, H = 0;
};

struct Captura {
    int Largura = 0, Altura = 0;
    std::vector<uint8_t> Rgb;
    uint32_t Pixel(int x, int y) const {
        const uint8_t* p = &Rgb[(static_cast<size_t>(y) * Largura + x) * 3];
        return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
    bool operator==(const Captura& o) const { return Rgb == o.Rgb; }
};

// The screen's first root window on the display of the environment; null when there is none.
inline xcb_screen_t* Conecta(xcb_connection_t*& con) {
    int n = 0;
    con = xcb_connect(nullptr, &n);
    if (xcb_connection_has_error(con)) return nullptr;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(con));
    for (int i = 0; i < n; ++i) xcb_screen_next(&it);
    return it.data;
}

// The rectangle `r` of the root window, in RGB; empty when the server gives no picture.
inline Captura CapturaTela(xcb_connection_t* con, const xcb_screen_t* tela, const Retangulo& r) {
    Captura c;
    Resposta<xcb_get_image_reply_t> g(
        xcb_get_image_reply(
            con,
            xcb_get_image(con, XCB_IMAGE_FORMAT_Z_PIXMAP, tela->root, static_cast<int16_t>(r.X),
                          static_cast<int16_t>(r.Y), static_cast<uint16_t>(r.W),
                          static_cast<uint16_t>(r.H), ~0u),
            nullptr),
        &std::free);
    if (!g) return c;
    const uint8_t* d = xcb_get_image_data(g.get());
    // 24-bit screens come as 32 bits a pixel, BGRX.
    if (xcb_get_image_data_length(g.get()) < r.W * r.H * 4) return c;
    c.Largura = r.W;
    c.Altura = r.H;
    c.Rgb.resize(static_cast<size_t>(r.W) * r.H * 3);
    for (int i = 0; i < r.W * r.H; ++i) {
        c.Rgb[i * 3 + 0] = d[i * 4 + 2];
        c.Rgb[i * 3 + 1] = d[i * 4 + 1];
        c.Rgb[i * 3 + 2] = d[i * 4 + 0];
    }
    return c;
}

inline bool GravaPpm(const Captura& c, const std::string& arquivo) {
    FILE* f = std::fopen(arquivo.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", c.Largura, c.Altura);
    const bool ok = std::fwrite(c.Rgb.data(), 1, c.Rgb.size(), f) == c.Rgb.size();
    return std::fclose(f) == 0 && ok;
}

// The rectangle of the picture that is not black: where the window shows the stage (0 wide
// when all is black).
inline Retangulo Caixa(const Captura& c) {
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
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

inline bool Vivo(pid_t pid) {
    int estado = 0;
    return waitpid(pid, &estado, WNOHANG) == 0;
}

// Starts `programa` with `argumentos` (an argument vector, no shell); 0 when it cannot start.
inline pid_t Inicia(char* programa, std::vector<char*> argumentos) {
    argumentos.insert(argumentos.begin(), programa);
    argumentos.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, programa, nullptr, nullptr, argumentos.data(), environ) != 0) return 0;
    return pid;
}

// Ends the program if it still runs.
inline void Encerra(pid_t pid) {
    if (!Vivo(pid)) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace roteiro
