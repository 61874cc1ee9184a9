/*
 * Checks the outlines that the reinforcement passes work on. CalcolaContornoArmatura moves the
 * slab outline inwards and each opening outwards by the cover, and it computes the outline's box
 * in each bar direction. CalcolaPerimetroEsterno gives a ring further inside, and ContornoElementi
 * grows a polygonal column for its punching record. Each test fills a Modello through
 * ImpostaSoletta with a cover of 3, runs the passes in that order and compares the rings vertex by
 * vertex; each ring is closed by a copy of its first vertex.
 */
#include "design/ContorniArmatura.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Poligoni.h"

using namespace vilmor;

namespace {

using Anello = std::vector<Punto>;

// The stored outline carries a closing copy of its first vertex, while NumVertContorno counts only
// the given vertices, so with 4 corners the ring holds 5 points and its last index is 4.
void ImpostaSoletta(Modello& m, const Anello& contorno, const std::vector<Anello>& fori = {}) {
    GeometriaSoletta& g = m.Soletta;
    g.Contorno = contorno;
    g.Contorno.push_back(contorno.front());
    g.NumVertContorno = static_cast<int>(contorno.size());
    g.NumFori = static_cast<int>(fori.size());
    for (int f = 0; f < g.NumFori; ++f) {
        // Openings go in one vertex at a time, and each opening's vertex count is set once it is
        // filled.
        for (int k = 0; k < static_cast<int>(fori[f].size()); ++k) AggiungiVerticePoli(g, f, k, fori[f][k].X, fori[f][k].Y);
        g.NumVertForo[f] = static_cast<int>(fori[f].size());
    }
    // With this cover of 3, a side at 0 lands at 3 and a side at 400 lands at 397 in the
    // expectations below.
    m.Progetto.Copriferro = 3;
}

void Uguali(const Anello& a, const Anello& b, float tol = 1e-3f) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].X, b[i].X, tol) << "vertice " << i;
        EXPECT_NEAR(a[i].Y, b[i].Y, tol) << "vertice " << i;
    }
}

// The box is read as minimum x, minimum y, maximum x, maximum y, each value to within 1e-3.
void Limiti(const std::array<float, 4>& l, std::array<float, 4> atteso) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(l[i], atteso[i], 1e-3) << i;
}

const Anello SolettaL = {{0, 0}, {0, 500}, {500, 500}, {500, 250}, {1000, 250}, {1000, 0}};

}  // namespace

TEST(ContorniArmatura, RettangoloEForoQuadrato) {
    Modello m;
    ImpostaSoletta(m, {{0, 0}, {0, 300}, {400, 300}, {400, 0}}, {{{100, 100}, {200, 100}, {200, 200}, {100, 200}}});
    CalcolaContornoArmatura(m);
    CalcolaPerimetroEsterno(m);
    const ContorniLavoro& c = m.Contorni;
    EXPECT_EQ(c.UltVertContornoArm, 4);
    Uguali(c.ContornoArmatura, {{3, 3}, {3, 297}, {397, 297}, {397, 3}, {3, 3}});
    EXPECT_EQ(c.UltVertPerimetroEst, 4);
    // The outer perimeter sits 15 inside the slab edge, which is 12 inside the working outline.
    Uguali(c.PerimetroEsterno, {{15, 15}, {15, 285}, {385, 285}, {385, 15}, {15, 15}});
    Limiti(c.LimitiArmDir1, {3, 3, 397, 297});
    ASSERT_EQ(c.ContornoForiArm.size(), 1u);
    // The 100 .. 200 opening grows by the cover to 97 .. 203.
    Uguali(c.ContornoForiArm[0], {{97, 97}, {97, 203}, {203, 203}, {203, 97}, {97, 97}});
}

