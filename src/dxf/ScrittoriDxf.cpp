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
#include "dxf/TratteggioDxf.h"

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

// One record assembled in the export's memory and handed to its stream in one write: the
// entity writers run once per drawn entity, so they avoid a stream call per line. Numbers are
// formatted in place, at the record's end. One record of an export at a time.
class Record {
public:
    explicit Record(ContestoDxf& c) : b_(c.MemoriaRecord) {}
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
        if (utf8.empty()) {
            // An empty view may have no memory at all to copy from.
            *this << "\r\n";
        } else if (AsciiStampabile(utf8)) {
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
    // The head every record shares: type (its code bare with `tipoNudo`), then handle, owner
    // and entity marker in the 2000 form.
    [[gnu::always_inline]] void Testa(ContestoDxf& c, std::string_view tipo, const FormaDxf& f,
                                      bool tipoNudo = false) {
        *this << (tipoNudo ? std::string_view("0\r\n") : std::string_view("  0\r\n")) << tipo << "\r\n";
        if (!f.R12) {
            *this << "  5\r\n";
            Handle(c);
            *this << "\r\n330\r\n" << (f.Owner.empty() ? std::string_view(c.HandleModelSpace) : f.Owner)
                  << "\r\n100\r\nAcDbEntity\r\n";
        }
    }
    // The head and the layer, which follows it in every entity.
    [[gnu::always_inline]] void Testa(ContestoDxf& c, std::string_view tipo, const FormaDxf& f,
                                      const std::string& layer) {
        Testa(c, tipo, f);
        *this << "  8\r\n";
        Nome(layer);
    }
    // Colour and lineweight taken from the block.
    void PerBlocco(const FormaDxf& f) {
        if (f.ColoreBlocco) *this << " 62\r\n     0\r\n";
        if (f.SpessoreBlocco && !f.R12) *this << "370\r\n    -2\r\n";
    }
    // A coordinate or length in the form of a block's contents (8 decimals) or of an entity of
    // the model space (its shortest text).
    template <bool Blocco>
    void Coordinata(float v) {
        if constexpr (Blocco) Reale(v);
        else Numero(v);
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

    std::string& b_;
    size_t n_ = 0;
};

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

namespace {

// The LINE appended to a record: the one writer of lines, whoever writes them. Made for each
// form of numbers, as the drawing's entities are many.
template <bool Blocco>
[[gnu::always_inline]] inline bool AccodaLinea(Record& r, ContestoDxf& c, const FormaDxf& f, const std::string& layer,
                                               float x1, float y1, float x2, float y2) {
    if (!Finiti("LINE", {x1, y1, x2, y2})) return false;
    r.Testa(c, "LINE", f, layer);
    r.PerBlocco(f);
    if (!f.R12) r << "100\r\nAcDbLine\r\n";
    r.TipoLinea(f.Stile);
    r << " 10\r\n";
    r.Coordinata<Blocco>(x1);
    r << " 20\r\n";
    r.Coordinata<Blocco>(y1);
    r << (Blocco ? std::string_view(" 30\r\n0.0\r\n 11\r\n") : std::string_view(" 30\r\n0\r\n 11\r\n"));
    r.Coordinata<Blocco>(x2);
    r << " 21\r\n";
    r.Coordinata<Blocco>(y2);
    r << (Blocco ? std::string_view(" 31\r\n0.0\r\n") : std::string_view(" 31\r\n0\r\n"));
    return true;
}

bool AccodaLinea(Record& r, ContestoDxf& c, const FormaDxf& f, const std::string& layer, float x1, float y1,
                 float x2, float y2) {
    return f.Blocco ? AccodaLinea<true>(r, c, f, layer, x1, y1, x2, y2)
                    : AccodaLinea<false>(r, c, f, layer, x1, y1, x2, y2);
}

template <bool Blocco>
[[gnu::always_inline]] inline void AccodaCerchio(Record& r, ContestoDxf& c, const FormaDxf& f, const std::string& layer, float x, float y,
                   float raggio) {
    r.Testa(c, "CIRCLE", f, layer);
    r.PerBlocco(f);
    if (!f.R12) r << "100\r\nAcDbCircle\r\n";
    r.TipoLinea(f.Stile);
    r << " 10\r\n";
    r.Coordinata<Blocco>(x);
    r << " 20\r\n";
    r.Coordinata<Blocco>(y);
    r << (Blocco ? std::string_view(" 30\r\n0.0\r\n 40\r\n") : std::string_view(" 30\r\n0\r\n 40\r\n"));
    r.Coordinata<Blocco>(raggio);
}

}  // namespace

FormaDxf FormaEntitaDxf(bool r12, int stile) {
    FormaDxf f;
    f.R12 = r12;
    f.Stile = stile;
    return f;
}

FormaDxf FormaBloccoDxf(bool r12, std::string_view owner, int stile, int perBlocco) {
    FormaDxf f;
    f.R12 = r12;
    f.Blocco = true;
    f.Owner = owner;
    f.Stile = stile;
    f.ColoreBlocco = f.SpessoreBlocco = perBlocco != 0;
    return f;
}

bool ScriviLineaDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer, float x1,
                    float y1, float x2, float y2) {
    if (!os) return false;
    Record r(c);
    if (!AccodaLinea(r, c, f, layer, x1, y1, x2, y2)) return false;
    r.Scrivi(*os);
    return true;
}

void ScriviLineeDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer,
                    const std::vector<float>& x, const std::vector<float>& y) {
    if (!os) return;
    Record r(c);
    const size_t n = std::min(x.size(), y.size()) / 2;
    for (size_t k = 0; k < n; ++k) AccodaLinea(r, c, f, layer, x[2 * k], y[2 * k], x[2 * k + 1], y[2 * k + 1]);
    r.Scrivi(*os);
}

