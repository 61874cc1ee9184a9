/*
 * Exercises the text-file reader LettoreTesto, the writer ScrittoreTesto, the single-file save
 * ScriviFileAtomico and the two-step replacement FileInSostituzione. Most reader cases go through
 * Leggi, which drives one reader with a string of letters and collects the values it returns. Each
 * failing case is checked by the ErroreLettura it throws, through its cause and its 1-based line.
 * The file-writing tests work in a fresh CartellaTemp and take Albero snapshots of the folder
 * before and after, which shows whether links, modes, groups and leftover temporary files are as
 * expected. Reports are checked through the p.Msg.Visti of a PiattaformaProva created before the
 * call.
 */
#include "base/FileTesto.h"
#include "base/Formati.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <locale>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "support/Registrazioni.h"
#include "support/UtentiProva.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {
// Runs a sequence of reads, one letter each: I integer, S real, T text, R line; and of checks:
// F the end of a record's line, E the end of the file.
std::vector<std::string> Leggi(const std::string& byte, const std::string& sequenza) {
    // One reader serves the whole sequence, so each letter continues where the previous one
    // stopped; a letter outside the six matches no case and does nothing.
    LettoreTesto l(byte);
    std::vector<std::string> r;
    for (char c : sequenza) {
        switch (c) {
            // Every kind of result becomes a string, so one vector compares them all.
            case 'I': r.push_back(std::to_string(l.LeggiI())); break;
            // Three decimals fix the text: "2.5" comes back as "2.500" and "-1.25e1" as "-12.500".
            case 'S': r.push_back(FormatNum(l.LeggiS(), 3)); break;
            case 'T': r.push_back(l.LeggiT()); break;
            case 'R': r.push_back(l.LeggiRiga()); break;
            // F and E add nothing to the result, so they succeed silently or throw; the expected
            // vectors therefore hold entries only for I, S, T and R.
            case 'F': l.FineRecord(); break;
            case 'E': l.ControllaFine(); break;
        }
    }
    return r;
}
using V = std::vector<std::string>;
}  // namespace

// Values may be split by a comma, spaces or a tab, and lines may end in CR LF or LF. Quotes keep a
// comma inside a text, and an unclosed quote ends at its line. An integer read accepts "12.0" and
// "1E2" as 12 and 100.
TEST(LettoreTesto, Tabella) {
    struct {
        std::string byte, seq;
        V atteso;
    } casi[] = {
        {"1,2 3\n4", "IIII", {"1", "2", "3", "4"}},
        {"1,2 3\r\n4\r\n", "IIII", {"1", "2", "3", "4"}},
        {"\"a, b\",c\r\n", "TT", {"a, b", "c"}},
        {" 7 \r\nDATI\r\n", "IR", {"7", "DATI"}},
        {" 7 \nDATI\n", "IR", {"7", "DATI"}},
        {"12 /nota\r\n", "IR", {"12", "/nota"}},
        {"12.0 1E2 -3\r\n", "III", {"12", "100", "-3"}},
        {"2.5\t-1.25e1\r\n", "SS", {"2.500", "-12.500"}},
        {"testo con spazi   ,x\r\n", "TT", {"testo con spazi", "x"}},
        {"\"non chiuso\r\naltro\r\n", "TR", {"non chiuso", "altro"}},
        {"\r\n\r\n  5\r\n", "I", {"5"}},
        // Records on lines of their own, blank lines between them and after the last.
        {"1 2\r\n3\r\n", "IIFIFE", {"1", "2", "3"}},
        {"1,2 \r\n\r\n  3\r\n \t\r\n\r\n", "IIFIFE", {"1", "2", "3"}},
        {" 7 \r\nDATI, x\r\n4", "IFRFIFE", {"7", "DATI, x", "4"}},
        {"\"a b\" \n5\n", "TFIFE", {"a b", "5"}},
        {"1,2 ;\r\n3\r\n", "IIRFIFE", {"1", "2", ";", "3"}},
        // One 0x1A at the very end, the end-of-file mark of DOS programs, is no part of the file.
        {"1\r\n2\r\n\x1A", "IFIFE", {"1", "2"}},
        {"1 2.5\x1A", "ISFE", {"1", "2.500"}},
        {"nome\x1A", "TE", {"nome"}},
        {"riga\x1A", "RE", {"riga"}},
    };
    // The input bytes are streamed after a failed comparison so the case can be found.
    for (const auto& c : casi) EXPECT_EQ(Leggi(c.byte, c.seq), c.atteso) << c.byte;
}

