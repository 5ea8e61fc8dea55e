/*
 * Runs the installer's front panel, from drawing its buttons to starting, installing and removing
 * the title. FormCreate builds the stage and reads the settings store into Instalado, which then
 * decides what a click on the run or install button leads to. Mouse events reach RealcaBotao,
 * BotoesNormais and ClicaBotao through the callbacks set in CriaBotao. Any form or settings access
 * may end the program, so Terminado is checked after the modal forms before work goes on.
 */
#include "installer/Principal.h"

#include <filesystem>
#include <system_error>

#include "platform/CaminhoDisco.h"
#include "platform/Dialogos.h"
#include "platform/Registro.h"
#include "platform/Sistema.h"

namespace tz {

namespace fs = std::filesystem;

// Keeps references only, so the services, the window and the forms must outlive the panel. Stage
// and buttons do not exist until FormCreate.
TfrmPrincipal::TfrmPrincipal(ServicosInstalador& servicos, HostPalco& janela, FormsPrincipal& forms,
                             std::function<void()> fechar)
    : servicos_(servicos), janela_(janela), forms_(forms), fechar_(std::move(fechar)) {}

TfrmPrincipal::~TfrmPrincipal() {
    FormDestroy();
}

// Botoes must be loaded before this, as the frames come from it. The stage owns the new sprite;
// the pointer returned is only for reaching it.
TzSprite* TfrmPrincipal::CriaBotao(const char* nome, int32_t x, int32_t y) {
    auto b = std::make_unique<TzSprite>();
    b->Nome = nome;
    b->UsaFramesDe(*Botoes);
    b->Left = x;
    b->Top = y;
    b->OnMouseEnter = [this](TzObjetoGrafico& s) { RealcaBotao(s); };
    b->OnMouseLeave = [this](TzObjetoGrafico&) { BotoesNormais(); };
    b->OnClick = [this](TzObjetoGrafico& s) { ClicaBotao(s); };
    return Palco->Adiciona(std::move(b));
}

void TfrmPrincipal::FormCreate() {
    Instalado = false;
    PastaImagens = servicos_.PastaInstalador + "imagens\\";
    Palco = std::make_unique<TzBox>(servicos_.Relogio);
    Palco->DefineDC(&janela_);
    Palco->SetBounds(0, 0, Largura, Altura);
    Palco->Fundo.CarregaArquivo(CaminhoDisco::Resolve(PastaImagens + "b_inst.bmp"), &Palco->Paleta);
    Botoes = std::make_unique<TzSprite>();
    Botoes->CarregaArquivo(CaminhoDisco::Resolve(PastaImagens + "buttons.spr"));
    BotaoExecutar = CriaBotao("EXECUTAR", 9, 13);
    BotaoInstalar = CriaBotao("INSTALAR", 8, 99);
    BotaoLeiaMe = CriaBotao("LEIAME", 3, 177);
    BotaoFechar = CriaBotao("FECHAR", 1, 252);
    try {
        auto registro = servicos_.CriaRegistro();
        registro->DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
        Instalado = registro->ChaveExiste(registro::ChaveTiraluz);
    } catch (const ErroRegistro& e) {
        // The return leaves the panel unpainted, since the program is already ending.
        servicos_.FalhaRegistro(&e);
        return;
    }
    Palco->AplicaPaleta();
    Palco->Redesenha();
    BotoesNormais();
}

// Callable more than once: the destructor calls it again. The stage lets go of the window before
// it is freed, and the button pointers are cleared because the sprites they point to went with the
// stage.
void TfrmPrincipal::FormDestroy() {
    Botoes.reset();
    if (Palco) Palco->DefineDC(nullptr);
    Palco.reset();
    BotaoExecutar = BotaoInstalar = BotaoLeiaMe = BotaoFechar = nullptr;
}

void TfrmPrincipal::Atualiza() {
    Palco->AtualizaTodos();
    Palco->CopiaParaTela();
}

// The names compared are those of the normal frames, not the ones given in CriaBotao, so a button
// already lit matches no branch and is just redrawn.
void TfrmPrincipal::RealcaBotao(TzObjetoGrafico& Sender) {
    const std::string& n = Sender.Nome;
    if (n == "EXE_N")
        BotaoExecutar->AchaFrame("EXE_C");
    else if (n == "INST_N")
        BotaoInstalar->AchaFrame("INST_C");
    else if (n == "LEIA_N")
        BotaoLeiaMe->AchaFrame("LEIA_C");
    else if (n == "FECHAR_N")
        BotaoFechar->AchaFrame("FECHAR_C");
    Atualiza();
}

// Resets all four buttons, whichever the pointer left. Without a stage the button pointers are
// null, hence the early return.
void TfrmPrincipal::BotoesNormais() {
    if (!Palco) return;
    BotaoExecutar->AchaFrame("EXE_N");
    BotaoInstalar->AchaFrame("INST_N");
    BotaoLeiaMe->AchaFrame("LEIA_N");
    BotaoFechar->AchaFrame("FECHAR_N");
    Atualiza();
}

void TfrmPrincipal::RealcaSobMouse() {
    // The pointer may still be over the button that opened a form: it did not leave it, so
    // it is lit again, as it was before the form.
    TzObjetoGrafico* o = Palco ? Palco->ObjetoSobMouse() : nullptr;
    if (o == BotaoExecutar || o == BotaoInstalar || o == BotaoLeiaMe || o == BotaoFechar)
        RealcaBotao(*o);
}

void TfrmPrincipal::ClicaBotao(TzObjetoGrafico& Sender) {
    // Copied: an action may free the stage's objects (the window closing). A button is known
    // by either of its frames: one clicked without having been lit still does its work.
    const std::string n = Sender.Nome;
    if (n == "EXE_C" || n == "EXE_N")
        Executar();
    else if (n == "LEIA_C" || n == "LEIA_N")
        LeiaMe();
    else if (n == "FECHAR_C" || n == "FECHAR_N")
        fechar_();
    else if (n == "INST_C" || n == "INST_N")
        Instalar();
}

void TfrmPrincipal::Executar() {
    if (!Instalado) {
        Instalar();
        // Instalado is read again because the wizard may have been cancelled; in that case the
        // panel stays open and nothing is started.
        if (!Instalado || servicos_.Terminado) return;
    }
    const std::string programa = servicos_.Programas() + "Tiraluz1.exe";
    if (!servicos_.Sistema.Executa(programa, servicos_.ArgumentosDisco()).Sucesso())
        servicos_.Dialogos.Mensagem(TextoErroExecutar, "Ok", "Erro");
    // The panel closes even when the title could not be started, after the message.
    fechar_();
}

void TfrmPrincipal::Instalar() {
    if (Instalado) {
        const int r = forms_.MostraMens();
        if (servicos_.Terminado) return;
        if (r == 1) {
            Desinstalar();
            return;
        }
        // Only 6, reinstall, goes on to the wizard; any other answer left here puts the buttons
        // back and changes nothing.
        if (r != 6) {
            BotoesNormais();
            RealcaSobMouse();
            return;
        }
    }
    // Set only on success and never cleared here: cancelling a reinstallation leaves the title
    // counted as installed.
    if (forms_.MostraWizzard() == 1) Instalado = true;
    if (servicos_.Terminado) return;
    BotoesNormais();
    RealcaSobMouse();
}

void TfrmPrincipal::Desinstalar() {
    std::string programas;
    try {
        auto registro = servicos_.CriaRegistro();
        registro->DefineRaiz(ChaveRaiz::HKEY_CURRENT_USER);
        registro->ApagaChave(registro::ChaveTiraluz);
        registro->DefineRaiz(ChaveRaiz::HKEY_USERS);
        if (registro->AbreChave(registro::ChavePastasShell, false))
            programas = registro->LeTexto(registro::ValorPrograms);
    } catch (const ErroRegistro&) {
        // The key's deletion is not looked at; without the menu's folder the entries are
        // reported as left behind, below.
    }
    // The package's menu entries are the package's to remove.
    bool tudo = servicos_.PorPacote;
    // An empty folder name means the store did not give it, so no path is built from it and the
    // result stays false.
    if (!programas.empty() && !servicos_.PorPacote) {
        AtalhosMenu menu(servicos_.LugaresMenu(programas));
        const fs::path grupo = menu.PastaGrupo();
        tudo = true;
        for (const ItemMenu& item : ItensMenu) {
            std::error_code erro;
            // A file already gone makes remove return false without an error, and counts as a
            // failure like one that cannot be deleted. The first failure ends the loop, so later
            // entries and the group's own files stay, and the user gets the text about leftovers.
            if (!fs::remove(grupo / item.Arquivo, erro) || erro) {
                tudo = false;
                break;
            }
        }
        if (tudo) tudo = menu.RemoveGrupo();
    }
    servicos_.Dialogos.Mensagem(tudo ? TextoDesinstalado : TextoDesinstaladoComSobras, "Ok",
                                "Aviso");
    // Holds whether or not menu entries were left, so the next click on install opens the wizard
    // directly.
    Instalado = false;
    BotoesNormais();
    RealcaSobMouse();
}

void TfrmPrincipal::LeiaMe() {
    // The desktop's viewer for text files; its answer is not looked at.
    servicos_.Sistema.AbreDocumento(
        CaminhoDisco::Resolve(servicos_.PastaInstalador + "Leia_me.txt"));
}

}  // namespace tz
