#pragma once

// The reader's inside, shared by the files that read each part of a text: the tokens and groups
// (LeitorRtf.cpp), the text (TextoRtf.cpp), the font and colour tables (TabelasRtf.cpp), the
// pictures (FigurasRtf.cpp) and the table of control words (PalavrasRtf.cpp).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "title/rtf/LeitorRtf.h"

namespace tz::rtf::leitura {

// Bounds that no text of a word processor reaches; past them the input is broken and the
// reader keeps its memory and time in check instead of following it.
constexpr size_t MaxAvisos = 24;
constexpr size_t MaxProfundidade = 1000;
constexpr size_t MaxFontes = 1000;
constexpr int32_t MaxCores = 1000;
constexpr size_t MaxNomeFonte = 128;
constexpr int32_t MaxTwips = 31680;  // 22 inches, more than any page
constexpr int64_t MaxPixelsFigura = 4096 * 4096;

inline bool Letra(uint8_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool Digito(uint8_t c) {
    return c >= '0' && c <= '9';
}
inline bool Espaco(uint8_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

inline int Hex(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The character a byte of a symbol font shows (0: none of ours), and UTF-8 out of a character.
char32_t DeSimbolo(uint8_t b, bool wingdings);
size_t CodificaUtf8(char32_t c, char* s);

// The DIB's header checked against its bytes: the offset of its pixels (from the start of the
// header) and its size; false when it does not describe a bitmap the bytes hold.
bool ExaminaDib(const std::vector<uint8_t>& d, uint32_t& inicioPixels, int32_t& largura,
                int32_t& altura);
// The picture's own size from its header; false when the bytes are not that kind of picture.
bool TamanhoFigura(TTipoFigura tipo, const std::vector<uint8_t>& b, int32_t& w, int32_t& h);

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

// The control words the reader knows.
const std::unordered_map<std::string_view, Palavra>& Palavras();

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

inline int32_t Limita(int32_t v, int32_t minimo, int32_t maximo) {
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

    // Tokens and groups (LeitorRtf.cpp).
    void AbreGrupo();
    void FechaGrupo();
    void Controle();
    void ControlePalavra();
    void ControleSimbolo(uint8_t c);
    void Executa(std::string_view nome, bool temParametro, int32_t parametro);
    bool ExecutaDestino(Palavra w);
    bool ExecutaSimbolo(Palavra w);
    bool ExecutaParagrafo(Palavra w, int32_t n);
    void ExecutaCaractere(Palavra w, bool temParametro, int32_t n);
    // The font and colour tables (TabelasRtf.cpp).
    bool ExecutaTabela(Palavra w, std::string_view nome, int32_t n);
    void NomeDeFonte(char32_t c);
    void EntradaDeCor(char32_t c);
    void FechaFonte();
    const Fonte* FonteDe(int32_t numero) const;
    // The text and its paragraphs (TextoRtf.cpp).
    void Byte(uint8_t b);
    void Caractere32(char32_t c);
    void TextoSimples();
    void PoeTexto(std::string_view s);
    void PoeMarca(char marca);
    void FimParagrafo(const TParagrafoRtf& formato);
    TCaractereRtf Resolve(const Caractere& c) const;
    // Pictures and binary data (FigurasRtf.cpp).
    bool ExecutaFigura(Palavra w, int32_t n);
    void Bin(int32_t n);
    void DadosFigura();
    void ComecaFigura();
    void TerminaFigura();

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

}  // namespace tz::rtf::leitura
