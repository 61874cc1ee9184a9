// Work saved for a slab that has changed since: the reinforcement file is read whole, its zones
// lie on the slab as it is now, and what lies off it is neither drawn nor charged, until the
// slab comes back under it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/ComandiFile.h"
#include "app/DialogoPolig.h"
#include "app/ProgettoProva.h"
#include "design/BarreZone.h"
#include "design/PosaZone.h"
#include "drawing/Ridisegna.h"
#include "dxf/FileDxf2000.h"
#include "model/Estensioni.h"
#include "model/FileArmature.h"
#include "model/FileVerifica.h"
#include "model/Vista.h"
#include "report/Computo.h"
#include "support/Processi.h"
#include "support/ValoriFile.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The sample slab written again by its generator, moved and scaled, into `cartella`.
std::string SolettaSpostata(const std::string& cartella, float dx, float dy, float scala) {
    const std::string comando = "/usr/bin/python3 " + std::string(VILMOR_ESEMPI) + "/make_sample.py --out '" +
                                cartella + "' --offset " + std::to_string(dx) + " " + std::to_string(dy) +
                                " --scale " + std::to_string(scala) + " > /dev/null";
    EXPECT_EQ(EseguiComando(comando, 120, "make_sample.py"), 0) << comando;
    return cartella + "/SOL1.QVR";
}

}  // namespace

// The sample's reinforcement file with its edited outline cut back to x = 400: the zone beyond
// lies off the slab, the load says so with the columns and the beam beyond it (the wall along
// x = 0 stays on it), and the report and the sheet are those of the project
// without it; the outline drawn again as it was in the outline editor brings it back unchanged.
TEST_F(EseguiProva, ZonaOltreIlPerimetroDelFile) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovaZona(M, 0, 0, 100, 100, 300, 300, 12, 20);
    NuovaZona(M, 0, 0, 600, 200, 800, 400, 16, 15);
    CalcolaArmature(M);
    ASSERT_GT(M.Zone.Zone[1].LungTotale, 0);
    ASSERT_TRUE(SalvaArmature(a, M));
    const std::string qv0 = NomeFileArmature(a);
    const std::string intero = LeggiTutto(qv0);
    const std::string relazione = DocumentoComputo(M);

    Modello tagliato = M;
    tagliato.Soletta.Contorno = {{0, 0}, {0, 900}, {400, 900}, {400, 0}, {0, 0}};
    tagliato.Soletta.NumVertContorno = 4;
    // The pair as a save of the cut project writes it.
    ScriviTutto(qv0, TestoArmature(tagliato));
    ScriviTutto(NomeFileVerifica(M.Progetto.NumeroSoletta, M), TestoVerifica(tagliato));
    p.Msg.Visti.clear();
    ASSERT_EQ(CaricaProgetto(a), 0);
    ASSERT_EQ(M.Soletta.NumVertContorno, 4);
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, "Il file delle armature\n" + qv0 +
                                        "\nnon corrisponde in tutto alla soletta. Controllare:\n- armature integrative "
                                        "fuori dalla soletta (non disegnate n\xC3\xA9 computate): pos. 2\n"
                                        "- pilastri fuori dalla soletta: 1, 2, 3, 4, 5, 6, 7\n"
                                        "- travi fuori dalla soletta: n. 1");
    EXPECT_EQ(Posata(M, 1).Stato, StatoPosa::Fuori);
    EXPECT_EQ(M.Zone.Zone[1].LungTotale, 0);

    // The report and the sheet: those of the project without the zone.
    Modello senza = M;
    ASSERT_TRUE(CancellaZona(senza.Zone, 1));
    EXPECT_EQ(PrimaDifferenza(DocumentoComputo(M), DocumentoComputo(senza)), "");
    EXPECT_EQ(PrimaDifferenza(TavolaDxf(M, dir / "con.dxf"), TavolaDxf(senza, dir / "senza.dxf")), "");

    // Saved, the zone stays in the file as it was.
    ASSERT_TRUE(SalvaArmature(a, M));
    EXPECT_EQ(LeggiTutto(qv0), TestoArmature(tagliato));

    // The L drawn again vertex by vertex: (400, 900) -> (900, 900), then (900, 600) and
    // (1200, 600) inserted, (400, 0) -> (1200, 0).
    DialogoPolig d;
    d.Chiudi = [] {};
    d.Apri();
    auto sposta = [&](int v, const char* x, const char* y) {
        d.List1_Click(v);
        d.Controlli.Testi = {x, y};
        d.Command1_Click(2);
    };
    sposta(2, "900", "900");
    p.Msg.Risposte = {RispostaMsg::Si, RispostaMsg::Si};
    d.List1_Click(2);
    d.Command1_Click(1);
    sposta(3, "900", "600");
    d.Command1_Click(1);
    sposta(4, "1200", "600");
    sposta(5, "1200", "0");
    p.Msg.Visti.clear();
    d.Command1_Click(3);
    ASSERT_EQ(M.Soletta.NumVertContorno, 6);
    EXPECT_EQ(Posata(M, 1).Stato, StatoPosa::Intera);
    // Back as it was: the file the project writes, and the report.
    Modello ripreso = M;
    ripreso.Progetto.DataSoletta = tagliato.Progetto.DataSoletta;
    EXPECT_EQ(PrimaDifferenza(TestoArmature(ripreso), intero), "");
    EXPECT_EQ(PrimaDifferenza(DocumentoComputo(M), relazione), "");
}

