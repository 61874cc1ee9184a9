// Two runs of the benchmarks in one process: the display each run shows its results through is
// the library's, the same at both, so the first run must leave it whole for the second.
#include <benchmark/benchmark.h>

#include <vector>

#include "../Esito.h"

namespace {

void NienteDaFare(benchmark::State& state) {
    for (auto _ : state) benchmark::ClobberMemory();
}
BENCHMARK(NienteDaFare);

}  // namespace

int main(int argc, char** argv) {
    // The library takes its own arguments out of the list it is given: each run has its copy.
    std::vector<char*> copia(argv, argv + argc + 1);
    int n = argc;
    if (vilmor::bench::EseguiBenchmark(argc, argv) != 0) return 1;
    return vilmor::bench::EseguiBenchmark(n, copia.data());
}
