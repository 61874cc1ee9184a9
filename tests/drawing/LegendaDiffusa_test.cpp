/*
 * Checks the legend DisLegenda draws for the distributed reinforcement, by replaying the calls
 * recorded on the test panel pp.Legenda. The fixture builds a slab model and fills in its Diffusa
 * areas, diameters and spacings. Each test calls DisLegenda and filters the recorded calls by
 * operation name. The checks cover the opening and closing calls, the ten strokes of the two
 * direction symbols, and where each label lands for the upper face, the lower face and the
 * single-mesh case.
 */
#include "drawing/LegendaDiffusa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "design/SoletteBarre.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// Members are built in declaration order, so g and pp exist before m is created; the constructor
// body then sets the view globals and the Diffusa values the expected texts come from.
class LegendaDiffusa : public ::testing::Test {
protected:
    GlobaliProva g;
    PiattaformaProva pp;
    Modello m = SolettaProva(Rettangolo400x300, {}, 12, 20);
    LegendaDiffusa() {
        Vista.TwipsPerPixel = 15;
        Vista.CodiceVista = 0;
        // 5.654867 prints with one decimal as "5.7 cmq/m"; with both upper areas equal, the two
        // upper columns show identical texts.
        m.Diffusa.AreaDiffSup1 = m.Diffusa.AreaDiffSup2 = 5.654867f;
        // Lower face: 10 at 12.5 and 8 at 25 appear as " 10/ 12.5" and " 8/ 25", so a fractional
        // part shows only when there is one; the areas round to "6.3" and "2.0".
        m.Diffusa.DiamDiffInf1 = 10, m.Diffusa.PassoDiffInf1 = 12.5f, m.Diffusa.AreaDiffInf1 = 6.283185f;
        m.Diffusa.DiamDiffInf2 = 8, m.Diffusa.PassoDiffInf2 = 25, m.Diffusa.AreaDiffInf2 = 2.010619f;
    }
    // Text -> position.
    std::map<std::string, std::pair<double, double>> Testi() const {
        std::map<std::string, std::pair<double, double>> r;
        // Keyed by text, so a label drawn twice keeps only the position of its last call.
        for (const auto& c : pp.Legenda.Di("Testo")) r[c.Testo] = {c.Num[0], c.Num[1]};
        return r;
    }
};

// D sits between the bar count and the diameter in every expected bar label.
const std::string D = "\xC3\x98";

}  // namespace

