#include "design/PosaZone.h"

#include <gtest/gtest.h>

#include <functional>

#include "SoletteBarre.h"

using namespace vilmor;
using namespace vilmor::prova;

// The slab edited in place under a zone already laid (no vector made anew, as the outline editor
// and undo may do): asked again, the zone is laid on the slab as it now is, and whole again once
// the slab is put back.
TEST(PosaZone, SegueLaSolettaModificataSulPosto) {
    AmbienteBarre amb;
    const Anello foroA = {{250, 100}, {250, 200}, {350, 200}, {350, 100}};
    const Anello foroB = {{100, 200}, {100, 280}, {150, 280}, {150, 200}};
    const struct {
        const char* nome;
        std::function<void(GeometriaSoletta&)> modifica;
    } casi[] = {
        {"vertici del perimetro", [](GeometriaSoletta& g) { g.Contorno[2].X = g.Contorno[3].X = 150; }},
        {"numero dei vertici del perimetro", [](GeometriaSoletta& g) { g.NumVertContorno = 3; }},
        {"ascisse di un foro",
         [](GeometriaSoletta& g) {
             for (int k = 0; k < 4; ++k) g.XFori[static_cast<size_t>(g.InizioForo[0] + k)] -= 125;
         }},
        {"ordinate di un foro",
         [](GeometriaSoletta& g) {
             for (int k = 0; k < 4; ++k) g.YFori[static_cast<size_t>(g.InizioForo[1] + k)] -= 60;
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Modello m = SolettaProva(Rettangolo400x300, {foroA, foroB});
        const int z = AggiungiZona(m, {{50, 50}, {50, 180}, {200, 180}, {200, 50}}, 0, 0, 12, 20);
        ASSERT_EQ(Posata(m, z).Stato, StatoPosa::Intera);
        const GeometriaSoletta prima = m.Soletta;
        const Punto* contorno = m.Soletta.Contorno.data();
        c.modifica(m.Soletta);
        ASSERT_EQ(m.Soletta.Contorno.data(), contorno);
        const ZonaPosata p = Posata(m, z);
        EXPECT_EQ(p.Stato, StatoPosa::Parziale);
        EXPECT_GE(p.N, 4);
        m.Soletta = prima;
        ASSERT_EQ(m.Soletta.Contorno.data(), contorno);
        EXPECT_EQ(Posata(m, z).Stato, StatoPosa::Intera);
    }
}
