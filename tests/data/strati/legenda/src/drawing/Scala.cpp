// A legend drawn on the window's panel instead of the one it is handed.
#include "base/Piattaforma.h"

void Scala() { vilmor::Piatt.Picture2->Pulisci(); }
