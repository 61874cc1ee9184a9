/*
 * Tests for the DXF writers. They cover the shortest fixed-point text of floats and the LINE,
 * CIRCLE, TEXT, MTEXT, POINT, INSERT, BLOCK and ENDBLK records in both the 2000 and the R12 form,
 * plus text conversion, layer names, handles and the drawing extents. Each case builds a fresh
 * Flussi context and calls the writers. It then parses the bytes back with Voci, Record and Valore
 * and compares the group code and value pairs in order. The checks on handles show that each 2000
 * record takes the next handle in write order, while R12 records take none and records that are
 * not written take none.
 */
#include "dxf/ScrittoriDxf.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>

#include "base/Testo1252.h"
#include "dxf/EsportazioneProva.h"
#include "dxf/TabelleDxf.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// A writer context on string streams, with its first handle "20".
struct Flussi {
    // Context shared by every writer call in one case. It holds the handle counter, the target
    // streams and the extents read back by the tests.
    ContestoDxf c;
    std::stringstream e, b;
    Flussi() {
        // Must come before the stream pointers are set, so that the initialisation cannot
        // overwrite them.
        InizializzaDxf(c);
        // Model-space writers such as LineaDxf, CerchioDxf and TestoDxf land in e; block contents,
        // MTestoDxf and PuntoDxf land in b.
        c.Entita = &e;
        c.Blocchi = &b;
    }
    // Reparses the whole stream on each call, so it can be read again after further writes.
    std::vector<Voce> Entita() const { return Voci(e.str()); }
    std::vector<Voce> Blocchi() const { return Voci(b.str()); }
};

}  // namespace

// Shortest fixed-point text: no exponent, negative zero written as "0", and 1/3 needing eight
// digits to read back the same float. Large whole values such as 3e9 are spelled out in full.
TEST(NumeroLiberoDxf, CifreMinimeInFormaFissa) {
    const struct {
        float v;
        const char* testo;
    } casi[] = {
        {0.0f, "0"},          {-0.0f, "0"},         {0.5f, "0.5"},      {123.456f, "123.456"},
        {1e7f, "10000000"},   {-2.5e-5f, "-0.000025"}, {-0.75f, "-0.75"}, {100.0f, "100"},
        {1.0f / 3, "0.33333334"}, {16777216.0f, "16777216"}, {3e9f, "3000000000"},
    };
    // The value is streamed on failure, so a mismatch shows which input failed.
    for (const auto& k : casi) EXPECT_EQ(NumeroLiberoDxf(k.v), k.testo) << k.v;
}

// Whole numbers, the most common coordinates, as the general shortest form writes them.
TEST(NumeroLiberoDxf, InteriComeLaFormaGenerale) {
    // Edge values around 2^24, where consecutive integers stop being representable as floats, and
    // around 2^31, plus one beyond the int range.
    std::vector<float> valori = {16777215.0f, 16777216.0f, 16777218.0f, 33554432.0f, 2147483520.0f, 2147483648.0f, 1e10f};
    // Every integer from 1 to 70000 is covered exactly, since each is exactly representable.
    for (int i = 1; i <= 70000; ++i) valori.push_back(static_cast<float>(i));
    std::mt19937 g(11);
    // Random integers up to 2^25 and up to INT32_MAX; converting the larger ones to float rounds
    // them to the nearest representable value.
    std::uniform_int_distribution<int32_t> intero(0, 1 << 25), grande(0, INT32_MAX);
    for (int i = 0; i < 100000; ++i) valori.push_back(static_cast<float>(intero(g)));
    for (int i = 0; i < 100000; ++i) valori.push_back(static_cast<float>(grande(g)));
    // Fractions whose binary value is exact and has a short decimal form.
    for (float v : {0.5f, 1.25f, 4095.75f, 8388607.5f}) valori.push_back(v);
    // Iterates over a copy, because push_back on the vector being walked could reallocate it. The
    // negatives double the set.
    for (float v : std::vector<float>(valori)) valori.push_back(-v);
    for (float v : valori) {
        char buf[64];
        // std::to_chars in fixed format with no precision gives the shortest text that reads back
        // the same float, in plain decimal. That text is the reference here.
        const std::string atteso(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr);
        // ASSERT stops at the first mismatch, so a fault does not flood the log across several
        // hundred thousand values.
        ASSERT_EQ(NumeroLiberoDxf(v), atteso) << v;
    }
}

