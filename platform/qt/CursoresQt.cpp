#include "CursoresQt.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <map>

#include "platform/FiguraCursor.h"

namespace tz {

namespace {

// The drawn pointers as ARGB pixmaps: Wayland's compositors take no two-plane monochrome
// cursors (Qt attaches no buffer for them), and X11 takes both alike.
QCursor Desenhado(const FiguraCursor& f) {
    QImage img(FiguraCursor::Lado, FiguraCursor::Lado, QImage::Format_ARGB32);
    for (int y = 0; y < FiguraCursor::Lado; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < FiguraCursor::Lado; ++x)
            linha[x] = !f.Opaco(x, y)   ? qRgba(0, 0, 0, 0)
                       : f.Branco(x, y) ? qRgba(255, 255, 255, 255)
                                        : qRgba(0, 0, 0, 255);
    }
    return QCursor(QPixmap::fromImage(img), f.HotX, f.HotY);
}

// Each drawn pointer is built once. The pixmaps go before the application does: a pixmap
// freed after it has no display left to free itself on.
std::map<int16_t, QCursor>& Desenhados() {
    static std::map<int16_t, QCursor> feitos;
    static const bool limpa = [] {
        qAddPostRoutine([] { feitos.clear(); });
        return true;
    }();
    (void)limpa;
    return feitos;
}

}  // namespace

QCursor CursorQt(int16_t id) {
    auto& feitos = Desenhados();
    if (auto it = feitos.find(id); it != feitos.end()) return it->second;
    FiguraCursor f;
    if (FiguraCursor::Desenha(id, f)) return feitos.emplace(id, Desenhado(f)).first->second;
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
