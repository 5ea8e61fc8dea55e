#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/HostPalco.h"

namespace tz {

// A stage host for tests: an in-memory RGB picture of the window, the list of transfers,
// the cursor, the hint window, and a mouse position and key state the test sets. As on a real
// window, transferred pixels show on the picture only at the next Apresenta, so a caller that
// forgets to present is seen.
class HostNulo : public HostPalco {
  public:
    explicit HostNulo(int32_t largura = 640, int32_t altura = 480);

    struct Transferencia {
        int32_t X, Y, W, H, DestX, DestY;
        friend bool operator==(const Transferencia&, const Transferencia&) = default;
    };
    struct Rgb {
        uint8_t R = 0, G = 0, B = 0;
        friend bool operator==(const Rgb&, const Rgb&) = default;
    };
    struct Dica {
        bool Visivel = false;
        std::string Texto;
        int32_t X = 0, Y = 0, Largura = 0, Altura = 0;
    };

    void Transfere(const ImagemIndexada& imagem, int32_t x, int32_t y, int32_t w, int32_t h,
                   int32_t destX, int32_t destY) override;
    void Apresenta() override;
    void DefineCursor(int16_t cursor) override;
    PontoHost PosicaoCursor() const override { return Mouse; }
    uint32_t EstadoTeclas() const override { return Teclas; }
    void MostraDica(const std::string& texto, int32_t x, int32_t y, int32_t largura,
                    int32_t altura) override;
    void EscondeDica() override;
    // Hint text in a fixed font: 6 pixels a character, 13 pixels high.
    TamanhoHost MedeDica(const std::string& texto) const override;
    // Counts the pumps; AoProcessar, when set, is the pump itself (a test hands on its queue's
    // messages there, as the window's loop would).
    void ProcessaMensagens() override {
        ++Processamentos;
        if (AoProcessar) AoProcessar();
    }
    void DefinePainel(const PainelHost& painel) override { Painel = painel; }
    void MostraQuadro(const QuadroVideo& quadro) override;

    // The window as last presented.
    Rgb PixelTela(int32_t x, int32_t y) const;
    int32_t Largura() const { return largura_; }
    int32_t Altura() const { return altura_; }

    std::vector<Transferencia> Transferencias;
    // Off: the transfers are noted, their pixels not copied (a long run that never looks).
    bool GuardaImagem = true;
    int Apresentacoes = 0;
    int16_t CursorAtual = 0;
    PontoHost Mouse{-1000, -1000};
    uint32_t Teclas = 0;
    Dica DicaAtual;
    int DicasMostradas = 0;
    int Processamentos = 0;
    std::function<void()> AoProcessar;
    // Runs at the end of each Apresenta (a test hands on messages in the middle of a movie).
    std::function<void()> AoApresentar;
    // The film panel as last defined, and the last picture shown in it (copied, 0x00RRGGBB).
    PainelHost Painel;
    struct Quadro {
        int32_t Largura = 0, Altura = 0;
        std::vector<uint32_t> Pixels;
    };
    Quadro UltimoQuadro;
    int QuadrosMostrados = 0;

  private:
    int32_t largura_;
    int32_t altura_;
    std::vector<Rgb> tela_;   // as presented
    std::vector<Rgb> atras_;  // as transferred
    struct Pendente {
        int32_t X, Y, W, H;
    };
    std::vector<Pendente> pendentes_;  // transferred since the last Apresenta, cut to the window
};

}  // namespace tz
