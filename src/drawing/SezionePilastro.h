// Schematic outline of a steel column's library profile, on the screen or into the DXF, and what
// the archive gives a column without outline vertices to be drawn by.
#pragma once

#include <functional>

#include "base/Primitive.h"
#include "model/definizioni.h"

namespace vilmor {

// Draws the profile of column type `tipo` (zero-based) at (X, Y), turned counter-clockwise by
// `angolo` degrees, on layer 3 with line style 0 through the output `sink`. A type that is
// not a library section (kind 1 or 2), or that has no record, draws nothing.
void DisSezPilastro(const ArchivioPilastri& a, int tipo, float angolo, float X, float Y, SinkDisegno* sink);
// The same with the archive of the project in memory.
void DisSezPilastro(int tipo, float angolo, float X, float Y, SinkDisegno* sink);

// The segments and circles DisSezPilastro draws, plan cm, handed to `linea` (x1, y1, x2, y2)
// and `cerchio` (x, y, radius) in the order it draws them.
void PartiSezPilastro(const ArchivioPilastri& a, int tipo, float angolo, float X, float Y,
                      const std::function<void(float, float, float, float)>& linea,
                      const std::function<void(float, float, float)>& cerchio);

// What the archive gives a column without outline vertices of type `tipo` (zero-based).
enum class SagomaPilastro {
    Profilo,     // a library section whose profile DisSezPilastro draws
    Rettangolo,  // another section or a shape of its own dimensions: drawn as the box its
                 // punching outline grows from
    Nessuna,     // no type of the archive, or one with neither a library section nor a dimension
};
SagomaPilastro SagomaDaArchivio(const ArchivioPilastri& a, int tipo);

}  // namespace vilmor
