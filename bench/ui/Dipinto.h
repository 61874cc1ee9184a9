// The check a drawing benchmark makes once before it times: a pass that leaves the picture as
// it was cleared times something other than what the window runs.
#pragma once

#include <benchmark/benchmark.h>

#include <QImage>

#include "ui/CtrlVid.h"

namespace vilmor::bench {

// Clears `vid`, runs `disegna` once and tells whether some pixel is no longer the background;
// when none is, the benchmark stops with an error and false is returned. The picture is cleared
// whatever the persistent drawing: a redraw ends with it off, and clearing then would leave the
// plan drawn before, which a pass that draws the same plan leaves as it was.
template <class F> bool Dipinge(benchmark::State& state, CtrlVid& vid, F disegna) {
    const bool persistente = vid.Persistente();
    vid.DisegnoPersistente(true);
    vid.Pulisci();
    vid.DisegnoPersistente(persistente);
    const QImage sfondo = vid.Immagine().copy();
    disegna();
    if (vid.Immagine() != sfondo) return true;
    state.SkipWithError("the pass painted nothing on its picture");
    return false;
}

}  // namespace vilmor::bench
