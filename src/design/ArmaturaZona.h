// The steel of a zone as every figure counts it. The node residuals, the quantities report, the
// sections, the information panel and the plan all take a zone's legs, strip and studs from
// here, so that what is shown, printed, drawn and charged is one steel: the zone as laid on the
// slab as it now is (design/PosaZone.h), whatever the numbers stored with it say.
#pragma once

#include <vector>

#include "design/PosaZone.h"
#include "design/TrattoPianta.h"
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

// The marks and stirrups of curb z as its plan shows them, in plan moved by (dx, dy): a 6 cm
// tick at each end of its representative bar, then the stirrups the report charges, `Passo`
// apart and centred along the strip; with more than two legs the two stirrups of a position,
// each across two thirds of the width from either side. All laid in the curb's own frame,
// turned by its angle. None for a curb without a strip on the slab.
std::vector<TrattoPianta> TracceCordolo(const Modello& m, int z, float dx, float dy);

// The width the stirrups of curb z span on its strip S, S', E', E (the first four points of
// `striscia`): its stored `Passo2` where that is the strip's width, as far as the file and the
// strip's coordinates hold them, else the strip's own, to 0.1 cm, with `diversa` set.
float LarghezzaCordolo(const Zona& z, const std::vector<Punto>& striscia, bool& diversa);

}  // namespace vilmor
