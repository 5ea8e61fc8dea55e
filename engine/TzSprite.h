#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Fluxo.h"
#include "Tipos.h"
#include "TzBMP.h"
#include "TzObjetoGrafico.h"
#include "TzPAL.h"

namespace tz {

struct T_SpriteFrameRect {
    std::string Nome;  // at most 10 characters
    RetanguloCantos Rect;
};

struct T_SpriteFramePoint {
    std::string Nome;  // at most 10 characters
    tz::Ponto Ponto;   // qualified: the field has the type's name
};

// One frame of a sprite: a named picture with named rectangles and points. It owns them all.
struct T_SpriteFrame {
    std::string Nome;  // at most 10 characters
    std::unique_ptr<TzBMP> bmp;
    std::vector<T_SpriteFrameRect> Rects;
    std::vector<T_SpriteFramePoint> Points;
};

// A graphic object with a list of frames, one shown at a time, chosen by name and placed by a
// named point; drawn opaque or leaving out the key colour, optionally mirrored.
class TzSprite : public TzObjetoGrafico {
  public:
    TzSprite();
    ~TzSprite() override;

    bool Transparente = false;
    bool Espelhado = false;
    bool Referencia() const { return referencia_; }
    // The sprite file's colour table; not used for display.
    TzPAL& Paleta() { return *paleta_; }

    // Loads a sprite file. A missing file raises ErroAberturaArquivo; a wrong signature leaves
    // the sprite without frames (and gives false). Returns false when the file stopped short or
    // lied about a count or size (a negative one, more than the rest of the file holds, more
    // than 256 colours): the frames read whole before that point are kept. A colour count of 0
    // leaves the sprite without a palette and the load goes on.
    bool CarregaArquivo(const std::string& nome);
    bool Carrega(Fluxo& fluxo);
    void UsaFramesDe(TzSprite& outro);
    void LimpaFrames();
    T_SpriteFrame& AdicionaFrame(std::unique_ptr<TzBMP> bmp);
    T_SpriteFrame& PegaFrame(int32_t indice);
    const T_SpriteFrame& PegaFrame(int32_t indice) const;
    int32_t NumFrames() const override;
    void DefineFrame(int32_t indice) override;
    void AchaFrame(const std::string& nome);
    void DefineTransparente(bool v);
    void DefineEspelhado(bool v);
    void PosicionaPonto(const std::string& nome, int32_t x, int32_t y);
    Ponto AchaPonto(const std::string& nome) const;
    bool Colide(const TzSprite& outro) const;
    void Desenha(TzBox& box) override;

    const std::vector<std::unique_ptr<T_SpriteFrame>>& Frames() const { return *frames_; }
    // The file the frames were loaded from (the lender's, for a borrower); empty for frames
    // made in code. The sprite's errors name it on a line of their own, so that a damaged
    // file of the disc is found by its name.
    const std::string& Arquivo() const { return arquivo_; }

  private:
    const T_SpriteFramePoint& PontoDoFrame(const std::string& nome) const;
    [[noreturn]] void Falha(const std::string& texto) const;
    [[noreturn]] void ErroIndice(int32_t indice) const;

    bool referencia_ = false;
    // Own lists, or the lender's while borrowing (then not owned).
    std::unique_ptr<std::vector<std::unique_ptr<T_SpriteFrame>>> framesProprios_;
    std::unique_ptr<TzPAL> paletaPropria_;
    std::vector<std::unique_ptr<T_SpriteFrame>>* frames_ = nullptr;
    TzPAL* paleta_ = nullptr;
    std::string arquivo_;
};

// A frame to be written: its name, picture, rectangles and points.
struct FrameSpr {
    std::string Nome;
    const TzBMP* Bmp = nullptr;
    std::vector<T_SpriteFrameRect> Rects;
    std::vector<T_SpriteFramePoint> Points;
};

// Writes a sprite file: signature "SPR100" and two bytes of version, the sprite's name, the
// colour table (0..256 entries) and the frames.
std::vector<uint8_t> EscreveSPR(const std::string& nomeSprite, const EntradaPaleta* cores,
                                int numCores, const std::vector<FrameSpr>& frames);
void GravaSPR(const std::string& arquivo, const std::string& nomeSprite, const EntradaPaleta* cores,
              int numCores, const std::vector<FrameSpr>& frames);

}  // namespace tz
