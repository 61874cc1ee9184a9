#include "design/StaffeCordolo.h"

#include <cmath>

namespace vilmor {

int PosizioniStaffe(float passo, float L) {
    if (!(passo > 0) || !(L > 0)) return 0;
    const double n = std::floor(static_cast<double>(L / passo));  // the quotient of two 4-byte reals
    if (!(n <= 5.0e8)) return 0;  // no real curb; the doubled count still fits
    return n < 1 ? 1 : static_cast<int>(n);
}

}  // namespace vilmor
