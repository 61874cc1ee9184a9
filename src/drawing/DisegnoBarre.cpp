/*
 * Draws the bars of the diffuse mesh and of the face zones from the segments their lay-out
 * functions return, shifted by the offsets, and annotates each zone. DisegnaFerriZone lays a
 * zone's bars out through FerriZona into a trace carrying the offsets, draws those segments, then
 * calls DisFerroInt with the labels FerriZona returned unless the zone is out.
 */
#include "drawing/DisegnoBarre.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Geometria.h"
#include "base/Primitive.h"
#include "design/BarreDiffuse.h"
#include "design/BarreZone.h"

namespace vilmor {

void DisegnaDiffusa(const Modello& m, float offsetX, float offsetY, int lato, SinkDisegno* sink) {
    for (int dir = 0; dir <= 1; ++dir) {
        const int layer = dir == 0 ? 20 : 21;
        for (const TrattoPianta& t : BarreDiffuse(m, lato, dir, offsetX, offsetY))
            DisLinea(t.A.X, t.A.Y, t.B.X, t.B.Y, layer, 0, sink);
    }
}

void DisegnaFerriZone(const Modello& m, float offsetX, float offsetY, int lato, int descrizioneCompleta, SinkDisegno* sink) {
    if (lato != 0 && lato != 1) return;
    const ZoneArmatura& za = m.Zone;
    // Clamped to the vector's last index, so an empty vector gives -1 and the loop draws nothing.
    const int ultima = std::min(za.UltimaZona, static_cast<int>(za.Zone.size()) - 1);
    for (int z = 0; z <= ultima; ++z) {
        const Zona& zona = za.Zone[static_cast<size_t>(z)];
        if (zona.Tipo != lato) continue;
        TracciaZona traccia;
        traccia.DX = offsetX, traccia.DY = offsetY;
        const EsitoZona e = FerriZona(m, z, descrizioneCompleta, &traccia);
        const int layer = zona.Direzione == 0 ? 0 : 1;  // "ARM_INTEGR1", "ARM_INTEGR2"
        // Segments flagged as ticks go on layer 9; the others go on the direction's layer.
        for (const TrattoPianta& t : traccia.Tratti)
            DisLinea(t.A.X, t.A.Y, t.B.X, t.B.Y, t.Tacca ? 9 : layer, 0, sink);
        if (!e.Fuori) DisFerroInt(m, offsetX, offsetY, z, e.Etichetta1, e.Etichetta2, sink);
    }
}

void DisFerroInt(const Modello& m, float offsetX, float offsetY, int zona, const std::string& etichetta1,
                 const std::string& etichetta2, SinkDisegno* sink) {
    const Zona& z = m.Zone.Zone[static_cast<size_t>(zona)];
    const float e1x = z.XBarra1 + offsetX, e1y = z.YBarra1 + offsetY;
    const float e2x = z.XBarra2 + offsetX, e2y = z.YBarra2 + offsetY;
    const float rx = z.XRif + offsetX, ry = z.YRif + offsetY;
    constexpr float Raggio = 14;

    float px = 0, py = 0, qx = 0, qy = 0;
    // (px, py) is the foot of the perpendicular from the reference point onto the bar's line.
    ProiettaPunto(e1x, e1y, e2x, e2y, rx, ry, px, py);
    // The leader ends on the circle, beyond the foot when R is nearer the bar than the radius.
    PuntoADistanza(rx, ry, px, py, qx, qy, Raggio);
    DisLinea(px, py, qx, qy, 9, 0, sink);

    const float L = Distanza(e1x, e1y, e2x, e2y);
    const float d1 = Distanza(e1x, e1y, px, py), d2 = Distanza(e2x, e2y, px, py);
    // A foot within the bar makes d1 + d2 equal L, so the bar is drawn as is; otherwise it runs
    // from the foot to the farther end. With ends at x 0 and 100 and the foot at 120, d1 = 120 and
    // d2 = 20, so the line runs from 120 to 0.
    if (std::fabs(L - d1 - d2) < 0.001f) DisLinea(e1x, e1y, e2x, e2y, 9, 0, sink);
    else if (d1 > d2) DisLinea(px, py, e1x, e1y, 9, 0, sink);
    else DisLinea(px, py, e2x, e2y, 9, 0, sink);

    DisCerchio(rx, ry, Raggio, 9, 0, sink);
    DisTesto(rx, ry, std::to_string(zona + 1), 3, 18, 1, 1, 0, sink);

    if (etichetta1.empty()) return;
    const bool destra = qx > e1x || px > e2x;
    // The labels start 18 from the circle's centre, just outside its radius of 14, right- or
    // left-aligned by side.
    const float x = rx + (destra ? 18.0f : -18.0f);
    const int oriz = destra ? 0 : 2;
    if (etichetta2.empty()) {
        DisTesto(x, ry, etichetta1, 0, 18, oriz, 1, 0, sink);
    } else {
        // Two labels sit 9 above and below the centre, spread 2.8 times wider when Scala50 is 0.
        const float k = QuadroDi(sink).Scala50 != 0 ? 1.0f : 2.8f;
        DisTesto(x, ry + 9 * k, etichetta1, 0, 18, oriz, 1, 0, sink);
        DisTesto(x, ry - 9 * k, etichetta2, 0, 18, oriz, 1, 0, sink);
    }
}

}  // namespace vilmor
