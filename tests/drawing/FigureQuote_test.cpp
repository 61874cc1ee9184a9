#include "drawing/FigureQuote.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/SpazioTesti.h"
#include "model/Impostazioni.h"
#include "model/Resource.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

struct FigureProva : ::testing::Test {
    GlobaliProva stato;
    PiattaformaProva p;
    Modello m;
    void SetUp() override {
        ImpostaDefault();
        Imp.UnitaPerCm = 3;  // the figures' places do not depend on the print ratio
        Imp.FattoreDxf = 7;
    }
    void Quota(float x1, float y1, float x2, float y2, int pianta = -1) {
        vilmor::Quota q;
        q.X1 = q.XP1 = x1, q.Y1 = q.YP1 = y1, q.X2 = q.XP2 = x2, q.Y2 = q.YP2 = y2;
        q.Pianta = pianta;
        m.SezQuote.Quote.push_back(q);
        m.SezQuote.UltimaQuota = static_cast<int>(m.SezQuote.Quote.size()) - 1;
    }
};

}  // namespace

// Each figure from its line's length; a plan's own dimensions and those of every plan.
TEST_F(FigureProva, TestiDalleLunghezzeInPianta) {
    Quota(200, -60, 215.9f, -60);
    Quota(215.9f, -60, 600, -60, 2);
    Quota(600, -60, 1164.9f, -60, 3);
    const auto f = FigureQuote(m, 2, true, 1);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].Quota, 0);
    EXPECT_EQ(f[0].Figura.Testo, "15.9");
    EXPECT_EQ(f[1].Quota, 1);
    EXPECT_EQ(f[1].Figura.Testo, "384.1");
    EXPECT_EQ(Imp.UnitaPerCm, 3);  // the settings as they were
    EXPECT_EQ(Imp.FattoreDxf, 7);
}

// A short line's figure, moved across its line, would reach the next chain's line 30 cm off: it
// goes where it covers no line and no other figure, in either form and at either scale.
TEST_F(FigureProva, FiguraCortaLontanaDallaCatenaVicina) {
    // Two chains 30 apart: the lower one with a 15 cm piece, the upper one whole.
    Quota(0, 0, 15, 0);
    Quota(15, 0, 400, 0);
    Quota(0, 30, 400, 30);
    // And one between two lines in a column of chains: its figure leaves both.
    Quota(-60, 100, -60, 112);
    Quota(-60, 112, -60, 500);
    Quota(-90, 100, -90, 500);
    Quota(-30, 100, -30, 500);
    for (const bool r12 : {true, false})
        for (const int scala50 : {1, 0}) {
            SCOPED_TRACE(std::to_string(r12) + " " + std::to_string(scala50));
            const auto f = FigureQuote(m, 0, r12, scala50);
            ASSERT_EQ(f.size(), 7u);
            SpazioTesti s;
            for (const vilmor::Quota& q : m.SezQuote.Quote) s.AggiungiLinea(q.X1, q.Y1, q.X2, q.Y2);
            for (size_t i = 0; i < f.size(); ++i) {
                for (size_t j = 0; j < f.size(); ++j) {
                    if (i == j) continue;
                    SpazioTesti uno;
                    uno.AggiungiTesto(f[j].Box);
                    EXPECT_TRUE(uno.Libero(f[i].Box)) << i << " " << j;
                }
            }
            EXPECT_TRUE(s.Libero(f[0].Box));
            EXPECT_TRUE(s.Libero(f[3].Box));
            EXPECT_FALSE(f[1].Figura.Spostata);
        }
}

// A figure sent across its line keeps its capitals as far off the line as its baseline stands on
// its own side, a quarter of its height, in either form and at either scale: it does not touch it.
TEST_F(FigureProva, FiguraRibaltataStaccataDallaSuaLinea) {
    // A side's chain with a column at mid-height, and 30 cm outside it the side's overall
    // dimension, whose figure on its line's middle would cover the column's tick.
    Quota(400, 0, 400, 250);
    Quota(400, 250, 400, 500);
    Quota(430, 0, 430, 500);
    int ribaltate = 0;
    for (const bool r12 : {true, false})
        for (const int scala50 : {1, 0}) {
            SCOPED_TRACE(std::to_string(r12) + " " + std::to_string(scala50));
            const auto f = FigureQuote(m, 0, r12, scala50);
            ASSERT_EQ(f.size(), 3u);
            // The turned figure's box, from its descenders' foot to its capitals, is 1.25 h across.
            const Scatola& b = f[2].Box;
            const float h = (b.XMax - b.XMin) / 1.25f;
            if (b.XMin < 430) continue;
            ++ribaltate;
            EXPECT_GE(b.XMin - 430, 0.24f * h);
        }
    EXPECT_GE(ribaltate, 1);
}
