/*
 * Draws the slab's plan into a sink, every piece shifted by (X, Y): walls, columns, piles and
 * beams, then the outline and openings on layer 5, and last the zones when drawing to screen in
 * views 2 to 13. Walls, beams and piles return at once when their layer is hidden; each column
 * picks its drawing from its vertex count (polygon, circle or archive shape). Zones are drawn as
 * laid on the slab (Posata), not as stored, so a zone wholly off the slab is skipped.
 */
#include "drawing/DisGeometria.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "design/ContorniPunzonamento.h"
#include "design/PosaZone.h"
#include "drawing/DisegnoZone.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/SezionePilastro.h"
#include "drawing/VociDisegno.h"
#include "model/Poligoni.h"
#include "model/Vista.h"

namespace vilmor {
namespace {

// The label is drawn only when layer 14 is visible and Pianta is 0 to 3; any other Pianta leaves
// the column unnamed.
void Etichetta(const Pilastro& c, float x, float y, int Pianta, int vert, SinkDisegno* sink) {
    if (!LayerVisibile(14, sink) || Pianta < 0 || Pianta > 3) return;
    DisTesto(x, y, "P" + std::to_string(c.Numero), 1, 14, 0, vert, 0, sink);
}

// Dereferences sink without a check: the only caller reaches it after PerVideo(sink).
void ContorniZone(const Modello& m, SinkDisegno* sink) {
    // The outlines and the bars are written on the picture itself: a measure leaves them out.
    SuperficieVideo* v = sink->Schermo();
    const ZoneArmatura& za = m.Zone;
    if (v) v->ColorePrimoPiano(ColorePalette(14));
    // Clamped to the stored zones, so an UltimaZona past the vector never indexes out of it; with
    // no zones ultima is -1 and the loop is skipped.
    const int ultima = std::min(za.UltimaZona, static_cast<int>(za.Zone.size()) - 1);
    // Views 12 and 13 show zones of kinds 2 and 3 only, with no bars; other views show the active
    // kind and direction, plus kind 2 in any direction.
    const bool soloCordoliPioli = Vista.CodiceVista == 12 || Vista.CodiceVista == 13;
    for (int z = 0; z <= ultima; ++z) {
        const Zona& zona = za.Zone[static_cast<size_t>(z)];
        // A zone with nothing on the slab is not drawn; one partly on it shows that part.
        const ZonaPosata posata = Posata(m, z);
        if (posata.Stato == StatoPosa::Fuori) continue;
        if (soloCordoliPioli) {
            if (zona.Tipo != 2 && zona.Tipo != 3) continue;
        } else {
            const bool attiva = zona.Tipo == Vista.TipoZonaAttivo && zona.Direzione == Vista.DirezioneAttiva;
            if (!attiva && zona.Tipo != 2) continue;
            if (v) DisegnaFerriZona(m, z, Vista.DirezioneAttiva, Vista.TipoZonaAttivo, sink);
        }
        const std::vector<Punto>& V = *posata.V;
        const int n = posata.N;
        // The edge from the last vertex back to the first comes from (k + 1) % n, closing the
        // ring.
        if (v && n > 0) {
            for (int k = 0; k < n; ++k) {
                const Punto& a = V[static_cast<size_t>(k)];
                const Punto& b = V[static_cast<size_t>((k + 1) % n)];
                v->Linea(XSchermo(a.X), YSchermo(a.Y), XSchermo(b.X), YSchermo(b.Y), ColorePalette(13), true);
            }
        }
        // Style 4 marks the selected zone, only while command mode 34 is under way.
        const int stile = (Vista.ModoComando == 34 && z == Edit.ZonaSelezionata) ? 4 : 0;
        DisCerchio(zona.XMarca, zona.YMarca, 20, 2, stile, sink);
        // Zones are numbered from 1 on the drawing, their index plus one.
        DisTesto(zona.XMarca, zona.YMarca, std::to_string(z + 1), 2, 1, 1, 1, 0, sink);
    }
}

}  // namespace

// Five points, the last repeating the first, so consecutive pairs give the four sides; e.g.
// half-sides 15 and 20 at (100, 50) with no shift give (115, 70), (115, 30), (85, 30), (85, 70),
// (115, 70).
std::vector<Punto> RettangoloPilastro(const Modello& m, const Pilastro& c, float X, float Y) {
    float a, b;
    SemiLatiPilastro(m, c, a, b);
    const float x = c.X + X, y = c.Y + Y;
    return {{x + a, y + b}, {x + a, y - b}, {x - a, y - b}, {x - a, y + b}, {x + a, y + b}};
}

// Returns the columns' Numero values, not their indices, for those with no vertices and no shape
// in the archive (which is indexed from Tipo - 1).
std::vector<int> PilastriSenzaSagoma(const Modello& m) {
    std::vector<int> r;
    const GeometriaSoletta& g = m.Soletta;
    const int num = std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()));
    for (int p = 0; p < num; ++p) {
        const Pilastro& c = g.Pilastri[static_cast<size_t>(p)];
        if (c.NumVertici == 0 && SagomaDaArchivio(m.Archivio, c.Tipo - 1) == SagomaPilastro::Nessuna)
            r.push_back(c.Numero);
    }
    return r;
}

