// The multimedia timer's lateness: 1000 ticks of a real timer (its own thread, absolute
// deadlines) posted to Qt's event loop, measured at the service's callback and where the
// program sees them, in OnTimer on the GUI thread. Each tick is compared with its deadline on
// the timer's grid (start + k x interval). One run per interval: the numbers are the counters.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/ServicoTimerThread.h"
#include "platform/TMultimediaTimer.h"
#include "platform/qt/FilaMensagensQt.h"

namespace {

using namespace tz;
using Relogio = std::chrono::steady_clock;

constexpr int Tiques = 1000;

// The real service, noting when each callback runs and where the grid of deadlines began.
class ServicoMedido : public ServicoTimerMultimidia {
  public:
    CapacidadesTimer Capacidades() override { return real_.Capacidades(); }
    void IniciaPeriodo(uint32_t p) override { real_.IniciaPeriodo(p); }
    void TerminaPeriodo(uint32_t p) override { real_.TerminaPeriodo(p); }
    uint32_t CriaEvento(uint32_t atraso, uint32_t resolucao, Callback cb) override {
        Inicio = Relogio::now();
        return real_.CriaEvento(atraso, resolucao, [this, cb](uint32_t id) {
            const size_t n = contagem_;
            if (n < Chamadas.size()) Chamadas[n] = Relogio::now();
            contagem_ = n + 1;
            cb(id);
        });
    }
    void MataEvento(uint32_t id) override { real_.MataEvento(id); }

    Relogio::time_point Inicio;
    // Written by the timer's thread only, read after the event is killed.
    std::vector<Relogio::time_point> Chamadas = std::vector<Relogio::time_point>(Tiques + 64);

  private:
    ServicoTimerThread real_;
    size_t contagem_ = 0;
};

struct Atrasos {
    double medio = 0, pior = 0;
};

Atrasos Mede(const std::vector<Relogio::time_point>& instantes, Relogio::time_point inicio,
             std::chrono::milliseconds periodo) {
    Atrasos a;
    for (const Relogio::time_point t : instantes) {
        // The deadline of the grid point just before (a tick is never early).
        const auto passos = (t - inicio) / periodo;
        const double atraso =
            std::chrono::duration<double, std::micro>(t - (inicio + passos * periodo)).count();
        a.medio += atraso;
        a.pior = std::max(a.pior, atraso);
    }
    if (!instantes.empty()) a.medio /= double(instantes.size());
    return a;
}

void BM_TimerMultimidia_Atraso(benchmark::State& estado) {
    const int intervalo = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        FilaMensagensQt fila;
        ServicoMedido servico;
        TabelaTimersMultimidia unidade(servico, fila);
        TMultimediaTimer timer(unidade);
        std::vector<Relogio::time_point> naInterface;
        naInterface.reserve(Tiques);
        timer.SetOnTimer([&](TMultimediaTimer& t) {
            naInterface.push_back(Relogio::now());
            if (naInterface.size() == Tiques) {
                t.SetEnabled(false);
                fila.EncerraLaco(0);
            }
        });
        timer.SetInterval(intervalo);
        timer.SetEnabled(true);
        fila.ExecutaLaco();

        const auto periodo = std::chrono::milliseconds(intervalo);
        const std::vector<Relogio::time_point> chamadas(servico.Chamadas.begin(),
                                                        servico.Chamadas.begin() + Tiques);
        const Atrasos fio = Mede(chamadas, servico.Inicio, periodo);
        // The k-th tick handled was posted by the k-th call: measure it from that deadline.
        Atrasos gui;
        for (int k = 0; k < Tiques; ++k) {
            const auto passos = (chamadas[k] - servico.Inicio) / periodo;
            const double atraso = std::chrono::duration<double, std::micro>(
                                      naInterface[k] - (servico.Inicio + passos * periodo))
                                      .count();
            gui.medio += atraso / Tiques;
            gui.pior = std::max(gui.pior, atraso);
        }
        estado.counters["fio_medio_us"] = fio.medio;
        estado.counters["fio_pior_us"] = fio.pior;
        estado.counters["gui_medio_us"] = gui.medio;
        estado.counters["gui_pior_us"] = gui.pior;
    }
}
// 67 ms is the game's tick (a run of about 67 s); 10 ms shows the same at a finer period.
BENCHMARK(BM_TimerMultimidia_Atraso)
    ->Arg(67)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
