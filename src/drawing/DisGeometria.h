// The structure under the reinforcement in every plan view: walls, columns with their steel
// sections, hatching and labels, piles, upstand beams, the outline and its openings; on the
// screen's map views also the outlines of the zones of the face and direction in view.
// Every point drawn is the stored point moved by (X, Y).
#pragma once

#include <vector>

#include "base/Primitive.h"
#include "model/definizioni.h"

namespace vilmor {

// Pianta: the plan code 0..4, or -1 for no plan (maps, outline editor: no column labels).
void DisGeometria(const Modello& m, float X, float Y, int Pianta, SinkDisegno* sink);
void DisSetti(const Modello& m, float X, float Y, SinkDisegno* sink);
void DisPilastri(const Modello& m, float X, float Y, int Pianta, SinkDisegno* sink);
void DisPali(const Modello& m, float X, float Y, SinkDisegno* sink);
void DisTravi(const Modello& m, float X, float Y, SinkDisegno* sink);

// The outline a column without vertices and without a profile to draw (SagomaDaArchivio) is
// drawn by: the box its punching outline grows from (SemiLatiPilastro), moved by (X, Y), closed,
// clockwise from the upper right corner.
std::vector<Punto> RettangoloPilastro(const Modello& m, const Pilastro& c, float X, float Y);
// The numbers of the columns without vertices whose type the archive gives no shape
// (SagomaPilastro::Nessuna), in table order: drawn as the 30 x 30 square of their box.
std::vector<int> PilastriSenzaSagoma(const Modello& m);

}  // namespace vilmor
