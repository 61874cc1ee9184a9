/*
 * Connects the plan redraw to the main window. It picks the window's screen sink, runs Ridisegna
 * in the frame of the screen's switches, and then acts on the flags the pass returns.
 */
#include "app/RidisegnaVideo.h"

#include "base/Piattaforma.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/Ridisegna.h"
#include "model/Vista.h"

namespace vilmor {

SinkDisegno* SinkDelloSchermo() { return Piatt.Finestra ? Piatt.Finestra->SinkSchermo() : nullptr; }

void RidisegnaVideo(Modello& m, SinkDisegno& sink) {
    sink.Quadro = QuadroVideo();
    const EsitoRidisegno esito = Ridisegna(m, &sink, {Piatt.Picture2, Piatt.FrmPolig});
    if (esito.Frame1 && Piatt.Finestra) Piatt.Finestra->MostraFrame1(*esito.Frame1);
    // The grips are drawn once: the switch is cleared as soon as the pass reports they were drawn.
    if (esito.Maniglie) Vista.MostraManiglie = 0;
    if (esito.PunzNonCalcolabili && Vista.AvvisoPunzMostrato == 0) {
        Avviso("Esistono armature a punzonamento non calcolabili per mancata verifica 6.52 NTC.");
        // -1 marks the warning as shown, so later redraws skip it.
        Vista.AvvisoPunzMostrato = -1;
    }
}

void RidisegnaVideo(Modello& m) {
    if (SinkDisegno* s = SinkDelloSchermo()) RidisegnaVideo(m, *s);
}

}  // namespace vilmor
