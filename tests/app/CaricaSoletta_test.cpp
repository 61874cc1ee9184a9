/*
 * Tests for loading a slab project. The sample slab and its archive are copied into a temporary
 * folder, loaded through CaricaSolettaProgetto into the global model M, and then the model, the
 * recorded messages and the test platform's window state are checked. A dump of M taken before a
 * failing load must equal the dump taken after it, which shows that a refused or interrupted load
 * changed nothing. SolettaInline writes small slab files as text, so the single-mesh and coverage
 * rules can be driven node by node. CaricaSoletta loads into a separate model, with an optional
 * window.
 */
#include "app/CaricaSoletta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>

#include "base/Geometria.h"
#include "model/FileArmature.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

// Both folders come from build-time macros, so the tests read the shipped sample and test data in
// place and only ever write copies.
const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";
const std::string Dati = VILMOR_DATI_PROVA;

// overwrite_existing lets a fixture fill the same subfolder again within one test without
// copy_file failing on an existing target.
void Copia(const std::string& da, const std::string& a) { fs::copy_file(da, a, fs::copy_options::overwrite_existing); }

// A small slab with inline results: a 1000 x 1000 outline and one node per requirement set
// (upper 1, upper 2, lower 1, lower 2). Diffuse mesh: upper Ø12/20 both ways, lower Ø12/25
// both ways.
std::string SolettaInline(const std::vector<std::array<float, 4>>& richieste) {
    // Fixed header up to the node count. The diffuse mesh described above is part of it, so every
    // inline slab shares the same mesh and only the node requirements vary.
    std::string s = "4\r\n5\r\n1\r\n0,0\r\n0\r\n0\r\n0\r\n3\r\n20\r\n12\r\n20\r\n12\r\n25\r\n12\r\n25\r\n12\r\n14\r\n0\r\n90\r\n";
    // The node count is taken from the vector, so the record loop below writes exactly that many
    // node blocks.
    s += std::to_string(richieste.size()) + "\r\n";
    int k = 0;
    for (const auto& r : richieste) {
        char riga[200];
        // Each node gets number k+1 and coordinates (50+10k, 50), so ten nodes sit at x = 50..140
        // inside the outline. %.9g prints enough digits for a float to read back unchanged, which
        // matters for the 5e-9 and 0.004 thresholds tested below.
        std::snprintf(riga, sizeof riga, "%d,%d,%d\r\n%.9g,%.9g,%.9g,%.9g\r\n0,0\r\n0,0,0,0\r\n0\r\n", k + 1, 50 + 10 * k, 50,
                      r[0], r[1], r[2], r[3]);
        s += riga;
        ++k;
    }
    // The tail after the nodes carries the four outline corners (0,0), (0,1000), (1000,1000) and
    // (1000,0) and closes the file.
    s += "0\r\n4\r\n0,0\r\n0,1000\r\n1000,1000\r\n1000,0\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n25\r\n\"X.DAT\"\r\n";
    return s;
}

// The fixture holds the test globals, the recording platform and a temporary folder for each test.
struct CaricoProva : ::testing::Test {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp dir;
    void SetUp() override {
        // Resets the global model so that nothing loaded by an earlier test is seen by the next
        // one.
        M = Modello{};
        Piatt.PauseAttive = false;
    }
    // Copies the slab together with ARCHIMPA.AI0 into its own subfolder. Without the archive
    // beside it the load fails with -1, as case C below shows.
    std::string CopiaCampione(const std::string& sotto = "A") {
        fs::create_directories(dir / sotto);
        Copia(Campione + "/SOL1.QVR", dir / (sotto + "/SOL1.QVR"));
        Copia(Campione + "/ARCHIMPA.AI0", dir / (sotto + "/ARCHIMPA.AI0"));
        return dir / (sotto + "/SOL1.QVR");
    }
};

}  // namespace

