// Notices about the zone table and the diffuse mesh that the commands show.
#pragma once

#include "design/VerificaSelezione.h"

namespace vilmor {

// Shows MsgLimiteZone (exclamation, OK, "Attenzione!").
void AvvisoLimiteZone();

// The warning shown when a base-mesh diameter or spacing is changed.
void AvvisoMagliaBase();

// The notice of a refused selection: "Attenzione!" for no node inside and for a selection split
// by the outline, "Errore!" for no outline at all (exclamation, OK); nothing for Nessuno.
void AvvisoRifiutoSelezione(RifiutoSelezione r);

}  // namespace vilmor
