// The three blocks every DXF 2000 file defines: the dimension tick "_FRECCIAMERANTO",
// "_NOFRECCIA" and the empty "_None". Written straight into the BLOCKS section, every entity
// in colour BYBLOCK.
#pragma once

#include <string>

#include "dxf/ContestoDxf.h"

namespace vilmor {

// The three blocks on layer `layer`, to the section stream ("_None" begins on layer "0").
void BlocchiFissiDxf(ContestoDxf& c, const std::string& layer);

}  // namespace vilmor