// A first load of the sample with no earlier project: no messages, error 0, and the counts read
// from the sample.
TEST_F(CaricoProva, CampioneComeUnUtenteNuovo) {
    std::string a = CopiaCampione();
    ASSERT_EQ(CaricaSolettaProgetto(a), 0);
    EXPECT_TRUE(p.Msg.Visti.empty());
    EXPECT_EQ(ErroreOperazione, 0);
    EXPECT_EQ(M.Progetto.PercorsoSoletta, a);
    EXPECT_EQ(M.Progetto.CartellaLavoro, dir / "A");
    EXPECT_EQ(M.Soletta.NumVertContorno, 6);
    EXPECT_EQ(M.Soletta.LimitiContorno, (std::array<float, 4>{0, 0, 1200, 900}));
    EXPECT_EQ(M.Analisi.NumNodi, 157);
    EXPECT_EQ(M.Soletta.NumPilastri, 7);
    EXPECT_FALSE(M.Contorni.ContornoArmatura.empty());
    EXPECT_EQ(M.Diffusa.DiamCavalletti, 12);
    EXPECT_TRUE(p.Finestra.LatiVisibili);
    EXPECT_FALSE(p.Finestra.MagliaUnicaVisibile);
    // Residuals of node 0: requirement less the diffuse mesh (Ø10/20, Ø10/25, Ø12/25, Ø10/20)
    // and less the default chairs Ø12/50/50.
    const Nodo& n = M.Analisi.Nodi[0];
    // 3.9269908 is the area of a Ø10 bar, 0.7853982, times 100/20; 3.1415927 is the same area
    // times 100/25.
    EXPECT_NEAR(n.ResSup1, 2.6 - 3.9269908, 1e-5);
    EXPECT_NEAR(n.ResSup2, 0.65 - 3.1415927, 1e-5);
    // ResInf1 equals minus the Ø12/25 mesh alone, 1.1309734 × 100/25 = 4.5238934, so node 0's
    // requirement for that layer is zero.
    EXPECT_NEAR(n.ResInf1, -4.5238934, 1e-5);
    EXPECT_NEAR(n.ResTaglio, -9.0477868, 1e-5);
}

