// A slab anywhere in the analysis program's frame: the sample and a generated slab moved 1 km,
// 10 km and -10 km from the origin take the work of the commands as at the origin, and give the
// same figures: the report's lengths and weights as printed, each mark where it stands on the
// slab and inside its zone, sections and dimensions where they stand on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/BarreComandi.h"
#include "app/DialogoAggiuntiva.h"
#include "app/DialogoCordoli.h"
#include "app/EseguiComandi.h"
#include "app/MouseProva.h"
#include "app/ProgettoProva.h"
#include "design/PosaZone.h"
#include "design/PuntoInPoligono.h"
#include "drawing/Ridisegna.h"
#include "model/Vista.h"
#include "report/Computo.h"
#include "support/Processi.h"
#include "support/SolettaGenerata.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

std::string Num(double v, int decimali) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

struct Lontane : EseguiProva {
    PannelloRegistrato griglia;
    float d = 0;  // where the slab stands: moved by (d, d)

    // The plan point (x, y) of the slab at the origin, where the moved slab has it.
    void Trascina_(float x0, float y0, float x1, float y1) { Trascina(x0 + d, y0 + d, x1 + d, y1 + d); }
    void Clic_(float x, float y) { Clic(x + d, y + d); }
    void Premi_(float x, float y) { Premi(x + d, y + d); }

    void Apri(const std::string& soletta) {
        M = Modello{};
        PulisciUndo();
        p.Msg.Risposte.clear();
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        Vista.CodiceVista = 6, Vista.TipoZonaAttivo = 0, Vista.DirezioneAttiva = 0, Vista.TipoMappa = 5;
        ImpostaColori();
        Ridisegna(0);
        p.Finestra.CopioneAggiuntiva = [this] {
            DialogoAggiuntiva dlg(griglia);
            dlg.Apri();
            dlg.Ok();
        };
        p.Finestra.CopioneCordoli = [this] {
            DialogoCordoli dlg(griglia);
            dlg.Apri();
            dlg.Ok();
        };
    }

    // What an engineer reads of the project, relative to the slab.
    std::string Figure() {
        std::string f = DocumentoComputo(M);
        const ZoneArmatura& za = M.Zone;
        for (int z = 0; z <= za.UltimaZona; ++z) {
            const Zona& zona = za.Zone[static_cast<size_t>(z)];
            f += "\nzona " + std::to_string(z + 1) + " tipo " + std::to_string(zona.Tipo) + " marca " +
                 Num(zona.XMarca - d, 1) + ", " + Num(zona.YMarca - d, 1) + " lunghezza " + Num(zona.LungTotale, 1);
            const ZonaPosata posata = Posata(M, z);
            std::vector<Vertice> anello;
            for (int k = 0; k < posata.N; ++k) anello.push_back({(*posata.V)[k].X, (*posata.V)[k].Y, 0});
            EXPECT_TRUE(PuntoInPoligono(anello, zona.XMarca, zona.YMarca)) << "the mark of zone " << z + 1;
        }
        for (int s = 0; s <= M.SezQuote.UltimaSezione; ++s) {
            const Sezione& x = M.SezQuote.Sezioni[static_cast<size_t>(s)];
            f += "\nsezione " + Num(x.X1 - d, 1) + ", " + Num(x.Y1 - d, 1) + " - " + Num(x.X2 - d, 1) + ", " +
                 Num(x.Y2 - d, 1);
        }
        for (int q = 0; q <= M.SezQuote.UltimaQuota; ++q) {
            const Quota& x = M.SezQuote.Quote[static_cast<size_t>(q)];
            f += "\nquota " + x.Testo + " " + Num(x.XP1 - d, 1) + ", " + Num(x.YP1 - d, 1) + " - " + Num(x.XP2 - d, 1) +
                 ", " + Num(x.YP2 - d, 1);
        }
        return f;
    }

