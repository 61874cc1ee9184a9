/*
 * Turns a curb's spacing, diameters, cover, width and leg count into its stirrup area and its
 * longitudinal bars' area, which is projected on the project's two bar directions by the cosine of
 * the angle between them.
 */
#include "design/AreeCordolo.h"

#include <algorithm>
#include <cmath>

#include "base/Geometria.h"
#include "design/StaffeCordolo.h"

namespace vilmor {

AreeCordolo CalcolaAreeCordolo(const DatiProgetto& pr, const Zona& z, float larghezza) {
    AreeCordolo a;
    a.Bracci = BracciCordolo(z);
    const float bracci = static_cast<float>(a.Bracci);
    // A spacing or strip of no size (from a file) gives no area, never inf or NaN.
    if (z.Passo > 0 && larghezza + z.Copriferro > 0)
        a.Staffe = AreaBarra(z.Diametro) * (100 / z.Passo) * bracci * 100 / (larghezza + z.Copriferro);
    // This is the bar spacing in cm. For example, cover 3 with two legs and width 30 gives 3 + 30
    // = 33. A spacing that is not positive or not finite leaves Ferri empty and both shares 0.
    const float passoCorrenti = 2 * z.Copriferro / bracci + larghezza;
    if (passoCorrenti > 0 && std::isfinite(passoCorrenti)) {
        const float Ac = AreaBarra(z.Diametro2) * 100 / passoCorrenti;
        a.Ferri = Ac;
        a.Dir1 = std::fabs(Ac * static_cast<float>(std::cos(static_cast<double>(z.Angolo - pr.AngoloDir1))));
        // Direction 2's angle is taken from direction 1, so its absolute angle is the sum.
        a.Dir2 = std::fabs(
            Ac * static_cast<float>(std::cos(static_cast<double>(z.Angolo - (pr.AngoloDir2 + pr.AngoloDir1)))));
    }
    return a;
}

}  // namespace vilmor