void DisSetti(const Modello& m, float X, float Y, SinkDisegno* sink) {
    if (!LayerVisibile(4, sink)) return;
    const GeometriaSoletta& g = m.Soletta;
    const int n = std::min(g.NumSetti, static_cast<int>(g.Setti.size()));
    for (int i = 0; i < n; ++i) {
        const Segmento& s = g.Setti[static_cast<size_t>(i)];
        DisLinea(s.X1 + X, s.Y1 + Y, s.X2 + X, s.Y2 + Y, 4, 3, sink);
    }
}

void DisTravi(const Modello& m, float X, float Y, SinkDisegno* sink) {
    if (!LayerVisibile(7, sink)) return;
    const GeometriaSoletta& g = m.Soletta;
    const int n = std::min(g.NumTravi, static_cast<int>(g.Travi.size()));
    for (int i = 0; i < n; ++i) {
        const Segmento& s = g.Travi[static_cast<size_t>(i)];
        DisLinea(s.X1 + X, s.Y1 + Y, s.X2 + X, s.Y2 + Y, 7, 3, sink);
    }
}

void DisPali(const Modello& m, float X, float Y, SinkDisegno* sink) {
    if (!LayerVisibile(2, sink)) return;
    const GeometriaSoletta& g = m.Soletta;
    const int n = std::min(g.NumPali, static_cast<int>(g.Pali.size()));
    for (int i = 0; i < n; ++i) {
        const Palo& p = g.Pali[static_cast<size_t>(i)];
        DisCerchio(p.X + X, p.Y + Y, p.Raggio, 2, 1, sink);
    }
}

