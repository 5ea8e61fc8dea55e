// Writes the demo disc into the folder given on the command line.
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/disco/ConstrutorDisco.h"
#include "tools/disco/IconesDesktop.h"
#include "tools/disco/PreparaQt.h"

// Exit status is 2 for a wrong command line, 1 when the writing throws a std::exception and 0 on
// success; errors go to stderr.
int main(int argc, char** argv) {
    // argc is tested first, so argv[1] is read only when it exists; "--desktop" alone gives argc 2
    // and is taken as a disc folder of that name.
    const bool desktop = argc == 3 && std::strcmp(argv[1], "--desktop") == 0;
    if (argc != 2 && !desktop) {
        std::fprintf(stderr, "uso: %s PASTA_DO_DISCO\n     %s --desktop PASTA\n", argv[0], argv[0]);
        return 2;
    }
    // Goes before the QGuiApplication, which reads its platform settings while being built.
    tz::disco::PreparaQt();
    QGuiApplication app(argc, argv);
    if (desktop) {
        try {
            const auto arquivos = tz::disco::EscreveArquivosDesktop(argv[2]);
            std::printf("Ícones e capturas escritos em %s: %zu arquivos.\n", argv[2],
                        arquivos.size());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Erro: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    // A steady clock, so a change of the system time during the build cannot distort the
    // milliseconds.
    const auto inicio = std::chrono::steady_clock::now();
    try {
        const auto arquivos = tz::disco::ConstrutorDisco(argv[1]).Constroi();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - inicio)
                            .count();
        std::printf("Disco de demonstração escrito em %s: %zu arquivos em %lld ms.\n", argv[1],
                    arquivos.size(), static_cast<long long>(ms));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Erro: %s\n", e.what());
        return 1;
    }
    return 0;
}
