/*
 * Draws the shear-stud zones (Tipo 3) and the curb strips (Tipo 2) of a model into a drawing sink,
 * and the bars of one zone as palette lines on the picture of the sink's screen. Each entry point
 * walks the zone indices from 0 up to UltimaValida and picks zones by Tipo. It hands each picked
 * zone to a helper that takes the laid outline from ArmaturaDellaZona and adds the offsets itself.
 * The overloads without a model draw the global model M. DisegnaFerriZona alone turns plan
 * coordinates into screen pixels, through XSchermo/YSchermo and Pixel.
 */
#include "drawing/DisegnoZone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Formati.h"
#include "base/NumeriAngoli.h"
#include "base/Piattaforma.h"
#include "base/ScansioneRighe.h"
#include "base/Testo1252.h"
#include "design/ArmaturaZona.h"
#include "design/PioliZona.h"
#include "design/PosaZone.h"
#include "design/StaffeCordolo.h"
#include "drawing/DisegnoBarre.h"
#include "model/Vista.h"

namespace vilmor {

namespace {

// Layers of the drawing-layer table.
constexpr int LayerIntegr2 = 1;      // "ARM_INTEGR2": curb stirrups and ticks
constexpr int LayerPilastriAcc = 3;  // "PILASTRI_ACCIAIO": curb sides
constexpr int LayerTaglio = 6;       // "ARM_TAGLIO": stud circles
constexpr int LayerQuote = 8;        // "QUOTE": stud outline and crosses
constexpr int LayerPos = 9;          // "POS_INTEGRATIVA": position mark
constexpr int LayerTestoQuote = 18;  // "TESTO_QUOTE": number and label
constexpr int ColoreBarreMappa = 8;  // dark grey of the 16-colour palette

// The smallest of the recorded last zone and the last index of Zone and of VerticiZone, so a loop
// from 0 to the result never reads past either vector; it is -1 when either is empty, and such a
// loop then runs zero times.
int UltimaValida(const ZoneArmatura& za) {
    return std::min({za.UltimaZona, static_cast<int>(za.Zone.size()) - 1, static_cast<int>(za.VerticiZone.size()) - 1});
}

// Rounds in the current rounding mode and clamps to ±1e9 before the cast, so no float can overflow
// the int; NaN and infinities become 0. With the default mode 2.5 gives 2 and 3.5 gives 4.
int Pixel(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(static_cast<double>(std::nearbyint(v)), -1.0e9, 1.0e9));
}

// Returns the number of studs drawn, or 0 with nothing drawn when the zone has no laid
// reinforcement.
int PioliZona(const Modello& m, int z, float ox, float oy, SinkDisegno* sink) {
    const Zona& zona = m.Zone.Zone[static_cast<size_t>(z)];
    // The studs that lie on the slab, in the outline they are laid in.
    const ArmaturaZona arm = ArmaturaDellaZona(m, z);
    if (!arm.Presente) return 0;
    // The stud positions come back with the offsets already applied, so below they are drawn as
    // they are, while the outline's vertices get ox and oy added.
    const std::vector<PioloPianta> pioli = PioliInPianta(m, z, 4, ox, oy);
    const std::vector<Punto>& V = *arm.Posa.V;
    const int n = arm.Posa.N;
    // Closes the outline: the last edge joins V[n-1] back to V[0], so n = 4 draws the edges 0-1,
    // 1-2, 2-3 and 3-0.
    for (int k = 0; k < n; ++k) {
        const Punto& a = V[k];
        const Punto& b = V[k + 1 < n ? k + 1 : 0];
        DisLinea(a.X + ox, a.Y + oy, b.X + ox, b.Y + oy, LayerQuote, 1, sink);
    }

    for (const PioloPianta& q : pioli) {
        DisLinea(q.Lungo.A.X, q.Lungo.A.Y, q.Lungo.B.X, q.Lungo.B.Y, LayerQuote, 0, sink);
        DisLinea(q.Traverso.A.X, q.Traverso.A.Y, q.Traverso.B.X, q.Traverso.B.Y, LayerQuote, 0, sink);
        DisCerchio(q.Centro.X, q.Centro.Y, 2, LayerTaglio, 0, sink);
    }

    const float xr = zona.XRif + ox, yr = zona.YRif + oy;
    // The position mark has radius 14, so the label, placed at xr + 18, starts just outside the
    // circle.
    DisCerchio(xr, yr, 14, LayerPos, 0, sink);
    // The zone number is shown counting from 1.
    DisTesto(xr, yr, std::to_string(z + 1), 3, LayerTestoQuote, 1, 1, 0, sink);
    // Number of studs, then the diameter, then both spacings through FormatNumVar with one
    // decimal; for example 12 studs of diameter 16 start the label " 12 pioli" followed by the
    // diameter sign and 16.
    const std::string etichetta = " " + std::to_string(pioli.size()) + " pioli " + SegnoDiametro +
                                  std::to_string(zona.Diametro) + "/" + FormatNumVar(zona.Passo, 1) + "x" +
                                  FormatNumVar(zona.Passo2, 1);
    DisTesto(xr + 18, yr, etichetta, 0, LayerTestoQuote, 0, 1, 0, sink);
    return static_cast<int>(pioli.size());
}

void CordoloZona(const Modello& m, int z, float ox, float oy, SinkDisegno* sink) {
    // The strip as laid on the slab: none when its side is gone.
    const ArmaturaZona arm = ArmaturaDellaZona(m, z);
    if (!arm.Presente) return;  // no strip to draw
    const std::vector<Punto>& V = *arm.Posa.V;
    // Only the first four laid vertices are used, shifted by the offsets.
    Punto W[4];
    for (int k = 0; k < 4; ++k) W[k] = {V[k].X + ox, V[k].Y + oy};

    // Edges 0-3 and 1-2 are the strip's long sides.
    DisLinea(W[0].X, W[0].Y, W[3].X, W[3].Y, LayerPilastriAcc, 0, sink);
    DisLinea(W[1].X, W[1].Y, W[2].X, W[2].Y, LayerPilastriAcc, 0, sink);
    // With more than two legs, two lines are drawn between the sides, at fractions 0.66 and 0.33
    // of the way from edge 0-3 toward edge 1-2; for W0.X = 0 and W1.X = 30 they fall at x = 19.8
    // and 9.9.
    if (arm.Bracci > 2) {
        for (float f : {0.66f, 0.33f}) {
            DisLinea(W[0].X - (W[0].X - W[1].X) * f, W[0].Y - (W[0].Y - W[1].Y) * f, W[3].X - (W[3].X - W[2].X) * f,
                     W[3].Y - (W[3].Y - W[2].Y) * f, LayerPilastriAcc, 0, sink);
        }
    }

    // Its ticks and stirrups, laid in the curb's own frame.
    for (const TrattoPianta& t : TracceCordolo(m, z, ox, oy))
        DisLinea(t.A.X, t.A.Y, t.B.X, t.B.Y, LayerIntegr2, 0, sink);

    // An installed Disegno.FerroIntCordolo takes precedence over DisFerroInt; both get empty
    // labels.
    if (Disegno.FerroIntCordolo) Disegno.FerroIntCordolo(m, ox, oy, z, "", "", sink);
    else DisFerroInt(m, ox, oy, z, "", "", sink);
}

}  // namespace

