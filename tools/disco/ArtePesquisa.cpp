/*
 * Draws and writes the research books of the ten songs: their pages, the sprite frames of the
 * screen's links and arrows, and the files that hold them. Pesquisas goes through the songs and
 * calls DesenhaPaginaPesquisa for each page, which draws the cover for page 0 or hands over to the
 * song's own scene function, and lays the shelf over the result. Songs are known by their number,
 * 0 to 9, which has to mean the same song in the colour table, the switch and the room's objects.
 * The sprite frames are the same for every song, so they are built once.
 */
#include "tools/disco/ArtePesquisa.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Fluxo.h"
#include "title/context/Info.h"
#include "tools/disco/ConstrutorDisco.h"
#include "tools/disco/Desenho.h"
#include "tools/disco/FigurasPesquisa.h"
#include "tools/disco/ObjetosQuarto.h"
#include "tools/disco/QuadrosSprite.h"
#include "tools/disco/TextosPesquisa.h"
#include "tools/disco/VistasQuarto.h"

namespace tz::disco {

namespace {

constexpr double Pi = std::numbers::pi;
// Below this the links and arrows of the screen stand.
constexpr double Chao = 376;

// --- the pages.

// The caption of a picture: a paper ribbon across the top with a few big words.
void Legenda(QPainter& p, const QString& texto, uint32_t cor) {
    // The parameter cor does not get in the way of the namespace of that name: before "::" the
    // compiler looks only for namespaces and types.
    Tinta(p, cor::Papel, 3);
    p.drawRoundedRect(QRectF(40, 14, 560, 64), 20, 20);
    Traco(p, cor, 3);
    p.drawRoundedRect(QRectF(48, 21, 544, 50), 14, 14);
    // Captions of more than 26 characters get the smaller letters: "Vamos brincar de trenzinho!"
    // has 27 and is set at 26, "Um jardim cheio de flores" has 25 and stays at 30.
    Escreve(p, QRectF(56, 18, 528, 58), texto, texto.size() > 26 ? 26 : 30, cor::AzulEscuro);
}

// A cover's two shades: the main one for the book itself, the darker one for the background, the
// spine and the song's name.
struct Livro {
    uint32_t Cor;
    uint32_t CorEscura;
};

// Indexed directly by the song's number with no range check, so the order has to follow that of
// the songs.
constexpr Livro Livros[10] = {
    {cor::Vermelho, cor::VermelhoEscuro}, {cor::Azul, cor::AzulEscuro},
    {cor::Laranja, cor::Rodape},          {cor::Rosa, cor::RosaEscuro},
    {cor::Azul, cor::AzulEscuro},         {cor::Verde, cor::VerdeEscuro},
    {cor::Roxo, cor::AzulNoite},          {cor::AzulEscuro, cor::AzulNoite},
    {cor::Laranja, cor::Rodape},          {cor::Verde, cor::VerdeEscuro},
};

// The song's hot spot in the room, which gives its name and its toy.
const ObjetoQuarto* ObjetoDaMusica(int musica) {
    // The pointer returned refers into the list of the room's objects, so it is good only as long
    // as that list lives. The first match wins.
    for (const ObjetoQuarto& o : ObjetosDoQuarto())
        if (o.Transicao == musica) return &o;
    return nullptr;
}

// Page 00: the book's cover, in the song's colour, with its name and its toy.
void Capa(QPainter& p, int musica) {
    const Livro& l = Livros[musica];
    SoTinta(p, l.CorEscura);
    p.drawRect(QRectF(0, 0, 640, 480));
    Tinta(p, l.Cor, 4);
    p.drawRoundedRect(QRectF(24, 12, 592, 360), 24, 24);
    // The book's spine and its pages at the edge.
    SoTinta(p, l.CorEscura);
    p.drawRect(QRectF(24, 40, 26, 304));
    Tinta(p, cor::Papel, 3);
    p.drawRoundedRect(QRectF(80, 36, 500, 310), 18, 18);
    for (int i = 0; i < 5; ++i)
        Estrela(p, QPointF(110 + i * 88, 326 - (i % 2) * 6), 9, cor::Amarelo);
    // With no object for the song the cover is still drawn, only without name and toy. Names
    // longer than 18 characters get the smaller letters.
    if (const ObjetoQuarto* o = ObjetoDaMusica(musica)) {
        const QString nome = o->Dica.trimmed();
        Escreve(p, QRectF(96, 40, 468, 84), nome, nome.size() > 18 ? 30 : 38, l.CorEscura);
        Grande(p, o->Desenha, QRectF(220, 124, 220, 190));
    }
    // A magnifying glass: this is the book to find things out about the song.
    p.setPen(QPen(cor::Q(cor::Contorno), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(505, 270), QPointF(545, 310));
    // The same line drawn again, thinner: 7 over 12 leaves an outline of 2.5 pixels on each side
    // of the handle.
    p.setPen(QPen(cor::Q(cor::Marrom), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(505, 270), QPointF(545, 310));
    Tinta(p, cor::Agua, 5);
    // The handle starts about 33 pixels from this centre, just inside the lens's radius of 34, so
    // the lens drawn after it covers its end and the two look joined.
    p.drawEllipse(QPointF(482, 246), 34, 34);
    SoTinta(p, cor::Branco);
    p.drawEllipse(QPointF(470, 232), 8, 8);
}

// A wooden shelf under the picture, where the screen's links and arrows stand.
void Prateleira(QPainter& p) {
    Tinta(p, cor::Madeira, 3);
    // Wider than the page by 5 pixels on each side and ending at y 486, below the page's edge, so
    // only the shelf's top outline shows.
    p.drawRect(QRectF(-5, Chao, 650, 110));
    Traco(p, cor::MadeiraEscura, 2);
    p.drawLine(QPointF(0, Chao + 14), QPointF(640, Chao + 14));
}

void Trem(QPainter& p, int pagina) {
    if (pagina == 1) {
        CenaCampo(p);
        DesenhaTrilhos(p, 336);
        Grande(p, DesenhaTrem, QRectF(150, 128, 340, 220));
        Legenda(p, "O trem corre no trilho", cor::Vermelho);
    } else if (pagina == 2) {
        CenaCampo(p);
        // A hill with a tunnel the train comes out of.
        Tinta(p, cor::VerdeEscuro, 3);
        p.drawEllipse(QRectF(330, 150, 420, 380));
        SoTinta(p, cor::Preto);
        // Half an ellipse, its flat side at y 336, with a rectangle under it that carries the dark
        // opening down to y 348. Angles are in sixteenths of a degree, so 180 * 16 is the upper
        // half; the stone arch below has the same centre and is 8 pixels larger.
        p.drawChord(QRectF(420, 236, 160, 200), 0, 180 * 16);
        p.drawRect(QRectF(420, 336, 160, 12));
        Tinta(p, cor::Cinza, 3);
        p.drawArc(QRectF(412, 228, 176, 216), 0, 180 * 16);
        // Rails and train come after the tunnel, so that the rails run across its dark mouth
        // instead of vanishing behind it.
        DesenhaTrilhos(p, 340);
        Grande(p, DesenhaTrem, QRectF(150, 200, 240, 150));
        Legenda(p, "Lá vem o trem do túnel!", cor::Vermelho);
    } else {
        CenaCampo(p);
        // Children in a line, each with the hands on the shoulders of the one in front; the
        // engine at the front waves, puffing.
        for (int i = 0; i < 5; ++i) {
            // The loop goes from the front of the line to its end, so each child is drawn over the
            // one ahead and its hands lie on top of that child's shoulder.
            const Crianca c = CriancaNumero(i, QPointF(110 + i * 100, 350), 180);
            if (i == 0) {
                DesenhaCrianca(p, c, c.Ombro(-1) + QPointF(-30, -40),
                               c.Ombro(1) + QPointF(30, -40));
                continue;
            }
            // Builds the child ahead again only to find its shoulder; number, place and height
            // have to be those used above, or the hands would miss it.
            const Crianca frente = CriancaNumero(i - 1, QPointF(110 + (i - 1) * 100, 350), 180);
            DesenhaCrianca(p, c, frente.Ombro(1) + QPointF(-6, 4), frente.Ombro(1) + QPointF(8, 2));
        }
        DesenhaFumaca(p, QPointF(60, 140), 3, 16);
        Legenda(p, "Vamos brincar de trenzinho!", cor::Vermelho);
    }
}

void Carneiro(QPainter& p) {
    CenaCampo(p);
    Grande(p, DesenhaCarneiro, QRectF(90, 170, 200, 200));
    Grande(p, DesenhaCarneiro, QRectF(330, 120, 240, 240));
    Grande(p, DesenhaCarneiro, QRectF(40, 110, 110, 110));
    Legenda(p, "Carneirinhos no pasto", cor::Azul);
}

void Samba(QPainter& p, int pagina) {
    if (pagina == 1) {
        CenaPalco(p);
        Grande(p, DesenhaTambor, QRectF(200, 120, 240, 240));
        const uint32_t cores[] = {cor::Amarelo, cor::Verde, cor::Rosa, cor::Azul};
        // Two notes on each side of the drum: i % 2 picks x 120 or 520, i / 2 picks y 180 or 280.
        for (int i = 0; i < 4; ++i)
            DesenhaNota(p, QPointF(120 + (i % 2) * 400, 180 + (i / 2) * 100), 56, cores[i]);
        Legenda(p, "Bate, bate o tambor!", cor::Laranja);
    } else {
        CenaCampo(p);
        DesenhaRoda(p, QPointF(320, 280), 230, 70, 7, 160);
        Legenda(p, "Todos dançam na roda", cor::Laranja);
    }
}

void Cravo(QPainter& p, int pagina) {
    if (pagina == 1) {
        CenaJardim(p);
        Grande(p, DesenhaFlores, QRectF(190, 90, 260, 270), 2.5);
        Legenda(p, "O cravo e a rosa", cor::RosaEscuro);
    } else if (pagina == 2) {
        CenaJardim(p);
        // Flowers two and four stand 20 pixels higher than the others, which breaks up the row.
        for (int i = 0; i < 5; ++i)
            Grande(p, DesenhaFlores, QRectF(20 + i * 124, 220 - (i % 2) * 20, 110, 140), 1.4);
        Legenda(p, "Um jardim cheio de flores", cor::RosaEscuro);
    } else if (pagina == 3) {
        CenaJardim(p);
        DesenhaRoda(p, QPointF(320, 290), 220, 60, 6, 170);
        Legenda(p, "Uma cantiga de roda", cor::RosaEscuro);
    } else {
        CenaJardim(p);
        // The carnation and the rose as two children, friends again.
        const Crianca cravo{QPointF(250, 360), 230, cor::Vermelho, cor::Marrom, false};
        const Crianca rosa{QPointF(390, 360), 230, cor::Rosa, cor::Dourado, true};
        // The midpoint between the two inner shoulders, lowered by 40 pixels. Both children get
        // this same point as a hand, which is what joins their hands.
        const QPointF juntas = (cravo.Ombro(1) + rosa.Ombro(-1)) / 2 + QPointF(0, 40);
        DesenhaCrianca(p, cravo, cravo.Ombro(-1) + QPointF(-40, 50), juntas);
        DesenhaCrianca(p, rosa, juntas, rosa.Ombro(1) + QPointF(40, 50));
        DesenhaCoracao(p, QPointF(320, 130), 34, cor::Vermelho);
        DesenhaCoracao(p, QPointF(150, 170), 20, cor::Rosa);
        DesenhaCoracao(p, QPointF(490, 170), 20, cor::Rosa);
        Legenda(p, "Amigos outra vez!", cor::RosaEscuro);
    }
}

void PeixeVivo(QPainter& p, int pagina) {
    if (pagina == 1) {
        CenaAgua(p);
        DesenhaPeixe(p, QPointF(200, 240), 150, cor::Laranja, 1);
        DesenhaPeixe(p, QPointF(470, 300), 110, cor::Amarelo, -1);
        DesenhaPeixe(p, QPointF(430, 190), 70, cor::Rosa, -1);
        Traco(p, cor::Branco, 2);
        for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(300 + i * 12, 200 - i * 26), 6, 6);
        Legenda(p, "O peixe vive na água", cor::Azul);
    } else {
        SoTinta(p, cor::Parede);
        p.drawRect(QRectF(0, 0, 640, 480));
        Tinta(p, cor::Madeira, 3);
        p.drawRect(QRectF(100, 330, 440, 30));
        Grande(p, DesenhaAquario, QRectF(180, 90, 280, 250), 2.5);
        Legenda(p, "Cuide bem do peixinho", cor::Azul);
    }
}

void Soldados(QPainter& p) {
    CenaCampo(p);
    // In step: every other soldier has a foot up.
    for (int i = 0; i < 4; ++i)
        Grande(p, DesenhaSoldado, QRectF(60 + i * 140, 140 - (i % 2) * 12, 110, 210));
    // The notes hang in the gaps between the four soldiers, which is why there is one fewer.
    for (int i = 0; i < 3; ++i)
        DesenhaNota(p, QPointF(182 + i * 140, 150 + (i % 2) * 20), 34,
                    i == 1 ? cor::Azul : cor::Amarelo);
    Legenda(p, "Um, dois! Um, dois!", cor::Verde);
}

void Baloes(QPainter& p, int pagina) {
    const uint32_t cores[] = {cor::Vermelho, cor::Amarelo, cor::Azul, cor::Verde,
                              cor::Rosa,     cor::Laranja, cor::Roxo};
    if (pagina == 1) {
        CenaCampo(p);
        // Remainders scatter the heights without random numbers, so each build draws the same
        // page: the offsets are 0, 37, 74, 21, 58, 5 and 42. The seven balloons use up the seven
        // colours, so one more would read past the table.
        for (int i = 0; i < 7; ++i)
            DesenhaBalaoSolto(p, QPointF(70 + i * 84, 130 + (i * 37) % 90), 30 + (i % 3) * 8,
                              cores[i]);
        Legenda(p, "Os balões sobem", cor::Roxo);
    } else if (pagina == 2) {
        CenaCampo(p);
        // The balloon's string ends in the child's raised hand.
        const Crianca c = CriancaNumero(2, QPointF(280, 370), 170);
        const QPointF mao = c.Ombro(1) + QPointF(40, -50);
        // The balloon is placed from the hand upwards, 36 x 2.6 = 93.6 pixels above it. The first
        // 36 is the size passed next to it, so both have to change together for the string to end
        // in the hand.
        DesenhaBalaoSolto(p, mao - QPointF(0, 36 * 2.6), 36, cor::Vermelho);
        DesenhaCrianca(p, c, c.Ombro(-1) + QPointF(-30, 60), mao);
        Legenda(p, "Segure bem o barbante!", cor::Roxo);
    } else {
        CenaNoite(p);
        for (int i = 0; i < 5; ++i)
            DesenhaBalaoSolto(p, QPointF(90 + i * 110, 170 + (i % 2) * 60), 34, cores[i]);
        Legenda(p, "Lá no alto, perto da lua", cor::Roxo);
    }
}

void Sereno(QPainter& p) {
    CenaNoite(p);
    // Big leaves with drops of dew shining on them.
    for (int i = 0; i < 3; ++i) {
        // Each leaf is a closed outline of two curves, up the left side from the base to the tip
        // and down the right side back to the base; the shelf later covers its lowest 4 pixels.
        const QPointF base(140 + i * 180, 380);
        QPainterPath folha;
        folha.moveTo(base);
        folha.cubicTo(base + QPointF(-90, -100), base + QPointF(-40, -200),
                      base + QPointF(20, -220));
        folha.cubicTo(base + QPointF(60, -150), base + QPointF(50, -60), base);
        Tinta(p, i == 1 ? cor::Verde : cor::VerdeEscuro, 3);
        p.drawPath(folha);
        Traco(p, cor::VerdeClaro, 3);
        p.drawLine(base, base + QPointF(16, -200));
        for (int j = 0; j < 3; ++j) {
            // The drops climb along the leaf's middle vein, at offsets (-20, -70), (-4, -114) and
            // (12, -158) from the base. Each one is pointed at its top, 14 pixels above g, and
            // round at the bottom.
            const QPointF g = base + QPointF(-20 + j * 16, -70 - j * 44);
            Tinta(p, cor::CeuClaro, 2);
            QPainterPath gota;
            gota.moveTo(g + QPointF(0, -14));
            gota.quadTo(g + QPointF(12, 4), g + QPointF(0, 8));
            gota.quadTo(g + QPointF(-12, 4), g + QPointF(0, -14));
            p.drawPath(gota);
        }
    }
    Legenda(p, "O sereno cai de noite", cor::AzulEscuro);
}

void Pintinho(QPainter& p, int pagina) {
    CenaCampo(p);
    if (pagina == 1) {
        Grande(p, DesenhaPintinho, QRectF(200, 110, 240, 260), 2.5);
        Legenda(p, "Piu, piu, piu!", cor::Laranja);
    } else if (pagina == 2) {
        DesenhaNinho(p, QPointF(320, 300), 150);
        Legenda(p, "Ele nasceu do ovo", cor::Laranja);
    } else if (pagina == 3) {
        for (int i = 0; i < 4; ++i)
            Grande(p, DesenhaPintinho, QRectF(60 + i * 140, 230 + (i % 2) * 16, 110, 120), 1.5);
        Legenda(p, "Todos em fila!", cor::Laranja);
    } else {
        Grande(p, DesenhaPintinho, QRectF(120, 150, 200, 220), 2);
        Tinta(p, cor::Amarelo, 1.5);
        // The grains are scattered by remainders, the same way in each build. Their centres stay
        // between y 330 and 363, so with a radius of 5 they remain above the shelf at 376.
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(360 + (i * 47) % 200, 330 + (i * 29) % 34), 7, 5);
        Legenda(p, "Hora de comer milho", cor::Laranja);
    }
}

void Boi(QPainter& p, int pagina) {
    if (pagina == 1) {
        CenaCampo(p);
        Grande(p, DesenhaBoi, QRectF(150, 140, 340, 230), 2.5);
        Legenda(p, "O boi no pasto", cor::Verde);
    } else {
        CenaNoite(p);
        // A child asleep in bed, a toy ox keeping watch.
        Tinta(p, cor::Madeira, 3);
        p.drawRoundedRect(QRectF(110, 200, 30, 170), 8, 8);
        p.drawRoundedRect(QRectF(500, 250, 30, 120), 8, 8);
        Tinta(p, cor::Branco, 3);
        p.drawRoundedRect(QRectF(140, 250, 360, 70), 12, 12);
        const Crianca c = CriancaNumero(1, QPointF(220, 400), 150);
        DesenhaCrianca(p, c, c.Ombro(-1), c.Ombro(1), true);
        Tinta(p, cor::Azul, 3);
        // The blanket has to follow the child and the pillow: it hides the body from y 290 down
        // and leaves the head on the pillow in view.
        p.drawRoundedRect(QRectF(150, 290, 350, 90), 16, 16);
        Traco(p, cor::Branco, 3);
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(200 + i * 60, 296), QPointF(200 + i * 60, 364));
        Grande(p, DesenhaBoi, QRectF(420, 190, 110, 80), 1.2);
        Escreve(p, QRectF(250, 140, 160, 60), "z z z", 40, cor::Branco);
        Legenda(p, "Hora de dormir", cor::Verde);
    }
}

// --- the links' frames.

inline constexpr int LarguraLink = 80, AlturaLink = 72;

// The print link: a printer with a blank sheet in its slot; printing, the sheet goes in and
// comes out in front with the text on it.
QImage QuadroImprime(int passo, int passos) {
    // Draws step passo of passos, with step 0 as the link at rest. Zero passos is allowed and
    // gives the resting picture, since the fraction below then avoids the division.
    QImage img = Transparente(LarguraLink, AlturaLink);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double f = passos > 0 ? static_cast<double>(passo) / passos : 0;
    // The sheet in the slot sinks during the first half.
    const double entra = std::min(1.0, f * 2);
    // The sheet's lower edge stays at y 34, behind the printer's top, while the upper one sinks
    // from 4 to 30. At step 4 of 15, entra is 0.53 and 16 pixels of height are left, part of them
    // hidden by the printer.
    if (entra < 1) {
        Tinta(p, cor::Papel, 2);
        p.drawRect(QRectF(22, 4 + entra * 26, 36, 30 - entra * 26));
    }
    const double treme = passo > 0 ? std::sin(passo * 2.1) * 1.2 : 0;
    p.translate(treme, 0);
    // Only what is drawn between the two translations shakes, by 1.2 pixels at the utmost; the
    // sheet in the slot and the tray stay still.
    Tinta(p, cor::CinzaEscuro, 2.5);
    p.drawRoundedRect(QRectF(16, 26, 48, 10), 3, 3);
    Tinta(p, cor::CinzaClaro, 2.5);
    p.drawRoundedRect(QRectF(6, 32, 68, 28), 7, 7);
    SoTinta(p, passo > 0 ? cor::Verde : cor::VerdeEscuro);
    p.drawEllipse(QPointF(62, 40), 3.5, 3.5);
    Tinta(p, cor::Cinza, 2);
    p.drawRect(QRectF(16, 48, 48, 5));
    p.translate(-treme, 0);
    Tinta(p, cor::Cinza, 2);
    p.drawRoundedRect(QRectF(12, 62, 56, 6), 2, 2);
    // The printed sheet slides out over the tray in the second half, lines of text on it.
    const double sai = std::max(0.0, f * 2 - 1);
    if (sai > 0) {
        // The sheet grows from 4 to 18 pixels. A line of text is drawn only once the sheet reaches
        // more than 2 pixels below it: over 15 steps the first shows at step 9 (height 6.8), the
        // second at step 11 and the third at step 13.
        const double h = 4 + sai * 14;
        Tinta(p, cor::Papel, 2);
        p.drawRect(QRectF(20, 51, 40, h));
        const uint32_t cores[] = {cor::Vermelho, cor::Azul, cor::Azul};
        for (int i = 0; i < 3 && 54 + i * 4 < 51 + h - 2; ++i) {
            Traco(p, cores[i], 2);
            p.drawLine(QPointF(25, 54 + i * 4), QPointF(i == 0 ? 44 : 55, 54 + i * 4));
        }
    }
    // The star marks the finished print on the last step only; the second test keeps it off the
    // picture at rest when there are no steps.
    if (passo == passos && passos > 0) Estrela(p, QPointF(68, 14), 8, cor::Amarelo);
    p.end();
    return img;
}

// Back to the song's film: a clapperboard; leaving, it claps twice.
QImage QuadroVoltaFilme(int passo, int passos) {
    QImage img = Transparente(LarguraLink, AlturaLink);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The angle below follows the cosine over one full turn, which passes zero at a quarter and at
    // three quarters: the two claps. Over 15 steps the bar is nearly shut, at 2.1 degrees, at
    // steps 4 and 11, the only ones under 6 degrees and so with stars; step 15 is open at 20
    // again.
    const double f = passos > 0 ? static_cast<double>(passo) / passos : 0;
    // Open 20 degrees at rest; two claps while leaving.
    const double abre = passo == 0 ? 20 : 20 * std::abs(std::cos(f * 2 * Pi));
    Tinta(p, cor::Preto, 2.5);
    p.drawRoundedRect(QRectF(8, 36, 64, 34), 4, 4);
    Traco(p, cor::Branco, 2);
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(16, 46 + i * 8), QPointF(i == 2 ? 40 : 62, 46 + i * 8));
    p.save();
    // The origin moves to the slate's top left corner, the hinge, so the bar turns about it. A
    // negative angle is anticlockwise in Qt and lifts the free right end; restoring afterwards
    // keeps the stars upright and in place.
    p.translate(8, 36);
    p.rotate(-abre);
    Tinta(p, cor::Preto, 2.5);
    p.drawRect(QRectF(0, -11, 64, 11));
    SoTinta(p, cor::Branco);
    for (int i = 0; i < 4; ++i) {
        QPolygonF faixa;
        faixa << QPointF(6 + i * 16, -10) << QPointF(14 + i * 16, -10) << QPointF(8 + i * 16, -1)
              << QPointF(0 + i * 16, -1);
        p.drawPolygon(faixa);
    }
    p.restore();
    // The claps make a little burst of stars.
    if (passo > 0 && abre < 6)
        for (int i = 0; i < 3; ++i) Estrela(p, QPointF(58 + i * 8, 12 + i * 7), 5, cor::Amarelo);
    p.end();
    return img;
}

}  // namespace

