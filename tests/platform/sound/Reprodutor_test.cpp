/*
 * Plays recordings through a software mixer without a sound output and checks the player's
 * position, duration, samples and events. The test itself pulls the mixed periods, so playing time
 * passes by frames taken and not by the clock. Events reach the list when the notification queue
 * is emptied, so a test mixes first, delivers after and then compares the list. Short recordings
 * are real wave files in a temporary folder; long ones come from a decoder made here, which counts
 * its open instances and notes how far it reads ahead.
 */
#include "platform/sound/Reprodutor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <filesystem>

#include "platform/ffmpeg/DecodificadorFaixaCD.h"
#include "platform/sound/MixerSoftware.h"
#include "util/Aguarda.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// Half a second of a recording: 22,050 Hz, 8-bit stereo, a steady level on each side.
std::vector<uint8_t> Gravacao(uint32_t quadros = 11025) {
    std::vector<uint8_t> dados;
    // Eight-bit wave samples are unsigned around 128, so 192 is (192 - 128) / 128 = 0.5 and 64 is
    // -0.5; in the 16-bit output they become 16384 and -16384, the levels the tests look for.
    for (uint32_t q = 0; q < quadros; ++q) dados.insert(dados.end(), {192, 64});
    return teste::Wave(1, 2, 22050, 8, dados);
}

// The mixer without an output: the test pulls its periods.
struct Bancada {
    teste::PastaTemporaria Pasta;
    MixerSoftware Mixer;
    FilaAvisos Avisos;
    // Declared after the mixer and the queue it is built on, so it is made after them and
    // destroyed before them.
    Reprodutor R;
    std::vector<std::string> Eventos;
    std::vector<int16_t> Saida;

    explicit Bancada(AbreFaixa abre = AbreFaixaCD) : R(Mixer, Avisos, std::move(abre)) {
        Mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
        R.Arquivo = Pasta / "voz.wav";
        teste::Grava(R.Arquivo, Gravacao());
        R.AoIniciar = [this] { Eventos.push_back("inicia"); };
        R.AoPausar = [this] { Eventos.push_back("pausa"); };
        R.AoRetomar = [this] { Eventos.push_back("retoma"); };
        R.AoParar = [this] { Eventos.push_back("para"); };
    }
    // Pulls one period of interleaved stereo, so the left side of frame n is Saida[2 * n] and the
    // right side the sample after it. The buffer is cleared first, so nothing of the period before
    // can pass for new sound.
    void Mistura(size_t quadros) {
        Saida.assign(2 * quadros, 0);
        Mixer.Mistura(Saida.data(), quadros);
    }
    // Ended sources are gathered first, so that their stop is in the queue before it is emptied.
    // The loop goes on until a round delivers nothing, which also takes in what a handler queues
    // meanwhile.
    void Entrega() {
        Mixer.ColheTerminadas();
        while (Avisos.EntregaNotificacoes() > 0) {
        }
    }
};

TEST(Reprodutor, TocaNaLinhaWaveComPosicaoEDuracaoAteOFim) {
    Bancada b;
    ASSERT_TRUE(b.R.Inicia()) << b.R.Erro();
    EXPECT_TRUE(b.R.Tocando());
    EXPECT_NEAR(b.R.Duracao(), 500, 1);
    EXPECT_EQ(b.R.Posicao(), 0);
    EXPECT_TRUE(b.Eventos.empty()) << "events come with the queue, never inside the call";
    b.Entrega();
    EXPECT_EQ(b.Eventos, std::vector<std::string>{"inicia"});

    // 4410 frames at 44,100 a second are 100 ms, and frame 2000 lies well inside the period.
    b.Mistura(4410);
    EXPECT_EQ(b.R.Posicao(), 100);
    EXPECT_NEAR(b.Saida[2 * 2000], 16384, 200) << "left as recorded";
    EXPECT_NEAR(b.Saida[2 * 2000 + 1], -16384, 200) << "right as recorded";
    b.Mixer.DefineVolume(LinhaMixer::Wave, 0);
    b.Mistura(4410);
    EXPECT_EQ(b.Saida[2 * 2000], 0) << "the wave line's volume applies";

    // Of the 22,050 output frames in half a second 8,820 are taken, which leaves 13,230, or 13
    // periods of 1024; the limit of 20 keeps a player that never ends from hanging the test.
    for (int i = 0; i < 20 && b.R.Tocando(); ++i) b.Mistura(1024);
    EXPECT_FALSE(b.R.Tocando());
    EXPECT_EQ(b.R.Posicao(), b.R.Duracao());
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "para"}));
    EXPECT_EQ(b.R.Posicao(), b.R.Duracao()) << "the end stays where it was reached";
    b.R.Para();
    b.R.Pausa();
    b.Entrega();
    EXPECT_EQ(b.Eventos.size(), 2u);
}

