#pragma once

// The scripts' eyes on the disc's pictures: a background of the disc in true colour, as the
// stage shows it, how much of the screen agrees with it, and which room view the screen shows.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/TzBMP.h"
#include "engine/TzPAL.h"
#include "util/TelaX.h"

namespace roteiro {

struct Fundo {
    static constexpr int Largura = 640, Altura = 480;
    std::vector<uint32_t> Cores;  // 640 x 480

    bool Carrega(const std::filesystem::path& arquivo) {
        tz::TzBMP bmp;
        tz::TzPAL paleta;
        try {
            if (!bmp.CarregaArquivo(arquivo.string(), &paleta)) return false;
        } catch (const std::exception&) {
            return false;
        }
        if (bmp.Width() != Largura || bmp.Height() != Altura) return false;
        Cores.resize(static_cast<size_t>(Largura) * Altura);
        for (int y = 0; y < Altura; ++y)
            for (int x = 0; x < Largura; ++x) {
                const tz::EntradaPaleta& e = paleta.Cores()[bmp.Pixel(x, y)];
                Cores[static_cast<size_t>(y) * Largura + x] =
                    uint32_t{e.Vermelho} << 16 | uint32_t{e.Verde} << 8 | e.Azul;
            }
        return true;
    }
    uint32_t Em(int x, int y) const { return Cores[static_cast<size_t>(y) * Largura + x]; }
};

// The share (0..1) of a grid of stage points where the screen, with the stage shown at `palco`,
// has the background's colour.
inline double Parecido(const Fundo& f, const Captura& c, const Retangulo& palco) {
    constexpr int Colunas = 32, Linhas = 24;
    int iguais = 0;
    for (int j = 0; j < Linhas; ++j)
        for (int i = 0; i < Colunas; ++i) {
            const int x = Fundo::Largura / Colunas * i + Fundo::Largura / Colunas / 2;
            const int y = Fundo::Altura / Linhas * j + Fundo::Altura / Linhas / 2;
            const int px = palco.X + (2 * x + 1) * palco.W / (2 * Fundo::Largura);
            const int py = palco.Y + (2 * y + 1) * palco.H / (2 * Fundo::Altura);
            if (px < 0 || py < 0 || px >= c.Largura || py >= c.Altura) continue;
            iguais += c.Pixel(px, py) == f.Em(x, y);
        }
    return static_cast<double>(iguais) / (Colunas * Linhas);
}

// The three views of the room, left, middle and right, from the disc folder.
struct VistasQuarto {
    Fundo Vistas[3];

    bool Carrega(const std::filesystem::path& pasta) {
        const char* nomes[3] = {"GE/GEE_bg00.bmp", "GE/GEF_bg00.bmp", "GE/GEG_bg00.bmp"};
        for (int v = 0; v < 3; ++v)
            if (!Vistas[v].Carrega(pasta / nomes[v])) return false;
        return true;
    }
    // The view (-1, 0, 1) the screen shows with the stage at `palco`, if any: nearly every point
    // must agree (a hint may cover a few).
    std::optional<int> Vista(const Captura& c, const Retangulo& palco) const {
        if (palco.W == 0 || c.Rgb.empty()) return std::nullopt;
        for (int v = 0; v < 3; ++v)
            if (Parecido(Vistas[v], c, palco) >= 0.9) return v - 1;
        return std::nullopt;
    }
};

}  // namespace roteiro
