#include "design/ArmaturaZona.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "base/ScansioneRighe.h"
#include "design/DirezioniZona.h"
#include "design/PioliZona.h"
#include "design/StaffeCordolo.h"

namespace vilmor {

namespace {

// The width the stored strip has across the slab: how far its outer corner S' lies from its inner
// edge S-E (cm); 0 for no strip.
double LarghezzaStriscia(const Punto& S, const Punto& S1, const Punto& E) {
    const double ex = static_cast<double>(E.X) - S.X, ey = static_cast<double>(E.Y) - S.Y;
    const double L = std::hypot(ex, ey);
    if (!(L > 0)) return 0;
    const double w = std::fabs(ex * (static_cast<double>(S1.Y) - S.Y) - ey * (static_cast<double>(S1.X) - S.X)) / L;
    return std::isfinite(w) ? w : 0;
}

// How far a stored width may miss the strip's and still be the same: the file keeps the width to
// 0.1 cm, and 4-byte coordinates as far from the origin as the strip's hold it only so closely.
double TolleranzaLarghezza(const Punto& S, const Punto& S1, const Punto& E) {
    const double lontano = std::max({std::fabs(S.X), std::fabs(S.Y), std::fabs(S1.X), std::fabs(S1.Y),
                                     std::fabs(E.X), std::fabs(E.Y)});
    return 0.06 + 2 * lontano * FLT_EPSILON;
}

}  // namespace

float LarghezzaCordolo(const Zona& z, const std::vector<Punto>& V, bool& diversa) {
    diversa = false;
    if (V.size() < 4) return z.Passo2;
    const double w = LarghezzaStriscia(V[0], V[1], V[3]);
    diversa = !(std::fabs(static_cast<double>(z.Passo2) - w) <= TolleranzaLarghezza(V[0], V[1], V[3]));
    return diversa ? static_cast<float>(ArrotondaPari(w, 1)) : z.Passo2;
}

ArmaturaZona ArmaturaDellaZona(const Modello& m, int z) {
    ArmaturaZona a;
    a.Posa = Posata(m, z);
    if (a.Posa.Stato == StatoPosa::Fuori) return a;
    const Zona& zona = m.Zone.Zone[static_cast<size_t>(z)];
    switch (zona.Tipo) {
        case 2: {
            a.Bracci = BracciCordolo(zona);
            a.Larghezza = zona.Passo2;
            // A damaged strip of fewer than four corners has no length, and no width to measure.
            if (a.Posa.N >= 4) {
                const std::vector<Punto>& V = *a.Posa.V;
                a.Lunghezza = Distanza(V[0].X, V[0].Y, V[3].X, V[3].Y);
                // The stirrups span the strip as laid: a stored width is counted only where it is
                // the strip's.
                a.Larghezza = LarghezzaCordolo(zona, V, a.LarghezzaDiversa);
            }
            a.Posizioni = PosizioniStaffe(zona.Passo, a.Lunghezza);
            a.Presente = true;
            break;
        }
        case 3:
            a.Pioli = NumeroPioli(m, z);
            a.Presente = true;
            break;
        default: a.Presente = true; break;
    }
    return a;
}

std::vector<TrattoPianta> TracceCordolo(const Modello& m, int z, float dx, float dy) {
    std::vector<TrattoPianta> tracce;
    const ArmaturaZona arm = ArmaturaDellaZona(m, z);
    if (!arm.Presente) return tracce;
    const Zona& zona = m.Zone.Zone[static_cast<size_t>(z)];
    const std::vector<Punto>& V = *arm.Posa.V;

    // The curb's own frame, turned by its angle, about the slab's point of lay-out.
    const double ang = zona.Angolo;
    const double c = ScattaCosSeno(std::cos(ang)), s = ScattaCosSeno(std::sin(ang));
    const double ci = ScattaCosSeno(std::cos(2 * 3.14159265358979 - ang)), si = ScattaCosSeno(std::sin(2 * 3.14159265358979 - ang));
    const Punto o = PuntoDiPosa(m);
    auto inFrame = [&](float XP, float YP) {
        const double X = static_cast<double>(XP) - o.X, Y = static_cast<double>(YP) - o.Y;
        return Punto{static_cast<float>(c * X + s * Y), static_cast<float>(c * Y - s * X)};
    };
    const double px = static_cast<double>(o.X) + dx, py = static_cast<double>(o.Y) + dy;
    auto inPianta = [&](double x, double y) {
        return Punto{static_cast<float>(ci * x + si * y + px), static_cast<float>(ci * y - si * x + py)};
    };
    auto linea = [&](double xa, double ya, double xb, double yb) {
        tracce.push_back({inPianta(xa, ya), inPianta(xb, yb)});
    };

    const Punto b1 = inFrame(zona.XBarra1, zona.YBarra1);
    const Punto b2 = inFrame(zona.XBarra2, zona.YBarra2);
    for (const Punto& b : {b1, b2}) linea(b.X - 3, b.Y - 3, b.X + 3, b.Y + 3);

    const int posizioni = arm.Posizioni;
    if (posizioni > 0) {
        const double passo = zona.Passo;
        double xmin = 0, xmax = 0;
        for (int k = 0; k < 4; ++k) {
            const double x = inFrame(V[k].X, V[k].Y).X;
            if (k == 0 || x < xmin) xmin = x;
            if (k == 0 || x > xmax) xmax = x;
        }
        const double x0 = xmin + 0.5 * ((xmax - xmin) - (posizioni - 1) * passo);
        const double y2 = b2.Y, y1 = b1.Y;
        for (int k = 0; k < posizioni; ++k) {
            const double x = RigaScansione(x0, passo, k);
            if (StaffePerPosizione(zona) == 1) {
                linea(x, y2, x, y1);
            } else {
                linea(x, y2, x, y2 + (y1 - y2) * 0.66);
                linea(x, y2 + (y1 - y2) * 0.33, x, y1);
            }
        }
    }
    return tracce;
}

}  // namespace vilmor
