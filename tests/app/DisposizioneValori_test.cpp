// The analysis program's files are values one after another: wherever their lines break, with
// blanks or commas between the values, CR LF or LF, the project loads into the same model. What
// follows the last section of each is not read and never refuses the project: blank space and a
// final DOS end-of-file byte are nothing, any other text is named in one notice after the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/CaricaSoletta.h"
#include "base/FileTesto.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

const std::string Dati = VILMOR_DATI_PROVA;
const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";

enum class Disposizione { UnValorePerRiga, UnaLetturaPerRiga, TuttoSuUnaRiga, Virgole, FineRigaLF, FineDos };

const char* Nome(Disposizione d) {
    switch (d) {
        case Disposizione::UnValorePerRiga: return "un valore per riga";
        case Disposizione::UnaLetturaPerRiga: return "una lettura per riga";
        case Disposizione::TuttoSuUnaRiga: return "quanti piu valori su una riga";
        case Disposizione::Virgole: return "virgole tra i valori";
        case Disposizione::FineRigaLF: return "righe chiuse da LF";
        case Disposizione::FineDos: return "0x1A finale";
    }
    return "";
}

std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < testo.size()) {
        size_t fine = testo.find('\n', i);
        if (fine == std::string::npos) fine = testo.size();
        std::string riga = testo.substr(i, fine - i);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        r.push_back(riga);
        i = fine + 1;
    }
    while (!r.empty() && r.back().find_first_not_of(" \t") == std::string::npos) r.pop_back();
    return r;
}

std::vector<std::string> Valori(const std::string& riga) {
    std::vector<std::string> v;
    std::string corrente;
    for (char c : riga + " ") {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!corrente.empty()) v.push_back(corrente);
            corrente.clear();
        } else {
            corrente += c;
        }
    }
    return v;
}

std::string Unisci(const std::vector<std::string>& v, const std::string& sep) {
    std::string t;
    for (size_t i = 0; i < v.size(); ++i) t += (i ? sep : "") + v[i];
    return t;
}

// The layouts that only change the bytes between the lines of the file as written.
std::string SoloFineFile(const std::string& testo, Disposizione d) {
    if (d == Disposizione::FineDos) return testo + "\x1A";
    std::string t;
    for (char c : testo)
        if (c != '\r') t += c;
    return t;
}

// A slab file laid out anew. Its one text value, the name of the design-data file, is its last
// line, which the reader takes to its end: it stays whole, after the last number.
std::string Soletta(const std::string& testo, Disposizione d) {
    if (d == Disposizione::UnaLetturaPerRiga) return testo;
    if (d == Disposizione::FineRigaLF || d == Disposizione::FineDos) return SoloFineFile(testo, d);
    const std::vector<std::string> righe = Righe(testo);
    std::vector<std::string> numeri;
    for (size_t i = 0; i + 1 < righe.size(); ++i)
        for (const std::string& v : Valori(righe[i])) numeri.push_back(v);
    numeri.push_back(righe.back());
    switch (d) {
        case Disposizione::UnValorePerRiga: return Unisci(numeri, "\r\n") + "\r\n";
        case Disposizione::TuttoSuUnaRiga: return Unisci(numeri, " ") + "\r\n";
        default: return Unisci(numeri, ",") + "\r\n";
    }
}

// A design-data file laid out anew. Its 17 header lines are read line by line, so they stay, but
// for blanks in place of commas on the two lines of values alone (14 and 15); each corner's
// values are read one after another, then the rest of the line of the last one (" ;"), or the
// whole next line when the last value ends its line.
std::string FileDati(const std::string& testo, Disposizione d) {
    if (testo.empty() || d == Disposizione::UnaLetturaPerRiga) return testo;
    if (d == Disposizione::FineRigaLF || d == Disposizione::FineDos) return SoloFineFile(testo, d);
    const std::vector<std::string> righe = Righe(testo);
    const char versione = righe[0].back();
    const size_t n = versione == '3' ? 18 : versione == '2' ? 17 : 15;
    std::string t;
    for (size_t i = 0; i < 17; ++i) {
        const bool valori = i == 13 || i == 14;
        t += (valori && d != Disposizione::Virgole ? Unisci(Valori(righe[i]), " ") : righe[i]) + "\r\n";
    }
    for (size_t i = 17; i < righe.size(); ++i) {
        std::vector<std::string> v = Valori(righe[i]);
        const std::vector<std::string> coda(v.begin() + static_cast<std::ptrdiff_t>(n), v.end());
        v.resize(n);
        switch (d) {
            case Disposizione::UnValorePerRiga: t += Unisci(v, "\r\n") + "\r\n" + Unisci(coda, " ") + "\r\n"; break;
            case Disposizione::TuttoSuUnaRiga: t += Unisci(v, " ") + " " + Unisci(coda, " ") + "\r\n"; break;
            default: t += Unisci(v, ", ") + " " + Unisci(coda, " ") + "\r\n"; break;
        }
    }
    return t;
}

