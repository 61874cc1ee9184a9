// The main of every Qt benchmark program: an application, offscreen unless a platform is asked
// for. A benchmark keeps its widgets alive to the end (never destroyed after the application).
// Memory freed is reused across iterations (Memoria.h). A benchmark that stops with an error
// fails the program (Esito.h).
#include <QApplication>

#include "Esito.h"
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
    return vilmor::bench::EseguiBenchmark(argc, argv);
}
