/*
 * Exercises a ring that holds frames of several values each, then the marks that tell whether an
 * owner and its session still live. One test walks the ring on a single thread through empty, full
 * and the wrap past its end. Another runs a writer and a reader at once, each retrying when the
 * ring is full or empty. The last one follows marks and a wrapped callback through new sessions,
 * the end of a session and the owner's destruction.
 */
#include "platform/sound/AnelQuadros.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "platform/sound/GuardaVida.h"

namespace tz {
namespace {

// Numbers the values, not the frames: Sequencia(0, 4, 2) is 0 to 7, so frame q holds de + 2q and
// de + 2q + 1. A swapped or split frame therefore shows in the comparison.
std::vector<int> Sequencia(int de, size_t quadros, size_t largura) {
    std::vector<int> v(quadros * largura);
    std::iota(v.begin(), v.end(), de);
    return v;
}

TEST(AnelQuadros, VazioCheioEAVoltaPeloInicio) {
    AnelQuadros<int> anel(5, 2);
    std::vector<int> lidos(20, -1);
    EXPECT_EQ(anel.Le(lidos.data(), 3), 0u) << "empty: nothing to read";
    EXPECT_EQ(anel.Livres(), 5u);

    const auto a = Sequencia(0, 4, 2);
    EXPECT_EQ(anel.Escreve(a.data(), 4), 4u);
    EXPECT_EQ(anel.Le(lidos.data(), 3), 3u);
    EXPECT_EQ(std::vector<int>(lidos.begin(), lidos.begin() + 6), Sequencia(0, 3, 2));

    // Six frames offered with room for four: they go on past the ring's end and the rest waits.
    const auto b = Sequencia(100, 6, 2);
    // One of the first four frames is still unread, so a ring of five has room for four of these
    // six.
    EXPECT_EQ(anel.Escreve(b.data(), 6), 4u) << "full: only what fits";
    EXPECT_EQ(anel.Usados(), 5u);
    EXPECT_EQ(anel.Livres(), 0u);
    EXPECT_EQ(anel.Escreve(b.data(), 1), 0u);
    // Reading stands at slot 3: slots 3 and 4 come first, then 0 to 2. Quadros counts frames,
    // while the sizes of Partes count single values, hence 4 and 6.
    const auto trechos = anel.ParaLer(5);
    EXPECT_EQ(trechos.Quadros, 5u);
    EXPECT_EQ(trechos.Partes[0].size(), 4u) << "two frames up to the ring's end";
    EXPECT_EQ(trechos.Partes[1].size(), 6u) << "three from its start";

    EXPECT_EQ(anel.Le(lidos.data(), 10), 5u);
    // 6 and 7 are the fourth frame of a, left behind by the earlier read of three.
    std::vector<int> esperado{6, 7};
    const auto resto = Sequencia(100, 4, 2);
    esperado.insert(esperado.end(), resto.begin(), resto.end());
    EXPECT_EQ(std::vector<int>(lidos.begin(), lidos.begin() + 10), esperado);
    EXPECT_EQ(anel.TotalEscritos(), 8u);
    EXPECT_EQ(anel.TotalLidos(), 8u);

    anel.Escreve(b.data(), 2);
    // Emptying drops the two unread frames and also sets the running totals back to zero.
    anel.Esvazia();
    EXPECT_EQ(anel.Usados(), 0u);
    EXPECT_EQ(anel.TotalLidos(), 0u);
    EXPECT_EQ(anel.Le(lidos.data(), 1), 0u);
}

// A writer and a reader at their own paces, in pieces that never match the ring's size: every
// frame arrives once, whole, in order. Run under TSan this also shows that the two sides need
// no lock.
TEST(AnelQuadros, DuasThreadsPassamTudoEmOrdem) {
    constexpr size_t Total = 2'000'000, Largura = 2;
    AnelQuadros<uint32_t> anel(1000, Largura);
    std::thread escritor([&] {
        std::vector<uint32_t> pedaco(2 * 77);
        size_t feito = 0;
        while (feito < Total) {
            const size_t n = std::min<size_t>(77, Total - feito);
            // Both values of a frame carry its number, so a frame read half written would show two
            // different ones.
            for (size_t i = 0; i < n; ++i) pedaco[2 * i] = pedaco[2 * i + 1] = uint32_t(feito + i);
            size_t aceitos = 0;
            while (aceitos < n) {
                aceitos += anel.Escreve(pedaco.data() + 2 * aceitos, n - aceitos);
                if (aceitos < n) std::this_thread::yield();
            }
            feito += n;
        }
    });
    size_t recebidos = 0;
    bool emOrdem = true;
    std::vector<uint32_t> destino(2 * 131);
    while (recebidos < Total && emOrdem) {
        const size_t n = anel.Le(destino.data(), 131);
        if (n == 0) std::this_thread::yield();
        for (size_t i = 0; i < n; ++i)
            emOrdem =
                emOrdem && destino[2 * i] == recebidos + i && destino[2 * i + 1] == recebidos + i;
        recebidos += n;
    }
    escritor.join();
    EXPECT_TRUE(emOrdem) << "near frame " << recebidos;
    EXPECT_EQ(recebidos, Total);
    EXPECT_EQ(anel.Usados(), 0u);
}

TEST(GuardaVida, MarcasValemNaSessaoEnquantoODonoVive) {
    std::optional<GuardaVida> guarda;
    guarda.emplace();
    const GuardaVida::Marca primeira = guarda->NovaSessao();
    const GuardaVida::Marca mesma = guarda->Agora();
    EXPECT_TRUE(primeira.Vale());
    EXPECT_TRUE(mesma.Vale());
    const GuardaVida::Marca segunda = guarda->NovaSessao();
    EXPECT_FALSE(primeira.Vale()) << "a new session ends the marks of the old one";
    EXPECT_TRUE(primeira.Vivo());
    EXPECT_TRUE(segunda.Vale());
    guarda->EncerraSessao();
    EXPECT_FALSE(segunda.Vale());

    int vezes = 0;
    // The wrapped callback outlives its owner here: called before and after the reset, it counts
    // only the first call.
    const auto aviso = guarda->SeVivo([&] { ++vezes; });
    const GuardaVida::Marca ultima = guarda->Agora();
    aviso();
    guarda.reset();
    aviso();
    EXPECT_EQ(vezes, 1) << "nothing runs once the owner is gone";
    EXPECT_FALSE(ultima.Vivo());
    EXPECT_FALSE(ultima.Vale());
    EXPECT_FALSE(GuardaVida::Marca().Vivo()) << "a mark of nobody";
}

}  // namespace
}  // namespace tz
