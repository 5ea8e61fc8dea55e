#pragma once

#include <cstdint>
#include <string>

#include "base/Geometria.h"

namespace tz {

// One colour-table entry as an 8-bit surface carries it: blue, green, red, 0.
struct CorTabela {
    uint8_t Azul = 0;
    uint8_t Verde = 0;
    uint8_t Vermelho = 0;
    uint8_t Reservado = 0;
    friend bool operator==(const CorTabela&, const CorTabela&) = default;
};

// An 8-bit picture as the host receives it: rows top to bottom, `LarguraLinha` bytes apart,
// shown through `Tabela` (`NumCores` meaningful entries; indices past them show black).
struct ImagemIndexada {
    const uint8_t* Bits = nullptr;
    int32_t LarguraLinha = 0;
    int32_t Largura = 0;
    int32_t Altura = 0;
    const CorTabela* Tabela = nullptr;
    int32_t NumCores = 0;
};

struct PontoHost {
    int32_t X = 0;
    int32_t Y = 0;
};

struct TamanhoHost {
    int32_t Largura = 0;
    int32_t Altura = 0;
};

// Cursor identifiers of the platform and of the title program.
namespace cursores {
constexpr int16_t crDefault = 0;
constexpr int16_t crArrow = -2;
constexpr int16_t crHourGlass = -11;
constexpr int16_t crProibido = -100;
constexpr int16_t crDireita = -101;
constexpr int16_t crEsquerda = -102;
constexpr int16_t crEmFrente = -103;
}  // namespace cursores

// Bits of the key and button state passed with mouse events.
namespace teclas {
constexpr uint32_t ssShift = 1u << 0;
constexpr uint32_t ssAlt = 1u << 1;
constexpr uint32_t ssCtrl = 1u << 2;
constexpr uint32_t ssLeft = 1u << 3;
constexpr uint32_t ssRight = 1u << 4;
constexpr uint32_t ssMiddle = 1u << 5;
}  // namespace teclas

// A film's panel: a rectangle of the window laid over the stage, in the same coordinates as the
// destination of Transfere, drawn in true colour after the stage and scaled with it. `Cor`
// (0xRRGGBB) fills the panel behind the picture; the picture is scaled to fill the display
// rectangle, which is given relative to the panel. A hidden panel draws nothing.
struct PainelHost {
    Retangulo Area;
    bool Visible = false;
    uint32_t Cor = 0x000000;
    Retangulo Exibicao;
    friend bool operator==(const PainelHost&, const PainelHost&) = default;
};

// A true-colour picture of a film: rows top to bottom, `LarguraLinha` pixels apart, each pixel
// 0x00RRGGBB.
struct QuadroVideo {
    const uint32_t* Pixels = nullptr;
    int32_t LarguraLinha = 0;
    int32_t Largura = 0;
    int32_t Altura = 0;
};

// What the stage asks of the window it is shown on. Coordinates are those of the stage's
// parent window, which covers the screen from its origin; a host that scales the stage maps
// them to the screen itself.
class HostPalco {
  public:
    virtual ~HostPalco() = default;

    // Puts the w x h block of `imagem` at (x, y) at (destX, destY) of the window. The host
    // takes the pixels at once (the picture may change as soon as the call returns), but the
    // screen is only sure to show them after the next Apresenta: a frame's transfers reach the
    // screen together.
    virtual void Transfere(const ImagemIndexada& imagem, int32_t x, int32_t y, int32_t w, int32_t h,
                           int32_t destX, int32_t destY) = 0;
    // Ends a frame: everything transferred since the last call is on the screen when it
    // returns, also inside a busy wait that never returns to the event loop.
    virtual void Apresenta() = 0;

    virtual void DefineCursor(int16_t cursor) = 0;
    virtual PontoHost PosicaoCursor() const = 0;
    // The key and button state now (bits of `teclas`).
    virtual uint32_t EstadoTeclas() const = 0;

    // The hint window: shown with its text at a place and size; hidden; the size of a text
    // in the hint window's font.
    virtual void MostraDica(const std::string& texto, int32_t x, int32_t y, int32_t largura,
                            int32_t altura) = 0;
    virtual void EscondeDica() = 0;
    virtual TamanhoHost MedeDica(const std::string& texto) const = 0;

    // Handles the messages already waiting, so that a change (a new cursor) shows at once.
    virtual void ProcessaMensagens() = 0;

    // The film panel (one per window): its place, visibility, colour and display rectangle,
    // and the picture shown in it, at once. Both on the program's thread only: a video device
    // that decodes on a thread of its own hands its pictures over first.
    virtual void DefinePainel(const PainelHost& painel) = 0;
    virtual void MostraQuadro(const QuadroVideo& quadro) = 0;
};

}  // namespace tz
