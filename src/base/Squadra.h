// Work parted among threads kept from one call to the next, so that a short task (a colour
// map's strips, a few milliseconds) does not pay for starting them each time.
#pragma once

#include <functional>

namespace vilmor {

// f(0) .. f(n - 1), each once, taken in turn by this thread and up to `fili` - 1 kept ones,
// which wait between calls; back when all are done. f must not throw. Where threads cannot be
// started, this one does what is left; calls from several threads take their turn.
void InParallelo(int n, int fili, const std::function<void(int)>& f);

// The cores this process may run on (at least 1).
int NucleiDisponibili();

}  // namespace vilmor
