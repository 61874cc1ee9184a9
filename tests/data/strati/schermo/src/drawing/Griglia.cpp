// A drawer drawing on the window's picture instead of its sink's.
#include "base/Piattaforma.h"

void Griglia() { vilmor::Piatt.Ctrl_Vid->Pulisci(); }
