/*
 * Checks the plan geometry of reinforcement zones: turning coordinates into and out of the two bar
 * directions, the quadrant of a segment, the clockwise order of a zone's corners and the rotated
 * rectangle of a zone. A helper sets a project's angles, cosines and sines from two angles. A
 * guard saves the global project M.Progetto and copies it back when it leaves scope, so the tests
 * that use the overloads reading M.Progetto leave it as they found it.
 */
#include "design/DirezioniZona.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Registrazioni.h"

using namespace vilmor;

namespace {

constexpr double Pi = 3.14159265358979;

// The frames as the slab load sets them, from the two angles in radians.
void Direzioni(DatiProgetto& pr, double a, double b) {
    // Values within 1e-5 of 0 or 1 become exact, so at 90 degrees the tiny nonzero cos(Pi/2) is 0
    // and the EXPECT_EQ checks below can hold; -1 is not snapped.
    auto netto = [](double v) { return std::fabs(v) < 1e-5 ? 0.0 : (std::fabs(v - 1) < 1e-5 ? 1.0 : v); };
    pr.AngoloDir1 = static_cast<float>(a);
    pr.AngoloDir2 = static_cast<float>(b);
    pr.CosDir1 = netto(std::cos(a)), pr.SinDir1 = netto(std::sin(a));
    // Direction 2 is laid off from direction 1, so its angle is a + b; the inverse frames use 2 Pi
    // minus the angle, which keeps the cosine and flips the sine.
    pr.CosDir2 = netto(std::cos(a + b)), pr.SinDir2 = netto(std::sin(a + b));
    pr.CosInvDir1 = netto(std::cos(2 * Pi - a)), pr.SinInvDir1 = netto(std::sin(2 * Pi - a));
    pr.CosInvDir2 = netto(std::cos(2 * Pi - a - b)), pr.SinInvDir2 = netto(std::sin(2 * Pi - a - b));
}

// Restores the project in memory after a test that sets its frames.
struct ProgettoProva {
    // Copied when the guard is built; the destructor restores it even when an ASSERT leaves the
    // test early.
    DatiProgetto vecchio = M.Progetto;
    ~ProgettoProva() { M.Progetto = vecchio; }
};

}  // namespace

