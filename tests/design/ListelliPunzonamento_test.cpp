#include "design/ListelliPunzonamento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "base/Geometria.h"
#include "design/SolettaPunzonamento.h"
#include "model/Poligoni.h"
#include "support/GlobaliProva.h"

using namespace vilmor;
using namespace vilmor::prova;

// Rails only for a record that stands on the slab (1000 x 600 at the origin): its column's centre,
// or its node without column, inside the outline or on its edge within a few millimetres.
TEST(ListelliPunzonamento, SoloSullaSoletta) {
    struct Caso {
        const char* nome;
        float x, y;
        bool pilastro;
        bool posati;
    };
    const Caso casi[] = {
        {"pilastro dentro", 500, 300, true, true},
        {"nodo dentro", 500, 300, false, true},
        {"pilastro sul bordo", 1000, 300, true, true},
        {"pilastro 3 mm fuori dal bordo", 1000.3f, 300, true, true},
        {"pilastro fuori", 1100, 300, true, false},
        {"nodo fuori", -50, 300, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GlobaliProva stato;
        Modello m = SolettaPunz();
        const int pilastro = c.pilastro ? AggiungiPilastro(m, 4, c.x, c.y, {20}) : -1;
        AggiungiRecord(m, c.x, c.y, 2, 12, pilastro);
        Completa(m);
        EXPECT_EQ(PunzonamentoSullaSoletta(m, 0), c.posati);
        const auto gruppi = ListelliPunzonamento(m, 0);
        EXPECT_EQ(!gruppi.empty(), c.posati);
        for (const GruppoListelli& g : gruppi) EXPECT_FALSE(g.Listelli.empty());
    }
}

// The rails of a stretch in proportion to the angle it sweeps, to the nearest whole number and
// halves to the even one.
TEST(ListelliPunzonamento, ListelliDelTratto) {
    const double giro = 6.283185;
    struct Caso {
        int listelli;
        double ampiezza;
        int attesi;
    } casi[] = {
        {8, 2.0943951023931935, 3},  // 120 degrees: 2.67
        {8, 0.3125 * giro, 2},       // exactly 2.5
        {8, 0.1875 * giro, 2},       // exactly 1.5
        {8, 0.5625 * giro, 4},       // exactly 4.5
        {12, 0.25 * giro, 3},
        {8, 0, 0},
    };
    for (const Caso& c : casi) EXPECT_EQ(ListelliTratto(c.listelli, c.ampiezza), c.attesi) << c.ampiezza;
}

namespace {

// The slab 1000 x 600 with an opening x 550 .. 570, y 250 .. 350, 30 cm off the face of a round
// column of radius 20 at (500, 300), whose 8 rails of 4 studs start 28 cm from its centre (the
// record's outline) and run 15 cm apart; it asks the area of all of them.
Modello ConForo(float x, float y) {
    Modello m = SolettaPunz();
    AggiungiForo(m, {{550, 250}, {550, 350}, {570, 350}, {570, 250}});
    AggiungiPilastro(m, 5, x, y, {20});
    AggiungiRecord(m, x, y, 2, AreaAnelloIntero, 0);
    Completa(m);
    return m;
}

}  // namespace

// The studs stand on the slab only: the rail towards the opening ends at its last stud before
// it, and takes up none beyond it; the record is named with the area of the studs laid.
TEST(ListelliPunzonamento, PioliSoloSullaSoletta) {
    GlobaliProva stato;
    const Modello m = ConForo(500, 300);
    const auto gruppi = ListelliPunzonamento(m, 0);
    ASSERT_EQ(gruppi.size(), 1u);
    const GruppoListelli& g = gruppi[0];
    ASSERT_EQ(g.Listelli.size(), 8u);
    int posati = 0;
    for (const ListelloPosato& l : g.Listelli) {
        for (const Punto& q : l.Pioli) EXPECT_FALSE(q.X > 550 && q.X < 570 && q.Y > 250 && q.Y < 350) << q.X;
        posati += static_cast<int>(l.Pioli.size());
        EXPECT_EQ(l.XF, l.Pioli.back().X);
        EXPECT_EQ(l.YF, l.Pioli.back().Y);
    }
    // Direction 0: two studs before the opening; the third is in it, the fourth past it.
    EXPECT_EQ(g.Listelli[0].Pioli.size(), 2u);
    EXPECT_LT(g.Listelli[0].XF, 550);
    EXPECT_EQ(g.Listelli[4].Pioli.size(), 4u);
    EXPECT_LT(posati, 32);
    int contati = 0;
    for (const auto& [pioli, listelli] : ListelliPerPioli(g)) contati += pioli * listelli;
    EXPECT_EQ(contati, posati);

    PunzonamentoCarente c;
    ASSERT_TRUE(CarenzaPunzonamento(m, 0, gruppi, c));
    EXPECT_EQ(c.Nome, "P5");
    EXPECT_FLOAT_EQ(c.Richiesta, AreaAnelloIntero);
    EXPECT_NEAR(c.Posata, posati * AreaBarra(g.Diametro), 1e-3);
    ASSERT_EQ(PunzonamentiCarenti(m).size(), 1u);

    // Far from the opening every stud is laid and nothing is named.
    const Modello lontano = ConForo(200, 300);
    EXPECT_EQ(ListelliPerPioli(ListelliPunzonamento(lontano, 0).at(0)), (std::vector<std::pair<int, int>>{{4, 8}}));
    EXPECT_TRUE(PunzonamentiCarenti(lontano).empty());
}

// A column standing in an opening is off the slab: no rail, and not named as short of studs
// (it is named as off the slab); one on the opening's side stands on the slab, short of the
// studs its rails into the opening would carry.
TEST(ListelliPunzonamento, PilastroNelForo) {
    struct Caso {
        const char* nome;
        float x, y;
        bool sulla;
    } casi[] = {{"nel foro", 560, 300, false}, {"sul lato del foro", 550.2f, 300, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GlobaliProva stato;
        const Modello m = ConForo(c.x, c.y);
        EXPECT_EQ(PunzonamentoSullaSoletta(m, 0), c.sulla);
        EXPECT_EQ(PunzonamentoInUnForo(m, 0), !c.sulla);
        EXPECT_EQ(ListelliPunzonamento(m, 0).empty(), !c.sulla);
        EXPECT_EQ(PunzonamentiCarenti(m).size(), c.sulla ? 1u : 0u);
    }
}

// A stretch whose rails round to one lays none: the record is named, nothing laid.
TEST(ListelliPunzonamento, TrattoSenzaListelliNominato) {
    GlobaliProva stato;
    Modello m = SolettaPunz();
    AggiungiPilastro(m, 9, 500, 300, {20});
    AggiungiRecord(m, 500, 300, 2, 12, 0);
    Completa(m);
    TrattoCorto(m.Analisi.Punzonamenti[0], 500, 300);
    EXPECT_TRUE(ListelliPunzonamento(m, 0).empty());
    const auto carenti = PunzonamentiCarenti(m);
    ASSERT_EQ(carenti.size(), 1u);
    EXPECT_EQ(carenti[0].Nome, "P9");
    EXPECT_EQ(carenti[0].Posata, 0);
    // Without stretches all eight rails are laid, and nothing is named.
    m.Analisi.Punzonamenti[0].NumTratti = 0;
    EXPECT_TRUE(PunzonamentiCarenti(m).empty());
}