TEST(LettoreTesto, Windows1252) {
    // Byte 0xE8 is read back as the two UTF-8 bytes C3 A8, and the writer turns them back into one
    // byte.
    EXPECT_EQ(Leggi("Citt\xE8\r\n", "R"), V{"Citt\xC3\xA8"});
    ScrittoreTesto s;
    // The "12" is a separate literal because otherwise the hex escape would swallow the digits
    // "12" as part of \x98.
    s.Testo("Citt\xC3\xA8 \xC3\x98" "12");
    // Testo ends its line with CR LF, as the trailing bytes show.
    EXPECT_EQ(s.Byte(), "Citt\xE8 \xD8" "12\r\n");
    // Unassigned bytes come back as themselves.
    LettoreTesto l("\x81\x8D\x8F\x90\x9D\r\n");
    // The line goes through the reader and then the writer, so the check holds only if the writer
    // undoes whatever the reader made of these five bytes.
    ScrittoreTesto s2;
    s2.Testo(l.LeggiRiga());
    EXPECT_EQ(s2.Byte(), "\x81\x8D\x8F\x90\x9D\r\n");
}

TEST(LettoreTesto, Guasti) {
    struct {
        std::string byte, seq;
        CausaLettura causa;
        int riga;
    } casi[] = {
        {"1\r\n12abc\r\n", "II", CausaLettura::NumeroNonValido, 2},
        {"nan\r\n", "S", CausaLettura::NumeroNonValido, 1},
        {"inf\r\n", "S", CausaLettura::NumeroNonValido, 1},
        {"1\r\n2\r\n1e999\r\n", "IIS", CausaLettura::NumeroNonValido, 3},
        {"1e39\r\n", "S", CausaLettura::NumeroNonValido, 1},
        {"3,,4\r\n", "III", CausaLettura::NumeroNonValido, 1},
        {"2.5\r\n", "I", CausaLettura::NumeroNonValido, 1},
        {"1 2\r\n", "III", CausaLettura::FineFile, 2},
        {"", "R", CausaLettura::FineFile, 1},
        {"1\r\n\r\n\r\n2.5\r\n", "II", CausaLettura::NumeroNonValido, 4},
        {"1\r\n\r\n1e39\r\n", "IS", CausaLettura::NumeroNonValido, 3},
        {"", "T", CausaLettura::FineFile, 1},
        // A record's line holding more, a record running on to the next line, something after
        // the last record.
        {"1 2\r\n", "IF", CausaLettura::ValoriInEccesso, 1},
        {"1\r\n2 3\r\n", "IFIF", CausaLettura::ValoriInEccesso, 2},
        {"1,\r\n2\r\n", "IF", CausaLettura::ValoriInEccesso, 1},
        {"a, b\r\n", "TF", CausaLettura::ValoriInEccesso, 1},
        {"1\r\n2\r\n", "IIF", CausaLettura::ValoriMancanti, 1},
        {"1\r\n2 ;\r\n", "IIRF", CausaLettura::ValoriMancanti, 1},
        {"1\r\n\r\n 2\r\n", "IFE", CausaLettura::DatiOltreLaFine, 3},
        {"1\r\n\r\r\nx", "IFE", CausaLettura::DatiOltreLaFine, 4},
        // Only the very last byte: one more, or anything after it, is text.
        {"1\r\n\x1A\x1A", "IFE", CausaLettura::DatiOltreLaFine, 2},
        {"1\r\n\x1A\r\n", "IFE", CausaLettura::DatiOltreLaFine, 2},
    };
    // If a case throws nothing, ADD_FAILURE marks it and the loop goes on to the next case.
    for (const auto& c : casi) {
        try {
            Leggi(c.byte, c.seq);
            // This line is reached only when the whole sequence read without an error.
            ADD_FAILURE() << "nessun errore per " << c.byte;
        } catch (const ErroreLettura& e) {
            EXPECT_EQ(e.Causa, c.causa) << c.byte;
            EXPECT_EQ(e.Riga, c.riga) << c.byte;
        }
    }
}

// A line may hold as many values as the longest record written whole on it, and many more; one
// of millions is refused at that line, whether numbers or texts, before they are all taken.
TEST(LettoreTesto, ValoriDiUnaRiga) {
    // The line "piena" is "0" followed by n-1 copies of ",1.5", so it holds exactly MaxValoriRiga
    // values.
    const int n = LettoreTesto::MaxValoriRiga;
    std::string piena = "0";
    for (int i = 1; i < n; ++i) piena += ",1.5";
    const std::string byte = "7\r\n" + piena + "\r\n" + piena + "\r\n";
    LettoreTesto l(byte);
    EXPECT_EQ(l.LeggiI(), 7);
    // Two full lines give 2n reals after the 7, and both are accepted.
    for (int i = 0; i < 2 * n; ++i) l.LeggiS();
    EXPECT_TRUE(l.FineFile()) << "two full lines, each read whole";
    for (const char lettura : {'S', 'T'}) {
        SCOPED_TRACE(lettura);
        const std::string troppi = "7\r\n" + piena + ",3\r\n";
        LettoreTesto t(troppi);
        t.LeggiI();
        try {
            // LeggiS and LeggiT return different types, so both arms are cast to void; otherwise
            // the conditional operator would not compile. The loop tries n+1 reads, and the
            // refusal may come on any of them.
            for (int i = 0; i <= n; ++i) lettura == 'S' ? static_cast<void>(t.LeggiS()) : static_cast<void>(t.LeggiT());
            ADD_FAILURE();
        } catch (const ErroreLettura& e) {
            EXPECT_EQ(e.Causa, CausaLettura::TroppiValoriRiga);
            EXPECT_EQ(e.Riga, 2);
        }
    }
    // The message has a fixed heading, then the path on its own line, then the cause with its line
    // in brackets.
    EXPECT_EQ(MessaggioLettura("/d/SOL1.QVR", ErroreLettura(CausaLettura::TroppiValoriRiga, 7)),
              "File non leggibile:\n/d/SOL1.QVR\nTroppi valori su una sola riga (riga 7).");
}

