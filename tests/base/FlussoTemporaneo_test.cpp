#include "base/FlussoTemporaneo.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vilmor;

namespace {

std::string Leggi(const FlussoTemporaneo& f) {
    std::string s(f.Scritti(), '\0');
    EXPECT_EQ(::pread(f.Descrittore(), s.data(), s.size(), 0), static_cast<ssize_t>(s.size()));
    return s;
}

}  // namespace

// What was written is known whole CR LF lines or not, wherever the writes and the stream's own
// flushes cut it: a bare LF anywhere in a run of the scan or after it, a CR LF split between two
// writes, a last line left open.
TEST(FlussoTemporaneo, RigheIntereOppureNo) {
    struct Caso {
        std::vector<std::string> scritture;
        bool intere;
    };
    std::vector<Caso> casi = {
        {{}, true},
        {{"  0\r\nLINE\r\n"}, true},
        {{"  0\r\nLINE"}, false},
        {{"  0\r\nLINE\r"}, false},
        {{"\n"}, false},
        {{"  0\r", "\nLINE\r\n"}, true},
        {{std::string(300000, 'x') + "\r", "\n"}, true},
        {{std::string(70000, 'x') + "\r", "\n  8\r\n0\r\n", std::string(70000, 'y') + "\r\n"}, true},
        {{std::string(300000, 'x') + "\n"}, false},
    };
    for (size_t k = 0; k < 140; ++k) {
        std::string righe;
        for (int i = 0; i < 30; ++i) righe += "b\r\n";
        casi.push_back({{std::string(k, 'a') + "\r\n" + righe}, true});
        casi.push_back({{std::string(k, 'a') + "\n" + righe}, false});
    }
    for (const Caso& c : casi) {
        std::string tutto;
        for (const std::string& s : c.scritture) tutto += s;
        SCOPED_TRACE(tutto.substr(0, 160));
        FlussoTemporaneo f("vilmor-prova-");
        ASSERT_TRUE(f.Aperto());
        for (const std::string& s : c.scritture) f.write(s.data(), static_cast<std::streamsize>(s.size()));
        f.flush();
        ASSERT_TRUE(f.good());
        EXPECT_EQ(f.RigheIntere(), c.intere);
        EXPECT_EQ(f.Scritti(), tutto.size());
        EXPECT_EQ(Leggi(f), tutto);
    }
}

// Its name is gone as soon as it is open, and it reads back from the start.
TEST(FlussoTemporaneo, SenzaNomeELettoDaCapo) {
    FlussoTemporaneo f("vilmor-prova-");
    ASSERT_TRUE(f.Aperto());
    EXPECT_NE(::access(f.Nome().c_str(), F_OK), 0);
    f << "  0\r\nEOF\r\n";
    f.seekg(0);
    std::string riga;
    std::getline(f, riga);
    EXPECT_EQ(riga, "  0\r");
}
