#include "app/AvvisiZone.h"

#include "base/Piattaforma.h"
#include "design/ArchivioZone.h"

namespace vilmor {

void AvvisoLimiteZone() { Avviso(MsgLimiteZone); }

void AvvisoMagliaBase() {
    Avviso("La modifica dei diametri o passi della maglia di base attulmente non permette l'aggiornamento "
           "dei dati delle verifiche e della relazione. Può essere fatta allo scopo di ricercare "
           "un'armatura ottimale, che poi potrà essere riprogettata in ORTAVIS modificando i criteri di "
           "progetto.");
}

}  // namespace vilmor
