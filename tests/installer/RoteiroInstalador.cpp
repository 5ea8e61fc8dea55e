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

#include "util/EntradaX.h"
#include "util/TelaX.h"

namespace {

using roteiro::Captura;
using roteiro::GravaPpm;
using roteiro::Resposta;
using roteiro::Retangulo;

using Tela = roteiro::TelaX;
using roteiro::Dorme;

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
