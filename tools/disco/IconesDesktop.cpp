// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/disco/IconesDesktop.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <filesystem>

#include "base/Erros.h"
#include "engine/Fluxo.h"
#include "tools/disco/ArteInstalador.h"
#include "tools/disco/ArteJogo.h"
#include "tools/disco/VistasQuarto.h"

namespace tz::disco {

namespace {

namespace fs = std::filesystem;

// Encodes the picture into memory, so a failed encoding throws before the caller opens a file for
// it.
std::vector<uint8_t> Png(const QImage& img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "png")) throw ErroLeitura("Não foi possível codificar um ícone.");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The drawing as SVG, `unidades` square.
std::vector<uint8_t> Svg(void (*desenha)(QPainter&), int unidades, const char* titulo) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(unidades, unidades));
    svg.setViewBox(QRect(0, 0, unidades, unidades));
    svg.setTitle(QString::fromUtf8(titulo));
    QPainter p;
    if (!p.begin(&svg)) throw ErroLeitura("Não foi possível desenhar o ícone vetorial.");
    p.setRenderHint(QPainter::Antialiasing);
    desenha(p);
    // The SVG generator writes its document out when painting ends, so the bytes are complete only
    // after this call and must be copied after it.
    p.end();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Runs a drawing function on a 640 x 480 picture. A new QImage holds undefined pixels, so the
// black fill decides whatever the drawing leaves bare.
QImage Captura(void (*desenha)(QPainter&)) {
    QImage img(640, 480, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    desenha(p);
    p.end();
    return img;
}

}  // namespace

// Every file goes through `grava`, which makes the folder, writes, and only then records the
// relative name. The list is therefore in writing order: twelve PNG icons, two SVG icons, two
// captures. An exception midway leaves the earlier files on disk.
std::vector<std::string> EscreveArquivosDesktop(const std::string& pasta) {
    std::vector<std::string> escritos;
    const auto grava = [&](const std::string& relativo, const std::vector<uint8_t>& bytes) {
        const fs::path arquivo = fs::path(pasta) / relativo;
        fs::create_directories(arquivo.parent_path());
        GravaArquivo(arquivo.string(), bytes);
        escritos.push_back(relativo);
    };
    for (const int lado : LadosIcone) {
        const std::string tamanho = std::to_string(lado) + "x" + std::to_string(lado);
        grava("icons/hicolor/" + tamanho + "/apps/" + IdTitulo + ".png", Png(IconeTitulo(lado)));
        grava("icons/hicolor/" + tamanho + "/apps/" + IdJogo + ".png", Png(IconeJogo(lado)));
    }
    // The drawing functions are told no size, so each icon passes the side of its own view box:
    // 128 units for the title, 32 for the game.
    grava(std::string("icons/hicolor/scalable/apps/") + IdTitulo + ".svg",
          Svg(DesenhaIconeTitulo, 128, "Tiraluz 1"));
    grava(std::string("icons/hicolor/scalable/apps/") + IdJogo + ".svg",
          Svg(DesenhaIconeJogo, 32, "Balunzé, balunzé"));
    // A lambda without captures converts to the plain function pointer `Captura` takes, which is
    // how the view number 0 gets fixed.
    grava(std::string("capturas/") + IdTitulo + ".png",
          Png(Captura([](QPainter& p) { DesenhaVista(p, 0); })));
    grava(std::string("capturas/") + IdJogo + ".png", Png(Captura(DesenhaCenarioJogo)));
    return escritos;
}

}  // namespace tz::disco
