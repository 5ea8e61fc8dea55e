#include "PainelFilme.h"

#include <algorithm>
#include <cstring>

#include "RegiaoQt.h"
#include "platform/escala/Escala.h"

namespace tz {

using escala::DivideAcima;

QRect PainelFilme::JanelaDoPainel(const VistaJanela& v) const {
    // The same columns and rows the window takes for a rectangle of the logical area.
    const int64_t rw = v.regiao.width(), rh = v.regiao.height();
    const int64_t dw = v.area.width(), dh = v.area.height();
    const int64_t ax = v.area.x(), ay = v.area.y();
    const int64_t x = painel_.Area.Left, y = painel_.Area.Top;
    const int64_t i0 = std::max<int64_t>(ax + DivideAcima((x - v.regiao.x()) * dw, rw), 0);
    const int64_t i1 = std::min<int64_t>(
        ax + DivideAcima((x + painel_.Area.Width - v.regiao.x()) * dw, rw), v.janela.width());
    const int64_t j0 = std::max<int64_t>(ay + DivideAcima((y - v.regiao.y()) * dh, rh), 0);
    const int64_t j1 = std::min<int64_t>(
        ay + DivideAcima((y + painel_.Area.Height - v.regiao.y()) * dh, rh), v.janela.height());
    if (i1 <= i0 || j1 <= j0) return {};
    return QRect(static_cast<int>(i0), static_cast<int>(j0), static_cast<int>(i1 - i0),
                 static_cast<int>(j1 - j0));
}

void PainelFilme::Apresenta(const VistaJanela& v) {
    area_ = v.area;
    janela_ = JanelaDoPainel(v);
    if (janela_.isEmpty()) {
        apresentado_ = QImage();
        return;
    }
    if (apresentado_.size() != janela_.size())
        apresentado_ = QImage(janela_.size(), QImage::Format_RGB32);
    const QRgb cor = 0xFF000000u | painel_.Cor;
    const bool comQuadro =
        !quadro_.isNull() && painel_.Exibicao.Width > 0 && painel_.Exibicao.Height > 0;
    const int64_t ex = int64_t{painel_.Area.Left} + painel_.Exibicao.Left;
    const int64_t ey = int64_t{painel_.Area.Top} + painel_.Exibicao.Top;
    // For each column of the panel, the picture's column its stage pixel shows (-1: colour);
    // the same for the rows.
    const int largura = janela_.width();
    coluna_.assign(static_cast<size_t>(largura), -1);
    if (comQuadro)
        for (int i = 0; i < largura; ++i) {
            const int64_t px = v.mapaX[static_cast<size_t>(janela_.x() + i)] - ex;
            if (px >= 0 && px < painel_.Exibicao.Width)
                coluna_[static_cast<size_t>(i)] =
                    static_cast<int32_t>(px * quadro_.width() / painel_.Exibicao.Width);
        }
    linha_.assign(static_cast<size_t>(janela_.height()), -1);
    int64_t linhaAnterior = -2;
    for (int j = 0; j < janela_.height(); ++j) {
        QRgb* d = reinterpret_cast<QRgb*>(apresentado_.scanLine(j));
        const int64_t py = v.mapaY[static_cast<size_t>(janela_.y() + j)] - ey;
        const int64_t linha = comQuadro && py >= 0 && py < painel_.Exibicao.Height
                                  ? py * quadro_.height() / painel_.Exibicao.Height
                                  : -1;
        linha_[static_cast<size_t>(j)] = static_cast<int32_t>(linha);
        if (linha == linhaAnterior) {
            // An enlarged row repeats the one above it.
            std::memcpy(d, apresentado_.constScanLine(j - 1),
                        static_cast<size_t>(largura) * sizeof(QRgb));
            continue;
        }
        linhaAnterior = linha;
        if (linha < 0) {
            std::fill(d, d + largura, cor);
            continue;
        }
        const QRgb* s =
            reinterpret_cast<const QRgb*>(quadro_.constScanLine(static_cast<int>(linha)));
        for (int i = 0; i < largura; ++i) {
            const int32_t c = coluna_[static_cast<size_t>(i)];
            d[i] = c < 0 ? cor : s[c];
        }
    }
}

QRect PainelFilme::ApresentaParte(const QRect& parte) {
    // The window's columns and rows that show the picture's part: the maps grow with the
    // window's position, so they are runs.
    const auto faixa = [](const std::vector<int32_t>& mapa, int32_t de, int32_t ate) {
        int a = -1, z = -1;
        for (int i = 0; i < static_cast<int>(mapa.size()); ++i) {
            const int32_t m = mapa[static_cast<size_t>(i)];
            if (m < de || m > ate) continue;
            if (a < 0) a = i;
            z = i;
        }
        return std::pair{a, z};
    };
    const auto [i0, i1] = faixa(coluna_, parte.left(), parte.right());
    const auto [j0, j1] = faixa(linha_, parte.top(), parte.bottom());
    if (i0 < 0 || j0 < 0) return {};
    const size_t n = static_cast<size_t>(i1 - i0 + 1);
    for (int j = j0; j <= j1; ++j) {
        const int32_t linha = linha_[static_cast<size_t>(j)];
        QRgb* d = reinterpret_cast<QRgb*>(apresentado_.scanLine(j)) + i0;
        if (j > j0 && linha == linha_[static_cast<size_t>(j - 1)]) {
            escala::CopiaPixels(
                d, reinterpret_cast<const QRgb*>(apresentado_.constScanLine(j - 1)) + i0, n);
            continue;
        }
        const QRgb* s = reinterpret_cast<const QRgb*>(quadro_.constScanLine(linha));
        const int32_t* c = coluna_.data() + i0;
        for (size_t i = 0; i < n; ++i) d[i] = s[c[i]];
    }
    return QRect(janela_.x() + i0, janela_.y() + j0, i1 - i0 + 1, j1 - j0 + 1);
}

QRegion PainelFilme::Define(const PainelHost& painel, const VistaJanela& vista) {
    if (painel == painel_) return {};
    const QRect antigo = painel_.Visible ? janela_ : QRect();
    painel_ = painel;
    // The picture stays for the next show: a film that goes on shows it at once.
    if (painel.Visible) Apresenta(vista);
    // The stage under a panel that moved or hid shows again.
    QRegion mostra(antigo);
    if (painel.Visible) mostra += janela_;
    return mostra;
}

QRegion PainelFilme::MostraQuadro(const QuadroVideo& quadro, const VistaJanela& vista) {
    if (quadro.Pixels == nullptr || quadro.Largura <= 0 || quadro.Altura <= 0) return {};
    const bool novo = quadro_.width() != quadro.Largura || quadro_.height() != quadro.Altura;
    if (novo) {
        // Defined pixels to compare the first picture with; it is shown whole all the same.
        quadro_ = QImage(quadro.Largura, quadro.Altura, QImage::Format_RGB32);
        quadro_.fill(0u);
    }
    // A film's pictures mostly repeat the one before: per band of rows, the columns that
    // changed, so that only those are scaled and shown again.
    constexpr int32_t MaximoPartes = 64;
    const int32_t Faixa = std::max<int32_t>(16, (quadro.Altura + MaximoPartes - 1) / MaximoPartes);
    QRect partes[MaximoPartes];
    int numPartes = 0;
    for (int32_t b = 0; b < quadro.Altura; b += Faixa) {
        int32_t x0 = quadro.Largura, x1 = -1;
        const int32_t fim = std::min(b + Faixa, quadro.Altura);
        for (int32_t y = b; y < fim; ++y) {
            const uint32_t* de =
                quadro.Pixels + static_cast<std::ptrdiff_t>(y) * quadro.LarguraLinha;
            auto* para = reinterpret_cast<uint32_t*>(quadro_.scanLine(y));
            int32_t a = 0, z = quadro.Largura - 1;
            while (a <= z && (0xFF000000u | de[a]) == para[a]) ++a;
            if (a > z) continue;
            while ((0xFF000000u | de[z]) == para[z]) --z;
            for (int32_t x = a; x <= z; ++x) para[x] = 0xFF000000u | de[x];
            x0 = std::min(x0, a);
            x1 = std::max(x1, z);
        }
        if (x1 >= 0) partes[numPartes++] = QRect(x0, b, x1 - x0 + 1, fim - b);
    }
    if (!painel_.Visible) return {};
    if (novo || area_ != vista.area || apresentado_.isNull() ||
        coluna_.size() != static_cast<size_t>(janela_.width())) {
        Apresenta(vista);
        return QRegion(janela_);
    }
    // Only the panel's own pixels that changed are made and shown again, as one region.
    std::vector<Retangulo> mudou;
    mudou.reserve(static_cast<size_t>(numPartes));
    for (int i = 0; i < numPartes; ++i) {
        const QRect r = ApresentaParte(partes[i]);
        if (!r.isEmpty()) mudou.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    return UneNaRegiao(mudou);
}

void PainelFilme::Acompanha(const VistaJanela& vista) {
    if (area_ != vista.area || apresentado_.isNull()) Apresenta(vista);
}

void PainelFilme::Pinta(QPainter& p, const QRegion& regiao) const {
    if (apresentado_.isNull()) return;
    for (const QRect& r : regiao& janela_)
        p.drawImage(r.topLeft(), apresentado_, r.translated(-janela_.topLeft()));
}

}  // namespace tz