// Round-trip property check over random magnitudes, plus the float extremes. The smallest
// subnormal and the smallest normal are added by hand because the random exponents stay well above
// them.
TEST(NumeroLiberoDxf, OgniValoreSiRileggeUguale) {
    std::mt19937 g(7);
    std::uniform_real_distribution<float> mantissa(-1, 1);
    std::uniform_int_distribution<int> esponente(-40, 38);
    std::vector<float> valori = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min()};
    // ldexp scales a mantissa in [-1, 1) by 2^e, for e from -40 to 38.
    for (int i = 0; i < 20000; ++i) valori.push_back(std::ldexp(mantissa(g), esponente(g)));
    for (float v : valori) {
        const std::string t = NumeroLiberoDxf(v);
        // No exponent letter and no locale comma may appear.
        ASSERT_EQ(t.find_first_of("eE,"), std::string::npos) << t;
        ASSERT_NE(t.find_first_of("0123456789"), std::string::npos) << t;
        if (t.find('.') != std::string::npos) {
            // A fraction keeps its leading zero after a minus sign, for example -0.75, never -.75.
            ASSERT_NE(t[t.find('.') - 1], '-') << t;  // a zero before the point
            ASSERT_NE(t.back(), '0') << t;            // no trailing zeros
        }
        float letto = 0;
        // The whole text must be consumed; trailing characters would leave r.ptr short of the end.
        auto r = std::from_chars(t.data(), t.data() + t.size(), letto);
        ASSERT_EQ(r.ptr, t.data() + t.size()) << t;
        ASSERT_EQ(letto, v == 0 ? 0.0f : v) << t;
    }
}

// The 2000 form adds handle "20" (the first one), owner "19" and the AcDbEntity and AcDbLine
// subclass markers around the layer. Z is written as "0" in the shortest form.
TEST(ScrittoriDxf, LineaNelleDueForme) {
    Flussi f;
    LineaDxf(f.c, 0, 0, 100, 50, "QUOTE", 0);
    EXPECT_EQ(f.Entita(), (std::vector<Voce>{{"  0", "LINE"},
                                             {"  5", "20"},
                                             {"330", "19"},
                                             {"100", "AcDbEntity"},
                                             {"  8", "QUOTE"},
                                             {"100", "AcDbLine"},
                                             {" 10", "0"},
                                             {" 20", "0"},
                                             {" 30", "0"},
                                             {" 11", "100"},
                                             {" 21", "50"},
                                             {" 31", "0"}}));
    Flussi r;
    // The trailing true selects R12. It drops handle, owner and subclass markers, and the raw
    // bytes show each group code right-aligned to three characters with CRLF line ends.
    LineaDxf(r.c, 0, 0, 100, 50, "QUOTE", 0, true);
    EXPECT_EQ(r.e.str(), "  0\r\nLINE\r\n  8\r\nQUOTE\r\n 10\r\n0\r\n 20\r\n0\r\n 30\r\n0\r\n"
                         " 11\r\n100\r\n 21\r\n50\r\n 31\r\n0\r\n");
    // Reading the next handle after an R12 line still gives "20", since that line consumed none.
    EXPECT_EQ(NuovoHandle(r.c), "20") << "the R12 form takes no handle";
}

