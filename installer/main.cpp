// The installer: the front panel on a small stage window, its forms, the message loop.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <memory>

#include "forms/DialogosQt.h"
#include "installer/FormsInstalador.h"
#include "installer/Principal.h"
#include "platform/qt/LigacaoJanela.h"
#include "platform/qt/RegistroQt.h"
#include "platform/qt/SistemaQt.h"
#include "platform/servicos/InicioPrograma.h"
#include "platform/servicos/ServicosPlataforma.h"

namespace {

using namespace tz;

// The panel is small: where a whole factor of 2 fits comfortably it is shown at twice its
// size, pixels as even squares.
int FatorPainel(const QScreen* tela) {
    // Both sides must reach the limit: 1920 x 1080 gives 2, while 2560 x 1024 gives 1 because of
    // its height. With no screen known the panel keeps its own size.
    if (tela == nullptr) return 1;
    const QSize t = tela->size();
    return t.width() >= 1920 && t.height() >= 1080 ? 2 : 1;
}

// Returns the process exit code. The objects are locals that refer to one another, and C++
// destroys them in reverse order, so the panel and forms go before the services and window they
// use. Keep the declarations in this order.
int Executa() {
    SistemaQt sistema;
    ServicosPlataforma plataforma;
    auto& som = plataforma.Som;
    const TamanhoHost painel{TfrmPrincipal::Largura, TfrmPrincipal::Altura};
    JanelaPalco janela(true, painel, painel);
    janela.setWindowTitle(QString::fromUtf8(TfrmPrincipal::Caption));
    janela.PermiteTelaCheia = false;
    DialogosQt dialogos(&janela);
    const OpcoesPrograma opcoes = OpcoesPrograma::Le(sistema.Argumentos());
    const std::string disco = AchaDiscoDoPrograma(opcoes, sistema.PastaPrograma(), dialogos);
    // Without a disc there are no pictures to show and nothing to install, so it ends with 1
    // before the services are put together.
    if (disco.empty()) return 1;
    DefineIconePrograma(identidade::Titulo.IdAplicacao, disco + "imagens/tiraluz1.png");

    // The values follow the order of the struct's members. The sound lambda holds a reference into
    // plataforma, which must therefore outlive servicos.
    ServicosInstalador servicos{
        dialogos,
        sistema,
        plataforma.Relogio,
        plataforma.Drivers,
        som.Avisos(),
        som.Mixer(),
        [] { return std::make_unique<RegistroQt>(); },
        disco,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(),
        [&som] { return som.Saida().ComSom(); },
        [](int codigo) { QCoreApplication::exit(codigo); }};
    servicos.PastaProgramas = sistema.PastaPrograma();
    // A marker file beside the programs tells an installation made by the package; the wizard then
    // skips the menu group.
    servicos.PorPacote = QFileInfo::exists(
        QString::fromStdString(servicos.PastaProgramas + ServicosInstalador::MarcaPacote));

    FormsInstalador forms(servicos, &janela);
    TfrmPrincipal principal(servicos, janela, forms, [&janela] { janela.close(); });
    try {
        principal.FormCreate();
    } catch (const std::exception& e) {
        // The panel's pictures are missing or damaged.
        dialogos.Mensagem(e.what(), "Encerrar", "Erro");
        return 1;
    }
    // QCoreApplication::exit does nothing before the event loop runs, so an end asked for during
    // FormCreate has to be honoured here.
    if (servicos.Terminado) return servicos.CodigoSaida;

    const int k = FatorPainel(janela.screen());
    const QSize tamanho(painel.Largura * k, painel.Altura * k);
    janela.setFixedSize(tamanho);
    if (const QScreen* s = janela.screen()) {
        const QRect livre = s->availableGeometry();
        // Centres on the area left free by panels and taskbars. A window 640 wide in a free width
        // of 1920 starts at 959 - 320 = 639.
        janela.move(livre.center() - QPoint(tamanho.width() / 2, tamanho.height() / 2));
    }
    const LigacaoJanela ligacao(
        janela, principal.Palco.get(), &principal,
        [&dialogos](const std::exception& e) { dialogos.Mensagem(e.what(), "Ok", "Erro"); });
    // Installed by the package, the panel says in one line why it makes no menu group.
    QLabel pacote(QString::fromUtf8(ServicosInstalador::TextoPorPacote), &janela);
    pacote.setVisible(servicos.PorPacote);
    pacote.setAlignment(Qt::AlignCenter);
    pacote.setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 200); color: black;"));
    QFont fonte = pacote.font();
    // Text and bar grow with the panel: at factor 2, 20-pixel letters in a bar 26 high along the
    // bottom edge.
    fonte.setPixelSize(10 * k);
    pacote.setFont(fonte);
    pacote.setGeometry(0, tamanho.height() - 13 * k, tamanho.width(), 13 * k);
    janela.show();
    const int r = QApplication::exec();
    // A code recorded by the services takes precedence over the loop's own result.
    return servicos.Terminado ? servicos.CodigoSaida : r;
}

}  // namespace

// A result of 0 or more from the text options is the exit code; a negative one means go on and
// open the window.
int main(int argc, char** argv) {
    // --version and --help need no display.
    if (const int r = TrataOpcoesDeTexto(OpcoesPrograma::Le(argc, argv), "tiraluz-instalador",
                                         "tiraluz-instalador [--disco PASTA]");
        r >= 0)
        return r;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Instalador"));
    return Executa();
}
