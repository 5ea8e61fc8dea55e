#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tz::teste {

inline void Poe16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
inline void Poe32(std::vector<uint8_t>& v, uint32_t x) {
    Poe16(v, x & 0xFFFF);
    Poe16(v, x >> 16);
}

// A wave file as a test needs it: a format chunk and a data chunk with the given bytes.
inline std::vector<uint8_t> Wave(uint16_t formato, uint16_t canais, uint32_t taxa, uint16_t bits,
                                 const std::vector<uint8_t>& dados) {
    std::vector<uint8_t> w{'R', 'I', 'F', 'F'};
    Poe32(w, uint32_t(4 + 8 + 16 + 8 + dados.size() + dados.size() % 2));
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Poe32(w, 16);
    const uint16_t bloco = uint16_t(canais * (bits ? bits : 8) / 8);
    Poe16(w, formato);
    Poe16(w, canais);
    Poe32(w, taxa);
    Poe32(w, taxa * bloco);
    Poe16(w, bloco);
    Poe16(w, bits);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    Poe32(w, uint32_t(dados.size()));
    w.insert(w.end(), dados.begin(), dados.end());
    if (dados.size() % 2) w.push_back(0);
    return w;
}

// 8-bit mono PCM holding one value for `quadros` frames.
inline std::vector<uint8_t> WaveConstante(uint8_t valor, uint32_t quadros, uint32_t taxa = 22050) {
    return Wave(1, 1, taxa, 8, std::vector<uint8_t>(quadros, valor));
}

// 16-bit stereo PCM from interleaved samples.
inline std::vector<uint8_t> WaveEstereo16(const std::vector<int16_t>& amostras,
                                          uint32_t taxa = 44100) {
    std::vector<uint8_t> dados;
    for (int16_t a : amostras) Poe16(dados, uint16_t(a));
    return Wave(1, 2, taxa, 16, dados);
}

inline void Grava(const std::string& caminho, const std::vector<uint8_t>& bytes) {
    std::ofstream f(caminho, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace tz::teste