// Every refused load must leave the project opened from A exactly as it was: its dump, its path
// and the window's side choice.
TEST_F(CaricoProva, UnRifiutoLasciaIlProgettoAperto) {
    std::string a = CopiaCampione();
    ASSERT_EQ(CaricaSolettaProgetto(a), 0);
    const std::string prima = dump::StampaModello(M);
    // A side value the load would not pick itself, so any reset of the window during a failed load
    // shows up.
    p.Finestra.Lato = 7;

    fs::create_directories(dir / "B");
    Copia(Dati + "/soletta/V5.QVR", dir / "B/V5.QVR");
    Copia(Dati + "/soletta/V2.QVR", dir / "B/V2.QVR");
    Copia(Campione + "/ARCHIMPA.AI0", dir / "B/ARCHIMPA.AI0");
    fs::create_directories(dir / "C");
    Copia(Campione + "/SOL1.QVR", dir / "C/SOL1.QVR");  // no archive
    fs::create_directories(dir / "D");
    Copia(Dati + "/datiprogetto/SOLDP.QVR", dir / "D/SOLDP.QVR");  // no design-data file
    Copia(Dati + "/datiprogetto/ARCHIMPA.AI0", dir / "D/ARCHIMPA.AI0");
    fs::create_directories(dir / "E");
    Copia(Dati + "/datiprogetto/SOLDP.QVR", dir / "E/SOLDP.QVR");
    Copia(Dati + "/datiprogetto/ARCHIMPA.AI0", dir / "E/ARCHIMPA.AI0");
    std::string dat = LeggiTutto(Dati + "/datiprogetto/SOLDP.DAT");
    // Keeping only the first two thirds of the design-data file makes it unreadable while it still
    // exists.
    ScriviTutto(dir / "E/SOLDP.DAT", dat.substr(0, dat.size() * 2 / 3));
    // A thickness of 0; an archive announcing more types than its text can hold.
    CopiaCampione("F");
    std::string sol = LeggiTutto(Campione + "/SOL1.QVR");
    // rfind takes the last occurrence, and 6 is the length of the searched text, so only that one
    // line is replaced.
    sol.replace(sol.rfind("\r\n25\r\n"), 6, "\r\n0\r\n");
    ScriviTutto(dir / "F/SOL1.QVR", sol);
    CopiaCampione("G");
    ScriviTutto(dir / "G/ARCHIMPA.AI0", "ARCHIVIO5\r\nTipi pilastri\r\n1000\r\n" + std::string(2500, ' '));

    struct {
        std::string percorso;
        int stato;
        std::string messaggio;
    } casi[] = {
        {dir / "B/V5.QVR", 1, "Versione del file non compatibile."},
        {dir / "B/V2.QVR", 1, "File non compatibile con l'attuale versione"},
        {dir / "C/SOL1.QVR", -1, "ARCHIMPA.AI0"},
        {dir / "D/SOLDP.QVR", 1, "File dati di progetto armature:\n" + (dir / "D/SOLDP.DAT") + "\nnon trovato."},
        {dir / "E/SOLDP.QVR", 1, "File non leggibile:"},
        {dir / "F/SOL1.QVR", 1, "File non leggibile:\n" + (dir / "F/SOL1.QVR") + "\nValore fuori intervallo (riga "},
        {dir / "G/SOL1.QVR", -1, "File non leggibile:\n" + (dir / "G/ARCHIMPA.AI0") + "\nConteggio non valido (riga 3)."},
        {dir / "nessuno/X.QVR", 1, "File della soletta:\n" + (dir / "nessuno/X.QVR") + "\nnon trovato."},
        {dir / "A/SOL1.QVR/X.QVR", -1, "Drive o percorso non trovato."},
        {"anonimo", 0, ""},
        {"", 0, ""},
    };
    // Cases with status 0 and an empty message are paths that load nothing and say nothing. They
    // still must not touch the open project.
    for (const auto& c : casi) {
        p.Msg.Visti.clear();
        // The returned status and ErroreOperazione must agree for every case, whether it fails or
        // is ignored.
        EXPECT_EQ(CaricaSolettaProgetto(c.percorso), c.stato) << c.percorso;
        EXPECT_EQ(ErroreOperazione, c.stato) << c.percorso;
        if (c.messaggio.empty()) {
            EXPECT_TRUE(p.Msg.Visti.empty()) << c.percorso;
        } else {
            ASSERT_EQ(p.Msg.Visti.size(), 1u) << c.percorso;
            // Matched as a substring, since some messages go on with line numbers or other details
            // after the checked part.
            EXPECT_NE(p.Msg.Visti[0].Testo.find(c.messaggio), std::string::npos) << p.Msg.Visti[0].Testo;
            EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        }
        EXPECT_EQ(dump::StampaModello(M), prima) << c.percorso;
        EXPECT_EQ(M.Progetto.PercorsoSoletta, a);
        EXPECT_EQ(p.Finestra.Lato, 7) << "the side choice stays";
    }
}

