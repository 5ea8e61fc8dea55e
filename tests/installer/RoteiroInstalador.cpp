// Drives the installer on an X display with the server's own input (XTEST), as a parent would:
// the panel, the install button lit under the pointer, the wizard's four pages, the channel
// check on a disc without its test track, the installation, and the close button. Before each
// click it waits until the screen shows what it will click.
//
//   RoteiroInstalador PROGRAMA PASTA_DE_SAIDA
//
// Exit status 0 when every step showed what it should; 1 with the failed step on the error
// stream. Screenshots of every step go to PASTA_DE_SAIDA as PPM files.
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "util/TelaX.h"

namespace {

using roteiro::Captura;
using roteiro::GravaPpm;
using roteiro::Resposta;
using roteiro::Retangulo;

void Dorme(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Tela {
  public:
    Tela() {
        xcb_screen_t* raiz = roteiro::Conecta(con_);
        if (raiz == nullptr) return;
        Resposta<xcb_test_get_version_reply_t> t(
            xcb_test_get_version_reply(con_, xcb_test_get_version(con_, 2, 1), nullptr),
            &std::free);
        if (t) tela_ = raiz;
    }
    ~Tela() { xcb_disconnect(con_); }
    bool Ok() const { return tela_ != nullptr; }
    int Largura() const { return tela_->width_in_pixels; }
    int Altura() const { return tela_->height_in_pixels; }
    Captura Parte(const Retangulo& r) { return roteiro::CapturaTela(con_, tela_, r); }
    Captura Inteira() { return Parte({0, 0, Largura(), Altura()}); }

    void Move(int x, int y) {
        xcb_test_fake_input(con_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, tela_->root,
                            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
        xcb_flush(con_);
    }
    void Clica(int x, int y) {
        Move(x, y);
        Dorme(200);
        for (uint8_t tipo : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_test_fake_input(con_, tipo, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(con_);
            Dorme(80);
        }
    }
    bool Tecla(uint32_t simbolo) {
        const xcb_keycode_t k = CodigoDe(simbolo);
        if (k == 0) return false;
        for (uint8_t tipo : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_test_fake_input(con_, tipo, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(con_);
            Dorme(50);
        }
        return true;
    }

    // The mapped top-level window whose title is `titulo`, as it lies on the screen.
    std::optional<Retangulo> Janela(const std::string& titulo) {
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
            if (nome != titulo) continue;
            Resposta<xcb_get_geometry_reply_t> g(
                xcb_get_geometry_reply(con_, xcb_get_geometry(con_, w), nullptr), &std::free);
            if (!g) continue;
            return Retangulo{g->x, g->y, g->width, g->height};
        }
        return std::nullopt;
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

constexpr uint32_t XK_Return = 0xff0d;

bool Espera(const std::function<bool()>& pronto, int ms = 10000) {
    for (int t = 0; t < ms; t += 50) {
        if (pronto()) return true;
        Dorme(50);
    }
    return false;
}

// A part of the screen that is drawn (not all one colour).
bool Desenhada(const Captura& c) {
    if (c.Rgb.empty()) return false;
    for (int y = 0; y < c.Altura; ++y)
        for (int x = 0; x < c.Largura; ++x)
            if (c.Pixel(x, y) != c.Pixel(0, 0)) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s PROGRAMA PASTA_DE_SAIDA\n", argv[0]);
        return 2;
    }
    const std::string saida = argv[2];
    Tela tela;
    if (!tela.Ok()) {
        std::fprintf(stderr, "sem tela X com a extensão XTEST\n");
        return 2;
    }
    const pid_t pid = roteiro::Inicia(argv[1], {});
    if (pid == 0) {
        std::fprintf(stderr, "o programa não pôde ser iniciado\n");
        return 1;
    }
    auto foto = [&](const char* nome) { GravaPpm(tela.Inteira(), saida + "/" + nome + ".ppm"); };
    auto falha = [&](const std::string& texto) {
        std::fprintf(stderr, "%s\n", texto.c_str());
        foto("falha");
        roteiro::Encerra(pid);
        return 1;
    };

    // The panel: centred, twice its size where that fits comfortably.
    std::optional<Retangulo> painel;
    if (!Espera([&] {
            return (painel = tela.Janela("Tiraluz Volume 1")) && Desenhada(tela.Parte(*painel));
        }))
        return falha("o painel não apareceu");
    const int k = tela.Largura() >= 1920 && tela.Altura() >= 1080 ? 2 : 1;
    if (painel->W != 240 * k || painel->H != 320 * k)
        return falha("o painel tem " + std::to_string(painel->W) + " x " +
                     std::to_string(painel->H));
    foto("painel");
    const auto noPainel = [&](int x, int y) {
        return std::make_pair(painel->X + x * k, painel->Y + y * k);
    };

    // The install button lights up under the pointer.
    const Retangulo botao{painel->X + 10 * k, painel->Y + 100 * k, 215 * k, 60 * k};
    const Captura apagado = tela.Parte(botao);
    const auto [ix, iy] = noPainel(118, 130);
    tela.Move(ix, iy);
    if (!Espera([&] { return !(tela.Parte(botao) == apagado); }))
        return falha("o botão de instalar não se acendeu sob o ponteiro");
    foto("realce");

    // The wizard's pages, each one on the screen before its button is clicked.
    tela.Clica(ix, iy);
    std::optional<Retangulo> w;
    const auto pagina = [&](int n) {
        const std::string titulo = "Página " + std::to_string(n) + " de 4";
        return Espera([&] { return (w = tela.Janela(titulo)) && Desenhada(tela.Parte(*w)); });
    };
    const auto noWizard = [&](int x, int y) { return std::make_pair(w->X + x * k, w->Y + y * k); };
    const auto clicaWizard = [&](int x, int y) {
        const auto [cx, cy] = noWizard(x, y);
        tela.Clica(cx, cy);
    };
    const auto mensagem = [&](bool aberta) {
        return Espera([&] { return tela.Janela(" Aviso").has_value() == aberta; });
    };
    if (!pagina(1)) return falha("a primeira página do assistente não apareceu");
    foto("pagina1");
    clicaWizard(205, 148);  // Avançar
    if (!pagina(2)) return falha("a segunda página não apareceu");
    foto("pagina2");
    // The channel check plays the disc's test track and asks what is heard; "only the
    // instruments" means the channels are the right way round, which the user is told.
    clicaWizard(166, 108);
    std::optional<Retangulo> canais;
    if (!Espera([&] {
            return (canais = tela.Janela("Verificando Canais")) && Desenhada(tela.Parte(*canais));
        }))
        return falha("o teste dos canais não apareceu");
    foto("canais");
    tela.Clica(canais->X + (8 + 124) * k, canais->Y + (88 + 12) * k);
    if (!mensagem(true)) return falha("o teste dos canais não disse nada");
    foto("canais_resposta");
    tela.Tecla(XK_Return);
    if (!mensagem(false)) return falha("a mensagem do teste dos canais não fechou");
    if (!pagina(2)) return falha("a segunda página sumiu");
    clicaWizard(205, 148);
    if (!pagina(3)) return falha("a terceira página não apareceu");
    foto("pagina3");
    clicaWizard(205, 148);
    if (!pagina(4)) return falha("a quarta página não apareceu");
    foto("pagina4");
    clicaWizard(285, 148);  // Instalar
    if (!mensagem(true)) return falha("a instalação não terminou com a sua mensagem");
    foto("concluida");
    tela.Tecla(XK_Return);
    if (!mensagem(false) || !Espera([&] { return !tela.Janela("Página 4 de 4"); }))
        return falha("o assistente não fechou");
    foto("instalado");

    // The close button ends the program.
    const auto [fx, fy] = noPainel(118, 280);
    tela.Move(fx, fy);
    Dorme(300);
    tela.Clica(fx, fy);
    if (!Espera([&] { return !roteiro::Vivo(pid); }))
        return falha("o botão de fechar não encerrou o instalador");
    return 0;
}
