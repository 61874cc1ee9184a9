/*
 * Edits the slab's diffused mesh in the main property grid. PanelDiff fills the grid from
 * M.Diffusa; with a single mesh it shows only the lower face, under that face's ids.
 * PropertyGrid1_AfterEdit looks up the edited id in VociMaglia, which gives each item its member
 * pointer, bounds and warning flag, then checks and stores the value. A stored value records one
 * undo step and recomputes the mesh areas and the node deductions. Every edit, accepted or not,
 * ends with the bars recomputed and the screen redrawn.
 */
#include "app/PannelloDiffusa.h"

#include <optional>
#include <string>

#include "app/AvvisiZone.h"
#include "app/InfoArmature.h"
#include "app/RidisegnaVideo.h"
#include "app/Undo.h"
#include "app/ValoriGriglia.h"
#include "base/Formati.h"
#include "base/Piattaforma.h"
#include "design/BarreZone.h"
#include "design/DirezioniZona.h"
#include "design/Residui.h"
#include "drawing/Ridisegna.h"
#include "drawing/Zoom.h"
#include "model/IntervalliFile.h"
#include "model/Statistiche.h"
#include "model/definizioni.h"

namespace vilmor {
namespace {

std::string TestoDiametro(int v) { return std::to_string(v); }
std::string TestoPasso(float v) { return FormatNum(v, 1); }

// Each row of VociMaglia sets exactly one of Diametro and Passo, and that pointer decides whether
// the text is read as an integer diameter or as a pitch.
struct VoceMaglia {
    int32_t Id;
    int MagliaDiffusa::*Diametro;
    float MagliaDiffusa::*Passo;
    // Lowest value accepted: 2 for the mesh, 0 for the shear bars' diameter (where 0 means none)
    // and 5 for their pitches.
    float Minimo;
    bool Avviso;  // the base mesh: a change is warned of
};

// What the reinforcement file would refuse is refused here too.
constexpr float MassimoDi(const VoceMaglia& v) {
    return v.Diametro ? static_cast<float>(DiamMassimoFile) : LimitePianta;
}

constexpr VoceMaglia VociMaglia[] = {
    {IdDiamDiffSup1, &MagliaDiffusa::DiamDiffSup1, nullptr, 2, true},
    {IdPassoDiffSup1, nullptr, &MagliaDiffusa::PassoDiffSup1, 2, true},
    {IdDiamDiffSup2, &MagliaDiffusa::DiamDiffSup2, nullptr, 2, true},
    {IdPassoDiffSup2, nullptr, &MagliaDiffusa::PassoDiffSup2, 2, true},
    {IdDiamDiffInf1, &MagliaDiffusa::DiamDiffInf1, nullptr, 2, true},
    {IdPassoDiffInf1, nullptr, &MagliaDiffusa::PassoDiffInf1, 2, true},
    {IdDiamDiffInf2, &MagliaDiffusa::DiamDiffInf2, nullptr, 2, true},
    {IdPassoDiffInf2, nullptr, &MagliaDiffusa::PassoDiffInf2, 2, true},
    {IdDiamCavalletti, &MagliaDiffusa::DiamCavalletti, nullptr, 0, false},
    {IdPassoCavalletti1, nullptr, &MagliaDiffusa::PassoCavalletti1, 5, false},
    {IdPassoCavalletti2, nullptr, &MagliaDiffusa::PassoCavalletti2, 5, false},
};

// Bars, plan and the node on display follow the mesh.
void AggiornaDopoMaglia() {
    CalcolaArmature();
    RidisegnaVideo(M);
    const StatoVista& v = Vista;
    // The node panel is refreshed only in info mode, and only for a node index within
    // 0..NumNodi-1.
    if (v.ModoInfo != 0 && v.NodoSelezionato >= 0 && v.NodoSelezionato < M.Analisi.NumNodi)
        InfoNodo(v.NodoSelezionato);
}

}  // namespace

std::string PropertyGrid1_AfterEdit(int32_t id, const std::string& testo) {
    MagliaDiffusa& d = M.Diffusa;
    const VoceMaglia* voce = nullptr;
    for (const VoceMaglia& x : VociMaglia)
        if (x.Id == id) voce = &x;
    // An id outside the table stores nothing: the screen is refreshed and the typed text stays in
    // the cell.
    if (!voce) {
        AggiornaDopoMaglia();
        return testo;
    }
    bool accettato = false;
    // The snapshot is taken before any field changes, so the undo step can bring the previous mesh
    // back.
    FotoModello prima = FotografaModello();
    if (voce->Diametro) {
        int& campo = d.*(voce->Diametro);
        // The warning compares the value typed, before it is rounded to a whole diameter.
        const std::optional<float> letto = ValoreGriglia(testo, voce->Minimo, MassimoDi(*voce));
        if (const std::optional<int> v = InteroGriglia(testo, voce->Minimo, MassimoDi(*voce))) {
            // Typing 12.4 over a stored 12 warns, because 12.4 differs from 12.
            if (voce->Avviso && *letto != static_cast<float>(campo)) AvvisoMagliaBase();
            campo = *v;
            accettato = true;
        }
    } else {
        float& campo = d.*(voce->Passo);
        if (const std::optional<float> v = ValoreGriglia(testo, voce->Minimo, MassimoDi(*voce))) {
            if (voce->Avviso && *v != campo) AvvisoMagliaBase();
            campo = *v;
            accettato = true;
        }
    }
    if (!accettato) {
        // The refusal names the item by its grid title, or by an empty name when no grid is open.
        const std::string campo = Piatt.PropertyGrid1 ? Piatt.PropertyGrid1->TitoloVoce(id) : std::string();
        RifiutaVoce(MsgFuoriIntervallo(campo, testo, voce->Minimo, MassimoDi(*voce)));
    }
    if (accettato) {
        // A stored value is one undo step (none when it equals the one before).
        RegistraModifica(prima);
        CalcAreeDiffuse(M);
        DetraiArmatureNodi(-1, M);
        ZoomEstensione(Piatt.Ctrl_Vid);
    }
    // This runs for refused edits too, so the bars and plan always reflect the mesh as stored.
    AggiornaDopoMaglia();
    // The cell always gets back the stored value, so a refused text is replaced by the previous
    // one.
    return voce->Diametro ? TestoDiametro(d.*(voce->Diametro)) : TestoPasso(d.*(voce->Passo));
}

void PanelDiff() {
    PannelloProprieta* p = Piatt.PropertyGrid1;
    // There is nothing to fill while the grid is not open.
    if (!p) return;
    const MagliaDiffusa& d = M.Diffusa;
    auto diam = TestoDiametro;
    auto passo = TestoPasso;
    if (M.Progetto.MagliaUnica != 0) {
        // One central mesh: the lower face's values under the lower face's identifiers.
        p->Riempi({{"Armatura diffusa",
                    true,
                    {{"Diam. dir. 1", diam(d.DiamDiffInf1), IdDiamDiffInf1},
                     {"Passo dir. 1", passo(d.PassoDiffInf1), IdPassoDiffInf1},
                     {"Diam. dir. 2", diam(d.DiamDiffInf2), IdDiamDiffInf2},
                     {"Passo dir. 2", passo(d.PassoDiffInf2), IdPassoDiffInf2}}}});
        return;
    }
    // With two faces, both are listed, together with the shear bar category that the single mesh
    // layout leaves out.
    p->Riempi({{"Armatura diffusa",
                true,
                {{"Diam. dir. 1 sup.", diam(d.DiamDiffSup1), IdDiamDiffSup1},
                 {"Passo dir. 1 sup.", passo(d.PassoDiffSup1), IdPassoDiffSup1},
                 {"Diam. dir. 2 sup.", diam(d.DiamDiffSup2), IdDiamDiffSup2},
                 {"Passo dir. 2 sup.", passo(d.PassoDiffSup2), IdPassoDiffSup2},
                 {"Diam. dir. 1 inf.", diam(d.DiamDiffInf1), IdDiamDiffInf1},
                 {"Passo dir. 1 inf.", passo(d.PassoDiffInf1), IdPassoDiffInf1},
                 {"Diam. dir. 2 inf.", diam(d.DiamDiffInf2), IdDiamDiffInf2},
                 {"Passo dir. 2 inf.", passo(d.PassoDiffInf2), IdPassoDiffInf2}}},
               {"Armatura diffusa a taglio (cavalletti)",
                true,
                {{"Diam. ( 0 = nessuna )", diam(d.DiamCavalletti), IdDiamCavalletti},
                 {"Passo dir. 1", passo(d.PassoCavalletti1), IdPassoCavalletti1},
                 {"Passo dir. 2", passo(d.PassoCavalletti2), IdPassoCavalletti2}}}});
}

}  // namespace vilmor
