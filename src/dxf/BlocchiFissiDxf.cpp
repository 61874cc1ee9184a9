/*
 * Writes the three fixed blocks to the section stream c.Sezione, each between ScriviBloccoDxf and
 * ScriviFineBloccoDxf under the handle c already holds for it. Block begin and end use the plain
 * block form, and entities use the form that colours them by block.
 */
#include "dxf/BlocchiFissiDxf.h"

#include "dxf/ScrittoriDxf.h"

namespace vilmor {
namespace {

// Their entities take their colour from the block, not their lineweight.
FormaDxf FormaFissa(const std::string& owner) {
    FormaDxf f = FormaBloccoDxf(false, owner);
    f.ColoreBlocco = true;
    return f;
}

}  // namespace

void BlocchiFissiDxf(ContestoDxf& c, const std::string& layer) {
    std::ostream* os = c.Sezione;
    const std::string freccia = c.HandleFreccia;
    ScriviBloccoDxf(c, os, FormaBloccoDxf(false, freccia), layer, "_FRECCIAMERANTO", 0, "_FRECCIAMERANTO");
    // The tick is a vertical stroke from (0, 15) to (0, -15), a short stroke ending at the origin,
    // and a circle of radius 1.5 about the origin.
    ScriviLineaDxf(c, os, FormaFissa(freccia), layer, 0, 15, 0, -15);
    ScriviLineaDxf(c, os, FormaFissa(freccia), layer, -1, 0, 0, 0);
    ScriviCerchioDxf(c, os, FormaFissa(freccia), layer, 0, 0, 1.5f);
    ScriviFineBloccoDxf(c, os, FormaBloccoDxf(false, freccia), layer);

    const std::string noFreccia = c.HandleNoFreccia;
    ScriviBloccoDxf(c, os, FormaBloccoDxf(false, noFreccia), layer, "_NOFRECCIA", 0, "_NOFRECCIA");
    ScriviLineaDxf(c, os, FormaFissa(noFreccia), layer, -1, 0, 0, 0);
    ScriviFineBloccoDxf(c, os, FormaBloccoDxf(false, noFreccia), layer);

    const std::string none = c.HandleNone;
    // _None holds no entity; it opens on layer 0 but closes on `layer`.
    ScriviBloccoDxf(c, os, FormaBloccoDxf(false, none), "0", "_None", 0);
    ScriviFineBloccoDxf(c, os, FormaBloccoDxf(false, none), layer);
}

}  // namespace vilmor
