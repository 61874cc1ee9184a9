// The punching view: for every column (or node) with computed radial reinforcement the stud
// rails over the part of its control perimeter inside the slab as they are laid
// (design/ListelliPunzonamento.h), the studs, the record's name as the quantities report lists
// it ("P1" for column 1, "N19" for node number 19), the rail description and the total stud area;
// the columns whose reinforcement cannot be computed get a mark, and the view tells its caller,
// which warns of them once per loaded project; a column whose studs laid give less than the area
// asked (design/ListelliPunzonamento.h, CarenzaPunzonamento) gets its name, the area laid and the
// area asked ("P8 Arm. punz. posata 49.26/54.24 cmq"), nearer it than any other column wherever
// there is a clear place so.
// A record off the slab as it now is draws nothing. The texts of a record stand right of its
// perimeter unless they would cover another text of the view, a dimension figure, line or tick,
// a side of the slab or of an opening, a column's outline, a stud rail or a stud: then to its
// left, below or above it, or further off with a leader, the nearest place where they meet none,
// however far that is.
#pragma once

#include "base/Primitive.h"
#include "model/definizioni.h"

namespace vilmor {

// The view shifted by (OffsetX, OffsetY) cm, drawn into `sink`. True when a column's punching
// reinforcement could not be computed.
bool DisPunzonamento(Modello& m, float OffsetX, float OffsetY, SinkDisegno* sink);

}  // namespace vilmor
