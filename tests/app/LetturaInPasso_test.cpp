// Damaged files, each a small file of its own (tests/data/passo), that the readers took for
// other projects: a stray value on a line put every read after it out of step. Read whole and
// in step, each is refused naming its file and line; the project open before stays, and no file
// on disk is replaced unasked.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/CaricaProgetto.h"
#include "app/ComandiFile.h"
#include "app/Undo.h"
#include "model/FileArmature.h"
#include "model/FileImpostazioni.h"
#include "model/FileRecenti.h"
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

const std::string Dati = VILMOR_DATI_PROVA;
const std::string Passo = Dati + "/passo";
const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";

std::map<std::string, std::string> FileDellaCartella(const std::string& cartella) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        if (e.is_regular_file()) r[e.path().string()] = LeggiTutto(e.path().string());
    return r;
}

// The open project as everything the program shows of it and saves from it.
std::string Progetto() {
    return dump::StampaModello(M) + TestoArmature(M) + M.Progetto.PercorsoSoletta + "|" + M.Progetto.CartellaLavoro;
}

// Copies `file` into `cartella`, each under its own name or the one given after it, with its
// time of last change.
void Copia(const fs::path& cartella, const std::vector<std::pair<std::string, std::string>>& file) {
    fs::create_directories(cartella);
    for (const auto& [da, nome] : file) {
        const fs::path a = cartella / (nome.empty() ? fs::path(da).filename().string() : nome);
        fs::copy_file(da, a);
        // A slab copied twice keeps one time stamp, which the reinforcement file records.
        fs::last_write_time(a, fs::last_write_time(da));
    }
}

struct LetturaInPasso : BancoProgetto {};

}  // namespace

// Reinforcement files the program saved for the sample slab, each with a stray run of values:
// read out of step they were another project (2 dimensions of 19 and an outline of 15
// vertices; 1 mm bars at 1 cm, no zone of the file's). Refused, the slab opens without them, and
// the save asks before replacing them; unanswered it keeps them.
TEST_F(LetturaInPasso, ArmatureRifiutateENonSostituite) {
    struct Caso {
        const char* File;
        int Riga;
        const char* Cosa;
    };
    const Caso casi[] = {
        {"SEZIONE.QV0", 86, "a stray value after the section's direction, before the dimension count"},
        {"TESTATA.QV0", 5, "1,000 values appended to the origin's line"},
        {"CHIUSURA.QV0", 171, "a value after the outline's closing vertex, on the file's last line"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cosa);
        const fs::path cartella = fs::path(dir.Percorso()) / c.File;
        Copia(cartella, {{Campione + "/SOL1.QVR", ""}, {Campione + "/ARCHIMPA.AI0", ""}, {Passo + "/" + c.File, "SOL1.QV0"}});
        const std::string armature = (cartella / "SOL1.QV0").string();
        const std::string danneggiato = LeggiTutto(armature);
        p.Msg.Visti.clear();
        p.Msg.Risposte = {RispostaMsg::Si};  // keep the reinforcement of the copied slab
        ASSERT_EQ(CaricaProgetto((cartella / "SOL1.QVR").string()), 0);
        std::vector<std::string> avvisi;
        for (const auto& v : p.Msg.Visti)
            if (v.Testo.find("precedente armatura") == std::string::npos) avvisi.push_back(v.Testo);
        ASSERT_EQ(avvisi.size(), 1u);
        EXPECT_EQ(avvisi[0], "File non leggibile:\n" + armature + "\nValori in eccesso sulla riga (riga " +
                                 std::to_string(c.Riga) + ").");
        EXPECT_EQ(M.Zone.UltimaZona, -1);
        EXPECT_EQ(M.SezQuote.UltimaSezione, -1);
        EXPECT_EQ(M.SezQuote.UltimaQuota, -1);
        EXPECT_EQ(M.Soletta.NumVertContorno, 6) << "the slab file's outline";
        EXPECT_EQ(M.Diffusa.DiamDiffSup1, 10) << "the slab file's mesh";

        // The save asks; "No" (as no answer) keeps every file as it was.
        const auto file = FileDellaCartella(cartella.string());
        p.Msg.Visti.clear();
        p.Msg.Risposte = {RispostaMsg::No};
        EXPECT_FALSE(SalvaArmature(M.Progetto.PercorsoSoletta, M));
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_NE(p.Msg.Visti[0].Testo.find("non \xC3\xA8 stato letto all'apertura della soletta"), std::string::npos)
            << p.Msg.Visti[0].Testo;
        EXPECT_EQ(LeggiTutto(armature), danneggiato);
        EXPECT_EQ(FileDellaCartella(cartella.string()), file);
    }
}

