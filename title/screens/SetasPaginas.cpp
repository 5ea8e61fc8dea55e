#include "SetasPaginas.h"

#include <filesystem>

#include "SpriteBotao.h"
#include "base/DiscoArquivos.h"
#include "engine/TzBox.h"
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
    if (!(Passo > 0 ? BotaoProximo : BotaoAnterior)->Visible) return;
    TzBox& palco = *info_.Palco;
    palco.Fundo.CarregaArquivo(info_.CaminhoArquivoTela("_bg", pagina_ + Passo, ".bmp"),
                               ComPaleta ? &palco.Paleta : nullptr);
    pagina_ += Passo;
    MostraSetas();
    if (ComPaleta) palco.AplicaPaleta();
    palco.Redesenha();
    palco.CopiaParaTela();
}

}  // namespace tz
