#pragma once

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tz::teste {

// A folder the suite writes before the tests that read it, once it holds `arquivo`; else a
// message that says how it is made.
inline std::filesystem::path PastaDaSuite(const std::filesystem::path& p, const char* arquivo,
                                          const std::string& oQue, const std::string& como) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(p / arquivo, erro))
        throw std::runtime_error(oQue + " não está em " + p.string() + ": " + como);
    return p;
}

// The demo disc, written once per suite run before the first test that reads it (the ctest
// fixture disco_demonstracao; tz_test(... DISCO ...) asks for it) and shared by all of them:
// they only read it. A test that changes a disc works on a copy of its own (CopiaDoDisco).
inline const std::filesystem::path& DiscoDeDemonstracao() {
    static const std::filesystem::path disco =
        PastaDaSuite(TZ_DISCO_DEMONSTRACAO, "GE/GEF_bg00.bmp", "o disco de demonstração",
                     "ctest o escreve antes dos testes que o leem (ou cmake --build ... --target "
                     "disco)");
    return disco;
}

#ifdef TZ_IMAGENS_DEMONSTRACAO
// The demo disc's images, written once per suite run after the disc (the ctest fixture
// disco_imagens; tz_test(... IMAGENS ...) asks for it) and only read by the tests.
inline const std::filesystem::path& ImagensDeDemonstracao() {
    static const std::filesystem::path pasta = PastaDaSuite(
        TZ_IMAGENS_DEMONSTRACAO, "disco.cue", "as imagens do disco",
        "ctest as escreve antes dos testes que as leem (ou tz_imagens_disco DISCO IMAGENS)");
    return pasta;
}
#endif

inline bool EhFilme(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".avi" || ext == ".mpg" || ext == ".mpeg";
}

// Copies the disc's data into `destino`, which is created; the programs the build writes
// beside the data (files the owner may run) stay out, as no test of the data needs them, and
// so do the films unless asked for (most of the disc's bytes; the screens' tests play
// stand-ins and put the film files they need).
inline void CopiaDoDisco(const std::filesystem::path& origem, const std::filesystem::path& destino,
                         bool comFilmes = true) {
    namespace fs = std::filesystem;
    fs::create_directories(destino);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(origem)) {
        const fs::path alvo = destino / fs::relative(e.path(), origem);
        if (e.is_directory())
            fs::create_directories(alvo);
        else if (e.is_regular_file() &&
                 (e.status().permissions() & fs::perms::owner_exec) == fs::perms::none &&
                 (comFilmes || !EhFilme(e.path())))
            fs::copy_file(e.path(), alvo);
    }
}

}  // namespace tz::teste
