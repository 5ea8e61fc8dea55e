#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "engine/Tipos.h"
#include "engine/TzPAL.h"
#include "engine/TzSprite.h"

namespace tz::formatos {

// What a sprite file holds besides its pixels, as the JSON file that travels with the exported
// frame pictures:
//   {"sprite": "AJC_an00", "chave": 255, "paleta": ["#rrggbb", ...],
//    "frames": [{"nome": "Volt_C", "imagem": "00_Volt_C.png",
//                "pontos": [{"nome": "0", "x": 0, "y": 0}],
//                "retangulos": [{"nome": "r", "left": 0, "top": 0, "right": 4, "bottom": 4}]},
//               {"nome": "vazio", "largura": 0, "altura": 12}]}
// "chave" is the index that transparent pixels of a true-colour picture take. Names are the
// file's bytes read as Windows-1252, up to 10 of them, and may be empty. A frame with a side of
// 0 has no picture to export: it gives its size instead of "imagem".
struct DescricaoSprite {
    struct Frame {
        std::string Nome;
        std::string Imagem;  // empty: a frame of Largura x Altura with a side of 0
        int32_t Largura = 0, Altura = 0;
        std::vector<T_SpriteFramePoint> Pontos;
        std::vector<T_SpriteFrameRect> Retangulos;
    };
    std::string Nome;
    int Chave = 255;
    std::vector<EntradaPaleta> Paleta;
    std::vector<Frame> Frames;
};

QByteArray EscreveDescricao(const DescricaoSprite& d);
// Reads a description; returns an empty text, or what is wrong with it (which field, which
// frame). Nothing of a bad description is kept.
std::string LeDescricao(const QByteArray& json, DescricaoSprite& d);

}  // namespace tz::formatos
