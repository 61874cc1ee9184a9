/*
 * Runs the diffuse mesh design on M with settings Imp, shows its notices, and renews the diffuse
 * panel only after a completed run.
 */
#include "app/ComandoProgettoDiffusa.h"

#include <string>

#include "app/PannelloDiffusa.h"
#include "base/Piattaforma.h"
#include "design/ProgettoDiffusa.h"
#include "model/Impostazioni.h"
#include "model/definizioni.h"

namespace vilmor {

bool ProgettaDiffusa() {
    const EsitoDiffusa esito = ProgettaDiffusa(M, Imp);
    for (const std::string& avviso : esito.Avvisi) Avviso(avviso);
    if (!esito.Eseguito) return false;
    PanelDiff();
    return true;
}

}  // namespace vilmor
