// Numbers no engineer could mean, each in a small file of its own (tests/data/valori): the file
// is refused with its name and line, and the open project and every file stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "app/CaricaProgetto.h"
#include "app/ComandiFile.h"
#include "app/EsportaSoletteDxf.h"
#include "app/Undo.h"
#include "model/FileArmature.h"
#include "model/FileImpostazioni.h"
#include "model/ModuloDir.h"
#include "model/Resource.h"
#include "BancoProgetto.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "support/ValoriFile.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

const std::string Valori = std::string(VILMOR_DATI_PROVA) + "/valori";

std::map<std::string, std::string> FileDellaCartella(const std::string& cartella) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(cartella)) r[e.path().filename().string()] = LeggiTutto(e.path().string());
    return r;
}

// The open project as everything the program shows of it and saves from it.
std::string Progetto() {
    return dump::StampaModello(M) + TestoArmature(M) + M.Progetto.PercorsoSoletta + "|" + M.Progetto.CartellaLavoro;
}

struct ValoriProva : BancoProgetto {
    void SetUp() override {
        BancoProgetto::SetUp();
        for (const auto& e : fs::directory_iterator(Valori)) fs::copy_file(e.path(), dir / e.path().filename().string());
        // The slab copied just now no longer matches the reinforcement's time stamp: keep it.
        p.Msg.Risposte = {RispostaMsg::Si};
        ASSERT_EQ(CaricaProgetto(dir / "BASE.QVR"), 0);
        ASSERT_EQ(M.Zone.UltimaZona, 0);
        ASSERT_EQ(M.Diffusa.DiamCavalletti, 12);
        p.Msg.Visti.clear();
    }
};

}  // namespace

TEST_F(ValoriProva, RifiutatiConFileERiga) {
    struct Caso {
        const char* File;
        int Riga;
        const char* Cosa;
    };
    const Caso casi[] = {
        {"CAVDIAM.QV0", 8, "chair diameter 2147483647 mm"},
        {"CAVPASSO.QV0", 8, "chair step 1e-30 cm"},
        {"ZONADIR.QV0", 20, "zone direction 2147483647"},
        {"ZONAXY.QV0", 10, "zone coordinate 1e38"},
        {"ZONAPASSO.QV0", 17, "zone spacing 0.001 cm"},
        {"ZONAANGOLO.QV0", 23, "zone angle 1e30 rad"},
        {"CONTORNO.QV0", 40, "edited-outline vertex -3.4e38"},
        {"PILASTRO.QVR", 13, "column coordinate 3.4e38"},
    };
    const std::string progetto = Progetto();
    const auto file = FileDellaCartella(dir.Percorso());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cosa);
        p.Msg.Visti.clear();
        const std::string percorso = dir / c.File;
        if (fs::path(percorso).extension() == ".QVR") {
            EXPECT_NE(CaricaProgetto(percorso), 0);
        } else {
            // What the open slab's own load, an undo or an import read with.
            EXPECT_EQ(LeggiArmature(percorso, 1, M), EsitoArmature::Ignorato);
        }
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, "File non leggibile:\n" + percorso + "\nValore fuori intervallo (riga " +
                                            std::to_string(c.Riga) + ").");
        EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        EXPECT_EQ(Progetto(), progetto);
        EXPECT_EQ(FileDellaCartella(dir.Percorso()), file);
    }
}

