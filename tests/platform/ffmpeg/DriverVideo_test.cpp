#include "platform/ffmpeg/DriverVideo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/ffmpeg/FilmesTeste.h"
#include "platform/ffmpeg/LeitorFilme.h"
#include "platform/null/HostNulo.h"
#include "platform/sound/MixerSoftware.h"
#include "platform/sound/TMediaPlayer.h"
#include "util/Temporario.h"

namespace tz {
namespace {

using namespace std::chrono_literals;
using disco::FormatoFilme;

// The audio device: pulls the mixer a period at a time at the real pace, on a thread of its
// own, and keeps the loudest sample it saw.
class SaidaFalsa {
  public:
    explicit SaidaFalsa(MixerSoftware& m) : mixer_(m) {
        fio_ = std::thread([this] {
            std::vector<int16_t> s(2 * 1024);
            auto proximo = std::chrono::steady_clock::now();
            while (!parar_) {
                mixer_.Mistura(s.data(), 1024);
                int p = 0;
                for (int16_t v : s) p = std::max(p, std::abs(int(v)));
                pico_ = std::max(pico_.load(), p);
                proximo += std::chrono::microseconds(1024 * 1000000LL / 44100);
                std::this_thread::sleep_until(proximo);
            }
        });
    }
    ~SaidaFalsa() {
        parar_ = true;
        fio_.join();
    }
    int Pico() { return pico_.exchange(0); }

  private:
    MixerSoftware& mixer_;
    std::atomic<bool> parar_{false};
    std::atomic<int> pico_{0};
    std::thread fio_;
};

struct Video : ::testing::Test, ProvedorDriversMidia {
    Video() : mp(*this, avisos), saida(mixer) {
        avisos.DefineColetor([this] { mixer.ColheTerminadas(); });
        mp.Display = &host;
        mp.OnNotify = [this](TMediaPlayer& s) { avisosRecebidos.push_back(s.NotifyValue()); };
    }
    ~Video() override { mp.Close(); }
    std::unique_ptr<DriverMidia> CriaDriver(TMPDeviceTypes tipo) override {
        if (tipo != TMPDeviceTypes::dtAVIVideo && tipo != TMPDeviceTypes::dtDigitalVideo)
            return nullptr;
        auto d = std::make_unique<DriverVideo>(mixer, avisos);
        driver = d.get();
        return d;
    }
    int NumeroMostrado() const {
        const auto& q = host.UltimoQuadro;
        return disco::LeNumeroQuadro(q.Pixels.data(), q.Largura, q.Largura, q.Altura);
    }
    // Delivers the notifications (the pictures with them) until `pronto` holds.
    template <class F>
    bool Ate(F pronto, std::chrono::milliseconds limite = 3000ms) {
        const auto fim = std::chrono::steady_clock::now() + limite;
        for (;;) {
            avisos.EntregaNotificacoes();
            if (pronto()) return true;
            if (std::chrono::steady_clock::now() > fim) return false;
            std::this_thread::sleep_for(1ms);
        }
    }
    bool Mostra(int n) {
        return Ate([&] { return NumeroMostrado() == n; });
    }
    void Roda(std::chrono::milliseconds t) {
        Ate([] { return false; }, t);
    }
    std::string Abre(FormatoFilme f, double segundos = 2.0, bool comSom = true) {
        const std::string nome = pasta / (f == FormatoFilme::Avi ? "filme.avi" : "filme.mpg");
        quadros = teste::GravaFilmeTeste(nome, f, segundos, comSom);
        mp.FileName = nome;
        mp.Open();
        return nome;
    }

