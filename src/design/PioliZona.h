// The studs of a stud zone (kind 3): rows across the zone's bar direction at `Passo2`, centred
// in the outline's height, and along each row at `Passo`, centred in each stretch inside the
// outline. One grid for the plan, the count stored with the zone and the schedule.
#pragma once

#include <vector>

#include "design/TrattoPianta.h"
#include "model/definizioni.h"

namespace vilmor {

// The stud centres of a zone with outline V (vertices 0 .. n - 1) in the frame of the zone's bar
// direction (x along it) about the point o (design/DirezioniZona.h). None when a spacing is not a
// positive number, the outline has fewer than three vertices, or the grid is too dense to be a
// layout.
std::vector<Punto> PioliInFrame(const DatiProgetto& pr, const Zona& zona, const std::vector<Punto>& V, int n,
                                const Punto& o);

// The studs of zone z that lie on the slab as it now is (design/PosaZone.h), on the zone's own
// grid, in its frame about the slab's point of lay-out (PuntoDiPosa); none for no such zone.
std::vector<Punto> PioliPosati(const Modello& m, int z);

// A stud in plan, moved by the drawing's shift, with the arms of its cross: half-length
// `braccio` along and across the zone's bars.
struct PioloPianta {
    Punto Centro;
    TrattoPianta Lungo, Traverso;
};
// The studs of zone z on the slab (PioliPosati) in plan, moved by (dx, dy).
std::vector<PioloPianta> PioliInPianta(const Modello& m, int z, float braccio, float dx = 0, float dy = 0);

// How many studs zone z of m has on the slab (0 for no such zone).
int NumeroPioli(const Modello& m, int z);

// Every stud zone of m gets its count in `NumBracci`.
void ContaPioliZone(Modello& m);

}  // namespace vilmor
