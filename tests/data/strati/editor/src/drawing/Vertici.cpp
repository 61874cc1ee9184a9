// The outline drawn with the point typed in the window's editor instead of the one it is handed.
#include <string>

#include "base/Piattaforma.h"

std::string Vertici() { return vilmor::Piatt.FrmPolig ? vilmor::Piatt.FrmPolig->Coordinata(0) : std::string(); }
