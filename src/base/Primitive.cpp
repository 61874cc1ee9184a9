/*
 * Gives each drawer its sink's frame, or a default frame when there is no sink.
 */
#include "base/Primitive.h"

namespace vilmor {

const QuadroDisegno& QuadroDi(const SinkDisegno* sink) {
    static const QuadroDisegno nessuno;
    return sink ? sink->Quadro : nessuno;
}

}  // namespace vilmor
