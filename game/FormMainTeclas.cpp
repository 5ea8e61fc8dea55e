// The game's keys, its window's activation and its close question.
#include <algorithm>

#include "base/HostPalco.h"
#include "base/Relogio.h"
#include "engine/TzBox.h"
#include "engine/TzSprite.h"
#include "engine/TzText.h"
#include "game/Atores.h"
#include "game/DialogosJogo.h"
#include "game/Fases.h"
#include "game/FormMain.h"
#include "game/Garoto.h"
#include "game/MensagensJogo.h"
#include "platform/CaminhoDisco.h"
#include "platform/ServicoCursor.h"
#include "platform/Sistema.h"
#include "platform/Teclado.h"
#include "platform/sound/TzWaveCenter.h"

namespace tz {

using namespace mensagens;

void TFMain::Brilho(int32_t valor) {
    Palco->Paleta.DefineBrilho(static_cast<int16_t>(valor));
    Palco->AplicaPaleta();
    Palco->Redesenha();
    Palco->CopiaParaTela();
}

void TFMain::FormKeyDown(uint16_t tecla, uint32_t shift) {
    switch (tecla) {
        // Many keyboards have no Pause key: P does the same.
        case vk::VK_PAUSE:
        case 'P':
            AlternaPausa();
            return;
        case vk::VK_F1:
            MostraAjuda();
            return;
        case vk::VK_F2:
            PedeSenha();
            return;
        case vk::VK_F3:
            Brilho(Palco->Paleta.Brilho() - 10);
            break;
        case vk::VK_F4:
            if ((shift & teclas::ssAlt) == 0) Brilho(Palco->Paleta.Brilho() + 10);
            break;
        case vk::VK_F5:
            Brilho(0);
            break;
        case 'M':
            // Without its music the game has nothing to switch on.
            if (MusicaLigada) {
                ComMusica([&] { MPlayer.Stop(); });
                MusicaLigada = false;
            } else if (musicaDisponivel_) {
                ComMusica([&] {
                    MPlayer.Notify = true;
                    MPlayer.Play();
                    MPlayer.Notify = false;
                });
                MusicaLigada = musicaDisponivel_;
            }
            break;
        default:
            break;
    }
    if (FimDeJogo) {
        Fase = 1;
        IniciaFase();
    }
    AtualizaComando();
}

void TFMain::FormKeyUp(uint16_t) {
    AtualizaComando();
}

void TFMain::FormKeyPress(const std::string& c) {
    if (c == "1")
        Arvores[0]->Plantada = true;
    else if (c == "2")
        Arvores[0]->Regada = true;
}

void TFMain::TeclaAbaixo(uint16_t tecla, uint32_t shift) {
    if (Fechando) return;
    Protegido([&] { FormKeyDown(tecla, shift); });
}

void TFMain::TeclaAcima(uint16_t tecla, uint32_t) {
    if (Fechando) return;
    Protegido([&] { FormKeyUp(tecla); });
}

void TFMain::Caractere(const std::string& caractere) {
    if (Fechando) return;
    Protegido([&] { FormKeyPress(caractere); });
}

void TFMain::Ativada() {
    if (Fechando) return;
    if (PrimeiraAtivacao) {
        FormActivate();
        return;
    }
    Protegido([&] {
        Palco->AplicaPaleta();
        Palco->Redesenha();
        Palco->CopiaParaTela();
    });
}

void TFMain::Desativada() {
    if (!desativacaoInstalada_ || Fechando || PrimeiraAtivacao) return;
    Protegido([&] { PausaAoDesativar(); });
}

bool TFMain::FormCloseQuery() {
    // The question takes the window's activation, and losing it pauses the game: after "Não"
    // the game goes on as it was before the question.
    const bool pausado = EmPausa;
    servicos_.Cursor.MostraPonteiro(true);
    const int r = servicos_.Dialogos.Sair();
    servicos_.Cursor.MostraPonteiro(false);
    if (r != 1 && !pausado && EmPausa && !Fechando) AlternaPausa();
    return r == 1;
}

bool TFMain::PodeFechar() {
    if (Fechando || encerrado_) return true;
    bool pode = false;
    Protegido([&] { pode = FormCloseQuery(); });
    if (encerrado_) return true;
    if (!pode) return false;
    FormClose();
    return true;
}

void TFMain::FormClose() {
    if (Fechando) return;
    // 1.
    Fechando = true;
    try {
        MPlayer.Stop();
    } catch (const std::exception&) {
        // A device that fails to stop is closed with the rest below.
    }
    desativacaoInstalada_ = false;
    // 2.
    Timer.SetEnabled(false);
    Timer.SetOnTimer(nullptr);
    // 3. The stage, the sounds and the models are freed with the window: a close may come from
    // inside a wait of a handler that goes on using them when the wait returns.
    // 5. The arguments are the program to start and its own arguments, each passed as it is.
    if (!config_.Argumentos.empty()) {
        PintaPreto();
        const std::vector<std::string> argumentos(config_.Argumentos.begin() + 1,
                                                  config_.Argumentos.end());
        const ResultadoExecucao r =
            servicos_.Sistema.Executa(config_.Argumentos.front(), argumentos);
        if (r.Sucesso())
            EsperaJanela(servicos_.Sistema, servicos_.Fila, servicos_.Relogio, TituloTiraluz,
                         r.Processo, config_.EsperaTitulo);
    }
    // 6.
    servicos_.Cursor.MostraPonteiro(true);
    if (config_.FimAplicacao) config_.FimAplicacao(SaidaNormal);
}

}  // namespace tz
