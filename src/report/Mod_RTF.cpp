/*
 * Builds the RTF of reports and panels as UTF-8 strings. InizioRTF opens the group and declares
 * the font and colour tables that every run indexes, and FineRTF closes it. Between the two,
 * callers put runs, tab stops and table rows. TestoRTF chains these steps for a formatted text.
 * ByteRTF turns a finished document into Windows-1252 with escapes, and SalvaRTF writes those
 * bytes.
 */
#include "report/Mod_RTF.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/FileTesto.h"
#include "base/Testo1252.h"

namespace vilmor {
namespace {

// 24 chars hold any long long (at most 20 with sign), so to_chars cannot run out of room; no
// terminator is appended.
void AppendiIntero(std::string& s, long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
}

std::string Testo(std::string_view colore, std::string_view testo, int dimensione, int sottolineato,
                  int grassetto) {
    // \plain first, so no format of the previous run carries over; e.g. colour "\\cf1", size 20,
    // bold, text "x" gives "\\plain\\f3\\fs20\\cf1\\b x".
    std::string s = "\\plain\\f3\\fs";
    AppendiIntero(s, dimensione);
    s += colore;
    s += grassetto != 0 ? "\\b" : "\\b0";
    // Either branch ends with a blank, which closes the last control word so the text starts at
    // its first character.
    s += sottolineato != 0 ? "\\ul " : " ";
    s += testo;
    return s;
}

// A fractional product would put a decimal point into a control word, which no reader accepts.
std::string Tab(std::string_view tipo, float posizione) {
    // E.g. 2.5 cm gives 1420 twips; an infinite or NaN product becomes 0, and a huge one is
    // clamped to the int range before rounding to nearest.
    const float prodotto = posizione * 568.0f;
    long long twip = 0;
    if (std::isfinite(prodotto)) {
        const double limite = std::numeric_limits<int>::max();
        twip = static_cast<long long>(std::nearbyint(std::fmax(-limite, std::fmin(limite, double(prodotto)))));
    }
    std::string s(tipo);
    s += "\\tx";
    AppendiIntero(s, twip);
    return s;
}

}  // namespace

std::string TestoNero(std::string_view t, int d, int s, int g) { return Testo("\\cf0", t, d, s, g); }
std::string TestoRosso(std::string_view t, int d, int s, int g) { return Testo("\\cf1", t, d, s, g); }
std::string TestoBlu(std::string_view t, int d, int s, int g) { return Testo("\\cf2", t, d, s, g); }
std::string TestoGrigio(std::string_view t, int d, int s, int g) { return Testo("\\cf3", t, d, s, g); }

std::string InizioRTF() {
    std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040"
                    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
                    "{\\f3\\fswiss\\fcharset0 ";
    s += FontRTF;
    s += ";}}{\\colortbl";
    // Entries follow the array's order, so \\cfN selects ColoriRTF[N]; e.g. 0x7E7E7E writes
    // "\\red126\\green126\\blue126;".
    for (const int32_t c : ColoriRTF) {
        s += "\\red";
        AppendiIntero(s, (c >> 16) & 0xFF);
        s += "\\green";
        AppendiIntero(s, (c >> 8) & 0xFF);
        s += "\\blue";
        AppendiIntero(s, c & 0xFF);
        s += ';';
    }
    return s + "}";
}

std::string FineRTF() { return "\\par }"; }

std::string TestoRTF(const TestoFormattato& testo) {
    if (testo.Vuoto()) return {};
    std::string s = InizioRTF();
    for (const CorsaTesto& c : testo.Corse) {
        std::string colore = "\\cf";
        // An index outside the table falls back to 0, so no run names a colour the head never
        // declared.
        AppendiIntero(colore, c.Formato.Colore >= 0 && c.Formato.Colore < static_cast<int>(ColoriRTF.size())
                                  ? c.Formato.Colore
                                  : 0);
        // Empty text: the run's characters follow one by one below, with newlines and tabs turned
        // into control words.
        s += Testo(colore, {}, c.Formato.Dimensione, 0, c.Formato.Grassetto);
        for (size_t i = 0; i < c.Testo.size(); ++i) {
            if (c.Testo[i] == '\n') {
                s += "\\par ";
            } else if (c.Testo[i] == '\t') {
                // The blank ends the word; before another word none is needed.
                s += i + 1 < c.Testo.size() && c.Testo[i + 1] == '\t' ? "\\tab" : "\\tab ";
            } else {
                s += c.Testo[i];
            }
        }
    }
    return s + FineRTF();
}

std::string TabDestra(float posizione) { return Tab("\\tqr", posizione); }
std::string TabCentro(float posizione) { return Tab("\\tqc", posizione); }

std::string InizioRiga() {
    return "\\trowd\\trgaph10\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
           "\\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 ";
}

std::string BordoCella(int bordoDestro) {
    std::string s =
        "\\clbrdrl\\brdrw5\\brdrs\\clbrdrt\\brdrw5\\brdrs\\clbrdrr\\brdrw5\\brdrs\\clbrdrb\\brdrw5\\brdrs \\cellx";
    AppendiIntero(s, bordoDestro);
    return s;
}

std::string ByteRTF(std::string_view documento) {
    // Every byte beyond ASCII as an escape: readers that take only escapes (unrtf) and those
    // that take raw bytes read the same text.
    static constexpr char Cifre[] = "0123456789abcdef";
    const std::string b = AWindows1252(documento);
    std::string s;
    // Each escaped byte adds three chars, so this keeps about one in 48 bytes from reallocating.
    s.reserve(b.size() + b.size() / 16);
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            s.push_back(c);
            continue;
        }
        s += "\\'";
        // High nibble, then low: byte 0xE9 becomes "\\'e9".
        s.push_back(Cifre[u >> 4]);
        s.push_back(Cifre[u & 15]);
    }
    return s;
}

bool SalvaRTF(const std::string& percorso, std::string_view documento) {
    // The view is captured, not copied, so the caller's text must outlive this call; ByteRTF runs
    // only when the writer invokes the lambda.
    return ScriviFileCostruito(percorso, [documento] { return ByteRTF(documento); });
}

}  // namespace vilmor
