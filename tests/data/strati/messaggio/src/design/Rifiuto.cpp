// The design layer telling the user itself.
#include "base/Piattaforma.h"

void Rifiuta() { vilmor::Avviso("No"); }
