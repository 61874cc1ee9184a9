// The plan picture of the benchmarks: it draws nothing, so a pass costs only the engine's work;
// it counts what it is asked to draw, so a benchmark can tell that its pass draws at all.
#pragma once

#include <benchmark/benchmark.h>

#include "base/Piattaforma.h"

namespace vilmor::bench {

class VideoMuto : public SuperficieVideo {
public:
    long long Tratti = 0;  // the shapes and texts asked for
    void Pulisci() override {}
    void PuntatoreAttesa(bool) override {}
    void ColoreTesto(int32_t) override {}
    void ColoreSfondo(int32_t) override {}
    void ColorePrimoPiano(int32_t) override {}
    int32_t PrimoPiano() const override { return 0; }
    void DisegnoPersistente(bool) override {}
    int Larghezza() const override { return 1600; }
    int Altezza() const override { return 1000; }
    void LineaPalette(int, int, int, int, int) override { ++Tratti; }
    void RettangoloPieno(int, int, int, int, int) override { ++Tratti; }
    void Linea(float, float, float, float, int32_t, bool) override { ++Tratti; }
    void Cerchio(float, float, float, int32_t, bool) override { ++Tratti; }
    void PoligonoPieno(const std::vector<Punto>&, int32_t) override { ++Tratti; }
    void SpessorePenna(int) override {}
    void Rettangolo(int, int, int, int, int32_t) override { ++Tratti; }
    void RettangoloPienoRgb(int, int, int, int, int32_t) override { ++Tratti; }
    void CerchioPieno(float, float, float, int32_t, int32_t) override { ++Tratti; }
    void PoligonoBordato(const std::vector<Punto>&, int32_t, int32_t) override { ++Tratti; }
    void TestoRuotato(int, int, int, int, int, const std::string&) override { ++Tratti; }
    void RettangoloFocus(int, int, int, int) override {}
};

// Runs `disegna` once and tells whether it drew anything on `video`: a pass that draws nothing
// times something other than what the window runs. When it drew nothing the benchmark stops
// with an error and false is returned.
template <class F> bool Disegna(benchmark::State& state, VideoMuto& video, F disegna) {
    const long long prima = video.Tratti;
    disegna();
    if (video.Tratti > prima) return true;
    state.SkipWithError("the pass drew nothing on its picture");
    return false;
}

}  // namespace vilmor::bench
