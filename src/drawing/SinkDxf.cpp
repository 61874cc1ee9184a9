/*
 * SinkDxf turns each plan-centimetre primitive into a DXF-unit call on its UscitaDxf writer, after
 * looking up the layer's name through its frame. A layer the frame does not draw, or a missing
 * writer, drops the entity. MisuraDxf and TestiDxf are writers that record instead of write:
 * MisuraDxf grows one extent box from every point an entity reaches, and TestiDxf keeps the box of
 * each text and dimension figure. Dimensions reach the writers in plan cm together with the frame,
 * so the measuring writers place them through PosaQuota.
 */
#include "drawing/SinkDxf.h"

#include <cmath>
#include <utility>

#include "base/Formati.h"
#include "base/LarghezzeFont.h"
#include "drawing/PosaQuotaDxf.h"
#include "drawing/PrimitiveDisegno.h"
#include "model/definizioni.h"

namespace vilmor {

// The name of a layer the pass draws; none for a layer switched off or out of the table.
const std::string* SinkDxf::NomeLayer(int layer) const {
    // Null for a layer the frame does not draw; every caller tests the pointer before using the
    // name.
    if (!Quadro.Visibile(layer)) return nullptr;
    return &Strati.NomiLayer[static_cast<size_t>(layer)];
}

void TestiDxf::TestoDxf(const std::string&, const std::string& testo, float X, float Y, float altezza, float angolo,
                        int oriz, int vert) {
    // A text with a non-finite position, height or angle records no box.
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(altezza) || !std::isfinite(angolo)) return;
    Box.push_back(RiquadroTestoDxf(X, Y, testo, altezza, angolo, oriz, vert));
}

void TestiDxf::QuotaDxf(const std::string&, const std::string& layerTesto, const EntitaQuota& q,
                        const QuadroDisegno& quadro) {
    PosaQuotaDxf p;
    // Nothing is recorded when the text layer is off or PosaQuota cannot place the dimension.
    if (layerTesto.empty() || !PosaQuota(q, quadro, p)) return;
    // PosaQuota gives the angle in radians and the writer takes degrees; the figure is centred,
    // bottom-aligned (1) with arrows, middle-aligned (2) without.
    TestoDxf(layerTesto, p.Testo, p.XT, p.YT, q.AltezzaTesto, RadiantiGradi(p.Angolo), 1, p.Frecce ? 1 : 2);
}

void MisuraDxf::Prendi(float X, float Y) {
    // A non-finite point is skipped, so one broken coordinate cannot stretch the whole extent.
    if (std::isfinite(X) && std::isfinite(Y)) Box.Aggiungi(X, Y);
}

void MisuraDxf::LineaDxf(float X1, float Y1, float X2, float Y2, const std::string&, int) {
    Prendi(X1, Y1);
    Prendi(X2, Y2);
}

void MisuraDxf::CerchioDxf(float X, float Y, float raggio, const std::string&, int) {
    // The absolute value keeps the two corners in min/max order even for a negative radius.
    const float r = std::fabs(raggio);
    Prendi(X - r, Y - r);
    Prendi(X + r, Y + r);
}

void MisuraDxf::TestoDxf(const std::string&, const std::string& testo, float X, float Y, float altezza, float angolo,
                         int oriz, int vert) {
    // The position is checked by Prendi; height and angle would poison the corners, so they are
    // checked here.
    if (!std::isfinite(altezza) || !std::isfinite(angolo)) return;
    Prendi(X, Y);
    for (const Punto& p : RiquadroTesto(X, Y, testo, altezza, angolo, oriz, vert)) Prendi(p.X, p.Y);
}

void MisuraDxf::QuotaDxf(const std::string& layerQuota, const std::string& layerTesto, const EntitaQuota& q,
                         const QuadroDisegno& quadro) {
    PosaQuotaDxf p;
    if (!PosaQuota(q, quadro, p)) return;
    if (!layerTesto.empty()) {
        const float gradi = RadiantiGradi(p.Angolo);
        TestoDxf(layerTesto, p.Testo, p.XT, p.YT, q.AltezzaTesto, gradi, 1, p.Frecce ? 1 : 2);
    }
    // With the line layer off, only the figure counts.
    if (layerQuota.empty()) return;
    Prendi(p.X0, p.Y0);
    Prendi(p.X1, p.Y1);
    if (p.Frecce) {
        // The arrow block reaches 15 units from its point.
        const float r = 15 * quadro.UnitaPerCm * std::fabs(q.Fattore);
        for (const auto& [x, y] : {std::pair{p.X0, p.Y0}, std::pair{p.X1, p.Y1}}) {
            Prendi(x - r, y - r);
            Prendi(x + r, y + r);
        }
    }
}

void SinkDxf::Linea(float X1, float Y1, float X2, float Y2, int layer, int stile) {
    const std::string* nome = NomeLayer(layer);
    if (!Uscita || !nome) return;
    Uscita->LineaDxf(Quadro.DxfX(X1), Quadro.DxfY(Y1), Quadro.DxfX(X2), Quadro.DxfY(Y2), *nome, stile);
}

void SinkDxf::Cerchio(float X, float Y, float raggio, int layer, int stile) {
    const std::string* nome = NomeLayer(layer);
    if (!Uscita || !nome) return;
    // The radius is only scaled; the offset applies to the centre.
    Uscita->CerchioDxf(Quadro.DxfX(X), Quadro.DxfY(Y), Quadro.FattoreDxf * raggio, *nome, stile);
}

void SinkDxf::Testo(float X, float Y, const std::string& testo, int tipo, int layer, int oriz, int vert,
                    float angolo) {
    const std::string* nome = NomeLayer(layer);
    if (!Uscita || !nome) return;
    // This is the height helper the screen calls with true; here it is called with false.
    const float h = AltezzaTesto(tipo, Quadro, false);
    const float A = GradiRadianti(angolo);
    const float s = static_cast<float>(std::sin(A)), c = static_cast<float>(std::cos(A));
    // At angle 0 (s = 0, c = 1) the top shift only lowers y by 2·FattoreDxf; at 90° it only moves
    // x by +2·FattoreDxf. The vertical code is then raised by one to the writer's 1..3.
    float x = Quadro.DxfX(X), y = Quadro.DxfY(Y);
    // Top-aligned texts stand 2 cm lower in their own frame.
    if (vert == 2) {
        x += 2 * Quadro.FattoreDxf * s;
        y -= 2 * Quadro.FattoreDxf * c;
    }
    Uscita->TestoDxf(*nome, testo, x, y, h, angolo, oriz, vert + 1);
}

void SinkDxf::Quota(const EntitaQuota& q) {
    const std::string* a = NomeLayer(q.LayerQuota);
    const std::string* b = NomeLayer(q.LayerTesto);
    // The call is skipped only when both parts are off; an off part reaches the writer as an empty
    // name.
    if (!Uscita || (!a && !b)) return;
    // An empty name marks a switched-off layer for the writer; being static, it outlives the call.
    static const std::string nessuno;
    Uscita->QuotaDxf(a ? *a : nessuno, b ? *b : nessuno, q, Quadro);
}

bool SinkDxf::Tratteggio(const std::vector<Punto>& poligono, float passo, float angolo, int incrociato, int layer,
                         int stile) {
    const std::string* nome = NomeLayer(layer);
    // Nothing of it would be written line by line either.
    if (!Uscita || !nome) return true;
    return Uscita->TratteggioDxf(poligono, passo, angolo, incrociato, *nome, stile, Quadro);
}

}  // namespace vilmor
