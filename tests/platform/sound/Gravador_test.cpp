#include "platform/sound/Gravador.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/ffmpeg/DecodificadorWave.h"
#include "platform/null/CapturaNula.h"
#include "platform/null/MixerNulo.h"
#include "platform/sound/LeitorRiff.h"
#include "util/Aguarda.h"
#include "util/Arquivo.h"
#include "util/Filho.h"
#include "util/Temporario.h"
#include "util/Wave.h"

namespace tz {
namespace {

// An 8-bit sine around 128, the silence level, between 28 and 228. Each sample depends only on its
// index, so what was recorded can be compared byte by byte.
std::vector<uint8_t> Voz(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(128 + 100 * std::sin(double(i) / 9));
    return v;
}

// The samples of the file as a reader finds them now; nothing when it is no whole wave.
std::optional<std::vector<uint8_t>> Amostras(const std::string& caminho) {
    const auto bytes = teste::LeTudo(caminho);
    const auto f = LeRiffWave(bytes);
    // Beyond a readable header, both sizes must match the file as it stands: the data size at byte
    // 40 and the RIFF size at byte 4. A header that lags behind the samples gives nothing.
    if (!f || teste::Le32(bytes, 40) != bytes.size() - 44 ||
        teste::Le32(bytes, 4) != bytes.size() - 8)
        return std::nullopt;
    return std::vector<uint8_t>(f->Dados.begin(), f->Dados.end());
}

// One recorder with all it needs. G is built on the three members before it, so they must stay
// above it, and its callbacks write the order of events into Eventos.
struct Bancada {
    teste::PastaTemporaria Pasta;
    CapturaNula Microfone;
    MixerNulo Mixer;
    FilaAvisos Avisos;
    Gravador G{Microfone, Mixer, Avisos};
    std::vector<std::string> Eventos;