// Style codes 0 and 4 write no code 6. Codes 1, 2 and 3 write DASHED, Continuous and DASHED2,
// placed after the layer and the subclass marker and before the coordinates, in either form.
TEST(ScrittoriDxf, TipoDiLineaPerCodiceDiStile) {
    const char* tipi[] = {nullptr, "DASHED", "Continuous", "DASHED2", nullptr};
    for (int stile = 0; stile <= 4; ++stile) {
        for (bool r12 : {false, true}) {
            Flussi f;
            LineaDxf(f.c, 1.5f, -2, 3, 4.25f, "PERIM_SOLETTE", stile, r12);
            CerchioDxf(f.c, -7.5f, 8, 12.5f, "ARM_TAGLIO", stile, r12);
            // Record splits the stream into one pair list per entity, each starting at its code 0
            // pair.
            auto rec = Record(f.Entita());
            ASSERT_EQ(rec.size(), 2u);
            struct Atteso {
                const char* tipo;
                const char* layer;
                const char* sottoclasse;
                std::vector<Voce> coordinate;
            } attesi[] = {
                {"LINE", "PERIM_SOLETTE", "AcDbLine",
                 {{" 10", "1.5"}, {" 20", "-2"}, {" 30", "0"}, {" 11", "3"}, {" 21", "4.25"}, {" 31", "0"}}},
                {"CIRCLE", "ARM_TAGLIO", "AcDbCircle", {{" 10", "-7.5"}, {" 20", "8"}, {" 30", "0"}, {" 40", "12.5"}}},
            };
            for (size_t i = 0; i < 2; ++i) {
                const Atteso& a = attesi[i];
                std::vector<Voce> atteso = {{"  0", a.tipo}};
                // The circle is written second, so it takes handle "21" after the line's "20".
                if (!r12) atteso.insert(atteso.end(), {{"  5", i == 0 ? "20" : "21"}, {"330", "19"}, {"100", "AcDbEntity"}});
                atteso.push_back({"  8", a.layer});
                if (!r12) atteso.push_back({"100", a.sottoclasse});
                if (tipi[stile]) atteso.push_back({"  6", tipi[stile]});
                atteso.insert(atteso.end(), a.coordinate.begin(), a.coordinate.end());
                EXPECT_EQ(rec[i], atteso) << "stile " << stile << (r12 ? " R12" : " 2000") << " " << a.tipo;
            }
        }
    }
}

// Argument order after the text: x, y, height (code 40), rotation (50), horizontal (72) and
// vertical (73) alignment. The 72 and 73 integers are padded to width six and Z is written "0.0".
TEST(ScrittoriDxf, TestoNelleDueForme) {
    Flussi f;
    TestoDxf(f.c, "TESTO_FERRI", "12 " + std::string(SegnoDiametro) + " 16", 10.5f, -3, 20, 90, 2, 3);
    // The alignment point 11/21 repeats the insertion point. A second AcDbText marker sits just
    // before code 73, and the diameter sign arrives as the single byte 0xD8.
    EXPECT_EQ(f.Entita(), (std::vector<Voce>{{"  0", "TEXT"},
                                             {"  5", "20"},
                                             {"330", "19"},
                                             {"100", "AcDbEntity"},
                                             {"  8", "TESTO_FERRI"},
                                             {"100", "AcDbText"},
                                             {" 10", "10.5"},
                                             {" 20", "-3"},
                                             {" 30", "0.0"},
                                             {" 72", "     2"},
                                             {" 11", "10.5"},
                                             {" 21", "-3"},
                                             {" 31", "0.0"},
                                             {" 40", "20"},
                                             {"  1", "12 \xD8 16"},
                                             {" 50", "90"},
                                             {"100", "AcDbText"},
                                             {" 73", "     3"}}));
    Flussi r;
    // In R12 the same groups appear without the handle, owner and both AcDbText markers.
    TestoDxf(r.c, "TESTO_FERRI", "A", 1, 2, 0.25f, 0, 0, 1, true);
    EXPECT_EQ(r.Entita(), (std::vector<Voce>{{"  0", "TEXT"},
                                             {"  8", "TESTO_FERRI"},
                                             {" 10", "1"},
                                             {" 20", "2"},
                                             {" 30", "0.0"},
                                             {" 72", "     0"},
                                             {" 11", "1"},
                                             {" 21", "2"},
                                             {" 31", "0.0"},
                                             {" 40", "0.25"},
                                             {"  1", "A"},
                                             {" 50", "0"},
                                             {" 73", "     1"}}));
}

// Text is converted to single-byte code page 1252 with no line-breaking byte left inside a value.
// CR, LF, tab, DEL and C1 controls each become one space. Letters present in 1252 map to their
// byte, and characters outside it become '?'.
TEST(ScrittoriDxf, TestiCheNonSpezzanoLeRighe) {
    const struct {
        std::string dentro, fuori;
    } casi[] = {
        {std::string(SegnoDiametro) + " 12", "\xD8 12"},
        {"a\r\nb", "a  b"},
        {"a\tb\x7F" "c", "a b c"},
        {"a\xC2\x9D" "b", "a b"},                  // a C1 control character
        {"citt\xC3\xA0 \xE2\x82\xAC", "citt\xE0 \x80"},  // 1252 letters stay
        {"\xE4\xB8\xAD", "?"},                     // none in 1252
    };
    for (const auto& k : casi) {
        Flussi f;
        // The same text goes through TEXT into the entity stream and through MTEXT into the block
        // stream.
        TestoDxf(f.c, "0", k.dentro, 0, 0, 1, 0, 0, 1);
        MTestoDxf(f.c, 0, 0, k.dentro, 0, 1, 1, 5, "0", "2A");
        EXPECT_EQ(Valore(f.Entita(), "  1"), k.fuori) << k.dentro;
        EXPECT_EQ(Valore(f.Blocchi(), "  1"), k.fuori) << k.dentro;
        // 36 lines are the 18 pairs of a 2000 TEXT record, as in TestoNelleDueForme. Any extra
        // break would change the count.
        EXPECT_EQ(Righe(f.e.str()).size(), 36u) << k.dentro;
    }
}

