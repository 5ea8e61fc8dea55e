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

namespace {

// The path in lower case as the message shows it: ASCII letters and the accented capitals
// of Latin-1 (two bytes in UTF-8, 0xC3 0x80..0x9E but the multiplication sign).
std::string Minusculas(const std::string& s) {
    std::string r = s;
    for (size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'A' && c <= 'Z') {
            r[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return r;
}

}  // namespace

std::string TextoErroLeitura(const std::string& arquivo) {
    return "Erro na leitura do arquivo " + Minusculas(arquivo) + ".";
}

tTelaBase::tTelaBase(TInfo& info) : Info(info) {
    TzBox& palco = *Info.Palco;
    palco.AtivaDicas(true);
    // A picture that cannot be read is as missing as one that cannot be opened: the screen
    // would show the last screen's picture under its own hot spots.
    bool lido = false;
    try {
        lido = palco.Fundo.CarregaArquivo(Info.CaminhoArquivoTela("_bg", 0, ".bmp"), &palco.Paleta);
    } catch (const ErroAberturaArquivo&) {
    }
    if (!lido) EncerraComMensagem(TextoErroLeitura(Info.NomeArquivoTela("_bg", 0, ".bmp")), "Erro");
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
    if (dynamic_cast<const FimPrograma*>(&e) == nullptr)
        Info.Servicos.Dialogos.Mensagem(e.what(), "Encerrar", "Erro");
    Info.EncerraPrograma();
}

void tTelaBase::EncerraComMensagem(const std::string& Texto, const std::string& Titulo) {
    Info.Servicos.Dialogos.Mensagem(Texto, "Encerrar", Titulo);
    Info.EncerraPrograma();
    throw FimPrograma(Texto);
}

}  // namespace tz