// A slab file with a stray value after a column's centre: read value by value, as the analysis
// program's files are, it is out of step from there on, and is refused where that shows (a
// column of 20 vertices in what is left of the file), naming the file and its line. The project
// open before stays, as for every file refused.
TEST_F(LetturaInPasso, CaricamentoRifiutato) {
    struct Caso {
        std::vector<std::pair<std::string, std::string>> File;  // the folder: source, name there
        const char* Soletta;
        const char* Rifiutato;  // the file named
        const char* Causa;
        int Riga;
    };
    const std::string valori = Dati + "/valori";
    const Caso casi[] = {
        {{{Passo + "/CENTRO.QVR", "BASE.QVR"}, {valori + "/ARCHIMPA.AI0", ""}}, "BASE.QVR", "BASE.QVR",
         "Conteggio non valido", 14},
    };
    // The project open before: the sample with its reinforcement.
    const fs::path aperto = fs::path(dir.Percorso()) / "aperto";
    Copia(aperto, {{Campione + "/SOL1.QVR", ""}, {Campione + "/ARCHIMPA.AI0", ""}, {Dati + "/dump/SOL1.QV0", ""}});
    p.Msg.Risposte = {RispostaMsg::Si};
    ASSERT_EQ(CaricaProgetto((aperto / "SOL1.QVR").string()), 0);
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    const std::string progetto = Progetto();
    for (size_t k = 0; k < std::size(casi); ++k) {
        const Caso& c = casi[k];
        SCOPED_TRACE(c.Rifiutato + std::string(" ") + std::to_string(c.Riga));
        const fs::path cartella = fs::path(dir.Percorso()) / std::to_string(k);
        Copia(cartella, c.File);
        const auto file = FileDellaCartella(dir.Percorso());
        p.Msg.Visti.clear();
        EXPECT_NE(CaricaProgetto((cartella / c.Soletta).string()), 0);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, "File non leggibile:\n" + (cartella / c.Rifiutato).string() + "\n" + c.Causa +
                                            " (riga " + std::to_string(c.Riga) + ").");
        EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        EXPECT_EQ(Progetto(), progetto);
        EXPECT_EQ(FileDellaCartella(dir.Percorso()), file);
    }
}

// Settings files with a run of 10 or 300 stray values on the line of the design's diameters
// (read out of step the mesh was designed at 1 cm), or a value after the version. Refused with
// one message naming the file and its line, every setting is its default.
TEST_F(LetturaInPasso, ImpostazioniPredefinite) {
    ASSERT_TRUE(SalvaIni());
    const std::string predefinite = LeggiTutto(FileImpostazioni());
    const std::pair<const char*, int> casi[] = {{"VILMOR10.ini", 86}, {"VILMOR300.ini", 86}, {"VERSIONE.ini", 1}};
    for (const auto& [nome, riga] : casi) {
        SCOPED_TRACE(nome);
        fs::copy_file(Passo + "/" + nome, FileImpostazioni(), fs::copy_options::overwrite_existing);
        p.Msg.Visti.clear();
        EXPECT_FALSE(LeggiIni());
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, "File non leggibile:\n" + FileImpostazioni() +
                                            "\nValori in eccesso sulla riga (riga " + std::to_string(riga) + ").");
        ASSERT_TRUE(SalvaIni());
        EXPECT_EQ(LeggiTutto(FileImpostazioni()), predefinite);
    }
}

// What the analysis program's format allows is no fault of its files: a design-data file with a
// seventh value on its line of six diameters, or a corner whose values run on to the next line,
// loads as the file without them, the seventh diameter named in a notice after the load (a value
// written twice there would have shifted those after it); an archive with a table after its last
// loads, that table named in a notice after the load.
TEST_F(LetturaInPasso, FileDellAnalisiLettiComeIlFormatoLiDescrive) {
    const std::string datiProgetto = Dati + "/datiprogetto";
    const fs::path cartella = fs::path(dir.Percorso()) / "progetto";
    auto apri = [&](const std::string& dati, const std::string& archivio) {
        fs::remove_all(cartella);
        Copia(cartella, {{datiProgetto + "/SOLDP.QVR", ""}, {dati, "SOLDP.DAT"}, {archivio, "ARCHIMPA.AI0"}});
        p.Msg.Visti.clear();
        std::string r = std::to_string(CaricaProgetto((cartella / "SOLDP.QVR").string())) + "\n";
        for (const auto& v : p.Msg.Visti) r += v.Testo + "\n";
        return r + Progetto();
    };
    const std::string atteso = apri(datiProgetto + "/SOLDP.DAT", datiProgetto + "/ARCHIMPA.AI0");
    ASSERT_EQ(atteso.rfind("0\n", 0), 0u) << atteso.substr(0, 300);
    EXPECT_TRUE(apri(Passo + "/DIAMETRI.DAT", datiProgetto + "/ARCHIMPA.AI0") ==
                "0\nValori oltre il record dell'intestazione non letti:\n" + (cartella / "SOLDP.DAT").string() +
                    " (riga 14)\n" + atteso.substr(2));
    EXPECT_TRUE(apri(Passo + "/ANGOLO.DAT", datiProgetto + "/ARCHIMPA.AI0") == atteso);
    EXPECT_TRUE(apri(datiProgetto + "/SOLDP.DAT", Passo + "/CODA.AI0") ==
                "0\nIl testo che segue la fine dei dati non \xC3\xA8 stato letto:\n" +
                    (cartella / "ARCHIMPA.AI0").string() + " (riga 27)\n" + atteso.substr(2));
}

