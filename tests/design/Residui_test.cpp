/*
 * Checks DetraiArmatureNodi, which turns each node's required steel into residuals by taking away
 * the diffuse mesh, AreaCavalletti and what each zone holding the node supplies. Small hand-built
 * models pin single cases with traced numbers: face zones, curbs, stud zones, zero or negative
 * spacings and the escludi index that leaves one zone out. A larger seeded model is then compared
 * exactly against a reference that runs the same function on one node and one zone at a time and
 * sums those shares in zone order. Tests also rerun the function to show that the residuals are
 * rebuilt from the requirements each time rather than accumulated.
 */
#include "design/Residui.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "base/Geometria.h"
#include "design/PuntoInPoligono.h"

using namespace vilmor;

namespace {

// Corners go top-left, top-right, bottom-right, bottom-left with y growing upward, and the box
// fields are set to match, so an axis-parallel zone needs nothing more.
Zona Rettangolo(int tipo, float x0, float y0, float x1, float y1) {
    Zona z;
    z.Tipo = tipo;
    z.XMin = x0, z.YMin = y0, z.XMax = x1, z.YMax = y1;
    z.Angoli = {Punto{x0, y1}, Punto{x1, y1}, Punto{x1, y0}, Punto{x0, y0}};
    return z;
}

// One node at (50, 50) requiring 10 on every face and 5 + 5 of shear; diffuse Ø12/20 on the
// upper face in direction 1 only.
Modello ModelloNodo() {
    Modello m;
    Nodo n;
    n.X = 50, n.Y = 50;
    n.RichSup1 = n.RichSup2 = n.RichInf1 = n.RichInf2 = 10;
    n.RichTaglio1 = n.RichTaglio2 = 5;
    m.Analisi.Nodi = {n};
    m.Analisi.NumNodi = 1;
    m.Diffusa.AreaDiffSup1 = AreaBarra(12) * 100 / 20;
    return m;
}

// A stud zone gets its quadrilateral as outline, so that it has studs to count.
void Aggiungi(Modello& m, const Zona& z) {
    m.Zone.Zone.push_back(z);
    // UltimaZona is the index of the last zone, so it has to follow every push.
    m.Zone.UltimaZona = static_cast<int>(m.Zone.Zone.size()) - 1;
    if (z.Tipo == 3) {
        // VerticiZone is indexed by zone position, so the four corners become vertices 0 to 3 of
        // zone UltimaZona, and UltVertice holds the index of the last one.
        m.Zone.Zone.back().UltVertice = 3;
        m.Zone.VerticiZone[static_cast<size_t>(m.Zone.UltimaZona)].assign(z.Angoli.begin(), z.Angoli.end());
    }
}

}  // namespace

