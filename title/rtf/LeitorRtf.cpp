#include "title/rtf/LeitorRtf.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <unordered_map>

namespace tz::rtf {

namespace {

// Bounds that no text of a word processor reaches; past them the input is broken and the
// reader keeps its memory and time in check instead of following it.
constexpr size_t MaxAvisos = 24;
constexpr size_t MaxProfundidade = 1000;
constexpr size_t MaxFontes = 1000;
constexpr int32_t MaxCores = 1000;
constexpr size_t MaxNomeFonte = 128;
constexpr int32_t MaxTwips = 31680;  // 22 inches, more than any page
constexpr int64_t MaxPixelsFigura = 4096 * 4096;

// The characters of the bytes 0x80 to 0x9F in Windows-1252; every other byte is the character
// of its value (the five bytes the code page leaves undefined as the controls of that value).
constexpr std::array<char16_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Lists of the time set their bullets in a symbol font; these are the characters they used.
char32_t DeSimbolo(uint8_t b, bool wingdings) {
    if (!wingdings) {
        switch (b) {
            case 0xB7:
                return 0x2022;  // bullet
            case 0xA8:
                return 0x2663;
            case 0xA9:
                return 0x2666;
            case 0xAA:
                return 0x2665;
            case 0xAB:
                return 0x2660;
            case 0xAE:
                return 0x2192;
            case 0xB0:
                return 0x00B0;
            case 0xD7:
                return 0x22C5;
            case 0xE0:
                return 0x25CA;
            default:
                return 0;
        }
    }
    switch (b) {
        case 0x6C:
            return 0x25CF;  // large dot
        case 0x6E:
            return 0x25A0;
        case 0x71:
            return 0x2751;
        case 0x75:
            return 0x25C6;
        case 0x76:
            return 0x2756;
        case 0x9F:
            return 0x2022;
        case 0xA7:
            return 0x25AA;  // small square
        case 0xA8:
            return 0x25FB;
        case 0xD8:
            return 0x27A2;  // arrowhead
        case 0xFC:
            return 0x2713;  // tick
        default:
            return 0;
    }
}

// Surrogates are no characters; they come out as the replacement character.
size_t CodificaUtf8(char32_t c, char* s) {
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
        s[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        s[0] = static_cast<char>(0xC0 | (c >> 6));
        s[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        s[0] = static_cast<char>(0xE0 | (c >> 12));
        s[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    s[0] = static_cast<char>(0xF0 | (c >> 18));
    s[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

bool Letra(uint8_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Digito(uint8_t c) {
    return c >= '0' && c <= '9';
}
bool Espaco(uint8_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

int Hex(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Be32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// The DIB's header checked against its bytes: the offset of its pixels (from the start of the
// header) and its size; false when it does not describe a bitmap the bytes hold.
bool ExaminaDib(const std::vector<uint8_t>& d, uint32_t& inicioPixels, int32_t& largura,
                int32_t& altura) {
    if (d.size() < 40) return false;
    const uint32_t tamCabecalho = Le32(d.data());
    if (tamCabecalho < 40 || tamCabecalho > d.size()) return false;
    const auto w = static_cast<int32_t>(Le32(d.data() + 4));
    const auto h = static_cast<int32_t>(Le32(d.data() + 8));
    const uint16_t planos = Le16(d.data() + 12);
    const uint16_t bits = Le16(d.data() + 14);
    const uint32_t compressao = Le32(d.data() + 16);
    const uint32_t coresUsadas = Le32(d.data() + 32);
    if (planos != 1 || w <= 0 || h == 0 || h == std::numeric_limits<int32_t>::min()) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const int64_t alturaAbs = h < 0 ? -static_cast<int64_t>(h) : h;
    if (static_cast<int64_t>(w) * alturaAbs > MaxPixelsFigura) return false;
    uint64_t cores = coresUsadas;
    if (bits <= 8) {
        if (cores == 0) cores = 1u << bits;
        if (cores > (1u << bits)) return false;
    } else if (cores > 256) {
        return false;
    }
    uint64_t inicio = tamCabecalho + cores * 4;
    if (compressao == 3 && tamCabecalho == 40) inicio += 12;  // the three colour masks
    if (compressao > 3 || inicio > d.size()) return false;
    if (compressao == 0 || compressao == 3) {
        const uint64_t linha = ((static_cast<uint64_t>(w) * bits + 31) / 32) * 4;
        if (linha * static_cast<uint64_t>(alturaAbs) > d.size() - inicio) return false;
    } else if ((compressao == 1 && bits != 8) || (compressao == 2 && bits != 4) || h < 0) {
        return false;
    }
    inicioPixels = static_cast<uint32_t>(inicio);
    largura = w;
    altura = static_cast<int32_t>(alturaAbs);
    return true;
}

// The picture's own size from its header; false when the bytes are not that kind of picture.
bool TamanhoFigura(TTipoFigura tipo, const std::vector<uint8_t>& b, int32_t& w, int32_t& h) {
    int64_t largura = 0, altura = 0;
    if (tipo == TTipoFigura::Png) {
        static constexpr uint8_t Assinatura[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        if (b.size() < 24 || !std::equal(Assinatura, Assinatura + 8, b.begin()) ||
            !std::equal(b.begin() + 12, b.begin() + 16, "IHDR"))
            return false;
        largura = Be32(b.data() + 16);
        altura = Be32(b.data() + 20);
    } else if (tipo == TTipoFigura::Jpeg) {
        if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
        // The frame header, past the segments before it.
        size_t i = 2;
        while (i + 4 <= b.size() && largura == 0) {
            if (b[i] != 0xFF) return false;
            const uint8_t marca = b[i + 1];
            if (marca == 0xFF) {
                ++i;
                continue;
            }
            const size_t comprimento = (b[i + 2] << 8) | b[i + 3];
            if (comprimento < 2) return false;
            const bool quadro =
                marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
            if (quadro) {
                if (i + 9 > b.size()) return false;
                altura = (b[i + 5] << 8) | b[i + 6];
                largura = (b[i + 7] << 8) | b[i + 8];
                if (largura == 0) return false;
            }
            i += 2 + comprimento;
        }
    } else {
        uint32_t inicio = 0;
        int32_t lw = 0, lh = 0;
        if (!ExaminaDib(b, inicio, lw, lh)) return false;
        largura = lw;
        altura = lh;
    }
    // A PNG's sides are 32 bits each; no side of a picture we keep is longer than 65535.
    if (largura <= 0 || altura <= 0 || largura > 65535 || altura > 65535 ||
        largura * altura > MaxPixelsFigura)
        return false;
    w = static_cast<int32_t>(largura);
    h = static_cast<int32_t>(altura);
    return true;
}

enum class Destino : uint8_t { Texto, TabelaFontes, TabelaCores, Figura };

enum class Palavra : uint8_t {
    Desconhecida,
    // Destinations
    Rtf,
    TabelaFontes,
    TabelaCores,
    Figura,
    Ler,
    Pular,
    // Document
    Ansi,
    Ansicpg,
    Mac,
    Pc,
    Pca,
    Deff,
    // Font table
    F,
    Fnil,
    Froman,
    Fswiss,
    Fmodern,
    Fscript,
    Fdecor,
    Ftech,
    Fbidi,
    Fcharset,
    // Colour table
    Red,
    Green,
    Blue,
    // Characters
    Fs,
    Cf,
    Cb,
    B,
    I,
    Ul,
    Ulnone,
    Strike,
    Plain,
    Uc,
    U,
    // Paragraphs
    Pard,
    Par,
    Line,
    Tab,
    Cell,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    // Special characters
    Emdash,
    Endash,
    Bullet,
    Lquote,
    Rquote,
    Ldblquote,
    Rdblquote,
    Emspace,
    Enspace,
    // Pictures
    Pngblip,
    Jpegblip,
    Dibitmap,
    OutraFigura,
    Picw,
    Pich,
    Picwgoal,
    Pichgoal,
    Picscalex,
    Picscaley,
    Bin,
};

const std::unordered_map<std::string_view, Palavra>& Palavras() {
    static const std::unordered_map<std::string_view, Palavra> tabela = [] {
        std::unordered_map<std::string_view, Palavra> t = {
            {"rtf", Palavra::Rtf},
            {"fonttbl", Palavra::TabelaFontes},
            {"colortbl", Palavra::TabelaCores},
            {"pict", Palavra::Figura},
            {"ansi", Palavra::Ansi},
            {"ansicpg", Palavra::Ansicpg},
            {"mac", Palavra::Mac},
            {"pc", Palavra::Pc},
            {"pca", Palavra::Pca},
            {"deff", Palavra::Deff},
            {"f", Palavra::F},
            {"fnil", Palavra::Fnil},
            {"froman", Palavra::Froman},
            {"fswiss", Palavra::Fswiss},
            {"fmodern", Palavra::Fmodern},
            {"fscript", Palavra::Fscript},
            {"fdecor", Palavra::Fdecor},
            {"ftech", Palavra::Ftech},
            {"fbidi", Palavra::Fbidi},
            {"fcharset", Palavra::Fcharset},
            {"red", Palavra::Red},
            {"green", Palavra::Green},
            {"blue", Palavra::Blue},
            {"fs", Palavra::Fs},
            {"cf", Palavra::Cf},
            {"cb", Palavra::Cb},
            {"highlight", Palavra::Cb},
            {"b", Palavra::B},
            {"i", Palavra::I},
            {"ul", Palavra::Ul},
            {"ulnone", Palavra::Ulnone},
            {"strike", Palavra::Strike},
            {"striked", Palavra::Strike},
            {"plain", Palavra::Plain},
            {"uc", Palavra::Uc},
            {"u", Palavra::U},
            {"pard", Palavra::Pard},
            {"par", Palavra::Par},
            {"sect", Palavra::Par},
            {"page", Palavra::Par},
            {"row", Palavra::Par},
            {"line", Palavra::Line},
            {"tab", Palavra::Tab},
            {"cell", Palavra::Cell},
            {"ql", Palavra::Ql},
            {"qc", Palavra::Qc},
            {"qr", Palavra::Qr},
            {"qj", Palavra::Qj},
            {"li", Palavra::Li},
            {"ri", Palavra::Ri},
            {"fi", Palavra::Fi},
            {"sb", Palavra::Sb},
            {"sa", Palavra::Sa},
            {"emdash", Palavra::Emdash},
            {"endash", Palavra::Endash},
            {"bullet", Palavra::Bullet},
            {"lquote", Palavra::Lquote},
            {"rquote", Palavra::Rquote},
            {"ldblquote", Palavra::Ldblquote},
            {"rdblquote", Palavra::Rdblquote},
            {"emspace", Palavra::Emspace},
            {"enspace", Palavra::Enspace},
            {"pngblip", Palavra::Pngblip},
            {"jpegblip", Palavra::Jpegblip},
            {"dibitmap", Palavra::Dibitmap},
            {"picw", Palavra::Picw},
            {"pich", Palavra::Pich},
            {"picwgoal", Palavra::Picwgoal},
            {"pichgoal", Palavra::Pichgoal},
            {"picscalex", Palavra::Picscalex},
            {"picscaley", Palavra::Picscaley},
            {"bin", Palavra::Bin},
        };
        // Underlines of every kind are underlines.
        for (std::string_view u :
             {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulth", "ulw", "ulwave", "ulhwave",
              "ululdbwave", "ulthd", "ulthdash", "ulldash", "ulthldash", "ulthdashd", "ulthdashdd"})
            t.emplace(u, Palavra::Ul);
        // Pictures we do not draw: metafiles, device bitmaps, other systems' pictures.
        for (std::string_view o : {"wmetafile", "emfblip", "macpict", "pmmetafile", "wbitmap"})
            t.emplace(o, Palavra::OutraFigura);
        // Destinations whose text is the document's: bullets and numbers as written, field
        // results, the pictures of newer writers, embedded objects' results.
        for (std::string_view l :
             {"pntext", "listtext", "fldrslt", "field", "shppict", "result", "object", "upr"})
            t.emplace(l, Palavra::Ler);
        // Destinations whose text is not shown: the older writers did not mark them with \*.
        for (std::string_view p : {"stylesheet",   "info",      "header",
                                   "headerl",      "headerr",   "headerf",
                                   "footer",       "footerl",   "footerr",
                                   "footerf",      "footnote",  "annotation",
                                   "atnid",        "atnauthor", "pn",
                                   "pnseclvl",     "objdata",   "fldinst",
                                   "xe",           "tc",        "txe",
                                   "rxe",          "comment",   "title",
                                   "subject",      "author",    "operator",
                                   "keywords",     "doccomm",   "creatim",
                                   "revtim",       "printim",   "buptim",
                                   "private",      "ftnsep",    "ftnsepc",
                                   "ftncn",        "aftnsep",   "aftnsepc",
                                   "aftncn",       "listtable", "listoverridetable",
                                   "rsidtbl",      "revtbl",    "filetbl",
                                   "generator",    "themedata", "colorschememapping",
                                   "latentstyles", "datastore", "xmlnstbl",
                                   "bkmkstart",    "bkmkend",   "pgdsctbl",
                                   "userprops",    "docvar",    "nonshppict",
                                   "shpinst",      "sp",        "sn",
                                   "sv",           "blipuid",   "picprop",
                                   "mmathPr",      "template",  "falt",
                                   "panose",       "fontemb",   "fontfile",
                                   "objclass",     "objname",   "background",
                                   "pnseclvl",     "pntxta",    "pntxtb"})
            t.emplace(p, Palavra::Pular);
        return t;
    }();
    return tabela;
}

constexpr int32_t FonteDoDocumento = std::numeric_limits<int32_t>::min();

// Kept small: every run of a paragraph holds one.
struct Caractere {
    int32_t Fonte = FonteDoDocumento;  // the font's number in the table
    int16_t MeiosPontos = 24;
    // Indices into the colour table; 0 and missing entries are automatic.
    int16_t Cor = 0;
    int16_t Fundo = 0;
    bool Negrito : 1 = false;
    bool Italico : 1 = false;
    bool Sublinhado : 1 = false;
    bool Tachado : 1 = false;
    friend bool operator==(const Caractere&, const Caractere&) = default;
};
static_assert(sizeof(Caractere) <= 12);

struct Estado {
    Destino Dest = Destino::Texto;
    int32_t Uc = 1;
    Caractere Car;
    TParagrafoRtf Par;
};

struct Fonte {
    std::string Nome;
    TFamiliaFonte Familia = TFamiliaFonte::Nenhuma;
    bool Simbolo = false;
    bool Wingdings = false;
    bool NomeFechado = false;
};

// A run of the paragraph being read: bytes of texto_ in one format. Tabs, line breaks and
// pictures are kept in the text as the controls '\t', '\n' and 0x01, which the text of the
// file never yields.
struct Trecho {
    uint32_t Inicio = 0;
    uint32_t Fim = 0;
    Caractere Car;
};
constexpr char MarcaFigura = '\x01';

int32_t Limita(int32_t v, int32_t minimo, int32_t maximo) {
    return std::clamp(v, minimo, maximo);
}

class Leitor {
  public:
    Leitor(const uint8_t* dados, size_t tamanho, TConstrutorRtf& c)
        : p_(dados), fim_(dados + tamanho), inicio_(dados), construtor_(c) {
        pilha_.reserve(16);
    }

    TResultadoRtf Le();

  private:
    void Aviso(std::string texto) {
        ++resultado_.TotalAvisos;
        if (resultado_.Avisos.size() < MaxAvisos) resultado_.Avisos.push_back(std::move(texto));
    }
    size_t Posicao() const { return static_cast<size_t>(p_ - inicio_); }
    Estado& Atual() { return pilha_.empty() ? base_ : pilha_.back(); }

    void AbreGrupo();
    void FechaGrupo();
    void Controle();
    void Executa(std::string_view nome, bool temParametro, int32_t parametro);
    void FechaFonte();
    void Bin(int32_t n);
    void Byte(uint8_t b);
    void Caractere32(char32_t c);
    void TextoSimples();
    void DadosFigura();
    void PoeTexto(std::string_view s);
    void PoeMarca(char marca);
    void FimParagrafo(const TParagrafoRtf& formato);
    void ComecaFigura();
    void TerminaFigura();
    TCaractereRtf Resolve(const Caractere& c) const;
    const Fonte* FonteDe(int32_t numero) const;

    const uint8_t* p_;
    const uint8_t* fim_;
    const uint8_t* inicio_;
    TConstrutorRtf& construtor_;
    TResultadoRtf resultado_;

    Estado base_;
    std::vector<Estado> pilha_;
    // Skipped groups: their depth, and whether the outermost of them has a state on the stack.
    size_t pular_ = 0;
    bool pularComEstado_ = false;
    // Fallback characters after \u still to be dropped.
    int32_t fallback_ = 0;
    bool asterisco_ = false;
    bool raizAberta_ = false;
    bool avisouCodigo_ = false;
    bool avisouHex_ = false;
    bool avisouProfundidade_ = false;
    bool avisouFontes_ = false;
    bool avisouCores_ = false;
    char16_t alta_ = 0;  // a high surrogate waiting for its pair

    int32_t fontePadrao_ = 0;
    std::unordered_map<int32_t, Fonte> fontes_;
    int32_t fonteDefinida_ = FonteDoDocumento;
    size_t profundidadeFonte_ = 0;
    std::vector<std::optional<TCorRtf>> cores_;
    TCorRtf corDefinida_;
    bool corTemValor_ = false;

    std::string texto_;
    // The paragraph's format where its last text was, for a paragraph the file does not end.
    TParagrafoRtf parUltimo_;
    std::vector<Trecho> trechos_;
    std::vector<TFiguraRtf> figuras_;

    // The picture being read.
    bool figuraAberta_ = false;
    bool figuraMostravel_ = false;
    TFiguraRtf figura_;
    int32_t meioByte_ = -1;
    int32_t goalW_ = 0, goalH_ = 0, escalaX_ = 100, escalaY_ = 100;
};

TResultadoRtf Leitor::Le() {
    {
        const uint8_t* q = p_;
        while (q < fim_ && Espaco(*q)) ++q;
        static constexpr std::string_view Inicio = "{\\rtf";
        resultado_.Cabecalho = static_cast<size_t>(fim_ - q) >= Inicio.size() &&
                               std::equal(Inicio.begin(), Inicio.end(), q);
        if (!resultado_.Cabecalho)
            Aviso("o arquivo não começa com {\\rtf: lido como texto rico assim mesmo");
    }
    while (p_ < fim_) {
        const uint8_t c = *p_;
        if (c == '{') {
            ++p_;
            AbreGrupo();
        } else if (c == '}') {
            ++p_;
            FechaGrupo();
            if (raizAberta_ && pilha_.empty() && pular_ == 0) {
                // The document's group has closed; anything but spaces after it is read on.
                const uint8_t* q = p_;
                while (q < fim_ && (Espaco(*q) || *q == 0)) ++q;
                if (q == fim_) {
                    p_ = fim_;
                    break;
                }
                Aviso("há texto depois do fim do documento (byte " + std::to_string(Posicao()) +
                      "): lido como parte dele");
                raizAberta_ = false;
            }
        } else if (c == '\\') {
            ++p_;
            Controle();
        } else if (pular_ > 0) {
            while (p_ < fim_ && *p_ != '{' && *p_ != '}' && *p_ != '\\') ++p_;
        } else if (Atual().Dest == Destino::Figura) {
            DadosFigura();
        } else {
            TextoSimples();
        }
    }
    if (figuraAberta_) {
        Aviso("o arquivo termina dentro de uma figura");
        TerminaFigura();
    }
    const size_t abertos = pilha_.size() + pular_;
    if (abertos > 0)
        Aviso("o arquivo termina com " + std::to_string(abertos) + " grupo(s) sem '}'");
    if (!texto_.empty()) FimParagrafo(parUltimo_);
    return std::move(resultado_);
}

void Leitor::AbreGrupo() {
    fallback_ = 0;
    asterisco_ = false;
    if (pular_ > 0) {
        ++pular_;
        return;
    }
    if (pilha_.size() >= MaxProfundidade) {
        if (!avisouProfundidade_)
            Aviso("grupos aninhados a mais de " + std::to_string(MaxProfundidade) +
                  " níveis (byte " + std::to_string(Posicao()) + "): o que está abaixo foi pulado");
        avisouProfundidade_ = true;
        pular_ = 1;
        pularComEstado_ = false;
        return;
    }
    pilha_.push_back(Atual());
}

void Leitor::FechaGrupo() {
    fallback_ = 0;
    asterisco_ = false;
    if (pular_ > 0) {
        if (--pular_ > 0 || !pularComEstado_) return;
    }
    if (pilha_.empty()) {
        Aviso("uma '}' sem '{' no byte " + std::to_string(Posicao() - 1) + " foi ignorada");
        return;
    }
    const Destino antes = pilha_.back().Dest;
    pilha_.pop_back();
    const Destino depois = Atual().Dest;
    if (fonteDefinida_ != FonteDoDocumento && pilha_.size() < profundidadeFonte_) FechaFonte();
    if (antes == Destino::Figura && depois != Destino::Figura) TerminaFigura();
}

void Leitor::Controle() {
    if (p_ >= fim_) {
        Aviso("o arquivo termina numa '\\'");
        return;
    }
    const uint8_t c = *p_;
    if (Letra(c)) {
        const uint8_t* q = p_;
        while (q < fim_ && Letra(*q)) ++q;
        // A control word has at most 32 letters; longer ones are no word we know.
        const std::string_view nome(reinterpret_cast<const char*>(p_),
                                    std::min<size_t>(static_cast<size_t>(q - p_), 33));
        bool negativo = false;
        if (q < fim_ && *q == '-' && q + 1 < fim_ && Digito(q[1])) {
            negativo = true;
            ++q;
        }
        bool temParametro = false;
        int64_t valor = 0;
        while (q < fim_ && Digito(*q)) {
            temParametro = true;
            if (valor <= std::numeric_limits<int32_t>::max()) valor = valor * 10 + (*q - '0');
            ++q;
        }
        if (negativo) valor = -valor;
        valor = std::clamp<int64_t>(valor, std::numeric_limits<int32_t>::min() + 1,
                                    std::numeric_limits<int32_t>::max());
        if (q < fim_ && *q == ' ') ++q;
        p_ = q;
        Executa(nome, temParametro, static_cast<int32_t>(valor));
        return;
    }
    ++p_;
    if (c == '\'') {
        const bool inteiro = fim_ - p_ >= 2;
        const int alto = inteiro ? Hex(p_[0]) : -1;
        const int baixo = inteiro ? Hex(p_[1]) : -1;
        if (!inteiro) {
            Aviso("o arquivo termina num \\'");
            p_ = fim_;
            return;
        }
        if (alto < 0 || baixo < 0) {
            if (!avisouHex_)
                Aviso("\\' sem dois algarismos hexadecimais no byte " +
                      std::to_string(Posicao() - 2) + ": ignorado");
            avisouHex_ = true;
            return;
        }
        p_ += 2;
        if (pular_ > 0) return;
        if (fallback_ > 0) {
            --fallback_;
            return;
        }
        Byte(static_cast<uint8_t>(alto * 16 + baixo));
        return;
    }
    if (c == '*') {
        asterisco_ = true;
        return;
    }
    if (pular_ > 0) return;
    if (fallback_ > 0) {
        --fallback_;
        return;
    }
    switch (c) {
        case '\\':
        case '{':
        case '}':
            Byte(c);
            break;
        case '~':
            Caractere32(0x00A0);
            break;
        case '-':
            Caractere32(0x00AD);
            break;
        case '_':
            Caractere32(0x2011);
            break;
        case '\r':
        case '\n':
            Executa("par", false, 0);
            break;
        case '\t':
            Executa("tab", false, 0);
            break;
        default:
            break;  // \| \: and the like: formula and index marks, nothing to show
    }
}

void Leitor::Executa(std::string_view nome, bool temParametro, int32_t n) {
    const auto& tabela = Palavras();
    const auto it = tabela.find(nome);
    const Palavra w = it == tabela.end() ? Palavra::Desconhecida : it->second;
    const bool asterisco = asterisco_;
    asterisco_ = false;
    if (w == Palavra::Bin) {
        Bin(temParametro ? n : 0);
        return;
    }
    if (pular_ > 0) return;
    if (fallback_ > 0) {
        --fallback_;
        return;
    }
    // A destination marked with \* that we do not read is skipped with all it holds.
    const bool destinoLido = w == Palavra::Ler || w == Palavra::TabelaFontes ||
                             w == Palavra::TabelaCores || w == Palavra::Figura;
    if ((asterisco && !destinoLido) || w == Palavra::Pular) {
        if (!pilha_.empty()) {
            pular_ = 1;
            pularComEstado_ = true;
        }
        return;
    }
    Estado& e = Atual();
    Caractere& car = e.Car;
    TParagrafoRtf& par = e.Par;
    const bool liga = !temParametro || n != 0;
    const int32_t twips = Limita(n, -MaxTwips, MaxTwips);
    switch (w) {
        case Palavra::Desconhecida:
        case Palavra::Ler:
        case Palavra::Pular:
        case Palavra::Bin:
            break;
        case Palavra::Rtf:
            raizAberta_ = true;
            break;
        case Palavra::TabelaFontes:
            e.Dest = Destino::TabelaFontes;
            break;
        case Palavra::TabelaCores:
            e.Dest = Destino::TabelaCores;
            corTemValor_ = false;
            corDefinida_ = {};
            break;
        case Palavra::Figura:
            if (e.Dest != Destino::Texto) {
                pular_ = pilha_.empty() ? 0 : 1;
                pularComEstado_ = true;
                break;
            }
            e.Dest = Destino::Figura;
            ComecaFigura();
            break;
        case Palavra::Ansi:
            break;
        case Palavra::Ansicpg:
            if (n != 1252 && !avisouCodigo_) {
                Aviso("código de página " + std::to_string(n) + " lido como Windows-1252");
                avisouCodigo_ = true;
            }
            break;
        case Palavra::Mac:
        case Palavra::Pc:
        case Palavra::Pca:
            if (!avisouCodigo_) {
                Aviso("\\" + std::string(nome) + ": código de página lido como Windows-1252");
                avisouCodigo_ = true;
            }
            break;
        case Palavra::Deff:
            fontePadrao_ = n;
            break;
        case Palavra::F:
            if (e.Dest == Destino::TabelaFontes) {
                if (fontes_.size() >= MaxFontes && !fontes_.count(n)) {
                    if (fonteDefinida_ != FonteDoDocumento) FechaFonte();
                    if (!avisouFontes_)
                        Aviso("a tabela tem mais de " + std::to_string(MaxFontes) +
                              " fontes: as outras foram ignoradas");
                    avisouFontes_ = true;
                    break;
                }
                if (fonteDefinida_ != FonteDoDocumento) FechaFonte();
                fontes_[n] = Fonte{};
                fonteDefinida_ = n;
                profundidadeFonte_ = pilha_.size();
            } else {
                car.Fonte = n;
            }
            break;
        case Palavra::Fnil:
        case Palavra::Froman:
        case Palavra::Fswiss:
        case Palavra::Fmodern:
        case Palavra::Fscript:
        case Palavra::Fdecor:
        case Palavra::Ftech:
        case Palavra::Fbidi:
            if (e.Dest == Destino::TabelaFontes && fonteDefinida_ != FonteDoDocumento) {
                static constexpr TFamiliaFonte Familias[] = {
                    TFamiliaFonte::Nenhuma, TFamiliaFonte::Romana,     TFamiliaFonte::Suica,
                    TFamiliaFonte::Moderna, TFamiliaFonte::Manuscrita, TFamiliaFonte::Decorativa,
                    TFamiliaFonte::Tecnica, TFamiliaFonte::Nenhuma};
                fontes_[fonteDefinida_].Familia =
                    Familias[static_cast<int>(w) - static_cast<int>(Palavra::Fnil)];
            }
            break;
        case Palavra::Fcharset:
            if (e.Dest == Destino::TabelaFontes && fonteDefinida_ != FonteDoDocumento)
                fontes_[fonteDefinida_].Simbolo = n == 2;
            break;
        case Palavra::Red:
        case Palavra::Green:
        case Palavra::Blue:
            if (e.Dest == Destino::TabelaCores) {
                const auto v = static_cast<uint8_t>(Limita(n, 0, 255));
                (w == Palavra::Red     ? corDefinida_.Vermelho
                 : w == Palavra::Green ? corDefinida_.Verde
                                       : corDefinida_.Azul) = v;
                corTemValor_ = true;
            }
            break;
        case Palavra::Fs:
            car.MeiosPontos = static_cast<int16_t>(n > 0 ? Limita(n, 2, 3276) : 24);
            break;
        case Palavra::Cf:
            car.Cor = static_cast<int16_t>(Limita(n, 0, MaxCores));
            break;
        case Palavra::Cb:
            car.Fundo = static_cast<int16_t>(Limita(n, 0, MaxCores));
            break;
        case Palavra::B:
            car.Negrito = liga;
            break;
        case Palavra::I:
            car.Italico = liga;
            break;
        case Palavra::Ul:
            car.Sublinhado = liga;
            break;
        case Palavra::Ulnone:
            car.Sublinhado = false;
            break;
        case Palavra::Strike:
            car.Tachado = liga;
            break;
        case Palavra::Plain:
            car = Caractere{};
            break;
        case Palavra::Uc:
            e.Uc = std::max(n, 0);
            break;
        case Palavra::U: {
            int32_t v = n;
            if (v < 0) v += 65536;
            if (v >= 0xD800 && v <= 0xDBFF) {
                alta_ = static_cast<char16_t>(v);
            } else if (v >= 0xDC00 && v <= 0xDFFF) {
                if (alta_ != 0) Caractere32(0x10000 + ((alta_ - 0xD800) << 10) + (v - 0xDC00));
                alta_ = 0;
            } else if (v >= 0 && v <= 0x10FFFF) {
                Caractere32(static_cast<char32_t>(v));
            }
            fallback_ = e.Uc;
            break;
        }
        case Palavra::Pard:
            par = TParagrafoRtf{};
            break;
        case Palavra::Par:
            if (e.Dest == Destino::Texto) FimParagrafo(e.Par);
            break;
        case Palavra::Line:
            PoeMarca('\n');
            break;
        case Palavra::Tab:
        case Palavra::Cell:
            PoeMarca('\t');
            break;
        case Palavra::Ql:
            par.Alinhamento = TAlinhamento::Esquerda;
            break;
        case Palavra::Qc:
            par.Alinhamento = TAlinhamento::Centro;
            break;
        case Palavra::Qr:
            par.Alinhamento = TAlinhamento::Direita;
            break;
        case Palavra::Qj:
            par.Alinhamento = TAlinhamento::Justificado;
            break;
        case Palavra::Li:
            par.RecuoEsquerdo = twips;
            break;
        case Palavra::Ri:
            par.RecuoDireito = twips;
            break;
        case Palavra::Fi:
            par.RecuoPrimeiraLinha = twips;
            break;
        case Palavra::Sb:
            par.EspacoAntes = std::max(twips, 0);
            break;
        case Palavra::Sa:
            par.EspacoDepois = std::max(twips, 0);
            break;
        case Palavra::Emdash:
            Caractere32(0x2014);
            break;
        case Palavra::Endash:
            Caractere32(0x2013);
            break;
        case Palavra::Bullet:
            Caractere32(0x2022);
            break;
        case Palavra::Lquote:
            Caractere32(0x2018);
            break;
        case Palavra::Rquote:
            Caractere32(0x2019);
            break;
        case Palavra::Ldblquote:
            Caractere32(0x201C);
            break;
        case Palavra::Rdblquote:
            Caractere32(0x201D);
            break;
        case Palavra::Emspace:
            Caractere32(0x2003);
            break;
        case Palavra::Enspace:
            Caractere32(0x2002);
            break;
        case Palavra::Pngblip:
        case Palavra::Jpegblip:
        case Palavra::Dibitmap:
        case Palavra::OutraFigura:
            if (e.Dest == Destino::Figura) {
                figuraMostravel_ = w != Palavra::OutraFigura;
                figura_.Tipo = w == Palavra::Pngblip    ? TTipoFigura::Png
                               : w == Palavra::Jpegblip ? TTipoFigura::Jpeg
                                                        : TTipoFigura::Dib;
            }
            break;
        case Palavra::Picw:
        case Palavra::Pich:
            break;  // the picture's own header gives its size
        case Palavra::Picwgoal:
            goalW_ = n;
            break;
        case Palavra::Pichgoal:
            goalH_ = n;
            break;
        case Palavra::Picscalex:
            escalaX_ = n;
            break;
        case Palavra::Picscaley:
            escalaY_ = n;
            break;
    }
}

void Leitor::Bin(int32_t n) {
    const size_t resta = static_cast<size_t>(fim_ - p_);
    size_t conta = n > 0 ? static_cast<size_t>(n) : 0;
    if (conta > resta) {
        Aviso("\\bin de " + std::to_string(n) + " bytes com só " + std::to_string(resta) +
              " no arquivo: lido até o fim");
        conta = resta;
    }
    const uint8_t* dados = p_;
    p_ += conta;
    if (pular_ > 0) return;
    if (fallback_ > 0) {
        --fallback_;
        return;
    }
    if (Atual().Dest == Destino::Figura && figuraMostravel_) {
        meioByte_ = -1;
        figura_.Bytes.insert(figura_.Bytes.end(), dados, dados + conta);
    }
}

// The entry being defined ends with its ';' or with the group it began in.
void Leitor::FechaFonte() {
    const auto it = fontes_.find(fonteDefinida_);
    fonteDefinida_ = FonteDoDocumento;
    if (it == fontes_.end() || it->second.NomeFechado) return;
    Fonte& f = it->second;
    f.NomeFechado = true;
    while (!f.Nome.empty() && f.Nome.back() == ' ') f.Nome.pop_back();
    f.Wingdings = f.Nome.rfind("Wingdings", 0) == 0;
}

const Fonte* Leitor::FonteDe(int32_t numero) const {
    const auto it = fontes_.find(numero == FonteDoDocumento ? fontePadrao_ : numero);
    return it == fontes_.end() ? nullptr : &it->second;
}

// A byte of text in the code page of the document or of its symbol font.
void Leitor::Byte(uint8_t b) {
    if (b < 0x80) {
        if (b == '\t') PoeMarca('\t');
        if (b >= 0x20) Caractere32(b);
        return;
    }
    const Estado& e = Atual();
    if (e.Dest == Destino::Texto) {
        if (const Fonte* f = FonteDe(e.Car.Fonte); f != nullptr && f->Simbolo) {
            if (const char32_t s = DeSimbolo(b, f->Wingdings); s != 0) {
                Caractere32(s);
                return;
            }
        }
    }
    Caractere32(b < 0xA0 ? Faixa80[b - 0x80] : char16_t{b});
}

void Leitor::Caractere32(char32_t c) {
    if (pular_ > 0) return;
    if (c < 0x20 && c != '\t') return;
    Estado& e = Atual();
    if (e.Dest == Destino::Texto) {
        char buf[4];
        PoeTexto(std::string_view(buf, CodificaUtf8(c, buf)));
    } else if (e.Dest == Destino::TabelaFontes) {
        if (fonteDefinida_ == FonteDoDocumento || c < 0x20) return;
        Fonte& f = fontes_[fonteDefinida_];
        if (f.NomeFechado) return;
        if (c == ';') {
            FechaFonte();
            return;
        }
        if (f.Nome.size() < MaxNomeFonte && !(c == ' ' && f.Nome.empty())) {
            char buf[4];
            f.Nome.append(buf, CodificaUtf8(c, buf));
        }
    } else if (e.Dest == Destino::TabelaCores) {
        if (c == ';' && cores_.size() >= static_cast<size_t>(MaxCores) && !avisouCores_) {
            Aviso("a tabela tem mais de " + std::to_string(MaxCores) +
                  " cores: as outras foram ignoradas");
            avisouCores_ = true;
        }
        if (c == ';' && cores_.size() < static_cast<size_t>(MaxCores)) {
            cores_.push_back(corTemValor_ ? std::optional(corDefinida_) : std::nullopt);
            corTemValor_ = false;
            corDefinida_ = {};
        }
    }
}

// Plain bytes of text up to the next control, brace or line end, as fast as the common case
// allows.
void Leitor::TextoSimples() {
    const Estado& e = Atual();
    if (e.Dest != Destino::Texto || fallback_ > 0) {
        const uint8_t c = *p_++;
        if (c == '\r' || c == '\n') return;
        if (fallback_ > 0) {
            --fallback_;
            return;
        }
        Byte(c);
        return;
    }
    const uint8_t* q = p_;
    while (q < fim_ && *q >= 0x20 && *q < 0x80 && *q != '\\' && *q != '{' && *q != '}') ++q;
    if (q > p_) {
        PoeTexto(std::string_view(reinterpret_cast<const char*>(p_), q - p_));
        p_ = q;
        return;
    }
    const uint8_t c = *p_++;
    if (c != '\r' && c != '\n') Byte(c);
}

void Leitor::DadosFigura() {
    const uint8_t* q = p_;
    while (q < fim_ && *q != '\\' && *q != '{' && *q != '}') ++q;
    if (figuraMostravel_) {
        for (const uint8_t* r = p_; r < q; ++r) {
            const int v = Hex(*r);
            if (v < 0) {
                if (!Espaco(*r) && !avisouHex_) {
                    Aviso("caractere que não é hexadecimal nos dados de uma figura, byte " +
                          std::to_string(r - inicio_) + ": ignorado");
                    avisouHex_ = true;
                }
                continue;
            }
            if (meioByte_ < 0) {
                meioByte_ = v;
            } else {
                figura_.Bytes.push_back(static_cast<uint8_t>(meioByte_ * 16 + v));
                meioByte_ = -1;
            }
        }
    }
    p_ = q;
}

void Leitor::PoeTexto(std::string_view s) {
    const Estado& e = Atual();
    const Caractere& car = e.Car;
    parUltimo_ = e.Par;
    if (texto_.size() + s.size() > std::numeric_limits<uint32_t>::max()) return;
    const auto fimAntes = static_cast<uint32_t>(texto_.size());
    texto_.append(s);
    if (!trechos_.empty() && trechos_.back().Fim == fimAntes && trechos_.back().Car == car) {
        trechos_.back().Fim = static_cast<uint32_t>(texto_.size());
    } else {
        trechos_.push_back({fimAntes, static_cast<uint32_t>(texto_.size()), car});
    }
}

void Leitor::PoeMarca(char marca) {
    if (pular_ > 0 || Atual().Dest != Destino::Texto) return;
    PoeTexto(std::string_view(&marca, 1));
}

TCaractereRtf Leitor::Resolve(const Caractere& c) const {
    TCaractereRtf r;
    if (const Fonte* f = FonteDe(c.Fonte)) {
        r.Fonte = f->Nome;
        r.Familia = f->Familia;
    }
    r.MeiosPontos = c.MeiosPontos;
    if (c.Cor > 0 && static_cast<size_t>(c.Cor) < cores_.size()) r.Cor = cores_[c.Cor];
    if (c.Fundo > 0 && static_cast<size_t>(c.Fundo) < cores_.size()) r.Fundo = cores_[c.Fundo];
    r.Negrito = c.Negrito;
    r.Italico = c.Italico;
    r.Sublinhado = c.Sublinhado;
    r.Tachado = c.Tachado;
    return r;
}

void Leitor::FimParagrafo(const TParagrafoRtf& formato) {
    construtor_.Paragrafo(formato);
    ++resultado_.Paragrafos;
    size_t figura = 0;
    for (const Trecho& t : trechos_) {
        const TCaractereRtf formato = Resolve(t.Car);
        const std::string_view s(texto_.data() + t.Inicio, t.Fim - t.Inicio);
        size_t de = 0;
        for (size_t i = 0; i <= s.size(); ++i) {
            const char c = i < s.size() ? s[i] : '\0';
            if (i < s.size() && c != '\t' && c != '\n' && c != MarcaFigura) continue;
            if (i > de) construtor_.Texto(s.substr(de, i - de), formato);
            de = i + 1;
            if (c == '\t') construtor_.Tabulacao(formato);
            if (c == '\n') construtor_.QuebraLinha();
            if (c == MarcaFigura && figura < figuras_.size())
                construtor_.Figura(figuras_[figura++]);
        }
    }
    texto_.clear();
    trechos_.clear();
    figuras_.clear();
}

void Leitor::ComecaFigura() {
    figuraAberta_ = true;
    figuraMostravel_ = false;
    figura_ = TFiguraRtf{};
    meioByte_ = -1;
    goalW_ = goalH_ = 0;
    escalaX_ = escalaY_ = 100;
}

void Leitor::TerminaFigura() {
    if (!figuraAberta_) return;
    figuraAberta_ = false;
    if (!figuraMostravel_) return;  // metafiles and the like: nothing is drawn
    int32_t w = 0, h = 0;
    if (!TamanhoFigura(figura_.Tipo, figura_.Bytes, w, h)) {
        Aviso("uma figura de " + std::to_string(figura_.Bytes.size()) +
              " bytes não é a imagem que diz ser ou tem um tamanho falso: não foi mostrada");
        return;
    }
    // The size it asks for, or its own at 96 pixels an inch, scaled; one that no page holds
    // leaves the picture at its own size.
    const int64_t baseW = goalW_ > 0 ? goalW_ : static_cast<int64_t>(w) * 15;
    const int64_t baseH = goalH_ > 0 ? goalH_ : static_cast<int64_t>(h) * 15;
    const int64_t tw = baseW * (escalaX_ > 0 ? escalaX_ : 100) / 100;
    const int64_t th = baseH * (escalaY_ > 0 ? escalaY_ : 100) / 100;
    if (tw > 0 && th > 0 && tw <= MaxTwips && th <= MaxTwips) {
        figura_.LarguraTwips = static_cast<int32_t>(tw);
        figura_.AlturaTwips = static_cast<int32_t>(th);
    } else {
        Aviso("uma figura pede " + std::to_string(tw) + " x " + std::to_string(th) +
              " twips: mostrada no seu próprio tamanho");
    }
    figura_.LarguraPixels = w;
    figura_.AlturaPixels = h;
    figura_.Bytes.shrink_to_fit();
    figuras_.push_back(std::move(figura_));
    figura_ = TFiguraRtf{};
    ++resultado_.Figuras;
    // The picture takes its place in the text of the paragraph around it.
    PoeTexto(std::string_view(&MarcaFigura, 1));
}

}  // namespace

TResultadoRtf LeRtf(const uint8_t* dados, size_t tamanho, TConstrutorRtf& construtor) {
    Leitor leitor(dados, tamanho, construtor);
    return leitor.Le();
}

std::string FaceLivre(std::string_view face, TFamiliaFonte familia) {
    std::string f;
    for (char c : face) f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (f == "arial" || f == "helvetica") return "Liberation Sans";
    if (f == "times new roman" || f == "times") return "Liberation Serif";
    if (f == "courier new" || f == "courier") return "Liberation Mono";
    switch (familia) {
        case TFamiliaFonte::Romana:
            return "DejaVu Serif";
        case TFamiliaFonte::Moderna:
            return "DejaVu Sans Mono";
        default:
            return "DejaVu Sans";
    }
}

std::vector<uint8_t> ArquivoBmpDeDib(const std::vector<uint8_t>& dib) {
    uint32_t inicio = 0;
    int32_t w = 0, h = 0;
    if (!ExaminaDib(dib, inicio, w, h) || dib.size() > std::numeric_limits<uint32_t>::max() - 14)
        return {};
    std::vector<uint8_t> arquivo(14);
    const auto poe32 = [&](size_t em, uint32_t v) {
        for (int i = 0; i < 4; ++i) arquivo[em + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    arquivo[0] = 'B';
    arquivo[1] = 'M';
    poe32(2, static_cast<uint32_t>(14 + dib.size()));
    poe32(10, 14 + inicio);
    arquivo.insert(arquivo.end(), dib.begin(), dib.end());
    return arquivo;
}

}  // namespace tz::rtf
