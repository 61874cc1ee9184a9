/*
 * Holds the logic of the dialog for adding many extra bars at once. Apri resets the shared
 * AggMulti data and builds the panel. The grid handlers installed by the constructor write edits
 * back into AggMulti and Edit.LatoMulti, and Ok or Annulla then set the outcome. The panel is
 * rebuilt whenever a direction is switched on or off. Direction 2's item ids are direction 1's
 * plus 10, so one switch handles both.
 */
#include "app/PannelloAggMulti.h"

#include <optional>

#include "app/ValoriGriglia.h"
#include "app/ZonePilastri.h"
#include "design/Ancoraggio.h"
#include "base/Formati.h"
#include "model/definizioni.h"

namespace vilmor {

// The lambdas capture this, so the destructor clears them before the object goes away, and copying
// is deleted.
PannelloAggMulti::PannelloAggMulti(PannelloProprieta& griglia) : griglia_(griglia) {
    griglia_.DopoModifica = [this](int32_t id, const std::string& testo) { return DopoModifica(id, testo); };
    griglia_.ValoreCambiato = [this](int32_t id, int valore) { ValoreCambiato(id, valore); };
}

PannelloAggMulti::~PannelloAggMulti() {
    griglia_.DopoModifica = nullptr;
    griglia_.ValoreCambiato = nullptr;
}

void PannelloAggMulti::Apri() {
    ErroreOperazione = 0;
    DatiAggMulti& d = AggMulti;
    // Every opening starts from the defaults, then both diameters take M.Zone.DiamIntegrativa.
    d = DatiAggMulti{};
    d.DiamMulti1 = d.DiamMulti2 = M.Zone.DiamIntegrativa;
    // The face on screen; on the shear side the last one chosen.
    if (M.Progetto.MagliaUnica != 0) Edit.LatoMulti = 1;
    else if (Vista.LatoScelto == 0 || Vista.LatoScelto == 1) Edit.LatoMulti = Vista.LatoScelto;
    PanelAggMu();
}

std::string PannelloAggMulti::ValoreAttuale(int32_t id) const {
    const DatiAggMulti& d = AggMulti;
    switch (id) {
        case IdMultiDiam1: return std::to_string(d.DiamMulti1);
        case IdMultiNum1: return std::to_string(d.NumFerriMulti1);
        case IdMultiPasso1: return FormatNumVar(d.PassoMulti1, 1);
        case IdMultiLung1: return FormatNumVar(d.LungMulti1, 1);
        case IdMultiDiam2: return std::to_string(d.DiamMulti2);
        case IdMultiNum2: return std::to_string(d.NumFerriMulti2);
        case IdMultiPasso2: return FormatNumVar(d.PassoMulti2, 1);
        case IdMultiLung2: return FormatNumVar(d.LungMulti2, 1);
        default: return {};
    }
}

void PannelloAggMulti::PanelAggMu() {
    PannelloProprieta& g = griglia_;
    const DatiAggMulti& d = AggMulti;
    // The grid is cleared and rebuilt from scratch, so calling this again after a checkbox change
    // adds or drops whole direction categories.
    g.Pulisci();
    g.PosizioneDivisore(0.6);
    const int modo = g.AggiungiCategoria("Modalità di applicazione");
    g.Espandi(modo);
    g.AggiungiCasella(modo, "Armature in direzione 1", d.ApplicaDirMulti[0], IdMultiDir1);
    g.AggiungiCasella(modo, "Armature in direzione 2", d.ApplicaDirMulti[1], IdMultiDir2);
    if (M.Progetto.MagliaUnica == 0)
        g.AggiungiLista(modo, "Applica al lato:", {{"Lato +", 0}, {"Lato -", 1}}, Edit.LatoMulti, IdMultiLato);
    const int32_t base[2] = {IdMultiDiam1, IdMultiDiam2};
    const char* titoli[2] = {"Armatura direzione 1", "Armatura direzione 2"};
    for (int k = 0; k < 2; ++k) {
        if (!d.ApplicaDirMulti[static_cast<size_t>(k)]) continue;
        const int c = g.AggiungiCategoria(titoli[k]);
        g.Espandi(c);
        // A direction's four items use consecutive ids from its diameter id: 2..5 for direction 1
        // and 12..15 for direction 2.
        const int32_t i = base[k];
        g.AggiungiVoce(c, "Diametro [mm]", ValoreAttuale(i), i);
        g.AggiungiVoce(c, "Numero di ferri", ValoreAttuale(i + 1), i + 1);
        g.AggiungiVoce(c, "Passo [cm]", ValoreAttuale(i + 2), i + 2);
        g.AggiungiVoce(c, "Lunghezza ferri [cm]", ValoreAttuale(i + 3), i + 3);
    }
}

std::string PannelloAggMulti::DopoModifica(int32_t id, const std::string& testo) {
    DatiAggMulti& d = AggMulti;
    const bool dir2 = id >= IdMultiDiam2;
    int& diam = dir2 ? d.DiamMulti2 : d.DiamMulti1;
    int& num = dir2 ? d.NumFerriMulti2 : d.NumFerriMulti1;
    float& passo = dir2 ? d.PassoMulti2 : d.PassoMulti1;
    float& lung = dir2 ? d.LungMulti2 : d.LungMulti1;
    // Direction 2's ids fold onto direction 1's cases. For example, id 14 becomes 4,
    // IdMultiPasso1, and writes PassoMulti2 through passo.
    switch (dir2 ? id - 10 : id) {
        case IdMultiDiam1:
            // A refused text leaves the field as it was, and the return below puts the stored
            // value back in the cell.
            if (auto v = InteroVoce(griglia_, id, testo, 4, DiamMassimoFile)) diam = *v;
            break;
        case IdMultiNum1:
            if (auto v = InteroVoce(griglia_, id, testo, 2)) num = *v;
            break;
        case IdMultiPasso1:
            if (auto v = ValoreVoce(griglia_, id, testo, 1)) passo = *v;
            break;
        case IdMultiLung1:
            // The shortest length accepted is eight times this direction's current diameter. With
            // diameter 12 that is 96.
            if (auto v = ValoreVoce(griglia_, id, testo, 8.0f * static_cast<float>(diam))) lung = *v;
            break;
        default: return testo;
    }
    return ValoreAttuale(id);
}

void PannelloAggMulti::ValoreCambiato(int32_t id, int valore) {
    DatiAggMulti& d = AggMulti;
    // Toggling a direction rebuilds the panel so that its category appears or disappears. The face
    // choice is only stored.
    if (id == IdMultiDir1 || id == IdMultiDir2) {
        d.ApplicaDirMulti[id == IdMultiDir1 ? 0 : 1] = valore != 0;
        PanelAggMu();
    } else if (id == IdMultiLato) {
        Edit.LatoMulti = valore;
    }
}

bool PannelloAggMulti::Ok() {
    VoceRifiutata = -1;
    const DatiAggMulti& d = AggMulti;
    // With no direction chosen, Ok counts as a cancel: the outcome becomes -1 and true is
    // returned.
    if (!d.ApplicaDirMulti[0] && !d.ApplicaDirMulti[1]) {
        ErroreOperazione = -1;
        return true;
    }
    // A bar not longer than its two anchorages would turn the zone inside out.
    for (int dir = 0; dir <= 1; ++dir) {
        if (!d.ApplicaDirMulti[static_cast<size_t>(dir)]) continue;
        const int diam = dir == 0 ? d.DiamMulti1 : d.DiamMulti2;
        const float lung = dir == 0 ? d.LungMulti1 : d.LungMulti2;
        // A length is kept only if it is greater than twice the anchorage. With A = 40, a length
        // of 80 is refused and 80.5 passes. Direction 1 is checked first, so only the first
        // failing direction is reported.
        const int A = CalcAncoraggio(diam);
        if (lung > static_cast<float>(2 * A)) continue;
        Avviso(MsgLunghezzaCorta(dir + 1, lung, A));
        VoceRifiutata = dir == 0 ? IdMultiLung1 : IdMultiLung2;
        return false;
    }
    if (VerificaPosa) {
        int32_t voce = -1;
        if (!VerificaPosa(voce)) {
            VoceRifiutata = voce;
            return false;
        }
    }
    return true;
}

void PannelloAggMulti::Annulla() { ErroreOperazione = -1; }

}  // namespace vilmor