TEST(DirezioniZona, Rotazioni) {
    ProgettoProva salva;
    Direzioni(M.Progetto, 0, Pi / 2);
    float x, y;
    RuotaDirArmatura(0, 3, 4, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    // With direction 2 along y, (3, 4) goes to (3*0 + 4*1, -3*1 + 4*0) = (4, -3), and the inverse
    // brings it back.
    RuotaDirArmatura(1, 3, 4, x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, -3);
    RuotaDirArmaturaInv(1, 4, -3, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    // The outputs may be the inputs.
    x = 3, y = 4;
    // The test expects (4, -3) with x and y as both inputs and outputs, so both inputs must be
    // read before either output is written.
    RuotaDirArmatura(1, x, y, x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, -3);

    Direzioni(M.Progetto, 30 * Pi / 180, Pi / 2);
    // At 30 degrees the point (173.2, 100) gives x = 173.2*0.866 + 100*0.5 = 200 and y =
    // -173.2*0.5 + 100*0.866 = 0.
    RuotaDirArmatura(0, static_cast<float>(200 * std::cos(Pi / 6)), 100, x, y);
    EXPECT_NEAR(y, 0, 1e-4);
    EXPECT_NEAR(x, 200, 1e-4);

    for (double gradi : {0.0, 30.0, 90.0, 179.8}) {
        for (int dir : {0, 1}) {
            Direzioni(M.Progetto, gradi * Pi / 180, Pi / 3);
            Punto r = RuotaDirArmatura(M.Progetto, dir, 1234.5f, -678.25f);
            Punto b = RuotaDirArmaturaInv(M.Progetto, dir, r.X, r.Y);
            EXPECT_NEAR(b.X, 1234.5f, 1e-3) << gradi << " dir " << dir;
            EXPECT_NEAR(b.Y, -678.25f, 1e-3) << gradi << " dir " << dir;
        }
    }
}

TEST(DirezioniZona, Quadranti) {
    // Quadrants run 0 to 3 clockwise from x > 0, y < 0; a point on an axis joins the quadrant just
    // counter-clockwise of it, so (0, 1) is 2 and (1, 0) is 3.
    struct {
        float x, y;
        int atteso;
    } casi[] = {{1, 1, 3}, {-1, 1, 2}, {-1, -1, 1}, {1, -1, 0}, {0, 1, 2}, {1, 0, 3}, {-1, 0, 1}, {0, -1, 0}};
    for (const auto& c : casi) EXPECT_EQ(QuadranteSegmento(0, 0, c.x, c.y), c.atteso) << c.x << "," << c.y;
}

TEST(DirezioniZona, OrdineOrario) {
    using A = std::array<Punto, 4>;
    struct {
        A prima, dopo;
    } casi[] = {
        {A{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, A{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}}},  // counter-clockwise
        {A{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}}, A{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}}},  // clockwise
        {A{{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, A{{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}},          // no area
    };
    for (const auto& c : casi) {
        Zona z;
        z.Angoli = c.prima;
        // A counter-clockwise ring is reordered by swapping corners 1 and 3, keeping corner 0
        // first; clockwise and zero-area rings are left as they are.
        OrdinaZonaOraria(z);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(z.Angoli[i].X, c.dopo[i].X) << i;
            EXPECT_EQ(z.Angoli[i].Y, c.dopo[i].Y) << i;
        }
    }
}

TEST(DirezioniZona, RettangoloRuotato) {
    DatiProgetto pr;
    struct {
        double a, b;
        int dir;
        float L1, L2, c1x, c1y, c2x, c2y;
    } casi[] = {
        {0, Pi / 2, 0, 50, 20, 50, 120, 150, 80},
        {0, Pi / 2, 1, 50, 20, 120, 150, 80, 50},
        // Turned directions: O -/+ L1 e1 +/- L2 e2, not rounded; for direction 2, e1 is direction 2
        // and e2 direction 1 (not the two turned by -90 degrees, which they are only when square).
        {20 * Pi / 180, 60 * Pi / 180, 0, 50, 20, 56.48833f, 102.59516f, 143.51167f, 97.40484f},
        {20 * Pi / 180, 60 * Pi / 180, 1, 50, 20, 127.476261f, 156.080790f, 72.523739f, 43.919210f},
        {0, Pi / 2, 0, 50, 0, 50, 100, 150, 100},                                 // no width across
        {0, 0, 0, 50, 20, 100, 100, 100, 100},                                    // parallel directions
        {Pi / 4, Pi, 1, 50, 20, 100, 100, 100, 100},
    };
    // Case one traced: with e1 = (1, 0), e2 = (0, 1) and origin (100, 100), c1 = (100 - 50, 100 +
    // 20) = (50, 120) and c2 = (150, 80); with L2 = 0 both corners lie on the line through the
    // origin, and with parallel or opposite directions both are expected at the origin.
    for (const auto& c : casi) {
        Direzioni(pr, c.a, c.b);
        // Outputs start at -1 so that a corner left unwritten cannot pass.
        float c1x = -1, c1y = -1, c2x = -1, c2y = -1;
        RettangoloRuotato(pr, c.dir, c.L1, c.L2, 100, 100, c1x, c1y, c2x, c2y);
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " dir " << c.dir);
        EXPECT_FLOAT_EQ(c1x, c.c1x);
        EXPECT_FLOAT_EQ(c1y, c.c1y);
        EXPECT_FLOAT_EQ(c2x, c.c2x);
        EXPECT_FLOAT_EQ(c2y, c.c2y);
    }
    // The guard is set only here, because the loop above works on a local project while this
    // overload reads M.Progetto.
    ProgettoProva salva;
    Direzioni(M.Progetto, 0, Pi / 2);
    float c1x, c1y, c2x, c2y;
    RettangoloRuotato(0, 50, 20, 100, 100, c1x, c1y, c2x, c2y);
    EXPECT_EQ(c1x, 50);
    EXPECT_EQ(c2y, 80);
}

TEST(DirezioniZona, Scambia) {
    float a = 1, b = 2;
    Scambia(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}
