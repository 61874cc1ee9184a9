/*
 * Builds the drawing frames from global settings, one each for the screen, DXF export and DXF
 * measuring, and provides the dimension and bar-length helpers that route through a sink. Each
 * helper reads the sink's frame to choose between plain screen or R12 primitives and a DXF
 * dimension entity. Text height comes from the frame: on screen from `Scala50`, in DXF from
 * `UnitaPerCm`. Figures come from `TestoQuota`, which rounds halves to even and drops a zero
 * fraction.
 */
#include "drawing/PrimitiveDisegno.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/Primitive.h"
#include "model/Impostazioni.h"
#include "model/definizioni.h"

namespace vilmor {

// Starts from the DXF frame with the current R12 flag, then forces `Scala50` to 1 and the screen
// layers, so screen texts use base height 1.
QuadroDisegno QuadroVideo() {
    QuadroDisegno q = QuadroDxf(EsportaDxf.FormatoR12 != 0);
    q.Scala50 = 1;
    q.Layer = Strati.VisLayerVideo;
    return q;
}

QuadroDisegno QuadroDxf(bool r12) {
    QuadroDisegno q;
    q.Scala50 = Imp.ScalaDxf50;
    q.UnitaPerCm = Imp.UnitaPerCm;
    q.FattoreDxf = Imp.FattoreDxf;
    q.R12 = r12;
    q.Layer = Strati.VisLayerDxf;
    return q;
}

QuadroDisegno QuadroMisuraDxf(int scala50, bool r12) {
    QuadroDisegno q;
    q.Scala50 = scala50;
    q.UnitaPerCm = 1;
    // Measuring works at one unit per cm, with the coordinate factor doubled at 1:50.
    q.FattoreDxf = scala50 != 0 ? 2.0f : 1.0f;
    q.R12 = r12;
    return q;
}

float AltezzaTesto(int tipo, SinkDisegno* sink) {
    return AltezzaTesto(tipo, QuadroDi(sink), PerVideo(sink));
}

// For example, on screen with `Scala50` 0, type 2 gives 2 × 42 = 84. Any unknown type gives 0.
float AltezzaTesto(int tipo, const QuadroDisegno& quadro, bool video) {
    float base;
    if (!video) base = quadro.UnitaPerCm;
    else base = quadro.Scala50 != 0 ? 1.0f : 2.0f;
    switch (tipo) {
        case 0: return base * 20;
        case 1: return base * 25;
        case 2: return base * 42;
        case 3: return base * 22;
        default: return 0;
    }
}

std::string TestoQuota(double lunghezza, const RegolaFigura& regola) {
    const int n = std::clamp(regola.Decimali, 0, 8);
    // File-number mode formats the absolute value, in metres when asked, through `FormatNum`; a
    // non-finite value yields an empty string.
    if (regola.ComeNumeroFile) {
        float L = static_cast<float>(std::fabs(lunghezza));
        if (regola.Metri) L = L / 100;
        return std::isfinite(L) ? FormatNum(L, n) : std::string();
    }
    // `nearbyint` rounds halves to even. With n 1, 250.46 becomes 2504.6, then 2505, so interi 250
    // and frazione 5 give "250.5". 250.04 becomes 2500 and reads "250".
    const double scala = n == 1 ? 10.0 : std::pow(10.0, n);
    const double unita = std::nearbyint(std::fabs(regola.Metri ? lunghezza / 100 : lunghezza) * scala);
    if (!std::isfinite(unita)) return "";
    const double interi = std::floor(unita / scala);
    const int frazione = static_cast<int>(unita - interi * scala);
    char buf[64];
    // The zero padding keeps leading fraction digits: with n 2, 3.05 gives frazione 5, printed as
    // "05".
    if (frazione != 0) std::snprintf(buf, sizeof buf, "%.0f.%0*d", interi, n, frazione);
    else std::snprintf(buf, sizeof buf, "%.0f", interi);
    return buf;
}

double LunghezzaQuota(float X1, float Y1, float X2, float Y2) {
    return std::hypot(static_cast<double>(X2) - X1, static_cast<double>(Y2) - Y1);
}

void DisQuotaLin(float X1, float Y1, float X2, float Y2, float XP1, float YP1, float XP2, float YP2, int scala,
                 SinkDisegno* sink) {
    // The figure defaults to `TestoQuota` of the exact length under its default rule.
    DisQuotaLin(X1, Y1, X2, Y2, XP1, YP1, XP2, YP2, scala, sink,
                FiguraQuota{TestoQuota(LunghezzaQuota(X1, Y1, X2, Y2))});
}

void DisQuotaLin(float X1, float Y1, float X2, float Y2, float XP1, float YP1, float XP2, float YP2, int scala,
                 SinkDisegno* sink, const FiguraQuota& figura) {
    const QuadroDisegno& quadro = QuadroDi(sink);
    const float h = AltezzaTesto(0, sink);
    // Non-R12 DXF output gets a dimension entity; screen and R12 output are drawn as separate
    // lines and text by `QuotaDxf12`.
    if (!PerVideo(sink) && !quadro.R12) {
        EntitaQuota q;
        q.LayerQuota = 8;
        q.LayerTesto = 18;
        q.Decimali = 1;
        q.AltezzaTesto = h;
        q.Fattore = 1;
        q.Tipo = 0;
        q.X1 = X1, q.Y1 = Y1, q.X2 = X2, q.Y2 = Y2;
        q.XP1 = XP1, q.YP1 = YP1, q.XP2 = XP2, q.YP2 = YP2;
        q.FattoreCoordinate = quadro.FattoreDxf;
        q.Divisore = 1;
        q.Stile = scala != 0 ? "SC50" : "SC100";
        q.Testo = figura.Testo;
        q.TestoPosato = figura.Spostata;
        q.XT = figura.X, q.YT = figura.Y;
        DisQuotaEntita(q, sink);
        return;
    }
    QuotaDxf12(X1, Y1, X2, Y2, h, 8, 18, scala, sink, &figura);
}

int DisQuotaFerri(float X1, float Y1, float X2, float Y2, int lato, int layerLinea, int layerTesto, SinkDisegno* sink) {
    // Whole centimetres of the length, returned even when nothing is drawn. Under 0.5 this rounds
    // to 0 and nothing is drawn.
    const int n = static_cast<int>(std::nearbyint(Distanza(X1, Y1, X2, Y2)));
    if (!sink || n == 0) return n;
    const std::string testo = TestoQuota(Distanza(X1, Y1, X2, Y2), RegolaFigura{0});
    DisLinea(X1, Y1, X2, Y2, layerLinea, 0, sink);
    const QuadroDisegno& quadro = QuadroDi(sink);
    if (PerVideo(sink) || quadro.R12) {
        DisTesto((X1 + X2) / 2, (Y1 + Y2) / 2, testo, 0, layerTesto, 1, lato != 0 ? 0 : 2, AngoloGradi(X1, Y1, X2, Y2),
                 sink);
        return n;
    }
    const float h = AltezzaTesto(0, sink);
    float ax = X1, ay = Y1, bx = X2, by = Y2;
    // Orders the ends left to right, or bottom to top when vertical, as `PosaQuotaR12` does.
    const bool scambia = std::fabs(X1 - X2) > 0.0001f ? X1 > X2 : Y1 > Y2;
    if (scambia) std::swap(ax, bx), std::swap(ay, by);
    const bool scala50 = quadro.Scala50 != 0;
    const float f = scala50 ? 1.0f : 2.0f;
    EntitaQuota q;
    // The entity's line runs parallel at 0.35 text heights, doubled at 1:100, on the side chosen
    // by `lato`.
    ParallelaSegmento(ax, ay, bx, by, q.X1, q.Y1, q.X2, q.Y2, (lato != 0 ? h : -h) * 0.35f * f);
    q.LayerQuota = q.LayerTesto = layerTesto;
    q.Decimali = 1;
    q.AltezzaTesto = h;
    q.Fattore = 1;
    q.Tipo = 1;
    q.XP1 = X1, q.YP1 = Y1, q.XP2 = X2, q.YP2 = Y2;
    q.FattoreCoordinate = quadro.FattoreDxf;
    q.Divisore = 1;
    q.Stile = scala50 ? "Ferri50" : "Ferri100";
    DisQuotaEntita(q, sink);
    return n;
}

void DisSegnoNodo(float X, float Y, float raggio, SinkDisegno* sink) {
    // A cross 4 units wide with a circle of the given radius.
    DisLinea(X - 2, Y, X + 2, Y, 8, 0, sink);
    DisLinea(X, Y - 2, X, Y + 2, 8, 0, sink);
    DisCerchio(X, Y, raggio, 20, 0, sink);
}

PosaQuota12 PosaQuotaR12(float X1, float Y1, float X2, float Y2, const std::string& testo) {
    PosaQuota12 p;
    p.AX = X1, p.AY = Y1, p.BX = X2, p.BY = Y2;
    const bool scambia = std::fabs(X1 - X2) > 0.0001f ? X1 > X2 : Y1 > Y2;
    if (scambia) std::swap(p.AX, p.BX), std::swap(p.AY, p.BY);
    AngoloSenCos(p.AX, p.AY, p.BX, p.BY, p.Gradi, p.Seno, p.Coseno);
    p.XT = (p.AX + p.BX) / 2, p.YT = (p.AY + p.BY) / 2;
    // The text moves aside when the line is shorter than 8 units per character. For example, "250"
    // needs 24, so a 20-long line shifts the text 7 units across it.
    p.Spostata = Distanza(X1, Y1, X2, Y2) < 8.0f * static_cast<float>(testo.size());
    if (p.Spostata) p.XT -= 7 * p.Seno, p.YT += 7 * p.Coseno;
    return p;
}

void QuotaDxf12(float X1, float Y1, float X2, float Y2, float altezza, int layerQuota, int layerTesto, int scala,
                SinkDisegno* sink, const FiguraQuota* figura) {
    const float L = Distanza(X1, Y1, X2, Y2);
    // The negated test also rejects a NaN length.
    if (!(L >= 0.001f)) return;
    const std::string testo =
        figura && !figura->Testo.empty() ? figura->Testo : TestoQuota(LunghezzaQuota(X1, Y1, X2, Y2));
    const PosaQuota12 p = PosaQuotaR12(X1, Y1, X2, Y2, testo);
    const float s = p.Seno, c = p.Coseno;
    DisLinea(p.AX, p.AY, p.BX, p.BY, layerQuota, 2, sink);
    // Each end gets a 16-unit tick across the line and a small circle.
    for (const auto& [x, y] : {std::pair{p.AX, p.AY}, std::pair{p.BX, p.BY}}) {
        DisLinea(x + 8 * s, y - 8 * c, x - 8 * s, y + 8 * c, layerQuota, 2, sink);
        DisCerchio(x, y, 1.2f, layerQuota, 2, sink);
    }
    (void)altezza, (void)scala;
    // A text the drawer has moved keeps the drawer's place.
    if (figura && figura->Spostata) DisTesto(figura->X, figura->Y, testo, 0, layerTesto, 1, 0, p.Gradi, sink);
    else DisTesto(p.XT, p.YT, testo, 0, layerTesto, 1, 0, p.Gradi, sink);
}

}  // namespace vilmor
