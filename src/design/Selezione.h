// What lies under the cursor. Every test is made in picture pixels of the view v, so the
// tolerances look the same at every zoom; each search scans its table from index 0 and returns
// the first object that passes (the zone table's sort order settles overlaps), or -1 for none.
#pragma once

#include "model/definizioni.h"

namespace vilmor {

// -1 when the cursor is near the segment (plan cm) within tol pixels, else 0. Within the
// segment's box widened by tol (bounds included); an axis-parallel segment needs the cursor
// strictly between its ends, an oblique one takes the smaller of the vertical and the
// horizontal pixel distance to its line.
int VicinoSegmento(const StatoVista& v, float px, float py, float x1, float y1, float x2, float y2, float tol);

// A side found under the cursor: the index of its first vertex (-1 none) and its polygon, -1 the
// outline or the opening's index.
struct LatoTrovato {
    int Lato = -1;
    int Poligono = -1;
};

// A side of the slab outline, then of the openings (4 pixels). The caller keeps the polygon of
// a hit as the side to show.
LatoTrovato TrovaLato(const Modello& m, const StatoVista& v, float px, float py);

// A grip of the zone being edited: 0 to 3 its corners, 4 its centre (6 pixels).
int TrovaVerticeZona(const EditZone& e, const StatoVista& v, float px, float py);

// An analysis node (6 pixels).
int TrovaNodo(const Modello& m, const StatoVista& v, float px, float py);

// A zone by its mark, or by its label point in the integrative views (10 pixels); the
// candidates depend on the view's `CodiceVista`, none in the diffuse, shear, punching and sheet
// views.
int TrovaZona(const Modello& m, const StatoVista& v, float px, float py);

// A zone by its label point (10 pixels).
int TrovaZonaLato(const Modello& m, const StatoVista& v, float px, float py);

// A zone by its representative line (6 pixels).
int TrovaZonaBordo(const Modello& m, const StatoVista& v, float px, float py);

// A section by its cut line (6 pixels).
int TrovaSezione(const Modello& m, const StatoVista& v, float px, float py);

}  // namespace vilmor
