// The stirrups of a curb (kind 2): one count for the plan, the DXF and the quantities report.
//
// A curb of length L with stirrups at `Passo` holds Int(L / `Passo`) positions, and one at least:
// 100 / `Passo` positions a metre is what the curb dialog's stirrup area and the residual shear
// take. The positions lie `Passo` apart, centred along the strip, so that no end of the curb is
// left a spacing or more without a stirrup. With more than two legs each position holds two
// stirrups, each about two thirds of the width, one from either side. The length is that of the
// strip as laid on the slab (design/ArmaturaZona.h).
#pragma once

#include "model/definizioni.h"

namespace vilmor {

// The stirrup positions of a curb `lunghezza` long at spacing `passo`: 0 without a positive
// spacing, without length, or for a count beyond any real curb.
int PosizioniStaffe(float passo, float lunghezza);

// The legs of a curb's stirrups as every document counts them: any stored count up to two is
// two, any more is four.
inline int BracciCordolo(const Zona& z) { return z.NumBracci > 2 ? 4 : 2; }

// Stirrups at each position: 2 with more than two legs, else 1.
inline int StaffePerPosizione(const Zona& zona) { return BracciCordolo(zona) > 2 ? 2 : 1; }

}  // namespace vilmor
