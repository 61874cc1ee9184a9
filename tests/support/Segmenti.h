// Geometry checks of the tests on what a drawing lays out.
#pragma once

#include <algorithm>
#include <utility>

namespace vilmor::prova {

// Whether the segment from (ax, ay) to (bx, by) passes through the inside of the box from
// (xMin, yMin) to (xMax, yMax) shrunk by `e`: running along a side or touching it is not.
inline bool SegmentoNelRiquadro(double ax, double ay, double bx, double by, double xMin, double yMin, double xMax,
                                double yMax, double e) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    for (const auto& [p, q] :
         {std::pair{-dx, ax - (xMin + e)}, {dx, (xMax - e) - ax}, {-dy, ay - (yMin + e)}, {dy, (yMax - e) - ay}}) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t0 < t1;
}

}  // namespace vilmor::prova
