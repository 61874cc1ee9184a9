// The stud rails of the punching records as they are laid: the one lay-out that the punching
// view draws and the quantities report charges, rail for rail and stud for stud.
#pragma once

#include <vector>

#include "model/definizioni.h"

namespace vilmor {

// One rail: from its start on the record's outline to its last stud, and its studs (the first on
// the outline, the others at the slab's stud spacing towards the rail's far end).
struct ListelloPosato {
    float XS = 0, YS = 0, XF = 0, YF = 0;
    std::vector<Punto> Pioli;
};

// The rails over one stretch of a record's control perimeter, or over the whole of it.
struct GruppoListelli {
    double Inizio = 0, Passo = 0;  // direction of the first rail and step between rails, radians
    int Diametro = 0;              // of the studs, mm
    // The rails laid: one for each direction that meets a side of the record's outline.
    std::vector<ListelloPosato> Listelli;
};

// The spacing of the studs along a rail, cm: three quarters of the effective depth, rounded down
// to a half centimetre.
float PassoPioliPunzonamento(const DatiProgetto& p);

// The angle of a stretch seen from the node: from the direction aF of its last vertex
// counter-clockwise to the direction aI of its first (radians, in [0, 2 pi)); a stretch of a
// single vertex sweeps none.
double AmpiezzaTratto(double aI, double aF);

// Whether the record has radial rails of studs to lay: TipoPunz 0, StatoPunz 2 or more, rails
// and studs on them.
bool PunzonamentoConPioli(const Punzonamento& r);

// Where punching record k stands: its column's centre, or its node for a record without column;
// false when that column or node is not in the model.
bool PosizionePunzonamento(const Modello& m, int k, Punto& q);
// Whether record k stands on the slab as it now is: inside its outline or on its edge (within
// TolleranzaBordo, design/PuntoInPoligono.h). A slab without outline holds every record.
bool PunzonamentoSullaSoletta(const Modello& m, int k);

// The groups of rails of punching record k. None for a record without rails to lay
// (PunzonamentoConPioli), for one whose column (or node, without column) is not in the model,
// and for one that does not stand on the slab: its steel is neither drawn nor charged.
// With stretches, one group for each stretch that takes two rails or more: NumListelli in
// proportion to the angle the stretch sweeps (halves to even), from the direction of its last
// vertex on, the studs of the area shared among them; else NumListelli rails over the whole turn
// from direction 0, the studs of AreaPiolo.
std::vector<GruppoListelli> ListelliPunzonamento(const Modello& m, int k);

}  // namespace vilmor
