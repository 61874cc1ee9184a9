// The punching map: every column in a neutral grey, the columns on the slab as it now is whose
// punching reinforcement cannot be computed in a contrasting grey with "N.V.", and the control perimeter of every
// computed column (or node) on the slab as it now is, clipped to the slab, filled in the band
// colour of its total stud area (FasciaPunzonamento, design/MappeColori.h).
#pragma once

#include <string>

#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "model/definizioni.h"

namespace vilmor {

// Draws the legend on `legenda`, the columns and the perimeters on the plan picture; the texts
// go through the primitives into `sink`.
void DisegnaMappaPunzonamento(Modello& m, float inferiore, float superiore, const std::string& titolo, SinkDisegno* sink,
                              PannelloLegenda* legenda);

}  // namespace vilmor
