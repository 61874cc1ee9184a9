// Small slabs with punching records for the punching map and view: 1000 x 600 cm at the
// origin (or with its lower left corner at (x0, y0)), thickness 25, cover 5, shown whole on a
// 1000 x 600 pixel picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/ContorniArmatura.h"
#include "design/ContorniPunzonamento.h"
#include "design/ListelliPunzonamento.h"
#include "design/PerimetriPunzonamento.h"
#include "model/Poligoni.h"
#include "model/definizioni.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

namespace vilmor::prova {

inline Modello SolettaPunz(float x0 = 0, float y0 = 0) {
    Modello m;
    m.Progetto.Spessore = 25;
    m.Progetto.Copriferro = 5;
    m.Soletta.Contorno = {{x0, y0}, {x0, y0 + 600}, {x0 + 1000, y0 + 600}, {x0 + 1000, y0}, {x0, y0}};
    m.Soletta.NumVertContorno = 4;
    CalcolaPerimetroEsterno(m);
    return m;
}

inline void FinestraIntera() {
    Vista.FinestraVista = {0, 600, 0, 1000};
    Vista.Scala = 1;
    Vista.AltezzaVideo = 600;
}

// The recording globals and platform, the slab shown whole.
struct BancoPunz {
    GlobaliProva stato;
    PiattaformaProva p;
    BancoPunz() { FinestraIntera(); }
};

// A round column (one vertex: its radius) or a polygon column; returns its index.
inline int AggiungiPilastro(Modello& m, int numero, float x, float y, std::vector<float> vx,
                            std::vector<float> vy = {}) {
    Pilastro c;
    c.Numero = numero;
    c.X = x, c.Y = y;
    c.NumVertici = static_cast<int>(vx.size());
    if (c.NumVertici == 1) {
        c.XMin = x - vx[0], c.XMax = x + vx[0], c.YMin = y - vx[0], c.YMax = y + vx[0];
    } else if (!vx.empty()) {
        c.XMin = c.XMax = vx[0], c.YMin = c.YMax = vy[0];
        for (size_t i = 0; i < vx.size(); ++i) {
            c.XMin = std::min(c.XMin, vx[i]), c.XMax = std::max(c.XMax, vx[i]);
            c.YMin = std::min(c.YMin, vy[i]), c.YMax = std::max(c.YMax, vy[i]);
        }
    }
    c.VX = std::move(vx);
    c.VY = std::move(vy);
    m.Soletta.Pilastri.push_back(c);
    return m.Soletta.NumPilastri++;
}

// An opening of the slab, its vertices in order.
inline void AggiungiForo(Modello& m, const std::vector<Punto>& foro) {
    GeometriaSoletta& g = m.Soletta;
    for (size_t k = 0; k < foro.size(); ++k) AggiungiVerticePoli(g, g.NumFori, static_cast<int>(k), foro[k].X, foro[k].Y);
    g.NumVertForo[static_cast<size_t>(g.NumFori++)] = static_cast<int>(foro.size());
}

// The control perimeter of the record centred at (x, y) cut to one stretch 50 cm out, from 0.18
// of a turn back to direction 0: too short for two of its 8 rails.
inline void TrattoCorto(Punzonamento& t, float x, float y) {
    const double aI = 0.18 * 6.28318530717959;
    t.NumTratti = 1;
    t.TrattoIniz[0] = {x + 50 * static_cast<float>(std::cos(aI)), y + 50 * static_cast<float>(std::sin(aI))};
    t.TrattoFine[0] = {x + 50, y};
}

// The studs laid for record k.
inline int PioliPosati(const Modello& m, int k) {
    int n = 0;
    for (const GruppoListelli& gr : ListelliPunzonamento(m, k))
        for (const ListelloPosato& l : gr.Listelli) n += static_cast<int>(l.Pioli.size());
    return n;
}

// The area of the 32 studs of a whole ring of AggiungiRecord's (8 rails of 4) at the settings'
// smallest stud diameter, 12 mm: a record asking it is short by any stud left off the slab.
inline constexpr float AreaAnelloIntero = 36.19f;

// A radial record at its own node; the column is -1 for none.
inline Punzonamento& AggiungiRecord(Modello& m, float x, float y, int stato, float area, int pilastro = -1) {
    Nodo n;
    n.X = x, n.Y = y;
    m.Analisi.Nodi.push_back(n);
    Punzonamento r;
    r.X = x, r.Y = y;
    r.IndiceNodo = m.Analisi.NumNodi++;
    r.IndicePilastro = pilastro;
    r.StatoPunz = stato;
    r.AreaTotPioli = area;
    r.CoeffPerimetro = 1.5f;
    r.NumListelli = 8;
    r.PioliListello = 4;
    m.Analisi.Punzonamenti.push_back(r);
    return m.Analisi.Punzonamenti[static_cast<size_t>(m.Analisi.NumPunzonamenti++)];
}

// The outlines and stretches a load gives the records.
inline void Completa(Modello& m) {
    CalcContorniPunz(m);
    VerificaPerimetriPunzonamento(m);
}

// An opening x 600 .. 800, y 200 .. 400; column 1 beyond the outline at (1100, 300) and column 2
// in the opening at (700, 300), each with a record that could not be checked.
inline void PilastriFuoriENelForo(Modello& m) {
    AggiungiForo(m, {{600, 200}, {600, 400}, {800, 400}, {800, 200}});
    AggiungiPilastro(m, 1, 1100, 300, {20});
    AggiungiPilastro(m, 2, 700, 300, {20});
    AggiungiRecord(m, 1100, 300, -1, 0, 0);
    AggiungiRecord(m, 700, 300, -1, 0, 1);
}

}  // namespace vilmor::prova
