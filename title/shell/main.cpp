// The title program: one instance, the main window on the stage window, the message loop.
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <memory>

#include "engine/TzBox.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "platform/qt/FilaMensagensQt.h"
#include "platform/qt/JanelaPalco.h"
#include "platform/qt/RegistroQt.h"
#include "platform/qt/RelogioQt.h"
#include "platform/qt/SistemaQt.h"
#include "platform/sdl/SistemaSomSDL.h"
#include "title/screens/TelaBase.h"
#include "title/shell/DialogosQt.h"
#include "title/shell/FormPreferencias.h"
#include "title/shell/FormPrincipal.h"
#include "title/shell/JanelaVolumeQt.h"
#include "title/shell/ProvedorDriversTitulo.h"

namespace {

using namespace tz;

// The stage is enlarged to fill the screen unless the user asked for the original picture,
// 640 x 480 pixels at 1:1 in the middle of the screen (a value of the program's settings).
constexpr const char* ValorApresentacaoOriginal = "Apresentação original";

bool ApresentacaoOriginal() {
    try {
        RegistroQt r;
        if (!r.AbreChave(registro::ChaveTiraluz, false) ||
            !r.ValorExiste(ValorApresentacaoOriginal))
            return false;
        return r.LeBooleano(ValorApresentacaoOriginal);
    } catch (const ErroRegistro&) {
        // Unreadable here, the preferences report the store's failure a moment later.
        return false;
    }
}

int Executa(QApplication& app) {
    SistemaQt sistema;
    if (!TfPrincipal::InstanciaUnica(sistema)) return 0;

    FilaMensagensQt fila;
    RelogioQt relogio;
    SistemaSomSDL som;
    // The sound devices' notifications run on this thread, between the other messages.
    const IdReceptor carteiro =
        fila.Registra([&som](Mensagem&) { som.Avisos().EntregaNotificacoes(); });
    som.Avisos().DefineAoPostar([&fila, carteiro] {
        fila.Posta(carteiro, Mensagem{mensagens::WM_USER + 1000, 0, 0, 0});
    });
    ProvedorDriversTitulo drivers(som.Mixer(), som.Avisos());

    const bool original = ApresentacaoOriginal();
    JanelaPalco janela(!original, TamanhoHost{sistema.LarguraTela(), sistema.AlturaTela()});
    janela.setWindowTitle(QString::fromUtf8(TfPrincipal::TituloAplicacao));
    DialogosQt dialogos(&janela);
    DialogoPreferenciasQt preferencias(&janela);
    janela.AoErro = [&dialogos](const std::exception& e) {
        // A screen that ends the program has shown its message already.
        if (dynamic_cast<const FimPrograma*>(&e) == nullptr)
            dialogos.Mensagem(e.what(), "Encerrar", "Erro");
        QCoreApplication::exit(1);
    };

    ServicosTitulo servicos{
        fila,        relogio, janela,       dialogos, som.Sons(),
        janela,      drivers, som.Avisos(), sistema,  [] { return std::make_unique<RegistroQt>(); },
        preferencias};
    ConfiguracaoPrincipal config;
    config.CaminhoPrograma = sistema.CaminhoPrograma();
    config.Argumentos = sistema.Argumentos();
    config.ApresentacaoOriginal = original;
    config.FimAplicacao = [] { QCoreApplication::exit(0); };
    config.CriaJanelaVolume = [&som, &janela] {
        return std::make_unique<JanelaVolumeQt>(som.Mixer(), &janela);
    };
    config.TrazerParaFrente = [&janela] {
        janela.showNormal();
        janela.MostraTelaCheia();
        janela.raise();
        janela.activateWindow();
    };
    config.Telas = FabricaTelasPrincipal::Padrao();

    int r = 0;
    {
        TfPrincipal principal(servicos, std::move(config));
        if (principal.Terminado()) return 0;
        janela.DefinePalco(principal.Info->Palco.get());
        janela.DefineReceptor(&principal);
        janela.MostraTelaCheia();
        principal.FormShow();
        janela.activateWindow();
        // The first screen may draw inside a busy wait (the opening's closing animation): the
        // window must be on the screen before it, or nothing of it would show.
        QElapsedTimer espera;
        espera.start();
        while (!(janela.windowHandle() && janela.windowHandle()->isExposed()) &&
               espera.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        // Shown, the window is the active form: its first activation starts the program
        // also where no window manager ever activates it.
        principal.FormActivate();
        if (!principal.Terminado()) r = app.exec();
        janela.hide();
        janela.DefineReceptor(nullptr);
        janela.DefinePalco(nullptr);
    }
    fila.Cancela(carteiro);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return Executa(app);
}
