// The zones as laid follow every writer of the slab's outline and openings and of the zone
// table: after each, the lay-outs asked for just before are made again, each is what laying its
// zone afresh gives, and the writer gave the slab or the table a new revision (nothing else is
// looked at when the lay-outs are asked for).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/DialogoPolig.h"
#include "app/ImportaArmature.h"
#include "app/ProgettoProva.h"
#include "design/BarreZone.h"
#include "design/GeometriaZona.h"
#include "design/PosaZone.h"
#include "model/FileArmature.h"
#include "model/LetturaSoletta.h"
#include "model/Poligoni.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// Every zone as laid, as text: its state and the outline its steel is laid in.
std::string Posate(const Modello& m) {
    std::string s;
    const std::shared_ptr<const PosateZone> p = ZonePosate(m);
    for (const auto& z : p->Zone) {
        s += std::to_string(static_cast<int>(z->Stato));
        for (const Punto& v : z->Contorno()) s += " " + dump::Num(v.X) + "," + dump::Num(v.Y);
        s += "\n";
    }
    return s;
}

// A face zone over the box x0..x1, y0..y1 made as the mouse and the dialog make it, to be stored
// at `indice` (beyond the last: a new zone).
EditZone ZonaDaMemorizzare(int tipo, int indice, float x0, float y0, float x1, float y1) {
    EditZone e;
    Zona& z = e.ZonaCorrente;
    z.Tipo = tipo, z.Direzione = 0, z.Diametro = 12, z.Passo = 20;
    ImpostaSelezioneDir(M.Progetto, z, x0, y1, x1, y0);
    EXPECT_NE(ContornoZona(M, e), 0);
    e.ZonaSelezionata = indice;
    e.MantieniRiferimento = -1;
    return e;
}

enum class Revisione { Soletta, Zone, Entrambe };

}  // namespace

TEST_F(EseguiProva, LaPosaSegueOgniScrittore) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovaZona(M, 0, 0, 100, 100, 300, 300, 12, 20);  // wholly on the slab
    NuovaZona(M, 1, 1, 250, 500, 450, 700, 16, 15);  // about the opening: in part
    NuovoCordolo(M, 0);                              // along the side from (0, 0) to (0, 900)
    const std::string iniziale = dir / "INIZIALE.QV0";
    ASSERT_TRUE(ScriviArmature(iniziale, M));
    // Another slab's file with one zone over nodes of this one, to be imported.
    const std::string altra = dir / "ALTRA.QV0";
    {
        Modello m = M;
        m.Zone = ZoneArmatura{};
        NuovaZona(m, 0, 1, 700, 100, 900, 300, 10, 25);
        ASSERT_TRUE(ScriviArmature(altra, m));
    }
    DialogoPolig d;
    d.Chiudi = [] {};

    struct Caso {
        const char* Cosa;
        Revisione Nuova;
        bool Cambia;  // the writer moves a zone or the slab under one
        std::function<void()> Scrivi;
    };
    const Caso casi[] = {
        {"perimetro dal dialogo", Revisione::Entrambe, true,
         [&] {
             // (0, 0) to (250, 0): the side from it cuts the first zone and leaves the curb's.
             d.Apri();
             d.List1_Click(0);
             d.Controlli.Testi = {"250", "0"};
             d.Command1_Click(2);
             d.Command1_Click(3);
             ASSERT_EQ(M.Soletta.Contorno[0].X, 250);
         }},
        {"annulla", Revisione::Entrambe, true, [] { AnnullaOperazione(); }},
        {"ripristina", Revisione::Entrambe, true, [] { RipristinaOperazione(); }},
        {"file delle armature", Revisione::Entrambe, true,
         [&] { ASSERT_EQ(LeggiArmature(iniziale, 0, M), EsitoArmature::Letto); }},
        // The opening (300, 600) .. (400, 750), its last vertex followed by (350, 500): it
        // reaches further into the second zone.
        {"vertice di un foro", Revisione::Soletta, true,
         [] { AggiungiVerticePoli(M.Soletta, 0, M.Soletta.NumVertForo[0], 350, 500); }},
        {"foro aperto di nuovo", Revisione::Soletta, true, [] { IniziaForo(M.Soletta, 0); }},
        {"zona nuova", Revisione::Zone, true,
         [] {
             EditZone e = ZonaDaMemorizzare(0, M.Zone.UltimaZona + 1, 500, 100, 700, 300);
             ASSERT_TRUE(MemorizzaZona(M, e));
         }},
        {"zona modificata", Revisione::Zone, true,
         [] {
             EditZone e = ZonaDaMemorizzare(0, 0, 120, 120, 280, 280);
             ASSERT_TRUE(MemorizzaZona(M, e));
         }},
        {"zona riposta", Revisione::Zone, true,
         [] {
             EditZone e = ZonaDaMemorizzare(0, 0, 140, 140, 260, 260);
             ASSERT_TRUE(RiponiZona(M, e, 0));
         }},
        {"copia sull'altra faccia", Revisione::Zone, true,
         [] {
             EditZone e = ZonaDaMemorizzare(0, 0, 100, 400, 200, 500);
             e.EntrambiLati = 1, e.LatoMulti = 1;
             ASSERT_TRUE(DuplicaZonaFaccia(M.Zone, e));
         }},
        {"zone scambiate", Revisione::Zone, true, [] { ScambiaZone(M.Zone, 0, M.Zone.UltimaZona); }},
        {"zone ordinate", Revisione::Zone, true, [] { OrdinaZone(M.Zone); }},
        {"zona cancellata", Revisione::Zone, true, [] { ASSERT_TRUE(CancellaZona(M.Zone, 0)); }},
        {"importazione", Revisione::Zone, true, [&] { ASSERT_EQ(ImportaArmature(altra, M, Edit), 0); }},
        {"lunghezze delle barre e pioli", Revisione::Zone, false, [] { CalcolaArmature(M); }},
        // The slab read again: outline, openings and zones (none without their file) anew.
        {"soletta letta", Revisione::Entrambe, true, [&] { ASSERT_TRUE(LeggiSoletta(b, M)); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cosa);
        const std::string prima = Posate(M);
        const uint64_t soletta = M.Soletta.Revisione, zone = M.Zone.Revisione;
        c.Scrivi();
        if (c.Nuova != Revisione::Zone) {
            EXPECT_NE(M.Soletta.Revisione, soletta);
        }
        if (c.Nuova != Revisione::Soletta) {
            EXPECT_NE(M.Zone.Revisione, zone);
        }
        const std::string dopo = Posate(M);
        EXPECT_TRUE(PosateComeDaCapo(M));
        if (c.Cambia) {
            EXPECT_NE(dopo, prima);
        }
    }
}