    Bancada() {
        G.Arquivo = Pasta / "voz.wav";
        G.AoIniciar = [this] { Eventos.push_back("inicia"); };
        G.AoParar = [this] { Eventos.push_back("para"); };
        G.AoFalhar = [this](const std::string& m) { Eventos.push_back("falha: " + m); };
    }
    // Goes on until a pass delivers nothing, so that notices posted by a callback are delivered
    // too.
    void Entrega() {
        while (Avisos.EntregaNotificacoes() > 0) {
        }
    }
};

TEST(Gravador, OArquivoCresceABuffersInteirosEGuardaTudoAoParar) {
    Bancada b;
    // Two whole buffers of 4096 bytes and 100 bytes that wait for the stop.
    const auto voz = Voz(2 * 4096 + 100);
    ASSERT_TRUE(b.G.Inicia()) << b.G.Erro();
    EXPECT_TRUE(b.G.Gravando());
    EXPECT_TRUE(b.Eventos.empty()) << "events come with the queue, never inside the call";
    b.Entrega();
    EXPECT_EQ(b.Eventos, std::vector<std::string>{"inicia"});
    EXPECT_EQ(b.Microfone.FormatoAberto().Taxa, 22050);
    EXPECT_EQ(b.Microfone.FormatoAberto().Canais, 2);
    EXPECT_EQ(b.Microfone.FormatoAberto().Bits, 8);
    // From the start the file is already a valid wave with no samples.
    EXPECT_EQ(Amostras(b.G.Arquivo), std::vector<uint8_t>{});

    ASSERT_TRUE(b.Microfone.Capta(voz));
    // While it records, the file holds every whole buffer and is a wave at each look.
    ASSERT_TRUE(teste::Aguarda([&] {
        const auto a = Amostras(b.G.Arquivo);
        return a && a->size() == 2 * 4096u;
    }));
    EXPECT_EQ(*Amostras(b.G.Arquivo), std::vector<uint8_t>(voz.begin(), voz.begin() + 8192));
    // In milliseconds: 22050 Hz, two channels of one byte, make 44100 bytes a second, so 8192
    // bytes are 185 ms.
    EXPECT_EQ(b.G.Posicao(), 8192 * 1000 / 44100);

    EXPECT_TRUE(b.G.Inicia()) << "starting a recorder that records does nothing";
    b.G.Para();
    EXPECT_FALSE(b.G.Gravando());
    EXPECT_FALSE(b.Microfone.Aberta());
    EXPECT_EQ(Amostras(b.G.Arquivo), voz) << "the last part buffer is written at the stop";
    // A second stop posts no second event.
    b.G.Para();
    b.Entrega();
    EXPECT_EQ(b.Eventos, (std::vector<std::string>{"inicia", "para"}));
}

TEST(Gravador, VolumeEMudoDoMicrofoneValemParaOQueSeGrava) {
    const std::vector<uint8_t> entrada{0, 64, 128, 200, 255, 129};
    struct Caso {
        int Volume;
        bool Mudo;
        std::vector<uint8_t> Esperado;
    };
    // Volume scales the distance from 128, so mute and volume 0 both give 128. At 50, 0 becomes 64
    // and 200 becomes 164. Halves go to the even neighbour: 255 gives 191.5, stored as 192, and
    // 129 gives 128.5, stored as 128.
    const Caso casos[] = {
        {100, false, entrada},
        {50, false, {64, 96, 128, 164, 192, 128}},
        {100, true, std::vector<uint8_t>(6, 128)},
        {0, false, std::vector<uint8_t>(6, 128)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Volume);
        Bancada b;
        b.Mixer.DefineVolume(LinhaMixer::Microfone, c.Volume);
        b.Mixer.DefineMudo(LinhaMixer::Microfone, c.Mudo);
        ASSERT_TRUE(b.G.Inicia());
        b.Microfone.Capta(entrada);
        // Six bytes never fill a buffer; it is the stop that writes them.
        b.G.Para();
        EXPECT_EQ(Amostras(b.G.Arquivo), c.Esperado);
    }
}

TEST(Gravador, SemMicrofoneNadaComecaEUmArquivoDeMesmoNomeFicaComoEstava) {
    Bancada b;
    const auto antiga = teste::WaveConstante(90, 1000);
    teste::Grava(b.G.Arquivo, antiga);
    b.Microfone.Recusa = "nenhum dispositivo de entrada";
    EXPECT_FALSE(b.G.Inicia());
    EXPECT_FALSE(b.G.Gravando());
    EXPECT_NE(b.G.Erro().find("Nenhum microfone"), std::string::npos) << b.G.Erro();
    b.G.Para();
    b.Entrega();
    EXPECT_TRUE(b.Eventos.empty());
    // Byte for byte the old recording: a microphone that refuses to open must not cost the user
    // the file of that name.
    EXPECT_EQ(teste::LeTudo(b.G.Arquivo), antiga);
}

TEST(Gravador, PastaSemPermissaoDizPorQueENadaFicaAberto) {
    Bancada b;
    const std::string pasta = b.Pasta / "trancada";
    std::filesystem::create_directory(pasta);
    // The folder can be read and entered but not written to.
    chmod(pasta.c_str(), 0555);
    b.G.Arquivo = pasta + "/voz.wav";
    // Runs in a child because root ignores folder permissions and the child has to give up that
    // right. Its exit code tells which step failed; 0 means all passed.
    const int codigo = teste::EmFilho([&] {
        if (!teste::DeixaDeSerRoot()) return 10;
        if (b.G.Inicia()) return 1;
        if (b.G.Erro().find("a pasta não permite gravar") == std::string::npos) return 2;
        if (b.Microfone.Aberta() || b.G.Gravando()) return 3;
        b.Entrega();
        return b.Eventos.empty() ? 0 : 4;
    });
    EXPECT_EQ(codigo, 0) << b.G.Erro();
    EXPECT_FALSE(std::filesystem::exists(b.G.Arquivo));
}

TEST(Gravador, DiscoQueEncheParaAGravacaoComAMensagemEGuardaOQueCoube) {
    Bancada b;
    const auto voz = Voz(3 * 4096);
    const int codigo = teste::EmFilho([&] {
        // Room for the header and 6000 samples: the first buffer fits whole, the second only with
        // 1904 of its 4096 bytes. Set in the child so that the limit does not hold for the other
        // tests.
        teste::LimitaTamanhoArquivos(44 + 6000);
        if (!b.G.Inicia()) return 1;
        b.Microfone.Capta(voz);
        // The writer finds the disc full; the recording stops on this thread, with the message.
        if (!teste::Aguarda([&] {
                b.Entrega();
                return !b.G.Gravando();
            }))
            return 2;
        if (b.Eventos.size() != 3 || b.Eventos[0] != "inicia" || b.Eventos[2] != "para") return 3;
        if (b.Eventos[1].find("falha: A gravação") != 0 ||
            b.Eventos[1].find("o disco está cheio") == std::string::npos)
            return 4;
        if (b.Microfone.Aberta()) return 5;
        // Drops the seven characters of "falha: ": the event and Erro carry the same message.
        if (b.G.Erro() != b.Eventos[1].substr(7)) return 6;
        // Stopping after the failure adds no event to the three already delivered.
        b.G.Para();
        b.Entrega();
        return b.Eventos.size() == 3 ? 0 : 7;
    });
    ASSERT_EQ(codigo, 0);
    EXPECT_EQ(Amostras(b.G.Arquivo), std::vector<uint8_t>(voz.begin(), voz.begin() + 6000));
}

// Someone deletes the recordings folder, or the recording alone, while the child sings: the
// system would take the samples into a file that is gone at the stop. The recording stops at
// the next buffer with the message that names the folder; a folder still there gets back what
// was recorded.
TEST(Gravador, ArquivoOuPastaApagadosGravandoParamComAMensagem) {
    struct Caso {
        bool PastaInteira;
        const char* Motivo;
        bool Guardado;
    };
    for (const Caso c : {Caso{true, "\" não existe mais.", false},
                         Caso{false, "o arquivo foi apagado da pasta", true}}) {
        SCOPED_TRACE(c.Motivo);
        Bancada b;
        const std::string pasta = b.Pasta / "gravacoes";
        std::filesystem::create_directory(pasta);
        b.G.Arquivo = pasta + "/voz.wav";
        const auto voz = Voz(2 * 4096);
        ASSERT_TRUE(b.G.Inicia());
        b.Microfone.Capta(std::span(voz).first(4096));
        // The first buffer must be in the file before the deletion, so that it is the second one
        // that meets the loss.
        ASSERT_TRUE(teste::Aguarda([&] { return b.G.Posicao() > 0; }));
        if (c.PastaInteira)
            std::filesystem::remove_all(pasta);
        else
            std::filesystem::remove(b.G.Arquivo);
        b.Microfone.Capta(std::span(voz).subspan(4096));
        ASSERT_TRUE(teste::Aguarda([&] {
            b.Entrega();
            return !b.G.Gravando();
        }));
        ASSERT_EQ(b.Eventos.size(), 3u);
        EXPECT_EQ(b.Eventos[2], "para");
        const std::string& m = b.Eventos[1];
        EXPECT_EQ(m.find("falha: A gravação \"" + b.G.Arquivo + "\" parou: "), 0u) << m;
        EXPECT_NE(m.find("\"" + pasta + "\""), std::string::npos) << "names the folder: " << m;
        EXPECT_NE(m.find(c.Motivo), std::string::npos) << m;
        EXPECT_NE(m.find(c.Guardado ? "está guardado" : "não pôde ser guardado"), std::string::npos)
            << m;
        EXPECT_FALSE(b.Microfone.Aberta());
        EXPECT_EQ(std::filesystem::exists(pasta), !c.PastaInteira) << "a deleted folder stays so";
        if (c.Guardado) {
            // Both buffers are there, the one written before the deletion and the one that found
            // the file gone.
            EXPECT_EQ(Amostras(b.G.Arquivo), voz);
        }
    }
}

TEST(Gravador, DestruidoGravandoFechaOArquivoSemEventos) {
    Bancada b;
    std::optional<Gravador> g;
    g.emplace(b.Microfone, b.Mixer, b.Avisos);
    g->Arquivo = b.G.Arquivo;
    g->AoIniciar = g->AoParar = [&] { b.Eventos.push_back("evento"); };
    ASSERT_TRUE(g->Inicia());
    const auto voz = Voz(1000);
    b.Microfone.Capta(voz);
    // Destroyed with the start notice still in the queue: not even that one is delivered
    // afterwards. The 1000 samples, less than a buffer, are still written.
    g.reset();
    b.Entrega();
    EXPECT_TRUE(b.Eventos.empty());
    EXPECT_FALSE(b.Microfone.Aberta());
    EXPECT_EQ(Amostras(b.G.Arquivo), voz);
}

// A program killed while recording leaves a wave that any reader plays, up to at most half a
// second before the kill: the child records in real time and tells the parent how much it
// captured; the parent kills it a second and a half in.
TEST(Gravador, MortoGravandoDeixaUmArquivoQueToca) {
    teste::PastaTemporaria pasta;
    const std::string arquivo = pasta / "voz.wav";
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    constexpr size_t Pedaco = 440;  // 10 ms at 22,050 Hz, 8-bit stereo: whole frames
    // Ten seconds of sound, far more than the parent waits for, so the child is still recording
    // when it is killed.
    const auto voz = Voz(44100 * 10);
    // Empties the output buffers before the fork, so the child gets no copy of pending text.
    std::fflush(nullptr);
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        CapturaNula microfone;
        MixerNulo mixer;
        FilaAvisos avisos;
        Gravador g{microfone, mixer, avisos};
        g.Arquivo = arquivo;
        if (!g.Inicia()) _exit(1);
        for (size_t feito = 0; feito + Pedaco <= voz.size(); feito += Pedaco) {
            microfone.Capta(std::span(voz).subspan(feito, Pedaco));
            const uint64_t total = feito + Pedaco;
            if (write(canal[1], &total, sizeof total) != sizeof total) _exit(2);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _exit(3);
    }
    // The parent lets go of its writing end: otherwise read would wait forever, instead of
    // returning 0, if the child died early.
    close(canal[1]);
    uint64_t captado = 0;
    // One and a half seconds are 66150 bytes; the loop leaves at the first total that reaches it,
    // 66440, after 151 pieces.
    while (captado < 44100 * 3 / 2 && read(canal[0], &captado, sizeof captado) == sizeof captado) {
    }
    kill(filho, SIGKILL);
    int estado = 0;
    waitpid(filho, &estado, 0);
    close(canal[0]);
    // Ended by the signal, not by one of the child's own exit codes.
    ASSERT_TRUE(WIFSIGNALED(estado));

    const auto bytes = teste::LeTudo(arquivo);
    const auto som = DecodificaWave(bytes, 22050);
    ASSERT_TRUE(som.has_value());
    const double segundos = double(som->Quadros()) / 22050, antes = double(captado) / 44100;
    EXPECT_GE(segundos, antes - 0.5);
    // The child may have captured a few more pieces between its last total read here and the kill.
    EXPECT_LE(segundos, antes + 0.05);
    const auto gravado = Amostras(arquivo);
    ASSERT_TRUE(gravado.has_value());
    // The recording must be an exact beginning of the voice, which is longer than it, so running
    // to the end of gravado is enough.
    const auto diferente = std::mismatch(gravado->begin(), gravado->end(), voz.begin());
    EXPECT_EQ(diferente.first, gravado->end())
        << "differs at " << (diferente.first - gravado->begin()) << " of " << gravado->size();
}

}  // namespace
}  // namespace tz
