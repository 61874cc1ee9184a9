/*
 * Checks the dimension-line lookups on a bench that stores each dimension by its two plan ends and
 * a plan number: TrovaQuota gives the index of the line under a screen point, AgganciaEstremoQuota
 * snaps a screen point to a line end in plan coordinates, AngoloQuota gives a line's cosine and
 * sine, and EvidQuotaCursore marks the snapped end on a sink. In this bench plan y 100 lands at
 * screen y 400 and plan y 200 at 300, so the tables mix screen cursors with plan ends.
 */
#include "drawing/Quote.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "support/BancoQuote.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {
using Banco = BancoQuote;
}  // namespace

// Plan -1 shows in every plan and plan 2 passes as the current one here. The line at plan y 100
// sits at screen y 400, so 393.1 is 6.9 pixels off and hits, while 393 is exactly 7 off and
// misses. Of two overlapping lines the lower index wins, and -1 means no hit.
TEST(Quote, TrovaQuota) {
    struct Caso {
        const char* nome;
        std::vector<std::array<float, 5>> quote;  // ends and plan
        float x, y;
        int atteso;
    } casi[] = {
        {"6.9 pixel sopra la linea", {{100, 100, 300, 100, -1}}, 200, 393.1f, 0},
        {"7 pixel sopra la linea", {{100, 100, 300, 100, -1}}, 200, 393, -1},
        {"6.9 pixel sotto, pianta corrente", {{100, 100, 300, 100, 2}}, 200, 406.9f, 0},
        {"altra pianta", {{100, 100, 300, 100, 3}}, 200, 400, -1},
        {"altra pianta, poi una visibile", {{100, 100, 300, 100, 3}, {100, 102, 300, 102, -1}}, 200, 400, 1},
        {"due linee sovrapposte", {{100, 100, 300, 100, -1}, {50, 100, 350, 100, 2}}, 200, 400, 0},
        {"oltre l'estremo", {{100, 100, 300, 100, -1}}, 310, 400, -1},
        {"linea obliqua", {{100, 100, 300, 300, -1}}, 200, 305, 0},
        {"nessuna quota", {}, 200, 400, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        for (const auto& q : c.quote) b.Metti(q[0], q[1], q[2], q[3], static_cast<int>(q[4]));
        EXPECT_EQ(TrovaQuota(b.m, c.x, c.y), c.atteso);
    }
}

// On a miss the outputs hold the cursor in plan coordinates (screen y 300 gives plan 200), not the
// -1 they started with. Unlike TrovaQuota, a line of another plan still snaps.
TEST(Quote, AgganciaEstremo) {
    struct Caso {
        const char* nome;
        int pianta;
        float x, y;
        bool preso;
        float xq, yq;
    } casi[] = {
        {"vicino al primo estremo", -1, 103, 302, true, 100, 200},
        {"a pari distanza: il secondo", -1, 200, 300, true, 300, 200},
        {"vicino al secondo estremo", 2, 290, 298, true, 300, 200},
        {"quota di un'altra pianta", 3, 103, 302, true, 100, 200},
        {"nessuna linea vicina: il cursore", -1, 200, 250, false, 200, 250},
        {"oltre l'estremo: il cursore", -1, 99, 300, false, 99, 200},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.Metti(100, 200, 300, 200, c.pianta);
        float xq = -1, yq = -1;
        EXPECT_EQ(AgganciaEstremoQuota(b.m, c.x, c.y, xq, yq), c.preso);
        EXPECT_FLOAT_EQ(xq, c.xq);
        EXPECT_FLOAT_EQ(yq, c.yq);
    }
    // Of two lines under the cursor the lower index gives the end.
    Banco b;
    b.Metti(100, 200, 300, 200);
    b.Metti(50, 200, 260, 200);
    float xq = 0, yq = 0;
    EXPECT_TRUE(AgganciaEstremoQuota(b.m, 250, 300, xq, yq));
    EXPECT_EQ(xq, 300);
}

TEST(Quote, AngoloQuota) {
    struct Caso {
        float x1, y1, x2, y2, c, s;
    } casi[] = {
        {100, 400, 300, 350, 0.970143f, -0.242536f},  // rising to the right on the plan
        {100, 400, 300, 400, 1, 0},
        {100, 400, 100.001f, 300, std::cos(1.5707964f), 1},  // x within 0.001: vertical
        {100, 400, 100, 300, std::cos(1.5707964f), 1},
        {100, 400, 200, 600, 0.447214f, 0.894427f},    // atan 1.107: kept
        {100, 400, 200, 200, -0.447214f, 0.894427f},   // atan -1.107: half a turn added
        {300, 350, 100, 400, 0.970143f, -0.242536f},   // the order of the points does not matter
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.x2) + ", " + std::to_string(c.y2));
        float co = 0, si = 0;
        // The vertical cases expect the cosine of the float nearest a quarter turn, a tiny nonzero
        // value, which is why the check allows 1e-6 rather than demanding zero.
        AngoloQuota(c.x1, c.y1, c.x2, c.y2, co, si);
        EXPECT_NEAR(co, c.c, 1e-6);
        EXPECT_NEAR(si, c.s, 1e-6);
    }
}

TEST(Quote, EvidQuotaCursore) {
    {
        Banco b;
        b.Metti(100, 200, 300, 200);
        EvidQuotaCursore(b.m, 103, 302, &b.p.SinkVideo);
        const auto& v = b.p.Video.Chiamate;
        // A hit makes exactly three calls in this order: pen width 3, then a square 12 pixels wide
        // in palette colour 14 centred on the end's screen point (100, 300) rather than on the
        // cursor (103, 302), then the width back to 1.
        ASSERT_EQ(v.size(), 3u);
        EXPECT_EQ(v[0].Op, "SpessorePenna");
        EXPECT_EQ(v[0].Num, std::vector<double>{3});
        EXPECT_EQ(v[1].Op, "Rettangolo");
        EXPECT_EQ(v[1].Num, (std::vector<double>{94, 294, 106, 306, double(ColorePalette(14))}));
        EXPECT_EQ(v[2].Op, "SpessorePenna");
        EXPECT_EQ(v[2].Num, std::vector<double>{1});
    }
    {
        Banco b;
        b.Metti(100, 200, 300, 200);
        EvidQuotaCursore(b.m, 200, 250, &b.p.SinkVideo);  // no line near
        EvidQuotaCursore(b.m, 99, 300, &b.p.SinkVideo);   // past the end
        EXPECT_TRUE(b.p.Video.Chiamate.empty());
    }
    {
        Banco b;
        // With no dimension stored nothing reaches the picture, not even the pen-width change.
        EvidQuotaCursore(b.m, 103, 302, &b.p.SinkVideo);
        EXPECT_TRUE(b.p.Video.Chiamate.empty());
    }
}
