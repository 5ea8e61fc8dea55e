#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "base/DiscoArquivos.h"

namespace tz {

// Reads a whole file into memory; nothing when it cannot be read to its end. A read error (a
// bad sector, a folder in the file's place) comes back as an answer, not as an exception: the
// standard stream iterators throw from inside the buffer on such an error, which would turn a
// damaged sound into the end of the program. Only regular files are read: a pipe or a device
// in a file's place would block the program or never end. A file inside a mounted disc image
// is read through the disc.
inline std::optional<std::vector<uint8_t>> LeArquivoInteiro(const std::filesystem::path& caminho) {
    if (auto m = MontagensDisco::Acha(caminho.string())) {
        std::unique_ptr<ArquivoDisco> a = m->Disco->Abre(m->Relativo);
        if (!a) return std::nullopt;
        std::vector<uint8_t> bytes(static_cast<size_t>(a->Tamanho()));
        if (a->Le(bytes.data(), bytes.size()) != bytes.size() || a->Falhou()) return std::nullopt;
        return bytes;
    }
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro)) return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(caminho.c_str(), "rb"),
                                                      &std::fclose);
    if (!f) return std::nullopt;
    // The size is only a first guess: files under /proc report 0 and others may grow.
    const uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
    std::vector<uint8_t> bytes(erro || tamanho == 0 ? 4096 : static_cast<size_t>(tamanho) + 1);
    size_t lidos = 0;
    for (;;) {
        lidos += std::fread(bytes.data() + lidos, 1, bytes.size() - lidos, f.get());
        if (lidos < bytes.size()) break;
        bytes.resize(2 * bytes.size());
    }
    if (std::ferror(f.get())) return std::nullopt;
    bytes.resize(lidos);
    return bytes;
}

}  // namespace tz
