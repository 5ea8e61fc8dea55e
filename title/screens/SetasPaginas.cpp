/*
 * Steps through numbered background pictures, with the files on disk as the only record of how
 * many there are. The constructor places both arrows and sets them for page 0. Each turn then
 * reads the new file, swaps the stage's picture and tests the neighbouring files again.
 */
#include "SetasPaginas.h"

#include <filesystem>

#include "SpriteBotao.h"
#include "TelaBase.h"
#include "base/DiscoArquivos.h"
#include "base/Erros.h"
#include "engine/TzBox.h"
#include "platform/Dialogos.h"
#include "title/context/Info.h"

namespace tz {

tSetasPaginas::tSetasPaginas(TInfo& info, TzSprite& Modelo, const Frames& f) : info_(info) {
    TzBox& palco = *info_.Palco;
    using cursores::crEmFrente;
    using cursores::crProibido;
    BotaoAnterior = tSpriteBotao::Configura(Modelo, 9, 441, f.AnteriorSolto, f.AnteriorPressionado,
                                            crEmFrente, crProibido, palco, "", 0, 0);
    BotaoProximo = tSpriteBotao::Configura(Modelo, 580, 441, f.ProximoSolto, f.ProximoPressionado,
                                           crEmFrente, crProibido, palco, "", 0, 0);
    MostraSetas();
}

bool tSetasPaginas::PaginaExiste(int32_t pagina) const {
    return EhArquivoDisco(info_.CaminhoArquivoTela("_bg", pagina, ".bmp"));
}

void tSetasPaginas::MostraSetas() {
    BotaoAnterior->DefineVisivel(PaginaExiste(pagina_ - 1));
    BotaoProximo->DefineVisivel(PaginaExiste(pagina_ + 1));
}

void tSetasPaginas::Vira(int32_t Passo, bool ComPaleta) {
    // Keys reach this without a click on the arrow, so its visibility doubles as the bounds check
    // on pagina_.
    if (!(Passo > 0 ? BotaoProximo : BotaoAnterior)->Visible) return;
    TzBox& palco = *info_.Palco;
    // Read aside first: a page that cannot be read is reported and the book stays open where
    // it was, its picture and colours untouched.
    TzBMP pagina;
    TzPAL cores;
    const std::string arquivo = info_.CaminhoArquivoTela("_bg", pagina_ + Passo, ".bmp");
    bool lida = false;
    try {
        lida = pagina.CarregaArquivo(arquivo, ComPaleta ? &cores : nullptr);
    } catch (const ErroAberturaArquivo&) {
    }
    if (!lida) {
        info_.Servicos.Dialogos.Mensagem(TextoErroLeitura(arquivo), "Ok", "Erro");
        return;
    }
    palco.Fundo = std::move(pagina);
    // Without ComPaleta the file's colours are never read, and the new picture is drawn in the
    // palette already on the stage.
    if (ComPaleta) palco.Paleta.DefineCores(cores.Cores().data(), cores.NumCores());
    // Moves before the arrows are set, because MostraSetas tests the neighbours of pagina_: going
    // from 0 to 1, it looks for pages 0 and 2.
    pagina_ += Passo;
    MostraSetas();
    if (ComPaleta) palco.AplicaPaleta();
    palco.Redesenha();
    palco.CopiaParaTela();
}

}  // namespace tz
