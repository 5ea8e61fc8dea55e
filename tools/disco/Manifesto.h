#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tz::disco {

// The manifest at the disc's root lists every data file the builder wrote with its size and
// SHA-256, so that damage inside a file whose headers still look right is found:
//   Tiraluz manifesto 1
//   307254 4f0c...e1 GE/GEE_bg00.bmp
// One file a line: size in bytes, the sum in 64 lower-case hex digits, the path from the disc's
// root with "/" between folders. Every line ends in LF (CR LF is read too): a last line without
// it is a cut manifest.
inline constexpr const char* NomeManifesto = "manifesto.txt";
// A manifest larger than this is no manifest of a disc.
inline constexpr size_t TamanhoMaximoManifesto = 1 << 20;

struct EntradaManifesto {
    std::string Arquivo;
    uint64_t Tamanho = 0;
    std::string Soma;
    bool operator==(const EntradaManifesto&) const = default;
};

std::string EscreveManifesto(const std::vector<EntradaManifesto>& entradas);
// Reads a manifest; returns an empty text, or which line is wrong and how. Nothing of a bad
// manifest is kept.
std::string LeManifesto(const uint8_t* dados, size_t tamanho, std::vector<EntradaManifesto>& saida);

// Size and SHA-256 of a file; false when it cannot be read.
bool SomaDoArquivo(const std::filesystem::path& arquivo, uint64_t& tamanho, std::string& soma);

}  // namespace tz::disco