TEST(DetraiArmatureNodi, ZoneDiFaccia) {
    Zona z16 = Rettangolo(0, 0, 0, 100, 100);
    z16.Diametro = 16, z16.Passo = 20, z16.Direzione = 0;
    struct {
        int zone, escludi;
        float atteso;
    } casi[] = {{0, -1, 4.345133f}, {1, -1, -5.70796f}, {2, -1, -15.76106f},
                {2, 0, -5.70796f},  {2, 1, -5.70796f},  {2, 5, -15.76106f}};
    for (const auto& c : casi) {
        Modello m = ModelloNodo();
        for (int i = 0; i < c.zone; ++i) Aggiungi(m, z16);
        DetraiArmatureNodi(c.escludi, m);
        EXPECT_NEAR(m.Analisi.Nodi[0].ResSup1, c.atteso, 1e-4) << c.zone << " " << c.escludi;
        // ResTaglio starts from RichTaglio1 + RichTaglio2 = 10.
        EXPECT_EQ(m.Analisi.Nodi[0].ResTaglio, 10) << "a face zone never changes the shear";
        EXPECT_EQ(m.Analisi.Nodi[0].ResSup2, 10);
        // Running twice gives the same residuals.
        float prima = m.Analisi.Nodi[0].ResSup1;
        DetraiArmatureNodi(c.escludi, m);
        EXPECT_EQ(m.Analisi.Nodi[0].ResSup1, prima);
    }
    // Direction 2 of the lower face, and a node outside.
    Modello m = ModelloNodo();
    Zona inf = z16;
    inf.Tipo = 1, inf.Direzione = 1;
    Aggiungi(m, inf);
    // This zone spans 200 to 300 and does not hold (50, 50), so it adds nothing; its bars are set
    // through the store after Aggiungi.
    Aggiungi(m, Rettangolo(0, 200, 200, 300, 300));
    m.Zone.Zone[1].Diametro = 16, m.Zone.Zone[1].Passo = 20;
    DetraiArmatureNodi(-1, m);
    // Tipo 1 with Direzione 1 lowers only ResInf2, by the same 10.053096 that a Ø16/20 zone took
    // from direction 1 of the upper face.
    EXPECT_NEAR(m.Analisi.Nodi[0].ResInf2, 10 - 10.053096f, 1e-4);
    EXPECT_EQ(m.Analisi.Nodi[0].ResInf1, 10);
    EXPECT_NEAR(m.Analisi.Nodi[0].ResSup1, 4.345133f, 1e-5);
}

TEST(DetraiArmatureNodi, CordoloEPioli) {
    Modello m = ModelloNodo();
    m.Diffusa.AreaDiffSup1 = 0;
    m.Progetto.AngoloDir1 = 0.3f;
    m.Progetto.AngoloDir2 = 1.5707964f;
    Zona c = Rettangolo(2, 0, 0, 100, 100);
    c.Diametro = 8, c.NumBracci = 2, c.Passo = 20, c.Passo2 = 30, c.Copriferro = 3, c.Diametro2 = 14;
    // The curb is laid along AngoloDir1: the test expects both faces in direction 1 to lose
    // 5.13127, direction 2 to stay within 1e-5 and the shear to lose 15.23196.
    c.Angolo = m.Progetto.AngoloDir1;
    Aggiungi(m, c);
    DetraiArmatureNodi(-1, m);
    const Nodo& n = m.Analisi.Nodi[0];
    EXPECT_NEAR(10 - n.ResSup1, 5.13127, 1e-4);
    EXPECT_NEAR(10 - n.ResInf1, 5.13127, 1e-4);
    EXPECT_LT(std::fabs(10 - n.ResSup2), 1e-5);
    EXPECT_LT(std::fabs(10 - n.ResInf2), 1e-5);
    EXPECT_NEAR(10 - n.ResTaglio, 15.23196, 1e-4);

    Modello p = ModelloNodo();
    Zona s = Rettangolo(3, 0, 0, 100, 100);
    s.Diametro = 10, s.Passo = 20, s.Passo2 = 25;
    Aggiungi(p, s);
    DetraiArmatureNodi(-1, p);
    // Spacings 20 and 25 over a 100 x 100 zone give 100/20 = 5 by 100/25 = 4, that is 20 studs of
    // AreaBarra(10), on the shear only.
    EXPECT_NEAR(p.Analisi.Nodi[0].ResTaglio, 10 - AreaBarra(10) * 5 * 4, 1e-4);
    EXPECT_NEAR(p.Analisi.Nodi[0].ResSup1, 4.345133f, 1e-5);
    EXPECT_EQ(p.Analisi.Nodi[0].ResInf1, 10);
}

