// Draws on the picture of its sink, not on `Ctrl_Vid`.
#include "base/Primitive.h"

void Punto(vilmor::SinkDisegno* sink, bool Ctrl_Vid_Mostrato) {
    if (Ctrl_Vid_Mostrato && sink->Schermo()) sink->Schermo()->Pulisci();
}
