#include "design/StrisciaCordolo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "design/AccessoriNodi.h"
#include "design/PuntoInPoligono.h"
#include "design/SelezioneZona.h"
#include "model/Poligoni.h"

namespace vilmor {

namespace {

// A vertex this close (cm) to the line of its two neighbours, between them, is on a straight edge.
constexpr double TolRettilineo = 0.1;

// True when b, between a and c, lies on the straight edge from a to c: the sides a-b and b-c
// both have a length, run the same way, and b lies on the line a-c.
bool InLinea(const Punto& a, const Punto& b, const Punto& c) {
    const double ux = static_cast<double>(b.X) - a.X, uy = static_cast<double>(b.Y) - a.Y;
    const double vx = static_cast<double>(c.X) - b.X, vy = static_cast<double>(c.Y) - b.Y;
    const double wx = ux + vx, wy = uy + vy;
    const double L = std::hypot(wx, wy);
    if (!(std::hypot(ux, uy) > 0) || !(std::hypot(vx, vy) > 0) || !(ux * vx + uy * vy > 0)) return false;
    return std::fabs(ux * wy - uy * wx) / L <= TolRettilineo;
}

// The straight run of side k of a ring of n vertices (vertice(j) for any j, taken modulo n):
// its first and last side, both taken modulo n.
template <class Vertice>
void Rettilineo(int n, int k, const Vertice& vertice, int& primo, int& ultimo) {
    primo = k, ultimo = k;
    // At most round the ring once, however many vertices lie in line.
    for (int passi = 0; passi < n - 1 && InLinea(vertice(primo - 1), vertice(primo), vertice(primo + 1)); ++passi)
        primo = (primo - 1 + n) % n;
    for (int passi = 0; passi < n - 1 && InLinea(vertice(ultimo), vertice(ultimo + 1), vertice(ultimo + 2)); ++passi)
        ultimo = (ultimo + 1) % n;
}

}  // namespace

bool LatoCordolo(const Modello& m, const Zona& z, LatoDiCordolo& l) { return LatoCordolo(m, z, z.LatoCordolo, l); }

bool LatoCordolo(const Modello& m, const Zona& z, int k, LatoDiCordolo& l) {
    const GeometriaSoletta& g = m.Soletta;
    if (z.PoligonoCordolo < 0) {
        // The outline repeats its first vertex at its closing index n.
        const int n = g.NumVertContorno;
        if (n < 3 || static_cast<int>(g.Contorno.size()) <= n || k < 0 || k >= n) return false;
        auto vertice = [&](int j) { return g.Contorno[static_cast<size_t>(((j % n) + n) % n)]; };
        Rettilineo(n, k, vertice, l.Primo, l.Ultimo);
        l.P1 = vertice(l.Primo);
        l.P2 = vertice(l.Ultimo + 1);
        l.P = vertice(l.Primo - 1);
        l.Q = vertice(l.Ultimo + 2);
        l.Distanza = z.Copriferro;
        return true;
    }
    const int f = z.PoligonoCordolo;
    if (f >= g.NumFori || f >= static_cast<int>(g.NumVertForo.size())) return false;
    const int n = g.NumVertForo[f];
    if (n < 3 || k < 0 || k >= n) return false;
    auto vertice = [&](int j) {
        const int i = ((j % n) + n) % n;
        return Punto{PoliX(g, f, i), PoliY(g, f, i)};
    };
    Rettilineo(n, k, vertice, l.Primo, l.Ultimo);
    // The signs of the parallels put the strip into the slab for an opening walked
    // counter-clockwise; one stored clockwise is walked the other way along the same side.
    std::vector<Punto> anello;
    for (int j = 0; j <= n; ++j) anello.push_back(vertice(j));
    if (!OrarioPunti(anello)) {
        l.P1 = vertice(l.Primo);
        l.P2 = vertice(l.Ultimo + 1);
        l.P = vertice(l.Primo - 1);
        l.Q = vertice(l.Ultimo + 2);
    } else {
        l.P1 = vertice(l.Ultimo + 1);
        l.P2 = vertice(l.Primo);
        l.P = vertice(l.Ultimo + 2);
        l.Q = vertice(l.Primo - 1);
    }
    // An opening's neighbouring sides keep the slab's cover.
    l.Distanza = m.Progetto.Copriferro;
    return true;
}

namespace {

// A strip runs along a side when its inner edge lies at its cover from the side within this (cm)
// and turns from it by no more than about a degree.
constexpr double TolLato = 1.0;
constexpr double TolDirezione = 0.02;

// How far the inner edge S-E of a strip lies from its cover off side l (the larger miss of its
// two ends, cm), or a negative value when it does not run along that side: turned from it, on
// the other side of it, or beside it without overlapping it.
double ScartoDalLato(const LatoDiCordolo& l, const Punto& S, const Punto& E, double cop) {
    const double px = l.P1.X, py = l.P1.Y;
    const double dx = static_cast<double>(l.P2.X) - px, dy = static_cast<double>(l.P2.Y) - py;
    const double L = std::hypot(dx, dy);
    const double ex = static_cast<double>(E.X) - S.X, ey = static_cast<double>(E.Y) - S.Y;
    const double LS = std::hypot(ex, ey);
    if (!(L > 0) || !(LS > 0)) return -1;
    const double ux = dx / L, uy = dy / L;
    auto lungo = [&](const Punto& p) { return (p.X - px) * ux + (p.Y - py) * uy; };
    // The strip lies to the right of P1 -> P2.
    auto dentro = [&](const Punto& p) { return (p.X - px) * uy - (p.Y - py) * ux; };
    const double ts = lungo(S), te = lungo(E);
    const double scarto = std::max(std::fabs(dentro(S) - cop), std::fabs(dentro(E) - cop));
    const bool lungoLato = scarto <= TolLato && std::fabs((ex * uy - ey * ux) / LS) <= TolDirezione &&
                           std::max(ts, te) > 0 && std::min(ts, te) < L;
    return lungoLato ? scarto : -1;
}

// The angle as the reinforcement file keeps it, six decimals read back, so that a curb is the
// same before and after a save, an undo or a redo.
float AngoloComeNelFile(float a) {
    const std::string t = FormatNum(a, 6);
    double v = a;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return static_cast<float>(v);
}

// Where the neighbouring side's parallel A meets the inner line Ms-Me. Lines that meet outside
// the segments are taken 25 cm further from `lontano`; a neighbour parallel to the side (nearly
// in line with it, or turning back along it) has no meeting point: the corner is the inner
// line's point abreast of the vertex. Sides wholly in line are one side already.
Punto Angolo(const Punto& A1, const Punto& A2, const Punto& Ms, const Punto& Me, const Punto& lontano,
             const Punto& abreast) {
    Punto r{};
    int codice = IntParallele;
    float xj = 0, yj = 0;
    Intersezione(A1.X, A1.Y, A2.X, A2.Y, Ms.X, Ms.Y, Me.X, Me.Y, r.X, r.Y, codice, xj, yj);
    switch (codice) {
        case IntParallele:
        case IntSovrapposte:
        case IntAllineateDisgiunte:
        case IntQuasiParallele: return abreast;
        case IntEsterna: PuntoADistanza(r.X, r.Y, lontano.X, lontano.Y, r.X, r.Y, -25); return r;
        default: return r;
    }
}

}  // namespace

int LatoDellaStriscia(const Modello& m, const Zona& z, const std::vector<Punto>& striscia) {
    if (striscia.size() < 4) return -1;
    const Punto &S = striscia[0], &E = striscia[3];
    if (!std::isfinite(S.X) || !std::isfinite(S.Y) || !std::isfinite(E.X) || !std::isfinite(E.Y)) return -1;
    const GeometriaSoletta& g = m.Soletta;
    int lati = 0;
    if (z.PoligonoCordolo < 0) lati = g.NumVertContorno;
    else if (z.PoligonoCordolo < g.NumFori && z.PoligonoCordolo < static_cast<int>(g.NumVertForo.size()))
        lati = g.NumVertForo[static_cast<size_t>(z.PoligonoCordolo)];
    const double cop = std::fabs(static_cast<double>(z.Copriferro));
    // The straight run that the strip follows most closely, each run once; the first of equals.
    int trovato = -1;
    double migliore = 0;
    LatoDiCordolo l;
    for (int k = 0; k < lati; ++k) {
        if (!LatoCordolo(m, z, k, l) || l.Primo != k) continue;
        const double scarto = ScartoDalLato(l, S, E, cop);
        if (scarto >= 0 && (trovato < 0 || scarto < migliore)) trovato = k, migliore = scarto;
    }
    return trovato;
}

bool CalcParalle(const Modello& m, EditZone& e) {
    Zona& z = e.ZonaCorrente;
    LatoDiCordolo l;
    if (!LatoCordolo(m, z, l)) return false;
    z.LatoCordolo = l.Primo;

    // Search quadrilateral.
    Punto Q1, Q2, E0, E1, F0, F1;
    ParallelaSegmento(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, Q1.X, Q1.Y, Q2.X, Q2.Y, 5);
    PuntoADistanza(Q1.X, Q1.Y, Q2.X, Q2.Y, E0.X, E0.Y, -5);
    PuntoADistanza(Q2.X, Q2.Y, Q1.X, Q1.Y, E1.X, E1.Y, -5);
    ParallelaSegmento(E0.X, E0.Y, E1.X, E1.Y, F0.X, F0.Y, F1.X, F1.Y, -(z.Copriferro + z.Passo2 + 5));
    z.Angoli = {E0, F0, F1, E1};
    LimitiSelezione(z);

    // Inner line, 100 cm longer at each end.
    Punto M1, M2, Ms, Me;
    ParallelaSegmento(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, M1.X, M1.Y, M2.X, M2.Y, -z.Copriferro);
    PuntoADistanza(M1.X, M1.Y, M2.X, M2.Y, Ms.X, Ms.Y, -100);
    PuntoADistanza(M2.X, M2.Y, M1.X, M1.Y, Me.X, Me.Y, -100);

    // Start and end corners on the neighbouring sides' parallels.
    Punto A1, A2;
    ParallelaSegmento(l.P.X, l.P.Y, l.P1.X, l.P1.Y, A1.X, A1.Y, A2.X, A2.Y, -l.Distanza);
    const Punto S = Angolo(A1, A2, Ms, Me, Me, M1);
    ParallelaSegmento(l.P2.X, l.P2.Y, l.Q.X, l.Q.Y, A1.X, A1.Y, A2.X, A2.Y, -l.Distanza);
    const Punto E = Angolo(A1, A2, Ms, Me, Ms, M2);

    Punto S1, E1s;
    ParallelaSegmento(S.X, S.Y, E.X, E.Y, S1.X, S1.Y, E1s.X, E1s.Y, -z.Passo2);
    if (e.ContornoZonaCorr.size() < 5) e.ContornoZonaCorr.resize(5);
    e.ContornoZonaCorr[0] = S;
    e.ContornoZonaCorr[1] = S1;
    e.ContornoZonaCorr[2] = E1s;
    e.ContornoZonaCorr[3] = E;
    e.ContornoZonaCorr[4] = S;
    e.UltVertZonaCorr = 4;
    z.Angolo = AngoloComeNelFile(InclinazioneSegmento(S.X, S.Y, E.X, E.Y));

    // The largest shear residual along the side.
    e.RichiestaMaxSel = 0;
    const ModelloAnalisi& a = m.Analisi;
    const int n = std::min(a.NumNodi, static_cast<int>(a.Nodi.size()));
    const QuadrilateroPronto selezione(e.ZonaCorrente);
    for (int i = 0; i < n; ++i) {
        const float b = BilancioNodo(m, 4, i);
        if (b > e.RichiestaMaxSel && selezione.Contiene(a.Nodi[i].X, a.Nodi[i].Y)) e.RichiestaMaxSel = b;
    }
    return true;
}

}  // namespace vilmor
