// Writes, into the folder given, a two-frame movie and the screens the viewer must show for
// it full screen on a display of the size given (one per frame): the stage enlarged by the
// whole factor the display is a multiple of, in the middle.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/TzFile.h"

namespace {

tz::TzBMP Quadro(int quadrado) {
    tz::TzBMP b(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) b.Pixel(x, y) = x < 320 ? 1 : 2;
    for (int y = 200; y < 260; ++y)
        for (int x = quadrado; x < quadrado + 60; ++x) b.Pixel(x, y) = 3;
    return b;
}

void GravaTela(const std::string& nome, const tz::TzBMP& q, const tz::EntradaPaleta* cores,
               int largura, int altura) {
    const int k = std::max(1, std::min(largura / 640, altura / 480));
    std::ofstream f(nome, std::ios::binary);
    f << "P6\n" << largura << " " << altura << "\n255\n";
    const int ox = (largura - 640 * k) / 2, oy = (altura - 480 * k) / 2;
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            tz::EntradaPaleta c{};
            if (x >= ox && x < ox + 640 * k && y >= oy && y < oy + 480 * k)
                c = cores[q.Pixel((x - ox) / k, (y - oy) / k)];
            f.put(static_cast<char>(c.Vermelho))
                .put(static_cast<char>(c.Verde))
                .put(static_cast<char>(c.Azul));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s PASTA LARGURA ALTURA\n", argv[0]);
        return 2;
    }
    const std::string pasta = argv[1];
    const int largura = std::atoi(argv[2]), altura = std::atoi(argv[3]);
    std::vector<tz::EntradaPaleta> cores(256);
    cores[1] = {220, 40, 40, 0};
    cores[2] = {40, 60, 200, 0};
    cores[3] = {60, 200, 60, 0};
    const std::vector<tz::TzBMP> quadros = {Quadro(100), Quadro(400)};
    tz::GravaZmv(pasta + "/filme.zmv", quadros, cores.data(), 256);
    GravaTela(pasta + "/esperado0.ppm", quadros[0], cores.data(), largura, altura);
    GravaTela(pasta + "/esperado1.ppm", quadros[1], cores.data(), largura, altura);
    return 0;
}