TEST_F(LegendaDiffusa, DirezioniEMagliaSuperiore) {
    DisLegenda(&pp.Legenda, m);
    const auto& ch = pp.Legenda.Chiamate;
    ASSERT_GE(ch.size(), 3u);
    EXPECT_EQ(ch[0].Op, "DisegnoPersistente");
    EXPECT_EQ(ch[0].Num[0], 1);
    EXPECT_EQ(ch[1].Op, "Pulisci");
    EXPECT_EQ(ch[2].Op, "SpessoreLinea");
    EXPECT_EQ(ch[2].Num[0], 2);
    // The drawing is bracketed: persistent drawing on, clear, pen width 2 for the symbols, then
    // pen back to 1 and persistent drawing off.
    EXPECT_EQ(ch[ch.size() - 2].Op, "SpessoreLinea");
    EXPECT_EQ(ch[ch.size() - 2].Num[0], 1);
    EXPECT_EQ(ch.back().Op, "DisegnoPersistente");
    EXPECT_EQ(ch.back().Num[0], 0);

    const auto linee = pp.Legenda.Di("Linea");
    ASSERT_EQ(linee.size(), 10u);
    std::vector<double> y1, x2;
    for (int i = 0; i < 5; ++i) {
        const auto& c = linee[static_cast<size_t>(i)];
        EXPECT_EQ(c.Num[4], ColorePalette(12));
        // The first five strokes are horizontal and 660 twips long (795 to 1455), 110 apart about
        // y = 1200, in palette colour 12.
        EXPECT_NEAR(std::min(c.Num[0], c.Num[2]), 795, 1e-3);
        EXPECT_NEAR(std::max(c.Num[0], c.Num[2]), 1455, 1e-3);
        EXPECT_NEAR(c.Num[1], c.Num[3], 1e-3);
        y1.push_back(std::round(c.Num[1]));
    }
    std::sort(y1.begin(), y1.end());
    EXPECT_EQ(y1, (std::vector<double>{980, 1090, 1200, 1310, 1420}));
    for (int i = 5; i < 10; ++i) {
        const auto& c = linee[static_cast<size_t>(i)];
        EXPECT_EQ(c.Num[4], ColorePalette(2));
        // The last five are vertical, from 870 to 1530, 110 apart about x = 2625, in palette
        // colour 2.
        EXPECT_NEAR(std::min(c.Num[1], c.Num[3]), 870, 1e-3);
        EXPECT_NEAR(std::max(c.Num[1], c.Num[3]), 1530, 1e-3);
        EXPECT_NEAR(c.Num[0], c.Num[2], 1e-3);
        x2.push_back(std::round(c.Num[0]));
    }
    std::sort(x2.begin(), x2.end());
    EXPECT_EQ(x2, (std::vector<double>{2405, 2515, 2625, 2735, 2845}));

    using P = std::pair<double, double>;
    // Eight texts collapse to six keys: both directions share the upper bar label and area, so
    // only the copies at x = 2250 remain.
    const std::map<std::string, P> attesi = {
        {"Orientamento delle armature:", {675, 180}},
        {"Direzione 1", {675, 450}},
        {"Direzione 2", {2250, 450}},
        {"Armatura diffusa lato sup:", {675, 1800}},
        {"1" + D + " 12/ 20", {2250, 2100}},  // the two directions alike: the second wins the map
        {"5.7 cmq/m", {2250, 2400}},
    };
    EXPECT_EQ(Testi(), attesi);
    const auto testi = pp.Legenda.Di("Testo");
    ASSERT_EQ(testi.size(), 8u);
    // The raw list keeps both copies; indices 4 and 6 are the first direction's, at x = 750.
    EXPECT_EQ(testi[4].Num, (std::vector<double>{750, 2100}));
    EXPECT_EQ(testi[6].Num, (std::vector<double>{750, 2400}));
}

TEST_F(LegendaDiffusa, FacciaInferioreEMagliaUnica) {
    struct Caso {
        const char* nome;
        int codice, unica;
        const char* titolo;
    };
    // View codes 1, 2 and 14 all switch to the lower face; MagliaUnica 1 swaps the face title for
    // a single-mesh one.
    const Caso casi[] = {
        {"vista inferiore", 1, 0, "Armatura diffusa lato inf:"},
        {"integrativa superiore", 2, 0, "Armatura diffusa lato inf:"},
        {"taglio", 14, 0, "Armatura diffusa lato inf:"},
        {"maglia unica", 1, 1, "Armatura diffusa:"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Only the recorded calls are cleared; CodiceVista and MagliaUnica are set again in every
        // case.
        pp.Legenda.Chiamate.clear();
        Vista.CodiceVista = c.codice;
        m.Progetto.MagliaUnica = c.unica;
        DisLegenda(&pp.Legenda, m);
        const auto t = Testi();
        EXPECT_EQ(t.count(c.titolo), 1u);
        EXPECT_EQ(t.at(c.titolo), (std::pair<double, double>{675, 1800}));
        EXPECT_EQ(t.at("1" + D + " 10/ 12.5"), (std::pair<double, double>{750, 2100}));
        EXPECT_EQ(t.at("1" + D + " 8/ 25"), (std::pair<double, double>{2250, 2100}));
        EXPECT_EQ(t.at("6.3 cmq/m"), (std::pair<double, double>{750, 2400}));
        EXPECT_EQ(t.at("2.0 cmq/m"), (std::pair<double, double>{2250, 2400}));
    }
}

TEST_F(LegendaDiffusa, SenzaPannello) {
    // The window's panel is there, but not handed over.
    DisLegenda(nullptr, m);
    // A null panel records nothing, not even the opening persistent-drawing call.
    EXPECT_TRUE(pp.Legenda.Chiamate.empty());
}
