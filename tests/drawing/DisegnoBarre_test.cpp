/*
 * Tests the drawing of bar zones, read back from recording sinks whose entities carry a Tipo and a
 * Num array, where Num[4] is a line's layer. DisFerroInt draws one zone's bar: a leader and the
 * bar line on layer 9, a circle of radius 14 at the reference point, the zone number and up to two
 * labels. DisegnaFerriZone draws the bars of every zone on one face, and DisegnaDiffusa draws the
 * spread mesh on layers 20 and 21. Offsets shift every coordinate, and a null sink draws nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/DisegnoBarre.h"
#include "design/SoletteBarre.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// Each test gets its own globals, a platform holding SinkVideo and SinkDxf, and an empty model.
class FerroInt : public ::testing::Test {
protected:
    GlobaliProva g;
    PiattaformaProva pp;
    Modello m;

    // Zone `indice` (the ones before it are empty) with its bar and reference point.
    void Zona_(int indice, Punto e1, Punto e2, Punto r) {
        // assign replaces the whole list, so each call drops the zone set by the previous one.
        m.Zone.Zone.assign(static_cast<size_t>(indice) + 1, Zona{});
        m.Zone.UltimaZona = indice;
        Zona& z = m.Zone.Zone[static_cast<size_t>(indice)];
        z.XBarra1 = e1.X, z.YBarra1 = e1.Y, z.XBarra2 = e2.X, z.YBarra2 = e2.Y;
        z.XRif = r.X, z.YRif = r.Y;
    }
    // Keeps emission order, because the tests index the result, for example the leader before the
    // bar line.
    std::vector<Entita> Di(const SinkRegistrato& s, const std::string& tipo) const {
        std::vector<Entita> r;
        for (const Entita& e : s.Entita_)
            if (e.Tipo == tipo) r.push_back(e);
        return r;
    }
};

// Six-vertex L outlines; ZonaL's lowest edge runs from x = 38 to 962 at y = 100.
const Anello ZonaL = {{38, 450}, {497, 450}, {497, 247}, {962, 247}, {962, 100}, {38, 100}};
const Anello ZonaLDir2 = {{100, 497}, {497, 497}, {497, 247}, {900, 247}, {900, 38}, {100, 38}};

int ContaLinee(const SinkRegistrato& s, int layer) {
    int n = 0;
    for (const Entita& e : s.Entita_)
        if (e.Tipo == "Linea" && e.Num[4] == layer) ++n;
    return n;
}

// The layer must be 9 and Num[5] must be 0 exactly; only the coordinates get the tolerance.
void LineaUguale(const Entita& e, float x1, float y1, float x2, float y2, float tol = 1e-3f) {
    EXPECT_NEAR(e.Num[0], x1, tol);
    EXPECT_NEAR(e.Num[1], y1, tol);
    EXPECT_NEAR(e.Num[2], x2, tol);
    EXPECT_NEAR(e.Num[3], y2, tol);
    EXPECT_EQ(e.Num[4], 9);
    EXPECT_EQ(e.Num[5], 0);
}

}  // namespace

TEST_F(FerroInt, CapoBarraCerchioENumero) {
    struct Caso {
        const char* nome;
        Punto e1, e2, r;
        float piede[2], q[2], barra[4];
        float xTesto;
        int oriz;
        float tol;
    };
    // Traced: a bar from 100 to 300 at y = 100 with reference (200,150) has its foot at (200,100),
    // and its leader stops at y = 136, 150 - 14, on the circle. With the reference at x = 400 the
    // bar is drawn out to the foot, from 400 to 100. At x = 50 the text goes left to 32, 50 - 18,
    // with alignment 2. For a zero-length bar the leader runs diagonally, ending at 150 - 14/√2 ≈
    // 140.1. For a reference 5 away, the leader ends at 91, on the circle's far side.
    const Caso casi[] = {
        {"riferimento sopra la barra", {100, 100}, {300, 100}, {200, 150}, {200, 100}, {200, 136},
         {100, 100, 300, 100}, 218, 0, 1e-3f},
        {"oltre la seconda estremità", {100, 100}, {300, 100}, {400, 150}, {400, 100}, {400, 136},
         {400, 100, 100, 100}, 418, 0, 1e-3f},
        {"prima della prima estremità", {100, 100}, {300, 100}, {50, 150}, {50, 100}, {50, 136},
         {50, 100, 300, 100}, 32, 2, 1e-3f},
        {"barra di lunghezza nulla", {100, 100}, {100, 100}, {150, 150}, {100, 100}, {140.1f, 140.1f},
         {100, 100, 100, 100}, 168, 0, 0.01f},
        {"riferimento più vicino del raggio", {100, 100}, {300, 100}, {200, 105}, {200, 100}, {200, 91},
         {100, 100, 300, 100}, 218, 0, 1e-3f},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pp.SinkVideo.Entita_.clear();
        Zona_(0, c.e1, c.e2, c.r);
        // Zone index 0 is printed as "1".
        DisFerroInt(m, 0, 0, 0, "6\xC3\x98" "12/20", "L=245", &pp.SinkVideo);
        const auto linee = Di(pp.SinkVideo, "Linea");
        ASSERT_EQ(linee.size(), 2u);
        LineaUguale(linee[0], c.piede[0], c.piede[1], c.q[0], c.q[1], c.tol);
        LineaUguale(linee[1], c.barra[0], c.barra[1], c.barra[2], c.barra[3], c.tol);
        const auto cerchi = Di(pp.SinkVideo, "Cerchio");
        ASSERT_EQ(cerchi.size(), 1u);
        EXPECT_EQ(cerchi[0].Num, (std::vector<double>{c.r.X, c.r.Y, 14, 9, 0}));
        const auto testi = Di(pp.SinkVideo, "Testo");
        ASSERT_EQ(testi.size(), 3u);
        EXPECT_EQ(testi[0].Testo, "1");
        EXPECT_EQ(testi[0].Num, (std::vector<double>{c.r.X, c.r.Y, 3, 18, 1, 1, 0}));
        EXPECT_EQ(testi[1].Testo, "6\xC3\x98" "12/20");
        // The two labels sit 9 above and 9 below the reference height.
        EXPECT_EQ(testi[1].Num, (std::vector<double>{c.xTesto, c.r.Y + 9, 0, 18, double(c.oriz), 1, 0}));
        EXPECT_EQ(testi[2].Testo, "L=245");
        EXPECT_EQ(testi[2].Num, (std::vector<double>{c.xTesto, c.r.Y - 9, 0, 18, double(c.oriz), 1, 0}));
    }
}

TEST_F(FerroInt, EtichetteScalaEOffset) {
    // Index 600 is printed as 601.
    Zona_(600, {100, 100}, {300, 100}, {200, 150});

    // Without a first label there is no description, whatever the second says.
    DisFerroInt(m, 0, 0, 600, "", "L=245", &pp.SinkVideo);
    auto testi = Di(pp.SinkVideo, "Testo");
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].Testo, "601");

    // One label: on the reference point's height.
    pp.SinkVideo.Entita_.clear();
    DisFerroInt(m, 0, 0, 600, "6\xC3\x98" "12/20 L=245", "", &pp.SinkVideo);
    testi = Di(pp.SinkVideo, "Testo");
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[1].Num[0], 218);
    EXPECT_EQ(testi[1].Num[1], 150);

    // The 1:100 sheet spreads the two lines; the offset moves everything.
    pp.SinkDxf.Quadro.Scala50 = 0;
    DisFerroInt(m, 1000, -500, 600, "a", "b", &pp.SinkDxf);
    testi = Di(pp.SinkDxf, "Testo");
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(testi[0].Num[0], 1200);
    EXPECT_EQ(testi[0].Num[1], -350);
    EXPECT_NEAR(testi[1].Num[0], 1218, 1e-3);
    EXPECT_NEAR(testi[1].Num[1], -350 + 25.2, 1e-3);
    EXPECT_NEAR(testi[2].Num[1], -350 - 25.2, 1e-3);
    // Five entities come from the single-label call: two lines, one circle and two texts.
    EXPECT_TRUE(pp.SinkVideo.Entita_.size() == 5u);  // the screen got nothing more
    const auto linee = Di(pp.SinkDxf, "Linea");
    ASSERT_EQ(linee.size(), 2u);
    // The bar from (100,100) to (300,100) is shifted by (1000,-500).
    LineaUguale(linee[1], 1100, -400, 1300, -400);

    // Measuring draws nothing.
    pp.SinkVideo.Entita_.clear();
    DisFerroInt(m, 0, 0, 600, "a", "b", nullptr);
    EXPECT_TRUE(pp.SinkVideo.Entita_.empty());
}

// Only zones whose third argument matches the face passed (1) are drawn, each exactly once; number
// texts are recognised by Num[2] == 3.
TEST(FerroIntLayout, UnaVoltaPerZonaDisegnata) {
    AmbienteBarre amb;
    PiattaformaProva pp;
    Modello m = SolettaProva(Rettangolo400x300);
    AggiungiZona(m, {{38, 200}, {362, 200}, {362, 100}, {38, 100}}, 1, 0, 12, 20);
    AggiungiZona(m, {{38, 280}, {362, 280}, {362, 220}, {38, 220}}, 0, 0, 12, 20);
    AggiungiZona(m, {{50, 90}, {150, 90}, {150, 20}, {50, 20}}, 1, 0, 12, 20);
    DisegnaFerriZone(m, 0, 0, 1, 1, &pp.SinkVideo);
    std::vector<std::string> numeri;
    for (const Entita& e : pp.SinkVideo.Entita_)
        if (e.Tipo == "Testo" && e.Num[2] == 3) numeri.push_back(e.Testo);
    EXPECT_EQ(numeri, (std::vector<std::string>{"1", "3"}));
    // Each zone's first label stands beside its circle.
    int descrizioni = 0;
    for (const Entita& e : pp.SinkVideo.Entita_)
        if (e.Tipo == "Testo" && e.Num[2] == 0 && e.Num[3] == 18) ++descrizioni;
    EXPECT_EQ(descrizioni, 2);
}

TEST(DisegnoBarre, FerriZone) {
    AmbienteBarre amb;
    PiattaformaProva pp;
    Modello m = SolettaProva(SolettaL);
    int a = AggiungiZona(m, ZonaL, 0, 0, 12, 20);
    AggiungiZona(m, ZonaLDir2, 1, 1, 12, 20);
    // -1 marks the field so the check below can see that drawing left it untouched.
    m.Zone.Zone[a].LungTotale = -1;
    DisegnaFerriZone(m, 0, 0, 0, 0, &pp.SinkVideo);
    // 18 bars on layer 0 for the face-0 zone; each has a layer-9 tick, and the zone adds its
    // leader and bar line.
    EXPECT_EQ(ContaLinee(pp.SinkVideo, 0), 18);
    EXPECT_EQ(ContaLinee(pp.SinkVideo, 9), 18 + 2);  // ticks, and the zone's leader and bar line
    EXPECT_EQ(ContaLinee(pp.SinkVideo, 1), 0);  // the lower-face zone is not drawn
    EXPECT_EQ(m.Zone.Zone[a].LungTotale, -1);  // a drawing pass stores nothing
    DisegnaFerriZone(m, 0, 0, 1, 0, &pp.SinkDxf);
    // The other zone, drawn into the DXF sink, has 41 bars on layer 1.
    EXPECT_EQ(ContaLinee(pp.SinkDxf, 1), 41);
    EXPECT_EQ(ContaLinee(pp.SinkDxf, 9), 41 + 2);
    // Bars lie on the edge lines, with their ends on the outline; ticks are 6 cm across.
    bool bassa = false, alta = false;
    int tacche = 0;
    for (const Entita& e : pp.SinkVideo.Entita_) {
        if (e.Tipo != "Linea") continue;
        if (e.Num[4] == 0) {
            EXPECT_EQ(e.Num[1], e.Num[3]);
            // The lowest bar runs exactly along the outline's bottom edge, y = 100 from x = 38 to
            // 962.
            bassa |= e.Num[1] == 100 && std::min(e.Num[0], e.Num[2]) == 38 && std::max(e.Num[0], e.Num[2]) == 962;
            alta |= e.Num[1] == 440;
        } else if (e.Num[4] == 9) {
            // A tick is a diagonal 6 across in both x and y; the bool adds 0 or 1 to the count.
            tacche += std::fabs(std::fabs(e.Num[2] - e.Num[0]) - 6) < 1e-3 &&
                      std::fabs(std::fabs(e.Num[3] - e.Num[1]) - 6) < 1e-3;
        }
    }
    EXPECT_EQ(tacche, 18);
    EXPECT_TRUE(bassa && alta);
    // Offsets move everything.
    pp.SinkVideo.Entita_.clear();
    DisegnaFerriZone(m, 100, 200, 0, 0, &pp.SinkVideo);
    bool spostata = false;
    for (const Entita& e : pp.SinkVideo.Entita_)
        spostata |= e.Tipo == "Linea" && e.Num[4] == 0 && e.Num[1] == 300 && std::min(e.Num[0], e.Num[2]) == 138;
    EXPECT_TRUE(spostata);
}

TEST(DisegnoBarre, Diffusa) {
    AmbienteBarre amb;
    PiattaformaProva pp;
    Modello m = SolettaProva(Rettangolo400x300);
    DisegnaDiffusa(m, 0, 0, 0, &pp.SinkVideo);
    // 15 lines on layer 20 and 20 on layer 21, and nothing else: 35 entities in all.
    EXPECT_EQ(ContaLinee(pp.SinkVideo, 20), 15);
    EXPECT_EQ(ContaLinee(pp.SinkVideo, 21), 20);
    EXPECT_EQ(pp.SinkVideo.Entita_.size(), 35u);
    EXPECT_TRUE(pp.SinkDxf.Entita_.empty());
    // Into the export, every coordinate moved by the offsets.
    DisegnaDiffusa(m, 1000, -500, 1, &pp.SinkDxf);
    ASSERT_EQ(ContaLinee(pp.SinkDxf, 20), 15);
    const Entita& prima = pp.SinkDxf.Entita_[0];
    // The first exported line lies at y = 4 and starts at x = 3 before the offsets.
    EXPECT_FLOAT_EQ(prima.Num[1], 4 - 500.0f);
    EXPECT_FLOAT_EQ(std::min(prima.Num[0], prima.Num[2]), 1003);
}