    // The sample moved by (d, d), with the work of each command on it.
    std::string Campione() {
        const std::string cartella = dir / ("C" + std::to_string(static_cast<long>(d)));
        const std::string comando = "/usr/bin/python3 " + std::string(VILMOR_ESEMPI) + "/make_sample.py --out '" +
                                    cartella + "' --offset " + Num(d, 0) + " " + Num(d, 0) + " > /dev/null";
        EXPECT_EQ(EseguiComando(comando, 120, "make_sample.py"), 0) << comando;
        Apri(cartella + "/SOL1.QVR");
        CommandBars_Execute(Comandi.IdInsIntegrativa);
        Trascina_(150, 200, 450, 500);
        CommandBars_Execute(Comandi.IdArmTaglio);
        Trascina_(100, 550, 280, 850);
        // A curb along each of the six sides of the L.
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{
                 {0, 450}, {450, 900}, {900, 750}, {1050, 600}, {1200, 300}, {600, 0}}) {
            CommandBars_Execute(Comandi.IdCordoli);
            Premi_(x, y);
        }
        // The column zones of the interior column.
        MultiProva multi;
        Piatt.FrmAggMulti = &multi;
        CommandBars_Execute(Comandi.IdArmPilastri);
        Clic_(540, 380);
        Clic_(660, 520);
        Piatt.FrmAggMulti = nullptr;
        CommandBars_Execute(Comandi.IdSezione1);
        Clic_(500, 200);
        CommandBars_Execute(Comandi.IdQuotaOrizz);
        Premi_(896, 596);
        Premi_(1185, 451);
        Muovi(1000 + d, 300 + d, 0);
        Premi_(1000, 300);
        std::string tipi;
        for (const Zona& z : M.Zone.Zone) tipi += std::to_string(z.Tipo) + "/" + std::to_string(z.LatoCordolo) + " ";
        for (const auto& v : p.Msg.Visti) tipi += "\n" + v.Testo;
        EXPECT_GE(M.Zone.UltimaZona, 9) << "zone, studs, six curbs and the column's: " << tipi;
        return Figure();
    }

    // A generated slab of 2,500 nodes moved by (d, d), with a zone, studs and its four curbs.
    std::string Generata() {
        const std::string cartella = dir / ("G" + std::to_string(static_cast<long>(d)));
        std::filesystem::create_directories(cartella);
        std::filesystem::copy_file(Campione_ + "/ARCHIMPA.AI0", cartella + "/ARCHIMPA.AI0");
        ScriviTutto(cartella + "/GEN.QVR", SolettaInGriglia(2500, 50, d, d));
        Apri(cartella + "/GEN.QVR");
        CommandBars_Execute(Comandi.IdInsIntegrativa);
        Trascina_(300, 200, 700, 650);
        CommandBars_Execute(Comandi.IdArmTaglio);
        Trascina_(900, 500, 1100, 800);
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{{0, 450}, {600, 900}, {1200, 450}, {600, 0}}) {
            CommandBars_Execute(Comandi.IdCordoli);
            Premi_(x, y);
        }
        EXPECT_EQ(M.Zone.UltimaZona, 5);
        return Figure();
    }
    const std::string Campione_ = std::string(VILMOR_ESEMPI) + "/solaio1";
};

}  // namespace

TEST_F(Lontane, StesseFigureOvunque) {
    d = 0;
    const std::string campione = Campione(), generata = Generata();
    for (float spostamento : {1.0e5f, 1.0e6f, -1.0e6f}) {
        SCOPED_TRACE(spostamento);
        d = spostamento;
        EXPECT_EQ(PrimaDifferenza(Campione(), campione), "");
        EXPECT_EQ(PrimaDifferenza(Generata(), generata), "");
    }
    // Near the end of the plan a 4-byte coordinate has whole centimetres only, so the slab as
    // read is not quite the slab at the origin; still every command takes its work there, each
    // mark inside its zone.
    for (float spostamento : {9.9e6f, -9.9e6f}) {
        SCOPED_TRACE(spostamento);
        d = spostamento;
        Campione();
        Generata();
    }
}
