/*
 * Tests ScriviFileAtomicoFlusso, which writes a file through a caller's stream callback so the
 * file either gets all the new bytes or keeps its old ones, with no temporary file left behind. A
 * callback returning false, a simulated disk fault and an exception each leave the old file; the
 * first two show a warning, while the exception passes through to the caller without one.
 * AccodaFile copies a byte range of another open descriptor into the stream, failing the stream on
 * a range the source cannot supply.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "base/FileTesto.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// Small writes and writes larger than the stream's buffer, in turn.
std::string Contenuto() {
    std::string s;
    // 40000 short numbered lines make many small writes before one 700000-byte run.
    for (int i = 0; i < 40000; ++i) s += std::to_string(i) + "\r\n";
    s += std::string(700000, 'x');
    s += "fine";
    return s;
}

}  // namespace

TEST(ScriviFileAtomicoFlusso, RiuscitaOFileDiPrimaIntatto) {
    enum class Modo { Riuscita, ScritturaRifiutata, GuastoDelDisco, Eccezione };
    const std::string atteso = Contenuto();
    for (Modo modo : {Modo::Riuscita, Modo::ScritturaRifiutata, Modo::GuastoDelDisco, Modo::Eccezione}) {
        SCOPED_TRACE(static_cast<int>(modo));
        PiattaformaProva p;
        CartellaTemp t;
        const std::string file = t / "uscita.dxf";
        ScriviTutto(file, "prima");
        // The disk fault hook answers true for every file, so every write counts as failed.
        if (modo == Modo::GuastoDelDisco) Piatt.GuastoScritturaProva = [](const std::string&) { return true; };
        auto scrivi = [&](std::ostream& os) {
            for (int i = 0; i < 40000; ++i) os << i << "\r\n";
            // The last 700004 bytes of `atteso` are the x run plus "fine", written in one call
            // larger than the stream's buffer.
            os.write(atteso.data() + atteso.size() - 700004, 700004);
            if (modo == Modo::Eccezione) throw std::runtime_error("interrotto");
            return modo != Modo::ScritturaRifiutata;
        };
        bool ok = false;
        if (modo == Modo::Eccezione) EXPECT_THROW(ScriviFileAtomicoFlusso(file, scrivi), std::runtime_error);
        else ok = ScriviFileAtomicoFlusso(file, scrivi);
        // Cleared before the next mode so a fault cannot carry over.
        Piatt.GuastoScritturaProva = nullptr;
        EXPECT_EQ(ok, modo == Modo::Riuscita);
        EXPECT_EQ(LeggiTutto(file), modo == Modo::Riuscita ? atteso : "prima");
        // Only the target file remains in the folder, whatever the outcome.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.Percorso()), {}), 1) << "no temporary file left";
        // A refused write and a disk fault warn; success and an exception do not.
        const bool avviso = modo == Modo::ScritturaRifiutata || modo == Modo::GuastoDelDisco;
        ASSERT_EQ(p.Msg.Visti.size(), avviso ? 1u : 0u);
        if (avviso) {
            EXPECT_EQ(p.Msg.Visti[0].Testo,
                      "Impossibile scrivere il file:\n" + file + "\nIl file esistente non \xC3\xA8 stato modificato.");
            EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        }
    }
}

TEST(ScriviFileAtomicoFlusso, CartellaInesistente) {
    PiattaformaProva p;
    CartellaTemp t;
    bool chiamato = false;
    // The folder does not exist, so the callback is never run and one warning is shown.
    EXPECT_FALSE(ScriviFileAtomicoFlusso(t / "manca/uscita.dxf", [&](std::ostream&) { return chiamato = true; }));
    EXPECT_FALSE(chiamato) << "nothing is produced for a file that cannot be written";
    EXPECT_EQ(p.Msg.Visti.size(), 1u);
}

// A file nobody may write stays as it is whoever runs the program: root passes every access
// check, so the file's own bits decide.
TEST(ScriviFileAtomicoFlusso, FileCheNessunoPuoScrivere) {
    PiattaformaProva p;
    CartellaTemp t;
    const std::string file = t / "uscita.dxf";
    ScriviTutto(file, "prima");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    bool chiamato = false;
    EXPECT_FALSE(ScriviFileAtomicoFlusso(file, [&](std::ostream&) { return chiamato = true; }));
    EXPECT_FALSE(chiamato);
    EXPECT_EQ(LeggiTutto(file), "prima");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The file's permission bits are left at 0444, not changed to allow the write.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.Percorso()), {}), 1) << "no temporary file left";
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, MessaggioSolaLettura(file));
}

// Stretches of another open file appended to the file being written, as the kernel copies them,
// come out as if written by the program: from a file of the same file system, of another (a
// file in memory) and of the kernel's own; the source's position stays. A stretch the source
// does not hold fails the write and leaves the file as it was.
TEST(ScriviFileAtomicoFlusso, TrattiDiUnAltroFile) {
    PiattaformaProva p;
    CartellaTemp t;
    const std::string file = t / "uscita.dxf";
    // Sources: a file in the test folder, one in /dev/shm when present, and /proc/version, which
    // is read but never written.
    std::vector<std::pair<std::string, std::string>> sorgenti = {{t / "sorgente.tmp", Contenuto()}};
    if (std::filesystem::is_directory("/dev/shm"))
        sorgenti.push_back({"/dev/shm/vilmor-prova-" + std::to_string(::getpid()), Contenuto()});
    sorgenti.push_back({"/proc/version", LeggiTutto("/proc/version")});
    for (const auto& [sorgente, byte] : sorgenti) {
        SCOPED_TRACE(sorgente);
        if (!sorgente.starts_with("/proc")) ScriviTutto(sorgente, byte);
        const int fd = ::open(sorgente.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // The descriptor is placed at offset 3 to check that appending does not move it.
        ASSERT_EQ(::lseek(fd, 3, SEEK_SET), 3);
        const uint64_t n = byte.size();
        // "testa", then n / 2 bytes from offset 2, then "mezzo", then all n bytes.
        const std::string atteso = "testa" + byte.substr(2, n / 2) + "mezzo" + byte;
        auto scrivi = [&](std::ostream& os) {
            os << "testa";
            AccodaFile(os, fd, 2, n / 2);
            os << "mezzo";
            AccodaFile(os, fd, 0, n);
            // A zero-length stretch at the end of the source succeeds, and its result is the
            // callback's.
            return AccodaFile(os, fd, n, 0);
        };
        ScriviTutto(file, "prima");
        EXPECT_TRUE(ScriviFileAtomicoFlusso(file, scrivi));
        EXPECT_EQ(LeggiTutto(file), atteso);
        std::ostringstream memoria;
        // The same callback into a memory stream must give the same bytes.
        EXPECT_TRUE(scrivi(memoria));
        EXPECT_EQ(memoria.str(), atteso) << "a stream of no file";
        EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 3);

        // Two stretches the source cannot supply: 20 bytes from 10 before its end, and an invalid
        // descriptor.
        for (std::pair<int, uint64_t> oltre : {std::pair<int, uint64_t>{fd, n - 10}, {-1, 0}}) {
            ScriviTutto(file, "prima");
            p.Msg.Visti.clear();
            EXPECT_FALSE(ScriviFileAtomicoFlusso(file, [&](std::ostream& os) {
                os << "testa";
                EXPECT_FALSE(AccodaFile(os, oltre.first, oltre.second, 20));
                // AccodaFile marks the stream bad, so the write fails even though the callback
                // returns true.
                EXPECT_TRUE(os.bad());
                return true;
            }));
            EXPECT_EQ(LeggiTutto(file), "prima");
            EXPECT_EQ(p.Msg.Visti.size(), 1u);
            std::ostringstream fuori;
            EXPECT_FALSE(AccodaFile(fuori, oltre.first, oltre.second, 20));
            EXPECT_TRUE(fuori.bad());
        }
        ::close(fd);
        if (!sorgente.starts_with("/proc")) std::filesystem::remove(sorgente);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.Percorso()), {}), 1) << "no temporary file left";
}
