/*
 * Indexes boxes in a grid of square cells keyed by their packed cell coordinates. Aggiungi gives
 * each box the next number and records it in every cell the box reaches, or in grandi_ when Celle
 * rejects the box. Ognuna then visits grandi_ and the cells of the searched box, using per-search
 * stamps to call each item once.
 */
#include "drawing/GrigliaScatole.h"

#include <cmath>

namespace vilmor {

// A non-positive, NaN or infinite side falls back to 50 cm.
GrigliaScatole::GrigliaScatole(float cella) : cella_(cella > 0 && std::isfinite(cella) ? cella : 50.0f) {}

bool GrigliaScatole::Celle(float XMin, float YMin, float XMax, float YMax, int64_t& x0, int64_t& y0, int64_t& x1,
                           int64_t& y1) const {
    if (!std::isfinite(XMin) || !std::isfinite(YMin) || !std::isfinite(XMax) || !std::isfinite(YMax)) return false;
    const double c = cella_;
    const double a = std::floor(XMin / c), b = std::floor(YMin / c), e = std::floor(XMax / c), f = std::floor(YMax / c);
    // Rejects inverted boxes and those over MaxCelle cells: with 50 cm cells, a box from 0 to 3200
    // on both axes spans 65 × 65 = 4225 cells and is rejected.
    if (!(e >= a && f >= b) || (e - a + 1) * (f - b + 1) > static_cast<double>(MaxCelle)) return false;
    x0 = static_cast<int64_t>(a), y0 = static_cast<int64_t>(b), x1 = static_cast<int64_t>(e),
    y1 = static_cast<int64_t>(f);
    return true;
}

void GrigliaScatole::Aggiungi(float XMin, float YMin, float XMax, float YMax) {
    // The number is taken even for a rejected box, so numbers always follow the order of the
    // calls.
    const int i = numero_++;
    int64_t x0, y0, x1, y1;
    if (!Celle(XMin, YMin, XMax, YMax, x0, y0, x1, y1)) {
        grandi_.push_back(i);
        return;
    }
    for (int64_t x = x0; x <= x1; ++x)
        for (int64_t y = y0; y <= y1; ++y)
            griglia_[Chiave(x, y)].push_back(i);
}

}  // namespace vilmor
