// What a block of texts placed on a view must keep off, in plan centimetres: the texts already
// there, the lines of the dimensions and leaders, the slab's outline and openings, the outlines
// of the columns and the stud rails and studs, each found again by a grid so that a search of
// thousands of places stays quick.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Punto.h"
#include "drawing/GrigliaScatole.h"
#include "drawing/SpazioTesti.h"

namespace vilmor {

class OstacoliTesti {
public:
    enum class Genere : uint8_t {
        Testo,     // a text's box
        Linea,     // a dimension line or a tick, a side of the slab or of an opening
        Richiamo,  // a leader
        Pilastro,  // a column's outline
        Armatura,  // a stud rail or a stud
    };

    // `cella`: the side of the grid's cells, cm (about the size of the boxes searched).
    explicit OstacoliTesti(float cella);

    void AggiungiScatola(const Scatola& r, Genere g, int gruppo = -1);
    void AggiungiSegmento(float X1, float Y1, float X2, float Y2, Genere g, int gruppo = -1);
    void AggiungiDisco(float X, float Y, float raggio, Genere g, int gruppo = -1);
    // A closed outline (the last vertex joined to the first): its sides and what they enclose.
    void AggiungiPoligono(const std::vector<Punto>& vertici, Genere g, int gruppo = -1);

    // Whether the box covers nothing held: no text, line, outline, rail or stud crosses or
    // covers its inside (touching is not covering).
    bool Libero(const Scatola& r) const;
    // Whether the segment crosses no text, no leader, and no column, rail or stud but those of
    // group `proprio`; with `soloTestiEPilastri`, no text and no column but those of `proprio`.
    bool TrattoLibero(float X1, float Y1, float X2, float Y2, int proprio, bool soloTestiEPilastri = false) const;
    // The box of everything held (all zero when nothing is).
    Scatola Estensione() const { return estensione_; }
    bool Vuoto() const { return voci_.empty(); }

private:
    enum class Forma : uint8_t { Scatola, Segmento, Disco, Poligono };
    struct Voce {
        Forma F;
        Genere G;
        int Gruppo;
        float A, B, C, D;  // box: x0, y0, x1, y1; segment: ends; disc: centre, radius; polygon: its box
        int Poligono;      // index in poligoni_
    };
    void Aggiungi(const Voce& v, const Scatola& box);
    template <class F> bool Ognuna(const Scatola& r, F&& f) const;

    std::vector<Voce> voci_;
    std::vector<std::vector<Punto>> poligoni_;
    GrigliaScatole griglia_;  // the items by their boxes, numbered as voci_
    Scatola estensione_;
};

}  // namespace vilmor
