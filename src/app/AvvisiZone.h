// Notices about the zone table and the diffuse mesh that the commands show.
#pragma once

namespace vilmor {

// Shows MsgLimiteZone (exclamation, OK, "Attenzione!").
void AvvisoLimiteZone();

// The warning shown when a base-mesh diameter or spacing is changed.
void AvvisoMagliaBase();

}  // namespace vilmor
