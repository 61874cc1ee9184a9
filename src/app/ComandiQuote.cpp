/*
 * Runs automatic dimensioning on the model in memory: asks before existing dimensions are
 * discarded, then clears them, lets QuotaturaAutomatica fill the list anew, records the undo step
 * and redraws.
 */
#include "app/ComandiQuote.h"

#include "app/RidisegnaVideo.h"
#include "app/Undo.h"
#include "base/Piattaforma.h"
#include "app/QuotaturaAutomatica.h"
#include "drawing/Ridisegna.h"
#include "model/definizioni.h"

namespace vilmor {

bool ComandoQuotaturaAutomatica() {
    SezioniQuote& sq = M.SezQuote;
    if (sq.UltimaQuota > -1) {
        // Enter must not delete the engineer's own dimensions: No is the default.
        const RispostaMsg r = MostraMessaggio("La quotatura automatica annuller\xC3\xA0 le quote esistenti.\nProcedere?",
                                              IconaMsg::Nessuna, PulsantiMsg::SiNo, "Attenzione!", RispostaMsg::No);
        if (r != RispostaMsg::Si) return false;
    }
    // Taken before the clearing, so one undo brings back the previous dimensions.
    FotoModello prima = FotografaModello();
    sq.UltimaQuota = -1;
    sq.Quote.clear();
    QuotaturaAutomatica(M);
    RegistraModifica(prima);
    RidisegnaVideo(M);
    return true;
}

}  // namespace vilmor
