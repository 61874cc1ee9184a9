// The drawing primitives built on the line, circle and text of base/Primitive: text heights,
// the DXF transform, dimensions and bar-length labels, node marks.
#pragma once

#include <string>

#include "base/Primitive.h"
#include "model/definizioni.h"

namespace vilmor {

static_assert(NumLayer == NumLayerDisegno);

// Whether the pass drawing into `sink` draws layer `layer` (0..24), by the frame of its sink.
inline bool LayerVisibile(int layer, SinkDisegno* sink) { return QuadroDi(sink).Visibile(layer); }

// The frame of the screen's pass: the 1:50 style, the layers the screen's switches show; the
// DXF settings for what it measures as the DXF draws it.
QuadroDisegno QuadroVideo();
// The frame of a DXF export by the settings: their scale style, units and transform and DXF
// layer switches, in the form `r12`, the slab at the origin.
QuadroDisegno QuadroDxf(bool r12);
// The frame of a measure made as the DXF draws in a scale style (`scala50` non-zero: 1:50): one
// unit per plan cm at 1:100, so a plan centimetre is 2 units at 1:50 and 1 at 1:100, every
// layer drawn, no offset; dimensions in the form `r12`.
QuadroDisegno QuadroMisuraDxf(int scala50, bool r12 = false);

// Text height of kind 0..3 (20, 25, 42, 22 times the base), 0 for any other kind. The base is
// the frame's UnitaPerCm in DXF; on the screen (`video`) 1 in the 1:50 style and 2 in the 1:100
// style.
float AltezzaTesto(int tipo, const QuadroDisegno& quadro, bool video);
// The same for the pass drawing into `sink`.
float AltezzaTesto(int tipo, SinkDisegno* sink);

// How a dimension's figure is written from its length.
struct RegolaFigura {
    int Decimali = 1;    // 0..8
    bool Metri = false;  // the length in metres, else in centimetres
    // As the files write numbers: the single-precision length rounded half away from zero, its
    // decimals always written (the text stored with each dimension). Else as the drawings write
    // it: halves to even, the decimals only when they are not all zero.
    bool ComeNumeroFile = false;
};

// The figure of every dimension: the screen's, both DXF forms', the bar lengths' and the text
// stored with a dimension, from its length in the plan (cm, before any sheet offset or scale;
// its sign left out). By default the drawings' rule: rounded to 0.1 cm, with its decimal when
// that tenth is not zero, else whole centimetres. Empty for a length that is not a number.
std::string TestoQuota(double lunghezza, const RegolaFigura& regola = {});
// The length of a dimension line in the plan, in double from its float ends.
double LunghezzaQuota(float X1, float Y1, float X2, float Y2);

// What a dimension writes and where: its figure, and with `Spostata` the point its bottom
// centre stands on (plan cm of the pass, offset included) where it was moved off its own place.
struct FiguraQuota {
    std::string Testo;
    bool Spostata = false;
    float X = 0, Y = 0;
};

// A dimension: its line's ends and the two measured points (plan cm), the scale style of the
// pass. DXF 2000 writes a dimension entity; the screen and R12 draw it with QuotaDxf12. The
// figure is the one given; without one, that of the line's own length.
void DisQuotaLin(float X1, float Y1, float X2, float Y2, float XP1, float YP1, float XP2, float YP2, int scala,
                 SinkDisegno* sink, const FiguraQuota& figura);
void DisQuotaLin(float X1, float Y1, float X2, float Y2, float XP1, float YP1, float XP2, float YP2, int scala,
                 SinkDisegno* sink);

// The bar line with its length label (above the bar for lato non-zero, below it for 0).
// Returns the length rounded to whole centimetres, halves to even; no sink only measures.
int DisQuotaFerri(float X1, float Y1, float X2, float Y2, int lato, int layerLinea, int layerTesto, SinkDisegno* sink);

// A node mark: a cross of 4 cm on layer 8 and a circle of the given radius on layer 20.
void DisSegnoNodo(float X, float Y, float raggio, SinkDisegno* sink);

// A dimension drawn from lines, end ticks and dots and a centred text: on the screen, and
// into an R12 drawing that has no dimension entities. Nothing for a length below 0.001 cm. The
// figure, when given, is its text and, moved, its place.
void QuotaDxf12(float X1, float Y1, float X2, float Y2, float altezza, int layerQuota, int layerTesto, int scala,
                SinkDisegno* sink, const FiguraQuota* figura = nullptr);

// How the screen and R12 lay a dimension: its ends ordered left to right (bottom to top when
// vertical), the text's angle (degrees) with its sine and cosine, and the text's bottom centre:
// the line's middle, or 7 cm across the line, to its left, when the line is shorter than 8 cm
// a character of the text (`Spostata`).
struct PosaQuota12 {
    float AX = 0, AY = 0, BX = 0, BY = 0;
    float Gradi = 0, Seno = 0, Coseno = 1;
    float XT = 0, YT = 0;
    bool Spostata = false;
};
PosaQuota12 PosaQuotaR12(float X1, float Y1, float X2, float Y2, const std::string& testo);

}  // namespace vilmor
