// Where the figures of a plan's dimensions stand. Each is decided once from its line's length in
// the plan, whatever the sheet's offset or scale; it stands on its line's middle (the screen and
// R12) or beside it (DXF 2000). A line too short for its figure has it moved off the line, to
// the nearest place where it covers no other figure and no dimension line, measured with the
// drawings' font at the pass's scale.
#pragma once

#include <vector>

#include "drawing/PrimitiveDisegno.h"
#include "drawing/SpazioTesti.h"
#include "model/definizioni.h"

namespace vilmor {

struct FiguraPosata {
    int Quota = 0;       // the record's index
    FiguraQuota Figura;  // at no offset; `Spostata` when it left its own place
    Scatola Box;        // what it covers
};

// The figures of the dimensions of plan `Pianta` and of those of every plan, in record order,
// at no offset: in the form of the screen and R12 (`r12`) or of DXF 2000, in the scale style
// `scala50` (non-zero 1:50). A dimension that draws nothing has none.
std::vector<FiguraPosata> FigureQuote(const Modello& m, int Pianta, bool r12, int scala50);

// What the dimensions of plan `Pianta` take on it, at no offset: their lines with their end
// ticks, and their figures as either form writes them.
void SpazioQuote(const Modello& m, int Pianta, int scala50, SpazioTesti& spazio);

}  // namespace vilmor
