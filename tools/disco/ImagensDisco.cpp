/*
 * Turns a disc folder into CD images. genisoimage builds every ISO file system, while the raw
 * sectors of the mixed-mode CD are made here: each 2048-byte block of a data ISO gets its header
 * and its EDC and ECC codes, and the audio samples follow it in the same bin. One sector counter
 * runs through the data and audio tracks, so the cue sheet's times match positions in the bin.
 * Failures of genisoimage, of the wave files or of the final writes are thrown as
 * std::runtime_error.
 */
#include "tools/disco/ImagensDisco.h"

#include <QProcess>
#include <QStringList>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "base/ArquivoInteiro.h"

namespace tz::disco {

namespace fs = std::filesystem;

namespace {

// Both kinds of track share this sector size: 1/75 second of 16-bit stereo at 44.1 kHz is 44100 *
// 4 / 75 = 2352 bytes.
constexpr size_t Setor = 2352;
constexpr size_t Dados = 2048;

// The tables of a mode-1 sector's error detection (EDC) and correction (ECC) codes.
struct Tabelas {
    // `f` doubles a byte in the Galois field of 256 elements with polynomial 0x11D, and `b`
    // divides by three, undoing i ^ f[i]. For i = 0x80, f gives 0x1D and b[0x9D] gives back 0x80.
    // `edc` is the byte-wise table of a reflected 32-bit CRC.
    std::array<uint8_t, 256> f{}, b{};
    std::array<uint32_t, 256> edc{};
    Tabelas() {
        for (uint32_t i = 0; i < 256; ++i) {
            const uint32_t j = (i << 1) ^ ((i & 0x80) ? 0x11D : 0);
            f[i] = uint8_t(j);
            b[i ^ j] = uint8_t(i);
            uint32_t e = i;
            for (int k = 0; k < 8; ++k) e = (e >> 1) ^ ((e & 1) ? 0xD8018001u : 0);
            edc[i] = e;
        }
    }
};
const Tabelas& T() {
    static const Tabelas t;
    return t;
}

// Computes two parity bytes for each of `maiores` codewords of `menores` bytes, storing all the
// first bytes and then all the second ones. The codewords run diagonally or in columns, depending
// on the step.
void BlocoEcc(const uint8_t* origem, uint32_t maiores, uint32_t menores, uint32_t multMaior,
              uint32_t passoMenor, uint8_t* destino) {
    const uint32_t tamanho = maiores * menores;
    for (uint32_t maior = 0; maior < maiores; ++maior) {
        // Even and odd bytes form separate codewords. Codeword 5 starts at 2 * 2 + 1 = 5 in the
        // first call's layout and at 2 * 86 + 1 = 173 in the second's.
        uint32_t i = (maior >> 1) * multMaior + (maior & 1);
        uint8_t a = 0, b = 0;
        for (uint32_t menor = 0; menor < menores; ++menor) {
            const uint8_t v = origem[i];
            i += passoMenor;
            // One subtraction is enough to wrap round, because both callers use a step far smaller
            // than the block.
            if (i >= tamanho) i -= tamanho;
            a ^= v;
            b ^= v;
            a = T().f[a];
        }
        // Solves for the pair of bytes that brings both the plain XOR and the weighted sum of the
        // whole codeword to zero.
        a = T().b[T().f[a] ^ b];
        destino[maior] = a;
        destino[maior + maiores] = a ^ b;
    }
}

uint8_t Bcd(int v) {
    return uint8_t((v / 10) << 4 | (v % 10));
}

// A raw mode-1 sector at logical address `lba` around 2048 bytes of data.
void SetorModo1(const uint8_t* dados, uint32_t lba, uint8_t* s) {
    std::memset(s, 0, Setor);
    std::memset(s + 1, 0xFF, 10);
    // Sector addresses count from two seconds before the data, 2 * 75 = 150 sectors, so lba 0 is
    // stamped 00:02:00.
    const uint32_t endereco = lba + 150;
    s[12] = Bcd(int(endereco / (60 * 75)));
    s[13] = Bcd(int(endereco / 75 % 60));
    s[14] = Bcd(int(endereco % 75));
    s[15] = 1;
    std::memcpy(s + 16, dados, Dados);
    uint32_t edc = 0;
    // The EDC covers the first 0x810 bytes: sync, header and data. It is stored low byte first,
    // and the eight bytes after it stay zero from the memset.
    for (size_t i = 0; i < 0x810; ++i) edc = (edc >> 8) ^ T().edc[(edc ^ s[i]) & 0xFF];
    for (int k = 0; k < 4; ++k) s[0x810 + k] = uint8_t(edc >> (8 * k));
    BlocoEcc(s + 0xC, 86, 24, 2, 86, s + 0x81C);
    // The order matters: this block spans 52 * 43 = 2236 bytes, the 2064 of the previous call plus
    // the 172 parity bytes that call has just written. Its own 104 bytes end exactly at 2352.
    BlocoEcc(s + 0xC, 52, 43, 86, 88, s + 0x8C8);
}

// The sample bytes of a PCM wave file (its data chunk).
std::vector<uint8_t> AmostrasWave(const fs::path& wave) {
    const auto bytes = LeArquivoInteiro(wave);
    if (!bytes || bytes->size() < 12 || std::memcmp(bytes->data(), "RIFF", 4) != 0)
        throw std::runtime_error(wave.string() + ": não é um arquivo wave.");
    size_t p = 12;
    while (p + 8 <= bytes->size()) {
        const uint8_t* c = bytes->data() + p;
        const uint32_t n =
            uint32_t(c[4]) | uint32_t(c[5]) << 8 | uint32_t(c[6]) << 16 | uint32_t(c[7]) << 24;
        if (std::memcmp(c, "data", 4) == 0) {
            // A data chunk that claims more bytes than the file has is cut at the file's end.
            const size_t fim = std::min(bytes->size(), p + 8 + size_t(n));
            return {bytes->begin() + std::ptrdiff_t(p + 8), bytes->begin() + std::ptrdiff_t(fim)};
        }
        // RIFF chunks are padded to an even length: one with 5 bytes of content takes 8 + 5 + 1 =
        // 14.
        p += 8 + size_t(n) + (n & 1);
    }
    throw std::runtime_error(wave.string() + ": sem amostras.");
}

// Minutes, seconds and 1/75-second frames from the start of the bin, without the 150 sectors that
// `SetorModo1` adds: sector 4500 is 01:00:00.
std::string Msf(uint64_t setor) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", int(setor / (60 * 75)), int(setor / 75 % 60),
                  int(setor % 75));
    return t;
}

