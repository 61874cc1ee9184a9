/*
 * Drives the curb dialog's panel and information box over `Edit.ZonaCorrente`. `Apri` builds the
 * panel, computes the strip along the chosen side with `CalcParalle`, writes the information, and
 * records which stored curb was opened and what its fields showed then. Each panel edit is checked
 * against its limits, written into the zone and answered with the value as reformatted, and the
 * information box is rebuilt after it. `Ok` compares the fields with those kept at the opening, so
 * that an unchanged stored curb is skipped; otherwise it stores the zone around an undo snapshot
 * and calls `DetraiArmatureNodi` with -1 once the store succeeds.
 */
#include "app/DialogoCordoli.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Undo.h"
#include "app/ValoriGriglia.h"
#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "base/Testi.h"
#include "base/Testo1252.h"
#include "design/AreeCordolo.h"
#include "design/ArchivioZone.h"
#include "design/Residui.h"
#include "design/StaffeCordolo.h"
#include "design/StrisciaCordolo.h"
#include "model/AreaLavoro.h"
#include "model/IntervalliFile.h"
#include "model/definizioni.h"
#include "report/Mod_RTF.h"

namespace vilmor {

namespace {

// In RTF, 16 half-points is an 8-point font, and every `TestoNero`/`TestoRosso` run below uses it.
constexpr int Dim = 16;  // every run of the information box, half-points

}  // namespace


// The lambdas capture `this`, so the panel calls this object until the destructor clears them.
DialogoCordoli::DialogoCordoli(PannelloProprieta& griglia, Modello& m) : griglia_(griglia), m_(m) {
    griglia_.DopoModifica = [this](int32_t id, const std::string& testo) { return DopoModifica(id, testo); };
    griglia_.ValoreCambiato = [this](int32_t id, int valore) { ValoreCambiato(id, valore); };
}

// Works on the global model `M`.
DialogoCordoli::DialogoCordoli(PannelloProprieta& griglia) : DialogoCordoli(griglia, M) {}

// Without clearing them, the panel would keep handlers that point into a destroyed dialog.
DialogoCordoli::~DialogoCordoli() {
    griglia_.DopoModifica = nullptr;
    griglia_.ValoreCambiato = nullptr;
}

// `PanelCord` runs first because it normalises `NumBracci`, which the strip and the information
// then read.
void DialogoCordoli::Apri() {
    PanelCord();
    CalcParalle(m_, Edit);
    infoST();
    const int sel = Edit.ZonaSelezionata;
    // Only an index within both `UltimaZona` and the table's size counts as a stored curb. For
    // example, with `UltimaZona` 4 and ten entries, selection 6 gives -1 and is treated as a new
    // curb.
    memorizzato_ = sel >= 0 && sel <= m_.Zone.UltimaZona && sel < static_cast<int>(m_.Zone.Zone.size()) ? sel : -1;
    // Taken after the panel is built, so the legs in the snapshot are already normalised. The
    // comparison is on the text as shown, so a value typed back in its same form counts as
    // unchanged.
    aperti_ = Valori();
}

// `ValoreAttuale` gives nothing for the legs list, so the legs are appended from the zone. The
// fixed order lets `==` compare the fields one by one.
std::vector<std::string> DialogoCordoli::Valori() const {
    std::vector<std::string> v;
    for (int32_t id : {IdCordDiametro, IdCordPasso, IdCordCopriferro, IdCordDiametro2, IdCordLarghezza})
        v.push_back(ValoreAttuale(id));
    v.push_back(std::to_string(Edit.ZonaCorrente.NumBracci));
    return v;
}

void DialogoCordoli::PanelCord() {
    Zona& z = Edit.ZonaCorrente;
    griglia_.Pulisci();
    griglia_.PosizioneDivisore(0.7);
    const int c = griglia_.AggiungiCategoria("Dati cordolo");
    griglia_.Espandi(c);
    griglia_.AggiungiVoce(c, "Diametro staffe [mm]", ValoreAttuale(IdCordDiametro), IdCordDiametro);
    griglia_.AggiungiVoce(c, "Passo staffe [cm]", ValoreAttuale(IdCordPasso), IdCordPasso);
    // The list offers two and four legs: the curb is shown, and stored on Ok, with the legs
    // every document counts for it.
    z.NumBracci = BracciCordolo(z);
    // The list selects the entry whose data equals `NumBracci`, and it offers only 2 and 4.
    griglia_.AggiungiLista(c, "Numero di bracci", {{"2", 2}, {"4", 4}}, z.NumBracci, IdCordBracci);
    griglia_.AggiungiVoce(c, "Copriferro [cm]", ValoreAttuale(IdCordCopriferro), IdCordCopriferro);
    griglia_.AggiungiVoce(c, "Diametro correnti [mm]", ValoreAttuale(IdCordDiametro2), IdCordDiametro2);
    griglia_.AggiungiVoce(c, "Larghezza cordolo [cm]", ValoreAttuale(IdCordLarghezza), IdCordLarghezza);
}

// The width field is stored in `Passo2`. Any other id, `IdCordBracci` included, gives empty text.
std::string DialogoCordoli::ValoreAttuale(int32_t id) const {
    const Zona& z = Edit.ZonaCorrente;
    switch (id) {
        case IdCordDiametro: return Str(z.Diametro);
        case IdCordPasso: return FormatNumVar(z.Passo, 1);
        case IdCordCopriferro: return FormatNum(z.Copriferro, 1);
        case IdCordDiametro2: return Str(z.Diametro2);
        case IdCordLarghezza: return FormatNumVar(z.Passo2, 1);
        default: return {};
    }
}

void DialogoCordoli::infoST() {
    const Zona& z = Edit.ZonaCorrente;
    // The legs shown come from the computed areas, not from `z.NumBracci`.
    const AreeCordolo aree = CalcolaAreeCordolo(m_.Progetto, z, z.Passo2);
    const int bracci = aree.Bracci;
    const float richMax = Edit.RichiestaMaxSel;
    std::string t = InizioRTF() + TestoNero(" Area armature a taglio:\\par ", Dim, 0, 0) +
                    TestoNero(" Staffatura n." + Str(Edit.ZonaSelezionata + 1) + ", ", Dim, 0, 0) + "\\par ";
    t += std::string(" St.") + SegnoDiametro + Str(z.Diametro) + "/" + FormatNumVar(z.Passo, 1) + "   (" +
         Str(bracci) + " bracci )\\par ";
    // With no stirrup area, both its line and the shortfall or excess line are left out.
    if (aree.Staffe) t += " Area staffe = " + FormatNum(*aree.Staffe, 2) + " cmq/mq\\par ";
    t += " Richiesta max: " + FormatNum(richMax, 1) + " cmq/mq\\par ";
    if (aree.Staffe) {
        const float d = *aree.Staffe - richMax;
        // Zero counts as a shortfall and shows in red. For example, an area of 5.0 against 6.2
        // required gives d = -1.2, shown as "Mancano: 1.2"; an area of 7.0 gives "In eccesso:
        // 0.80".
        if (d <= 0) t += TestoRosso(" Mancano: " + FormatNum(-d, 1), Dim, 0, 1) + " cmq/mq";
        else t += " In eccesso: " + FormatNum(d, 2) + " cmq/mq";
    }
    t += "\\par\\par ";
    // As many bars on each face as the stirrups have legs.
    t += TestoNero(" Contributo ferri correnti: ", Dim, 0, 0) + Str(bracci) + " +" + Str(bracci) + " " +
         SegnoDiametro + Rifilato(Str(z.Diametro2)) + "\\par ";
    // The small threshold skips a direction with no bar area.
    if (aree.Dir1 > 0.00001f) t += " Area = " + FormatNum(aree.Dir1, 2) + " cmq/m (sup. e inf. dir. 1)\\par ";
    if (aree.Dir2 > 0.00001f) t += " Area = " + FormatNum(aree.Dir2, 2) + " cmq/m (sup. e inf. dir. 2)\\par ";
    t += FineRTF();
    info_ = t;
    // `info_` is kept even when no box is connected, so `TestoInfo` still has it.
    if (MostraInfo) MostraInfo(info_);
}

// When the check gives no value, the zone keeps its old value and the cell gets that old value
// back, reformatted.
std::string DialogoCordoli::DopoModifica(int32_t id, const std::string& testo) {
    Zona& z = Edit.ZonaCorrente;
    switch (id) {
        case IdCordDiametro:
            if (auto v = InteroVoce(griglia_, id, testo, 6, DiamMassimoFile)) z.Diametro = *v;
            break;
        case IdCordPasso:
            if (auto v = ValoreVoce(griglia_, id, testo, 4, 50)) z.Passo = *v;
            break;
        case IdCordCopriferro:
            if (auto v = ValoreVoce(griglia_, id, testo, 2, SpessoreMassimo)) z.Copriferro = *v;
            break;
        case IdCordDiametro2:
            if (auto v = InteroVoce(griglia_, id, testo, 2, DiamMassimoFile)) z.Diametro2 = *v;
            break;
        case IdCordLarghezza:
            // The upper limit depends on the slab, and the width goes into `Passo2`.
            if (auto v = ValoreVoce(griglia_, id, testo, 10, LarghezzaMassimaCordolo(m_.Soletta))) z.Passo2 = *v;
            break;
        default: break;
    }
    // The information box is rebuilt even after a refused value.
    infoST();
    return ValoreAttuale(id);
}

// Only the legs list reports through this handler, and its value is the entry's data (2 or 4).
void DialogoCordoli::ValoreCambiato(int32_t id, int valore) {
    if (id != IdCordBracci) return;
    Edit.ZonaCorrente.NumBracci = valore;
    infoST();
}

bool DialogoCordoli::Ok() {
    // Nothing changed: the curb stays as stored, and so does the table's order.
    if (memorizzato_ >= 0 && Valori() == aperti_) return true;
    // A curb whose side is gone (a damaged file) has no strip to store.
    if (!CalcParalle(m_, Edit)) return true;
    // A store refused (it says why) changes nothing and keeps the dialog; one that changes
    // nothing takes no step.
    FotoModello prima = FotografaModello();
    std::string avviso;
    const bool memorizzata = MemorizzaZona(m_, Edit, &avviso);
    // The warning is shown whether or not the store succeeded.
    if (!avviso.empty()) Avviso(avviso);
    // Run only after a successful store.
    if (memorizzata) DetraiArmatureNodi(-1, m_);
    RegistraModifica(prima);
    return memorizzata;
}

void ApriFrmCordoli() {
    // Without a main window, nothing happens.
    if (Piatt.Finestra) Piatt.Finestra->MostraFrmCordoli();
}

}  // namespace vilmor