// The layer name LayerDxf writes into the table, read back from code 2, is what every record's
// code 8 must carry. This holds for UTF-8 input and for a tab.
TEST(ScrittoriDxf, IlLayerComeLoScrivonoLeTabelle) {
    for (const std::string nome : {"QUOTE", "PILASTRI_\xC3\x98_citt\xC3\xA0", "A\tB"}) {
        Flussi f;
        std::stringstream tabella;
        // LayerDxf writes to Sezione, so the table lands in a stream separate from the entities.
        f.c.Sezione = &tabella;
        LayerDxf(f.c, nome, 7, "Continuous");
        const std::string scritto = Valore(Voci(tabella.str()), "  2");
        LineaDxf(f.c, 0, 0, 1, 1, nome, 0);
        CerchioDxf(f.c, 0, 0, 1, nome, 0, true);
        TestoDxf(f.c, nome, "t", 0, 0, 1, 0, 0, 1);
        // Covers the 2000 LINE, the R12 CIRCLE and the TEXT in the entity stream.
        for (const auto& r : Record(f.Entita())) EXPECT_EQ(Valore(r, "  8"), scritto) << r[0].Valore;
        ScriviBloccoDxf(f.c, f.c.Blocchi, FormaBloccoDxf(false, "2A"), nome, "*D0", 1);
        ScriviLineaDxf(f.c, f.c.Blocchi, FormaBloccoDxf(false, "2A"), nome, 0, 0, 1, 1);
        ScriviCerchioDxf(f.c, f.c.Blocchi, FormaBloccoDxf(true, "", 0, 1), nome, 0, 0, 1);
        MTestoDxf(f.c, 0, 0, "t", 0, 1, 1, 5, nome, "2A");
        // Covers BLOCK, LINE, CIRCLE and MTEXT in the block stream.
        for (const auto& r : Record(f.Blocchi())) EXPECT_EQ(Valore(r, "  8"), scritto) << r[0].Valore;
    }
}

// The lines of a hatch written at once are, byte for byte, the lines written one by one: both
// forms, by block or not, every linetype, a layer that is not plain ASCII; a line that is not
// finite is left out of both.
TEST(ScrittoriDxf, LineeDiUnBloccoComeUnaAllaVolta) {
    // x and y hold endpoint pairs: line k/2 runs from point k to point k+1, giving three lines.
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> x = {0, 15.25f, -3.125f, 1e6f, 7, 7}, y = {0, -1, 2.5f, 0.1f, 8, 9};
#ifdef NDEBUG
    // Only release builds add the pair with an infinite start. Debug builds stop on a non-finite
    // value, as ValoreNonFinitoNonScritto shows, so three records are expected either way.
    x.insert(x.begin() + 2, {inf, 1});
    y.insert(y.begin() + 2, {0, 1});
#endif
    (void)inf;
    for (bool r12 : {false, true})
        for (int perBlocco : {0, -1})
            for (int stile : {0, 1, 2, 3})
                for (const std::string layer : {"TRATTEGGI", "PILASTRI_\xC3\x98_citt\xC3\xA0", "A\rB"}) {
                    SCOPED_TRACE(testing::Message() << r12 << " " << perBlocco << " " << stile << " " << layer);
                    Flussi uno, tutte;
                    // Arguments are the R12 flag, the owner handle, the style code and the
                    // by-block choice. Both by-block values are compared with the single-line
                    // writer.
                    const FormaDxf forma = FormaBloccoDxf(r12, "2A", stile, perBlocco);
                    for (size_t k = 0; k + 1 < x.size(); k += 2)
                        ScriviLineaDxf(uno.c, uno.c.Blocchi, forma, layer, x[k], y[k], x[k + 1], y[k + 1]);
                    ScriviLineeDxf(tutte.c, tutte.c.Blocchi, forma, layer, x, y);
                    EXPECT_EQ(tutte.b.str(), uno.b.str());
                    EXPECT_EQ(Record(tutte.Blocchi()).size(), 3u);
                    // Equal counters mean both paths took the same number of handles.
                    EXPECT_EQ(tutte.c.HandleBasso, uno.c.HandleBasso);
                }
}