TEST(Reprodutor, PausaGuardaAPosicaoERetomaDela) {
    Bancada b;
    ASSERT_TRUE(b.R.Inicia());
    b.R.Retoma();
    b.Mistura(4410);
    b.R.Pausa();
    b.R.Pausa();
    EXPECT_TRUE(b.R.Pausado());
    EXPECT_FALSE(b.R.Tocando());
    b.Mistura(4410);
    EXPECT_EQ(b.R.Posicao(), 100);
    EXPECT_EQ(b.Saida[2 * 2000], 0) << "nothing is heard while paused";
    b.R.Retoma();
    b.R.Retoma();
    EXPECT_TRUE(b.R.Inicia()) << "starting a player that plays does nothing";
    b.Mistura(4410);
    EXPECT_EQ(b.R.Posicao(), 200);
    EXPECT_NEAR(b.Saida[2 * 2000], 16384, 200);
    b.R.Pausa();
    b.R.Para();
    EXPECT_EQ(b.R.Posicao(), 200);
    EXPECT_EQ(b.Mixer.NumFontes(), 0u);
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "pausa", "retoma", "pausa", "para"}));

    ASSERT_TRUE(b.R.Inicia());
    EXPECT_EQ(b.R.Posicao(), 0) << "a new start plays from the beginning";
}

TEST(Reprodutor, ParadoDepoisDoUltimoQuadroAvisaOFimUmaSoVez) {
    Bancada b;
    ASSERT_TRUE(b.R.Inicia());
    // 30 periods of 1024 are 30,720 frames, more than the 22,050 the recording gives, so it has
    // ended by now.
    for (int i = 0; i < 30; ++i) b.Mistura(1024);
    // The end waits to be gathered when the stop comes.
    b.R.Para();
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "para"}));
}

TEST(Reprodutor, GravacaoVaziaComecaETerminaLogo) {
    Bancada b;
    teste::Grava(b.R.Arquivo, Gravacao(0));
    ASSERT_TRUE(b.R.Inicia()) << b.R.Erro();
    EXPECT_EQ(b.R.Duracao(), 0);
    b.Mistura(1024);
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "para"}));
}

// A long recording as its decoder gives it: frame i at a level of its own on the left, and the
// same below zero on the right. It notes how far it ever ran ahead of what the mixer took.
struct Longa {
    int64_t Total = 0;
    int64_t Corte = -1;  // where the file really ends, when it ends before its length
    std::atomic<int64_t> Tirados{0};
    std::atomic<int64_t> MaisAdiante{0};
    std::atomic<int> Abertos{0};

    // Levels go from 1/128 to 100/128, or 256 to 25,600 in 16 bits, in steps of 256. None is zero,
    // so a zero in the output can only be silence, and a neighbouring frame in the wrong place is
    // off by far more than the tolerance of 4.
    static float Nivel(int64_t i) { return float(1 + i % 100) / 128; }

    class Decodificador : public DecodificadorFaixa {
      public:
        explicit Decodificador(Longa& l) : l_(l) { ++l_.Abertos; }
        ~Decodificador() override { --l_.Abertos; }
        int64_t Quadros() const override { return l_.Total; }
        bool Falhou() const override { return false; }
        size_t Le(float* saida, size_t quadros) override {
            // Quadros goes on giving Total even when Corte ends the reading sooner. Once pos_
            // reaches the end the smaller of the two counts is 0, and 0 frames are returned.
            const int64_t fim = l_.Corte >= 0 ? l_.Corte : l_.Total;
            const size_t n = size_t(std::min<int64_t>(int64_t(quadros), fim - pos_));
            for (size_t i = 0; i < n; ++i) {
                saida[2 * i] = Nivel(pos_ + int64_t(i));
                saida[2 * i + 1] = -Nivel(pos_ + int64_t(i));
            }
            pos_ += int64_t(n);
            l_.MaisAdiante = std::max(l_.MaisAdiante.load(), pos_ - l_.Tirados.load());
            return n;
        }

      private:
        Longa& l_;
        int64_t pos_ = 0;
    };
    // The function keeps a pointer to this object, so a Longa has to be declared before the bench
    // whose player uses it.
    AbreFaixa Abre() {
        return [this](const std::string&, int) { return std::make_unique<Decodificador>(*this); };
    }
};

TEST(Reprodutor, GravacaoLongaTocaInteiraPorUmAnelPequeno) {
    Longa longa;
    longa.Total = 10 * 44100;
    Bancada b(longa.Abre());
    ASSERT_TRUE(b.R.Inicia()) << b.R.Erro();
    EXPECT_EQ(b.R.Duracao(), 10000) << "the file's own length while it is decoded";
    // Every frame comes once and in its order; a period the decoder had not reached yet is
    // silence, which the position does not count.
    int64_t proximo = 0;
    bool emOrdem = true;
    // A wrong frame also ends the wait, so the check after it can report it without playing the
    // rest.
    ASSERT_TRUE(teste::Aguarda([&] {
        b.Mistura(4096);
        for (size_t i = 0; i < 4096 && emOrdem; ++i) {
            if (b.Saida[2 * i] == 0) continue;
            emOrdem = std::abs(b.Saida[2 * i] - Longa::Nivel(proximo) * 32768) < 4 &&
                      std::abs(b.Saida[2 * i + 1] + Longa::Nivel(proximo) * 32768) < 4;
            ++proximo;
        }
        longa.Tirados = proximo;
        return !b.R.Tocando() || !emOrdem;
    }));
    EXPECT_TRUE(emOrdem) << "frame " << proximo;
    EXPECT_EQ(proximo, longa.Total);
    EXPECT_EQ(b.R.Posicao(), 10000);
    EXPECT_EQ(b.R.Duracao(), 10000);
    EXPECT_LE(longa.MaisAdiante, int64_t((Reprodutor::Pedacos + 1) * Reprodutor::QuadrosPedaco))
        << "the file is read no further ahead than the ring holds";
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "para"}));
    EXPECT_EQ(longa.Abertos, 0) << "the file is closed at its end";
}