// One project: its slab file, its design-data file (written under `NomeDati` beside it) and its
// archive.
struct Progetto {
    std::string Soletta, Dati, NomeDati, Archivio;
};

const Progetto Progetti[] = {
    {Campione + "/SOL1.QVR", "", "", Campione + "/ARCHIMPA.AI0"},
    {Dati + "/soletta/INLINE.QVR", "", "", Campione + "/ARCHIMPA.AI0"},
    {Dati + "/soletta/GEOMETRIA_V3.QVR", "", "", Campione + "/ARCHIMPA.AI0"},
    {Dati + "/soletta/GEOMETRIA_V4.QVR", Dati + "/computo/SOL8.DAT", "DATI/SOL.DAT", Campione + "/ARCHIMPA.AI0"},
    {Dati + "/valori/BASE.QVR", "", "", Dati + "/valori/ARCHIMPA.AI0"},
    {Dati + "/computo/SOL8.QVR", Dati + "/computo/SOL8.DAT", "SOL8.DAT", Dati + "/computo/ARCHIMPA.AI0"},
    {Dati + "/datiprogetto/SOLDP.QVR", Dati + "/datiprogetto/SOLDP.DAT", "SOLDP.DAT",
     Dati + "/datiprogetto/ARCHIMPA.AI0"},
};

// Writes the project's files into `cartella`, the slab file and the design-data file as
// `soletta` and `dati` give them, loads it into `m` as the program's sequence does, and returns
// the status, the model and every message shown.
std::string Carica(const fs::path& cartella, const Progetto& pr, const std::string& soletta, const std::string& dati,
                   Modello& m) {
    fs::create_directories(cartella);
    fs::copy_file(pr.Archivio, cartella / "ARCHIMPA.AI0", fs::copy_options::overwrite_existing);
    const fs::path percorso = cartella / fs::path(pr.Soletta).filename();
    ScriviTutto(percorso, soletta);
    if (!pr.Dati.empty()) {
        fs::create_directories((cartella / pr.NomeDati).parent_path());
        ScriviTutto(cartella / pr.NomeDati, dati);
    }
    GlobaliProva globali;
    PiattaformaProva p;
    std::string r = "stato " + std::to_string(CaricaSolettaProgetto(percorso.string(), 0, m, nullptr)) + "\n";
    for (const auto& v : p.Msg.Visti) r += "[" + v.Titolo + "] " + v.Testo + "\n";
    return r + dump::StampaModello(m);
}

std::string Carica(const fs::path& cartella, const Progetto& pr, const std::string& soletta, const std::string& dati) {
    Modello m;
    return Carica(cartella, pr, soletta, dati, m);
}

}  // namespace

TEST(DisposizioneValori, OgniDisposizioneDaLoStessoModello) {
    const Disposizione disposizioni[] = {Disposizione::UnValorePerRiga, Disposizione::TuttoSuUnaRiga,
                                         Disposizione::Virgole, Disposizione::FineRigaLF, Disposizione::FineDos};
    for (const Progetto& pr : Progetti) {
        SCOPED_TRACE(pr.Soletta);
        CartellaTemp dir;
        const std::string soletta = LeggiTutto(pr.Soletta), dati = pr.Dati.empty() ? "" : LeggiTutto(pr.Dati);
        const std::string atteso = Carica(dir.Percorso(), pr, soletta, dati);
        ASSERT_EQ(atteso.rfind("stato 0\n", 0), 0u) << atteso.substr(0, 400);
        for (const Disposizione d : disposizioni) {
            SCOPED_TRACE(Nome(d));
            const std::string caricato = Carica(dir.Percorso(), pr, Soletta(soletta, d), FileDati(dati, d));
            EXPECT_TRUE(caricato == atteso) << caricato.substr(0, 600);
        }
    }
}