// The slab with its design-data file, one value changed in a copy of the folder each time.
TEST(ValoriDatiProgetto, RifiutatiConFileERiga) {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp dir;
    AmbienteProva xdg{"XDG_CONFIG_HOME", dir / "config"};
    ImpostaCartelle();
    ImpostaDefault();
    Piatt.PauseAttive = false;
    const std::string campione = std::string(VILMOR_DATI_PROVA) + "/datiprogetto";
    struct Caso {
        const char* File;
        int Riga;
        const char* Vecchio;
        const char* Nuovo;
        const char* Cosa;
    };
    const Caso casi[] = {
        {"SOLDP.DAT", 5, "5, Copriferro", "-1000000, Copriferro", "cover -1000000 cm"},
        {"SOLDP.DAT", 5, "5, Copriferro", "1e30, Copriferro", "cover 1e30 cm"},
        {"SOLDP.DAT", 15, "20,25,25,20", "1e20,25,25,20", "diffuse spacing 1e20 cm"},
        {"SOLDP.DAT", 12, "0, Angolo dir. 1", "1e30, Angolo dir. 1", "direction angle 1e30 degrees"},
        {"SOLDP.DAT", 18, "6,8,0,2 ;", "6,8,0,32768 ;", "punching state beyond 16 bits"},
        {"SOLDP.DAT", 18, "1.5,10.5,1.13,6", "1e38,10.5,1.13,6", "perimeter coefficient 1e38"},
        {"SOLDP.DAT", 18, "1.5,10.5,1.13,6", "1.5,1e38,1.13,6", "total stud area 1e38"},
        {"SOLDP.DAT", 18, "1.5,10.5,1.13,6", "1.5,10.5,-1e38,6", "stud area -1e38"},
        {"SOLDP.DAT", 18, "1.13,6,8,0,2", "1.13,2147483647,8,0,2", "studs per rail beyond 16 bits"},
        {"SOLDP.DAT", 18, "1.13,6,8,0,2", "1.13,6,70000,0,2", "rails beyond 16 bits"},
        {"SOLDP.DAT", 19, "1.3,0.8,2.7", "1.3,1e38,2.7", "requirement 1e38"},
        {"SOLDP.DAT", 19, "0.3,0.2,0,0", "0.3,-100001,0,0", "shear requirement -100001"},
        {"SOLDP.QVR", 25, "350,550\r\n1,0\r\n", "350,550\r\n1,1e30\r\n", "column angle 1e30 degrees"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cosa);
        const fs::path cartella = dir / c.Cosa;
        fs::create_directories(cartella);
        for (const char* f : {"SOLDP.QVR", "SOLDP.DAT", "ARCHIMPA.AI0"})
            fs::copy_file(campione + "/" + f, cartella / f);
        const std::string percorso = (cartella / c.File).string();
        std::string testo = LeggiTutto(percorso);
        const size_t i = testo.find(c.Vecchio);
        ASSERT_NE(i, std::string::npos);
        ScriviTutto(percorso, testo.replace(i, std::string(c.Vecchio).size(), c.Nuovo));
        const auto file = FileDellaCartella(cartella.string());
        M = Modello{};
        const std::string vuoto = Progetto();
        p.Msg.Visti.clear();
        EXPECT_NE(CaricaProgetto((cartella / "SOLDP.QVR").string()), 0);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, "File non leggibile:\n" + percorso + "\nValore fuori intervallo (riga " +
                                            std::to_string(c.Riga) + ").");
        EXPECT_EQ(Progetto(), vuoto);
        EXPECT_EQ(FileDellaCartella(cartella.string()), file);
    }
    PulisciUndo();
}

namespace {

struct Sostituzione {
    int Riga, K;
    const char* Valore;
};

// Value k of line r (1-based) of a file, as a number.
double ValoreDelFile(const std::string& file, int r, int k) {
    size_t inizio = 0;
    for (int i = 1; i < r; ++i) inizio = file.find('\n', inizio) + 1;
    std::string riga = file.substr(inizio, file.find_first_of("\r\n", inizio) - inizio);
    for (char& ch : riga)
        if (ch == ',') ch = ' ';
    std::istringstream in(riga);
    std::string v;
    for (int i = 0; i <= k; ++i) in >> v;
    return std::stod(v);
}

}  // namespace

