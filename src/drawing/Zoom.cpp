/*
 * Zoom and pan act on the shared view state Vista: the plan window FinestraVista, its copy
 * FinestraPrecedente, and Scala in pixels per centimetre, fitted to the size of the picture passed
 * in. The stepwise zooms and ZoomTutto save the window as the previous one before changing it, and
 * ZoomPrecedente swaps the two. ZoomEstensione, CentraVista and PanVista move the window without
 * saving it. The windows are kept in YMin, YMax, XMin, XMax order, while EstensioneCorrente is
 * XMin, YMin, XMax, YMax, so every crossing between them reorders.
 */
#include "drawing/Zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Piattaforma.h"
#include "drawing/MisuraVista.h"
#include "model/definizioni.h"

namespace vilmor {

namespace {

// FinestraVista and FinestraPrecedente: YMin, YMax, XMin, XMax.
enum { YMin = 0, YMax = 1, XMin = 2, XMax = 3 };

// The picture's width and height in pixels, when it has an area to fit a window to.
bool Dimensioni(const SuperficieVideo* v, float& w, float& h) {
    // On false, w and h are left as the caller set them.
    if (!v || v->Larghezza() <= 0 || v->Altezza() <= 0) return false;
    w = static_cast<float>(v->Larghezza());
    h = static_cast<float>(v->Altezza());
    return true;
}

bool PicturaConArea(const SuperficieVideo* v) {
    float w, h;
    return Dimensioni(v, w, h);
}

// Reorders the window into CalcScala's corner arguments.
float ScalaFinestra(const SuperficieVideo* v, const std::array<float, 4>& f) {
    return CalcScala(v, f[XMin], f[YMin], f[XMax], f[YMax]);
}

// Grows the window by the fraction k of its width and height on each side (k < 0 shrinks it).
void Allarga(std::array<float, 4>& f, float k) {
    // With a width of 100 and k 0.05, d is 5 and the window spans 110; with k -0.05 it spans 90.
    const float d = (f[XMax] - f[XMin]) * k;
    f[XMin] = f[XMin] - d;
    f[XMax] = f[XMax] + d;
    const float e = (f[YMax] - f[YMin]) * k;
    f[YMin] = f[YMin] - e;
    f[YMax] = f[YMax] + e;
}

}  // namespace

// The mode is kept to return to, and the drag and focus rectangles are cleared so that no earlier
// drag is taken as the new anchor.
void AvviaZoomFinestra() {
    Vista.ModoPrecedente = Vista.ModoComando;
    Vista.ModoComando = 2;
    Vista.RettTrascina = RettangoloTrascina{};
    Vista.RettFocus = RECT{};
}

void AvviaPan() {
    Vista.ModoPrecedente = Vista.ModoComando;
    Vista.ModoComando = 4;
}

float CalcScala(const SuperficieVideo* schermo, float X1, float Y1, float X2, float Y2) {
    const float dx = X2 - X1, dy = Y2 - Y1;
    if (dx == 0 || dy == 0) return 1.0f;
    float w = 0, h = 0;
    // With no picture, w and h stay 0, so both ratios, and the scale, come out 0.
    Dimensioni(schermo, w, h);
    const float sx = w / dx, sy = h / dy;
    // The smaller ratio fits the box both ways: a 400 by 100 cm box in an 800 by 600 picture gives
    // 2 and 6, so 2.
    return sy < sx ? sy : sx;
}

void ZoomRiduci(const SuperficieVideo* schermo) {
    if (!PicturaConArea(schermo)) return;
    Vista.FinestraPrecedente = Vista.FinestraVista;
    Allarga(Vista.FinestraVista, 0.05f);
    Vista.Scala = ScalaFinestra(schermo, Vista.FinestraVista);
}

void ZoomIngrandisci(const SuperficieVideo* schermo) {
    if (!PicturaConArea(schermo)) return;
    Vista.FinestraPrecedente = Vista.FinestraVista;
    std::array<float, 4>& f = Vista.FinestraVista;
    // A window this narrow is as far in as the zoom goes.
    if (!(f[XMax] - f[XMin] > 0.3f)) return;
    Allarga(f, -0.05f);
    Vista.Scala = ScalaFinestra(schermo, f);
}

void ZoomPrecedente(const SuperficieVideo* schermo) {
    if (!PicturaConArea(schermo)) return;
    // A second call swaps back, so repeated calls toggle between the two windows.
    std::swap(Vista.FinestraVista, Vista.FinestraPrecedente);
    Vista.Scala = ScalaFinestra(schermo, Vista.FinestraVista);
}

void ZoomTutto(const SuperficieVideo* schermo) {
    if (!PicturaConArea(schermo)) return;
    Vista.FinestraPrecedente = Vista.FinestraVista;
    ZoomEstensione(schermo);
}

void ZoomEstensione(Modello& m, const SuperficieVideo* schermo) {
    float w, h;
    if (!Dimensioni(schermo, w, h)) return;
    const Ingombro b = MisuraVista(m, schermo);
    const float bw = b.XMax - b.XMin, bh = b.YMax - b.YMin;
    // Neither side positive counts as nothing drawn.
    if (b.Vuoto || !(bw > 0 || bh > 0)) {
        // Nothing drawn: the extents themselves.
        const std::array<float, 4>& e = Vista.EstensioneCorrente;  // XMin, YMin, XMax, YMax
        // EstensioneCorrente is reordered into the window's order.
        Vista.FinestraVista = {e[1], e[3], e[0], e[2]};
        Vista.Scala = CalcScala(schermo, e[0], e[1], e[2], e[3]);
        CentraVista(schermo);
        return;
    }
    // Everything drawn, with a free band of MargineEstensione pixels on every side (less on a
    // picture too small for it).
    const float margine = std::min(static_cast<float>(MargineEstensione), std::min(w, h) / 4);
    const float sx = bw > 0 ? (w - 2 * margine) / bw : 0, sy = bh > 0 ? (h - 2 * margine) / bh : 0;
    // A side of zero width gives a ratio of 0, so the other side alone sets the scale. With a
    // margin of 20, an 800 by 600 picture and a box of 380 by 140 cm, 760/380 = 2 and 560/140 = 4,
    // so the scale is 2.
    const float scala = sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy);
    // The height in centimetres comes from AltezzaVideo when it is positive, not from the
    // picture's own height.
    const float alto = (Vista.AltezzaVideo > 0 ? static_cast<float>(Vista.AltezzaVideo) : h) / scala;
    const float largo = w / scala;
    const float cx = (b.XMin + b.XMax) / 2, cy = (b.YMin + b.YMax) / 2;
    std::array<float, 4>& f = Vista.FinestraVista;
    f[XMin] = cx - largo / 2;
    f[XMax] = f[XMin] + largo;
    f[YMin] = cy - alto / 2;
    f[YMax] = f[YMin] + alto;
    Vista.Scala = scala;
}

