// One figure, one steel: the residuals of the nodes count each zone as the report charges it,
// with the legs the report counts, the width of the strip it charges, nothing of a zone off the
// slab; and a curb whose file says another width is charged on its strip and named at the load.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/DialogoCordoli.h"
#include "app/DoppioClicZona.h"
#include "app/ProgettoProva.h"
#include "base/Formati.h"
#include "design/ContorniArmatura.h"
#include "design/ArmaturaZona.h"
#include "design/BarreZone.h"
#include "design/PuntoInPoligono.h"
#include "design/Residui.h"
#include "model/AreaLavoro.h"
#include "model/FileArmature.h"
#include "model/Vista.h"
#include "report/Computo.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The side of m's outline from (x1, y1) to (x2, y2), either way round.
int Lato(const Modello& m, float x1, float y1, float x2, float y2) {
    const auto& c = m.Soletta.Contorno;
    for (int k = 0; k < m.Soletta.NumVertContorno; ++k) {
        const Punto &a = c[static_cast<size_t>(k)], &b = c[static_cast<size_t>(k + 1)];
        if ((a.X == x1 && a.Y == y1 && b.X == x2 && b.Y == y2) || (a.X == x2 && a.Y == y2 && b.X == x1 && b.Y == y1))
            return k;
    }
    ADD_FAILURE() << "no side " << x1 << "," << y1 << " - " << x2 << "," << y2;
    return -1;
}

using Residui = std::vector<std::array<float, 5>>;

Residui DiOgniNodo(const Modello& m) {
    Residui r;
    for (int i = 0; i < m.Analisi.NumNodi; ++i) {
        const Nodo& q = m.Analisi.Nodi[static_cast<size_t>(i)];
        r.push_back({q.ResSup1, q.ResSup2, q.ResInf1, q.ResInf2, q.ResTaglio});
    }
    return r;
}

// The six sides of the sample's L, each with a curb.
const float LatiL[6][4] = {{0, 0, 0, 900},     {0, 900, 900, 900},   {900, 900, 900, 600},
                           {900, 600, 1200, 600}, {1200, 600, 1200, 0}, {1200, 0, 0, 0}};

}  // namespace

// Curbs with 0, 1, 2, 3, 4 and 56 legs on every side of the sample: the residuals are those of
// the legs the report counts (two up to two, four beyond), and those of a sum made here over the
// report's rows, each curb's steel from its row's bars and its strip's width.
TEST_F(EseguiProva, ResiduiDeiCordoliComeIlComputo) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    for (const auto& l : LatiL) NuovoCordolo(M, Lato(M, l[0], l[1], l[2], l[3]));
    ASSERT_EQ(M.Zone.UltimaZona, 5);
    Modello senza = M;
    senza.Zone = ZoneArmatura{};
    DetraiArmatureNodi(-1, senza);
    const Residui base = DiOgniNodo(senza);

    auto conBracci = [&](int bracci) {
        Modello m = M;
        for (Zona& z : m.Zone.Zone) z.NumBracci = bracci;
        DetraiArmatureNodi(-1, m);
        return m;
    };
    const Residui due = DiOgniNodo(conBracci(2)), quattro = DiOgniNodo(conBracci(4));
    ASSERT_NE(due, base) << "the curbs reinforce the nodes along the edges";
    ASSERT_NE(due, quattro);
    for (int bracci : {0, 1, 2, 3, 4, 56}) {
        SCOPED_TRACE(bracci);
        const Modello m = conBracci(bracci);
        EXPECT_EQ(DiOgniNodo(m), bracci > 2 ? quattro : due);

        // The same sum, from the report: each row's curb with the legs of its bars (2+2 or
        // 4+4), its strip's width measured here, in the order of the rows.
        Residui attesi = base;
        const auto righe = RigheCorrenti(m);
        ASSERT_EQ(righe.size(), 6u);
        const DatiProgetto& p = m.Progetto;
        for (const RigaCorrenti& r : righe) {
            const Zona& z = m.Zone.Zone[static_cast<size_t>(r.Zona)];
            const std::vector<Punto>& V = m.Zone.VerticiZone[static_cast<size_t>(r.Zona)];
            const double ex = V[3].X - V[0].X, ey = V[3].Y - V[0].Y;
            const double larghezza =
                std::fabs(ex * (V[1].Y - V[0].Y) - ey * (V[1].X - V[0].X)) / std::hypot(ex, ey);
            EXPECT_NEAR(larghezza, 30, 1e-3);
            const double bracci = r.NumFerri / 2;
            const double t = AreaBarra(z.Diametro) * bracci * 100 / z.Passo * 100 / (larghezza + z.Copriferro);
            const double a = AreaBarra(r.Diametro) * 100 / (larghezza / (bracci - 1));
            const double a1 = std::fabs(a * std::cos(z.Angolo - p.AngoloDir1));
            const double a2 = std::fabs(a * std::cos(z.Angolo - (p.AngoloDir1 + p.AngoloDir2)));
            for (int i = 0; i < m.Analisi.NumNodi; ++i) {
                const Nodo& q = m.Analisi.Nodi[static_cast<size_t>(i)];
                if (!NodoInZona(m, r.Zona, q.X, q.Y)) continue;
                auto& e = attesi[static_cast<size_t>(i)];
                e[0] = static_cast<float>(e[0] - a1), e[1] = static_cast<float>(e[1] - a2);
                e[2] = static_cast<float>(e[2] - a1), e[3] = static_cast<float>(e[3] - a2);
                e[4] = static_cast<float>(e[4] - t);
            }
        }
        const Residui fatti = DiOgniNodo(m);
        for (size_t i = 0; i < fatti.size(); ++i)
            for (size_t v = 0; v < 5; ++v) ASSERT_NEAR(fatti[i][v], attesi[i][v], 1e-3) << "node " << i << " " << v;
    }
}

