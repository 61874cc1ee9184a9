// Races of two headless saves of one project, each program with its own work: every pair of
// reinforcement and verification files left on disk is one save's, and the save that comes
// second asks before it replaces the first one's work. A long run kept out of the
// default test run: `cmake --build build --target gara_salvataggi` (VILMOR_GARE sets the count
// of races, 200 by default).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/GlobaliProva.h"  // AmbienteProva
#include "support/Registrazioni.h"
#include "support/SolettaGenerata.h"

using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

// Starts the dump tool on `argomenti`; its output is dropped, its messages go to `errori`.
pid_t Avvia(const std::vector<std::string>& argomenti, const std::string& errori) {
    std::vector<char*> argv;
    std::string dump = VILMOR_DUMP;
    argv.push_back(dump.data());
    std::vector<std::string> copia = argomenti;
    for (auto& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t p = ::fork();
    if (p == 0) {
        const int nulla = ::open("/dev/null", O_WRONLY);
        const int err = ::open(errori.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (nulla < 0 || err < 0 || ::dup2(nulla, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(120);
        ::execv(argv[0], argv.data());
        ::_exit(121);
    }
    return p;
}

int Attendi(pid_t p) {
    int stato = 0;
    if (p <= 0 || ::waitpid(p, &stato, 0) != p || !WIFEXITED(stato)) return -1;
    return WEXITSTATUS(stato);
}

struct Coppia {
    std::string Armature, Verifica;
    bool operator==(const Coppia&) const = default;
};

}  // namespace

TEST(GaraSalvataggi, OgniCoppiaSulDiscoEDiUnSoloSalvataggio) {
    CartellaTemp dir;
    AmbienteProva xdg("XDG_CONFIG_HOME", dir / "config");
    const std::string slab = dir / "SOL.QVR", qv0 = dir / "SOL.QV0", set = dir / "set0001.SET";
    ScriviTutto(slab, SolettaInGriglia(20000, 200));
    fs::copy_file(std::string(VILMOR_ESEMPI) + "/solaio1/ARCHIMPA.AI0", dir / "ARCHIMPA.AI0");
    auto suDisco = [&] { return Coppia{LeggiTutto(qv0), LeggiTutto(set)}; };
    auto azzera = [&] {
        fs::remove(qv0);
        fs::remove(set);
    };
    // Both answer "Sì" to the question before replacing the other's work, so both always write.
    const std::vector<std::string> lavori[2] = {{"--answer", "yes", "--save", slab},
                                                {"--answer", "yes", "--progetta", "--save", slab}};
    // Each job alone, twice, timed: the races start the quicker one late by the difference, then
    // move that delay after each race towards the job whose pair was not left, so the two saves
    // keep landing together. Started at once, their saves came further apart than a save lasts
    // and seldom met.
    Coppia attese[2];
    double durata[2] = {1e9, 1e9};
    for (int volta = 0; volta < 2; ++volta) {
        for (int k = 0; k < 2; ++k) {
            azzera();
            const auto inizio = std::chrono::steady_clock::now();
            ASSERT_EQ(Attendi(Avvia(lavori[k], dir / "errori")), 0) << LeggiTutto(dir / "errori");
            const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inizio;
            durata[k] = std::min(durata[k], ms.count());
            attese[k] = suDisco();
        }
    }
    ASSERT_NE(attese[0].Armature, attese[1].Armature);
    ASSERT_NE(attese[0].Verifica, attese[1].Verifica);

    const char* n = std::getenv("VILMOR_GARE");
    const int gare = n ? std::atoi(n) : 200;
    int vinte[2] = {0, 0}, miste = 0, domande = 0;
    // How much later the designing job starts than the plain one (ms); negative: earlier.
    double ritardo = durata[0] - durata[1];
    for (int g = 0; g < gare; ++g) {
        SCOPED_TRACE(testing::Message() << "gara " << g);
        azzera();
        const int primo = ritardo >= 0 ? 0 : 1;
        pid_t p[2];
        p[primo] = Avvia(lavori[primo], dir / ("errori" + std::to_string(primo)));
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::abs(ritardo)));
        p[1 - primo] = Avvia(lavori[1 - primo], dir / ("errori" + std::to_string(1 - primo)));
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(Attendi(p[k]), 0) << LeggiTutto(dir / ("errori" + std::to_string(k)));
        int chieste = 0;
        for (int k = 0; k < 2; ++k)
            if (LeggiTutto(dir / ("errori" + std::to_string(k))).find("modificato da un altro programma") !=
                std::string::npos)
                ++chieste;
        // Both loaded before either saved: the save that came second found the first one's work.
        EXPECT_EQ(chieste, 1) << "the second save asks before it replaces the first one's work";
        domande += chieste;
        const Coppia c = suDisco();
        const int di = c == attese[0] ? 0 : c == attese[1] ? 1 : -1;
        EXPECT_NE(di, -1) << "reinforcement file of the " << (c.Armature == attese[0].Armature ? "first" : "second")
                          << " save, verification file of the "
                          << (c.Verifica == attese[0].Verifica ? "first" : "second");
        ++(di < 0 ? miste : vinte[di]);
        // The pair left is that of the save that renamed last: the other starts later next time.
        if (di >= 0) ritardo += di == 0 ? 4 : -4;
        for (const auto& e : fs::directory_iterator(dir.Percorso())) {
            const std::string nome = e.path().filename().string();
            EXPECT_TRUE(nome.find(".~") == std::string::npos) << "left behind: " << nome;
        }
    }
    std::printf("%d gare (lavori da soli: %.0f e %.0f ms): coppia del primo lavoro %d, del secondo %d, mista %d; "
                "domande prima di sostituire %d\n",
                gare, durata[0], durata[1], vinte[0], vinte[1], miste, domande);
}
