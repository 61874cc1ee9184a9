// A triangle with whole-pixel corners filled straight into a 32-bit picture, pixel by pixel:
// its pixels are the ones an aliased fill of the screen library paints for it, so triangles
// that share their sides tile the picture without gap or overlap, and a colour map painted so
// meets, pixel for pixel, what is painted of it as polygons.
//
// A pixel is painted when its centre lies inside the triangle; a centre on a side counts for
// the triangle on the side's left on the screen, not for the one on its right. Where a side
// crosses a row of centres is worked out as the library does: a slope of 16 binary places,
// cut toward 0, from the side's upper end. No row of centres passes through a corner.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace vilmor {

// Corners beyond this many pixels from the origin are left to the library's own fill.
inline constexpr int LimiteTriangoloPixel = 1 << 14;

// A side from its upper end (xa, ya) down to yb: its x at the centre of row y, 16 binary places,
// is xa + (pendenza (2 (y - ya) + 1)) / 2 rounded down.
struct LatoPixel {
    int64_t Xa = 0, Ya = 0, Pendenza = 0;
    void Da(int64_t xa, int64_t ya, int64_t xb, int64_t yb) {
        Xa = xa * 65536;
        Ya = ya;
        Pendenza = yb > ya ? (xb - xa) * 65536 / (yb - ya) : 0;
    }
    int64_t X(int64_t y) const { return Xa + ((Pendenza * (2 * (y - Ya) + 1)) >> 1); }
};

// Calls riga(y, x0, x1) for row y, when it paints any pixel, with the pixels x0 .. x1 it paints
// between a side crossing the row at xl, on the left, and one crossing it at xr (16 binary
// places): those whose centre lies strictly right of the left side and at or left of the right
// one, within 0 .. larghezza - 1.
template <class Riga>
void RigaTraLati(int64_t y, int64_t xl, int64_t xr, int larghezza, Riga& riga) {
    const int64_t primo = std::max<int64_t>(((xl - 32768) >> 16) + 1, 0);
    const int64_t ultimo = std::min<int64_t>((xr - 32768) >> 16, larghezza - 1);
    if (primo <= ultimo) riga(static_cast<int>(y), static_cast<int>(primo), static_cast<int>(ultimo));
}

// Calls riga(y, x0, x1) for each row y of the picture (0 .. altezza - 1) the triangle paints,
// with the pixels x0 .. x1 (both in, within 0 .. larghezza - 1) it paints there; rows from
// the top. Nothing for a triangle without area. Corners within LimiteTriangoloPixel.
template <class Riga>
void RigheTriangolo(const std::array<int, 3>& xs, const std::array<int, 3>& ys, int larghezza, int altezza,
                    Riga&& riga) {
    // Corners from the top.
    std::array<size_t, 3> o{0, 1, 2};
    if (ys[o[1]] < ys[o[0]]) std::swap(o[0], o[1]);
    if (ys[o[2]] < ys[o[1]]) std::swap(o[1], o[2]);
    if (ys[o[1]] < ys[o[0]]) std::swap(o[0], o[1]);
    const int64_t x0 = xs[o[0]], y0 = ys[o[0]], x1 = xs[o[1]], y1 = ys[o[1]], x2 = xs[o[2]], y2 = ys[o[2]];
    // The middle corner right of the long side, or left of it.
    const int64_t croce = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (croce == 0 || y2 <= 0 || y0 >= altezza) return;

    LatoPixel lungo, corto;
    lungo.Da(x0, y0, x2, y2);
    const bool cortoADestra = croce > 0;
    auto righe = [&](int64_t da, int64_t a) {
        da = std::max<int64_t>(da, 0);
        a = std::min<int64_t>(a, altezza);
        for (int64_t y = da; y < a; ++y)
            RigaTraLati(y, cortoADestra ? lungo.X(y) : corto.X(y), cortoADestra ? corto.X(y) : lungo.X(y), larghezza,
                        riga);
    };
    corto.Da(x0, y0, x1, y1);
    righe(y0, y1);
    corto.Da(x1, y1, x2, y2);
    righe(y1, y2);
}

// A fan of four triangles about a point, triangle k from corner k to corner k + 1 of a
// quadrilateral (corners 0 .. 3) and the point (4), that tiles the quadrilateral, convex, paints
// what the quadrilateral paints: in each row its triangles' pixels run on from one to the next
// between the quadrilateral's own sides. That holds while it spans no more than this many rows:
// two of its sides then cross a row of centres at least 1/512 of a pixel apart, where the
// slopes cut to 16 binary places can move the two crossings by less than 1/1900 together, so no
// crossing passes another.
inline constexpr int RigheVentaglioIntero = 16;

