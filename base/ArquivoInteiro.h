#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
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

// Writes `bytes` as the whole file `caminho`, or nothing: into a temporary file of its own
// beside it (created afresh, flushed to the disk) that takes the name at the end, so that a
// full disk or a kill half-way leaves the old file as it was. False, with nothing left behind,
// when a step fails.
inline bool GravaArquivoInteiro(const std::filesystem::path& caminho, std::string_view bytes,
                                mode_t modo = 0644) {
    std::random_device aleatorio;
    const std::filesystem::path temporario =
        caminho.parent_path() /
        ("." + caminho.filename().string() + "." + std::to_string(aleatorio()) + ".tmp");
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t feito = 0; ok && feito < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + feito, bytes.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) feito += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporario.c_str(), caminho.c_str()) == 0;
    if (!ok) ::unlink(temporario.c_str());
    return ok;
}

}  // namespace tz
