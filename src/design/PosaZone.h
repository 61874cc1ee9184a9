// Where the steel of each zone lies on the slab as it now is. A zone stays stored as it was made,
// but the slab under it may have changed since (its outline edited, its file exported again
// smaller or elsewhere): a zone's bars, stirrups and studs are drawn and charged only where they
// lie on the slab, and a zone wholly off it draws and charges nothing, until the slab comes back
// under it.
#pragma once

#include <vector>

#include "model/definizioni.h"

namespace vilmor {

enum class StatoPosa {
    Intera,    // on the slab as stored
    Parziale,  // in part: the steel is laid on the part that lies on the slab
    Fuori,     // nothing of it is on the slab (or, a curb, its side is gone)
};

struct ZonaPosata {
    StatoPosa Stato = StatoPosa::Fuori;
    const std::vector<Punto>* V = nullptr;  // the outline the steel is laid in, vertices 0 .. N - 1
    int N = 0;
};

// Zone z of m as laid on its slab (its outline less its openings). A face or stud zone is laid
// in the part of its stored outline on the slab; pieces and holes are joined into one ring by
// slits. A curb is laid in its strip while the strip still runs along its side, shortened to the
// stretch that lies on the slab; a curb whose side is gone lies nowhere. A slab without outline
// takes every zone as stored. Fuori for an index outside the table. The outline pointed to
// stays valid until the next call lays a zone anew.
ZonaPosata Posata(const Modello& m, int z);

// True when zone z has steel on the slab.
inline bool SullaSoletta(const Modello& m, int z) { return Posata(m, z).Stato != StatoPosa::Fuori; }

}  // namespace vilmor
