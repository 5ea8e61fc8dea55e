/*
 * Runs one command of the format tool: it shows, exports or builds sprites, movies, bitmaps and
 * scores, or draws a contact sheet. Executa splits the words after the command into positionals
 * and options and passes them to one handler, which checks their number, loads its input, converts
 * it and prints a short result. Problems found on the way are thrown as ErroFormato with a message
 * for the user, and writer errors are rethrown with the output's name in front. Nothing is shared
 * between handlers except the parsed line they receive.
 */
#include "tools/formatos/Comandos.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "base/ArquivoInteiro.h"
#include "base/Erros.h"
#include "engine/TzFile.h"
#include "engine/TzSprite.h"
#include "tools/disco/ExameArquivos.h"
#include "tools/formatos/ComandosPartitura.h"
#include "tools/formatos/DescricaoSprite.h"
#include "tools/formatos/FolhaContato.h"
#include "tools/formatos/ImagemIndexada.h"
#include "tools/formatos/MostraRtf.h"
#include "tools/formatos/Windows1252.h"

namespace tz::formatos {

namespace fs = std::filesystem;

namespace {

// The kinds Detecta can answer with; a file that fits none of them makes it throw, so there is no
// value for unknown.
enum class Formato { Bmp, Spr, Zmv, Xmv, Rtf };

// Words and options: "--paleta X" and "--chave N" take a value.
struct Linha {
    // Words that are not options or option values, in the order typed; the command itself is not
    // among them.
    std::vector<std::string> Posicionais;
    // Keyed without the leading dashes; when an option is repeated, its last value stays.
    std::map<std::string, std::string> Opcoes;
};

// Options may stand anywhere among the words. For example, "a.png --paleta titulo b.bmp" gives the
// positionals a.png and b.bmp and the option paleta = titulo.
Linha Separa(const std::vector<std::string>& args) {
    Linha l;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) == 0) {
            // The next word is taken as the value whatever it looks like, even when it starts with
            // dashes; only the end of the line counts as a missing value.
            if (i + 1 >= args.size())
                throw ErroFormato("a opção " + args[i] + " precisa de um valor");
            l.Opcoes[args[i].substr(2)] = args[i + 1];
            // Steps over the value, which would otherwise also be stored as a positional.
            ++i;
        } else {
            l.Posicionais.push_back(args[i]);
        }
    }
    return l;
}

// The count must match exactly. Options are not counted, so a handler can use its positionals by
// index after this call without further tests.
void Exige(const Linha& l, size_t n, const char* uso) {
    if (l.Posicionais.size() != n) throw ErroFormato(std::string("uso: tz_formatos ") + uso);
}

std::vector<uint8_t> LeArquivo(const std::string& nome) {
    std::error_code erro;
    // Tested first so that a missing file gets a different message from one that exists but cannot
    // be read, such as a folder.
    if (!fs::exists(nome, erro)) throw ErroFormato(nome + ": o arquivo não pode ser aberto");
    // Not the size a seek to the end reports: a folder's is far beyond any memory.
    auto bytes = LeArquivoInteiro(nome);
    if (!bytes) throw ErroFormato(nome + ": o arquivo não pode ser lido");
    // The vector sits inside the optional, so a plain return would copy it; the move hands over
    // its buffer.
    return std::move(*bytes);
}

