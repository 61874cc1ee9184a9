// The stud rails of the punching records as they are laid: the one lay-out that the punching
// view draws and the quantities report charges, rail for rail and stud for stud.
#pragma once

#include <string>
#include <utility>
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
    // The rails laid: one for each direction that meets a side of the record's outline and has
    // its first stud on the slab.
    std::vector<ListelloPosato> Listelli;
};

// The spacing of the studs along a rail, cm: three quarters of the effective depth, rounded down
// to a half centimetre.
float PassoPioliPunzonamento(const DatiProgetto& p);

// The angle of a stretch seen from the node: from the direction aF of its last vertex
// counter-clockwise to the direction aI of its first (radians, in [0, 2 pi)); a stretch of a
// single vertex sweeps none.
double AmpiezzaTratto(double aI, double aF);

// The rails over a stretch sweeping `ampiezza` radians of a record with `numListelli` rails on
// its whole perimeter: in proportion, to the nearest whole number, halves to even.
int ListelliTratto(int numListelli, double ampiezza);

// Whether the record has radial rails of studs to lay: TipoPunz 0, StatoPunz 2 or more, rails
// and studs on them.
bool PunzonamentoConPioli(const Punzonamento& r);
// Whether the record asks radial studs: it has rails to lay, or TipoPunz 0, StatoPunz 2 or more
// and an area of at least 0.01 cm2, whatever its counts of rails and studs.
bool PunzonamentoRichiesto(const Punzonamento& r);

// Where punching record k stands: its column's centre, or its node for a record without column;
// false when that column or node is not in the model.
bool PosizionePunzonamento(const Modello& m, int k, Punto& q);
// Whether record k stands on the slab as it now is: inside its outline or on its edge (within
// TolleranzaBordo, design/PuntoInPoligono.h), and not inside an opening (its edge counts as the
// slab's). A slab without outline holds every record.
bool PunzonamentoSullaSoletta(const Modello& m, int k);
// Whether record k stands inside an opening of the slab (not on its edge).
bool PunzonamentoInUnForo(const Modello& m, int k);
// The name of record k as every output gives it: "P3" for a column's record, "N19" for a node's
// (its number); "" when its column or node is not in the model.
std::string NomePunzonamento(const Modello& m, int k);

// The groups of rails of punching record k. None for a record without rails to lay
// (PunzonamentoConPioli), for one whose column (or node, without column) is not in the model,
// and for one that does not stand on the slab: its steel is neither drawn nor charged.
// With stretches, one group for each stretch that takes two rails or more (ListelliTratto),
// from the direction of its last vertex on, the studs of the area shared among them; else
// NumListelli rails over the whole turn from direction 0, the studs of AreaPiolo. Only the studs
// on the slab (design/PuntoInPoligono.h, SolettaPronta) are laid, and a rail never leaves it:
// it ends at its last stud before the first point where it would cross the outline or enter an
// opening, however narrow; a rail whose first stud is off the slab is not laid.
std::vector<GruppoListelli> ListelliPunzonamento(const Modello& m, int k);

// The rails of a group by their studs: (studs a rail, rails) for each count met, the most studs
// first.
std::vector<std::pair<int, int>> ListelliPerPioli(const GruppoListelli& g);

// A record that does not get the area of studs it asks.
struct PunzonamentoCarente {
    int Record = 0;
    std::string Nome;         // "P3" for a column's record, "N19" for a node's (its number)
    float Richiesta = 0;      // AreaTotPioli, cm2
    float Posata = 0;         // the studs laid, cm2
};
// Whether record k, radial (TipoPunz 0) with StatoPunz 2 or more and standing on the slab
// (PunzonamentoSullaSoletta), gets from the groups ListelliPunzonamento lays for it less area
// than it asks, the two rounded to 0.01 cm2 as they are written: none laid at all, whatever its
// counts of rails and studs, or studs left off the slab that the bars laid do not make up for;
// `c` then describes it. A record asking no area is never short; one whose column or node is
// not in the model, beyond the outline or in an opening (off the slab, named as such) names
// nothing.
bool CarenzaPunzonamento(const Modello& m, int k, const std::vector<GruppoListelli>& gruppi,
                         PunzonamentoCarente& c);
// Every such record, in record order.
std::vector<PunzonamentoCarente> PunzonamentiCarenti(const Modello& m);

}  // namespace vilmor
