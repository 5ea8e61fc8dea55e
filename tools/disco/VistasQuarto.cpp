#include "tools/disco/VistasQuarto.h"

#include <QPainterPath>
#include <QPolygonF>

#include "title/screens/PontosQuarto.h"
#include "tools/disco/Desenho.h"
#include "tools/disco/ObjetosQuarto.h"

namespace tz::disco {

char LetraDaVista(int vista) {
    return vista < 0 ? 'E' : (vista == 0 ? 'F' : 'G');
}

namespace {

using Desenho = void (*)(QPainter&, const QRectF&);

// The object under a hot spot shows where the spot leads: each song its own toy or animal,
// the stories a book, each game its box, the door the way out; the edge strips have none.
Desenho DesenhoDoPonto(const PontoQuarto& p) {
    using A = PontoQuarto::Acao;
    static constexpr Desenho musicas[] = {
        DesenhaTrem,    DesenhaCarneiro, DesenhaTambor,      DesenhaFlores,   DesenhaAquario,
        DesenhaSoldado, DesenhaBalao,    DesenhaJanelaNoite, DesenhaPintinho, DesenhaBoi,
    };
    switch (p.Clique) {
        case A::Transicao:
            if (p.Mensagem == mensagens::WM_ESTORIAS) return DesenhaLivro;
            return p.Parametro >= 0 && p.Parametro < 10 ? musicas[p.Parametro] : nullptr;
        case A::Preferencias:
            return DesenhaCaixaFerramentas;
        case A::TrocaTela:
            if (p.Mensagem == mensagens::WM_CREDITOS) return DesenhaCartaz;
            if (p.Mensagem == mensagens::WM_SAIDA) return DesenhaPorta;
            if (p.Mensagem == mensagens::WM_AJUDA) return DesenhaInterrogacao;
            return nullptr;
        case A::Jogo:
            return p.Parametro == 1 ? DesenhaJogoBalunze : DesenhaJogoTrolero;
        case A::Avanca:
        case A::Recua:
            break;
    }
    return nullptr;
}

}  // namespace

const std::vector<ObjetoQuarto>& ObjetosDoQuarto() {
    static const std::vector<ObjetoQuarto> objetos = [] {
        std::vector<ObjetoQuarto> o;
        for (const PontoQuarto& p : PontosQuarto)
            if (const Desenho d = DesenhoDoPonto(p))
                o.push_back(
                    {p.Vista, QString::fromUtf8(p.Dica), QRectF(p.X, p.Y, p.W, p.H),
                     p.Clique == PontoQuarto::Acao::Transicao ? static_cast<int>(p.Parametro) : -1,
                     d});
        return o;
    }();
    return objetos;
}

namespace {

constexpr double Largura = 640, Altura = 480;

// Wall, floor with planks, skirting board and a rug; the horizon differs a little per view.
void Comodo(QPainter& p, double horizonte) {
    SoTinta(p, cor::Parede);
    p.drawRect(QRectF(0, 0, Largura, horizonte));
    // Wallpaper dots, in rows, for a cheerful wall.
    SoTinta(p, cor::ParedeSombra);
    for (int y = 20; y < horizonte - 20; y += 48)
        for (int x = ((y / 48) % 2) * 24 + 12; x < Largura; x += 48)
            p.drawEllipse(QPointF(x, y), 4, 4);
    SoTinta(p, cor::Piso);
    p.drawRect(QRectF(0, horizonte, Largura, Altura - horizonte));
    Traco(p, cor::PisoEscuro, 2);
    for (double y = horizonte + 30; y < Altura; y += 34)
        p.drawLine(QPointF(0, y), QPointF(Largura, y));
    SoTinta(p, cor::Rodape);
    p.drawRect(QRectF(0, horizonte - 10, Largura, 12));
}

// What the side wall shows of the neighbouring view, so the child can tell where the edge
// leads: a picture, the drum, the door, the shelf with the board game.
enum class Pista { Quadro, Tambor, Porta, Estante };

// The side wall at an edge, drawn in perspective, with a chevron: the room goes on that way.
void Borda(QPainter& p, int lado, double horizonte, Pista pista) {
    const double x0 = lado < 0 ? 0 : Largura;
    const double x1 = lado < 0 ? 44 : Largura - 44;
    QPolygonF parede;
    parede << QPointF(x0, 0) << QPointF(x1, 0) << QPointF(x1, horizonte)
           << QPointF(x0, horizonte + 36);
    SoTinta(p, cor::ParedeSombra);
    p.drawPolygon(parede);
    QPolygonF piso;
    piso << QPointF(x0, horizonte + 36) << QPointF(x1, horizonte) << QPointF(x1, Altura)
         << QPointF(x0, Altura);
    SoTinta(p, cor::PisoEscuro);
    p.drawPolygon(piso);
    // A point of the side wall: t runs from the corner (0) to the picture's edge (1); heights
    // open up towards the edge as the floor line does.
    const auto em = [&](double t, double y) {
        return QPointF(x1 + (x0 - x1) * t, y * (1 + t * 36 / horizonte));
    };
    const auto quad = [&](double t0, double t1, double y0, double y1) {
        QPolygonF q;
        q << em(t0, y0) << em(t1, y0) << em(t1, y1) << em(t0, y1);
        return q;
    };
    switch (pista) {
        case Pista::Quadro:
            Tinta(p, cor::Madeira, 2);
            p.drawPolygon(quad(0.25, 0.85, 90, 150));
            SoTinta(p, cor::Ceu);
            p.drawPolygon(quad(0.35, 0.75, 98, 142));
            SoTinta(p, cor::Amarelo);
            p.drawPolygon(quad(0.45, 0.65, 110, 126));
            break;
        case Pista::Tambor:
            Tinta(p, cor::Madeira, 2);
            p.drawPolygon(quad(0.1, 1.0, 150, 158));
            Tinta(p, cor::Vermelho, 2);
            p.drawPolygon(quad(0.35, 1.0, 104, 150));
            Tinta(p, cor::Branco, 2);
            p.drawPolygon(quad(0.35, 1.0, 98, 108));
            break;
        case Pista::Porta:
            Tinta(p, cor::MadeiraEscura, 2);
            p.drawPolygon(quad(0.15, 0.9, 44, 118));
            Tinta(p, cor::Verde, 2);
            p.drawPolygon(quad(0.25, 0.8, 52, 116));
            break;
        case Pista::Estante:
            Tinta(p, cor::Madeira, 2);
            p.drawPolygon(quad(0.1, 1.0, 196, 204));
            Tinta(p, cor::Laranja, 2);
            p.drawPolygon(quad(0.4, 1.0, 136, 196));
            break;
    }
    Traco(p, cor::Rodape, 3);
    p.drawLine(QPointF(x1, 0), QPointF(x1, horizonte));
}

// The strip at an edge that turns to the next view is 10 pixels wide and as tall as the stage;
// it is painted as a band of exactly that size with its arrow inside, over everything else, so
// that what the child points at is what answers.
constexpr double LarguraFaixa = 10;

void FaixaDaBorda(QPainter& p, int lado) {
    const double x = lado < 0 ? 0 : Largura - LarguraFaixa;
    SoTinta(p, cor::Azul);
    p.drawRect(QRectF(x, 0, LarguraFaixa, Altura));
    // A dark line on the band's inner column, the outline every object wears.
    SoTinta(p, cor::Contorno);
    p.drawRect(QRectF(lado < 0 ? LarguraFaixa - 1 : x, 0, 1, Altura));
    const double ponta = lado < 0 ? x + 0.5 : x + LarguraFaixa - 0.5;
    const double base = lado < 0 ? x + LarguraFaixa - 2 : x + 2;
    QPolygonF seta;
    seta << QPointF(base, Altura / 2 - 22) << QPointF(ponta, Altura / 2)
         << QPointF(base, Altura / 2 + 22);
    SoTinta(p, cor::Branco);
    p.drawPolygon(seta);
}

void Prateleira(QPainter& p, double x, double y, double w) {
    Tinta(p, cor::Madeira, 2);
    p.drawRect(QRectF(x, y, w, 9));
    Tinta(p, cor::MadeiraEscura, 1.5);
    p.drawRect(QRectF(x + 8, y + 9, 8, 14));
    p.drawRect(QRectF(x + w - 16, y + 9, 8, 14));
}

void Mesa(QPainter& p, const QRectF& tampo, double pernas) {
    Tinta(p, cor::MadeiraEscura, 2);
    p.drawRect(QRectF(tampo.left() + 8, tampo.bottom(), 9, pernas));
    p.drawRect(QRectF(tampo.right() - 17, tampo.bottom(), 9, pernas));
    Tinta(p, cor::Madeira, 2.5);
    p.drawRoundedRect(tampo, 3, 3);
}

void Quadrinho(QPainter& p, const QRectF& r, uint32_t fundo) {
    Tinta(p, cor::Madeira, 2);
    p.drawRect(r);
    SoTinta(p, fundo);
    p.drawRect(r.adjusted(5, 5, -5, -5));
}

void VistaEsquerda(QPainter& p) {
    const double horizonte = 330;
    Comodo(p, horizonte);
    // A blue bookcase along the wall holds the toys.
    Tinta(p, cor::TapeteBorda, 2.5);
    p.drawRect(QRectF(60, 88, 272, 128));
    SoTinta(p, cor::Tapete);
    p.drawRect(QRectF(68, 94, 256, 104));
    Tinta(p, cor::Madeira, 2);
    p.drawRect(QRectF(56, 198, 280, 10));
    p.drawRect(QRectF(56, 84, 280, 8));
    Tinta(p, cor::MadeiraEscura, 2);
    p.drawRect(QRectF(60, 216, 272, 114));
    Tinta(p, cor::Madeira, 2);
    for (double x : {70.0, 200.0}) p.drawRoundedRect(QRectF(x, 228, 122, 90), 4, 4);
    SoTinta(p, cor::Dourado);
    for (double x : {125.0, 255.0}) p.drawEllipse(QPointF(x, 272), 6, 6);
    // High shelf with the drum, a bench with the story book.
    Prateleira(p, 395, 156, 124);
    Mesa(p, QRectF(335, 262, 132, 12), 70);
    // A rug on the floor and a framed picture.
    Tinta(p, cor::Rosa, 2);
    p.drawEllipse(QRectF(120, 360, 380, 90));
    SoTinta(p, cor::Lilas);
    p.drawEllipse(QRectF(160, 375, 300, 60));
    Quadrinho(p, QRectF(530, 110, 60, 50), cor::VerdeClaro);
    Tinta(p, cor::Amarelo, 1.5);
    p.drawEllipse(QRectF(548, 122, 24, 24));
    Borda(p, +1, horizonte, Pista::Quadro);
}

void VistaMeio(QPainter& p) {
    const double horizonte = 300;
    Comodo(p, horizonte);
    // Curtains beside the little window.
    Tinta(p, cor::Rosa, 2);
    p.drawRect(QRectF(268, 26, 16, 58));
    p.drawRect(QRectF(311, 26, 16, 58));
    Tinta(p, cor::Madeira, 2);
    p.drawRect(QRectF(262, 22, 71, 6));
    // The nail and string the exit door sign hangs from.
    Traco(p, cor::Contorno, 1.5);
    p.drawLine(QPointF(409.5, 40), QPointF(392, 54));
    p.drawLine(QPointF(409.5, 40), QPointF(427, 54));
    SoTinta(p, cor::Contorno);
    p.drawEllipse(QPointF(409.5, 40), 2.5, 2.5);
    // Shelf for the board game, a big rug, a round table for the fish bowl.
    Prateleira(p, 522, 213, 90);
    Tinta(p, cor::TapeteBorda, 3);
    p.drawEllipse(QRectF(150, 330, 420, 120));
    SoTinta(p, cor::Tapete);
    p.drawEllipse(QRectF(180, 345, 360, 90));
    Mesa(p, QRectF(172, 300, 100, 12), 60);
    // A framed sun and a lamp, out of the hot spots' way.
    Quadrinho(p, QRectF(80, 70, 80, 64), cor::Ceu);
    Tinta(p, cor::Amarelo, 1.5);
    p.drawEllipse(QRectF(104, 86, 32, 32));
    Tinta(p, cor::Verde, 1.5);
    p.drawRect(QRectF(85, 115, 70, 14));
    Tinta(p, cor::Madeira, 2);
    p.drawRect(QRectF(70, 180, 8, 125));
    Tinta(p, cor::Laranja, 2);
    QPolygonF cupula;
    cupula << QPointF(52, 190) << QPointF(96, 190) << QPointF(84, 158) << QPointF(64, 158);
    p.drawPolygon(cupula);
    Borda(p, -1, horizonte, Pista::Tambor);
    Borda(p, +1, horizonte, Pista::Porta);
}

void VistaDireita(QPainter& p) {
    const double horizonte = 320;
    Comodo(p, horizonte);
    // A ceiling hook for the balloon's string.
    Tinta(p, cor::CinzaEscuro, 1.5);
    p.drawRect(QRectF(480, 0, 15, 4));
    // Shelf for the board, a toy chest under the soldier.
    Prateleira(p, 150, 237, 98);
    Tinta(p, cor::Verde, 2.5);
    p.drawRoundedRect(QRectF(452, 310, 92, 56), 5, 5);
    Tinta(p, cor::VerdeEscuro, 2);
    p.drawRect(QRectF(452, 310, 92, 14));
    Estrela(p, QPointF(498, 346), 12, cor::Amarelo);
    // A bed with a striped blanket in the middle of the wall.
    Tinta(p, cor::Madeira, 2.5);
    p.drawRoundedRect(QRectF(250, 200, 20, 160), 4, 4);
    p.drawRoundedRect(QRectF(356, 250, 14, 110), 4, 4);
    Tinta(p, cor::Papel, 2);
    p.drawRoundedRect(QRectF(262, 262, 100, 30), 8, 8);
    Tinta(p, cor::Azul, 2.5);
    p.drawRect(QRectF(262, 284, 100, 52));
    Traco(p, cor::Branco, 4);
    for (double x : {282.0, 306.0, 330.0}) p.drawLine(QPointF(x, 286), QPointF(x, 334));
    // A little window with the day outside, away from the hot spots.
    Quadrinho(p, QRectF(290, 60, 100, 90), cor::Ceu);
    Traco(p, cor::Madeira, 4);
    p.drawLine(QPointF(340, 65), QPointF(340, 145));
    p.drawLine(QPointF(295, 105), QPointF(385, 105));
    SoTinta(p, cor::Branco);
    p.drawEllipse(QRectF(300, 75, 30, 16));
    Tinta(p, cor::Rosa, 2);
    Borda(p, -1, horizonte, Pista::Estante);
}

}  // namespace

void DesenhaVista(QPainter& p, int vista) {
    p.setRenderHint(QPainter::Antialiasing, true);
    if (vista < 0)
        VistaEsquerda(p);
    else if (vista == 0)
        VistaMeio(p);
    else
        VistaDireita(p);
    for (const ObjetoQuarto& o : ObjetosDoQuarto())
        if (o.Vista == vista) o.Desenha(p, o.Rect);
    if (vista <= 0) FaixaDaBorda(p, +1);
    if (vista >= 0) FaixaDaBorda(p, -1);
}

}  // namespace tz::disco
