#include "drawing/SpazioTesti.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vilmor;

TEST(SpazioTesti, LiberoSeNonCopreTestiNeLinee) {
    SpazioTesti s;
    s.AggiungiTesto({0, 0, 10, 5});
    s.AggiungiLinea(20, -10, 20, 10);
    EXPECT_FALSE(s.Libero({5, 2, 15, 8}));
    EXPECT_TRUE(s.Libero({10, 0, 15, 5}));   // touching is not covering
    EXPECT_FALSE(s.Libero({15, 0, 25, 5}));  // across the line
    EXPECT_TRUE(s.Libero({15, 0, 25, 5}, false));
    EXPECT_TRUE(s.Libero({20, 0, 25, 5}));   // beside it
    EXPECT_FALSE(s.TrattoLibero(-5, 2, 30, 2));
    EXPECT_TRUE(s.TrattoLibero(-5, 6, 30, 6));
}

// The nearest free place: the first place as it stands, then the others, then the moves by
// whole steps, the smaller first; with no room free of lines, the nearest free of texts.
TEST(SpazioTesti, CercaIlPostoLiberoPiuVicino) {
    SpazioTesti s;
    s.AggiungiTesto({0, 0, 10, 10});
    const std::vector<PostoTesto> posti = {
        {{5, 5, 15, 15}, 0, 1, 1, 0},    // right of the text, moving up and down or further right
        {{-15, 5, -5, 15}, 0, 1, -1, 0}, // left of it
    };
    SceltaPosto p = CercaPosto(s, posti, 5, 4);
    EXPECT_EQ(p.Posto, 1);
    EXPECT_EQ(p.DX, 0);
    EXPECT_EQ(p.DY, 0);
    s.AggiungiTesto({-20, 0, -4, 20});
    p = CercaPosto(s, posti, 5, 4);
    EXPECT_EQ(p.Posto, 0);
    EXPECT_EQ(p.DX, 0);
    EXPECT_EQ(p.DY, 5);  // one step up clears the text, before one to the right
    s.AggiungiLinea(-100, 17, 100, 17);
    s.AggiungiLinea(12, -100, 12, 100);
    p = CercaPosto(s, posti, 5, 4);
    EXPECT_TRUE(s.Libero(posti[p.Posto].Box.Spostato(p.DX, p.DY)));
    // Nothing free of lines within reach: free of texts, as near as can be.
    s.AggiungiLinea(-100, 25, 100, 25);
    s.AggiungiLinea(-100, -5, 100, -5);
    p = CercaPosto(s, posti, 5, 1);
    EXPECT_TRUE(s.Libero(posti[p.Posto].Box.Spostato(p.DX, p.DY), false));
    EXPECT_EQ(p.Posto, 0);
    EXPECT_EQ(p.DY, 5);
}

// A place hemmed in by texts beyond every move within reach: never a place over a text, but
// the nearest straight forwards past them, whatever `accetta` says when nothing else is left.
TEST(SpazioTesti, OltreLaPortataMaiSuUnTesto) {
    SpazioTesti s;
    for (int i = 0; i < 12; ++i) s.AggiungiTesto({-100, 10.0f * i, 100, 10.0f * i + 10});
    const std::vector<PostoTesto> posti = {{{0, 0, 10, 5}, 1, 0, 0, 1}};  // along x, forwards up
    SceltaPosto p = CercaPosto(s, posti, 5, 4);
    EXPECT_TRUE(s.Libero(posti[0].Box.Spostato(p.DX, p.DY), false));
    EXPECT_EQ(p.DX, 0);
    EXPECT_EQ(p.DY, 120);  // just above the last text
    p = CercaPosto(s, posti, 5, 4, [](const SceltaPosto&, const Scatola& r) { return r.YMin >= 150; });
    EXPECT_EQ(p.DY, 150);
    p = CercaPosto(s, posti, 5, 4, [](const SceltaPosto&, const Scatola&) { return false; });
    EXPECT_EQ(p.DY, 120);
    // No step to take: the place as it stands.
    p = CercaPosto(s, posti, 0, 4);
    EXPECT_EQ(p.DY, 0);
}

// A room's work is bounded: once spent, a search gives the place as it stands, however near a
// free one lies, and runs on through no crowd.
TEST(SpazioTesti, LavoroLimitato) {
    SpazioTesti ampio, stretto(1);
    for (SpazioTesti* s : {&ampio, &stretto}) s->AggiungiTesto({0, 0, 10, 10});
    const std::vector<PostoTesto> posti = {{{5, 5, 15, 15}, 0, 1, 1, 0}};
    EXPECT_NE(CercaPosto(ampio, posti, 5, 4).DY, 0);
    EXPECT_FALSE(ampio.Esaurito());
    EXPECT_FALSE(stretto.Esaurito());
    const SceltaPosto p = CercaPosto(stretto, posti, 5, 4);
    EXPECT_TRUE(stretto.Esaurito());
    EXPECT_EQ(p.DX, 0);
    EXPECT_EQ(p.DY, 0);
}
