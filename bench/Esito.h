// The run of a benchmark program: the results shown as Google Benchmark shows them, and an exit
// status that fails when a benchmark stopped with an error. The library as installed exits 0
// after SkipWithError, so a benchmark that could not time what it names would pass the tests.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vilmor::bench {

// Shows every run through the library's own display and notes those that ended in error. The
// display is the library's, kept by it for the whole process (the same one at every call), so
// it is not ours to delete.
class Sorvegliante : public benchmark::BenchmarkReporter {
public:
    Sorvegliante() : dentro_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& c) override { return dentro_->ReportContext(c); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (Errore(r)) Falliti.push_back(r.benchmark_name() + ": " + Messaggio(r));
        dentro_->ReportRuns(runs);
    }
    void Finalize() override { dentro_->Finalize(); }

    std::vector<std::string> Falliti;

private:
#ifdef VILMOR_BENCHMARK_SALTI
    static bool Errore(const Run& r) { return r.skipped == benchmark::internal::SkippedWithError; }
    static std::string Messaggio(const Run& r) { return r.skip_message; }
#else
    static bool Errore(const Run& r) { return r.error_occurred; }
    static std::string Messaggio(const Run& r) { return r.error_message; }
#endif
    benchmark::BenchmarkReporter* const dentro_;
};

// Runs the benchmarks the arguments select: 1 for an argument the library does not know or a
// benchmark that stopped with an error, each named on the error stream; 0 otherwise.
inline int EseguiBenchmark(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Sorvegliante s;
    benchmark::RunSpecifiedBenchmarks(&s);
    benchmark::Shutdown();
    for (const std::string& f : s.Falliti) std::fprintf(stderr, "benchmark in errore: %s\n", f.c_str());
    return s.Falliti.empty() ? 0 : 1;
}

}  // namespace vilmor::bench
