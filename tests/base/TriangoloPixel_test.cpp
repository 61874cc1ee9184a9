// A quadrilateral's four triangles painted at once paint what they paint one by one: random
// fans of every size up to the one filled whole and a little beyond it, in one band or across
// bands, cut to a range or with triangles left out, slivers whose sides almost meet, and fans
// across the picture's border.
#include "base/TriangoloPixel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using namespace vilmor;

namespace {

constexpr int Lato = 48;  // the picture, Lato x Lato pixels

struct Caso {
    const char* nome;
    int estensione;  // corners within a square this many pixels wide
    int da;          // its top left corner
    bool unaFascia;  // all five values in one band
    bool taglio;     // values painted only within a range
    bool lasciati;   // some triangles left out
    int quanti;
};

}  // namespace

TEST(TriangoloPixel, VentaglioComeISuoiTriangoli) {
    const Caso casi[] = {
        {"piccoli, una fascia", 5, 20, true, false, false, 20000},
        {"alti quanto si riempiono interi", RigheVentaglioIntero, 10, true, false, false, 20000},
        {"piu' alti", 3 * RigheVentaglioIntero, 0, true, false, false, 3000},
        {"attraverso il bordo", RigheVentaglioIntero, -8, true, false, false, 5000},
        {"tra fasce", RigheVentaglioIntero, 10, false, false, false, 5000},
        {"tagliati", RigheVentaglioIntero, 10, false, true, false, 5000},
        {"con triangoli lasciati", RigheVentaglioIntero, 10, true, false, true, 5000},
    };
    std::array<double, 11> livelli{};
    for (size_t k = 0; k < livelli.size(); ++k) livelli[k] = 100.0 * static_cast<double>(k);
    std::array<uint32_t, 12> colori{};
    for (size_t k = 0; k < colori.size(); ++k) colori[k] = 0xFF000000u | static_cast<uint32_t>(k + 1);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::mt19937 g(29);
        std::uniform_int_distribution<int> angolo(c.da, c.da + c.estensione);
        std::uniform_real_distribution<double> valore(c.unaFascia ? 420 : 0, c.unaFascia ? 480 : 1000);
        long long interi = 0, diversi = 0;
        for (int i = 0; i < c.quanti; ++i) {
            VentaglioFasce v;
            for (size_t k = 0; k < 4; ++k) v.X[k] = angolo(g), v.Y[k] = angolo(g);
            // The centre where the diagonals cross, in whole pixels, as a map puts it; now and
            // then a point beside the crossing, a corner, or anywhere.
            const double d = static_cast<double>(v.X[2] - v.X[0]) * (v.Y[3] - v.Y[1]) -
                             static_cast<double>(v.Y[2] - v.Y[0]) * (v.X[3] - v.X[1]);
            if (d == 0) continue;
            const double t = (static_cast<double>(v.X[1] - v.X[0]) * (v.Y[3] - v.Y[1]) -
                              static_cast<double>(v.Y[1] - v.Y[0]) * (v.X[3] - v.X[1])) / d;
            v.X[4] = static_cast<int>(std::nearbyint(v.X[0] + t * (v.X[2] - v.X[0]))) + (i % 7 == 0 ? 1 : 0);
            v.Y[4] = static_cast<int>(std::nearbyint(v.Y[0] + t * (v.Y[2] - v.Y[0])));
            if (i % 11 == 0) v.X[4] = v.X[1], v.Y[4] = v.Y[1];
            if (i % 3 == 0) v.X[4] = angolo(g), v.Y[4] = angolo(g);
            for (double& x : v.Valori) x = valore(g);
            for (size_t k = 0; k < 4; ++k) v.Dipinto[k] = !c.lasciati || (i >> k) % 3 != 0;
            v.Livelli = livelli.data();
            if (c.taglio) v.Minimo = 250, v.Massimo = 650;
            interi += VentaglioTassellato(v.X, v.Y);

            std::vector<uint32_t> insieme(Lato * Lato), uno(Lato * Lato);
            DipingiVentaglioFasce(v, colori, insieme.data(), Lato, Lato, Lato);
            for (size_t k = 0; k < 4; ++k)
                if (v.Dipinto[k]) DipingiTriangoloFasce(TriangoloDelVentaglio(v, k), colori, uno.data(), Lato, Lato, Lato);
            if (insieme != uno && diversi++ == 0) {
                ADD_FAILURE() << "(" << v.X[0] << ", " << v.Y[0] << ") (" << v.X[1] << ", " << v.Y[1] << ") (" << v.X[2]
                              << ", " << v.Y[2] << ") (" << v.X[3] << ", " << v.Y[3] << ") centre (" << v.X[4] << ", "
                              << v.Y[4] << ")";
            }
        }
        EXPECT_EQ(diversi, 0);
        // The cases reach the quadrilaterals filled whole as well as the others.
        if (c.estensione <= RigheVentaglioIntero) {
            EXPECT_GT(interi, c.quanti / 20);
        }
    }
}

// The band of a value is the count of levels at or below it, on a map's evenly spaced levels as
// on any other rising ones: values on the levels, a hair either side, and far beyond.
TEST(TriangoloPixel, FasciaComeIlContoDeiLivelli) {
    struct Caso {
        const char* nome;
        std::array<double, 11> livelli;
    };
    const Caso casi[] = {
        {"come una mappa", {0, 100, 200, 300.00000298, 400, 500, 600.00000596, 700, 800, 900, 1000}},
        {"negativi", {-1000, -900, -800, -700, -600, -500, -400, -300, -200, -100, 0}},
        {"irregolari", {3, 3.5, 40, 41, 41.5, 200, 210, 900, 901, 950, 5000}},
        {"uguali a coppie", {10, 10, 20, 20, 30, 30, 40, 40, 50, 60, 60}},
        {"tutti uguali", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const FasciaDi fascia(c.livelli.data());
        std::vector<double> valori = {-1e300, 1e300, c.livelli[0] - 1e6, c.livelli[10] + 1e6};
        for (double l : c.livelli)
            for (double v : {l, std::nextafter(l, -INFINITY), std::nextafter(l, INFINITY), l - 0.5, l + 0.5}) valori.push_back(v);
        for (double v : valori)
            EXPECT_EQ(fascia(v), std::upper_bound(c.livelli.begin(), c.livelli.end(), v) - c.livelli.begin()) << v;
    }
}
