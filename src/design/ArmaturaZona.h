// The steel of a zone as every figure counts it. The node residuals, the quantities report, the
// sections, the information panel and the plan all take a zone's legs, strip and studs from
// here, so that what is shown, printed, drawn and charged is one steel: the zone as laid on the
// slab as it now is (design/PosaZone.h), whatever the numbers stored with it say.
#pragma once

#include "design/PosaZone.h"
#include "model/definizioni.h"

namespace vilmor {

struct ArmaturaZona {
    ZonaPosata Posa;        // where its steel lies
    bool Presente = false;  // it has steel on the slab: a zone with none reinforces nothing
    // A curb: the legs counted (any stored count up to two is two, more is four), and its strip as
    // laid: its length along its side (corner 0 to corner 3), its width across the slab, which the
    // stirrups span, and their positions along it.
    int Bracci = 0;
    float Lunghezza = 0;
    float Larghezza = 0;
    int Posizioni = 0;
    // The stored width (`Passo2`) disagrees with the strip's: the strip's is counted.
    bool LarghezzaDiversa = false;
    // A stud zone: its studs on the slab.
    int Pioli = 0;
};

// Zone z of m as laid on its slab; nothing present for an index outside the table.
ArmaturaZona ArmaturaDellaZona(const Modello& m, int z);

}  // namespace vilmor
