/*
 * Writes the TABLES section to the context's section stream, in a fixed order: viewport, line
 * types, layers, text style, empty VIEW and UCS, application ids, dimension styles and block
 * records. Each table has a fixed handle string, and its records name that handle as their owner
 * under 330. Record handles come either from NuovoHandle or from handles already held in the
 * context. The viewport frames `c.Estensione` and the block record table lists the context's block
 * counts and handles, so it must run after the drawing pass. The dimension styles come from a
 * single table, which also gives a style's variables by name (VariabiliStileQuota), so a
 * dimension's overrides and its DIMSTYLE record match.
 */
#include "dxf/TabelleDxf.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "base/Formati.h"
#include "dxf/IntestazioneDxf.h"
#include "dxf/ScrittoriDxf.h"

namespace vilmor {
namespace {

// Head of a table up to its entry count. The counts of some tables are not their record
// counts; readers go by the records.
void TestaTabella(std::ostream& os, const char* nome, const char* handle, int conteggio) {
    // Every table is owned by "0".
    GruppoDxf(os, 0, "TABLE");
    GruppoDxf(os, 2, nome);
    GruppoDxf(os, 5, handle);
    GruppoDxf(os, 330, "0");
    GruppoDxf(os, 100, "AcDbSymbolTable");
    GruppoIntDxf(os, 70, conteggio);
}

void FineTabella(std::ostream& os) { GruppoDxf(os, 0, "ENDTAB"); }

// Writes a record's handle, its owning table's handle, and the two subclass markers that every
// symbol-table record carries.
void TestaRecord(std::ostream& os, const char* tipo, const std::string& handle,
                 const char* tabella, const char* sottoclasse) {
    GruppoDxf(os, 0, tipo);
    GruppoDxf(os, 5, handle);
    GruppoDxf(os, 330, tabella);
    GruppoDxf(os, 100, "AcDbSymbolTableRecord");
    GruppoDxf(os, 100, sottoclasse);
}

// Tratti holds Elementi dash lengths, at most two, where a negative length is a gap. Lunghezza is
// the sum of their absolute values: 10 + 7.5 = 17.5 for DASHED2 and 25 + 15 = 40 for DASHED.
struct TipoLinea {
    const char* Nome;
    const char* Descrizione;
    int Elementi;
    const char* Lunghezza;
    const char* Tratti[2];
};

// DASHED, Continuous and DASHED2 are the line types that FormaDxf's style codes 1, 2 and 3 refer
// to.
constexpr TipoLinea TipiLinea[] = {
    {"ByBlock", "", 0, "0.0", {}},
    {"ByLayer", "", 0, "0.0", {}},
    {"Continuous", "Solid Line", 0, "0.0", {}},
    {"DASHED2", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", 2, "17.5", {"10.0", "-7.5"}},
    {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", 2, "40.0", {"25.0", "-15.0"}},
};

// Nine names, matching the count of 9 that AppIdDxf writes.
constexpr const char* NomiAppId[] = {
    "ACAD", "ACAD_PSEXT", "ACADANNOPO", "ACADANNOTATIVE", "ACAD_DSTYLE_DIMJAG",
    "ACAD_DSTYLE_DIMTALN", "ACAD_MLEADERVER", "ACAD_NAV_VCDISPLAY", "ACAD_EXEMPT_FROM_CAD_STAND",
};

// Each line type takes a new handle. The inner loop reads Tratti only up to Elementi, so the empty
// arrays of the first three entries are never read.
void TipiLineaDxf(ContestoDxf& c) {
    std::ostream& os = *c.Sezione;
    TestaTabella(os, "LTYPE", "5", 3);
    for (const TipoLinea& t : TipiLinea) {
        TestaRecord(os, "LTYPE", NuovoHandle(c), "5", "AcDbLinetypeTableRecord");
        GruppoDxf(os, 2, t.Nome);
        GruppoIntDxf(os, 70, 0);
        GruppoDxf(os, 3, t.Descrizione);
        GruppoIntDxf(os, 72, 65);
        GruppoIntDxf(os, 73, t.Elementi);
        GruppoDxf(os, 40, t.Lunghezza);
        for (int i = 0; i < t.Elementi; ++i) {
            GruppoDxf(os, 49, t.Tratti[i]);
            GruppoIntDxf(os, 74, 0);
        }
    }
    FineTabella(os);
}

// The style's handle comes from the context because every DIMSTYLE record refers to it under 340.
void StileTestoDxf(ContestoDxf& c) {
    std::ostream& os = *c.Sezione;
    TestaTabella(os, "STYLE", "3", 1);
    TestaRecord(os, "STYLE", c.HandleStile, "3", "AcDbTextStyleTableRecord");
    GruppoDxf(os, 2, "Standard");
    GruppoIntDxf(os, 70, 0);
    GruppoDxf(os, 40, "0.0");
    GruppoDxf(os, 41, "1.0");
    GruppoDxf(os, 50, "0.0");
    GruppoIntDxf(os, 71, 0);
    GruppoDxf(os, 42, "2.5");
    GruppoDxf(os, 3, "arial.ttf");
    GruppoDxf(os, 4, "");
    GruppoDxf(os, 1001, "ACAD");
    GruppoDxf(os, 1000, "Arial");
    GruppoIntDxf(os, 1071, 34);
    FineTabella(os);
}

// The owner "1" is the BLOCK_RECORD table. `layout` is a layout handle for the two spaces and "0"
// for every other block.
void BloccoRecord(std::ostream& os, const std::string& nome, const std::string& handle,
                  const std::string& layout) {
    // Its lines in one write: there is one for every block of the drawing.
    std::string r;
    GruppoDxf(r, 0, "BLOCK_RECORD");
    GruppoDxf(r, 5, handle);
    GruppoDxf(r, 330, "1");
    GruppoDxf(r, 100, "AcDbSymbolTableRecord");
    GruppoDxf(r, 100, "AcDbBlockTableRecord");
    GruppoDxf(r, 2, nome);
    GruppoDxf(r, 340, layout);
    ScriviRighe(os, r);
}

}  // namespace

void VportDxf(ContestoDxf& c) {
    std::ostream& os = *c.Sezione;
    TestaTabella(os, "VPORT", "8", 1);
    TestaRecord(os, "VPORT", c.HandleVport, "8", "AcDbViewportTableRecord");
    GruppoDxf(os, 2, "*Active");
    GruppoIntDxf(os, 70, 0);
    // The view a reader opens on frames the entities written (their extents are complete: the
    // tables follow the drawing pass).
    const InquadraturaDxf q = Inquadratura(c.Estensione, AspettoVistaDxf);
    static const std::pair<int, const char*> angoli[] = {{10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}};
    for (const auto& [codice, valore] : angoli) GruppoDxf(os, codice, valore);
    GruppoDxf(os, 12, NumeroLiberoDxf(q.CentroX));
    GruppoDxf(os, 22, NumeroLiberoDxf(q.CentroY));
    static const std::pair<int, const char*> griglia[] = {
        {13, "0.0"}, {23, "0.0"}, {14, "0.5"}, {24, "0.5"}, {15, "0.5"}, {25, "0.5"}, {16, "0.0"},
        {26, "0.0"}, {36, "1.0"}, {17, "0.0"}, {27, "0.0"}, {37, "0.0"},
    };
    for (const auto& [codice, valore] : griglia) GruppoDxf(os, codice, valore);
    GruppoDxf(os, 40, NumeroLiberoDxf(q.Altezza));
    GruppoDxf(os, 41, "1.491463414634146");
    static const std::pair<int, const char*> resto[] = {{42, "50.0"}, {43, "0.0"}, {44, "0.0"}, {50, "0.0"}, {51, "0.0"}};
    for (const auto& [codice, valore] : resto) GruppoDxf(os, codice, valore);
    GruppoIntDxf(os, 71, 16);
    GruppoIntDxf(os, 72, 100);
    GruppoIntDxf(os, 73, 1);
    GruppoIntDxf(os, 74, 3);
    for (int codice = 75; codice <= 78; ++codice) GruppoIntDxf(os, codice, 0);
    GruppoIntDxf(os, 281, 0);
    GruppoIntDxf(os, 65, 1);
    static const std::pair<int, const char*> ucs[] = {
        {110, "0.0"}, {120, "0.0"}, {130, "0.0"}, {111, "1.0"}, {121, "0.0"},
        {131, "0.0"}, {112, "0.0"}, {122, "1.0"}, {132, "0.0"},
    };
    for (const auto& [codice, valore] : ucs) GruppoDxf(os, codice, valore);
    GruppoIntDxf(os, 79, 0);
    GruppoDxf(os, 146, "0.0");
    FineTabella(os);
}

// Writes no table head or end; TabelleDxf writes those around the calls.
void LayerDxf(ContestoDxf& c, const std::string& nome, int aci, const std::string& tipoLinea) {
    std::ostream& os = *c.Sezione;
    TestaRecord(os, "LAYER", NuovoHandle(c), "2", "AcDbLayerTableRecord");
    GruppoDxf(os, 2, nome);
    // Only "Defpoints", matched exactly, gets its plotting flag 290 set to 0.
    if (nome == "Defpoints") CoppiaDxf(os, " 290", FormatIntDxf(0));
    GruppoIntDxf(os, 70, 0);
    GruppoIntDxf(os, 62, aci);
    GruppoDxf(os, 6, tipoLinea);
    // Lineweight -3 is the default lineweight, and 390 is the plot style object from OggettiDxf.
    GruppoIntDxf(os, 370, -3);
    GruppoDxf(os, 390, c.HandlePlotStyle);
}

void AppIdDxf(ContestoDxf& c) {
    std::ostream& os = *c.Sezione;
    TestaTabella(os, "APPID", "9", 9);
    for (const char* nome : NomiAppId) {
        TestaRecord(os, "APPID", NuovoHandle(c), "9", "AcDbRegAppTableRecord");
        GruppoDxf(os, 2, nome);
        GruppoIntDxf(os, 70, 0);
    }
    FineTabella(os);
}

namespace {

// The six dimension styles: "SC" general dimensions (text above the line, one decimal, the arrow
// block), "Ferri" bar lengths (centred text, no decimals, no dimension lines, the empty block);
// the length factor turns DXF units back into centimetres at the scale the name gives.
struct StileQuotaDxf {
    // A style's values: PosizioneTesto goes to $DIMTAD; Sopprimi selects the bar-length variant
    // and goes to both $DIMSD flags.
    const char* Nome;
    int PosizioneTesto;
    float FattoreLunghezza;
    int Decimali;
    int Sopprimi;
};

constexpr StileQuotaDxf StiliQuota[] = {
    {"SC50", 1, 0.5f, 1, 0},    {"SC25", 1, 0.25f, 1, 0},    {"SC100", 1, 1.0f, 1, 0},
    {"Ferri50", 0, 0.5f, 0, 1}, {"Ferri25", 0, 0.25f, 0, 1}, {"Ferri100", 0, 1.0f, 0, 1},
};

// Linear search by exact name; an unknown name gives nullptr.
const StileQuotaDxf* StileQuota(const std::string& nome) {
    for (const StileQuotaDxf& s : StiliQuota)
        if (nome == s.Nome) return &s;
    return nullptr;
}

// The figures' colour of a style: the general dimensions' text colour; the bar lengths stand on
// their text layer already and keep it by block.
int ColoreTestoStile(const StileQuotaDxf& s, int coloreTesto) { return s.Sopprimi ? 0 : coloreTesto; }

// One list serves both the DIMSTYLE record and a dimension's overrides. For example, with k = 10
// units per cm the text height is 200 and the gap is 50, and SC50's length factor is 0.5 / 10 =
// 0.05, so a dimension 400 units long reads 20.
std::vector<VariabileQuotaDxf> Variabili(int posizioneTesto, float fattoreLunghezza, int coloreTesto, int decimali,
                                         int sopprimi1, int sopprimi2, float unitaPerCm) {
    const float k = unitaPerCm;
    return {
        {41, "$DIMASZ", FormatNum(k, 4)},
        {42, "$DIMEXO", "60.0"},
        {44, "$DIMEXE", "16.0"},
        {73, "$DIMTIH", FormatIntDxf(0)},
        {74, "$DIMTOH", FormatIntDxf(0)},
        {75, "$DIMSE1", FormatIntDxf(1)},
        {76, "$DIMSE2", FormatIntDxf(1)},
        {77, "$DIMTAD", FormatIntDxf(posizioneTesto)},
        {78, "$DIMZIN", FormatIntDxf(8)},
        {140, "$DIMTXT", FormatNum(20 * k, 8)},
        {144, "$DIMLFAC", FormatNum(fattoreLunghezza / k, 8)},
        {147, "$DIMGAP", FormatNum(5 * k, 8)},
        {172, "$DIMTOFL", FormatIntDxf(1)},
        {174, "$DIMTIX", FormatIntDxf(1)},
        {178, "$DIMCLRT", FormatIntDxf(coloreTesto)},
        {271, "$DIMDEC", FormatIntDxf(decimali)},
        {272, "$DIMTDEC", FormatIntDxf(1)},
        {281, "$DIMSD1", FormatIntDxf(sopprimi1)},
        {282, "$DIMSD2", FormatIntDxf(sopprimi2)},
        {284, "$DIMTZIN", FormatIntDxf(8)},
        {289, "$DIMATFIT", FormatIntDxf(0)},
    };
}

}  // namespace

// An unknown name gives an empty list. The text colour is filtered the same way DimStyleDxf
// filters it.
std::vector<VariabileQuotaDxf> VariabiliStileQuota(const std::string& nome, float unitaPerCm, int coloreTesto) {
    const StileQuotaDxf* s = StileQuota(nome);
    if (!s) return {};
    return Variabili(s->PosizioneTesto, s->FattoreLunghezza, ColoreTestoStile(*s, coloreTesto), s->Decimali,
                     s->Sopprimi, s->Sopprimi, unitaPerCm);
}

// "Ferri" styles get "_None". Every other name, unknown names included, gets the arrow block, and
// BlockRecordDxf defines both blocks.
std::string FrecciaStileQuota(const std::string& nome) {
    const StileQuotaDxf* s = StileQuota(nome);
    return s && s->Sopprimi ? "_None" : "_FRECCIAMERANTO";
}

// DIMSTYLE carries its handle under 105 rather than 5, and its owner "A" is the table. 341 and 342
// name the arrow block record for both ends.
void RecordDimStyle(ContestoDxf& c, const std::string& nome, const std::string& handle,
                    int posizioneTesto, float fattoreLunghezza, int coloreTesto, int decimali,
                    int sopprimi1, int sopprimi2, const std::string& freccia, float unitaPerCm) {
    std::ostream& os = *c.Sezione;
    GruppoDxf(os, 0, "DIMSTYLE");
    GruppoDxf(os, 105, handle);
    GruppoDxf(os, 330, "A");
    GruppoDxf(os, 100, "AcDbSymbolTableRecord");
    GruppoDxf(os, 100, "AcDbDimStyleTableRecord");
    GruppoDxf(os, 2, nome);
    GruppoIntDxf(os, 70, 0);
    for (const VariabileQuotaDxf& v :
         Variabili(posizioneTesto, fattoreLunghezza, coloreTesto, decimali, sopprimi1, sopprimi2, unitaPerCm))
        GruppoDxf(os, v.Codice, v.Valore);
    GruppoDxf(os, 340, c.HandleStile);
    GruppoDxf(os, 341, freccia);
    GruppoDxf(os, 342, freccia);
}

void DimStyleDxf(ContestoDxf& c, float unitaPerCm) {
    std::ostream& os = *c.Sezione;
    // Taken before the table head because the head names the first style under 340. SC50, the
    // first entry, reuses this handle, and each of the other styles takes a new one as it is
    // written.
    const std::string primo = NuovoHandle(c);
    GruppoDxf(os, 0, "TABLE");
    CoppiaDxf(os, "2", "DIMSTYLE");
    GruppoDxf(os, 5, "A");
    GruppoDxf(os, 330, "0");
    GruppoDxf(os, 100, "AcDbSymbolTable");
    GruppoIntDxf(os, 70, 4);
    GruppoDxf(os, 100, "AcDbDimStyleTable");
    GruppoIntDxf(os, 71, 0);
    GruppoDxf(os, 340, primo);
    for (const StileQuotaDxf& s : StiliQuota)
        RecordDimStyle(c, s.Nome, &s == StiliQuota ? primo : NuovoHandle(c), s.PosizioneTesto, s.FattoreLunghezza,
                       ColoreTestoStile(s, c.ColoreTestoQuote), s.Decimali, s.Sopprimi, s.Sopprimi,
                       s.Sopprimi ? c.HandleNone : c.HandleFreccia, unitaPerCm);
    FineTabella(os);
}

void BlockRecordDxf(ContestoDxf& c) {
    std::ostream& os = *c.Sezione;
    GruppoDxf(os, 0, "TABLE");
    CoppiaDxf(os, "2", "BLOCK_RECORD");
    GruppoDxf(os, 5, "1");
    GruppoDxf(os, 330, "0");
    GruppoDxf(os, 100, "AcDbSymbolTable");
    // Lists the two spaces and the three arrow blocks, then one *X and one *D record per block the
    // drawing pass counted, numbered from 0.
    CoppiaDxf(os, "70", FormatIntDxf(c.NumBlocchiX + c.NumBlocchiD + 6));
    BloccoRecord(os, "*Model_Space", c.HandleModelSpace, c.HandleLayoutModel);
    BloccoRecord(os, "*Paper_Space", c.HandlePaperSpace, c.HandleLayoutPaper);
    BloccoRecord(os, "_FRECCIAMERANTO", c.HandleFreccia, "0");
    BloccoRecord(os, "_NOFRECCIA", c.HandleNoFreccia, "0");
    BloccoRecord(os, "_None", c.HandleNone, "0");
    for (int n = 0; n < c.NumBlocchiX; ++n)
        BloccoRecord(os, "*X" + std::to_string(n), c.HandleBlocchiX.at(n), "0");
    for (int n = 0; n < c.NumBlocchiD; ++n)
        BloccoRecord(os, "*D" + std::to_string(n), c.HandleBlocchiD.at(n), "0");
    FineTabella(os);
}

void TabelleDxf(ContestoDxf& c, int numLayer, const StratiDisegno& strati, float unitaPerCm) {
    std::ostream& os = *c.Sezione;
    // Limited to [0, NumLayer]: a negative count writes no drawing layers, and a larger one stops
    // at NumLayer.
    numLayer = std::clamp(numLayer, 0, NumLayer);
    GruppoDxf(os, 0, "SECTION");
    GruppoDxf(os, 2, "TABLES");
    VportDxf(c);
    TipiLineaDxf(c);
    TestaTabella(os, "LAYER", "2", numLayer + 3);
    // Layers "0" and "Defpoints" come first. Drawing layer i then takes its name and colour from
    // `strati` at index i.
    LayerDxf(c, "0", 7, "Continuous");
    LayerDxf(c, "Defpoints", 7, "Continuous");
    for (int i = 0; i < numLayer; ++i) LayerDxf(c, strati.NomiLayer[i], strati.AciLayer[i], "Continuous");
    FineTabella(os);
    StileTestoDxf(c);
    // VIEW and UCS are written as empty tables.
    TestaTabella(os, "VIEW", "6", 0);
    FineTabella(os);
    TestaTabella(os, "UCS", "7", 0);
    FineTabella(os);
    AppIdDxf(c);
    DimStyleDxf(c, unitaPerCm);
    BlockRecordDxf(c);
    GruppoDxf(os, 0, "ENDSEC");
}

}  // namespace vilmor