// Values of the analysis files and of the reinforcement file that the program gives a meaning
// to: each is loaded and read with that meaning, without a word.
TEST(ValoriConSignificato, LettiComeIndicato) {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp dir;
    AmbienteProva xdg{"XDG_CONFIG_HOME", dir / "config"};
    ImpostaCartelle();
    Piatt.PauseAttive = false;
    const std::string dati = VILMOR_DATI_PROVA;
    // The slab with its design-data file; one with its results inline; the slab whose
    // reinforcement file holds a zone and a section.
    struct Cartella {
        const char* Nome;
        std::vector<std::string> File;
        const char* Soletta;
    };
    const Cartella cartelle[] = {
        {"datiprogetto", {dati + "/datiprogetto/SOLDP.QVR", dati + "/datiprogetto/SOLDP.DAT",
                          dati + "/datiprogetto/ARCHIMPA.AI0"}, "SOLDP.QVR"},
        {"inline", {dati + "/soletta/INLINE.QVR", dati + "/valori/ARCHIMPA.AI0"}, "INLINE.QVR"},
        {"armature", {Valori + "/BASE.QVR", Valori + "/BASE.QV0", Valori + "/ARCHIMPA.AI0"}, "BASE.QVR"},
    };
    struct Caso {
        int Cartella;
        const char* File;
        Sostituzione Valore;
        const char* Cosa;
        std::function<bool()> Letto;
    };
    auto stati = [] {
        std::string r;
        for (const Punzonamento& q : M.Analisi.Punzonamenti) r += std::to_string(q.StatoPunz) + " ";
        return r;
    };
    const Caso casi[] = {
        // Any state but a negative one or 2: no punching reinforcement required.
        {0, "SOLDP.DAT", {18, 17, "3"}, "punching state 3", [&] { return stati() == "1 2 2 -1 "; }},
        {0, "SOLDP.DAT", {18, 17, "32767"}, "punching state 32767", [&] { return stati() == "1 2 2 -1 "; }},
        {0, "SOLDP.DAT", {18, 17, "1"}, "punching state 1", [&] { return stati() == "1 2 2 -1 "; }},
        {0, "SOLDP.DAT", {30, 17, "-32768"}, "punching state -32768",
         [&] { return stati() == "2 2 2 -32768 "; }},
        // A diffuse spacing below 1 cm stands for 20 cm, in the slab file as in the design data.
        {1, "INLINE.QVR", {9, 0, "0.5"}, "inline spacing 0.5", [] { return M.Diffusa.PassoDiffSup1 == 20; }},
        {1, "INLINE.QVR", {11, 0, "-1"}, "inline spacing -1", [] { return M.Diffusa.PassoDiffSup2 == 20; }},
        {1, "INLINE.QVR", {13, 0, "0"}, "inline spacing 0", [] { return M.Diffusa.PassoDiffInf1 == 20; }},
        {1, "INLINE.QVR", {15, 0, "1"}, "inline spacing 1", [] { return M.Diffusa.PassoDiffInf2 == 1; }},
        {0, "SOLDP.DAT", {15, 1, "0.5"}, "design-data spacing 0.5", [] { return M.Diffusa.PassoDiffSup2 == 20; }},
        {1, "INLINE.QVR", {22, 0, "-100000"}, "requirement -100000",
         [] { return M.Analisi.Nodi[0].RichSup1 == -100000; }},
        // A direction is any 16-bit integer: every one but 0 is direction 2, kept as 1.
        {2, "BASE.QV0", {20, 2, "2"}, "zone direction 2", [] { return M.Zone.Zone[0].Direzione == 1; }},
        {2, "BASE.QV0", {20, 2, "-1"}, "zone direction -1", [] { return M.Zone.Zone[0].Direzione == 1; }},
        {2, "BASE.QV0", {32, 0, "2"}, "section direction 2", [] { return M.SezQuote.Sezioni[0].Direzione == 1; }},
        {2, "BASE.QV0", {32, 0, "-1"}, "section direction -1",
         [] { return M.SezQuote.Sezioni[0].Direzione == 1; }},
        // The bend switch: any value but 0 is on.
        {2, "BASE.QV0", {4, 0, "-1"}, "bend -1", [] { return M.Progetto.PiegaAncoraggio == 1; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cosa);
        const Cartella& k = cartelle[c.Cartella];
        const fs::path cartella = dir / c.Cosa;
        fs::create_directories(cartella);
        for (const std::string& f : k.File) fs::copy_file(f, cartella / fs::path(f).filename());
        const std::string percorso = (cartella / c.File).string();
        ScriviTutto(percorso, ConValore(LeggiTutto(percorso), c.Valore.Riga, c.Valore.K, c.Valore.Valore));
        M = Modello{};
        ImpostaDefault();
        p.Msg.Visti.clear();
        // The copied slab no longer matches the reinforcement's time stamp: keep it.
        p.Msg.Risposte = {RispostaMsg::Si};
        ASSERT_EQ(CaricaProgetto((cartella / k.Soletta).string()), 0);
        for (const auto& v : p.Msg.Visti) EXPECT_NE(v.Testo.find("precedente armatura"), std::string::npos) << v.Testo;
        EXPECT_TRUE(c.Letto());
        // What the program keeps, it writes: a reinforcement file that reads back the same.
        ASSERT_TRUE(SalvaArmature(M.Progetto.PercorsoSoletta, M));
        const std::string salvato = TestoArmature(M);
        p.Msg.Visti.clear();
        ASSERT_EQ(LeggiArmature(TrovaFileArmature(M.Progetto.PercorsoSoletta), 0, M), EsitoArmature::Letto);
        EXPECT_TRUE(p.Msg.Visti.empty());
        EXPECT_EQ(TestoArmature(M), salvato);
    }
    PulisciUndo();
}

// Where work lies never makes a file unreadable. On the 1000 x 600 slab of BASE.QVR work may
// stand within -1200 .. 2200 by -1200 .. 1800, an edited outline within -1000 .. 2000 by
// -1000 .. 1600. Beyond that a zone is read as stored and lies off the slab (drawn and charged
// nowhere), a label comes to the edge, a section, a dimension or an edited outline is left out;
// one message at load says what, and the next save asks before replacing the file where
// something was left out. What is kept is saved as read.
TEST_F(ValoriProva, LavoroOltreLAreaDellaSoletta) {
    struct Caso {
        std::vector<Sostituzione> Valori;
        const char* Messaggio;  // the line of the load's message; "" none
        bool Tralasciato;       // the save asks
        std::function<void()> Verifica;
        const char* Cosa;
    };
    const std::string oltre = "- armature integrative fuori dalla soletta (non disegnate n\xC3\xA9 computate): pos. 1";
    const std::string lato =
        "- cordoli il cui lato non \xC3\xA8 pi\xC3\xB9 sul perimetro (non disegnati n\xC3\xA9 computati): pos. 1";
    std::vector<Sostituzione> lontana;  // zone 0 moved 5000 cm to the right, every point of it
    for (int r : {10, 15, 18, 19}) lontana.push_back({r, 0, "5100"}), lontana.push_back({r, 2, "5300"});
    for (int r : {11, 12, 13, 14, 16, 24, 25, 26, 27}) lontana.push_back({r, 0, r == 12 || r == 13 || r == 26 || r == 27 ? "5300" : "5100"});
    lontana.push_back({17, 1, "5200"});
    // Zone 0 made a curb along the lower side (3), its inner edge 100 cm inside; its strip is
    // 200 cm wide, its stored width 0 (the face zone's) unless given: named, charged on its strip.
    const std::string largaZero = "- cordoli di larghezza diversa dalla loro striscia (staffe computate sulla striscia): "
                                  "pos. 1 (larghezza 0 cm, striscia 200 cm)";
    const std::string larga3000 = "- cordoli di larghezza diversa dalla loro striscia (staffe computate sulla striscia): "
                                  "pos. 1 (larghezza 3000.1 cm, striscia 200 cm)";
    auto curva = [](const char* bracci) {
        return std::vector<Sostituzione>{{21, 0, "2"}, {21, 1, bracci}, {22, 1, "3"}, {23, 1, "100"}};
    };
    const Caso casi[] = {
        {curva("0"), largaZero.c_str(), false, [] { EXPECT_EQ(M.Zone.Zone[0].NumBracci, 0); }, "curb of 0 legs"},
        {curva("1"), largaZero.c_str(), false, [] { EXPECT_EQ(M.Zone.Zone[0].NumBracci, 1); }, "curb of 1 leg"},
        {curva("3"), largaZero.c_str(), false, [] { EXPECT_EQ(M.Zone.Zone[0].NumBracci, 3); }, "curb of 3 legs"},
        {curva("56"), largaZero.c_str(), false, [] { EXPECT_EQ(M.Zone.Zone[0].NumBracci, 56); }, "curb of 56 legs"},
        {{{21, 0, "2"}, {22, 1, "3"}, {23, 1, "100"}, {21, 2, "3000.1"}}, larga3000.c_str(), false, [] { EXPECT_FLOAT_EQ(M.Zone.Zone[0].Passo2, 3000.1f); },
         "curb 3000.1 wide"},
        {{{16, 0, "2300"}, {16, 1, "-1300"}}, "", false,
         [] {
             EXPECT_EQ(M.Zone.Zone[0].XRif, 2200);
             EXPECT_EQ(M.Zone.Zone[0].YRif, -1200);
         },
         "label 100 cm beyond, brought to the corner"},
        {{{17, 1, "-1400"}}, "", false, [] { EXPECT_EQ(M.Zone.Zone[0].XMarca, -1200); }, "mark beyond"},
        {{{21, 0, "2"}, {21, 1, "4"}}, lato.c_str(), false, [] { EXPECT_EQ(M.Zone.Zone[0].LatoCordolo, 0); },
         "curb not along its side"},
        {lontana, oltre.c_str(), false,
         [] {
             EXPECT_EQ(M.Zone.UltimaZona, 0);
             EXPECT_EQ(M.Zone.VerticiZone[0][2].X, 5300) << "the zone as stored";
             EXPECT_EQ(M.Zone.Zone[0].XRif, 2200);
             EXPECT_EQ(M.Zone.Zone[0].LungTotale, 0) << "no bar on the slab";
         },
         "zone 50 m away"},
        {{{29, 0, "2300"}}, "- sezioni oltre l'area di lavoro, tralasciate: n. 1", true,
         [] { EXPECT_EQ(M.SezQuote.UltimaSezione, -1); }, "section end beyond"},
        {{{31, 2, "2200.1"}}, "- sezioni oltre l'area di lavoro, tralasciate: n. 1", true,
         [] { EXPECT_EQ(M.SezQuote.UltimaSezione, -1); }, "section tick beyond"},
        {{{29, 1, "-1200"}, {31, 2, "2200"}}, "", false, [] { EXPECT_EQ(M.SezQuote.UltimaSezione, 0); },
         "section points at the edge"},
        {{{35, 2, "2200.1"}}, "- quote oltre l'area di lavoro, tralasciate: n. 1", true,
         [] { EXPECT_EQ(M.SezQuote.UltimaQuota, -1); }, "measured point beyond"},
        {{{41, 0, "2000.1"}},
         "- perimetro modificato oltre l'area di lavoro, tralasciato: resta quello del file della soletta", true,
         [] { EXPECT_EQ(M.Soletta.Contorno[2].X, 1000); }, "outline vertex beyond"},
        {{{40, 1, "1600"}, {41, 0, "2000"}, {42, 1, "-1000"}}, "", false,
         [] { EXPECT_EQ(M.Soletta.Contorno[2].X, 2000); }, "outline vertices at the edge"},
    };
    const std::string base = LeggiTutto(dir / "BASE.QV0");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cosa);
        std::string testo = base;
        for (const Sostituzione& v : c.Valori) testo = ConValore(testo, v.Riga, v.K, v.Valore);
        ASSERT_NE(testo, base);
        const std::string percorso = dir / "BASE.QV0";
        ScriviTutto(percorso, testo);
        M = Modello{};
        p.Msg.Visti.clear();
        p.Msg.Risposte = {RispostaMsg::Si};  // keep the reinforcement of the copied slab
        ASSERT_EQ(CaricaProgetto(dir / "BASE.QVR"), 0);
        // The verification file of the case before names its pair apart from the file edited here.
        std::vector<std::string> avvisi;
        for (const auto& v : p.Msg.Visti)
            if (v.Testo.find("precedente armatura") == std::string::npos &&
                v.Testo.find("Il file di verifica") == std::string::npos)
                avvisi.push_back(v.Testo);
        if (*c.Messaggio) {
            ASSERT_EQ(avvisi.size(), 1u);
            EXPECT_EQ(avvisi[0], "Il file delle armature\n" + percorso +
                                     "\nnon corrisponde in tutto alla soletta. Controllare:\n" + c.Messaggio +
                                     (c.Tralasciato ? "\nIl file sar\xC3\xA0 sostituito al prossimo salvataggio solo "
                                                      "dopo conferma."
                                                    : ""));
        } else {
            EXPECT_TRUE(avvisi.empty()) << avvisi[0];
        }
        c.Verifica();

        // The save: asked where something was left out, and "No" keeps the file byte for byte.
        p.Msg.Visti.clear();
        if (c.Tralasciato) {
            p.Msg.Risposte = {RispostaMsg::No};
            EXPECT_FALSE(SalvaArmature(M.Progetto.PercorsoSoletta, M));
            ASSERT_EQ(p.Msg.Visti.size(), 1u);
            EXPECT_NE(p.Msg.Visti[0].Testo.find("lasciati fuori all'apertura"), std::string::npos);
            EXPECT_EQ(LeggiTutto(percorso), testo);
            p.Msg.Risposte = {RispostaMsg::Si};
        }
        ASSERT_TRUE(SalvaArmature(M.Progetto.PercorsoSoletta, M));
        const std::string salvato = LeggiTutto(percorso);
        // What is kept is written as read: the zone's values (its legs, width and outline); its
        // label and mark where they came to.
        for (const Sostituzione& v : c.Valori) {
            if (v.Riga >= 10 && v.Riga <= 27 && v.Riga != 16 && v.Riga != 17) {
                EXPECT_EQ(ValoreDelFile(salvato, v.Riga, v.K), std::stod(v.Valore)) << v.Riga;
            }
        }
        // A file the program writes reads back to the same model, and is written again alike.
        const std::string modello = TestoArmature(M);
        p.Msg.Visti.clear();
        ASSERT_EQ(LeggiArmature(percorso, 0, M), EsitoArmature::Letto);
        EXPECT_TRUE(p.Msg.Visti.empty());
        EXPECT_EQ(TestoArmature(M), modello);
    }
}

