/*
 * Finds and snaps to the model's linear dimensions under the cursor, and marks the snapped end on
 * the screen picture. TrovaQuota and AgganciaEstremoQuota scan the same bounded range of records
 * and test the cursor against each line with the shared pixel tolerance. EvidQuotaCursore builds
 * on the snap, turning its plan point back into pixels for the box.
 */
#include "drawing/Quote.h"

#include <algorithm>
#include <cmath>

#include "base/Geometria.h"
#include "base/Piattaforma.h"
#include "design/Selezione.h"
#include "model/Vista.h"

namespace vilmor {
namespace {

// Last index to scan: UltimaQuota capped at the vector's last index, so a count above the stored
// records never reads past them; an empty vector gives -1 and ends both loops at once.
int UltimaValida(const SezioniQuote& sq) {
    return std::min(sq.UltimaQuota, static_cast<int>(sq.Quote.size()) - 1);
}

}  // namespace

int TrovaQuota(const Modello& m, float x, float y) {
    const SezioniQuote& sq = m.SezQuote;
    for (int i = 0; i <= UltimaValida(sq); ++i) {
        const Quota& q = sq.Quote[static_cast<size_t>(i)];
        // A plan of -1 marks a dimension shown in every plan.
        if (q.Pianta != Vista.PiantaCorrente && q.Pianta != -1) continue;
        if (VicinoSegmento(Vista, x, y, q.X1, q.Y1, q.X2, q.Y2, TolQuota)) return i;
    }
    return -1;
}

bool AgganciaEstremoQuota(const Modello& m, float x, float y, float& xq, float& yq) {
    const float px = XDaSchermo(x), py = YDaSchermo(y);
    const SezioniQuote& sq = m.SezQuote;
    for (int i = 0; i <= UltimaValida(sq); ++i) {
        const Quota& q = sq.Quote[static_cast<size_t>(i)];
        if (!VicinoSegmento(Vista, x, y, q.X1, q.Y1, q.X2, q.Y2, TolQuota)) continue;
        // These distances compare the cursor converted to plan cm with the ends, while the
        // proximity test above works in pixels.
        const float d1 = std::fabs(py - q.Y1) + std::fabs(px - q.X1);
        const float d2 = std::fabs(py - q.Y2) + std::fabs(px - q.X2);
        if (d2 <= d1) xq = q.X2, yq = q.Y2;
        else xq = q.X1, yq = q.Y1;
        return true;
    }
    xq = px, yq = py;
    return false;
}

void AngoloQuota(float x1, float y1, float x2, float y2, float& c, float& s) {
    float a = 1.5707964f;
    // For an x difference of 0.001 or less the angle stays at pi/2, so there is no division by a
    // near-zero width.
    if (std::fabs(x2 - x1) > 0.001f) a = static_cast<float>(std::atan(static_cast<double>((y2 - y1) / (x2 - x1))));
    // atan returns -pi/2..pi/2; anything below -1.04 rad is turned by pi, so -1.2 becomes about
    // 1.94.
    if (a < -1.04f) a = a + 3.14159265f;
    c = static_cast<float>(std::cos(static_cast<double>(a)));
    s = static_cast<float>(std::sin(static_cast<double>(a)));
}

void EvidQuotaCursore(const Modello& m, float x, float y, SinkDisegno* sink) {
    SuperficieVideo* v = sink ? sink->Schermo() : nullptr;
    // A negative UltimaQuota means there are no dimensions, so the scan is skipped.
    if (!v || m.SezQuote.UltimaQuota < 0) return;
    float xe = 0, ye = 0;
    if (!AgganciaEstremoQuota(m, x, y, xe, ye)) return;
    const int px = static_cast<int>(std::lround(XSchermo(xe)));
    const int py = static_cast<int>(std::lround(YSchermo(ye)));
    v->SpessorePenna(3);
    v->Rettangolo(px - 6, py - 6, px + 6, py + 6, ColorePalette(14));
    v->SpessorePenna(1);
}

}  // namespace vilmor
