#pragma once

// What the random walkers share: the seeds and events of a run (a bounded budget by default,
// more through the environment for a night's run), the random draws of one seed, and the list
// of the events done, printed with the seed when a check fails so that the run replays exactly:
//
//   TZ_CAMINHADA_SEMENTES=N   seeds to walk (from TZ_CAMINHADA_PRIMEIRA, default 1)
//   TZ_CAMINHADA_EVENTOS=N    events per seed
//   TZ_CAMINHADA_SEMENTE=S    walk only seed S (a failing seed replayed)
//   TZ_CAMINHADA_MOSTRA=1     print each event as it is done (a seed that crashes the process)
//
// Each seed is printed as its walk begins, so that a crash names it too.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tz::teste {

struct Orcamento {
    uint64_t Primeira = 1;
    uint64_t Sementes = 0;
    uint64_t Eventos = 0;
};

inline uint64_t NumeroDoAmbiente(const char* nome, uint64_t padrao) {
    const char* v = std::getenv(nome);
    if (v == nullptr || *v == '\0') return padrao;
    return std::strtoull(v, nullptr, 10);
}

// The seeds of one suite's part: `parte` of `partes` (the seeds are dealt round), so that
// ctest runs the parts side by side.
inline std::vector<uint64_t> SementesDaParte(uint64_t sementes, int parte, int partes) {
    std::vector<uint64_t> r;
    if (const char* s = std::getenv("TZ_CAMINHADA_SEMENTE"); s != nullptr && *s != '\0') {
        if (parte == 0) r.push_back(std::strtoull(s, nullptr, 10));
        return r;
    }
    const uint64_t primeira = NumeroDoAmbiente("TZ_CAMINHADA_PRIMEIRA", 1);
    const uint64_t n = NumeroDoAmbiente("TZ_CAMINHADA_SEMENTES", sementes);
    for (uint64_t i = static_cast<uint64_t>(parte); i < n; i += static_cast<uint64_t>(partes))
        r.push_back(primeira + i);
    return r;
}

// The draws and the record of one seed's walk.
class Caminhada {
  public:
    explicit Caminhada(uint64_t semente)
        : Semente(semente),
          gerador_(semente),
          mostra_(std::getenv("TZ_CAMINHADA_MOSTRA") != nullptr) {
        std::fprintf(stderr, "semente %llu\n", static_cast<unsigned long long>(semente));
    }

    const uint64_t Semente;

    // An integer in [de, ate].
    int64_t Entre(int64_t de, int64_t ate) {
        return std::uniform_int_distribution<int64_t>(de, ate)(gerador_);
    }
    // True with probability `percento` / 100.
    bool Chance(int percento) { return Entre(1, 100) <= percento; }
    template <class T>
    const T& Um(const std::vector<T>& v) {
        return v[static_cast<size_t>(Entre(0, static_cast<int64_t>(v.size()) - 1))];
    }

    void Anota(std::string evento) {
        if (mostra_) std::fprintf(stderr, "  %zu %s\n", eventos_.size() + 1, evento.c_str());
        eventos_.push_back(std::move(evento));
    }
    size_t Feitos() const { return eventos_.size(); }

    // The seed, the events up to the failure and what failed, to print.
    std::string Relato(const std::string& falha) const {
        std::ostringstream s;
        s << "semente " << Semente << ", evento " << eventos_.size() << ": " << falha
          << "\nrepetir com TZ_CAMINHADA_SEMENTE=" << Semente
          << " TZ_CAMINHADA_EVENTOS=" << eventos_.size() << "\neventos:\n";
        for (size_t i = 0; i < eventos_.size(); ++i)
            s << "  " << i + 1 << " " << eventos_[i] << "\n";
        return s.str();
    }

  private:
    std::mt19937_64 gerador_;
    bool mostra_;
    std::vector<std::string> eventos_;
};

// Walks one part of the seeds with walkers of type W (built from a seed; Anda(events) returns
// the report of a failure, empty when every check held) and returns the reports of the seeds
// that failed; prints the pace.
template <class W>
std::vector<std::string> AndaSementes(uint64_t sementes, uint64_t eventos, int parte, int partes) {
    eventos = NumeroDoAmbiente("TZ_CAMINHADA_EVENTOS", eventos);
    const auto inicio = std::chrono::steady_clock::now();
    uint64_t feitos = 0;
    std::vector<std::string> falhas;
    for (uint64_t semente : SementesDaParte(sementes, parte, partes)) {
        W w(semente);
        if (std::string f = w.Anda(eventos); !f.empty()) falhas.push_back(std::move(f));
        feitos += eventos;
    }
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (feitos > 0 && s > 0)
        std::printf("%llu eventos em %.1f s: %.0f eventos/s\n",
                    static_cast<unsigned long long>(feitos), s, static_cast<double>(feitos) / s);
    return falhas;
}

}  // namespace tz::teste
