// The strip of a curb: the stirrups and bars laid along one side of the slab outline or of an
// opening, built from that side as it now is. The curb dialog, the outline change and the
// lay-out of the zones on the slab all take the strip from here.
#pragma once

#include <vector>

#include "model/definizioni.h"

namespace vilmor {

// The side of a curb and its two neighbours, vertices P -> P1 -> P2 -> Q, walked so that the
// strip lies to the right of P1 -> P2; `Distanza` is how far inside the neighbouring sides the
// strip ends. A side continued by sides in line with it (a vertex on a straight edge) is one side
// with them: P1 and P2 are the ends of the whole straight run, sides Primo to Ultimo of the
// polygon, walked in its stored order.
struct LatoDiCordolo {
    Punto P, P1, P2, Q;
    float Distanza = 0;
    int Primo = -1, Ultimo = -1;
};

// Side `LatoCordolo` of `PoligonoCordolo` (-1 the outline, else an opening) of the slab of m;
// false when that side does not exist.
bool LatoCordolo(const Modello& m, const Zona& z, LatoDiCordolo& l);
// Side k of the same polygon.
bool LatoCordolo(const Modello& m, const Zona& z, int k, LatoDiCordolo& l);

// The side of the curb's polygon (`PoligonoCordolo`) of the slab of m along which the strip S,
// S', E', E (the first four points of `striscia`) runs: its inner edge S-E parallel to the side
// at the curb's cover, inside the slab, overlapping the side; the first side of its straight run.
// -1 when no side does. A curb's side is found so, from its strip, never from the index it was
// stored with: the outline may have changed since.
int LatoDellaStriscia(const Modello& m, const Zona& z, const std::vector<Punto>& striscia);

// The strip of the curb of e.ZonaCorrente along its side, the whole straight run of it (its
// `LatoCordolo` becomes the run's first side): the search quadrilateral (5 cm outside
// the side to cover plus width inside it, 5 cm beyond both ends) into `Angoli` with its box, the
// strip S, S', E', E, S into ContornoZonaCorr (UltVertZonaCorr 4), its direction into `Angolo`,
// and into RichiestaMaxSel the largest shear residual of the nodes inside the quadrilateral
// (never below 0). False, with nothing changed, when the side does not exist.
bool CalcParalle(const Modello& m, EditZone& e);

}  // namespace vilmor