// Text after the last section of the slab file and of the archive, alone or in both at once: the
// load goes on and one notice after it names each file and the line where its text starts; blank
// lines and a final 0x1A are nothing, also after the design data's last corner. A value there
// starts an element, and an element the file ends in is refused as before.
TEST(DisposizioneValori, TestoDopoLUltimaSezione) {
    const Progetto& pr = Progetti[std::size(Progetti) - 1];
    CartellaTemp dir;
    const fs::path cartella = dir.Percorso();
    const std::string soletta = LeggiTutto(pr.Soletta), dati = LeggiTutto(pr.Dati), archivio = LeggiTutto(pr.Archivio);
    auto righe = [](const std::string& t) { return static_cast<int>(std::count(t.begin(), t.end(), '\n')) + 1; };
    const std::string base = Carica(cartella, pr, soletta, dati);
    ASSERT_EQ(base.rfind("stato 0\n", 0), 0u) << base.substr(0, 400);
    const std::string nomeSoletta = (cartella / "SOLDP.QVR").string(), nomeDati = (cartella / "SOLDP.DAT").string(),
                      nomeArchivio = (cartella / "ARCHIMPA.AI0").string();
    struct Caso {
        std::string Soletta, Dati, Archivio;  // appended to each file
        std::string Avviso;                   // the notice, "" none
    };
    const std::string intestazione = "Il testo che segue la fine dei dati non \xC3\xA8 stato letto:\n";
    auto riga = [&](const std::string& nome, int n) { return nome + " (riga " + std::to_string(n) + ")"; };
    const Caso casi[] = {
        {"0\r\n", "", "", intestazione + riga(nomeSoletta, righe(soletta))},
        {"\r\n\r\n   \r\nFine\r\n", "", "", intestazione + riga(nomeSoletta, righe(soletta) + 3)},
        {"\x1A", "", "", ""},
        {"\r\n \t\r\n\r\n", "", "", ""},
        {"", "\x1A", "", ""},
        {"", "\r\n\r\n", "", ""},
        {"", "", "Tabella 6\r\n0\r\n", intestazione + riga(nomeArchivio, righe(archivio))},
        {"", "", "\x1A", ""},
        {"1", "\r\n", "\r\nX", intestazione + riga(nomeArchivio, righe(archivio) + 1) + "\n" + riga(nomeSoletta, righe(soletta))},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Soletta + "|" + c.Dati + "|" + c.Archivio);
        Progetto copia = pr;
        const fs::path altroArchivio = cartella / "archivio";
        ScriviTutto(altroArchivio, archivio + c.Archivio);
        copia.Archivio = altroArchivio.string();
        const std::string caricato = Carica(cartella, copia, soletta + c.Soletta, dati + c.Dati);
        const std::string atteso =
            c.Avviso.empty() ? base : "stato 0\n[Attenzione!] " + c.Avviso + "\n" + base.substr(base.find('\n') + 1);
        EXPECT_TRUE(caricato == atteso) << caricato.substr(0, 800);
    }

    // A value after the last corner is the start of an element that the file ends in.
    const std::string rifiutato = Carica(cartella, pr, soletta, dati + "0\r\n");
    EXPECT_EQ(rifiutato.substr(0, rifiutato.find("\nPercorsoSoletta")),
              "stato 1\n[Attenzione!] File non leggibile:\n" + nomeDati + "\nFine del file inattesa (riga " +
                  std::to_string(righe(dati) + 1) + ").");
}

