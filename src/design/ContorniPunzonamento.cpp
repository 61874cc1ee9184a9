/*
 * Builds the punching outline of each record from its footprint: a square about its node, the
 * rectangle of an archive-typed column, an octagon for a round column, or a polygon column's
 * outline grown by ContornoElementi. The column kind is chosen by NumVertici: 0 means
 * archive-typed, 1 or 2 means round, and 3 or more means polygon. ImprontaRecord returns the
 * footprint before growth for the same cases. CalcContorniPunz grows each footprint by the one
 * distance from DistanzaContorniPunz and writes the result into the record.
 */
#include "design/ContorniPunzonamento.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/NumeriAngoli.h"
#include "design/ContorniArmatura.h"

namespace vilmor {

namespace {

// The octagon of a round column takes this factor, not the square root of one half.
constexpr double FattoreOttagono = 0.707;

// Replaces the whole outline, so NumVertici always equals the number of points written.
void Imposta(Punzonamento& r, const std::vector<Punto>& v) {
    r.NumVertici = static_cast<int>(v.size());
    r.VertX.clear();
    r.VertY.clear();
    for (const Punto& p : v) {
        r.VertX.push_back(p.X);
        r.VertY.push_back(p.Y);
    }
}

// The rectangle of half-sizes a, b about (X, Y), clockwise from the upper right corner.
std::vector<Punto> VerticiRettangolo(float X, float Y, float a, float b) {
    return {{X + a, Y + b}, {X + a, Y - b}, {X - a, Y - b}, {X - a, Y + b}};
}

void Rettangolo(Punzonamento& r, float X, float Y, float a, float b) { Imposta(r, VerticiRettangolo(X, Y, a, b)); }

}  // namespace

float DistanzaContorniPunz(const Modello& m) {
    float altezza = m.Progetto.Spessore - m.Progetto.Copriferro;
    // Example: Spessore 25 and Copriferro 3 give 22 x 0.4 = 8.8, which rounds down to 8.5.
    return ArrotondaGiuMezzo(static_cast<float>(static_cast<double>(altezza) * 0.4));
}

void SemiLatiPilastro(const Modello& m, const Pilastro& c, float& a, float& b) {
    a = 15;
    b = 15;
    // Tipo counts from 1 here. A section index outside the archive leaves the 15 by 15 default.
    int s = IndiceSezionePilastro(m.Archivio, c.Tipo - 1);
    if (s >= 0 && s < static_cast<int>(m.Archivio.SezioniPilastro.size())) {
        const SezionePilastro& sez = m.Archivio.SezioniPilastro[static_cast<size_t>(s)];
        a = sez.Dim1 / 2;
        b = sez.Dim0 / 2;
    }
    float A = c.Angolo;
    // The limits are exclusive, so an Angolo of exactly 45, 135, 225 or 315 keeps a along x.
    if ((A > 45 && A < 135) || (A > 225 && A < 315)) std::swap(a, b);
}

ImprontaPunz ImprontaRecord(const Modello& m, int p) {
    ImprontaPunz f;
    const ModelloAnalisi& an = m.Analisi;
    // Bounded by both the declared count and the vector size, so a stale count cannot index past
    // the records.
    if (p < 0 || p >= std::min(an.NumPunzonamenti, static_cast<int>(an.Punzonamenti.size()))) return f;
    const Punzonamento& r = an.Punzonamenti[static_cast<size_t>(p)];
    if (r.IndicePilastro < 0) {
        if (r.IndiceNodo >= 0 && r.IndiceNodo < std::min(an.NumNodi, static_cast<int>(an.Nodi.size()))) {
            const Nodo& n = an.Nodi[static_cast<size_t>(r.IndiceNodo)];
            f.Vertici = VerticiRettangolo(n.X, n.Y, SemiLatoNodo, SemiLatoNodo);
        }
        return f;
    }
    const GeometriaSoletta& g = m.Soletta;
    if (r.IndicePilastro >= std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()))) return f;
    const Pilastro& c = g.Pilastri[static_cast<size_t>(r.IndicePilastro)];
    if (c.NumVertici >= 3) {
        const int nv = std::min({c.NumVertici, static_cast<int>(c.VX.size()), static_cast<int>(c.VY.size())});
        for (int j = 0; j < nv; ++j) f.Vertici.push_back({c.VX[static_cast<size_t>(j)], c.VY[static_cast<size_t>(j)]});
    } else if (c.NumVertici == 0) {
        float a, b;
        SemiLatiPilastro(m, c, a, b);
        f.Vertici = VerticiRettangolo(c.X, c.Y, a, b);
    } else if (c.NumVertici > 0) {
        f.Centro = {c.X, c.Y};
        // A round column keeps its radius in VX[0]. An empty VX gives a zero radius.
        f.Raggio = c.VX.empty() ? 0.0f : c.VX[0];
    }
    return f;
}

void CalcContorniPunz(Modello& m) {
    const float d = DistanzaContorniPunz(m);
    ModelloAnalisi& an = m.Analisi;
    const GeometriaSoletta& g = m.Soletta;
    int n = std::min(an.NumPunzonamenti, static_cast<int>(an.Punzonamenti.size()));
    for (int p = 0; p < n; ++p) {
        Punzonamento& r = an.Punzonamenti[static_cast<size_t>(p)];
        int ip = r.IndicePilastro;
        if (ip < 0) {
            int in = r.IndiceNodo;
            if (in < 0 || in >= an.NumNodi || in >= static_cast<int>(an.Nodi.size())) {
                Imposta(r, {});
                continue;
            }
            const Nodo& nodo = an.Nodi[static_cast<size_t>(in)];
            float h = d + SemiLatoNodo;
            Rettangolo(r, nodo.X, nodo.Y, h, h);
            continue;
        }
        if (ip >= g.NumPilastri || ip >= static_cast<int>(g.Pilastri.size())) {
            Imposta(r, {});
            continue;
        }
        const Pilastro& c = g.Pilastri[static_cast<size_t>(ip)];
        const float X = c.X, Y = c.Y;
        if (c.NumVertici >= 3) {
            // Cleared first, so that if ContornoElementi returns early on a bad index or too few
            // vertices, no outline from an earlier load survives.
            Imposta(r, {});  // replaced below when the column has its vertices
            ContornoElementi(m, p, d);
        } else if (c.NumVertici == 0) {
            float a, b;
            SemiLatiPilastro(m, c, a, b);
            // Example: a = b = 15 and d = 8.5 put the corners at X ± 23.5, Y ± 23.5, clockwise
            // from the upper right.
            Imposta(r, {{X + d + a, Y + d + b}, {X + d + a, Y - d - b}, {X - d - a, Y - d - b}, {X - d - a, Y + d + b}});
        } else if (c.NumVertici > 0) {
            float raggio = c.VX.empty() ? 0.0f : c.VX[0];
            float R = d + raggio;
            // Axis vertices lie at R and diagonal vertices at 0.707 R on each axis. For R = 20
            // this gives (14.14, 14.14) from the centre, clockwise from the top.
            double k = FattoreOttagono * R;
            auto v = [&](double dx, double dy) {
                return Punto{static_cast<float>(X + dx), static_cast<float>(Y + dy)};
            };
            Imposta(r, {v(0, R), v(k, k), v(R, 0), v(k, -k), v(0, -R), v(-k, -k), v(-R, 0), v(-k, k)});
        } else {
            Imposta(r, {});
        }
    }
}

}  // namespace vilmor
