// The design of the diffuse mesh on the project in memory, as the design dialog's button runs it.
#pragma once

namespace vilmor {

// Designs the four diffuse layers of `M` with the settings `Imp` (renewing the diffuse areas and
// every node's residuals), tells the design's notices in their order (one for each layer whose
// share was not reached), then renews the diffuse panel. A refused run (no nodes, criteria that
// cannot end the search) changes nothing after its notice and returns false.
bool ProgettaDiffusa();

}  // namespace vilmor