TEST(ContorniArmatura, SolettaAElle) {
    Modello m;
    ImpostaSoletta(m, SolettaL);
    m.Progetto.CosDir2 = 0, m.Progetto.SinDir2 = 1;  // direction 2 at 90 degrees
    CalcolaContornoArmatura(m);
    CalcolaPerimetroEsterno(m);
    const ContorniLavoro& c = m.Contorni;
    Uguali(c.ContornoArmatura, {{3, 3}, {3, 497}, {497, 497}, {497, 247}, {997, 247}, {997, 3}, {3, 3}});
    Uguali(c.PerimetroEsterno, {{15, 15}, {15, 485}, {485, 485}, {485, 235}, {985, 235}, {985, 15}, {15, 15}});
    Limiti(c.LimitiArmDir1, {3, 3, 997, 497});
    // Turned by 90 degrees a point (x, y) reads (y, -x), so the 3 .. 997 by 3 .. 497 box becomes 3
    // .. 497 by -997 .. -3.
    Limiti(c.LimitiArmDir2, {3, -997, 497, -3});

    // An outline stored counter-clockwise moves inwards all the same, and comes out clockwise.
    Modello a;
    ImpostaSoletta(a, Anello(SolettaL.rbegin(), SolettaL.rend()));
    CalcolaContornoArmatura(a);
    // The reversed, counter-clockwise outline still gives the same box as the clockwise one.
    EXPECT_TRUE(OrarioPunti(a.Contorni.ContornoArmatura));
    Limiti(a.Contorni.LimitiArmDir1, {3, 3, 997, 497});
    // Moved, the boxes are about its lower left corner: the same.
    Modello b;
    Anello spostata = SolettaL;
    for (Punto& q : spostata) q.X += 1.0e6f, q.Y -= 2.0e6f;
    ImpostaSoletta(b, spostata);
    b.Progetto.CosDir2 = 0, b.Progetto.SinDir2 = 1;
    CalcolaContornoArmatura(b);
    Limiti(b.Contorni.LimitiArmDir1, {3, 3, 997, 497});
    Limiti(b.Contorni.LimitiArmDir2, {3, -997, 497, -3});

    // No slab loaded: empty outlines, no fault.
    Modello vuoto;
    CalcolaContornoArmatura(vuoto);
    CalcolaPerimetroEsterno(vuoto);
    // With no vertices both last indices stay 0 and the box is all zeros.
    EXPECT_EQ(vuoto.Contorni.UltVertContornoArm, 0);
    EXPECT_EQ(vuoto.Contorni.UltVertPerimetroEst, 0);
    Limiti(vuoto.Contorni.LimitiArmDir1, {0, 0, 0, 0});
}

// A vertex in the middle of a straight side moves with the side, not to the plan origin.
TEST(ContorniArmatura, VerticeSuUnLatoDiritto) {
    Modello m;
    Anello s = SolettaL;
    // (0, 150) lies on the left side; it moves to x 3 with the side and keeps y 150.
    s.insert(s.begin() + 1, Punto{0, 150});
    ImpostaSoletta(m, s);
    CalcolaContornoArmatura(m);
    CalcolaPerimetroEsterno(m);
    Uguali(m.Contorni.ContornoArmatura,
           {{3, 3}, {3, 150}, {3, 497}, {497, 497}, {497, 247}, {997, 247}, {997, 3}, {3, 3}});
    Uguali(m.Contorni.PerimetroEsterno,
           {{15, 15}, {15, 150}, {15, 485}, {485, 485}, {485, 235}, {985, 235}, {985, 15}, {15, 15}});
    for (const Punto& p : m.Contorni.ContornoArmatura) EXPECT_FALSE(p.X == 0 && p.Y == 0);
}

