#include "drawing/FigureQuote.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/Primitive.h"
#include "drawing/PosaQuotaDxf.h"

namespace vilmor {
namespace {

// A figure where its form puts it: its bottom centre, its angle, whether its line is too short
// for it, and how far off the line it stands.
struct Posto {
    float X = 0, Y = 0, Gradi = 0;
    float Seno = 0, Coseno = 1;  // of the line's direction
    float XM = 0, YM = 0;        // the line's middle
    bool Corta = false;
};

bool PostoR12(const Quota& q, const std::string& testo, Posto& p) {
    if (!(Distanza(q.X1, q.Y1, q.X2, q.Y2) >= 0.001f)) return false;
    const PosaQuota12 r = PosaQuotaR12(q.X1, q.Y1, q.X2, q.Y2, testo);
    p.X = r.XT, p.Y = r.YT, p.Gradi = r.Gradi;
    p.Seno = r.Seno, p.Coseno = r.Coseno;
    p.XM = (r.AX + r.BX) / 2, p.YM = (r.AY + r.BY) / 2;
    p.Corta = r.Spostata;
    return true;
}

// In a measuring frame: plan cm are F units, with no offset.
bool Posto2000(const Quota& q, const std::string& testo, const QuadroDisegno& misura, Posto& p) {
    const float F = misura.FattoreDxf;
    EntitaQuota e;
    e.Decimali = 1;
    e.AltezzaTesto = AltezzaTesto(0, misura, false);
    e.X1 = q.X1, e.Y1 = q.Y1, e.X2 = q.X2, e.Y2 = q.Y2;
    e.XP1 = q.XP1, e.YP1 = q.YP1, e.XP2 = q.XP2, e.YP2 = q.YP2;
    e.FattoreCoordinate = F;
    e.Testo = testo;
    PosaQuotaDxf d;
    if (!PosaQuota(e, misura, d)) return false;
    p.X = d.XT / F, p.Y = d.YT / F, p.Gradi = RadiantiGradi(d.Angolo);
    p.Seno = static_cast<float>(std::sin(d.Angolo)), p.Coseno = static_cast<float>(std::cos(d.Angolo));
    p.XM = (d.X0 + d.X1) / 2 / F, p.YM = (d.Y0 + d.Y1) / 2 / F;
    p.Corta = F * static_cast<float>(d.Valore) < e.AltezzaTesto * static_cast<float>(d.Testo.size());
    return true;
}

// The end ticks reach 8 cm either side of the line on the screen and in R12, the arrow block's
// 15 units (at one unit a cm at 1:100) in DXF 2000.
constexpr float TaccaR12 = 8, TaccaFreccia = 15;

// A dimension's line and its end ticks, `tacca` either side of it.
void LineeQuota(const Quota& q, float tacca, int gruppo, SpazioTesti& spazio) {
    spazio.AggiungiLinea(q.X1, q.Y1, q.X2, q.Y2, gruppo);
    float gradi = 0, s = 0, c = 1;
    AngoloSenCos(q.X1, q.Y1, q.X2, q.Y2, gradi, s, c);
    for (const auto& [x, y] : {std::pair{q.X1, q.Y1}, std::pair{q.X2, q.Y2}})
        spazio.AggiungiLinea(x + tacca * s, y - tacca * c, x - tacca * s, y + tacca * c, gruppo);
}

bool Mostrata(const Quota& q, int Pianta) { return q.Pianta == Pianta || q.Pianta == -1; }

int UltimaQuota(const SezioniQuote& sq) { return std::min(sq.UltimaQuota, static_cast<int>(sq.Quote.size()) - 1); }

}  // namespace

std::vector<FiguraPosata> FigureQuote(const Modello& m, int Pianta, bool r12, int scala50) {
    const SezioniQuote& sq = m.SezQuote;
    const QuadroDisegno misura = QuadroMisuraDxf(scala50);
    const float F = misura.FattoreDxf;
    const float h = AltezzaTesto(0, misura, false) / F;

    std::vector<FiguraPosata> figure;
    std::vector<Posto> posti;
    SpazioTesti spazio;
    for (int i = 0; i <= UltimaQuota(sq); ++i) {
        const Quota& q = sq.Quote[static_cast<size_t>(i)];
        if (!Mostrata(q, Pianta)) continue;
        FiguraPosata f;
        f.Quota = i;
        f.Figura.Testo = TestoQuota(LunghezzaQuota(q.X1, q.Y1, q.X2, q.Y2));
        Posto p;
        if (!(r12 ? PostoR12(q, f.Figura.Testo, p) : Posto2000(q, f.Figura.Testo, misura, p))) continue;
        f.Figura.X = p.X, f.Figura.Y = p.Y;
        f.Box = RiquadroTestoPiano(p.X, p.Y, f.Figura.Testo, h, p.Gradi, 1, 0);
        LineeQuota(q, r12 ? TaccaR12 : TaccaFreccia / F, static_cast<int>(figure.size()), spazio);
        figure.push_back(f);
        posti.push_back(p);
    }

    // Each figure where its form puts it unless it covers another dimension's line or a figure
    // placed before; the figures of lines long enough first, in record order, then those their
    // short lines move off. Else beside the line on its other side, or moved along the line or
    // further off it, the nearest first. Once the room's work is spent (a crowd of thousands of
    // dimensions), where its form puts it.
    for (const bool corte : {false, true})
        for (size_t k = 0; k < figure.size(); ++k) {
            const Posto& p = posti[k];
            if (p.Corta != corte) continue;
            FiguraPosata& f = figure[k];
            const int proprie = static_cast<int>(k);
            if (!spazio.Esaurito() && !spazio.Libero(f.Box, true, proprie)) {
                const float nx = -p.Seno, ny = p.Coseno;
                const float fuori = (p.X - p.XM) * nx + (p.Y - p.YM) * ny;
                // Across the line the text stands on its capitals' side: they keep as far off
                // the line as its baseline does on its own side, the descenders' quarter of a
                // height beyond the figure's distance, else they touch the line.
                const float spessore = 1.5f * h;
                const float xs = p.XM - (fuori + spessore) * nx, ys = p.YM - (fuori + spessore) * ny;
                const std::vector<PostoTesto> basi = {
                    {f.Box, p.Coseno, p.Seno, nx, ny},
                    {RiquadroTestoPiano(xs, ys, f.Figura.Testo, h, p.Gradi, 1, 0), p.Coseno, p.Seno, -nx, -ny},
                };
                const SceltaPosto s = CercaPosto(spazio, basi, h / 2, 16, {}, proprie);
                const float x0 = s.Posto == 0 ? p.X : xs, y0 = s.Posto == 0 ? p.Y : ys;
                f.Figura.X = x0 + s.DX, f.Figura.Y = y0 + s.DY;
                f.Figura.Spostata = s.Posto != 0 || s.DX != 0 || s.DY != 0;
                f.Box = basi[static_cast<size_t>(s.Posto)].Box.Spostato(s.DX, s.DY);
            }
            spazio.AggiungiTesto(f.Box);
        }
    return figure;
}

void SpazioQuote(const Modello& m, int Pianta, int scala50, SpazioTesti& spazio) {
    const SezioniQuote& sq = m.SezQuote;
    for (int i = 0; i <= UltimaQuota(sq); ++i) {
        const Quota& q = sq.Quote[static_cast<size_t>(i)];
        if (!Mostrata(q, Pianta) || !(Distanza(q.X1, q.Y1, q.X2, q.Y2) >= 0.001f)) continue;
        LineeQuota(q, std::max(TaccaR12, TaccaFreccia / (scala50 != 0 ? 2.0f : 1.0f)), -1, spazio);
    }
    for (const bool r12 : {true, false})
        for (const FiguraPosata& f : FigureQuote(m, Pianta, r12, scala50)) spazio.AggiungiTesto(f.Box);
}

}  // namespace vilmor