// One writer for every LINE: what each form adds to the entity's groups, in order, and where
// the numbers take their shortest text or 8 decimals.
TEST(ScrittoriDxf, UnaLineaInOgniForma) {
    // ColoreBlocco alone adds the by-block colour "62 0" without the "370 -2" that the by-block
    // form adds.
    FormaDxf fissa = FormaBloccoDxf(false, "1D");
    fissa.ColoreBlocco = true;
    const struct Caso {
        const char* nome;
        FormaDxf forma;
        std::vector<Voce> atteso;
    } casi[] = {
        {"entity 2000", FormaEntitaDxf(false, 1),
         {{"  0", "LINE"}, {"  5", "20"}, {"330", "19"}, {"100", "AcDbEntity"}, {"  8", "L"}, {"100", "AcDbLine"},
          {"  6", "DASHED"}, {" 10", "1.5"}, {" 20", "-2"}, {" 30", "0"}, {" 11", "3"}, {" 21", "4.25"}, {" 31", "0"}}},
        {"entity R12", FormaEntitaDxf(true, 2),
         {{"  0", "LINE"}, {"  8", "L"}, {"  6", "Continuous"}, {" 10", "1.5"}, {" 20", "-2"}, {" 30", "0"},
          {" 11", "3"}, {" 21", "4.25"}, {" 31", "0"}}},
        {"block 2000 by block", FormaBloccoDxf(false, "2A", 0, 1),
         {{"  0", "LINE"}, {"  5", "20"}, {"330", "2A"}, {"100", "AcDbEntity"}, {"  8", "L"}, {" 62", "     0"},
          {"370", "    -2"}, {"100", "AcDbLine"}, {" 10", "1.50000000"}, {" 20", "-2.00000000"}, {" 30", "0.0"},
          {" 11", "3.00000000"}, {" 21", "4.25000000"}, {" 31", "0.0"}}},
        {"block R12 by block", FormaBloccoDxf(true, "", 3, 1),
         {{"  0", "LINE"}, {"  8", "L"}, {" 62", "     0"}, {"  6", "DASHED2"}, {" 10", "1.50000000"},
          {" 20", "-2.00000000"}, {" 30", "0.0"}, {" 11", "3.00000000"}, {" 21", "4.25000000"}, {" 31", "0.0"}}},
        {"fixed block", fissa,
         {{"  0", "LINE"}, {"  5", "20"}, {"330", "1D"}, {"100", "AcDbEntity"}, {"  8", "L"}, {" 62", "     0"},
          {"100", "AcDbLine"}, {" 10", "1.50000000"}, {" 20", "-2.00000000"}, {" 30", "0.0"},
          {" 11", "3.00000000"}, {" 21", "4.25000000"}, {" 31", "0.0"}}},
    };
    for (const Caso& k : casi) {
        Flussi f;
        std::stringstream os;
        // The writer reports success and writes only to the stream passed, never to the context's
        // own streams.
        EXPECT_TRUE(ScriviLineaDxf(f.c, &os, k.forma, "L", 1.5f, -2, 3, 4.25f)) << k.nome;
        EXPECT_EQ(Voci(os.str()), k.atteso) << k.nome;
        EXPECT_TRUE(f.e.str().empty() && f.b.str().empty()) << k.nome << ": only to the stream given";
    }
}

