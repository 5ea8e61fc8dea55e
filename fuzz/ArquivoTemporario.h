#pragma once

// A folder of this process's own for the fuzz targets whose library reads only named files;
// removed at the end.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace tz::fuzz {

class PastaFuzz {
  public:
    PastaFuzz()
        : caminho_(std::filesystem::temp_directory_path() /
                   ("tiraluz-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(caminho_);
    }
    ~PastaFuzz() {
        std::error_code e;
        std::filesystem::remove_all(caminho_, e);
    }
    PastaFuzz(const PastaFuzz&) = delete;
    PastaFuzz& operator=(const PastaFuzz&) = delete;

    // Writes the bytes as the file `nome` of the folder; its full path.
    std::string Grava(const std::string& nome, const uint8_t* dados, size_t tamanho) const {
        const std::filesystem::path p = caminho_ / nome;
        std::ofstream(p, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(dados), std::streamsize(tamanho));
        return p.string();
    }
    const std::filesystem::path& Caminho() const { return caminho_; }

  private:
    std::filesystem::path caminho_;
};

inline const PastaFuzz& Pasta() {
    static const PastaFuzz p;
    return p;
}

}  // namespace tz::fuzz
