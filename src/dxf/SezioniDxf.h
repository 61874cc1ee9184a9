// BLOCKS, ENTITIES and OBJECTS sections and the end of a DXF 2000 file, and the assembly of
// the whole file from them.
#pragma once

#include <iosfwd>

#include "dxf/ContestoDxf.h"
#include "model/definizioni.h"

namespace vilmor {

// The BLOCKS section's start: its layout blocks and fixed blocks. The block stream and the
// section's end follow it when the file is assembled.
void BlocchiDxf(ContestoDxf& c);
// Every line of the entity stream inside the ENTITIES section.
void EntitaDxf(ContestoDxf& c);
// The dictionaries and objects a DXF 2000 reader expects, with both layouts.
void OggettiDxf(ContestoDxf& c);
void FineFileDxf(ContestoDxf& c);

// Writes the file once the drawing pass has filled the entity and block streams. What lies
// around those streams is made first, so that the handle seed of the header counts every
// handle: the tables and the start of the blocks in `corpo`, the objects and the end of file in
// memory. Then `destinazione` receives header and classes, `corpo`, the block stream, the
// entities section around the entity stream, the objects: each stream copied once, by the
// kernel where it can. Leaves the section stream on `destinazione`. False when a stream failed.
bool AssemblaDxf2000(ContestoDxf& c, int numLayer, const StratiDisegno& strati,
                     float unitaPerCm, std::iostream& corpo, std::ostream& destinazione);

}  // namespace vilmor
