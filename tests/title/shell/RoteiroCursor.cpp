// Drives the title program on an X display with the server's own input (XTEST: the pointer
// really moves, presses and releases go through the server's grabs as a user's do) and reads
// back the pointer the server shows (XFixes). Checks that the pointer still follows the hot spots
// after each dialog was closed by a click on its button.
//
//   RoteiroCursor PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]
//
// Exit status 0 when every check held; 1 with the failed step on the error stream.
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "util/EntradaX.h"
#include "util/TelaX.h"

namespace {

using roteiro::Caixa;
using roteiro::Captura;
using roteiro::Dorme;
using roteiro::GravaPpm;
using roteiro::Resposta;
using roteiro::Retangulo;
using roteiro::Vivo;

// The pointer's picture as the server shows it.
struct Cursor {
    int Largura = 0, Altura = 0, HotX = 0, HotY = 0;
    std::vector<uint32_t> Argb;
    bool operator==(const Cursor& o) const {
        return Largura == o.Largura && Altura == o.Altura && HotX == o.HotX && HotY == o.HotY &&
               Argb == o.Argb;
    }
};

// The input extension and the one that reads the pointer's picture must both be there.
class Tela : public roteiro::TelaX {
  public:
    Tela() {
        if (!Ok()) return;
        Resposta<xcb_xfixes_query_version_reply_t> f(
            xcb_xfixes_query_version_reply(con_, xcb_xfixes_query_version(con_, 4, 0), nullptr),
            &std::free);
        if (!f) tela_ = nullptr;
    }

