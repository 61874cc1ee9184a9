/*
 * Builds the documents of the information panel from the model: a summary of the diffuse,
 * integrative, curb and stud reinforcement, and the balance of required, present and missing area
 * at one node. The helpers in the unnamed namespace append formatted runs to a TestoFormattato.
 * DocumentoInfoArm and DocumentoInfoNodo assemble those runs, and the Testo* functions turn the
 * result into RTF. MostraInfo hands a document to the main window, and InfoArm and InfoNodo feed
 * it from the global model M and the view state Vista.
 */
#include "app/InfoArmature.h"

#include <algorithm>
#include <cmath>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/Piattaforma.h"
#include "base/Testo1252.h"
#include "design/AccessoriNodi.h"
#include "design/AreeCordolo.h"
#include "design/ArmaturaZona.h"
#include "report/Mod_RTF.h"

namespace vilmor {
namespace {

constexpr int Dim = 18;  // 9 pt

// The four helpers differ only in the first field, and every run has size Dim.
FormatoCorsa Nero(bool grassetto) { return {0, Dim, grassetto}; }
FormatoCorsa Rosso(bool grassetto) { return {1, Dim, grassetto}; }
FormatoCorsa Blu(bool grassetto) { return {2, Dim, grassetto}; }
FormatoCorsa Grigio(bool grassetto) { return {3, Dim, grassetto}; }

const std::string Phi = SegnoDiametro;

// A zone's figures come from a file that may hold a spacing, width or leg count of 0: a line
// whose divisor is not above 0 is written without its area, so no inf or NaN reaches the text.
bool Divisore(double d) { return std::isfinite(d) && d > 0; }

// The area is printed as given, with one decimal; only the diameter and spacing come before it.
void LineaDiffusa(TestoFormattato& t, const std::string& titolo, int diam, float passo, float area) {
    t.Testo(titolo + ":\t1" + Phi + Str(diam) + "/" + Str(passo) + "  (Af=" + FormatNum(area, 1) + ")\n");
}

// A zone with nothing on the slab is listed, so that it is not lost, and said to be off it.
std::string FuoriSoletta(const ArmaturaZona& a) { return a.Presente ? "" : " (fuori dalla soletta)"; }
// This overload looks up the zone's placement on the slab by its table index.
std::string FuoriSoletta(const Modello& m, int z) { return FuoriSoletta(ArmaturaDellaZona(m, z)); }

// Lists zones of kind `tipo` in table order up to UltimaZona inclusive, with position and
// direction printed 1-based. Af is bar area × 100 / spacing: a bar area of 1.13 at spacing 20
// gives 5.65.
void GruppoIntegrative(TestoFormattato& t, const Modello& m, const char* titolo, int tipo) {
    t.Corsa(Nero(true), titolo).Corsa(Nero(false), "\n");
    bool trovata = false;
    for (int i = 0; i <= m.Zone.UltimaZona; ++i) {
        const Zona& z = m.Zone.Zone[static_cast<size_t>(i)];
        if (z.Tipo != tipo) continue;
        trovata = true;
        std::string s = " Pos." + Str(i + 1) + " dir " + Str(z.Direzione + 1) + ":\t1" + Phi + Str(z.Diametro) + "/" +
                        FormatNumVar(z.Passo, 1);
        if (Divisore(z.Passo)) s += "  (Af=" + FormatNum(AreaBarra(z.Diametro) * 100 / z.Passo, 1) + ")";
        t.Testo(s + FuoriSoletta(m, i) + "\n");
    }
    // A single "non presente" line keeps the heading from standing empty.
    if (!trovata) t.Testo(" non presente\n");
}

void Cordoli(TestoFormattato& t, const Modello& m) {
    t.Corsa(Nero(true), "\n Cordoli:").Corsa(Nero(false), "\n");
    bool trovato = false;
    for (int i = 0; i <= m.Zone.UltimaZona; ++i) {
        const Zona& z = m.Zone.Zone[static_cast<size_t>(i)];
        // Kind 2 zones are the curbs. Diametro2 is printed as the longitudinal bars, and
        // Diametro/Passo as the stirrups.
        if (z.Tipo != 2) continue;
        trovato = true;
        // The figures of the curb's own dialog, from the one computation both use, on the strip
        // that every other figure counts.
        const ArmaturaZona arm = ArmaturaDellaZona(m, i);
        // Uses the strip width the zone is laid on when it is on the slab, and Passo2 otherwise.
        const AreeCordolo aree = CalcolaAreeCordolo(m.Progetto, z, arm.Presente ? arm.Larghezza : z.Passo2);
        // More than two legs prints 4+4 bars and "2St."; otherwise 2+2 and "St.".
        const bool quattro = aree.Bracci > 2;
        t.Testo(" Cordolo" + Str(i + 1) + ":\t" + (quattro ? "4+4" : "2+2") + " " + Phi + Str(z.Diametro2) + ", " +
                (quattro ? "2" : "") + "St. " + Phi + Str(z.Diametro) + "/" + Str(z.Passo) + FuoriSoletta(arm) + "\n");
        // Areas not above 0.00001 are left out, and the stirrup area appears only when Staffe
        // holds a value.
        if (aree.Dir1 > 0.00001f) t.Testo("\t\t(A sup/inf dir.1=" + FormatNum(aree.Dir1, 2) + ")\n");
        if (aree.Dir2 > 0.00001f) t.Testo("\t\t(A sup/inf dir.2=" + FormatNum(aree.Dir2, 2) + ")\n");
        if (aree.Staffe) t.Testo("\t\t(A.St=" + FormatNum(*aree.Staffe, 2) + ")\n");
    }
    if (!trovato) t.Testo(" non presenti\n");
}

void Pioli(TestoFormattato& t, const Modello& m) {
    t.Corsa(Nero(true), "\n Armatura a taglio (pioli):").Corsa(Nero(false), "\n");
    bool trovato = false;
    for (int i = 0; i <= m.Zone.UltimaZona; ++i) {
        const Zona& z = m.Zone.Zone[static_cast<size_t>(i)];
        if (z.Tipo != 3) continue;
        trovato = true;
        std::string s = " Pos." + Str(i + 1) + ":\t1 " + Phi + Str(z.Diametro) + "/" + FormatNumVar(z.Passo, 1) + "x" +
                        FormatNumVar(z.Passo2, 1);
        // Studs per area: bar area × (100/Passo) × (100/Passo2). For example, 1.13 at 25×25 gives
        // 1.13 × 4 × 4 = 18.08.
        if (Divisore(z.Passo) && Divisore(z.Passo2))
            s += "  (Af=" + FormatNum(AreaBarra(z.Diametro) * (100 / z.Passo) * (100 / z.Passo2), 1) + ")";
        t.Testo(s + FuoriSoletta(m, i) + "\n");
    }
    if (!trovato) t.Testo(" non presente\n");
}

}  // namespace

// Replaces every '.' that FormatNum produced, so 1.5 with ',' becomes "1,50".
std::string F2(float x, char separatore) {
    std::string s = FormatNum(x, 2);
    for (char& c : s)
        if (c == '.') c = separatore;
    return s;
}

TestoFormattato DocumentoInfoArm(const Modello& m) {
    TestoFormattato t;
    // Without analysis nodes the document stays empty.
    if (m.Analisi.NumNodi <= 0) return t;
    const MagliaDiffusa& d = m.Diffusa;
    // With a single mesh only the lower-face diffuse figures appear, labelled by direction alone.
    // Only kind 1 zones are listed, with no curbs or studs.
    const bool unica = m.Progetto.MagliaUnica != 0;
    t.Corsa(Nero(true), " Aree armatura (cmq/m):\n").Testo(" Armatura diffusa:").Corsa(Nero(false), "\n");
    if (!unica) {
        LineaDiffusa(t, " Lato sup dir 1", d.DiamDiffSup1, d.PassoDiffSup1, d.AreaDiffSup1);
        LineaDiffusa(t, " Lato sup dir 2", d.DiamDiffSup2, d.PassoDiffSup2, d.AreaDiffSup2);
        LineaDiffusa(t, " Lato inf dir 1", d.DiamDiffInf1, d.PassoDiffInf1, d.AreaDiffInf1);
        LineaDiffusa(t, " Lato inf dir 2", d.DiamDiffInf2, d.PassoDiffInf2, d.AreaDiffInf2);
    } else {
        LineaDiffusa(t, " Dir 1", d.DiamDiffInf1, d.PassoDiffInf1, d.AreaDiffInf1);
        LineaDiffusa(t, " Dir 2", d.DiamDiffInf2, d.PassoDiffInf2, d.AreaDiffInf2);
    }
    // UltimaZona below 0 means an empty zone table, so no zone section is written.
    if (m.Zone.UltimaZona >= 0) {
        if (!unica) {
            GruppoIntegrative(t, m, "\n Armatura integrativa lato superiore:", 0);
            GruppoIntegrative(t, m, "\n Armatura integrativa lato inferiore:", 1);
            Cordoli(t, m);
            Pioli(t, m);
        } else {
            GruppoIntegrative(t, m, "\n Armatura integrativa:", 1);
        }
    }
    return t;
}

TestoFormattato DocumentoInfoNodo(const Modello& m, int n, int tipoMappa, int tipoZonaAttivo, int direzioneAttiva,
                                  char sep) {
    // n is not range-checked here; InfoNodo checks it before calling.
    const Nodo& N = m.Analisi.Nodi[static_cast<size_t>(n)];
    TestoFormattato t;
    // Map types 4 and 9 show the shear balance per square metre, with b as the missing amount, so
    // present = r − b.
    if (tipoMappa == 4 || tipoMappa == 9) {
        const float r = RichiestaNodo(m, 4, n), b = BilancioNodo(m, 4, n);
        t.Corsa(Nero(true), " Armatura a taglio nel nodo: ").Testo(Str(N.Numero)).Corsa(Nero(false), "\n\n");
        t.Testo(" - progetto:" + F2(r, sep) + " cmq/mq\n");
        t.Testo(" - presenti: " + F2(r - b, sep) + " cmq/mq\n");
        // Only a balance of at least 0.0009 counts as missing; anything smaller, even slightly
        // positive, is shown as excess with its sign flipped.
        if (b >= 0.0009f) t.Corsa(Rosso(false), " - mancanti: ").Testo(F2(b, sep) + " cmq/mq");
        else t.Testo(" - in eccesso: " + F2(-b, sep) + " cmq/mq");
        t.Corsa(Grigio(false), "\n");
        return t;
    }
    t.Corsa(Nero(true), " Area ferri nel nodo: ").Testo(Str(N.Numero)).Corsa(Nero(false), "\n (x=");
    t.Testo(FormatNum(N.X, 1) + ", y=" + FormatNum(N.Y, 1) + ")\n\n");
    const bool unica = m.Progetto.MagliaUnica != 0;
    // The face bit counts 2 and the direction counts 1. For example, face 1 and direction 0 give
    // 2, which highlights "Direzione 1" on the lower face.
    const int attivo = (tipoZonaAttivo == 0 ? 0 : 2) + (direzioneAttiva == 0 ? 0 : 1);
    // The active block's title is bold blue and the others are plain grey. e is the missing area,
    // so present = r − e, and the missing label is bold only in the active block.
    auto blocco = [&](const std::string& titolo, float r, float e, bool a) {
        t.Corsa(a ? Blu(true) : Grigio(false), titolo);
        t.Testo(" - progetto:" + F2(r, sep) + " cmq/m\n");
        t.Testo(" - presenti: " + F2(r - e, sep) + " cmq/m\n");
        // The bending threshold is 0.009, ten times the shear one.
        if (e >= 0.009f) t.Corsa(Rosso(a), " - mancanti: ").Testo(F2(e, sep) + " cmq/m");
        else t.Testo(" - in eccesso: " + F2(-e, sep) + " cmq/m");
        t.Corsa(Grigio(false), "\n");
    };
    // With a single mesh the upper blocks are skipped, so an `attivo` of 0 or 1 highlights
    // nothing.
    const std::string inf = unica ? "" : " lato inf";
    if (!unica) {
        blocco(" Direzione 1 lato sup:\n", N.RichSup1, N.ResSup1, attivo == 0);
        t.Testo("\n");
        blocco(" Direzione 2 lato sup:\n", N.RichSup2, N.ResSup2, attivo == 1);
    }
    t.Testo("\n");
    blocco(" Direzione 1" + inf + " :\n", N.RichInf1, N.ResInf1, attivo == 2);
    t.Testo("\n");
    blocco(" Direzione 2" + inf + " :\n", N.RichInf2, N.ResInf2, attivo == 3);
    return t;
}

std::string TestoInfoArm(const Modello& m) { return TestoRTF(DocumentoInfoArm(m)); }

std::string TestoInfoNodo(const Modello& m, int n, int tipoMappa, int tipoZonaAttivo, int direzioneAttiva,
                          char separatore) {
    return TestoRTF(DocumentoInfoNodo(m, n, tipoMappa, tipoZonaAttivo, direzioneAttiva, separatore));
}

// With no main window nothing is shown. When the window refuses the document, its RTF is offered
// instead.
void MostraInfo(const TestoFormattato& testo) {
    FinestraPrincipale* f = Piatt.Finestra;
    if (f && !f->MostraInfo(testo)) f->MostraInfoRtf(TestoRTF(testo));
}

void InfoArm() { MostraInfo(DocumentoInfoArm(M)); }

void InfoNodo(int n) {
    // Negative or past-the-end node indices show nothing.
    if (n < 0 || n >= static_cast<int>(M.Analisi.Nodi.size())) return;
    const StatoVista& v = Vista;
    // The view supplies the map type, active face, direction and decimal separator.
    MostraInfo(DocumentoInfoNodo(M, n, v.TipoMappa, v.TipoZonaAttivo, v.DirezioneAttiva, v.SeparatoreDecimale));
}

}  // namespace vilmor
