// The legend panel outside the colour maps: the two bar directions as strokes and the diffuse
// mesh of the face in view, with its area per metre. The map views draw their own legend there.
#pragma once

#include "base/Piattaforma.h"
#include "model/definizioni.h"

namespace vilmor {

// Clears the panel `p` and draws the legend of m for `Vista.CodiceVista`: the upper mesh for
// view 0, the lower (or single) mesh for any other. Nothing without a panel.
void DisLegenda(PannelloLegenda* p, const Modello& m);

}  // namespace vilmor