// A settings file whose layer colours are -2147483648 and 300 and whose drawing scale is 1e38:
// those keys take their defaults, one message names them, and the drawing is the one of the
// default settings.
TEST(ImpostazioniFuoriIntervallo, IlDisegnoEQuelloDeiPredefiniti) {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp dir;
    AmbienteProva xdg{"XDG_CONFIG_HOME", dir / "config"};
    ImpostaCartelle();
    Piatt.PauseAttive = false;
    const std::string campione = std::string(VILMOR_ESEMPI) + "/solaio1";
    for (const char* f : {"SOL1.QVR", "ARCHIMPA.AI0"}) fs::copy_file(campione + "/" + f, dir / f);
    for (int r12 : {0, 1}) {
        SCOPED_TRACE(r12);
        ImpostaDefault();
        ImpostaColori();
        EsportaDxf.FormatoR12 = r12;
        ASSERT_TRUE(EsportaSoletteDxf({"SOL1.QVR"}, dir.Percorso(), dir / "predefinite.dxf"));
        ASSERT_TRUE(SalvaIni());
        std::string ini = LeggiTutto(FileImpostazioni());
        auto sostituisci = [&ini](const std::string& vecchio, const std::string& nuovo, size_t dopo = 0) {
            const size_t i = ini.find(vecchio, dopo);
            ASSERT_NE(i, std::string::npos) << vecchio;
            ini.replace(i, vecchio.size(), nuovo);
        };
        // Layers 3 and 5: name line, colour line; the print ratio "10.000  1.000".
        auto colore = [&ini](int layer) {
            size_t i = 0;
            for (int riga = 0; riga < 3 + 3 * layer - 1; ++riga) i = ini.find("\r\n", i) + 2;
            return i;
        };
        sostituisci(" " + std::to_string(Strati.AciLayer[3]) + " ", "-2147483648 ", colore(3));
        sostituisci(" " + std::to_string(Strati.AciLayer[5]) + " ", " 300 ", colore(5));
        sostituisci("10.000        1.000", "1e38          1.000");
        ScriviTutto(FileImpostazioni(), ini);
        p.Msg.Visti.clear();
        ASSERT_TRUE(LeggiIni());
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo,
                  "Impostazioni non valide, ripristinati i valori predefiniti: AciLayer(3), AciLayer(5), ScalaUnita.");
        EsportaDxf.FormatoR12 = r12;
        ASSERT_TRUE(EsportaSoletteDxf({"SOL1.QVR"}, dir.Percorso(), dir / "letto.dxf"));
        EXPECT_EQ(LeggiTutto(dir / "letto.dxf"), LeggiTutto(dir / "predefinite.dxf"));
        EXPECT_EQ(LeggiTutto(FileImpostazioni()), ini);
    }
}
