#pragma once

// The game on the null backends: a small art and sound folder written by the engine's own
// writers into a temporary disc, the manual clock (its sleep lets time pass with the timers
// running, as the game's waits do), a fixed seed source, recorded dialogs and sounds, a
// sequencer that ends its play when the test says, and keys held as a script says.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/DialogosJogo.h"
#include "game/FormMain.h"
#include "platform/TabelaTimersMultimidia.h"
#include "platform/null/CursorNulo.h"
#include "platform/null/FilaMensagensNula.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/ServicoTextoNulo.h"
#include "platform/null/SistemaNulo.h"
#include "platform/null/SomNulo.h"
#include "platform/null/TecladoNulo.h"
#include "platform/null/TimerMultimidiaManual.h"
#include "platform/sound/DriverMidia.h"
#include "platform/sound/FilaAvisos.h"
#include "util/SequenciadorFalso.h"
#include "util/Temporario.h"

namespace tz::teste {

// The game's waits sleep between their rounds of messages; here the sleep moves the clock with
// its timers, so that ticks come inside the waits as they do on a real clock.
class RelogioJogo : public RelogioManual {
  public:
    void Dorme(uint32_t ms) override { Avanca(ms); }
};

// The forms, answered by the test.
class DialogosJogoFalsos : public DialogosJogo {
  public:
    void MostraCapa() override { Chamadas.push_back("capa"); }
    void FechaCapa() override { Chamadas.push_back("fecha capa"); }
    void MostraMensagem(const std::string& texto, const std::string& titulo,
                        const std::string& botao) override {
        Chamadas.push_back("mensagem " + titulo + "/" + botao);
        Mensagens.push_back(texto);
        if (AoMensagem) AoMensagem();
    }
    int Senha(std::string& texto) override {
        Chamadas.push_back("senha");
        if (NoModal) NoModal();
        SenhaMostrada = texto;
        if (!TextoSenha.empty()) texto = TextoSenha;
        return ResultadoSenha;
    }
    int Sair() override {
        Chamadas.push_back("sair");
        if (NoModal) NoModal();
        if (AoSair) AoSair();
        return ResultadoSair;
    }
    void Ajuda() override {
        Chamadas.push_back("ajuda");
        if (AoAjudar) AoAjudar();
    }
    std::vector<std::string> Chamadas;
    std::vector<std::string> Mensagens;
    std::string SenhaMostrada, TextoSenha;
    int ResultadoSenha = 2, ResultadoSair = 2;
    std::function<void()> AoAjudar, AoSair, AoMensagem;
    // What happens while the password or the close question is open (a modal loop).
    std::function<void()> NoModal;
};

struct OpcoesArte {
    // Balloons without hit rectangles: no fire can start.
    bool BaloesSemColisao = false;
    // Files left out of the folders.
    std::set<std::string> Faltando;
};

inline OpcoesArte SemFogo() {
    OpcoesArte o;
    o.BaloesSemColisao = true;
    return o;
}
inline OpcoesArte Sem(const std::string& arquivo) {
    OpcoesArte o;
    o.Faltando.insert(arquivo);
    return o;
}

// Writes Jogo1/arte and Jogo1/som under `raiz`.
void EscreveArteJogo(const std::string& raiz, const OpcoesArte& opcoes = {});

class AmbienteJogo {
  public:
    explicit AmbienteJogo(OpcoesArte arte = {}, std::vector<std::string> argumentos = {});
    ~AmbienteJogo();

    // Builds the main window (FormCreate), shows and activates it: phase 1 starts.
    void Inicia();
    // One tick: the clock moves a period on and every message is handled.
    void Tique(int n = 1);
    void Esvazia();
    // Keys held from now on; the window reports what went down and up.
    void Segura(const std::set<uint16_t>& teclas);
    void Aperta(uint16_t tecla, uint32_t shift = 0);

    PastaTemporaria Pasta;
    RelogioJogo Relogio;
    FilaMensagensNula Fila;
    HostNulo Host{640, 480};
    ServicoTextoNulo Texto;
    SomNulo Som;
    CursorNulo Cursor{Host};
    FilaAvisos Avisos;
    // The sequencer opens the files that exist.
    ProvedorSequenciadorFalso Drivers{
        Avisos, 60000, [](const std::string& arquivo) {
            return std::filesystem::exists(arquivo) ? 0 : erros_midia::ArquivoNaoEncontrado;
        }};
    TimerMultimidiaManual ServicoTimer{Relogio};
    TabelaTimersMultimidia Timers{ServicoTimer, Fila};
    TecladoNulo Teclado;
    SistemaNulo Sistema;
    DialogosJogoFalsos Dialogos;
    ServicosJogo Servicos;
    ConfiguracaoJogo Config;
    std::unique_ptr<TFMain> Jogo;
    uint32_t ProximaSemente = 12345;
    int Fins = 0;

  private:
    IdReceptor carteiro_ = 0;
};

// FNV-1a of the game's state bytes.
uint64_t Resumo(const std::vector<uint8_t>& estado);

}  // namespace tz::teste
