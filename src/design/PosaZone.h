// Where the steel of each zone lies on the slab as it now is. A zone stays stored as it was made,
// but the slab under it may have changed since (its outline edited, its file exported again
// smaller or elsewhere): a zone's bars, stirrups and studs are drawn and charged only where they
// lie on the slab, and a zone wholly off it draws and charges nothing, until the slab comes back
// under it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/definizioni.h"

namespace vilmor {

enum class StatoPosa {
    Intera,    // on the slab as stored
    Parziale,  // in part: the steel is laid on the part that lies on the slab
    Fuori,     // nothing of it is on the slab (or, a curb, its side is gone)
};

// One zone as laid: made once and never changed, shared by whoever asks for it.
struct PosaZona {
    StatoPosa Stato = StatoPosa::Fuori;
    // What it was made from besides the slab: the stored outline (vertices 0 .. UltVertice), and
    // for a curb the polygon of its side and its cover.
    std::vector<Punto> Origine;
    bool Cordolo = false;
    int PoligonoCordolo = 0;
    float Copriferro = 0;
    // In part: the outline of what lies on the slab.
    std::vector<Punto> Anello;
    // The outline its steel is laid in: the stored one when whole, the part on the slab when in
    // part; empty when off it.
    const std::vector<Punto>& Contorno() const {
        static const std::vector<Punto> nessuno;
        return Stato == StatoPosa::Intera ? Origine : Stato == StatoPosa::Parziale ? Anello : nessuno;
    }
};

// Every zone of a model as laid on its slab, as of the revisions of the slab's outline and of the
// zone table they name. Made again at the first ask after either moved; a zone that did not
// change on a slab that did not either keeps its lay-out.
struct PosateZone {
    uint64_t RevisioneSoletta = 0;
    uint64_t RevisioneZone = 0;
    std::vector<std::shared_ptr<const PosaZona>> Zone;  // zone z at z, every zone of the table
    // The outline and openings they were laid on, kept only while VerificaPosate is on: each
    // ask then checks that no writer changed them without a new revision.
    bool Verificabili = false;
    std::vector<Punto> Contorno;
    int NumVertContorno = 0;
    int NumFori = 0;
    std::vector<int> NumVertForo, InizioForo;
    std::vector<float> XFori, YFori;
};

// Whether each ask checks that the lay-outs are still the slab's and the table's: a writer that
// changed the slab's outline or the zone table without a new revision would have them used
// stale, and the program then stops naming what changed. On in a debug build and in the tests
// (their start turns it on); the program as shipped does not pay for it. Lay-outs made while it
// was off are not checked.
inline bool VerificaPosate =
#ifdef NDEBUG
    false;
#else
    true;
#endif

struct ZonaPosata {
    StatoPosa Stato = StatoPosa::Fuori;
    // The outline the steel is laid in, vertices 0 .. N - 1; null when off the slab. It is the
    // lay-out's own, held as long as this is, whatever changes in the model meanwhile.
    std::shared_ptr<const std::vector<Punto>> V;
    int N = 0;
};

// Zone z of m as laid on its slab (its outline less its openings). A face or stud zone is laid
// in the part of its stored outline on the slab; pieces and holes are joined into one ring by
// slits. A curb is laid in its strip while the strip still runs along its side, shortened to the
// stretch that lies on the slab; a curb whose side is gone lies nowhere. A slab without outline
// takes every zone as stored. Fuori for an index outside the table. Asking costs the same on any
// slab: the lay-outs are made again only when the slab's outline or the zone table has a new
// revision.
ZonaPosata Posata(const Modello& m, int z);

// Every zone of m as laid, at once: for whoever walks them all.
std::shared_ptr<const PosateZone> ZonePosate(const Modello& m);

// True when every lay-out m holds is what laying its zone afresh on the slab as it now is gives:
// false only when something wrote the slab's outline or the zone table without a new revision.
bool PosateComeDaCapo(const Modello& m);

// True when zone z has steel on the slab.
inline bool SullaSoletta(const Modello& m, int z) { return Posata(m, z).Stato != StatoPosa::Fuori; }

}  // namespace vilmor
