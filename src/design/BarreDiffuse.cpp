/*
 * Lays out the diffuse mesh one layer at a time. PreparaLavoro turns the slab's and openings'
 * working outlines into the frame of one bar direction. CalcolaBarreDirezione then scans lines at
 * the layer's spacing across that outline, leaving out the openings, and either draws each run or
 * measures it into the LavoroStrato's running total. ComputaDiffusa runs this for both directions
 * of one face, building a fresh LavoroStrato for each so that its total starts at 0. On a
 * measuring pass it stores each layer's length and weight and records any layer it could not lay
 * out.
 */
#include "design/BarreDiffuse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Geometria.h"
#include "base/Primitive.h"
#include "base/ScansioneRighe.h"
#include "design/DirezioniZona.h"
#include "design/FerriSezione.h"
#include "model/Impostazioni.h"

namespace vilmor {

namespace {

// The layer index is the face plus twice the direction, so 0 and 1 are the upper and lower layers
// of direction 1, and 2 and 3 those of direction 2. Any other index gets the generic name.
const char* NomeStrato(int strato) {
    switch (strato) {
        case 0: return "Armatura diffusa superiore direzione 1";
        case 1: return "Armatura diffusa inferiore direzione 1";
        case 2: return "Armatura diffusa superiore direzione 2";
        case 3: return "Armatura diffusa inferiore direzione 2";
        default: return "Armatura diffusa";
    }
}

}  // namespace

LavoroStrato PreparaLavoro(const Modello& m, int direzione) {
    // Any value other than 0 selects direction 2, as everywhere else in this file.
    const int dir = direzione == 0 ? 0 : 1;
    LavoroStrato l;
    l.Origine = PuntoDiPosa(m);
    const ContorniLavoro& c = m.Contorni;
    // The count is UltVertContornoArm + 1, capped at the points actually stored. For example,
    // UltVertContornoArm 5 with only 4 points stored gives 4, and a negative count gives an empty
    // outline.
    const int n = std::max(0, std::min(c.UltVertContornoArm + 1, static_cast<int>(c.ContornoArmatura.size())));
    std::vector<Punto>& P = l.PoligonoLavoro;
    P.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Punto& v = c.ContornoArmatura[static_cast<size_t>(i)];
        P[static_cast<size_t>(i)] = RuotaDirArmatura(m.Progetto, dir, l.Origine, v.X, v.Y);
    }
    const GeometriaSoletta& g = m.Soletta;
    // Openings are limited to the least of the three tables, so no index runs past NumVertForo or
    // ContornoForiArm.
    const int fori = std::max(0, std::min({g.NumFori, static_cast<int>(g.NumVertForo.size()),
                                           static_cast<int>(c.ContornoForiArm.size())}));
    l.ForiLavoro.resize(static_cast<size_t>(fori));
    for (int j = 0; j < fori; ++j) {
        const std::vector<Punto>& riga = c.ContornoForiArm[static_cast<size_t>(j)];
        // Each opening keeps NumVertForo + 1 vertices, capped at its stored row, as the slab
        // outline is.
        const int nv = std::max(0, std::min(g.NumVertForo[static_cast<size_t>(j)] + 1, static_cast<int>(riga.size())));
        std::vector<Punto>& F = l.ForiLavoro[static_cast<size_t>(j)];
        F.resize(static_cast<size_t>(nv));
        for (int k = 0; k < nv; ++k) {
            const Punto& v = riga[static_cast<size_t>(k)];
            F[static_cast<size_t>(k)] = RuotaDirArmatura(m.Progetto, dir, l.Origine, v.X, v.Y);
        }
    }
    return l;
}

