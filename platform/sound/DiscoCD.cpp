#include "platform/sound/DiscoCD.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <tuple>

#include "base/DiscoArquivos.h"
#include "platform/CaminhoDisco.h"

namespace tz {

namespace {

constexpr std::array<const char*, 4> Extensoes = {".wav", ".flac", ".ogg", ".mp3"};

std::string Minusculas(std::string s) {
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
        if (!r.empty() && (r[0] == ' ' || r[0] == '_' || r[0] == '-')) {
            r.erase(0, 1);
            comPrefixo = false;
        }
    }
    if (r.empty() || r.size() > 3 ||
        !std::all_of(r.begin(), r.end(), [](unsigned char c) { return std::isdigit(c); }))
        return {0, false};
    const int n = std::stoi(r);
    if (n < 1 || n > 99) return {0, false};
    return {n, comPrefixo && r.size() == 2};
}

}  // namespace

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
        std::tuple<int, int, std::string> chave{usual ? 0 : 1, ext, e.Nome};
        auto m = melhor.find(n);
        if (m == melhor.end() || chave < m->second) melhor[n] = chave;
    }
    for (const auto& [n, chave] : melhor)
        faixas[n] = (std::filesystem::path(pasta) / std::get<2>(chave)).string();
    return faixas;
}

}  // namespace tz
