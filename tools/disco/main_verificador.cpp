// Checks that a disc folder holds every file the programs open, in a state they can use.
#include <cstdio>
#include <filesystem>

#include "tools/disco/Necessidades.h"
#include "tools/disco/VerificadorDisco.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s PASTA_DO_DISCO\n", argv[0]);
        return 2;
    }
    std::error_code erro;
    if (!std::filesystem::is_directory(argv[1], erro)) {
        std::fprintf(stderr, "%s: a pasta do disco não existe.\n", argv[1]);
        return 2;
    }
    tz::disco::VerificadorDisco verificador(argv[1]);
    const auto problemas = verificador.Verifica(tz::disco::NecessidadesDoDisco());
    for (const auto& p : problemas) std::printf("%s\n", tz::disco::Descreve(p).c_str());
    std::fputs(tz::disco::Resumo(verificador, problemas.size()).c_str(), stdout);
    return problemas.empty() ? 0 : 1;
}