bool ScriviCerchioDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer, float x,
                      float y, float raggio) {
    if (!os || !Finiti("CIRCLE", {x, y, raggio})) return false;
    Record r(c);
    if (f.Blocco) AccodaCerchio<true>(r, c, f, layer, x, y, raggio);
    else AccodaCerchio<false>(r, c, f, layer, x, y, raggio);
    r.Scrivi(*os);
    return true;
}

void ScriviBloccoDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer,
                     const std::string& nome, int flag, std::string_view percorso) {
    if (!os) return;
    Record r(c);
    r.Testa(c, "BLOCK", f, f.SpazioCarta);
    if (f.SpazioCarta && !f.R12) r << " 67\r\n     1\r\n";
    r << "  8\r\n";
    r.Nome(layer);
    if (!f.R12) r << "100\r\nAcDbBlockBegin\r\n";
    r << "  2\r\n";
    r.Nome(nome);
    r << " 70\r\n";
    r.Intero6(flag);
    r << " 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n  3\r\n";
    r.Nome(nome);
    if (!f.R12) {
        r << "  1\r\n";
        r.Nome(percorso);
    }
    r.Scrivi(*os);
}

void ScriviFineBloccoDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer) {
    if (!os) return;
    Record r(c);
    if (f.R12) {
        r.Testa(c, "ENDBLK", f);
    } else {
        r.Testa(c, "ENDBLK", f);
        if (f.SpazioCarta) r << " 67\r\n1\r\n";
        r << "  8\r\n";
        r.Nome(layer);
        r << "100\r\nAcDbBlockEnd\r\n";
    }
    r.Scrivi(*os);
}

bool ScriviInserimentoDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer,
                          const InserimentoDxf& ins) {
    if (!os || !Finiti("INSERT", {ins.X, ins.Y, ins.Scala, ins.Gradi})) return false;
    Record r(c);
    // A code line: bare in the form that asks for it.
    auto codice = [&r, &f](std::string_view rientrato) {
        if (f.CodiciNudi) rientrato.remove_prefix(rientrato.find_first_not_of(' '));
        r << rientrato << "\r\n";
    };
    r << "0\r\nINSERT\r\n";
    if (!f.R12) {
        codice("  5");
        r.Handle(c);
        r << "\r\n";
        codice("330");
        r << (f.Owner.empty() ? std::string_view(c.HandleModelSpace) : f.Owner) << "\r\n";
        codice("100");
        r << "AcDbEntity\r\n";
    }
    r << "  8\r\n";
    r.Nome(layer);
    if (f.ColoreBlocco) {
        codice(" 62");
        r << "     0\r\n";
    }
    if (f.SpessoreBlocco && !f.R12) {
        codice("370");
        r << "    -2\r\n";
    }
    if (!f.R12) {
        codice("100");
        r << "AcDbBlockReference\r\n";
    }
    codice("  2");
    r.Nome(ins.Nome);
    codice(" 10");
    r.Reale(ins.X);
    codice(" 20");
    r.Reale(ins.Y);
    codice(" 30");
    r << "0.0\r\n";
    if (ins.Scalato) {
        for (std::string_view asse : {" 41", " 42", " 43"}) {
            codice(asse);
            r.Reale(ins.Scala);
        }
        codice(" 50");
        r.Reale(ins.Gradi);
    }
    r.Scrivi(*os);
    return true;
}

