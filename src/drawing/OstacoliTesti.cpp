/*
 * Holds the obstacles text placement must avoid: boxes, segments, discs and closed polygons, each
 * tagged with a kind and a group. Every item is indexed in a `GrigliaScatole` by its bounding box,
 * and the grid numbers items in the same order as `voci_`. A query asks the grid for candidates
 * near its own box and then runs an exact test for each shape. Polygon vertices are kept in
 * `poligoni_`, and the item refers to them by index. An item whose box is not finite is dropped
 * before anything is stored, so the items, the grid and the extent stay in step.
 */
#include "drawing/OstacoliTesti.h"

#include <algorithm>
#include <cmath>

namespace vilmor {
namespace {

// Boxes that share less than this (cm) only touch.
constexpr float Tocco = 0.01f;

// True only when the overlap exceeds `Tocco` on both axes. For example, x ranges [0,10] and
// [10,20] merely touch, so this returns false.
bool Coprono(const Scatola& a, float x0, float y0, float x1, float y1) {
    return a.XMin < x1 - Tocco && x0 < a.XMax - Tocco && a.YMin < y1 - Tocco && y0 < a.YMax - Tocco;
}

// The distance from a point to a box, 0 when the point is inside. For example, the point (15,0)
// and the box x 0…10, y −1…1 give dx 5, dy 0, distance 5.
double DistanzaScatola(double x, double y, const Scatola& r) {
    const double dx = std::max({static_cast<double>(r.XMin) - x, 0.0, x - r.XMax});
    const double dy = std::max({static_cast<double>(r.YMin) - y, 0.0, y - r.YMax});
    return std::hypot(dx, dy);
}

double DistanzaSegmento(double x, double y, double X1, double Y1, double X2, double Y2) {
    const double dx = X2 - X1, dy = Y2 - Y1, L2 = dx * dx + dy * dy;
    // Clamping the projection parameter to [0,1] keeps the nearest point on the segment. A
    // zero-length segment measures to its first end.
    const double t = L2 > 0 ? std::clamp(((x - X1) * dx + (y - Y1) * dy) / L2, 0.0, 1.0) : 0.0;
    return std::hypot(x - X1 - t * dx, y - Y1 - t * dy);
}

// Whether two segments meet (touching included).
bool SiIncontrano(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    // The sign of the cross product says which side of line pq the point r lies on; 0 means
    // collinear.
    auto lato = [](double px, double py, double qx, double qy, double rx, double ry) {
        const double z = (qx - px) * (ry - py) - (qy - py) * (rx - px);
        return z > 0 ? 1 : (z < 0 ? -1 : 0);
    };
    // Whether r lies in pq's bounding box; it is used only after a collinear result, where this
    // means r lies on the segment.
    auto su = [](double px, double py, double qx, double qy, double rx, double ry) {
        return std::min(px, qx) <= rx && rx <= std::max(px, qx) && std::min(py, qy) <= ry && ry <= std::max(py, qy);
    };
    const int d1 = lato(cx, cy, dx, dy, ax, ay), d2 = lato(cx, cy, dx, dy, bx, by);
    const int d3 = lato(ax, ay, bx, by, cx, cy), d4 = lato(ax, ay, bx, by, dx, dy);
    // This is a proper crossing: the ends of each segment lie strictly on opposite sides of the
    // other segment.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && su(cx, cy, dx, dy, ax, ay)) || (d2 == 0 && su(cx, cy, dx, dy, bx, by)) ||
           (d3 == 0 && su(ax, ay, bx, by, cx, cy)) || (d4 == 0 && su(ax, ay, bx, by, dx, dy));
}

// Even-odd ray cast towards +x. The test (yi > y) != (yj > y) guarantees yj ≠ yi before the
// division. With no vertices the loop body never runs, so the result is false.
bool DentroPoligono(const std::vector<Punto>& p, double x, double y) {
    bool dentro = false;
    const size_t n = p.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[i].X, yi = p[i].Y, xj = p[j].X, yj = p[j].Y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dentro = !dentro;
    }
    return dentro;
}

bool Finita(const Scatola& r) {
    return std::isfinite(r.XMin) && std::isfinite(r.YMin) && std::isfinite(r.XMax) && std::isfinite(r.YMax);
}

}  // namespace

OstacoliTesti::OstacoliTesti(float cella) : griglia_(cella) {}

void OstacoliTesti::Aggiungi(const Voce& v, const Scatola& box) {
    if (!Finita(box)) return;
    // The extent is seeded from the first kept item rather than merged into a zero box, so it
    // never reaches out to the origin.
    if (voci_.empty()) estensione_ = box;
    else estensione_.Unisci(box);
    // The item is appended before the grid add so that the grid's item number equals its position
    // in `voci_`.
    voci_.push_back(v);
    griglia_.Aggiungi(box.XMin, box.YMin, box.XMax, box.YMax);
}

void OstacoliTesti::AggiungiScatola(const Scatola& r, Genere g, int gruppo) {
    Aggiungi({Forma::Scatola, g, gruppo, r.XMin, r.YMin, r.XMax, r.YMax, -1}, r);
}