// Memory that runs out after the readers, as the punching outlines, the reinforcement and the
// figures derived from them are made: the load ends with its message, and the project open
// before stays as it was, with the window's side choice.
TEST_F(CaricoProva, MemoriaEsauritaDopoILettori) {
    // A project is opened first, so the test can show that the failed load of B leaves A in place.
    const std::string a = CopiaCampione();
    ASSERT_EQ(CaricaSolettaProgetto(a), 0);
    const std::string prima = dump::StampaModello(M);
    p.Finestra.Lato = 7;
    const std::string b = CopiaCampione("B");
    for (const std::string passo : {"letti", "derivati"}) {
        SCOPED_TRACE(passo);
        p.Msg.Visti.clear();
        // The hook is called with the name of each load step; throwing bad_alloc at the chosen one
        // stands for memory running out there. passo is captured by value because the loop
        // variable changes.
        Piatt.PassoCaricamentoProva = [passo](const std::string& q) {
            if (q == passo) throw std::bad_alloc();
        };
        int stato = 0;
        // The load must catch the bad_alloc itself and report it as status 1 with one message.
        EXPECT_NO_THROW(stato = CaricaSolettaProgetto(b));
        // The hook is cleared before any ASSERT can return early, so it cannot fire in later
        // loads.
        Piatt.PassoCaricamentoProva = nullptr;
        EXPECT_EQ(stato, 1);
        EXPECT_EQ(ErroreOperazione, 1);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, "Memoria insufficiente per aprire la soletta:\n" + b);
        EXPECT_EQ(dump::StampaModello(M), prima);
        EXPECT_EQ(M.Progetto.PercorsoSoletta, a);
        EXPECT_EQ(p.Finestra.Lato, 7);
    }
    // The same folder loads once no step throws, so the failures came from the hook alone.
    EXPECT_EQ(CaricaSolettaProgetto(b), 0) << "with the memory back it loads";
}

// A reinforcement file whose outline has two vertices is reported as not read: the slab keeps
// its own outline and a save asks before replacing the file.
TEST_F(CaricoProva, ContornoDiDueVerticiNelFileDelleArmature) {
    std::string a = CopiaCampione();
    std::string qv0 = LeggiTutto(Dati + "/dump/SOL1.QV0");
    // The last " 6 " line is the outline count. Everything from it onward is replaced with a count
    // of 2 and a few coordinate lines.
    const size_t k = qv0.rfind("\r\n 6 \r\n");
    ASSERT_NE(k, std::string::npos);
    qv0 = qv0.substr(0, k) + "\r\n 2 \r\n0.0 0.0\r\n0.0 900.0\r\n0.0 0.0\r\n";
    ScriviTutto(dir / "A/SOL1.QV0", qv0);
    // The load still succeeds, with one message about the reinforcement file.
    ASSERT_EQ(CaricaSolettaProgetto(a), 0);
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_NE(p.Msg.Visti[0].Testo.find("File non leggibile:\n" + (dir / "A/SOL1.QV0") + "\nConteggio non valido (riga "),
              std::string::npos)
        << p.Msg.Visti[0].Testo;
    EXPECT_EQ(M.Soletta.NumVertContorno, 6);
    EXPECT_EQ(M.Zone.UltimaZona, -1);
    // The unread file's path is kept, and its bytes on disk stay as written (checked below).
    EXPECT_EQ(M.Progetto.FileArmatureNonLetto, dir / "A/SOL1.QV0");
    EXPECT_EQ(LeggiTutto(dir / "A/SOL1.QV0"), qv0);
}

TEST_F(CaricoProva, FileDellaSuaCartellaInQualsiasiMaiuscola) {
    CopiaCampione();
    // A different earlier path, so the check on CartellaLavoro shows the working folder comes from
    // the newly loaded slab.
    M.Progetto.PercorsoSoletta = dir / "A/SOL1.QVR";
    fs::create_directories(dir / "altra");
    Copia(Dati + "/datiprogetto/SOLDP.QVR", dir / "altra/soldp.qvr");
    Copia(Dati + "/datiprogetto/ARCHIMPA.AI0", dir / "altra/archimpa.ai0");
    Copia(Dati + "/datiprogetto/SOLDP.DAT", dir / "altra/SolDp.dat");
    ASSERT_EQ(CaricaSolettaProgetto(dir / "altra/soldp.qvr"), 0);
    EXPECT_GT(M.Analisi.NumNodi, 0);
    EXPECT_GT(M.Analisi.NumPunzonamenti, 0);
    EXPECT_EQ(M.Progetto.CartellaLavoro, dir / "altra");
}

