// The video device on a song film of the demo disc: the CPU of a play (decode, conversion, the
// panel drawn at x2 in the stage window, the sound through the mixer) beside a bare libavcodec
// decode loop of the same file; the drift of the pictures against the sound over a whole film;
// the delay from Play to the first new picture and from a paused 1/25 step to its picture.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/ffmpeg/DriverVideo.h"
#include "platform/qt/JanelaPalco.h"
#include "platform/sound/MixerSoftware.h"
#include "tools/disco/CodificadorVideo.h"
#include "tools/disco/FilmesDisco.h"

namespace {

using Relogio = std::chrono::steady_clock;
using tz::disco::FormatoFilme;

double CpuDoFio() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double CpuSegundos() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

// The song film of "O trem de ferro" as the disc has it, in both formats.
const std::string& Filme(FormatoFilme f) {
    static const auto pasta = std::filesystem::temp_directory_path() / "tiraluz-bench-video";
    static const std::string avi = (pasta / "tra_vc00.avi").string();
    static const std::string mpg = (pasta / "tra_vc00.mpg").string();
    static const bool feito = [] {
        std::filesystem::create_directories(pasta);
        const auto& filme = tz::disco::FilmesDoDisco().front();
        const auto som = tz::disco::TrilhaDeFilme(filme.Cena, filme.Segundos);
        for (FormatoFilme formato : {FormatoFilme::Avi, FormatoFilme::Mpeg}) {
            tz::disco::ParametrosFilme p;
            p.Formato = formato;
            const int fps = tz::disco::QuadrosPorSegundo(formato);
            tz::disco::CodificaFilme(
                formato == FormatoFilme::Avi ? avi : mpg, p, int(filme.Segundos * fps),
                [&](int n) { return tz::disco::QuadroDeFilme(filme.Cena, double(n) / fps, n); },
                som.Amostras);
        }
        return true;
    }();
    (void)feito;
    return f == FormatoFilme::Avi ? avi : mpg;
}

// The audio device: a period of the mixer at a time, at the real pace.
class Saida {
  public:
    explicit Saida(tz::MixerSoftware& m) : mixer_(m) {
        fio_ = std::thread([this] {
            std::vector<int16_t> s(2 * 1024);
            auto proximo = Relogio::now();
            while (!parar_) {
                mixer_.Mistura(s.data(), 1024);
                cpu_ = CpuDoFio();
                proximo += std::chrono::microseconds(1024 * 1000000LL / 44100);
                std::this_thread::sleep_until(proximo);
            }
        });
    }
    ~Saida() {
        parar_ = true;
        fio_.join();
    }

    // The CPU the device's thread has used so far.
    double Cpu() const { return cpu_.load(); }

  private:
    tz::MixerSoftware& mixer_;
    std::atomic<double> cpu_{0};
    std::atomic<bool> parar_{false};
    std::thread fio_;
};

// The stage window at x2 with the film panel of the AVI song films; every picture shown is
// recorded with its frame number, the time and the sound's clock then.
class Janela : public tz::HostPalco {
  public:
    Janela() : j_(true, {640, 480}) {
        j_.resize(1280, 960);
        j_.show();
        QApplication::processEvents();
        j_.DefinePainel({194, 86, 320, 240, true, 0, 0, 0, 320, 240});
    }
    void Transfere(const tz::ImagemIndexada& i, int32_t x, int32_t y, int32_t w, int32_t h,
                   int32_t dx, int32_t dy) override {
        j_.Transfere(i, x, y, w, h, dx, dy);
    }
    void DefineCursor(int16_t) override {}
    tz::PontoHost PosicaoCursor() const override { return {}; }
    uint32_t EstadoTeclas() const override { return 0; }
    void MostraDica(const std::string&, int32_t, int32_t, int32_t, int32_t) override {}
    void EscondeDica() override {}
    tz::TamanhoHost MedeDica(const std::string&) const override { return {}; }
    void ProcessaMensagens() override {}
    void Apresenta() override { j_.Apresenta(); }
    void DefinePainel(const tz::PainelHost& p) override { j_.DefinePainel(p); }
    void MostraQuadro(const tz::QuadroVideo& q) override {
        j_.MostraQuadro(q);
        Ultimo = tz::disco::LeNumeroQuadro(q.Pixels, q.LarguraLinha, q.Largura, q.Altura);
        Quando = Relogio::now();
        if (Driver && Driver->PeloSom() && Driver->Tocando()) {
            const double deriva =
                std::abs(double(Ultimo) / Driver->QuadrosPorSegundo() - Driver->RelogioSom());
            DerivaMaxima = std::max(DerivaMaxima, deriva);
            DerivaSoma += deriva;
            ++Medidos;
        }
        ++Mostrados;
    }