// Slab files with a stray value that reads, value by value, as a record the format allows: after
// the last outline vertex, an empty opening (the slab loads with it, which changes nothing
// drawn); after the thickness, the name of the design-data file, the name after it left unread
// and named after the load.
TEST_F(LetturaInPasso, SolettaConUnValoreInPiu) {
    const fs::path cartella = fs::path(dir.Percorso()) / "soletta";
    Copia(cartella, {{Dati + "/valori/ARCHIMPA.AI0", ""}});
    for (const char* nome : {"CONTORNO.QVR", "SPESSORE.QVR"}) {
        SCOPED_TRACE(nome);
        fs::copy_file(Passo + "/" + nome, cartella / "BASE.QVR", fs::copy_options::overwrite_existing);
        p.Msg.Visti.clear();
        ASSERT_EQ(CaricaProgetto((cartella / "BASE.QVR").string()), 0);
        std::vector<std::string> visti;
        for (const auto& v : p.Msg.Visti) visti.push_back(v.Testo);
        if (std::string(nome) == "CONTORNO.QVR") {
            EXPECT_TRUE(visti.empty());
            ASSERT_EQ(M.Soletta.NumFori, 1);
            EXPECT_EQ(M.Soletta.NumVertForo[0], 0);
        } else {
            EXPECT_EQ(visti, std::vector<std::string>{"Il testo che segue la fine dei dati non \xC3\xA8 stato letto:\n" +
                                                      (cartella / "BASE.QVR").string() + " (riga 20)"});
            EXPECT_EQ(M.Soletta.NumFori, 0);
            EXPECT_EQ(M.Progetto.Spessore, 25.0f);
        }
        EXPECT_EQ(M.Soletta.NumPilastri, 1);
    }
}

// One 0x1A at the very end of the program's own files, as old DOS editors leave it, is nothing:
// the reinforcement file, the settings and the recent-files list read as they do without it.
TEST_F(LetturaInPasso, FineDosNeiFileDelProgramma) {
    const fs::path cartella = fs::path(dir.Percorso()) / "dos";
    const std::string armature = LeggiTutto(Dati + "/dump/SOL1.QV0");
    std::vector<std::string> progetti;
    for (const std::string& coda : {std::string(), std::string("\x1A")}) {
        fs::remove_all(cartella);
        Copia(cartella, {{Campione + "/SOL1.QVR", ""}, {Campione + "/ARCHIMPA.AI0", ""}});
        ScriviTutto(cartella / "SOL1.QV0", armature + coda);
        p.Msg.Visti.clear();
        p.Msg.Risposte = {RispostaMsg::Si};  // keep the reinforcement of the copied slab
        ASSERT_EQ(CaricaProgetto((cartella / "SOL1.QVR").string()), 0);
        EXPECT_EQ(M.Zone.UltimaZona, 0) << "the file's zone";
        EXPECT_TRUE(M.Progetto.FileArmatureNonLetto.empty());
        progetti.push_back(Progetto());
    }
    EXPECT_TRUE(progetti[0] == progetti[1]);

    Imp.DiamPioli = 14;
    ASSERT_TRUE(SalvaIni());
    ScriviTutto(FileImpostazioni(), LeggiTutto(FileImpostazioni()) + "\x1A");
    ImpostaDefault();
    p.Msg.Visti.clear();
    EXPECT_TRUE(LeggiIni());
    EXPECT_EQ(Imp.DiamPioli, 14);

    ScriviTutto(FileRecenti(), "1\r\n\"/lavori/SOL1.QVR\"\r\n\x1A");
    Recenti = ListaRecenti{};
    LeggiMEM();
    EXPECT_EQ(Recenti.NumRecenti, 1);
    EXPECT_EQ(Recenti.ElencoRecenti[0], "/lavori/SOL1.QVR");
    EXPECT_TRUE(p.Msg.Visti.empty());
}
