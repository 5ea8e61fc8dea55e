/*
 * Draws the boy's animation frames from joint angles and gives each its name, its base point and
 * the box of his body. A name becomes a Pose, Monta turns the pose into joint positions, and both
 * the painting and the box start from those positions, so they agree. NomesMenino fixes which
 * names exist and their order, and PoseDe refuses others before it reads its tables, so a new
 * series needs an entry in both. The frames can be made as a set of separate pictures, or one can
 * be painted at some scale into another drawing.
 */
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "tools/disco/ArteJogo.h"
#include "tools/disco/CoresJogo.h"
#include "tools/disco/Desenho.h"

// The boy: one jointed figure posed for every frame, facing right (the game mirrors him to go
// left). His feet meet the ground at the point "0", in the middle of the frame, so that the
// mirrored frames stand on the same spot.
namespace tz::disco {

namespace {

using namespace corjogo;
constexpr double Pi = std::numbers::pi;
constexpr int Largura = 100, Altura = 100;
const QPoint PontoMenino{50, 97};
// The can he carries is a little smaller than the one on the ground, to hang clear of it.
constexpr double EscalaRegador = 0.85;

constexpr double Coxa = 18, Canela = 18, Tronco = 24, Braco = 13, Antebraco = 12, Cabeca = 12.5;

// What the front hand holds. Agua and EncheAgua show water only together with Regador.
enum class Mao { Nada, Semente, Regador };
enum class Rosto { Sorriso, Bochechas, Sopro, Susto, Tonto };

// The defaults are a standing boy with empty hands, so a frame sets just what differs. Sentado
// goes before NoChao, and Altura counts only when both are false: otherwise the shift in Monta
// cancels it.
struct Pose {
    double Inclina = 0;              // torso lean, degrees, + forward
    double CabecaInclina = 0;        // - looks up
    double CoxaF = 4, CanelaF = 2;   // front leg: thigh from straight down (+ forward), knee bend
    double CoxaT = -4, CanelaT = 2;  // back leg
    double BracoF = 8, AntebracoF = 12;  // front arm: from hanging down (+ forward), elbow bend
    double BracoT = -8, AntebracoT = 12;
    Mao Segura = Mao::Nada;
    double AnguloRegador = 0;
    Rosto Cara = Rosto::Sorriso;
    bool NoChao = true;    // the lowest foot stands on the ground line
    double Altura = 63;    // hip height in the frame when not on the ground
    bool Sentado = false;  // sits on the ground (the hips are the lowest point)
    double QuadrilX = 50;
    double Giro = 0;        // the whole figure turned about the point "0", degrees
    int Vento = 0;          // puffs of the blow, 0 none .. 3 far
    int Agua = 0;           // 1 or 2: the can pours
    QPointF SementeVoando;  // a seed in the air, when not null
    bool Estrelas = false;
    int EncheAgua = 0;  // 1 or 2: the tap's water falls into the can
};

// Angles start from straight down and grow forward, with y growing downward: 0 gives (0,
// comprimento), 90 gives (comprimento, 0) and 180 points straight up.
QPointF Direcao(double graus, double comprimento) {
    const double a = graus * Pi / 180;
    return {std::sin(a) * comprimento, std::cos(a) * comprimento};
}

// Joint positions in frame pixels, before Giro is applied; Desenha and Corpo each apply that turn
// themselves.
struct Esqueleto {
    QPointF Quadril, Ombro, Pescoco, CentroCabeca;
    QPointF JoelhoF, PeF, JoelhoT, PeT;
    QPointF CotoveloF, MaoF, CotoveloT, MaoT;
};

// Builds the legs down from the hips, shifts them to the ground, and then builds trunk, head and
// arms up from the shifted hips.
Esqueleto Monta(const Pose& q) {
    Esqueleto e;
    e.Quadril = {q.QuadrilX, q.Altura};
    const auto perna = [&](double coxa, double canela, QPointF& joelho, QPointF& pe) {
        joelho = e.Quadril + Direcao(coxa, Coxa);
        // The knee's bend is subtracted, so the shin folds backward: a thigh at 22 with a bend of
        // 8 puts the shin at 14 degrees.
        pe = joelho + Direcao(coxa - canela, Canela);
    };
    perna(q.CoxaF, q.CanelaF, e.JoelhoF, e.PeF);
    perna(q.CoxaT, q.CanelaT, e.JoelhoT, e.PeT);
    double desce = 0;
    // Seated, the hips go to y 92. Standing, the lower foot goes to 94.5, which leaves room for
    // the shoe below it: in PARADO that foot starts near 98.9, so everything rises 4.4 and the
    // hips end near 58.6.
    if (q.Sentado)
        desce = PontoMenino.y() - 5 - e.Quadril.y();
    else if (q.NoChao)
        desce = PontoMenino.y() - 2.5 - std::max(e.PeF.y(), e.PeT.y());
    // Must come before the shoulder is computed, since the upper body hangs on the hips' final
    // position.
    for (QPointF* p : {&e.Quadril, &e.JoelhoF, &e.PeF, &e.JoelhoT, &e.PeT}) *p += QPointF(0, desce);
    const double a = q.Inclina * Pi / 180;
    e.Ombro = e.Quadril + QPointF(std::sin(a) * Tronco, -std::cos(a) * Tronco);
    const double c = (q.Inclina + q.CabecaInclina) * Pi / 180;
    // The neck follows the trunk, while the head's centre follows trunk and head tilt together, so
    // a look upward also moves the head back.
    e.Pescoco = e.Ombro + QPointF(std::sin(a) * 3, -std::cos(a) * 3);
    e.CentroCabeca = e.Pescoco + QPointF(std::sin(c) * Cabeca, -std::cos(c) * Cabeca);
    const QPointF ombro = e.Ombro + QPointF(std::sin(a) * -2, std::cos(a) * 2);
    const auto braco = [&](double b, double ante, QPointF& cotovelo, QPointF& mao) {
        cotovelo = ombro + Direcao(b + q.Inclina, Braco);
        // The elbow's bend is added, so the forearm folds forward, opposite to the knee. Walking
        // with a seed, 30 + 85 plus a lean of 4 makes 119 degrees, past the horizontal and so
        // pointing up.
        mao = cotovelo + Direcao(b + ante + q.Inclina, Antebraco);
    };
    braco(q.BracoF, q.AntebracoF, e.CotoveloF, e.MaoF);
    braco(q.BracoT, q.AntebracoT, e.CotoveloT, e.MaoT);
    return e;
}

// A limb as a thick round line with the outline around it.
void Membro(QPainter& p, QPointF a, QPointF b, double largura, uint32_t cor) {
    // The wider line goes first and leaves 1.5 pixels of outline on each side of the second. It
    // also covers whatever was there, so the order of calls decides which part lies on top at a
    // joint.
    p.setPen(QPen(cor::Q(Contorno), largura + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    p.setPen(QPen(cor::Q(cor), largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// Painted from the shin upward, so the thigh covers the knee and the shorts cover the upper 55% of
// the thigh. The leg behind takes darker colours to stand apart from the front one.
void Perna(QPainter& p, QPointF quadril, QPointF joelho, QPointF pe, bool atras) {
    const QPointF meio = quadril + (joelho - quadril) * 0.55;
    Membro(p, joelho, pe, 5.5, atras ? PeleSombra : Pele);
    Membro(p, quadril, joelho, 6.5, atras ? PeleSombra : Pele);
    Membro(p, quadril, meio, 8.5, atras ? AzulEscuro : Calcao);
    // The shoe points forward.
    Tinta(p, atras ? TroncoEscuro : Tronco, 1.8);
    p.drawRoundedRect(QRectF(pe.x() - 4, pe.y() - 2.5, 11, 5.5), 2.5, 2.5);
}

// The sleeve follows the bare arm to cover its upper half, and the hand comes last to hide the end
// of the forearm.
void BracoDesenho(QPainter& p, QPointF ombro, QPointF cotovelo, QPointF mao, bool atras) {
    Membro(p, cotovelo, mao, 4.5, atras ? PeleSombra : Pele);
    Membro(p, ombro, cotovelo, 5, atras ? PeleSombra : Pele);
    Membro(p, ombro, ombro + (cotovelo - ombro) * 0.5, 7, atras ? CamisaEscura : Camisa);
    Tinta(p, atras ? PeleSombra : Pele, 1.5);
    p.drawEllipse(mao, 3.4, 3.4);
}

void CabecaDesenho(QPainter& p, const Esqueleto& e, const Pose& q) {
    const QPointF c = e.CentroCabeca;
    const double ang = q.Inclina + q.CabecaInclina;
    p.save();
    p.translate(c);
    // From here the origin is the head's centre and +x is where he looks, so the face's numbers
    // hold at any tilt. A positive angle turns clockwise and lowers the face.
    p.rotate(ang);
    // Neck, face, hair over the back of the head, the ear.
    Membro(p, QPointF(-1, Cabeca - 2), QPointF(-1, Cabeca + 3), 5, Pele);
    Tinta(p, Pele, 2.2);
    p.drawEllipse(QPointF(0, 0), Cabeca, Cabeca);
    QPainterPath cabelo;
    cabelo.moveTo(-Cabeca - 1, 3);
    cabelo.cubicTo(QPointF(-Cabeca - 3, -12), QPointF(-2, -Cabeca - 6), QPointF(9, -9));
    cabelo.cubicTo(QPointF(11, -6), QPointF(4, -5), QPointF(1, -7));
    cabelo.cubicTo(QPointF(-3, -3), QPointF(-6, 0), QPointF(-Cabeca - 1, 3));
    if (q.Cara == Rosto::Susto) {
        // Hair standing on end.
        Traco(p, Contorno, 2);
        // Drawn before the mass of hair, which then hides the roots of the three strands.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(-6 + i * 5, -Cabeca + 1), QPointF(-8 + i * 6, -Cabeca - 6));
    }
    Tinta(p, Cabelo, 1.5);
    p.drawPath(cabelo);
    Tinta(p, Pele, 1.5);
    p.drawEllipse(QPointF(-3, 2), 3, 3.5);
    // Cheeks, eye and mouth by the face the pose asks for.
    SoTinta(p, Rosa);
    p.drawEllipse(QPointF(5, 5), q.Cara == Rosto::Bochechas ? 4.5 : 2.5,
                  q.Cara == Rosto::Bochechas ? 4 : 2);
    if (q.Cara == Rosto::Tonto) {
        Traco(p, Contorno, 1.5);
        p.drawLine(QPointF(4, -4), QPointF(9, 1));
        p.drawLine(QPointF(9, -4), QPointF(4, 1));
    } else {
        SoTinta(p, Branco);
        const double olho = q.Cara == Rosto::Susto ? 3.6 : 2.8;
        p.drawEllipse(QPointF(6.5, -2), olho * 0.8, olho);
        SoTinta(p, Contorno);
        p.drawEllipse(QPointF(7.5, -2), 1.5, 1.9);
    }
    switch (q.Cara) {
        case Rosto::Sorriso:
        case Rosto::Bochechas:
            Traco(p, Contorno, 1.5);
            // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: 200
            // to 330 passes through the bottom, which makes a smile.
            p.drawArc(QRectF(4, 2, 7, 5), 200 * 16, 130 * 16);
            break;
        case Rosto::Sopro:
            Tinta(p, VermelhoEscuro, 1.2);
            p.drawEllipse(QPointF(11, 5), 2, 2.3);
            break;
        case Rosto::Susto:
            Tinta(p, VermelhoEscuro, 1.2);
            p.drawEllipse(QPointF(9, 6), 2.6, 3.2);
            break;
        case Rosto::Tonto:
            Traco(p, Contorno, 1.5);
            p.drawLine(QPointF(5, 6), QPointF(10, 5));
            break;
    }
    p.restore();
}

void DesenhaRegadorNaMao(QPainter& p, QPointF mao, double angulo) {
    // The handle's offset is scaled and turned as the can will be, then taken off the hand's
    // position, so the handle stays in the hand at any angle.
    const QPointF alca = QTransform().rotate(angulo).map(AlcaRegador * EscalaRegador);
    DesenhaRegador(p, mao - alca, angulo, EscalaRegador);
}

// The sprinkler head of a can held in the hand: where its water comes out.
QPointF CrivoRegador(QPointF mao, double angulo) {
    // Repeats the scale and turn of DesenhaRegadorNaMao; a change to one must be made in the
    // other, or the water leaves the can at the wrong place.
    const QTransform t = QTransform().rotate(angulo);
    return mao + t.map((QPointF(28, -24) - AlcaRegador) * EscalaRegador);
}

void Vento(QPainter& p, QPointF boca, int forca) {
    // Curls of air going up and forward from the mouth, further with each tick of the blow.
    for (int i = 0; i < forca + 1; ++i) {
        // A force of 1 draws two curls and 3 draws four. Each is 9 pixels further, 10 higher and
        // 1.8 larger in radius than the one before.
        const QPointF c = boca + QPointF(7 + i * 9, -5 - i * 10);
        const double r = 4 + i * 1.8;
        // A wide dark pass and then a narrow white one give each curl its outline.
        for (int passe = 0; passe < 2; ++passe) {
            Traco(p, passe ? Branco : AguaEscura, passe ? 2.2 : 4.5);
            p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 40 * 16, 260 * 16);
            p.drawLine(c + QPointF(-r, 0), c + QPointF(-r - 6, 4));
        }
    }
}

// The water falling from the can: a thin stream with drops that run down it, two pictures.
void Gotas(QPainter& p, QPointF de, QPointF ate, int variante) {
    QPainterPath jato;
    jato.moveTo(de);
    // The control point lies level with the start and right above the end, so the stream leaves
    // sideways and lands falling straight down.
    jato.quadTo(QPointF(ate.x(), de.y()), ate);
    Traco(p, AguaEscura, 4);
    p.drawPath(jato);
    Traco(p, Agua, 2);
    p.drawPath(jato);
    for (int i = 0; i < 4; ++i) {
        // Variant 1 puts the drops at 0.1, 0.35, 0.6 and 0.85 of the stream, and variant 2 at
        // 0.225 to 0.975, halfway to the next, so alternating the two looks like flow. The limit
        // of 1 keeps the fraction in the range pointAtPercent accepts.
        const double f = (i + (variante == 2 ? 0.5 : 0.0)) / 4.0 + 0.1;
        const QPointF c = jato.pointAtPercent(std::min(1.0, f)) + QPointF(i % 2 ? 4 : -4, 0);
        Tinta(p, Agua, 1);
        p.drawEllipse(c, 2, 2.8);
    }
    SoTinta(p, Agua);
    p.drawEllipse(ate + QPointF(0, 1), 6, 2);
}

// Paints from back to front: far arm and leg, clothes, near leg, head, can, near arm. Changing the
// order changes what covers what.
void Desenha(QPainter& p, const Pose& q) {
    const Esqueleto e = Monta(q);
    p.save();
    // Turns about the point on the ground. It stays in force until the last restore, so water,
    // wind and stars turn with him.
    if (q.Giro != 0) {
        p.translate(PontoMenino);
        p.rotate(q.Giro);
        p.translate(-PontoMenino);
    }
    BracoDesenho(p, e.Ombro, e.CotoveloT, e.MaoT, true);
    Perna(p, e.Quadril, e.JoelhoT, e.PeT, true);
    // The shirt.
    QPainterPath camisa;
    // A unit vector across the trunk, which makes the shirt and its stripe lean with the body.
    const QPointF lado = QPointF(std::cos(q.Inclina * Pi / 180), std::sin(q.Inclina * Pi / 180));
    camisa.moveTo(e.Ombro - lado * 9);
    camisa.lineTo(e.Ombro + lado * 8);
    camisa.lineTo(e.Quadril + lado * 9 + QPointF(0, 2));
    camisa.lineTo(e.Quadril - lado * 9 + QPointF(0, 2));
    camisa.closeSubpath();
    Membro(p, e.Quadril - lado * 5, e.Quadril + lado * 5, 8, Calcao);
    Tinta(p, Camisa, 2.2);
    p.drawPath(camisa);
    Traco(p, Fogo, 2.5);
    p.drawLine(e.Ombro + (e.Quadril - e.Ombro) * 0.55 - lado * 7.5,
               e.Ombro + (e.Quadril - e.Ombro) * 0.55 + lado * 7.5);
    Perna(p, e.Quadril, e.JoelhoF, e.PeF, false);
    CabecaDesenho(p, e, q);
    if (q.Segura == Mao::Regador) {
        if (q.Agua) {
            const QPointF crivo = CrivoRegador(e.MaoF, q.AnguloRegador);
            // The water is painted before the can, whose picture then covers the start of the
            // stream.
            Gotas(p, crivo, QPointF(crivo.x() + 10, PontoMenino.y() - 2), q.Agua);
        }
        DesenhaRegadorNaMao(p, e.MaoF, q.AnguloRegador);
        if (q.EncheAgua) {
            // The tap's stream, from its mouth over the stage to the can's mouth.
            const QPointF bica(BicaTorneira.x() - 565 + PontoMenino.x(),
                               BicaTorneira.y() - ChaoJogo + PontoMenino.y());
            // Gives the height where the tap's stream stops. It leaves out AnguloRegador, which is
            // 0 in the ENC frames; a tilted can would need the turn CrivoRegador makes.
            const QPointF boca = e.MaoF + (QPointF(0, -20) - AlcaRegador) * EscalaRegador;
            Traco(p, AguaEscura, 5);
            p.drawLine(bica, QPointF(bica.x(), boca.y()));
            Traco(p, Agua, 3);
            p.drawLine(bica, QPointF(bica.x(), boca.y()));
            SoTinta(p, Agua);
            for (int i = 0; i < 3; ++i)
                p.drawEllipse(
                    QPointF(bica.x() - 5 + i * 5, boca.y() - 1 - ((i + q.EncheAgua) % 2) * 3), 1.6,
                    1.6);
        }
    }
    // After the can, so that the fingers lie over its handle; a held seed follows and lies over
    // the hand.
    BracoDesenho(p, e.Ombro, e.CotoveloF, e.MaoF, false);
    if (q.Segura == Mao::Semente) DesenhaSemente(p, e.MaoF + QPointF(2, -2), 1.1);
    // The point (0, 0) means no seed, so a flying seed cannot be placed exactly there.
    if (!q.SementeVoando.isNull()) {
        Traco(p, Branco, 2);
        p.drawLine(q.SementeVoando - QPointF(9, -3), q.SementeVoando - QPointF(4, -1));
        DesenhaSemente(p, q.SementeVoando, 1.1);
    }
    if (q.Vento) {
        // The mouth is taken 12 pixels from the head's centre in the direction he faces, so the
        // wind follows his look.
        const double c = (q.Inclina + q.CabecaInclina) * Pi / 180;
        Vento(p, e.CentroCabeca + QPointF(std::cos(c) * 12, std::sin(c) * 12), q.Vento);
    }
    if (q.Estrelas)
        for (int i = 0; i < 3; ++i)
            Estrela(p, e.CentroCabeca + QPointF(-12 + i * 12, -16 - (i % 2) * 4), 4.5, Fogo);
    p.restore();
}

// The body a snake or a prop touches: head, trunk and legs, not the can or the wind.
QRect Corpo(const Pose& q) {
    // Uses the skeleton and the turn that Desenha uses; a change to the turn there has to be
    // repeated here.
    const Esqueleto e = Monta(q);
    QTransform t;
    if (q.Giro != 0) {
        t.translate(PontoMenino.x(), PontoMenino.y());
        t.rotate(q.Giro);
        t.translate(-PontoMenino.x(), -PontoMenino.y());
    }
    QRectF r(t.map(e.CentroCabeca) - QPointF(Cabeca, Cabeca), QSizeF(2 * Cabeca, 2 * Cabeca));
    for (const QPointF& ponto : {e.Ombro, e.Quadril, e.JoelhoF, e.JoelhoT, e.PeF, e.PeT}) {
        const QPointF m = t.map(ponto);
        r = r.united(QRectF(m - QPointF(3, 3), QSizeF(6, 6)));
    }
    // Narrowed to the trunk's width, so that the hands and the feet in a stride do not reach.
    const double meio = t.map(e.Quadril).x();
    // Keeps at most 12 pixels beyond the hips and the head's centre on either side. In PARADO both
    // are at x 50: the head alone spans 37.5 to 62.5, and the box becomes 38 to 62.
    const double esquerda = std::max(r.left(), std::min(meio, t.map(e.CentroCabeca).x()) - 12);
    const double direita = std::min(r.right(), std::max(meio, t.map(e.CentroCabeca).x()) + 12);
    // Rounds outward to whole pixels, both corners included, then cuts at the frame's edges, which
    // a turned figure may cross.
    return QRect(QPoint(static_cast<int>(std::floor(esquerda)),
                        static_cast<int>(std::floor(r.top()))),
                 QPoint(static_cast<int>(std::ceil(direita)),
                        static_cast<int>(std::ceil(r.bottom()))))
        .intersected(QRect(0, 0, Largura, Altura));
}

// Eight frames make one full cycle, 45 degrees apart, so frame 7 leads back into frame 0. The legs
// swing in opposition and the arms against the legs.
Pose Andando(int i, Mao mao) {
    Pose q;
    const double f = 2 * Pi * i / 8;
    q.CoxaF = 22 * std::sin(f);
    q.CoxaT = -22 * std::sin(f);
    // The knee bends while its thigh moves forward, most as it passes the vertical: 38 degrees at
    // i = 0. The foot is thus lifted on its way forward and nearly straight on its way back.
    q.CanelaF = 8 + 30 * std::max(0.0, std::cos(f));
    q.CanelaT = 8 + 30 * std::max(0.0, -std::cos(f));
    q.BracoF = -24 * std::sin(f);
    q.BracoT = 24 * std::sin(f);
    q.AntebracoF = q.AntebracoT = 25;
    q.Inclina = 4;
    q.Segura = mao;
    // A loaded front arm holds still instead of swinging; with the can, only the can rocks, by up
    // to 4 degrees.
    if (mao == Mao::Semente) {
        q.BracoF = 30;
        q.AntebracoF = 85;
    } else if (mao == Mao::Regador) {
        q.BracoF = 32;
        q.AntebracoF = -16;
        q.AnguloRegador = 4 * std::sin(f);
    }
    return q;
}

Pose Parado(Mao mao) {
    // Starts from a walking frame to get the arm that suits what he holds, then undoes the stride.
    // The front arm is reset only when the hand is empty.
    Pose q = Andando(0, mao);
    q.CoxaF = 4;
    q.CoxaT = -4;
    q.CanelaF = q.CanelaT = 2;
    if (mao == Mao::Nada) q.BracoF = 8;
    q.BracoT = -8;
    q.AntebracoT = 12;
    if (mao == Mao::Nada) q.AntebracoF = 12;
    q.AnguloRegador = 0;
    q.Inclina = 0;
    return q;
}

// The factor runs from upright near 0 to fully folded near 1. No hip height is set: the feet stay
// on the ground, so the hips sink as the knees bend.
Pose Agachado(double quanto) {
    Pose q;
    q.Inclina = 10 + 40 * quanto;
    q.CoxaF = 15 + 60 * quanto;
    q.CanelaF = 20 + 110 * quanto;
    q.CoxaT = 5 + 50 * quanto;
    q.CanelaT = 20 + 100 * quanto;
    q.BracoF = 30 + 20 * quanto;
    q.AntebracoF = 5;
    q.BracoT = 10;
    q.AntebracoT = 20;
    q.QuadrilX = 46;
    return q;
}

std::vector<std::string> NomesMenino();

Pose PoseDe(const std::string& nome) {
    // The tables below are indexed by the frame's number: only the boy's own frames have one.
    const std::vector<std::string> nomes = NomesMenino();
    if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end())
        throw std::logic_error("o menino não tem o quadro \"" + nome + "\"");
    const std::string tipo = nome.substr(0, 3);
    // "AND_03" gives 3. PARADO also has six letters but no underscore at the fourth place, so it
    // gives 0 and never reaches stoi.
    const int n = nome.size() == 6 && nome[3] == '_' ? std::stoi(nome.substr(4)) : 0;
    if (nome == "PARADO") return Parado(Mao::Nada);
    if (nome == "PARADOS") return Parado(Mao::Semente);
    if (nome == "PARADOR") return Parado(Mao::Regador);
    if (tipo == "AND") return Andando(n - 1, Mao::Nada);
    if (tipo == "ANS") return Andando(n - 1, Mao::Semente);
    if (tipo == "ANR") return Andando(n - 1, Mao::Regador);
    if (tipo == "SOP") {
        Pose q = Parado(Mao::Nada);
        // He leans back to breathe in, then forward with the head raised to blow, and returns.
        // Wind shows from frame 3 with strengths 1, 2, 3 and 3.
        static const double inclina[] = {-4, -7, 4, 6, 6, 5, 0};
        static const double olha[] = {-8, -14, -22, -24, -24, -22, -6};
        q.Inclina = inclina[n - 1];
        q.CabecaInclina = olha[n - 1];
        q.Cara = n == 1 ? Rosto::Sorriso
                        : (n == 2 ? Rosto::Bochechas : (n == 7 ? Rosto::Sorriso : Rosto::Sopro));
        q.Vento = n >= 3 && n <= 6 ? std::min(3, n - 2) : 0;
        q.BracoF = n <= 2 ? -10 : 20;
        q.BracoT = n <= 2 ? -25 : -15;
        q.AntebracoF = 30;
        return q;
    }
    if (tipo == "PUL") {
        // Frames 1 to 3 crouch deeper, 4 stretches with the arms up, 5 to 7 are in the air and 8
        // to 11 land and straighten.
        static const double coxa[] = {20, 35, 48, 4, 70, 65, 20, 40, 28, 12, 4};
        static const double joelho[] = {40, 70, 95, 4, 120, 110, 30, 75, 50, 20, 2};
        static const double braco[] = {-20, -40, -55, 150, 165, 120, 80, 60, 30, 10, 8};
        Pose q;
        q.CoxaF = coxa[n - 1];
        q.CanelaF = joelho[n - 1];
        q.CoxaT = coxa[n - 1] - 14;
        q.CanelaT = joelho[n - 1] - 6;
        q.BracoF = braco[n - 1];
        q.BracoT = braco[n - 1] - 20;
        q.AntebracoF = q.AntebracoT = 15;
        q.Inclina = n <= 3 ? 8 + 6 * n : (n >= 8 && n <= 9 ? 15 : 2);
        // In the air the hips stay at 56 while the legs fold; fixing the feet to the ground there
        // would make the body drop instead.
        q.NoChao = n < 5 || n > 7;
        q.Altura = 56;
        q.Cara = n >= 4 && n <= 7 ? Rosto::Bochechas : Rosto::Sorriso;
        return q;
    }
    if (tipo == "PEG") {
        static const double quanto[] = {0.2, 0.55, 0.9, 0.9, 0.8};
        // Frames 3 and 4 share one depth, so the can appears in his hand without the body jumping.
        Pose q = Agachado(quanto[n - 1]);
        if (n == 3) q.BracoF = 40, q.AntebracoF = 0;
        if (n == 4) {
            q.Segura = Mao::Regador;
            q.BracoF = 28;
            q.AntebracoF = 0;
        }
        if (n == 5) {
            // The seed just taken out of the bag, held up in front of him.
            q.Segura = Mao::Semente;
            // The lean of 42 degrees is added to these angles, so the upper arm points 42 forward
            // and the forearm 67.
            q.BracoF = 0;
            q.AntebracoF = 25;
        }
        return q;
    }
    if (tipo == "REG") {
        Pose q = Parado(Mao::Regador);
        q.Inclina = 6;
        q.BracoF = 62;
        q.AntebracoF = 6;
        q.AnguloRegador = 38;
        // The frame number is also the variant of the drops, so both frames share one pose.
        q.Agua = n;
        return q;
    }
    if (tipo == "SEM") {
        Pose q = Parado(Mao::Semente);
        static const double braco[] = {-70, 170, 105, 65};
        static const double ante[] = {-40, 10, 0, 0};
        q.BracoF = braco[n - 1];
        q.AntebracoF = ante[n - 1];
        q.Inclina = n == 1 ? -6 : (n >= 3 ? 8 : 0);
        q.CoxaF = n >= 3 ? 18 : 8;
        q.CoxaT = n >= 3 ? -14 : -6;
        // From frame 3 the hand is empty and the seed is drawn apart, first in the air and then
        // near the ground.
        if (n >= 3) {
            q.Segura = Mao::Nada;
            q.SementeVoando = n == 3 ? QPointF(72, 40) : QPointF(77, 86);
        }
        return q;
    }
    if (tipo == "MOR") {
        Pose q = Parado(Mao::Nada);
        q.Cara = n <= 4 ? Rosto::Susto : (n >= 8 ? Rosto::Tonto : Rosto::Bochechas);
        if (n <= 4) {
            static const double giro[] = {0, 0, -18, -38};
            q.BracoF = 150;
            q.BracoT = 140;
            q.AntebracoF = q.AntebracoT = n % 2 ? 20 : -20;
            // A negative turn is counter-clockwise, so he topples backward, away from where he
            // faces.
            q.Giro = giro[n - 1];
            // The start of fright: with the hips at 52 the lower foot ends near y 87, about 7
            // pixels above its place on the ground.
            if (n == 2) {
                q.NoChao = false;
                q.Altura = 52;
                q.CoxaF = 10;
                q.CoxaT = -20;
                q.CanelaF = q.CanelaT = 25;
            }
            return q;
        }
        // Sitting on the ground, dizzy.
        q.Sentado = true;
        q.QuadrilX = 40;
        q.CoxaF = 80;
        q.CanelaF = n == 6 ? 30 : 15;
        q.CoxaT = 70;
        q.CanelaT = 40;
        q.Inclina = n == 5 ? -18 : (n == 6 ? -6 : -10);
        q.CabecaInclina = n == 7 ? 18 : 0;
        q.BracoF = 30;
        q.AntebracoF = 20;
        q.BracoT = -30;
        q.AntebracoT = 10;
        q.Estrelas = n == 9;
        return q;
    }
    // ENC: filling the can under the tap, held up at arm's length.
    Pose q = Parado(Mao::Regador);
    // The name was checked above, so what gets here is ENC. A series added without its own branch
    // would end up here and could index past these five values.
    static const double braco[] = {50, 70, 82, 82, 82};
    q.BracoF = braco[n - 1];
    q.AntebracoF = -10;
    q.Inclina = 3;
    q.EncheAgua = n >= 4 ? n - 3 : 0;
    return q;
}

// The order here is the order of the pictures from QuadrosMenino, 70 in all. Each count must match
// the tables in PoseDe, as 11 does for PUL.
std::vector<std::string> NomesMenino() {
    std::vector<std::string> nomes = {"PARADO", "PARADOS", "PARADOR"};
    const auto serie = [&](const char* prefixo, int quantos) {
        for (int i = 1; i <= quantos; ++i) {
            char s[16];
            // Two digits with a leading zero, as in "AND_01", keep the name at the six letters
            // PoseDe expects.
            std::snprintf(s, sizeof s, "%s_%.2d", prefixo, i);
            nomes.push_back(s);
        }
    };
    serie("AND", 8);
    serie("ANS", 8);
    serie("ANR", 8);
    serie("SOP", 7);
    serie("PUL", 11);
    serie("PEG", 5);
    serie("REG", 2);
    serie("SEM", 4);
    serie("MOR", 9);
    serie("ENC", 5);
    return nomes;
}

}  // namespace

void DesenhaMenino(QPainter& p, QPointF base, const std::string& quadro, double escala) {
    p.save();
    // Qt applies the last of these first: the ground point goes to the origin, is scaled there,
    // and then moves to base, so his feet stay on base at any scale.
    p.translate(base);
    p.scale(escala, escala);
    p.translate(-PontoMenino.x(), -PontoMenino.y());
    Desenha(p, PoseDe(quadro));
    p.restore();
}

std::vector<QuadroJogo> QuadrosMenino() {
    std::vector<QuadroJogo> q;
    for (const std::string& nome : NomesMenino()) {
        QImage img(Largura, Altura, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before painting.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        // One pose serves both the picture and the box, which keeps them in step.
        const Pose pose = PoseDe(nome);
        Desenha(p, pose);
        p.end();
        q.push_back({nome, img, PontoMenino, {Corpo(pose)}});
    }
    return q;
}

}  // namespace tz::disco
