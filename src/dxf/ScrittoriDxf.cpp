#include "dxf/ScrittoriDxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <istream>
#include <ostream>

#include "base/Formati.h"
#include "base/LarghezzeFont.h"
#include "base/Testo1252.h"
#include "dxf/QuoteDxf.h"

namespace vilmor {
namespace {

// False for a value that is not finite. Such a record is dropped; in a debug build it stops
// the program naming the record, since a drawer should never produce one.
bool Finiti(const char* record, std::initializer_list<float> valori) {
    for (float v : valori) {
        if (!std::isfinite(v)) {
#ifndef NDEBUG
            std::fprintf(stderr, "DXF %s: valore non finito\n", record);
            std::abort();
#endif
            return false;
        }
    }
    return true;
}

// One record assembled in memory and handed to its stream in one write: the entity writers
// run once per drawn entity, so they avoid a stream call per line. Numbers are formatted in
// place, at the record's end.
class Record {
public:
    // Text that already carries its line ends.
    Record& operator<<(std::string_view righe) {
        std::memcpy(Posto(righe.size()), righe.data(), righe.size());
        n_ += righe.size();
        return *this;
    }
    // One value line of text, converted to Windows-1252.
    void Testo(std::string_view utf8) {
        if (AsciiStampabile(utf8)) *this << utf8;
        else *this << AWindows1252(TestoValoreDxf(utf8));
        *this << "\r\n";
    }
    // A name as the tables write it, so that the record finds its layer.
    void Nome(std::string_view utf8) {
        if (AsciiStampabile(utf8)) {
            *this << utf8 << "\r\n";
        } else {
            std::string s;
            RigaDxf(s, utf8);
            *this << s;
        }
    }
    void Numero(float v) {
        Fine(NumeroLiberoDxf(Posto(64), v));
        *this << "\r\n";
    }
    // A computed real, with 8 decimals.
    void Reale(float v) {
        Fine(FormatNum(Posto(DimFormatNum), v, 8));
        *this << "\r\n";
    }
    void Intero6(int v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        const auto n = static_cast<size_t>(r.ptr - buf);
        if (n < 6) *this << std::string_view("      ", 6 - n);
        *this << std::string_view(buf, n) << "\r\n";
    }
    // The head common to the entities: type, then handle, owner and entity marker in the
    // 2000 form, then the layer.
    void Testa(ContestoDxf& c, std::string_view tipo, const std::string& layer, bool r12) {
        *this << "  0\r\n" << tipo << "\r\n";
        if (!r12) {
            *this << "  5\r\n";
            Handle(c);
            *this << "\r\n330\r\n" << c.HandleModelSpace << "\r\n100\r\nAcDbEntity\r\n";
        }
        *this << "  8\r\n";
        Nome(layer);
    }
    // The next handle, without its line end.
    void Handle(ContestoDxf& c) { Fine(NuovoHandle(c, Posto(8))); }
    void TipoLinea(int stile) {
        switch (stile) {
            case 1: *this << "  6\r\nDASHED\r\n"; break;
            case 2: *this << "  6\r\nContinuous\r\n"; break;
            case 3: *this << "  6\r\nDASHED2\r\n"; break;
            default: break;
        }
    }
    void Scrivi(std::ostream& os) { ScriviRighe(os, {b_.data(), n_}); }

private:
    // Room for n more characters after the record's end; Fine takes what was written there.
    char* Posto(size_t n) {
        if (b_.size() < n_ + n) [[unlikely]]
            Cresci(n_ + n);
        return b_.data() + n_;
    }
    void Fine(const char* fine) { n_ = static_cast<size_t>(fine - b_.data()); }
    [[gnu::noinline]] void Cresci(size_t n) { b_.resize(std::max(n, 2 * b_.size())); }

