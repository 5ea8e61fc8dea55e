/*
 * Shows one bitmap, sprite or movie on a 640 x 480 stage and answers the keys. Abre sets the
 * background first if one is given, then picks a loader by extension; the loader fills the stage
 * and sets tipo_ on success, which later calls branch on. A movie moves on through Tique, called
 * by the timer, while a sprite changes frame through VaiPara. Sprite and marks belong to the
 * stage, whereas the movie belongs to this object and its stage object only refers to it.
 */
#include "Visualizador.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "MarcasQuadro.h"
#include "QuadroFilme.h"
#include "base/Erros.h"
#include "platform/Teclado.h"

namespace tz {

namespace {

// Keeps the dot, in lower case: "A.SPR" gives ".spr".
std::string Extensao(const std::string& arquivo) {
    std::string e = std::filesystem::path(arquivo).extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

}  // namespace

Visualizador::Visualizador(HostPalco& host, Relogio& relogio, const ServicoTexto& texto)
    : host_(host), relogio_(relogio), texto_(texto), palco_(std::make_unique<TzBox>(relogio)) {
    palco_->DefineDC(&host_);
    palco_->SetBounds(0, 0, 640, 480);
    palco_->DefineCursorPadrao(cursores::crArrow);
}

Visualizador::~Visualizador() {
    // The timer's callback uses this object, so it must be stopped before anything is destroyed; 0
    // means no timer was started.
    if (temporizador_ != 0) relogio_.ParaTemporizador(temporizador_);
    // The stage's objects look at the movie: they go first.
    palco_.reset();
}

void Visualizador::DefinePaleta(const TzPAL& paleta) {
    // A file without colours leaves the stage's palette as it was.
    if (paleta.NumCores() > 0) palco_->Paleta.DefineCores(paleta.Cores().data(), paleta.NumCores());
}

bool Visualizador::Abre(const std::string& arquivo, const std::string& fundo) {
    nome_ = std::filesystem::path(arquivo).filename().string();
    erro_.clear();
    try {
        // The background goes first because it sets temFundo_, which makes AbreSprite and
        // AbreFilme keep its palette and picture.
        if (!fundo.empty() && !AbreFundo(fundo)) return false;
        const std::string e = Extensao(arquivo);
        bool ok = false;
        if (e == ".bmp")
            ok = AbreBitmap(arquivo);
        else if (e == ".spr")
            ok = AbreSprite(arquivo);
        else if (e == ".zmv")
            ok = AbreFilme(arquivo);
        else
            erro_ = "Tipo de arquivo desconhecido (use .bmp, .spr ou .zmv): " + arquivo + ".";
        if (!ok) return false;
    } catch (const ErroTiraluz& e) {
        erro_ = e.what();
        return false;
    }
    MostraTudo();
    Mudou();
    return true;
}

bool Visualizador::AbreFundo(const std::string& fundo) {
    TzBMP bmp;
    TzPAL paleta;
    if (!bmp.CarregaArquivo(fundo, &paleta)) {
        erro_ = "O arquivo " + fundo + " não é um bitmap de 8 bits que este programa leia.";
        return false;
    }
    DefinePaleta(paleta);
    palco_->AplicaPaleta();
    palco_->Fundo.Preenche(0);
    palco_->Fundo.CopiaDe(0, 0, std::min<int32_t>(bmp.Width(), 640),
                          std::min<int32_t>(bmp.Height(), 480), bmp, 0, 0);
    temFundo_ = true;
    return true;
}

bool Visualizador::AbreBitmap(const std::string& arquivo) {
    TzBMP bmp;
    TzPAL paleta;
    if (!bmp.CarregaArquivo(arquivo, &paleta)) {
        erro_ = "O arquivo " + arquivo + " não é um bitmap de 8 bits que este programa leia.";
        return false;
    }
    DefinePaleta(paleta);
    palco_->AplicaPaleta();
    palco_->Fundo.Preenche(0);
    // A smaller picture sits in the middle of the stage.
    const int32_t w = std::min<int32_t>(bmp.Width(), 640), h = std::min<int32_t>(bmp.Height(), 480);
    // A 320 x 200 picture lands at (160, 140); a larger one shows its top left 640 x 480.
    palco_->Fundo.CopiaDe((640 - w) / 2, (480 - h) / 2, w, h, bmp, 0, 0);
    tipo_ = Tipo::Bitmap;
    return true;
}

bool Visualizador::AbreSprite(const std::string& arquivo) {
    auto sprite = std::make_unique<TzSprite>();
    const bool inteiro = sprite->CarregaArquivo(arquivo);
    // A damaged file is still shown if at least one frame was read; Aviso then says so in the top
    // line.
    if (sprite->NumFrames() == 0) {
        erro_ = "O arquivo " + arquivo + " não é um arquivo de sprite ou não tem quadros.";
        return false;
    }
    if (!temFundo_) {
        DefinePaleta(sprite->Paleta());
        palco_->AplicaPaleta();
        palco_->Fundo.Preenche(0);
    }
    // The stage takes over the sprite here; sprite_ only points at it and is good as long as the
    // stage keeps it.
    sprite_ = palco_->Adiciona(std::move(sprite));
    auto marcas = std::make_unique<MarcasQuadro>(texto_, *sprite_);
    marcas->Width = 640;
    marcas->Height = 480;
    if (!inteiro) marcas->Aviso = "(arquivo incompleto: só os quadros lidos)";
    marcas_ = palco_->Adiciona(std::move(marcas));
    // Must come before VaiPara, which returns at once for any other type.
    tipo_ = Tipo::Sprite;
    VaiPara(0);
    return true;
}

bool Visualizador::AbreFilme(const std::string& arquivo) {
    filme_ = std::make_unique<TzFile>();
    // The first picture is decoded here, so a movie without one is refused before anything of it
    // joins the stage.
    if (!filme_->Abre(arquivo) || !filme_->ProximoQuadro()) {
        erro_ = "O arquivo " + arquivo + " não é um filme que este programa leia.";
        filme_.reset();
        return false;
    }
    if (!temFundo_) {
        DefinePaleta(filme_->Paleta);
        palco_->AplicaPaleta();
        palco_->Fundo.Preenche(0);
    }
    palco_->Adiciona(std::make_unique<QuadroFilme>(*filme_));
    // Drawn without a host for now; MostraTudo in Abre brings the stage to the screen.
    filme_->Mostra(palco_->Superficie(), nullptr, 0, 0);
    temporizador_ = relogio_.IniciaTemporizador(IntervaloFilme, [this] { Tique(); });
    if (temporizador_ == 0) {
        erro_ = "Não foi possível criar o temporizador do filme.";
        return false;
    }
    tipo_ = Tipo::Filme;
    return true;
}

void Visualizador::MostraTudo() {
    palco_->Redesenha();
    palco_->CopiaParaTela();
}

int32_t Visualizador::QuadroAtual() const {
    if (tipo_ == Tipo::Sprite) return sprite_->Frame;
    if (tipo_ == Tipo::Filme) return filme_->QuadroAtual;
    return 0;
}

int32_t Visualizador::NumQuadros() const {
    if (tipo_ == Tipo::Sprite) return sprite_->NumFrames();
    if (tipo_ == Tipo::Filme) return static_cast<int32_t>(filme_->NumQuadros());
    return tipo_ == Tipo::Bitmap ? 1 : 0;
}

std::string Visualizador::Titulo() const {
    std::string t = nome_;
    if (tipo_ == Tipo::Sprite || tipo_ == Tipo::Filme)
        t += " - quadro " + std::to_string(QuadroAtual() + 1) + " de " +
             std::to_string(NumQuadros());
    if (tipo_ == Tipo::Sprite) t += " (" + sprite_->Nome + ")";
    if (pausado_) t += " - pausa";
    const int16_t b = palco_->Paleta.Brilho();
    if (b != 0) t += " - brilho " + std::to_string(b);
    return t;
}

void Visualizador::VaiPara(int32_t quadro) {
    if (tipo_ != Tipo::Sprite) return;
    // With 8 frames, -1 gives 0 and 8 gives 7. The upper bound needs at least one frame, which
    // AbreSprite has checked.
    sprite_->DefineFrame(std::clamp(quadro, 0, sprite_->NumFrames() - 1));
    // Centred again after the change, since frames can differ in size: 100 x 60 goes to (270,
    // 210).
    sprite_->Left = (640 - sprite_->Width) / 2;
    sprite_->Top = (480 - sprite_->Height) / 2;
}

void Visualizador::Avanca(int32_t passos) {
    // A movie steps only while paused and only forward, by one picture whatever passos is; a
    // negative step just calls Mudou.
    if (tipo_ == Tipo::Sprite) {
        VaiPara(sprite_->Frame + passos);
        MostraTudo();
    } else if (tipo_ == Tipo::Filme && pausado_ && passos > 0) {
        if (filme_->ProximoQuadro())
            filme_->Mostra(palco_->Superficie(), &host_, palco_->Left, palco_->Top);
    }
    Mudou();
}

void Visualizador::Tique() {
    if (pausado_ || !filme_) return;
    // When no further picture comes, the last one stays up and the timer keeps running.
    if (filme_->ProximoQuadro()) {
        filme_->Mostra(palco_->Superficie(), &host_, palco_->Left, palco_->Top);
        Mudou();
    }
}

void Visualizador::TeclaAbaixo(uint16_t tecla, uint32_t) {
    using namespace vk;
    TzPAL& p = palco_->Paleta;
    switch (tecla) {
        case VK_ESCAPE:
            if (AoSair) AoSair();
            return;
        case VK_RIGHT:
        case VK_DOWN:
        case VK_NEXT:
            Avanca(1);
            return;
        case VK_LEFT:
        case VK_UP:
        case VK_PRIOR:
            Avanca(-1);
            return;
        case VK_HOME:
            if (tipo_ == Tipo::Filme) {
                // After going back, the first picture has to be decoded before Mostra can draw it.
                if (filme_->Reinicia() && filme_->ProximoQuadro())
                    filme_->Mostra(palco_->Superficie(), &host_, palco_->Left, palco_->Top);
                Mudou();
            } else {
                VaiPara(0);
                MostraTudo();
                Mudou();
            }
            return;
        case VK_END:
            // Moves sprites only; for a bitmap or a movie VaiPara does nothing and the stage is
            // just redrawn.
            VaiPara(NumQuadros() - 1);
            MostraTudo();
            Mudou();
            return;
        case VK_SPACE:
            if (tipo_ == Tipo::Filme) pausado_ = !pausado_;
            Mudou();
            return;
        case 'T':
            if (tipo_ == Tipo::Sprite) {
                sprite_->DefineTransparente(!sprite_->Transparente);
                MostraTudo();
            }
            return;
        case VK_F3:
        case VK_F4:
        case VK_F5: {
            // F5 keeps this 0 and so resets the brightness; F3 and F4 step it down or up, held
            // within LimiteBrilho either way.
            int16_t b = 0;
            if (tecla == VK_F3)
                b = static_cast<int16_t>(std::max(-LimiteBrilho, p.Brilho() - PassoBrilho));
            if (tecla == VK_F4)
                b = static_cast<int16_t>(std::min<int>(LimiteBrilho, p.Brilho() + PassoBrilho));
            p.DefineBrilho(b);
            // Same order as when loading: change the palette, apply it, then redraw.
            palco_->AplicaPaleta();
            MostraTudo();
            Mudou();
            return;
        }
        default:
            return;
    }
}

}  // namespace tz
