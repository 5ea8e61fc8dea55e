/*
 * Checks a disc folder against a list of the files the programs need, then against the disc's
 * manifest if there is one, and words the findings as Portuguese text. Verifica hands each need to
 * Uma, which finds the file and picks the check for its kind; a check returns an empty string when
 * content passes and a message otherwise. Messages gather in one list of problems, which the
 * manifest pass reads again so that it can extend an entry instead of repeating it. Resumo turns
 * the counters left by the last Verifica into the closing lines, so it makes sense after that
 * call.
 */
#include "tools/disco/VerificadorDisco.h"

#include <cstdio>
#include <fstream>

#include "base/Erros.h"
#include "engine/TzBMP.h"
#include "engine/TzFile.h"
#include "engine/TzPAL.h"
#include "engine/TzSprite.h"
#include "platform/sound/LeitorMidi.h"
#include "title/rtf/LeitorRtf.h"
#include "tools/disco/AchaArquivo.h"
#include "tools/disco/CodificadorVideo.h"
#include "tools/disco/ExameArquivos.h"
#include "tools/disco/ExameKaraoke.h"
#include "tools/disco/Manifesto.h"
#include "tools/disco/Wave.h"

namespace tz::disco {

namespace {

// Opens at the end so that the first position read is the file's size, then goes back to read it
// whole. An empty file succeeds with an empty vector, so a caller that minds emptiness must test
// for it.
bool LeBytes(const std::filesystem::path& caminho, std::vector<uint8_t>& bytes) {
    std::ifstream f(caminho, std::ios::binary | std::ios::ate);
    if (!f) return false;
    const std::streamoff tamanho = f.tellg();
    if (tamanho < 0) return false;
    bytes.resize(static_cast<size_t>(tamanho));
    f.seekg(0);
    return static_cast<bool>(f.read(reinterpret_cast<char*>(bytes.data()), tamanho));
}

std::string Tamanho(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

// The name of page n of a book whose page 00 is `primeira` (…_bg00.bmp).
std::string Pagina(const std::string& primeira, int n) {
    // Writes over the two characters before a four-character extension: with n = 7, "x_bg00.bmp"
    // becomes "x_bg07.bmp". The name must therefore end in two page digits, a dot and three
    // letters. Callers stay within 1 to 99, since a third digit would lengthen the name.
    char dois[16];
    std::snprintf(dois, sizeof dois, "%.2d", n);
    std::string s = primeira;
    s.replace(s.size() - 6, 2, dois);
    return s;
}

// A file's name as the programs find it: either slash, any case.
std::string Chave(const std::string& nome) {
    std::string s = nome;
    // Folds ASCII letters alone, so the bytes of accented letters must match exactly. For example,
    // "Sons\A.WAV" and "sons/a.wav" give the same key. Keys are for comparing; the names shown in
    // problems keep their own spelling.
    for (char& c : s) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::string ComoOsProgramas(std::string nome) {
    for (char& c : nome)
        if (c == '/') c = '\\';
    return nome;
}

}  // namespace

std::string Descreve(const Problema& p) {
    return p.Arquivo + ": " + p.Descricao + " (usado por: " + p.UsadoPor + ")";
}

std::vector<Problema> VerificadorDisco::Verifica(const std::vector<Necessidade>& necessidades) {
    // Both counters start again here, so one object can check several times without adding up the
    // runs.
    vistos_ = 0;
    doManifesto_ = 0;
    std::vector<Problema> problemas;
    for (const Necessidade& n : necessidades) Uma(n, problemas);
    // Must come after the needs: it searches the problems found so far to join a manifest
    // difference to the entry its file already has.
    ConfereManifesto(necessidades, problemas);
    return problemas;
}

void VerificadorDisco::Uma(const Necessidade& n, std::vector<Problema>& saida) {
    const auto caminho = AchaArquivo(raiz_, n.Arquivo);
    // Counted before the test for existence, so a missing file is still part of the total in the
    // summary.
    ++vistos_;
    if (!caminho) {
        saida.push_back({n.Arquivo, "não existe", n.UsadoPor});
        return;
    }
    std::string erro;
    try {
        switch (n.tipo) {
            case Necessidade::Tipo::Fundo:
                erro = Fundo(*caminho, n);
                break;
            case Necessidade::Tipo::Paginas:
                // Page 00 is judged here and the later pages in Paginas, which adds its problems
                // straight to the list. A fault of page 00 is added at the end of this method, and
                // so stands after theirs.
                erro = Fundo(*caminho, n);
                Paginas(n, saida);
                break;
            case Necessidade::Tipo::Sprite:
                erro = Sprite(*caminho, n);
                break;
            case Necessidade::Tipo::Filme:
                erro = Filme(*caminho, n);
                break;
            case Necessidade::Tipo::Som: {
                std::vector<uint8_t> b;
                InfoWave info;
                erro =
                    LeBytes(*caminho, b) ? LeWave(b.data(), b.size(), info) : "não pode ser lido";
                break;
            }
            case Necessidade::Tipo::Video:
                erro = ExaminaFilmeVideo(caminho->string(), n.Largura, n.Altura, 20.0, 40.0);
                break;
            case Necessidade::Tipo::Png: {
                std::vector<uint8_t> b;
                InfoPng info;
                // The second condition stores the examiner's message in erro before testing it. A
                // PNG that is refused keeps that message, and the size is compared just for one
                // that was accepted.
                if (!LeBytes(*caminho, b))
                    erro = "não pode ser lido";
                else if (erro = ExaminaPng(b.data(), b.size(), info);
                         erro.empty() &&
                         (info.Largura != uint32_t(n.Largura) || info.Altura != uint32_t(n.Altura)))
                    erro = "tem " + std::to_string(info.Largura) + " x " +
                           std::to_string(info.Altura) + " pixels em vez de " +
                           std::to_string(n.Largura) + " x " + std::to_string(n.Altura);
                break;
            }
            case Necessidade::Tipo::Midi: {
                std::vector<uint8_t> b;
                if (!LeBytes(*caminho, b)) {
                    erro = "não pode ser lido";
                    break;
                }
                // Both limits are themselves accepted. The message cuts the length to whole
                // seconds, so 19999 ms is refused as "19 s".
                const auto info = LeMidi(b);
                if (!info)
                    erro = "não é um arquivo MIDI inteiro";
                else if (info->DuracaoMs < 20000 || info->DuracaoMs > 300000)
                    erro = "toca " + std::to_string(info->DuracaoMs / 1000) +
                           " s (precisa de 20 s a 5 min)";
                break;
            }
            case Necessidade::Tipo::Partitura:
                erro = ExaminaPartitura(raiz_, n.Arquivo);
                break;
            case Necessidade::Tipo::Faixa: {
                std::vector<uint8_t> b;
                erro =
                    LeBytes(*caminho, b) ? ExaminaFaixa(b.data(), b.size()) : "não pode ser lido";
                break;
            }
            case Necessidade::Tipo::Rtf:
                erro = TextoRico(*caminho);
                break;
            case Necessidade::Tipo::Texto: {
                std::vector<uint8_t> b;
                // Reading an empty file counts as success, hence the separate test for no bytes.
                if (!LeBytes(*caminho, b))
                    erro = "não pode ser lido";
                else if (b.empty())
                    erro = "está vazio";
                break;
            }
        }
    } catch (const ErroTiraluz& e) {
        // An engine error becomes this file's problem, so one damaged file doesn't end the check
        // of the rest. Other kinds of exception pass through to the caller.
        erro = e.what();
    }
    if (!erro.empty()) saida.push_back({n.Arquivo, erro, n.UsadoPor});
}

// Further pages are optional, but a page that is there is shown; the screen turns only to a
// page whose file exists, so a missing page hides every page after it.
void VerificadorDisco::Paginas(const Necessidade& n, std::vector<Problema>& saida) {
    // Declared outside the loop because its final value is used below: the first page number with
    // no file, or 100 when all the pages exist.
    int i = 1;
    for (; i < 100; ++i) {
        const std::string nome = Pagina(n.Arquivo, i);
        const auto outra = AchaArquivo(raiz_, nome);
        if (!outra) break;
        ++vistos_;
        const std::string e = Fundo(*outra, n);
        if (!e.empty()) saida.push_back({nome, e, n.UsadoPor});
    }
    std::string perdidas;
    // Looks past the gap for pages that can't be reached. With pages 01, 02 and 04 on the disc, i
    // stops at 3, page 04 is listed as lost, and the problem is filed under page 03. Lost pages
    // are neither examined nor counted as seen.
    for (int j = i + 1; j < 100; ++j) {
        const std::string nome = Pagina(n.Arquivo, j);
        // With no slash in the name, find_last_of gives npos, and adding 1 wraps to 0, so the
        // whole name is kept.
        if (AchaArquivo(raiz_, nome))
            perdidas += (perdidas.empty() ? "" : ", ") + nome.substr(nome.find_last_of("\\/") + 1);
    }
    if (!perdidas.empty())
        saida.push_back(
            {Pagina(n.Arquivo, i),
             "não existe, e as páginas depois dela nunca são mostradas (" + perdidas + ")",
             n.UsadoPor});
}

void VerificadorDisco::ConfereManifesto(const std::vector<Necessidade>& necessidades,
                                        std::vector<Problema>& saida) {
    const auto caminho = AchaArquivo(raiz_, NomeManifesto);
    // A disc without a manifest is no problem in itself; the count stays 0, which Resumo words as
    // content not checked.
    if (!caminho) return;
    const std::string quem = "conferência do conteúdo do disco";
    // Who uses a file the manifest lists: the need that names it, or the book it is a page of.
    const auto usadoPor = [&](const std::string& arquivo) {
        const std::string k = Chave(arquivo);
        for (const Necessidade& n : necessidades) {
            if (Chave(n.Arquivo) == k) return n.UsadoPor;
            // Starts at page 1 because page 00 is the need's own name, compared just above. The
            // first need that matches gives the answer.
            if (n.tipo == Necessidade::Tipo::Paginas)
                for (int i = 1; i < 100; ++i)
                    if (Chave(Pagina(n.Arquivo, i)) == k) return n.UsadoPor;
        }
        return std::string("arquivo do disco listado no manifesto");
    };
    std::error_code falha;
    const uintmax_t tamanho = std::filesystem::file_size(*caminho, falha);
    std::vector<uint8_t> bytes;
    std::vector<EntradaManifesto> entradas;
    std::string erro;
    // The size is tested before reading so that a huge file is never loaded. The error flag has to
    // be tested first, because a failed file_size returns the largest possible value, which would
    // pass for a file too big.
    if (!falha && tamanho > TamanhoMaximoManifesto)
        erro = "grande demais para um manifesto";
    else if (falha || !LeBytes(*caminho, bytes))
        erro = "não pode ser lido";
    else
        erro = LeManifesto(bytes.data(), bytes.size(), entradas);
    if (!erro.empty()) {
        saida.push_back({NomeManifesto, "o manifesto está danificado: " + erro, quem});
        return;
    }
    // Counts the entries listed, whether or not their files turn out to match.
    doManifesto_ = static_cast<int>(entradas.size());
    for (const EntradaManifesto& e : entradas) {
        std::string diferenca;
        // The tests below go from the plainest difference to the finest: absent, unreadable,
        // another size, another sum. A cut file is thus reported by its byte counts, and the sum
        // is compared only when the sizes agree.
        const auto arquivo = AchaArquivo(raiz_, e.Arquivo);
        uint64_t tem = 0;
        std::string soma;
        if (!arquivo)
            diferenca = "não existe (o manifesto lista)";
        else if (!SomaDoArquivo(*arquivo, tem, soma))
            diferenca = "não pode ser lido";
        else if (tem != e.Tamanho)
            diferenca = "tem " + std::to_string(tem) + " bytes (o manifesto diz " +
                        std::to_string(e.Tamanho) + ")";
        else if (soma != e.Soma)
            diferenca = "o conteúdo difere do manifesto (SHA-256)";
        if (diferenca.empty()) continue;
        // One problem a file: what the file's own check found comes first.
        Problema* ja = nullptr;
        // Compared by key, since a need and the manifest may spell one name with other slashes or
        // case. Without a break, the last matching entry wins. The pointer stays good because
        // nothing is added to the list while it is in use.
        for (Problema& p : saida)
            if (Chave(p.Arquivo) == Chave(e.Arquivo)) ja = &p;
        // A file that is absent and already has an entry gets nothing more, as a second note of
        // its absence would say nothing new.
        if (ja == nullptr)
            saida.push_back({ComoOsProgramas(e.Arquivo), diferenca, usadoPor(e.Arquivo)});
        else if (arquivo)
            ja->Descricao += "; " + diferenca;
    }
}

std::string VerificadorDisco::Fundo(const std::filesystem::path& caminho, const Necessidade& n) {
    std::vector<uint8_t> b;
    if (!LeBytes(caminho, b)) return "não pode ser lido";
    InfoBmp info;
    // The raw bytes are examined first, which gives a precise message; the engine's own loader
    // then reads the file again, to show that the programs can load it. The palette is loaded but
    // not judged.
    if (std::string e = ExaminaBmp(b.data(), b.size(), info); !e.empty()) return e;
    TzBMP bmp;
    TzPAL paleta;
    if (!bmp.CarregaArquivo(caminho.string(), &paleta)) return "não carrega como bitmap";
    // The size must match exactly, unlike a film's frames, which may be smaller than the stage.
    if (bmp.Width() != n.Largura || bmp.Height() != n.Altura)
        return "tem " + Tamanho(bmp.Width(), bmp.Height()) + " pixels (precisa de " +
               Tamanho(n.Largura, n.Altura) + ")";
    return {};
}

std::string VerificadorDisco::Sprite(const std::filesystem::path& caminho, const Necessidade& n) {
    TzSprite sprite;
    const bool inteiro = sprite.CarregaArquivo(caminho.string());
    if (!inteiro) return "está cortado ou danificado";
    if (sprite.NumFrames() == 0) return "não é um arquivo de sprite ou não tem frames";
    // One list of frame names for each kind of fault, so that one message can name all the frames
    // that share it.
    std::string faltam, semPonto, semRetangulo, foraDoQuadro;
    const auto junta = [](std::string& lista, const std::string& nome) {
        lista += (lista.empty() ? "" : ", ") + ("\"" + nome + "\"");
    };
    for (const std::string& nome : n.Frames) {
        const T_SpriteFrame* achado = nullptr;
        for (const auto& f : sprite.Frames())
            if (f->Nome == nome) {
                achado = f.get();
                break;
            }
        if (achado == nullptr) {
            faltam += (faltam.empty() ? "" : ", ") + ("\"" + nome + "\"");
            continue;
        }
        // Rectangles are reached only past this test, so a need that asks for them must ask for
        // the point "0" as well.
        if (!n.PontoZero) continue;
        const T_SpriteFramePoint* ponto = nullptr;
        for (const auto& p : achado->Points)
            if (p.Nome == "0" && ponto == nullptr) ponto = &p;
        if (ponto == nullptr) junta(semPonto, nome);
        if (!n.Retangulos) continue;
        // A collision is only as good as the rectangles: none never collides, and one outside
        // the picture hits where nothing is seen.
        const int32_t w = achado->bmp->Width(), h = achado->bmp->Height();
        // The far edges count as inside: in a picture 40 wide, a point at X = 40 or a rectangle
        // ending at 40 passes, and 41 doesn't. A rectangle from 10 to 10 has no area and is put in
        // the same list.
        bool fora = ponto != nullptr && (ponto->Ponto.X < 0 || ponto->Ponto.X > w ||
                                         ponto->Ponto.Y < 0 || ponto->Ponto.Y > h);
        for (const auto& r : achado->Rects)
            fora = fora || r.Rect.Left < 0 || r.Rect.Top < 0 || r.Rect.Right > w ||
                   r.Rect.Bottom > h || r.Rect.Left >= r.Rect.Right || r.Rect.Top >= r.Rect.Bottom;
        if (achado->Rects.empty()) junta(semRetangulo, nome);
        if (fora) junta(foraDoQuadro, nome);
    }
    // Just the first kind of fault found is returned, so the others show up once the earlier ones
    // are mended.
    if (!faltam.empty()) return "faltam os frames " + faltam;
    if (!semPonto.empty()) return "os frames " + semPonto + " não têm o ponto \"0\"";
    if (!semRetangulo.empty())
        return "os frames " + semRetangulo + " não têm retângulos de colisão";
    if (!foraDoQuadro.empty())
        return "os frames " + foraDoQuadro +
               " têm o ponto \"0\" ou um retângulo de colisão fora da imagem ou vazio";
    return {};
}

namespace {

// Counts what the reader gives of a text: the characters of its runs, its pictures.
class ContaTexto : public rtf::TConstrutorRtf {
  public:
    void Paragrafo(const rtf::TParagrafoRtf&) override {}
    void Texto(std::string_view utf8, const rtf::TCaractereRtf&) override {
        // Counts bytes, so an accented letter in UTF-8 adds two; the caller asks only whether the
        // total is zero. Spaces don't count, so a text of blanks is the same as none.
        for (char c : utf8) Letras += c != ' ';
    }
    void QuebraLinha() override {}
    void Tabulacao(const rtf::TCaractereRtf&) override {}
    // Pictures add nothing, so a file holding a picture and no words is reported as having no
    // text.
    void Figura(const rtf::TFiguraRtf&) override {}
    size_t Letras = 0;
};

}  // namespace

// The reader never fails: what it had to mend is a fault of the file, which the print form
// would show mended, or not at all.
std::string VerificadorDisco::TextoRico(const std::filesystem::path& caminho) {
    std::vector<uint8_t> b;
    if (!LeBytes(caminho, b)) return "não pode ser lido";
    ContaTexto conta;
    const rtf::TResultadoRtf r = rtf::LeRtf(b.data(), b.size(), conta);
    // The total may be above zero with no message kept, so the list is tested before its first
    // message is taken.
    if (r.TotalAvisos > 0)
        return "o leitor de textos acusa " + std::to_string(r.TotalAvisos) +
               (r.TotalAvisos == 1 ? " falha" : " falhas") +
               (r.Avisos.empty() ? std::string() : ": " + r.Avisos.front());
    if (conta.Letras == 0) return "não tem texto";
    return {};
}

std::string VerificadorDisco::Filme(const std::filesystem::path& caminho, const Necessidade& n) {
    std::vector<uint8_t> b;
    if (!LeBytes(caminho, b)) return "não pode ser lido";
    InfoZmv info;
    if (std::string e = ExaminaZmv(b.data(), b.size(), info); !e.empty()) return e;
    // The need's size is an upper limit here: smaller frames are accepted.
    if (info.Largura > static_cast<uint32_t>(n.Largura) ||
        info.Altura > static_cast<uint32_t>(n.Altura))
        return "tem quadros de " +
               Tamanho(static_cast<int>(info.Largura), static_cast<int>(info.Altura)) +
               " (o palco tem " + Tamanho(n.Largura, n.Altura) + ")";
    TzFile filme;
    if (!filme.Abre(caminho.string())) return "não abre como filme";
    return {};
}

std::string Resumo(const VerificadorDisco& v, size_t problemas) {
    const std::string vistos = std::to_string(v.ArquivosVistos());
    std::string r;
    if (v.ArquivosDoManifesto() > 0)
        r = "Manifesto: " + std::to_string(v.ArquivosDoManifesto()) +
            " arquivos conferidos pelo tamanho e pelo SHA-256.\n";
    else
        r = "O disco não tem manifesto: o conteúdo dos arquivos não foi conferido.\n";
    // The manifest line comes first in each outcome. For 3 problems in 120 files, the second line
    // reads "3 problema(s) em 120 arquivos verificados."
    if (problemas > 0)
        return r + std::to_string(problemas) + " problema(s) em " + vistos +
               " arquivos verificados.\n";
    // Without manifest entries the disc isn't called complete, even with no problems: the needs
    // alone can't show that the contents are the right ones.
    if (v.ArquivosDoManifesto() == 0)
        return r + "Nenhum problema nos " + vistos +
               " arquivos verificados, mas sem o manifesto não se sabe se o disco está completo.\n";
    return r + "Disco completo: " + vistos + " arquivos verificados, nenhum problema.\n";
}

}  // namespace tz::disco