    tz::DriverVideo* Driver = nullptr;
    int Ultimo = -1;
    Relogio::time_point Quando;
    double DerivaMaxima = 0, DerivaSoma = 0;
    int Medidos = 0, Mostrados = 0;

  private:
    tz::JanelaPalco j_;
};

// The player's notifications reach the program's thread as the message queue would bring them.
struct Ambiente {
    Ambiente() : saida(mixer) {
        avisos.DefineAoPostar([this] {
            std::lock_guard t(trava);
            chegou = true;
            sinal.notify_one();
        });
        janela.Driver = &driver;
    }
    ~Ambiente() {
        driver.Fecha();
        avisos.DefineAoPostar(nullptr);
    }
    // Delivers notifications until `pronto` or the time is up.
    template <class F>
    void Ate(F pronto, std::chrono::milliseconds limite) {
        const auto fim = Relogio::now() + limite;
        while (!pronto() && Relogio::now() < fim) {
            std::unique_lock t(trava);
            sinal.wait_until(t, std::min(fim, Relogio::now() + std::chrono::milliseconds(50)),
                             [&] { return chegou; });
            chegou = false;
            t.unlock();
            avisos.EntregaNotificacoes();
        }
    }

    tz::MixerSoftware mixer;
    tz::FilaAvisos avisos;
    Saida saida;
    Janela janela;
    tz::DriverVideo driver{mixer, avisos};
    std::mutex trava;
    std::condition_variable sinal;
    bool chegou = false;
};

constexpr double Trecho = 8.0;  // seconds of film per measured play

FormatoFilme Formato(const benchmark::State& s) {
    return s.range(0) == 0 ? FormatoFilme::Avi : FormatoFilme::Mpeg;
}

// A play of the first seconds: CPU of the whole process (worker, sound, window) per second of film.
void BM_Reproducao(benchmark::State& state) {
    const std::string& arquivo = Filme(Formato(state));
    double cpu = 0, segundos = 0, programa = 0, som = 0;
    for (auto _ : state) {
        Ambiente a;
        a.driver.DefineDisplay(&a.janela);
        if (a.driver.Abre(arquivo) != 0) {
            state.SkipWithError("o filme não abre");
            return;
        }
        const double c0 = CpuSegundos(), p0 = CpuDoFio(), s0 = a.saida.Cpu();
        const auto t0 = Relogio::now();
        a.driver.Toca(nullptr);
        a.Ate([&] { return std::chrono::duration<double>(Relogio::now() - t0).count() >= Trecho; },
              std::chrono::milliseconds(int(Trecho * 1000) + 1000));
        cpu += CpuSegundos() - c0;
        programa += CpuDoFio() - p0;
        som += a.saida.Cpu() - s0;
        segundos += std::chrono::duration<double>(Relogio::now() - t0).count();
    }
    state.counters["cpu_ms_por_s_de_filme"] = 1000.0 * cpu / segundos;
    // Where it goes: the program's thread (pictures into the panel), the audio device's thread
    // (the mix), the device's worker and the rest of the process.
    state.counters["programa_ms_por_s"] = 1000.0 * programa / segundos;
    state.counters["som_ms_por_s"] = 1000.0 * som / segundos;
    state.counters["trabalhador_ms_por_s"] = 1000.0 * (cpu - programa - som) / segundos;
}
BENCHMARK(BM_Reproducao)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The peer: libavformat and libavcodec alone, decoding the same seconds' pictures and sound as
// fast as they go, on one thread as the device does.
void BM_PeerDecodificacaoLibavcodec(benchmark::State& state) {
    const std::string& arquivo = Filme(Formato(state));
    double cpu = 0;
    int vezes = 0;
    for (auto _ : state) {
        const double c0 = CpuSegundos();
        AVFormatContext* fc = nullptr;
        avformat_open_input(&fc, arquivo.c_str(), nullptr, nullptr);
        avformat_find_stream_info(fc, nullptr);
        AVCodecContext* ctx[2] = {nullptr, nullptr};
        for (unsigned i = 0; i < fc->nb_streams && i < 2; ++i) {
            const AVCodec* c = avcodec_find_decoder(fc->streams[i]->codecpar->codec_id);
            ctx[i] = avcodec_alloc_context3(c);
            avcodec_parameters_to_context(ctx[i], fc->streams[i]->codecpar);
            ctx[i]->thread_count = 1;
            avcodec_open2(ctx[i], c, nullptr);
        }
        AVPacket* p = av_packet_alloc();
        AVFrame* f = av_frame_alloc();
        while (av_read_frame(fc, p) >= 0) {
            const AVStream* st = fc->streams[p->stream_index];
            const int64_t ts = p->dts != AV_NOPTS_VALUE ? p->dts : p->pts;
            const bool dentro =
                ts == AV_NOPTS_VALUE ||
                double(ts - std::max<int64_t>(0, st->start_time)) * av_q2d(st->time_base) < Trecho;
            if (p->stream_index < 2 && dentro && avcodec_send_packet(ctx[p->stream_index], p) >= 0)
                while (avcodec_receive_frame(ctx[p->stream_index], f) == 0)
                    benchmark::DoNotOptimize(f->data[0]);
            av_packet_unref(p);
            if (!dentro && p->stream_index == 0) break;
        }
        av_frame_free(&f);
        av_packet_free(&p);
        for (auto* c : ctx) avcodec_free_context(&c);
        avformat_close_input(&fc);
        cpu += CpuSegundos() - c0;
        ++vezes;
    }
    state.counters["cpu_ms_por_s_de_filme"] = 1000.0 * cpu / vezes / Trecho;
}
BENCHMARK(BM_PeerDecodificacaoLibavcodec)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole film with its sound: how far each picture shown lies from the sound's clock then.
void BM_DerivaFilmeInteiro(benchmark::State& state) {
    const std::string& arquivo = Filme(Formato(state));
    for (auto _ : state) {
        Ambiente a;
        a.driver.DefineDisplay(&a.janela);
        a.driver.Abre(arquivo);
        bool fim = false;
        a.driver.Toca([&] { fim = true; });
        a.Ate([&] { return fim; }, std::chrono::seconds(60));
        state.counters["deriva_max_ms"] = 1000.0 * a.janela.DerivaMaxima;
        state.counters["deriva_media_ms"] =
            1000.0 * a.janela.DerivaSoma / std::max(1, a.janela.Medidos);
        state.counters["quadros_medidos"] = a.janela.Medidos;
        state.counters["quadros_do_filme"] = double(a.driver.Comprimento());
    }
}
BENCHMARK(BM_DerivaFilmeInteiro)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Play from a stopped film at ten places: the time to the first new picture on the screen; and
// a paused film stepped by a twenty-fifth of its length: the time to that frame's picture.
void BM_TocaEPassa(benchmark::State& state) {
    const std::string& arquivo = Filme(Formato(state));
    for (auto _ : state) {
        Ambiente a;
        a.driver.DefineDisplay(&a.janela);
        a.driver.Abre(arquivo);
        const int64_t L = a.driver.Comprimento();
        double tocaMax = 0, tocaSoma = 0, passoMax = 0, passoSoma = 0;
        const int vezes = 10;
        for (int k = 0; k < vezes; ++k) {
            const int64_t p = (L * (k * 7 % 10)) / 12;
            a.driver.Posiciona(p);
            a.Ate([&] { return a.janela.Ultimo == p; }, std::chrono::seconds(2));
            a.Ate([] { return false; }, std::chrono::milliseconds(200));  // read ahead, as paused
            const auto t0 = Relogio::now();
            a.driver.Toca(nullptr);
            a.Ate([&] { return a.janela.Ultimo > p; }, std::chrono::seconds(2));
            const double toca = std::chrono::duration<double>(a.janela.Quando - t0).count();
            a.driver.Para();
            const int64_t q = a.driver.Posicao();
            a.Ate([] { return false; }, std::chrono::milliseconds(100));
            const auto t1 = Relogio::now();
            a.driver.Passo(L / 25);
            a.Ate([&] { return a.janela.Ultimo == q + L / 25; }, std::chrono::seconds(2));
            const double passo = std::chrono::duration<double>(a.janela.Quando - t1).count();
            tocaMax = std::max(tocaMax, toca);
            tocaSoma += toca;
            passoMax = std::max(passoMax, passo);
            passoSoma += passo;
        }
        state.counters["play_ate_quadro_novo_max_ms"] = 1000 * tocaMax;
        state.counters["play_ate_quadro_novo_medio_ms"] = 1000 * tocaSoma / vezes;
        state.counters["passo_ate_quadro_max_ms"] = 1000 * passoMax;
        state.counters["passo_ate_quadro_medio_ms"] = 1000 * passoSoma / vezes;
    }
}
BENCHMARK(BM_TocaEPassa)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Filme(FormatoFilme::Avi);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