// The fan of corners xs, ys tiles a convex quadrilateral no more than RigheVentaglioIntero rows
// high: its triangles turn all the same way, none flat, and no corner of the quadrilateral
// turns against them (one may lie on the line of its neighbours).
inline bool VentaglioTassellato(const std::array<int, 5>& xs, const std::array<int, 5>& ys) {
    const auto [alto, basso] = std::minmax({ys[0], ys[1], ys[2], ys[3]});
    if (basso - alto > RigheVentaglioIntero) return false;
    // The corners from the centre.
    std::array<int64_t, 4> u{}, v{};
    for (size_t k = 0; k < 4; ++k) u[k] = xs[k] - xs[4], v[k] = ys[k] - ys[4];
    bool orari = true, antiorari = true;
    for (size_t k = 0; k < 4; ++k) {
        const size_t i = (k + 3) % 4, j = (k + 1) % 4;
        const int64_t spicchio = u[k] * v[j] - v[k] * u[j];
        const int64_t angolo = (u[k] - u[i]) * (v[j] - v[k]) - (v[k] - v[i]) * (u[j] - u[k]);
        orari = orari && spicchio > 0 && angolo >= 0;
        antiorari = antiorari && spicchio < 0 && angolo <= 0;
    }
    return orari || antiorari;
}

// RigheTriangolo for the quadrilateral of a fan that VentaglioTassellato accepts: the pixels of
// its four triangles together.
template <class Riga>
void RigheQuadrilatero(const std::array<int, 5>& xs, const std::array<int, 5>& ys, int larghezza, int altezza,
                       Riga&& riga) {
    // Turning clockwise on the screen (y down), its sides going down from the top corner the
    // way the corners run are its right ones.
    int64_t area = 0;
    size_t cima = 0;
    for (size_t k = 0; k < 4; ++k) {
        const size_t j = (k + 1) % 4;
        area += static_cast<int64_t>(xs[k]) * ys[j] - static_cast<int64_t>(xs[j]) * ys[k];
        if (ys[k] < ys[cima]) cima = k;
    }
    if (area == 0) return;
    // Each hand walks its sides down from the top corner: from corner Da to corner A.
    struct Mano {
        size_t Da, A, Passo;
        LatoPixel Lato;
    };
    Mano sinistra{cima, cima, area > 0 ? 3u : 1u, {}}, destra{cima, cima, area > 0 ? 1u : 3u, {}};
    // On to the side that crosses row y; above the bottom corner, each hand has one.
    auto avanza = [&](Mano& m, int64_t y) {
        while (ys[m.A] <= y) {
            m.Da = m.A;
            m.A = (m.A + m.Passo) % 4;
            m.Lato.Da(xs[m.Da], ys[m.Da], xs[m.A], ys[m.A]);
        }
    };
    const int basso = std::max({ys[0], ys[1], ys[2], ys[3]});
    for (int64_t y = std::max(ys[cima], 0); y < std::min(basso, altezza); ++y) {
        avanza(sinistra, y);
        avanza(destra, y);
        RigaTraLati(y, sinistra.Lato.X(y), destra.Lato.X(y), larghezza, riga);
    }
}

// The band of a value among eleven levels, rising: the count of levels at or below it. Found
// first as if the levels were evenly spaced, as a map's are, then put right against them.
class FasciaDi {
public:
    explicit FasciaDi(const double* l) : l_(l), scala_(l[10] > l[0] ? 10 / (l[10] - l[0]) : 0) {}
    int operator()(double v) const {
        const double q = (v - l_[0]) * scala_;
        int f = q >= 10 ? 11 : q >= 0 ? static_cast<int>(q) + 1 : 0;
        while (f > 0 && v < l_[f - 1]) --f;
        while (f < 11 && v >= l_[f]) ++f;
        return f;
    }
    // The level above band f (0 .. 10).
    double Sopra(int f) const { return l_[f]; }

private:
    const double* l_;
    double scala_;
};

// Rows of 32-bit pixels, `Passo` pixels apart, `Larghezza` by `Altezza`, to be painted straight
// into, and each band's colour as its pixels.
struct RighePixel {
    uint32_t* Pixel = nullptr;
    ptrdiff_t Passo = 0;
    int Larghezza = 0, Altezza = 0;
    std::array<uint32_t, 12> Colori{};
};

// A triangle of a colour map in pixels: the map's value at each corner, the eleven levels,
// rising, that part the values into twelve bands (below level 0, between two levels, above
// level 10: a value on a level belongs to the band above it), each band's colour, and the
// values painted, Minimo .. Massimo, both in.
struct TriangoloFasce {
    std::array<int, 3> X{}, Y{};
    std::array<double, 3> Valori{};
    const double* Livelli = nullptr;
    double Minimo = -INFINITY, Massimo = INFINITY;
};

