#pragma once

// The scripts' hands on an X display: the pointer and the keys through the server's input
// extension (XTEST), screenshots, and the top-level windows found by their titles.
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "util/TelaX.h"

namespace roteiro {

inline void Dorme(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class TelaX {
  public:
    TelaX() {
        xcb_screen_t* raiz = Conecta(con_);
        if (raiz == nullptr) return;
        Resposta<xcb_test_get_version_reply_t> t(
            xcb_test_get_version_reply(con_, xcb_test_get_version(con_, 2, 1), nullptr),
            &std::free);
        // The screen is kept only when the server answers for XTEST, so Ok() covers both the
        // connection and the extension.
        if (t) tela_ = raiz;
    }
    ~TelaX() { xcb_disconnect(con_); }
    // A copy would disconnect the same connection twice.
    TelaX(const TelaX&) = delete;
    TelaX& operator=(const TelaX&) = delete;

    bool Ok() const { return tela_ != nullptr; }
    int Largura() const { return tela_->width_in_pixels; }
    int Altura() const { return tela_->height_in_pixels; }
    Captura Parte(const Retangulo& r) { return CapturaTela(con_, tela_, r); }
    Captura Inteira() { return Parte({0, 0, Largura(), Altura()}); }

    void Move(int x, int y) {
        // For a motion event, detail 0 means absolute coordinates on the given root. Requests wait
        // in xcb's buffer, so without the flush the event might not leave before the caller
        // sleeps.
        xcb_test_fake_input(con_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, tela_->root,
                            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
        xcb_flush(con_);
    }
    // As a hand does it: the pointer comes to rest before the press, the release follows.
    void Clica(int x, int y) {
        Move(x, y);
        Dorme(200);
        for (uint8_t tipo : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_test_fake_input(con_, tipo, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(con_);
            Dorme(80);
        }
    }
    // A key pressed and let go; false when no key of the keyboard makes the symbol.
    bool Tecla(uint32_t simbolo) {
        // Only the press is checked: when it finds a keycode, the release looks up the same
        // symbol.
        if (!Tecla(simbolo, true)) return false;
        Dorme(50);
        Tecla(simbolo, false);
        Dorme(50);
        return true;
    }
    // One half of a keystroke, so a caller can hold a modifier down while tapping another key.
    // Just the keycode is sent: asking for a symbol found in a key's shifted column does not press
    // Shift.
    bool Tecla(uint32_t simbolo, bool abaixa) {
        const xcb_keycode_t k = CodigoDe(simbolo);
        if (k == 0) return false;
        xcb_test_fake_input(con_, abaixa ? XCB_KEY_PRESS : XCB_KEY_RELEASE, k, XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
        xcb_flush(con_);
        return true;
    }

    // The mapped top-level window whose title is `titulo`; its place on the screen. Under a
    // window manager a program's window lies inside the manager's frame, a child of the root.
    std::optional<xcb_window_t> IdJanela(const std::string& titulo) {
        return Procura(tela_->root, titulo, 3);
    }
    std::optional<Retangulo> Janela(const std::string& titulo) {
        const std::optional<xcb_window_t> w = IdJanela(titulo);
        if (!w) return std::nullopt;
        Resposta<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(con_, xcb_get_geometry(con_, *w), nullptr), &std::free);
        if (!g) return std::nullopt;
        Resposta<xcb_translate_coordinates_reply_t> t(
            xcb_translate_coordinates_reply(
                con_, xcb_translate_coordinates(con_, *w, tela_->root, 0, 0), nullptr),
            &std::free);
        if (!t) return std::nullopt;
        return Retangulo{t->dst_x, t->dst_y, g->width, g->height};
    }

  protected:
    // The 0 asks the server to create the atom if it does not exist yet. On failure the result is
    // XCB_ATOM_NONE.
    xcb_atom_t Atomo(const char* nome) {
        Resposta<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(
                con_, xcb_intern_atom(con_, 0, static_cast<uint16_t>(std::strlen(nome)), nome),
                nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* con_ = nullptr;
    xcb_screen_t* tela_ = nullptr;

  private:
    // The viewable window titled `titulo` among the children of `pai`, looked for `niveis` deep.
    std::optional<xcb_window_t> Procura(xcb_window_t pai, const std::string& titulo, int niveis) {
        Resposta<xcb_query_tree_reply_t> arvore(
            xcb_query_tree_reply(con_, xcb_query_tree(con_, pai), nullptr), &std::free);
        if (!arvore) return std::nullopt;
        const xcb_window_t* filhas = xcb_query_tree_children(arvore.get());
        for (int i = 0; i < xcb_query_tree_children_length(arvore.get()); ++i) {
            const xcb_window_t w = filhas[i];
            Resposta<xcb_get_window_attributes_reply_t> a(
                xcb_get_window_attributes_reply(con_, xcb_get_window_attributes(con_, w), nullptr),
                &std::free);
            if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE) continue;
            // The title in UTF-8 (WM_NAME would not carry an accented one as it is).
            Resposta<xcb_get_property_reply_t> p(
                xcb_get_property_reply(con_,
                                       xcb_get_property(con_, 0, w, Atomo("_NET_WM_NAME"),
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                       nullptr),
                &std::free);
            if (p) {
                const std::string nome(static_cast<const char*>(xcb_get_property_value(p.get())),
                                       static_cast<size_t>(xcb_get_property_value_length(p.get())));
                if (nome == titulo) return w;
            }
            if (niveis > 1)
                if (const std::optional<xcb_window_t> f = Procura(w, titulo, niveis - 1)) return f;
        }
        return std::nullopt;
    }

    // Searches the keyboard table fetched from the server, one row of keysyms_per_keycode symbols
    // per keycode, and returns the lowest keycode that has the symbol in any column. With
    // min_keycode 8 and 7 columns, entry 212 is row 30, column 2, hence keycode 38. Zero can stand
    // for "not found" because X keycodes start at 8.
    xcb_keycode_t CodigoDe(uint32_t simbolo) {
        const xcb_setup_t* s = xcb_get_setup(con_);
        // Keycodes lie between 8 and 255, so n is at most 248 and fits the uint8_t the request
        // takes.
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
};

}  // namespace roteiro
