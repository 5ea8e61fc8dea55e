// The format tool: look into, unpack and pack the disc's pictures, sprites and movies.
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Erros.h"
#include "tools/disco/PreparaQt.h"
#include "tools/formatos/Comandos.h"
#include "tools/formatos/ImagemIndexada.h"

int main(int argc, char** argv) {
    tz::disco::PreparaQt();
    QGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return tz::formatos::Executa(args);
    } catch (const tz::formatos::ErroFormato& e) {
        std::fprintf(stderr, "tz_formatos: %s\n", e.what());
    } catch (const tz::ErroTiraluz& e) {
        std::fprintf(stderr, "tz_formatos: %s\n", e.what());
    }
    return 1;
}
