// A slab file with one absurdly long line: refused at that line with the file's name, never the
// end of the program, and with memory within a few times the file's size. Each load runs in a
// child process whose memory is limited (its address space; under the address sanitizer, which
// reserves its own up front, its peak resident memory is measured instead).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/CaricaSoletta.h"
#include "base/FileTesto.h"
#include "support/GlobaliProva.h"
#include "support/MemoriaProcesso.h"
#include "support/Processi.h"
#include "support/Registrazioni.h"
#include "support/SolettaGenerata.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

// From here on the peak resident memory is counted afresh; false when the system cannot.
bool AzzeraPicco() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    f.flush();
    return f.good();
}

// Runs `carica` in a child process with `margine` bytes of memory beyond what it holds: its
// failures are reported there, and the child must end by itself.
void ConMemoriaLimitata(long long margine, const std::function<void()>& carica) {
    const int stato = ProvaInUnFiglio(600, "il caricamento con la memoria limitata", [&] {
        if (SpazioLimitabile) {
            const long long spazio = StatoMemoria("VmSize");
            const rlimit r{static_cast<rlim_t>(spazio + margine), static_cast<rlim_t>(spazio + margine)};
            if (spazio <= 0 || ::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(3);
        }
        const bool picco = AzzeraPicco();
        const long long base = StatoMemoria("VmRSS");
        carica();
        if (picco && base > 0) {
            EXPECT_LE(StatoMemoria("VmHWM") - base, margine) << "peak memory of the load";
        }
    });
    ASSERT_GE(stato, 0);
    ASSERT_TRUE(WIFEXITED(stato)) << "the load ended the program (signal " << WTERMSIG(stato) << ")";
    EXPECT_NE(WEXITSTATUS(stato), 3) << "the memory could not be limited";
    EXPECT_EQ(WEXITSTATUS(stato), 0) << "its checks failed (above)";
}

// Where the line after line `n` of `testo` starts.
size_t DopoRiga(const std::string& testo, int n) {
    size_t i = 0;
    for (int k = 0; k < n; ++k) i = testo.find("\r\n", i) + 2;
    return i;
}

// Writes the design data of the default flat slab and the sample's archive into `dir`;
// returns the text of its slab file, which names "SOL.DAT".
std::string SolettaPianaIn(const CartellaTemp& dir) {
    const SolettaPiana s;
    ScriviTutto(dir / "SOL.DAT", FileDatiSolettaPiana(s));
    fs::copy_file(std::string(VILMOR_ESEMPI) + "/solaio1/ARCHIMPA.AI0", dir / "ARCHIMPA.AI0");
    return FileSolettaPiana(s, "SOL.DAT");
}

}  // namespace

// Line 7 of a slab holds one outline vertex; millions of values "0" more are, read value by
// value as the analysis program's files are, two more vertices and millions of empty openings,
// and the vertex on line 8 the vertex count of an opening that the rest of the file cannot hold:
// refused at that line, never the end of the program, with memory within a few times the file's
// size (an empty opening takes four times its two characters). The project open before stays as
// it was.
TEST(RigheLunghe, SolettaConMilioniDiValoriSuUnaRiga) {
    GlobaliProva globali;
    CartellaTemp dir;
    const std::string base = SolettaPianaIn(dir);
    const size_t settima = DopoRiga(base, 7) - 2;  // the end of line 7, before its CR LF
    const std::string percorso = dir / "LUNGA.QVR";
    for (const long long extra : {2000000LL, 8000000LL, 28000000LL}) {
        SCOPED_TRACE(extra);
        std::string testo = base.substr(0, settima);
        testo.reserve(base.size() + 2 * static_cast<size_t>(extra));
        for (long long i = 0; i < extra; ++i) testo += " 0";
        testo += base.substr(settima);
        ScriviTutto(percorso, testo);
        const long long dimensione = static_cast<long long>(testo.size());
        std::string().swap(testo);
        ConMemoriaLimitata(8 * dimensione + (64LL << 20), [&] {
            PiattaformaProva p;
            Modello m;
            m.Progetto.PercorsoSoletta = "APERTA.QVR";
            EXPECT_NE(CaricaSoletta(percorso, 0, m, nullptr), 0);
            ASSERT_EQ(p.Msg.Visti.size(), 1u);
            EXPECT_EQ(p.Msg.Visti[0].Testo, "File non leggibile:\n" + percorso + "\nConteggio non valido (riga 8).");
            EXPECT_EQ(m.Progetto.PercorsoSoletta, "APERTA.QVR") << "the project open before stays";
        });
    }
    // The same slab without them opens.
    ScriviTutto(percorso, base);
    PiattaformaProva p;
    Modello m;
    EXPECT_EQ(CaricaSoletta(percorso, 0, m, nullptr), 0);
    EXPECT_EQ(m.Soletta.NumVertContorno, 4);
}

// A slab may have as many openings as its file lists, empty ones among them, each on a line of
// its own: beside a large opening they take memory for what they hold, not the large one's size
// each.
TEST(RigheLunghe, MoltiForiVuotiAccantoAUnoGrande) {
    GlobaliProva globali;
    CartellaTemp dir;
    const std::string base = SolettaPianaIn(dir);
    // The openings list follows the four outline vertices (lines 6 to 9).
    const size_t fori = DopoRiga(base, 9);
    const int lati = 5000, vuoti = 300000;
    const SolettaPiana s;
    std::string grande = std::to_string(lati) + "\r\n";
    for (int k = 0; k < lati; ++k) {
        const double a = 6.283185307179586 * k / lati;
        grande += dump::Num(s.OrigineX + 800 + 100 * std::cos(a)) + "," + dump::Num(s.OrigineY + 500 - 100 * std::sin(a)) + "\r\n";
    }
    std::string testo = base.substr(0, fori) + grande;
    for (int i = 0; i < vuoti; ++i) testo += "0\r\n";
    testo += base.substr(fori);
    const std::string percorso = dir / "FORI.QVR";
    ScriviTutto(percorso, testo);
    const long long dimensione = static_cast<long long>(testo.size());
    ConMemoriaLimitata(3 * dimensione + (64LL << 20), [&] {
        PiattaformaProva p;
        Modello m;
        EXPECT_EQ(CaricaSoletta(percorso, 0, m, nullptr), 0);
        EXPECT_EQ(m.Soletta.NumFori, vuoti + 1);
        for (const auto& v : p.Msg.Visti) ADD_FAILURE() << v.Testo;
    });
}
