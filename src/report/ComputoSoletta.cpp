// The report of one slab: title, diffuse mesh, integrative zones, curbs, studs, punching,
// chairs, steel weight, concrete volume and incidence.
#include <cmath>

#include "design/BarreDiffuse.h"
#include "design/BarreZone.h"
#include "design/ArmaturaZona.h"
#include "model/Poligoni.h"
#include "report/Computo.h"
#include "report/TabelleComputo.h"

namespace vilmor {

using namespace computo;

namespace {

// Rounded to the nearest whole number, halves to even; 0 for what is no number.
int Arrotondato(double v) {
    // The negated test also catches NaN, for which every comparison is false. It also keeps out
    // values an int cannot hold, whose conversion would be undefined.
    if (!(std::fabs(v) < 1.0e9)) return 0;
    return static_cast<int>(std::nearbyint(v));
}

// The area enclosed by a ring of n vertices, the vertex after the last being the first.
template <class X, class Y> double AreaAnello(int n, X x, Y y) {
    double s = 0;
    for (int k = 0; k < n; ++k) {
        const int k1 = k + 1 < n ? k + 1 : 0;
        // Shoelace formula: each edge adds half its cross product, and fabs makes the winding
        // direction irrelevant. For example, the square (0,0),(1,0),(1,1),(0,1) sums to −1, which
        // gives 1.
        s += (static_cast<double>(y(k)) * x(k1) - static_cast<double>(y(k1)) * x(k)) / 2;
    }
    return std::fabs(s);
}

// Needs c.Superficie already set, since the weight scales with it; CalcolaComputo calls this only
// after SuperficieSoletta.
void CalcolaDistanziatori(ComputoSoletta& c, const Modello& m) {
    const MagliaDiffusa& d = m.Diffusa;
    const DatiProgetto& p = m.Progetto;
    Distanziatori& k = c.Cavalletti;
    k.Diametro = d.DiamCavalletti;
    k.Passo1 = d.PassoCavalletti1;
    k.Passo2 = d.PassoCavalletti2;
    // Feet and top in cm from the diameter in mm; the height fills the space between the two
    // direction-1 layers.
    const int piede = std::max(2 * k.Diametro, 15);
    // A diameter-8 chair gets feet of 16 and a top of 12. A diameter-6 one is held at the floors,
    // 15 and 10 (the top would be 9 before the floor).
    const int sommita = std::max(Arrotondato(1.5 * k.Diametro), 10);
    // The same height as the curb stirrups, but rounded instead of floored: 16.6 gives 17 here and
    // 16 there.
    const int altezza = std::max(Arrotondato(static_cast<double>(p.Spessore - 2 * p.Copriferro) -
                                             (d.DiamDiffInf1 + d.DiamDiffSup1) / 10.0),
                                 0);
    // Two feet, the top and two legs: 2·16 + 12 + 2·17 = 78 cm.
    k.Lunghezza = 2 * piede + sommita + 2 * altezza;
    // Spacings of 20 and 25 cm give 5 × 4 = 20 chairs per m2. Both spacings are above 0 whenever
    // this runs, because ConDistanziatori requires it. The weight is then that of 20 × 78 cm per
    // m2, over the whole surface.
    const double perMetroQuadro = (100.0 / k.Passo1) * (100.0 / k.Passo2);
    k.Peso = PesoFerri(k.Diametro, perMetroQuadro * k.Lunghezza * c.Superficie);
}

std::string TestoDiffusa(const ComputoSoletta& c) {
    std::string s = TestoNero("Armatura diffusa:", 20, 0, 0) + "\\par ";
    const char* aperture[4] = {"\\intbl sup.\\cell 1", "\\intbl sup.\\cell 2", "\\intbl inf.\\cell 1",
                               "\\intbl inf.\\cell 2"};
    const char* apertureUnica[2] = {"\\intbl 1", "\\intbl 2"};
    if (!c.MagliaUnica) {
        s += InizioTabella({1050, 2100, 3400, 4700, 6000, 7300},
                           "Lato\\cell Dir.\\cell Diam.(mm)\\cell Passo (cm)\\cell L.tot.(cm)\\cell Peso (kg)");
    } else {
        s += InizioTabella({1400, 2700, 4000, 5300, 6600},
                           "Dir.\\cell Diam.(mm)\\cell Passo (cm)\\cell L.tot. (cm)\\cell Peso (kg)");
    }
    // The bound keeps i inside the label arrays. Their order matches the rows CalcolaComputo
    // builds: upper 1, upper 2, lower 1, lower 2, or only the lower two for a central mesh.
    for (size_t i = 0; i < c.Diffusa.size() && i < (c.MagliaUnica ? 2u : 4u); ++i) {
        const RigaDiffusa& r = c.Diffusa[i];
        s += std::string(c.MagliaUnica ? apertureUnica[i] : aperture[i]) + Cella + SegnoDiametro + " " +
             TrimStr(r.Diametro) + Cella + FormatNum(r.Passo, 1) + Cella + FormatNum(r.LungTotale, 1) + Cella +
             FormatNum(r.Peso, 1) + FineRiga;
    }
    return s + FineTabella;
}

// The face column is written only with two meshes, since a central mesh lists only lower zones.
// Zone and direction print 1-based.
std::string TestoIntegrative(const ComputoSoletta& c) {
    std::string s = "\\par Armatura integrativa:\\par ";
    if (!c.MagliaUnica) {
        s += InizioTabella({700, 1400, 2100, 3400, 4700, 6000, 7300},
                           "Pos.\\cell Lato\\cell Dir.\\cell Diam.(mm)\\cell Passo (cm)\\cell L.tot. (cm)\\cell Peso (kg)");
    } else {
        s += InizioTabella({700, 1400, 2700, 4000, 5300, 6600},
                           "Pos.\\cell Dir.\\cell Diam.(mm)\\cell Passo (cm)\\cell L.tot. (cm)\\cell Peso (kg)");
    }
    for (const RigaIntegrativa& r : c.Integrative) {
        s += "\\intbl " + TrimStr(r.Zona + 1);
        if (!c.MagliaUnica) s += r.Tipo == 0 ? "\\cell sup." : "\\cell inf.";
        // The two-mesh table drops a spacing's zero decimal, the central-mesh one keeps it.
        const std::string passo = c.MagliaUnica ? FormatNum(r.Passo, 1) : FormatNumVar(r.Passo, 1);
        s += Cella + TrimStr(r.Direzione + 1) + Cella + SegnoDiametro + " " + TrimStr(r.Diametro) + Cella + passo + Cella +
             FormatNum(r.LungTotale, 1) + Cella + FormatNum(r.Peso, 1) + FineRiga;
    }
    return s + FineTabella;
}

}  // namespace

// Contour and openings use the same ring area. The contour's vertex count is clamped to its
// vector, so a larger count cannot read past it.
float SuperficieSoletta(const Modello& m) {
    const GeometriaSoletta& g = m.Soletta;
    const int n = std::min(g.NumVertContorno, static_cast<int>(g.Contorno.size()));
    double area = AreaAnello(
        n, [&](int k) { return g.Contorno[static_cast<size_t>(k)].X; },
        [&](int k) { return g.Contorno[static_cast<size_t>(k)].Y; });
    // Only openings whose count, size and start all exist are considered. One whose vertex range
    // falls outside XFori or YFori is skipped, and its area stays in the total.
    const int fori = std::min({g.NumFori, static_cast<int>(g.NumVertForo.size()), static_cast<int>(g.InizioForo.size())});
    for (int j = 0; j < fori; ++j) {
        const int inizio = g.InizioForo[static_cast<size_t>(j)];
        const int nv = g.NumVertForo[static_cast<size_t>(j)];
        if (inizio < 0 || nv <= 0 || static_cast<size_t>(inizio) + static_cast<size_t>(nv) > g.XFori.size() ||
            static_cast<size_t>(inizio) + static_cast<size_t>(nv) > g.YFori.size())
            continue;
        area -= AreaAnello(nv, [&](int k) { return PoliX(g, j, k); }, [&](int k) { return PoliY(g, j, k); });
    }
    // Coordinates are in cm, so cm2 divided by 10000 gives m2: a 500 × 400 outline is 200000 cm2,
    // or 20 m2.
    return static_cast<float>(area / 10000);
}

// Reads the layout already stored in m: the diffuse lengths and weights as held, the zones through
// ArmaturaDellaZona and the punching through RighePunz. Each section's weight is added to
// PesoSoletta as its rows are built.
ComputoSoletta CalcolaComputo(const Modello& m) {
    ComputoSoletta c;
    const MagliaDiffusa& d = m.Diffusa;
    const DatiProgetto& p = m.Progetto;
    c.NumeroSoletta = p.NumeroSoletta;
    c.MagliaUnica = p.MagliaUnica != 0;
    const RigaDiffusa sup1{d.DiamDiffSup1, d.PassoDiffSup1, d.LungDiffSup1, d.PesoDiffSup1};
    const RigaDiffusa sup2{d.DiamDiffSup2, d.PassoDiffSup2, d.LungDiffSup2, d.PesoDiffSup2};
    const RigaDiffusa inf1{d.DiamDiffInf1, d.PassoDiffInf1, d.LungDiffInf1, d.PesoDiffInf1};
    const RigaDiffusa inf2{d.DiamDiffInf2, d.PassoDiffInf2, d.LungDiffInf2, d.PesoDiffInf2};
    // A central mesh is made of the lower layers; the upper ones are neither listed nor weighed.
    c.Diffusa = c.MagliaUnica ? std::vector<RigaDiffusa>{inf1, inf2} : std::vector<RigaDiffusa>{sup1, sup2, inf1, inf2};
    // The lower layers always count; the upper ones count only with two meshes, matching the rows
    // listed.
    c.PesoSoletta = d.PesoDiffInf1 + d.PesoDiffInf2;
    if (!c.MagliaUnica) c.PesoSoletta = c.PesoSoletta + d.PesoDiffSup1 + d.PesoDiffSup2;

    const ZoneArmatura& za = m.Zone;
    const int ultima = UltimaZonaValida(za);
    // A zone with nothing on the slab is neither drawn nor charged.
    for (int z = 0; z <= ultima; ++z) {
        if (!ArmaturaDellaZona(m, z).Presente) continue;
        const int tipo = za.Zone[static_cast<size_t>(z)].Tipo;
        if (tipo == 0 || tipo == 1) c.ConIntegrative = true;
        else if (tipo == 2) c.ConCordoli = true;
        else if (tipo > 2) c.ConPioli = true;
    }
    if (c.ConIntegrative) {
        // Upper face first, then lower face, each in zone order; a central mesh has no upper.
        for (int tipo = c.MagliaUnica ? 1 : 0; tipo <= 1; ++tipo) {
            for (int z = 0; z <= ultima; ++z) {
                const Zona& zona = za.Zone[static_cast<size_t>(z)];
                if (zona.Tipo != tipo || !ArmaturaDellaZona(m, z).Presente) continue;
                RigaIntegrativa r{z, zona.Tipo, zona.Direzione, zona.Diametro, zona.Passo, zona.LungTotale, 0};
                // Weighed from the LungTotale stored in the zone.
                r.Peso = PesoFerri(zona.Diametro, zona.LungTotale);
                c.Integrative.push_back(r);
                c.PesoSoletta += r.Peso;
            }
        }
    }
    if (c.ConCordoli) {
        c.Correnti = RigheCorrenti(m);
        c.Staffe = RigheStaffe(m);
        for (const RigaCorrenti& r : c.Correnti) c.PesoSoletta += r.Peso;
        for (const RigaStaffe& r : c.Staffe) c.PesoSoletta += r.Peso;
    }
    if (c.ConPioli) {
        c.Pioli = RighePioli(m);
        for (const RigaPioli& r : c.Pioli) c.PesoSoletta += r.Peso;
    }
    // The flag follows the record count, not the rows. Records that lay no rail still bring the
    // heading, with an empty table.
    c.ConPunzonamento = m.Analisi.NumPunzonamenti > 0;
    if (c.ConPunzonamento) {
        c.Punzonamento = RighePunz(m);
        for (const RigaPunz& r : c.Punzonamento) c.PesoSoletta += r.Peso;
        c.Carenti = PunzonamentiCarenti(m);
    }

    // Set before the chairs, whose weight depends on it, and before the volume.
    c.Superficie = SuperficieSoletta(m);
    // Chairs hold an upper mesh, so a central mesh has none.
    c.ConDistanziatori = !c.MagliaUnica && d.PassoCavalletti1 > 0 && d.PassoCavalletti2 > 0 && d.DiamCavalletti > 0;
    if (c.ConDistanziatori) {
        CalcolaDistanziatori(c, m);
        c.PesoSoletta += c.Cavalletti.Peso;
    }

    c.NonComputate = DescriviSaltati(m.ElementiSaltati);

    // Thickness in cm times m2, divided by 100, gives m3. For example, 25 cm over 20 m2 is 5 m3,
    // and 400 kg of steel then gives an incidence of 80 kg/m3.
    c.Volume = static_cast<float>(static_cast<double>(p.Spessore) * c.Superficie / 100);
    if (c.Volume > 0) {
        const float incidenza = c.PesoSoletta / c.Volume;
        // A weight that is itself inf or NaN would make the quotient so; this test keeps such an
        // incidence off the report.
        c.ConIncidenza = std::isfinite(incidenza);
        if (c.ConIncidenza) c.Incidenza = incidenza;
    }
    return c;
}

std::string TestoComputo(const ComputoSoletta& c) {
    std::string s = TestoNero("Soletta in c.a. n." + Str(c.NumeroSoletta), 24, 0, 1) + "\\par ";
    s += TestoDiffusa(c);
    if (c.ConIntegrative) s += TestoIntegrative(c);
    if (c.ConCordoli) s += TestoCorrenti(c.Correnti) + TestoStaffe(c.Staffe);
    if (c.ConPioli) s += TestoPioli(c.Pioli);
    if (c.ConPunzonamento) s += TestoPunz(c.Punzonamento);
    if (c.ConDistanziatori) {
        const Distanziatori& k = c.Cavalletti;
        s += "\\par Distanziatori " + std::string(SegnoDiametro) + TrimStr(k.Diametro) + ", L = " +
             FormatNum(static_cast<float>(k.Lunghezza), 1) + " cm\\par ";
        // One chair every Passo1 cm in direction 1 and every Passo2 cm in direction 2, written for
        // example as 1/20 and 1/25.
        s += "1/" + TrimStr(k.Passo1) + " dir.1,  1/" + TrimStr(k.Passo2) + " dir.2\\par ";
        s += "Superficie soletta = " + FormatNum(c.Superficie, 1) + " mq\\par ";
        s += "Peso totale distanziatori = " + FormatNum(k.Peso, 1) + " kg\\par ";
    }
    // The punching studs asked that the slab does not take, beside what the weight leaves out.
    if (!c.Carenti.empty()) {
        s += "\\par Armature a punzonamento non posate per intero:\\par " +
             InizioTabella({1050, 2800, 4550}, "Pilastro\\cell Area richiesta (cmq)\\cell Area posata (cmq)");
        for (const PunzonamentoCarente& p : c.Carenti)
            s += "\\intbl " + p.Nome + Cella + FormatNum(p.Richiesta, 2) + Cella + FormatNum(p.Posata, 2) + FineRiga;
        s += FineTabella;
    }
    // What the weight leaves out, where the weight is read.
    if (!c.NonComputate.empty()) {
        s += "\\par Armature non computate:\\par ";
        for (const std::string& v : c.NonComputate) s += v + "\\par ";
    }
    s += "\\par Peso totale dei ferri = " + FormatNum(c.PesoSoletta, 1) + " kg\\par ";
    s += "Volume calcestruzzo = " + FormatNum(c.Volume, 1) + " mc\\par ";
    // Without a volume there is no incidence to give.
    if (c.ConIncidenza) s += "Incidenza = " + FormatNum(c.Incidenza, 1) + " kg/mc\\par ";
    return s;
}

void ScriviComputo(StatoRelazione& r, const Modello& m) {
    const ComputoSoletta c = CalcolaComputo(m);
    r.TestoRtf += TestoComputo(c);
    r.PesoSoletta = c.PesoSoletta;
    r.PesoTotale += c.PesoSoletta;
    r.VolumeTotale += c.Volume;
}

// Lays the bars out first, so the figures read from m are those of the new layout; m itself is
// changed.
void CopuRTF(StatoRelazione& r, Modello& m) {
    CalcolaArmature(m);
    ScriviComputo(r, m);
}

void IniziaRelazione(StatoRelazione& r) {
    // Assigning a fresh state drops any earlier text and zeroes the totals before the head is
    // written.
    r = StatoRelazione{};
    r.TestoRtf = InizioRTF() + PaginaRelazione + TabCentro(2.0f);
    for (float t : {5.0f, 7.5f, 10.5f, 13.0f, 15.0f, 17.0f}) r.TestoRtf += TabDestra(t);
}

// The figures come from the totals accumulated by ScriviComputo. The slab count is the one passed
// in, not counted here.
void RiepilogoRelazione(StatoRelazione& r, int solette) {
    r.TestoRtf += TestoNero("Riepilogo:", 18, 0, 1) + TestoNero("\\par ", 18, 0, 0);
    r.TestoRtf += "Solette computate: " + Str(solette) + "\\par ";
    r.TestoRtf += "Peso totale dei ferri = " + FormatNum(r.PesoTotale, 1) + " kg\\par ";
    r.TestoRtf += "Volume calcestruzzo = " + FormatNum(r.VolumeTotale, 1) + " mc\\par ";
    // Without a volume there is no incidence to give, as for one slab.
    if (r.VolumeTotale > 0) {
        const float incidenza = r.PesoTotale / r.VolumeTotale;
        if (std::isfinite(incidenza)) r.TestoRtf += "Incidenza = " + FormatNum(incidenza, 1) + " kg/mc\\par ";
    }
}

// Uses a local state, so the totals of any other report are untouched. The text is closed with
// FineRTF after the single slab.
std::string DocumentoComputo(Modello& m) {
    StatoRelazione r;
    IniziaRelazione(r);
    CopuRTF(r, m);
    return r.TestoRtf + FineRTF();
}

}  // namespace vilmor
