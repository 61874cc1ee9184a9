// A stored zone opened by its double click and confirmed: with nothing changed it stays as it was
// stored, whatever the settings, and the dialog counts its bars as the report charges them; with
// a field changed it is drawn anew from the dialog's figures, its centre kept.
#include "app/DoppioClicZona.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/BarreComandi.h"
#include "app/ComandiFile.h"
#include "app/DialogoAggiuntiva.h"
#include "app/MouseProva.h"
#include "app/ProgettoProva.h"
#include "base/Formati.h"
#include "design/BarreZone.h"
#include "model/FileArmature.h"
#include "model/FileVerifica.h"
#include "model/Resource.h"
#include "report/Computo.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

struct ZonaInvariataProva : EseguiProva {
    PannelloRegistrato griglia;
    MultiProva multi;
    std::string soletta;

    // A flat slab of 12 x 12 m with a face zone in each direction, the zones of the multiple
    // insertion around the column at (600, 600) and a stud zone; with `fuoriCentimetro` every
    // zone moved by (0.25, 0.5) as another program may store it. Saved and opened again.
    void Prepara(const std::string& nome, bool fuoriCentimetro) {
        SolettaPiana piana;
        piana.CampateX = piana.CampateY = 2;
        piana.Fascia = 100;
        soletta = ScriviSolettaPiana(dir, nome, piana);
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        NuovaZona(M, 0, 0, 250, 250, 550, 450, 16, 20);
        NuovaZona(M, 1, 1, 700, 250, 900, 550, 14, 15);
        NuovaZona(M, 3, 0, 950, 900, 1070, 1020, 12, 20, 20);
        Vista.CodiceVista = 6, Vista.TipoZonaAttivo = 0, Vista.DirezioneAttiva = 0;
        ImpostaColori();
        RidisegnaVideo(M, p.SinkVideo);
        Piatt.FrmAggMulti = &multi;
        CommandBars_Execute(Comandi.IdArmPilastri);
        Clic(540, 540);
        Clic(660, 660);
        Piatt.FrmAggMulti = nullptr;
        ASSERT_EQ(M.Zone.UltimaZona, 4) << "two zones around the column";
        if (fuoriCentimetro) {
            for (int i = 0; i <= M.Zone.UltimaZona; ++i) {
                Zona& z = M.Zone.Zone[static_cast<size_t>(i)];
                for (float* x : {&z.XMin, &z.XMax, &z.XBarra1, &z.XBarra2, &z.XRif, &z.XMin1, &z.XMax1, &z.XMin2,
                                 &z.XMax2, &z.XMarca})
                    *x += 0.25f;
                for (float* y : {&z.YMin, &z.YMax, &z.YBarra1, &z.YBarra2, &z.YRif, &z.YMin1, &z.YMax1, &z.YMin2,
                                 &z.YMax2, &z.YMarca})
                    *y += 0.5f;
                for (Punto& q : z.Angoli) q.X += 0.25f, q.Y += 0.5f;
                for (Punto& q : M.Zone.VerticiZone[static_cast<size_t>(i)]) q.X += 0.25f, q.Y += 0.5f;
            }
            ZoneCambiate(M.Zone);
        }
        CalcolaArmature(M);
        ASSERT_EQ(Salva(), 0);
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        p.Msg.Visti.clear();
    }

    // Zone i double-clicked at its mark in a view that shows it, its dialog worked by `azione`
    // and confirmed; the information box's text as it was at the confirmation.
    std::string DoppioClicOk(int i, const std::function<void(DialogoAggiuntiva&)>& azione) {
        const Zona& z = M.Zone.Zone[static_cast<size_t>(i)];
        Vista.CodiceVista = z.Tipo == 3 ? 12 : 6;
        Vista.TipoZonaAttivo = z.Tipo, Vista.DirezioneAttiva = z.Direzione;
        RidisegnaVideo(M, p.SinkVideo);
        std::string info;
        bool aperto = false;
        p.Finestra.CopioneAggiuntiva = [&] {
            DialogoAggiuntiva d(griglia);
            d.Apri();
            aperto = Edit.ZonaSelezionata == i;
            azione(d);
            info = d.TestoInfo();
            d.Ok();
        };
        Vista.XClic = XSchermo(z.XMarca), Vista.YClic = YSchermo(z.YMarca);
        Picture1_DblClick();
        p.Finestra.CopioneAggiuntiva = nullptr;
        EXPECT_TRUE(aperto) << "the dialog of zone " << i;
        return info;
    }

