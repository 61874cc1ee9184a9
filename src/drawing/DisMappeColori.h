// The colour maps of the node results on the plan picture: the pieces of the map's bands
// (design/MappeColori.h) filled in their band's colour, every node marked over the map, and
// the map's legend on the legend panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Primitive.h"
#include "drawing/MappaPunzonamento.h"
#include "model/definizioni.h"

namespace vilmor {

// Paints the map of `Vista.TipoMappa` (0 .. 14) on the picture of `sink` and its legend on the
// panel `legenda` (either may be none); the active direction and face are the view selection's.
// Types 0 .. 3 and 10 .. 14 take their range from `Mappa.ScalaMin` .. `Mappa.ScalaMax`, the
// missing-steel types 5 .. 9 from the nodes; type 4 hands the whole picture to `DisegnaMappaPunz`
// with `sink` and `legenda`.
void DisegnaMappaColori(Modello& m, SinkDisegno* sink, PannelloLegenda* legenda);

// The threads a map is painted on at once: 0, one for each core of the machine, up to 8; fewer
// than 2, the map is painted in one pass; more than FiliMappeMassimi, that many. The pool never
// runs more than the process's cores. It is painted in strips of at least RigheStriscia rows.
inline int FiliMappeColori = 0;
inline constexpr int FiliMappeMassimi = 64;
inline constexpr int RigheStriscia = 16;

// Markers closer on the screen than this many marker widths bury the map's bands.
inline constexpr int LarghezzeAffollamento = 5;

// A node's place on the picture, in whole pixels.
struct PixelNodo {
    int64_t X = 0, Y = 0;
};

// Which of the nodes at `px` crowd: another one lies closer than `passo` pixels. Each node is
// compared only with those of its square of the node grid and of the eight about it.
std::vector<uint8_t> NodiAffollati(const std::vector<PixelNodo>& px, int64_t passo);

// The punching map: range, title, the sink its texts go to, the legend panel. Nothing is drawn
// for type 4 while it is null.
inline void (*DisegnaMappaPunz)(Modello& m, float inferiore, float superiore, const std::string& titolo,
                                SinkDisegno* sink, PannelloLegenda* legenda) = DisegnaMappaPunzonamento;

}  // namespace vilmor
