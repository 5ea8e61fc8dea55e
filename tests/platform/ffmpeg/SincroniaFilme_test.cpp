// The demo disc's films, AVI and MPEG, played by the video device: is the picture on the panel in
// step with the sound that leaves the mixer? Measured from the outputs alone. The panel's picture
// says which frame it is (its number is drawn in cells in a corner); the mixer's output, matched
// against the film's own sound decoded straight from the file and placed by its time stamps,
// says which moment of the film is being heard. The offset of a frame is the film time heard
// when it appears minus the frame's own time: positive when the sound runs ahead.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/ffmpeg/DriverVideo.h"
#include "platform/null/HostNulo.h"
#include "platform/sound/MixerSoftware.h"
#include "tools/disco/CodificadorVideo.h"
#include "util/DiscoCompartilhado.h"

namespace tz {
namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int TaxaMixer = 44100;
constexpr size_t Bloco = 1024;

int64_t Ns(Relogio::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// The film's sound as the file has it: the first channel of every decoded frame, at the
// frame's time stamp from picture 0 on (seconds x rate), at the sound's own rate.
struct SomReferencia {
    int Taxa = 0;
    std::vector<float> Amostras;  // index 0 is the time of picture 0
};

float AmostraAv(const AVFrame& f, int i) {
    const auto formato = AVSampleFormat(f.format);
    const uint8_t* p = f.extended_data[0];
    const int passo = av_sample_fmt_is_planar(formato) ? 1 : f.ch_layout.nb_channels;
    switch (av_get_packed_sample_fmt(formato)) {
        case AV_SAMPLE_FMT_S16:
            return float(reinterpret_cast<const int16_t*>(p)[i * passo]) / 32768.0f;
        case AV_SAMPLE_FMT_S32:
            return float(double(reinterpret_cast<const int32_t*>(p)[i * passo]) / 2147483648.0);
        case AV_SAMPLE_FMT_FLT:
            return reinterpret_cast<const float*>(p)[i * passo];
        case AV_SAMPLE_FMT_U8:
            return (float(p[i * passo]) - 128.0f) / 128.0f;
        default:
            return 0.0f;
    }
}

std::optional<SomReferencia> DecodificaReferencia(const std::string& arquivo) {
    AVFormatContext* fc = nullptr;
    if (avformat_open_input(&fc, arquivo.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> guarda(
        fc, [](AVFormatContext* c) { avformat_close_input(&c); });
    if (avformat_find_stream_info(fc, nullptr) < 0) return std::nullopt;
    const int vi = av_find_best_stream(fc, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = nullptr;
    const int ai = av_find_best_stream(fc, AVMEDIA_TYPE_AUDIO, -1, vi, &codec, 0);
    if (vi < 0 || ai < 0 || !codec) return std::nullopt;
    const AVStream* v = fc->streams[vi];
    const AVStream* a = fc->streams[ai];
    const double inicio =
        v->start_time == AV_NOPTS_VALUE ? 0.0 : double(v->start_time) * av_q2d(v->time_base);
    AVCodecContext* cc = avcodec_alloc_context3(codec);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> guardaCc(
        cc, [](AVCodecContext* c) { avcodec_free_context(&c); });
    if (avcodec_parameters_to_context(cc, a->codecpar) < 0 || avcodec_open2(cc, codec, nullptr) < 0)
        return std::nullopt;
    SomReferencia r;
    r.Taxa = cc->sample_rate;
    AVPacket* p = av_packet_alloc();
    AVFrame* f = av_frame_alloc();
    const auto recebe = [&] {
        while (avcodec_receive_frame(cc, f) == 0) {
            if (f->best_effort_timestamp != AV_NOPTS_VALUE) {
                const double t = double(f->best_effort_timestamp) * av_q2d(a->time_base) - inicio;
                const int64_t k0 = std::llround(t * r.Taxa);
                for (int i = 0; i < f->nb_samples; ++i) {
                    const int64_t k = k0 + i;
                    if (k < 0) continue;
                    if (size_t(k) >= r.Amostras.size()) r.Amostras.resize(size_t(k) + 1, 0.0f);
                    r.Amostras[size_t(k)] = AmostraAv(*f, i);
                }
            }
            av_frame_unref(f);
        }
    };
    while (av_read_frame(fc, p) >= 0) {
        if (p->stream_index == ai && avcodec_send_packet(cc, p) >= 0) recebe();
        av_packet_unref(p);
    }
    avcodec_send_packet(cc, nullptr);
    recebe();
    av_frame_free(&f);
    av_packet_free(&p);
    return r;
}

// The audio device: pulls the mixer a block at a time at the real pace on a thread of its own,
// and keeps what left it (the left channel) with the moment each block left.
class SaidaGravada {
  public:
    explicit SaidaGravada(MixerSoftware& m) : mixer_(m) {
        fio_ = std::thread([this] {
            std::vector<int16_t> s(2 * Bloco);
            auto proximo = Relogio::now();
            while (!parar_) {
                const int64_t agora = Ns(Relogio::now());
                mixer_.Mistura(s.data(), Bloco);
                {
                    std::lock_guard t(trava_);
                    instantes_.push_back(agora);
                    for (size_t i = 0; i < Bloco; ++i)
                        amostras_.push_back(float(s[2 * i]) / 32768.0f);
                }
                proximo += std::chrono::microseconds(Bloco * 1000000LL / TaxaMixer);
                std::this_thread::sleep_until(proximo);
            }
        });
    }
    ~SaidaGravada() {
        parar_ = true;
        fio_.join();
    }
    // The output sample that leaves at `ns`: the block that left last before it, played from
    // the moment it left.
    double PosicaoEm(int64_t ns) {
        std::lock_guard t(trava_);
        const auto it = std::upper_bound(instantes_.begin(), instantes_.end(), ns);
        if (it == instantes_.begin()) return -1;
        const size_t b = size_t(it - instantes_.begin()) - 1;
        const double dentro =
            std::min(double(ns - instantes_[b]) * 1e-9 * TaxaMixer, double(Bloco));
        return double(b * Bloco) + dentro;
    }
    std::vector<float> Amostras() {
        std::lock_guard t(trava_);
        return amostras_;
    }

  private:
    MixerSoftware& mixer_;
    std::atomic<bool> parar_{false};
    std::mutex trava_;
    std::vector<int64_t> instantes_;
    std::vector<float> amostras_;
    std::thread fio_;
};

// A signal at a quarter of its rate (the mean of each four samples), for the coarse search.
std::vector<float> Quarto(const std::vector<float>& v) {
    std::vector<float> q(v.size() / 4);
    for (size_t i = 0; i < q.size(); ++i)
        q[i] = (v[4 * i] + v[4 * i + 1] + v[4 * i + 2] + v[4 * i + 3]) / 4;
    return q;
}

// The normalised correlation of `o` with `ref` from `r0` on.
double Correlacao(const std::vector<float>& o, const std::vector<float>& ref, int64_t r0) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        const int64_t r = r0 + int64_t(i);
        const double y = r >= 0 && size_t(r) < ref.size() ? ref[size_t(r)] : 0.0;
        ab += o[i] * y;
        aa += double(o[i]) * o[i];
        bb += y * y;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : -1.0;
}

struct Referencia {
    SomReferencia Som;
    std::vector<float> Quarto;  // at a quarter of its rate
};

// Which film time (seconds) is heard from output sample `k` on: the lag that best matches a
// window of the output there (brought to the reference's rate) against the reference,
// searched between `de` and `ate` seconds, first at a quarter of the rate, then exactly.
// Nothing where the output is too quiet or matches nothing well.
std::optional<double> TempoOuvido(const std::vector<float>& saida, double k, const Referencia& ref,
                                  double de, double ate) {
    // Reference samples: a second holds several notes, so that no shift inside one long note
    // matches as well as the right one.
    const int Janela = ref.Som.Taxa;
    const int taxa = ref.Som.Taxa;
    const double escala = double(TaxaMixer) / taxa;  // output samples per reference sample
    std::vector<float> o(static_cast<size_t>(Janela));
    double energia = 0;
    for (int i = 0; i < Janela; ++i) {
        const double x = k + i * escala;
        const size_t a = size_t(x);
        if (a + 1 >= saida.size()) return std::nullopt;
        const double f = x - double(a);
        o[size_t(i)] = float(saida[a] * (1 - f) + saida[a + 1] * f);
        energia += double(o[size_t(i)]) * o[size_t(i)];
    }
    if (energia / Janela < 1e-6) return std::nullopt;
    const std::vector<float> oq = Quarto(o);
    double melhor = -2;
    int64_t lag = 0;
    for (int64_t r = std::llround(de * taxa / 4); r <= std::llround(ate * taxa / 4); ++r) {
        const double c = Correlacao(oq, ref.Quarto, r);
        if (c > melhor) {
            melhor = c;
            lag = r;
        }
    }
    melhor = -2;
    const int64_t centro = 4 * lag;
    for (int64_t r = centro - 6; r <= centro + 6; ++r) {
        const double c = Correlacao(o, ref.Som.Amostras, r);
        if (c > melhor) {
            melhor = c;
            lag = r;
        }
    }
    if (melhor < 0.9) return std::nullopt;
    return double(lag) / taxa;
}

struct Aparicao {
    int64_t Ns;
    int Numero;
};

struct Resultado {
    std::vector<double> Desvios;  // ms, one per frame that appeared
    double Media() const {
        double s = 0;
        for (double d : Desvios) s += d;
        return Desvios.empty() ? 0 : s / double(Desvios.size());
    }
    double PiorAbsoluto() const {
        double m = 0;
        for (double d : Desvios) m = std::max(m, std::abs(d));
        return m;
    }
};

// One stretch of play: the frames that appeared, and where the output stood when it began
// and ended.
struct Trecho {
    std::vector<Aparicao> Aparicoes;
    double InicioSaida = 0, FimSaida = 0;
    double InicioFilme = 0;  // seconds
};

void Mede(const Trecho& t, const std::vector<float>& saida, SaidaGravada& s, const Referencia& ref,
          double fps, Resultado& r) {
    // The film time heard, every tenth of a second of output, each found near the one before.
    struct Ponto {
        double k, tempo;
    };
    std::vector<Ponto> pontos;
    std::optional<double> anterior;
    double kAnterior = 0;
    const double passoSaida = 0.25 * TaxaMixer;
    // From the first sound that left (the output is silent until the play connects it).
    double primeiro = std::max(0.0, t.InicioSaida);
    while (primeiro < t.FimSaida && size_t(primeiro) < saida.size() &&
           std::abs(saida[size_t(primeiro)]) < 1e-3)
        primeiro += 1;
    for (double k = primeiro; k + 1.1 * TaxaMixer < t.FimSaida; k += passoSaida) {
        std::optional<double> tempo;
        if (anterior) {
            const double previsto = *anterior + (k - kAnterior) / TaxaMixer;
            tempo = TempoOuvido(saida, k, ref, previsto - 0.15, previsto + 0.15);
        } else {
            tempo = TempoOuvido(saida, k, ref, t.InicioFilme - 0.4, t.InicioFilme + 0.6);
        }
        if (!tempo) continue;
        pontos.push_back({k, *tempo});
        anterior = tempo;
        kAnterior = k;
    }
    // A match now and then falls on a like-sounding bar nearby: each point takes the median of
    // the offsets around it (a lasting shift, from sound lost or repeated, stays).
    {
        std::vector<double> base;
        for (const Ponto& p : pontos) base.push_back(p.tempo - p.k / TaxaMixer);
        for (size_t i = 0; i < pontos.size(); ++i) {
            std::vector<double> vizinhos;
            for (size_t j = i >= 2 ? i - 2 : 0; j < std::min(pontos.size(), i + 3); ++j)
                vizinhos.push_back(base[j]);
            std::nth_element(vizinhos.begin(),
                             vizinhos.begin() + std::ptrdiff_t(vizinhos.size() / 2),
                             vizinhos.end());
            pontos[i].tempo = vizinhos[vizinhos.size() / 2] + pontos[i].k / TaxaMixer;
        }
    }
    for (const Aparicao& a : t.Aparicoes) {
        const double k = s.PosicaoEm(a.Ns);
        if (k < 0 || pontos.empty()) continue;
        // The nearest measured point at or before it.
        const auto it = std::upper_bound(pontos.begin(), pontos.end(), k,
                                         [](double x, const Ponto& p) { return x < p.k; });
        if (it == pontos.begin()) continue;
        const Ponto& p = *(it - 1);
        if (k - p.k > 1.5 * TaxaMixer) continue;
        const double ouvido = p.tempo + (k - p.k) / TaxaMixer;
        r.Desvios.push_back((ouvido - a.Numero / fps) * 1000.0);
    }
}

// The demo disc's films (the test below checks that the list holds every film there is); the
// story has no MPEG version.
const char* const Filmes[] = {
    "AB/ABA_vc00.avi", "AB/ABA_vc00.mpg", "AB/ABA_vc01.avi", "AB/ABA_vc01.mpg", "ES/ESA_vc00.avi",
    "ba/baa_vc00.avi", "ba/baa_vc00.mpg", "bo/boa_vc00.avi", "bo/boa_vc00.mpg", "ca/caa_vc00.avi",
    "ca/caa_vc00.mpg", "cr/cra_vc00.avi", "cr/cra_vc00.mpg", "pe/pea_vc00.avi", "pe/pea_vc00.mpg",
    "pi/pia_vc00.avi", "pi/pia_vc00.mpg", "sa/saa_vc00.avi", "sa/saa_vc00.mpg", "se/sea_vc00.avi",
    "se/sea_vc00.mpg", "so/soa_vc00.avi", "so/soa_vc00.mpg", "tr/tra_vc00.avi", "tr/tra_vc00.mpg"};

class Sincronia : public ::testing::TestWithParam<const char*> {};

// Seconds played from the start and from the middle; TZ_SINCRONIA_SEGUNDOS=0 plays the whole
// film from the start.
double SegundosMedidos() {
    const char* s = std::getenv("TZ_SINCRONIA_SEGUNDOS");
    return s ? std::atof(s) : 4.0;
}

TEST_P(Sincronia, AImagemAcompanhaOSomQueSaiDoMixer) {
    const fs::path arquivo = teste::DiscoDeDemonstracao() / GetParam();
    auto som = DecodificaReferencia(arquivo.string());
    ASSERT_TRUE(som);
    const Referencia ref{*som, Quarto(som->Amostras)};

    MixerSoftware mixer(TaxaMixer);
    FilaAvisos avisos;
    avisos.DefineColetor([&] { mixer.ColheTerminadas(); });
    HostNulo host;
    SaidaGravada saida(mixer);
    DriverVideo driver(mixer, avisos);
    driver.DefineDisplay(&host);
    ASSERT_EQ(driver.Abre(arquivo.string()), 0);
    const double fps = driver.QuadrosPorSegundo();
    const int64_t comprimento = driver.Comprimento();
    int mostrados = -1;
    const auto numero = [&] {
        const auto& q = host.UltimoQuadro;
        return disco::LeNumeroQuadro(q.Pixels.data(), q.Largura, q.Largura, q.Altura);
    };
    // Delivers the pictures for `segundos`, noting each that appears and when.
    const auto roda = [&](double segundos, Trecho* t) {
        const auto fim = Relogio::now() + std::chrono::duration<double>(segundos);
        while (Relogio::now() < fim && (t == nullptr || driver.Tocando())) {
            avisos.EntregaNotificacoes();
            if (host.QuadrosMostrados != mostrados) {
                mostrados = host.QuadrosMostrados;
                if (t) t->Aparicoes.push_back({Ns(Relogio::now()), numero()});
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    };
    const double segundos = SegundosMedidos();
    const double inteiro = double(comprimento) / fps + 0.5;
    std::vector<Trecho> trechos;
    for (const int64_t inicio : {int64_t(0), segundos > 0 ? comprimento / 2 : int64_t(-1)}) {
        if (inicio < 0) break;
        if (inicio > 0) {
            driver.Para();
            ASSERT_EQ(driver.Posiciona(inicio), 0);
            roda(0.3, nullptr);
        }
        Trecho t;
        t.InicioFilme = double(inicio) / fps;
        t.InicioSaida = saida.PosicaoEm(Ns(Relogio::now()));
        ASSERT_EQ(driver.Toca(nullptr), 0);
        roda(segundos > 0 ? segundos : inteiro, &t);
        t.FimSaida = saida.PosicaoEm(Ns(Relogio::now()));
        trechos.push_back(std::move(t));
    }
    driver.Para();
    const auto gravado = saida.Amostras();
    Resultado r;
    for (const Trecho& t : trechos) Mede(t, gravado, saida, ref, fps, r);
    std::printf("%s: %zu quadros medidos, desvio médio %+.1f ms, pior %.1f ms\n", GetParam(),
                r.Desvios.size(), r.Media(), r.PiorAbsoluto());
    ASSERT_GT(r.Desvios.size(), size_t(fps));
    EXPECT_NEAR(r.Media(), 0.0, 20.0);
#ifdef TZ_SANITIZADO
    // Under the sanitizers every step runs several times slower and a picture may come late by
    // a period of the output more; the mean still holds.
    EXPECT_LE(r.PiorAbsoluto(), 90.0);
#else
    EXPECT_LE(r.PiorAbsoluto(), 45.0);
#endif
}

INSTANTIATE_TEST_SUITE_P(DiscoDeDemonstracao, Sincronia, ::testing::ValuesIn(Filmes),
                         [](const auto& i) {
                             std::string n = i.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(Sincronia, AListaTemTodosOsFilmesDoDisco) {
    for (const auto& e : fs::recursive_directory_iterator(teste::DiscoDeDemonstracao())) {
        if (!e.is_regular_file() || !teste::EhFilme(e.path())) continue;
        const std::string nome = e.path().lexically_relative(teste::DiscoDeDemonstracao()).string();
        EXPECT_TRUE(std::any_of(std::begin(Filmes), std::end(Filmes), [&](const char* f) {
            return nome == f;
        })) << nome;
    }
}

}  // namespace
}  // namespace tz
