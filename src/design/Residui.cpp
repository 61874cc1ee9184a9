#include "design/Residui.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/Geometria.h"
#include "base/GrigliaPunti.h"
#include "design/ArmaturaZona.h"
#include "design/PuntoInPoligono.h"

namespace vilmor {

namespace {

// What one zone adds: a along its bars (cm2/m), t to the shear (cm2/m2). A curb counts its
// legs and its width as its strip lays them (ArmaturaZona.h), as the report charges them; a stud
// zone without a stud on the slab adds nothing. A spacing or width that is not positive makes
// that term contribute nothing, never inf or NaN.
struct Apporto {
    bool HaA = false, HaT = false;
    float a = 0, t = 0;
};

Apporto ApportoZona(const Zona& z, const ArmaturaZona& arm) {
    Apporto r;
    switch (z.Tipo) {
        case 2: {
            const float bracci = static_cast<float>(arm.Bracci), larghezza = arm.Larghezza;
            if (z.Passo > 0 && larghezza + z.Copriferro > 0) {
                r.HaT = true;
                r.t = AreaBarra(z.Diametro) * (bracci * 100 / z.Passo) * 100 / (larghezza + z.Copriferro);
            }
            if (arm.Bracci > 1 && larghezza > 0) {
                float s = larghezza / (bracci - 1);
                r.HaA = true;
                r.a = AreaBarra(z.Diametro2) * 100 / s;
            }
            break;
        }
        case 3:
            if (arm.Pioli > 0 && z.Passo > 0 && z.Passo2 > 0) {
                r.HaT = true;
                r.t = AreaBarra(z.Diametro) * (100 / z.Passo) * (100 / z.Passo2);
            }
            break;
        default:
            if (z.Passo > 0) {
                r.HaA = true;
                r.a = AreaBarra(z.Diametro) * 100 / z.Passo;
            }
            break;
    }
    return r;
}

}  // namespace

namespace {
// The outline and the openings as numbers, to tell whether they are still those of a pass.
std::vector<float> ChiaveSoletta(const GeometriaSoletta& g) {
    std::vector<float> k;
    k.reserve(g.Contorno.size() * 2 + g.XFori.size() * 2 + g.NumVertForo.size() * 2 + 2);
    k.push_back(static_cast<float>(g.NumVertContorno));
    for (const Punto& p : g.Contorno) k.push_back(p.X), k.push_back(p.Y);
    k.push_back(static_cast<float>(g.NumFori));
    for (int v : g.NumVertForo) k.push_back(static_cast<float>(v));
    for (int v : g.InizioForo) k.push_back(static_cast<float>(v));
    k.insert(k.end(), g.XFori.begin(), g.XFori.end());
    k.insert(k.end(), g.YFori.begin(), g.YFori.end());
    return k;
}
}  // namespace

void DetraiArmatureNodi(int Escludi, Modello& m) {
    auto& nodi = m.Analisi.Nodi;
    const int n = std::min(m.Analisi.NumNodi, static_cast<int>(nodi.size()));
    const auto& f = m.Diffusa;
    // The grid of the nodes serves as long as it was built over these very positions.
    GrigliaPunti& griglia = m.Analisi.GrigliaNodi;
    const bool misura = static_cast<int>(griglia.Posizioni.size()) == n;
    const Punto* posizioni = griglia.Posizioni.data();
    bool stesse = misura;
    // One pass over the nodes: on the largest slab they are more than any cache holds.
    for (int i = 0; i < n; ++i) {
        Nodo& q = nodi[i];
        q.ResSup1 = q.RichSup1 - f.AreaDiffSup1;
        q.ResSup2 = q.RichSup2 - f.AreaDiffSup2;
        q.ResInf1 = q.RichInf1 - f.AreaDiffInf1;
        q.ResInf2 = q.RichInf2 - f.AreaDiffInf2;
        q.ResTaglio = (q.RichTaglio2 + q.RichTaglio1) - f.AreaCavalletti;
        if (misura)
            stesse &= std::bit_cast<uint32_t>(q.X) == std::bit_cast<uint32_t>(posizioni[i].X) &&
                      std::bit_cast<uint32_t>(q.Y) == std::bit_cast<uint32_t>(posizioni[i].Y);
    }
    if (!stesse) griglia.Costruisci(n, [&nodi](int i) { return Punto{nodi[i].X, nodi[i].Y}; });
    // A zone's steel lies only on the slab: a node beyond an edited outline, or in an opening,
    // takes nothing from the quadrilaterals that hold it. Found for a node the first time one
    // does: -1 not yet, 0 off the slab, 1 on it.
    // What was found on an earlier pass still holds while the nodes and the slab's outlines are
    // the same: an edit and its undo on a large slab then ask no node twice.
    const SolettaPronta soletta(m);
    std::vector<float> chiave = ChiaveSoletta(m.Soletta);
    std::vector<int8_t>& sullaSoletta = m.Analisi.NodiSullaSoletta;
    if (!stesse || sullaSoletta.size() != static_cast<size_t>(n) || chiave != m.Analisi.ChiaveSullaSoletta) {
        sullaSoletta.assign(static_cast<size_t>(n), -1);
        m.Analisi.ChiaveSullaSoletta = std::move(chiave);
    }
    const int ultima = std::min(m.Zone.UltimaZona, static_cast<int>(m.Zone.Zone.size()) - 1);
    for (int k = 0; k <= ultima; ++k) {
        if (k == Escludi) continue;
        const Zona& z = m.Zone.Zone[k];
        // Steel off the slab reinforces no node.
        const ArmaturaZona arm = ArmaturaDellaZona(m, k);
        if (!arm.Presente) continue;
        const Apporto ap = ApportoZona(z, arm);
        if (!ap.HaA && !ap.HaT) continue;
        float cos1 = 0, cos2 = 0;
        if (z.Tipo == 2) {
            const auto& p = m.Progetto;
            cos1 = static_cast<float>(std::cos(static_cast<double>(z.Angolo) - p.AngoloDir1));
            cos2 = static_cast<float>(std::cos(static_cast<double>(z.Angolo) - (p.AngoloDir1 + p.AngoloDir2)));
        }
        // Only nodes near the quadrilateral can lie in it: the point test counts points within
        // 0.01 cm of a side, so a box grown by 0.1 cm loses none. The grid gives the nodes of
        // that box, each node once, so every node takes its zones in their order.
        float xmin = z.Angoli[0].X, xmax = xmin, ymin = z.Angoli[0].Y, ymax = ymin;
        for (const auto& a : z.Angoli) {
            xmin = std::min(xmin, a.X), xmax = std::max(xmax, a.X);
            ymin = std::min(ymin, a.Y), ymax = std::max(ymax, a.Y);
        }
        xmin -= 0.1f, ymin -= 0.1f, xmax += 0.1f, ymax += 0.1f;
        const QuadrilateroPronto quadrilatero(z);
        griglia.PerOgniVicino(xmin, ymin, xmax, ymax, [&](int i) {
            Nodo& q = nodi[i];
            if (q.X < xmin || q.X > xmax || q.Y < ymin || q.Y > ymax) return;
            if (!quadrilatero.Contiene(q.X, q.Y)) return;
            int8_t& sulla = sullaSoletta[static_cast<size_t>(i)];
            if (sulla < 0) sulla = soletta.Contiene(q.X, q.Y) ? 1 : 0;
            if (sulla == 0) return;
            switch (z.Tipo) {
                case 0:
                    if (!ap.HaA) break;
                    if (z.Direzione == 0) q.ResSup1 -= ap.a;
                    else q.ResSup2 -= ap.a;
                    break;
                case 1:
                    if (!ap.HaA) break;
                    if (z.Direzione == 0) q.ResInf1 -= ap.a;
                    else q.ResInf2 -= ap.a;
                    break;
                case 2:
                    if (ap.HaA) {
                        float a2 = std::fabs(ap.a * cos2), a1 = std::fabs(ap.a * cos1);
                        q.ResInf2 -= a2;
                        q.ResSup2 -= a2;
                        q.ResSup1 -= a1;
                        q.ResInf1 -= a1;
                    }
                    if (ap.HaT) q.ResTaglio -= ap.t;
                    break;
                case 3:
                    if (ap.HaT) q.ResTaglio -= ap.t;
                    break;
                default:
                    break;
            }
        });
    }
}

}  // namespace vilmor
