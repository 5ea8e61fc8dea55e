// The title program: one instance, the main window on the stage window, the message loop.
#include <QApplication>
#include <memory>

#include "engine/TzBox.h"
#include "forms/DialogosQt.h"
#include "platform/qt/LigacaoJanela.h"
#include "platform/qt/RegistroQt.h"
#include "platform/qt/SistemaQt.h"
#include "platform/servicos/InicioPrograma.h"
#include "platform/servicos/ServicosPlataforma.h"
#include "title/context/FimPrograma.h"
#include "title/shell/DialogosGravacaoQt.h"
#include "title/shell/DialogosImpressaoQt.h"
#include "title/shell/DocumentoRtfQt.h"
#include "title/shell/FormPreferencias.h"
#include "title/shell/FormPrincipal.h"
#include "title/shell/JanelaVolumeQt.h"

namespace {

using namespace tz;

// What the main window is told: where the program and its disc lie, how the program ends and
// comes to the front, its volume window and its screens.
ConfiguracaoPrincipal Configuracao(SistemaQt& sistema, const std::vector<std::string>& argumentos,
                                   const std::string& disco, bool original, Mixer& mixer,
                                   JanelaPalco& janela, Dialogos& dialogos) {
    ConfiguracaoPrincipal config;
    config.CaminhoPrograma = sistema.CaminhoPrograma();
    config.Argumentos = argumentos;
    config.PastaDisco = disco;
    config.ApresentacaoOriginal = original;
    config.FimAplicacao = [](int codigo) { QCoreApplication::exit(codigo); };
    config.CriaJanelaVolume = [&mixer, &janela, &dialogos] {
        return std::make_unique<JanelaVolumeQt>(
            mixer, &janela, [] { return std::make_unique<RegistroQt>(); }, &dialogos);
    };
    config.TrazerParaFrente = [&janela] {
        janela.showNormal();
        janela.MostraTelaCheia();
        janela.raise();
        janela.activateWindow();
    };
    config.Telas = FabricaTelasPrincipal::Padrao();
    return config;
}

// The main window bound to the stage window for as long as the message loop runs; the
// program's exit code.
int Roda(QApplication& app, ServicosTitulo& servicos, ConfiguracaoPrincipal config,
         JanelaPalco& janela) {
    TfPrincipal principal(servicos, std::move(config));
    if (principal.Terminado()) return principal.CodigoSaida();
    // A click that fails ends the program the way a key that fails does.
    const LigacaoJanela ligacao(
        janela, principal.Info->Palco.get(), &principal,
        [&principal](const std::exception& e) { principal.EncerraPorErro(e); });
    principal.FormShow();
    // The first screen may draw inside a busy wait (the opening's closing animation).
    ServicosPlataforma::MostraEEspera(janela);
    // Shown, the window is the active form: its first activation starts the program also
    // where no window manager ever activates it.
    principal.FormActivate();
    int r = 0;
    if (!principal.Terminado()) r = app.exec();
    // The main window's status, also when its end came before the loop ran (the first screen
    // failing inside the wait above), where the loop's exit does nothing.
    if (principal.Terminado()) r = principal.CodigoSaida();
    return r;
}

int Executa(QApplication& app) {
    SistemaQt sistema;
    // The arguments Qt leaves: the options first, then the program's own.
    const OpcoesPrograma opcoes = OpcoesPrograma::Le(sistema.Argumentos());
    if (!TfPrincipal::InstanciaUnica(sistema)) return 0;

    ServicosPlataforma plataforma;
    auto& som = plataforma.Som;
    const bool original = ServicosPlataforma::ApresentacaoOriginal();
    const auto janelaPalco = ServicosPlataforma::CriaJanela(
        TfPrincipal::TituloAplicacao, TamanhoHost{sistema.LarguraTela(), sistema.AlturaTela()},
        original);
    JanelaPalco& janela = *janelaPalco;
    DialogosQt dialogos(&janela);
    std::unique_ptr<MontagensDisco::Montagem> imagem;  // a disc image, mounted while it runs
    const std::string disco =
        AchaDiscoDoPrograma(opcoes, sistema.PastaPrograma(), dialogos, imagem);
    if (disco.empty()) return TfPrincipal::SaidaErro;
    DefineIconePrograma(identidade::Titulo.IdAplicacao, disco + "imagens/tiraluz1.png");
    DialogoPreferenciasQt preferencias(&janela);
    // The research texts are read by our rich-text reader, which the program hands in here.
    DialogosImpressaoQt impressao(
        dialogos,
        [](std::string_view bytes, QTextDocument& documento) {
            return CarregaRtf(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                              documento)
                .Cabecalho;
        },
        &janela);
    janela.AoErro = [&dialogos](const std::exception& e) {
        // A screen that ends the program has shown its message already.
        if (dynamic_cast<const FimPrograma*>(&e) == nullptr)
            dialogos.Mensagem(e.what(), "Encerrar", "Erro");
        QCoreApplication::exit(1);
    };

    ServicosTitulo servicos{plataforma.Fila,
                            plataforma.Relogio,
                            janela,
                            dialogos,
                            som.Sons(),
                            janela,
                            plataforma.Drivers,
                            som.Avisos(),
                            sistema,
                            [] { return std::make_unique<RegistroQt>(); },
                            preferencias,
                            impressao};
    DialogosGravacaoQt gravacao(som.Mixer(), &janela);
    ServicosKaraoke karaoke{som.Mixer(), plataforma.Captura, ServicosPlataforma::AbreGravacao(),
                            gravacao};
    servicos.Karaoke = &karaoke;
    return Roda(app, servicos,
                Configuracao(sistema, opcoes.Resto, disco, original, som.Mixer(), janela, dialogos),
                janela);
}

}  // namespace

int main(int argc, char** argv) {
    // --version and --help need no display.
    if (const int r = TrataOpcoesDeTexto(OpcoesPrograma::Le(argc, argv), "tiraluz1",
                                         "tiraluz1 [--disco PASTA] [@]");
        r >= 0)
        return r;
    QApplication app(argc, argv);
    IdentificaPrograma(identidade::Titulo);
    return Executa(app);
}