// The triangle painted into rows of 32-bit pixels, `passo` pixels apart, each pixel in the
// colour (of `colori`, one per band) of the value interpolated linearly over the triangle at
// its centre; `fascia` bands the triangle's levels.
inline void DipingiTriangoloFasce(const TriangoloFasce& t, const FasciaDi& fascia,
                                  const std::array<uint32_t, 12>& colori, uint32_t* pixel, ptrdiff_t passo,
                                  int larghezza, int altezza) {
    // Plain names, not a structured binding, which the row painter below captures: not every
    // compiler captures those yet.
    const auto estremi = std::minmax({t.Valori[0], t.Valori[1], t.Valori[2]});
    const double vmin = estremi.first, vmax = estremi.second;
    if (vmax < t.Minimo || vmin > t.Massimo) return;
    const bool taglio = vmin < t.Minimo || vmax > t.Massimo;
    const int prima = fascia(vmin);
    if (!taglio && (prima == 11 || vmax < fascia.Sopra(prima))) {
        // In one band, as most triangles of a map are.
        const uint32_t c = colori[static_cast<size_t>(prima)];
        RigheTriangolo(t.X, t.Y, larghezza, altezza, [&](int y, int x0, int x1) {
            uint32_t* r = pixel + passo * y;
            std::fill(r + x0, r + x1 + 1, c);
        });
        return;
    }
    // The value's slope across and down the picture.
    const double ax = t.X[0], ay = t.Y[0], va = t.Valori[0];
    const double bx = t.X[1] - ax, by = t.Y[1] - ay, bv = t.Valori[1] - va;
    const double cx = t.X[2] - ax, cy = t.Y[2] - ay, cv = t.Valori[2] - va;
    const double d = bx * cy - cx * by;
    if (d == 0) return;
    const double dx = (bv * cy - cv * by) / d, dy = (bx * cv - cx * bv) / d;
    RigheTriangolo(t.X, t.Y, larghezza, altezza, [&](int y, int x0, int x1) {
        uint32_t* r = pixel + passo * y;
        const double inizio = va + dx * (x0 + 0.5 - ax) + dy * (y + 0.5 - ay);
        for (int x = x0; x <= x1; ++x) {
            const double v = std::clamp(inizio + dx * (x - x0), vmin, vmax);
            if (taglio && !(v >= t.Minimo && v <= t.Massimo)) continue;
            r[x] = colori[static_cast<size_t>(fascia(v))];
        }
    });
}

// The same, the levels banded afresh.
inline void DipingiTriangoloFasce(const TriangoloFasce& t, const std::array<uint32_t, 12>& colori, uint32_t* pixel,
                                  ptrdiff_t passo, int larghezza, int altezza) {
    DipingiTriangoloFasce(t, FasciaDi(t.Livelli), colori, pixel, passo, larghezza, altezza);
}

// The four triangles of a quadrilateral of a colour map about its centre, in pixels: corners 0
// to 3 and the centre (4) with the map's value at each, and which of them are painted, triangle
// k from corner k to corner k + 1 and the centre; levels and values painted as for one triangle.
struct VentaglioFasce {
    std::array<int, 5> X{}, Y{};
    std::array<double, 5> Valori{};
    std::array<bool, 4> Dipinto{};
    const double* Livelli = nullptr;
    double Minimo = -INFINITY, Massimo = INFINITY;
};

// The fan's triangle on side k (0..3): that side's corners and the centre.
inline TriangoloFasce TriangoloDelVentaglio(const VentaglioFasce& v, size_t k) {
    const size_t j = (k + 1) % 4;
    TriangoloFasce t;
    t.X = {v.X[k], v.X[j], v.X[4]};
    t.Y = {v.Y[k], v.Y[j], v.Y[4]};
    t.Valori = {v.Valori[k], v.Valori[j], v.Valori[4]};
    t.Livelli = v.Livelli;
    t.Minimo = v.Minimo;
    t.Massimo = v.Massimo;
    return t;
}

// What DipingiTriangoloFasce paints of each triangle painted, in turn. Four that lie in one band
// and tile their quadrilateral, as most do at a distance, are filled as one: the same pixels.
inline void DipingiVentaglioFasce(const VentaglioFasce& v, const std::array<uint32_t, 12>& colori, uint32_t* pixel,
                                  ptrdiff_t passo, int larghezza, int altezza) {
    const FasciaDi fascia(v.Livelli);
    const auto [vmin, vmax] = std::minmax({v.Valori[0], v.Valori[1], v.Valori[2], v.Valori[3], v.Valori[4]});
    const int prima = fascia(vmin);
    if (v.Dipinto[0] && v.Dipinto[1] && v.Dipinto[2] && v.Dipinto[3] && vmin >= v.Minimo && vmax <= v.Massimo &&
        (prima == 11 || vmax < fascia.Sopra(prima)) && VentaglioTassellato(v.X, v.Y)) {
        const uint32_t c = colori[static_cast<size_t>(prima)];
        RigheQuadrilatero(v.X, v.Y, larghezza, altezza, [&](int y, int x0, int x1) {
            uint32_t* r = pixel + passo * y;
            std::fill(r + x0, r + x1 + 1, c);
        });
        return;
    }
    for (size_t k = 0; k < 4; ++k)
        if (v.Dipinto[k]) DipingiTriangoloFasce(TriangoloDelVentaglio(v, k), fascia, colori, pixel, passo, larghezza, altezza);
}

}  // namespace vilmor
