// The main of the engine's benchmarks: a benchmark that stops with an error fails the run.
#include "Esito.h"

int main(int argc, char** argv) { return vilmor::bench::EseguiBenchmark(argc, argv); }