// The design data has no last section: its elements run to the end of the file. Text where a
// value stands (a letter for a digit, a value of two signs, a line of words between two
// elements, the caption a header one line short leaves among the corners) refuses the project at
// its line and keeps the open one; blank lines and a final 0x1A are nothing. A stray value that
// the format then reads past loads as the format reads it and is named in the notice, at the
// first line where it shows: a number after the values of header line 14 or 15, a number (D
// form, sign or ";" after it as the analysis program writes them) in the rest of a corner's line.
// A whole corner record on the line discarded after a corner that ended its line is a corner of
// the mesh not read: every one is counted, the first few lines named. Words there, a value of two
// signs, or a few numbers on the line a corner leaves after it, are not named. Both for the file
// as written (a record of 18 values a line, ";" after it) and for a version 2 of it whose corners
// end their line, each followed by a line of its own.
TEST(DisposizioneValori, DatiDiProgettoLettiFinoAllaFine) {
    const Progetto& pr = Progetti[std::size(Progetti) - 1];
    CartellaTemp dir;
    const fs::path cartella = dir.Percorso();
    const std::string soletta = LeggiTutto(pr.Soletta);
    const std::string nomeDati = (cartella / "SOLDP.DAT").string();
    const std::vector<std::string> scritto = Righe(LeggiTutto(pr.Dati));
    ASSERT_EQ(scritto.size(), 33u);
    ASSERT_EQ(scritto[13], "10,10,14,12,10,0");
    ASSERT_EQ(scritto[14], "20,25,25,20");

    struct Formato {
        const char* Nome;
        std::vector<std::string> Righe;
        int RighePerVertice;
    };
    std::vector<std::string> versione2(scritto.begin(), scritto.begin() + 17);
    versione2[0] = "DATIPROG 2";
    for (size_t i = 17; i < scritto.size(); ++i) {
        std::vector<std::string> v = Valori(scritto[i]);
        v.resize(17);
        versione2.push_back(Unisci(v, ","));
        versione2.push_back("/c");
    }
    const Formato formati[] = {{"come scritto", scritto, 1}, {"versione 2, una riga dopo ogni vertice", versione2, 2}};

    for (const Formato& f : formati) {
        SCOPED_TRACE(f.Nome);
        auto testo = [](const std::vector<std::string>& righe) { return Unisci(righe, "\r\n") + "\r\n"; };
        // 1-based line of a corner, counted over the file.
        auto rigaVertice = [&](int vertice) { return 18 + f.RighePerVertice * vertice; };
        auto cambia = [&](int riga, const std::string& da, const std::string& a) {
            std::vector<std::string> r = f.Righe;
            std::string& t = r[static_cast<size_t>(riga - 1)];
            t.replace(t.find(da), da.size(), a);
            return r;
        };
        auto inserisci = [&](int riga, const std::string& t) {
            std::vector<std::string> r = f.Righe;
            r.insert(r.begin() + (riga - 1), t);
            return r;
        };
        auto togli = [&](int riga) {
            std::vector<std::string> r = f.Righe;
            r.erase(r.begin() + (riga - 1));
            return r;
        };
        // A corner's line ended with its last value: the " ;" removed, or the line after it.
        auto chiudiRiga = [&](std::vector<std::string>& r, int vertice) {
            std::string& t = r[static_cast<size_t>(rigaVertice(vertice) - 1)];
            t = Unisci(Valori(t.substr(0, t.find(';'))), ",");
            if (f.RighePerVertice == 2) r.erase(r.begin() + rigaVertice(vertice));
        };
        // `resto` after a corner's last value, on its line; from the last corner back, so that the
        // lines of those before stay where they are.
        auto conResto = [&](std::vector<std::pair<int, std::string>> resti) {
            std::vector<std::string> r = f.Righe;
            std::sort(resti.rbegin(), resti.rend());
            for (const auto& [vertice, resto] : resti) {
                chiudiRiga(r, vertice);
                r[static_cast<size_t>(rigaVertice(vertice) - 1)] += " " + resto;
            }
            return r;
        };
        const std::string base = Carica(cartella, pr, soletta, testo(f.Righe));
        ASSERT_EQ(base.rfind("stato 0\n", 0), 0u) << base.substr(0, 400);
        const std::string modelloBase = base.substr(base.find('\n') + 1);
        const int ultima = static_cast<int>(f.Righe.size());

        struct Caso {
            std::string Nome;
            std::string Dati;
            std::string Rifiuto;  // the refusal's cause and line, "": loaded
            std::string Come;     // when loaded: a file that loads into the same model with no word
            int OltreVertice;     // corner line named in the notice, 0: none
            int OltreTestata;     // header line named in the notice, 0: none
            std::string Saltati;  // the corners not read as the notice counts and names them, "": none
        };
        auto rifiutato = [](const std::string& nome, const std::string& dati, const std::string& rifiuto) {
            return Caso{nome, dati, rifiuto, "", 0, 0, ""};
        };
        auto letto = [](const std::string& nome, const std::string& dati, const std::string& come, int vertice = 0,
                        int testata = 0, const std::string& saltati = "") {
            return Caso{nome, dati, "", come, vertice, testata, saltati};
        };
        auto numero = [](int riga) { return "Valore numerico non valido (riga " + std::to_string(riga) + ")."; };
        // Node 2 with its x written twice: the last value of the corner falls into the discarded
        // rest, and the corner reads as this line of exactly its values says.
        const size_t valoriRecord = f.RighePerVertice == 1 ? 18 : 17;
        std::vector<std::string> spostato = Valori(f.Righe[static_cast<size_t>(rigaVertice(1) - 1)]);
        spostato.insert(spostato.begin() + 2, "500");
        std::vector<std::string> conValoreInPiu = f.Righe, conValoreInPiuD = f.Righe;
        conValoreInPiu[static_cast<size_t>(rigaVertice(1) - 1)] = Unisci(spostato, ",");
        // The same with the value pushed out written as the analysis program may write it.
        spostato[valoriRecord] = "0.0D+00";
        conValoreInPiuD[static_cast<size_t>(rigaVertice(1) - 1)] = Unisci(spostato, ",");
        spostato.resize(valoriRecord);
        std::vector<std::string> comeLetto = f.Righe;
        comeLetto[static_cast<size_t>(rigaVertice(1) - 1)] = Unisci(spostato, ",") + (f.RighePerVertice == 1 ? " ;" : "");
        // Where a line follows each corner, that line is then read as the next corner.
        auto valoreInPiu = [&](const std::string& nome, const std::vector<std::string>& righe) {
            return f.RighePerVertice == 1 ? letto(nome, testo(righe), testo(comeLetto), rigaVertice(1))
                                          : rifiutato(nome, testo(righe), numero(rigaVertice(1) + 1));
        };
        // Words after the last value of every corner, or on the line after it.
        std::vector<std::string> parole = f.Righe;
        for (int v = 0; v < 16; ++v) {
            std::string& t = parole[static_cast<size_t>(rigaVertice(v) - 1 + (f.RighePerVertice - 1))];
            t = f.RighePerVertice == 1 ? Unisci(Valori(t.substr(0, t.find(';'))), ",") + " /c nodo " + std::to_string(v + 1)
                                       : "Vertice " + std::to_string(v + 1) + ", 4 per elemento";
        }
        // The corners `vertici` (in order) end their line, so the line after each one read is
        // discarded: the next corner, not read. The file, and the file as the format reads it,
        // those corners left out.
        auto chiudi = [&](const std::vector<int>& vertici) {
            std::pair<std::vector<std::string>, std::vector<std::string>> r{f.Righe, f.Righe};
            std::vector<int> saltati;
            for (int v = 0; v < 16; ++v)
                if (std::count(vertici.begin(), vertici.end(), v) && v + 1 < 16) saltati.push_back(++v);
            for (auto v = vertici.rbegin(); v != vertici.rend(); ++v) chiudiRiga(r.first, *v);
            for (auto v = saltati.rbegin(); v != saltati.rend(); ++v)
                r.second.erase(r.second.begin() + (rigaVertice(*v) - 1), r.second.begin() + (rigaVertice(*v + 1) - 1));
            return r;
        };
        std::vector<int> tutti(16);
        for (int v = 0; v < 16; ++v) tutti[static_cast<size_t>(v)] = v;
        // Every corner ends its line: every other one is read.
        const auto [chiuse, alterni] = chiudi(tutti);
        // Two corners in four end their line, the others as written: one in four is not read.
        const auto [coppie, treQuarti] = chiudi({0, 1, 4, 5, 8, 9, 12, 13});
        // A line of its own after a corner, as version 2 writes one.
        std::vector<std::string> rigaPropria = f.Righe;
        chiudiRiga(rigaPropria, 1);
        rigaPropria.insert(rigaPropria.begin() + rigaVertice(1), "0 0 0");

        const Caso casi[] = {
            rifiutato("lettera al posto della prima cifra di un elemento", testo(cambia(rigaVertice(8), "3,9", "O3,9")),
                      numero(rigaVertice(8))),
            rifiutato("riga di testo tra due elementi", testo(inserisci(rigaVertice(8), "Elementi successivi")),
                      numero(rigaVertice(8))),
            // Its caption takes the first corner's place: an element is left short, or the line a
            // corner leaves after it is read as a value.
            rifiutato("testata di una riga piu corta", testo(togli(16)),
                      f.RighePerVertice == 1 ? "Fine del file inattesa (riga " + std::to_string(ultima) + ")."
                                             : numero(18)),
            rifiutato("lettera nell'ultimo elemento", testo(cambia(rigaVertice(15), "630", "63O")),
                      numero(rigaVertice(15))),
            rifiutato("valore con due segni", testo(cambia(rigaVertice(1), "500,350", "+-500,350")),
                      numero(rigaVertice(1))),
            letto("righe vuote e 0x1A dopo l'ultimo elemento", testo(f.Righe) + "\r\n  \r\n\r\n\x1A", testo(f.Righe)),
            valoreInPiu("un valore in piu in una riga di vertice", conValoreInPiu),
            valoreInPiu("un valore in piu che spinge fuori un valore in forma D", conValoreInPiuD),
            letto("parole dopo l'ultimo valore", testo(parole), testo(f.Righe)),
            // The diameters and the spacings after the one written twice are shifted.
            letto("un valore scritto due volte sulla riga 14", testo(cambia(14, "10,10", "10,10,10")),
                  testo(cambia(14, "10,10,14,12,10,0", "10,10,10,14,12,10")), 0, 14),
            letto("un valore scritto due volte sulla riga 15", testo(cambia(15, "20,25", "20,20,25")),
                  testo(cambia(15, "20,25,25,20", "20,20,25,25")), 0, 15),
            letto("ogni vertice chiude la sua riga", testo(chiuse), testo(alterni), 0, 0,
                  "8 record (righe 19, 21, 23, 25, 27 e altre 3)"),
            letto("due vertici su quattro chiudono la loro riga", testo(coppie), testo(treQuarti), 0, 0,
                  f.RighePerVertice == 1 ? "4 record (righe 19, 23, 27, 31)" : "4 record (righe 19, 25, 31, 37)"),
            letto("tre valori su una riga propria dopo un vertice", testo(rigaPropria), testo(f.Righe)),
            letto("resto con il segno", testo(conResto({{1, "+350"}})), testo(f.Righe), rigaVertice(1)),
            letto("resto chiuso da un punto e virgola", testo(conResto({{1, "350;"}})), testo(f.Righe),
                  rigaVertice(1)),
            letto("resto che non e un numero", testo(conResto({{1, "2a"}})), testo(f.Righe)),
            letto("resto con due segni", testo(conResto({{1, "+-350"}})), testo(f.Righe)),
            letto("due righe con un valore oltre il record", testo(conResto({{1, "+350"}, {5, "350;"}})),
                  testo(f.Righe), rigaVertice(1)),
        };
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.Nome);
            Modello m;
            ASSERT_EQ(Carica(cartella, pr, soletta, testo(f.Righe), m), base);
            const std::string caricato = Carica(cartella, pr, soletta, c.Dati, m);
            if (!c.Rifiuto.empty()) {
                // The open project stays as it was.
                EXPECT_EQ(caricato,
                          "stato 1\n[Attenzione!] File non leggibile:\n" + nomeDati + "\n" + c.Rifiuto + "\n" + modelloBase);
                continue;
            }
            const std::string come = Carica(cartella, pr, soletta, c.Come);
            ASSERT_EQ(come.rfind("stato 0\n", 0), 0u) << come.substr(0, 400);
            ASSERT_NE(come[8], '[') << come.substr(0, 400);
            std::string avviso;
            auto gruppo = [&](int riga, const std::string& intestazione) {
                if (riga == 0) return;
                avviso += (avviso.empty() ? "" : "\n\n") + intestazione + "\n" + nomeDati + " (riga " +
                          std::to_string(riga) + ")";
            };
            gruppo(c.OltreTestata, "Valori oltre il record dell'intestazione non letti:");
            gruppo(c.OltreVertice, "Valori oltre il record del vertice non letti:");
            if (!c.Saltati.empty())
                avviso += (avviso.empty() ? "" : "\n\n") +
                          std::string("Record di vertice saltati (righe scartate dopo un vertice):\n") + nomeDati + ": " +
                          c.Saltati;
            if (!avviso.empty()) avviso = "[Attenzione!] " + avviso + "\n";
            EXPECT_EQ(caricato, "stato 0\n" + avviso + come.substr(come.find('\n') + 1));
        }
        // The stray values moved node 2 and shuffled its requirements; the one on line 14 gave the
        // lower mesh other diameters; of the corners that end their lines half were read.
        if (f.RighePerVertice == 1) {
            EXPECT_NE(Carica(cartella, pr, soletta, testo(comeLetto)), base);
        }
        EXPECT_NE(Carica(cartella, pr, soletta, testo(alterni)), base);
        EXPECT_NE(Carica(cartella, pr, soletta, testo(cambia(14, "10,10,14,12,10,0", "10,10,10,14,12,10"))), base);
    }
}
