// The large slab of the bar-layout benchmarks: 60 m x 40 m with 20 openings of 60 x 60 cm,
// directions at 90 degrees and diffuse spacings of 10 cm (diameter 12) on both faces.
#pragma once

#include <algorithm>
#include <random>

#include "design/ContorniArmatura.h"
#include "model/Estensioni.h"
#include "model/Impostazioni.h"
#include "model/ModMateriali.h"
#include "model/Poligoni.h"
#include "model/definizioni.h"

namespace vilmor::bench {

// Direction 1 at `gradi` degrees from the x axis (0 by default), direction 2 at 90 from it.
inline Modello SolettaGrande(float gradi = 0) {
    SettaAcciaio(4);
    SettaCls(4);
    Imp = Impostazioni{};
    Modello m;
    GeometriaSoletta& g = m.Soletta;
    g.Contorno = {{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}, {0, 0}};
    g.NumVertContorno = 4;
    int f = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j, ++f) {
            float x = 600 + 1000.0f * i, y = 400 + 900.0f * j;
            const float v[4][2] = {{x, y}, {x + 60, y}, {x + 60, y + 60}, {x, y + 60}};
            for (int k = 0; k < 4; ++k) AggiungiVerticePoli(g, f, k, v[k][0], v[k][1]);
            g.NumVertForo[f] = 4;
        }
    g.NumFori = f;
    m.Progetto.Spessore = 26;
    m.Progetto.Copriferro = 3;
    m.Progetto.AngoloDir1Gradi = gradi;
    m.Progetto.AngoloDir1 = static_cast<float>(gradi * 3.14159265358979 / 180);
    m.Progetto.AngoloDir2 = static_cast<float>(3.14159265358979 / 2);
    m.Progetto.AngoloDir2Gradi = 90;
    CalcolaDirezioni(m);
    CalcolaContornoArmatura(m);
    MagliaDiffusa& d = m.Diffusa;
    d.DiamDiffSup1 = d.DiamDiffSup2 = d.DiamDiffInf1 = d.DiamDiffInf2 = 12;
    d.PassoDiffSup1 = d.PassoDiffSup2 = d.PassoDiffInf1 = d.PassoDiffInf2 = 10;
    return m;
}

// n analysis nodes on a grid of 400 columns, dx by dy cm apart, each needing `richiesta` in the
// four face layers.
inline void NodiInGriglia(Modello& m, int n, float dx, float dy, float richiesta) {
    for (int i = 0; i < n; ++i) {
        Nodo q;
        q.Numero = i + 1;
        q.X = static_cast<float>(i % 400) * dx;
        q.Y = static_cast<float>(i / 400) * dy;
        q.RichSup1 = q.RichInf1 = q.RichSup2 = q.RichInf2 = richiesta;
        m.Analisi.Nodi.push_back(q);
    }
    m.Analisi.NumNodi = static_cast<int>(m.Analisi.Nodi.size());
}

// The slab of the editing benchmarks: the large slab with 100,000 nodes 15 x 16 cm apart,
// requirements of 2 to 12 cm2/m, and 300 zones of 1 to 4 m a side, upper and lower face, both
// directions, in turn; direction 1 at `gradi` degrees.
inline Modello Soletta300Zone(float gradi = 0) {
    Modello m = SolettaGrande(gradi);
    NodiInGriglia(m, 100000, 15, 16, 6);
    std::mt19937 g(5);
    std::uniform_real_distribution<float> richiesta(2, 12);
    for (Nodo& n : m.Analisi.Nodi) n.RichSup1 = richiesta(g), n.RichSup2 = richiesta(g), n.RichInf1 = richiesta(g), n.RichInf2 = richiesta(g);
    std::uniform_real_distribution<float> x(100, 5500), y(100, 3500), lato(100, 400);
    for (int k = 0; k < 300; ++k) {
        Zona z;
        const float x0 = x(g), y0 = y(g), w = lato(g), h = lato(g);
        z.Tipo = k % 2, z.Direzione = (k / 2) % 2;
        z.Diametro = 12, z.Passo = 20;
        z.XMin = x0, z.YMin = y0, z.XMax = x0 + w, z.YMax = y0 + h;
        z.Angoli = {Punto{x0, y0 + h}, Punto{x0 + w, y0 + h}, Punto{x0 + w, y0}, Punto{x0, y0}};
        m.Zone.Zone.push_back(z);
        m.Zone.VerticiZone[static_cast<size_t>(k)] = {z.Angoli.begin(), z.Angoli.end()};
    }
    m.Zone.UltimaZona = 299;
    return m;
}

// Columns every 5 m across the large slab, all hatched: 40 x 40 cm squares, 30 x 60 cm
// rectangles and L-shapes of six vertices, in turn.
inline void PilastriInGriglia(Modello& m) {
    GeometriaSoletta& g = m.Soletta;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 7; ++j) {
            Pilastro c;
            c.Numero = g.NumPilastri + 1;
            c.Tratteggio = 1;
            c.X = 500.0f * static_cast<float>(i + 1) + 20;
            c.Y = 500.0f * static_cast<float>(j + 1) + 20;
            const float x = c.X, y = c.Y;
            switch ((i + j) % 3) {
                case 0: c.VX = {x - 20, x + 20, x + 20, x - 20}, c.VY = {y + 20, y + 20, y - 20, y - 20}; break;
                case 1: c.VX = {x - 15, x + 15, x + 15, x - 15}, c.VY = {y + 30, y + 30, y - 30, y - 30}; break;
                default:
                    c.VX = {x - 30, x, x, x + 30, x + 30, x - 30};
                    c.VY = {y + 30, y + 30, y, y, y - 30, y - 30};
            }
            c.NumVertici = static_cast<int>(c.VX.size());
            c.XMin = *std::min_element(c.VX.begin(), c.VX.end()), c.XMax = *std::max_element(c.VX.begin(), c.VX.end());
            c.YMin = *std::min_element(c.VY.begin(), c.VY.end()), c.YMax = *std::max_element(c.VY.begin(), c.VY.end());
            g.Pilastri.push_back(c);
            ++g.NumPilastri;
        }
}

}  // namespace vilmor::bench
