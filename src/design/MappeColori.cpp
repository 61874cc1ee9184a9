/*
 * Builds colour-band maps of per-node steel values over the analysis mesh. A map number picks a
 * table entry and a kind (required, punching, shortfall, excess), and the free functions derive
 * band limits and level values from the nodes. FasceMappa reads each node's raw value once when it
 * is built and shares that vector. Elemento then turns each element into triangles, maps values
 * with Valore, clips them to L_ .. U_ and bands them through _cltria against livelli_, handing
 * every piece to uscita_. livelli_, riquadro_ and uscita_ (and L_, U_ outside shortfall maps) must
 * already be set when Elemento runs.
 */
#include "design/MappeColori.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "design/AccessoriNodi.h"
#include "design/TagliaFasce.h"

namespace vilmor {
namespace {

// Indexed by map number; VoceMappaDi hands out entries 0 .. 14, and GenereMappaDi gives the kind
// from the same number.
constexpr std::array<VoceMappa, 15> Mappe{{
    {"Area richiesta [cmq/m]", 0, 0, 0},
    {"Area richiesta [cmq/m]", 1, 0, 1},
    {"Area richiesta [cmq/m]", 2, 1, 0},
    {"Area richiesta [cmq/m]", 3, 1, 1},
    {"Area armatura punzonamento [cmq]", -1, 2, 2},
    {"Carenza di armatura [cmq/m]", 0, 0, 0},
    {"Carenza di armatura [cmq/m]", 1, 0, 1},
    {"Carenza di armatura [cmq/m]", 2, 1, 0},
    {"Carenza di armatura [cmq/m]", 3, 1, 1},
    {"Carenza area taglio [cmq/mq]", 4, 0, 2},
    {"Eccedenza di armatura [cmq/m]", 0, 0, 0},
    {"Eccedenza di armatura [cmq/m]", 1, 0, 1},
    {"Eccedenza di armatura [cmq/m]", 2, 1, 0},
    {"Eccedenza di armatura [cmq/m]", 3, 1, 1},
    {"Eccedenza di armatura taglio [cmq/mq]", 4, 2, 2},
}};

// True when a quadrilateral must be split along 1-3: its reflex corner is 1 or 3.
bool Diagonale13(const std::array<Punto, 4>& c) {
    auto croce = [](const Punto& o, const Punto& a, const Punto& b) {
        return (static_cast<double>(a.X) - o.X) * (static_cast<double>(b.Y) - o.Y) -
               (static_cast<double>(a.Y) - o.Y) * (static_cast<double>(b.X) - o.X);
    };
    // Twice the signed area, taken as a fan from corner 0; its sign gives the winding the corners
    // are tested against.
    const double area = croce(c[0], c[1], c[2]) + croce(c[0], c[2], c[3]);
    if (area == 0) return false;
    for (size_t k = 0; k < 4; ++k) {
        const double svolta = croce(c[(k + 3) % 4], c[k], c[(k + 1) % 4]);
        // A turn of the opposite sign marks the reflex corner, and the first one found decides. A
        // convex or degenerate quadrilateral gives false, so it is split along 0-2.
        if (svolta * area < 0) return k % 2 == 1;
    }
    return false;
}

}  // namespace

const VoceMappa* VoceMappaDi(int tipo) {
    if (tipo < 0 || tipo >= static_cast<int>(Mappe.size())) return nullptr;
    return &Mappe[static_cast<size_t>(tipo)];
}

GenereMappa GenereMappaDi(int tipo) {
    // Negative numbers fall here as well; 5 .. 9 are shortfall maps and 10 or more are excess
    // maps.
    if (tipo <= 3) return GenereMappa::Richiesta;
    if (tipo == 4) return GenereMappa::Punzonamento;
    return tipo <= 9 ? GenereMappa::Carenza : GenereMappa::Eccedenza;
}

float IndiceFascia(float a, float b, float v, float n) {
    // With equal ends no crossing exists, and the result is past the end of the edge. Triangolo
    // never calls it so, because it only asks for limits strictly between the two ends.
    if (a == b) return n + 1;
    // Distance along an edge of length n from the end valued b to where value v falls. For
    // example, b = 0, a = 4, v = 1 and n = 8 give 2.
    return (v - b) * n / (a - b);
}

float ValoreLivello(double a, double b, float n, float k) {
    // Linear interpolation: k = 2 of n = 8 from a = 10 to b = 30 gives 15.
    return static_cast<float>(a + (b - a) * static_cast<double>(k) / static_cast<double>(n));
}

void LimitiEccedenza(const Modello& m, int strato, float& inferiore, float& superiore) {
    const int nodi = std::min(m.Analisi.NumNodi, static_cast<int>(m.Analisi.Nodi.size()));
    inferiore = superiore = 0;
    if (nodi <= 0) return;
    inferiore = superiore = BilancioNodo(m, strato, 0);
    for (int i = 1; i < nodi; ++i) {
        const float b = BilancioNodo(m, strato, i);
        if (b < inferiore) inferiore = b;
        if (b > superiore) superiore = b;
    }
    // Only negative balances count as excess, so both ends are clamped to at most 0 and then
    // negated and swapped. Balances from -3 to 2 give the range 0 .. 3.
    if (inferiore > 0) inferiore = 0;
    if (superiore > 0) superiore = 0;
    const float minimo = -superiore, massimo = -inferiore;
    inferiore = minimo;
    superiore = massimo;
}

int FasciaPunzonamento(float area, float inferiore, float superiore) {
    const float ampiezza = superiore - inferiore;
    // A zero, tiny or NaN width puts every area in band 9.
    if (!(std::fabs(ampiezza) > 0.0001f)) return 9;
    const float t = (area - inferiore) / ampiezza * 9;
    // t runs from 0 at inferiore to 9 at superiore, and the band is counted down from 9, so the
    // smallest area gets the highest band.
    return static_cast<int>(std::nearbyint(9 - ArrotondaPari(t, 1)));
}

void CalcolaLivelli(float L, float U, std::array<double, 21>& livelli) {
    for (int i = 0; i < 10; ++i) {
        const float livello = L + (U - L) * static_cast<float>(i) / 10;
        // Levels are scaled by 100 like the values in Fasce. With L = 0 and U = 5 they read 0, 50,
        // ... 450, and entry 10 holds 500. Entries 11 .. 20 are not written here.
        livelli[static_cast<size_t>(i)] = static_cast<double>(livello) * 100;
    }
    livelli[10] = static_cast<double>(U) * 100;
}

FasceMappa::FasceMappa(const Modello& m, GenereMappa genere, int strato) : m_(m), genere_(genere), strato_(strato) {
    nodi_ = std::min(m.Analisi.NumNodi, static_cast<int>(m.Analisi.Nodi.size()));
    // A model with no nodes leaves the vector empty, and LimitiCarenza then gives 0, 0.
    auto grezzi = std::make_shared<std::vector<float>>(static_cast<size_t>(std::max(nodi_, 0)));
    for (int i = 0; i < nodi_; ++i)
        (*grezzi)[static_cast<size_t>(i)] =
            genere == GenereMappa::Richiesta ? RichiestaNodo(m, strato, i) : BilancioNodo(m, strato, i);
    grezzi_ = std::move(grezzi);
}

void FasceMappa::LimitiCarenza(float& L, float& U) const {
    L = U = nodi_ > 0 ? (*grezzi_)[0] : 0.0f;
    for (float b : *grezzi_) {
        L = std::min(L, b);
        U = std::max(U, b);
    }
    // A shortfall never goes below zero, so a map with no shortfall spans 0 .. 0.
    L = std::max(L, 0.0f);
    U = std::max(U, 0.0f);
}

float FasceMappa::Valore(float v) const {
    // A positive balance is the missing steel. For excess maps a negative balance is turned into
    // its size.
    if (genere_ == GenereMappa::Carenza) return v < 0 ? 0.0f : v;
    if (genere_ == GenereMappa::Eccedenza) return v > 0 ? 0.0f : -v;
    return v;
}

void FasceMappa::Fasce(const VerticeMappa& a, const VerticeMappa& b, const VerticeMappa& c, bool intero) {
    X_ = {a.X, b.X, c.X};
    Y_ = {a.Y, b.Y, c.Y};
    // Values are scaled by 100 to match livelli_ from CalcolaLivelli.
    Z_ = {static_cast<double>(a.V) * 100, static_cast<double>(b.V) * 100, static_cast<double>(c.V) * 100};
    PezziFascia& p = pezzi_;
    _cltria(*livelli_, NumLivelliMappa, X_, Y_, Z_, p.Num, p.Fascia, p.NumVertici, p.X, p.Y);
    uscita_->Pezzi(p, intero);
}

// The triangle cut to the part of it whose values lie in the range, then banded. The missing
// steel lies in its range by construction.
void FasceMappa::Triangolo(const VerticeMappa& a, const VerticeMappa& b, const VerticeMappa& c) {
    if (genere_ == GenereMappa::Carenza) {
        if (uscita_->Triangolo(a, b, c, *livelli_, Minimo(), Massimo())) return;
        return Fasce(a, b, c, true);
    }
    const VerticeMappa* t[3] = {&a, &b, &c};
    int sotto = 0, sopra = 0;
    for (const VerticeMappa* v : t) {
        sotto += v->V < L_;
        sopra += v->V > U_;
    }
    // A triangle wholly below L_ or wholly above U_ has nothing in range.
    if (sotto == 3 || sopra == 3) return;
    if (uscita_->Triangolo(a, b, c, *livelli_, L_, U_)) return;
    // With all three corners in range, no clipping is needed.
    if (sotto == 0 && sopra == 0) return Fasce(a, b, c, true);
    // A clipped triangle keeps at most its 3 corners plus 2 crossings on each edge.
    std::array<VerticeMappa, 9> q;
    size_t n = 0;
    for (int k = 0; k < 3; ++k) {
        const VerticeMappa& s = *t[k];
        const VerticeMappa& e = *t[(k + 1) % 3];
        if (s.V >= L_ && s.V <= U_) q[n++] = s;
        const float lung = static_cast<float>(std::hypot(e.X - s.X, e.Y - s.Y));
        auto incrocio = [&](float limite) {
            // Only limits strictly between the two ends cross an edge. A corner lying exactly on a
            // limit was already kept as in range.
            if (!((s.V < limite && limite < e.V) || (e.V < limite && limite < s.V))) return;
            // Worked out from the same end whichever triangle walks the edge, so that
            // neighbours meet at one point.
            const bool rovescio = std::tie(e.X, e.Y) < std::tie(s.X, s.Y);
            const VerticeMappa& a = rovescio ? e : s;
            const VerticeMappa& z = rovescio ? s : e;
            const float d = IndiceFascia(z.V, a.V, limite, lung);
            // Interpolated from the chosen end over the edge's length. The crossing keeps the
            // limit as its value.
            q[n++] = {ValoreLivello(a.X, z.X, lung, d), ValoreLivello(a.Y, z.Y, lung, d), limite};
        };
        // In their order from the start of the edge.
        if (s.V > e.V) {
            incrocio(U_);
            incrocio(L_);
        } else {
            incrocio(L_);
            incrocio(U_);
        }
    }
    if (n < 3) return;
    // The region between two levels of a linear field over a triangle is convex, so a fan from
    // q[0] covers it. The last call adds the triangle q0-q1-q2 that the loop starts past.
    for (size_t i = 2; i + 1 < n; ++i) Fasce(q[0], q[i], q[i + 1], false);
    Fasce(q[0], q[1], q[2], false);
}

// A triangle as it is; a quadrilateral as four triangles about the crossing of its diagonals,
// or as two along its inner diagonal when they do not cross.
void FasceMappa::Elemento(const vilmor::Elemento& e, bool piatto) {
    const int quanti = e.Triangolo == 1 ? 3 : 4;
    std::array<VerticeMappa, 4> c{};
    std::array<Punto, 4> pos{};
    std::array<float, 4> r{};
    // Each flag stays true only while every node lies beyond that side. One true flag puts the
    // whole element outside the box, even when no node lies inside it.
    bool fuori[4] = {true, true, true, true};  // wholly left, below, right, above the box
    for (size_t k = 0; k < static_cast<size_t>(quanti); ++k) {
        const int i = e.NodoIdx[k];
        // An element that names a node outside the model is not drawn at all.
        if (i < 0 || i >= nodi_) return;
        const Nodo& n = m_.Analisi.Nodi[static_cast<size_t>(i)];
        pos[k] = {n.X, n.Y};
        fuori[0] = fuori[0] && n.X < riquadro_[0];
        fuori[1] = fuori[1] && n.Y < riquadro_[1];
        fuori[2] = fuori[2] && n.X > riquadro_[2];
        fuori[3] = fuori[3] && n.Y > riquadro_[3];
    }
    if (fuori[0] || fuori[1] || fuori[2] || fuori[3]) return;
    for (size_t k = 0; k < static_cast<size_t>(quanti); ++k) {
        r[k] = (*grezzi_)[static_cast<size_t>(e.NodoIdx[k])];
        c[k] = {pos[k].X, pos[k].Y, Valore(r[k]), e.NodoIdx[k]};
    }
    auto dipingi = [&](const VerticeMappa& a, const VerticeMappa& b, const VerticeMappa& d) {
        if (piatto) uscita_->Intero(a, b, d);
        else Triangolo(a, b, d);
    };
    if (quanti == 3) return dipingi(c[0], c[1], c[2]);
    if (!piatto) {
        float xc = 0, yc = 0, xj = 0, yj = 0;
        int codice = IntParallele;
        Intersezione(pos[0].X, pos[0].Y, pos[2].X, pos[2].Y, pos[1].X, pos[1].Y, pos[3].X, pos[3].Y, xc, yc, codice,
                     xj, yj);
        // Only when the diagonals actually cross does the centre lie inside, so the four triangles
        // fan around it.
        if (codice >= IntIncrocio && codice <= IntInP4) {
            // The centre takes the mean of the raw values, then the map's transform.
            const VerticeMappa centro{xc, yc, Valore((r[0] + r[1] + r[2] + r[3]) / 4)};
            if (uscita_->VentaglioIntero(c, centro, *livelli_, Minimo(), Massimo())) return;
            uscita_->Ventaglio(c, centro);
            for (size_t k = 0; k < 4; ++k) Triangolo(c[k], c[(k + 1) % 4], centro);
            uscita_->FineVentaglio();
            return;
        }
    }
    // Splitting along the diagonal through the reflex corner keeps both triangles inside a
    // non-convex quadrilateral.
    if (Diagonale13(pos)) {
        dipingi(c[1], c[2], c[3]);
        dipingi(c[1], c[3], c[0]);
    } else {
        dipingi(c[0], c[1], c[2]);
        dipingi(c[0], c[2], c[3]);
    }
}

}  // namespace vilmor
