/*
 * Turns a polygon, a hatch spacing and an angle into straight line pieces, then into either screen
 * lines or a DXF block with its INSERT. LineeTratteggio rotates the polygon so that one hatch
 * direction lies along x, scans it row by row with ScansioneRighe, and rotates each inside stretch
 * back. PezziTratteggio clears the output and runs that once, or twice for a crossed hatch.
 * TratteggioBloccoDxf writes the pieces relative to BaricentroTratteggio's centroid;
 * TratteggioPoligono lets the sink take the hatch whole before falling back to one DisLinea per
 * piece.
 */
#include "dxf/TratteggioDxf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>

#include "base/Formati.h"
#include "base/Primitive.h"
#include "base/ScansioneRighe.h"
#include "drawing/VociDisegno.h"
#include "dxf/ScrittoriDxf.h"

namespace vilmor {
namespace {

// NaN fails the comparison, so a NaN or infinite spacing is refused as well as zero or a negative
// one.
bool PassoValido(float passo) { return passo > 0 && std::isfinite(passo); }

}  // namespace

bool LineeTratteggio(const std::vector<Punto>& poligono, float angolo, float passo,
                     std::vector<PezzoTratteggio>& pezzi) {
    if (!PassoValido(passo)) return false;
    // The polygon turned so that the hatch direction becomes the x axis, and the lines back.
    const Rotazione avanti = RotazionePunto(angolo), indietro = RotazionePuntoInv(angolo);
    std::vector<Punto> PoligonoTratteggio(poligono.size());
    double yMin = INFINITY, yMax = -INFINITY;
    for (size_t i = 0; i < poligono.size(); ++i) {
        Punto& r = PoligonoTratteggio[i];
        avanti.Applica(poligono[i].X, poligono[i].Y, r.X, r.Y);
        if (std::isfinite(r.X) && std::isfinite(r.Y)) {
            yMin = std::min(yMin, static_cast<double>(r.Y));
            yMax = std::max(yMax, static_cast<double>(r.Y));
        }
    }
    // An empty polygon, or one with no finite rotated vertex, leaves yMin above yMax: there is no
    // row to draw, but that is not a failure, so the result is true with nothing added.
    if (!(yMin <= yMax)) return true;
    const int64_t righe = NumeroRighe(yMin, passo, yMax, true);
    // A negative count from NumeroRighe is the only row failure, and it returns before any piece
    // is appended.
    if (righe < 0) return false;

    ScansioneRighe scansione;
    scansione.AggiungiAnello(PoligonoTratteggio);
    std::vector<Tratto> tratti;
    for (int64_t k = 0; k < righe; ++k) {
        const double y = RigaScansione(yMin, passo, k);
        scansione.Tratti(y, tratti);
        for (const Tratto& t : tratti) {
            // The negated test also drops a stretch whose length is NaN.
            if (!(t.X1 - t.X0 > 0.01)) continue;
            PezzoTratteggio p;
            indietro.Applica(static_cast<float>(t.X0), static_cast<float>(y), p.X1, p.Y1);
            indietro.Applica(static_cast<float>(t.X1), static_cast<float>(y), p.X2, p.Y2);
            pezzi.push_back(p);
        }
    }
    return true;
}

bool PezziTratteggio(const std::vector<Punto>& poligono, float passo, float angolo, int incrociato,
                     std::vector<PezzoTratteggio>& pezzi) {
    // Cleared first, since LineeTratteggio only appends: a refused spacing leaves the list empty,
    // which TratteggioPoligono relies on to draw nothing.
    pezzi.clear();
    const bool valido = LineeTratteggio(poligono, GradiRadianti(angolo), passo, pezzi);
    // The second direction's result is dropped; only the first decides the return value.
    if (valido && incrociato == -1) LineeTratteggio(poligono, GradiRadianti(Angolo90(angolo)), passo, pezzi);
    return valido;
}

Punto BaricentroTratteggio(const std::vector<Punto>& poligono) {
    const size_t n = poligono.size();
    double A = 0, Sx = 0, Sy = 0;
    for (size_t i = 0; i < n; ++i) {
        const Punto& p = poligono[i];
        const Punto& q = poligono[i + 1 < n ? i + 1 : 0];
        // This is the signed area of the edge's triangle with the origin, with the opposite sign
        // to the usual cross product; Sx/A and Sy/A cancel it, so orientation does not matter. A
        // repeated closing vertex gives p == q and adds zero. Example: the square
        // (0,0),(1,0),(1,1),(0,1) gives A = -1 and Sx = Sy = -0.5, hence (0.5, 0.5).
        const double a = (static_cast<double>(p.Y) * q.X - static_cast<double>(q.Y) * p.X) / 2;
        A += a;
        Sx += (static_cast<double>(p.X) + q.X) * a / 3;
        Sy += (static_cast<double>(p.Y) + q.Y) * a / 3;
    }
    if (!(std::fabs(A) > 1e-6)) return {};
    const Punto g{static_cast<float>(Sx / A), static_cast<float>(Sy / A)};
    return std::isfinite(g.X) && std::isfinite(g.Y) ? g : Punto{};
}

void TratteggioBloccoDxf(ContestoDxf& c, bool r12, const std::vector<Punto>& poligono, float passo,
                         float angolo, int incrociato, const std::string& layer, int stile,
                         const QuadroDisegno& quadro) {
    if (!c.Entita || !c.Blocchi) return;
    std::vector<PezzoTratteggio> pezzi;
    // A refused spacing returns here, before a block name or a record handle is taken from the
    // context.
    if (!PezziTratteggio(poligono, passo, angolo, incrociato, pezzi)) return;
    const Punto g = BaricentroTratteggio(poligono);
    const float F = quadro.FattoreDxf;
    const std::string nome = NomeBloccoTratteggio(c);
    std::string record;
    if (!r12) {
        record = NuovoHandle(c);
        c.HandleBlocchiX.push_back(record);
    }
    // The R12 block is anonymous on layer "0".
    const FormaDxf forma = FormaBloccoDxf(r12, record, stile);
    ScriviBloccoDxf(c, c.Blocchi, forma, r12 ? "0" : layer, nome, r12 ? 1 : 0);
    // Where a reader puts the lines: the block's, moved to the INSERT's point.
    const float gx = quadro.DxfX(g.X), gy = quadro.DxfY(g.Y);
    c.Estensione.Aggiungi(gx, gy);
    // The block's lines written at once: what they share is made once for the shape.
    std::vector<float> xs, ys;
    xs.reserve(2 * pezzi.size());
    ys.reserve(2 * pezzi.size());
    for (const PezzoTratteggio& p : pezzi) {
        // Block coordinates are offsets from the centroid scaled by FattoreDxf, without the
        // frame's placement; the extent adds gx and gy back. Example: end (110, 50), centroid
        // (100, 50) and F = 10 give (100, 0) in the block.
        const float x1 = (p.X1 - g.X) * F, y1 = (p.Y1 - g.Y) * F, x2 = (p.X2 - g.X) * F, y2 = (p.Y2 - g.Y) * F;
        c.Estensione.Aggiungi(x1 + gx, y1 + gy);
        c.Estensione.Aggiungi(x2 + gx, y2 + gy);
        xs.push_back(x1);
        xs.push_back(x2);
        ys.push_back(y1);
        ys.push_back(y2);
    }
    ScriviLineeDxf(c, c.Blocchi, forma, layer, xs, ys);
    ScriviFineBloccoDxf(c, c.Blocchi, forma, "0");
    // Placed at its centroid, no scale, no rotation, its colour the block's.
    FormaDxf posto = FormaEntitaDxf(r12);
    posto.ColoreBlocco = true;
    ScriviInserimentoDxf(c, c.Entita, posto, layer, {nome, quadro.DxfX(g.X), quadro.DxfY(g.Y)});
}

void TratteggioPoligono(const std::vector<Punto>& poligono, float passo, float angolo, int incrociato,
                        int layer, int stile, SinkDisegno* sink) {
    if (!sink) return;
    if (sink->Tratteggio(poligono, passo, angolo, incrociato, layer, stile)) return;
    std::vector<PezzoTratteggio> pezzi;
    // Its false result needs no check: the list is then empty and the loop draws nothing.
    PezziTratteggio(poligono, passo, angolo, incrociato, pezzi);
    for (const PezzoTratteggio& p : pezzi) DisLinea(p.X1, p.Y1, p.X2, p.Y2, layer, stile, sink);
}

void InstallaTratteggioDxf() { TratteggioDxf = &TratteggioPoligono; }

}  // namespace vilmor
