#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/HostPalco.h"
#include "base/Relogio.h"
#include "base/ServicoTexto.h"
#include "engine/TzBox.h"
#include "engine/TzFile.h"
#include "engine/TzSprite.h"
#include "platform/ReceptorJanela.h"

namespace tz {

class MarcasQuadro;

// The content author's viewer: a picture (.bmp) in its palette, a sprite file (.spr) frame
// by frame with its names, points and rectangles, or a movie (.zmv) at 67 ms a frame, on a
// 640 x 480 stage. Keys: arrows, Page Up/Down, Home and End leaf through frames; Space pauses
// a movie (arrows then step it); T shows a sprite without its key colour; F3, F4 and F5 darken,
// lighten and reset the brightness; Esc leaves.
class Visualizador : public ReceptorJanela {
  public:
    static constexpr uint32_t IntervaloFilme = 67;
    static constexpr int16_t PassoBrilho = 10;
    static constexpr int16_t LimiteBrilho = 50;

    Visualizador(HostPalco& host, Relogio& relogio, const ServicoTexto& texto);
    ~Visualizador() override;

    // Opens the file; `fundo`, when given, is a picture shown behind a sprite or movie whose
    // palette they are shown in (as the programs show them). False, with Erro() saying why,
    // when either cannot be shown.
    bool Abre(const std::string& arquivo, const std::string& fundo = {});
    const std::string& Erro() const { return erro_; }

    TzBox& Palco() { return *palco_; }
    // What the window's caption says: the file and the frame shown.
    std::string Titulo() const;
    int32_t QuadroAtual() const;
    int32_t NumQuadros() const;
    bool Pausado() const { return pausado_; }

    std::function<void()> AoSair;
    std::function<void()> AoMudar;

    void TeclaAbaixo(uint16_t tecla, uint32_t shift) override;

  private:
    enum class Tipo { Nenhum, Bitmap, Sprite, Filme };
    bool AbreFundo(const std::string& fundo);
    bool AbreBitmap(const std::string& arquivo);
    bool AbreSprite(const std::string& arquivo);
    bool AbreFilme(const std::string& arquivo);
    void DefinePaleta(const TzPAL& paleta);
    void MostraTudo();
    void Avanca(int32_t passos);
    void VaiPara(int32_t quadro);
    void Tique();
    void Mudou() const {
        if (AoMudar) AoMudar();
    }

    HostPalco& host_;
    Relogio& relogio_;
    const ServicoTexto& texto_;
    std::unique_ptr<TzBox> palco_;
    Tipo tipo_ = Tipo::Nenhum;
    std::string nome_;
    std::string erro_;
    bool temFundo_ = false;
    TzSprite* sprite_ = nullptr;  // owned by the stage
    MarcasQuadro* marcas_ = nullptr;
    std::unique_ptr<TzFile> filme_;
    int temporizador_ = 0;
    bool pausado_ = false;
};

}  // namespace tz
