/*
 * Draws the disc's pictures, fits them to a fixed palette and writes them with the sounds, sprites
 * and films into one folder. The steps run from Constroi in a fixed order and get their output
 * paths from Caminho, which also notes each relative name in escritos_. That list decides which
 * leftovers are deleted and what the manifest holds, so both of those steps follow the ones that
 * write data. Transitions and films are computed on other threads, but names are recorded on the
 * calling thread, so the list's order does not depend on timing.
 */
#include "tools/disco/ConstrutorDisco.h"

#include <QPainter>
#include <cmath>
#include <cstdio>
#include <future>
#include <set>

#include "base/Erros.h"
#include "engine/Fluxo.h"
#include "engine/TzFile.h"
#include "engine/TzSprite.h"
#include "tools/disco/ArteFilmes.h"
#include "tools/disco/ArteInstalador.h"
#include "tools/disco/CodificadorVideo.h"
#include "tools/disco/DiscoJogo.h"
#include "tools/disco/FilmesDisco.h"
#include "tools/disco/LeiaMe.h"
#include "tools/disco/Manifesto.h"
#include "tools/disco/Paginas.h"
#include "tools/disco/QuadrosSprite.h"
#include "tools/disco/Quantizador.h"
#include "tools/disco/Sintetizador.h"
#include "tools/disco/Transicoes.h"
#include "tools/disco/VistasQuarto.h"
#include "tools/disco/Wave.h"

namespace tz::disco {

namespace fs = std::filesystem;

namespace {

// Pads with zeros to at least two digits: 7 gives "07", 12 gives "12", and 123 stays "123".
std::string Dois(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%.2d", n);
    return s;
}

}  // namespace

TzBMP Quantiza(const QImage& imagem, const PaletaDisco& paleta) {
    // The quantiser is built anew on each call. Transicoes, which has many pictures in one
    // palette, builds a single one and shares it instead.
    return Quantizador(paleta.Cores(), PaletaDisco::IndiceChave).Quantiza(imagem);
}

ConstrutorDisco::ConstrutorDisco(std::filesystem::path destino, bool comFilmes)
    : destino_(std::move(destino)), comFilmes_(comFilmes) {}

// Has a lasting effect besides returning the path, so call it once for each file and only for a
// file that will be written: Manifesto reads back every recorded name and throws if one cannot be
// read, and a second call would list the file twice.
std::string ConstrutorDisco::Caminho(const std::string& relativo) {
    const std::filesystem::path p = destino_ / relativo;
    std::error_code erro;
    std::filesystem::create_directories(p.parent_path(), erro);
    // The error code is tested rather than the returned bool, which is also false when the folder
    // was already there.
    if (erro) throw ErroLeitura("Não foi possível criar a pasta " + p.parent_path().string() + ".");
    escritos_.push_back(relativo);
    return p.string();
}

void ConstrutorDisco::Fundo(const std::string& relativo, int w, int h, const PaletaDisco& paleta,
                            const std::function<void(QPainter&)>& desenha) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; filling it gives defined pixels wherever the
    // drawing does not reach, which the same bytes on every run depend on.
    img.fill(Qt::black);
    QPainter p(&img);
    desenha(p);
    // Painting ends before the image is read for quantising.
    p.end();
    GravaBMP(Caminho(relativo), Quantiza(img, paleta), paleta.Dados(), 256);
}

std::vector<std::string> ConstrutorDisco::Constroi() {
    // A second call on the same object starts a fresh list, or the manifest would repeat names
    // from the first.
    escritos_.clear();
    Quarto();
    Transicoes();
    Paginas();
    Abertura();
    ArteFilmes();
    Karaoke();
    Pesquisas();
    if (comFilmes_) Filmes();
    Instalador();
    // Passing Caminho as the callback creates the folders and records the names for the game's
    // files too, so they are kept by LimpaSobras and listed in the manifest.
    EscreveJogo([this](const std::string& r) { return Caminho(r); });
    GravaArquivo(Caminho("Leia_me.txt"), TextoLeiaMe());
    // The folders to sweep are learned from escritos_, so a writing step moved below this call
    // would not have its folder swept on its account.
    LimpaSobras();
    Manifesto();
    return escritos_;
}

