// A drawing pass written into a DXF 2000 file: the pass streams its entities and block
// definitions into temporary files, then the file is assembled around them and put in place
// atomically.
#pragma once

#include <functional>
#include <string>

namespace vilmor {

// Runs `disegna` with the DXF sink installed over the DXF 2000 entity writers (the drawers
// draw with any selector but 0 and -1), then writes the file `percorso`: header and classes,
// the tables of the program's layers (`Strati`, sized by `Imp.UnitaPerCm`), the blocks and
// entities the pass wrote, the objects. The target is written to a temporary name beside it
// and renamed over it; on any failure it stays as it was, the message naming it is shown
// (when `avvisa`) and the result is false. An exception from `disegna` passes through,
// leaving the target as it was and no file of the export behind.
// `errore` as in ScriviFileAtomicoFlusso.
bool SalvaDxf2000(const std::string& percorso, const std::function<void()>& disegna,
                  bool avvisa = true, int* errore = nullptr);

}  // namespace vilmor