// The analysis program's files put no bound on a line: all their values may stand on one.
TEST(LettoreTesto, RigheLibere) {
    // RigheFile::Libere lifts the bound, so 3*MaxValoriRiga reals and a name on one line all read
    // back.
    std::string riga = "7";
    for (int i = 0; i < 3 * LettoreTesto::MaxValoriRiga; ++i) riga += ",1.5";
    riga += " nome\r\n";
    LettoreTesto l(riga, RigheFile::Libere);
    EXPECT_EQ(l.LeggiI(), 7);
    for (int i = 0; i < 3 * LettoreTesto::MaxValoriRiga; ++i) ASSERT_EQ(l.LeggiS(), 1.5f);
    EXPECT_EQ(l.LeggiT(), "nome");
    // After "nome" only the CR LF remains, which counts as nothing left.
    EXPECT_EQ(l.RigaTestoRestante(), 0);
}

// What is left after the last value read: the line where it starts (0 for blanks and line ends
// only). The notice names each file under the heading of what was left unread.
TEST(LettoreTesto, TestoRestante) {
    // "1\r\n\x1A" gives 0 because a final 0x1A is no part of the file. "1\r\n\x1A\r\n" gives 2
    // because a 0x1A that is not the last byte is text. "1 2" gives 1 because the leftover value
    // shares the line of the value that was read.
    struct {
        std::string byte;
        int riga;
    } casi[] = {
        {"1\r\n", 0},       {"1\r\n \t\r\n\r\n", 0}, {"1\r\n\x1A", 0},       {"1 2\r\n", 1},
        {"1\r\n\r\n  -3\r\n", 3}, {"1\n\n.5", 3},       {"1\r\n+4", 2},           {"1\r\nFINE\r\n", 2},
        {"1\r\n\r\n;\r\n", 3},   {"1\r\n\x1A\r\n", 2},
    };
    for (const auto& c : casi) {
        LettoreTesto l(c.byte, RigheFile::Libere);
        l.LeggiI();
        EXPECT_EQ(l.RigaTestoRestante(), c.riga) << c.byte;
    }
    // Entries without a kind go under the first heading, with "(riga N)" after each path.
    EXPECT_EQ(MessaggioTestoNonLetto({{"/d/SOL1.QVR", 3106}, {"/d/ARCHIMPA.AI0", 27}}),
              "Il testo che segue la fine dei dati non \xC3\xA8 stato letto:\n/d/SOL1.QVR (riga 3106)\n"
              "/d/ARCHIMPA.AI0 (riga 27)");
    // Sections follow a fixed order, not the order given: the default heading comes before
    // OltreVertice, and there is a blank line between sections.
    EXPECT_EQ(MessaggioTestoNonLetto({{"/d/SOL1.DAT", 19, TipoNonLetto::OltreVertice}, {"/d/ARCHIMPA.AI0", 27}}),
              "Il testo che segue la fine dei dati non \xC3\xA8 stato letto:\n/d/ARCHIMPA.AI0 (riga 27)\n\n"
              "Valori oltre il record del vertice non letti:\n/d/SOL1.DAT (riga 19)");
    // OltreTestata is listed before OltreVertice even when it is passed second.
    EXPECT_EQ(MessaggioTestoNonLetto({{"/d/SOL1.DAT", 21, TipoNonLetto::OltreVertice},
                                      {"/d/SOL1.DAT", 15, TipoNonLetto::OltreTestata}}),
              "Valori oltre il record dell'intestazione non letti:\n/d/SOL1.DAT (riga 15)\n\n"
              "Valori oltre il record del vertice non letti:\n/d/SOL1.DAT (riga 21)");
    // Corner records not read: every one counted, the first few named.
    auto saltati = [](int n) {
        // The line field is 0 here; each Conta supplies a line: 19, 21, 23 and so on, two apart.
        TestoNonLetto t{"/d/SOL1.DAT", 0, TipoNonLetto::VerticiSaltati};
        for (int i = 0; i < n; ++i) t.Conta(19 + 2 * i);
        return t;
    };
    const struct {
        int n;
        const char* righe;
    } conteggi[] = {{1, "1 record (riga 19)"},
                    {5, "5 record (righe 19, 21, 23, 25, 27)"},
                    {6, "6 record (righe 19, 21, 23, 25, 27 e un'altra)"},
                    {908, "908 record (righe 19, 21, 23, 25, 27 e altre 903)"}};
    // At most five lines are named. Six records add "e un'altra", and 908 records add "e altre
    // 903", which is 908 minus the 5 named.
    for (const auto& c : conteggi)
        EXPECT_EQ(MessaggioTestoNonLetto({saltati(c.n), {"/d/SOL1.DAT", 21, TipoNonLetto::OltreVertice}}),
                  "Valori oltre il record del vertice non letti:\n/d/SOL1.DAT (riga 21)\n\n"
                  "Record di vertice saltati (righe scartate dopo un vertice):\n/d/SOL1.DAT: " +
                      std::string(c.righe));
}

