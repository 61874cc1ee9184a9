// Shear-stud schedule (zones of kind 3) and punching schedule (the rails and studs of the columns
// and nodes as the punching view lays them).
#include <algorithm>

#include "base/NumeriAngoli.h"
#include "design/ArmaturaZona.h"
#include "design/ListelliPunzonamento.h"
#include "report/Computo.h"
#include "report/TabelleComputo.h"

namespace vilmor {

using namespace computo;

namespace {

// A stud runs through the slab between the two covers.
double LunghezzaPiolo(const DatiProgetto& p) {
    return NonNegativo(static_cast<double>(p.Spessore - 2 * p.Copriferro));
}

}  // namespace

std::vector<RigaPioli> RighePioli(const Modello& m) {
    std::vector<RigaPioli> righe;
    const double lunghezza = LunghezzaPiolo(m.Progetto);
    const int ultima = UltimaZonaValida(m.Zone);
    for (int z = 0; z <= ultima; ++z) {
        const Zona& zona = m.Zone.Zone[static_cast<size_t>(z)];
        if (zona.Tipo != 3) continue;
        const ArmaturaZona arm = ArmaturaDellaZona(m, z);
        if (!arm.Presente) continue;
        RigaPioli r;
        r.Zona = z;
        // The grid of the plan, so that the schedule and the drawing count alike.
        r.Pioli = arm.Pioli;
        r.Diametro = zona.Diametro;
        r.Passo = zona.Passo;
        r.Passo2 = zona.Passo2;
        r.Peso = PesoFerri(r.Diametro, r.Pioli * lunghezza);
        righe.push_back(r);
    }
    return righe;
}

std::vector<RigaPunz> RighePunz(const Modello& m) {
    std::vector<RigaPunz> righe;
    const ModelloAnalisi& a = m.Analisi;
    const GeometriaSoletta& g = m.Soletta;
    const float Ls = ArrotondaMezzo(static_cast<float>(LunghezzaPiolo(m.Progetto)));
    const int num = std::min(a.NumPunzonamenti, static_cast<int>(a.Punzonamenti.size()));
    for (int p = 0; p < num; ++p) {
        // What the punching view draws, rail for rail: a row for each group of rails laid.
        const std::vector<GruppoListelli> gruppi = ListelliPunzonamento(m, p);
        if (gruppi.empty()) continue;
        const Punzonamento& P = a.Punzonamenti[static_cast<size_t>(p)];
        RigaPunz base;
        base.Record = p;
        base.Pilastro = P.IndicePilastro != -1;
        base.Numero = base.Pilastro ? g.Pilastri[static_cast<size_t>(P.IndicePilastro)].Numero
                                    : a.Nodi[static_cast<size_t>(P.IndiceNodo)].Numero;
        // A row for each length of rail: those the slab cuts short have fewer studs.
        for (const GruppoListelli& gr : gruppi)
            for (const auto& [pioli, n] : ListelliPerPioli(gr)) {
                RigaPunz r = base;
                r.Listelli = n;
                r.PioliListello = pioli;
                r.Diametro = gr.Diametro;
                r.Peso = PesoFerri(gr.Diametro, static_cast<double>(pioli) * n * Ls);
                righe.push_back(r);
            }
    }
    return righe;
}

std::string TestoPioli(const std::vector<RigaPioli>& righe) {
    std::string s = "\\par Armatura a taglio:\\par " +
                    InizioTabella({1050, 2100, 3400, 4700, 6000},
                                  "Pos.\\cell Num.pioli\\cell Diam.(mm)\\cell Passo (cm)\\cell Peso (kg)");
    for (const RigaPioli& r : righe) {
        s += "\\intbl " + TrimStr(r.Zona + 1) + Cella + TrimStr(r.Pioli) + Cella + SegnoDiametro + " " +
             TrimStr(r.Diametro) + Cella + FormatNumVar(r.Passo, 1) + " x " + FormatNumVar(r.Passo2, 1) + Cella +
             FormatNum(r.Peso, 1) + FineRiga;
    }
    return s + FineTabella;
}

std::string TestoPunz(const std::vector<RigaPunz>& righe) {
    std::string s = "\\par Armatura a punzonamento:\\par " +
                    InizioTabella({1050, 2100, 3400, 4700, 6000},
                                  "Pilastro\\cell Num.listelli\\cell Pioli x listello\\cell Diam.(mm)\\cell Peso (kg)");
    for (const RigaPunz& r : righe) {
        const std::string etichetta = (r.Pilastro ? "P" : "N") + TrimStr(r.Numero);
        s += "\\intbl " + etichetta + Cella + TrimStr(r.Listelli) + Cella + TrimStr(r.PioliListello) + Cella +
             SegnoDiametro + " " + TrimStr(r.Diametro) + Cella + FormatNum(r.Peso, 1) + FineRiga;
    }
    return s + FineTabella;
}

std::string ComputaPioli(StatoRelazione& r, const Modello& m) {
    const auto righe = RighePioli(m);
    for (const RigaPioli& p : righe) r.PesoSoletta += p.Peso;
    return TestoPioli(righe);
}

std::string ComputaPunz(StatoRelazione& r, const Modello& m) {
    const auto righe = RighePunz(m);
    for (const RigaPunz& p : righe) r.PesoSoletta += p.Peso;
    return TestoPunz(righe);
}

}  // namespace vilmor
