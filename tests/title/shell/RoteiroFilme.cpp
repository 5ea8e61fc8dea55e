// Drives the title program on an X display with the server's own input (XTEST) and reads the
// screen back, for the films. Four scripts:
//
//   RoteiroFilme musica PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]
//     waits for a room view, clicks a song's hot spot, waits for the film screen, clicks Play
//     and checks that the panel shows the film in its place at the window's factor, its
//     pictures advancing (the frame number each picture of the disc's films carries as a row
//     of black and white cells);
//   RoteiroFilme karaoke PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]
//     the same way to the film screen, then its karaoke link: checks that the song's karaoke
//     screen shows, that its words move once the CD plays and that the die leads back;
//   RoteiroFilme pesquisa PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]
//     the same way to the film screen, then its research link: checks that the song's research
//     book shows its first page with the next arrow only, and that the arrow turns to the second
//     page, where both arrows show;
//   RoteiroFilme abertura PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]
//     waits for the opening's first film in its centred panel, presses the left button and
//     checks that a room view follows at once.
//
// Exit status 0 when every check held; 1 with the failed step on the error stream.
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "title/screens/PontosQuarto.h"
#include "tools/disco/CodificadorVideo.h"
#include "util/FundoDisco.h"
#include "util/TelaX.h"

namespace {

using roteiro::Captura;
using roteiro::Fundo;
using roteiro::GravaPpm;
using roteiro::Parecido;
using roteiro::Resposta;
using roteiro::Retangulo;
using roteiro::Vivo;

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int LarguraPalco = 640, AlturaPalco = 480;
// The disc's films are all of one size.
constexpr int LarguraFilme = 320, AlturaFilme = 240;

class Tela {
  public:
    Tela() {
        xcb_screen_t* raiz = roteiro::Conecta(con_);
        if (raiz == nullptr) return;
        Resposta<xcb_test_get_version_reply_t> t(
            xcb_test_get_version_reply(con_, xcb_test_get_version(con_, 2, 2), nullptr),
            &std::free);
        if (t) tela_ = raiz;
    }
    ~Tela() { xcb_disconnect(con_); }
    bool Ok() const { return tela_ != nullptr; }
    int Largura() const { return tela_->width_in_pixels; }
    int Altura() const { return tela_->height_in_pixels; }

    Captura Captura_(const Retangulo& r) { return roteiro::CapturaTela(con_, tela_, r); }
    Captura Inteira() { return Captura_({0, 0, Largura(), Altura()}); }