TEST_F(CaricoProva, NessunaEreditaDallaSolettaPrecedente) {
    fs::create_directories(dir / "D");
    Copia(Dati + "/datiprogetto/SOLDP.QVR", dir / "D/SOLDP.QVR");
    Copia(Dati + "/datiprogetto/ARCHIMPA.AI0", dir / "D/ARCHIMPA.AI0");
    Copia(Dati + "/datiprogetto/SOLDP.DAT", dir / "D/SOLDP.DAT");
    ASSERT_EQ(CaricaSolettaProgetto(dir / "D/SOLDP.QVR"), 0);
    ASSERT_GT(M.Analisi.NumPunzonamenti, 0);

    // Results flag -1: no results at all.
    std::string g = LeggiTutto(Dati + "/soletta/GEOMETRIA_V4.QVR");
    auto a = g.find("\r\n", g.find("\r\n") + 2);  // end of line 2
    auto b = g.find("\r\n", a + 2);
    g.replace(a + 2, b - a - 2, "-1");
    fs::create_directories(dir / "G");
    ScriviTutto(dir / "G/G.QVR", g);
    Copia(Campione + "/ARCHIMPA.AI0", dir / "G/ARCHIMPA.AI0");
    p.Msg.Visti.clear();
    ASSERT_EQ(CaricaSolettaProgetto(dir / "G/G.QVR"), 0);
    EXPECT_EQ(M.Analisi.NumNodi, 0);
    EXPECT_EQ(M.Analisi.NumElementi, 0);
    EXPECT_EQ(M.Analisi.NumPunzonamenti, 0);
    EXPECT_EQ(M.Progetto.MagliaUnica, 0);
    EXPECT_TRUE(p.Msg.Visti.empty());

    // A slab with punching records is loaded again first, so the inline slab that follows must
    // clear them rather than inherit them.
    ASSERT_EQ(CaricaSolettaProgetto(dir / "D/SOLDP.QVR"), 0);
    std::string s = CopiaCampione();
    ASSERT_EQ(CaricaSolettaProgetto(s), 0);
    EXPECT_EQ(M.Analisi.NumPunzonamenti, 0) << "an inline slab has no punching records";
    ASSERT_EQ(M.Soletta.NumPali, 1);
    Copia(Dati + "/soletta/GEOMETRIA_V3.QVR", dir / "G/V3.QVR");
    // The version-3 geometry file must bring NumPali back to 0 after the inline slab's one.
    ASSERT_EQ(CaricaSolettaProgetto(dir / "G/V3.QVR"), 0);
    EXPECT_EQ(M.Soletta.NumPali, 0);
}