// The branch goes by NumVertici; n also bounds it by the stored VX and VY, and a column whose
// stored vertices fall short of its branch is skipped.
void DisPilastri(const Modello& m, float X, float Y, int Pianta, SinkDisegno* sink) {
    const GeometriaSoletta& g = m.Soletta;
    const int num = std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()));
    for (int p = 0; p < num; ++p) {
        const Pilastro& c = g.Pilastri[static_cast<size_t>(p)];
        const int n = std::min(c.NumVertici, static_cast<int>(std::min(c.VX.size(), c.VY.size())));
        if (c.NumVertici >= 3) {
            // A polygon, whatever its vertex count from 3 on: its outline, hatch and label each
            // on its own layer.
            if (n < 3) continue;
            std::vector<Punto> chiuso;
            chiuso.reserve(static_cast<size_t>(n) + 1);
            // Sentinels so the first vertex sets both; the label goes 10 cm right of the rightmost
            // vertex, at the lowest Y.
            float xMax = -1e12f, yMin = 1e12f;
            for (int k = 0; k < n; ++k) {
                const Punto q{c.VX[static_cast<size_t>(k)] + X, c.VY[static_cast<size_t>(k)] + Y};
                chiuso.push_back(q);
                xMax = std::max(xMax, q.X);
                yMin = std::min(yMin, q.Y);
                // For k = 0 the previous vertex is the last one, rebuilt from VX and VY because
                // chiuso holds only the first point so far.
                const Punto& a = k == 0 ? Punto{c.VX[static_cast<size_t>(n - 1)] + X, c.VY[static_cast<size_t>(n - 1)] + Y}
                                        : chiuso[static_cast<size_t>(k - 1)];
                if (LayerVisibile(2, sink)) DisLinea(a.X, a.Y, q.X, q.Y, 2, 1, sink);
            }
            // The hatch gets a closed ring, first point repeated at the end.
            chiuso.push_back(chiuso.front());
            // TratteggioDxf is checked before the call, so when it is unset the column is simply
            // left unhatched.
            if (c.Tratteggio != 0 && LayerVisibile(22, sink) && TratteggioDxf) TratteggioDxf(chiuso, 5, 45, -1, 22, 0, sink);
            Etichetta(c, xMax + 10, yMin, Pianta, 0, sink);
        } else if (c.NumVertici >= 1) {
            if (n < 1) continue;
            // A circular column keeps its radius in VX[0].
            const float r = c.VX[0];
            if (LayerVisibile(2, sink)) DisCerchio(c.X + X, c.Y + Y, r, 2, 1, sink);
            Etichetta(c, c.X + X + r + 10, c.Y + Y, Pianta, 1, sink);
        } else if (SagomaDaArchivio(m.Archivio, c.Tipo - 1) == SagomaPilastro::Profilo) {
            // The archive profile is drawn at 360 minus the column's angle.
            if (LayerVisibile(3, sink)) DisSezPilastro(m.Archivio, c.Tipo - 1, 360 - c.Angolo, c.X + X, c.Y + Y, sink);
        } else {
            // No profile to draw: the box its punching outline grows from, drawn and named as a
            // polygon column is, so that no column of the slab is left out of a plan.
            const std::vector<Punto> chiuso = RettangoloPilastro(m, c, X, Y);
            for (size_t k = 1; k < chiuso.size() && LayerVisibile(2, sink); ++k)
                DisLinea(chiuso[k - 1].X, chiuso[k - 1].Y, chiuso[k].X, chiuso[k].Y, 2, 1, sink);
            if (c.Tratteggio != 0 && LayerVisibile(22, sink) && TratteggioDxf) TratteggioDxf(chiuso, 5, 45, -1, 22, 0, sink);
            // chiuso[0].X is the right side and chiuso[1].Y the bottom, matching where a polygon
            // column's label goes.
            Etichetta(c, chiuso[0].X + 10, chiuso[1].Y, Pianta, 0, sink);
        }
    }
}

// Walls, columns, piles and beams go first, then the outline and openings; zones last, over them.
void DisGeometria(const Modello& m, float X, float Y, int Pianta, SinkDisegno* sink) {
    DisSetti(m, X, Y, sink);
    DisPilastri(m, X, Y, Pianta, sink);
    DisPali(m, X, Y, sink);
    DisTravi(m, X, Y, sink);
    const GeometriaSoletta& g = m.Soletta;
    const int nc = std::min(g.NumVertContorno, static_cast<int>(g.Contorno.size()));
    for (int i = 0; i < nc; ++i) {
        const Punto& a = g.Contorno[static_cast<size_t>(i)];
        const Punto& b = g.Contorno[static_cast<size_t>(i + 1 < nc ? i + 1 : 0)];
        DisLinea(a.X + X, a.Y + Y, b.X + X, b.Y + Y, 5, 0, sink);
    }
    // Openings are bounded by both NumFori and the stored vertex counts, and each ring is closed
    // back to its first vertex.
    for (int f = 0; f < g.NumFori && f < static_cast<int>(g.NumVertForo.size()); ++f) {
        const int n = g.NumVertForo[static_cast<size_t>(f)];
        for (int k = 0; k < n; ++k) {
            const int j = k + 1 < n ? k + 1 : 0;
            DisLinea(PoliX(g, f, k) + X, PoliY(g, f, k) + Y, PoliX(g, f, j) + X, PoliY(g, f, j) + Y, 5, 0, sink);
        }
    }
    // Zones go only to the screen, only in views 2 to 13, and only when at least one zone exists.
    if (PerVideo(sink) && Vista.CodiceVista >= 2 && Vista.CodiceVista <= 13 && m.Zone.UltimaZona > -1)
        ContorniZone(m, sink);
}

}  // namespace vilmor
