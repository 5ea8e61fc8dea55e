/*
 * Checks that the in-memory host turns indexed pixels into colours, clips them to its screen and
 * shows them after Apresenta, and that it measures hint text.
 */
#include "platform/null/HostNulo.h"

#include <gtest/gtest.h>

#include <vector>

namespace tz {
namespace {

TEST(HostNulo, TransferePelaTabelaERecortaNaTela) {
    HostNulo host(4, 2);
    const std::vector<uint8_t> bits = {0, 1, 2, 3, 3, 2, 1, 0};
    const CorTabela tabela[3] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
    const ImagemIndexada img{bits.data(), 4, 4, 2, tabela, 3};
    // Drawn at x = 1 on a screen 4 wide, the image loses its last column. Screen (2, 1) takes
    // image pixel (1, 1), index 2, whose entry {7, 8, 9} reads as {9, 8, 7} because table entries
    // run in the opposite order to Rgb.
    host.Transfere(img, 0, 0, 4, 2, 1, 0);
    EXPECT_EQ(host.PixelTela(1, 0), (HostNulo::Rgb{})) << "shown only when presented";
    host.Apresenta();
    EXPECT_EQ(host.Apresentacoes, 1);
    EXPECT_EQ(host.PixelTela(1, 0), (HostNulo::Rgb{3, 2, 1}));
    EXPECT_EQ(host.PixelTela(2, 1), (HostNulo::Rgb{9, 8, 7}));
    EXPECT_EQ(host.PixelTela(3, 0), (HostNulo::Rgb{9, 8, 7}));
    EXPECT_EQ(host.PixelTela(1, 1), (HostNulo::Rgb{})) << "index 3 is past the table: black";
    EXPECT_EQ(host.PixelTela(0, 0), (HostNulo::Rgb{})) << "left of the transfer";
    ASSERT_EQ(host.Transferencias.size(), 1u);
    // 30 is 6 for each of five characters, the trailing space included.
    EXPECT_EQ(host.MedeDica("Ação ").Largura, 30);
}

}  // namespace
}  // namespace tz
