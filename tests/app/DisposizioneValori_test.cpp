// The analysis program's files are values one after another: wherever their lines break, with
// blanks or commas between the values, CR LF or LF, the project loads into the same model. What
// follows the last section of each is not read and never refuses the project: blank space and a
// final DOS end-of-file byte are nothing, any other text is named in one notice after the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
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
// `soletta` and `dati` give them, loads it as the program's sequence does, and returns the status,
// the model and every message shown.
std::string Carica(const fs::path& cartella, const Progetto& pr, const std::string& soletta, const std::string& dati) {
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
    Modello m;
    std::string r = "stato " + std::to_string(CaricaSolettaProgetto(percorso.string(), 0, m, nullptr)) + "\n";
    for (const auto& v : p.Msg.Visti) r += "[" + v.Titolo + "] " + v.Testo + "\n";
    return r + dump::StampaModello(m);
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

// Text after the last section of each file, alone or in all three at once: the load goes on and
// one notice after it names each file and the line where its text starts; blank lines and a final
// 0x1A are nothing. Text after the last corner of the design data that starts as a number starts
// an element, and an element the file ends in is refused as before.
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
        {"", "FINE DATI\r\n", "", intestazione + riga(nomeDati, righe(dati))},
        {"", "\x1A", "", ""},
        {"", "\r\n\r\n", "", ""},
        {"", "", "Tabella 6\r\n0\r\n", intestazione + riga(nomeArchivio, righe(archivio))},
        {"", "", "\x1A", ""},
        {"1", "*", "\r\nX", intestazione + riga(nomeArchivio, righe(archivio) + 1) + "\n" + riga(nomeSoletta, righe(soletta)) +
                                 "\n" + riga(nomeDati, righe(dati))},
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
