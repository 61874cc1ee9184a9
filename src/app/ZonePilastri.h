// Additional bars over many columns or piles at once: the elements inside a window drawn on the
// plan get, for every ticked bar direction, a face zone of bars centred on them, with the
// length, number, spacing and diameter chosen once in the multiple-insertion dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Piattaforma.h"
#include "model/definizioni.h"

namespace vilmor {

// The multiple-insertion dialog, installed in `Piatt.FrmAggMulti`. One modal call: it fills
// `AggMulti`, `Edit.LatoMulti` and `ErroreOperazione` (0 confirmed with at least one direction
// ticked, -1 cancelled).
class DialogoAggMulti {
public:
    virtual ~DialogoAggMulti() = default;
    virtual void Mostra() = 0;
    // Run by "Ok" once the dialog's own checks pass, on the values as typed: true lets the
    // dialog close; false (the user told why) keeps it open with every value, the item `voce`
    // selected (-1: none). Set by the caller for one showing.
    std::function<bool(int32_t& voce)> Verifica;
};

// Texts of the refusals.
inline constexpr char MsgNessunPilastro[] = "Non sono stati individuati pilastri nella zona selezionata";
inline constexpr char MsgNessunPalo[] = "Non sono stati individuati pali nella zona selezionata";
// "La lunghezza dei ferri in direzione <k> (<L> cm) deve superare il doppio dell'ancoraggio
// (<2A> cm).\nOperazione annullata."
// Bar data the dialog would not accept (at least 2 bars, spacing 1 cm, diameter 4 mm).
std::string MsgDatiMulti(int direzione);
std::string MsgLunghezzaMulti(int direzione, float lunghezza, int ancoraggio);
// The same without its last line: the dialog that refuses it stays open to be corrected.
std::string MsgLunghezzaCorta(int direzione, float lunghezza, int ancoraggio);
// "La zona del pilastro n. <numero> in direzione <k> cade fuori dalla soletta." (piles "del palo
// n. <i + 1>"; the reason as the outline or the store gave it) and how to go on.
std::string MsgZonaNonPosata(int kind, int numero, int direzione, const std::string& motivo);
// "Armature aggiuntive già presenti, non ripetute: <n>."
std::string MsgZoneRipetute(int n);

// Window (x1, y1) lower left, (x2, y2) upper right, plan cm; kind 0 columns, any other value
// piles. Elements strictly inside the window, each at least 80 cm (in x or in y) from one
// already taken, are marked on the plan picture and get their zones after the dialog: one undo
// snapshot before the first zone, the residuals of every node renewed at the end.
//
// Every zone asked for is stored, or none: the dialog's "Ok" tries them all first, and while one
// element and direction cannot have its zone (outside the slab, in several pieces, too far out,
// no room in the table) the dialog stays open naming them. A zone equal to one already stored
// (face, direction, bars and corners) is not stored again; a message gives how many. Nothing
// changes (no snapshot) when no element is found, the dialog is cancelled, a ticked length is
// not longer than twice its anchorage, or any zone cannot be placed.
void InserisciZonePilastri(float x1, float y1, float x2, float y2, int kind);

}  // namespace vilmor
