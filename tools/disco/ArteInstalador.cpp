/*
 * Draws the title's icon with vector strokes and encodes it, and the game's icon, as PNG bytes in
 * memory. The drawing is laid out on a fixed square of 128 units and leaves the final size to the
 * painter's scale. Both encoders write through a memory buffer and throw ErroLeitura when the
 * write fails, so no partial picture is returned.
 */
#include "tools/disco/ArteInstalador.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "base/Erros.h"
#include "tools/disco/ArteJogo.h"
#include "tools/disco/CoresArte.h"
#include "tools/disco/Desenho.h"

namespace tz::disco {

namespace {
constexpr int LadoIcone = 128;
}

QImage IconeTitulo(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; this fill keeps the corners outside the tile
    // transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor is floating point: a side of 32 scales by 0.25, where integer division would
    // give 0.
    p.scale(lado / 128.0, lado / 128.0);
    DesenhaIconeTitulo(p);
    p.end();
    return img;
}

void DesenhaIconeTitulo(QPainter& p) {
    // The tile.
    p.setPen(QPen(QColor::fromRgb(cor::AzulEscuro), 4));
    p.setBrush(QColor::fromRgb(cor::Azul));
    p.drawRoundedRect(QRectF(6, 6, 116, 116), 26, 26);

    // Rays around the light.
    const QPointF centro(64, 50);
    p.setPen(QPen(QColor::fromRgb(cor::AmareloClaro), 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees; y grows downward, so i = 3 points down, from (64, 80) to (64, 92).
        const double a = i * M_PI / 6;
        p.drawLine(centro + QPointF(std::cos(a) * 30, std::sin(a) * 30),
                   centro + QPointF(std::cos(a) * 42, std::sin(a) * 42));
    }
    // The light.
    p.setPen(QPen(QColor::fromRgb(cor::Contorno), 3));
    p.setBrush(QColor::fromRgb(cor::Amarelo));
    p.drawEllipse(centro, 24, 24);
    Estrela(p, centro, 13, cor::Branco);

    // A note below it.
    p.setPen(QPen(QColor::fromRgb(cor::Contorno), 3));
    p.setBrush(QColor::fromRgb(cor::Vermelho));
    p.drawEllipse(QRectF(40, 92, 20, 15));
    p.drawEllipse(QRectF(72, 86, 20, 15));
    p.setPen(QPen(QColor::fromRgb(cor::Contorno), 5, Qt::SolidLine, Qt::RoundCap));
    // The stem stands 2 units inside the right edge of its head (40 + 20 = 60), so they join.
    p.drawLine(QPointF(58, 98), QPointF(58, 78));
    p.drawLine(QPointF(90, 92), QPointF(90, 72));
    p.drawLine(QPointF(58, 78), QPointF(90, 72));
}

std::vector<uint8_t> IconeJogoPng() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(IconeJogo(LadoIcone)))
        throw ErroLeitura("Não foi possível codificar o ícone do jogo.");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> IconeTituloPng() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, "png");
    if (!escritor.write(IconeTitulo(LadoIcone)))
        throw ErroLeitura("Não foi possível codificar o ícone do título.");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace tz::disco