// A face zone, a stud zone and a curb on the right wing, then the slab's outline brought in to
// x = 1000 under them (as a slab file exported again smaller gives it): nothing of them is on
// the slab, and the residuals are those of the slab without them, though the nodes of the wing
// are still there.
TEST_F(EseguiProva, ZonaFuoriDallaSolettaNonRinforzaNodi) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovoCordolo(M, Lato(M, 0, 0, 0, 900));
    NuovaZona(M, 0, 0, 200, 200, 500, 500, 12, 20);
    NuovaZona(M, 0, 1, 1050, 100, 1150, 300, 14, 15);
    NuovaZona(M, 3, 0, 1050, 350, 1150, 500, 12, 20, 20);
    NuovoCordolo(M, Lato(M, 1200, 600, 1200, 0));
    ASSERT_EQ(M.Zone.UltimaZona, 4);
    // The three on the wing, last first.
    std::vector<int> ala;
    for (int z = M.Zone.UltimaZona; z >= 0; --z)
        if (M.Zone.Zone[static_cast<size_t>(z)].XMin > 1000) ala.push_back(z);
    ASSERT_EQ(ala.size(), 3u);
    for (int z : ala) {
        if (M.Zone.Zone[static_cast<size_t>(z)].Tipo != 0) continue;
        int nodi = 0;
        for (int i = 0; i < M.Analisi.NumNodi; ++i)
            nodi += NodoInZona(M, z, M.Analisi.Nodi[static_cast<size_t>(i)].X, M.Analisi.Nodi[static_cast<size_t>(i)].Y);
        ASSERT_GT(nodi, 0) << "the face zone's quadrilateral holds nodes";
    }

    // The residuals with them, as the window shows them before the outline changes: the zones are
    // laid on the slab as it was.
    DetraiArmatureNodi(-1, M);
    for (Punto& q : M.Soletta.Contorno)
        if (q.X == 1200) q.X = 1000;
    ContornoCambiato(M.Soletta);
    CalcolaContornoArmatura(M);
    Modello senza = M;
    for (int z : ala) ASSERT_TRUE(CancellaZona(senza.Zone, z));
    DetraiArmatureNodi(-1, M);
    DetraiArmatureNodi(-1, senza);
    EXPECT_EQ(DiOgniNodo(M), DiOgniNodo(senza));
    // Nor is it charged: the same weight of steel (the positions of the report are numbered
    // otherwise).
    CalcolaArmature(M);
    CalcolaArmature(senza);
    auto peso = [](Modello& m) {
        const std::string d = DocumentoComputo(m);
        const size_t i = d.find("Peso totale dei ferri");
        return i == std::string::npos ? d : d.substr(i, d.find("\\par", i) - i);
    };
    EXPECT_EQ(peso(M), peso(senza));
}

