/*
 * Checks the slab bill of quantities that ScriviComputo writes as RTF text, and the totals it adds
 * to a StatoRelazione. Most cases start from SolettaSette, change one setting, and look for
 * expected fragments in order with ContieneInOrdine, or for text that must be absent. Other cases
 * check that the text is the same under an Italian locale, that CopuRTF lays out only the model it
 * receives, and that an external LibreOffice script reads every table. The last test checks the
 * list of bars left out of the weight.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <locale>

#include "design/BarreZone.h"
#include "design/ContorniPunzonamento.h"
#include "design/SoletteBarre.h"
#include "report/Computo.h"
#include "report/Mod_RTF.h"
#include "report/SolettaComputo.h"
#include "support/Processi.h"
#include "support/Registrazioni.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// Header rows the tables should start with. The "Unica" forms drop the Lato column, and the
// integrative forms add Pos. in front.
const std::string IntestDiffusa =
    "\\intbl\\nowidctlpar Lato\\cell Dir.\\cell Diam.(mm)\\cell Passo (cm)\\cell L.tot.(cm)\\cell Peso (kg)\\cell\\row ";
const std::string IntestDiffusaUnica =
    "\\intbl\\nowidctlpar Dir.\\cell Diam.(mm)\\cell Passo (cm)\\cell L.tot. (cm)\\cell Peso (kg)\\cell\\row ";
const std::string IntestIntegr =
    "\\intbl\\nowidctlpar Pos.\\cell Lato\\cell Dir.\\cell Diam.(mm)\\cell Passo (cm)\\cell L.tot. (cm)\\cell Peso (kg)\\cell\\row ";
const std::string IntestIntegrUnica =
    "\\intbl\\nowidctlpar Pos.\\cell Dir.\\cell Diam.(mm)\\cell Passo (cm)\\cell L.tot. (cm)\\cell Peso (kg)\\cell\\row ";

// Builds the expected row start: font size 18, then InizioRiga, then one BordoCella per right
// edge, in the order given.
std::string Celle(std::initializer_list<int> bordi) {
    std::string s = "\\fs18 " + InizioRiga();
    for (int b : bordi) s += BordoCella(b);
    return s;
}

// Writes the schedule into a fresh StatoRelazione and returns only the text, for cases that do not
// look at the totals.
std::string Testo(const Modello& m) {
    StatoRelazione r;
    ScriviComputo(r, m);
    return r.TestoRtf;
}

}  // namespace

TEST(ComputoSoletta, EsempioCompleto) {
    const Modello m = SolettaSette();
    StatoRelazione r;
    // Starting values that are not zero show that ScriviComputo appends to the text and adds to
    // PesoTotale and VolumeTotale, but overwrites PesoSoletta (77 is not in the final 1572).
    r.TestoRtf = "prima";
    r.PesoSoletta = 77;
    r.PesoTotale = 100;
    r.VolumeTotale = 2;
    ScriviComputo(r, m);
    const std::string& t = r.TestoRtf;
    ContieneInOrdine(t, {
        "prima" + TestoNero("Soletta in c.a. n. 7", 24, 0, 1) + "\\par " + TestoNero("Armatura diffusa:", 20, 0, 0) +
            "\\par " + Celle({1050, 2100, 3400, 4700, 6000, 7300}) + IntestDiffusa,
        "\\intbl sup.\\cell 1\\cell " + D(12) + "\\cell 20.0\\cell 31500.0\\cell 279.7\\cell\\row ",
        "\\intbl sup.\\cell 2\\cell " + D(12) + "\\cell 20.0\\cell 30300.0\\cell 269.0\\cell\\row ",
        "\\intbl inf.\\cell 1\\cell " + D(14) + "\\cell 20.0\\cell 31500.0\\cell 380.7\\cell\\row ",
        "\\intbl inf.\\cell 2\\cell " + D(12) + "\\cell 20.0\\cell 30300.0\\cell 269.0\\cell\\row \\pard\\fs20 ",
        "\\par Armatura integrativa:\\par " + Celle({700, 1400, 2100, 3400, 4700, 6000, 7300}) + IntestIntegr,
        "\\intbl 2\\cell sup.\\cell 1\\cell " + D(16) + "\\cell 20\\cell 4800.0\\cell 75.8\\cell\\row ",
        "\\intbl 4\\cell sup.\\cell 2\\cell " + D(12) + "\\cell 25\\cell 2000.0\\cell 17.8\\cell\\row ",
        "\\intbl 1\\cell inf.\\cell 2\\cell " + D(14) + "\\cell 22.5\\cell 3600.0\\cell 43.5\\cell\\row \\pard\\fs20 ",
        "\\par Cordoli, ferri correnti:\\par ",
        "\\intbl 3\\cell 2+2\\cell " + D(14) + "\\cell 500.0\\cell 2000.0\\cell 24.2\\cell\\row \\pard\\fs20 ",
        "\\par Cordoli, staffe:\\par ",
        "\\intbl 3\\cell 25\\cell St. " + D(8) + "\\cell 108.0\\cell 2700.0\\cell 10.7\\cell\\row \\pard\\fs20 ",
        "\\par Distanziatori " + std::string(SegnoDiametro) +
            "12, L = 98.0 cm\\par 1/50 dir.1,  1/50 dir.2\\par Superficie soletta = 58.0 mq\\par Peso totale "
            "distanziatori = 201.9 kg\\par ",
        "\\par Peso totale dei ferri = 1572.0 kg\\par Volume calcestruzzo = 14.5 mc\\par Incidenza = 108.4 kg/mc\\par ",
    });
    // Nothing may follow the incidence line, so the totals close the text.
    EXPECT_TRUE(t.ends_with("Incidenza = 108.4 kg/mc\\par "));
    // No stud or punching schedule without stud zones and punching records.
    EXPECT_EQ(t.find("Armatura a taglio"), std::string::npos);
    EXPECT_EQ(t.find("Armatura a punzonamento"), std::string::npos);
    // Every row, header and data, closes its last cell.
    EXPECT_EQ(Occorrenze(t, "\\row "), Occorrenze(t, "\\cell\\row "));
    // Header plus rows for each table: diffuse 1 + 4, integrative 1 + 3, ribs 1 + 1, stirrups 1 +
    // 1.
    EXPECT_EQ(Occorrenze(t, "\\row "), 5 + 4 + 2 + 2);

    // 1572.0 also appears in the text. Incidence 1572.0 / 14.5 = 108.4 kg/mc matches the printed
    // line.
    EXPECT_NEAR(r.PesoSoletta, 1572.0f, 0.05f);
    EXPECT_FLOAT_EQ(r.PesoTotale, 100 + r.PesoSoletta);
    // 14.5 mc is 58 mq times 0.25 m, the surface and volume that CalcolaComputo reports below.
    EXPECT_FLOAT_EQ(r.VolumeTotale, 2 + 14.5f);

    const ComputoSoletta c = CalcolaComputo(m);
    EXPECT_FLOAT_EQ(c.Superficie, 58);
    EXPECT_FLOAT_EQ(c.Volume, 14.5f);
    EXPECT_EQ(c.Cavalletti.Lunghezza, 98);
    // CalcolaComputo must give the same weight that ScriviComputo stored, so the text and the
    // totals come from one computation.
    EXPECT_EQ(c.PesoSoletta, r.PesoSoletta);
    EXPECT_NEAR(c.Incidenza, c.PesoSoletta / 14.5f, 1e-4);
    // The rows show Pos. as Zona + 1. Upper zones 1 and 3 (Pos. 2 and 4) come before lower zone 0
    // (Pos. 1).
    ASSERT_EQ(c.Integrative.size(), 3u);
    EXPECT_EQ(c.Integrative[0].Zona, 1);
    EXPECT_EQ(c.Integrative[1].Zona, 3);
    EXPECT_EQ(c.Integrative[2].Zona, 0);
}

// What each kind of slab lists: the tables present, their rows and the chairs.
TEST(ComputoSoletta, TabellePerGenereDiSoletta) {
    // One scenario: a name for SCOPED_TRACE, a change to SolettaSette, fragments that must appear
    // in order, and strings that must not appear at all.
    struct Caso {
        const char* nome;
        std::function<void(Modello&)> prepara;
        std::vector<std::string> inOrdine;
        std::vector<std::string> assenti;
    };
    // Empties the zone list and sets UltimaZona to -1, so only diffuse bars and chairs remain.
    const auto senzaZone = [](Modello& m) {
        m.Zone.UltimaZona = -1;
        m.Zone.Zone.clear();
    };
    const Caso casi[] = {
        {"senza zone: diffusa, poi subito distanziatori e totali", senzaZone,
         {IntestDiffusa, "\\pard\\fs20 \\par Distanziatori "},
         {"Armatura integrativa", "Cordoli", "Armatura a taglio", "Armatura a punzonamento"}},
        {"maglia unica: righe 1 e 2 degli strati inferiori, niente distanziatori",
         [&](Modello& m) {
             senzaZone(m);
             // A negative MagliaUnica selects the single-mesh layout: only the lower diffuse
             // layers are listed, without Lato, and 380.7 + 269.0 = 649.7 kg is the whole weight.
             m.Progetto.MagliaUnica = -1;
         },
         {Celle({1400, 2700, 4000, 5300, 6600}) + IntestDiffusaUnica,
          "\\intbl 1\\cell " + D(14) + "\\cell 20.0\\cell 31500.0\\cell 380.7\\cell\\row ",
          "\\intbl 2\\cell " + D(12) + "\\cell 20.0\\cell 30300.0\\cell 269.0\\cell\\row \\pard\\fs20 ",
          "\\par Peso totale dei ferri = 649.7 kg\\par "},
         {"sup.", "Distanziatori", "Superficie soletta"}},
        {"maglia unica: una zona superiore dà intestazione senza righe",
         [&](Modello& m) {
             senzaZone(m);
             m.Progetto.MagliaUnica = -1;
             // An upper zone added to a single mesh still prints the integrative header, but no
             // row for it.
             AggiungiZonaComputo(m, ZonaFerri(0, 0, 16, 20, 4800), Rettangolo(0, 0, 100, 100));
         },
         {"\\par Armatura integrativa:\\par " + Celle({700, 1400, 2700, 4000, 5300, 6600}) + IntestIntegrUnica +
          "\\pard\\fs20 "},
         {"\\intbl 1\\cell 1\\cell "}},
        {"maglia unica: passo con un decimale",
         [&](Modello& m) {
             senzaZone(m);
             m.Progetto.MagliaUnica = -1;
             AggiungiZonaComputo(m, ZonaFerri(0, 0, 16, 20, 4800), Rettangolo(0, 0, 100, 100));
             AggiungiZonaComputo(m, ZonaFerri(1, 1, 14, 20, 3600), Rettangolo(0, 0, 100, 100));
             // In single mesh, passo 20 prints as 20.0 here, while the two-mesh rows of the other
             // cases print 20.
             AggiungiZonaComputo(m, ZonaFerri(1, 0, 14, 22.5f, 3600), Rettangolo(0, 0, 100, 100));
         },
         {IntestIntegrUnica, "\\intbl 2\\cell 2\\cell " + D(14) + "\\cell 20.0\\cell 3600.0\\cell 43.5\\cell\\row ",
          "\\intbl 3\\cell 1\\cell " + D(14) + "\\cell 22.5\\cell 3600.0\\cell 43.5\\cell\\row \\pard\\fs20 "},
         {"\\intbl 1\\cell 1\\cell "}},
        {"due maglie: zone superiori prima, in ordine di zona",
         [&](Modello& m) {
             senzaZone(m);
             // Zones whose first argument is 2 get no integrative row. The rest are listed upper
             // first, then lower, each in zone order: Pos. 1, 6, 4.
             const Zona zone[6] = {ZonaFerri(0, 0, 12, 20, 1000), ZonaFerri(2, 0, 0, 0, 0), ZonaFerri(2, 0, 0, 0, 0),
                                   ZonaFerri(1, 0, 12, 20, 1000), ZonaFerri(2, 0, 0, 0, 0), ZonaFerri(0, 1, 12, 22.5f, 1000)};
             for (const Zona& z : zone) AggiungiZonaComputo(m, z, StrisciaCordolo(100));
         },
         {IntestIntegr, "\\intbl 1\\cell sup.\\cell 1\\cell " + D(12) + "\\cell 20\\cell ",
          "\\intbl 6\\cell sup.\\cell 2\\cell " + D(12) + "\\cell 22.5\\cell ",
          "\\intbl 4\\cell inf.\\cell 1\\cell " + D(12) + "\\cell 20\\cell ", "\\pard\\fs20 \\par Cordoli"},
         {}},
        {"distanziatori di 8 mm: piede 16, testa 12",
         [&](Modello& m) {
             senzaZone(m);
             m.Diffusa.DiamCavalletti = 8;
         },
         // 2 x 16 + 12 + 2 x 16
         {"\\par Distanziatori " + std::string(SegnoDiametro) + "8, L = 76.0 cm\\par "},
         {}},
        {"distanziatori di 6 mm: piede e testa minimi",
         [&](Modello& m) {
             senzaZone(m);
             m.Diffusa.DiamCavalletti = 6;
             // A passo of 62.5 shows that the second direction's pitch keeps its decimal in the
             // "1/62.5" line.
             m.Diffusa.PassoCavalletti2 = 62.5f;
         },
         // 2 x 15 + 10 + 2 x 16
         {"\\par Distanziatori " + std::string(SegnoDiametro) + "6, L = 72.0 cm\\par 1/50 dir.1,  1/62.5 dir.2\\par "},
         {}},
        {"senza distanziatori", [&](Modello& m) { m.Diffusa.DiamCavalletti = 0; }, {"Peso totale dei ferri"},
         {"Distanziatori", "Superficie soletta"}},
        {"passo dei distanziatori nullo", [&](Modello& m) { m.Diffusa.PassoCavalletti1 = 0; },
         {"Peso totale dei ferri"}, {"Distanziatori"}},
    };
    // Each case starts from a fresh SolettaSette, so one case's changes cannot reach the next.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Modello m = SolettaSette();
        c.prepara(m);
        const std::string t = Testo(m);
        ContieneInOrdine(t, c.inOrdine);
        for (const std::string& a : c.assenti) EXPECT_EQ(t.find(a), std::string::npos) << a;
        // The same row closing rule as in EsempioCompleto, checked for every kind of slab.
        EXPECT_EQ(Occorrenze(t, "\\row "), Occorrenze(t, "\\cell\\row "));
        // No cell's text starts with a blank: the control word's own ends it.
        for (const char* w : {"\\intbl  ", "\\cell  ", "\\nowidctlpar  "}) EXPECT_EQ(t.find(w), std::string::npos) << w;
    }
}

// A slab without a volume has no incidence; no figure reads "inf" or "nan".
TEST(ComputoSoletta, VolumeNulloSenzaIncidenza) {
    // Thickness and cover for one case, and the volume line the text must end with.
    struct Caso {
        const char* nome;
        float spessore, copriferro;
        const char* volume;
    };
    const Caso casi[] = {
        {"spessore nullo", 0, 3, "Volume calcestruzzo = 0.0 mc\\par "},
        {"spessore negativo", -10, 3, "Volume calcestruzzo = -5.8 mc\\par "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Modello m = SolettaSette();
        m.Progetto.Spessore = c.spessore;
        m.Progetto.Copriferro = c.copriferro;
        StatoRelazione r;
        ScriviComputo(r, m);
        EXPECT_TRUE(r.TestoRtf.ends_with(c.volume)) << r.TestoRtf.substr(r.TestoRtf.size() - 80);
        EXPECT_EQ(r.TestoRtf.find("Incidenza"), std::string::npos);
        EXPECT_EQ(r.TestoRtf.find("inf "), std::string::npos);
        EXPECT_EQ(r.TestoRtf.find("nan"), std::string::npos);
        // Heights inside a slab thinner than its covers count as 0: chairs of feet and top only,
        // stirrups of width and hooks only, and no weight below 0.
        EXPECT_NE(r.TestoRtf.find(", L = 66.0 cm\\par "), std::string::npos);
        EXPECT_NE(r.TestoRtf.find("St. " + D(8) + "\\cell 76.0\\cell "), std::string::npos);
        EXPECT_GT(r.PesoSoletta, 0);
    }
    // No outline at all.
    Modello m;
    const std::string t = Testo(m);
    EXPECT_NE(t.find("Peso totale dei ferri = 0.0 kg\\par Volume calcestruzzo = 0.0 mc\\par "), std::string::npos);
    EXPECT_EQ(t.find("Incidenza"), std::string::npos);
}

TEST(ComputoSoletta, UgualeSottoLocaleItaliano) {
    Modello m = SolettaSette();
    const std::string atteso = Testo(m);
    // setlocale returns a pointer that later calls may overwrite, so the name is copied into a
    // string before the locale changes.
    const std::string salvato = std::setlocale(LC_ALL, nullptr);
    // If the locale is missing, setlocale fails and leaves the locale unchanged, so the early
    // return needs no restore.
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr) << "manca il locale it_IT.UTF-8";
    // Both the C locale and the global C++ locale are switched, so number formatting through
    // either one would show a decimal comma.
    std::locale vecchio = std::locale::global(std::locale("it_IT.UTF-8"));
    const std::string visto = Testo(m);
    // Restored before the comparison, so a failing EXPECT does not leave later tests running under
    // the Italian locale.
    std::locale::global(vecchio);
    std::setlocale(LC_ALL, salvato.c_str());
    EXPECT_EQ(visto, atteso);
}

// The report lays the bars out again on the model it is handed, and only there.
TEST(ComputoSoletta, CopuRTFSulModelloRicevuto) {
    AmbienteBarre amb;
    // The global M is saved and set to another slab, so a layout that wrongly used M would change
    // its dump.
    Modello vecchio = M;
    M = SolettaProva(SolettaL, {}, 12, 25);
    AggiungiZona(M, Rettangolo(100, 100, 200, 100), 0, 0, 14, 20);
    const std::string prima = dump::StampaModello(M);

    Modello altro = SolettaProva(Rettangolo400x300, {}, 10, 20);
    altro.Progetto.NumeroSoletta = 3;
    altro.Diffusa.DiamCavalletti = 12;
    altro.Diffusa.PassoCavalletti1 = altro.Diffusa.PassoCavalletti2 = 50;
    AggiungiZona(altro, Rettangolo(50, 50, 100, 100), 1, 1, 16, 20);
    // Stale lengths set to 1 must be replaced. LungDiffSup1 above 1000 afterwards shows the layout
    // ran again.
    altro.Diffusa.LungDiffSup1 = 1;  // stale: the layout renews it
    altro.Zone.Zone[0].LungTotale = 1;
    Modello atteso = altro;
    // The expected state is altro laid out by CalcolaArmature, which CopuRTF must match field for
    // field.
    CalcolaArmature(atteso);

    StatoRelazione r;
    CopuRTF(r, altro);
    EXPECT_EQ(dump::StampaModello(M), prima);
    EXPECT_EQ(dump::StampaModello(altro), dump::StampaModello(atteso));
    EXPECT_GT(altro.Diffusa.LungDiffSup1, 1000);
    StatoRelazione r2;
    ScriviComputo(r2, atteso);
    // The text must be exactly what ScriviComputo writes for the laid-out model.
    EXPECT_EQ(r.TestoRtf, r2.TestoRtf);
    EXPECT_NE(r.TestoRtf.find("Soletta in c.a. n. 3"), std::string::npos);
    EXPECT_NE(r.TestoRtf.find("\\intbl 1\\cell inf.\\cell 2\\cell " + D(16) + "\\cell 20\\cell " +
                              FormatNum(altro.Zone.Zone[0].LungTotale, 1)),
              std::string::npos);
    // Restores the global model. Only EXPECTs come before this line, so it is always reached.
    M = vecchio;
}

// LibreOffice opens a whole report with every table, every row and every column.
TEST(ComputoSoletta, LibreOfficeLeggeOgniTabella) {
    // The reader check runs through a Python script; without the interpreter the test is skipped,
    // not failed.
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "manca /usr/bin/python3";
    Modello m = SolettaSette();
    Zona pioli;
    // A zone of type 3 is listed as studs. It is appended after the existing zones, and its row
    // reads Pos. 5.
    pioli.Tipo = 3;
    pioli.Diametro = 12;
    pioli.Passo = 20;
    pioli.Passo2 = 25;
    AggiungiZonaComputo(m, pioli, Rettangolo(100, 100, 200, 100));
    m.Soletta.Pilastri.resize(1);
    m.Soletta.Pilastri[0].Numero = 3;
    // Well inside the slab, so that its studs all lie on it.
    m.Soletta.Pilastri[0].X = 200, m.Soletta.Pilastri[0].Y = 450;
    m.Soletta.NumPilastri = 1;
    Punzonamento p;
    p.X = 200, p.Y = 450;
    p.StatoPunz = 2;
    p.IndicePilastro = 0;
    p.NumListelli = 8;
    p.PioliListello = 3;
    p.AreaPiolo = 1.13f;
    m.Analisi.Punzonamenti = {p};
    m.Analisi.NumPunzonamenti = 1;
    // Computes the punching outlines for the one record, which gives the "P3" row of 8 strips with
    // 3 studs each.
    CalcContorniPunz(m);
    StatoRelazione r;
    // The report is wrapped in a full RTF head and tail with the tab stops, so the file is a whole
    // document.
    r.TestoRtf = InizioRTF() + TabCentro(2.0f);
    for (float t : {5.0f, 7.5f, 10.5f, 13.0f, 15.0f, 17.0f}) r.TestoRtf += TabDestra(t);
    ScriviComputo(r, m);
    r.TestoRtf += FineRTF();

    const std::string d = std::string(SegnoDiametro) + " ";
    // Expected cell text for the script to compare: cells joined by tabs, rows ending in a
    // newline, and a blank line between tables.
    const std::string celle =
        "Lato\tDir.\tDiam.(mm)\tPasso (cm)\tL.tot.(cm)\tPeso (kg)\n"
        "sup.\t1\t" + d + "12\t20.0\t31500.0\t279.7\nsup.\t2\t" + d + "12\t20.0\t30300.0\t269.0\n"
        "inf.\t1\t" + d + "14\t20.0\t31500.0\t380.7\ninf.\t2\t" + d + "12\t20.0\t30300.0\t269.0\n\n"
        "Pos.\tLato\tDir.\tDiam.(mm)\tPasso (cm)\tL.tot. (cm)\tPeso (kg)\n"
        "2\tsup.\t1\t" + d + "16\t20\t4800.0\t75.8\n4\tsup.\t2\t" + d + "12\t25\t2000.0\t17.8\n"
        "1\tinf.\t2\t" + d + "14\t22.5\t3600.0\t43.5\n\n"
        "Pos.\tNum.\tDiam.(mm)\tLungh.(cm)\tL.tot. (cm)\tPeso (kg)\n3\t2+2\t" + d + "14\t500.0\t2000.0\t24.2\n\n"
        "Pos.\tNum.\tDiam.(mm)\tLungh.St (cm)\tL.tot. (cm)\tPeso (kg)\n3\t25\tSt. " + d + "8\t108.0\t2700.0\t10.7\n\n"
        "Pos.\tNum.pioli\tDiam.(mm)\tPasso (cm)\tPeso (kg)\n5\t55\t" + d + "12\t20 x 25\t9.3\n\n"
        "Pilastro\tNum.listelli\tPioli x listello\tDiam.(mm)\tPeso (kg)\nP3\t8\t3\t" + d + "12\t4.0\n";
    CartellaTemp t;
    ScriviTutto(t / "computo.rtf", ByteRTF(r.TestoRtf));
    ScriviTutto(t / "celle.tsv", celle);
    const std::string script = (std::filesystem::path(__FILE__).parent_path() / "computo_libreoffice.py").string();
    const std::string comando =
        "/usr/bin/python3 '" + script + "' '" + t.Percorso() + "' > '" + (t / "uscita.txt") + "' 2>&1";
    // A negative result fails before the exit code is read. Exit code 77 from the script means
    // skip, as when LibreOffice is not available.
    const int uscita = EseguiComando(comando, 600, "computo_libreoffice.py");
    ASSERT_GE(uscita, 0) << LeggiTutto(t / "uscita.txt");
    if (uscita == 77) GTEST_SKIP() << LeggiTutto(t / "uscita.txt");
    EXPECT_EQ(uscita, 0) << LeggiTutto(t / "uscita.txt");
}

// Laps of 20 diameters with bars of at most 300 cm, as the settings allow: bars of 16 cannot be
// made of pieces, so the diffuse layers of 16 and the upper zone of 16 weigh nothing, and the
// report lists each with its reason before the weight; the lower zone of 10 is computed. With the
// usual settings nothing is left out and nothing is listed.
TEST(ComputoSoletta, ArmatureNonComputate) {
    AmbienteBarre amb;
    // Diffuse bars of 16, with both lower layers set to 10.
    Modello m = SolettaProva(SolettaL, {}, 16, 20);
    m.Diffusa.DiamDiffInf1 = m.Diffusa.DiamDiffInf2 = 10;
    AggiungiZona(m, Rettangolo(100, 100, 400, 100), 0, 0, 16, 20);
    AggiungiZona(m, Rettangolo(100, 300, 400, 100), 1, 0, 10, 20);
    // Under the default settings every bar is computed, so no "non computat" text appears.
    EXPECT_EQ(DocumentoComputo(m).find("non computat"), std::string::npos);

    // Anchorage fixed at 200 and bars at most 300 cm long make the 16 mm bars impossible to build
    // from pieces.
    Imp.AncoraggioMin = Imp.AncoraggioMax = 200;
    Imp.LungMaxFerri = 300;
    const std::string d = DocumentoComputo(m);
    const size_t elenco = d.find("\\par Armature non computate:\\par ");
    ASSERT_NE(elenco, std::string::npos);
    const size_t peso = d.find("\\par Peso totale dei ferri = ");
    ASSERT_GT(peso, elenco);
    // Only the lines between the list heading and the weight line are checked, so the heading must
    // come first.
    const std::string righe = d.substr(elenco, peso - elenco);
    EXPECT_NE(righe.find("\\par Armatura diffusa superiore direzione 1: "), std::string::npos) << righe;
    EXPECT_NE(righe.find("\\par Armatura diffusa superiore direzione 2: "), std::string::npos) << righe;
    EXPECT_EQ(righe.find("inferiore"), std::string::npos) << righe;
    EXPECT_NE(righe.find("\\par Pos. 1: barre pi\xC3\xB9 lunghe di 300 cm non suddivisibili con sovrapposizioni di 320 cm: "
                         "armatura non computata\\par "),
              std::string::npos)
        << righe;
    // Zone index 0 (upper, 16 mm) is Pos. 1 and is listed. The lower 10 mm zone, Pos. 2, is
    // computed and not listed.
    EXPECT_EQ(righe.find("Pos. 2"), std::string::npos) << righe;
}
