/*
 * Ties the sound system to the program's message queue and gives the programs their window and
 * start-up helpers. When a notification is queued, the hook set in the constructor posts a message
 * to `Fila`, and the receiver registered there delivers what is waiting.
 */
#include "platform/servicos/ServicosPlataforma.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "platform/Registro.h"
#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/qt/RegistroQt.h"

namespace tz {

ServicosPlataforma::ServicosPlataforma() : Som(DecodificaWave), Drivers(Som.Mixer(), Som.Avisos()) {
    // Registered before the hook is set, because the hook posts to the id kept in `carteiro_`.
    carteiro_ = Fila.Registra([this](Mensagem&) { Som.Avisos().EntregaNotificacoes(); });
    Som.Avisos().DefineAoPostar([this] {
        Fila.Posta(carteiro_, Mensagem{MensagemAvisosSom, 0, 0, 0});
    });
}

AbreFaixa ServicosPlataforma::AbreGravacao() {
    return AbreFaixaCD;
}

ServicosPlataforma::~ServicosPlataforma() {
    // The reverse of the constructor's order: the hook goes first, so that no post is made to a
    // cancelled receiver. The members are destroyed only after this body.
    Som.Avisos().DefineAoPostar(nullptr);
    Fila.Cancela(carteiro_);
}

std::unique_ptr<JanelaPalco> ServicosPlataforma::CriaJanela(const char* titulo,
                                                            TamanhoHost areaLogica, bool original) {
    auto janela = std::make_unique<JanelaPalco>(!original, areaLogica);
    janela->setWindowTitle(QString::fromUtf8(titulo));
    return janela;
}

void ServicosPlataforma::MostraEEspera(JanelaPalco& janela) {
    janela.MostraTelaCheia();
    janela.activateWindow();
    QElapsedTimer espera;
    espera.start();
    // windowHandle() is null until the native window exists, hence the test before isExposed().
    while (!(janela.windowHandle() && janela.windowHandle()->isExposed()) &&
           espera.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

bool ServicosPlataforma::ApresentacaoOriginal() {
    try {
        RegistroQt r;
        if (!r.AbreChave(registro::ChaveTiraluz, false) ||
            !r.ValorExiste(registro::ValorApresentacaoOriginal))
            return false;
        return r.LeBooleano(registro::ValorApresentacaoOriginal);
    } catch (const ErroRegistro&) {
        return false;
    }
}

}  // namespace tz
