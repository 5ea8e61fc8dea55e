// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OpcoesPrograma.h"

#include <cstdio>

#include "platform/AchaDisco.h"

#ifndef TZ_VERSAO
#error "TZ_VERSAO comes from the project's version in CMake"
#endif

namespace tz {

// Reads from the front and stops at the first argument it does not know, so later options stay
// unread: {"--disco", "/d", "x", "--help"} gives Disco "/d" and Resto {"x", "--help"}, with Ajuda
// false. A repeated --disco replaces the earlier one, and an error returns at once with Resto
// empty.
OpcoesPrograma OpcoesPrograma::Le(const std::vector<std::string>& argumentos) {
    OpcoesPrograma r;
    const std::string disco = AchaDisco::Opcao;
    size_t i = 0;
    for (; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "--") {
            // Steps past the "--" itself, which must not reach Resto.
            ++i;
            break;
        }
        if (a == disco) {
            if (i + 1 >= argumentos.size() || argumentos[i + 1].empty()) {
                r.Erro = "a opção --disco precisa de uma pasta";
                return r;
            }
            // The next argument is the folder whatever it looks like, even "--help".
            r.Disco = argumentos[++i];
        } else if (a.rfind(disco + "=", 0) == 0) {
            r.Disco = a.substr(disco.size() + 1);
            if (r.Disco.empty()) {
                r.Erro = "a opção --disco precisa de uma pasta";
                return r;
            }
        } else if (a == "--version") {
            r.Versao = true;
        } else if (a == "--help") {
            r.Ajuda = true;
        } else {
            break;
        }
    }
    r.Resto.assign(argumentos.begin() + static_cast<std::ptrdiff_t>(i), argumentos.end());
    return r;
}

OpcoesPrograma OpcoesPrograma::Le(int argc, char** argv) {
    std::vector<std::string> a;
    for (int i = 1; i < argc; ++i) a.emplace_back(argv[i]);
    return Le(a);
}

std::vector<std::string> OpcoesPrograma::ComDisco(const std::string& disco,
                                                  std::vector<std::string> resto) {
    if (disco.empty()) return resto;
    // The pair goes first because Le stops at the first foreign argument.
    resto.insert(resto.begin(), {AchaDisco::Opcao, disco});
    return resto;
}

// An error outranks the help and the help outranks the version: "--version --help" prints only the
// help, and "--help --disco" without a folder returns 2.
int TrataOpcoesDeTexto(const OpcoesPrograma& opcoes, const char* programa, const char* uso) {
    if (!opcoes.Erro.empty()) {
        std::fprintf(stderr, "%s: %s\nuso: %s\n", programa, opcoes.Erro.c_str(), uso);
        return 2;
    }
    if (opcoes.Ajuda) {
        std::printf(
            "uso: %s\n"
            "  --disco PASTA  lê o disco nessa pasta\n"
            "  --version      mostra a versão e termina\n"
            "  --help         mostra esta ajuda e termina\n"
            "Veja também: man %s\n",
            uso, programa);
        return 0;
    }
    if (opcoes.Versao) {
        std::printf("%s (Tiraluz) %s\n", programa, TZ_VERSAO);
        return 0;
    }
    return -1;
}

}  // namespace tz