// A reinforcement file whose curb says it is 10,000,000 cm, 2,400 cm or as wide as the dialog
// lets a curb be on this slab, on its 30 cm strip: charged on its strip as the 30 cm curb is,
// the residuals those of the 30 cm curb, and the load names the width.
TEST_F(EseguiProva, LarghezzaDelCordoloDallaStriscia) {
    PannelloRegistrato griglia;
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovoCordolo(M, Lato(M, 1200, 0, 0, 0));
    NuovoCordolo(M, Lato(M, 0, 0, 0, 900));
    CalcolaArmature(M);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(a), M));
    p.Msg.Visti.clear();
    ASSERT_EQ(CaricaProgetto(a), 0);
    EXPECT_TRUE(p.Msg.Visti.empty());
    const std::string computo = DocumentoComputo(M);
    const Residui residui = DiOgniNodo(M);
    ASSERT_NE(computo.find("Cordoli, staffe"), std::string::npos);

    const float massima = LarghezzaMassimaCordolo(M.Soletta);
    ASSERT_GT(massima, 1000);
    const Modello trenta = M;
    // The curb along the left side, x = 0.
    const int sinistro = M.Zone.Zone[0].XMin < 10 && M.Zone.Zone[0].YMax > 800 ? 0 : 1;
    for (float larghezza : {1.0e7f, 2400.0f, massima}) {
        SCOPED_TRACE(larghezza);
        Modello m = trenta;
        m.Zone.Zone[static_cast<size_t>(sinistro)].Passo2 = larghezza;
        ASSERT_TRUE(ScriviArmature(NomeFileArmature(a), m));
        p.Msg.Visti.clear();
        ASSERT_EQ(CaricaProgetto(a), 0);
        EXPECT_EQ(M.Zone.Zone[static_cast<size_t>(sinistro)].Passo2, larghezza) << "the file's width is kept as read";
        EXPECT_EQ(PrimaDifferenza(DocumentoComputo(M), computo), "");
        EXPECT_EQ(DiOgniNodo(M), residui);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        EXPECT_NE(p.Msg.Visti[0].Testo.find("- cordoli di larghezza diversa dalla loro striscia (staffe computate "
                                            "sulla striscia): pos. " + std::to_string(sinistro + 1) + " (larghezza " +
                                            FormatNumVar(larghezza, 1) + " cm, striscia 30 cm)"),
                  std::string::npos)
            << p.Msg.Visti[0].Testo;

        // Its dialog, opened by a double click on its mark, shows the width it is charged with;
        // Ok with nothing changed stores nothing, Ok with a field changed stores the width shown.
        const Zona& z = M.Zone.Zone[static_cast<size_t>(sinistro)];
        Vista.CodiceVista = 6, Vista.TipoZonaAttivo = 0, Vista.DirezioneAttiva = 0;
        Vista.XClic = XSchermo(z.XMarca), Vista.YClic = YSchermo(z.YMarca);
        float nelDialogo = 0;
        std::string passo;
        p.Finestra.CopioneCordoli = [&] {
            nelDialogo = Edit.ZonaCorrente.Passo2;
            DialogoCordoli d(griglia);
            d.Apri();
            if (!passo.empty()) griglia.Modifica(IdCordPasso, passo);
            d.Ok();
        };
        Picture1_DblClick();
        EXPECT_EQ(nelDialogo, 30);
        EXPECT_EQ(M.Zone.Zone[static_cast<size_t>(sinistro)].Passo2, larghezza);
        EXPECT_EQ(PrimaDifferenza(DocumentoComputo(M), computo), "");
        passo = "25";
        Picture1_DblClick();
        EXPECT_EQ(M.Zone.Zone[static_cast<size_t>(sinistro)].Passo2, 30);
    }
}

// A curb as wide as the dialog lets it be, wider than the slab is deep: its stirrups span the
// slab, not the strip beyond it, and the load names the width it is charged with.
TEST_F(EseguiProva, CordoloPiuLargoDellaSoletta) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    EditZone e;
    Zona& z = e.ZonaCorrente;
    z.Tipo = 2, z.LatoCordolo = Lato(M, 0, 0, 0, 900), z.PoligonoCordolo = -1;
    z.Diametro = 8, z.Diametro2 = 14, z.Passo = 20, z.Copriferro = 6, z.NumBracci = 2;
    z.Passo2 = LarghezzaMassimaCordolo(M.Soletta);
    ASSERT_TRUE(CalcParalle(M, e));
    e.ZonaSelezionata = 0;
    e.MantieniRiferimento = -1;
    ASSERT_TRUE(MemorizzaZona(M, e));
    // Along the left side the slab reaches x = 1200 (below y = 600): the strip from x = 6.
    const ArmaturaZona arm = ArmaturaDellaZona(M, 0);
    ASSERT_TRUE(arm.Presente);
    EXPECT_TRUE(arm.LarghezzaDiversa);
    EXPECT_FLOAT_EQ(arm.Larghezza, 1194);
    const auto staffe = RigheStaffe(M);
    ASSERT_EQ(staffe.size(), 1u);
    const double altezza = std::floor(M.Progetto.Spessore - 2 * M.Progetto.Copriferro -
                                      (M.Diffusa.DiamDiffInf1 + M.Diffusa.DiamDiffSup1) / 10.0);
    EXPECT_FLOAT_EQ(staffe[0].Lunghezza, static_cast<float>(2 * 1194 + 2 * altezza + 16));
    CalcolaArmature(M);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(a), M));
    p.Msg.Visti.clear();
    ASSERT_EQ(CaricaProgetto(a), 0);
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_NE(p.Msg.Visti[0].Testo.find("pos. 1 (larghezza " + FormatNumVar(z.Passo2, 1) + " cm, striscia 1194 cm)"),
              std::string::npos)
        << p.Msg.Visti[0].Testo;
}
