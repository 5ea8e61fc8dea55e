#pragma once

#include <QImage>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/TzBMP.h"
#include "tools/disco/PaletaDisco.h"

class QPainter;

namespace tz::disco {

struct QuadroArte;

// Writes the whole demo disc into a folder: the room, its transitions and sounds, help,
// credits, the farewell, the opening, the films, the songs' research books and the installer's
// panel. The same program always writes the same bytes. Needs a QGuiApplication (the texts are set
// in fonts).
class ConstrutorDisco {
  public:
    // `comFilmes` false leaves the films out: the screens' tests play stand-ins for them, and
    // the disc then builds in a fraction of the time.
    explicit ConstrutorDisco(std::filesystem::path destino, bool comFilmes = true);

    // Returns the files written, relative to the disc folder, in the order written, the
    // manifest of the others last; files an older build left in the same data folders are
    // removed. A file that cannot be written raises ErroLeitura naming it.
    std::vector<std::string> Constroi();

  private:
    std::string Caminho(const std::string& relativo);
    void Fundo(const std::string& relativo, int w, int h, const PaletaDisco& paleta,
               const std::function<void(QPainter&)>& desenha);
    void BotoesDePagina(const std::string& relativo, const std::string& nome, bool restoEmC);
    // A sprite file of the title's palette from drawn frames.
    void Sprite(const std::string& relativo, const std::string& nome,
                const std::vector<QuadroArte>& quadros);

    void Quarto();
    void Transicoes();
    void Paginas();
    void Abertura();
    void ArteFilmes();
    // Each song's research book: its pages, its screen's sprites, its text.
    void Pesquisas();
    void Filmes();
    // The karaoke's sprites, backgrounds, scores, printed scores and audio tracks.
    void Karaoke();
    void Instalador();
    void LimpaSobras();
    void Manifesto();

    std::filesystem::path destino_;
    bool comFilmes_ = true;
    std::vector<std::string> escritos_;
};

// Quantises a picture into a palette of the disc.
TzBMP Quantiza(const QImage& imagem, const PaletaDisco& paleta);

}  // namespace tz::disco