void DesenhaPaginaPesquisa(QPainter& p, int musica, int pagina) {
    p.setRenderHint(QPainter::Antialiasing, true);
    if (pagina == 0) {
        Capa(p, musica);
    } else {
        // The songs that are not passed a page show the same picture on each page after the cover.
        // In the others the last branch takes any higher page, so adding a page to a book needs a
        // new branch there too.
        switch (musica) {
            case 0:
                Trem(p, pagina);
                break;
            case 1:
                Carneiro(p);
                break;
            case 2:
                Samba(p, pagina);
                break;
            case 3:
                Cravo(p, pagina);
                break;
            case 4:
                PeixeVivo(p, pagina);
                break;
            case 5:
                Soldados(p);
                break;
            case 6:
                Baloes(p, pagina);
                break;
            case 7:
                Sereno(p);
                break;
            case 8:
                Pintinho(p, pagina);
                break;
            default:
                Boi(p, pagina);
                break;
        }
    }
    // The shelf comes last on each page, because it has to cover whatever the scenes draw below y
    // 376, such as feet, leaves and blankets.
    Prateleira(p);
}

// The link frames run from 0 to 15 with 15 as the number of steps, so the last one is exactly the
// end of the movement. The empty third value leaves each frame's point "0" at its top left corner.
std::vector<QuadroArte> QuadrosPesquisa() {
    std::vector<QuadroArte> q;
    for (int i = 0; i <= 15; ++i)
        q.push_back({"Impr_" + std::to_string(i), QuadroImprime(i, 15), {}});
    for (int i = 0; i <= 15; ++i)
        q.push_back({"Volt_" + std::to_string(i), QuadroVoltaFilme(i, 15), {}});
    // The arrows rest on "_N" and show "_C" while pressed.
    for (int tipo : {1, 2}) {
        const std::string nome = tipo == 1 ? "Prev" : "Next";
        q.push_back({nome + "_N", QuadroBotaoPagina(tipo, false), {}});
        q.push_back({nome + "_C", QuadroBotaoPagina(tipo, true), {}});
    }
    return q;
}

