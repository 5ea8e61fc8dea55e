#include "base/ArquivoInteiro.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "util/Temporario.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

void Grava(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Whole files whatever their size says; every way of not being readable is an answer, none
// throws or blocks.
TEST(ArquivoInteiro, LeTudoOuResponde) {
    teste::PastaTemporaria pasta;
    std::vector<uint8_t> grande(3 * 4096 + 17);
    for (size_t i = 0; i < grande.size(); ++i) grande[i] = uint8_t(i * 7);
    Grava(pasta / "grande", grande);
    Grava(pasta / "vazio", {});
    fs::create_symlink("/proc/self/mem", pasta / "ilegivel");  // reads fail with EIO
    fs::create_directory(pasta / "pasta");
    ASSERT_EQ(::mkfifo((pasta / "fila").c_str(), 0600), 0);

    EXPECT_EQ(LeArquivoInteiro(pasta / "grande"), grande);
    EXPECT_EQ(LeArquivoInteiro(pasta / "vazio"), std::vector<uint8_t>{});
    for (const char* nome : {"ilegivel", "pasta", "fila", "nao-existe"})
        EXPECT_EQ(LeArquivoInteiro(pasta / nome), std::nullopt) << nome;

    // A file whose size reads 0 but which holds more than the first guess (a few hundred
    // bytes a mapping: a process's maps alone can stay under 4 KB).
    const auto maps = LeArquivoInteiro("/proc/self/smaps");
    ASSERT_TRUE(maps.has_value());
    EXPECT_GT(maps->size(), 4096u);
    EXPECT_EQ(std::string(maps->begin(), maps->end()).back(), '\n');
}

// A file is written whole or left as it was, and no temporary file of ours stays behind.
TEST(ArquivoInteiro, GravaInteiroOuNada) {
    teste::PastaTemporaria pasta;
    const fs::path alvo = pasta / "ajustes.conf";
    ASSERT_TRUE(GravaArquivoInteiro(alvo, "primeiro"));
    ASSERT_TRUE(GravaArquivoInteiro(alvo, "o segundo, mais longo"));
    const auto lido = LeArquivoInteiro(alvo);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(std::string(lido->begin(), lido->end()), "o segundo, mais longo");
    EXPECT_EQ((fs::status(alvo).permissions() & fs::perms::all),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);

    // A folder that is gone, and a folder in the file's place: nothing is written.
    EXPECT_FALSE(GravaArquivoInteiro(pasta / "nao-existe/arquivo", "x"));
    fs::create_directories(pasta / "ocupado/dentro");
    EXPECT_FALSE(GravaArquivoInteiro(pasta / "ocupado", "x"));
    EXPECT_TRUE(fs::is_directory(pasta / "ocupado"));
    size_t arquivos = 0;
    for (const auto& e : fs::directory_iterator(fs::path(pasta / ""))) arquivos += e.is_regular_file();
    EXPECT_EQ(arquivos, 1u) << "a temporary file stayed behind";
}

}  // namespace
}  // namespace tz
