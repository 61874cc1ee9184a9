#include "base/FlussoTemporaneo.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vilmor;

namespace {

std::string Leggi(const FlussoTemporaneo& f) {
    if (!f.SuFile()) return std::string(f.InMemoria());
    std::string s(f.Scritti(), '\0');
    EXPECT_EQ(::pread(f.Descrittore(), s.data(), s.size(), 0), static_cast<ssize_t>(s.size()));
    return s;
}

// On a file from the start, moved to one partway (past a first write, inside a long one), and
// held in memory throughout.
constexpr size_t Memorie[] = {0, 100, 70000, FlussoTemporaneo::MemoriaPredefinita};

}  // namespace

// What was written is known whole CR LF lines or not, wherever the writes and the stream's own
// flushes cut it (and wherever it moves from memory to its file): a bare LF anywhere in a run of
// the scan or after it, a CR LF split between two writes, a last line left open.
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
        for (size_t memoria : Memorie) {
            SCOPED_TRACE(tutto.substr(0, 160));
            SCOPED_TRACE(memoria);
            FlussoTemporaneo f("vilmor-prova-", memoria);
            ASSERT_TRUE(f.Aperto());
            for (const std::string& s : c.scritture) f.write(s.data(), static_cast<std::streamsize>(s.size()));
            f.flush();
            ASSERT_TRUE(f.good());
            EXPECT_EQ(f.SuFile(), memoria == 0 || tutto.size() > memoria);
            EXPECT_EQ(f.RigheIntere(), c.intere);
            EXPECT_EQ(f.Scritti(), tutto.size());
            EXPECT_TRUE(Leggi(f) == tutto);
        }
    }
}

// Its file's name is gone as soon as the file is open, and it reads back from the start, a
// character at a time and in blocks, from memory or from its file.
TEST(FlussoTemporaneo, SenzaNomeELettoDaCapo) {
    std::string righe;
    for (int i = 0; i < 20000; ++i) righe += "  0\r\nLINE " + std::to_string(i) + "\r\n";
    for (size_t memoria : Memorie) {
        SCOPED_TRACE(memoria);
        FlussoTemporaneo f("vilmor-prova-", memoria);
        ASSERT_TRUE(f.Aperto());
        for (char ch : std::string_view(righe).substr(0, 50)) f.put(ch);
        f << righe.substr(50);
        EXPECT_EQ(f.Nome().empty(), !f.SuFile());
        if (f.SuFile()) {
            EXPECT_NE(::access(f.Nome().c_str(), F_OK), 0);
        }
        f.seekg(0);
        std::string riga;
        std::getline(f, riga);
        EXPECT_EQ(riga, "  0\r");
        std::string resto(righe.size() - 5, '\0');
        f.read(resto.data(), static_cast<std::streamsize>(resto.size()));
        EXPECT_EQ(f.gcount(), static_cast<std::streamsize>(resto.size()));
        EXPECT_TRUE("  0\r\n" + resto == righe);
        EXPECT_EQ(f.get(), std::char_traits<char>::eof());
        // Nothing is written once it is read.
        f.clear();
        f << "x";
        f.flush();
        EXPECT_TRUE(f.bad());
    }
}
