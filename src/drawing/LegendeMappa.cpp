/*
 * Draws the legends of the colour maps and of the punching map on a PannelloLegenda. Each entry
 * point returns when the panel is null, and otherwise draws inside persistent drawing that it
 * turns off at the end. Apri clears the panel and sets fill style 0. ScalaColori lays out the ten
 * colour bands at a fixed twips origin. ScostaSegmento gives the parallel strokes of the direction
 * symbol, here and in the diffuse-mesh legend.
 */
#include "drawing/LegendeMappa.h"

#include <cmath>

#include "base/Formati.h"
#include "base/Piattaforma.h"
#include "design/ColoreFascia.h"
#include "model/Impostazioni.h"

namespace vilmor {
namespace {

// Lengths of the legends are pixels of the screen turned into twips; positions written in
// twips stay as they are.
float Px(float n) { return n * static_cast<float>(Vista.TwipsPerPixel); }

void Apri(PannelloLegenda& p) {
    p.DisegnoPersistente(true);
    p.Pulisci();
    p.StileRiempimento(0);
}

// Ten boxes from band 9 at the top to band 0 at the bottom, each with the value at its top
// edge, and b at the bottom edge of the last. The values never follow the regional settings.
void ScalaColori(PannelloLegenda& p, float a, float b) {
    // The value step between bands; for a = 10 and b = 0 it is -1, so the top edges read 10, 9, …
    // 1 and the last bottom edge reads 0.
    const float passo = (b - a) / 10;
    float y = 0;
    for (int i = 0; i < 10; ++i) {
        // Rows 15 px tall, the first starting 360 twips down; band 9 is drawn first, at the top.
        y = Px(15.0f * static_cast<float>(i)) + 360;
        p.RettangoloPieno(Px(10), y, Px(65), y + Px(15), ColoreFascia(9 - i));
        // The value sits 6 px above the row's top, so it lines up with that edge.
        p.Testo(Px(70), y - Px(6), FormatNum(a + static_cast<float>(i) * passo, 2));
    }
    // After the loop y holds the last row's top, so b goes 8 px below it, at that row's bottom
    // edge.
    p.Testo(Px(70), y + Px(8), FormatNum(b, 2));
}

}  // namespace

void ScostaSegmento(float X1, float Y1, float X2, float Y2, float& OX1, float& OY1, float& OX2, float& OY2, float D,
                    int Lato) {
    const double dx = static_cast<double>(X2) - X1, dy = static_cast<double>(Y2) - Y1;
    const double L = std::sqrt(dx * dx + dy * dy);
    // A degenerate segment leaves the outputs unchanged.
    if (L < 1e-6) return;
    // The direction scaled to D; (-uy, ux) is its left normal in a y-up frame. A segment along +x
    // with D = 110 moves by +110 in y when Lato is not 0 and by -110 when it is.
    const double ux = D * dx / L, uy = D * dy / L;
    if (Lato != 0) {
        OX1 = static_cast<float>(X1 - uy);
        OY1 = static_cast<float>(Y1 + ux);
        OX2 = static_cast<float>(X2 - uy);
        OY2 = static_cast<float>(Y2 + ux);
    } else {
        OX1 = static_cast<float>(X1 + uy);
        OY1 = static_cast<float>(Y1 - ux);
        OX2 = static_cast<float>(X2 + uy);
        OY2 = static_cast<float>(Y2 - ux);
    }
}

void LegendaMappa(PannelloLegenda* p, const Modello& m, float superiore, float inferiore, const std::string& titolo,
                  int direzione, int lato) {
    if (!p) return;
    Apri(*p);
    p->ColoreTesto(0);
    p->Testo(Px(7), Px(2), titolo);

    // Both ends within 0.0001 of zero show one band-0 box and the verdict in place of the scale.
    if (std::fabs(superiore) <= 0.0001f && std::fabs(inferiore) <= 0.0001f) {
        // Nothing missing anywhere: one band-0 box and the verdict instead of the scale.
        p->RettangoloPieno(Px(10), Px(30), Px(65), Px(45), ColoreFascia(0));
        p->Testo(Px(8), Px(52), "L'armatura soddisfa");
        p->Testo(Px(8), Px(67), "la richiesta di progetto.");
    } else {
        ScalaColori(*p, superiore, inferiore);
        // Node markers only for map types 5 to 9, drawn with fill style 1.
        if (Vista.TipoMappa >= 5 && Vista.TipoMappa <= 9) {
            p->StileRiempimento(1);
            const int32_t colori[3] = {ColoreNodoNonVerificato(), ColorePalette(7), Rgb(88, 88, 88)};
            const char* testi[3] = {"Nodo N.V.", "Nodo entro tolleranza", "Nodo OK"};
            for (int i = 0; i < 3; ++i) {
                const float y = Px(42.0f + 20.0f * static_cast<float>(i));
                // Each marker is a square 24 twips either side of its centre.
                p->RettangoloPieno(Px(122) - 24, y - 24, Px(122) + 24, y + 24, colori[i]);
                p->Testo(Px(130), Px(35.0f + 20.0f * static_cast<float>(i)), testi[i]);
            }
        }
    }

    // Faces 0 and 1 only: from lato 2 on, neither the direction symbol nor the face text is drawn.
    if (lato == 0 || lato == 1) {
        if (direzione == 0 || direzione == 1) {
            const DatiProgetto& d = m.Progetto;
            const float c = static_cast<float>(direzione == 0 ? d.CosDir1 : d.CosDir2);
            const float s = static_cast<float>(direzione == 0 ? d.SinDir1 : d.SinDir2);
            const int32_t colore = ColorePalette(direzione == 0 ? 12 : 2);
            // The bar direction as it lies on the plan: the panel's y runs downward.
            const float x1 = Px(160) + 330 * c, y1 = Px(165) - 330 * s;
            const float x2 = Px(160) - 330 * c, y2 = Px(165) + 330 * s;
            p->Linea(x1, y1, x2, y2, colore);
            for (float distanza : {110.0f, 220.0f})
                for (int verso : {-1, 0}) {
                    float ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
                    ScostaSegmento(x1, y1, x2, y2, ox1, oy1, ox2, oy2, distanza, verso);
                    p->Linea(ox1, oy1, ox2, oy2, colore);
                }
            // The width set here applies to everything the panel draws after it.
            p->SpessoreLinea(1);
            p->Testo(Px(120), Px(105), direzione == 0 ? "Direzione 1" : "Direzione 2");
        }
        // The face is named only when the plan has two meshes (MagliaUnica 0).
        if (m.Progetto.MagliaUnica == 0)
            p->Testo(Px(120), Px(120), lato == 0 ? "Lato superiore" : "Lato inferiore");
    }
    p->DisegnoPersistente(false);
}

// The panel is not cleared, so the note is added to the legend already drawn.
void LegendaNodiDiradati(PannelloLegenda* p) {
    if (!p) return;
    p->DisegnoPersistente(true);
    p->ColoreTesto(0);
    p->Testo(Px(120), Px(90), "Nodi: solo quelli carenti");
    p->DisegnoPersistente(false);
}

void LegendaPunz(PannelloLegenda* p, float inferiore, float superiore, const std::string& titolo) {
    if (!p) return;
    Apri(*p);
    p->Testo(Px(7), Px(2), titolo);
    // An upper end within 1 of -9999999 leaves out the scale; inferiore is passed first, so it
    // labels the top of the scale.
    if (std::fabs(static_cast<double>(superiore) + 9999999.0) > 1) ScalaColori(*p, inferiore, superiore);

    // SfondoBianco 0 picks the sample colours meant for a dark background.
    const bool nero = Imp.SfondoBianco == 0;
    const int32_t magenta = ColorePalette(13);
    // A column whose punching reinforcement is not required.
    p->RettangoloPieno(Px(140), Px(28), Px(195), Px(43), nero ? Rgb(95, 95, 95) : Rgb(225, 225, 225));
    p->Testo(Px(140), Px(46), "Armatura");
    p->Testo(Px(140), Px(64), "non richiesta");
    p->StileRiempimento(1);
    p->Rettangolo(Px(140), Px(28), Px(195), Px(43), magenta);
    p->StileRiempimento(0);
    // A column whose punching reinforcement cannot be computed.
    const float y = Px(45) + 870;
    p->RettangoloPieno(Px(140), y, Px(195), y + Px(15), nero ? Rgb(250, 250, 250) : Rgb(75, 75, 75));
    p->Testo(Px(140), y + Px(18), "Armatura");
    p->Testo(Px(140), y + Px(36), "non calcolabile");
    p->Testo(Px(140), y + Px(54), "N.V. (6.52)");
    p->StileRiempimento(1);
    p->Rettangolo(Px(140), y, Px(195), y + Px(15), magenta);
    p->DisegnoPersistente(false);
}

}  // namespace vilmor
