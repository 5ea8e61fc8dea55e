// The karaoke: the screen's own sprites in the program folder, and for each song its
// background, the score with the sprites it moves, the printed score and the audio track.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <future>
#include <numbers>

#include "engine/ArquivoXmv.h"
#include "engine/Fluxo.h"
#include "engine/TzSprite.h"
#include "title/context/AdiantamentoKaraoke.h"
#include "title/context/Info.h"
#include "tools/disco/ArteFilmes.h"
#include "tools/disco/ConstrutorDisco.h"
#include "tools/disco/Desenho.h"
#include "tools/disco/KaraokeDisco.h"
#include "tools/disco/QuadrosSprite.h"
#include "tools/disco/VistasQuarto.h"
#include "tools/disco/Wave.h"

namespace tz::disco {

namespace {

constexpr double Pi = std::numbers::pi;

// Where the score puts its sprites.
const QRect RetFigura{220, 28, 200, 180};
// The board painted by DesenhaFundo spans y 274 to 348, and the two text rectangles (280 to 314
// and 316 to 342) lie inside it, so they have to move together. Their sizes are also the sizes of
// the frames drawn for them.
const QRect RetLetra{24, 280, 592, 34};
const QRect RetProxima{24, 316, 592, 26};

// Without a given point the frame's point "0" is its top left corner, and the score's cells then
// simply hold the corner of the rectangle the frame fills.
void Junta(std::vector<QuadroArte>& q, std::string nome, QImage imagem, QPoint ponto = {0, 0}) {
    q.push_back({std::move(nome), std::move(imagem), ponto});
}

// --- the screen's buttons and pictures

// The printer: a sheet with notes comes out of it as it prints.
QImage QuadroImprime(int passo) {
    QImage img = Transparente(80, 92);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Tinta(p, cor::Papel, 2);
    p.drawRect(QRectF(18, 4, 44, 30));
    Tinta(p, cor::CinzaClaro, 2.5);
    p.drawRoundedRect(QRectF(4, 28, 72, 36), 8, 8);
    Tinta(p, cor::Cinza, 2);
    p.drawRect(QRectF(14, 56, 52, 6));
    SoTinta(p, passo % 2 == 1 ? cor::Verde : cor::VerdeEscuro);
    p.drawEllipse(QPointF(66, 38), 3, 3);
    // The sheet leaving the printer, its notes showing line by line.
    const double saiu = 26.0 * passo / 15;
    Tinta(p, cor::Papel, 1.5);
    p.drawRect(QRectF(18, 60, 44, 4 + saiu));
    Traco(p, cor::AzulEscuro, 1);
    // A line shows only once the sheet's lower edge, at y 64 + saiu, has passed it: the first at
    // step 3 (saiu 5.2), the second at step 7 (12.1) and the third at step 12 (20.8).
    for (int i = 0; i < 3 && 8 + i * 8 < 4 + saiu; ++i)
        p.drawLine(QPointF(22, 68 + i * 8), QPointF(58, 68 + i * 8));
    p.end();
    return img;
}

// The die that leads back: it rolls over and lands on another face.
QImage QuadroDado(int passo) {
    QImage img = Transparente(70, 70);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double f = passo / 15.0;
    // The die hops by up to 6 pixels in the middle of the roll and turns 24 degrees a step, so
    // step 15 ends upright, at 360 degrees, and at the starting height.
    p.translate(35, 40 - std::sin(f * Pi) * 6);
    p.rotate(passo * 24);
    Tinta(p, cor::Branco, 2.5);
    p.drawRoundedRect(QRectF(-24, -24, 48, 48), 9, 9);
    static const int pontos[6][6][2] = {
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    // Adding 5 modulo 6 goes one face down each step: step 0 gives index 4 (five pips), step 1
    // gives 3, and step 15 gives 79 % 6 = 1 (two pips). Index n has n + 1 pips, so the loop below
    // stops before the table's zero-filled entries.
    const int face = (passo * 5 + 4) % 6;
    SoTinta(p, face == 0 ? cor::Vermelho : cor::Contorno);
    for (int i = 0; i <= face; ++i)
        p.drawEllipse(QPointF(pontos[face][i][0] * 12, pontos[face][i][1] * 12), 4.5, 4.5);
    p.end();
    return img;
}

// The voice toggle: a microphone with the voice's waves; with the voice silenced the waves
// are crossed out.
QImage QuadroVoz(bool silenciada) {
    QImage img = Transparente(104, 58);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Tinta(p, silenciada ? cor::Rosa : cor::VerdeClaro, 2.5);
    p.drawRoundedRect(QRectF(2, 2, 100, 54), 14, 14);
    Tinta(p, cor::CinzaClaro, 2);
    p.drawEllipse(QRectF(14, 10, 22, 22));
    Tinta(p, cor::Vermelho, 2);
    p.drawRoundedRect(QRectF(20, 30, 10, 20), 3, 3);
    Traco(p, cor::AzulEscuro, 3);
    // Qt counts arc angles in sixteenths of a degree: each wave runs from -50 to +50 degrees and
    // bulges to the right, away from the microphone. Top and height change together, which keeps
    // the three centred on y 25.
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(34 + i * 10, 12 - i * 4, 16 + i * 8, 26 + i * 8), -50 * 16, 100 * 16);
    Escreve(p, QRectF(60, 30, 42, 24), "voz", 16, cor::AzulEscuro);
    if (silenciada) {
        Traco(p, cor::VermelhoEscuro, 5);
        p.drawLine(QPointF(40, 8), QPointF(92, 50));
    }
    p.end();
    return img;
}

// The tape: a cassette whose reels turn; sixteen frames make a third of a turn, which the
// reels' three spokes repeat.
QImage QuadroFita(int passo) {
    QImage img = Transparente(120, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Tinta(p, cor::CinzaEscuro, 2.5);
    p.drawRoundedRect(QRectF(2, 2, 116, 38), 6, 6);
    Tinta(p, cor::Laranja, 1.5);
    p.drawRect(QRectF(10, 6, 100, 10));
    Tinta(p, cor::Creme, 1.5);
    p.drawRoundedRect(QRectF(28, 17, 64, 20), 8, 8);
    for (double cx : {42.0, 78.0}) {
        Tinta(p, cor::Branco, 1.5);
        p.drawEllipse(QPointF(cx, 27), 8, 8);
        Traco(p, cor::Contorno, 2);
        for (int r = 0; r < 3; ++r) {
            // The last frame stands at 112.5 degrees, so going back to frame 0 is one more step of
            // 7.5 to 120, where the next spoke takes over and no jump shows.
            const double a = (passo * 7.5 + r * 120) * Pi / 180;
            p.drawLine(QPointF(cx, 27), QPointF(cx + 7 * std::cos(a), 27 + 7 * std::sin(a)));
        }
    }
    p.end();
    return img;
}

// The small transport buttons of both rows.
enum class Botao { Parar, Pausa, Tocar, Gravar };

QImage QuadroBotao(Botao b, bool pressionado) {
    QImage img = Transparente(30, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Pressed, the face sinks 2 pixels and its shadow is left out. The symbol follows because its
    // centre m is derived from d too.
    const double d = pressionado ? 2 : 0;
    if (!pressionado) {
        SoTinta(p, cor::Contorno);
        p.drawRoundedRect(QRectF(1, 4, 28, 23), 6, 6);
    }
    Tinta(p, pressionado ? cor::CinzaClaro : cor::Creme, 2);
    p.drawRoundedRect(QRectF(1, 1 + d, 28, 23), 6, 6);
    const QPointF m(15, 12.5 + d);
    p.setPen(Qt::NoPen);
    switch (b) {
        case Botao::Parar:
            p.setBrush(cor::Q(cor::AzulEscuro));
            p.drawRect(QRectF(m.x() - 6, m.y() - 6, 12, 12));
            break;
        case Botao::Pausa:
            p.setBrush(cor::Q(cor::AzulEscuro));
            p.drawRect(QRectF(m.x() - 6, m.y() - 6, 4, 12));
            p.drawRect(QRectF(m.x() + 2, m.y() - 6, 4, 12));
            break;
        case Botao::Tocar: {
            p.setBrush(cor::Q(cor::VerdeEscuro));
            QPolygonF t;
            t << m + QPointF(-5, -7) << m + QPointF(7, 0) << m + QPointF(-5, 7);
            p.drawPolygon(t);
            break;
        }
        case Botao::Gravar:
            p.setBrush(cor::Q(cor::Vermelho));
            p.drawEllipse(m, 6.5, 6.5);
            break;
    }
    p.end();
    return img;
}

// Collects the sprite that the ten songs share. The volume frames are picked from the film
// screen's list by the start of their names, so renaming them there would drop them here without
// an error; they keep the point "0" they were given there.
std::vector<QuadroArte> QuadrosTela() {
    std::vector<QuadroArte> q;
    for (int i = 0; i <= 15; ++i) Junta(q, "Impr_" + std::to_string(i), QuadroImprime(i));
    for (int i = 0; i <= 15; ++i) Junta(q, "Dado_" + std::to_string(i), QuadroDado(i));
    // The volume indicator and its buttons are the song film screen's own.
    for (QuadroArte& f : QuadrosFilmes())
        if (f.Nome.rfind("Corn_", 0) == 0 || f.Nome.rfind("Mais_", 0) == 0 ||
            f.Nome.rfind("Meno_", 0) == 0)
            q.push_back(std::move(f));
    Junta(q, "Kara_N", QuadroVoz(false));
    Junta(q, "Kara_C", QuadroVoz(true));
    for (int i = 0; i <= 15; ++i) Junta(q, "Fita_" + std::to_string(i), QuadroFita(i));
    // Each button gives two frames, "_N" released and "_C" pressed; the voice toggle uses the same
    // endings for voice on and voice silenced.
    const std::pair<const char*, Botao> botoes[] = {{"Stop", Botao::Parar},
                                                    {"Paus", Botao::Pausa},
                                                    {"Play", Botao::Tocar},
                                                    {"Rec", Botao::Gravar}};
    for (const auto& [nome, b] : botoes) {
        Junta(q, std::string(nome) + "_N", QuadroBotao(b, false));
        Junta(q, std::string(nome) + "_C", QuadroBotao(b, true));
    }
    return q;
}

// --- a song's own pictures

QString Nome(int musica) {
    // The first object of the room whose Transicao equals the song's number gives the name; with
    // no match the name is empty and the card and the printed score go without it.
    for (const ObjetoQuarto& o : ObjetosDoQuarto())
        if (o.Transicao == musica) return o.Dica.trimmed();
    return {};
}

// Takes a song's number and returns a pointer to the function that draws its toy, or nullptr when
// no object matches, so the caller has to test it before the call.
void (*Brinquedo(int musica))(QPainter&, const QRectF&) {
    for (const ObjetoQuarto& o : ObjetosDoQuarto())
        if (o.Transicao == musica) return o.Desenha;
    return nullptr;
}

void DesenhaFundo(QPainter& p, int musica) {
    p.setRenderHint(QPainter::Antialiasing, true);
    SoTinta(p, cor::Lilas);
    p.drawRect(QRectF(0, 0, 640, 480));
    SoTinta(p, cor::Roxo);
    // Every other row is shifted by half the spacing: y 16 is row 0 and starts at x 10, y 56 is
    // row 1 and starts at x 30.
    for (int y = 16; y < 360; y += 40)
        for (int x = ((y / 40) % 2) * 20 + 10; x < 640; x += 40) p.drawEllipse(QPointF(x, y), 3, 3);
    // The song's name and the card its picture dances on.
    Tinta(p, cor::Papel, 3);
    p.drawRoundedRect(QRectF(18, 24, 180, 110), 16, 16);
    Escreve(p, QRectF(26, 30, 164, 32), "Karaokê", 26, cor::RosaEscuro);
    Escreve(p, QRectF(26, 64, 164, 64), Nome(musica), 20, cor::AzulEscuro);
    Tinta(p, cor::CeuClaro, 3);
    // The frame reaches 8 pixels beyond RetFigura on each side, so it stays visible around the
    // sprite that the score places there.
    p.drawRoundedRect(QRectF(RetFigura).adjusted(-8, -8, 8, 8), 18, 18);
    for (int i = 0; i < 4; ++i)
        Estrela(p, QPointF(470 + i * 40, 60 + (i % 2) * 50), 10, cor::Amarelo);
    // The CD's shelf, with a disc beside its buttons.
    Tinta(p, cor::Madeira, 2.5);
    p.drawRoundedRect(QRectF(276, 226, 124, 42), 10, 10);
    Tinta(p, cor::CinzaClaro, 2);
    p.drawEllipse(QPointF(420, 247), 16, 16);
    // The disc's hole is painted in the wall's colour, so the two have to change together.
    SoTinta(p, cor::Lilas);
    p.drawEllipse(QPointF(420, 247), 4, 4);
    // The board of the words.
    Tinta(p, cor::AzulNoite, 4);
    p.drawRoundedRect(QRectF(12, 274, 616, 74), 12, 12);
    // The floor, and the microphone's shelf.
    SoTinta(p, cor::Piso);
    p.drawRect(QRectF(0, 360, 640, 120));
    SoTinta(p, cor::Rodape);
    p.drawRect(QRectF(0, 354, 640, 8));
    Tinta(p, cor::Madeira, 2.5);
    p.drawRoundedRect(QRectF(458, 436, 146, 40), 10, 10);
}

// A word at a time: the words sung so far in yellow, the others in white, centred.
QImage QuadroLinha(const std::vector<std::string>& palavras, size_t cantadas, QSize tamanho,
                   double pixels, uint32_t corCantada, uint32_t corResto) {
    QImage img = Transparente(tamanho.width(), tamanho.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont f = Fonte(pixels);
    p.setFont(f);
    const QFontMetricsF m(f);
    // The width is summed word by word, as the words are drawn below, with no space after the last
    // one, so the line centres exactly. Nothing wraps or shrinks: a line wider than the picture
    // would start at a negative x and be cut at both ends.
    double largura = 0;
    for (size_t i = 0; i < palavras.size(); ++i)
        largura += m.horizontalAdvance(QString::fromStdString(palavras[i]) +
                                       (i + 1 < palavras.size() ? " " : ""));
    double x = (tamanho.width() - largura) / 2;
    // This baseline centres the font's full height: the text's top is (height - ascent - descent)
    // / 2, and the baseline lies one ascent below it.
    const double y = (tamanho.height() + m.ascent() - m.descent()) / 2;
    for (size_t i = 0; i < palavras.size(); ++i) {
        const QString w = QString::fromStdString(palavras[i]) + " ";
        p.setPen(cor::Q(i < cantadas ? corCantada : corResto));
        p.drawText(QPointF(x, y), w);
        x += m.horizontalAdvance(w);
    }
    p.end();
    return img;
}

QImage QuadroFigura(int musica, int pose) {
    QImage img = Transparente(RetFigura.width(), RetFigura.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Tilt in degrees and lift in pixels, indexed by a pose from 0 to 3. Poses 1 and 3 look alike,
    // but keeping four frames lets the score use the beat modulo 4 directly.
    static const double angulos[4] = {-6, 0, 6, 0};
    static const double saltos[4] = {0, -8, 0, -8};
    // Moving the origin to the centre and back makes the toy tilt about its own middle, (100, 90),
    // rather than about the picture's corner.
    p.translate(img.width() / 2.0, img.height() / 2.0 + saltos[pose]);
    p.rotate(angulos[pose]);
    p.translate(-img.width() / 2.0, -img.height() / 2.0);
    if (auto desenha = Brinquedo(musica)) desenha(p, QRectF(20, 20, 160, 140));
    p.end();
    return img;
}

// The seconds into the track at which the screen starts showing score frame f: it shows
// frame trunc(t / 10) + lead + 1 at t = (minutes x 60 + seconds) x 100 + CD frames. Negative
// before the track's start; frames whose CD-frame part would pass 74 are never shown and get
// the time of the last one that is.
double TempoDoQuadro(int f, int adiantamento) {
    // With a lead of 3, frame 31 gives u = 27: 2 seconds and 70 CD frames, or 2.93 s. Frames 32
    // and 33 would need 80 and 90 CD frames, so both are held at 74, or 2.99 s.
    const int u = f - adiantamento - 1;
    if (u < 0) return -1;
    const int segundos = u / 10, quadrosCD = std::min((u % 10) * 10, 74);
    return segundos + quadrosCD / 75.0;
}

// What the board shows at one moment. The initial values are the state before the voice enters:
// the first line with no word sung and the second line under it.
struct EstadoCancao {
    int Linha = 0;        // the line on the board
    size_t Cantadas = 0;  // its words sung
    int Proxima = 1;      // the line under it; -1 for none
    int Pose = 1;
};

EstadoCancao Estado(const Cancao& c, double t) {
    EstadoCancao e;
    const double batida = (t - InicioVoz()) / SegundosBatida;
    if (batida < 0) return e;
    const int total = LinhasCancao * BatidasLinha * VezesCancao;
    const double b = std::min(batida, double(total) - 1e-6);
    const int vez = int(b) / (LinhasCancao * BatidasLinha);
    const double naVez = b - vez * LinhasCancao * BatidasLinha;
    e.Linha = int(naVez) / BatidasLinha;
    // A note's Batida counts from the start of the song, not of its line. A word is sung as soon
    // as its note starts; the small margin keeps rounding from delaying it by a frame.
    for (const NotaCancao& n : c.Linhas[size_t(e.Linha)].Notas)
        if (n.Batida <= naVez + 1e-9) ++e.Cantadas;
    const bool ultima = vez == VezesCancao - 1 && e.Linha == LinhasCancao - 1;
    e.Proxima = ultima ? -1 : (e.Linha + 1) % LinhasCancao;
    // The figure changes pose on each beat and rests in pose 1 when the song is over. This test
    // needs the unlimited batida, since b never reaches the total.
    e.Pose = batida >= total ? 1 : int(batida) % 4;
    return e;
}

// A staff a line: the notes of the tune with its words under them.
void DesenhaPartitura(QPainter& p, int musica, const Cancao& c) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(0, 0, 1100, 780), cor::Q(cor::Branco));
    Escreve(p, QRectF(0, 20, 1100, 50), Nome(musica), 40, cor::Preto);
    // Staff degree of each of the twelve semitones, C being 0 and B 6; a sharp shares the degree
    // of the natural below it.
    static const int graus[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    const auto passo = [](int midi) { return (midi / 12) * 7 + graus[midi % 12]; };
    const int mi4 = passo(64);
    for (int l = 0; l < LinhasCancao; ++l) {
        const double base = 190 + l * 160;  // the bottom line of the staff
        Traco(p, cor::Preto, 2);
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(60, base - i * 12), QPointF(1040, base - i * 12));
        p.drawLine(QPointF(60, base), QPointF(60, base - 48));
        p.drawLine(QPointF(1040, base), QPointF(1040, base - 48));
        const LinhaCancao& linha = c.Linhas[size_t(l)];
        for (size_t i = 0; i < linha.Notas.size(); ++i) {
            const NotaCancao& n = linha.Notas[i];
            const double x = 150 + (n.Batida - l * BatidasLinha) * 108;
            // Steps above E4, the staff's bottom line; a step is 6 pixels, half the gap between
            // lines. Middle C (60) gives 35 - 37 = -2, so it lies 12 pixels below the staff, on
            // one ledger line.
            const int s = passo(n.Midi) - mi4;
            const double y = base - s * 6;
            Traco(p, cor::Preto, 2);
            // Ledger lines fall on even steps only. The staff itself covers steps 0 to 8, so the
            // extra ones begin at -2 below and at 10 above.
            for (int k = -2; k >= s; k -= 2)
                p.drawLine(QPointF(x - 14, base - k * 6), QPointF(x + 14, base - k * 6));
            for (int k = 10; k <= s; k += 2)
                p.drawLine(QPointF(x - 14, base - k * 6), QPointF(x + 14, base - k * 6));
            // Notes shorter than two beats get a filled head, the longer ones an open one.
            const bool cheia = n.Batidas < 2;
            p.setBrush(cheia ? QBrush(Qt::black) : QBrush(Qt::white));
            p.setPen(QPen(Qt::black, 2.5));
            p.save();
            p.translate(x, y);
            p.rotate(-20);
            p.drawEllipse(QPointF(0, 0), 8.5, 6);
            p.restore();
            p.drawLine(QPointF(x + 8, y - 2), QPointF(x + 8, y - 40));
            // Word i belongs to note i, so a line needs at least as many words as notes. The box
            // is 108 pixels wide, the width of one beat, and is centred on the note.
            Escreve(p, QRectF(x - 54, base + 22, 108, 30),
                    QString::fromStdString(linha.Palavras[i]), 20, cor::Preto);
        }
    }
}

}  // namespace

void ConstrutorDisco::Karaoke() {
    const PaletaDisco& t = PaletaDisco::Titulo();
    // The tracks take the longest: made side by side while the pictures are drawn.
    std::vector<std::future<std::vector<uint8_t>>> faixas;
    // Each track gets its own thread, and m is captured by value because the loop changes it. An
    // exception thrown in a thread is kept in its future until get() is called.
    for (int m = 0; m < 10; ++m)
        faixas.push_back(std::async(std::launch::async, [m] {
            return EscreveWave(SomPcm{TaxaFaixa, FaixaDaMusica(m), 2});
        }));

    Sprite("B_an00.spr", "B_an00", QuadrosTela());

    for (int m = 0; m < 10; ++m) {
        const std::string codigo = TInfo::CodigosMusica[static_cast<size_t>(m)];
        const std::string base = codigo + "/" + codigo + "B";
        // The lambda for the printed score refers to this object, so the drawing has to be done
        // before the loop's round ends.
        const Cancao c = CancaoDaMusica(m);
        Fundo(base + "_bg00.bmp", 640, 480, t, [m](QPainter& p) { DesenhaFundo(p, m); });
        Fundo(base + "_im00.bmp", 1100, 780, t,
              [m, &c](QPainter& p) { DesenhaPartitura(p, m, c); });

        std::vector<QuadroArte> figuras, letras, proximas;
        for (int pose = 0; pose < 4; ++pose)
            Junta(figuras, "Figura_" + std::to_string(pose), QuadroFigura(m, pose));
        std::vector<int> primeiroQuadro;  // of each line, in the words' sprite
        for (int l = 0; l < LinhasCancao; ++l) {
            const LinhaCancao& linha = c.Linhas[size_t(l)];
            primeiroQuadro.push_back(int(letras.size()) + 1);
            for (size_t k = 0; k <= linha.Palavras.size(); ++k)
                Junta(letras, "Linha_" + std::to_string(l) + "_" + std::to_string(k),
                      QuadroLinha(linha.Palavras, k, RetLetra.size(), 26, cor::AmareloClaro,
                                  cor::Branco));
            // One frame a line, with no word sung, so only the last colour shows and line l is
            // frame l + 1.
            Junta(
                proximas, "Proxima_" + std::to_string(l),
                QuadroLinha(linha.Palavras, 0, RetProxima.size(), 19, cor::Branco, cor::CeuClaro));
        }
        Sprite(base + "_an01.spr", codigo + "B_an01", figuras);
        Sprite(base + "_an02.spr", codigo + "B_an02", letras);
        Sprite(base + "_an03.spr", codigo + "B_an03", proximas);

        // Frames up to a little before the track's last whole second, where the screen starts
        // watching for the track's end.
        const int adiantamento = AdiantamentoKaraoke[m];
        // With a lead of 5 and a track of 60 seconds this gives 600 frames, the last one shown at
        // 59.53 s. The count is stored in 16 bits and has to fit them.
        const int numQuadros = adiantamento + int(SegundosFaixa) * 10 - 5;
        ArquivoXmv x;
        x.Pasta.Texto = ".";
        x.NumQuadros = uint16_t(numQuadros);
        const char* const canais[3][2] = {
            {"Figura", "_an01"}, {"Letra", "_an02"}, {"Proxima", "_an03"}};
        for (const auto& [nomeCanal, arquivo] : canais) {
            CanalXmv k;
            k.Nome.Texto = nomeCanal;
            k.Arquivo.Texto = codigo + "B" + arquivo;
            k.Transparente = 1;
            x.Canais.push_back(k);
        }
        std::vector<CelulaXmv> figura, letra, proxima;
        // Frames are counted from 1 here because TempoDoQuadro expects it; each one adds a cell to
        // all three columns, which keeps them equally long.
        for (int f = 1; f <= numQuadros; ++f) {
            const EstadoCancao e = Estado(c, TempoDoQuadro(f, adiantamento));
            figura.push_back(
                {int16_t(RetFigura.x()), int16_t(RetFigura.y()), 0, uint16_t(e.Pose + 1)});
            letra.push_back({int16_t(RetLetra.x()), int16_t(RetLetra.y()), 0,
                             uint16_t(primeiroQuadro[size_t(e.Linha)] + int(e.Cantadas))});
            // With no next line the third value is 1 and the frame number is held at 1, so it
            // still names a frame that exists.
            proxima.push_back({int16_t(RetProxima.x()), int16_t(RetProxima.y()),
                               uint8_t(e.Proxima < 0 ? 1 : 0),
                               uint16_t(std::max(e.Proxima, 0) + 1)});
        }
        // The cells are stored channel by channel, not frame by frame: all of one channel's
        // frames, then the next channel's. The order here has to match that of canais.
        for (const auto* coluna : {&figura, &letra, &proxima})
            x.Celulas.insert(x.Celulas.end(), coluna->begin(), coluna->end());
        GravaXmv(Caminho(base + "_an00.xmv"), x);
    }
    for (int m = 0; m < 10; ++m) {
        char nome[32];
        // The precision pads to two digits, so song 0 becomes track01.wav and song 9 track10.wav.
        // The get() below waits for the track if it is still being made, and may be called only
        // once per future.
        std::snprintf(nome, sizeof nome, "cdaudio/track%.2d.wav", m + 1);
        GravaArquivo(Caminho(nome), faixas[size_t(m)].get());
    }
}

}  // namespace tz::disco