// The stud count returned by PioliZona is not used here.
void DisegnaPioli(const Modello& m, float offsetX, float offsetY, SinkDisegno* sink) {
    const ZoneArmatura& za = m.Zone;
    const int ultima = UltimaValida(za);
    for (int z = 0; z <= ultima; ++z)
        if (za.Zone[static_cast<size_t>(z)].Tipo == 3) PioliZona(m, z, offsetX, offsetY, sink);
}

void DisegnaPioli(float offsetX, float offsetY, SinkDisegno* sink) { DisegnaPioli(M, offsetX, offsetY, sink); }

// Counts through the same ArmaturaDellaZona the drawing uses, so the count agrees with the studs
// drawn, but nothing is drawn.
int ContaPioli(const Modello& m, int z) { return ArmaturaDellaZona(m, z).Pioli; }

void DisegnaCordoli(const Modello& m, float offsetX, float offsetY, SinkDisegno* sink) {
    const int ultima = UltimaValida(m.Zone);
    for (int z = 0; z <= ultima; ++z) {
        if (m.Zone.Zone[static_cast<size_t>(z)].Tipo != 2) continue;
        CordoloZona(m, z, offsetX, offsetY, sink);
    }
}

void DisegnaCordoli(float offsetX, float offsetY, SinkDisegno* sink) { DisegnaCordoli(M, offsetX, offsetY, sink); }

void DisegnaFerriZona(const Modello& m, int n, int direzione, int kind, SinkDisegno* sink) {
    const ZoneArmatura& za = m.Zone;
    // Out-of-range n, a Tipo or Direzione that does not match, a null sink or a sink with no
    // screen each return before anything is drawn.
    if (n < 0 || n > UltimaValida(za)) return;
    const Zona& zona = za.Zone[static_cast<size_t>(n)];
    if (zona.Tipo != kind || zona.Direzione != direzione) return;
    SuperficieVideo* video = sink ? sink->Schermo() : nullptr;
    if (!video) return;

    // The zone's bars as laid, in grey over the map.
    TracciaZona traccia;
    FerriZona(m, n, 0, &traccia);
    for (const TrattoPianta& t : traccia.Tratti) {
        // Ticks are skipped; only the bar lines go on the map.
        if (t.Tacca) continue;
        // Plan coordinates go to screen coordinates and then through Pixel, so a non-finite or
        // huge value cannot overflow the int pixel arguments.
        video->LineaPalette(Pixel(XSchermo(t.A.X)), Pixel(YSchermo(t.A.Y)), Pixel(XSchermo(t.B.X)),
                            Pixel(YSchermo(t.B.Y)), ColoreBarreMappa);
    }
}

void DisegnaFerriZona(int n, int direzione, int kind, SinkDisegno* sink) {
    DisegnaFerriZona(M, n, direzione, kind, sink);
}

}  // namespace vilmor
