#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tz::disco {

// A PCM wave sound: 16-bit signed samples at a given rate, the channels' samples interleaved.
struct SomPcm {
    uint32_t Taxa = 22050;
    std::vector<int16_t> Amostras;
    uint16_t Canais = 1;
};

std::vector<uint8_t> EscreveWave(const SomPcm& som);
void GravaWave(const std::string& nome, const SomPcm& som);

// What a wave file says of itself.
struct InfoWave {
    uint16_t Formato = 0;  // 1 = PCM
    uint16_t Canais = 0;
    uint32_t Taxa = 0;
    uint16_t BitsPorAmostra = 0;
    uint32_t BytesDeDados = 0;
};

// Reads the header chunks of a RIFF wave file held in memory. Returns an empty text when the
// file is a playable PCM wave, or says what is wrong with it.
std::string LeWave(const uint8_t* dados, size_t tamanho, InfoWave& info);

}  // namespace tz::disco