// Sizes and sums of what was written, read back from the disc, so that the checker can tell
// a file damaged later from the one this build wrote.
void ConstrutorDisco::Manifesto() {
    // The entries are complete before Caminho adds the manifest's own name, so the manifest does
    // not list itself and escritos_ does not grow while it is being walked.
    std::vector<EntradaManifesto> entradas;
    for (const std::string& r : escritos_) {
        EntradaManifesto e;
        e.Arquivo = r;
        if (!SomaDoArquivo(destino_ / r, e.Tamanho, e.Soma))
            throw ErroLeitura("Não foi possível ler " + (destino_ / r).string() + ".");
        entradas.push_back(std::move(e));
    }
    const std::string texto = EscreveManifesto(entradas);
    GravaArquivo(Caminho(NomeManifesto), std::vector<uint8_t>(texto.begin(), texto.end()));
}

// A file left in one of the disc's data folders by an older build would still be found by the
// programs (a help page is shown because its file exists), so what this build did not write
// goes. Only folders this build writes into are touched, and only data files there: the
// programs' binaries that join the disc carry no extension.
void ConstrutorDisco::LimpaSobras() {
    std::set<fs::path> pastas, escritos;
    for (const std::string& r : escritos_) {
        // Both sides of the later comparison are normalised, so "disc/./GE/a.bmp" and
        // "disc/GE/a.bmp" count as the same file; a mismatch would delete a file just written.
        const fs::path p = (destino_ / r).lexically_normal();
        escritos.insert(p);
        if (p.parent_path() != destino_.lexically_normal()) pastas.insert(p.parent_path());
    }
    for (const fs::path& pasta : pastas) {
        std::error_code erro;
        // Names are gathered first and removed after the walk, because the standard does not say
        // whether a directory iterator notices files removed while it runs. The walk does not
        // descend into subfolders.
        std::vector<fs::path> sobras;
        for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
            if (it->is_regular_file() && !escritos.count(it->path().lexically_normal()) &&
                !it->path().extension().empty())
                sobras.push_back(it->path());
        for (const fs::path& s : sobras) fs::remove(s, erro);
    }
}

void ConstrutorDisco::Quarto() {
    const PaletaDisco& t = PaletaDisco::Titulo();
    for (int vista = -1; vista <= 1; ++vista)
        Fundo(std::string("GE/GE") + LetraDaVista(vista) + "_bg00.bmp", 640, 480, t,
              [vista](QPainter& p) { DesenhaVista(p, vista); });
    GravaWave(Caminho("GE/Plim2216.wav"), SomPlim());
}

void ConstrutorDisco::Transicoes() {
    const PaletaDisco& t = PaletaDisco::Titulo();
    const Quantizador q(t.Cores(), PaletaDisco::IndiceChave);
    std::vector<const ObjetoQuarto*> comFilme;
    for (const ObjetoQuarto& o : ObjetosDoQuarto())
        if (o.Transicao >= 0) comFilme.push_back(&o);
    // The movies are drawn and encoded side by side; each one's bytes depend only on itself,
    // and they are written in table order.
    std::vector<std::future<std::vector<uint8_t>>> filmes;
    // The tasks hold references to q and t. The futures are declared after q and so destroyed
    // before it, and a future from std::async waits for its task when destroyed, so q outlives the
    // tasks even if an exception leaves this method early.
    for (const ObjetoQuarto* o : comFilme)
        filmes.push_back(std::async(std::launch::async, [o, &q, &t] {
            return CodificaZmv(QuadrosDaTransicao(o->Vista, o->Rect, q), t.Dados(), 256);
        }));
    // Waiting in table order keeps the recorded names in that order whichever movie finishes
    // first; get also rethrows a failure from its task. An object with Transicao 3 yields files
    // ending in "_3d03.zmv" and "_ef03.wav".
    for (size_t i = 0; i < comFilme.size(); ++i) {
        const ObjetoQuarto& o = *comFilme[i];
        const std::string base = std::string("GE/GE") + LetraDaVista(o.Vista);
        GravaArquivo(Caminho(base + "_3d" + Dois(o.Transicao) + ".zmv"), filmes[i].get());
        GravaWave(Caminho(base + "_ef" + Dois(o.Transicao) + ".wav"), SomTransicao(o.Transicao));
    }
}

