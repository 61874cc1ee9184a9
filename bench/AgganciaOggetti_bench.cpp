// One object-snap hover in a dimension mode on the large slab (300 zones, some at 5 cm, among
// them 100 curbs along the sides; 200 columns), against a plain loop over the same candidate
// points, precomputed, with the same 4-pixel test: within 3x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SolettaGrande.h"
#include "VideoMuto.h"
#include "app/AgganciaOggetti.h"
#include "design/PosaZone.h"
#include "model/Resource.h"
#include "model/Vista.h"

using namespace vilmor;

namespace {

struct Banco {
    bench::VideoMuto video;
    SuperficieVideo* vecchio = Piatt.Ctrl_Vid;
    StatoVista vista = Vista;
    StratiDisegno strati = Strati;
    Modello m = bench::SolettaGrande();
    Banco() {
        Piatt.Ctrl_Vid = &video;
        Strati.OsnapQuote.fill(1);
        Strati.VisLayerVideo.fill(1);
        Vista.FinestraVista = {0, 4000, 0, 6400};
        Vista.Scala = 0.25f;
        Vista.AltezzaVideo = 1000;
        Vista.CodiceVista = 6;
        GeometriaSoletta& g = m.Soletta;
        for (int i = 0; i < 200; ++i) {
            Pilastro p;
            p.NumVertici = 4;
            p.X = 150.0f + 300 * (i % 20), p.Y = 200.0f + 400 * (i / 20);
            p.VX = {p.X - 15, p.X + 15, p.X + 15, p.X - 15};
            p.VY = {p.Y - 15, p.Y - 15, p.Y + 15, p.Y + 15};
            g.Pilastri.push_back(p);
        }
        g.NumPilastri = 200;
        // 300 zones, every tenth at 5 cm: face zones on a grid, and every third a curb, 30 cm
        // wide at 3 cm of cover, 25 along each side of the outline, so that each is laid on the
        // slab and offers its bar ends.
        ZoneArmatura& za = m.Zone;
        for (int i = 0; i < 300; ++i) {
            Zona z;
            z.Tipo = i % 3 == 0 ? 2 : 0;
            z.Passo = i % 10 == 0 ? 5.0f : 20.0f;
            z.UltVertice = 3;
            std::vector<Punto> v;
            if (z.Tipo == 2) {
                const int c = i / 3, lato = c % 4;
                const float t = 50.0f + 155 * static_cast<float>(c / 4), u = t + 150;
                z.PoligonoCordolo = -1, z.LatoCordolo = lato, z.Copriferro = 3, z.Passo2 = 30;
                // S, S', E', E along side `lato` of the clockwise outline (0,0) (0,4000) (6000,4000) (6000,0).
                switch (lato) {
                    case 0: v = {{3, t}, {33, t}, {33, u}, {3, u}}; break;
                    case 1: v = {{t, 3997}, {t, 3967}, {u, 3967}, {u, 3997}}; break;
                    case 2: v = {{5997, 4000 - t}, {5967, 4000 - t}, {5967, 4000 - u}, {5997, 4000 - u}}; break;
                    default: v = {{6000 - t, 3}, {6000 - t, 33}, {6000 - u, 33}, {6000 - u, 3}}; break;
                }
            } else {
                const float x = 100.0f + 190 * (i % 30), y = 100.0f + 390 * (i / 30);
                v = {{x, y}, {x, y + 200}, {x + 150, y + 200}, {x + 150, y}};
            }
            float x0 = v[0].X, y0 = v[0].Y, x1 = x0, y1 = y0;
            for (const Punto& p : v) x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
            z.XMin1 = x0, z.YMin1 = y0, z.XMax1 = x1, z.YMax1 = y1;
            za.Zone.push_back(z);
            za.VerticiZone[static_cast<size_t>(i)] = v;
        }
        za.UltimaZona = 299;
    }
    ~Banco() {
        Piatt.Ctrl_Vid = vecchio;
        Vista = vista;
        Strati = strati;
    }
};

// Over empty space: every candidate is looked at.
constexpr float X = 3.3f, Y = 2.2f;

void OsnapPassaggio(benchmark::State& s) {
    Banco b;
    for (auto _ : s) AgganciaOggetti(b.m, X, Y, 0, 0);
    s.counters["candidati"] = static_cast<double>(CandidatiAggancio(b.m, 0).size());
    int cordoli = 0;
    for (int z = 0; z <= b.m.Zone.UltimaZona; ++z)
        cordoli += b.m.Zone.Zone[static_cast<size_t>(z)].Tipo == 2 && SullaSoletta(b.m, z);
    s.counters["cordoli"] = cordoli;
}
BENCHMARK(OsnapPassaggio)->Unit(benchmark::kMicrosecond);

void OsnapCicloNudo(benchmark::State& s) {
    Banco b;
    const auto c = CandidatiAggancio(b.m, 0);
    for (auto _ : s) {
        bool trovato = false;
        for (const auto& k : c)
            if (std::fabs(X - XSchermo(k.X)) < 4 && std::fabs(Y - YSchermo(k.Y)) < 4) {
                trovato = true;
                break;
            }
        benchmark::DoNotOptimize(trovato);
    }
}
BENCHMARK(OsnapCicloNudo)->Unit(benchmark::kMicrosecond);

}  // namespace
