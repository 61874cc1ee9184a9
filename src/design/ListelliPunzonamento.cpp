#include "design/ListelliPunzonamento.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "design/ContorniPunzonamento.h"
#include "design/PuntoInPoligono.h"
#include "model/Impostazioni.h"

namespace vilmor {

namespace {

constexpr double DuePi = 6.28318530717959;
// How far from the node a rail's direction is followed to the record's outline, cm.
constexpr float LunghezzaRaggio = 100;

bool Dentro(int i, int num, size_t dimensione) { return i >= 0 && i < num && static_cast<size_t>(i) < dimensione; }

// Where the rails of record r run from: its node, or its own position without one.
Punto CentroListelli(const ModelloAnalisi& a, const Punzonamento& r) {
    if (Dentro(r.IndiceNodo, a.NumNodi, a.Nodi.size())) {
        const Nodo& n = a.Nodi[static_cast<size_t>(r.IndiceNodo)];
        return {n.X, n.Y};
    }
    return {r.X, r.Y};
}

// An area in hundredths of a cm2, rounded as it is written with two decimals.
long long Centesimi(double area) {
    const double v = area * 100;
    return std::fabs(v) < 1e15 ? std::llround(v) : (v < 0 ? -1 : 1) * 1000000000000000LL;
}

// A stretch of a record's control perimeter as the rails see it from their centre.
struct Tratto {
    double Fine = 0, Ampiezza = 0;  // direction of its last vertex, angle swept, radians
    int Listelli = 0;               // the rails the rule gives it
};

std::vector<Tratto> TrattiRecord(const Punzonamento& r, const Punto& c) {
    std::vector<Tratto> tratti;
    const int num =
        std::min({r.NumTratti, static_cast<int>(r.TrattoIniz.size()), static_cast<int>(r.TrattoFine.size())});
    for (int t = 0; t < num; ++t) {
        const Punto& pi = r.TrattoIniz[static_cast<size_t>(t)];
        const Punto& pf = r.TrattoFine[static_cast<size_t>(t)];
        Tratto s;
        s.Fine = AngoloRadianti(c.X, c.Y, pf.X, pf.Y);
        s.Ampiezza = AmpiezzaTratto(AngoloRadianti(c.X, c.Y, pi.X, pi.Y), s.Fine);
        s.Listelli = ListelliTratto(r.NumListelli, s.Ampiezza);
        tratti.push_back(s);
    }
    return tratti;
}

// Where the ray from (xn, yn) along the unit direction (ux, uy) last leaves footprint f within
// `fino` cm of its start: false when it meets no side of it there.
bool UscitaImpronta(const ImprontaPunz& f, double xn, double yn, double ux, double uy, double fino, Punto& q) {
    double t = -1;
    if (f.Raggio > 0) {
        // |n + t u - c| = R, the larger root.
        const double ox = xn - f.Centro.X, oy = yn - f.Centro.Y;
        const double b = ox * ux + oy * uy, c = ox * ox + oy * oy - static_cast<double>(f.Raggio) * f.Raggio;
        const double disc = b * b - c;
        if (disc >= 0) t = -b + std::sqrt(disc);
    } else {
        const size_t nv = f.Vertici.size();
        for (size_t j = 0; nv >= 3 && j < nv; ++j) {
            const Punto &a = f.Vertici[j], &e = f.Vertici[(j + 1) % nv];
            const double ex = static_cast<double>(e.X) - a.X, ey = static_cast<double>(e.Y) - a.Y;
            const double den = ux * ey - uy * ex;
            if (std::fabs(den) < 1e-12) continue;
            const double ax = a.X - xn, ay = a.Y - yn;
            const double tt = (ax * ey - ay * ex) / den, v = (ax * uy - ay * ux) / den;
            if (v >= -1e-9 && v <= 1 + 1e-9 && tt >= 0 && tt <= fino + 1e-6) t = std::max(t, tt);
        }
    }
    if (!(t >= 0) || t > fino + 1e-6) return false;
    q = {static_cast<float>(xn + t * ux), static_cast<float>(yn + t * uy)};
    return true;
}

// The rails of group g from the record's outline, the studs at spacing s from its start as far
// as they stand on the slab, and the stretch from the column's footprint `impronta` to the first
// stud with them.
void PosaListelli(const Punzonamento& r, float xn, float yn, float s, int n, const SolettaPronta& soletta,
                  const ImprontaPunz& impronta, GruppoListelli& g) {
    const int nv = std::min({r.NumVertici, static_cast<int>(r.VertX.size()), static_cast<int>(r.VertY.size())});
    for (int k = 0; k < n; ++k) {
        const double a = g.Inizio + k * g.Passo;
        const float xe = xn + static_cast<float>(LunghezzaRaggio * std::cos(a));
        const float ye = yn + static_cast<float>(LunghezzaRaggio * std::sin(a));
        for (int j = 0; j < nv; ++j) {
            const size_t i0 = static_cast<size_t>(j == 0 ? nv - 1 : j - 1), i1 = static_cast<size_t>(j);
            float xs = 0, ys = 0, xj, yj;
            int codice = IntParallele;
            IntersezioneSegmenti(xn, yn, xe, ye, r.VertX[i0], r.VertY[i0], r.VertX[i1], r.VertY[i1], xs, ys, codice,
                                 xj, yj);
            if (codice != IntIncrocio && codice != IntEstremoSuSegmento) continue;
            ListelloPosato l{xs, ys, xs, ys, {}};
            // Studs cut off from their column by an opening carry nothing to it: the rail starts
            // at the column's face, and the stretch from there to its first stud is on the slab.
            Punto faccia{xs, ys};
            const double ux = std::cos(a), uy = std::sin(a);
            const bool daFaccia =
                UscitaImpronta(impronta, xn, yn, ux, uy, std::hypot(static_cast<double>(xs) - xn, static_cast<double>(ys) - yn), faccia);
            for (int i = 0; i < r.PioliListello; ++i) {
                float x = 0, y = 0;
                PuntoADistanza(xs, ys, xe, ye, x, y, static_cast<float>(i) * s);
                // A rail is one strip cast in the slab: it spans no edge and no opening, however
                // narrow, and ends at its last stud before the first place it would leave the slab.
                const bool posato = i > 0   ? soletta.ContieneTratto(l.XF, l.YF, x, y)
                                    : daFaccia ? soletta.ContieneTratto(faccia.X, faccia.Y, x, y)
                                               : soletta.Contiene(x, y);
                if (!posato) break;
                l.XF = x, l.YF = y;
                l.Pioli.push_back({x, y});
            }
            if (!l.Pioli.empty()) g.Listelli.push_back(std::move(l));
            break;
        }
    }
}

}  // namespace

float PassoPioliPunzonamento(const DatiProgetto& p) { return ArrotondaGiuMezzo(0.75f * (p.Spessore - p.Copriferro)); }

double AmpiezzaTratto(double aI, double aF) {
    double ampiezza = aI - aF;
    if (ampiezza < 0) ampiezza += DuePi;
    return ampiezza;
}

int ListelliTratto(int numListelli, double ampiezza) {
    const double v = numListelli * ampiezza / 6.283185;
    return std::fabs(v) < 1e9 ? static_cast<int>(std::nearbyint(v)) : 0;
}

bool PunzonamentoConPioli(const Punzonamento& r) {
    return r.TipoPunz == 0 && r.StatoPunz >= 2 && r.PioliListello > 0 && r.NumListelli > 0;
}

bool PunzonamentoRichiesto(const Punzonamento& r) {
    return PunzonamentoConPioli(r) || (r.TipoPunz == 0 && r.StatoPunz >= 2 && Centesimi(r.AreaTotPioli) > 0);
}

bool PosizionePunzonamento(const Modello& m, int k, Punto& q) {
    const ModelloAnalisi& a = m.Analisi;
    const GeometriaSoletta& g = m.Soletta;
    if (!Dentro(k, a.NumPunzonamenti, a.Punzonamenti.size())) return false;
    const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
    if (r.IndicePilastro == -1) {
        if (!Dentro(r.IndiceNodo, a.NumNodi, a.Nodi.size())) return false;
        const Nodo& n = a.Nodi[static_cast<size_t>(r.IndiceNodo)];
        q = {n.X, n.Y};
        return true;
    }
    if (!Dentro(r.IndicePilastro, g.NumPilastri, g.Pilastri.size())) return false;
    const Pilastro& c = g.Pilastri[static_cast<size_t>(r.IndicePilastro)];
    q = {c.X, c.Y};
    return true;
}

bool PunzonamentoSullaSoletta(const Modello& m, int k) {
    Punto q;
    if (!PosizionePunzonamento(m, k, q)) return false;
    const GeometriaSoletta& g = m.Soletta;
    const int n = std::min(g.NumVertContorno, static_cast<int>(g.Contorno.size()));
    if (n < 3) return true;
    if (!PuntoSulPoligono({g.Contorno.begin(), g.Contorno.begin() + n}, q.X, q.Y, TolleranzaBordo)) return false;
    // A column standing in an opening has no slab about it.
    return !PuntoInUnForo(m, q.X, q.Y);
}

bool PunzonamentoInUnForo(const Modello& m, int k) {
    Punto q;
    return PosizionePunzonamento(m, k, q) && PuntoInUnForo(m, q.X, q.Y);
}

std::string NomePunzonamento(const Modello& m, int k) {
    Punto q;
    if (!PosizionePunzonamento(m, k, q)) return {};
    const ModelloAnalisi& a = m.Analisi;
    const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
    return r.IndicePilastro == -1
               ? "N" + std::to_string(a.Nodi[static_cast<size_t>(r.IndiceNodo)].Numero)
               : "P" + std::to_string(m.Soletta.Pilastri[static_cast<size_t>(r.IndicePilastro)].Numero);
}

std::vector<GruppoListelli> ListelliPunzonamento(const Modello& m, int k) {
    std::vector<GruppoListelli> gruppi;
    const ModelloAnalisi& a = m.Analisi;
    if (!Dentro(k, a.NumPunzonamenti, a.Punzonamenti.size())) return gruppi;
    const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
    if (!PunzonamentoConPioli(r) || !PunzonamentoSullaSoletta(m, k)) return gruppi;
    const Punto centro = CentroListelli(a, r);

    std::vector<std::pair<GruppoListelli, int>> posti;
    if (r.NumTratti > 0) {
        for (const Tratto& t : TrattiRecord(r, centro)) {
            const int n = t.Listelli;
            if (n <= 1) continue;
            GruppoListelli gr;
            gr.Inizio = t.Fine;
            gr.Passo = t.Ampiezza / (n - 1);
            const double area = r.AreaTotPioli / (static_cast<double>(n) * r.PioliListello);
            gr.Diametro = DiametroDaArea(static_cast<float>(area), Imp.DiamPioli);
            posti.push_back({std::move(gr), n});
        }
    } else {
        GruppoListelli gr;
        gr.Passo = DuePi / r.NumListelli;
        gr.Diametro = DiametroDaArea(r.AreaPiolo, Imp.DiamPioli);
        posti.push_back({std::move(gr), r.NumListelli});
    }
    const float s = PassoPioliPunzonamento(m.Progetto);
    const SolettaPronta soletta(m);
    const ImprontaPunz impronta = ImprontaRecord(m, k);
    for (auto& [gr, n] : posti) {
        PosaListelli(r, centro.X, centro.Y, s, n, soletta, impronta, gr);
        gruppi.push_back(std::move(gr));
    }
    return gruppi;
}

std::vector<std::pair<int, int>> ListelliPerPioli(const GruppoListelli& g) {
    std::map<int, int, std::greater<int>> conta;
    for (const ListelloPosato& l : g.Listelli) ++conta[static_cast<int>(l.Pioli.size())];
    return {conta.begin(), conta.end()};
}

bool CarenzaPunzonamento(const Modello& m, int k, const std::vector<GruppoListelli>& gruppi,
                         PunzonamentoCarente& c) {
    // A record beyond the outline or in an opening is off the slab, named as such, not as short
    // of studs; one whose column or node is not in the model is neither.
    if (!PunzonamentoSullaSoletta(m, k)) return false;
    const Punzonamento& r = m.Analisi.Punzonamenti[static_cast<size_t>(k)];
    if (r.TipoPunz != 0 || r.StatoPunz < 2) return false;
    double area = 0;
    for (const GruppoListelli& gr : gruppi)
        for (const ListelloPosato& l : gr.Listelli)
            area += static_cast<double>(AreaBarra(gr.Diametro)) * static_cast<double>(l.Pioli.size());
    // Short by what it lacks, as the two areas are written: studs left off the slab that
    // thicker bars make up for leave nothing missing.
    if (Centesimi(static_cast<float>(area)) >= Centesimi(r.AreaTotPioli)) return false;
    c.Record = k;
    c.Nome = NomePunzonamento(m, k);
    c.Richiesta = r.AreaTotPioli;
    c.Posata = static_cast<float>(area);
    return true;
}

std::vector<PunzonamentoCarente> PunzonamentiCarenti(const Modello& m) {
    std::vector<PunzonamentoCarente> carenti;
    const int num = std::min(m.Analisi.NumPunzonamenti, static_cast<int>(m.Analisi.Punzonamenti.size()));
    for (int k = 0; k < num; ++k) {
        PunzonamentoCarente c;
        if (CarenzaPunzonamento(m, k, ListelliPunzonamento(m, k), c)) carenti.push_back(std::move(c));
    }
    return carenti;
}

}  // namespace vilmor