void ConstrutorDisco::BotoesDePagina(const std::string& relativo, const std::string& nome,
                                     bool restoEmC) {
    // Each screen rests on one of the two frames and shows the other while pressed; the
    // frame it rests on gets the raised picture.
    const PaletaDisco& t = PaletaDisco::Titulo();
    static const char* const nomes[] = {"Volt", "Prev", "Next"};
    std::vector<TzBMP> imagens;
    std::vector<std::string> nomesFrames;
    for (int tipo = 0; tipo < 3; ++tipo) {
        for (char sufixo : {'C', 'N'}) {
            // With restoEmC true, 'C' gives true != true, so it is raised, and 'N' gives false !=
            // true, so it is pressed. With restoEmC false the two swap.
            const bool pressionado = (sufixo == 'C') != restoEmC;
            imagens.push_back(Quantiza(QuadroBotaoPagina(tipo, pressionado), t));
            nomesFrames.push_back(std::string(nomes[tipo]) + "_" + sufixo);
        }
    }
    // Frames point into imagens, so they are made only once it is full; a push_back after taking
    // an address could move the pictures.
    std::vector<FrameSpr> frames;
    for (size_t i = 0; i < imagens.size(); ++i)
        frames.push_back({nomesFrames[i], &imagens[i], {}, {{"0", {0, 0}}}});
    GravaSPR(Caminho(relativo), nome, t.Dados(), 256, frames);
}

void ConstrutorDisco::Paginas() {
    const PaletaDisco& t = PaletaDisco::Titulo();
    for (int i = 0; i < PaginasAjuda; ++i)
        Fundo("AJ/AJC_bg" + Dois(i) + ".bmp", 640, 480, t,
              [i](QPainter& p) { DesenhaPaginaAjuda(p, i); });
    // Help rests on the C frames, while the credits below rest on the N frames.
    BotoesDePagina("AJ/AJC_an00.spr", "AJC_an00", true);
    for (int i = 0; i < PaginasCreditos; ++i)
        Fundo("CE/CEC_bg" + Dois(i) + ".bmp", 640, 480, t,
              [i](QPainter& p) { DesenhaPaginaCreditos(p, i); });
    BotoesDePagina("CE/CEC_an00.spr", "CEC_an00", false);
    Fundo("FI/FIC_bg00.bmp", 640, 480, t, DesenhaDespedida);
    GravaWave(Caminho("FI/FIC_ts00.wav"), SomDespedida());
}

void ConstrutorDisco::Abertura() {
    const PaletaDisco& t = PaletaDisco::Titulo();
    Fundo("AB/ABA_bg00.bmp", 640, 480, t, DesenhaMolduraAbertura);
    Fundo("AB/ABA_bg01.bmp", 640, 480, t, DesenhaFundoAbertura);
    std::vector<TzBMP> imagens;
    for (int i = 0; i < QuadrosAbertura; ++i) imagens.push_back(Quantiza(QuadroAbertura(i), t));
    // A separate loop, since the addresses taken here must not be followed by growth of imagens.
    std::vector<FrameSpr> frames;
    for (int i = 0; i < QuadrosAbertura; ++i)
        frames.push_back({"Aber_" + std::to_string(i),
                          &imagens[static_cast<size_t>(i)],
                          {},
                          {{"0", {PontoAbertura.x(), PontoAbertura.y()}}}});
    GravaSPR(Caminho("AB/ABA_an01.spr"), "ABA_an01", t.Dados(), 256, frames);
    GravaWave(Caminho("AB/ABA_ts01.wav"), SomAbertura());
}

void ConstrutorDisco::Sprite(const std::string& relativo, const std::string& nome,
                             const std::vector<QuadroArte>& quadros) {
    const PaletaDisco& t = PaletaDisco::Titulo();
    std::vector<TzBMP> imagens;
    imagens.reserve(quadros.size());
    for (const QuadroArte& q : quadros) imagens.push_back(Quantiza(q.Imagem, t));
    // The frames borrow the pictures in imagens, which stays alive and unchanged until GravaSPR
    // returns.
    std::vector<FrameSpr> frames;
    for (size_t i = 0; i < quadros.size(); ++i)
        frames.push_back({quadros[i].Nome,
                          &imagens[i],
                          {},
                          {{"0", {quadros[i].Ponto.x(), quadros[i].Ponto.y()}}}});
    GravaSPR(Caminho(relativo), nome, t.Dados(), 256, frames);
}

