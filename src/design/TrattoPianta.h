// What a lay-out hands out for a drawing: pieces in plan coordinates, never in the lay-out's own
// frame.
#pragma once

#include "base/Punto.h"

namespace vilmor {

// A piece of a lay-out in plan coordinates (cm), moved by the shift its drawing asked for: the
// shift is added with the lay-out's own origin before rounding, so what is drawn about the slab
// does not depend on where the slab lies.
struct TrattoPianta {
    Punto A, B;
    bool Tacca = false;  // a zone's mark where a row meets its representative bar, not a bar
};

}  // namespace vilmor