// The project beside its slab file exported again 30 m away and at half its size: its zones,
// curbs and studs lie off the slab, the sections and the edited outline beyond the area of work
// are left out; the load says what, each thing stays as the rule keeps it, and the save asks
// before replacing the file, then writes back what was kept.
TEST_F(EseguiProva, SolettaEsportataAltroveEPiuPiccola) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovaZona(M, 1, 0, 200, 200, 500, 500, 12, 20);
    NuovaZona(M, 3, 0, 500, 350, 700, 550, 12, 20, 20);
    NuovoCordolo(M, 0);
    Sezione s;
    s.X1 = -25, s.Y1 = 450, s.X2 = 1225, s.Y2 = 450;
    M.SezQuote.Sezioni = {s};
    M.SezQuote.UltimaSezione = 0;
    CalcolaArmature(M);
    ASSERT_TRUE(SalvaArmature(a, M));
    const std::string salvato = LeggiTutto(NomeFileArmature(a));
    const int zone = M.Zone.UltimaZona;

    SolettaSpostata(dir / "A", 3000, 3000, 0.5f);
    p.Msg.Visti.clear();
    p.Msg.Risposte = {RispostaMsg::Si};  // should the slab file's time say it changed: keep it
    ASSERT_EQ(CaricaProgetto(a), 0);
    std::vector<std::string> avvisi;
    for (const auto& v : p.Msg.Visti)
        if (v.Testo.find("precedente armatura") == std::string::npos) avvisi.push_back(v.Testo);
    ASSERT_EQ(avvisi.size(), 1u);
    const std::string& avviso = avvisi[0];
    for (const char* riga :
         {"non corrisponde in tutto alla soletta", "- armature integrative fuori dalla soletta",
          "- cordoli il cui lato non \xC3\xA8 pi\xC3\xB9 sul perimetro", "- armature a taglio fuori dalla soletta",
          "- sezioni oltre l'area di lavoro, tralasciate: n. 1", "- perimetro modificato oltre l'area di lavoro",
          "sostituito al prossimo salvataggio solo dopo conferma"})
        EXPECT_NE(avviso.find(riga), std::string::npos) << riga << "\n" << avviso;
    // Every zone as stored, none on the slab; the slab's own outline; no section.
    ASSERT_EQ(M.Zone.UltimaZona, zone);
    for (int z = 0; z <= zone; ++z) EXPECT_EQ(Posata(M, z).Stato, StatoPosa::Fuori) << z;
    EXPECT_EQ(M.Soletta.Contorno[0].X, 3000);
    EXPECT_EQ(M.SezQuote.UltimaSezione, -1);
    const std::string relazione = DocumentoComputo(M);
    EXPECT_EQ(relazione.find("Armatura integrativa"), std::string::npos);
    EXPECT_EQ(relazione.find("Cordoli"), std::string::npos);

    // The save asks; "No" keeps the file as it was.
    p.Msg.Visti.clear();
    p.Msg.Risposte = {RispostaMsg::No};
    EXPECT_FALSE(SalvaArmature(a, M));
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(LeggiTutto(NomeFileArmature(a)), salvato);
    // "Sì" writes the zones back as they were read; opened again nothing more is left out.
    p.Msg.Risposte = {RispostaMsg::Si};
    ASSERT_TRUE(SalvaArmature(a, M));
    const std::string riscritto = TestoArmature(M);
    p.Msg.Visti.clear();
    ASSERT_EQ(CaricaProgetto(a), 0);
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo.find("tralasciat"), std::string::npos);
    EXPECT_EQ(TestoArmature(M), riscritto);
    // Each zone's outline as it was stored.
    const auto anelli = [](const std::string& dump) {
        std::string r;
        for (size_t i = dump.find("VerticiZone("); i != std::string::npos; i = dump.find("VerticiZone(", i + 1))
            r += dump.substr(i, dump.find('\n', i) - i) + "\n";
        return r;
    };
    Modello prima = M;
    ScriviTutto(dir / "A/PRIMA.QV0", salvato);
    ASSERT_EQ(LeggiArmature(dir / "A/PRIMA.QV0", 0, prima), EsitoArmature::Letto);
    EXPECT_EQ(anelli(dump::StampaModello(M)), anelli(dump::StampaModello(prima)));
}
