// The linear dimensions of a slab as the plan shows them: the pick, the end snap and its marker,
// and the angle of two picked points. Placing, moving and appending them are commands
// (app/PosaQuote.h).
//
// Cursor and picked points are picture pixels (y down); records hold plan centimetres. The
// points of the dimension under way and its angle are the process-wide `Quotatura`.
#pragma once

#include "model/definizioni.h"

namespace vilmor {

// Pixels within which the cursor takes a dimension line, for the pick and for the end snap.
inline constexpr float TolQuota = 7.0f;

// The first dimension shown in the current plan (its own or every plan) whose line passes within
// 7 pixels of the cursor; -1 for none.
int TrovaQuota(const Modello& m, float x, float y);

// The point a click at the cursor places, plan cm: the nearer end (by the sum of the axis
// distances, the second on a tie) of the first dimension line within 7 pixels, whatever its
// plan; the cursor itself when no line is near. True when an end was taken.
bool AgganciaEstremoQuota(const Modello& m, float x, float y, float& xq, float& yq);

// Cosine and sine of the angle of two picture points: vertical when their x differ by 0.001 or
// less, turned by half a turn below -1.04 rad. On the plan the points run along (c, -s).
void AngoloQuota(float x1, float y1, float x2, float y2, float& c, float& s);

// The end-snap marker on the plan picture: a yellow box of +-6 pixels drawn 3 pixels wide about
// the end a click would take, on the picture of the screen sink `sink`; nothing when no line is
// near.
void EvidQuotaCursore(const Modello& m, float x, float y, SinkDisegno* sink);

}  // namespace vilmor
