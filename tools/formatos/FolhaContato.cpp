/*
 * Builds one picture out of the .bmp and .spr files found under a folder. The paths are gathered
 * and sorted, then loaded into sections: bitmaps share the first one, while a sprite file gets its
 * own, with its frames drawn by Xadrez. The layout then runs twice over the same sections, to
 * measure the sheet and to paint it. A file that fails to load ends the work with ErroFormato, so
 * no partial sheet is returned.
 */
#include "tools/formatos/FolhaContato.h"

#include <QPainter>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/Erros.h"
#include "engine/TzSprite.h"
#include "tools/disco/Desenho.h"
#include "tools/formatos/ImagemIndexada.h"
#include "tools/formatos/Windows1252.h"

namespace tz::formatos {

namespace {

constexpr int Largura = 1340, Margem = 12, Rotulo = 18;

struct Peca {
    QImage Imagem;
    QString Nome;
};

struct Secao {
    QString Titulo;
    std::vector<Peca> Pecas;
};

std::string Minusculas(std::string s) {
    // The byte goes in as unsigned char because tolower is undefined for the negative values that
    // accented letters give where char is signed.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The frame must be indexed, since the key is found by pixelIndex; matching pixels become
// transparent in an ARGB copy, so the checkerboard painted first shows through them.
QImage Xadrez(const QImage& frame, uint8_t chave, const T_SpriteFrame& f) {
    QImage saida(frame.size(), QImage::Format_RGB32);
    QPainter p(&saida);
    for (int y = 0; y < saida.height(); y += 8)
        for (int x = 0; x < saida.width(); x += 8)
            p.fillRect(x, y, 8, 8,
                       ((x + y) / 8) % 2 ? QColor(205, 205, 205) : QColor(245, 245, 245));
    QImage semChave = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixelIndex(x, y) == chave) semChave.setPixel(x, y, 0);
    p.drawImage(0, 0, semChave);
    p.setPen(QPen(Qt::red, 1));
    for (const auto& ponto : f.Points)
        if (ponto.Nome == "0") {
            p.drawLine(ponto.Ponto.X - 4, ponto.Ponto.Y, ponto.Ponto.X + 4, ponto.Ponto.Y);
            p.drawLine(ponto.Ponto.X, ponto.Ponto.Y - 4, ponto.Ponto.X, ponto.Ponto.Y + 4);
        }
    return saida;
}

// A sprite that loads only in part is refused, and a failed open is turned into ErroFormato, so
// both reach the caller as one type of error.
Secao SecaoSprite(const std::filesystem::path& arquivo, const QString& nome) {
    TzSprite s;
    try {
        if (!s.CarregaArquivo(arquivo.string()))
            throw ErroFormato(arquivo.string() + ": sprite cortado ou danificado");
    } catch (const ErroAberturaArquivo&) {
        throw ErroFormato(arquivo.string() + ": o arquivo não pode ser aberto");
    }
    std::vector<EntradaPaleta> paleta(s.Paleta().Cores().begin(),
                                      s.Paleta().Cores().begin() + s.Paleta().NumCores());
    Secao secao{nome, {}};
    for (const auto& f : s.Frames()) {
        const QImage img = ParaQImage(*f->bmp, paleta);
        secao.Pecas.push_back({Xadrez(img, f->bmp->CorTransparente(), *f), DeWindows1252(f->Nome)});
    }
    return secao;
}

}  // namespace

QImage FolhaContato(const std::filesystem::path& disco) {
    std::vector<std::filesystem::path> arquivos;
    std::error_code erro;
    // With an error_code the iterator reports failures there instead of throwing; the loop stops
    // on the first one and the test after it raises the error.
    for (std::filesystem::recursive_directory_iterator it(disco, erro), fim; !erro && it != fim;
         it.increment(erro))
        if (it->is_regular_file()) arquivos.push_back(it->path());
    if (erro) throw ErroFormato(disco.string() + ": a pasta não pode ser lida");
    // A directory walk has no fixed order; sorting makes the same folder give the same sheet.
    std::sort(arquivos.begin(), arquivos.end());

    Secao fundos{"Fundos", {}};
    std::vector<Secao> secoes;
    for (const auto& a : arquivos) {
        const std::string ext = Minusculas(a.extension().string());
        const QString nome = QString::fromStdString(std::filesystem::relative(a, disco).string());
        if (ext == ".bmp") {
            TzBMP bmp;
            TzPAL pal;
            bool ok = false;
            try {
                ok = bmp.CarregaArquivo(a.string(), &pal);
            } catch (const ErroAberturaArquivo&) {
            }
            if (!ok) throw ErroFormato(a.string() + ": bitmap danificado");
            std::vector<EntradaPaleta> paleta(pal.Cores().begin(),
                                              pal.Cores().begin() + pal.NumCores());
            QImage img = ParaQImage(bmp, paleta).convertToFormat(QImage::Format_RGB32);
            // Only the width decides: 640 x 480 becomes 320 x 240, while a picture 320 wide keeps
            // its size.
            if (img.width() > 320)
                img = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
            fundos.Pecas.push_back({img, nome});
        } else if (ext == ".spr") {
            secoes.push_back(SecaoSprite(a, nome));
        }
    }
    // Put in even when there are no bitmaps, so the sheet never has zero height: an empty folder
    // gives 12 + 30 + 18 + 24 = 84 rows.
    secoes.insert(secoes.begin(), std::move(fundos));

    // Lays the pieces out row by row twice: first to learn the height, then to paint.
    auto dispoe = [&](QPainter* p) {
        // Drawing depends on p but positions must not, or the measured height would no longer fit
        // what is painted.
        int y = Margem;
        for (const Secao& s : secoes) {
            if (p)
                disco::Escreve(*p, QRectF(Margem, y, Largura - 2 * Margem, 26), s.Titulo, 20,
                               disco::cor::AzulEscuro, Qt::AlignLeft | Qt::AlignVCenter);
            y += 30;
            int x = Margem, alturaLinha = 0;
            for (const Peca& peca : s.Pecas) {
                const int w = std::max(peca.Imagem.width(), 60);
                // A 320-wide piece takes 340 with its gap, so x goes 12, 352, 692; at 1032 it
                // would end at 1352, past 1328, and wraps. The second test spares an oversized
                // piece an empty row before it.
                if (x + w > Largura - Margem && x > Margem) {
                    x = Margem;
                    y += alturaLinha + Rotulo + Margem;
                    alturaLinha = 0;
                }
                if (p) {
                    p->drawImage(x, y, peca.Imagem);
                    p->setPen(QColor(60, 60, 60));
                    p->drawRect(x - 1, y - 1, peca.Imagem.width() + 1, peca.Imagem.height() + 1);
                    disco::Escreve(*p, QRectF(x, y + peca.Imagem.height() + 1, w + 40, Rotulo),
                                   peca.Nome, 12, disco::cor::Contorno,
                                   Qt::AlignLeft | Qt::AlignTop);
                }
                x += w + Margem + 8;
                alturaLinha = std::max(alturaLinha, peca.Imagem.height());
            }
            // A wrap adds the finished rows; the last row of a section is added here.
            y += alturaLinha + Rotulo + 2 * Margem;
        }
        return y;
    };
    const int altura = dispoe(nullptr);
    QImage folha(Largura, altura, QImage::Format_RGB32);
    folha.fill(QColor(255, 252, 240));
    QPainter p(&folha);
    p.setRenderHint(QPainter::Antialiasing, true);
    dispoe(&p);
    p.end();
    return folha;
}

}  // namespace tz::formatos