void ZoomEstensione(const SuperficieVideo* schermo) { ZoomEstensione(M, schermo); }

void CentraVista(const SuperficieVideo* schermo) {
    float w, h;
    if (!Dimensioni(schermo, w, h)) return;
    const float scala = Vista.Scala;
    if (scala == 0 || !std::isfinite(scala)) return;
    const std::array<float, 4>& e = Vista.EstensioneCorrente;
    const float ew = e[2] - e[0], eh = e[3] - e[1];
    if (std::fabs(eh) < 0.00001f) return;
    std::array<float, 4>& f = Vista.FinestraVista;
    // Only one axis is recomputed. Extents of 1000 by 200 cm in an 800 by 600 picture (5 against
    // 1.33) get a new Y range, and the X range stays.
    if (ew / eh > w / h) {
        // Relatively wider than the picture: more height.
        const float alto = Vista.AltezzaVideo / scala;
        f[YMin] = (e[1] + e[3]) / 2 - alto / 2;
        f[YMax] = f[YMin] + alto;
    } else {
        const float largo = w / scala;
        f[XMin] = (e[0] + e[2]) / 2 - largo / 2;
        f[XMax] = f[XMin] + largo;
    }
}

bool PanVista(int dx, int dy) {
    const float scala = Vista.Scala;
    if (!(scala > 0)) return false;
    // A drag to the right moves the window left. Plan y grows upwards while screen y grows down,
    // so y keeps its sign. At 2 px/cm, a 10 px drag right moves the window 5 cm left.
    const float ox = -static_cast<float>(dx) / scala;
    const float oy = static_cast<float>(dy) / scala;
    std::array<float, 4>& f = Vista.FinestraVista;
    f[XMin] += ox;
    f[XMax] += ox;
    f[YMin] += oy;
    f[YMax] += oy;
    return true;
}

}  // namespace vilmor
