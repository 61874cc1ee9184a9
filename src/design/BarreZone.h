// The bars of the face zones (kind 0 upper face, kind 1 lower face) and the bar-layout pass
// `CalcolaArmature`, which renews every total of the diffuse mesh and of the zones after each
// change of the model.
//
// A bar longer than `LungMaxFerri` is made of n + 1 pieces lapped by the anchorage length A,
// n the least number with L + n A <= (n + 1) `LungMaxFerri`, so that no piece is longer than
// the longest bar that can be delivered.
#pragma once

#include <string>
#include <vector>

#include "design/BarreDiffuse.h"
#include "model/definizioni.h"

namespace vilmor {

// Laps of a bar of length L with pieces of at most lungMax and laps of A: 0 when L <= lungMax;
// -1 when it cannot be divided (lungMax <= A, or not a number, or beyond any sensible count).
int NumeroSovrapposizioni(float L, float lungMax, int A);
// Length text of a bar: its length, or the full pieces and the last one rounded up to 5 cm, as
// "600+600+90". A bar that cannot be divided is written whole.
std::string TestoLunghezzaBarra(float L, float lungMax, int A);

// A zone's last bar line stands up to this (cm) beyond its far edge: the arithmetic of its corners
// must not cost it a bar.
inline constexpr double TolUltimaRiga = 0.01;

// What the layout of one zone gave.
struct EsitoZona {
    int NumBarre = 0;
    float LungTotale = 0;  // pieces and laps, cm; 0 when Saltata
    float LungMin = 1.0e8f, LungMax = 0;
    std::string Etichetta1, Etichetta2;  // the two labels of the zone's representative bar
    bool Saltata = false;
    bool Fuori = false;  // nothing of the zone is on the slab: no bars, no labels
    std::string Motivo;
};

// What a zone's drawing asks of its lay-out: the shift of every plan coordinate, and the bars
// and marks laid out, row by row (each row's mark first, then its bars).
struct TracciaZona {
    float DX = 0, DY = 0;
    std::vector<TrattoPianta> Tratti;
};

// Lays out zone z of m (any kind, in its bar direction); with a trace, its bars and, where each
// row with bars meets the representative bar, a mark go to it in plan. Writes nothing in m. The
// bars are those that lie on the slab as it now is (design/PosaZone.h). Labels are made with
// `descrizioneCompleta` not 0.
EsitoZona FerriZona(const Modello& m, int z, int descrizioneCompleta, TracciaZona* traccia = nullptr);
// The same for a zone record with its outline that the table does not hold (yet), on m's slab.
EsitoZona FerriZona(const Modello& m, const Zona& zona, const std::vector<Punto>& contorno, int descrizioneCompleta);

// The bars of every zone of kind `lato` (0 or 1; any other value selects none) laid out on the
// slab as it now is, in index order: each zone's `LungTotale` stored, in one change of the
// table, and the zones that cannot be laid out appended to *saltati.
void LunghezzeFerriZone(Modello& m, int lato, std::vector<ElementoSaltato>* saltati = nullptr);

// With an outline (`NumVertContorno` > 0): the totals of both faces of the diffuse mesh, then of
// the upper-face and lower-face zones; without one no total changes. Every stud zone's count of
// studs (`NumBracci`) is renewed too. The items left out (they
// count 0 in the totals), in the order met (diffuse layers of the upper face, of the lower
// face, then the zones), go to m's `ElementiSaltati`, which is returned. Shows nothing.
const std::vector<ElementoSaltato>& CalcolaArmature(Modello& m);
// The same on the project in memory.
void CalcolaArmature();

// The bar ends of a face zone or a curb with outline `vertici` (vertices 0 .. `UltVertice`), row
// by row: each row's crossings with the outline, paired along the bars, in plan at the row's own
// height. Rows placed from the stored extent afresh; a spacing that gives no row count gives none.
std::vector<Punto> EstremiBarre(const DatiProgetto& pr, const Zona& z, const std::vector<Punto>& vertici);

}  // namespace vilmor
