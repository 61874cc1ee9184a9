// Rotations into and out of the frames of the two bar directions, and the helpers for the
// four corners of a zone's selection quadrilateral.
#pragma once

#include <utility>

#include "model/definizioni.h"

namespace vilmor {

// The point in the frame of bar direction dir (0 direction 1, any other value direction 2),
// where that direction is the x axis. The frames are those of the given project.
Punto RuotaDirArmatura(const DatiProgetto& pr, int dir, float X, float Y);
// A point of the frame of bar direction dir back in the plan frame.
Punto RuotaDirArmaturaInv(const DatiProgetto& pr, int dir, float X, float Y);
// The same on the project in memory, with the result in Xr, Yr (which may be X, Y themselves).
void RuotaDirArmatura(int dir, float X, float Y, float& Xr, float& Yr);
void RuotaDirArmaturaInv(int dir, float X, float Y, float& Xr, float& Yr);

// The point of m's slab that every bar lay-out (diffuse bars, zone bars, curb stirrups, studs)
// is made about: the lower left corner of its outline's box, (0, 0) without an outline. A plan
// coordinate less this point is an exact difference, so a slab anywhere lays its bars as it does
// at the origin.
Punto PuntoDiPosa(const Modello& m);
// The plan point (X, Y) in the frame of bar direction dir about the point o.
Punto RuotaDirArmatura(const DatiProgetto& pr, int dir, const Punto& o, float X, float Y);
// The point (x, y) of that frame back in the plan, shifted by (dx, dy): its place about o is
// rounded first, then o and the shift are added together, so that what is drawn about the slab
// does not depend on where the slab lies.
Punto RuotaDirArmaturaInv(const DatiProgetto& pr, int dir, const Punto& o, float x, float y, float dx = 0,
                          float dy = 0);

// 3 below 90 degrees, 2 from 90 to below 180, 1 from 180 to below 270, 0 from 270.
int QuadranteSegmento(float X1, float Y1, float X2, float Y2);

// Puts the corners of the zone clockwise (y up): a counter-clockwise set swaps corners 1 and 3.
void OrdinaZonaOraria(Zona& z);

// True when both bar directions of pr lie along the plan axes: a figure with its sides along
// them stays one when its corners are rounded to whole centimetres.
bool DirezioniSugliAssi(const DatiProgetto& pr);

// Two opposite corners of the parallelogram centred on (X0, Y0) with its sides along the bar
// directions: half-extent L1 along direction 1 and L2 along direction 2 (dir = 0), or L1 along
// direction 2 and L2 along direction 1 (dir != 0). Rounded to 0.1 cm when the bar directions lie
// along the plan axes; elsewhere a rounding would turn the figure and cut its bars, so the
// corners are worked out in double and kept as they fall. When the bar directions are parallel
// there is no such figure: both corners are the centre.
void RettangoloRuotato(const DatiProgetto& pr, int dir, float L1, float L2, float X0, float Y0, float& C1x,
                       float& C1y, float& C2x, float& C2y);
void RettangoloRuotato(int dir, float L1, float L2, float X0, float Y0, float& C1x, float& C1y, float& C2x,
                       float& C2y);

template <class T> void Scambia(T& a, T& b) { std::swap(a, b); }

}  // namespace vilmor
