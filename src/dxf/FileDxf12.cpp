/*
 * Writes a drawing pass as a DXF R12 file. SalvaDxf12 runs the caller's drawing into a DXF sink
 * whose writers fill two temporary streams, one for entities and one for blocks, with a hatch
 * installed for the pass. AssemblaDxf12 then writes the header, tables, blocks and entities, in
 * that order, to the destination, reading the two temporary streams back. The header is a fixed
 * table, but some of its values are replaced by the extents gathered in the context during the
 * pass, so it can only be written once drawing has finished. The whole file is produced inside
 * ScriviFileAtomicoFlusso, which supplies the destination stream.
 */
#include "dxf/FileDxf12.h"

#include <array>
#include <charconv>
#include <ostream>

#include "base/FileTesto.h"
#include "base/FlussoTemporaneo.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/SinkDxf.h"
#include "drawing/VociDisegno.h"
#include "dxf/IntestazioneDxf.h"
#include "dxf/ScrittoriDxf.h"
#include "dxf/SezioniDxf.h"
#include "dxf/TratteggioDxf.h"

namespace vilmor {

namespace {

// Values the header takes from the drawing: its extents, the limits and view around them.
enum class Misura12 { No, EstMin, EstMax, LimMin, LimMax, VistaCentro, VistaAltezza };

// One header variable: group code and values (one for a scalar, two or three for a point), or
// the measure it takes them from.
struct VariabileDxf12 {
    const char* Nome;
    int Codice;  // 10 for a point
    // Unused slots are null pointers. A scalar fills only the first slot, and a point with a null
    // third slot writes no code 30, as $LIMMIN does.
    const char* Valori[3];
    // Any measure other than No replaces the first two values when the header is written, so their
    // empty texts never reach the file; a third value is still written as it stands.
    Misura12 Da = Misura12::No;
};

// The order of this table is the order of the HEADER section, and NumVariabiliHeaderDxf12 counts
// its entries.
const VariabileDxf12 VariabiliDxf12[] = {
    {"$ACADVER", 1, {"AC1009"}},
    {"$INSBASE", 10, {"0.0", "0.0", "0.0"}},
    {"$EXTMIN", 10, {"", "", "0.0"}, Misura12::EstMin},
    {"$EXTMAX", 10, {"", "", "0.0"}, Misura12::EstMax},
    {"$LIMMIN", 10, {"", ""}, Misura12::LimMin},
    {"$LIMMAX", 10, {"", ""}, Misura12::LimMax},
    // The view a reader opens on: centred on the extents, tall enough to show them.
    {"$VIEWCTR", 10, {"", ""}, Misura12::VistaCentro},
    {"$VIEWSIZE", 40, {""}, Misura12::VistaAltezza},
    {"$ORTHOMODE", 70, {"1"}},
    {"$REGENMODE", 70, {"1"}},
    {"$FILLMODE", 70, {"1"}},
    {"$QTEXTMODE", 70, {"0"}},
    {"$MIRRTEXT", 70, {"0"}},
    {"$DRAGMODE", 70, {"2"}},
    {"$LTSCALE", 40, {"1.0"}},
    {"$OSMODE", 70, {"135"}},
    {"$ATTMODE", 70, {"1"}},
    {"$TEXTSIZE", 40, {"2.5"}},
    {"$TRACEWID", 40, {"1.0"}},
    {"$TEXTSTYLE", 7, {"STANDARD"}},
    {"$CLAYER", 8, {"0"}},
    {"$CELTYPE", 6, {"BYLAYER"}},
    {"$CECOLOR", 62, {"256"}},
    {"$DIMSCALE", 40, {"1.0"}},
    {"$DIMASZ", 40, {"2.5"}},
    {"$DIMEXO", 40, {"0.625"}},
    {"$DIMDLI", 40, {"3.75"}},
    {"$DIMRND", 40, {"0.0"}},
    {"$DIMDLE", 40, {"0.0"}},
    {"$DIMEXE", 40, {"1.25"}},
    {"$DIMTP", 40, {"0.0"}},
    {"$DIMTM", 40, {"0.0"}},
    {"$DIMTXT", 40, {"2.5"}},
    {"$DIMCEN", 40, {"2.5"}},
    {"$DIMTSZ", 40, {"0.0"}},
    {"$DIMTOL", 70, {"0"}},
    {"$DIMLIM", 70, {"0"}},
    {"$DIMTIH", 70, {"0"}},
    {"$DIMTOH", 70, {"0"}},
    {"$DIMSE1", 70, {"0"}},
    {"$DIMSE2", 70, {"0"}},
    {"$DIMTAD", 70, {"1"}},
    {"$DIMZIN", 70, {"8"}},
    {"$DIMBLK", 1, {""}},
    {"$DIMASO", 70, {"1"}},
    {"$DIMSHO", 70, {"1"}},
    {"$DIMPOST", 1, {""}},
    {"$DIMAPOST", 1, {""}},
    {"$DIMALT", 70, {"0"}},
    {"$DIMALTD", 70, {"3"}},
    {"$DIMALTF", 40, {"0.2"}},
    {"$DIMLFAC", 40, {"1.0"}},
    {"$DIMTOFL", 70, {"1"}},
    {"$DIMTVP", 40, {"0.0"}},
    {"$DIMTIX", 70, {"0"}},
    {"$DIMSOXD", 70, {"0"}},
    {"$DIMSAH", 70, {"0"}},
    {"$DIMBLK1", 1, {""}},
    {"$DIMBLK2", 1, {""}},
    {"$DIMSTYLE", 2, {"ISO-25"}},
    {"$DIMCLRD", 70, {"0"}},
    {"$DIMCLRE", 70, {"0"}},
    {"$DIMCLRT", 70, {"0"}},
    {"$DIMTFAC", 40, {"1.0"}},
    {"$DIMGAP", 40, {"0.625"}},
    {"$LUNITS", 70, {"2"}},
    {"$LUPREC", 70, {"4"}},
    {"$SKETCHINC", 40, {"1.0"}},
    {"$FILLETRAD", 40, {"0.0"}},
    {"$AUNITS", 70, {"0"}},
    {"$AUPREC", 70, {"0"}},
    {"$MENU", 1, {"."}},
    {"$ELEVATION", 40, {"0.0"}},
    {"$PELEVATION", 40, {"0.0"}},
    {"$THICKNESS", 40, {"0.0"}},
    {"$LIMCHECK", 70, {"0"}},
    {"$BLIPMODE", 70, {"0"}},
    {"$CHAMFERA", 40, {"0.0"}},
    {"$CHAMFERB", 40, {"0.0"}},
    {"$SKPOLY", 70, {"0"}},
    {"$TDCREATE", 40, {"2456345.7033636812"}},
    {"$USRTIMER", 70, {"1"}},
    {"$ANGBASE", 50, {"0.0"}},
    {"$ANGDIR", 70, {"0"}},
    {"$PDMODE", 70, {"0"}},
    {"$PDSIZE", 40, {"0.0"}},
    {"$PLINEWID", 40, {"0.0"}},
    {"$COORDS", 70, {"0"}},
    {"$SPLFRAME", 70, {"0"}},
    {"$SPLINETYPE", 70, {"6"}},
    {"$SPLINESEGS", 70, {"8"}},
    {"$ATTDIA", 70, {"0"}},
    {"$ATTREQ", 70, {"1"}},
    // No record carries a handle, so none are declared.
    {"$HANDLING", 70, {"0"}},
    {"$SURFTAB1", 70, {"6"}},
    {"$SURFTAB2", 70, {"6"}},
    {"$SURFTYPE", 70, {"6"}},
    {"$SURFU", 70, {"6"}},
    {"$SURFV", 70, {"6"}},
    {"$UCSNAME", 2, {""}},
    {"$UCSORG", 10, {"0.0", "0.0", "0.0"}},
    {"$UCSXDIR", 10, {"1.0", "0.0", "0.0"}},
    {"$UCSYDIR", 10, {"0.0", "1.0", "0.0"}},
    {"$PUCSNAME", 2, {""}},
    {"$PUCSORG", 10, {"0.0", "0.0", "0.0"}},
    {"$PUCSXDIR", 10, {"1.0", "0.0", "0.0"}},
    {"$PUCSYDIR", 10, {"0.0", "1.0", "0.0"}},
    {"$USERI1", 70, {"0"}},
    {"$USERI2", 70, {"0"}},
    {"$USERI3", 70, {"0"}},
    {"$USERI4", 70, {"0"}},
    {"$USERI5", 70, {"0"}},
    {"$USERR1", 40, {"0.0"}},
    {"$USERR2", 40, {"0.0"}},
    {"$USERR3", 40, {"0.0"}},
    {"$USERR4", 40, {"0.0"}},
    {"$USERR5", 40, {"0.0"}},
    {"$WORLDVIEW", 70, {"1"}},
    {"$SHADEDGE", 70, {"3"}},
    {"$SHADEDIF", 70, {"70"}},
    {"$TILEMODE", 70, {"1"}},
    {"$MAXACTVP", 70, {"64"}},
    {"$PLIMCHECK", 70, {"0"}},
    {"$PEXTMIN", 10, {"0.0", "0.0", "0.0"}},
    {"$PEXTMAX", 10, {"0.0", "0.0", "0.0"}},
    {"$PLIMMIN", 10, {"0.0", "0.0"}},
    // An A3 sheet, as the limits of DXF 2000: a 12 x 9 sheet prints as a stamp.
    {"$PLIMMAX", 10, {"420.0", "297.0"}},
    {"$UNITMODE", 70, {"0"}},
    {"$VISRETAIN", 70, {"1"}},
    {"$PLINEGEN", 70, {"0"}},
    {"$PSLTSCALE", 70, {"1"}},
};

// An integer as the print form writes it: a blank for the sign, the digits, a blank.
std::string StampaIntero(int v) {
    // 16 characters hold the decimal digits of the magnitude with room to spare.
    char buf[16];
    // The magnitude unsigned: the least int has no positive counterpart.
    const unsigned m = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    auto r = std::to_chars(buf, buf + sizeof buf, m);
    // For example, 7 gives " 7 " and -12 gives "-12 ". The blank in front stands where the minus
    // sign would go.
    return std::string(v < 0 ? "-" : " ") + std::string(buf, r.ptr) + " ";
}

// One LTYPE record. Numero is the count of pattern elements as text. Totale is the pattern length,
// the sum of the element lengths taken without sign: for DASHED2, 10.0 + 7.5 = 17.5. Elementi
// holds up to four lengths, negative for gaps, and its unused slots are null.
struct TipoLinea12 {
    const char* Nome;
    const char* Descrizione;
    const char* Numero;
    const char* Totale;
    std::array<const char*, 4> Elementi;
};

// There are five records here, matching the count "  5" that TabelleDxf12 declares for the LTYPE
// table, so adding a record means changing that count too.
const TipoLinea12 TipiLinea12[] = {
    {"CONTINUOUS", "Solid Line", "0", "0.0", {}},
    {"DOT", "...............................................", "2", "0.75", {"0.0", "-0.75"}},
    {"DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ . __", "4", "1.0",
     {"0.5", "-0.25", "0.0", "-0.25"}},
    {"DASHED2", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "2", "17.5", {"10.0", "-7.5"}},
    {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "2", "40.0", {"25", "-15"}},
};

// Opens a table, with its entry count given as ready-made text so the caller controls its spacing.
void Tabella(std::ostream& os, const char* nome, const std::string& numero) {
    GruppoDxf(os, 0, "TABLE");
    GruppoDxf(os, 2, nome);
    GruppoDxf(os, 70, numero);
}

}  // namespace

// Counted from the table itself, so the number follows any entry that is added or removed.
int NumVariabiliHeaderDxf12() { return static_cast<int>(std::size(VariabiliDxf12)); }

// Requires c.Sezione to be set and c.Estensione to hold the whole pass. The limits and the view
// come from Inquadratura over those extents, so they stay the same whether or not the drawing is
// empty.
void HeaderDxf12(ContestoDxf& c) {
    std::ostream& os = *c.Sezione;
    const Ingombro& e = c.Estensione;
    const InquadraturaDxf q = Inquadratura(e, AspettoVistaDxf);
    GruppoDxf(os, 0, "SECTION");
    GruppoDxf(os, 2, "HEADER");
    for (const VariabileDxf12& v : VariabiliDxf12) {
        GruppoDxf(os, 9, v.Nome);
        // The second slot is null for scalars, so both values are guarded before they are copied
        // into strings.
        std::string x = v.Valori[0] ? v.Valori[0] : "", y = v.Valori[1] ? v.Valori[1] : "";
        // An empty drawing has the sheet for its extents.
        switch (v.Da) {
            case Misura12::EstMin:
                x = NumeroLiberoDxf(e.Vuoto ? q.LimMinX : e.XMin);
                y = NumeroLiberoDxf(e.Vuoto ? q.LimMinY : e.YMin);
                break;
            case Misura12::EstMax:
                x = NumeroLiberoDxf(e.Vuoto ? q.LimMaxX : e.XMax);
                y = NumeroLiberoDxf(e.Vuoto ? q.LimMaxY : e.YMax);
                break;
            // The limits and the view always come from Inquadratura, even for a drawing with
            // content.
            case Misura12::LimMin: x = NumeroLiberoDxf(q.LimMinX), y = NumeroLiberoDxf(q.LimMinY); break;
            case Misura12::LimMax: x = NumeroLiberoDxf(q.LimMaxX), y = NumeroLiberoDxf(q.LimMaxY); break;
            case Misura12::VistaCentro: x = NumeroLiberoDxf(q.CentroX), y = NumeroLiberoDxf(q.CentroY); break;
            // $VIEWSIZE is a scalar with code 40, so only x is set and the branch at the end
            // writes it alone.
            case Misura12::VistaAltezza: x = NumeroLiberoDxf(q.Altezza); break;
            case Misura12::No: break;
        }
        // Points write code 10 for x and 20 for y, plus 30 only when the table gives a third
        // value. This makes $EXTMIN three-dimensional and $LIMMIN two-dimensional.
        if (v.Codice == 10) {
            GruppoDxf(os, 10, x);
            GruppoDxf(os, 20, y);
            if (v.Valori[2]) GruppoDxf(os, 30, v.Valori[2]);
        } else {
            // For a scalar, y is computed but never written.
            GruppoDxf(os, v.Codice, x);
        }
    }
    GruppoDxf(os, 0, "ENDSEC");
}

// The flag 0 is written as " 0 ", and colour 7 as " 7 ".
void LayerDxf12(ContestoDxf& c, const std::string& nome, int aci, const std::string& tipoLinea) {
    std::ostream& os = *c.Sezione;
    GruppoDxf(os, 0, "LAYER");
    GruppoDxf(os, 2, nome);
    GruppoDxf(os, 70, StampaIntero(0));
    GruppoDxf(os, 62, StampaIntero(aci));
    GruppoDxf(os, 6, tipoLinea);
}

// Expects strati.NomiLayer and strati.AciLayer to hold at least numLayer entries.
void TabelleDxf12(ContestoDxf& c, int numLayer, const StratiDisegno& strati) {
    std::ostream& os = *c.Sezione;
    GruppoDxf(os, 0, "SECTION");
    GruppoDxf(os, 2, "TABLES");

    Tabella(os, "LTYPE", "  5");
    for (const TipoLinea12& t : TipiLinea12) {
        GruppoDxf(os, 0, "LTYPE");
        GruppoDxf(os, 2, t.Nome);
        // The flag and alignment values are written as fixed text, already right-aligned in 6
        // columns.
        GruppoDxf(os, 70, "    64");
        GruppoDxf(os, 3, t.Descrizione);
        GruppoDxf(os, 72, "    65");
        // Pads Numero to 6 columns, so "2" becomes five blanks followed by "2". A Numero longer
        // than 6 characters would make the padding count negative.
        GruppoDxf(os, 73, std::string(6 - std::char_traits<char>::length(t.Numero), ' ') + t.Numero);
        GruppoDxf(os, 40, t.Totale);
        // Null slots are skipped, so CONTINUOUS writes no code 49 at all and DOT writes two.
        for (const char* e : t.Elementi)
            if (e) GruppoDxf(os, 49, e);
    }
    GruppoDxf(os, 0, "ENDTAB");

    GruppoDxf(os, 0, "TABLE");
    GruppoDxf(os, 2, "LAYER");
    GruppoIntDxf(os, 70, numLayer + 3);
    // The two standard layers come before the program layers, in this order.
    LayerDxf12(c, "0", 7, "Continuous");
    LayerDxf12(c, "Defpoints", 7, "Continuous");
    for (int i = 0; i < numLayer; ++i)
        LayerDxf12(c, strati.NomiLayer[i], strati.AciLayer[i], i == 0 ? "DASHED2" : "Continuous");
    GruppoDxf(os, 0, "ENDTAB");

    // The two styles of the list below match the declared count "  2".
    Tabella(os, "STYLE", "  2");
    for (const auto& [nome, font] : {std::pair{"STANDARD", "arial.ttf"}, std::pair{"ANNOTATIVA", "Txt"}}) {
        GruppoDxf(os, 0, "STYLE");
        GruppoDxf(os, 2, nome);
        GruppoDxf(os, 70, "     0");
        GruppoDxf(os, 40, "0.0");
        GruppoDxf(os, 41, "1.0");
        GruppoDxf(os, 50, "0.0");
        GruppoDxf(os, 71, "     0");
        GruppoDxf(os, 42, "2.5");
        GruppoDxf(os, 3, font);
        GruppoDxf(os, 4, "");
    }
    GruppoDxf(os, 0, "ENDTAB");
    GruppoDxf(os, 0, "ENDSEC");
}

// Writes only the block definitions the pass wrote, read back from the start of c.Blocchi. A null
// or empty stream gives an empty BLOCKS section.
void BlocchiDxf12(ContestoDxf& c) {
    std::ostream& os = *c.Sezione;
    GruppoDxf(os, 0, "SECTION");
    GruppoDxf(os, 2, "BLOCKS");
    CopiaRigheDxf(c.Blocchi, os);
    GruppoDxf(os, 0, "ENDSEC");
}

bool AssemblaDxf12(ContestoDxf& c, int numLayer, const StratiDisegno& strati,
                   std::ostream& destinazione) {
    // Every section writer prints to c.Sezione, so it is pointed at the destination before the
    // first of them runs.
    c.Sezione = &destinazione;
    // The header goes first but depends on c.Estensione, which is why assembly comes after the
    // whole drawing pass.
    HeaderDxf12(c);
    TabelleDxf12(c, numLayer, strati);
    BlocchiDxf12(c);
    EntitaDxf(c);
    FineFileDxf(c);
    destinazione.flush();
    // CopiaRigheDxf leaves a temporary stream bad when reading it failed, so a truncated BLOCKS or
    // ENTITIES section is reported as false here, even when the destination itself has no error.
    const bool letti = !(c.Entita && c.Entita->bad()) && !(c.Blocchi && c.Blocchi->bad());
    // The destination is tested only after the flush, so a failure in the final write is also
    // caught.
    return letti && static_cast<bool>(destinazione);
}

namespace {

// Installs the hatch only when none is installed, and on destruction clears only the hatch it
// installed itself. A hatch that another caller installed is left in place, even when disegna
// throws.
class TratteggioInstallato12 {
public:
    TratteggioInstallato12() : proprio_(TratteggioDxf == nullptr) {
        if (proprio_) InstallaTratteggioDxf();
    }
    ~TratteggioInstallato12() {
        if (proprio_) TratteggioDxf = nullptr;
    }
    TratteggioInstallato12(const TratteggioInstallato12&) = delete;
    TratteggioInstallato12& operator=(const TratteggioInstallato12&) = delete;

private:
    bool proprio_;
};

}  // namespace

// Uses the settings' frame in its R12 form.
bool SalvaDxf12(const std::string& percorso, const std::function<void(SinkDisegno*)>& disegna, bool avvisa, int* errore) {
    return SalvaDxf12(percorso, QuadroDxf(true), disegna, avvisa, errore);
}

bool SalvaDxf12(const std::string& percorso, const QuadroDisegno& quadro, const std::function<void(SinkDisegno*)>& disegna,
                bool avvisa, int* errore) {
    // The lambda returns false before any byte reaches the destination if either temporary stream
    // fails to open.
    auto scrivi = [&](std::ostream& destinazione) {
        FlussoTemporaneo entita("vilmor-entita-"), blocchi("vilmor-blocchi-");
        if (!entita.Aperto() || !blocchi.Aperto()) return false;
        // A fresh context for each export: handle counters and block numbers start anew.
        ContestoDxf c;
        InizializzaDxf(c);
        c.Entita = &entita;
        c.Blocchi = &blocchi;
        // The writer and the sink keep references to c and to the scrittore, so all three must
        // outlive the call to disegna.
        ScrittoreDxf scrittore(c, true);
        SinkDxf sink(&scrittore);
        sink.Quadro = quadro;
        // The R12 form is forced whatever frame the caller passes.
        sink.Quadro.R12 = true;
        {
            // The inner scope removes a hatch installed here as soon as drawing ends, before
            // assembly begins.
            TratteggioInstallato12 tratteggio;
            disegna(&sink);
        }
        // Flushing first makes any write error of the pass visible in the stream state before
        // assembly reads the streams back.
        entita.flush();
        blocchi.flush();
        if (!entita || !blocchi) return false;
        // NumLayer and Strati are the program's layer count and layers, the same values for every
        // export.
        return AssemblaDxf12(c, NumLayer, Strati, destinazione);
    };
    return ScriviFileAtomicoFlusso(percorso, scrivi, avvisa, errore);
}

}  // namespace vilmor
