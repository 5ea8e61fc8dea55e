// A CD track file from untrusted bytes, as the CD audio device reads it: the same bytes as a
// wave, FLAC, Ogg and MP3 track (the extension picks the reader), opened, played through in
// pieces and skipped in. Each ends with its samples or an error, never a crash or a hang.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ffmpeg/DecodificadorFaixaCD.h"

namespace {

// A folder of links to one file in memory, one name for each kind of track.
struct Faixas {
    Faixas() {
        fd = memfd_create("faixa", 0);
        pasta =
            std::filesystem::temp_directory_path() / ("tz_faixa_cd_" + std::to_string(getpid()));
        std::filesystem::create_directories(pasta);
        const std::string alvo = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(fd);
        for (const char* ext : {".wav", ".flac", ".ogg", ".mp3"}) {
            const auto nome = pasta / (std::string("faixa") + ext);
            std::error_code e;
            std::filesystem::remove(nome, e);
            std::filesystem::create_symlink(alvo, nome, e);
            nomes.push_back(nome.string());
        }
    }
    ~Faixas() {
        std::error_code e;
        std::filesystem::remove_all(pasta, e);
        if (fd >= 0) close(fd);
    }
    int fd = -1;
    std::filesystem::path pasta;
    std::vector<std::string> nomes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static Faixas faixas;
    if (faixas.fd < 0 || ftruncate(faixas.fd, 0) != 0) return 0;
    for (size_t escrito = 0; escrito < tamanho;) {
        const ssize_t n = pwrite(faixas.fd, dados + escrito, tamanho - escrito, off_t(escrito));
        if (n <= 0) return 0;
        escrito += size_t(n);
    }
    constexpr int Taxa = 44100;
    std::vector<float> v(2 * 4096);
    for (const std::string& nome : faixas.nomes) {
        auto d = tz::AbreFaixaCD(nome, Taxa);
        if (!d) continue;
        if (d->Quadros() <= 0) __builtin_trap();
        // A minute of sound at most: a header may claim hours.
        int64_t total = 0;
        for (size_t n; total < 60 * Taxa && (n = d->Le(v.data(), 4096)) > 0;) {
            if (n > 4096) __builtin_trap();
            total += int64_t(n);
        }
        auto e = tz::AbreFaixaCD(nome, Taxa);
        if (e && e->Salta(e->Quadros() / 2)) e->Le(v.data(), 4096);
    }
    return 0;
}
