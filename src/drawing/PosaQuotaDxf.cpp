#include "drawing/PosaQuotaDxf.h"

#include <cmath>
#include <utility>

#include "base/Geometria.h"
#include "drawing/PrimitiveDisegno.h"

namespace vilmor {

bool PosaQuota(const EntitaQuota& q, const QuadroDisegno& quadro, PosaQuotaDxf& p) {
    if (q.Divisore <= 0) return false;
    for (float v : {q.X1, q.Y1, q.X2, q.Y2, q.XP1, q.YP1, q.XP2, q.YP2, q.AltezzaTesto, q.Fattore})
        if (!std::isfinite(v)) return false;

    // The measure: `unita` units of 1 / `scala`, halves to even.
    const int decimali = q.Decimali < 0 ? 0 : q.Decimali > 8 ? 8 : q.Decimali;
    const double scala = std::pow(10.0, decimali);
    const double lunghezza = static_cast<double>(Distanza(q.X1, q.Y1, q.X2, q.Y2)) / q.Divisore;
    const double unita = std::nearbyint(lunghezza * scala);
    const float valore = static_cast<float>(unita / scala);
    if (!(valore >= 0.0001f) || !std::isfinite(unita)) return false;
    p.Valore = valore;

    p.Frecce = q.Tipo < 1;
    p.X0 = quadro.DxfX(q.X1), p.Y0 = quadro.DxfY(q.Y1), p.X1 = quadro.DxfX(q.X2), p.Y1 = quadro.DxfY(q.Y2);
    p.XP0 = quadro.DxfX(q.XP1), p.YP0 = quadro.DxfY(q.YP1), p.XP1 = quadro.DxfX(q.XP2), p.YP1 = quadro.DxfY(q.YP2);
    bool scambia;
    if (std::fabs(p.X1 - p.X0) > 0.001f) {
        scambia = p.X0 > p.X1;
        if (scambia) std::swap(p.X0, p.X1), std::swap(p.Y0, p.Y1);
        p.Angolo = static_cast<float>(std::atan(static_cast<double>(p.Y1 - p.Y0) / (p.X1 - p.X0)));
    } else {
        p.Angolo = 1.5707964f;
        scambia = p.Y0 > p.Y1;
        if (scambia) std::swap(p.X0, p.X1), std::swap(p.Y0, p.Y1);
    }
    if (scambia) std::swap(p.XP0, p.XP1), std::swap(p.YP0, p.YP1);

    // The figure the drawer gave, else the drawings' own of the measure: with arrows its
    // decimals when they are not zero, so 250.04 reads "250" and 250.9 "250.9"; without arrows
    // the whole centimetres of the length itself, halves to even as the plan labels its bars:
    // rounding the rounded measure again would make 250.46 read 251.
    p.Testo = !q.Testo.empty() ? q.Testo : TestoQuota(lunghezza, RegolaFigura{p.Frecce ? decimali : 0});

    const float xm = (p.X0 + p.X1) / 2, ym = (p.Y0 + p.Y1) / 2;
    p.XT = xm, p.YT = ym;
    if (p.Frecce && q.TestoPosato) {
        p.XT = quadro.DxfX(q.XT), p.YT = quadro.DxfY(q.YT);
    } else if (p.Frecce) {
        const float k = quadro.UnitaPerCm;
        const float seno = static_cast<float>(std::sin(p.Angolo)), coseno = static_cast<float>(std::cos(p.Angolo));
        const float linea = quadro.FattoreDxf * valore * static_cast<float>(q.Divisore);
        const float scostamento = linea < q.AltezzaTesto * static_cast<float>(p.Testo.size()) ? 18 * k : 4 * k;
        p.XT = xm - scostamento * seno, p.YT = ym + scostamento * coseno;
    }
    return true;
}

}  // namespace vilmor
