// A drawer turning a lay-out's points back itself.
#include "design/DirezioniZona.h"

vilmor::Punto Origine(const vilmor::Modello& m) { return vilmor::PuntoDiPosa(m); }