void Genisoimage(const QStringList& opcoes, const fs::path& disco, const fs::path& saida,
                 const QStringList& fora) {
    QStringList args = opcoes;
    args << "-quiet"
         << "-V"
         << "TIRALUZ1"
         << "-o" << QString::fromStdString(saida.string());
    // The arguments reach the program without a shell, so a pattern such as *.tmp arrives
    // unexpanded for genisoimage to match.
    for (const QString& f : fora) args << "-m" << f;
    args << QString::fromStdString(disco.string());
    QProcess p;
    p.start("genisoimage", args);
    // The wait is ten minutes at most. It also returns false when the program could not be
    // started.
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("genisoimage falhou: " +
                                 QString::fromLocal8Bit(p.readAllStandardError()).toStdString());
}

}  // namespace

void EscreveCueBin(const fs::path& iso, const std::vector<fs::path>& faixasWave,
                   const fs::path& cue) {
    const fs::path bin = fs::path(cue).replace_extension(".bin");
    std::ofstream b(bin, std::ios::binary | std::ios::trunc);
    std::ifstream dados(iso, std::ios::binary);
    if (!b || !dados) throw std::runtime_error("não foi possível escrever " + bin.string());
    std::string folha = "FILE \"" + bin.filename().string() + "\" BINARY\n";
    folha += "  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n";
    std::vector<uint8_t> setor(Setor), bloco(Dados);
    uint32_t lba = 0;
    // A short last block makes the read fail but still has a byte count, so it is kept and filled
    // with zeros; the next read counts none and ends the loop.
    while (dados.read(reinterpret_cast<char*>(bloco.data()), Dados) || dados.gcount() > 0) {
        std::memset(bloco.data() + dados.gcount(), 0, Dados - size_t(dados.gcount()));
        SetorModo1(bloco.data(), lba++, setor.data());
        b.write(reinterpret_cast<const char*>(setor.data()), Setor);
    }
    int numero = 2;
    for (const fs::path& w : faixasWave) {
        std::vector<uint8_t> a = AmostrasWave(w);
        // Rounds up to whole sectors with silence, so the next track starts on a sector boundary:
        // 5000 bytes become 3 sectors, 7056 bytes.
        a.resize((a.size() + Setor - 1) / Setor * Setor, 0);
        char t[64];
        std::snprintf(t, sizeof t, "  TRACK %02d AUDIO\n    INDEX 01 ", numero++);
        folha += t + Msf(lba) + "\n";
        b.write(reinterpret_cast<const char*>(a.data()), std::streamsize(a.size()));
        lba += uint32_t(a.size() / Setor);
    }
    // The flush brings out pending write errors before the cue sheet that describes this bin is
    // written.
    if (!b.flush()) throw std::runtime_error("não foi possível escrever " + bin.string());
    std::ofstream c(cue, std::ios::trunc);
    c << folha;
    if (!c.flush()) throw std::runtime_error("não foi possível escrever " + cue.string());
}

void EscreveIso(const fs::path& pasta, const fs::path& iso, bool nomesLongos,
                const std::vector<std::string>& fora) {
    QStringList f;
    for (const std::string& n : fora) f << QString::fromStdString(n);
    Genisoimage(
        nomesLongos ? QStringList{"-J", "-joliet-long", "-R"} : QStringList{"-iso-level", "1"},
        pasta, iso, f);
}

void EscreveImagens(const fs::path& disco, const fs::path& destino) {
    fs::create_directories(destino);
    const std::vector<std::string> programas = {"Tiraluz1", "instalador", "balunze", "*.tmp"};
    EscreveIso(disco, destino / "nivel1.iso", false, programas);
    EscreveIso(disco, destino / "joliet-rr.iso", true, programas);
    // The CD's data track holds no audio files: the audio is in its tracks.
    const fs::path dados = destino / "dados.iso";
    std::vector<std::string> semFaixas = programas;
    semFaixas.push_back("cdaudio");
    EscreveIso(disco, dados, true, semFaixas);
    std::vector<fs::path> faixas;
    // Tracks are taken in order up to the first missing number: with 01, 02 and 04 present, 04 is
    // left out. On the CD they are numbered from 2, after the data track.
    for (int n = 1; n <= 99; ++n) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "cdaudio/track%02d.wav", n);
        if (!fs::is_regular_file(disco / nome)) break;
        faixas.push_back(disco / nome);
    }
    EscreveCueBin(dados, faixas, destino / "disco.cue");
    fs::remove(dados);
}

}  // namespace tz::disco
