#include "drawing/OstacoliTesti.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace vilmor;

namespace {

using G = OstacoliTesti::Genere;

// One item of each shape around the box (0, 0) - (100, 20), column 7's where it is a column.
OstacoliTesti Uno(const std::string& cosa, float dx) {
    OstacoliTesti o(50);
    if (cosa == "testo") o.AggiungiScatola({100 + dx, 0, 150 + dx, 20}, G::Testo);
    else if (cosa == "linea") o.AggiungiSegmento(100 + dx, -50, 100 + dx, 50, G::Linea);
    else if (cosa == "disco") o.AggiungiDisco(110 + dx, 10, 10, G::Armatura);
    else if (cosa == "poligono")
        o.AggiungiPoligono({{100 + dx, -10}, {100 + dx, 30}, {140 + dx, 30}, {140 + dx, -10}}, G::Pilastro, 7);
    return o;
}

}  // namespace

// A box covers an item that reaches into its inside; touching its edge is not covering.
TEST(OstacoliTesti, LiberoSoloSeNullaEntra) {
    const Scatola box{0, 0, 100, 20};
    for (const char* cosa : {"testo", "linea", "disco", "poligono"}) {
        SCOPED_TRACE(cosa);
        EXPECT_TRUE(Uno(cosa, 0).Libero(box));    // touching
        EXPECT_FALSE(Uno(cosa, -5).Libero(box));  // 5 cm in
        EXPECT_TRUE(Uno(cosa, 5).Libero(box));
    }
    // A box wholly inside a column's outline covers it, with no side crossing the box.
    OstacoliTesti o(50);
    o.AggiungiPoligono({{-100, -100}, {-100, 200}, {300, 200}, {300, -100}}, G::Pilastro, 1);
    EXPECT_FALSE(o.Libero(box));
    // A wall-long item beyond the grid's reach, and a search over as much, still count.
    OstacoliTesti lunga(1);
    lunga.AggiungiSegmento(-1e5f, 10, 1e5f, 10, G::Linea);
    EXPECT_FALSE(lunga.Libero(box));
    EXPECT_FALSE(lunga.Libero({-5e4f, 0, 5e4f, 20}));
    EXPECT_TRUE(lunga.Libero({0, 11, 100, 20}));
    EXPECT_TRUE(OstacoliTesti(50).Libero(box));
}

// A leader crosses no text, no other leader, and no column, rail or stud but its own; dimension
// lines do not stop it.
TEST(OstacoliTesti, RichiamoLibero) {
    const float y = 10;
    EXPECT_FALSE(Uno("testo", 0).TrattoLibero(50, y, 200, y, -1));
    EXPECT_TRUE(Uno("linea", 0).TrattoLibero(50, y, 200, y, -1));
    EXPECT_FALSE(Uno("disco", 0).TrattoLibero(50, y, 200, y, -1));
    EXPECT_FALSE(Uno("poligono", 0).TrattoLibero(50, y, 200, y, -1));
    EXPECT_TRUE(Uno("poligono", 0).TrattoLibero(50, y, 200, y, 7));
    EXPECT_FALSE(Uno("poligono", 0).TrattoLibero(50, y, 200, y, 3));
    // Ending inside another column, or only touching its outline, is crossing it.
    EXPECT_FALSE(Uno("poligono", 0).TrattoLibero(120, 0, 120, 10, -1));
    EXPECT_FALSE(Uno("poligono", 0).TrattoLibero(50, 30, 100, 30, -1));
    OstacoliTesti o(50);
    o.AggiungiDisco(0, 0, 20, G::Pilastro, 2);
    o.AggiungiSegmento(100, -50, 100, 50, G::Armatura, 2);
    o.AggiungiSegmento(200, -50, 200, 50, G::Richiamo, 2);
    EXPECT_FALSE(o.TrattoLibero(-50, 10, 50, 10, 1));
    EXPECT_TRUE(o.TrattoLibero(-50, 25, 50, 25, 1));
    EXPECT_FALSE(o.TrattoLibero(50, 25, 150, 25, 1));  // column 2's rail
    EXPECT_TRUE(o.TrattoLibero(50, 25, 150, 25, 2));
    EXPECT_FALSE(o.TrattoLibero(150, 25, 250, 25, 2));  // a leader, whoever's it is
}

TEST(OstacoliTesti, Estensione) {
    OstacoliTesti o(10);
    EXPECT_TRUE(o.Vuoto());
    o.AggiungiDisco(0, 0, 5, G::Armatura);
    o.AggiungiSegmento(100, 50, 120, -20, G::Linea);
    const Scatola e = o.Estensione();
    EXPECT_EQ(e.XMin, -5);
    EXPECT_EQ(e.YMin, -20);
    EXPECT_EQ(e.XMax, 120);
    EXPECT_EQ(e.YMax, 50);
    // What is not a number is not held.
    o.AggiungiSegmento(0, 0, std::numeric_limits<float>::quiet_NaN(), 0, G::Linea);
    EXPECT_EQ(o.Estensione().XMax, 120);
    EXPECT_TRUE(o.Libero({200, 200, 300, 300}));
}
