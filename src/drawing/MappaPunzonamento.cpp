/*
 * Draws the punching map: the legend first, then every column filled in a neutral grey and
 * labelled "P" plus its number, then one pass over the analysis records that lie on the slab as it
 * now is. A record with a negative state repaints its column in the contrasting grey with "N.V.";
 * a record in state 2 gets its clipped perimeter filled in the band colour of its stud area, with
 * the column's label and the area beside it. Filled shapes go on the screen picture only when the
 * sink has one, while the texts always go to `sink`. Both greys swap with the white-background
 * setting, so each contrasts with the background.
 */
#include "drawing/MappaPunzonamento.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Formati.h"
#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "design/ColoreFascia.h"
#include "design/ListelliPunzonamento.h"
#include "design/MappeColori.h"
#include "design/PerimetriPunzonamento.h"
#include "drawing/LegendeMappa.h"
#include "model/Impostazioni.h"
#include "model/Vista.h"

namespace vilmor {
namespace {

// Radius in plan units, scaled by `Vista.Scala`, of a column that declares no vertex (`NumVertici`
// 0 or below).
constexpr float RaggioSenzaVertici = 25;

// Rounds the first n plan points to whole screen pixels; the caller keeps n within both vectors.
std::vector<Punto> PixelDi(const std::vector<float>& X, const std::vector<float>& Y, int n) {
    std::vector<Punto> p;
    p.reserve(static_cast<size_t>(n));
    for (size_t j = 0; j < static_cast<size_t>(n); ++j)
        p.push_back({std::nearbyint(XSchermo(X[j])), std::nearbyint(YSchermo(Y[j]))});
    return p;
}

// A column in the given fill colour: round kinds (no vertex, one or two) as a circle outlined
// in the palette colour, the others as their outline polygon outlined in the fill colour.
void DisegnaPilastro(SuperficieVideo& v, const Pilastro& c, int32_t riempimento, int paletteBordo) {
    // The count is capped by both coordinate vectors, so a declared vertex count larger than the
    // data cannot read past either of them.
    const int n = std::min({c.NumVertici, static_cast<int>(c.VX.size()), static_cast<int>(c.VY.size())});
    if (c.NumVertici >= 3 && n >= 3) {
        v.PoligonoBordato(PixelDi(c.VX, c.VY, n), riempimento, riempimento);
        return;
    }
    float r = RaggioSenzaVertici;
    // With one or two vertices the first X value serves as the radius: `NumVertici` 1 and VX {20}
    // draw a circle of 20 × `Vista.Scala` pixels. An empty VX gives radius 0.
    if (c.NumVertici > 0) r = c.VX.empty() ? 0.0f : c.VX[0];
    v.CerchioPieno(XSchermo(c.X), YSchermo(c.Y), Vista.Scala * r, riempimento, ColorePalette(paletteBordo));
}

// For example, `Numero` 12 gives "P12".
std::string Sigla(const Pilastro& c) { return "P" + std::to_string(c.Numero); }

}  // namespace

void DisegnaMappaPunzonamento(Modello& m, float inferiore, float superiore, const std::string& titolo, SinkDisegno* sink,
                              PannelloLegenda* legenda) {
    LegendaPunz(legenda, inferiore, superiore, titolo);
    // Null when there is no sink or the sink has no screen; the texts are still sent through
    // `sink`.
    SuperficieVideo* v = sink ? sink->Schermo() : nullptr;
    const bool bianco = Imp.SfondoBianco != 0;
    const int32_t neutro = bianco ? Rgb(235, 235, 235) : Rgb(75, 75, 75);
    const int32_t nonCalcolabile = bianco ? Rgb(75, 75, 75) : Rgb(235, 235, 235);

    const GeometriaSoletta& g = m.Soletta;
    const int numPilastri = std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()));
    // Returns null for an index outside the capped range, so a record naming a missing column
    // skips every column-related drawing.
    auto pilastro = [&](int i) -> const Pilastro* {
        return i >= 0 && i < numPilastri ? &g.Pilastri[static_cast<size_t>(i)] : nullptr;
    };
    // Every column is drawn before any record, so the not-computable fill in the loop below paints
    // over the neutral one.
    for (int p = 0; p < numPilastri; ++p) {
        const Pilastro& c = g.Pilastri[static_cast<size_t>(p)];
        if (v) DisegnaPilastro(*v, c, neutro, 8);
        DisTesto(c.X + 30, c.Y, Sigla(c), 1, 14, 0, 1, 0, sink);
    }

    const ModelloAnalisi& a = m.Analisi;
    const int numRecord = std::min(a.NumPunzonamenti, static_cast<int>(a.Punzonamenti.size()));
    std::vector<Punto> perimetro, ridotto;
    for (int k = 0; k < numRecord; ++k) {
        const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
        const Pilastro* c = pilastro(r.IndicePilastro);
        // A record off the slab as it now is has no steel on the view nor in the report, and
        // no mark.
        if (!PunzonamentoSullaSoletta(m, k)) continue;
        // A negative state means "not computable"; a record whose column index is invalid then
        // draws nothing at all.
        if (r.StatoPunz < 0) {
            if (!c) continue;
            if (v) DisegnaPilastro(*v, *c, nonCalcolabile, 15);
            DisTesto(c->X + 30, c->Y - 30, "N.V.", 1, 1, 0, 1, 0, sink);
            continue;
        }
        // Only state 2 records get a perimeter; every other non-negative state draws nothing.
        if (r.StatoPunz != 2) continue;

        // A perimeter with nothing inside the slab is placed at the record's own position.
        float XM = r.X, YM = r.Y;
        // The reduced perimeter's vertex count. The call fills `ridotto` and may move XM, YM. With
        // 0 vertices no polygon is drawn, but the texts still go out at XM, YM.
        const int n = PerimetroRidottoRecord(m, k, perimetro, ridotto, XM, YM);
        if (v && n > 0) {
            // The band is chosen from the total stud area against the `inferiore`…`superiore`
            // range the legend was drawn with.
            const int32_t colore = ColoreFascia(FasciaPunzonamento(r.AreaTotPioli, inferiore, superiore));
            std::vector<Punto> pixel;
            pixel.reserve(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                const Punto& q = ridotto[static_cast<size_t>(i)];
                pixel.push_back({std::nearbyint(XSchermo(q.X)), std::nearbyint(YSchermo(q.Y))});
            }
            v->PoligonoBordato(pixel, colore, colore);
        }
        if (c) DisTesto(XM + 5, YM, Sigla(*c), 1, 14, 0, 1, 0, sink);
        DisTesto(XM + 5, YM - 30, FormatNum(r.AreaTotPioli, 2) + " cmq", 1, 1, 0, 1, 0, sink);
    }
}

}  // namespace vilmor
