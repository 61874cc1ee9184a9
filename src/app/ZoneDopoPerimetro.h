// After the slab outline has changed: the zones the change reaches laid out again against the
// new slab by the pass that follows a zone edit, and what the engineer must then look at.
#pragma once

#include <string>
#include <vector>

#include "design/ListelliPunzonamento.h"
#include "model/definizioni.h"

namespace vilmor {

// What the slab leaves to be checked after a change: zone indices (position numbers less one),
// dimension and section indices (numbers less one) and column numbers, in table order.
struct ControlliPerimetro {
    std::vector<int> Ridisegnate;     // zones an outline change reached, drawn anew on it
    std::vector<int> Divise;          // zones it reached that it cuts in pieces: not drawn anew
    std::vector<int> NonRidisegnate;  // zones it reached that cannot be drawn anew on it otherwise
    std::vector<int> Integrative;     // face zones that now lie partly outside it
    std::vector<int> IntegrativeFuori; // face zones with nothing left on it
    std::vector<int> Cordoli;         // curbs that now lie partly outside it
    std::vector<int> LatiPersi;       // curbs whose strip runs along no side of it
    // Curbs an outline change left short of the side they run along (that side lengthened, or a
    // side in line joined to it): the length of their strip and of the side's, at the cover.
    struct CordoloCorto {
        int Zona = 0;
        float Coperta = 0, Lato = 0;
    };
    std::vector<CordoloCorto> CordoliCorti;
    std::vector<int> Pioli;           // stud zones that now lie partly outside it
    std::vector<int> PioliFuori;      // stud zones with nothing left on it
    std::vector<int> Quote;           // dimensions measuring a point no longer on the outline
    std::vector<int> Pilastri;        // columns (their `Numero`) whose centre is now outside it
    // Punching studs left out with their column or node, now outside it: "P3", "N223".
    std::vector<std::string> Punzonamenti;
    // Punching studs asked that the slab does not take in full (but for those above), with the
    // areas: "P1 (richiesti 54.24 cmq, posati 0.00 cmq)".
    std::vector<std::string> PunzonamentiCarenti;
    std::vector<int> Setti, Travi;    // walls and beams with a stretch now outside it
    // Curbs whose stored width (`Passo2`) is not that of their strip on the slab: the stirrups
    // span the strip.
    struct LarghezzaCordolo {
        int Zona = 0;
        float Scritta = 0, Striscia = 0;
    };
    std::vector<LarghezzaCordolo> Larghezze;
    // At a load: what the reinforcement file held beyond where work may stand, left out.
    std::vector<int> SezioniTralasciate, QuoteTralasciate;
    bool ContornoTralasciato = false;
    // At a load: columns (their `Numero`) without vertices whose type the archive gives no shape.
    std::vector<int> PilastriSenzaSagoma;
    bool VuotoArmature() const {
        return Ridisegnate.empty() && Divise.empty() && NonRidisegnate.empty() && Integrative.empty() &&
               IntegrativeFuori.empty() && Cordoli.empty() && LatiPersi.empty() && CordoliCorti.empty() &&
               Pioli.empty() && PioliFuori.empty() && Quote.empty() && Pilastri.empty() && Punzonamenti.empty() &&
               PunzonamentiCarenti.empty() && Setti.empty() && Travi.empty() && Larghezze.empty() &&
               SezioniTralasciate.empty() && QuoteTralasciate.empty() && !ContornoTralasciato;
    }
    bool Vuoto() const { return VuotoArmature() && PilastriSenzaSagoma.empty(); }
};

// With the new outline already in m (`Contorno`, the working outlines), the one before in
// `vecchio` (its vertices, the first repeated at the end or not) and the working outline before
// in `lavoroPrima` (ContornoDiLavoro): each face and stud zone whose stored outline, or whose
// outline drawn anew from its selection on the changed slab, reaches the part of the plan where
// the slabs or their working outlines differ (ParteCambiata, design/ContornoZona.h) gets that new
// outline and every derived value with it, in place, a label keeping where it stood; it is
// named in `Ridisegnate` when its record changed. Every other zone keeps each stored field,
// whatever the settings now. A curb keeps its strip as stored: it lies along the side of the new
// outline that its strip runs along (StrisciaCordolo.h), on the part of it on the slab, or nowhere
// while no side runs along it, so that its record is the same whatever the order of the edits. A
// zone that no longer has an outline keeps the one it had. Every zone's steel lies on the slab
// only where the slab is (design/PosaZone.h). The residuals and the bar layout follow. "Partly
// outside" counts only what lies outside the new outline beyond what already lay outside the old
// one. `carentiPrima`: the records short of studs on the old outline (PunzonamentiCarenti).
ControlliPerimetro RidisponiZone(Modello& m, const std::vector<Punto>& vecchio, const std::vector<Punto>& lavoroPrima,
                                 const std::vector<PunzonamentoCarente>& carentiPrima);
// The working outline the bars are clipped to (`ContornoArmatura`), its distinct vertices.
std::vector<Punto> ContornoDiLavoro(const ContorniLavoro& c);

// "Dopo la modifica del perimetro controllare:" and a line for each kind of thing to check;
// "" when there is none.
std::string MsgControlliPerimetro(const ControlliPerimetro& c);

// The columns (centre), walls and beams (any stretch) of m that lay on the outline `prima` and
// do not lie on `dopo` (vertices, the first repeated at the end or not), on its edge counting as
// on it within TolleranzaBordo (design/PuntoInPoligono.h), into `c`; and the punching records
// asking studs (PunzonamentoRichiesto) whose column or node did and does not. A centre in an
// opening is off the slab before and after.
void ElementiFuori(const Modello& m, const std::vector<Punto>& prima, const std::vector<Punto>& dopo,
                   ControlliPerimetro& c);

// The punching records of m whose studs the slab does not take in full
// (design/ListelliPunzonamento.h, PunzonamentiCarenti), each with the area asked and the area
// laid ("P3 (richiesti 54.24 cmq, posati 0.00 cmq)"), but for those `prima` holds with as much
// laid as now: an outline change names only the records it cut.
std::vector<std::string> DescriviPunzonamentiCarenti(const Modello& m,
                                                     const std::vector<PunzonamentoCarente>& prima = {});
// After a load: "Armature a punzonamento non posate per intero sulla soletta: " and those; ""
// when there is none.
std::string MsgPunzonamentiCarenti(const std::vector<std::string>& carenti);
// The punching records of m asking studs (PunzonamentoRichiesto) whose column or node stands in
// an opening, off the slab: "P5", "N223".
std::vector<std::string> PunzonamentiNeiFori(const Modello& m);
// After a load of m: the line of MsgPunzonamentiCarenti, and one naming the records standing in
// an opening, whose studs are neither drawn nor charged; "" when there is neither.
std::string MsgPunzonamentiCaricamento(const Modello& m);

// At a load: the zones whose steel lies wholly or partly off the slab, with what the file
// `tralasciate` lists as left out, and the columns, walls and beams of the slab file's outline
// `contornoSoletta` that an edited outline the file brought leaves outside.
ControlliPerimetro ControlliCaricamento(const Modello& m, const std::vector<int>& sezioniTralasciate,
                                       const std::vector<int>& quoteTralasciate, bool contornoTralasciato,
                                       const std::vector<Punto>& contornoSoletta = {});
// The columns of the archive's shapeless types, then "Il file delle armature" `file` "non
// corrisponde in tutto alla soletta. Controllare:" and a line for each kind; "" when there is
// nothing to say.
std::string MsgControlliCaricamento(const ControlliPerimetro& c, const std::string& file);

}  // namespace vilmor
