// The one entry that draws the whole current picture of a slab into the sink it is handed: the
// plan picture or a DXF output, through the same primitives.
#pragma once

#include <optional>

#include "base/Geometria.h"
#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "drawing/SpazioTesti.h"
#include "model/definizioni.h"

namespace vilmor {

// What a redraw leaves its caller to show or record once.
struct EsitoRidisegno {
    bool PunzNonCalcolabili = false;  // a column's punching reinforcement could not be computed
    bool Maniglie = false;            // the grips of the zone under edit were drawn
    // On a screen pass: whether the window's range box of the colour maps is to show.
    std::optional<bool> Frame1;
};

// What a screen pass draws on besides its sink's picture: the legend panel and the outline
// editor whose typed point it shows (each may be none).
struct PannelliVideo {
    PannelloLegenda* Legenda = nullptr;
    const EditorContorno* Editor = nullptr;
};

// The picture of model m by the view codes of `Vista` (PiantaCorrente, CodiceVista, TipoMappa).
// Every layer is drawn only while the frame of the sink draws it: on the screen the frame of its
// switches (VisLayerVideo) at 1:50, which its caller makes at each pass (QuadroVideo); in DXF the
// frame the export set up on its sink. The outputs leave out the rest. On the screen the legend
// and the outline editor's point are drawn on `pannelli`. Writes nothing a command reads.
EsitoRidisegno Ridisegna(Modello& m, SinkDisegno* sink, const PannelliVideo& pannelli = {});

// What the plan shows of m by the view codes, drawn into `sink`: the views and
// the sections of the current entry, or on the screen the outline under a colour map. Not what
// the screen alone draws (clearing, colour map, legend panel, grips). The sheet's panels stand
// clear of one another as its DXF drawing at the pass's scale draws them, measured first; the
// screen's sheet takes the places of the 1:50 drawing. True when a column's punching
// reinforcement could not be computed.
bool DisPiano(Modello& m, SinkDisegno* sink);

// One plan view moved by (X, Y) cm: structure, dimensions, section traces, title block.
void DisVista(Modello& m, float X, float Y, int Pianta, SinkDisegno* sink);
// What Ridisegna would write into a DXF output of the current view in the export's frame `quadro`, in plan
// cm with no offset, measured as the DXF at its scale draws it (every layer on): where a sheet
// reaches.
Ingombro MisuraDisegnoDxf(Modello& m, const QuadroDisegno& quadro);

// What stands on the shear view of m beside its punching texts, at no offset, as the DXF draws
// it in the scale style `scala50` with every layer on: the texts of its curbs, stud zones,
// section traces and title block where it stands before the sheet moves it, the lines and
// figures of its dimensions.
void SpazioVistaTaglio(Modello& m, int scala50, SpazioTesti& spazio);

// The dimensions of plan Pianta (and those of every plan), moved by (X, Y): lines on layer 8,
// texts on layer 18, each while its layer is drawn.
void DisQuote(const Modello& m, float X, float Y, int Pianta, SinkDisegno* sink);
// The traces and names of every section, moved by (X, Y).
void DisTracceSez(const Modello& m, float X, float Y, SinkDisegno* sink);

}  // namespace vilmor
