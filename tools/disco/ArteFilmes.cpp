/*
 * Paints the art of two film screens with QPainter: a 640x480 background for each, drawn on the
 * caller's painter, and a list of named frames for the controls. Each frame function paints one
 * transparent image of its own, and Junta stores it with its name and placing point. Animated
 * frames take a step and a step count and turn them into a fraction from 0 to 1 that drives all
 * movement. Shapes are painted back to front and the colour helpers set the painter up for the
 * shapes that follow, so the order of calls matters throughout.
 */
#include "tools/disco/ArteFilmes.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "tools/disco/Desenho.h"
#include "tools/disco/ObjetosQuarto.h"
#include "tools/disco/QuadrosSprite.h"
#include "tools/disco/VistasQuarto.h"

namespace tz::disco {

namespace {

constexpr double Pi = std::numbers::pi;

// --- transport buttons: a coloured face with a white symbol; pressed ones sink and darken.

enum class Simbolo { Parar, Pausa, Anterior, Recuar, Tocar, Avancar, Proximo };

inline constexpr int LarguraTransporte = 60, AlturaTransporte = 50;

// The tip is the fixed point and the base lies behind it, so `sentido` +1 points right and -1
// left. With the tip at x 10 and a width of 4, +1 puts the base at x 6.
void Triangulo(QPainter& p, QPointF ponta, double largura, double altura, int sentido) {
    QPolygonF t;
    t << ponta << ponta + QPointF(-sentido * largura, -altura / 2)
      << ponta + QPointF(-sentido * largura, altura / 2);
    p.drawPolygon(t);
}

// Every measure is a fraction of the rectangle's height, taken from its centre; the width is not
// used to scale, and a double symbol reaches 0.7 of the height to one side. The function sets its
// own pen and brush, so what the caller painted before does not matter.
void DesenhaSimbolo(QPainter& p, const QRectF& r, Simbolo s, uint32_t c) {
    p.setPen(QPen(cor::Q(cor::Contorno), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cor::Q(c));
    const QPointF m = r.center();
    const double h = r.height();
    switch (s) {
        case Simbolo::Parar:
            p.drawRoundedRect(QRectF(m.x() - h * 0.4, m.y() - h * 0.4, h * 0.8, h * 0.8), 3, 3);
            break;
        case Simbolo::Pausa:
            p.drawRoundedRect(QRectF(m.x() - h * 0.4, m.y() - h * 0.45, h * 0.28, h * 0.9), 2, 2);
            p.drawRoundedRect(QRectF(m.x() + h * 0.12, m.y() - h * 0.45, h * 0.28, h * 0.9), 2, 2);
            break;
        case Simbolo::Tocar:
            Triangulo(p, m + QPointF(h * 0.5, 0), h * 0.85, h, +1);
            break;
        case Simbolo::Recuar:
            // The first triangle's base is at -0.7 + 0.65 = -0.05 of the height, which is where
            // the second one's tip starts, so the two touch without a gap. Avancar is the exact
            // mirror of this.
            Triangulo(p, m + QPointF(-h * 0.7, 0), h * 0.65, h * 0.85, -1);
            Triangulo(p, m + QPointF(-h * 0.05, 0), h * 0.65, h * 0.85, -1);
            break;
        case Simbolo::Avancar:
            Triangulo(p, m + QPointF(h * 0.05, 0), h * 0.65, h * 0.85, +1);
            Triangulo(p, m + QPointF(h * 0.7, 0), h * 0.65, h * 0.85, +1);
            break;
        case Simbolo::Anterior:
            // The bar ends at -0.45 and the first tip is at -0.4, leaving a gap of 0.05 of the
            // height. Proximo mirrors these numbers, so a change here needs the same change there.
            p.drawRect(QRectF(m.x() - h * 0.65, m.y() - h * 0.45, h * 0.2, h * 0.9));
            Triangulo(p, m + QPointF(-h * 0.4, 0), h * 0.5, h * 0.9, -1);
            Triangulo(p, m + QPointF(h * 0.15, 0), h * 0.5, h * 0.9, -1);
            break;
        case Simbolo::Proximo:
            Triangulo(p, m + QPointF(-h * 0.15, 0), h * 0.5, h * 0.9, +1);
            Triangulo(p, m + QPointF(h * 0.4, 0), h * 0.5, h * 0.9, +1);
            p.drawRect(QRectF(m.x() + h * 0.45, m.y() - h * 0.45, h * 0.2, h * 0.9));
            break;
    }
}

// The dark shade serves twice in QuadroTransporte: as the edge under a raised button and as the
// face of a pressed one.
uint32_t CorDoSimbolo(Simbolo s, bool escura) {
    switch (s) {
        case Simbolo::Parar:
            return escura ? cor::VermelhoEscuro : cor::Vermelho;
        case Simbolo::Pausa:
            return escura ? cor::Rodape : cor::Laranja;
        case Simbolo::Tocar:
            return escura ? cor::VerdeEscuro : cor::Verde;
        case Simbolo::Recuar:
        case Simbolo::Avancar:
            return escura ? cor::AzulEscuro : cor::Azul;
        // Anterior and Proximo share this colour.
        default:
            return escura ? cor::Contorno : cor::Roxo;
    }
}

QImage QuadroTransporte(Simbolo s, bool pressionado) {
    QImage img = Transparente(LarguraTransporte, AlturaTransporte);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double desce = pressionado ? 4 : 0;
    if (!pressionado) {
        // The dark shape reaches down to y 48 while the raised face ends at y 42, so a rim shows
        // below it. A pressed face moves down 4 and ends at 46, with no rim, inside the same 60x50
        // image.
        SoTinta(p, CorDoSimbolo(s, true));
        p.drawRoundedRect(QRectF(2, 7, 56, 41), 12, 12);
    }
    Tinta(p, CorDoSimbolo(s, pressionado), 2.5);
    const QRectF face(2, 2 + desce, 56, 40);
    p.drawRoundedRect(face, 12, 12);
    // A shine on the raised face.
    if (!pressionado) {
        SoTinta(p, cor::Branco);
        p.setOpacity(0.35);
        p.drawRoundedRect(QRectF(8, 5, 44, 9), 4, 4);
        // Opacity stays on the painter until changed; without this reset the symbol would be
        // painted at 35% too.
        p.setOpacity(1);
    }
    // The symbol's rectangle comes from the face, so it sinks with it. The margins leave 28x20,
    // which makes 20 the height that all symbol measures are scaled from.
    DesenhaSimbolo(p, face.adjusted(14, 10, -14, -10), s,
                   pressionado ? cor::AmareloClaro : cor::Branco);
    // The painter is ended before the return, since the image may be moved out and must not have
    // an active painter on it. The other frame functions do the same.
    p.end();
    return img;
}

// --- volume: plus and minus as round buttons placed by the middle of their left edge.

inline constexpr int LadoVolume = 32;
// Both states of a button are stored with this same point, so only the drawing inside the image
// sinks, not its placing.
const QPoint PontoVolume{0, LadoVolume / 2};

QImage QuadroVolume(bool mais, bool pressionado) {
    QImage img = Transparente(LadoVolume, LadoVolume);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const uint32_t face = mais ? (pressionado ? cor::VerdeEscuro : cor::Verde)
                               : (pressionado ? cor::VermelhoEscuro : cor::Vermelho);
    const double desce = pressionado ? 2 : 0;
    if (!pressionado) {
        SoTinta(p, mais ? cor::VerdeEscuro : cor::VermelhoEscuro);
        p.drawEllipse(QRectF(2, 4, 28, 27));
    }
    Tinta(p, face, 2);
    p.drawEllipse(QRectF(2, 1 + desce, 28, 27));
    // This is the centre of the face: 2 + 28 / 2 = 16 across and 1 + 27 / 2 = 14.5 down, plus the
    // sinking. The sign therefore moves with the button.
    const QPointF c(16, 14.5 + desce);
    p.setPen(QPen(cor::Q(pressionado ? cor::AmareloClaro : cor::Branco), 4.5, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(c + QPointF(-7, 0), c + QPointF(7, 0));
    if (mais) p.drawLine(c + QPointF(0, -7), c + QPointF(0, 7));
    p.end();
    return img;
}

// --- the volume indicator: a golden horn and ten bars, as many lit as the level.

inline constexpr int LarguraCorneta = 80, AlturaCorneta = 50;

QImage QuadroCorneta(int nivel) {
    QImage img = Transparente(LarguraCorneta, AlturaCorneta);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The horn: a mouthpiece, a tube and a wide bell opening to the right.
    Tinta(p, cor::Dourado, 2);
    p.drawRect(QRectF(2, 22, 12, 6));
    QPainterPath sino;
    sino.moveTo(12, 20);
    sino.lineTo(22, 20);
    sino.quadTo(28, 18, 34, 6);
    sino.lineTo(34, 44);
    sino.quadTo(28, 32, 22, 30);
    sino.lineTo(12, 30);
    sino.closeSubpath();
    p.drawPath(sino);
    Tinta(p, cor::AmareloClaro, 1.5);
    // The ellipse spans y 6 to 44, the same ends as the bell's straight right edge at x 34, and so
    // closes the bell with a round mouth.
    p.drawEllipse(QRectF(31, 6, 6, 38));
    for (int i = 0; i < 10; ++i) {
        // All bars stand on y 46 and grow by 3.6: the first is 8 high, the last 8 + 9 * 3.6 =
        // 40.4. The last one ends at x 79, just inside the 80 wide image.
        const double altura = 8 + i * 3.6;
        const QRectF barra(40 + i * 4, 46 - altura, 3, altura);
        const uint32_t aceso = i < 5 ? cor::Verde : (i < 8 ? cor::Amarelo : cor::Vermelho);
        // Level 0 lights no bar and level 10 lights them all. Level 7 lights bars 0 to 6, which
        // are five green and two yellow; the two red ones need levels 9 and 10.
        SoTinta(p, i < nivel ? aceso : cor::CinzaClaro);
        p.drawRect(barra);
    }
    Traco(p, cor::Contorno, 1);
    p.drawLine(QPointF(39, 47), QPointF(79, 47));
    p.end();
    return img;
}

// --- back to the room: a little house; leaving, its door opens on a warm light and it hops.

inline constexpr int LarguraVolta = 70, AlturaVolta = 66;

QImage QuadroVolta(int passo, int passos) {
    QImage img = Transparente(LarguraVolta, AlturaVolta);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A step count of zero gives the resting picture instead of a division by zero.
    const double f = passos > 0 ? static_cast<double>(passo) / passos : 0;
    // The sine is 0 at both ends and 1 halfway, so the house rises up to 8 and lands again by the
    // last step. The shift applies to everything drawn after it, stars included.
    const double salto = std::sin(f * Pi) * 8;
    p.translate(0, -salto);
    // Roof, walls, chimney, window.
    Tinta(p, cor::Creme, 2.5);
    p.drawRect(QRectF(12, 30, 46, 32));
    Tinta(p, cor::Vermelho, 2.5);
    QPolygonF telhado;
    telhado << QPointF(5, 33) << QPointF(35, 10) << QPointF(65, 33);
    p.drawPolygon(telhado);
    Tinta(p, cor::MadeiraEscura, 2);
    p.drawRect(QRectF(47, 12, 7, 12));
    Tinta(p, cor::Ceu, 2);
    p.drawRect(QRectF(17, 37, 11, 10));
    // The doorway lit from inside, the door swinging open over it.
    Tinta(p, cor::AmareloClaro, 2);
    p.drawRect(QRectF(36, 40, 15, 22));
    // The door narrows towards its left edge: 15 wide at step 0, 10 at step 5 of 15. The minimum
    // of 2 keeps a thin edge visible when the fraction reaches 1.
    const double aberta = 15 * (1 - f);
    Tinta(p, cor::Madeira, 2);
    p.drawRect(QRectF(36, 40, std::max(2.0, aberta), 22));
    if (passo > 0)
        for (int i = 0; i < 3; ++i) {
            // Three stars a third of a turn apart go once round the house during the whole
            // sequence. The resting frame has none.
            const double a = f * 2 * Pi + i * 2 * Pi / 3;
            Estrela(p, QPointF(35 + 28 * std::cos(a), 36 + 18 * std::sin(a)), 5, cor::Amarelo);
        }
    p.end();
    return img;
}

// --- the karaoke: a microphone; leaving, it sways and notes rise from it.

inline constexpr int LadoLink = 70;

// `base` is the left end of the note's head at its lowest level, and every measure scales with
// `tamanho`. At size 14 the head is 7 wide and the stem reaches 15.4 above the base.
void Nota(QPainter& p, QPointF base, double tamanho, uint32_t c) {
    Tinta(p, c, 1.5);
    p.drawEllipse(QRectF(base.x(), base.y() - tamanho * 0.35, tamanho * 0.5, tamanho * 0.35));
    Traco(p, cor::Contorno, 2);
    p.drawLine(base + QPointF(tamanho * 0.48, -tamanho * 0.2),
               base + QPointF(tamanho * 0.48, -tamanho * 1.1));
    p.drawLine(base + QPointF(tamanho * 0.48, -tamanho * 1.1),
               base + QPointF(tamanho * 0.8, -tamanho * 0.85));
}

QImage QuadroKaraoke(int passo, int passos) {
    QImage img = Transparente(LadoLink, LadoLink);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double f = passos > 0 ? static_cast<double>(passo) / passos : 0;
    const uint32_t cores[] = {cor::Rosa, cor::Azul, cor::Verde};
    for (int i = 0; i < 3 && passo > 0; ++i) {
        // Each note climbs through a cycle of 60, and the offsets of 20 keep them a third of it
        // apart. At step 8 of 11 the fraction gives 43.6, so the notes stand at 43.6, 3.6 and
        // 23.6: the second and third have wrapped and started again from below.
        const double subida = std::fmod(f * 60 + i * 20, 60);
        Nota(p, QPointF(40 + i * 9 - subida * 0.15, 58 - subida * 0.8), 14, cores[i]);
    }
    p.save();
    // The origin moves to the foot of the handle before the rotation, so the microphone sways
    // about its foot. Rotating first would swing it about the corner of the image.
    p.translate(26, 60);
    // Two full swings of 18 degrees to each side; the sine is 0 at the first and the last step, so
    // both stand upright.
    p.rotate(std::sin(f * 4 * Pi) * 18);
    Tinta(p, cor::Vermelho, 2.5);
    p.drawRoundedRect(QRectF(-6, -30, 12, 30), 4, 4);
    Tinta(p, cor::CinzaClaro, 2.5);
    p.drawEllipse(QRectF(-13, -54, 26, 26));
    Traco(p, cor::Cinza, 1.5);
    for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(-9, -41 + i * 6), QPointF(9, -41 + i * 6));
    p.restore();
    p.end();
    return img;
}

// --- the research: a book and a magnifying glass; leaving, the glass sweeps over the pages.

QImage QuadroPesquisa(int passo, int passos) {
    QImage img = Transparente(LadoLink, LadoLink);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double f = passos > 0 ? static_cast<double>(passo) / passos : 0;
    Tinta(p, cor::Azul, 2.5);
    p.drawRoundedRect(QRectF(4, 30, 60, 36), 4, 4);
    Tinta(p, cor::Papel, 2);
    QPolygonF esq, dir;
    esq << QPointF(34, 32) << QPointF(8, 27) << QPointF(8, 60) << QPointF(34, 64);
    dir << QPointF(34, 32) << QPointF(60, 27) << QPointF(60, 60) << QPointF(34, 64);
    p.drawPolygon(esq);
    p.drawPolygon(dir);
    Traco(p, cor::Cinza, 1.5);
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(12, 36 + i * 6), QPointF(30, 39 + i * 6));
        p.drawLine(QPointF(38, 39 + i * 6), QPointF(56, 36 + i * 6));
    }
    // A page turning over while the book is searched.
    if (passo > 0) {
        // The free edge of the page moves around the spine at x 34: the cosine takes it from 24
        // right, through 0 at step 5 of 20, to 24 left at step 10, and back again.
        const double virada = std::cos(f * 2 * Pi) * 24;
        Tinta(p, cor::Creme, 1.5);
        QPolygonF folha;
        folha << QPointF(34, 32) << QPointF(34 + virada, 28) << QPointF(34 + virada, 60)
              << QPointF(34, 64);
        p.drawPolygon(folha);
    }
    const double a = f * 2 * Pi;
    // At rest the glass lies at a fixed spot; while searching, its centre runs once round an
    // ellipse about (34, 24).
    const QPointF lente =
        passo > 0 ? QPointF(34 + 16 * std::cos(a), 24 + 10 * std::sin(a)) : QPointF(40, 22);
    // The handle is drawn twice on the same line: 6 wide in the outline colour, then 3.5 wide in
    // brown, which leaves a border of 1.25 on each side. The lens comes afterwards and covers the
    // handle's upper end.
    p.setPen(QPen(cor::Q(cor::Contorno), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lente + QPointF(9, 9), lente + QPointF(20, 20));
    p.setPen(QPen(cor::Q(cor::Marrom), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lente + QPointF(9, 9), lente + QPointF(20, 20));
    Tinta(p, cor::Agua, 3);
    p.drawEllipse(lente, 13, 13);
    SoTinta(p, cor::Branco);
    p.drawEllipse(lente + QPointF(-5, -5), 3, 3);
    p.end();
    return img;
}

// --- the song's title: a card with the song's own picture and its name, placed by its middle.

inline constexpr int LarguraTitulo = 300, AlturaTitulo = 190;

// `Desenha` is a plain function pointer and may be null, in which case the card carries no
// picture.
struct Musica {
    QString Nome;
    void (*Desenha)(QPainter&, const QRectF&);
};

// The ten songs by index, named as the room's hot spots name them, each with its toy.
std::vector<Musica> Musicas() {
    // The ten entries start with an empty name and a null pointer, so an index that no object
    // claims still gives a valid card. Objects with an index outside 0 to 9 are skipped, and a
    // later object with the same index replaces an earlier one.
    std::vector<Musica> m(10);
    for (const ObjetoQuarto& o : ObjetosDoQuarto())
        if (o.Transicao >= 0 && o.Transicao < 10) m[o.Transicao] = {o.Dica.trimmed(), o.Desenha};
    return m;
}

QImage QuadroTitulo(const Musica& m) {
    QImage img = Transparente(LarguraTitulo, AlturaTitulo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Tinta(p, cor::Papel, 4);
    p.drawRoundedRect(QRectF(4, 4, LarguraTitulo - 8, AlturaTitulo - 8), 22, 22);
    Traco(p, cor::Laranja, 3);
    p.drawRoundedRect(QRectF(12, 12, LarguraTitulo - 24, AlturaTitulo - 24), 16, 16);
    Estrela(p, QPointF(40, 40), 10, cor::Amarelo);
    Estrela(p, QPointF(LarguraTitulo - 40, 40), 10, cor::Amarelo);
    if (m.Desenha != nullptr) m.Desenha(p, QRectF(105, 20, 90, 86));
    // A name of 17 characters or more gets 22 instead of 28, to fit the same box under the
    // picture.
    Escreve(p, QRectF(20, 110, LarguraTitulo - 40, 66), m.Nome, m.Nome.size() > 16 ? 22 : 28,
            cor::AzulEscuro);
    p.end();
    return img;
}

// --- the backgrounds.

void Parede(QPainter& p, uint32_t fundo, uint32_t bolinhas) {
    // This fills the whole 640x480 area, so it has to come before everything else in a background.
    SoTinta(p, fundo);
    p.drawRect(QRectF(0, 0, 640, 480));
    SoTinta(p, bolinhas);
    // The rows start at y 20, 68, 116 and so on, and y / 48 numbers them 0, 1, 2. Odd rows begin
    // at x 36 instead of 12, half a step of 48, which staggers the dots.
    for (int y = 20; y < 480; y += 48)
        for (int x = ((y / 48) % 2) * 24 + 12; x < 640; x += 48) p.drawEllipse(QPointF(x, y), 4, 4);
}

// The column the transport buttons stand on: a wooden board with a rounded top.
void Coluna(QPainter& p, double largura, double altura) {
    // The board starts at (4, 4), so a width of 96 reaches x 100. The two inner shapes are inset
    // by 6 and then 2 more, leaving a thin dark groove between plain wood.
    Tinta(p, cor::Madeira, 3);
    p.drawRoundedRect(QRectF(4, 4, largura, altura), 16, 16);
    Tinta(p, cor::MadeiraEscura, 2);
    p.drawRoundedRect(QRectF(10, 10, largura - 12, altura - 12), 12, 12);
    SoTinta(p, cor::Madeira);
    p.drawRoundedRect(QRectF(12, 12, largura - 16, altura - 16), 11, 11);
}

// The screen the film shows on, with a frame and little lights round it.
void Tela(QPainter& p, const QRectF& tela, uint32_t moldura, uint32_t luzes) {
    // The frame extends 10 beyond `tela` on every side, so callers must leave that room. Both
    // sides of `tela` must be longer than 40, because the star count and the spacing of the dots
    // divide by values derived from them.
    Tinta(p, moldura, 3);
    p.drawRoundedRect(tela.adjusted(-10, -10, 10, 10), 14, 14);
    // A width of 448 gives n = 11 and thus 12 stars on each edge, about 40.7 apart; dividing the
    // width by n puts the first and last exactly on the corners.
    const int n = static_cast<int>(tela.width() / 40);
    for (int i = 0; i <= n; ++i) {
        const double x = tela.left() + i * tela.width() / n;
        Estrela(p, QPointF(x, tela.top() - 5), 4, luzes);
        Estrela(p, QPointF(x, tela.bottom() + 5), 4, luzes);
    }
    SoTinta(p, cor::AzulNoite);
    p.drawRect(tela);
    SoTinta(p, cor::AzulEscuro);
    // The multipliers scatter the dots the same way on each run, and the remainder keeps their
    // centres at least 20 inside the edges. For 448x336, dot 7 has 497 % 408 = 89 and 371 % 296 =
    // 75, so it lies at 109 across and 95 down.
    for (int i = 0; i < 14; ++i)
        p.drawEllipse(QPointF(tela.left() + 20 + (i * 71) % static_cast<int>(tela.width() - 40),
                              tela.top() + 20 + (i * 53) % static_cast<int>(tela.height() - 40)),
                      3, 3);
}

// `altura` is the y where the floor begins, not its height. At 372 the board lines fall on 400,
// 430 and 460, and the skirting, painted last, covers the joint from 364 to 374.
void Chao(QPainter& p, double altura) {
    SoTinta(p, cor::Piso);
    p.drawRect(QRectF(0, altura, 640, 480 - altura));
    Traco(p, cor::PisoEscuro, 2);
    for (double y = altura + 28; y < 480; y += 30) p.drawLine(QPointF(0, y), QPointF(640, y));
    SoTinta(p, cor::Rodape);
    p.drawRect(QRectF(0, altura - 8, 640, 10));
}

// What a frame list is made of: name, picture, point "0".
void Junta(std::vector<QuadroArte>& q, std::string nome, QImage imagem, QPoint ponto = {0, 0}) {
    q.push_back({std::move(nome), std::move(imagem), ponto});
}

// Each button gives two frames under one prefix: `_N` is the raised one and `_C` the pressed one.
void Transporte(std::vector<QuadroArte>& q, const std::string& nome, Simbolo s) {
    Junta(q, nome + "_N", QuadroTransporte(s, false));
    Junta(q, nome + "_C", QuadroTransporte(s, true));
}

// The frames common to both films lists: eleven horn levels, sixteen steps of the house and four
// volume buttons. The house runs to 15 inclusive with 15 as the step count, so its last frame has
// the fraction at exactly 1.
void VolumeEVolta(std::vector<QuadroArte>& q) {
    for (int n = 0; n <= 10; ++n) Junta(q, "Corn_" + std::to_string(n), QuadroCorneta(n));
    for (int i = 0; i <= 15; ++i) Junta(q, "Volt_" + std::to_string(i), QuadroVolta(i, 15));
    for (bool mais : {true, false}) {
        const std::string nome = mais ? "Mais" : "Meno";
        Junta(q, nome + "_N", QuadroVolume(mais, false), PontoVolume);
        Junta(q, nome + "_C", QuadroVolume(mais, true), PontoVolume);
    }
}

}  // namespace

// The painter must work in 640x480 coordinates. The screen's frame ends at y 358, above the
// skirting that starts at 364, while the column comes after the floor because its foot, at y 414,
// stands on it.
void DesenhaFundoFilmes(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    Parede(p, cor::Lilas, cor::CeuClaro);
    Chao(p, 372);
    // A rug under the three ways out.
    Tinta(p, cor::Tapete, 3);
    p.drawEllipse(QRectF(200, 392, 400, 80));
    SoTinta(p, cor::TapeteBorda);
    p.drawEllipse(QRectF(232, 408, 336, 48));
    Coluna(p, 96, 410);
    // The big screen of the MPEG panel; the smaller one of Video for Windows lies inside it.
    Tela(p, QRectF(135, 12, 448, 336), cor::Vermelho, cor::AmareloClaro);
}

void DesenhaFundoEstorias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // The story is a night tale: a dark blue sky full of stars around an open book.
    Parede(p, cor::AzulEscuro, cor::AzulNoite);
    for (int i = 0; i < 9; ++i)
        Estrela(p, QPointF(30 + (i * 83) % 600, 395 + (i * 37) % 70), 5, cor::AmareloClaro);
    Chao(p, 378);
    // The book's covers open behind the film.
    Tinta(p, cor::Roxo, 3);
    p.drawRoundedRect(QRectF(103, 0, 520, 384), 18, 18);
    Tinta(p, cor::Papel, 2);
    p.drawRect(QRectF(111, 2, 504, 374));
    Coluna(p, 96, 330);
    Tela(p, QRectF(123, 8, 480, 360), cor::Dourado, cor::Branco);
    // The story's book waits open on the dark screen until the film plays, a little ghost
    // floating out of its pages.
    Tinta(p, cor::Roxo, 3);
    // The small book must follow Tela, which fills the screen's rectangle and would cover it. Its
    // spine at x 363 is the middle of the screen: 123 + 480 / 2.
    p.drawRoundedRect(QRectF(223, 230, 280, 86), 8, 8);
    Tinta(p, cor::Papel, 2.5);
    QPolygonF esquerda, direita;
    esquerda << QPointF(363, 236) << QPointF(233, 222) << QPointF(233, 302) << QPointF(363, 312);
    direita << QPointF(363, 236) << QPointF(493, 222) << QPointF(493, 302) << QPointF(363, 312);
    p.drawPolygon(esquerda);
    p.drawPolygon(direita);
    Traco(p, cor::CinzaClaro, 2);
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(249, 240 + i * 12), QPointF(347, 248 + i * 12));
        p.drawLine(QPointF(379, 248 + i * 12), QPointF(477, 240 + i * 12));
    }
    QPainterPath fantasma;
    fantasma.moveTo(333, 226);
    fantasma.lineTo(333, 150);
    // Qt counts angles counterclockwise, so -180 from the left side goes over the top and makes
    // the round head; +180 would bulge downwards.
    fantasma.arcTo(QRectF(333, 110, 60, 80), 180, -180);
    fantasma.lineTo(393, 226);
    // Four scallops of 15 each bring the hem from x 393 back to 333, where the outline began.
    // Another number of scallops needs another width to still meet that point.
    for (int i = 0; i < 4; ++i)
        fantasma.quadTo(QPointF(385.5 - i * 15, 214), QPointF(378 - i * 15, 226));
    fantasma.closeSubpath();
    Tinta(p, cor::Branco, 2.5);
    p.drawPath(fantasma);
    SoTinta(p, cor::Contorno);
    p.drawEllipse(QPointF(352, 150), 5, 6);
    p.drawEllipse(QPointF(374, 150), 5, 6);
    SoTinta(p, cor::Rosa);
    p.drawEllipse(QPointF(344, 164), 5, 3);
    p.drawEllipse(QPointF(382, 164), 5, 3);
    Traco(p, cor::Contorno, 2);
    // drawArc takes sixteenths of a degree: 140 degrees counterclockwise from 200 pass through the
    // bottom at 270, which gives a smile.
    p.drawArc(QRectF(353, 156, 20, 14), 200 * 16, 140 * 16);
    for (int i = 0; i < 5; ++i)
        Estrela(p, QPointF(180 + i * 90, 60 + (i % 2) * 40), 9, cor::AmareloClaro);
    // A moon watching from above the back button.
    SoTinta(p, cor::AmareloClaro);
    QPainterPath lua;
    lua.addEllipse(QRectF(560, 400, 40, 40));
    QPainterPath mordida;
    mordida.addEllipse(QRectF(572, 394, 40, 40));
    // The second circle is cut out of the first, shifted 12 right and 6 up, so a crescent remains
    // at the lower left. What lies behind shows through the cut, with no need to match its colour.
    p.drawPath(lua.subtracted(mordida));
}

// The full set for the films: the common frames, then karaoke, research, song titles and all seven
// transport buttons. The loops include their step count, so each movement runs to its end.
std::vector<QuadroArte> QuadrosFilmes() {
    std::vector<QuadroArte> q;
    VolumeEVolta(q);
    for (int i = 0; i <= 11; ++i) Junta(q, "Kara_" + std::to_string(i), QuadroKaraoke(i, 11));
    for (int i = 0; i <= 20; ++i) Junta(q, "Pesq_" + std::to_string(i), QuadroPesquisa(i, 20));
    const std::vector<Musica> musicas = Musicas();
    for (int i = 0; i < 10; ++i)
        Junta(q, "Tit_" + std::to_string(i), QuadroTitulo(musicas[static_cast<size_t>(i)]),
              QPoint(LarguraTitulo / 2, AlturaTitulo / 2));
    Transporte(q, "Stop", Simbolo::Parar);
    Transporte(q, "Paus", Simbolo::Pausa);
    Transporte(q, "PvTr", Simbolo::Anterior);
    Transporte(q, "Rewi", Simbolo::Recuar);
    Transporte(q, "Play", Simbolo::Tocar);
    Transporte(q, "FFor", Simbolo::Avancar);
    Transporte(q, "NxTr", Simbolo::Proximo);
    return q;
}

// A smaller set, without titles, karaoke, research or the previous and next buttons. Rewind and
// forward use the same drawings as in QuadrosFilmes but the names "Rew" and "Fast" instead of
// "Rewi" and "FFor", so the two lists are not interchangeable.
std::vector<QuadroArte> QuadrosEstorias() {
    std::vector<QuadroArte> q;
    VolumeEVolta(q);
    Transporte(q, "Stop", Simbolo::Parar);
    Transporte(q, "Paus", Simbolo::Pausa);
    Transporte(q, "Rew", Simbolo::Recuar);
    Transporte(q, "Play", Simbolo::Tocar);
    Transporte(q, "Fast", Simbolo::Avancar);
    return q;
}

}  // namespace tz::disco
