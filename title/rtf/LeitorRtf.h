#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tz::rtf {

// What the reader hands on, in the units of the file: lengths in twips (1/1440 inch), font sizes
// in half-points, text in UTF-8.

enum class TAlinhamento { Esquerda, Centro, Direita, Justificado };

struct TParagrafoRtf {
    TAlinhamento Alinhamento = TAlinhamento::Esquerda;
    int32_t RecuoEsquerdo = 0;
    int32_t RecuoDireito = 0;
    // Negative for a hanging first line (the bullet of a list stands out to the left).
    int32_t RecuoPrimeiraLinha = 0;
    int32_t EspacoAntes = 0;
    int32_t EspacoDepois = 0;
    friend bool operator==(const TParagrafoRtf&, const TParagrafoRtf&) = default;
};

struct TCorRtf {
    uint8_t Vermelho = 0;
    uint8_t Verde = 0;
    uint8_t Azul = 0;
    friend bool operator==(const TCorRtf&, const TCorRtf&) = default;
};

// The font families of the font table, which choose the free face for a face we do not have.
enum class TFamiliaFonte { Nenhuma, Romana, Suica, Moderna, Manuscrita, Decorativa, Tecnica };

struct TCaractereRtf {
    // The face as the file names it (empty when the file names none); valid during the call.
    std::string_view Fonte;
    TFamiliaFonte Familia = TFamiliaFonte::Nenhuma;
    int32_t MeiosPontos = 24;
    // Empty: the automatic colour of the text, or no background.
    std::optional<TCorRtf> Cor;
    std::optional<TCorRtf> Fundo;
    bool Negrito = false;
    bool Italico = false;
    bool Sublinhado = false;
    bool Tachado = false;
};

enum class TTipoFigura { Png, Jpeg, Dib };

struct TFiguraRtf {
    TTipoFigura Tipo = TTipoFigura::Png;
    std::vector<uint8_t> Bytes;
    // The size the file asks it to be shown at, scale applied; 0 when the file gives none or
    // one no page could hold.
    int32_t LarguraTwips = 0;
    int32_t AlturaTwips = 0;
    // Its own size, from its header.
    int32_t LarguraPixels = 0;
    int32_t AlturaPixels = 0;
};

// The document the reader builds, paragraph by paragraph: Paragrafo opens one and the calls
// that follow, up to the next Paragrafo, are its content.
class TConstrutorRtf {
  public:
    virtual ~TConstrutorRtf() = default;
    virtual void Paragrafo(const TParagrafoRtf& formato) = 0;
    virtual void Texto(std::string_view utf8, const TCaractereRtf& formato) = 0;
    virtual void QuebraLinha() = 0;
    virtual void Tabulacao(const TCaractereRtf& formato) = 0;
    virtual void Figura(const TFiguraRtf& figura) = 0;
};

struct TResultadoRtf {
    // Whether the bytes start as a rich-text file does ("{\rtf" after any blanks); without it
    // they are read all the same, and are most likely another kind of file.
    bool Cabecalho = false;
    int Paragrafos = 0;
    int Figuras = 0;
    // What was wrong with the file and what the reader did about it, in the order found; the
    // first few only, and how many there were in all.
    std::vector<std::string> Avisos;
    int TotalAvisos = 0;
};

// Reads a rich-text file from its bytes into the builder. Never fails: what could be read is
// built and every fault is reported in Avisos. Groups are kept on a stack of its own (no
// recursion) and memory stays within a small multiple of the input's size.
TResultadoRtf LeRtf(const uint8_t* dados, size_t tamanho, TConstrutorRtf& construtor);
inline TResultadoRtf LeRtf(std::string_view texto, TConstrutorRtf& construtor) {
    return LeRtf(reinterpret_cast<const uint8_t*>(texto.data()), texto.size(), construtor);
}

// The character a byte of Windows-1252, the code page of the texts, stands for: the bytes
// 0x80 to 0x9F by the code page's table (the five it leaves undefined as the controls of that
// value), every other byte the character of its value.
char16_t CaractereWindows1252(uint8_t b);

// The free face that stands in for a face of the file: the metric-compatible Liberation faces
// for the three faces of the period's systems (and their older names), DejaVu for every other,
// by its family.
std::string FaceLivre(std::string_view face, TFamiliaFonte familia);

// A device-independent bitmap as a picture holds it (header, colours, pixels) with the file
// header that picture readers expect in front; empty when the header does not describe a bitmap
// or the pixels it describes are more than the bytes hold.
std::vector<uint8_t> ArquivoBmpDeDib(const std::vector<uint8_t>& dib);

}  // namespace tz::rtf
