// The verification file: the steel the design provides at every analysis node, for the
// analysis program. Written with every save; of it the program reads back only its last line,
// the mark that ties it to the reinforcement file saved with it.
#pragma once

#include <optional>
#include <string>

#include "base/ImprontaFile.h"
#include "model/definizioni.h"

namespace vilmor {

// "set" + the slab number in four digits + ".SET" in the working folder; "" when the number
// does not fit.
std::string NomeFileVerifica(int numero, const Modello& m);
// The file's bytes for the model's nodes, ending with the mark of the reinforcement file whose
// fingerprint is `armature`.
std::string TestoVerifica(const Modello& m, const ImprontaFile& armature);
// The same with the mark of the reinforcement file the model writes (TestoArmature).
std::string TestoVerifica(const Modello& m);
// Writes the file; false (after the message) when the number gives no name or the write failed.
bool SalvaSet(int numero, const Modello& m);

// The mark, the file's last line after every node line, where a reader of the format has read
// all it reads: "/<armature SIZE HASH>", the size in bytes and the hash in 16 hexadecimal digits
// of the reinforcement file saved with it.
std::string MarcaVerifica(const ImprontaFile& armature);
// The mark the verification file `percorso` ends with; none when there is no such file, it is
// no regular file or cannot be read, or it ends with no mark (written before the marks were, or
// by another program). Only the end of the file is read.
std::optional<ImprontaFile> LeggiMarcaVerifica(const std::string& percorso);

}  // namespace vilmor