TEST(LettoreTesto, ConteggioControllato) {
    LettoreTesto ok("3\r\n1 2 3\r\n");
    EXPECT_EQ(ok.LeggiConteggio(), 3);
    for (std::string byte : {"-1\r\n", "1000000\r\n1 2\r\n"}) {
        LettoreTesto l(byte);
        try {
            l.LeggiConteggio();
            ADD_FAILURE() << byte;
        } catch (const ErroreLettura& e) {
            EXPECT_EQ(e.Causa, CausaLettura::ConteggioNonValido);
            EXPECT_EQ(e.Riga, 1);
        }
    }
    // The checks report the line of the value they check, not the one after it.
    LettoreTesto c("\r\n\r\n-1\r\n2\r\n");
    try {
        c.LeggiConteggio();
        ADD_FAILURE();
    } catch (const ErroreLettura& e) {
        EXPECT_EQ(e.Riga, 3);
    }
    LettoreTesto l("5\r\n");
    EXPECT_EQ(l.LeggiI(), 5);
    try {
        l.ControllaIndice(5, 5);
        ADD_FAILURE();
    } catch (const ErroreLettura& e) {
        EXPECT_EQ(e.Causa, CausaLettura::IndiceFuoriIntervallo);
        EXPECT_EQ(e.Riga, 1);
    }
    // With the third argument true, -1 passes the check.
    EXPECT_NO_THROW(l.ControllaIndice(-1, 5, true));
}

TEST(LettoreTesto, MessaggioDiRifiuto) {
    PiattaformaProva p;
    // The shown message reuses the MessaggioLettura text for FineFile, under the title
    // "Attenzione!" with an exclamation icon.
    SegnalaErroreLettura("/x/SOL.QVR", ErroreLettura(CausaLettura::FineFile, 7));
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, "File non leggibile:\n/x/SOL.QVR\nFine del file inattesa (riga 7).");
    EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
    EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
}

TEST(ScrittoreTesto, ZoneDiStampa) {
    ScrittoreTesto s;
    s.Intero(7);
    s.FineRiga();
    s.Numero(100, 3);
    s.Numero(50, 3);
    s.FineRiga();
    s.Numero(-1234567.0f, 5);
    s.Intero(-1);
    s.FineRiga();
    s.Intero(-1);
    s.Intero(2);
    s.FineRiga();
    // The expected bytes imply print zones 14 columns wide. "100.000" takes 7 columns, and 7
    // spaces bring 50.000 to column 14. The 14-column "-1234567.00000" fills its zone, so -1
    // starts at column 28. Integers carry a sign column and a trailing space (" 7 ", "-1 "); reals
    // carry neither.
    EXPECT_EQ(s.Byte(), " 7 \r\n"
                        "100.000       50.000\r\n"
                        "-1234567.00000              -1 \r\n"
                        "-1             2 \r\n");
}

TEST(ScrittoreTesto, RiletturaIdentica) {
    ScrittoreTesto s;
    s.Intero(4);
    s.Numero(12.5f, 3);
    // Written with two decimals, -0.125 comes back as -0.13, as the read at the end checks.
    s.Numero(-0.125f, 2);
    s.FineRiga();
    s.Testo("Solaio \"tipo\", piano 1");
    LettoreTesto l(s.Byte());
    EXPECT_EQ(l.LeggiI(), 4);
    EXPECT_EQ(l.LeggiS(), 12.5f);
    EXPECT_EQ(l.LeggiS(), -0.13f);
    // The quotes and the comma written by Testo come back whole because LeggiRiga takes the line
    // as it stands.
    EXPECT_EQ(l.LeggiRiga(), "Solaio \"tipo\", piano 1");
}

TEST(ScrittoreTesto, LocaleItaliano) {
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale is changed.
    std::string salvato = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr);
    // The C and C++ global locales are both switched to Italian, whose decimal separator is a
    // comma.
    std::locale vecchio = std::locale::global(std::locale("it_IT.UTF-8"));
    ScrittoreTesto s;
    s.Numero(100, 3);
    s.Numero(1234.5f, 1);
    s.FineRiga();
    LettoreTesto l(s.Byte());
    float a = l.LeggiS(), b = l.LeggiS();
    // Both locales are restored before any EXPECT, so a failed check cannot leave the Italian
    // locale in place for later tests.
    std::locale::global(vecchio);
    std::setlocale(LC_ALL, salvato.c_str());
    // The output keeps dots and has no thousands grouping under this locale, and the reader takes
    // the dots back.
    EXPECT_EQ(s.Byte(), "100.000       1234.5\r\n");
    EXPECT_EQ(a, 100.0f);
    EXPECT_EQ(b, 1234.5f);
}

