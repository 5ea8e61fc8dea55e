// Runs every file of the given folders (or the given files) through the fuzz entry point once,
// so that the corpus and every past finding are replayed by the test suite.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

namespace {
void Roda(const std::filesystem::path& arquivo, int& total) {
    std::ifstream f(arquivo, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    ++total;
}
}  // namespace

int main(int argc, char** argv) {
    int total = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) Roda(e.path(), total);
        } else {
            Roda(p, total);
        }
    }
    std::printf("%d entradas repetidas\n", total);
    if (total == 0) {
        std::fprintf(stderr, "nenhuma entrada no corpus\n");
        return 1;
    }
    return 0;
}