// Openings grow by the cover whatever their stored orientation.
TEST(ContorniArmatura, ForiInEntrambiIVersi) {
    const Anello orario = {{100, 100}, {100, 200}, {200, 200}, {200, 100}};
    const Anello antiorario = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    const Anello atteso = {{97, 97}, {97, 203}, {203, 203}, {203, 97}, {97, 97}};
    const Anello triangolo = {{600, 100}, {700, 100}, {650, 200}};
    Modello m;
    // Three openings: the same square stored in both turning senses, and a triangle.
    ImpostaSoletta(m, {{0, 0}, {0, 500}, {1000, 500}, {1000, 0}}, {orario, antiorario, triangolo});
    CalcolaContornoArmatura(m);
    const auto& f = m.Contorni.ContornoForiArm;
    ASSERT_EQ(f.size(), 3u);
    Uguali(f[0], atteso);
    Uguali(f[1], atteso);
    // Each row as long as its own ring: the triangle's closes after its third vertex.
    ASSERT_EQ(f[2].size(), 4u);
    EXPECT_TRUE(OrarioPunti(Anello(f[2].begin(), f[2].begin() + 4)));
    EXPECT_EQ(f[2][3].X, f[2][0].X);
    EXPECT_EQ(f[2][3].Y, f[2][0].Y);
    // The apex half-angle is atan(50 / 100) ≈ 26.6 degrees, so moving both slanted sides out by 3
    // lifts the apex by 3 / sin 26.6° ≈ 6.7, to about 206.7, below 210; the base moves down to 97.
    for (int k = 0; k < 3; ++k) EXPECT_LT(f[2][k].Y, 210);
    EXPECT_NEAR(std::min({f[2][0].Y, f[2][1].Y, f[2][2].Y}), 97, 1e-3);

    // Without openings the table is left as it was.
    Modello s;
    ImpostaSoletta(s, {{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    // A row left from an earlier run stays when the slab has no openings.
    s.Contorni.ContornoForiArm = {{{1, 2}}};
    CalcolaContornoArmatura(s);
    ASSERT_EQ(s.Contorni.ContornoForiArm.size(), 1u);
    EXPECT_EQ(s.Contorni.ContornoForiArm[0][0].Y, 2);
}

TEST(ContorniArmatura, ContornoPilastroPoligonale) {
    // Builds one polygonal column and a punching record pointing at it, grows record 0 by d, and
    // reads back the record's vertex ring.
    auto prova = [](const Anello& col, float d) {
        Modello m;
        Pilastro p;
        p.NumVertici = static_cast<int>(col.size());
        for (const Punto& v : col) p.VX.push_back(v.X), p.VY.push_back(v.Y);
        m.Soletta.Pilastri = {p};
        m.Soletta.NumPilastri = 1;
        Punzonamento r;
        r.IndicePilastro = 0;
        m.Analisi.Punzonamenti = {r};
        m.Analisi.NumPunzonamenti = 1;
        ContornoElementi(m, 0, d);
        const Punzonamento& q = m.Analisi.Punzonamenti[0];
        Anello out;
        for (int j = 0; j < q.NumVertici; ++j) out.push_back({q.VertX[static_cast<size_t>(j)], q.VertY[static_cast<size_t>(j)]});
        return out;
    };
    // A 4-vertex column grows by 8.5 in either orientation, keeping its vertex order.
    Uguali(prova({{0, 0}, {40, 0}, {40, 30}, {0, 30}}, 8.5f), {{-8.5f, -8.5f}, {48.5f, -8.5f}, {48.5f, 38.5f}, {-8.5f, 38.5f}});
    Uguali(prova({{0, 0}, {0, 30}, {40, 30}, {40, 0}}, 8.5f), {{-8.5f, -8.5f}, {-8.5f, 38.5f}, {48.5f, 38.5f}, {48.5f, -8.5f}});
    // A 30-sided column: every side moves out by d, so every vertex lies d / cos(pi / 30) further out.
    Anello col;
    const double pi = 3.14159265358979;
    for (int i = 0; i < 30; ++i)
        col.push_back({static_cast<float>(100 + 30 * std::cos(2 * pi * i / 30)), static_cast<float>(50 + 30 * std::sin(2 * pi * i / 30))});
    Anello out = prova(col, 8.5f);
    ASSERT_EQ(out.size(), 30u);
    // 8.5 / cos 6° ≈ 8.547, so every grown vertex lies about 38.547 from the centre (100, 50).
    double r = 30 + 8.5 / std::cos(pi / 30);
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_NEAR(out[i].X, 100 + r * std::cos(2 * pi * i / 30), 2e-3) << i;
        EXPECT_NEAR(out[i].Y, 50 + r * std::sin(2 * pi * i / 30), 2e-3) << i;
    }
    // A record without a polygon column is left alone.
    Modello m;
    m.Analisi.Punzonamenti.resize(1);
    m.Analisi.Punzonamenti[0].IndicePilastro = 3;
    ContornoElementi(m, 0, 8.5f);
    // Index 3 names no column in an empty slab and index 7 names no record; neither call writes
    // vertices.
    ContornoElementi(m, 7, 8.5f);
    EXPECT_EQ(m.Analisi.Punzonamenti[0].NumVertici, 0);
}