namespace {

namespace fs = std::filesystem;

// Every name under a folder (links not followed), with the bytes of the regular files.
std::map<std::string, std::string> Albero(const std::string& cartella) {
    // Keys are full paths. Values are "-> " plus the link text for links, the bytes for regular
    // files, and "" for folders. Comparing two snapshots therefore catches a changed link, changed
    // bytes or a leftover temporary file.
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(cartella)) {
        const std::string n = e.path().string();
        r[n] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string()
               : e.is_regular_file() ? LeggiTutto(n) : "";
    }
    return r;
}

unsigned Modo(const std::string& percorso) {
    struct stat st {};
    // If stat fails the result is ~0u, which no mode masked with 07777 can equal, so a missing
    // file fails the comparison. stat follows links, so a link reports its target's mode.
    if (::stat(percorso.c_str(), &st) != 0) return ~0u;
    return st.st_mode & 07777;
}

// Sets the umask for one scope and restores it in the destructor, even when an ASSERT leaves the
// test early.
struct ConUmask {
    mode_t vecchia;
    explicit ConUmask(mode_t m) : vecchia(::umask(m)) {}
    ~ConUmask() { ::umask(vecchia); }
};

}  // namespace

// A file that already exists keeps its mode whatever the umask, setgid bit included (02754). A new
// file gets 0666 less the umask: 022 gives 0644, 077 gives 0600 and 0 gives 0666.
TEST(ScriviFileAtomico, ModoDelFile) {
    struct Caso {
        int Esistente;  // the target's mode, -1 for a new file
        mode_t Umask;
        unsigned Atteso;
    };
    const Caso casi[] = {{0660, 022, 0660}, {0600, 0, 0600},   {0644, 077, 0644}, {02754, 022, 02754},
                         {-1, 022, 0644},   {-1, 077, 0600},   {-1, 0, 0666}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << std::oct << "modo " << c.Esistente << " umask " << c.Umask);
        PiattaformaProva p;
        CartellaTemp dir;
        const std::string f = dir / "SOL.QV0";
        if (c.Esistente >= 0) {
            ScriviTutto(f, "vecchio");
            ASSERT_EQ(::chmod(f.c_str(), static_cast<mode_t>(c.Esistente)), 0);
        }
        // The umask is set after the old file is prepared, so only ScriviFileAtomico runs under
        // it.
        ConUmask u(c.Umask);
        ASSERT_TRUE(ScriviFileAtomico(f, "nuovo"));
        EXPECT_EQ(LeggiTutto(f), "nuovo");
        EXPECT_EQ(Modo(f), c.Atteso);
    }
}

TEST(ScriviFileAtomico, GruppoDelFile) {
    // A group other than the process's that the process may give: any as root, else one of
    // its own supplementary groups.
    gid_t altro = ::getegid() + 1;
    if (::geteuid() != 0) {
        // If the process belongs to more than 256 groups, getgroups returns -1, the loop does not
        // run and the test is skipped.
        gid_t gruppi[256];
        const int n = ::getgroups(256, gruppi);
        altro = ::getegid();
        for (int i = 0; i < n; ++i)
            if (gruppi[i] != ::getegid()) altro = gruppi[i];
        if (altro == ::getegid()) GTEST_SKIP() << "nessun altro gruppo disponibile";
    }
    PiattaformaProva p;
    CartellaTemp dir;
    const std::string f = dir / "SOL.QV0";
    ScriviTutto(f, "vecchio");
    // A uid of -1 leaves the owner unchanged, so only the group moves to the other one.
    ASSERT_EQ(::chown(f.c_str(), static_cast<uid_t>(-1), altro), 0);
    ASSERT_EQ(::chmod(f.c_str(), 0660), 0);
    ASSERT_TRUE(ScriviFileAtomico(f, "nuovo"));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // The saved file keeps both the group and the mode of the file it replaced.
    EXPECT_EQ(st.st_gid, altro);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
}

