#include "base/Formati.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vilmor {
namespace {

// True when the float's exact value lies exactly halfway between two n-decimal numbers.
bool Pareggio(float x, int n) {
    if (x == 0 || !std::isfinite(x)) return false;
    int esp;
    float f = std::frexp(std::fabs(x), &esp);       // x = f * 2^esp, f in [0.5, 1)
    uint32_t m = static_cast<uint32_t>(std::ldexp(f, 24));  // x = m * 2^(esp - 24)
    int e = esp - 24;
    // x * 10^n * 2 = m * 5^n * 2^(e + 1 + n): an odd integer exactly when the power of two
    // cancels all of m's factors of two and leaves none.
    int k = e + 1 + n;
    if (k > 0) return false;
    int zeri = std::countr_zero(m);
    return zeri == -k;
}

}  // namespace

namespace {

constexpr uint64_t Dieci[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// "00" to "99": the digits written two at a time.
constexpr char DueCifre[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last `cifre` decimal digits of v, leading zeros included, written to end at `fine`.
void CifreFisse(char* fine, uint32_t v, int cifre) {
    for (; cifre >= 2; cifre -= 2, v /= 100) {
        fine -= 2;
        std::memcpy(fine, DueCifre + 2 * (v % 100), 2);
    }
    if (cifre == 1) fine[-1] = static_cast<char>('0' + v % 10);
}

// v 2^-k, k from 1 to 63, rounded to a whole number with halves up: the exact value's
// rounding away from zero, as FormatNum rounds magnitudes.
uint64_t ArrotondaMezzi(uint64_t v, int k) { return (v >> k) + (v >> (k - 1) & 1); }

// FormatNum of the values most drawings and files hold, |x| below 2^31 with up to 9 decimals,
// in whole numbers: x = m 2^e exactly, so x 10^n is m 10^n 2^e, whose rounding to a whole
// number is exact too. Null for any other value.
char* FormatNumIntero(char* buf, float valore, int n) {
    if (n > 9) return nullptr;
    // m and e read from the float's fields: the fraction with its leading one, which
    // subnormals lack.
    const uint32_t bit = std::bit_cast<uint32_t>(valore);
    const int esponente = static_cast<int>(bit >> 23 & 0xFF);
    uint64_t m = bit & 0x7FFFFF;
    int e = -149;
    if (esponente != 0) {
        m |= 0x800000;
        e = esponente - 150;
    }
    if (e > 7) return nullptr;  // |x| >= 2^31, infinities and NaNs
    // x 10^n is the whole part times 10^n, exact, plus the fraction after the binary point
    // times 10^n, the only part to round: no division.
    uint64_t intero = 0, decimali = 0;
    if (e >= 0) {
        intero = m << e;
    } else if (e >= -32) {
        const int k = -e;
        intero = m >> k;
        decimali = ArrotondaMezzi((m & ((uint64_t{1} << k) - 1)) * Dieci[n], k);  // below 2^32 10^9 < 2^62
        if (decimali == Dieci[n]) {
            ++intero;
            decimali = 0;
        }
    } else if (e > -64) {
        // |x| below 2^-8: no whole part, and too little to round up to one.
        decimali = ArrotondaMezzi(m * Dieci[n], -e);  // below 2^24 10^9 < 2^54
    }
    // Else less than 2^54 2^-64 of the last decimal, none of it kept.
    char* p = buf;
    if (bit >> 31 && (intero | decimali) != 0) *p++ = '-';
    int cifre = 1;
    while (cifre < 10 && intero >= Dieci[cifre]) ++cifre;
    p += cifre;
    CifreFisse(p, static_cast<uint32_t>(intero), cifre);
    if (n > 0) {
        *p++ = '.';
        p += n;
        CifreFisse(p, static_cast<uint32_t>(decimali), n);
    }
    return p;
}

}  // namespace

char* FormatNum(char* buf, float valore, int n) {
    n = std::clamp(n, 0, MaxDecimaliFormatNum);
    if (!std::isfinite(valore)) {
        *buf = '0';
        return buf + 1;
    }
    if (char* fine = FormatNumIntero(buf, valore, n)) return fine;
    const double v = std::fabs(static_cast<double>(valore));
    // Room before the digits for a carry and a sign.
    char* const cifre = buf + 2;
    char* const limite = buf + DimFormatNum;
    char* inizio = cifre;
    char* fine;
    if (Pareggio(valore, n)) {
        // The exact value ends in 5 at decimal n + 1: drop it and round away from zero.
        fine = std::to_chars(cifre, limite, v, std::chars_format::fixed, n + 1).ptr - 1;
        if (fine > cifre && fine[-1] == '.') --fine;
        char* p = fine - 1;
        while (p >= cifre && (*p == '.' || *p == '9')) {
            if (*p == '9') *p = '0';
            --p;
        }
        if (p >= cifre) ++*p;
        else *--inizio = '1';
    } else {
        fine = std::to_chars(cifre, limite, v, std::chars_format::fixed, n).ptr;
    }
    const bool zero = std::all_of(inizio, fine, [](char c) { return c == '0' || c == '.'; });
    if (valore < 0 && !zero) *--inizio = '-';
    return std::copy(inizio, fine, buf);
}

std::string FormatNum(float valore, int n) {
    char buf[DimFormatNum];
    return std::string(buf, FormatNum(buf, valore, n));
}

std::string FormatNumVar(float valore, int n) {
    float f = valore - std::floor(valore);
    float t = n > 0 ? 1.0f / (10.0f * static_cast<float>(n)) : 2.0f;
    return FormatNum(valore, f >= t ? n : 0);
}

std::string FormatIntDxf(int valore) {
    std::string s = std::to_string(valore);
    if (s.size() < 6) s.insert(0, 6 - s.size(), ' ');
    return s;
}

namespace {

// The plain form: 7 significant digits, no trailing zeros, no zero before the point.
std::string FormaSemplice(float f) {
    if (f == 0 || !std::isfinite(f)) return "0";
    char buf[64];
    auto fine = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f), std::chars_format::general, 7);
    std::string s(buf, fine.ptr);
    auto e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    std::string esp = e == std::string::npos ? "" : s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    if (mant.rfind("0.", 0) == 0) mant.erase(0, 1);
    else if (mant.rfind("-0.", 0) == 0) mant.erase(1, 1);
    return mant + esp;
}

}  // namespace