TEST(DetraiArmatureNodi, DivisoriNulliNonDannoInfinitiNeNaN) {
    Modello m = ModelloNodo();
    Zona f = Rettangolo(0, 0, 0, 100, 100);
    f.Diametro = 12;  // spacing 0
    Aggiungi(m, f);
    Zona s = Rettangolo(3, 0, 0, 100, 100);
    s.Diametro = 10, s.Passo = 20;  // Passo2 0
    Aggiungi(m, s);
    Zona c = Rettangolo(2, 0, 0, 100, 100);
    c.Diametro = 8, c.Diametro2 = 14, c.NumBracci = 1, c.Passo = 20, c.Passo2 = -3, c.Copriferro = 3;
    Aggiungi(m, c);
    Zona c2 = c;
    c2.Passo = 0, c2.NumBracci = 0, c2.Passo2 = 0;
    Aggiungi(m, c2);
    // All four zones hold the node, yet Sup1 keeps its diffuse-only value and the shear stays at
    // 10, so none of the zero or negative spacings adds anything.
    DetraiArmatureNodi(-1, m);
    const Nodo& n = m.Analisi.Nodi[0];
    for (float v : {n.ResSup1, n.ResSup2, n.ResInf1, n.ResInf2, n.ResTaglio}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(n.ResSup1, 4.345133f, 1e-5);
    EXPECT_EQ(n.ResTaglio, 10);
}

TEST(DetraiArmatureNodi, SenzaZoneSoloDiffusaECavalletti) {
    Modello m = ModelloNodo();
    m.Diffusa.AreaCavalletti = 2.5f;
    m.Diffusa.AreaDiffInf2 = 3;
    DetraiArmatureNodi(-1, m);
    // 10 minus AreaCavalletti 2.5, and ResInf2 is 10 minus AreaDiffInf2 3, with no zones at all.
    EXPECT_EQ(m.Analisi.Nodi[0].ResTaglio, 7.5f);
    EXPECT_EQ(m.Analisi.Nodi[0].ResInf2, 7);
}

namespace {

// Nodes on a jittered 40 x 30 grid 10 cm apart, some exactly on the zones' edges, and zones
// straight and turned, overlapping, beyond the nodes and of no size: the residuals must be
// those of every node tested against every zone in the zones' order.
Modello ModelloSparso() {
    Modello m;
    unsigned s = 12345;
    auto caso = [&s] {
        // The fixed seed gives the same model on every run; caso returns multiples of 0.001 from 0
        // to 0.999.
        s = s * 1103515245u + 12345u;
        return static_cast<float>((s >> 8) % 1000) / 1000.0f;
    };
    for (int j = 0; j < 30; ++j)
        for (int i = 0; i < 40; ++i) {
            Nodo n;
            // Columns with i % 3 == 0 and rows with j % 4 == 0 stay exactly on the grid, and the
            // rest shift by up to 3 cm, so the sides x = 30, x = 120 and y = 0 of the k == 5
            // rectangle pass through nodes.
            n.X = i * 10.0f + (i % 3 == 0 ? 0 : caso() * 6 - 3);
            n.Y = j * 10.0f + (j % 4 == 0 ? 0 : caso() * 6 - 3);
            n.RichSup1 = n.RichSup2 = n.RichInf1 = n.RichInf2 = 10;
            n.RichTaglio1 = n.RichTaglio2 = 5;
            m.Analisi.Nodi.push_back(n);
        }
    m.Analisi.NumNodi = static_cast<int>(m.Analisi.Nodi.size());
    for (int k = 0; k < 40; ++k) {
        // Every seventh zone has zero width, and origins from -30 to 420 and from -30 to 300 put
        // some zones partly beyond the nodes.
        const float x = caso() * 450 - 30, y = caso() * 330 - 30, w = k % 7 == 0 ? 0 : caso() * 150, h = caso() * 120;
        Zona z = Rettangolo(k % 4, x, y, x + w, y + h);
        if (k % 3 == 1) {
            // Turned about its first corner.
            const float c = 0.8f, s2 = 0.6f;
            for (auto& a : z.Angoli) {
                // The rotation uses cos 0.8 and sin 0.6 about (x, y), which is corner 3; the box
                // fields keep the unturned rectangle.
                const float dx = a.X - x, dy = a.Y - y;
                a = Punto{x + c * dx - s2 * dy, y + s2 * dx + c * dy};
            }
        }
        if (k == 5) z = Rettangolo(0, 30, 0, 120, 90);  // edges through the rows and columns of nodes
        // This comes after the k == 5 replacement, so that zone gets bars too; Tipo k % 4 covers
        // all four zone types.
        z.Diametro = 10 + k % 3 * 2, z.Diametro2 = 8, z.Passo = 15 + k % 5, z.Passo2 = 20, z.NumBracci = 2;
        z.Direzione = k % 2;
        z.Angolo = 0.3f * static_cast<float>(k);
        Aggiungi(m, z);
    }
    m.Diffusa.AreaDiffSup1 = 1.5f;
    return m;
}

std::vector<std::array<float, 5>> Residui(const Modello& m) {
    std::vector<std::array<float, 5>> r;
    for (const Nodo& q : m.Analisi.Nodi) r.push_back({q.ResSup1, q.ResSup2, q.ResInf1, q.ResInf2, q.ResTaglio});
    return r;
}

// The residuals node by node: the diffuse mesh, then each zone in turn that holds the node, by
// what it takes from a lone node needing nothing.
std::vector<std::array<float, 5>> Attesi(const Modello& m, int escludi) {
    // With the zones removed, the copy yields each node's residual from its requirements and the
    // diffuse mesh alone.
    Modello senza = m;
    senza.Zone.Zone.clear();
    senza.Zone.UltimaZona = -1;
    DetraiArmatureNodi(-1, senza);
    auto r = Residui(senza);
    Modello uno;
    uno.Progetto = m.Progetto;
    uno.Analisi.Nodi.resize(1);
    uno.Analisi.NumNodi = 1;
    uno.Zone.UltimaZona = 0;
    for (size_t i = 0; i < r.size(); ++i)
        for (int k = 0; k <= m.Zone.UltimaZona; ++k) {
            const Nodo& q = m.Analisi.Nodi[i];
            if (k == escludi || !NodoInZona(m, k, q.X, q.Y)) continue;
            // A node with zero requirements ends with minus what zone k supplies, since uno's own
            // diffuse areas are left default-constructed.
            uno.Analisi.Nodi[0] = Nodo{};
            uno.Analisi.Nodi[0].X = q.X, uno.Analisi.Nodi[0].Y = q.Y;
            uno.Zone.Zone = {m.Zone.Zone[static_cast<size_t>(k)]};
            uno.Zone.VerticiZone[0] = m.Zone.VerticiZone[static_cast<size_t>(k)];
            ZoneCambiate(uno.Zone);
            DetraiArmatureNodi(-1, uno);
            const auto d = Residui(uno)[0];
            // Subtracting -d adds the zone's negative share. Doing this zone by zone in index
            // order repeats the float summation order, which matters because the results are
            // compared with EXPECT_EQ.
            for (size_t v = 0; v < 5; ++v) r[i][v] -= -d[v];
        }
    return r;
}

}  // namespace

TEST(DetraiArmatureNodi, OgniNodoInOgniSuaZona) {
    // -1 excludes nothing, 5 is the fixed rectangle, and 17 is one of the random zones.
    for (int escludi : {-1, 5, 17}) {
        SCOPED_TRACE(escludi);
        Modello m = ModelloSparso();
        const auto attesi = Attesi(m, escludi);
        DetraiArmatureNodi(escludi, m);
        EXPECT_EQ(Residui(m), attesi);
        // Again on the same nodes, and after they moved: each time the zones where they are.
        DetraiArmatureNodi(escludi, m);
        EXPECT_EQ(Residui(m), attesi);
        // Mirroring x about 200 moves the nodes into other zones, and fresh expected values are
        // built, so zone membership has to be rechecked on each call.
        for (auto& n : m.Analisi.Nodi) n.X = 400 - n.X;
        const auto spostati = Attesi(m, escludi);
        DetraiArmatureNodi(escludi, m);
        EXPECT_EQ(Residui(m), spostati);
    }
}
