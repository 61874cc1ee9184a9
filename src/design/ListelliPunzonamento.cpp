#include "design/ListelliPunzonamento.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "design/PuntoInPoligono.h"
#include "model/Impostazioni.h"

namespace vilmor {

namespace {

constexpr double DuePi = 6.28318530717959;
// How far from the node a rail's direction is followed to the record's outline, cm.
constexpr float LunghezzaRaggio = 100;

bool Dentro(int i, int num, size_t dimensione) { return i >= 0 && i < num && static_cast<size_t>(i) < dimensione; }

// The rails of group g from the record's outline, the studs at spacing s from its start.
void PosaListelli(const Punzonamento& r, float xn, float yn, float s, int n, GruppoListelli& g) {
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
            for (int i = 0; i < r.PioliListello; ++i) {
                PuntoADistanza(xs, ys, xe, ye, l.XF, l.YF, static_cast<float>(i) * s);
                l.Pioli.push_back({l.XF, l.YF});
            }
            g.Listelli.push_back(std::move(l));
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

bool PunzonamentoConPioli(const Punzonamento& r) {
    return r.TipoPunz == 0 && r.StatoPunz >= 2 && r.PioliListello > 0 && r.NumListelli > 0;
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
    return PuntoSulPoligono({g.Contorno.begin(), g.Contorno.begin() + n}, q.X, q.Y, TolleranzaBordo);
}

std::vector<GruppoListelli> ListelliPunzonamento(const Modello& m, int k) {
    std::vector<GruppoListelli> gruppi;
    const ModelloAnalisi& a = m.Analisi;
    if (!Dentro(k, a.NumPunzonamenti, a.Punzonamenti.size())) return gruppi;
    const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
    if (!PunzonamentoConPioli(r) || !PunzonamentoSullaSoletta(m, k)) return gruppi;
    const bool nodo = Dentro(r.IndiceNodo, a.NumNodi, a.Nodi.size());
    // The rails run from the node, or from the record's own position without one.
    float xn = r.X, yn = r.Y;
    if (nodo) xn = a.Nodi[static_cast<size_t>(r.IndiceNodo)].X, yn = a.Nodi[static_cast<size_t>(r.IndiceNodo)].Y;

    std::vector<std::pair<GruppoListelli, int>> posti;
    if (r.NumTratti > 0) {
        const int tratti =
            std::min({r.NumTratti, static_cast<int>(r.TrattoIniz.size()), static_cast<int>(r.TrattoFine.size())});
        for (int t = 0; t < tratti; ++t) {
            const Punto& pi = r.TrattoIniz[static_cast<size_t>(t)];
            const Punto& pf = r.TrattoFine[static_cast<size_t>(t)];
            const double aF = AngoloRadianti(xn, yn, pf.X, pf.Y);
            const double ampiezza = AmpiezzaTratto(AngoloRadianti(xn, yn, pi.X, pi.Y), aF);
            const double v = r.NumListelli * ampiezza / 6.283185;
            const int n = std::fabs(v) < 1e9 ? static_cast<int>(std::nearbyint(v)) : 0;
            if (n <= 1) continue;
            GruppoListelli gr;
            gr.Inizio = aF;
            gr.Passo = ampiezza / (n - 1);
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
    for (auto& [gr, n] : posti) {
        PosaListelli(r, xn, yn, s, n, gr);
        gruppi.push_back(std::move(gr));
    }
    return gruppi;
}

}  // namespace vilmor