// The folder of each song holds its book: the pages, the screen's sprites and the text.
void ConstrutorDisco::Pesquisas() {
    const PaletaDisco& t = PaletaDisco::Titulo();
    const std::vector<QuadroArte> quadros = QuadrosPesquisa();
    // The small picture of the first song's text: its toy on white paper.
    QImage figura(96, 64, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
    figura.fill(cor::Q(cor::Branco));
    {
        // The inner block ends the painter's life before the picture is used for the texts.
        QPainter p(&figura);
        p.setRenderHint(QPainter::Antialiasing, true);
        DesenhaTrem(p, QRectF(4, 2, 88, 60));
    }
    for (int m = 0; m < 10; ++m) {
        const std::string codigo = TInfo::CodigosMusica[static_cast<size_t>(m)];
        const std::string base = codigo + "/" + codigo + "C";
        // The page count of each song comes from PaginasPesquisa and includes the cover, page 0.
        // Numbers are padded to two digits, so page 3 ends in "C_bg03.bmp".
        for (int i = 0; i < PaginasPesquisa[static_cast<size_t>(m)]; ++i)
            Fundo(base + "_bg" + (i < 10 ? "0" : "") + std::to_string(i) + ".bmp", 640, 480, t,
                  [m, i](QPainter& p) { DesenhaPaginaPesquisa(p, m, i); });
        Sprite(base + "_an00.spr", codigo + "C_an00", quadros);
        // The same small picture is passed for each song; the finished text is then written byte
        // for byte, with no terminating zero.
        const std::string rtf = TextoPesquisaRtf(m, figura);
        GravaArquivo(Caminho(base + "_tx00.rtf"), std::vector<uint8_t>(rtf.begin(), rtf.end()));
    }
}

}  // namespace tz::disco
