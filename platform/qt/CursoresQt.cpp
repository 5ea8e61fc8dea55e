/*
 * Turns a cursor id into a Qt cursor: an id that FiguraCursor draws becomes a bitmap cursor built
 * from its black and mask planes, and the others map to Qt's stock shapes, with the arrow as
 * fallback.
 */
#include "CursoresQt.h"

#include <QBitmap>
#include <QImage>

#include "platform/FiguraCursor.h"

namespace tz {

namespace {

// Bit 1 is black (Qt's color1): set pixels of the plane.
QBitmap Plano(const std::array<uint32_t, FiguraCursor::Lado>& linhas) {
    QImage img(FiguraCursor::Lado, FiguraCursor::Lado, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < FiguraCursor::Lado; ++y)
        for (int x = 0; x < FiguraCursor::Lado; ++x)
            img.setPixel(x, y, (linhas[y] >> (31 - x)) & 1u);
    return QBitmap::fromImage(img, Qt::MonoOnly | Qt::ThresholdDither);
}

}  // namespace

QCursor CursorQt(int16_t id) {
    FiguraCursor f;
    // Tried first, so an id drawn here never reaches the switch, even if it has a case there.
    if (FiguraCursor::Desenha(id, f))
        return QCursor(Plano(f.Preto), Plano(f.Mascara), f.HotX, f.HotY);
    switch (id) {
        case -1:
            return QCursor(Qt::BlankCursor);  // crNone
        case -3:
            return QCursor(Qt::CrossCursor);  // crCross
        case -4:
            return QCursor(Qt::IBeamCursor);  // crIBeam
        case -11:
            return QCursor(Qt::WaitCursor);  // crHourGlass
        case -18:
            return QCursor(Qt::ForbiddenCursor);  // crNo
        case -19:
            return QCursor(Qt::BusyCursor);  // crAppStart
        case -21:
            return QCursor(Qt::PointingHandCursor);  // crHandPoint
        default:
            return QCursor(Qt::ArrowCursor);  // crDefault, crArrow
    }
}

}  // namespace tz