std::string TestoValore(float v) {
    char b[32];
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

std::string DescriviSaltato(const ElementoSaltato& s) {
    // Zone items are numbered from 1 for the user, so Indice 0 reads "Pos. 1".
    std::string voce = s.Genere == GenereSaltato::StratoDiffuso ? NomeStrato(s.Indice)
                                                                 : "Pos. " + std::to_string(s.Indice + 1);
    return voce + ": " + s.Motivo;
}

std::vector<std::string> DescriviSaltati(const std::vector<ElementoSaltato>& s) {
    std::vector<std::string> voci;
    for (const ElementoSaltato& e : s) voci.push_back(DescriviSaltato(e));
    return voci;
}

EsitoStrato CalcolaBarreDirezione(const Modello& m, LavoroStrato& lavoro, float offsetX, float offsetY, int direzione,
                                  float passo, int diametro, SinkDisegno* sink) {
    EsitoStrato esito;
    const int dir = direzione == 0 ? 0 : 1;
    const std::array<float, 4>& lim = dir == 0 ? m.Contorni.LimitiArmDir1 : m.Contorni.LimitiArmDir2;
    // Lines from 1 cm above the lower extent, strictly below the upper one; the first always.
    const double y0 = static_cast<double>(lim[1]) + 1;
    // Written as !(passo > 0) so that a NaN spacing fails the test as well as zero or a negative
    // one.
    if (!(passo > 0) || !std::isfinite(passo)) {
        esito.PassoValido = false;
        return esito;
    }
    if (!std::isfinite(y0) || !std::isfinite(lim[3])) {
        esito.ContornoValido = false;
        return esito;
    }
    int64_t righe = NumeroRighe(y0, passo, lim[3], true);
    if (righe < 0) {  // so small a spacing would never finish
        esito.PassoValido = false;
        return esito;
    }
    // At least one line is scanned even when the extent is narrower than one spacing.
    righe = std::max<int64_t>(righe, 1);

    ScansioneRighe scan;
    scan.AggiungiAnello(lavoro.PoligonoLavoro, -1, ScansioneRighe::Ruolo::Pieno);
    const GeometriaSoletta& g = m.Soletta;
    // The count is capped again by this lavoro's own openings, because the caller may pass one not
    // built by PreparaLavoro for this model.
    const int fori =
        std::min({g.NumFori, static_cast<int>(g.NumVertForo.size()), static_cast<int>(lavoro.ForiLavoro.size())});
    for (int j = 0; j < fori; ++j) {
        const std::vector<Punto>& F = lavoro.ForiLavoro[static_cast<size_t>(j)];
        const int nv = std::min(g.NumVertForo[static_cast<size_t>(j)] + 1, static_cast<int>(F.size()));
        // Openings are added as empty rings, so each line's runs stop at them. An opening with no
        // vertices adds nothing.
        if (nv > 0) scan.AggiungiAnello(F, nv, ScansioneRighe::Ruolo::Vuoto);
    }

    const ParametriFerriSez parametri = ParametriFerriSezione(m);
    const int layer = dir == 0 ? 20 : 21;
    std::vector<Tratto> tratti;
    for (int64_t k = 0; k < righe; ++k) {
        const float y = static_cast<float>(RigaScansione(y0, passo, k));
        scan.Tratti(y, tratti);
        for (const Tratto& t : tratti) {
            const float x0 = static_cast<float>(t.X0), x1 = static_cast<float>(t.X1);
            if (sink) {
                // Only drawing turns the run back into plan and applies the offsets. Measuring
                // works on the x extent in the bars' own frame.
                const Punto a = RuotaDirArmaturaInv(m.Progetto, dir, lavoro.Origine, x0, y, offsetX, offsetY);
                const Punto b = RuotaDirArmaturaInv(m.Progetto, dir, lavoro.Origine, x1, y, offsetX, offsetY);
                DisLinea(a.X, a.Y, b.X, b.Y, layer, 0, sink);
            } else if (!sink) {
                bool saltato = false;
                // A run that MisuraFerriSez cannot divide is counted in TrattiSaltati. Whatever
                // length the call returns is still added to the total.
                const int lung = MisuraFerriSez(parametri, 0, 0, x0, x1, diametro, 1, 1, &saltato);
                if (saltato) ++esito.TrattiSaltati;
                lavoro.LungTotFerri += static_cast<float>(lung);
            }
        }
    }
    return esito;
}

void ComputaDiffusa(Modello& m, float offsetX, float offsetY, int lato, SinkDisegno* sink,
                    std::vector<ElementoSaltato>* saltati) {
    MagliaDiffusa& d = m.Diffusa;
    const bool sup = lato == 0;
    for (int dir = 0; dir <= 1; ++dir) {
        LavoroStrato lavoro = PreparaLavoro(m, dir);
        // For example, the lower face in direction 2 gives 1 + 2 = 3, the same numbering
        // NomeStrato reads.
        const int strato = (sup ? 0 : 1) + 2 * dir;
        const int diametro = dir == 0 ? (sup ? d.DiamDiffSup1 : d.DiamDiffInf1) : (sup ? d.DiamDiffSup2 : d.DiamDiffInf2);
        const float passo = dir == 0 ? (sup ? d.PassoDiffSup1 : d.PassoDiffInf1) : (sup ? d.PassoDiffSup2 : d.PassoDiffInf2);
        EsitoStrato esito = CalcolaBarreDirezione(m, lavoro, offsetX, offsetY, dir, passo, diametro, sink);
        // A drawing pass stores no totals and records no reasons.
        if (sink) continue;

        // A layer with an unusable spacing or outline stores length 0, and so weight 0.
        const float lung = esito.PassoValido && esito.ContornoValido ? lavoro.LungTotFerri : 0;
        // Weight is bar area × 0.00785 × length. For example, area 0.785 over 1000 gives about
        // 6.16.
        const float peso = static_cast<float>(static_cast<double>(AreaBarra(diametro)) * 0.00785 * lung);
        float& L = dir == 0 ? (sup ? d.LungDiffSup1 : d.LungDiffInf1) : (sup ? d.LungDiffSup2 : d.LungDiffInf2);
        float& P = dir == 0 ? (sup ? d.PesoDiffSup1 : d.PesoDiffInf1) : (sup ? d.PesoDiffSup2 : d.PesoDiffInf2);
        L = lung;
        P = peso;

        if (!saltati) continue;
        // Each layer adds at most one item. A bad spacing is reported before a bad outline, and
        // undividable runs only when both are valid.
        if (!esito.PassoValido) {
            saltati->push_back({GenereSaltato::StratoDiffuso, strato, 0,
                                "passo non valido (" + TestoValore(passo) + "): armatura non computata"});
        } else if (!esito.ContornoValido) {
            saltati->push_back({GenereSaltato::StratoDiffuso, strato, 0,
                                "contorno di lavoro non valido: armatura non computata"});
        } else if (esito.TrattiSaltati > 0) {
            const int n = esito.TrattiSaltati;
            saltati->push_back({GenereSaltato::StratoDiffuso, strato, n,
                                std::to_string(n) + (n == 1 ? " tratto non suddivisibile" : " tratti non suddivisibili") +
                                    " in barre di lunghezza massima " + TestoValore(Imp.LungMaxFerri) +
                                    " cm (sovrapposizione troppo lunga): non computati"});
        }
    }
}

void ComputaDiffusa(float offsetX, float offsetY, int lato, SinkDisegno* sink) {
    // Works on the model in memory and collects no reasons.
    ComputaDiffusa(M, offsetX, offsetY, lato, sink, nullptr);
}

}  // namespace vilmor
