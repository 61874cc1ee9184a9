// A redraw that shows a box of the window itself instead of telling its caller.
#include "base/Piattaforma.h"

void Riquadro() {
    if (vilmor::Piatt.Finestra) vilmor::Piatt.Finestra->MostraFrame1(true);
}