void OstacoliTesti::AggiungiSegmento(float X1, float Y1, float X2, float Y2, Genere g, int gruppo) {
    Aggiungi({Forma::Segmento, g, gruppo, X1, Y1, X2, Y2, -1},
             {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)});
}

void OstacoliTesti::AggiungiDisco(float X, float Y, float raggio, Genere g, int gruppo) {
    // Rejects a radius of 0, a negative radius and NaN alike.
    if (!(raggio > 0)) return;
    Aggiungi({Forma::Disco, g, gruppo, X, Y, raggio, 0, -1}, {X - raggio, Y - raggio, X + raggio, Y + raggio});
}

void OstacoliTesti::AggiungiPoligono(const std::vector<Punto>& vertici, Genere g, int gruppo) {
    if (vertici.size() < 2) return;
    Scatola box{vertici[0].X, vertici[0].Y, vertici[0].X, vertici[0].Y};
    for (const Punto& p : vertici) box.Unisci({p.X, p.Y, p.X, p.Y});
    // Checked before storing the vertices, so a rejected polygon leaves no unreferenced entry in
    // `poligoni_`.
    if (!Finita(box)) return;
    poligoni_.push_back(vertici);
    Aggiungi({Forma::Poligono, g, gruppo, box.XMin, box.YMin, box.XMax, box.YMax,
              static_cast<int>(poligoni_.size()) - 1},
             box);
}

// Calls f on each item whose cells the box reaches, once each, until f returns true.
template <class F> bool OstacoliTesti::Ognuna(const Scatola& r, F&& f) const {
    // Stops at the first candidate for which f returns true and passes that result back.
    return griglia_.Ognuna(r.XMin, r.YMin, r.XMax, r.YMax,
                           [&](int i) { return f(voci_[static_cast<size_t>(i)]); });
}

bool OstacoliTesti::Libero(const Scatola& r) const {
    return !Ognuna(r, [&](const Voce& v) {
        switch (v.F) {
            case Forma::Scatola: return Coprono(r, v.A, v.B, v.C, v.D);
            case Forma::Segmento: return TrattoNellaScatola(v.A, v.B, v.C, v.D, r);
            // The disc blocks the box when the box comes nearer to the centre than the radius
            // minus `Tocco`.
            case Forma::Disco: return DistanzaScatola(v.A, v.B, r) < static_cast<double>(v.C) - Tocco;
            case Forma::Poligono: {
                // A cheap box test comes first. If no side enters the box, the box is either
                // wholly inside or wholly outside the polygon, so testing its centre settles the
                // case.
                if (!Coprono(r, v.A, v.B, v.C, v.D)) return false;
                const std::vector<Punto>& p = poligoni_[static_cast<size_t>(v.Poligono)];
                for (size_t i = 0; i < p.size(); ++i) {
                    const Punto& a = p[i];
                    const Punto& b = p[(i + 1) % p.size()];
                    if (TrattoNellaScatola(a.X, a.Y, b.X, b.Y, r)) return true;
                }
                return DentroPoligono(p, (static_cast<double>(r.XMin) + r.XMax) / 2,
                                      (static_cast<double>(r.YMin) + r.YMax) / 2);
            }
        }
        return false;
    });
}

bool OstacoliTesti::TrattoLibero(float X1, float Y1, float X2, float Y2, int proprio, bool soloTestiEPilastri) const {
    const Scatola box{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
    return !Ognuna(box, [&](const Voce& v) {
        // Text boxes block the segment whatever the group or flag. Every other text item and every
        // line item is ignored.
        if (v.G == Genere::Testo && v.F == Forma::Scatola)
            return TrattoNellaScatola(X1, Y1, X2, Y2, {v.A, v.B, v.C, v.D});
        if (v.G == Genere::Linea || v.G == Genere::Testo) return false;
        if (soloTestiEPilastri && v.G != Genere::Pilastro) return false;
        // The segment's own group never blocks it, except for leaders.
        if (v.G != Genere::Richiamo && proprio >= 0 && v.Gruppo == proprio) return false;
        switch (v.F) {
            case Forma::Scatola: return TrattoNellaScatola(X1, Y1, X2, Y2, {v.A, v.B, v.C, v.D});
            case Forma::Segmento: return SiIncontrano(X1, Y1, X2, Y2, v.A, v.B, v.C, v.D);
            // Unlike `Libero`, the disc test here has no `Tocco` margin.
            case Forma::Disco: return DistanzaSegmento(v.A, v.B, X1, Y1, X2, Y2) < v.C;
            case Forma::Poligono: {
                const std::vector<Punto>& p = poligoni_[static_cast<size_t>(v.Poligono)];
                for (size_t i = 0; i < p.size(); ++i) {
                    const Punto& a = p[i];
                    const Punto& b = p[(i + 1) % p.size()];
                    if (SiIncontrano(X1, Y1, X2, Y2, a.X, a.Y, b.X, b.Y)) return true;
                }
                // With no side crossed, the segment lies wholly inside or wholly outside the
                // polygon, so its first end decides.
                return DentroPoligono(p, X1, Y1);
            }
        }
        return false;
    });
}

}  // namespace vilmor