// A whole block's contents in write order. Each record takes the next handle, and all six name the
// owner "2A" given to the block form.
TEST(ScrittoriDxf, RecordDeiBlocchi) {
    Flussi f;
    ScriviBloccoDxf(f.c, f.c.Blocchi, FormaBloccoDxf(false, "2A"), "QUOTE", "*D0", 1);
    ScriviLineaDxf(f.c, f.c.Blocchi, FormaBloccoDxf(false, "2A", 1, -1), "QUOTE", 0, 15, 2.5f, -1);
    ScriviLineaDxf(f.c, f.c.Blocchi, FormaBloccoDxf(false, "2A"), "TESTO_QUOTE", 0, 0, 1, 1);
    // POINT takes no layer argument and is written on DEFPOINTS.
    PuntoDxf(f.c, Punto{3.25f, -4}, "2A");
    MTestoDxf(f.c, 5, 6, "120.5", 90, 20, 1, 8, "TESTO_QUOTE", "2A");
    ScriviFineBloccoDxf(f.c, f.c.Blocchi, FormaBloccoDxf(false, "2A"), "0");
    auto rec = Record(f.Blocchi());
    ASSERT_EQ(rec.size(), 6u);
    for (size_t i = 0; i < rec.size(); ++i) {
        ASSERT_GE(rec[i].size(), 4u);
        // Record i must carry the i-th handle counted up from "20".
        EXPECT_EQ(rec[i][1], (Voce{"  5", Serie(0x20, 0x25)[i]}));
        EXPECT_EQ(rec[i][2], (Voce{"330", "2A"}));
        EXPECT_EQ(rec[i][3], (Voce{"100", "AcDbEntity"}));
    }
    // Drops the code 0 pair and the handle, owner and AcDbEntity pairs already checked for every
    // record.
    auto coda = [&](size_t i) { return std::vector<Voce>(rec[i].begin() + 4, rec[i].end()); };
    EXPECT_EQ(rec[0][0].Valore, "BLOCK");
    // BLOCK writes flag 70 from its last argument, a base point of 0.0, its name again under code
    // 3 and an empty code 1.
    EXPECT_EQ(coda(0), (std::vector<Voce>{{"  8", "QUOTE"},
                                          {"100", "AcDbBlockBegin"},
                                          {"  2", "*D0"},
                                          {" 70", "     1"},
                                          {" 10", "0.0"},
                                          {" 20", "0.0"},
                                          {" 30", "0.0"},
                                          {"  3", "*D0"},
                                          {"  1", ""}}));
    EXPECT_EQ(coda(1), (std::vector<Voce>{{"  8", "QUOTE"},
                                          {" 62", "     0"},
                                          {"370", "    -2"},
                                          {"100", "AcDbLine"},
                                          {"  6", "DASHED"},
                                          {" 10", "0.00000000"},
                                          {" 20", "15.00000000"},
                                          {" 30", "0.0"},
                                          {" 11", "2.50000000"},
                                          {" 21", "-1.00000000"},
                                          {" 31", "0.0"}}));
    EXPECT_EQ(coda(2), (std::vector<Voce>{{"  8", "TESTO_QUOTE"},
                                          {"100", "AcDbLine"},
                                          {" 10", "0.00000000"},
                                          {" 20", "0.00000000"},
                                          {" 30", "0.0"},
                                          {" 11", "1.00000000"},
                                          {" 21", "1.00000000"},
                                          {" 31", "0.0"}}));
    EXPECT_EQ(rec[3][0].Valore, "POINT");
    EXPECT_EQ(coda(3), (std::vector<Voce>{{"  8", "DEFPOINTS"},
                                          {" 62", "    0"},
                                          {"100", "AcDbPoint"},
                                          {" 10", "3.25000000"},
                                          {" 20", "-4.00000000"},
                                          {" 30", "0.0"}}));
    EXPECT_EQ(rec[4][0].Valore, "MTEXT");
    // MTEXT writes colour 256 and its rotation as code 50. It ends with extended data under the
    // ACAD application, enclosed by MTEXTBEGIN and MTEXTEND.
    EXPECT_EQ(coda(4), (std::vector<Voce>{{"  8", "TESTO_QUOTE"},
                                          {" 62", "   256"},
                                          {"100", "AcDbMText"},
                                          {" 10", "5.00000000"},
                                          {" 20", "6.00000000"},
                                          {" 30", "0.0"},
                                          {" 40", "20.00000000"},
                                          {" 41", "0.0"},
                                          {" 50", "90.00000000"},
                                          {" 71", "     8"},
                                          {" 72", "     1"},
                                          {"  1", "120.5"},
                                          {" 73", "     1"},
                                          {" 44", "1.0"},
                                          {"1001", "ACAD"},
                                          {"1000", "MTEXTBEGIN"},
                                          {"1070", "    73"},
                                          {"1070", "     1"},
                                          {"1070", "    44"},
                                          {"1040", "1.0"},
                                          {"1070", "    74"},
                                          {"1070", "     0"},
                                          {"1000", "MTEXTEND"}}));
    EXPECT_EQ(rec[5][0].Valore, "ENDBLK");
    EXPECT_EQ(coda(5), (std::vector<Voce>{{"  8", "0"}, {"100", "AcDbBlockEnd"}}));
    EXPECT_TRUE(f.e.str().empty()) << "block contents go to the block stream only";
}

