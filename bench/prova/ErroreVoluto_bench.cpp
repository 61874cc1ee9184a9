// A benchmark that cannot time what it names: its program must fail, so that the tests that run
// each benchmark once catch one that stops with an error.
#include <benchmark/benchmark.h>

namespace {

void NonPuoMisurare(benchmark::State& state) {
    state.SkipWithError("nothing to time");
    for (auto _ : state) {
    }
}
BENCHMARK(NonPuoMisurare);

}  // namespace