// The backgrounds and sprites of the song film screen and the story screen.
void ConstrutorDisco::ArteFilmes() {
    const PaletaDisco& t = PaletaDisco::Titulo();
    Fundo("GE/GEA_bg00.bmp", 640, 480, t, DesenhaFundoFilmes);
    Sprite("GE/GEA_an00.spr", "GEA_an00", QuadrosFilmes());
    Fundo("ES/ESA_bg00.bmp", 640, 480, t, DesenhaFundoEstorias);
    Sprite("ES/ESA_an00.spr", "ESA_an00", QuadrosEstorias());
}

void ConstrutorDisco::Filmes() {
    // Drawn and encoded side by side, each into its own file; every film's bytes depend only
    // on itself.
    std::vector<std::future<void>> feitos;
    for (const FilmeDisco& f : FilmesDoDisco()) {
        for (FormatoFilme formato : {FormatoFilme::Avi, FormatoFilme::Mpeg}) {
            if (formato == FormatoFilme::Mpeg && !f.ComMpeg) continue;
            // Caminho is called here and not inside the task because it appends to escritos_
            // without a lock; the task receives only the finished path.
            const std::string arquivo =
                Caminho(f.Base + (formato == FormatoFilme::Avi ? ".avi" : ".mpg"));
            // Captured by value, since f, formato and arquivo end with their loop turn while the
            // task may still be running.
            feitos.push_back(std::async(std::launch::async, [f, formato, arquivo] {
                const int fps = QuadrosPorSegundo(formato);
                ParametrosFilme p;
                p.Formato = formato;
                p.Largura = LarguraFilme;
                p.Altura = AlturaFilme;
                const SomPcm som = TrilhaDeFilme(f.Cena, f.Segundos);
                p.TaxaSom = int(som.Taxa);
                // The picture count is rounded to the nearest whole: 2.5 seconds at 15 a second is
                // 37.5, so 38 pictures. Each picture is drawn for its time, not just its number,
                // so the scene runs at the same speed in both formats: picture 30 is second 2.0 at
                // 15 a second and 1.2 at 25.
                CodificaFilme(
                    arquivo, p, int(std::lround(f.Segundos * fps)),
                    [&](int n) { return QuadroDeFilme(f.Cena, double(n) / fps, n); }, som.Amostras);
            }));
        }
    }
    // The films must be finished before returning, because Manifesto later reads them back; get
    // also passes on an exception raised in a task.
    for (auto& f : feitos) f.get();
}

void ConstrutorDisco::Instalador() {
    // The panel and its buttons use the installer's palette, not the title's, and the sprite is
    // saved with that same palette so its indices match.
    const PaletaDisco& ins = PaletaDisco::Instalador();
    Fundo("imagens/b_inst.bmp", 240, 320, ins, DesenhaPainelInstalador);
    static const char* const nomes[] = {"EXE", "INST", "LEIA", "FECHAR"};
    std::vector<TzBMP> imagens;
    std::vector<std::string> nomesFrames;
    for (int tipo = 0; tipo < 4; ++tipo) {
        // The plain frame comes before the highlighted one, giving EXE_N, EXE_C, INST_N and so on,
        // eight frames in all.
        for (bool realce : {false, true}) {
            imagens.push_back(Quantiza(QuadroBotaoInstalador(tipo, realce), ins));
            nomesFrames.push_back(std::string(nomes[tipo]) + (realce ? "_C" : "_N"));
        }
    }
    std::vector<FrameSpr> frames;
    for (size_t i = 0; i < imagens.size(); ++i)
        frames.push_back({nomesFrames[i], &imagens[i], {}, {{"0", {0, 0}}}});
    GravaSPR(Caminho("imagens/buttons.spr"), "buttons", ins.Dados(), 256, frames);
    GravaArquivo(Caminho("imagens/tiraluz1.png"), IconeTituloPng());
    GravaArquivo(Caminho("imagens/balunze.png"), IconeJogoPng());
}

}  // namespace tz::disco