// The INSERT and the paper space's block records in the forms the files hold: the arrows of a
// dimension's block with bare codes, a hatch's insert of the model space in both versions.
TEST(ScrittoriDxf, InserimentiEBlocchiDelloSpazioCarta) {
    // Builds the exact expected bytes, one CRLF-terminated line per string.
    auto righe = [](std::initializer_list<const char*> r) {
        std::string s;
        for (const char* l : r) s += std::string(l) + "\r\n";
        return s;
    };
    Flussi f;
    FormaDxf frecce = FormaBloccoDxf(false, "2A", 0, 1);
    // With CodiciNudi the group codes come out without the leading spaces. The expected bytes
    // still show "  8" padded.
    frecce.CodiciNudi = true;
    // The insert value lists block name, x, y, a scale flag, the scale and the rotation. With the
    // flag set, the scale is written to 41, 42 and 43 and the rotation to 50.
    EXPECT_TRUE(ScriviInserimentoDxf(f.c, f.c.Blocchi, frecce, "QUOTE", {"_FRECCIA", 1.5f, -2, true, 0.5f, 180}));
    EXPECT_EQ(f.b.str(), righe({"0",   "INSERT",      "5",  "20",       "330",        "2A",     "100",
                                "AcDbEntity",         "  8", "QUOTE",   "62",         "     0", "370",
                                "    -2",             "100", "AcDbBlockReference",    "2",      "_FRECCIA",
                                "10",  "1.50000000",  "20", "-2.00000000", "30",      "0.0",    "41",
                                "0.50000000",         "42", "0.50000000",  "43",      "0.50000000",
                                "50",  "180.00000000"}));
    for (bool r12 : {false, true}) {
        Flussi g;
        FormaDxf posto = FormaEntitaDxf(r12);
        posto.ColoreBlocco = true;
        // Without the scale flag, no 41–43 or 50 groups are written.
        EXPECT_TRUE(ScriviInserimentoDxf(g.c, g.c.Entita, posto, "TRATT", {"*X1", 10, 20}));
        // In 2000 the insert's owner is the context's model-space handle. R12 keeps only the code
        // 0 pair before the layer.
        const std::string testa = r12 ? righe({"0", "INSERT"})
                                      : righe({"0", "INSERT", "  5", "20", "330", g.c.HandleModelSpace.c_str(),
                                               "100", "AcDbEntity"});
        const std::string riferimento = r12 ? "" : righe({"100", "AcDbBlockReference"});
        EXPECT_EQ(g.e.str(), testa + righe({"  8", "TRATT", " 62", "     0"}) + riferimento +
                                 righe({"  2", "*X1", " 10", "10.00000000", " 20", "20.00000000", " 30", "0.0"}))
            << r12;
    }
    Flussi h;
    FormaDxf carta = FormaBloccoDxf(false, "1C");
    // SpazioCarta adds code 67 after the AcDbEntity marker in both BLOCK and ENDBLK.
    carta.SpazioCarta = true;
    ScriviBloccoDxf(h.c, h.c.Blocchi, carta, "0", "*Paper_Space", 0);
    ScriviFineBloccoDxf(h.c, h.c.Blocchi, carta, "0");
    // The ENDBLK takes handle "21", the one after its BLOCK's "20".
    EXPECT_EQ(h.b.str(), righe({"0",   "BLOCK",  "  5",        "20",           "330", "1C",     "100",
                                "AcDbEntity",    " 67",        "     1",       "  8", "0",      "100",
                                "AcDbBlockBegin", "  2",       "*Paper_Space", " 70", "     0", " 10",
                                "0.0",           " 20",        "0.0",          " 30", "0.0",    "  3",
                                "*Paper_Space",  "  1",        "",             "  0", "ENDBLK", "  5",
                                "21",            "330",        "1C",           "100", "AcDbEntity", " 67",
                                "1",             "  8",        "0",            "100", "AcDbBlockEnd"}));
}

