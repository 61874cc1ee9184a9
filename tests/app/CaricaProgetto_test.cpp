/*
 * Loads a sample project and checks what is drawn while it waits, the window title, the recent
 * list and the view state. It then loads two projects from another folder that must fail, and
 * checks that the project already open keeps its model, title, path, recent entry and undo. Only
 * the settings are read again from the file. A final save writes only into the open project's
 * folder.
 */
#include "app/CaricaProgetto.h"
#include "app/ComandiFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Undo.h"
#include "model/FileArmature.h"
#include "model/FileImpostazioni.h"
#include "model/FileRecenti.h"
#include "model/Impostazioni.h"
#include "model/ModuloDir.h"
#include "model/Resource.h"
#include "BancoProgetto.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

// The sample project folder. Its project and archive files are copied into folder A of the
// temporary folder before each test.
const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";

// Each test starts on the bench with an empty recent list and folder A holding SOL1.QVR beside its
// archive.
struct ProgettoProva : BancoProgetto {
    void SetUp() override {
        BancoProgetto::SetUp();
        Recenti = ListaRecenti{};
        fs::create_directories(dir / "A");
        fs::copy_file(Campione + "/SOL1.QVR", dir / "A/SOL1.QVR");
        fs::copy_file(Campione + "/ARCHIMPA.AI0", dir / "A/ARCHIMPA.AI0");
    }
    // Each recorded video call is its operation name, followed by ":" and its text when it has
    // one, e.g. "TestoRuotato:Attendere prego.".
    std::vector<std::string> Operazioni() const {
        std::vector<std::string> r;
        for (const auto& c : p.Video.Chiamate) r.push_back(c.Op + (c.Testo.empty() ? "" : ":" + c.Testo));
        return r;
    }
};

}  // namespace

TEST_F(ProgettoProva, SuccessoConTestoDiAttesa) {
    // The calls are cleared on each pass, so each background's checks read only that load's calls.
    for (int sfondo : {0, 1}) {
        p.Video.Chiamate.clear();
        Imp.SfondoBianco = sfondo;
        ASSERT_EQ(CaricaProgetto(dir / "A/SOL1.QVR"), 0);
        auto op = Operazioni();
        ASSERT_GE(op.size(), 10u);
        // The first nine calls draw the three waiting lines between two DisegnoPersistente calls,
        // after a clear and the wait pointer.
        std::vector<std::string> inizio(op.begin(), op.begin() + 9);
        EXPECT_EQ(inizio, (std::vector<std::string>{
                              "Pulisci", "PuntatoreAttesa", "DisegnoPersistente", "Pulisci", "ColoreTesto",
                              "TestoRuotato:Caricamento in corso.",
                              "TestoRuotato:Per file di grosse dimensioni, l'operazione potrebbe durare alcuni minuti.",
                              "TestoRuotato:Attendere prego.", "DisegnoPersistente"}));
        // The text colour is white when SfondoBianco is 0, and 0 otherwise.
        EXPECT_EQ(p.Video.Chiamate[4].Num[0], sfondo == 0 ? Rgb(255, 255, 255) : 0);
        EXPECT_EQ(p.Video.Chiamate[5].Num, (std::vector<double>{20, 40, 18, 7, 0}));
        EXPECT_EQ(p.Video.Chiamate[7].Num[1], 100);
        EXPECT_EQ(p.Video.Chiamate[8].Num[0], 0);
        // The tenth call is PuntatoreAttesa again, this time with 0 as its first value.
        EXPECT_EQ(op[9], "PuntatoreAttesa");
        EXPECT_EQ(p.Video.Chiamate[9].Num[0], 0);
    }
    // The same file was loaded twice, yet it appears only once in the recent list.
    EXPECT_EQ(p.Finestra.Titolo, "MERANTO Solette C.A. -  [ SOL1.QVR ]");
    ASSERT_EQ(Recenti.NumRecenti, 1);
    EXPECT_EQ(Recenti.ElencoRecenti[0], dir / "A/SOL1.QVR");
    EXPECT_FALSE(p.Pannello.Voci.empty());
    EXPECT_EQ(Vista.CodiceVista, 0);
    EXPECT_EQ(Vista.PiantaCorrente, 0);
    EXPECT_EQ(Undo.UndoUltimo, 0);
}

TEST_F(ProgettoProva, FallimentoLasciaIlProgettoAperto) {
    ASSERT_EQ(CaricaProgetto(dir / "A/SOL1.QVR"), 0);
    // The settings are saved before the snapshot, so rereading them after a failure gives
    // LungMaxFerri 600 from the file.
    SalvaIni();
    ASSERT_TRUE(SalvaStatoUndo());
    M.Diffusa.PassoDiffSup1 = 30;  // an edit of A that undo can take back
    const std::string prima = dump::StampaModello(M);
    const std::string titolo = p.Finestra.Titolo;
    Imp.LungMaxFerri = 1234;  // changed, not saved
    Vista.VistaScelta = 3;

    fs::create_directories(dir / "B");
    fs::copy_file(std::string(VILMOR_DATI_PROVA) + "/soletta/V5.QVR", dir / "B/V5.QVR");
    fs::copy_file(Campione + "/SOL1.QVR", dir / "B/SOL1.QVR");  // no archive beside it
    // The first load fails on V5.QVR, the second on a SOL1.QVR with no archive beside it.
    // LungMaxFerri is set back to 1234 at the end of each pass, so each pass proves its own
    // reread.
    for (std::string b : {dir / "B/V5.QVR", dir / "B/SOL1.QVR"}) {
        p.Pannello.Voci.clear();
        EXPECT_NE(CaricaProgetto(b), 0);
        EXPECT_EQ(ErroreOperazione, 0);
        EXPECT_EQ(dump::StampaModello(M), prima);
        EXPECT_EQ(p.Finestra.Titolo, titolo);
        EXPECT_EQ(Imp.LungMaxFerri, 600) << "the settings are read again from the file";
        EXPECT_EQ(Vista.VistaScelta, 3) << "the view choices stay";
        EXPECT_EQ(Recenti.NumRecenti, 1);
        EXPECT_EQ(Recenti.ElencoRecenti[0], dir / "A/SOL1.QVR");
        EXPECT_EQ(M.Progetto.PercorsoSoletta, dir / "A/SOL1.QVR");
        Imp.LungMaxFerri = 1234;
    }
    // Undo after both failures still takes PassoDiffSup1 from 30 back to 20, the value in A's
    // snapshot.
    AnnullaOperazione();
    EXPECT_EQ(M.Diffusa.PassoDiffSup1, 20) << "undo still restores A's last change";

    // A save then writes A's files only; B's folder stays as it was.
    const std::string v5 = LeggiTutto(dir / "B/V5.QVR");
    // M's path is still A's, so the save writes into folder A.
    ASSERT_TRUE(SalvaArmature(M.Progetto.PercorsoSoletta, M));
    EXPECT_TRUE(fs::exists(dir / "A/SOL1.QV0"));
    EXPECT_TRUE(fs::exists(dir / "A/set0001.SET"));
    // Folder B holds only its two copied files, and V5.QVR is unchanged.
    int nB = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "B")) ++nB;
    EXPECT_EQ(nB, 2);
    EXPECT_EQ(LeggiTutto(dir / "B/V5.QVR"), v5);
}