TEST_F(CaricoProva, MagliaUnicaECopertura) {
    // Per-metre areas of Ø12 at 20 and at 25, matching the upper and lower diffuse mesh of
    // SolettaInline.
    const float P1 = AreaBarra(12) * 100 / 20, P2 = AreaBarra(12) * 100 / 25;
    // Messages and window are reset before every load, so each check sees only that load's
    // effects.
    auto carica = [&](const std::vector<std::array<float, 4>>& r) {
        ScriviTutto(dir / "S.QVR", SolettaInline(r));
        Copia(Campione + "/ARCHIMPA.AI0", dir / "ARCHIMPA.AI0");
        p.Msg.Visti.clear();
        p.Finestra = FinestraRegistrata{};
        return CaricaSolettaProgetto(dir / "S.QVR");
    };
    const std::string consiglio = "Si consiglia la riprogettazione dell'armatura diffusa.";

    // Single mesh: node 0 upper requirements 0 and 5e-9; not with 1e-5.
    std::vector<std::array<float, 4>> r(10, std::array<float, 4>{1, 1, 1, 1});
    r[0] = {0, 5e-9f, 1, 1};
    ASSERT_EQ(carica(r), 0);
    EXPECT_EQ(M.Progetto.MagliaUnica, -1);
    EXPECT_EQ(p.Finestra.Lato, 1);
    EXPECT_FALSE(p.Finestra.LatiVisibili);
    EXPECT_TRUE(p.Finestra.MagliaUnicaVisibile);
    r[0] = {0, 1e-5f, 1, 1};
    ASSERT_EQ(carica(r), 0);
    EXPECT_EQ(M.Progetto.MagliaUnica, 0);
    EXPECT_TRUE(p.Finestra.LatiVisibili);
    EXPECT_TRUE(p.Msg.Visti.empty());

    struct {
        int coperti;
        float eccesso;
        bool unica;
        std::string atteso;
    } casi[] = {
        {1, 0, false, "Armatura lato - dir. 1: nodi con armatura ok < 20%\n" + consiglio},
        {2, 0, false, ""},
        {1, 0, true, "Armatura dir. 1: nodi con armatura ok < 20%\n" + consiglio},
    };
    for (const auto& c : casi) {
        std::vector<std::array<float, 4>> q(10, std::array<float, 4>{1, 1, 10, 1});
        // coperti nodes keep a lower-direction-1 requirement of 1, and the rest need 10. With 10
        // nodes, 1 covered is 10%, below 20%, which gives the warning; 2 covered is exactly 20%,
        // which does not.
        for (int i = 0; i < c.coperti; ++i) q[i][2] = 1;
        // Zeroing node 0's upper requirements turns the slab into a single mesh, so the warning
        // drops the side from its text.
        if (c.unica) q[0][0] = q[0][1] = 0;
        ASSERT_EQ(carica(q), 0);
        if (c.atteso.empty()) {
            EXPECT_TRUE(p.Msg.Visti.empty());
        } else {
            ASSERT_EQ(p.Msg.Visti.size(), 1u);
            EXPECT_EQ(p.Msg.Visti[0].Testo, c.atteso);
            EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
        }
    }
    // Excess of 0.004 is covered, 0.006 is not; several layers in table order.
    std::vector<std::array<float, 4>> q(10, std::array<float, 4>{P1 + 0.004f, P1 + 0.006f, P2 + 0.006f, P2 + 0.004f});
    ASSERT_EQ(carica(q), 0);
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, "Armatura lato - dir. 1: nodi con armatura ok < 20%\n"
                                    "Armatura lato + dir. 2: nodi con armatura ok < 20%\n" +
                                        consiglio);
}

// Another slab loaded into its own model leaves the open project and the main window alone;
// the side-choice hooks go to the window the caller names.
TEST_F(CaricoProva, AltroModelloLasciaLaFinestra) {
    ASSERT_EQ(CaricaSolettaProgetto(CopiaCampione()), 0);
    const std::string prima = dump::StampaModello(M);
    std::vector<std::array<float, 4>> r(10, std::array<float, 4>{1, 1, 1, 1});
    r[0] = {0, 0, 1, 1};  // a single-mesh slab
    ScriviTutto(dir / "S.QVR", SolettaInline(r));
    Copia(Campione + "/ARCHIMPA.AI0", dir / "ARCHIMPA.AI0");
    p.Finestra = FinestraRegistrata{};

    Modello altro;
    // With no window given, the main window's side state keeps the value it got from the reset
    // above, and M keeps the project loaded first.
    ASSERT_EQ(CaricaSoletta(dir / "S.QVR", 0, altro, nullptr), 0);
    EXPECT_EQ(altro.Progetto.MagliaUnica, -1);
    EXPECT_EQ(p.Finestra.Lato, -1);
    EXPECT_TRUE(p.Finestra.LatiVisibili);
    EXPECT_FALSE(p.Finestra.MagliaUnicaVisibile);
    EXPECT_EQ(dump::StampaModello(M), prima);

    FinestraRegistrata f;
    // With a window given, the single-mesh side setup goes to that window only.
    ASSERT_EQ(CaricaSoletta(dir / "S.QVR", 0, altro, &f), 0);
    EXPECT_EQ(f.Lato, 1);
    EXPECT_FALSE(f.LatiVisibili);
    EXPECT_TRUE(f.MagliaUnicaVisibile);
    EXPECT_EQ(p.Finestra.Lato, -1);
    EXPECT_EQ(dump::StampaModello(M), prima);
}