// Keeps the dot and lowers the case, so "A.ZMV" gives ".zmv"; a name without an extension gives an
// empty string. tolower needs the unsigned char, as negative values are undefined for it.
std::string Extensao(const std::string& nome) {
    std::string ext = fs::path(nome).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// The order of the tests decides: the .xmv extension wins over content, then the signatures, then
// the other extensions. A bitmap named x.zmv is thus handled as a bitmap.
Formato Detecta(const std::string& nome, const std::vector<uint8_t>& b) {
    // A score has no signature: its first bytes are a folder's name, which may be anything.
    if (Extensao(nome) == ".xmv") return Formato::Xmv;
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return Formato::Bmp;
    if (b.size() >= 6 && std::equal(b.begin(), b.begin() + 6, "SPR100")) return Formato::Spr;
    // A movie is recognised by its extension alone; its content is examined later, in AbreZmv.
    if (Extensao(nome) == ".zmv") return Formato::Zmv;
    if (Extensao(nome) == ".rtf" || (b.size() >= 5 && std::equal(b.begin(), b.begin() + 5, "{\\rtf")))
        return Formato::Rtf;
    throw ErroFormato(nome + ": formato desconhecido (não é bitmap, sprite, filme .zmv, "
                             "partitura .xmv nem texto .rtf)");
}

// Copies just the NumCores entries in use, so that listings and written files carry nothing from
// beyond the count.
std::vector<EntradaPaleta> Cores(const TzPAL& p) {
    return {p.Cores().begin(), p.Cores().begin() + p.NumCores()};
}

// Prints eight colours to a row and ends the line after the eighth or the last. Ten colours give a
// row of 0 to 7 and a row of 8 and 9; an empty palette gives the heading alone.
void ImprimePaleta(const std::vector<EntradaPaleta>& cores) {
    std::printf("paleta (%zu cores):\n", cores.size());
    for (size_t i = 0; i < cores.size(); ++i)
        std::printf("%s%3zu #%02x%02x%02x%s", i % 8 == 0 ? "  " : " ", i, cores[i].Vermelho,
                    cores[i].Verde, cores[i].Azul,
                    (i % 8 == 7 || i + 1 == cores.size()) ? "\n" : "");
}

// The examination comes before the engine's loader because it returns a text saying what is wrong,
// while the loader answers just yes or no.
void CarregaBmp(const std::string& nome, TzBMP& bmp, TzPAL& pal) {
    const std::vector<uint8_t> b = LeArquivo(nome);
    disco::InfoBmp info;
    if (std::string e = disco::ExaminaBmp(b.data(), b.size(), info); !e.empty())
        throw ErroFormato(nome + ": " + e);
    if (!bmp.CarregaArquivo(nome, &pal)) throw ErroFormato(nome + ": bitmap danificado");
}

void CarregaSpr(const std::string& nome, TzSprite& s) {
    // Called for its exceptions; the bytes are dropped. Without it, a missing file would be
    // reported as a damaged sprite.
    LeArquivo(nome);
    if (!s.CarregaArquivo(nome))
        throw ErroFormato(nome + ": sprite cortado ou com uma contagem maior que o arquivo");
    // The engine loads a sprite of no frames; it shows nothing.
    if (s.NumFrames() == 0) std::printf("aviso: %s: o sprite não tem frames\n", nome.c_str());
}

// Opens a movie as the player does: what the player refuses is an error; what it plays past is
// printed as a warning each, and the movie is shown as it plays.
void AbreZmv(const std::string& nome, TzFile& f, disco::InfoZmv& info) {
    // The examination fills info and the warnings from these bytes, then the engine opens the file
    // by name. Warnings are printed after both have succeeded, so a refused movie yields its error
    // alone.
    const std::vector<uint8_t> b = LeArquivo(nome);
    std::vector<std::string> avisos;
    if (std::string e = disco::ExaminaZmvComoTocador(b.data(), b.size(), info, avisos); !e.empty())
        throw ErroFormato(nome + ": " + e);
    if (!f.Abre(nome)) throw ErroFormato(nome + ": filme danificado");
    for (const std::string& a : avisos) std::printf("aviso: %s: %s\n", nome.c_str(), a.c_str());
}

// The sprite's own name field, read as the engine reads names: up to the first NUL, at most
// ten bytes.
std::string NomeDoSprite(const std::vector<uint8_t>& b) {
    std::string s;
    // The size test stands before b[i] is read, so a file shorter than 18 bytes gives as much of
    // the name as it holds. The bytes stay in their original encoding, so use Legivel to print
    // them.
    for (size_t i = 8; i < 18 && i < b.size() && b[i] != 0; ++i) s += static_cast<char>(b[i]);
    return s;
}

// A name of the file for the terminal.
std::string Legivel(const std::string& nome) {
    // toStdString produces UTF-8: the single byte E9, an e with an acute accent, comes out as the
    // two bytes C3 A9.
    return DeWindows1252(nome).toStdString();
}

// The bytes read here serve the detection, the sprite's name and the rich text; the bitmap, sprite
// and movie loaders open the file again by name.
int Mostra(const Linha& l) {
    Exige(l, 1, "mostra ARQUIVO");
    const std::string& nome = l.Posicionais[0];
    const std::vector<uint8_t> bytes = LeArquivo(nome);
    switch (Detecta(nome, bytes)) {
        case Formato::Bmp: {
            TzBMP bmp;
            TzPAL pal;
            CarregaBmp(nome, bmp, pal);
            std::printf("%s: bitmap de %d x %d, 8 bits por pixel, %d cores\n", nome.c_str(),
                        bmp.Width(), bmp.Height(), pal.NumCores());
            ImprimePaleta(Cores(pal));
            break;
        }
        case Formato::Spr: {
            TzSprite s;
            CarregaSpr(nome, s);
            std::printf("%s: sprite \"%s\", %d cores, %d frames\n", nome.c_str(),
                        Legivel(NomeDoSprite(bytes)).c_str(), s.Paleta().NumCores(), s.NumFrames());
            // Frames without pixels get a line of their own kind because the key colour comes from
            // a pixel. Their points and rectangles are still listed.
            for (int i = 0; i < s.NumFrames(); ++i) {
                const T_SpriteFrame& f = s.PegaFrame(i);
                if (f.bmp->Width() > 0 && f.bmp->Height() > 0)
                    std::printf("  frame %d \"%s\": %d x %d, chave %d\n", i,
                                Legivel(f.Nome).c_str(), f.bmp->Width(), f.bmp->Height(),
                                f.bmp->CorTransparente());
                else
                    std::printf("  frame %d \"%s\": %d x %d, sem pixels\n", i,
                                Legivel(f.Nome).c_str(), f.bmp->Width(), f.bmp->Height());
                for (const auto& p : f.Points)
                    std::printf("    ponto \"%s\" (%d, %d)\n", Legivel(p.Nome).c_str(), p.Ponto.X,
                                p.Ponto.Y);
                for (const auto& r : f.Rects)
                    std::printf("    retângulo \"%s\" (%d, %d) - (%d, %d)\n",
                                Legivel(r.Nome).c_str(), r.Rect.Left, r.Rect.Top, r.Rect.Right,
                                r.Rect.Bottom);
            }
            ImprimePaleta(Cores(s.Paleta()));
            break;
        }
        case Formato::Zmv: {
            TzFile f;
            disco::InfoZmv info;
            // info supplies the sizes and the record list, while the palette printed at the end
            // comes from the opened movie.
            AbreZmv(nome, f, info);
            std::printf("%s: filme de %u x %u, %u quadros, %zu registros, %u cores\n", nome.c_str(),
                        info.Largura, info.Altura, info.NumQuadros, info.Registros.size(),
                        info.Cores);
            for (const auto& r : info.Registros)
                std::printf("  quadro %u: %u áreas, %u bytes%s\n", r.Quadro, r.Areas, r.Bytes,
                            r.Mostrado ? "" : " (nunca mostrado)");
            ImprimePaleta(Cores(f.Paleta));
            break;
        }
        case Formato::Xmv:
            return MostraPartitura(nome);
        case Formato::Rtf:
            std::fputs(DescreveRtf(bytes, nome).c_str(), stdout);
            break;
    }
    return 0;
}

// Creates missing parent folders too. A folder that already exists is not an error, so exporting
// twice into the same place works and replaces files of the same name.
fs::path Pasta(const std::string& nome) {
    std::error_code erro;
    fs::create_directories(nome, erro);
    if (erro) throw ErroFormato(nome + ": a pasta não pode ser criada");
    return nome;
}

// Replaces each byte outside letters, digits, '-' and '_' by '_', so a frame name cannot add a
// folder or an extension: "a/b.c" becomes "a_b_c". Different names can end up equal, so callers
// must add something unique.
std::string NomeSeguro(const std::string& s) {
    std::string r;
    for (char c : s)
        r += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return r;
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a failed write leaves an
// earlier file of that name untouched.
void GravaTexto(const fs::path& nome, const QByteArray& bytes) {
    QSaveFile f(QString::fromStdString(nome.string()));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ErroFormato(nome.string() + ": não foi possível gravar");
}

int Exporta(const Linha& l) {
    Exige(l, 2, "exporta ARQUIVO PASTA");
    const std::string& nome = l.Posicionais[0];
    const std::vector<uint8_t> bytes = LeArquivo(nome);
    const Formato formato = Detecta(nome, bytes);
    // Scores and texts leave before Pasta is called, so a refused text does not create an empty
    // output folder.
    if (formato == Formato::Xmv) return ExportaPartitura(nome, l.Posicionais[1]);
    if (formato == Formato::Rtf) throw ErroFormato(nome + ": um texto não tem frames a exportar");
    const fs::path pasta = Pasta(l.Posicionais[1]);
    if (formato == Formato::Bmp) {
        TzBMP bmp;
        TzPAL pal;
        CarregaBmp(nome, bmp, pal);
        const fs::path png = pasta / (fs::path(nome).stem().string() + ".png");
        GravaPng(ParaQImage(bmp, Cores(pal)), png.string());
        std::printf("%s\n", png.string().c_str());
    } else if (formato == Formato::Spr) {
        TzSprite s;
        CarregaSpr(nome, s);
        // The key loop below runs from the last frame to the first, so the lowest-numbered frame
        // with pixels has the final word. If frame 0 is empty, frame 1 has key 5 and frame 2 key
        // 9, Chave ends as 5. With no pixels at all it keeps its default.
        DescricaoSprite d;
        d.Nome = NomeDoSprite(bytes);
        d.Paleta = Cores(s.Paleta());
        // The key is the top-left pixel of a frame; a frame with a side of 0 has none.
        for (int i = s.NumFrames() - 1; i >= 0; --i)
            if (const TzBMP& b = *s.PegaFrame(i).bmp; b.Width() > 0 && b.Height() > 0)
                d.Chave = b.CorTransparente();
        for (int i = 0; i < s.NumFrames(); ++i) {
            const T_SpriteFrame& f = s.PegaFrame(i);
            DescricaoSprite::Frame frame{f.Nome,          {},       f.bmp->Width(),
                                         f.bmp->Height(), f.Points, f.Rects};
            if (f.bmp->Width() > 0 && f.bmp->Height() > 0) {
                char prefixo[16];
                // The index keeps the files apart when frame names repeat or clean up to the same
                // text: frame 3 named "a b" becomes "03_a_b.png".
                std::snprintf(prefixo, sizeof prefixo, "%02d_", i);
                frame.Imagem = prefixo + NomeSeguro(f.Nome) + ".png";
                GravaPng(ParaQImage(*f.bmp, d.Paleta), (pasta / frame.Imagem).string());
            }
            // A frame without pixels goes in with an empty Imagem but with its size, points and
            // rectangles, which is what Monta needs to rebuild it.
            d.Frames.push_back(std::move(frame));
        }
        // Written after the images, so an export that fails on a PNG does not leave a new
        // description naming files that were never made.
        GravaTexto(pasta / "sprite.json", EscreveDescricao(d));
        std::printf("%d frames e sprite.json em %s\n", s.NumFrames(), pasta.string().c_str());
    } else {
        TzFile f;
        disco::InfoZmv info;
        AbreZmv(nome, f, info);
        // Frames after the last record repeat it; a count far past any movie is a broken header.
        if (f.NumQuadros() > 100000)
            throw ErroFormato(nome + ": " + std::to_string(f.NumQuadros()) +
                              " quadros é mais do que um filme tem");
        // The player shows a movie in the stage's palette; the movie's own table, or the one
        // asked for, colours the pictures; a movie without one comes out in greys.
        std::vector<EntradaPaleta> paleta =
            l.Opcoes.count("paleta") ? PaletaPorNome(l.Opcoes.at("paleta")) : Cores(f.Paleta);
        // Equal red, green and blue for every index, so entry 128 is a middle grey and the pixel
        // indices can still be told apart.
        if (paleta.empty()) {
            for (int i = 0; i < 256; ++i) {
                const auto v = static_cast<uint8_t>(i);
                paleta.push_back({v, v, v, 0});
            }
            std::printf("aviso: %s: sem paleta, os quadros saem em tons de cinza (use --paleta)\n",
                        nome.c_str());
        }
        // ProximoQuadro must run before f.Quadro is read, the first time round as well. One PNG is
        // written per frame, even when the picture has not changed.
        for (uint32_t i = 0; i < f.NumQuadros(); ++i) {
            f.ProximoQuadro();
            char png[32];
            std::snprintf(png, sizeof png, "quadro%03u.png", i);
            GravaPng(ParaQImage(f.Quadro, paleta), (pasta / png).string());
        }
        std::printf("%u quadros em %s\n", f.NumQuadros(), pasta.string().c_str());
    }
    return 0;
}

// The output's extension picks the kind: .xmv goes to the score builder, and everything else is
// built as a sprite.
int Monta(const Linha& l) {
    Exige(l, 2, "monta DESCRICAO.json SAIDA.spr|SAIDA.xmv");
    if (Extensao(l.Posicionais[1]) == ".xmv")
        return MontaPartitura(l.Posicionais[0], l.Posicionais[1]);
    const std::string& json = l.Posicionais[0];
    QFile arquivo(QString::fromStdString(json));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroFormato(json + ": o arquivo não pode ser aberto");
    DescricaoSprite d;
    if (std::string e = LeDescricao(arquivo.readAll(), d); !e.empty())
        throw ErroFormato(json + ": " + e);
    // Image names are resolved against the description's own folder, not the working directory, so
    // an exported folder can be moved and still be built.
    const fs::path base = fs::path(json).parent_path();
    // One bitmap per frame, in the same order, since the next loop pairs them by index. A frame
    // without an image gets a bitmap of its stated size, which keeps the pairing intact.
    std::vector<TzBMP> imagens;
    imagens.reserve(d.Frames.size());
    for (const auto& f : d.Frames)
        imagens.push_back(f.Imagem.empty() ? TzBMP(f.Largura, f.Altura)
                                           : ParaIndices(CarregaPng((base / f.Imagem).string()),
                                                         d.Paleta, d.Chave));
    // The entries point into imagens, so that vector must neither grow nor go away until GravaSPR
    // has returned.
    std::vector<FrameSpr> frames;
    for (size_t i = 0; i < d.Frames.size(); ++i)
        frames.push_back(
            {d.Frames[i].Nome, &imagens[i], d.Frames[i].Retangulos, d.Frames[i].Pontos});
    try {
        GravaSPR(l.Posicionais[1], d.Nome, d.Paleta.data(), static_cast<int>(d.Paleta.size()),
                 frames);
    } catch (const ErroTiraluz& e) {
        throw ErroFormato(l.Posicionais[1] + ": " + e.what());
    }
    std::printf("%s: %zu frames\n", l.Posicionais[1].c_str(), frames.size());
    return 0;
}

// For commands that cannot work without a palette. Exporta does not use it, because there the
// option is optional.
std::vector<EntradaPaleta> PaletaDaLinha(const Linha& l) {
    const auto it = l.Opcoes.find("paleta");
    if (it == l.Opcoes.end())
        throw ErroFormato("falta --paleta (titulo, instalador ou um arquivo)");
    return PaletaPorNome(it->second);
}

// Returns -1 when no key was asked for, a value no index from 0 to 255 can have.
int Chave(const Linha& l) {
    const auto it = l.Opcoes.find("chave");
    if (it == l.Opcoes.end()) return -1;
    // stoi throws for text that is not a number and for one too large for an int; both fall
    // through to the same message as an out-of-range value such as 300.
    try {
        const int k = std::stoi(it->second);
        if (k >= 0 && k <= 255) return k;
    } catch (const std::exception&) {
    }
    throw ErroFormato("--chave precisa ser um índice de 0 a 255");
}

int Filme(const Linha& l) {
    if (l.Posicionais.size() < 2)
        throw ErroFormato("uso: tz_formatos filme SAIDA.zmv --paleta P PASTA|PNG...");
    const std::vector<EntradaPaleta> paleta = PaletaDaLinha(l);
    // The first positional is the output; the rest are the frames, in the order typed.
    std::vector<std::string> pngs(l.Posicionais.begin() + 1, l.Posicionais.end());
    std::error_code erro;
    if (pngs.size() == 1 && fs::is_directory(pngs[0], erro)) {
        // Has to be a copy: clear() destroys the string that a reference would point to, and the
        // name is still needed for the listing and the error.
        const std::string pasta = pngs[0];
        pngs.clear();
        for (const auto& e : fs::directory_iterator(pasta, erro))
            if (e.path().extension() == ".png") pngs.push_back(e.path().string());
        // A directory listing comes in no fixed order, and this order becomes that of the movie.
        // Names compare as text, so numbers need equal width: "002" sorts before "010", but "10"
        // sorts before "2".
        std::sort(pngs.begin(), pngs.end());
        if (pngs.empty()) throw ErroFormato(pasta + ": a pasta não tem imagens .png");
    }
    std::vector<TzBMP> quadros;
    // All pictures are converted and compared with the first before anything is written, so a
    // wrong size or an unreadable PNG leaves an existing output alone.
    for (const std::string& png : pngs) {
        quadros.push_back(ParaIndices(CarregaPng(png), paleta, Chave(l)));
        if (quadros.back().Width() != quadros.front().Width() ||
            quadros.back().Height() != quadros.front().Height())
            throw ErroFormato(png + ": tamanho diferente do primeiro quadro");
    }
    try {
        GravaZmv(l.Posicionais[0], quadros, paleta.data(), static_cast<int>(paleta.size()));
    } catch (const ErroTiraluz& e) {
        throw ErroFormato(l.Posicionais[0] + ": " + e.what());
    }
    std::printf("%s: %zu quadros\n", l.Posicionais[0].c_str(), quadros.size());
    return 0;
}

// The palette that maps the PNG to indices is also the one stored in the bitmap; using two
// different ones would change the colours.
int Converte(const Linha& l) {
    Exige(l, 2, "converte ENTRADA.png SAIDA.bmp --paleta P [--chave N]");
    const std::vector<EntradaPaleta> paleta = PaletaDaLinha(l);
    const TzBMP bmp = ParaIndices(CarregaPng(l.Posicionais[0]), paleta, Chave(l));
    try {
        GravaBMP(l.Posicionais[1], bmp, paleta.data(), static_cast<int>(paleta.size()));
    } catch (const ErroTiraluz& e) {
        throw ErroFormato(l.Posicionais[1] + ": " + e.what());
    }
    std::printf("%s: %d x %d\n", l.Posicionais[1].c_str(), bmp.Width(), bmp.Height());
    return 0;
}

// The folder is tested here so that a mistyped path gives a clear error rather than being passed
// on to FolhaContato.
int Contato(const Linha& l) {
    Exige(l, 2, "contato PASTA_DO_DISCO SAIDA.png");
    std::error_code erro;
    if (!fs::is_directory(l.Posicionais[0], erro))
        throw ErroFormato(l.Posicionais[0] + ": a pasta não existe");
    GravaPng(FolhaContato(l.Posicionais[0]), l.Posicionais[1]);
    std::printf("%s\n", l.Posicionais[1].c_str());
    return 0;
}

}  // namespace

// Returned rather than printed, since Executa appends it to its error messages. Keep it in step
// with the commands compared there.
std::string Uso() {
    return "uso: tz_formatos COMANDO ...\n"
           "  mostra ARQUIVO                       cabeçalho, paleta e frames (.bmp, .spr, .zmv);\n"
           "                                       canais, sprites e células (.xmv);\n"
           "                                       parágrafos e trechos com seus formatos (.rtf)\n"
           "  exporta ARQUIVO PASTA [--paleta P]   frames em PNG (e sprite.json para .spr);\n"
           "                                       partitura.json para .xmv\n"
           "  monta DESCRICAO.json SAIDA.spr       sprite a partir de PNGs e da descrição\n"
           "  monta partitura.json SAIDA.xmv       partitura a partir da descrição\n"
           "  filme SAIDA.zmv --paleta P PASTA|PNG...   filme a partir de uma sequência de PNGs\n"
           "  converte ENTRADA.png SAIDA.bmp --paleta P [--chave N]   bitmap de 8 bits\n"
           "  contato PASTA_DO_DISCO SAIDA.png     uma imagem com todos os fundos e sprites\n"
           "P: titulo, instalador, ou um arquivo .bmp, .spr ou .zmv de onde tirar a paleta\n";
}

// The return value is the handler's own result; a missing or unknown command throws instead.
int Executa(const std::vector<std::string>& argumentos) {
    if (argumentos.empty()) throw ErroFormato("falta o comando\n" + Uso());
    const std::string& comando = argumentos[0];
    // Built from the words after the command, so positional 0 is the first argument. A trailing
    // option without a value therefore fails here, before the command name is looked at.
    const Linha l = Separa({argumentos.begin() + 1, argumentos.end()});
    if (comando == "mostra") return Mostra(l);
    if (comando == "exporta") return Exporta(l);
    if (comando == "monta") return Monta(l);
    if (comando == "filme") return Filme(l);
    if (comando == "converte") return Converte(l);
    if (comando == "contato") return Contato(l);
    throw ErroFormato("comando desconhecido: " + comando + "\n" + Uso());
}

}  // namespace tz::formatos
