// A film from untrusted bytes, as the video device reads it: opening it, decoding its first
// pictures with their sound and seeking must end with a picture or an error code, never crash,
// hang or read outside its buffers.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ffmpeg/LeitorFilme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // The reader opens files by name: the bytes go to a file in memory.
    const int fd = memfd_create("filme", 0);
    if (fd < 0) return 0;
    size_t escrito = 0;
    while (escrito < tamanho) {
        const ssize_t n = write(fd, dados + escrito, tamanho - escrito);
        if (n <= 0) break;
        escrito += size_t(n);
    }
    {
        tz::LeitorFilme leitor;
        tz::QuadroFilme quadro;
        std::vector<float> som;
        const std::string nome = "/proc/self/fd/" + std::to_string(fd);
        if (leitor.Abre(nome, 44100, quadro, som) == 0) {
            for (int i = 0; i < 8 && leitor.Proximo(quadro, som); ++i) som.clear();
            leitor.Busca(leitor.Comprimento() / 2, quadro, som);
            leitor.Busca(leitor.Comprimento(), quadro, som);
        }
    }
    close(fd);
    return 0;
}
