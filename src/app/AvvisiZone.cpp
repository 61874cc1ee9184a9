/*
 * Shows the notices that the zone commands raise: the zone-table limit, the base-mesh warning, and
 * one notice for each kind of refused selection.
 */
#include "app/AvvisiZone.h"

#include "base/Piattaforma.h"
#include "design/ArchivioZone.h"
#include "design/ContornoZona.h"

namespace vilmor {

void AvvisoLimiteZone() { Avviso(MsgLimiteZone); }

void AvvisoMagliaBase() {
    Avviso("La modifica dei diametri o passi della maglia di base attulmente non permette l'aggiornamento "
           "dei dati delle verifiche e della relazione. Può essere fatta allo scopo di ricercare "
           "un'armatura ottimale, che poi potrà essere riprogettata in ORTAVIS modificando i criteri di "
           "progetto.");
}

void AvvisoRifiutoSelezione(RifiutoSelezione r) {
    switch (r) {
        // Nessuno means the selection was accepted, so nothing is shown.
        case RifiutoSelezione::Nessuno: break;
        case RifiutoSelezione::SenzaNodi: Avviso(MsgSelezioneSenzaNodi); break;
        case RifiutoSelezione::ZonaDivisa: Avviso(MsgZonaDivisa); break;
        // A selection with no outline gets its own message box, with the "Errore!" caption,
        // instead of the plain notice.
        case RifiutoSelezione::NonValida:
            MostraMessaggio(MsgSelezioneNonValida, IconaMsg::Esclamazione, PulsantiMsg::Ok, "Errore!");
            break;
    }
}

}  // namespace vilmor
