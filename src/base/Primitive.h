// The drawing primitives. Every drawer of the plan and the sections calls these with plan
// coordinates in centimetres and the sink it was handed: the plan picture, a DXF output, a
// measure of either or a recorder, each with the frame of the pass drawing into it. A null sink
// only measures: nothing is drawn.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Punto.h"

namespace vilmor {

// The layers a drawing knows (the program's layer table).
inline constexpr int NumLayerDisegno = 25;

// What a drawing pass draws in, carried by the sink it draws into: its scale style, its DXF
// units and transform, the DXF form, the layers it draws. Every drawer of the pass reads it
// there, whatever was set elsewhere. A frame nobody set up draws every layer at 1:50.
struct QuadroDisegno {
    int Scala50 = 1;                 // scale style: non-zero 1:50, 0 1:100
    float UnitaPerCm = 1;            // DXF: the units of a text height's base
    float FattoreDxf = 2;            // DXF: units per plan cm
    float OffsetX = 0, OffsetY = 0;  // DXF: where the slab stands in the drawing, plan cm
    bool R12 = false;                // DXF: the R12 form, which has no dimension entities
    std::array<int, NumLayerDisegno> Layer = Tutti();  // layers 0..24 drawn: non-zero

    bool Visibile(int layer) const {
        return layer >= 0 && layer < NumLayerDisegno && Layer[static_cast<size_t>(layer)] != 0;
    }
    // DXF units of a plan point: (coordinate + the slab's offset) x FattoreDxf.
    float DxfX(float X) const { return (X + OffsetX) * FattoreDxf; }
    float DxfY(float Y) const { return (Y + OffsetY) * FattoreDxf; }
    bool operator==(const QuadroDisegno&) const = default;

private:
    static std::array<int, NumLayerDisegno> Tutti() {
        std::array<int, NumLayerDisegno> a{};
        a.fill(1);
        return a;
    }
};

// A linear dimension entity of the DXF 2000 form: layers by index, points in plan centimetres.
// The value is the dimension line's length divided by `Divisore`, rounded to `Decimali`.
struct EntitaQuota {
    int LayerQuota = 0, LayerTesto = 0;
    int Decimali = 1;
    float AltezzaTesto = 0;
    float Fattore = 1;
    int Tipo = 0;  // 0 with arrow heads, 1 without
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;      // the dimension line
    float XP1 = 0, YP1 = 0, XP2 = 0, YP2 = 0;  // the measured points
    float FattoreCoordinate = 1;
    int Divisore = 1;
    std::string Stile;
    // The figure as the drawer decided it from the plan length (empty: from the line's length
    // as it is handed over), and, with `TestoPosato`, the point its bottom centre stands on
    // (plan centimetres, like the ends) where it was moved off its own place.
    std::string Testo;
    bool TestoPosato = false;
    float XT = 0, YT = 0;
};

class SuperficieVideo;

// Whom a pass draws for: the plan picture lays its figures out as the screen shows them (its
// measure too), a DXF drawing as the file writes them.
enum class GenereSink { Video, Dxf };

class SinkDisegno {
public:
    // A screen sink is made with the picture it draws on, which outlives it; none draws nothing.
    explicit SinkDisegno(GenereSink genere, SuperficieVideo* schermo = nullptr)
        : Genere(genere), schermo_(genere == GenereSink::Video ? schermo : nullptr) {}
    virtual ~SinkDisegno() = default;
    const GenereSink Genere;
    // The frame of the pass drawing into this sink.
    QuadroDisegno Quadro;
    // The picture the few screen drawers write on directly: the one this screen sink was made
    // with, none for a DXF output or a measure.
    SuperficieVideo* Schermo() const { return schermo_; }
    virtual void Linea(float X1, float Y1, float X2, float Y2, int layer, int stile) = 0;
    virtual void Cerchio(float X, float Y, float raggio, int layer, int stile) = 0;
    virtual void Testo(float X, float Y, const std::string& testo, int tipo, int layer, int oriz,
                       int vert, float angolo) = 0;
    // Only the DXF output has dimension entities; the screen draws its dimensions from lines.
    virtual void Quota(const EntitaQuota&) {}
    // A hatch of the closed polygon (plan cm): lines `passo` apart at `angolo` degrees, with
    // `incrociato` -1 also at angolo + 90. False when the sink leaves it to be drawn line by line.
    virtual bool Tratteggio(const std::vector<Punto>& /*poligono*/, float /*passo*/, float /*angolo*/,
                            int /*incrociato*/, int /*layer*/, int /*stile*/) {
        return false;
    }

private:
    SuperficieVideo* schermo_;
};

// Whether the pass drawing into `sink` lays out for the screen (none only measures).
inline bool PerVideo(const SinkDisegno* sink) { return sink && sink->Genere == GenereSink::Video; }
// Whether it draws a DXF drawing.
inline bool PerDxf(const SinkDisegno* sink) { return sink && sink->Genere == GenereSink::Dxf; }
// The frame of the pass drawing into `sink`: its own, else one nobody set up.
const QuadroDisegno& QuadroDi(const SinkDisegno* sink);

inline void DisLinea(float X1, float Y1, float X2, float Y2, int layer, int stile, SinkDisegno* sink) {
    if (sink) sink->Linea(X1, Y1, X2, Y2, layer, stile);
}
inline void DisCerchio(float X, float Y, float raggio, int layer, int stile, SinkDisegno* sink) {
    if (sink) sink->Cerchio(X, Y, raggio, layer, stile);
}
inline void DisTesto(float X, float Y, const std::string& testo, int tipo, int layer, int oriz, int vert,
                     float angolo, SinkDisegno* sink) {
    if (sink) sink->Testo(X, Y, testo, tipo, layer, oriz, vert, angolo);
}
inline void DisQuotaEntita(const EntitaQuota& q, SinkDisegno* sink) {
    if (sink) sink->Quota(q);
}

}  // namespace vilmor
