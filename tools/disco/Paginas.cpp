/*
 * Paints the 640 x 480 still pictures of the help, the credits, the farewell and the opening
 * through the QPainter it is handed. Each picture is built back to front: an opaque fill of the
 * stage comes first, and later steps rely on covering earlier ones, so the order of calls is part
 * of the drawing. Help and credits pages are picked by number and begin with a common paper sheet,
 * then place small views, keys, symbols and text on it. Layout is in stage pixels written by hand,
 * so a shape moved in one call often has partners to move with it. Pens and brushes are left
 * changed, and each step sets its own before drawing.
 */
#include "tools/disco/Paginas.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "tools/disco/Desenho.h"
#include "tools/disco/ObjetosQuarto.h"
#include "tools/disco/VistasQuarto.h"

namespace tz::disco {

namespace {

// Paper with a coloured band at the top for the page title and a strip at the bottom kept
// clear for the three page buttons.
void Folha(QPainter& p, uint32_t faixa, const QString& titulo) {
    // The pages that start with this sheet get their smooth edges from here and do not ask for
    // them again. The sheet is opaque, so it must come before anything else on the page.
    p.setRenderHint(QPainter::Antialiasing, true);
    SoTinta(p, cor::Creme);
    p.drawRect(QRectF(0, 0, 640, 480));
    SoTinta(p, faixa);
    p.drawRect(QRectF(0, 0, 640, 64));
    SoTinta(p, cor::ParedeSombra);
    p.drawRect(QRectF(0, 428, 640, 52));
    Traco(p, cor::Rodape, 3);
    p.drawLine(QPointF(0, 428), QPointF(640, 428));
    Escreve(p, QRectF(0, 6, 640, 52), titulo, 36, cor::Branco);
}

// A small copy of a room view (or of a part of it, enlarged), framed like a photograph.
void Miniatura(QPainter& p, int vista, const QRectF& onde,
               const QRectF& parte = QRectF(0, 0, 640, 480)) {
    // A point of the view goes through these steps from last to first: the corner of parte is
    // subtracted, the rest is scaled, then moved to onde. With parte (565, 180, 75, 90) and onde
    // (40, 236, 150, 180) the scale is 2, and view point (634, 190) lands on (178, 256).
    p.save();
    p.translate(onde.topLeft());
    p.scale(onde.width() / parte.width(), onde.height() / parte.height());
    p.translate(-parte.topLeft());
    // Set after the transform, so the clip is in view coordinates. It keeps the rest of the view
    // from spilling over the page, and restore() removes it again.
    p.setClipRect(parte);
    DesenhaVista(p, vista);
    p.restore();
    // The frame lies outside the picture, so the edge bands stay in sight.
    Traco(p, cor::Contorno, 3);
    // The pen is 3 wide and centred on its line, so pushing the rectangle out by 1.5 puts the
    // inner edge of the frame exactly on onde. Change both numbers together, and keep this after
    // restore(), or the frame would be scaled and clipped too.
    p.drawRect(onde.adjusted(-1.5, -1.5, 1.5, 1.5));
}

// The stage's pointer drawn as a plain arrow, for pictures that show where to point.
void Ponteiro(QPainter& p, QPointF ponta, double tamanho) {
    QPolygonF s;
    // The first vertex is the exact spot pointed at; the arrow hangs down and to the right of it.
    // A tamanho of 34 gives a shape 25.5 wide and 37.4 tall.
    s << ponta << ponta + QPointF(0, tamanho) << ponta + QPointF(tamanho * 0.28, tamanho * 0.75)
      << ponta + QPointF(tamanho * 0.5, tamanho * 1.1)
      << ponta + QPointF(tamanho * 0.62, tamanho * 1.04)
      << ponta + QPointF(tamanho * 0.42, tamanho * 0.7)
      << ponta + QPointF(tamanho * 0.75, tamanho * 0.7);
    Tinta(p, cor::Branco, 2);
    p.drawPolygon(s);
}

// The light face leaves 8 px below it but 3 above, which makes the thick front edge of a key. The
// label gives up its bottom 6 px to sit on that face instead of the middle of the whole key.
void Tecla(QPainter& p, const QRectF& r, const QString& rotulo) {
    Tinta(p, cor::CinzaClaro, 2.5);
    p.drawRoundedRect(r, 6, 6);
    SoTinta(p, cor::Branco);
    p.drawRoundedRect(r.adjusted(4, 3, -4, -8), 4, 4);
    Escreve(p, r.adjusted(0, 0, 0, -6), rotulo, 20, cor::Contorno);
}

void AjudaQuarto(QPainter& p) {
    Folha(p, cor::Azul, "Como brincar");
    // Exactly half the stage, so a view coordinate is halved and added to the corner (40, 90). The
    // lamb at view (293, 272) is therefore ringed at (186.5, 226); moving or resizing this
    // rectangle means redoing that sum.
    const QRectF mini(40, 90, 320, 240);
    Miniatura(p, 0, mini);
    // Point at the lamb of the small room, with a glow around it.
    const QRectF carneiro(40 + 293 / 2.0, 90 + 272 / 2.0, 55, 55.5);
    Traco(p, cor::Amarelo, 5);
    p.drawEllipse(carneiro.adjusted(-8, -8, 8, 8));
    Ponteiro(p, carneiro.center() + QPointF(6, 6), 34);
    Escreve(p, QRectF(380, 90, 240, 120), "Passeie com o mouse pelo quarto.", 26, cor::Contorno);
    Escreve(p, QRectF(380, 220, 240, 130), "Quando a setinha mudar, clique no brinquedo!", 26,
            cor::AzulEscuro);
    Escreve(p, QRectF(40, 344, 560, 70), "Cada brinquedo guarda uma música ou uma brincadeira.", 24,
            cor::Contorno);
}

void AjudaLados(QPainter& p) {
    Folha(p, cor::Verde, "Os três lados do quarto");
    // Views -1, 0 and 1 land at x 20, 230 and 440. At 180 x 135 they keep the stage's 4:3 shape
    // and leave gaps of 30 px for the arrows.
    for (int v = -1; v <= 1; ++v) Miniatura(p, v, QRectF(20 + (v + 1) * 210, 80, 180, 135));
    // The arrows come after the pictures because they overlap the frames by a few pixels.
    Seta(p, QRectF(196, 130, 30, 36), +1, cor::Laranja);
    Seta(p, QRectF(414, 130, 30, 36), +1, cor::Laranja);
    // The right edge of the middle view, twice its size: the band is where to click.
    const QRectF parte(565, 180, 75, 90), onde(40, 236, 150, 180);
    Miniatura(p, 0, onde, parte);
    // Converts view x 634, 6 px from the view's right edge, to the page: 40 + (634 - 565) * 2 =
    // 178. The 2 is the enlargement 150 / 75 and must follow any change to the two rectangles.
    Ponteiro(p, QPointF(onde.left() + (634 - parte.left()) * 2, onde.top() + 20), 34);
    Escreve(p, QRectF(210, 236, 410, 84),
            "Leve o mouse até a faixa azul na beirada da tela e clique para virar para o outro "
            "lado.",
            24, cor::Contorno);
    Tecla(p, QRectF(216, 344, 60, 50), "◀");
    Tecla(p, QRectF(286, 344, 60, 50), "▶");
    Escreve(p, QRectF(356, 340, 264, 60), "As setas do teclado também viram.", 22, cor::VerdeEscuro,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
}

void AjudaBotoes(QPainter& p) {
    Folha(p, cor::Roxo, "Botões e teclas");
    // The order is that of the symbol types, since one index picks both the text and the symbol.
    const QString textos[] = {"Sai daqui", "Página de antes", "Próxima página"};
    for (int i = 0; i < 3; ++i) {
        const QRectF botao(50, 86 + i * 64, 56, 44);
        Tinta(p, cor::Laranja, 2.5);
        p.drawRoundedRect(botao, 10, 10);
        DesenhaSimboloBotao(p, botao.adjusted(8, 6, -8, -6), i == 0 ? 0 : i, cor::Branco);
        Escreve(p, QRectF(120, 86 + i * 64, 220, 44), textos[i], 22, cor::Contorno,
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    Tecla(p, QRectF(360, 86, 64, 50), "F1");
    Escreve(p, QRectF(434, 86, 190, 50), "Ajuda", 22, cor::Contorno,
            Qt::AlignLeft | Qt::AlignVCenter);
    Tecla(p, QRectF(360, 146, 44, 50), "+");
    Tecla(p, QRectF(410, 146, 44, 50), "−");
    Escreve(p, QRectF(464, 146, 160, 50), "Som mais alto ou mais baixo", 18, cor::Contorno,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    Tecla(p, QRectF(360, 206, 64, 50), "Esc");
    Escreve(p, QRectF(434, 206, 190, 50), "Sai da ajuda", 22, cor::Contorno,
            Qt::AlignLeft | Qt::AlignVCenter);
    DesenhaPorta(p, QRectF(60, 290, 90, 110));
    Escreve(p, QRectF(170, 290, 440, 110),
            "Para terminar a brincadeira, clique na porta do quarto.", 24, cor::Contorno,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
}

void CreditosEquipe(QPainter& p) {
    Folha(p, cor::Laranja, "Quem fez");
    DesenhaCartaz(p, QRectF(40, 90, 150, 170));
    Escreve(p, QRectF(220, 84, 400, 60), "Tiraluz 1 — disco de demonstração", 26, cor::AzulEscuro);
    Escreve(p, QRectF(220, 150, 400, 120),
            "Os desenhos, as músicas e os textos deste disco foram feitos pela equipe Tiraluz.", 22,
            cor::Contorno);
    Escreve(p, QRectF(40, 290, 580, 120),
            "Tudo foi desenhado e tocado por computador, especialmente para você brincar.", 22,
            cor::Contorno);
}

void CreditosObrigado(QPainter& p) {
    Folha(p, cor::Rosa, "Obrigado!");
    SoTinta(p, cor::Ceu);
    p.drawRect(QRectF(0, 64, 640, 364));
    DesenhaColinas(p, 330);
    DesenhaSol(p, QPointF(320, 170), 54);
    for (int i = 0; i < 5; ++i)
        Estrela(p, QPointF(70 + i * 125, 100 + (i % 2) * 40), 14, cor::AmareloClaro);
    Tinta(p, cor::Papel, 3);
    // The words lie over the green hills, so they get a paper panel of their own, painted after
    // the landscape.
    p.drawRoundedRect(QRectF(60, 318, 520, 88), 20, 20);
    Escreve(p, QRectF(60, 318, 520, 88), "Obrigado por brincar com a gente!", 30, cor::RosaEscuro);
}

}  // namespace

// All sizes except the outline of the disc follow raio. Twelve rays, 30 degrees apart, run from
// 1.2 to 1.6 times the radius: with 54 they reach 86.4 px from the centre, which is the room a
// caller must leave.
void DesenhaSol(QPainter& p, QPointF c, double raio) {
    Traco(p, cor::Laranja, raio / 6);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * raio * 1.2,
                   c + QPointF(std::cos(a), std::sin(a)) * raio * 1.6);
    }
    Tinta(p, cor::Amarelo, 3);
    p.drawEllipse(c, raio, raio);
    SoTinta(p, cor::Contorno);
    p.drawEllipse(c + QPointF(-raio * 0.35, -raio * 0.2), raio * 0.1, raio * 0.13);
    p.drawEllipse(c + QPointF(raio * 0.35, -raio * 0.2), raio * 0.1, raio * 0.13);
    Traco(p, cor::Contorno, raio / 12);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // over 140 degrees the arc passes 270, the bottom, and so curves as a smile.
    p.drawArc(QRectF(c.x() - raio * 0.5, c.y() - raio * 0.3, raio, raio * 0.8), 200 * 16, 140 * 16);
}

// The tops are at base - 60 and base - 40, and the ellipses are widest at base + 50 and base + 70.
// Below that they draw in again, so a high base leaves gaps at the foot of the stage that the
// caller has to cover.
void DesenhaColinas(QPainter& p, double base) {
    SoTinta(p, cor::VerdeClaro);
    p.drawEllipse(QRectF(-120, base - 60, 520, 220));
    SoTinta(p, cor::Verde);
    p.drawEllipse(QRectF(260, base - 40, 520, 220));
}

// Types 1 and 2 are plain triangles; any other value falls through to the back arrow.
void DesenhaSimboloBotao(QPainter& p, const QRectF& r, int tipo, uint32_t c) {
    if (tipo == 1 || tipo == 2) {
        QPolygonF s;
        const Caixa k{r};
        if (tipo == 2)
            s << k.P(0.2, 0.1) << k.P(0.9, 0.5) << k.P(0.2, 0.9);
        else
            s << k.P(0.8, 0.1) << k.P(0.1, 0.5) << k.P(0.8, 0.9);
        p.setPen(QPen(cor::Q(cor::Contorno), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(cor::Q(c));
        p.drawPolygon(s);
        return;
    }
    // Back: a curved arrow turning round.
    const Caixa k{r};
    QPainterPath curva;
    curva.moveTo(k.P(0.3, 0.3));
    curva.lineTo(k.P(0.65, 0.3));
    curva.cubicTo(k.P(1.0, 0.3), k.P(1.0, 0.9), k.P(0.65, 0.9));
    curva.lineTo(k.P(0.4, 0.9));
    // Without this a brush left by the caller would fill the open curve.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cor::Q(cor::Contorno), r.height() * 0.3, Qt::SolidLine, Qt::RoundCap));
    // The curve is stroked twice, dark and wide, then coloured and narrower, which leaves an
    // outline. For a height of 32 the widths are 9.6 and 5.44, about 2 px of dark on either side.
    p.drawPath(curva);
    p.setPen(QPen(cor::Q(c), r.height() * 0.17, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curva);
    QPolygonF ponta;
    ponta << k.P(0.0, 0.3) << k.P(0.38, 0.0) << k.P(0.38, 0.6);
    // The head is drawn last to cover the round start of the curve.
    p.setPen(QPen(cor::Q(cor::Contorno), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cor::Q(c));
    p.drawPolygon(ponta);
}

// The number is not checked: anything but 0 or 1, negative included, shows the last page. A
// further page needs its own branch here as well as a larger PaginasAjuda.
void DesenhaPaginaAjuda(QPainter& p, int pagina) {
    if (pagina == 0)
        AjudaQuarto(p);
    else if (pagina == 1)
        AjudaLados(p);
    else
        AjudaBotoes(p);
}

// Any number but 0 gives the thanks page.
void DesenhaPaginaCreditos(QPainter& p, int pagina) {
    if (pagina == 0)
        CreditosEquipe(p);
    else
        CreditosObrigado(p);
}

void DesenhaDespedida(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    SoTinta(p, cor::Por);
    p.drawRect(QRectF(0, 0, 640, 480));
    SoTinta(p, cor::Laranja);
    p.drawRect(QRectF(0, 200, 640, 280));
    // The sun going down behind the hills waves goodbye.
    DesenhaSol(p, QPointF(320, 250), 70);
    // Must follow the sun, whose lower part the hills hide.
    DesenhaColinas(p, 330);
    // With base 330 the hills narrow before y 480 and would let the orange sky show between them,
    // roughly from x 248 to 342 at the bottom edge. This strip closes those gaps.
    SoTinta(p, cor::VerdeEscuro);
    p.drawRect(QRectF(0, 420, 640, 60));
    // A little bird flies off waving a wing, under the words.
    const QPointF b(0, 44);
    // The bird's parts are written at their own coordinates and all lowered by b. The 44 brings
    // the wing tip from y 96 to 140, just under the text box, which ends at 138.
    Tinta(p, cor::Azul, 2.5);
    p.drawEllipse(QRectF(440, 130, 50, 36).translated(b));
    p.drawEllipse(QRectF(478, 118, 28, 26).translated(b));
    Tinta(p, cor::Ceu, 2);
    QPolygonF asa;
    asa << QPointF(452, 140) + b << QPointF(470, 96) + b << QPointF(482, 140) + b;
    p.drawPolygon(asa);
    Tinta(p, cor::Laranja, 1.5);
    QPolygonF bico;
    bico << QPointF(504, 128) + b << QPointF(518, 132) + b << QPointF(504, 137) + b;
    p.drawPolygon(bico);
    SoTinta(p, cor::Contorno);
    p.drawEllipse(QPointF(494, 128) + b, 2.5, 2.5);
    // The first stars of the evening, in a row over the words, none behind a letter.
    for (int i = 0; i < 5; ++i)
        Estrela(p, QPointF(64 + i * 128, 24 + (i % 2) * 6), 11, cor::AmareloClaro);
    Escreve(p, QRectF(0, 48, 640, 90), "Tchau! Até a próxima!", 48, cor::Branco);
}

void DesenhaMolduraAbertura(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    SoTinta(p, cor::AzulNoite);
    p.drawRect(QRectF(0, 0, 640, 480));
    // Stage curtains on either side and a gold frame round the film.
    Tinta(p, cor::Vermelho, 3);
    // Folds are 44 wide but 34 apart, so neighbours overlap by 10. The left ones end at x 136 and
    // the right ones begin at 504, 4 px clear of the gold frame; their rounded ends fall off the
    // stage.
    for (int i = 0; i < 4; ++i) {
        p.drawRoundedRect(QRectF(i * 34 - 10, -10, 44, 500), 18, 18);
        p.drawRoundedRect(QRectF(606 - i * 34, -10, 44, 500), 18, 18);
    }
    Tinta(p, cor::VermelhoEscuro, 3);
    p.drawRect(QRectF(-5, -5, 650, 60));
    // Ten scallops, 66 apart, reach x 654 and so cross the whole stage, hanging over the tops of
    // the curtains.
    for (int i = 0; i < 10; ++i) p.drawEllipse(QRectF(i * 66, 34, 60, 40));
    Tinta(p, cor::Dourado, 3);
    p.drawRoundedRect(QRectF(140, 100, 360, 280), 14, 14);
    Tinta(p, cor::AmareloClaro, 2);
    p.drawRect(QRectF(150, 110, 340, 260));
    for (int i = 0; i < 8; ++i) {
        Estrela(p, QPointF(166 + i * 44, 104), 6, cor::Branco);
        Estrela(p, QPointF(166 + i * 44, 376), 6, cor::Branco);
    }
    // Each layer of the frame is 10 px inside the one before. The black comes last, so no gold is
    // left where the film plays.
    SoTinta(p, cor::Preto);
    p.drawRect(QRectF(160, 120, 320, 240));
}

void DesenhaFundoAbertura(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    SoTinta(p, cor::Ceu);
    p.drawRect(QRectF(0, 0, 640, 480));
    // Rays of light from behind the hills, where the name will appear.
    SoTinta(p, cor::CeuClaro);
    // Wedges 7.5 degrees wide start every 15 degrees from pi towards 2 pi, which is the upper half
    // because y grows downwards. The length of 900 carries them past the stage's top corners,
    // about 528 px from the apex.
    for (int i = 0; i < 12; ++i) {
        const double a0 = std::numbers::pi + i * std::numbers::pi / 12;
        const double a1 = a0 + std::numbers::pi / 24;
        QPolygonF raio;
        raio << QPointF(320, 420) << QPointF(320 + 900 * std::cos(a0), 420 + 900 * std::sin(a0))
             << QPointF(320 + 900 * std::cos(a1), 420 + 900 * std::sin(a1));
        p.drawPolygon(raio);
    }
    // Painted over the rays so that the point at (320, 420) where they meet is hidden.
    DesenhaColinas(p, 400);
    for (int i = 0; i < 6; ++i)
        Estrela(p, QPointF(50 + i * 108, 60 + (i % 3) * 24), 10, cor::Branco);
}

}  // namespace tz::disco