// A NaN or infinite coordinate, size, angle or scale must stop a debug build, with the record type
// in the message. In release builds the call runs and is expected to return normally.
TEST(ScrittoriDxf, ValoreNonFinitoNonScritto) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Flussi f;
    EXPECT_DEBUG_DEATH(LineaDxf(f.c, 0, nan, 1, 1, "0", 0), "LINE");
    EXPECT_DEBUG_DEATH(CerchioDxf(f.c, 0, 0, inf, "0", 0), "CIRCLE");
    EXPECT_DEBUG_DEATH(TestoDxf(f.c, "0", "t", 0, 0, 1, -inf, 0, 1), "TEXT");
    EXPECT_DEBUG_DEATH(TestoDxf(f.c, "0", "t", 0, 0, nan, 0, 0, 1), "TEXT");
    EXPECT_DEBUG_DEATH(ScriviLineaDxf(f.c, f.c.Blocchi, FormaBloccoDxf(true, ""), "0", inf, 0, 1, 1), "LINE");
    EXPECT_DEBUG_DEATH(ScriviCerchioDxf(f.c, f.c.Blocchi, FormaBloccoDxf(false, "2A"), "0", 0, nan, 1), "CIRCLE");
    EXPECT_DEBUG_DEATH(PuntoDxf(f.c, Punto{nan, 0}, "2A"), "POINT");
    EXPECT_DEBUG_DEATH(MTestoDxf(f.c, 0, 0, "t", nan, 1, 1, 5, "0", "2A"), "MTEXT");
    EXPECT_DEBUG_DEATH(ScriviInserimentoDxf(f.c, f.c.Entita, FormaEntitaDxf(false), "0", {"*X1", nan, 0}), "INSERT");
    EXPECT_DEBUG_DEATH(ScriviInserimentoDxf(f.c, f.c.Blocchi, FormaBloccoDxf(false, "2A"), "0",
                                            {"_F", 0, 0, true, inf, 0}),
                       "INSERT");
    // In debug builds each death ran in a child process, so these checks bite mainly in release
    // builds. There they show nothing was written and no handle was taken.
    EXPECT_EQ(f.e.str(), "");
    EXPECT_EQ(f.b.str(), "");
    EXPECT_EQ(NuovoHandle(f.c), "20") << "no handle taken by a record not written";
}

// The context is initialised but no test stream is attached. Writers then emit nothing, and the
// handle counter stays at its first value.
TEST(ScrittoriDxf, SenzaFlussoNonScriveNulla) {
    ContestoDxf c;
    InizializzaDxf(c);
    LineaDxf(c, 0, 0, 1, 1, "0", 0);
    TestoDxf(c, "0", "t", 0, 0, 1, 0, 0, 1);
    ScriviBloccoDxf(c, c.Blocchi, FormaBloccoDxf(false, "2A"), "0", "*D0", 1);
    ScriviLineaDxf(c, c.Sezione, FormaBloccoDxf(false, "2A"), "0", 0, 0, 1, 1);
    EXPECT_EQ(NuovoHandle(c), "20");
}

// The extents take a text as wide as the font the file names writes it: wide capitals reach
// further than a fixed width per character would, narrow letters less far.
TEST(ScrittoriDxf, IlTestoNelleEstensioniQuantoIlSuoFont) {
    // Each expected bound is a sum of per-character widths times the height 10 over a common
    // divisor. So "WM" reaches further than "iiii", which is twice as long.
    const struct Caso {
        const char* nome;
        const char* testo;
        int oriz;
        float xMin, xMax;
    } casi[] = {
        {"wide capitals, left", "WM", 0, 0, (1933 + 1706) * 10 / 1409.0f},
        {"narrow letters, right", "iiii", 2, -4 * 455 * 10 / 1409.0f, 0},
        {"figures, centred", "900", 1, -1.5f * 1139 * 10 / 1409.0f, 1.5f * 1139 * 10 / 1409.0f},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Flussi f;
        TestoDxf(f.c, "TESTI", k.testo, 0, 0, 10, 0, k.oriz, 1);
        EXPECT_NEAR(f.c.Estensione.XMin, k.xMin, 1e-4);
        EXPECT_NEAR(f.c.Estensione.XMax, k.xMax, 1e-4);
        // With height 10 and y 0, the top extent reaches 12.5 for all three texts.
        EXPECT_NEAR(f.c.Estensione.YMax, 12.5f, 1e-4);
    }
}
