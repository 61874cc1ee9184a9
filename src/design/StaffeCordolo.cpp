#include "design/StaffeCordolo.h"

#include <cmath>

#include "base/Geometria.h"
#include "design/PosaZone.h"

namespace vilmor {

float LunghezzaCordolo(const Modello& m, int z) {
    const ZonaPosata posata = Posata(m, z);
    if (posata.Stato == StatoPosa::Fuori || posata.N < 4) return 0;
    const std::vector<Punto>& V = *posata.V;
    return Distanza(V[0].X, V[0].Y, V[3].X, V[3].Y);
}

int PosizioniStaffe(const Modello& m, int z) {
    if (z < 0 || z >= static_cast<int>(m.Zone.Zone.size())) return 0;
    const float passo = m.Zone.Zone[static_cast<size_t>(z)].Passo;
    const float L = LunghezzaCordolo(m, z);
    if (!(passo > 0) || !(L > 0)) return 0;
    const double n = std::floor(static_cast<double>(L / passo));  // the quotient of two 4-byte reals
    if (!(n <= 5.0e8)) return 0;  // no real curb; the doubled count still fits
    return n < 1 ? 1 : static_cast<int>(n);
}

}  // namespace vilmor
