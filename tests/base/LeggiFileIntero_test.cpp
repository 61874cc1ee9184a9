#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "base/FileTesto.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// Every byte value, and line ends of both kinds, repeated up to n bytes.
std::string Byte(size_t n) {
    std::string s;
    s.reserve(n);
    for (size_t i = 0; s.size() < n; ++i) s += i % 97 == 0 ? std::string("\r\n") : std::string(1, static_cast<char>(i * 31));
    s.resize(n);
    return s;
}

}  // namespace

// The whole file, byte for byte, whatever its size: empty, small, and larger than the blocks
// and the large pages the reading uses.
TEST(LeggiFileIntero, OgniByteDelFile) {
    CartellaTemp dir;
    const size_t M2 = size_t{2} << 20;
    for (size_t n : {size_t{0}, size_t{1}, size_t{5000}, (size_t{1} << 16) + 3, M2 - 1, M2, M2 + 1, 2 * M2,
                     (size_t{5} << 20) + 17}) {
        SCOPED_TRACE(n);
        const std::string atteso = Byte(n);
        ScriviTutto(dir / "f.bin", atteso);
        const auto letto = LeggiFileIntero(dir / "f.bin");
        ASSERT_TRUE(letto.has_value());
        EXPECT_EQ(letto->size(), n);
        EXPECT_TRUE(*letto == atteso);
    }
}

// What cannot be read as a file gives no value: a missing file, a folder.
TEST(LeggiFileIntero, NienteDaLeggere) {
    CartellaTemp dir;
    EXPECT_FALSE(LeggiFileIntero(dir / "assente.QVR").has_value());
    EXPECT_FALSE(LeggiFileIntero(dir.Percorso()).has_value());
}

// A fifo, a device or a folder is no file to read: refused at once, never opened to wait for a
// writer or to read for ever (the test ends by its alarm rather than hang).
TEST(LeggiFileIntero, SoloFileOrdinari) {
    CartellaTemp dir;
    const std::string tubo = dir / "tubo";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    ::symlink("tubo", (dir / "al_tubo").c_str());
    ::alarm(20);
    for (const std::string& p : {tubo, dir / "al_tubo", std::string("/dev/zero"), dir.Percorso()}) {
        SCOPED_TRACE(p);
        int errore = 0;
        EXPECT_FALSE(LeggiFileIntero(p, &errore).has_value());
        EXPECT_EQ(errore, ErroreNonOrdinario);
    }
    ::alarm(0);
    int errore = 0;
    EXPECT_FALSE(LeggiFileIntero(dir / "assente", &errore).has_value());
    EXPECT_EQ(errore, ENOENT);
}
