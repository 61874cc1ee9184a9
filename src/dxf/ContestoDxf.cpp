#include "dxf/ContestoDxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>

#include "base/FileTesto.h"
#include "base/FlussoTemporaneo.h"
#include "base/Formati.h"
#include "base/Testo1252.h"

namespace vilmor {

void InizializzaDxf(ContestoDxf& c) {
    ContestoDxf nuovo;
    nuovo.Sezione = c.Sezione;
    nuovo.Entita = c.Entita;
    nuovo.Blocchi = c.Blocchi;
    c = std::move(nuovo);
}

InquadraturaDxf Inquadratura(const Ingombro& e, float aspetto) {
    InquadraturaDxf q;
    if (e.Vuoto) return q;
    const double w = static_cast<double>(e.XMax) - e.XMin, h = static_cast<double>(e.YMax) - e.YMin;
    // A margin of 5 % of the larger side, never nothing: a single point still has limits.
    const double margine = std::max(0.05 * std::max(w, h), 1.0);
    q.LimMinX = static_cast<float>(e.XMin - margine);
    q.LimMinY = static_cast<float>(e.YMin - margine);
    q.LimMaxX = static_cast<float>(e.XMax + margine);
    q.LimMaxY = static_cast<float>(e.YMax + margine);
    q.CentroX = static_cast<float>((static_cast<double>(e.XMin) + e.XMax) / 2);
    q.CentroY = static_cast<float>((static_cast<double>(e.YMin) + e.YMax) / 2);
    const double a = aspetto > 0 && std::isfinite(aspetto) ? aspetto : 1.0;
    q.Altezza = static_cast<float>(std::max(h, w / a) + 2 * margine);
    return q;
}

char* NuovoHandle(ContestoDxf& c, char* buf) {
    ++c.HandleBasso;
    uint32_t h = static_cast<uint32_t>(c.HandleBasso);
    int cifre = 1;
    while (cifre < 8 && h >> (4 * cifre) != 0) ++cifre;
    for (int i = cifre - 1; i >= 0; --i, h >>= 4) buf[i] = "0123456789ABCDEF"[h & 0xF];
    return buf + cifre;
}

std::string NuovoHandle(ContestoDxf& c) {
    char buf[8];
    return std::string(buf, NuovoHandle(c, buf));
}

std::string NomeBloccoQuota(ContestoDxf& c) { return "*D" + std::to_string(c.NumBlocchiD++); }

std::string NomeBloccoTratteggio(ContestoDxf& c) {
    return "*X" + std::to_string(c.NumBlocchiX++);
}

namespace {

// Right-aligned in `colonne` columns, then the line end.
void AccodaIntero(std::string& r, int valore, size_t colonne) {
    char buf[16];
    const auto n = static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, valore).ptr - buf);
    if (n < colonne) r.append(colonne - n, ' ');
    r.append(buf, n);
    r.append("\r\n");
}

}  // namespace

bool AsciiStampabile(std::string_view s) {
    for (unsigned char ch : s)
        if (ch < 0x20 || ch > 0x7E) return false;
    return true;
}

void RigaDxf(std::string& r, std::string_view testo) {
    if (AsciiStampabile(testo)) {
        r.append(testo);
    } else {
        const size_t inizio = r.size();
        r.append(AWindows1252(testo));
        // A line break inside a value would shift every later code and value by one line.
        std::replace_if(r.begin() + static_cast<std::ptrdiff_t>(inizio), r.end(),
                        [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
    }
    r.append("\r\n");
}

void ScriviRighe(std::ostream& os, std::string_view righe) {
    os.write(righe.data(), static_cast<std::streamsize>(righe.size()));
}

std::string CodiceDxf(int codice) {
    std::string s = std::to_string(codice);
    if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
    return s;
}

// The writers to a stream assemble the lines of each call in memory of the call's own and hand
// them to the stream in one write: two exports, on one thread or two, share nothing.
void RigaDxf(std::ostream& os, std::string_view testo) {
    std::string r;
    RigaDxf(r, testo);
    ScriviRighe(os, r);
}

void GruppoDxf(std::string& righe, int codice, std::string_view valore) {
    AccodaIntero(righe, codice, 3);
    RigaDxf(righe, valore);
}

void CoppiaDxf(std::string& righe, std::string_view codice, std::string_view valore) {
    RigaDxf(righe, codice);
    RigaDxf(righe, valore);
}

void GruppoIntDxf(std::string& righe, int codice, int valore) {
    AccodaIntero(righe, codice, 3);
    AccodaIntero(righe, valore, 6);
}

void GruppoRealeDxf(std::string& righe, int codice, float valore) {
    char buf[DimFormatNum];
    GruppoDxf(righe, codice, std::string_view(buf, static_cast<size_t>(FormatNum(buf, valore, 8) - buf)));
}

void GruppoDxf(std::ostream& os, int codice, std::string_view valore) {
    std::string r;
    GruppoDxf(r, codice, valore);
    ScriviRighe(os, r);
}

void CoppiaDxf(std::ostream& os, std::string_view codice, std::string_view valore) {
    std::string r;
    CoppiaDxf(r, codice, valore);
    ScriviRighe(os, r);
}

void GruppoIntDxf(std::ostream& os, int codice, int valore) {
    std::string r;
    GruppoIntDxf(r, codice, valore);
    ScriviRighe(os, r);
}

void GruppoRealeDxf(std::ostream& os, int codice, float valore) {
    std::string r;
    GruppoRealeDxf(r, codice, valore);
    ScriviRighe(os, r);
}

void CopiaRigheDxf(std::iostream* da, std::ostream& a) {
    if (!da) return;
    da->flush();
    // A temporary stream of whole lines is the copy already: it goes as it is, from memory or
    // copied by the kernel into a file, never read back through the program.
    if (auto* t = dynamic_cast<FlussoTemporaneo*>(da); t && !t->bad() && t->RigheIntere()) {
        if (!t->SuFile()) a.write(t->InMemoria().data(), static_cast<std::streamsize>(t->InMemoria().size()));
        else AccodaFile(a, t->Descrittore(), 0, t->Scritti());
        return;
    }
    // A stream that failed while written or read stays failed, so that a partial copy is
    // never taken for the whole.
    const bool guasto = da->bad();
    da->clear();
    da->seekg(0);
    bool letto = !da->fail();
    // Copied in blocks: lines that already end with CR LF pass unchanged, a bare LF gains its
    // CR, and a last line without its end gets one.
    char buf[1 << 16];
    bool crPrima = false, rigaAperta = false;
    while (letto) {
        da->read(buf, sizeof buf);
        const std::streamsize n = da->gcount();
        if (n <= 0) break;
        const char* const fine = buf + n;
        const char* inizio = buf;
        const char* p = LfSenzaCr(buf, static_cast<size_t>(n), crPrima) ? buf : fine;
        while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fine - p)))) {
            const bool cr = lf > buf ? lf[-1] == '\r' : crPrima;
            if (!cr) {
                a.write(inizio, lf - inizio);
                a.write("\r\n", 2);
                inizio = lf + 1;
            }
            p = lf + 1;
        }
        a.write(inizio, fine - inizio);
        crPrima = fine[-1] == '\r';
        rigaAperta = fine[-1] != '\n';
    }
    letto = letto && !da->bad();
    if (rigaAperta) a.write(crPrima ? "\n" : "\r\n", crPrima ? 1 : 2);
    da->clear();
    if (guasto || !letto) da->setstate(std::ios::badbit);
}

}  // namespace vilmor
