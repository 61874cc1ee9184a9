/*
 * Tests the text forms of numbers and a few angle helpers. FormatNum's fixed decimals are checked
 * against a table, as a std::string and in a DimFormatNum buffer whose returned pointer ends the
 * text, and against Arrotondato's reference over many generated floats. Arrotondato rounds the
 * exact decimal expansion that std::to_chars writes.
 */
#include "base/Formati.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace vilmor;

// Ties round away from zero (2.5 gives "3", -2.5 gives "-3"). 9.995f gives "9.99" because that
// float lies just below the half. A value that rounds to zero loses its minus ("-0.001" at 2 gives
// "0.00"). In the case 1.5f with -1 decimals the text is "2", as with 0.
TEST(FormatNum, Casi) {
    struct {
        float v;
        int n;
        const char* atteso;
    } casi[] = {
        {3.14159f, 2, "3.14"}, {2.5f, 0, "3"},     {-0.75f, 1, "-0.8"}, {0.125f, 2, "0.13"},
        {7, 3, "7.000"},       {1.5f, -1, "2"},    {-0.001f, 2, "0.00"}, {-2.5f, 0, "-3"},
        {0.5f, 0, "1"},        {12.5f, 3, "12.500"}, {-3, 3, "-3.000"},  {9.995f, 2, "9.99"},
        {99.5f, 0, "100"},     {0, 2, "0.00"},     {1234567.0f, 5, "1234567.00000"},
        // Beyond 2^31 and beyond 9 decimals, where whole numbers no longer hold the digits.
        {2147483520.0f, 1, "2147483520.0"}, {4294967296.0f, 0, "4294967296"}, {-3e9f, 2, "-3000000000.00"},
        {0.5f, 10, "0.5000000000"}, {-0.00048828125f, 11, "-0.00048828125"}, {-0.00048828125f, 10, "-0.0004882813"},
        // Exact halves at the last decimal, and the smallest values.
        {0.00048828125f, 10, "0.0004882813"}, {-0.001953125f, 8, "-0.00195313"}, {1e-45f, 8, "0.00000000"},
        {-1e-45f, 8, "0.00000000"}, {0.99999994f, 4, "1.0000"}, {-9.5f, 0, "-10"},
    };
    for (const auto& c : casi) EXPECT_EQ(FormatNum(c.v, c.n), c.atteso) << c.v << " " << c.n;
    // Into a buffer, the same text.
    char buf[DimFormatNum];
    for (const auto& c : casi) EXPECT_EQ(std::string(buf, FormatNum(buf, c.v, c.n)), c.atteso) << c.v << " " << c.n;
}

// The float's exact decimal expansion (150 decimals hold any float) cut at n decimals and
// rounded half away from zero by the first digit dropped.
std::string Arrotondato(const std::string& esatto, bool negativo, int n) {
    const size_t punto = esatto.find('.');
    // With n == 0 the point itself is dropped: "99.5" keeps "99".
    std::string s = esatto.substr(0, n > 0 ? punto + 1 + static_cast<size_t>(n) : punto);
    // The first dropped digit decides, and an exact half reaches here as '5' followed by zeros, so
    // it rounds up.
    if (esatto[punto + 1 + static_cast<size_t>(n)] >= '5') {
        size_t i = s.size();
        // The carry turns trailing nines to zeros and steps over the point: "99" with a '5'
        // dropped becomes "00", i reaches 0 and a "1" is put in front, giving "100".
        while (i > 0 && (s[i - 1] == '9' || s[i - 1] == '.')) {
            if (s[i - 1] == '9') s[i - 1] = '0';
            --i;
        }
        if (i > 0) ++s[i - 1];
        else s.insert(0, "1");
    }
    // The minus goes on only if a non-zero digit is left, so -0.0 and -1e-45 at 8 decimals print
    // without a sign.
    if (negativo && s.find_first_not_of("0.") != std::string::npos) s.insert(0, "-");
    return s;
}

TEST(FormatNum, ComeEspansioneEsatta) {
    // Edge values first: both zeros, the smallest subnormal, the smallest normal, the largest
    // float and a value whose rounding carries into a new digit.
    std::vector<float> valori = {0.0f, -0.0f, 1e-45f, -1e-45f, 1.17549435e-38f, 0.5f, -0.5f, 2147483520.0f,
                                 -2147483520.0f, 2147483648.0f, 1e20f, -3.4028235e38f, 999999.94f, 9.5f};
    std::mt19937 caso(20240611);
    auto intero = [&](uint32_t fino) { return std::uniform_int_distribution<uint32_t>(0, fino)(caso); };
    auto segno = [&](float v) { return intero(1) ? -v : v; };
    for (int i = 0; i < 50000; ++i) {
        // Any bit pattern; any value below 2^31; whole numbers; k / 2^j, among them every halfway
        // case of each number of decimals; and the coordinates of drawings.
        const float bit = std::bit_cast<float>(intero(UINT32_MAX));
        // Bit patterns that are infinities or NaN are left out, since the reference expansion
        // needs a finite value.
        if (std::isfinite(bit)) valori.push_back(bit);
        valori.push_back(segno(std::uniform_real_distribution<float>(0, 2147483520.0f)(caso)));
        // Whole numbers up to 2^24, each exact in a float.
        valori.push_back(segno(static_cast<float>(intero(1 << 24))));
        // Values of the form k / 2^j with j up to 40, whose expansions end in 5 and so give exact
        // halves.
        valori.push_back(segno(std::ldexp(static_cast<float>(intero(1 << 24)), -static_cast<int>(intero(40)))));
        valori.push_back(segno(static_cast<float>(intero(1 << 12)) / 1024.0f));
        valori.push_back(std::uniform_real_distribution<float>(-5000, 5000)(caso));
    }
    int diversi = 0;
    for (const float v : valori) {
        char esatto[256];
        // The float widens to double exactly. The sign is taken off here and given back by
        // Arrotondato through std::signbit. 256 chars hold the largest float's 39 whole digits,
        // the point and 150 decimals.
        char* fine = std::to_chars(esatto, esatto + sizeof esatto, std::fabs(static_cast<double>(v)),
                                         std::chars_format::fixed, 150).ptr;
        const std::string e(esatto, fine);
        for (int n = 0; n <= 9; ++n) {
            const std::string atteso = Arrotondato(e, std::signbit(v), n);
            char buf[DimFormatNum];
            const std::string fatto(buf, FormatNum(buf, v, n));
            // Every mismatch is counted, but only the first ten are reported one by one.
            if (fatto != atteso && ++diversi <= 10)
                ADD_FAILURE() << std::hexfloat << v << " with " << n << " decimals: " << fatto << ", not " << atteso;
        }
    }
    EXPECT_EQ(diversi, 0) << "of " << valori.size() * 10;
}