std::string ArrotondaTesto(float valore, int n) {
    double scala = std::pow(10.0, n);
    double r = std::nearbyint(static_cast<double>(valore) * scala) / scala;
    return FormaSemplice(static_cast<float>(r));
}

std::string Str(float valore) {
    const std::string s = FormaSemplice(valore);
    return s[0] == '-' ? s : " " + s;
}

std::string Str(int valore) { return valore < 0 ? std::to_string(valore) : " " + std::to_string(valore); }

float GradiRadianti(float angolo) { return static_cast<float>(angolo * 0.0174532925199433); }
float RadiantiGradi(float angolo) { return static_cast<float>(angolo * 57.2957795130823); }

float AngoloSegmento(float X1, float Y1, float X2, float Y2) {
    float dx = X2 - X1;
    if (std::fabs(dx) <= 0.001f) return 1.5707964f;
    double a = std::atan(static_cast<double>(Y2 - Y1) / static_cast<double>(dx));
    if (a < -1.04) a += 3.14159265;
    return static_cast<float>(a);
}

float AngoloGradi(float X1, float Y1, float X2, float Y2) {
    return RadiantiGradi(AngoloSegmento(X1, Y1, X2, Y2));
}

void AngoloSenCos(float X1, float Y1, float X2, float Y2, float& gradi, float& seno, float& coseno) {
    float a = AngoloSegmento(X1, Y1, X2, Y2);
    gradi = RadiantiGradi(a);
    seno = static_cast<float>(std::sin(a));
    coseno = static_cast<float>(std::cos(a));
}

float Angolo180(float a) {
    float b = a + 180;
    return b >= 360 ? b - 360 : b;
}

float Angolo90(float a) {
    float b = a + 90;
    return b >= 360 ? b - 360 : b;
}

namespace {
Rotazione Ruota(double a) {
    Rotazione r{std::cos(a), std::sin(a)};
    if (std::fabs(static_cast<float>(r.C)) < 0.000001f) r.C = 0;
    if (std::fabs(static_cast<float>(r.S)) < 0.000001f) r.S = 0;
    return r;
}
}  // namespace

Rotazione RotazionePunto(float a) { return Ruota(a); }
Rotazione RotazionePuntoInv(float a) { return Ruota(6.28318530717959 - static_cast<double>(a)); }

void RuotaPunto(float X, float Y, float& Xr, float& Yr, float a) { RotazionePunto(a).Applica(X, Y, Xr, Yr); }

void RuotaPuntoInv(float X, float Y, float& Xr, float& Yr, float a) { RotazionePuntoInv(a).Applica(X, Y, Xr, Yr); }

}  // namespace vilmor
