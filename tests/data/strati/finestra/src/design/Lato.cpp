// The design layer reading the zone being edited in the window.
#include "model/definizioni.h"

int Lato() { return vilmor::Edit.ZonaCorrente.LatoCordolo; }