TEST(FormatNumVar, Casi) {
    EXPECT_EQ(FormatNumVar(12.04f, 2), "12");
    EXPECT_EQ(FormatNumVar(11.98f, 2), "11.98");
    EXPECT_EQ(FormatNumVar(-2.02f, 1), "-2.0");
    EXPECT_EQ(FormatNumVar(2.1f, 1), "2");
    EXPECT_EQ(FormatNumVar(1.1f, 1), "1.1");
}

// The integer is right-aligned in six characters.
TEST(FormatIntDxf, AllineatoADestra) {
    EXPECT_EQ(FormatIntDxf(-32768), "-32768");
    EXPECT_EQ(FormatIntDxf(7), "     7");
    EXPECT_EQ(FormatIntDxf(-120), "  -120");
}

// Per the cases, the leading zero and trailing zeros are dropped.
TEST(ArrotondaTesto, FormaSemplice) {
    EXPECT_EQ(ArrotondaTesto(-0.25f, 2), "-.25");
    EXPECT_EQ(ArrotondaTesto(0.5f, 2), ".5");
    EXPECT_EQ(ArrotondaTesto(12.0f, 2), "12");
    EXPECT_EQ(ArrotondaTesto(2.345f, 1), "2.3");
    EXPECT_EQ(ArrotondaTesto(0.0f, 2), "0");
}

// Per the cases, non-negative values get a leading blank. NaN and infinity print as " 0". Floats
// of ten million and above switch to exponent form, while an int always stays whole.
TEST(Str, SegnoEFormaSemplice) {
    const std::pair<float, const char*> casi[] = {
        {12.0f, " 12"},  {0.5f, " .5"},      {-0.5f, "-.5"},          {-2.25f, "-2.25"},
        {22.5f, " 22.5"}, {0.0f, " 0"},      {-0.0f, " 0"},           {1234567.0f, " 1234567"},
        {0.1f, " .1"},   {1.0e7f, " 1E+07"}, {123456789.0f, " 1.234568E+08"},
        {std::nanf(""), " 0"}, {INFINITY, " 0"},
    };
    for (const auto& [v, atteso] : casi) EXPECT_EQ(Str(v), atteso) << v;
    EXPECT_EQ(Str(7), " 7");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-3), "-3");
    EXPECT_EQ(Str(123456789), " 123456789");  // a count stays whole
}

TEST(Angoli, SegmentoEConversioni) {
    EXPECT_FLOAT_EQ(AngoloSegmento(0, 0, 0.0005f, 10), 1.5707964f);
    // A segment pointing left and up gives atan(dy/dx) plus pi, and (1,-1) gives -pi/4.
    EXPECT_NEAR(AngoloSegmento(0, 0, -1, 2), std::atan(-2.0) + 3.14159265, 1e-6);
    EXPECT_NEAR(AngoloSegmento(0, 0, 1, -1), -0.785398, 1e-6);
    EXPECT_NEAR(AngoloGradi(0, 0, 1, 1), 45.0, 1e-4);
    EXPECT_EQ(Angolo180(200), 20);
    EXPECT_EQ(Angolo180(180), 0);
    EXPECT_EQ(Angolo90(-100), -10);
    EXPECT_NEAR(GradiRadianti(180), 3.14159265f, 1e-6);
    EXPECT_NEAR(RadiantiGradi(3.14159265f), 180.0f, 1e-4);
}

TEST(RuotaPunto, QuartoDiGiroEsatto) {
    float x, y;
    // A quarter turn takes (1,0) exactly to (0,-1): the turn goes clockwise in these axes.
    RuotaPunto(1, 0, x, y, 1.5707964f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, -1.0f);
    float xi, yi;
    RuotaPunto(3, 4, x, y, 0.3f);
    // RuotaPuntoInv by the same angle undoes RuotaPunto to within 1e-5.
    RuotaPuntoInv(x, y, xi, yi, 0.3f);
    EXPECT_NEAR(xi, 3, 1e-5);
    EXPECT_NEAR(yi, 4, 1e-5);
}
