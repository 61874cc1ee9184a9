// The tests of the design layer may name the frame of its lay-outs.
#include "design/DirezioniZona.h"

vilmor::Punto Ruotato(const vilmor::DatiProgetto& pr) { return vilmor::RuotaDirArmatura(pr, 0, 1, 2); }
