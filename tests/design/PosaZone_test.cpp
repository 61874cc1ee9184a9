#include "design/PosaZone.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SoletteBarre.h"
#include "design/ArchivioZone.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// Two lay-outs alike: the same state and the same outline, vertex by vertex.
bool Uguali(const ZonaPosata& a, const ZonaPosata& b) {
    if (a.Stato != b.Stato || a.N != b.N || !a.V != !b.V) return false;
    for (int k = 0; k < a.N; ++k) {
        const Punto &p = (*a.V)[static_cast<size_t>(k)], &q = (*b.V)[static_cast<size_t>(k)];
        if (p.X != q.X || p.Y != q.Y) return false;
    }
    return true;
}

}  // namespace

// The slab edited in place under a zone already laid (no vector made anew, as the outline editor
// and undo may do): once the writer gives the slab its new revision, the zone is laid on the slab
// as it now is, and as before once the slab is put back. Before that an ask sees the revision
// alone, never the slab: the lay-out stays that of the revision, and the lay-outs' check (on in
// every test) stops there, also when the zone table moved meanwhile and the lay-outs of the old
// slab would be kept for the zones that did not change.
TEST(PosaZone, SegueLaSolettaModificataSulPosto) {
    AmbienteBarre amb;
    const Anello foroA = {{250, 100}, {250, 200}, {350, 200}, {350, 100}};
    const Anello foroB = {{100, 200}, {100, 280}, {150, 280}, {150, 200}};
    // Under the zone: a hole in it.
    const Anello foroC = {{100, 80}, {100, 120}, {150, 120}, {150, 80}};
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
        {"inizio di un foro", [](GeometriaSoletta& g) { g.InizioForo[2] = g.InizioForo[0]; }},
        {"vertici di un foro", [](GeometriaSoletta& g) { g.NumVertForo[2] = 2; }},
        {"numero dei fori", [](GeometriaSoletta& g) { g.NumFori = 2; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Modello m = SolettaProva(Rettangolo400x300, {foroA, foroB, foroC});
        const int z = AggiungiZona(m, {{50, 50}, {50, 180}, {200, 180}, {200, 50}}, 0, 0, 12, 20);
        const ZonaPosata prima = Posata(m, z);
        ASSERT_EQ(prima.Stato, StatoPosa::Parziale);
        const GeometriaSoletta solettaPrima = m.Soletta;
        const Punto* contorno = m.Soletta.Contorno.data();
        c.modifica(m.Soletta);
        ASSERT_EQ(m.Soletta.Contorno.data(), contorno);
        EXPECT_DEATH(
            {
                EXPECT_TRUE(Uguali(Posata(m, z), prima));
                EXPECT_FALSE(PosateComeDaCapo(m));
            },
            "soletta cambiato senza nuova revisione");
        EXPECT_DEATH(
            {
                ZoneCambiate(m.Zone);
                Posata(m, z);
            },
            "soletta cambiato senza nuova revisione");
        ContornoCambiato(m.Soletta);
        EXPECT_FALSE(Uguali(Posata(m, z), prima));
        EXPECT_TRUE(PosateComeDaCapo(m));
        // The lay-out asked before the change is still whole in the hands of its asker.
        EXPECT_EQ(prima.Stato, StatoPosa::Parziale);
        EXPECT_EQ(prima.V->size(), static_cast<size_t>(prima.N));
        m.Soletta = solettaPrima;
        ASSERT_EQ(m.Soletta.Contorno.data(), contorno);
        EXPECT_TRUE(Uguali(Posata(m, z), prima));
    }
}

// A zone that did not change, on a slab that did not, keeps its lay-out wherever the table moves
// it (another zone changed, deleted, exchanged); the slab's change lays it anew.
TEST(PosaZone, UnaZonaFermaTieneLaSuaPosa) {
    AmbienteBarre amb;
    Modello m = SolettaProva(Rettangolo400x300, {{{250, 100}, {250, 200}, {350, 200}, {350, 100}}});
    AggiungiZona(m, {{50, 50}, {50, 180}, {200, 180}, {200, 50}}, 0, 0, 12, 20);
    AggiungiZona(m, {{200, 50}, {200, 250}, {300, 250}, {300, 50}}, 0, 0, 12, 20);  // about the opening
    AggiungiZona(m, {{20, 200}, {20, 280}, {120, 280}, {120, 200}}, 1, 0, 12, 20);
    const std::shared_ptr<const PosaZona> ferma = ZonePosate(m)->Zone[1];
    ASSERT_EQ(ferma->Stato, StatoPosa::Parziale);
    m.Zone.VerticiZone[0][1].Y = 170;
    ZoneCambiate(m.Zone);
    EXPECT_EQ(ZonePosate(m)->Zone[1], ferma) << "another zone changed";
    ASSERT_TRUE(CancellaZona(m.Zone, 0));
    EXPECT_EQ(ZonePosate(m)->Zone[0], ferma) << "a zone before it deleted";
    ScambiaZone(m.Zone, 0, 1);
    EXPECT_EQ(ZonePosate(m)->Zone[1], ferma) << "exchanged";
    EXPECT_TRUE(PosateComeDaCapo(m));
    ContornoCambiato(m.Soletta);
    EXPECT_NE(ZonePosate(m)->Zone[1], ferma) << "the slab's new revision";
    EXPECT_TRUE(PosateComeDaCapo(m));
}
