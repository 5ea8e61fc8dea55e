#include "TelaPaginas.h"

#include <filesystem>

#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "title/context/Info.h"
#include "title/context/MensagensTela.h"

namespace tz {

namespace {

// Sets the busy flag for the length of an operation, whatever way it ends.
struct Ocupa {
    explicit Ocupa(bool& f) : flag(f) { flag = true; }
    ~Ocupa() { flag = false; }
    bool& flag;
};

}  // namespace

tBotoesPaginas::tBotoesPaginas(TInfo& info, const Botoes& b) : info_(info) {
    TzBox& palco = *info_.Palco;
    modelo_ = std::make_unique<TzSprite>();
    modelo_->CarregaArquivo(info_.CaminhoArquivoTela("_an", 0, ".spr"));
    using cursores::crEmFrente;
    using cursores::crProibido;
    try {
        BotaoVolta =
            tSpriteBotao::Configura(*modelo_, b.Volta.X, b.Volta.Y, b.VoltaSolto,
                                    b.VoltaPressionado, crEmFrente, crProibido, palco, "", 0, 0);
        BotaoAnterior =
            tSpriteBotao::Configura(*modelo_, 9, 441, b.AnteriorSolto, b.AnteriorPressionado,
                                    crEmFrente, crProibido, palco, "", 0, 0);
        BotaoProximo =
            tSpriteBotao::Configura(*modelo_, 580, 441, b.ProximoSolto, b.ProximoPressionado,
                                    crEmFrente, crProibido, palco, "", 0, 0);
    } catch (...) {
        // A frame the file lacks: the buttons made so far must not outlive the template.
        palco.LimpaObjetos();
        throw;
    }
    AtualizaSetas();
}

tBotoesPaginas::~tBotoesPaginas() {
    // Normally the screen base has cleared the stage by now; when it failed to load page 00,
    // the buttons are still there and borrow frames of the template that goes with this.
    TzBox& palco = *info_.Palco;
    if (palco.NumObjetos() > 0) palco.LimpaObjetos();
}

bool tBotoesPaginas::PaginaExiste(int32_t pagina) const {
    std::error_code erro;
    return std::filesystem::is_regular_file(info_.CaminhoArquivoTela("_bg", pagina, ".bmp"), erro);
}

void tBotoesPaginas::AtualizaSetas() {
    BotaoAnterior->DefineVisivel(PaginaExiste(pagina_ - 1));
    BotaoProximo->DefineVisivel(PaginaExiste(pagina_ + 1));
}

// The template, the buttons and the arrows exist already (the first base); the screen base
// then loads page 00 and shows it with them.
tTelaPaginas::tTelaPaginas(TInfo& info, const Botoes& b)
    : tBotoesPaginas(info, b), tTelaBase(info) {
    BotaoAnterior->OnClick = [this](TzObjetoGrafico&) { Recua(); };
    BotaoProximo->OnClick = [this](TzObjetoGrafico&) { Avanca(); };
}

tTelaPaginas::~tTelaPaginas() {
    LimpaCliques();
    // The buttons borrow the template's frames; the stage frees them in the base destructor
    // without touching those frames.
    modelo_.reset();
}

void tTelaPaginas::LimpaCliques() {
    for (tSpriteBotao* b : {BotaoVolta, BotaoAnterior, BotaoProximo})
        if (b != nullptr) b->OnClick = nullptr;
}

void tTelaPaginas::MostraPagina(int32_t pagina) {
    TzBox& palco = *Info.Palco;
    palco.Fundo.CarregaArquivo(Info.CaminhoArquivoTela("_bg", pagina, ".bmp"), &palco.Paleta);
    pagina_ = pagina;
    AtualizaSetas();
    palco.AplicaPaleta();
    palco.Redesenha();
    palco.CopiaParaTela();
}

void tTelaPaginas::Avanca() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    if (BotaoProximo->Visible) MostraPagina(pagina_ + 1);
}

void tTelaPaginas::Recua() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    if (BotaoAnterior->Visible) MostraPagina(pagina_ - 1);
}

tTelaAjuda::tTelaAjuda(TInfo& info)
    : tTelaPaginas(info, {"Volt_C", "Volt_N", {297, 444}, "Prev_C", "Prev_N", "Next_C", "Next_N"}) {
    BotaoVolta->OnClick = [this](TzObjetoGrafico&) { Volta(); };
}

void tTelaAjuda::Volta() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    LimpaCliques();
    // Help left the saved message alone, so this rebuilds the screen it was opened from.
    const Mensagem& m = Info.UltimaMensagem;
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{m.Msg, m.WParam, m.LParam, 0});
}

tTelaCreditos::tTelaCreditos(TInfo& info)
    : tTelaPaginas(info, {"Volt_N", "Volt_C", {296, 440}, "Prev_N", "Prev_C", "Next_N", "Next_C"}) {
    BotaoVolta->OnClick = [this](TzObjetoGrafico&) { AoClicarVolta(); };
}

void tTelaCreditos::AoClicarVolta() {
    // Runs inside the handler it clears: nothing of the handler is used after this point.
    LimpaCliques();
    Volta();
}

void tTelaCreditos::Volta() {
    if (Ocupada) return;
    Ocupa ocupa(Ocupada);
    Info.Servicos.Fila.Posta(Info.Principal, Mensagem{mensagens::WM_QUARTO, -1, 0, 0});
}

}  // namespace tz
