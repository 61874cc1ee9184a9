#include "design/PioliZona.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/SoletteBarre.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// A stud zone of the given outline with studs `passo` apart along the bars of direction `dir`
// and rows `passo2` apart.
int ZonaPioli(Modello& m, const Anello& contorno, int dir, float passo, float passo2) {
    const int z = ++m.Zone.UltimaZona;
    m.Zone.Zone.resize(static_cast<size_t>(z) + 1);
    Zona& zona = m.Zone.Zone[static_cast<size_t>(z)];
    zona.Tipo = 3, zona.Direzione = dir, zona.Diametro = 12, zona.Passo = passo, zona.Passo2 = passo2;
    zona.UltVertice = static_cast<int>(contorno.size()) - 1;
    m.Zone.VerticiZone[static_cast<size_t>(z)] = contorno;
    ZoneCambiate(m.Zone);
    return z;
}

}  // namespace

// The studs come out in plan: inside their zone, crossed along and across the zone's bars,
// moved by the shift asked for, wherever the slab lies.
TEST(PioliZona, InPianta) {
    AmbienteBarre amb;
    const Anello zona = {{100, 200}, {200, 200}, {200, 100}, {100, 100}};
    for (const float lontano : {0.0f, 1.0e6f}) {
        SCOPED_TRACE(lontano);
        auto sposta = [&](Anello a) {
            for (Punto& p : a) p.X += lontano;
            return a;
        };
        Modello m = SolettaProva(sposta(Rettangolo400x300), {}, 10, 20, 30);
        const int z = ZonaPioli(m, sposta(zona), 0, 20, 25);
        const std::vector<PioloPianta> pioli = PioliInPianta(m, z, 4);
        ASSERT_EQ(static_cast<int>(pioli.size()), NumeroPioli(m, z));
        ASSERT_GT(pioli.size(), 10u);
        const double a = 30 * 3.14159265358979 / 180;
        for (const PioloPianta& q : pioli) {
            EXPECT_GE(q.Centro.X, 100 + lontano);
            EXPECT_LE(q.Centro.X, 200 + lontano);
            EXPECT_GE(q.Centro.Y, 100);
            EXPECT_LE(q.Centro.Y, 200);
            // Arms 8 cm long, the first along the bars at 30 degrees, the second across them.
            const double tol = lontano > 0 ? 0.2 : 1e-3;
            EXPECT_NEAR(q.Lungo.B.X - q.Lungo.A.X, 8 * std::cos(a), tol);
            EXPECT_NEAR(q.Lungo.B.Y - q.Lungo.A.Y, 8 * std::sin(a), tol);
            EXPECT_NEAR(q.Traverso.B.X - q.Traverso.A.X, -8 * std::sin(a), tol);
            EXPECT_NEAR(q.Traverso.B.Y - q.Traverso.A.Y, 8 * std::cos(a), tol);
        }
        // A shift moves every point by itself.
        const std::vector<PioloPianta> spostati = PioliInPianta(m, z, 4, 1000, -500);
        ASSERT_EQ(spostati.size(), pioli.size());
        for (size_t i = 0; i < pioli.size(); ++i) {
            EXPECT_NEAR(spostati[i].Centro.X, pioli[i].Centro.X + 1000, lontano > 0 ? 0.13 : 1e-3);
            EXPECT_NEAR(spostati[i].Centro.Y, pioli[i].Centro.Y - 500, 1e-3);
        }
    }
}
