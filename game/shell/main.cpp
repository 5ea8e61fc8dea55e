// The game: one instance by its window's caption, the main window on the stage window, the
// gamepads polled beside the keyboard, the message loop.
#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "engine/TzBox.h"
#include "game/FormMain.h"
#include "game/shell/DialogosJogoQt.h"
#include "game/shell/FormsJogo.h"
#include "platform/CaminhoDisco.h"
#include "platform/Dialogos.h"
#include "platform/ServicoTimerThread.h"
#include "platform/TabelaTimersMultimidia.h"
#include "platform/qt/LigacaoJanela.h"
#include "platform/qt/ServicoTextoQt.h"
#include "platform/qt/SistemaQt.h"
#include "platform/servicos/ControlePlataforma.h"
#include "platform/servicos/InicioPrograma.h"
#include "platform/servicos/ServicosPlataforma.h"

namespace {

using namespace tz;

// The keys held are the keyboard's and the gamepads'.
class TecladoEControle : public EstadoTeclado {
  public:
    TecladoEControle(const EstadoTeclado& teclado, const EstadoTeclado& controle)
        : teclado_(teclado), controle_(controle) {}
    bool TeclaAbaixada(uint16_t tecla) const override {
        return teclado_.TeclaAbaixada(tecla) || controle_.TeclaAbaixada(tecla);
    }

  private:
    const EstadoTeclado& teclado_;
    const EstadoTeclado& controle_;
};

// The game's message form, for the one message it may give before it knows its disc.
class MensagemJogo : public Dialogos {
  public:
    void Mensagem(const std::string& texto, const std::string& botao,
                  const std::string& titulo) override {
        MostraMensagem(texto, titulo, botao, QImage(), nullptr);
    }
};

// The gamepads as keys: polled often enough that a press is never later than a tick while a
// pad is there, and only now and then to find one plugged in.
void SondaControles(QTimer& pads, TFMain& jogo, ControleJogo& controle) {
    pads.setInterval(250);
    QObject::connect(&pads, &QTimer::timeout, [p = &pads, j = &jogo, c = &controle] {
        if (j->Fechado()) return;
        c->Atualiza([j](uint16_t tecla, bool abaixada) {
            if (abaixada)
                j->TeclaAbaixo(tecla, 0);
            else
                j->TeclaAcima(tecla, 0);
        });
        const int intervalo = c->Conectados() > 0 ? 16 : 250;
        if (p->interval() != intervalo) p->setInterval(intervalo);
    });
    pads.start();
}

int Executa(QApplication& app) {
    SistemaQt sistema;
    if (!TFMain::InstanciaUnica(sistema)) return 0;
    // The options first; the rest is the command line the game runs when it closes. The game
    // lies in the disc's "Jogo1", so the disc beside the programs is the folder above its own.
    const OpcoesPrograma opcoes = OpcoesPrograma::Le(sistema.Argumentos());
    MensagemJogo semDisco;
    std::unique_ptr<MontagensDisco::Montagem> imagem;  // a disc image, mounted while it runs
    const std::string disco = AchaDiscoDoPrograma(
        opcoes, std::filesystem::path(sistema.PastaPrograma()).parent_path().parent_path().string(),
        semDisco, imagem);
    if (disco.empty()) return TFMain::SaidaErro;
    DefineIconePrograma(identidade::Jogo.IdAplicacao, disco + "imagens/balunze.png");
    const std::string pastaJogo = CaminhoDisco::Resolve(disco + "Jogo1") + "/";

    ServicosPlataforma plataforma;
    auto& som = plataforma.Som;
    const bool original = ServicosPlataforma::ApresentacaoOriginal();
    const auto janelaPalco = ServicosPlataforma::CriaJanela(
        TFMain::Titulo, TamanhoHost{sistema.LarguraTela(), sistema.AlturaTela()}, original);
    JanelaPalco& janela = *janelaPalco;
    ServicoTimerThread servicoTimer;
    TabelaTimersMultimidia timers(servicoTimer, plataforma.Fila);
    ServicoTextoQt texto;
    const std::unique_ptr<ControleJogo> controle = CriaControlePlataforma();
    TecladoEControle teclado(janela, *controle);
    const std::string arte = pastaJogo + "arte\\";
    DialogosJogoQt dialogos(&janela, &janela, arte);

    ServicosJogo servicos{
        plataforma.Fila,    plataforma.Relogio, janela, texto,   som.Sons(), janela,
        plataforma.Drivers, som.Avisos(),       timers, teclado, sistema,    dialogos};
    ConfiguracaoJogo config;
    config.CaminhoPrograma = sistema.CaminhoPrograma();
    config.Argumentos = opcoes.Resto;
    config.PastaJogo = pastaJogo;
    config.ApresentacaoOriginal = original;
    config.FimAplicacao = [](int codigo) { QCoreApplication::exit(codigo); };
    config.TrazerParaFrente = [&janela] {
        janela.showNormal();
        janela.MostraTelaCheia();
        janela.raise();
        janela.activateWindow();
    };

    std::unique_ptr<TFMain> jogo;
    try {
        jogo = std::make_unique<TFMain>(servicos, std::move(config));
    } catch (const std::exception& e) {
        // A data file missing or broken: the game does not start.
        dialogos.FechaCapa();
        dialogos.MostraMensagem(e.what(), "Erro", "Encerrar");
        return TFMain::SaidaErro;
    }
    // Unbound before the game goes, which the declarations' order gives.
    const LigacaoJanela ligacao(janela, jogo->Palco.get(), jogo.get(),
                                [&](const std::exception& e) { jogo->EncerraPorErro(e); });
    jogo->FormShow();
    ServicosPlataforma::MostraEEspera(janela);
    // Shown, the window is the active form: its first activation starts phase 1 also where no
    // window manager ever activates it.
    jogo->FormActivate();

    QTimer pads;
    SondaControles(pads, *jogo, *controle);
    const int r = app.exec();
    pads.stop();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // --version and --help need no display.
    if (const int r =
            TrataOpcoesDeTexto(OpcoesPrograma::Le(argc, argv), "tiraluz-balunze",
                               "tiraluz-balunze [--disco PASTA] [PROGRAMA ARGUMENTOS...]");
        r >= 0)
        return r;
    QApplication app(argc, argv);
    IdentificaPrograma(identidade::Jogo);
    // The window closes through the game's own close, which quits the loop itself.
    QApplication::setQuitOnLastWindowClosed(false);
    return Executa(app);
}