TEST(ScriviFileAtomico, CollegamentoRestaCollegamento) {
    struct Caso {
        const char* Nome;
        std::vector<std::pair<std::string, std::string>> Collegamenti;  // link -> its text ("@" the folder)
        std::string Finale;
        bool Esiste;
    };
    const std::vector<Caso> casi = {
        {"nella stessa cartella", {{"a/SOL.QV0", "vero.QV0"}}, "a/vero.QV0", true},
        {"percorso assoluto", {{"a/SOL.QV0", "@/b/vero.QV0"}}, "b/vero.QV0", true},
        {"percorso relativo in un'altra cartella", {{"a/SOL.QV0", "../b/vero.QV0"}}, "b/vero.QV0", true},
        {"catena", {{"a/SOL.QV0", "../b/L2"}, {"b/L2", "vero.QV0"}}, "b/vero.QV0", true},
        {"destinazione mancante", {{"a/SOL.QV0", "../b/nuovo.QV0"}}, "b/nuovo.QV0", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        PiattaformaProva p;
        CartellaTemp dir;
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
        const std::string finale = dir / c.Finale;
        if (c.Esiste) {
            ScriviTutto(finale, "vecchio");
            ASSERT_EQ(::chmod(finale.c_str(), 0660), 0);
        }
        for (auto [l, t] : c.Collegamenti) {
            // A leading "@" becomes the temporary folder's path, which makes the link target
            // absolute.
            if (t[0] == '@') t = dir.Percorso() + t.substr(1);
            fs::create_symlink(t, dir / l);
        }
        // The snapshot is taken before the save; only the final target should change. In the
        // missing-target case, the target is the file created through the link.
        auto atteso = Albero(dir.Percorso());
        atteso[finale] = "nuovo";

        ASSERT_TRUE(ScriviFileAtomico(dir / "a/SOL.QV0", "nuovo"));
        EXPECT_EQ(Albero(dir.Percorso()), atteso) << "links kept, new bytes in the target, no temporary file";
        if (c.Esiste) {
            // The mode is checked only where a target with mode 0660 existed before the save.
            EXPECT_EQ(Modo(finale), 0660u);
        }
    }
}

// A save follows a symbolic link only when the link belongs to the user saving or to the owner
// of the file it leads to: through a link another user left in a shared folder it writes
// nothing anywhere and names the link. As root and as an ordinary user alike.
TEST(ScriviFileAtomico, CollegamentoDiUnAltroUtente) {
    // The whole test needs root. Each case runs once as root and once as UtenteComune through
    // ComeUtente. The shared folder is 0777 under a 0755 parent. "mio" belongs to the user saving
    // (0600) and "suo" to the other user (0666). In the chain case the refusal names L2, the
    // second link.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user or become one";
    const Utente altro = AltroUtente();
    struct Collegamento {
        std::string Nome, Testo;
        bool DellAltro;  // else the user saving made it
    };
    struct Caso {
        const char* Nome;
        std::vector<Collegamento> Collegamenti;  // the first is the one saved to
        std::string Rifiutato;                   // the link not followed; "" when written through
        std::string Scritto;                     // the file that receives the bytes
    };
    const Caso casi[] = {
        {"di un altro verso un file di chi salva", {{"set0001.SET", "mio", true}}, "set0001.SET", ""},
        {"di chi salva verso un suo file", {{"set0001.SET", "mio", false}}, "", "mio"},
        {"di un altro verso un file suo", {{"set0001.SET", "suo", true}}, "", "suo"},
        {"di un altro verso un file che non c'è", {{"set0001.SET", "nuovo", true}}, "set0001.SET", ""},
        {"di chi salva, poi di un altro", {{"set0001.SET", "L2", false}, {"L2", "mio", true}}, "L2", ""},
    };
    for (const bool root : {true, false}) {
        const Utente io = root ? Utente{0, 0} : UtenteComune();
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << (root ? "root: " : "utente comune: ") << c.Nome);
            PiattaformaProva p;
            CartellaTemp dir;
            const std::string cartella = dir / "condivisa";
            fs::create_directory(cartella);
            ASSERT_EQ(::chmod(dir.Percorso().c_str(), 0755), 0);
            ASSERT_EQ(::chmod(cartella.c_str(), 0777), 0);
            const std::string mio = cartella + "/mio", suo = cartella + "/suo";
            ScriviTutto(mio, "il mio file\r\n");
            ASSERT_EQ(::chown(mio.c_str(), io.Uid, io.Gid), 0);
            ASSERT_EQ(::chmod(mio.c_str(), 0600), 0);
            ScriviTutto(suo, "il suo file\r\n");
            ASSERT_EQ(::chown(suo.c_str(), altro.Uid, altro.Gid), 0);
            ASSERT_EQ(::chmod(suo.c_str(), 0666), 0);
            for (const Collegamento& l : c.Collegamenti) {
                const std::string n = cartella + "/" + l.Nome;
                fs::create_symlink(l.Testo, n);
                const Utente u = l.DellAltro ? altro : io;
                // lchown gives the link itself its owner and leaves the file it points to alone.
                ASSERT_EQ(::lchown(n.c_str(), u.Uid, u.Gid), 0);
            }
            auto atteso = Albero(dir.Percorso());
            // When the save is refused, the expected tree is the unchanged snapshot.
            if (!c.Scritto.empty()) atteso[cartella + "/" + c.Scritto] = "nuovo";
            auto scrivi = [&] {
                const bool ok = ScriviFileAtomico(cartella + "/set0001.SET", "nuovo");
                // The save returns true exactly when the case expects no refusal.
                EXPECT_EQ(ok, c.Rifiutato.empty());
                if (c.Rifiutato.empty()) {
                    EXPECT_TRUE(p.Msg.Visti.empty());
                } else {
                    ASSERT_EQ(p.Msg.Visti.size(), 1u);
                    EXPECT_EQ(p.Msg.Visti[0].Testo, "Il file " + cartella + "/" + c.Rifiutato +
                                                        " è un collegamento simbolico di un altro utente: non è "
                                                        "stato seguito e non è stato scritto nulla.");
                    EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
                    EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
                }
            };
            if (root) scrivi();
            else ComeUtente(io, scrivi);
            EXPECT_EQ(Albero(dir.Percorso()), atteso) << "links kept, bytes only where allowed, no temporary file";
        }
    }
}