    // The reinforcement and verification files as the save command writes them.
    std::string FileSalvati() {
        EXPECT_EQ(Salva(), 0);
        return LeggiTutto(NomeFileArmature(soletta)) + "\n---\n" + LeggiTutto(NomeFileVerifica(M.Progetto.NumeroSoletta, M));
    }
};

bool Uguali(const ZoneArmatura& a, const ZoneArmatura& b, int i) {
    const size_t k = static_cast<size_t>(i);
    return a.Zone[k] == b.Zone[k] && a.VerticiZone[k] == b.VerticiZone[k];
}

// "N barre L = X" of the information box: N x X, or -1 when the box has no such line.
float LunghezzaNelDialogo(const std::string& info) {
    const size_t b = info.find(" barre L = ");
    if (b == std::string::npos) return -1;
    size_t a = b;
    while (a > 0 && (std::isdigit(static_cast<unsigned char>(info[a - 1])) || info[a - 1] == ' ')) --a;
    return std::stof(info.substr(a, b - a)) * std::stof(info.substr(b + 11));
}

}  // namespace

TEST_F(ZonaInvariataProva, OkSenzaModificheLasciaLaZonaComEra) {
    const std::function<void(DialogoAggiuntiva&)> niente = [](DialogoAggiuntiva&) {};
    int cartella = 0;
    for (bool fuoriCentimetro : {false, true}) {
        SCOPED_TRACE(fuoriCentimetro ? "angoli fuori dal centimetro" : "come le memorizza il programma");
        ASSERT_NO_FATAL_FAILURE(Prepara("P" + std::to_string(++cartella), fuoriCentimetro));
        const ZoneArmatura memorizzate = M.Zone;
        const std::string file = FileSalvati();
        for (int i = 0; i <= memorizzate.UltimaZona; ++i) {
            SCOPED_TRACE("zona " + std::to_string(i));
            const Zona z = memorizzate.Zone[static_cast<size_t>(i)];
            const std::string passo = FormatNumVar(z.Passo, 1);

            // Nothing typed: the zone and the files as they were; the dialog's bars are the report's.
            const std::string info = DoppioClicOk(i, niente);
            EXPECT_TRUE(Uguali(M.Zone, memorizzate, i));
            EXPECT_EQ(PrimaDifferenza(FileSalvati(), file), "");
            if (z.Tipo < 2) {
                float riportata = -1;
                for (const RigaIntegrativa& r : CalcolaComputo(M).Integrative)
                    if (r.Zona == i) riportata = r.LungTotale;
                EXPECT_FLOAT_EQ(LunghezzaNelDialogo(info), riportata) << info;
            }

            // Nor after the anchorage of the settings changed.
            Imp.AncoraggioMin = 60;
            DoppioClicOk(i, niente);
            Imp.AncoraggioMin = 20;
            EXPECT_TRUE(Uguali(M.Zone, memorizzate, i));

            // A spacing changed and typed back is no change.
            DoppioClicOk(i, [&](DialogoAggiuntiva&) {
                griglia.Modifica(IdAggPasso, "25");
                griglia.Modifica(IdAggPasso, passo);
            });
            EXPECT_TRUE(Uguali(M.Zone, memorizzate, i));
            EXPECT_EQ(PrimaDifferenza(FileSalvati(), file), "");

            // A spacing changed: the zone drawn anew with it, where it stood (to the tenth the
            // dialog shows and its corners take).
            DoppioClicOk(i, [&](DialogoAggiuntiva&) { griglia.Modifica(IdAggPasso, "25"); });
            const Zona& n = M.Zone.Zone[static_cast<size_t>(i)];
            EXPECT_EQ(n.Passo, 25);
            EXPECT_NEAR((n.Angoli[0].X + n.Angoli[2].X) / 2, (z.Angoli[0].X + z.Angoli[2].X) / 2, 0.051);
            EXPECT_NEAR((n.Angoli[0].Y + n.Angoli[2].Y) / 2, (z.Angoli[0].Y + z.Angoli[2].Y) / 2, 0.051);
            // Confirmed again as it now is, it stays.
            const ZoneArmatura ridisegnate = M.Zone;
            DoppioClicOk(i, niente);
            EXPECT_TRUE(Uguali(M.Zone, ridisegnate, i));
            ASSERT_EQ(CaricaProgetto(soletta), 0);
        }
    }
}
