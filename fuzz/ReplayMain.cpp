// Runs every file of the given folders (or the given files) through the fuzz entry point once,
// so that the corpus and every past finding are replayed by the test suite.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "base/ArquivoInteiro.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

namespace {
// An entry that cannot be read is a fault of the corpus, not an empty input.
bool Roda(const std::filesystem::path& arquivo, int& total) {
    const auto bytes = tz::LeArquivoInteiro(arquivo);
    if (!bytes) {
        std::fprintf(stderr, "%s: a entrada não pôde ser lida\n", arquivo.c_str());
        return false;
    }
    LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
    ++total;
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    int total = 0;
    bool todasLidas = true;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) todasLidas &= Roda(e.path(), total);
        } else {
            todasLidas &= Roda(p, total);
        }
    }
    std::printf("%d entradas repetidas\n", total);
    if (total == 0) {
        std::fprintf(stderr, "nenhuma entrada no corpus\n");
        return 1;
    }
    return todasLidas ? 0 : 1;
}
