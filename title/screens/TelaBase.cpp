#include "TelaBase.h"

#include <memory>

#include "SpriteVazio.h"
#include "engine/TzBox.h"
#include "platform/CaminhoDisco.h"
#include "platform/Dialogos.h"
#include "platform/ServicoCursor.h"
#include "platform/sound/Som.h"
#include "title/context/Info.h"

namespace tz {

tTelaBase::tTelaBase(TInfo& info) : Info(info) {
    TzBox& palco = *Info.Palco;
    palco.AtivaDicas(true);
    // A picture that cannot be read is as missing as one that cannot be opened: the screen
    // would show the last screen's picture under its own hot spots.
    const std::string fundo = Info.CaminhoArquivoTela("_bg", 0, ".bmp");
    bool lido = false;
    try {
        lido = palco.Fundo.CarregaArquivo(fundo, &palco.Paleta);
    } catch (const ErroAberturaArquivo&) {
    }
    if (!lido) EncerraComMensagem(TextoErroLeitura(fundo), "Erro");
    palco.AplicaPaleta();
    palco.Redesenha();
    palco.CopiaParaTela();
    Info.Servicos.Cursor.DefineCursorAplicacao(cursores::crDefault);
}

tTelaBase::~tTelaBase() {
    TzBox& palco = *Info.Palco;
    palco.AtivaDicas(false);
    palco.RetiraObjetos();
}

void tTelaBase::CriaSpriteVazio(tSpriteVazio*& Spot, int32_t X, int32_t Y, int32_t Largura,
                                int32_t Altura, int16_t Cursor, TEventoNotifica AoClicar,
                                const std::string& Dica, int32_t DicaX, int32_t DicaY) {
    auto spot = std::make_unique<tSpriteVazio>();
    spot->Left = X;
    spot->Top = Y;
    spot->Width = Largura;
    spot->Height = Altura;
    spot->DefineCursor(Cursor);
    spot->OnClick = std::move(AoClicar);
    spot->ShowHint = true;
    spot->Hint = Dica;
    spot->PosDica = Ponto{DicaX, DicaY};
    // The stage takes ownership; Spot only points at the object and dangles once LimpaObjetos
    // frees it.
    Spot = Info.Palco->Adiciona(std::move(spot));
}

std::function<void(TTimer&)> tTelaBase::NoTique(std::function<void()> Tique) {
    return [this, tique = std::move(Tique)](TTimer&) {
        const TzBox::Uso uso(*Info.Palco);
        tique();
    };
}

void tTelaBase::TocaSom(const std::string& Arquivo) {
    // Names come in the disc's spelling; a bare name is looked for where the program runs.
    Info.Servicos.Som.TocaArquivo(CaminhoDisco::Resolve(Arquivo));
}

void tTelaBase::ErroNoTique(const std::exception& e) {
    // FimPrograma means the message box was already shown, so a second one is skipped; the end is
    // requested either way.
    if (dynamic_cast<const FimPrograma*>(&e) == nullptr)
        Info.Servicos.Dialogos.Mensagem(e.what(), "Encerrar", "Erro");
    Info.EncerraPrograma();
}

void tTelaBase::EncerraComMensagem(const std::string& Texto, const std::string& Titulo) {
    Info.Servicos.Dialogos.Mensagem(Texto, "Encerrar", Titulo);
    // Requested before the throw, so the program still ends if a caller catches the exception.
    Info.EncerraPrograma();
    throw FimPrograma(Texto);
}

}  // namespace tz
