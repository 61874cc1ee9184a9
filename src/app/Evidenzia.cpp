/*
 * Draws a transient, non-persistent mark on the element of the model under the cursor: a circle on
 * a zone, a yellow line on a slab side, dimension, bar or section, a magenta square on an analysis
 * node. Each function finds an index with a search function from the shared `M` and `Vista`, then
 * checks it against its list. `Prepara` erases an earlier mark first, the mark is drawn, and
 * `Fine` resets the pen and stores the index in `Vista.ElementoEvidenziato` for the next call to
 * compare.
 */
#include "app/Evidenzia.h"

#include <cmath>
#include <cstddef>

#include "base/Piattaforma.h"
#include "design/Selezione.h"
#include "drawing/Quote.h"
#include "model/Poligoni.h"
#include "model/Vista.h"
#include "model/definizioni.h"

namespace vilmor {

namespace {

const int32_t Giallo = Rgb(255, 255, 0);
const int32_t Magenta = Rgb(255, 0, 255);

// Steps 2 and 3 shared by every mark: false when nothing is to be drawn.
bool Prepara(int i) {
    SuperficieVideo* v = Piatt.Ctrl_Vid;
    // A miss (i = -1) also erases an earlier mark, so moving off an element clears it; the same
    // element found again keeps its mark.
    if (Vista.ElementoEvidenziato != -1 && Vista.ElementoEvidenziato != i) PulisciTransitorio();
    return i >= 0 && v;
}

// Pen width back to 1 so later drawing is not affected by the 2 or 3 used for the mark.
void Fine(int i) {
    Piatt.Ctrl_Vid->SpessorePenna(1);
    Vista.ElementoEvidenziato = i;
}

void LineaGialla(float x1, float y1, float x2, float y2, int penna) {
    SuperficieVideo* v = Piatt.Ctrl_Vid;
    v->DisegnoPersistente(false);
    v->SpessorePenna(penna);
    v->Linea(XSchermo(x1), YSchermo(y1), XSchermo(x2), YSchermo(y2), Giallo, false);
}

void Cerchio(float x, float y, float raggioCm) {
    SuperficieVideo* v = Piatt.Ctrl_Vid;
    v->DisegnoPersistente(false);
    v->SpessorePenna(2);
    // The radius in cm is scaled to screen by `Vista.Scala`: 20 cm at scale 0.5 gives 10.
    v->Cerchio(XSchermo(x), YSchermo(y), raggioCm * Vista.Scala, Giallo, false);
}

bool Valido(size_t i, size_t n) { return i < n; }

}  // namespace

void EvidenziaCerchio(float x, float y, bool cordoli) {
    // From view code 14 on, zones are found by side and ringed at their reference point (14 cm);
    // below it, at their mark (20 cm).
    const bool rif = Vista.CodiceVista >= 14;
    int i = rif ? TrovaZonaLato(M, Vista, x, y) : TrovaZona(M, Vista, x, y);
    // Without curbs, a curb zone (type 2) counts as a miss, which also erases an earlier mark.
    if (!cordoli && i >= 0 && Valido(size_t(i), M.Zone.Zone.size()) && M.Zone.Zone[size_t(i)].Tipo == 2) i = -1;
    if (!Prepara(i) || !Valido(size_t(i), M.Zone.Zone.size())) return;
    const Zona& z = M.Zone.Zone[size_t(i)];
    if (rif) {
        Cerchio(z.XRif, z.YRif, 14);
    } else {
        Cerchio(z.XMarca, z.YMarca, 20);
    }
    Fine(i);
}

void EvidenziaLato(float x, float y) {
    const LatoTrovato lato = TrovaLato(M, Vista, x, y);
    if (lato.Lato >= 0) Vista.LatoEvidenziato = lato.Poligono;
    const int i = lato.Lato;
    if (!Prepara(i)) return;
    const int h = Vista.LatoEvidenziato;
    const GeometriaSoletta& g = M.Soletta;
    // A negative polygon means the outer outline, whose side i runs from vertex i to vertex i + 1.
    // A hole's last side wraps to vertex 0: with n = 4 and i = 3, j = 0.
    if (h < 0) {
        if (!Valido(size_t(i) + 1, g.Contorno.size())) return;
        const Punto& a = g.Contorno[size_t(i)];
        const Punto& b = g.Contorno[size_t(i) + 1];
        LineaGialla(a.X, a.Y, b.X, b.Y, 3);
    } else {
        if (!Valido(size_t(h), g.NumVertForo.size())) return;
        const int n = g.NumVertForo[size_t(h)];
        if (i >= n) return;
        const int j = i == n - 1 ? 0 : i + 1;
        LineaGialla(PoliX(h, i), PoliY(h, i), PoliX(h, j), PoliY(h, j), 3);
    }
    Fine(i);
}

void EvidenziaQuota(float x, float y) {
    const int i = TrovaQuota(M, x, y);
    if (!Prepara(i) || !Valido(size_t(i), M.SezQuote.Quote.size())) return;
    const Quota& q = M.SezQuote.Quote[size_t(i)];
    LineaGialla(q.X1, q.Y1, q.X2, q.Y2, 2);
    Fine(i);
}

void EvidenziaPos(float x, float y) {
    int i = TrovaZonaLato(M, Vista, x, y);
    // The clear follows the first pick alone.
    Prepara(i);
    if (i >= 0 && Piatt.Ctrl_Vid && Valido(size_t(i), M.Zone.Zone.size())) {
        const Zona& z = M.Zone.Zone[size_t(i)];
        Cerchio(z.XRif, z.YRif, 14);
        Fine(i);
        return;
    }
    // Reached only when no zone side was found: a zone whose edge is near gets its bar line.
    i = TrovaZonaBordo(M, Vista, x, y);
    if (i < 0 || !Piatt.Ctrl_Vid || !Valido(size_t(i), M.Zone.Zone.size())) return;
    const Zona& z = M.Zone.Zone[size_t(i)];
    // A stud zone has no representative bar to move.
    if (z.Tipo >= 3) return;
    LineaGialla(z.XBarra1, z.YBarra1, z.XBarra2, z.YBarra2, 2);
    Fine(i);
}

void EvidenziaSez(float x, float y) {
    const int i = TrovaSezione(M, Vista, x, y);
    if (!Prepara(i) || !Valido(size_t(i), M.SezQuote.Sezioni.size())) return;
    const Sezione& s = M.SezQuote.Sezioni[size_t(i)];
    LineaGialla(s.X1, s.Y1, s.X2, s.Y2, 2);
    Fine(i);
}

void EvidenziaNodo(float x, float y) {
    const int i = TrovaNodo(M, Vista, x, y);
    if (!Prepara(i) || !Valido(size_t(i), M.Analisi.Nodi.size())) return;
    const Nodo& n = M.Analisi.Nodi[size_t(i)];
    // The node's screen point is rounded to whole pixels, and the square spans 3 pixels on each
    // side of it.
    const int px = static_cast<int>(std::nearbyint(XSchermo(n.X)));
    const int py = static_cast<int>(std::nearbyint(YSchermo(n.Y)));
    SuperficieVideo* v = Piatt.Ctrl_Vid;
    v->DisegnoPersistente(false);
    v->SpessorePenna(2);
    v->Rettangolo(px - 3, py - 3, px + 3, py + 3, Magenta);
    Fine(i);
}

}  // namespace vilmor