TEST(ScriviFileAtomico, GuastoLasciaIlVecchioFile) {
    for (bool collegamento : {false, true}) {
        SCOPED_TRACE(collegamento ? "collegamento" : "file");
        PiattaformaProva p;
        CartellaTemp dir;
        const std::string f = dir / "SOL.QV0";
        ScriviTutto(dir / "vero.QV0", "vecchio\r\n");
        if (collegamento) fs::create_symlink("vero.QV0", f);
        else fs::rename(dir / "vero.QV0", f);
        const auto prima = Albero(dir.Percorso());
        // The hook returning true makes the write fail. It is cleared before the checks, so the
        // second Salva below runs normally.
        Piatt.GuastoScritturaProva = [](const std::string&) { return true; };
        ScrittoreTesto s;
        s.Testo("nuovo");
        bool ok = s.Salva(f);
        Piatt.GuastoScritturaProva = nullptr;
        EXPECT_FALSE(ok);
        EXPECT_EQ(Albero(dir.Percorso()), prima) << "old bytes kept, no temporary file left";
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo,
                  "Impossibile scrivere il file:\n" + f + "\nIl file esistente non \xC3\xA8 stato modificato.");

        // The same writer saves again after the failure and now succeeds; Testo's CR LF appears in
        // the bytes, and a link stays a link.
        EXPECT_TRUE(s.Salva(f));
        EXPECT_EQ(LeggiTutto(f), "nuovo\r\n");
        EXPECT_EQ(fs::is_symlink(f), collegamento);
    }
}

// Apri, Scrivi and Chiudi leave the target untouched, and no B.SET appears yet. Destroying the
// objects without Conferma removes their temporary files, so the tree matches "prima".
TEST(FileInSostituzione, NienteCambiaPrimaDellaConferma) {
    CartellaTemp dir;
    ScriviTutto(dir / "A.QV0", "vecchio A");
    const auto prima = Albero(dir.Percorso());
    {
        FileInSostituzione a, b;
        ASSERT_TRUE(a.Apri(dir / "A.QV0"));
        ASSERT_TRUE(b.Apri(dir / "B.SET"));
        ASSERT_TRUE(a.Scrivi("nuovo A") && a.Chiudi());
        ASSERT_TRUE(b.Scrivi("nuovo B") && b.Chiudi());
        EXPECT_EQ(LeggiTutto(dir / "A.QV0"), "vecchio A");
        EXPECT_FALSE(fs::exists(dir / "B.SET"));
    }
    EXPECT_EQ(Albero(dir.Percorso()), prima) << "dropped unconfirmed: temporary files removed";

    FileInSostituzione a, b;
    ASSERT_TRUE(a.Apri(dir / "A.QV0") && a.Scrivi("nuovo A") && a.Chiudi());
    // B is confirmed without Chiudi, and its bytes still land in place.
    ASSERT_TRUE(b.Apri(dir / "B.SET") && b.Scrivi("nuovo B"));
    EXPECT_TRUE(a.Conferma());
    EXPECT_TRUE(b.Conferma());
    EXPECT_EQ(Albero(dir.Percorso()),
              (std::map<std::string, std::string>{{dir / "A.QV0", "nuovo A"}, {dir / "B.SET", "nuovo B"}}));
}

// Two writers of one target get separate temporary files. Each Conferma replaces the target in
// turn, the later one wins, and the folder ends up holding only the target.
TEST(FileInSostituzione, OgniChiamataHaIlSuoFileTemporaneo) {
    CartellaTemp dir;
    const std::string f = dir / "SOL.QV0";
    FileInSostituzione a, b;
    ASSERT_TRUE(a.Apri(f));
    ASSERT_TRUE(b.Apri(f)) << "a second writer of the same file in this process";
    ASSERT_TRUE(a.Scrivi("primo"));
    ASSERT_TRUE(b.Scrivi("secondo"));
    EXPECT_TRUE(a.Conferma());
    EXPECT_EQ(LeggiTutto(f), "primo");
    EXPECT_TRUE(b.Conferma());
    EXPECT_EQ(Albero(dir.Percorso()), (std::map<std::string, std::string>{{f, "secondo"}}));
}

