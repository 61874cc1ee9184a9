// The bars of the diffuse mesh and of the face zones drawn from their lay-outs, and the
// annotation of a zone.
#pragma once

#include <string>

#include "base/Primitive.h"
#include "model/definizioni.h"

namespace vilmor {

// Both layers of the diffuse mesh of face `lato` (0 upper, any other value lower): direction 1
// on layer 20, direction 2 on layer 21, every coordinate moved by the offsets (cm), drawn into
// `sink` (none draws nothing).
void DisegnaDiffusa(const Modello& m, float offsetX, float offsetY, int lato, SinkDisegno* sink);

// Every zone of kind `lato` (0 or 1; any other value selects none) on the slab, in index order:
// its bars (layer 0 for direction 1, 1 for direction 2), a tick on layer 9 where each row with
// bars meets the representative bar, then its annotation (DisFerroInt) with the labels made
// when `descrizioneCompleta` is not 0.
void DisegnaFerriZone(const Modello& m, float offsetX, float offsetY, int lato, int descrizioneCompleta, SinkDisegno* sink);

// The annotation of zone `zona` of m: its representative bar (lengthened to the foot of the
// leader when the reference point lies beyond an end), the leader, the numbered circle and,
// when the first label is not empty, the labels beside the circle. Layers 9 and 18.
void DisFerroInt(const Modello& m, float offsetX, float offsetY, int zona, const std::string& etichetta1,
                 const std::string& etichetta2, SinkDisegno* sink);

}  // namespace vilmor