    // The server handles this client's requests in order: once the round trip is answered, the
    // motion has gone out before the press and the press before the release.
    void Clica(int x, int y, uint8_t botao = 1) {
        xcb_test_fake_input(con_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, tela_->root,
                            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
        for (uint8_t tipo : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE})
            xcb_test_fake_input(con_, tipo, botao, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        std::free(xcb_get_input_focus_reply(con_, xcb_get_input_focus(con_), nullptr));
    }

  private:
    xcb_connection_t* con_ = nullptr;
    xcb_screen_t* tela_ = nullptr;
};

int Luz(uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF) + static_cast<int>((c >> 8) & 0xFF) +
           static_cast<int>(c & 0xFF);
}

// The film's picture as the screen shows it in the panel `painel` (window pixels), taken back to
// the film's size through the middle of each film pixel, in 0x00RRGGBB.
std::vector<uint32_t> Reduz(const Captura& c, const Retangulo& painel) {
    std::vector<uint32_t> p(static_cast<size_t>(LarguraFilme) * AlturaFilme);
    for (int j = 0; j < AlturaFilme; ++j)
        for (int i = 0; i < LarguraFilme; ++i) {
            const int x = painel.X + (2 * i + 1) * painel.W / (2 * LarguraFilme);
            const int y = painel.Y + (2 * j + 1) * painel.H / (2 * AlturaFilme);
            p[static_cast<size_t>(j) * LarguraFilme + i] =
                x >= 0 && y >= 0 && x < c.Largura && y < c.Altura ? c.Pixel(x, y) : 0;
        }
    return p;
}

// The frame number of the film picture the panel shows, or -1 when the panel shows no picture
// of the disc's films: the twelve cells must be clearly black or white on their dark box.
int NumeroNoPainel(const Captura& c, const Retangulo& painel) {
    const std::vector<uint32_t> p = Reduz(c, painel);
    constexpr int Celula = 8, Bits = 12;
    const int y = AlturaFilme - Celula - 4 + Celula / 2;
    const auto em = [&](int x, int yy) { return p[static_cast<size_t>(yy) * LarguraFilme + x]; };
    const int caixa = Luz(em(1, y));
    if (caixa < 3 * 8 || caixa > 3 * 40) return -1;
    for (int i = 0; i < Bits; ++i) {
        const int l = Luz(em(4 + i * Celula + 4, y));
        if (l > 3 * 64 && l < 3 * 192) return -1;
    }
    return tz::disco::LeNumeroQuadro(p.data(), LarguraFilme, LarguraFilme, AlturaFilme);
}

// The share of the stage rectangle `r` where the screen differs from the background.
double Diferente(const Fundo& f, const Captura& c, const Retangulo& palco, int x0, int y0, int w,
                 int h) {
    int diferentes = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            diferentes += c.Pixel(palco.X + x * palco.W / LarguraPalco,
                                  palco.Y + y * palco.H / AlturaPalco) != f.Em(x, y);
    return static_cast<double>(diferentes) / (w * h);
}

// From the film screen: the karaoke link, the karaoke's background and buttons, its words once
// the CD plays, and the die back to the film.
template <class Espera, class Clica, class Fim>
int Karaoke(const fs::path& pasta, int indice, const Retangulo& palco, Espera& espera,
            Captura& vista, Clica& clica, Fim& fim, const std::string& saida) {
    static const char* const codigos[] = {"tr", "ca", "sa", "cr", "pe",
                                          "so", "ba", "se", "pi", "bo"};
    const std::string codigo = codigos[indice];
    Fundo fundo, telaFilme;
    if (!fundo.Carrega(pasta / codigo / (codigo + "B_bg00.bmp")) ||
        !telaFilme.Carrega(pasta / "GE/GEA_bg00.bmp"))
        return fim(2, "o fundo do karaokê não está junto do programa");
    // The link: a 70 x 70 frame whose corner lies at (221, 356).
    clica(221 + 35, 356 + 35);
    if (!espera([&](const Captura& c) { return Parecido(fundo, c, palco) >= 0.6; }, 15000))
        return fim(1, "a tela de karaokê não apareceu");
    // The screen draws its buttons after its background: the CD's Play (30 x 28 at (288, 233))
    // must be there before it is clicked.
    if (!espera(
            [&](const Captura& c) { return Diferente(fundo, c, palco, 288, 233, 30, 28) > 0.3; },
            15000))
        return fim(1, "os botões do karaokê não apareceram");
    GravaPpm(vista, saida + "/karaoke.ppm");
    const Captura antes = vista;
    const auto letra = [&](const Captura& c) {
        int mudou = 0;
        for (int y = 280; y < 314; ++y)
            for (int x = 24; x < 616; ++x) {
                const int px = palco.X + x * palco.W / LarguraPalco;
                const int py = palco.Y + y * palco.H / AlturaPalco;
                mudou += c.Pixel(px, py) != antes.Pixel(px, py);
            }
        return mudou;
    };
    clica(288 + 15, 233 + 14);
    // The count-in lasts 1.75 s; the first words light up with the voice.
    if (!espera([&](const Captura& c) { return letra(c) > 100; }, 8000))
        return fim(1, "a letra não se moveu com o CD");
    GravaPpm(vista, saida + "/karaoke_letra.ppm");
    clica(236 + 35, 386 + 35);
    if (!espera([&](const Captura& c) { return Parecido(telaFilme, c, palco) >= 0.7; }, 15000))
        return fim(1, "o dado não levou de volta à tela do filme");
    return fim(0, "o karaokê da música " + codigo +
                      " abriu, a letra andou com o CD e o dado voltou ao filme");
}

// From the film screen: the research link, the song's book on its first page with its arrow, the
// next arrow, the second page with both arrows.
template <class Espera, class Clica, class Fim>
int Pesquisa(const fs::path& pasta, int indice, const Retangulo& palco, Espera& espera,
             Captura& vista, Clica& clica, Fim& fim, const std::string& saida) {
    static const char* const codigos[] = {"tr", "ca", "sa", "cr", "pe",
                                          "so", "ba", "se", "pi", "bo"};
    const std::string codigo = codigos[indice];
    Fundo paginas[2];
    for (int n = 0; n < 2; ++n)
        if (!paginas[n].Carrega(pasta / codigo / (codigo + "C_bg0" + std::to_string(n) + ".bmp")))
            return fim(2, "as páginas da pesquisa não estão junto do programa");
    // The link: a 70 x 70 frame whose corner lies at (494, 400).
    clica(494 + 35, 400 + 35);
    // A page with the screen's links and arrows over it: nearly every point agrees.
    if (!espera([&](const Captura& c) { return Parecido(paginas[0], c, palco) >= 0.85; }, 15000))
        return fim(1, "a primeira página da pesquisa não apareceu");
    // The arrows are 48 x 36 at (9, 441) and (580, 441); the next one must be there before it is
    // clicked, and no page comes before the first.
    if (!espera(
            [&](const Captura& c) {
                return Diferente(paginas[0], c, palco, 580, 441, 48, 36) > 0.2;
            },
            5000))
        return fim(1, "a seta da próxima página não apareceu");
    GravaPpm(vista, saida + "/pesquisa.ppm");
    if (Diferente(paginas[0], vista, palco, 9, 441, 48, 36) > 0.2)
        return fim(1, "a seta da página anterior aparece na primeira página");
    clica(580 + 24, 441 + 18);
    if (!espera(
            [&](const Captura& c) {
                return Parecido(paginas[1], c, palco) >= 0.85 &&
                       Diferente(paginas[1], c, palco, 9, 441, 48, 36) > 0.2;
            },
            5000))
        return fim(1, "a seta não virou para a segunda página com as duas setas");
    GravaPpm(vista, saida + "/pesquisa_pagina01.ppm");
    return fim(0, "a pesquisa da música " + codigo +
                      " mostrou a primeira página e a seta virou para a segunda");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 ||
        (std::strcmp(argv[1], "musica") != 0 && std::strcmp(argv[1], "abertura") != 0 &&
         std::strcmp(argv[1], "karaoke") != 0 && std::strcmp(argv[1], "pesquisa") != 0)) {
        std::fprintf(
            stderr,
            "uso: %s musica|karaoke|pesquisa|abertura PROGRAMA PASTA_DE_SAIDA [ARGUMENTOS...]\n",
            argv[0]);
        return 2;
    }
    const bool karaoke = std::strcmp(argv[1], "karaoke") == 0;
    const bool pesquisa = std::strcmp(argv[1], "pesquisa") == 0;
    const bool musica = karaoke || pesquisa || std::strcmp(argv[1], "musica") == 0;
    const fs::path pasta = fs::path(argv[2]).parent_path();
    const std::string saida = argv[3];
    roteiro::VistasQuarto vistas;
    Fundo telaFilme;
    if (!vistas.Carrega(pasta)) {
        std::fprintf(stderr, "os fundos do quarto não estão junto do programa\n");
        return 2;
    }
    if (!telaFilme.Carrega(pasta / "GE/GEA_bg00.bmp")) {
        std::fprintf(stderr, "o fundo da tela dos filmes não está junto do programa\n");
        return 2;
    }
    Tela tela;
    if (!tela.Ok()) {
        std::fprintf(stderr, "sem tela X com a extensão XTEST\n");
        return 2;
    }
    const pid_t pid = roteiro::Inicia(argv[2], {argv + 4, argv + argc});
    if (pid == 0) {
        std::fprintf(stderr, "o programa não pôde ser iniciado\n");
        return 1;
    }
    auto fim = [&](int codigo, const std::string& texto) {
        std::fprintf(codigo == 0 ? stdout : stderr, "%s\n", texto.c_str());
        GravaPpm(tela.Inteira(), saida + "/" + argv[1] + "_final.ppm");
        roteiro::Encerra(pid);
        return codigo;
    };
    // Looks at the screen until `condicao` holds of what it shows; false when the time ran out
    // or the program ended first. The limit only bounds a failure: what comes is seen within one
    // look of the screen.
    Captura vista;
    auto espera = [&](const std::function<bool(const Captura&)>& condicao, int limiteMs) {
        const auto limite = Relogio::now() + std::chrono::milliseconds(limiteMs);
        while (Vivo(pid)) {
            vista = tela.Inteira();
            if (condicao(vista)) return true;
            if (Relogio::now() > limite) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    // The room view (-1, 0, 1) the screen shows with the stage at `palco`, if any: nearly every
    // point must agree (a hint may cover a few).
    auto vistaEm = [&](const Captura& c, const Retangulo& palco) { return vistas.Vista(c, palco); };
    // At 1280 x 960 the window fills the screen and shows the stage at twice its size.
    const Retangulo palco{0, 0, 2 * LarguraPalco, 2 * AlturaPalco};
    if (tela.Largura() != palco.W || tela.Altura() != palco.H)
        return fim(1, "a tela virtual não tem 1280 x 960");
    const auto janela = [&](int x, int y, int w, int h) {
        return Retangulo{palco.X + x * palco.W / LarguraPalco, palco.Y + y * palco.H / AlturaPalco,
                         w * palco.W / LarguraPalco, h * palco.H / AlturaPalco};
    };
    const auto clica = [&](int x, int y, uint8_t botao = 1) {
        const Retangulo r = janela(x, y, 0, 0);
        tela.Clica(r.X, r.Y, botao);
    };

    if (!musica) {
        // The opening's films play one after the other in a panel in the middle of the stage;
        // each lasts longer than the whole wait below.
        const Retangulo painel = janela(160, 120, LarguraFilme, AlturaFilme);
        int numero = -1;
        if (!espera([&](const Captura& c) { return (numero = NumeroNoPainel(c, painel)) >= 0; },
                    15000))
            return fim(1, "o primeiro filme da abertura não apareceu no painel do meio");
        GravaPpm(vista, saida + "/abertura.ppm");
        std::printf("a abertura mostra o quadro %d\n", numero);
        clica(320, 400);
        std::optional<int> v;
        if (!espera([&](const Captura& c) { return (v = vistaEm(c, palco)).has_value(); }, 5000))
            return fim(1, "o clique esquerdo não pulou a abertura");
        GravaPpm(vista, saida + "/abertura_pulada.ppm");
        return fim(0, "o clique esquerdo pulou a abertura e uma vista do quarto apareceu");
    }

    std::optional<int> v;
    if (!espera([&](const Captura& c) { return (v = vistaEm(c, palco)).has_value(); }, 15000))
        return fim(1, "nenhuma vista do quarto apareceu em 1280 x 960");
    GravaPpm(vista, saida + "/quarto.ppm");
    // The first song of this view, clicked in the middle of its spot.
    const tz::PontoQuarto* ponto = nullptr;
    for (const tz::PontoQuarto& p : tz::PontosQuarto)
        if (p.Vista == *v && p.Mensagem == tz::mensagens::WM_FILME) {
            ponto = &p;
            break;
        }
    if (ponto == nullptr) return fim(1, "a vista não tem música");
    std::printf("vista %d: %s\n", *v, ponto->Dica);
    clica(ponto->X + ponto->W / 2, ponto->Y + ponto->H / 2);
    // The film screen: its background around the sprites, the panel hidden.
    if (!espera([&](const Captura& c) { return Parecido(telaFilme, c, palco) >= 0.7; }, 15000))
        return fim(1, "a tela do filme não apareceu");
    GravaPpm(vista, saida + "/tela_filme.ppm");
    // Play: a 60 x 50 button whose frame's corner lies at (26, 241). The screen shows its
    // background before it builds its buttons, and adding a button under the pointer handles
    // the pending input (so that its cursor shows at once): a click that early reaches a button
    // not yet wired. So the click waits for the buttons, which the screen draws last.
    const Retangulo play = janela(26, 241, 60, 50);
    const auto botoesProntos = [&](const Captura& c) {
        int diferentes = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x)
                diferentes += c.Pixel(play.X + x * play.W / 60, play.Y + y * play.H / 50) !=
                              telaFilme.Em(26 + x, 241 + y);
        return diferentes * 5 >= 60 * 50;
    };
    if (!espera(botoesProntos, 15000)) return fim(1, "o botão Tocar não apareceu");
    if (karaoke)
        return Karaoke(pasta, static_cast<int>(ponto->Parametro), palco, espera, vista, clica, fim,
                       saida);
    if (pesquisa)
        return Pesquisa(pasta, static_cast<int>(ponto->Parametro), palco, espera, vista, clica, fim,
                        saida);
    clica(26 + 30, 241 + 22);
    const Retangulo painel = janela(194, 86, LarguraFilme, AlturaFilme);
    int primeiro = -1, segundo = -1;
    if (!espera([&](const Captura& c) { return (primeiro = NumeroNoPainel(c, painel)) >= 0; },
                10000))
        return fim(1, "o painel não mostrou o filme depois de Tocar");
    GravaPpm(vista, saida + "/filme.ppm");
    const Captura foto = vista;
    if (!espera(
            [&](const Captura& c) {
                segundo = NumeroNoPainel(c, painel);
                return segundo > primeiro;
            },
            5000))
        return fim(1, "o filme não avançou: quadro " + std::to_string(primeiro) + ", depois " +
                          std::to_string(segundo));
    GravaPpm(vista, saida + "/filme_depois.ppm");
    std::printf("o painel mostrou os quadros %d e %d\n", primeiro, segundo);

    // The picture at twice its size: every film pixel a 2 x 2 block of one colour.
    int blocos = 0;
    for (int j = 0; j < AlturaFilme; ++j)
        for (int i = 0; i < LarguraFilme; ++i) {
            const int x = painel.X + 2 * i, y = painel.Y + 2 * j;
            const uint32_t c = foto.Pixel(x, y);
            blocos += foto.Pixel(x + 1, y) != c || foto.Pixel(x, y + 1) != c ||
                      foto.Pixel(x + 1, y + 1) != c;
        }
    if (blocos != 0)
        return fim(1, std::to_string(blocos) + " pixels do filme não são blocos de 2 x 2");
    // In its place: the stage's background right around the panel, the film just inside it.
    int foraIguais = 0, dentroIguais = 0, borda = 0;
    const auto conta = [&](int sx, int sy, int jx, int jy, int& iguais) {
        iguais += foto.Pixel(jx, jy) == telaFilme.Em(sx, sy);
    };
    for (int i = 0; i < LarguraFilme; ++i) {
        const int sx = 194 + i, jx = painel.X + 2 * i;
        conta(sx, 85, jx, painel.Y - 1, foraIguais);
        conta(sx, 86 + AlturaFilme, jx, painel.Y + painel.H, foraIguais);
        conta(sx, 86, jx, painel.Y, dentroIguais);
        conta(sx, 86 + AlturaFilme - 1, jx, painel.Y + painel.H - 1, dentroIguais);
        borda += 2;
    }
    for (int j = 0; j < AlturaFilme; ++j) {
        const int sy = 86 + j, jy = painel.Y + 2 * j;
        conta(193, sy, painel.X - 1, jy, foraIguais);
        conta(194 + LarguraFilme, sy, painel.X + painel.W, jy, foraIguais);
        conta(194, sy, painel.X, jy, dentroIguais);
        conta(194 + LarguraFilme - 1, sy, painel.X + painel.W - 1, jy, dentroIguais);
        borda += 2;
    }
    std::printf("em volta do painel %d de %d pixels são do fundo; dentro, %d\n", foraIguais, borda,
                dentroIguais);
    if (foraIguais * 10 < borda * 9) return fim(1, "o fundo não está em volta do painel");
    if (dentroIguais * 10 > borda) return fim(1, "o filme não chega às bordas do painel");
    return fim(0, "a tela do filme toca o filme no painel, no lugar e no dobro do tamanho");
}