TEST(ScriviFileAtomico, CartellaInesistente) {
    PiattaformaProva p;
    // A missing folder makes the save return false and show exactly one message.
    EXPECT_FALSE(ScriviFileAtomico("/nessuna/cartella/qui/SOL.QV0", "x"));
    EXPECT_EQ(p.Msg.Visti.size(), 1u);
}

// Every decimal the files hold reads as from_chars reads it, to the last bit, whether the
// quick reading of plain decimals takes it or not; and what from_chars refuses is refused.
TEST(LettoreTesto, NumeriComeFromChars) {
    // The fixed seed makes the 20000 random tokens the same on every run.
    std::mt19937 gen(1252);
    auto cifre = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + gen() % 10);
        return s;
    };
    std::vector<std::string> gettoni;
    for (int k = 0; k < 20000; ++k) {
        std::string t = std::vector<std::string>{"", "-", "+"}[gen() % 3];
        const int intere = static_cast<int>(gen() % 11), decimali = static_cast<int>(gen() % 11);
        t += cifre(intere);
        // A dot sometimes appears with no decimals after it. A "0" is added when neither side has
        // digits, so no token is empty or just a dot.
        if (decimali > 0 || gen() % 4 == 0) t += "." + cifre(decimali);
        if (intere + decimali == 0) t += "0";
        if (gen() % 8 == 0) t += std::vector<std::string>{"e-3", "E2", "D1", "d-2"}[gen() % 4];
        gettoni.push_back(t);
    }
    for (const char* t : {"0", "-0", "-0.0", "007", ".5", "5.", "999999999999999", "9999999999999999",
                          "0.1", "0.000000000000001", "123456789012345.6", "4503599627370497"})
        gettoni.push_back(t);
    std::string byte;
    // Separators cycle through ",", " , " and CR LF, so each line holds three tokens.
    for (size_t i = 0; i < gettoni.size(); ++i) byte += gettoni[i] + (i % 3 == 2 ? "\r\n" : i % 3 ? " , " : ",");
    LettoreTesto l(byte);
    for (const std::string& t : gettoni) {
        std::string c = t;
        // from_chars accepts only e or E as the exponent mark, so the D exponents are rewritten
        // before computing the expected value.
        for (char& x : c)
            if (x == 'D' || x == 'd') x = 'E';
        // from_chars refuses a leading plus sign, so the pointer skips it.
        const char* p = c.data() + (c[0] == '+' ? 1 : 0);
        double atteso = 0;
        std::from_chars(p, c.data() + c.size(), atteso);
        const double letto = l.LeggiD();
        // memcmp compares the bits, so a -0 read as +0 fails here, where == would pass.
        ASSERT_EQ(std::memcmp(&letto, &atteso, sizeof letto), 0) << t << " " << letto << " " << atteso;
        // The checks of text a reader leaves take a number as the reader does.
        const std::optional<double> valore = ValoreNumerico(t);
        // ValoreNumerico must accept every generated token and yield the same bits as the reader.
        ASSERT_TRUE(valore) << t;
        ASSERT_EQ(std::memcmp(&*valore, &letto, sizeof letto), 0) << t;
    }
    // A sign is read once, whichever comes first.
    for (const char* t : {"1.2.3", ".", "-", "+", "1e", "0x10", "1.5e", "--1", "++1", "-+1", "+-1", "+-1.5",
                          "+-0.0D+00", "1e+-2", "1-", "5.5.", "e5"}) {
        // Each token here must make LeggiD throw and ValoreNumerico return empty.
        LettoreTesto r(t);
        EXPECT_THROW(r.LeggiD(), ErroreLettura) << t;
        EXPECT_FALSE(ValoreNumerico(t)) << t;
    }
}

// The values a text starts with that read as numbers: what follows a record tells whether a
// value too many pushed the record's own out. A ";" closes a value as the analysis program
// writes it; a word, or a number with letters, is none.
TEST(LettoreTesto, NumeriIniziali) {
    // The count stops at the first value that is not a number and never exceeds the given maximum.
    // "1 2 3" with a maximum of 2 gives 2. "1,,2 x 3" gives 2, stopping at the word x. "1 +-2 3"
    // gives 1, stopping at the doubled sign.
    const struct {
        const char* testo;
        int massimo, atteso;
    } casi[] = {
        {" 0.0D+00", 1, 1}, {"+350", 1, 1},      {" 350;", 1, 1}, {".8 ;", 1, 1},
        {" ;", 1, 0},       {"2a", 1, 0},        {"nan", 1, 0},   {"", 1, 0},
        {"/c nodo 1", 1, 0}, {"0 0 0", 17, 3},   {"1 2 3", 2, 2}, {"1,2\t3;4 ;", 5, 4},
        {"1,,2 x 3", 5, 2}, {"+-350", 1, 0},    {"1 +-2 3", 3, 1},
    };
    for (const auto& c : casi) EXPECT_EQ(NumeriIniziali(c.testo, c.massimo), c.atteso) << '"' << c.testo << '"';
}
