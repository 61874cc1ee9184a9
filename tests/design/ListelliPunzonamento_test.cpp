#include "design/ListelliPunzonamento.h"

#include <gtest/gtest.h>

#include "design/SolettaPunzonamento.h"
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