    Cursor LeCursor() {
        Cursor c;
        Resposta<xcb_xfixes_get_cursor_image_reply_t> r(
            xcb_xfixes_get_cursor_image_reply(con_, xcb_xfixes_get_cursor_image(con_), nullptr),
            &std::free);
        if (!r) return c;
        c.Largura = r->width;
        c.Altura = r->height;
        c.HotX = r->xhot;
        c.HotY = r->yhot;
        const uint32_t* p = xcb_xfixes_get_cursor_image_cursor_image(r.get());
        c.Argb.assign(p, p + xcb_xfixes_get_cursor_image_cursor_image_length(r.get()));
        return c;
    }
};

constexpr uint32_t XK_Left = 0xff51, XK_F10 = 0xffc7;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]\n", argv[0]);
        return 2;
    }
    const std::string saida = argv[2];
    Tela tela;
    if (!tela.Ok()) {
        std::fprintf(stderr, "sem tela X com as extensões XTEST e XFIXES\n");
        return 2;
    }
    const pid_t pid = roteiro::Inicia(argv[1], {argv + 3, argv + argc});
    if (pid == 0) {
        std::fprintf(stderr, "o programa não pôde ser iniciado\n");
        return 1;
    }
    auto fim = [&](int codigo, const std::string& texto) {
        std::fprintf(codigo == 0 ? stdout : stderr, "%s\n", texto.c_str());
        GravaPpm(tela.Inteira(), saida + "/cursor_final.ppm");
        roteiro::Encerra(pid);
        return codigo;
    };
    // Waits until the screen stays the same for a moment.
    auto quieta = [&](int limiteMs) {
        Captura anterior;
        for (int t = 0; t < limiteMs; t += 150) {
            Dorme(150);
            if (!Vivo(pid)) return false;
            Captura c = tela.Inteira();
            if (c == anterior) return true;
            anterior = std::move(c);
        }
        return false;
    };
    auto espera = [&](const std::function<bool()>& condicao, int limiteMs) {
        for (int t = 0; t < limiteMs; t += 100) {
            if (condicao()) return true;
            Dorme(100);
        }
        return condicao();
    };

    // The room: the stage is where the picture is, whatever the window's factor.
    Retangulo palco;
    if (!espera(
            [&] {
                const Retangulo r = Caixa(tela.Inteira());
                if (r.W * r.H < tela.Largura() * tela.Altura() / 8) return false;
                palco = r;
                return true;
            },
            15000) ||
        !quieta(3000))
        return fim(1, "o quarto não apareceu");
    palco = Caixa(tela.Inteira());
    const auto no = [&](int x, int y) {
        return std::pair{palco.X + x * palco.W / 640, palco.Y + y * palco.H / 480};
    };
    const auto move = [&](int x, int y) {
        const auto [sx, sy] = no(x, y);
        tela.Move(sx, sy);
        Dorme(300);
    };
    // The left view from any view: "left" twice.
    for (int i = 0; i < 2; ++i) {
        tela.Tecla(XK_Left);
        quieta(4000);
    }
    GravaPpm(tela.Inteira(), saida + "/cursor_quarto.ppm");

    // The preferences' hot spot and a place without one in the left view.
    const int hx = 122, hy = 149, vx = 40, vy = 300;
    move(vx, vy);
    const Cursor padrao = tela.LeCursor();
    move(hx, hy);
    const Cursor objeto = tela.LeCursor();
    if (objeto.Argb.empty() || objeto == padrao)
        return fim(1, "o ponto quente não mostra um cursor próprio");
    const auto confere = [&](const std::string& depois) -> std::optional<std::string> {
        for (int i = 0; i < 2; ++i) {
            move(vx, vy);
            if (!(tela.LeCursor() == padrao)) return "fora dos objetos, depois de " + depois;
            move(hx, hy);
            if (!(tela.LeCursor() == objeto)) return "sobre o objeto, depois de " + depois;
        }
        return std::nullopt;
    };
    // Clicks the button at (bx, by) of a dialog laid out at w x h and waits for it to close;
    // the screen with the dialog is kept as `foto`.ppm.
    const auto fecha = [&](const std::string& titulo, double bx, double by, double w, double h,
                           const std::string& foto) -> bool {
        std::optional<Retangulo> j;
        if (!espera([&] { return (j = tela.Janela(titulo)).has_value(); }, 5000)) return false;
        quieta(2000);
        GravaPpm(tela.Inteira(), saida + "/" + foto + ".ppm");
        tela.Clica(j->X + static_cast<int>(bx * j->W / w), j->Y + static_cast<int>(by * j->H / h));
        return espera([&] { return !tela.Janela(titulo).has_value(); }, 5000);
    };

    // The volume window, from its key, closed by "Fechar".
    tela.Tecla(XK_F10);
    if (!fecha("Controles de volume", 197, 217, 396, 237, "volume"))
        return fim(1, "a janela de volume não abriu ou não fechou");
    if (auto falha = confere("fechar a janela de volume")) return fim(1, *falha);

    // The preferences, from their hot spot, closed by "Cancelar".
    const auto [px, py] = no(hx, hy);
    tela.Clica(px, py);
    if (!fecha("Preferências", 233, 188, 356, 209, "preferencias"))
        return fim(1, "as preferências não abriram ou não fecharam");
    if (auto falha = confere("cancelar as preferências")) return fim(1, *falha);

    // The folder browser from the preferences' folder page, closed by "Cancelar".
    tela.Clica(px, py);
    std::optional<Retangulo> pref;
    if (!espera([&] { return (pref = tela.Janela("Preferências")).has_value(); }, 5000))
        return fim(1, "as preferências não abriram");
    quieta(2000);
    const auto em = [&](double x, double y) {
        tela.Clica(pref->X + static_cast<int>(x * pref->W / 356),
                   pref->Y + static_cast<int>(y * pref->H / 209));
    };
    em(9 + 115, 8 + 10);  // the folder page's tab
    quieta(1000);
    em(9 + 277, 8 + 21 + 108);  // "Procurar"
    if (!fecha("Procurar", 309, 60, 356, 209, "procurar"))
        return fim(1, "o navegador de pastas não fechou");
    GravaPpm(tela.Inteira(), saida + "/preferencias_diretorio.ppm");
    em(233, 188);
    if (!espera([&] { return !tela.Janela("Preferências").has_value(); }, 5000))
        return fim(1, "as preferências não fecharam");
    if (auto falha = confere("cancelar o navegador de pastas")) return fim(1, *falha);
    return fim(0, "o cursor segue os objetos depois de cada diálogo");
}
