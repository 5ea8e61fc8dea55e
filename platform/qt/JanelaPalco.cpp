#include "JanelaPalco.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cstring>

#include "CursoresQt.h"
#include "JanelaDica.h"
#include "RegiaoQt.h"
#include "TeclasQt.h"
#include "platform/escala/Escala.h"

namespace tz {

namespace {

using escala::DivideAbaixo;
using escala::DivideAcima;

}  // namespace

JanelaPalco::JanelaPalco(bool ampliada, TamanhoHost areaLogica, TamanhoHost palco)
    : ampliada_(ampliada) {
    if (areaLogica.Largura <= 0 || areaLogica.Altura <= 0) {
        areaLogica = {640, 480};
        if (const QScreen* s = QGuiApplication::primaryScreen())
            areaLogica = {s->geometry().width(), s->geometry().height()};
    }
    areaLogica_ = areaLogica;
    // Where the programs centre their stage (the division truncating, as theirs does).
    regiao_ = QRect(0, 0, areaLogica.Largura, areaLogica.Altura);
    if (ampliada && palco.Largura > 0 && palco.Altura > 0)
        regiao_ = QRect((areaLogica.Largura - palco.Largura) / 2,
                        (areaLogica.Altura - palco.Altura) / 2, palco.Largura, palco.Altura);
    tela_ = QImage(regiao_.size(), QImage::Format_RGB32);
    tela_.fill(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    relogioToque_.setSingleShot(true);
    relogioToque_.setInterval(ToqueLongoMs);
    connect(&relogioToque_, &QTimer::timeout, this, [this] {
        if (!tocando_ || arrasto_ || palco_ == nullptr) return;
        toqueLongo_ = true;
        Protegido([&] { palco_->MostraDicaAgora(); });
    });
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(areaLogica.Largura, areaLogica.Altura);
    Reescala();
    AplicaCursor();
}

JanelaPalco::~JanelaPalco() = default;

void JanelaPalco::Reescala() {
    const int32_t W = std::max(1, width()), H = std::max(1, height());
    janela_ = QSize(W, H);
    const int32_t rw = regiao_.width(), rh = regiao_.height();
    int32_t dw = rw, dh = rh;
    if (ampliada_) {
        // Fill the screen with the aspect kept; when a whole factor of 2 or more fits, take
        // it instead, so every stage pixel becomes an even square.
        const int32_t k = std::min(W / rw, H / rh);
        if (k >= 2) {
            dw = rw * k;
            dh = rh * k;
        } else if (int64_t{W} * rh <= int64_t{H} * rw) {
            dw = W;
            dh = std::max<int32_t>(1, static_cast<int32_t>(int64_t{rh} * W / rw));
        } else {
            dh = H;
            dw = std::max<int32_t>(1, static_cast<int32_t>(int64_t{rw} * H / rh));
        }
    }
    area_ = QRect((W - dw) / 2, (H - dh) / 2, dw, dh);
    fator_ = dw % rw == 0 && dh % rh == 0 && dw / rw == dh / rh ? dw / rw : 0;
    // Every column and row of the window with the logical one it shows (-1: none).
    mapaX_.assign(static_cast<size_t>(W), -1);
    mapaY_.assign(static_cast<size_t>(H), -1);
    for (int32_t i = 0; i < W; ++i) {
        const int32_t x = ParaLogico({i, 0}).X;
        if (x >= 0 && x < areaLogica_.Largura) mapaX_[i] = x;
    }
    for (int32_t j = 0; j < H; ++j) {
        const int32_t y = ParaLogico({0, j}).Y;
        if (y >= 0 && y < areaLogica_.Altura) mapaY_[j] = y;
    }
}

void JanelaPalco::Assenta() {
    if (!emIndices_) return;
    emIndices_ = false;
    const int32_t w = regiao_.width();
    for (int32_t y = 0; y < regiao_.height(); ++y)
        escala::ConverteIndices(reinterpret_cast<QRgb*>(tela_.bits() + static_cast<qsizetype>(y) *
                                                                           tela_.bytesPerLine()),
                                indices_.data() + static_cast<size_t>(y) * w, w,
                                coresIndices_.data());
}

QRgb JanelaPalco::PixelGuardado(int32_t x, int32_t y) const {
    if (regiao_.contains(x, y) && emIndices_)
        return coresIndices_[indices_[static_cast<size_t>(y - regiao_.y()) * regiao_.width() +
                                      static_cast<size_t>(x - regiao_.x())]];
    if (regiao_.contains(x, y))
        return reinterpret_cast<const QRgb*>(tela_.constScanLine(y - regiao_.y()))[x - regiao_.x()];
    if (fora_.isNull()) return qRgb(0, 0, 0);
    return reinterpret_cast<const QRgb*>(fora_.constScanLine(y))[x];
}

QImage JanelaPalco::ImagemLogica() const {
    QImage r(areaLogica_.Largura, areaLogica_.Altura, QImage::Format_RGB32);
    for (int32_t y = 0; y < r.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int32_t x = 0; x < r.width(); ++x) d[x] = PixelGuardado(x, y);
    }
    return r;
}

std::pair<int32_t, int32_t> JanelaPalco::ColunasJanela(int32_t de, int32_t ate) const {
    const int64_t rw = regiao_.width(), dw = area_.width();
    const int64_t i0 = std::max<int64_t>(area_.x() + DivideAcima((de - regiao_.x()) * dw, rw), 0);
    const int64_t i1 =
        std::min<int64_t>(area_.x() + DivideAcima((ate - regiao_.x()) * dw, rw), janela_.width());
    return {static_cast<int32_t>(i0), static_cast<int32_t>(std::max(i0, i1))};
}

std::pair<int32_t, int32_t> JanelaPalco::LinhasJanela(int32_t de, int32_t ate) const {
    const int64_t rh = regiao_.height(), dh = area_.height();
    const int64_t j0 = std::max<int64_t>(area_.y() + DivideAcima((de - regiao_.y()) * dh, rh), 0);
    const int64_t j1 =
        std::min<int64_t>(area_.y() + DivideAcima((ate - regiao_.y()) * dh, rh), janela_.height());
    return {static_cast<int32_t>(j0), static_cast<int32_t>(std::max(j0, j1))};
}

void JanelaPalco::Guarda(const ImagemIndexada& imagem, const QRgb* cores, QRect logico,
                         int32_t origemX, int32_t origemY) {
    auto linha = [&](QImage& destino, int32_t dx, int32_t dy, int32_t x, int32_t y, int32_t n) {
        const uint8_t* s = imagem.Bits +
                           static_cast<ptrdiff_t>(origemY + y - logico.y()) * imagem.LarguraLinha +
                           (origemX + x - logico.x());
        // bits() once a row would ask the picture whether to detach every time.
        QRgb* d = reinterpret_cast<QRgb*>(destino.bits() +
                                          static_cast<qsizetype>(dy) * destino.bytesPerLine()) +
                  dx;
        escala::ConverteIndices(d, s, n, cores);
    };
    const QRect dentro = logico & regiao_;
    if (!dentro.isEmpty()) {
        // The region in the transfer's own indices while all of it is in one table: a new
        // table over the whole region starts that again, one over a part of it turns the
        // region into colours until the next whole one.
        const bool inteira = dentro == regiao_;
        if (emIndices_ && geracaoIndices_ != geracaoCores_ && !inteira) Assenta();
        if (emIndices_ || inteira) {
            if (indices_.empty())
                indices_.resize(static_cast<size_t>(regiao_.width()) * regiao_.height());
            emIndices_ = true;
            if (geracaoIndices_ != geracaoCores_) {
                geracaoIndices_ = geracaoCores_;
                coresIndices_ = cores_;
            }
            for (int32_t y = dentro.top(); y <= dentro.bottom(); ++y)
                std::memcpy(
                    indices_.data() + static_cast<size_t>(y - regiao_.y()) * regiao_.width() +
                        (dentro.x() - regiao_.x()),
                    imagem.Bits +
                        static_cast<ptrdiff_t>(origemY + y - logico.y()) * imagem.LarguraLinha +
                        (origemX + dentro.x() - logico.x()),
                    static_cast<size_t>(dentro.width()));
        } else {
            for (int32_t y = dentro.top(); y <= dentro.bottom(); ++y)
                linha(tela_, dentro.x() - regiao_.x(), y - regiao_.y(), dentro.x(), y,
                      dentro.width());
        }
    }
    if (dentro == logico) return;
    if (fora_.isNull()) {
        fora_ = QImage(areaLogica_.Largura, areaLogica_.Altura, QImage::Format_RGB32);
        fora_.fill(Qt::black);
    }
    // Only what lies outside the region: whole rows above and below it, the sides beside it.
    for (int32_t y = logico.top(); y <= logico.bottom(); ++y) {
        const int32_t x0 = logico.left(), x1 = logico.right() + 1;
        if (y < regiao_.top() || y > regiao_.bottom() || dentro.isEmpty()) {
            linha(fora_, x0, y, x0, y, x1 - x0);
            continue;
        }
        if (x0 < regiao_.left()) linha(fora_, x0, y, x0, y, std::min(x1, regiao_.left()) - x0);
        if (x1 > regiao_.right() + 1) {
            const int32_t a = std::max(x0, regiao_.right() + 1);
            linha(fora_, a, y, a, y, x1 - a);
        }
    }
}

PontoHost JanelaPalco::ParaLogico(const QPoint& p) const {
    return {regiao_.x() + static_cast<int32_t>(DivideAbaixo(
                              int64_t{p.x() - area_.x()} * regiao_.width(), area_.width())),
            regiao_.y() + static_cast<int32_t>(DivideAbaixo(
                              int64_t{p.y() - area_.y()} * regiao_.height(), area_.height()))};
}

QRect JanelaPalco::ParaJanela(int32_t x, int32_t y, int32_t w, int32_t h) const {
    const int64_t rw = regiao_.width(), rh = regiao_.height();
    const int64_t dw = area_.width(), dh = area_.height();
    const int64_t rx = regiao_.x(), ry = regiao_.y();
    const int64_t x0 = DivideAbaixo((x - rx) * dw, rw);
    const int64_t x1 = DivideAbaixo((int64_t{x} + w - rx) * dw, rw);
    const int64_t y0 = DivideAbaixo((y - ry) * dh, rh);
    const int64_t y1 = DivideAbaixo((int64_t{y} + h - ry) * dh, rh);
    return QRect(static_cast<int>(area_.x() + x0), static_cast<int>(area_.y() + y0),
                 static_cast<int>(std::max<int64_t>(1, x1 - x0)),
                 static_cast<int>(std::max<int64_t>(1, y1 - y0)));
}

void JanelaPalco::AtualizaCores(const ImagemIndexada& imagem) {
    const int32_t numCores = imagem.Tabela != nullptr ? std::clamp(imagem.NumCores, 0, 256) : 0;
    // A stage hands the same table with every area of a frame: build the window's colours only
    // when it changed.
    if (numCores == numCores_ &&
        std::memcmp(imagem.Tabela, tabela_.data(), sizeof(CorTabela) * size_t(numCores)) == 0)
        return;
    numCores_ = numCores;
    ++geracaoCores_;
    std::copy_n(imagem.Tabela, numCores, tabela_.begin());
    for (int32_t k = 0; k < 256; ++k) {
        QRgb c = qRgb(0, 0, 0);
        if (k < numCores) {
            const CorTabela& t = imagem.Tabela[k];
            c = qRgb(t.Vermelho, t.Verde, t.Azul);
        }
        cores_[static_cast<size_t>(k)] = c;
    }
}

void JanelaPalco::Transfere(const ImagemIndexada& imagem, int32_t x, int32_t y, int32_t w,
                            int32_t h, int32_t destX, int32_t destY) {
    if (imagem.Bits == nullptr) return;
    const int64_t j0 = std::max<int64_t>({0, -int64_t{y}, -int64_t{destY}});
    const int64_t j1 = std::min<int64_t>(
        {int64_t{h}, int64_t{imagem.Altura} - y, int64_t{areaLogica_.Altura} - destY});
    const int64_t i0 = std::max<int64_t>({0, -int64_t{x}, -int64_t{destX}});
    const int64_t i1 = std::min<int64_t>(
        {int64_t{w}, int64_t{imagem.Largura} - x, int64_t{areaLogica_.Largura} - destX});
    if (j1 <= j0 || i1 <= i0) return;
    AtualizaCores(imagem);
    // The part of the logical area the block covers, and where it starts in the picture.
    const QRect logico(static_cast<int>(destX + i0), static_cast<int>(destY + j0),
                       static_cast<int>(i1 - i0), static_cast<int>(j1 - j0));
    const auto origemX = static_cast<int32_t>(x + i0), origemY = static_cast<int32_t>(y + j0);
    Guarda(imagem, cores_.data(), logico, origemX, origemY);

    // The window's pixels that show the block, presented at the end of the frame straight
    // from the kept picture into the window's own.
    const auto [c0, c1] = ColunasJanela(logico.left(), logico.right() + 1);
    const auto [l0, l1] = LinhasJanela(logico.top(), logico.bottom() + 1);
    if (c1 <= c0 || l1 <= l0) return;
    pendente_.push_back({c0, l0, c1 - c0, l1 - l0});
}

void JanelaPalco::Apresenta() {
    if (pendente_.empty()) return;
    // Rectangles whose areas add up to their bounding box or more (a crowd of sprites) leave
    // little of it out: the box is painted whole, cheaper than the union's many bands.
    QRect caixa;
    int64_t soma = 0;
    for (const Retangulo& p : pendente_) {
        caixa |= QRect(p.Left, p.Top, p.Width, p.Height);
        soma += int64_t{p.Width} * p.Height;
    }
    const QRegion r =
        soma >= int64_t{caixa.width()} * caixa.height() ? QRegion(caixa) : UneNaRegiao(pendente_);
    pendente_.clear();
    // One repaint of the frame's whole region, and repaint, not update: the picture must reach
    // the screen now, also inside a busy wait.
    if (isVisible()) repaint(r);
}

void JanelaPalco::PintaJanela(QRgb* destino, qsizetype linha, const QRect& r) const {
    // The window's columns that show the region, cut to the rectangle: the factor's blocks;
    // the columns beside them show the rest of the area pixel by pixel.
    const int32_t i0 = r.left(), i1 = r.right() + 1;
    const auto [a0, a1] = ColunasJanela(regiao_.left(), regiao_.right() + 1);
    const int32_t m0 = std::clamp(a0, i0, i1), m1 = std::clamp(a1, m0, i1);
    const size_t n = static_cast<size_t>(i1 - i0);
    const auto lado = [&](QRgb* d, int32_t y, int32_t de, int32_t ate) {
        for (int32_t i = de; i < ate; ++i) {
            const int32_t x = mapaX_[static_cast<size_t>(i)];
            d[i - i0] = x < 0 ? qRgb(0, 0, 0) : PixelGuardado(x, y);
        }
    };
    for (int32_t j = r.top(); j <= r.bottom(); ++j, destino += linha) {
        const int32_t y = mapaY_[static_cast<size_t>(j)];
        if (j > r.top() && y == mapaY_[static_cast<size_t>(j - 1)]) {
            // An enlarged row repeats the one above it.
            escala::CopiaPixels(destino, destino - linha, n);
            continue;
        }
        if (y < 0) {
            std::fill_n(destino, n, qRgb(0, 0, 0));
            continue;
        }
        if (y < regiao_.top() || y > regiao_.bottom()) {
            lado(destino, y, i0, i1);
            continue;
        }
        // At x2 the row below shows the same one: both are written at once.
        QRgb* const abaixo =
            fator_ == 2 && j < r.bottom() && mapaY_[static_cast<size_t>(j + 1)] == y
                ? destino + linha
                : nullptr;
        lado(destino, y, i0, m0);
        if (emIndices_)
            escala::LinhaAmpliada(
                destino + (m0 - i0), abaixo ? abaixo + (m0 - i0) : nullptr,
                indices_.data() + static_cast<size_t>(y - regiao_.y()) * regiao_.width(),
                mapaX_.data(), m0, m1, -regiao_.x(), fator_, area_.x(), coresIndices_.data());
        else
            escala::LinhaAmpliada(
                destino + (m0 - i0), abaixo ? abaixo + (m0 - i0) : nullptr,
                reinterpret_cast<const QRgb*>(tela_.constScanLine(y - regiao_.y())), mapaX_.data(),
                m0, m1, -regiao_.x(), fator_, area_.x());
        lado(destino, y, m1, i1);
        if (abaixo != nullptr) {
            lado(abaixo, y, i0, m0);
            lado(abaixo, y, m1, i1);
            ++j;
            destino += linha;
        }
    }
}

void JanelaPalco::paintEvent(QPaintEvent* e) {
    if (janela_ != size()) Reescala();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Through QPainter where the window's picture is none of ours: a rectangle at a time.
    const auto desenha = [&](const QRegion& regiao) {
        for (const QRect& bruto : regiao) {
            const QRect r = bruto & QRect(QPoint(0, 0), janela_);
            if (r.isEmpty()) continue;
            QImage parte(r.size(), QImage::Format_RGB32);
            PintaJanela(reinterpret_cast<QRgb*>(parte.bits()), parte.bytesPerLine() / 4, r);
            p.drawImage(r.topLeft(), parte);
        }
    };
    if (!painel_.Visivel()) {
        if (!CopiaParaJanela(e->region())) desenha(e->region());
        return;
    }
    painel_.Acompanha(Vista());
    // The stage around the panel, then the panel: no pixel is drawn twice, and a new picture
    // draws only the parts of the panel that changed.
    const QRegion palco = e->region().subtracted(QRegion(painel_.NaJanela()));
    if (!CopiaParaJanela(palco)) desenha(palco);
    painel_.Pinta(p, e->region());
}

bool JanelaPalco::CopiaParaJanela(const QRegion& regiao) {
    // Only where the window's backing store is a plain picture in a format of ours, at one
    // device pixel per pixel; anything else goes through QPainter.
    QBackingStore* loja = backingStore();
    QPaintDevice* dispositivo = loja != nullptr ? loja->paintDevice() : nullptr;
    if (dispositivo == nullptr || dispositivo->devType() != QInternal::Image) return false;
    auto* destino = static_cast<QImage*>(dispositivo);
    if (destino->devicePixelRatio() != 1.0 ||
        (destino->format() != QImage::Format_RGB32 &&
         destino->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QPoint origem = mapTo(window(), QPoint(0, 0));
    const QRect limite = QRect(QPoint(0, 0), janela_) & destino->rect().translated(-origem);
    const qsizetype linha = destino->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    auto* base = reinterpret_cast<QRgb*>(destino->bits());
    for (const QRect& bruto : regiao) {
        const QRect r = bruto & limite;
        if (r.isEmpty()) continue;
        PintaJanela(base + (r.y() + origem.y()) * linha + r.x() + origem.x(), linha, r);
    }
    return true;
}

VistaJanela JanelaPalco::Vista() const {
    return VistaJanela{regiao_, area_, janela_, mapaX_, mapaY_};
}

void JanelaPalco::DefinePainel(const PainelHost& painel) {
    const QRegion mostra = painel_.Define(painel, Vista());
    if (!mostra.isEmpty()) repaint(mostra);
}

void JanelaPalco::MostraQuadro(const QuadroVideo& quadro) {
    const QRegion mudou = painel_.MostraQuadro(quadro, Vista());
    if (isVisible() && !mudou.isEmpty()) repaint(mudou);
}

void JanelaPalco::resizeEvent(QResizeEvent*) {
    Reescala();
    // A hint open over an object stays at that object, in the window's new scale.
    PosicionaDica();
}

void JanelaPalco::moveEvent(QMoveEvent*) {
    PosicionaDica();
}

void JanelaPalco::MostraTelaCheia() {
    // Without a window manager a window does not grow by showFullScreen alone.
    if (const QScreen* s = screen()) setGeometry(s->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void JanelaPalco::MostraJanela() {
    showNormal();
    const QScreen* s = screen();
    const QRect livre = s != nullptr ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const int lw = regiao_.width(), lh = regiao_.height();
    QSize t(areaLogica_.Largura, areaLogica_.Altura);
    if (ampliada_) {
        const int k =
            std::max(1, std::min(livre.width() * 9 / 10 / lw, livre.height() * 9 / 10 / lh));
        t = QSize(lw * k, lh * k);
    }
    t = t.boundedTo(livre.size());
    setGeometry(QRect(livre.center() - QPoint(t.width() / 2, t.height() / 2), t));
}

void JanelaPalco::AlternaTelaCheia() {
    if (isFullScreen())
        MostraJanela();
    else
        MostraTelaCheia();
}

void JanelaPalco::AplicaCursor() {
    const bool oculto = !cursor_.Visivel();
    const int16_t id = cursor_.Efetivo();
    if (oculto == ocultoAplicado_ && id == cursorAplicado_) return;
    ocultoAplicado_ = oculto;
    cursorAplicado_ = id;
    setCursor(oculto ? QCursor(Qt::BlankCursor) : CursorQt(id));
}

void JanelaPalco::DefineCursor(int16_t cursor) {
    cursor_.DefineCursorControle(cursor);
    AplicaCursor();
}

void JanelaPalco::DefineCursorAplicacao(int16_t cursor) {
    cursor_.DefineCursorAplicacao(cursor);
    AplicaCursor();
}

int JanelaPalco::MostraPonteiro(bool mostra) {
    const int n = cursor_.MostraPonteiro(mostra);
    AplicaCursor();
    return n;
}

PontoHost JanelaPalco::PosicaoCursor() const {
    return ParaLogico(mapFromGlobal(QCursor::pos()));
}

uint32_t JanelaPalco::EstadoTeclas() const {
    if (emEvento_) return estadoEvento_;
    return BitsTeclas(QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons());
}

QRect JanelaPalco::LugarDica() const {
    QRect r =
        ParaJanela(dicaLogica_.x(), dicaLogica_.y(), dicaLogica_.width(), dicaLogica_.height())
            .translated(mapToGlobal(QPoint(0, 0)));
    // At the object's corner plus its offset while that fits on the screen; enlarged, a hint
    // near the right or bottom edge would run past it, so it moves back just far enough.
    if (const QScreen* s = screen()) {
        const QRect tela = s->geometry();
        r.moveLeft(std::max(tela.left(), std::min(r.left(), tela.right() + 1 - r.width())));
        r.moveTop(std::max(tela.top(), std::min(r.top(), tela.bottom() + 1 - r.height())));
    }
    return r;
}

void JanelaPalco::PosicionaDica() {
    if (dica_ && dica_->isVisible()) dica_->setGeometry(LugarDica());
}

void JanelaPalco::MostraDica(const std::string& texto, int32_t x, int32_t y, int32_t largura,
                             int32_t altura) {
    if (!dica_) dica_ = std::make_unique<JanelaDica>(this);
    dicaLogica_ = QRect(x, y, largura, altura);
    dica_->Mostra(texto, {largura, altura}, LugarDica());
}

void JanelaPalco::EscondeDica() {
    if (dica_) dica_->hide();
}

TamanhoHost JanelaPalco::MedeDica(const std::string& texto) const {
    return JanelaDica::Mede(texto);
}

void JanelaPalco::ProcessaMensagens() {
    QCoreApplication::processEvents();
}

}  // namespace tz