    teste::PastaTemporaria pasta;
    MixerSoftware mixer;
    FilaAvisos avisos;
    HostNulo host;
    TMediaPlayer mp;
    SaidaFalsa saida;
    DriverVideo* driver = nullptr;
    std::vector<TMPNotifyValues> avisosRecebidos;
    int quadros = 0;
};

class VideoFormato : public Video, public ::testing::WithParamInterface<FormatoFilme> {};

INSTANTIATE_TEST_SUITE_P(Formatos, VideoFormato,
                         ::testing::Values(FormatoFilme::Avi, FormatoFilme::Mpeg),
                         [](const auto& i) {
                             return i.param == FormatoFilme::Avi ? "avi" : "mpeg";
                         });

TEST_P(VideoFormato, AbreNoPrimeiroQuadroComOComprimentoExato) {
    Abre(GetParam());
    EXPECT_EQ(mp.Length(), quadros);
    EXPECT_EQ(mp.Position(), 0);
    EXPECT_EQ(NumeroMostrado(), 0);  // shown during Open, on the program's thread
    EXPECT_EQ(mp.Mode(), TMPModes::mpStopped);
}

// Seeks and steps in any order land on the exact frame, and the picture is that frame.
TEST_P(VideoFormato, BuscasEPassosSaoExatosAoQuadro) {
    Abre(GetParam());
    const int L = quadros;
    struct Caso {
        const char* op;
        int64_t valor;
        int64_t posicao;
        int mostrado;
        int erro;
    };
    const Caso casos[] = {
        {"seek", 13, 13, 13, 0},          {"step", 5, 18, 18, 0},     {"step", -17, 1, 1, 0},
        {"seek", L - 1, L - 1, L - 1, 0}, {"seek", 0, 0, 0, 0},       {"step", -1, 0, 0, 282},
        {"seek", L, L, L - 1, 0},         {"step", 1, L, L - 1, 282}, {"step", -1, L - 1, L - 1, 0},
        {"seek", 12, 12, 12, 0},          {"step", 13, 25, 25, 0},    {"seek", 24, 24, 24, 0},
        {"step", L - 24, L, L - 1, 0},    {"step", -L, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.valor));
        int erro = 0;
        try {
            if (std::strcmp(c.op, "seek") == 0) {
                mp.SetPosition(c.valor);
            } else {
                mp.Frames = std::abs(c.valor);
                if (c.valor > 0)
                    mp.Step();
                else
                    mp.Back();
            }
        } catch (const ErroMidia& e) {
            erro = e.Codigo;
        }
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(mp.Position(), c.posicao);
        EXPECT_TRUE(Mostra(c.mostrado)) << "mostrado " << NumeroMostrado();
    }
}

TEST_P(VideoFormato, TocaPausaRetomaEParaGuardandoAPosicao) {
    Abre(GetParam());
    mp.Notify = true;
    mp.Play();
    EXPECT_EQ(mp.Mode(), TMPModes::mpPlaying);
    ASSERT_TRUE(Ate([&] { return mp.Position() >= 5; }));
    mp.Pause();
    const int64_t p = mp.Position();
    EXPECT_TRUE(Mostra(int(p)));
    Roda(150ms);
    EXPECT_EQ(mp.Position(), p);  // paused: nothing moves
    EXPECT_EQ(mp.Mode(), TMPModes::mpPaused);
    // Stepped while paused, then played on from there.
    mp.Frames = 3;
    mp.Step();
    EXPECT_EQ(mp.Position(), p + 3);
    EXPECT_TRUE(Mostra(int(p + 3)));
    mp.Play();
    ASSERT_TRUE(Ate([&] { return mp.Position() >= p + 6; }));
    mp.Stop();
    const int64_t parada = mp.Position();
    EXPECT_TRUE(Mostra(int(parada)));
    Roda(100ms);
    EXPECT_EQ(mp.Position(), parada);
    EXPECT_EQ(mp.Mode(), TMPModes::mpStopped);
    EXPECT_EQ(avisosRecebidos,
              (std::vector{TMPNotifyValues::nvAborted, TMPNotifyValues::nvAborted}));
}

// The whole film plays to its end by the sound's clock, with its sound in the mixer, and the end
// is reported once with the position at the length.
TEST_P(VideoFormato, TocaAteOFimComOSomNoMixer) {
    Abre(GetParam(), 1.6);
    mp.Notify = true;
    saida.Pico();
    const auto inicio = std::chrono::steady_clock::now();
    mp.Play();
    ASSERT_TRUE(Ate([&] { return mp.Position() >= 5; }));
    EXPECT_TRUE(driver->PeloSom());
    ASSERT_TRUE(Ate([&] { return !avisosRecebidos.empty(); }, 5000ms));
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(avisosRecebidos, std::vector{TMPNotifyValues::nvSuccessful});
    EXPECT_EQ(mp.Position(), mp.Length());
    EXPECT_EQ(mp.Mode(), TMPModes::mpStopped);
    EXPECT_EQ(NumeroMostrado(), quadros - 1);
    EXPECT_GT(saida.Pico(), 3000);  // the tone, at the wave line's full level
    // At the film's pace: never ahead of its sound; late only as far as a busy machine makes it.
    EXPECT_GT(segundos, 1.5);
    EXPECT_LT(segundos, 3.5);
    EXPECT_GT(host.QuadrosMostrados, quadros / 2);
    // AutoRewind: a new play starts over.
    mp.Notify = false;
    mp.Play();
    EXPECT_LT(mp.Position(), 3);
    mp.Stop();
}

TEST_F(Video, FilmeSemSomTocaPeloRelogio) {
    Abre(FormatoFilme::Avi, 1.0, false);
    mp.Notify = true;
    mp.Play();
    ASSERT_TRUE(Ate([&] { return !avisosRecebidos.empty(); }, 4000ms));
    EXPECT_FALSE(driver->PeloSom());
    EXPECT_EQ(mp.Position(), quadros);
    EXPECT_EQ(NumeroMostrado(), quadros - 1);
}

TEST_F(Video, ErrosDeAbertura) {
    const std::string zeros = pasta / "zeros.avi";
    teste::GravaBytes(zeros, std::vector<char>(4096, 0));
    const std::string soSom = pasta / "so_som.mpg";
    teste::GravaFilmeTeste(soSom, FormatoFilme::Mpeg, 1.0, true, false);
    const std::string texto = pasta / "texto.mpg";
    teste::GravaBytes(texto,
                      std::vector<char>{'n', 'a', 'o', ' ', 'e', ' ', 'f', 'i', 'l', 'm', 'e'});
    for (const std::string& nome : {zeros, soSom, texto}) {
        SCOPED_TRACE(nome);
        mp.FileName = nome;
        EXPECT_THROW(mp.Open(), ErroMidia);
        EXPECT_EQ(mp.Error(), erros_midia::ArquivoInvalido);
        EXPECT_NE(mp.ErrorMessage().find(nome), std::string::npos) << mp.ErrorMessage();
        EXPECT_FALSE(mp.Aberto());
    }
    mp.FileName = pasta / "nao_existe.avi";
    EXPECT_THROW(mp.Open(), ErroAberturaArquivo);
    EXPECT_EQ(mp.Error(), erros_midia::ArquivoNaoEncontrado);

    // Pictures in a compression no decoder knows: the video stream's handler and the
    // bitmap header's compression renamed.
    const std::string estranho = pasta / "estranho.avi";
    teste::GravaFilmeTeste(estranho, FormatoFilme::Avi, 0.5, false);
    auto bytes = teste::LeBytes(estranho);
    for (size_t i = 0; i + 64 < bytes.size(); ++i) {
        if (std::memcmp(&bytes[i], "vids", 4) == 0) std::memcpy(&bytes[i + 4], "QQZZ", 4);
        if (std::memcmp(&bytes[i], "strf", 4) == 0 && i > 0) {
            std::memcpy(&bytes[i + 8 + 16], "QQZZ", 4);
            break;
        }
    }
    teste::GravaBytes(estranho, bytes);
    mp.FileName = estranho;
    EXPECT_THROW(mp.Open(), ErroMidia);
    EXPECT_EQ(mp.Error(), erros_midia::DriverAusente);
}

// An MPEG film whose first sound frame claims stereo and the rest mono (one damaged byte):
// the converter follows the change, and the film plays to its end with its sound.
TEST_F(Video, SomQueMudaDeCanaisNoMeioTocaAteOFim) {
    const std::string nome = pasta / "estereo.mpg";
    quadros = teste::GravaFilmeTeste(nome, FormatoFilme::Mpeg, 1.2);
    auto bytes = teste::LeBytes(nome);
    ASSERT_TRUE(teste::PrimeiroSomDizEstereo(bytes));
    teste::GravaBytes(nome, bytes);

    LeitorFilme leitor;
    QuadroFilme q;
    std::vector<float> som;
    ASSERT_EQ(leitor.Abre(nome, 44100, q, som), 0);
    while (leitor.Proximo(q, som)) {
    }
    EXPECT_EQ(q.Numero, quadros - 1);
    EXPECT_GT(som.size(), size_t(2 * 44100 * 0.8));

    mp.FileName = nome;
    mp.Open();
    mp.Notify = true;
    saida.Pico();
    mp.Play();
    ASSERT_TRUE(Ate([&] { return !avisosRecebidos.empty(); }, 5000ms));
    EXPECT_EQ(mp.Position(), mp.Length());
    EXPECT_EQ(NumeroMostrado(), quadros - 1);
    EXPECT_GT(saida.Pico(), 3000);
}

// A film cut short ends at its last good frame, with the length the pictures there give; played
// or sought past that point, it stands at its end.
TEST_P(VideoFormato, FilmeCortadoTerminaNoUltimoQuadroBom) {
    const std::string inteiro = pasta / (GetParam() == FormatoFilme::Avi ? "i.avi" : "i.mpg");
    const int n = teste::GravaFilmeTeste(inteiro, GetParam(), 2.0);
    auto bytes = teste::LeBytes(inteiro);
    bytes.resize(bytes.size() * 55 / 100);
    const std::string cortado = pasta / (GetParam() == FormatoFilme::Avi ? "c.avi" : "c.mpg");
    teste::GravaBytes(cortado, bytes);
    mp.FileName = cortado;
    mp.Open();
    const int64_t declarado = mp.Length();
    EXPECT_LE(declarado, n);
    mp.Notify = true;
    mp.Play();
    ASSERT_TRUE(Ate([&] { return !avisosRecebidos.empty(); }, 5000ms));
    EXPECT_LT(mp.Length(), n);
    EXPECT_GT(mp.Length(), n / 4);
    EXPECT_EQ(mp.Position(), mp.Length());
    EXPECT_TRUE(Mostra(int(mp.Length() - 1)))
        << NumeroMostrado() << " " << mp.Length() << " " << declarado;
    // A seek past the frames there stands at the corrected end.
    mp.Notify = false;
    mp.SetPosition(mp.Length());
    EXPECT_TRUE(Mostra(int(mp.Length() - 1)));
}

// An AVI whose headers claim far more frames than it holds: its index tells the truth.
TEST_F(Video, AviComContagemEnormeNoCabecalho) {
    const std::string nome = pasta / "enorme.avi";
    const int n = teste::GravaFilmeTeste(nome, FormatoFilme::Avi, 1.0);
    auto bytes = teste::LeBytes(nome);
    // avih's total frames and every strh's length.
    const auto poe = [&](size_t pos) {
        const uint32_t v = 0x7FFFFFF0u;
        std::memcpy(&bytes[pos], &v, 4);
    };
    for (size_t i = 0; i + 64 < bytes.size(); ++i) {
        if (std::memcmp(&bytes[i], "avih", 4) == 0) poe(i + 8 + 16);
        if (std::memcmp(&bytes[i], "strh", 4) == 0) poe(i + 8 + 32);
    }
    teste::GravaBytes(nome, bytes);
    mp.FileName = nome;
    mp.Open();
    EXPECT_EQ(mp.Length(), n);
    mp.Notify = true;
    mp.Play();
    ASSERT_TRUE(Ate([&] { return !avisosRecebidos.empty(); }, 4000ms));
    EXPECT_EQ(mp.Position(), n);
}

TEST_F(Video, FechaDuranteAReproducaoSemDeixarNada) {
    Abre(FormatoFilme::Mpeg);
    mp.Play();
    ASSERT_TRUE(Ate([&] { return mp.Position() >= 3; }));
    const int mostrados = host.QuadrosMostrados;
    mp.Close();
    EXPECT_EQ(mixer.NumFontes(), 0u);
    Roda(100ms);
    EXPECT_EQ(host.QuadrosMostrados, mostrados);  // no picture after Close
}

}  // namespace
}  // namespace tz
