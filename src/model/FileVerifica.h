// The verification file: the steel the design provides at every analysis node, for the
// analysis program. Written with every save; the program never reads it back.
#pragma once

#include <string>

#include "model/definizioni.h"

namespace vilmor {

// "set" + the slab number in four digits + ".SET" in the working folder; "" when the number
// does not fit.
std::string NomeFileVerifica(int numero, const Modello& m);
// The file's bytes for the model's nodes.
std::string TestoVerifica(const Modello& m);
// Writes the file; false (after the message) when the number gives no name or the write failed.
bool SalvaSet(int numero, const Modello& m);

// How much older than its reinforcement file a verification file written by the same save, or
// copied with it file by file, may be.
inline constexpr int ScartoCoppiaSecondi = 5;

// True when the verification file `set` was left apart from the reinforcement file `armature`:
// both there, and the verification file older by more than ScartoCoppiaSecondi. A save writes
// the reinforcement file first and renames it first, so a save stopped between its renames
// leaves the verification file of a save before beside it. Nothing is opened: only the times of
// last change are compared (neither file holds anything that ties it to the other).
bool CoppiaSeparata(const std::string& set, const std::string& armature);

}  // namespace vilmor
