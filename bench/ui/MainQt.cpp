// The main of every Qt benchmark program: an application, offscreen unless a platform is asked
// for. A benchmark keeps its widgets alive to the end (never destroyed after the application).
// Memory freed is reused across iterations (Memoria.h).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Memoria.h"

int main(int argc, char** argv) {
    vilmor::bench::MemoriaRiusata();
#ifdef VILMOR_SCHERMO_BENCH
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", VILMOR_SCHERMO_BENCH);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
