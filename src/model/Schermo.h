// Plan (cm, y up) to picture (pixels, y down from the top-left corner) through the window
// (`FinestraVista`), the scale and the picture height of the given view; model/Vista.h applies
// them to the view on show.
#pragma once

#include "model/definizioni.h"

namespace vilmor {

inline float XSchermo(const StatoVista& v, float x) { return (x - v.FinestraVista[2]) * v.Scala; }

inline float YSchermo(const StatoVista& v, float y) { return (v.FinestraVista[0] - y) * v.Scala + v.AltezzaVideo; }

}  // namespace vilmor
