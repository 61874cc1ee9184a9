// A drawing pass written into a DXF 2000 file: the pass streams its entities and block
// definitions into temporary files, then the file is assembled around them and put in place
// atomically.
#pragma once

#include <functional>
#include <string>

#include "base/Primitive.h"

namespace vilmor {

// Runs `disegna` with a DXF sink over the DXF 2000 entity writers, which it draws into, in the
// frame `quadro` (its form made the 2000 one), then
// writes the file `percorso`: header and classes, the tables of the program's layers (`Strati`,
// sized by the frame's units), the blocks and entities the pass wrote, the objects. The target is written to a temporary name beside it
// and renamed over it; on any failure it stays as it was, the message naming it is shown
// (when `avvisa`) and the result is false. An exception from `disegna` passes through,
// leaving the target as it was and no file of the export behind.
// `errore` as in ScriviFileAtomicoFlusso.
bool SalvaDxf2000(const std::string& percorso, const QuadroDisegno& quadro, const std::function<void(SinkDisegno*)>& disegna,
                  bool avvisa = true, int* errore = nullptr);
// The same in the frame of the settings (QuadroDxf).
bool SalvaDxf2000(const std::string& percorso, const std::function<void(SinkDisegno*)>& disegna,
                  bool avvisa = true, int* errore = nullptr);

}  // namespace vilmor
