#include "base/ImprontaFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

// A fingerprint written to a file is compared by another run of the program, perhaps another
// build: the same bytes give the same value in every one, read from memory or from disk in
// blocks.
TEST(ImprontaFile, StessoValoreInOgniEsecuzione) {
    struct Caso {
        std::string Byte;
        uint64_t Hash;
    };
    const Caso casi[] = {
        {"", 0xcbf29ce484222325ULL},
        {"a", 0xaf63dc4c8601ec8cULL},
        {"foobar", 0x85944171f73967e8ULL},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Byte);
        EXPECT_EQ(ImprontaDi(c.Byte), (ImprontaFile{true, c.Byte.size(), c.Hash}));
    }
    CartellaTemp dir;
    std::string grande;
    for (int i = 0; grande.size() < (size_t{1} << 18) + 5; ++i) grande += std::to_string(i) + "\r\n";
    for (const std::string& byte : {std::string(), std::string("foobar"), grande}) {
        ScriviTutto(dir / "f.txt", byte);
        EXPECT_EQ(ImprontaSuDisco(dir / "f.txt"), ImprontaDi(byte));
    }
    EXPECT_EQ(ImprontaSuDisco(dir / "assente.txt"), ImprontaFile{});
    // A fifo is never opened: no value, and nothing waits for a writer.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(ImprontaSuDisco(dir / "fifo"), std::nullopt);
}
