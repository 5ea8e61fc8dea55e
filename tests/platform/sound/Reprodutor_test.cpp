/*
 * Drives the recording player from file to samples without an audio device: wave files go through
 * DecodificaWave into a real mixer, and the test pulls the frames itself. Time moves only through
 * Bancada's Mistura, 4410 frames being 100 ms. Tocando and Posicao change at once, while the
 * events wait in the queue until Entrega gathers the ended sources and empties it. Tests compare
 * the whole list of event names, so a missing, repeated or misplaced one shows.
 */
#include "platform/sound/Reprodutor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/sound/MixerSoftware.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// Half a second of a recording: 22,050 Hz, 8-bit stereo, a steady level on each side.
std::vector<uint8_t> Gravacao(uint32_t quadros = 11025) {
    // 8-bit wave samples are unsigned around 128: 192 lies 64 above the centre, half of full
    // scale, and is heard as about 16384; 64 lies as far below. A count of 0 gives a header with
    // no sound after it.
    std::vector<uint8_t> dados;
    for (uint32_t q = 0; q < quadros; ++q) dados.insert(dados.end(), {192, 64});
    return teste::Wave(1, 2, 22050, 8, dados);
}

// The mixer without an output: the test pulls its periods.
struct Bancada {
    teste::PastaTemporaria Pasta;
    MixerSoftware Mixer;
    FilaAvisos Avisos;
    // R works through Mixer and Avisos, so they are declared before it and destroyed after it.
    Reprodutor R{Mixer, Avisos, DecodificaWave};
    std::vector<std::string> Eventos;
    std::vector<int16_t> Saida;

    Bancada() {
        Mixer.DefineVolume(LinhaMixer::AltoFalantes, 100);
        R.Arquivo = Pasta / "voz.wav";
        teste::Grava(R.Arquivo, Gravacao());
        // The handlers capture this, so a Bancada has to stay where it was built.
        R.AoIniciar = [this] { Eventos.push_back("inicia"); };
        R.AoPausar = [this] { Eventos.push_back("pausa"); };
        R.AoRetomar = [this] { Eventos.push_back("retoma"); };
        R.AoParar = [this] { Eventos.push_back("para"); };
    }
    void Mistura(size_t quadros) {
        Saida.assign(2 * quadros, 0);
        Mixer.Mistura(Saida.data(), quadros);
    }
    // Gathering comes first, because that is when an ended source reports its end. The loop runs
    // until a delivery returns 0, since a notice posted during one delivery waits for the next.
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

    b.Mistura(4410);
    EXPECT_EQ(b.R.Posicao(), 100);
    EXPECT_NEAR(b.Saida[2 * 2000], 16384, 200) << "left as recorded";
    EXPECT_NEAR(b.Saida[2 * 2000 + 1], -16384, 200) << "right as recorded";
    b.Mixer.DefineVolume(LinhaMixer::Wave, 0);
    b.Mistura(4410);
    EXPECT_EQ(b.Saida[2 * 2000], 0) << "the wave line's volume applies";

    // 8820 of the recording's 22050 output frames are gone. The remaining 13230 need about 13
    // periods of 1024, so the limit of 20 is there to keep a player that never ends from hanging
    // the test.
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
    // Resuming a player that is not paused must post nothing. The doubled calls below check the
    // same for a repeated pause and resume.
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
    // Stopping from a pause keeps the position at 200 and still takes the source off the mixer.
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
    // 30720 frames run past the recording's 22050, so the source has ended but has not been
    // gathered. Para and the later gathering then meet the same end, which may be reported once.
    for (int i = 0; i < 30; ++i) b.Mistura(1024);
    // The end waits to be gathered when the stop comes.
    b.R.Para();
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "para"}));
}

TEST(Reprodutor, GravacaoVaziaComecaETerminaLogo) {
    Bancada b;
    // A header without samples is a valid recording of length 0, unlike a file of no bytes, which
    // is refused as damaged.
    teste::Grava(b.R.Arquivo, Gravacao(0));
    ASSERT_TRUE(b.R.Inicia()) << b.R.Erro();
    EXPECT_EQ(b.R.Duracao(), 0);
    b.Mistura(1024);
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "para"}));
}

TEST(Reprodutor, ArquivoQueNaoTocaDizPorQueENadaComeca) {
    Bancada b;
    auto cortado = Gravacao();
    // The header still announces 22050 bytes of sound.
    cortado.resize(1000);
    teste::Grava(b.Pasta / "cortado.wav", cortado);
    teste::Grava(b.Pasta / "zeros.wav", std::vector<uint8_t>(4096, 0));
    teste::Grava(b.Pasta / "vazio.wav", {});
    std::filesystem::create_directory(b.Pasta / "pasta.wav");
    // This opens as a file would, but reading from its start fails because nothing is mapped at
    // address 0, which produces a read error.
    std::filesystem::create_symlink("/proc/self/mem", b.Pasta / "memoria.wav");
    // A plain open of a pipe for reading blocks until a writer comes, and none does here, so the
    // player has to refuse it by its kind.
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
