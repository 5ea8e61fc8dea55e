#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tz::disco {

// A score of the karaoke, named as the programs name it below the disc's folder: it reads,
// each channel's sprite file is there and whole, and every picture a cell names is one of its
// sprite's frames. Empty when so, else what is wrong.
std::string ExaminaPartitura(const std::filesystem::path& raiz, const std::string& nome);

// A CD audio track: a PCM wave of 16-bit stereo samples at 44.1 kHz lasting 30 to 60 seconds.
std::string ExaminaFaixa(const uint8_t* dados, size_t tamanho);

}  // namespace tz::disco
