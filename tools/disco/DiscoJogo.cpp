/*
 * Draws the game's pictures and sprites, reduces them to the game's one palette and writes them
 * out, then does the same service for its sounds and music. Each output name goes through the
 * caller's path function just before its file is written, so the order of the calls is also the
 * order in which the files are recorded.
 */
#include "tools/disco/DiscoJogo.h"

#include <QImage>
#include <QPainter>

#include "engine/TzSprite.h"
#include "tools/disco/ArteJogo.h"
#include "tools/disco/ConstrutorDisco.h"
#include "tools/disco/PaletaDisco.h"
#include "tools/disco/SonsJogo.h"
#include "tools/disco/Wave.h"

namespace tz::disco {

namespace {

void Sprite(const std::string& arquivo, const std::string& nome,
            const std::vector<QuadroJogo>& quadros) {
    const PaletaDisco& j = PaletaDisco::Jogo();
    std::vector<TzBMP> imagens;
    imagens.reserve(quadros.size());
    // All pictures are quantised before any frame is built, because the frames keep pointers into
    // this vector. Adding to it later could move the elements and leave those pointers dangling.
    for (const QuadroJogo& q : quadros) imagens.push_back(Quantiza(q.Imagem, j));
    std::vector<FrameSpr> frames;
    for (size_t i = 0; i < quadros.size(); ++i) {
        FrameSpr f{quadros[i].Nome,
                   &imagens[i],
                   {},
                   {{"0", {quadros[i].Ponto.x(), quadros[i].Ponto.y()}}}};
        for (size_t r = 0; r < quadros[i].Retangulos.size(); ++r) {
            const QRect& q = quadros[i].Retangulos[r];
            // The right and bottom edges are one past the last pixel: left 10 and width 5 give 15,
            // where QRect's own right() would give 14.
            f.Rects.push_back({std::to_string(r),
                               {q.left(), q.top(), q.left() + q.width(), q.top() + q.height()}});
        }
        frames.push_back(std::move(f));
    }
    GravaSPR(arquivo, nome, j.Dados(), 256, frames);
}

void Figura(const std::string& arquivo, int w, int h,
            const std::function<void(QPainter&)>& desenha) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    desenha(p);
    // The painter must let go of the image before its pixels are read.
    p.end();
    const PaletaDisco& j = PaletaDisco::Jogo();
    GravaBMP(arquivo, Quantiza(img, j), j.Dados(), 256);
}

}  // namespace

void EscreveJogo(const std::function<std::string(const std::string&)>& caminho) {
    Figura(caminho("Jogo1/arte/cenario.bmp"), 640, 480, DesenhaCenarioJogo);
    Sprite(caminho("Jogo1/arte/arvore.spr"), "arvore", QuadrosArvore());
    Sprite(caminho("Jogo1/arte/balao.spr"), "balao", QuadrosBalao());
    Sprite(caminho("Jogo1/arte/dirigivel.spr"), "dirigivel", QuadrosDirigivel());
    Sprite(caminho("Jogo1/arte/regador.spr"), "regador", QuadrosRegador());
    Sprite(caminho("Jogo1/arte/saco.spr"), "saco", QuadrosSaco());
    Sprite(caminho("Jogo1/arte/cobra.spr"), "cobra", QuadrosCobra());
    Sprite(caminho("Jogo1/arte/menino.spr"), "menino", QuadrosMenino());
    Figura(caminho("Jogo1/arte/ajuda.bmp"), 640, 480, DesenhaAjudaJogo);
    Figura(caminho("Jogo1/arte/icone.bmp"), 32, 32,
           [](QPainter& p) { p.drawImage(0, 0, IconeJogo()); });
    for (const SomJogo& s : SonsDoJogo()) GravaWave(caminho("Jogo1/som/" + s.Arquivo), s.Som);
    GravaArquivo(caminho("Jogo1/som/trilha.mid"), TrilhaDoJogo());
}

}  // namespace tz::disco
