/*
 * Finds a disc's audio tracks and works out how long a WAVE file says it is. Track numbers come
 * either from the mounted disc's own list or from file names in its "cdaudio" folder, where
 * several files may claim one number and a fixed ranking picks one. The length is read from the
 * header chunks alone, without decoding samples.
 */
#include "platform/sound/DiscoCD.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "base/DiscoArquivos.h"
#include "platform/CaminhoDisco.h"

namespace tz {

namespace {

// The order is the preference: PosicaoExtensao returns the index, and a lower one wins in
// ProcuraFaixas.
constexpr std::array<const char*, 4> Extensoes = {".wav", ".flac", ".ogg", ".mp3"};

std::string Minusculas(std::string s) {
    // tolower is undefined for negative values, which a plain char of a non-ASCII name may hold,
    // hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

int PosicaoExtensao(const std::string& ext) {
    const std::string e = Minusculas(ext);
    for (size_t i = 0; i < Extensoes.size(); ++i)
        if (e == Extensoes[i]) return int(i);
    return -1;
}

// The number of a track's stem ("track01", "Track 01", "track_1", "01"), and whether it is
// the usual "trackNN" spelling; 0 when the stem names no track.
std::pair<int, bool> NumeroRadical(const std::string& radical) {
    std::string r = Minusculas(radical);
    bool comPrefixo = false;
    if (r.rfind("track", 0) == 0) {
        r.erase(0, 5);
        comPrefixo = true;
        // One separator is accepted, but the name then no longer counts as the usual spelling:
        // "track_01" gives {1, false}.
        if (!r.empty() && (r[0] == ' ' || r[0] == '_' || r[0] == '-')) {
            r.erase(0, 1);
            comPrefixo = false;
        }
    }
    // At most three digits get through, so stoi can neither throw nor overflow.
    if (r.empty() || r.size() > 3 ||
        !std::all_of(r.begin(), r.end(), [](unsigned char c) { return std::isdigit(c); }))
        return {0, false};
    const int n = std::stoi(r);
    if (n < 1 || n > 99) return {0, false};
    // "track01" gives {1, true}, while "track1", "track001" and "01" give {1, false}.
    return {n, comPrefixo && r.size() == 2};
}

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

std::string NomeFaixaAusente(const std::string& pastaDisco, int faixa) {
    char nome[16];
    // Numbers are padded to two digits, so track 3 ends in "track03", with no extension.
    std::snprintf(nome, sizeof nome, "track%02d", faixa);
    return (std::filesystem::path(CaminhoDisco::Resolve(pastaDisco + "/cdaudio")) / nome).string();
}

int64_t QuadrosDeclaradosWave(const std::string& caminho, int taxa) {
    std::ifstream f(caminho, std::ios::binary);
    return QuadrosDeclaradosWave(f, taxa);
}

int64_t QuadrosDeclaradosWave(std::istream& f, int taxa) {
    unsigned char cab[12];
    if (taxa <= 0 || !f.read(reinterpret_cast<char*>(cab), 12) ||
        std::memcmp(cab, "RIFF", 4) != 0 || std::memcmp(cab + 8, "WAVE", 4) != 0)
        return 0;
    uint32_t taxaArquivo = 0, alinhamento = 0;
    // A few chunks at most come before the samples; the walk stops at the data chunk.
    for (int i = 0; i < 64; ++i) {
        unsigned char pedaco[8];
        if (!f.read(reinterpret_cast<char*>(pedaco), 8)) return 0;
        const uint32_t tamanho = Le32(pedaco + 4);
        if (std::memcmp(pedaco, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (tamanho < 16 || !f.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            taxaArquivo = Le32(fmt + 4);
            alinhamento = uint32_t(fmt[12] | fmt[13] << 8);
            // Skips the rest of a longer format chunk and the pad byte that follows an odd size:
            // 18 leaves 2 bytes to skip, 17 leaves 1 and the pad.
            f.seekg(std::streamoff(tamanho - 16 + tamanho % 2), std::ios::cur);
        } else if (std::memcmp(pedaco, "data", 4) == 0) {
            if (taxaArquivo == 0 || alinhamento == 0) return 0;
            // Whole frames, scaled to the output rate in 64 bits and rounded down: 1764000 bytes
            // at 4 a frame are 441000 frames, which from 44100 to 22050 Hz become 220500.
            return int64_t(tamanho / alinhamento) * taxa / int64_t(taxaArquivo);
        } else {
            f.seekg(std::streamoff(tamanho) + tamanho % 2, std::ios::cur);
        }
        if (!f) return 0;
    }
    return 0;
}

int NumeroFaixa(const std::string& nomeArquivo) {
    const std::filesystem::path p(nomeArquivo);
    if (PosicaoExtensao(p.extension().string()) < 0) return 0;
    return NumeroRadical(p.stem().string()).first;
}

std::map<int, std::string> ProcuraFaixas(const std::string& pastaDisco) {
    std::map<int, std::string> faixas;
    // A disc image's or a drive's own audio tracks are the disc's tracks, counted from its
    // first audio track (on a mixed disc track 1 is the data).
    if (auto m = MontagensDisco::Acha(pastaDisco); m && m->Relativo.empty()) {
        // The key counts audio tracks while the path keeps the disc's own number: with data on
        // track 1, key 1 leads to track 2. A mount without audio tracks falls through to the
        // folder below.
        int n = 0;
        for (const FaixaAudio& f : m->Disco->Faixas())
            faixas[++n] = m->Raiz + "/" + NomeFaixaAudio(f.Numero);
        if (!faixas.empty()) return faixas;
    }
    const std::string pasta = CaminhoDisco::Resolve(pastaDisco + "/cdaudio");
    if (!EhPastaDisco(pasta)) return faixas;
    // The best candidate for each number: the lowest (spelling, extension, name).
    std::map<int, std::tuple<int, int, std::string>> melhor;
    for (const EntradaDisco& e : ListaPastaDisco(pasta)) {
        const std::filesystem::path p(e.Nome);
        const int ext = PosicaoExtensao(p.extension().string());
        if (ext < 0) continue;
        const auto [n, usual] = NumeroRadical(p.stem().string());
        if (n == 0) continue;
        // Tuples compare from left to right, so spelling outweighs format: "track01.mp3" beats
        // "01.wav", and "track01.wav" beats both. The name settles what is left, so the choice
        // does not depend on the listing's order.
        std::tuple<int, int, std::string> chave{usual ? 0 : 1, ext, e.Nome};
        auto m = melhor.find(n);
        if (m == melhor.end() || chave < m->second) melhor[n] = chave;
    }
    for (const auto& [n, chave] : melhor)
        faixas[n] = (std::filesystem::path(pasta) / std::get<2>(chave)).string();
    return faixas;
}

}  // namespace tz
