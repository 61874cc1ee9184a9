// A stored zone opened by its double click and confirmed: with nothing changed it stays as it was
// stored, whatever the settings, and the dialog counts its bars as the report charges them; with
// a field changed it is drawn anew from the dialog's figures, its centre kept.
#include "app/DoppioClicZona.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/BarreComandi.h"
#include "app/ComandiFile.h"
#include "app/DialogoAggiuntiva.h"
#include "app/DialogoCordoli.h"
#include "app/MouseProva.h"
#include "app/ProgettoProva.h"
#include "base/Formati.h"
#include "design/ArchivioZone.h"
#include "design/BarreZone.h"
#include "design/DirezioniZona.h"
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
    // zone moved by (0.25, 0.5) as another program may store it. Saved and opened again. The bar
    // directions at a1 and a1 + a2 degrees.
    void Prepara(const std::string& nome, bool fuoriCentimetro, float a1 = 0, float a2 = 90) {
        SolettaPiana piana;
        piana.CampateX = piana.CampateY = 2;
        piana.Fascia = 100;
        piana.AngoloDir1 = a1, piana.AngoloDir2 = a2;
        soletta = ScriviSolettaPiana(dir, nome, piana);
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        ZonaCentrata(0, 0, 400, 350, 150, 100, 16, 20);
        ZonaCentrata(1, 1, 800, 400, 100, 150, 14, 15);
        ZonaCentrata(3, 0, 860, 860, 60, 60, 12, 20, 20);
        Vista.CodiceVista = 6, Vista.TipoZonaAttivo = 0, Vista.DirezioneAttiva = 0;
        ImpostaColori();
        RidisegnaVideo(M, p.SinkVideo);
        ZoneDelPilastro(540, 540, 660, 660);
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

    // The multiple insertion's zones (six bars of 12 at 10 cm, 240 cm, both directions) round the
    // columns inside the window x0..x1, y0..y1.
    void ZoneDelPilastro(float x0, float y0, float x1, float y1) {
        Piatt.FrmAggMulti = &multi;
        CommandBars_Execute(Comandi.IdArmPilastri);
        Clic(x0, y0);
        Clic(x1, y1);
        Piatt.FrmAggMulti = nullptr;
    }

    // A zone as the mouse draws it, centred on (cx, cy) with half sides l1 and l2 along the two
    // bar directions.
    static void ZonaCentrata(int tipo, int dir, float cx, float cy, float l1, float l2, int diam, float passo,
                             float passo2 = 0) {
        float x0, y0, x1, y1;
        RettangoloRuotato(M.Progetto, 0, l1, l2, cx, cy, x0, y0, x1, y1);
        NuovaZona(M, tipo, dir, x0, y1, x1, y0, diam, passo, passo2);
    }

    // A view that shows zone i.
    void VistaDi(int i) {
        const Zona& z = M.Zone.Zone[static_cast<size_t>(i)];
        Vista.CodiceVista = z.Tipo == 3 ? 12 : 6;
        Vista.TipoZonaAttivo = z.Tipo, Vista.DirezioneAttiva = z.Direzione;
        RidisegnaVideo(M, p.SinkVideo);
    }

    // Zone i double-clicked at its mark in a view that shows it, its dialog worked by `azione`
    // and confirmed; the information box's text as it was at the confirmation.
    std::string DoppioClicOk(int i, const std::function<void(DialogoAggiuntiva&)>& azione) {
        const Zona& z = M.Zone.Zone[static_cast<size_t>(i)];
        VistaDi(i);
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

// "N barre L = X" of the information box: N and X; 0 and 0 when the box has no such line.
std::pair<int, float> FerriNelDialogo(const std::string& info) {
    const size_t b = info.find(" barre L = ");
    if (b == std::string::npos) return {0, 0};
    size_t a = b;
    while (a > 0 && (std::isdigit(static_cast<unsigned char>(info[a - 1])) || info[a - 1] == ' ')) --a;
    return {std::stoi(info.substr(a, b - a)), std::stof(info.substr(b + 11))};
}

// N x X of the information box, or -1 when the box has no such line.
float LunghezzaNelDialogo(const std::string& info) {
    const auto [n, L] = FerriNelDialogo(info);
    return n > 0 ? static_cast<float>(n) * L : -1;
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

namespace {

// n bars of L laid (each within 0.01 cm), and charged as n x L.
::testing::AssertionResult Ferri(const Modello& m, int z, int n, float L) {
    const EsitoZona e = FerriZona(m, z, 0);
    if (e.NumBarre == n && std::fabs(e.LungMin - L) < 0.01f && std::fabs(e.LungMax - L) < 0.01f &&
        std::fabs(e.LungTotale - static_cast<float>(n) * L) < 0.01f * static_cast<float>(n))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "zona " << z << ": " << e.NumBarre << " barre da " << e.LungMin << " a "
                                         << e.LungMax << ", " << e.LungTotale << " cm invece di " << n << " x " << L;
}

}  // namespace

// Whatever the angle between the bar directions, the zones around a column lay the bars asked,
// each direction n bars of L at the spacing asked; and the dialog of each lays, at its Ok, the
// bars its information box announced with a field changed.
TEST_F(ZonaInvariataProva, BarreChiesteAOgniAngolo) {
    const float angoli[][2] = {{0, 90}, {30, 90}, {0, 120}, {30, 120}, {0, 60}, {45, 150}};
    int cartella = 0;
    for (const auto& ang : angoli) {
        SCOPED_TRACE(testing::Message() << "direzioni " << ang[0] << " / " << ang[1]);
        // 1150 x 1150 cm, columns every 500 cm; the zones of the middle one.
        SolettaPiana piana;
        piana.CampateX = piana.CampateY = 2;
        piana.Fascia = 75;
        piana.AngoloDir1 = ang[0], piana.AngoloDir2 = ang[1];
        soletta = ScriviSolettaPiana(dir, "A" + std::to_string(++cartella), piana);
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        Vista.CodiceVista = 6, Vista.TipoZonaAttivo = 0, Vista.DirezioneAttiva = 0;
        RidisegnaVideo(M, p.SinkVideo);
        ZoneDelPilastro(540, 540, 610, 610);
        ASSERT_EQ(M.Zone.UltimaZona, 1);
        CalcolaArmature(M);
        for (int i = 0; i <= 1; ++i) EXPECT_TRUE(Ferri(M, i, 6, 240));

        for (int dir = 0; dir <= 1; ++dir) {
            for (const auto& [voce, valore] : {std::pair{IdAggPasso, "15"}, std::pair{IdAggLunghezza, "300"}}) {
                SCOPED_TRACE(testing::Message() << "direzione " << dir + 1 << ", voce " << voce);
                ASSERT_EQ(CaricaProgetto(soletta), 0);
                ZoneDelPilastro(540, 540, 610, 610);
                int i = M.Zone.Zone[0].Direzione == dir ? 0 : 1;
                const std::string info = DoppioClicOk(i, [&](DialogoAggiuntiva&) { griglia.Modifica(voce, valore); });
                const auto [n, L] = FerriNelDialogo(info);
                EXPECT_GT(n, 1) << info;
                // Drawn anew and stored in its place in the table's order.
                i = M.Zone.Zone[0].Direzione == dir ? 0 : 1;
                CalcolaArmature(M);
                EXPECT_TRUE(Ferri(M, i, n, L)) << info;
            }
        }
    }

    // At a skew angle the zones of a column near the side are cut by the outline: their bars stop
    // at the working outline, 3 cm in from the slab's sides (an edge row, which finds its ends
    // half a centimetre inside the zone, may end up to half a centimetre beyond it at 45 degrees),
    // none beyond the slab.
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    ZoneDelPilastro(40, 540, 110, 610);
    ASSERT_EQ(M.Zone.UltimaZona, 1);
    for (int i = 0; i <= 1; ++i) {
        TracciaZona traccia;
        const EsitoZona e = FerriZona(M, i, 0, &traccia);
        EXPECT_LT(e.LungMin, 239) << "zona " << i << " is cut by the side";
        for (const TrattoPianta& t : traccia.Tratti) {
            if (t.Tacca) continue;
            for (const Punto& q : {t.A, t.B})
                EXPECT_TRUE(q.X > 2.5f && q.X < 1147.5f && q.Y > 2.5f && q.Y < 1147.5f) << q.X << "," << q.Y;
        }
    }
}

namespace {

// The bars of zone i as laid: count and charge (studs: their count).
std::pair<int, float> FerriDi(const Modello& m, int i) {
    const Zona& z = m.Zone.Zone[static_cast<size_t>(i)];
    if (z.Tipo == 3) return {z.NumBracci, 0};
    const EsitoZona e = FerriZona(m, i, 0);
    return {e.NumBarre, e.LungTotale};
}

// The same zone to the thousandth of a centimetre the reinforcement file keeps.
bool StessaZona(const Zona& a, const Zona& b) {
    std::vector<float> u, v;
    for (const auto* z : {&a, &b}) {
        auto& w = z == &a ? u : v;
        w = {z->XMin, z->YMin, z->XMax, z->YMax, z->XBarra1, z->YBarra1, z->XBarra2, z->YBarra2, z->XRif, z->YRif,
             z->XMin1, z->YMin1, z->XMax1, z->YMax1, z->XMin2, z->YMin2, z->XMax2, z->YMax2, z->XMarca, z->YMarca, z->Passo};
        for (const Punto& q : z->Angoli) w.push_back(q.X), w.push_back(q.Y);
    }
    for (size_t k = 0; k < u.size(); ++k)
        if (std::fabs(u[k] - v[k]) > 0.002f) return false;
    return a.Tipo == b.Tipo && a.Direzione == b.Direzione && a.Diametro == b.Diametro && a.UltVertice == b.UltVertice;
}

// A zone of m that is `attesa` (StessaZona) and lays the bars `ferri` (FerriDi).
::testing::AssertionResult ZonaConIFerri(const Modello& m, const Zona& attesa, std::pair<int, float> ferri) {
    for (int k = 0; k <= m.Zone.UltimaZona; ++k) {
        if (!StessaZona(m.Zone.Zone[static_cast<size_t>(k)], attesa)) continue;
        const auto posati = FerriDi(m, k);
        if (posati.first == ferri.first && std::fabs(posati.second - ferri.second) <= 0.01f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "zona " << k << ": " << posati.first << " barre, " << posati.second
                                             << " cm invece di " << ferri.first << ", " << ferri.second;
    }
    return ::testing::AssertionFailure() << "no such zone";
}

// Zone z moved by (dx, dy), its bars as they were: every stored coordinate moved.
Zona Spostata(Zona z, float dx, float dy) {
    for (float* x : {&z.XMin, &z.XMax, &z.XBarra1, &z.XBarra2, &z.XRif, &z.XMin1, &z.XMax1, &z.XMin2, &z.XMax2, &z.XMarca})
        *x += dx;
    for (float* y : {&z.YMin, &z.YMax, &z.YBarra1, &z.YBarra2, &z.YRif, &z.YMin1, &z.YMax1, &z.YMin2, &z.YMax2, &z.YMarca})
        *y += dy;
    for (Punto& q : z.Angoli) q.X += dx, q.Y += dy;
    return z;
}

}  // namespace

// Every way into the dialog of a stored zone, closed with Ok and nothing typed, leaves the zone,
// the table's order, the files and the undo history as they were: the double click, a move
// dropped where it was taken, "Modifica perimetro" closed without a drag, the curb's dialog. A
// zone moved or copied keeps its bars. With the bar directions on the axes and turned, the zones
// as the program stores them and with corners off the whole centimetre.
TEST_F(ZonaInvariataProva, OgniViaNelDialogoLasciaLaZona) {
    int cartella = 0;
    for (const auto& ang : {std::array<float, 2>{0, 90}, std::array<float, 2>{30, 90}}) {
        for (bool fuoriCentimetro : {false, true}) {
            SCOPED_TRACE(testing::Message() << "direzioni " << ang[0] << " / " << ang[1]
                                            << (fuoriCentimetro ? ", angoli fuori dal centimetro" : ""));
            ASSERT_NO_FATAL_FAILURE(Prepara("V" + std::to_string(++cartella), fuoriCentimetro, ang[0], ang[1]));
            // A curb along the first side, and the table in the order the file keeps, not the
            // store's: the last zone made first.
            NuovoCordolo(M, 0);
            ScambiaZone(M.Zone, 0, M.Zone.UltimaZona);
            CalcolaArmature(M);
            ASSERT_EQ(Salva(), 0);
            ASSERT_EQ(CaricaProgetto(soletta), 0);
            const ZoneArmatura memorizzate = M.Zone;
            const std::string file = FileSalvati();
            const int passi = Undo.UndoUltimo;

            auto invariato = [&](const std::string& via) {
                SCOPED_TRACE(via);
                for (int k = 0; k <= memorizzate.UltimaZona; ++k) EXPECT_TRUE(Uguali(M.Zone, memorizzate, k)) << k;
                EXPECT_EQ(PrimaDifferenza(FileSalvati(), file), "");
                EXPECT_EQ(Undo.UndoUltimo, passi) << "no undo step";
            };
            // "Ok" of the zone dialog, with nothing typed, at each opening.
            const std::function<void()> okSoltanto = [&] {
                DialogoAggiuntiva d(griglia);
                d.Apri();
                d.Ok();
            };
            p.Finestra.CopioneAggiuntiva = okSoltanto;
            for (int i = 0; i <= memorizzate.UltimaZona; ++i) {
                SCOPED_TRACE("zona " + std::to_string(i));
                const Zona z = memorizzate.Zone[static_cast<size_t>(i)];
                VistaDi(i);
                if (z.Tipo == 2) {
                    p.Finestra.CopioneCordoli = [&] {
                        DialogoCordoli d(griglia);
                        d.Apri();
                        d.Ok();
                    };
                    Vista.XClic = XSchermo(z.XMarca), Vista.YClic = YSchermo(z.YMarca);
                    Picture1_DblClick();
                    p.Finestra.CopioneCordoli = nullptr;
                    invariato("dialogo del cordolo");
                    continue;
                }
                Vista.XClic = XSchermo(z.XMarca), Vista.YClic = YSchermo(z.YMarca);
                Picture1_DblClick();
                invariato("doppio clic");

                VistaDi(i);
                CommandBars_Execute(Comandi.IdSposta);
                Premi(z.XMarca, z.YMarca);
                Rilascia(z.XMarca, z.YMarca);
                Clic(z.XMarca, z.YMarca, 2);
                invariato("spostata di niente");

                // "Modifica perimetro", then the right button at once.
                int aperture = 0;
                p.Finestra.CopioneAggiuntiva = [&] {
                    DialogoAggiuntiva d(griglia);
                    d.Apri();
                    if (aperture++ == 0) d.ModificaPerimetro();
                    else d.Ok();
                };
                Picture1_DblClick();
                ASSERT_EQ(Vista.ModoComando, Modo::EditZona);
                Clic(z.XMarca, z.YMarca, 2);
                EXPECT_EQ(aperture, 2);
                invariato("modifica perimetro senza trascinare");

                // What was changed before "Modifica perimetro" counts: a diameter typed, or a
                // corner dragged, then Ok with nothing more typed, draws the zone anew.
                for (bool angolo : {false, true}) {
                    SCOPED_TRACE(angolo ? "angolo trascinato" : "diametro cambiato");
                    aperture = 0;
                    p.Finestra.CopioneAggiuntiva = [&] {
                        DialogoAggiuntiva d(griglia);
                        d.Apri();
                        if (aperture++ > 0) d.Ok();
                        else {
                            if (!angolo) griglia.Modifica(IdAggDiametro, "20");
                            d.ModificaPerimetro();
                        }
                    };
                    VistaDi(i);
                    Vista.XClic = XSchermo(z.XMarca), Vista.YClic = YSchermo(z.YMarca);
                    Picture1_DblClick();
                    if (angolo) {
                        // Corner 0 pulled away from corner 2, a fifth further along the diagonal.
                        const Punto a = Edit.ZonaCorrente.Angoli[0], b = Edit.ZonaCorrente.Angoli[2];
                        const float x = a.X + (a.X - b.X) / 5, y = a.Y + (a.Y - b.Y) / 5;
                        Premi(a.X, a.Y);
                        Muovi(x, y);
                        Rilascia(x, y);
                    }
                    Clic(z.XMarca, z.YMarca, 2);
                    EXPECT_EQ(aperture, 2);
                    bool cambiata = false;
                    for (int k = 0; k <= M.Zone.UltimaZona; ++k) cambiata = cambiata || !Uguali(M.Zone, memorizzate, k);
                    EXPECT_TRUE(cambiata) << "the zone drawn anew";
                    ASSERT_EQ(CaricaProgetto(soletta), 0);
                }
                p.Finestra.CopioneAggiuntiva = okSoltanto;

                // Moved towards the slab's middle onto other nodes, and copied there: the same bars.
                const auto ferri = FerriDi(M, i);
                const float dx = z.XMarca < 600 ? 250 : -250, dy = 0;
                for (int32_t comando : {Comandi.IdSposta, Comandi.IdCopia}) {
                    SCOPED_TRACE(comando == Comandi.IdSposta ? "spostata" : "copiata");
                    VistaDi(i);
                    CommandBars_Execute(comando);
                    Premi(z.XMarca, z.YMarca);
                    Muovi(z.XMarca + dx, z.YMarca + dy);
                    Rilascia(z.XMarca + dx, z.YMarca + dy);
                    Clic(z.XMarca + dx, z.YMarca + dy, 2);
                    CalcolaArmature(M);
                    EXPECT_TRUE(ZonaConIFerri(M, Spostata(z, dx, dy), ferri)) << "the zone moved by the drag";
                    EXPECT_EQ(M.Zone.UltimaZona, memorizzate.UltimaZona + (comando == Comandi.IdCopia ? 1 : 0));
                    ASSERT_EQ(CaricaProgetto(soletta), 0);
                }

                // Copied to the other face: the same zone there, with its bars.
                if (z.Tipo < 2) {
                    SCOPED_TRACE("copiata sull'altra faccia");
                    VistaDi(i);
                    CommandBars_Execute(Comandi.IdCopiaLato);
                    Premi(z.XMarca, z.YMarca);
                    CalcolaArmature(M);
                    Zona attesa = z;
                    attesa.Tipo = z.Tipo == 0 ? 1 : 0;
                    EXPECT_TRUE(ZonaConIFerri(M, attesa, ferri)) << "the copy on the other face";
                    ASSERT_EQ(CaricaProgetto(soletta), 0);
                }
            }
            p.Finestra.CopioneAggiuntiva = nullptr;
        }
    }
}
