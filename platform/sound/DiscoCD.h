#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

namespace tz {

// The audio tracks of a disc folder: files in its "cdaudio" folder named track01 .. track99
// with the extension .wav, .flac, .ogg or .mp3, or as rippers write them ("Track 01",
// "track1", "01"), all without regard to case. By track number, full paths. When two files
// give the same number, "trackNN" wins over the other spellings, then .wav, .flac, .ogg, .mp3
// in that order. Entries that are no files (a folder with a track's name) are listed too: the
// track is there but cannot be read. On a mounted disc image or drive with audio tracks, its
// tracks instead, counted from the first audio track ("IMAGE/Track02.cda" is track 1 when
// track 1 is data).
std::map<int, std::string> ProcuraFaixas(const std::string& pastaDisco);

// The track number a file name gives, 0 for a name that is no track.
int NumeroFaixa(const std::string& nomeArquivo);

// The name a missing track would have: the disc's "cdaudio" folder and "trackNN".
std::string NomeFaixaAusente(const std::string& pastaDisco, int faixa);

// The length a wave file's header gives its samples (its data chunk, in whole blocks), in
// frames at `taxa`, read from the header alone: a file cut after its header still says how
// long it was. 0 for a file that is no wave or whose header cannot be read.
int64_t QuadrosDeclaradosWave(const std::string& caminho, int taxa);
int64_t QuadrosDeclaradosWave(std::istream& arquivo, int taxa);

// Positions on the disc, packed as the media player gives them. A CD frame is 1/75 s.
namespace tmsf {
constexpr int QuadrosCDPorSegundo = 75;

struct Tempo {
    int Minutos = 0;
    int Segundos = 0;
    int QuadrosCD = 0;
};

// Whole CD frames in `amostras` frames at `taxa`, and the same as minutes, seconds, frames.
constexpr int64_t QuadrosCD(int64_t amostras, int taxa) {
    return amostras * QuadrosCDPorSegundo / taxa;
}
constexpr Tempo TempoDe(int64_t quadrosCD) {
    return {int(quadrosCD / (60 * QuadrosCDPorSegundo)), int(quadrosCD / QuadrosCDPorSegundo % 60),
            int(quadrosCD % QuadrosCDPorSegundo)};
}
// The first sample frame at `taxa` of a time.
constexpr int64_t Amostras(const Tempo& t, int taxa) {
    return (int64_t(t.Minutos) * 60 * QuadrosCDPorSegundo +
            int64_t(t.Segundos) * QuadrosCDPorSegundo + t.QuadrosCD) *
           taxa / QuadrosCDPorSegundo;
}

// Track in the lowest byte, then minutes, seconds, CD frames.
constexpr int64_t EmpacotaTMSF(int faixa, const Tempo& t) {
    return int64_t(uint32_t(faixa & 0xFF) | uint32_t(t.Minutos & 0xFF) << 8 |
                   uint32_t(t.Segundos & 0xFF) << 16 | uint32_t(t.QuadrosCD & 0xFF) << 24);
}
// Minutes in the lowest byte, then seconds, CD frames.
constexpr int64_t EmpacotaMSF(const Tempo& t) {
    return int64_t(uint32_t(t.Minutos & 0xFF) | uint32_t(t.Segundos & 0xFF) << 8 |
                   uint32_t(t.QuadrosCD & 0xFF) << 16);
}
constexpr int Faixa(int64_t v) {
    return int(v & 0xFF);
}
constexpr Tempo TempoTMSF(int64_t v) {
    return {int(v >> 8 & 0xFF), int(v >> 16 & 0xFF), int(v >> 24 & 0xFF)};
}
constexpr Tempo TempoMSF(int64_t v) {
    return {int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF)};
}
constexpr bool Valido(const Tempo& t) {
    return t.Segundos < 60 && t.QuadrosCD < QuadrosCDPorSegundo;
}
}  // namespace tmsf

}  // namespace tz
