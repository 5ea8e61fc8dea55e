#pragma once

// The console report as usual, then a table of pairs: each of our benchmarks beside the peer
// measured in the same run, their ratio and whether it keeps within its goal. Each
// benchmark's median is taken when repetitions were asked for, its single run otherwise.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace tz::bench {

struct Par {
    const char* nosso;
    const char* referencia;
    double meta;  // 0: reported only
};

class RelatorioRazoes : public benchmark::ConsoleReporter {
  public:
    using Run = benchmark::BenchmarkReporter::Run;
    // `unidade` names the time unit of the pairs' benchmarks in the table's heading; `depois`
    // prints what a benchmark file adds below the table.
    RelatorioRazoes(std::span<const Par> pares, const char* unidade,
                    std::function<void(const std::map<std::string, Run>&)> depois = {})
        : pares_(pares), unidade_(unidade), depois_(std::move(depois)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string nome = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medidas_.insert_or_assign(nome, r);
                temMediana_[nome] = true;
            } else if (r.run_type == Run::RT_Iteration && !temMediana_[nome]) {
                medidas_.insert_or_assign(nome, r);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::string nosso = std::string("nosso ") + unidade_,
                          ref = std::string("ref ") + unidade_;
        std::printf("\n%-34s %-24s %10s %10s %7s %s\n", "nosso", "referencia", nosso.c_str(),
                    ref.c_str(), "razao", "meta");
        for (const Par& p : pares_) {
            const auto a = medidas_.find(p.nosso), b = medidas_.find(p.referencia);
            if (a == medidas_.end() || b == medidas_.end()) continue;
            const double ta = a->second.GetAdjustedRealTime(), tb = b->second.GetAdjustedRealTime();
            if (tb <= 0) continue;
            const double razao = ta / tb;
            char meta[32] = "-";
            if (p.meta > 0)
                std::snprintf(meta, sizeof meta, "%.1fx %s", p.meta,
                              razao <= p.meta ? "ok" : "FALHA");
            std::printf("%-34s %-24s %10.1f %10.1f %6.2fx %s\n", p.nosso, p.referencia, ta, tb,
                        razao, meta);
        }
        if (depois_) depois_(medidas_);
        std::fflush(stdout);
    }

  private:
    std::span<const Par> pares_;
    const char* unidade_;
    std::function<void(const std::map<std::string, Run>&)> depois_;
    std::map<std::string, Run> medidas_;
    std::map<std::string, bool> temMediana_;
};

// The whole of a benchmark program's run with the table of pairs after it; 1 when an argument
// is not the library's.
inline int ExecutaComRazoes(
    int& argc, char** argv, std::span<const Par> pares, const char* unidade,
    std::function<void(const std::map<std::string, RelatorioRazoes::Run>&)> depois = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RelatorioRazoes relatorio(pares, unidade, std::move(depois));
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tz::bench
