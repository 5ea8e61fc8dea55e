// One tick of the game (every actor, AtualizaTodos and CopiaParaTela into the stage window at
// x2) on the demo disc's own art, beside a full redraw of the same scene into the same window
// and beside the tick's budget of 67 ms. The boy walks to and fro, the balloons fall and burst,
// the airship comes; the sounds and the music go to recorders.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/RelatorioRazoes.h"
#include "engine/TzBox.h"
#include "game/Atores.h"
#include "game/DialogosJogo.h"
#include "game/FormMain.h"
#include "game/Garoto.h"
#include "platform/TabelaTimersMultimidia.h"
#include "platform/null/CursorNulo.h"
#include "platform/null/DriverMidiaMudo.h"
#include "platform/null/FilaMensagensNula.h"
#include "platform/null/HostNulo.h"
#include "platform/null/RelogioManual.h"
#include "platform/null/SistemaNulo.h"
#include "platform/null/SomNulo.h"
#include "platform/null/TecladoNulo.h"
#include "platform/null/TimerMultimidiaManual.h"
#include "platform/qt/JanelaPalco.h"
#include "platform/qt/ServicoTextoQt.h"
#include "platform/sound/FilaAvisos.h"
#include "tools/disco/DiscoJogo.h"

namespace {

using namespace tz;
namespace fs = std::filesystem;

// The game's waits let the manual time pass.
class Relogio : public RelogioManual {
  public:
    void Dorme(uint32_t ms) override { Avanca(ms); }
};

struct Provedor : ProvedorDriversMidia {
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes) override {
        return std::make_unique<DriverMidiaMudo>(60000);
    }
};
struct Dialogos : DialogosJogo {
    void MostraCapa() override {}
    void FechaCapa() override {}
    void MostraMensagem(const std::string&, const std::string&, const std::string&) override {}
    int Senha(std::string&) override { return 2; }
    int Sair() override { return 2; }
    void Ajuda() override {}
};

// The game on the demo art in a folder of its own, shown in a stage window at x2.
struct Cena {
    Cena() {
        pasta = fs::temp_directory_path() / ("tz-bench-jogo-" + std::to_string(::getpid()));
        disco::EscreveJogo([&](const std::string& r) {
            const fs::path p = pasta / r;
            fs::create_directories(p.parent_path());
            return p.string();
        });
        janela.resize(1280, 960);
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        sistema.Largura = 640;
        sistema.Altura = 480;
        ConfiguracaoJogo c;
        c.CaminhoPrograma = (pasta / "Jogo1" / "balunze").string();
        c.Semente = [] { return 4242u; };
        jogo = std::make_unique<TFMain>(servicos, c);
        jogo->Ativada();
        // The boy walks from the start on; the timer's own ticks are not used.
        jogo->Timer.SetEnabled(false);
        teclado.Abaixadas = {vk::VK_RIGHT};
        jogo->AtualizaComando();
    }
    ~Cena() {
        jogo.reset();
        std::error_code e;
        fs::remove_all(pasta, e);
    }
    void Tique() {
        relogio.Dorme(67);
        if (++n % 40 == 0) {
            teclado.Abaixadas = {n % 80 == 0 ? vk::VK_RIGHT : vk::VK_LEFT};
            jogo->AtualizaComando();
        }
        jogo->TimerTimer();
        fila.ProcessaMensagens();
    }

    fs::path pasta;
    Relogio relogio;
    FilaMensagensNula fila;
    JanelaPalco janela{true, {640, 480}};
    ServicoTextoQt texto;
    SomNulo som;
    HostNulo hostCursor;
    CursorNulo cursor{hostCursor};
    FilaAvisos avisos;
    Provedor drivers;
    TimerMultimidiaManual servicoTimer{relogio};
    TabelaTimersMultimidia timers{servicoTimer, fila};
    TecladoNulo teclado;
    SistemaNulo sistema;
    Dialogos dialogos;
    ServicosJogo servicos{fila,    relogio, janela, texto,   som,     cursor,
                          drivers, avisos,  timers, teclado, sistema, dialogos};
    std::unique_ptr<TFMain> jogo;
    int n = 0;
};

void TiqueDoJogo(benchmark::State& estado, Cena& c) {
    for (auto _ : estado) c.Tique();
    int b = 0;
    for (const TBalao* x : c.jogo->Baloes) b += x->Visible ? 1 : 0;
    estado.counters["baloes"] = b;
}

void RedesenhoDaCena(benchmark::State& estado, Cena& c) {
    for (auto _ : estado) {
        c.jogo->Palco->Redesenha();
        c.jogo->Palco->CopiaParaTela();
    }
}

// The budget: one tick's period.
void BM_PeriodoDoTique(benchmark::State& estado) {
    for (auto _ : estado) estado.SetIterationTime(0.067);
}
BENCHMARK(BM_PeriodoDoTique)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

constexpr tz::bench::Par Pares[] = {
    {"BM_TiqueDoJogo", "BM_RedesenhoDaCena", 0},
    {"BM_TiqueDoJogo", "BM_PeriodoDoTique/iterations:3/manual_time", 0.05},
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // One scene for both, made when the first of them runs; its stage window goes before the
    // application does.
    std::optional<Cena> cena;
    auto unica = [&]() -> Cena& {
        if (!cena) cena.emplace();
        return *cena;
    };
    benchmark::RegisterBenchmark("BM_TiqueDoJogo", [&](benchmark::State& e) {
        TiqueDoJogo(e, unica());
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_RedesenhoDaCena", [&](benchmark::State& e) {
        RedesenhoDaCena(e, unica());
    })->Unit(benchmark::kMicrosecond);
    return tz::bench::ExecutaComRazoes(argc, argv, Pares, "us");
}
