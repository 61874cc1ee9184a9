// A solid line one pixel wide written straight into a picture, pixel by pixel: its pixels are the
// ones the screen library's aliased one-pixel pen paints for it (square caps), so a plan drawn
// this way shows what it always showed, at a cost that depends on the line's length alone,
// whatever its angle.
//
// As the library does: the ends are first cut, in floating point, to the picture grown by one
// pixel all round, then taken in 26.6 fixed point; the line steps one pixel at a time along its
// longer axis, half a pixel beyond each end, and its position across, 16.16 fixed point, is cut
// to the pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vilmor {

// Calls pixel(x, y) for every pixel of the picture (0 .. larghezza - 1, 0 .. altezza - 1) that
// the line from (x1, y1) to (x2, y2), in pixels, paints; each once, from one end to the other.
// Ends that are not numbers paint nothing.
template <class Pixel>
void PixelLinea(double x1, double y1, double x2, double y2, int larghezza, int altezza, Pixel&& pixel) {
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) return;
    if (x1 == x2 && y1 == y2) {
        // A point: the pixel it rounds to, halves away from zero.
        const double x = std::round(x1), y = std::round(y1);
        if (x >= 0 && x < larghezza && y >= 0 && y < altezza) pixel(static_cast<int>(x), static_cast<int>(y));
        return;
    }
    // Cut to the picture grown by one pixel along a (x, then y), b following: false when the
    // line lies wholly beyond.
    auto taglia = [](double& a1, double& b1, double& a2, double& b2, double lo, double hi) {
        if (a1 < lo) {
            if (a2 <= lo) return false;
            b1 += (b2 - b1) / (a2 - a1) * (lo - a1);
            a1 = lo;
        } else if (a1 > hi) {
            if (a2 >= hi) return false;
            b1 += (b2 - b1) / (a2 - a1) * (hi - a1);
            a1 = hi;
        }
        if (a2 < lo) {
            b2 += (b2 - b1) / (a2 - a1) * (lo - a2);
            a2 = lo;
        } else if (a2 > hi) {
            b2 += (b2 - b1) / (a2 - a1) * (hi - a2);
            a2 = hi;
        }
        return true;
    };
    if (!taglia(x1, y1, x2, y2, -1, larghezza + 1.0) || !taglia(y1, x1, y2, x2, -1, altezza + 1.0)) return;
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) return;

    // 26.6 fixed point, cut toward zero.
    auto fisso = [](double v) { return static_cast<int64_t>(static_cast<int32_t>(v * 64.)); };
    int64_t a1 = fisso(x1), b1 = fisso(y1), a2 = fisso(x2), b2 = fisso(y2);
    // Along the longer axis `a`, across it `b`: steps of one pixel along, 16.16 across.
    const bool verticale = std::abs(a2 - a1) < std::abs(b2 - b1);
    if (verticale) {
        std::swap(a1, b1);
        std::swap(a2, b2);
    }
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    if (a1 == a2) return;
    const int64_t passo = (b2 - b1) * 65536 / (a2 - a1);
    int64_t b = b1 * 1024;
    // Half a pixel beyond each end.
    a1 -= 32;
    b -= passo >> 1;
    a2 += 32;
    int64_t a = (a1 + 32) >> 6;
    const int64_t fine = (a2 + 32) >> 6;
    if (a == fine) return;
    const int64_t arrotonda = passo > 0 ? 32 : 0;
    b += (((a << 6) + arrotonda - a1) * passo) >> 6;
    // The steps along that fall within the picture, then one test across for each: a plan's
    // mesh is millions of pixels.
    const int64_t lungo = verticale ? altezza : larghezza, largo = verticale ? larghezza : altezza;
    if (lungo <= 0 || largo <= 0) return;
    if (a < 0) {
        b += -a * passo;
        a = 0;
    }
    const int64_t ultimo = std::min(fine, lungo);
    if (verticale) {
        for (; a < ultimo; ++a, b += passo)
            if (static_cast<uint64_t>(b >> 16) < static_cast<uint64_t>(largo))
                pixel(static_cast<int>(b >> 16), static_cast<int>(a));
    } else {
        for (; a < ultimo; ++a, b += passo)
            if (static_cast<uint64_t>(b >> 16) < static_cast<uint64_t>(largo))
                pixel(static_cast<int>(a), static_cast<int>(b >> 16));
    }
}

}  // namespace vilmor
