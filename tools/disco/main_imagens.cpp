// Writes images of a disc folder (ISO level 1, ISO with Joliet and Rock Ridge, CUE/BIN with
// its audio tracks), as the tests and a family's backups have them.
#include <cstdio>
#include <exception>

#include "tools/disco/ImagensDisco.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s PASTA_DO_DISCO PASTA_DAS_IMAGENS\n", argv[0]);
        return 2;
    }
    try {
        tz::disco::EscreveImagens(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Imagens do disco escritas em %s.\n", argv[2]);
    return 0;
}
