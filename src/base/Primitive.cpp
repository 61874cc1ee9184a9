#include "base/Primitive.h"

#include "base/Piattaforma.h"

namespace vilmor {

SuperficieVideo* SinkDisegno::Schermo() const { return Genere == GenereSink::Video ? Piatt.Ctrl_Vid : nullptr; }

const QuadroDisegno& QuadroDi(const SinkDisegno* sink) {
    static const QuadroDisegno nessuno;
    return sink ? sink->Quadro : nessuno;
}

}  // namespace vilmor