// A file that ends before the length it gives (cut, or damaged past some point) plays what it
// holds, and its length becomes what it gave: the position still reaches it.
TEST(Reprodutor, ArquivoQueAcabaAntesDoQueDizTerminaOndeAcaba) {
    Longa longa;
    longa.Total = 60 * 44100;
    // 132,400 frames at 44,100 a second are 3002.3 ms, hence the 3002 expected below.
    longa.Corte = 3 * 44100 + 100;
    Bancada b(longa.Abre());
    ASSERT_TRUE(b.R.Inicia());
    EXPECT_EQ(b.R.Duracao(), 60000);
    ASSERT_TRUE(teste::Aguarda([&] {
        b.Mistura(4096);
        longa.Tirados = b.R.Posicao() * 44100 / 1000;
        return !b.R.Tocando();
    }));
    EXPECT_EQ(b.R.Duracao(), 3002);
    EXPECT_EQ(b.R.Posicao(), b.R.Duracao());
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "para"}));
    EXPECT_EQ(b.R.Duracao(), 3002) << "it stays after the end";
}

TEST(Reprodutor, ParadoOuDestruidoNoMeioFechaOArquivo) {
    Longa longa;
    longa.Total = 60 * 44100;
    {
        // The inner block destroys the player in the middle of playing, while the counter outside
        // it lives on to be checked.
        Bancada b(longa.Abre());
        ASSERT_TRUE(b.R.Inicia());
        b.Mistura(4410);
        b.R.Para();
        EXPECT_EQ(longa.Abertos, 0);
        EXPECT_EQ(b.R.Posicao(), 100);
        EXPECT_EQ(b.R.Duracao(), 60000) << "the length the file gave stays";
        ASSERT_TRUE(b.R.Inicia());
        b.R.Pausa();
        EXPECT_EQ(longa.Abertos, 1) << "a pause keeps the file for the rest";
        b.R.Retoma();
        b.Mistura(1024);
        b.Entrega();
        b.Eventos.clear();
    }
    EXPECT_EQ(longa.Abertos, 0);
}

TEST(Reprodutor, ArquivoQueNaoTocaDizPorQueENadaComeca) {
    Bancada b;
    auto cortado = Gravacao();
    // The header still gives 22,050 bytes of sound, but the file ends at 1000 bytes.
    cortado.resize(1000);
    teste::Grava(b.Pasta / "cortado.wav", cortado);
    teste::Grava(b.Pasta / "zeros.wav", std::vector<uint8_t>(4096, 0));
    teste::Grava(b.Pasta / "vazio.wav", {});
    std::filesystem::create_directory(b.Pasta / "pasta.wav");
    // On Linux this opens as a regular file, but reading it from the start fails, so it gets as
    // far as the reading error.
    std::filesystem::create_symlink("/proc/self/mem", b.Pasta / "memoria.wav");
    // A pipe without a writer: a blocking open for reading would wait here for good, so it has to
    // be refused by its kind.
    mkfifo((b.Pasta / "cano.wav").c_str(), 0600);
    struct Caso {
        std::string Nome;
        const char* Motivo;
    };
    const Caso casos[] = {
        {"cortado.wav", "está danificado"},       {"zeros.wav", "está danificado"},
        {"vazio.wav", "está danificado"},         {"ausente.wav", "não foi encontrado"},
        {"pasta.wav", "não é um arquivo de som"}, {"cano.wav", "não é um arquivo de som"},
        {"memoria.wav", "não pôde ser lido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        b.R.Arquivo = b.Pasta / c.Nome;
        EXPECT_FALSE(b.R.Inicia());
        EXPECT_NE(b.R.Erro().find(c.Motivo), std::string::npos) << b.R.Erro();
        EXPECT_NE(b.R.Erro().find(b.R.Arquivo), std::string::npos) << b.R.Erro();
        EXPECT_FALSE(b.R.Tocando());
        EXPECT_EQ(b.Mixer.NumFontes(), 0u);
    }
    b.R.Pausa();
    b.R.Para();
    b.Entrega();
    EXPECT_TRUE(b.Eventos.empty());
}

}  // namespace
}  // namespace tz