    // The memory of every record of the thread, which keeps the largest size it reached.
    static std::string& Memoria() {
        static thread_local std::string m;
        return m;
    }
    std::string& b_ = Memoria();
    size_t n_ = 0;
};

const char* TipoLinea(int stile) {
    switch (stile) {
        case 1: return "DASHED";
        case 2: return "Continuous";
        case 3: return "DASHED2";
        default: return nullptr;
    }
}

// Five blanks and the number, as the MTEXT codes 71 and 72 stand.
std::string CinqueSpazi(int n) { return "     " + std::to_string(n); }

}  // namespace

void EstendiTestoDxf(ContestoDxf& c, float x, float y, std::string_view testo, float altezza,
                     float angolo, int oriz, int vert) {
    for (const Punto& p : RiquadroTesto(x, y, testo, altezza, angolo, oriz, vert)) c.Estensione.Aggiungi(p.X, p.Y);
}

char* NumeroLiberoDxf(char* buf, float valore) {
    if (valore == 0) {
        *buf = '0';
        return buf + 1;
    }
    // A whole number, as most drawing coordinates are, is its own shortest text in fixed
    // form: every text of its value has as many digits before the point, and it is the nearest.
    if (std::fabs(valore) < 2147483648.0f) {
        const auto intero = static_cast<int32_t>(valore);
        if (static_cast<float>(intero) == valore) return std::to_chars(buf, buf + 64, intero).ptr;
    }
    return std::to_chars(buf, buf + 64, valore, std::chars_format::fixed).ptr;
}

std::string NumeroLiberoDxf(float valore) {
    char buf[64];
    return std::string(buf, NumeroLiberoDxf(buf, valore));
}

std::string TestoValoreDxf(std::string_view u) {
    std::string s;
    s.reserve(u.size());
    for (size_t i = 0; i < u.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(u[i]);
        if (ch < 0x20 || ch == 0x7F) {
            s.push_back(' ');
        } else if (ch == 0xC2 && i + 1 < u.size() && static_cast<unsigned char>(u[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(u[i + 1]) <= 0x9F) {
            // A C1 control character: no reader takes its byte as text.
            s.push_back(' ');
            ++i;
        } else {
            s.push_back(static_cast<char>(ch));
        }
    }
    return s;
}

void LineaDxf(ContestoDxf& c, float x1, float y1, float x2, float y2, const std::string& layer,
              int stile, bool r12) {
    if (!c.Entita || !Finiti("LINE", {x1, y1, x2, y2})) return;
    c.Estensione.Aggiungi(x1, y1);
    c.Estensione.Aggiungi(x2, y2);
    Record r;
    r.Testa(c, "LINE", layer, r12);
    if (!r12) r << "100\r\nAcDbLine\r\n";
    r.TipoLinea(stile);
    r << " 10\r\n";
    r.Numero(x1);
    r << " 20\r\n";
    r.Numero(y1);
    r << " 30\r\n0\r\n 11\r\n";
    r.Numero(x2);
    r << " 21\r\n";
    r.Numero(y2);
    r << " 31\r\n0\r\n";
    r.Scrivi(*c.Entita);
}

void CerchioDxf(ContestoDxf& c, float x, float y, float raggio, const std::string& layer,
                int stile, bool r12) {
    if (!c.Entita || !Finiti("CIRCLE", {x, y, raggio})) return;
    c.Estensione.AggiungiIntorno(x, y, raggio);
    Record r;
    r.Testa(c, "CIRCLE", layer, r12);
    if (!r12) r << "100\r\nAcDbCircle\r\n";
    r.TipoLinea(stile);
    r << " 10\r\n";
    r.Numero(x);
    r << " 20\r\n";
    r.Numero(y);
    r << " 30\r\n0\r\n 40\r\n";
    r.Numero(raggio);
    r.Scrivi(*c.Entita);
}

void TestoDxf(ContestoDxf& c, const std::string& layer, const std::string& testo, float x,
              float y, float altezza, float angolo, int oriz, int vert, bool r12) {
    if (!c.Entita || !Finiti("TEXT", {x, y, altezza, angolo})) return;
    c.Estensione.Aggiungi(x, y);
    EstendiTestoDxf(c, x, y, testo, altezza, angolo, oriz, vert);
    Record r;
    r.Testa(c, "TEXT", layer, r12);
    if (!r12) r << "100\r\nAcDbText\r\n";
    r << " 10\r\n";
    r.Numero(x);
    r << " 20\r\n";
    r.Numero(y);
    r << " 30\r\n0.0\r\n 72\r\n";
    r.Intero6(oriz);
    r << " 11\r\n";
    r.Numero(x);
    r << " 21\r\n";
    r.Numero(y);
    r << " 31\r\n0.0\r\n 40\r\n";
    r.Numero(altezza);
    r << "  1\r\n";
    r.Testo(testo);
    r << " 50\r\n";
    r.Numero(angolo);
    if (!r12) r << "100\r\nAcDbText\r\n";
    r << " 73\r\n";
    r.Intero6(vert);
    r.Scrivi(*c.Entita);
}

namespace {

// Type, handle, owner and entity marker of a block-content record: the start of its lines,
// which go to the stream in one write.
std::string TestaBlocco(ContestoDxf& c, const char* tipo, const std::string& owner) {
    std::string r;
    GruppoDxf(r, 0, tipo);
    char handle[8];
    GruppoDxf(r, 5, std::string_view(handle, static_cast<size_t>(NuovoHandle(c, handle) - handle)));
    GruppoDxf(r, 330, owner);
    GruppoDxf(r, 100, "AcDbEntity");
    return r;
}

}  // namespace

void BloccoDxf(ContestoDxf& c, int flag, const std::string& nome, const std::string& layer,
               const std::string& owner) {
    if (!c.Blocchi) return;
    std::string r = TestaBlocco(c, "BLOCK", owner);
    GruppoDxf(r, 8, layer);
    GruppoDxf(r, 100, "AcDbBlockBegin");
    GruppoDxf(r, 2, nome);
    GruppoIntDxf(r, 70, flag);
    GruppoDxf(r, 10, "0.0");
    GruppoDxf(r, 20, "0.0");
    GruppoDxf(r, 30, "0.0");
    GruppoDxf(r, 3, nome);
    GruppoDxf(r, 1, "");
    ScriviRighe(*c.Blocchi, r);
}

void FineBloccoDxf(ContestoDxf& c, const std::string& owner) {
    if (!c.Blocchi) return;
    std::string r = TestaBlocco(c, "ENDBLK", owner);
    GruppoDxf(r, 8, "0");
    GruppoDxf(r, 100, "AcDbBlockEnd");
    ScriviRighe(*c.Blocchi, r);
}

void LineaBloccoDxf(ContestoDxf& c, float x1, float y1, float x2, float y2, int stile,
                    int perBlocco, const std::string& layer, const std::string& owner) {
    if (!c.Blocchi || !Finiti("LINE", {x1, y1, x2, y2})) return;
    std::string r = TestaBlocco(c, "LINE", owner);
    GruppoDxf(r, 8, layer);
    if (perBlocco != 0) {
        GruppoDxf(r, 62, "     0");
        GruppoDxf(r, 370, "    -2");
    }
    GruppoDxf(r, 100, "AcDbLine");
    if (const char* tipo = TipoLinea(stile)) GruppoDxf(r, 6, tipo);
    GruppoRealeDxf(r, 10, x1);
    GruppoRealeDxf(r, 20, y1);
    GruppoDxf(r, 30, "0.0");
    GruppoRealeDxf(r, 11, x2);
    GruppoRealeDxf(r, 21, y2);
    GruppoDxf(r, 31, "0.0");
    ScriviRighe(*c.Blocchi, r);
}

void PuntoDxf(ContestoDxf& c, const Punto& p, const std::string& owner) {
    if (!c.Blocchi || !Finiti("POINT", {p.X, p.Y})) return;
    std::string r = TestaBlocco(c, "POINT", owner);
    GruppoDxf(r, 8, "DEFPOINTS");
    GruppoDxf(r, 62, "    0");
    GruppoDxf(r, 100, "AcDbPoint");
    GruppoRealeDxf(r, 10, p.X);
    GruppoRealeDxf(r, 20, p.Y);
    GruppoDxf(r, 30, "0.0");
    ScriviRighe(*c.Blocchi, r);
}

namespace {

// An MTEXT record after its head.
void CorpoMTesto(std::string& r, float x, float y, const std::string& testo, float angolo, float altezza,
                 int direzione, int attacco, const std::string& layer) {
    GruppoDxf(r, 8, layer);
    // The colour of its own layer, the texts' one, as the screen draws the figure; by block it
    // would take the dimension lines' colour, and in model space none.
    GruppoIntDxf(r, 62, 256);
    GruppoDxf(r, 100, "AcDbMText");
    GruppoRealeDxf(r, 10, x);
    GruppoRealeDxf(r, 20, y);
    GruppoDxf(r, 30, "0.0");
    GruppoRealeDxf(r, 40, altezza);
    GruppoDxf(r, 41, "0.0");
    GruppoRealeDxf(r, 50, angolo);
    GruppoDxf(r, 71, CinqueSpazi(attacco));
    GruppoDxf(r, 72, CinqueSpazi(direzione));
    GruppoDxf(r, 1, TestoValoreDxf(testo));
    GruppoDxf(r, 73, "     1");
    GruppoDxf(r, 44, "1.0");
    GruppoDxf(r, 1001, "ACAD");
    GruppoDxf(r, 1000, "MTEXTBEGIN");
    GruppoDxf(r, 1070, "    73");
    GruppoDxf(r, 1070, "     1");
    GruppoDxf(r, 1070, "    44");
    GruppoDxf(r, 1040, "1.0");
    GruppoDxf(r, 1070, "    74");
    GruppoDxf(r, 1070, "     0");
    GruppoDxf(r, 1000, "MTEXTEND");
}

}  // namespace

void MTestoDxf(ContestoDxf& c, float x, float y, const std::string& testo, float angolo,
               float altezza, int direzione, int attacco, const std::string& layer,
               const std::string& owner) {
    if (!c.Blocchi || !Finiti("MTEXT", {x, y, angolo, altezza})) return;
    std::string r = TestaBlocco(c, "MTEXT", owner);
    CorpoMTesto(r, x, y, testo, angolo, altezza, direzione, attacco, layer);
    ScriviRighe(*c.Blocchi, r);
}

void MTestoEntitaDxf(ContestoDxf& c, float x, float y, const std::string& testo, float angolo,
                     float altezza, int direzione, int attacco, const std::string& layer) {
    if (!c.Entita || !Finiti("MTEXT", {x, y, angolo, altezza})) return;
    std::string r;
    GruppoDxf(r, 0, "MTEXT");
    GruppoDxf(r, 5, NuovoHandle(c));
    GruppoDxf(r, 330, c.HandleModelSpace);
    GruppoDxf(r, 100, "AcDbEntity");
    CorpoMTesto(r, x, y, testo, angolo, altezza, direzione, attacco, layer);
    ScriviRighe(*c.Entita, r);
}

void BloccoDxf12(ContestoDxf& c, const std::string& nome) {
    if (!c.Blocchi) return;
    std::ostream& os = *c.Blocchi;
    GruppoDxf(os, 0, "BLOCK");
    GruppoDxf(os, 8, "0");
    GruppoDxf(os, 2, nome);
    GruppoDxf(os, 70, "     1");
    GruppoDxf(os, 10, "0.0");
    GruppoDxf(os, 20, "0.0");
    GruppoDxf(os, 30, "0.0");
    GruppoDxf(os, 3, nome);
}

void FineBloccoDxf12(ContestoDxf& c) {
    if (c.Blocchi) GruppoDxf(*c.Blocchi, 0, "ENDBLK");
}

void LineaDxf12(ContestoDxf& c, float x1, float y1, float x2, float y2, int stile, int perBlocco,
                const std::string& layer) {
    if (!c.Blocchi || !Finiti("LINE", {x1, y1, x2, y2})) return;
    std::ostream& os = *c.Blocchi;
    GruppoDxf(os, 0, "LINE");
    GruppoDxf(os, 8, layer);
    if (perBlocco != 0) GruppoDxf(os, 62, "     0");
    if (const char* tipo = TipoLinea(stile)) GruppoDxf(os, 6, tipo);
    GruppoRealeDxf(os, 10, x1);
    GruppoRealeDxf(os, 20, y1);
    GruppoDxf(os, 30, "0.0");
    GruppoRealeDxf(os, 11, x2);
    GruppoRealeDxf(os, 21, y2);
    GruppoDxf(os, 31, "0.0");
}

void LineeBloccoDxf(ContestoDxf& c, bool r12, const std::vector<float>& x, const std::vector<float>& y, int stile,
                    int perBlocco, const std::string& layer, const std::string& owner) {
    if (!c.Blocchi) return;
    // What every line repeats after its head, made once: the layer's name as the tables write
    // it and the groups between it and the coordinates.
    std::string comune = "  8\r\n";
    RigaDxf(comune, layer);
    if (perBlocco != 0) comune += r12 ? " 62\r\n     0\r\n" : " 62\r\n     0\r\n370\r\n    -2\r\n";
    if (!r12) comune += "100\r\nAcDbLine\r\n";
    if (const char* tipo = TipoLinea(stile)) comune += std::string("  6\r\n") + tipo + "\r\n";
    Record r;
    const size_t n = std::min(x.size(), y.size()) / 2;
    for (size_t k = 0; k < n; ++k) {
        const float x1 = x[2 * k], y1 = y[2 * k], x2 = x[2 * k + 1], y2 = y[2 * k + 1];
        if (!Finiti("LINE", {x1, y1, x2, y2})) continue;
        r << "  0\r\nLINE\r\n";
        if (!r12) {
            r << "  5\r\n";
            r.Handle(c);
            r << "\r\n330\r\n" << owner << "\r\n100\r\nAcDbEntity\r\n";
        }
        r << comune << " 10\r\n";
        r.Reale(x1);
        r << " 20\r\n";
        r.Reale(y1);
        r << " 30\r\n0.0\r\n 11\r\n";
        r.Reale(x2);
        r << " 21\r\n";
        r.Reale(y2);
        r << " 31\r\n0.0\r\n";
    }
    r.Scrivi(*c.Blocchi);
}

void ScrittoreDxf::LineaDxf(float X1, float Y1, float X2, float Y2, const std::string& layer,
                            int stile) {
    vilmor::LineaDxf(c_, X1, Y1, X2, Y2, layer, stile, r12_);
}

void ScrittoreDxf::CerchioDxf(float X, float Y, float raggio, const std::string& layer,
                              int stile) {
    vilmor::CerchioDxf(c_, X, Y, raggio, layer, stile, r12_);
}

void ScrittoreDxf::TestoDxf(const std::string& layer, const std::string& testo, float X, float Y,
                            float altezza, float angolo, int oriz, int vert) {
    vilmor::TestoDxf(c_, layer, testo, X, Y, altezza, angolo, oriz, vert, r12_);
}

void ScrittoreDxf::QuotaDxf(const std::string& layerQuota, const std::string& layerTesto,
                            const EntitaQuota& q) {
    if (!r12_) vilmor::QuotaDxf(c_, layerQuota, layerTesto, q);
}

}  // namespace vilmor