void LineaDxf(ContestoDxf& c, float x1, float y1, float x2, float y2, const std::string& layer,
              int stile, bool r12) {
    // The one writer of lines, made here for the form of the drawing's entities, the most
    // written record.
    if (!c.Entita) return;
    Record r(c);
    if (!AccodaLinea<false>(r, c, FormaEntitaDxf(r12, stile), layer, x1, y1, x2, y2)) return;
    r.Scrivi(*c.Entita);
    c.Estensione.Aggiungi(x1, y1);
    c.Estensione.Aggiungi(x2, y2);
}

void CerchioDxf(ContestoDxf& c, float x, float y, float raggio, const std::string& layer,
                int stile, bool r12) {
    if (!c.Entita || !Finiti("CIRCLE", {x, y, raggio})) return;
    Record r(c);
    AccodaCerchio<false>(r, c, FormaEntitaDxf(r12, stile), layer, x, y, raggio);
    r.Scrivi(*c.Entita);
    c.Estensione.AggiungiIntorno(x, y, raggio);
}

void TestoDxf(ContestoDxf& c, const std::string& layer, const std::string& testo, float x,
              float y, float altezza, float angolo, int oriz, int vert, bool r12) {
    if (!c.Entita || !Finiti("TEXT", {x, y, altezza, angolo})) return;
    c.Estensione.Aggiungi(x, y);
    EstendiTestoDxf(c, x, y, testo, altezza, angolo, oriz, vert);
    Record r(c);
    r.Testa(c, "TEXT", FormaEntitaDxf(r12), layer);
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

void PuntoDxf(ContestoDxf& c, const Punto& p, const std::string& owner) {
    if (!c.Blocchi || !Finiti("POINT", {p.X, p.Y})) return;
    static const std::string defpoints = "DEFPOINTS";
    Record r(c);
    r.Testa(c, "POINT", FormaBloccoDxf(false, owner), defpoints);
    r << " 62\r\n    0\r\n100\r\nAcDbPoint\r\n 10\r\n";
    r.Reale(p.X);
    r << " 20\r\n";
    r.Reale(p.Y);
    r << " 30\r\n0.0\r\n";
    r.Scrivi(*c.Blocchi);
}

namespace {

// An MTEXT record after its layer.
void CorpoMTesto(std::string& r, float x, float y, const std::string& testo, float angolo, float altezza,
                 int direzione, int attacco) {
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

// The one MTEXT writer, in a block or in the model space.
void ScriviMTesto(ContestoDxf& c, std::ostream* os, const FormaDxf& f, float x, float y, const std::string& testo,
                  float angolo, float altezza, int direzione, int attacco, const std::string& layer) {
    if (!os || !Finiti("MTEXT", {x, y, angolo, altezza})) return;
    Record r(c);
    r.Testa(c, "MTEXT", f, layer);
    std::string corpo;
    CorpoMTesto(corpo, x, y, testo, angolo, altezza, direzione, attacco);
    r << corpo;
    r.Scrivi(*os);
}

}  // namespace

void MTestoDxf(ContestoDxf& c, float x, float y, const std::string& testo, float angolo,
               float altezza, int direzione, int attacco, const std::string& layer,
               const std::string& owner) {
    ScriviMTesto(c, c.Blocchi, FormaBloccoDxf(false, owner), x, y, testo, angolo, altezza, direzione, attacco, layer);
}

void MTestoEntitaDxf(ContestoDxf& c, float x, float y, const std::string& testo, float angolo,
                     float altezza, int direzione, int attacco, const std::string& layer) {
    ScriviMTesto(c, c.Entita, FormaEntitaDxf(false), x, y, testo, angolo, altezza, direzione, attacco, layer);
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

void ScrittoreDxf::QuotaDxf(const std::string& layerQuota, const std::string& layerTesto, const EntitaQuota& q,
                            const QuadroDisegno& quadro) {
    if (!r12_) vilmor::QuotaDxf(c_, layerQuota, layerTesto, q, quadro);
}

bool ScrittoreDxf::TratteggioDxf(const std::vector<Punto>& poligono, float passo, float angolo, int incrociato,
                                 const std::string& layer, int stile, const QuadroDisegno& quadro) {
    TratteggioBloccoDxf(c_, r12_, poligono, passo, angolo, incrociato, layer, stile, quadro);
    return true;
}

}  // namespace vilmor
