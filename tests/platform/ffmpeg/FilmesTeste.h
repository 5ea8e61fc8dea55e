#pragma once

// Small films for the video device's tests, encoded by the disc's own encoder: a moving square
// on a coloured ground, the frame number in the corner, and a steady tone as sound.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "tools/disco/CodificadorVideo.h"
#include "util/SomDanificado.h"

namespace tz::teste {

inline QImage QuadroTeste(int n, int largura, int altura) {
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(QColor(40, 90 + (n * 7) % 120, 160));
    QPainter p(&img);
    p.fillRect((n * 5) % (largura - 20), 10, 20, 20, QColor(250, 200, 40));
    p.end();
    disco::DesenhaNumeroQuadro(img, n);
    return img;
}

inline std::vector<int16_t> TomTeste(int amostras, int taxa) {
    std::vector<int16_t> s(size_t(amostras > 0 ? amostras : 0));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(12000 * std::sin(2 * 3.14159265 * 440.0 * double(i) / taxa));
    return s;
}

// Writes a film of `segundos` and returns its frame count.
inline int GravaFilmeTeste(const std::string& arquivo, disco::FormatoFilme formato, double segundos,
                           bool comSom = true, bool comVideo = true, int largura = 160,
                           int altura = 120) {
    disco::ParametrosFilme p;
    p.Formato = formato;
    p.Largura = largura;
    p.Altura = altura;
    p.ComSom = comSom;
    p.ComVideo = comVideo;
    const int n = int(std::lround(segundos * disco::QuadrosPorSegundo(formato)));
    disco::CodificaFilme(
        arquivo, p, n, [&](int i) { return QuadroTeste(i, largura, altura); },
        TomTeste(int(segundos * p.TaxaSom) + p.TaxaSom, p.TaxaSom));
    return n;
}

inline std::vector<char> LeBytes(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline void GravaBytes(const std::string& arquivo, const std::vector<char>& bytes) {
    std::ofstream f(arquivo, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace tz::teste
