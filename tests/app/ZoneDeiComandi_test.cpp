// The zone commands on the sample slab, driven as the user drives them: each keeps its own kind
// through refusals, redraws and view changes; redrawing a view changes nothing a command reads;
// the rubber band shows the figures the dialog then shows and stores; the stud sequence; the
// column-zone prompt ends with its command.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/BarreComandi.h"
#include "app/DialogoAggiuntiva.h"
#include "app/DialogoCordoli.h"
#include "app/EseguiComandi.h"
#include "app/InfoArmature.h"
#include "app/MouseProva.h"
#include "app/MouseVideo.h"
#include "app/ProgettoProva.h"
#include "app/RidisegnaVideo.h"
#include "app/SceltaVista.h"
#include "app/ZonePilastri.h"
#include "base/Formati.h"
#include "design/PioliZona.h"
#include "model/FileArmature.h"
#include "model/Poligoni.h"
#include "model/Resource.h"
#include "model/Vista.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

void Vista3(int vista, int lato, int dir) {
    Vista.VistaScelta = vista;
    Option1_Click(lato);
    Option2_Click(dir);
}

// Every map drawn: each side and direction of the arrangement, requirement and excess views.
void OgniMappa() {
    for (int vista : {3, 4, 5})
        for (int lato : {0, 1, 2})
            for (int dir : {0, 1}) Vista3(vista, lato, dir);
}

// The multiple-insertion dialog confirmed with one direction on the face given.
class Multi : public DialogoAggMulti {
public:
    int Lato = 0;
    void Mostra() override {
        AggMulti = DatiAggMulti{};
        AggMulti.ApplicaDirMulti = {true, false};
        Edit.LatoMulti = Lato;
        ErroreOperazione = 0;
    }
};

struct ZoneProva : EseguiProva {
    PannelloRegistrato griglia;
    Multi multi;
    // The kind of dialog each zone dialog opened on, in order: "A" integrative (with its items),
    // "C" curb.
    std::vector<std::string> dialoghi;
    void Prepara() {
        M = Modello{};
        PulisciUndo();
        ASSERT_EQ(CaricaProgetto(a), 0);
        ImpostaColori();
        Piatt.FrmAggMulti = &multi;
        p.Finestra.CopioneAggiuntiva = [this] {
            DialogoAggiuntiva d(griglia);
            d.Apri();
            std::string voci = "A";
            for (const std::string& t : griglia.Titoli()) voci += "|" + t;
            dialoghi.push_back(voci);
            d.Ok();
        };
        p.Finestra.CopioneCordoli = [this] {
            DialogoCordoli d(griglia);
            d.Apri();
            dialoghi.push_back("C");
            d.Ok();
        };
    }
    void TearDown() override {
        Piatt.FrmAggMulti = nullptr;
        EseguiProva::TearDown();
    }
};

}  // namespace

// Each zone command, in each view where it is available: a refusal, every map drawn, its view
// again, then a valid placement give a zone of the command's own kind, through that kind's
// dialog.
TEST_F(ZoneProva, OgniComandoTieneIlSuoTipo) {
    enum Genere { Rettangolo, Cordolo, Pilastri };
    struct Caso {
        int32_t comando;
        int vista, lato, dir;
        Genere genere;
        int tipo, direzione;  // of the zones made
        const char* dialogo;  // the first item list seen ("" for none)
    };
    const IdentificatoriComandi& c = Comandi;
    const std::string faccia = "A|Diametro [mm]|Passo dir. 1 [cm]|Coordinata X centro [cm]";
    const std::string pioli = "A|Diametro [mm]|Passo dir. 1 [cm]|Passo dir. 2 [cm]";
    const std::vector<Caso> casi = {
        {c.IdInsIntegrativa, 3, 0, 0, Rettangolo, 0, 0, faccia.c_str()},
        {c.IdInsIntegrativa, 3, 0, 1, Rettangolo, 0, 1, faccia.c_str()},
        {c.IdInsIntegrativa, 3, 1, 0, Rettangolo, 1, 0, faccia.c_str()},
        {c.IdInsIntegrativa, 3, 1, 1, Rettangolo, 1, 1, faccia.c_str()},
        {c.IdArmTaglio, 3, 2, 0, Rettangolo, 3, 0, pioli.c_str()},
        {c.IdCordoli, 3, 0, 0, Cordolo, 2, 0, "C"},
        {c.IdCordoli, 3, 1, 1, Cordolo, 2, 0, "C"},
        {c.IdCordoli, 3, 2, 0, Cordolo, 2, 0, "C"},
        {c.IdArmPilastri, 3, 0, 1, Pilastri, 1, 0, ""},
        {c.IdArmPilastri, 4, 1, 0, Pilastri, 0, 0, ""},
        {c.IdArmPilastri, 5, 2, 0, Pilastri, 1, 0, ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.comando) + " in " + std::to_string(k.vista) + "/" + std::to_string(k.lato) + "/" +
                     std::to_string(k.dir));
        Prepara();
        dialoghi.clear();
        multi.Lato = k.tipo;
        Vista3(k.vista, k.lato, k.dir);
        ASSERT_EQ(CommandBars_Update(k.comando).Abilitato.value_or(false), true) << "available in this view";
        CommandBars_Execute(k.comando);
        p.Msg.Visti.clear();
        // Refused: a rectangle too small, a click on no side, a window with no column.
        switch (k.genere) {
            case Rettangolo: Trascina(150, 200, 160, 400); break;
            case Cordolo: Premi(450, 450); break;
            case Pilastri:
                Premi(100, 100);
                Premi(300, 300);
                break;
        }
        if (k.genere != Cordolo) {
            ASSERT_EQ(p.Msg.Visti.size(), 1u);
        }
        OgniMappa();
        Vista3(k.vista, k.lato, k.dir);
        // The command again where the refusal ended it: the right button repeats it.
        if (Vista.ModoComando == Modo::Idle) Picture1_MouseDown(2, 0, 0);
        switch (k.genere) {
            case Rettangolo: Trascina(450, 200, 750, 500); break;
            case Cordolo: Premi(0, 450); break;
            case Pilastri:
                Premi(500, 350);
                Premi(700, 550);
                break;
        }
        ASSERT_GE(M.Zone.UltimaZona, 0) << "a zone was made";
        for (int i = 0; i <= M.Zone.UltimaZona; ++i) {
            EXPECT_EQ(M.Zone.Zone[i].Tipo, k.tipo) << i;
            if (k.tipo < 2) {
                EXPECT_EQ(M.Zone.Zone[i].Direzione, k.direzione) << i;
            }
        }
        if (*k.dialogo) {
            ASSERT_EQ(dialoghi.size(), 1u);
            EXPECT_EQ(dialoghi[0].rfind(k.dialogo, 0), 0u) << dialoghi[0];
        }
    }
}

// Drawing any view again changes nothing that a command reads: the view's state, the zone
// being edited and the command's, the map range, the model (a stud zone's count among it).
TEST_F(ZoneProva, RidisegnareNonCambiaNiente) {
    Prepara();
    CommandBars_Execute(Comandi.IdArmTaglio);
    Edit.ZonaCorrente.Tipo = 3, Edit.ZonaCorrente.Direzione = 1;
    // A stud zone whose stored count is not yet the drawn one.
    Vista3(3, 2, 0);
    Trascina(450, 200, 750, 500);
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    M.Zone.Zone[0].NumBracci = 0;
    auto stato = [] {
        const StatoVista& v = Vista;
        std::string s;
        for (int x : {v.TipoZonaAttivo, v.DirezioneAttiva, v.CodiceVista, v.TipoMappa, v.PiantaCorrente, v.ModoComando,
                      v.ModoInfo, v.LatoEvidenziato, v.NodoSelezionato, Edit.TipoNuovaZona, Edit.DirezioneNuovaZona,
                      Edit.ZonaCorrente.Tipo, Edit.ZonaCorrente.Direzione, Edit.ZonaSelezionata})
            s += std::to_string(x) + " ";
        s += FormatNum(Mappa.ScalaMin, 4) + " " + FormatNum(Mappa.ScalaMax, 4) + "\n";
        return s + dump::StampaModello(M);
    };
    for (int vista = 0; vista <= 5; ++vista)
        for (int lato : {0, 1, 2})
            for (int dir : {0, 1}) {
                SCOPED_TRACE(std::to_string(vista) + "/" + std::to_string(lato) + "/" + std::to_string(dir));
                Vista3(vista, lato, dir);
                CommandBars_Execute(Comandi.IdArmTaglio);
                Edit.ZonaCorrente.Tipo = 3, Edit.ZonaCorrente.Direzione = 1;
                const std::string prima = stato();
                RidisegnaVideo(M, p.SinkVideo);
                RidisegnaVideo(M, p.SinkVideo);
                EXPECT_EQ(stato(), prima);
            }
}

// The rubber band shows the bar length and the width the dialog then shows, and "Ok" stores
// exactly those, with the centre shown.
TEST_F(ZoneProva, ElasticoDialogoEZonaDiconoLoStesso) {
    Prepara();
    DialogoAggiuntiva* aperto = nullptr;
    float L = 0, W = 0, XC = 0, YC = 0;
    int ancoraggio = 0;
    p.Finestra.CopioneAggiuntiva = [&] {
        DialogoAggiuntiva d(griglia);
        aperto = &d;
        d.Apri();
        L = d.L, W = d.W, XC = d.XC, YC = d.YC, ancoraggio = d.Ancoraggio;
        EXPECT_EQ(griglia.Voce(IdAggXCentro)->Valore, FormatNum(XC, 1));
        EXPECT_EQ(griglia.Voce(IdAggLarghezza)->Valore, FormatNum(W, 1));
        EXPECT_TRUE(d.Ok());
    };
    Vista3(3, 0, 0);
    CommandBars_Execute(Comandi.IdInsIntegrativa);
    // A width that is no whole number of spacings, and a centre on a half centimetre.
    Premi(451, 203);
    Muovi(750, 497);
    std::vector<std::string> testi;
    for (const auto& t : p.Video.Di("TestoRuotato")) testi.push_back(t.Testo);
    Rilascia(750, 497);
    ASSERT_NE(aperto, nullptr);
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    ASSERT_GE(testi.size(), 2u);
    // Bars along direction 1: the side along x shows the bar length, the side along y the width.
    EXPECT_EQ(testi[testi.size() - 2], FormatNumVar(L, 1));
    EXPECT_EQ(testi[testi.size() - 1], FormatNumVar(W, 1));
    // 294 cm across, in whole spacings of 20 cm: the band shows 300, not its own side.
    EXPECT_FLOAT_EQ(W, 300);
    const Zona& z = M.Zone.Zone[0];
    EXPECT_FLOAT_EQ((z.Angoli[0].X + z.Angoli[2].X) / 2, XC);
    EXPECT_FLOAT_EQ((z.Angoli[0].Y + z.Angoli[2].Y) / 2, YC);
    EXPECT_FLOAT_EQ(z.XMax - z.XMin + 2 * static_cast<float>(ancoraggio), L);
    EXPECT_FLOAT_EQ(z.YMax - z.YMin, W);
}

// "Inserisci armatura a taglio" in the shear view: a selection without nodes refused, then a
// valid one: the stud dialog, a zone of kind 3 with its count, stored so in the file.
TEST_F(ZoneProva, SequenzaDeiPioli) {
    Prepara();
    std::string voci;
    p.Finestra.CopioneAggiuntiva = [&] {
        DialogoAggiuntiva d(griglia);
        d.Apri();
        for (const std::string& t : griglia.Titoli()) voci += t + "|";
        d.Ok();
    };
    Vista3(3, 2, 0);
    CommandBars_Execute(Comandi.IdArmTaglio);
    Trascina(1150, 720, 1190, 780);  // in the notch: no node
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, "La selezione deve contenere almeno un nodo");
    Trascina(450, 200, 750, 500);
    EXPECT_EQ(voci, "Diametro [mm]|Passo dir. 1 [cm]|Passo dir. 2 [cm]|");
    EXPECT_EQ(p.Finestra.AperteCordoli, 0);
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    const Zona& z = M.Zone.Zone[0];
    EXPECT_EQ(z.Tipo, 3);
    EXPECT_GT(z.NumBracci, 0);
    EXPECT_EQ(z.NumBracci, NumeroPioli(M, 0)) << "the count is the zone's own from the start";
    EXPECT_NE(TestoInfoArm(M).find(" Pos. 1:\\tab 1 "), std::string::npos);
    // Saved: kind 3 and the count on the zone's line.
    const std::string testo = TestoArmature(M);
    EXPECT_TRUE(std::regex_search(testo, std::regex("\r\n 3 +" + std::to_string(z.NumBracci) + " ")));
}

// A new curb made right after a stud zone takes none of its record: its legs are those of a curb
// made first.
TEST_F(ZoneProva, CordoloNuovoDopoIPioli) {
    auto cordolo = [&] {
        Vista3(3, 0, 0);
        CommandBars_Execute(Comandi.IdCordoli);
        Premi(0, 450);
        EXPECT_EQ(p.Finestra.AperteCordoli, 1);
        p.Finestra.AperteCordoli = 0;
        return M.Zone.Zone.at(static_cast<size_t>(M.Zone.UltimaZona));
    };
    Prepara();
    const Zona primo = cordolo();
    ASSERT_EQ(primo.Tipo, 2);
    Prepara();
    Vista3(3, 2, 0);
    CommandBars_Execute(Comandi.IdArmTaglio);
    Trascina(450, 200, 750, 500);
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    ASSERT_NE(M.Zone.Zone[0].NumBracci, primo.NumBracci) << "a stud count unlike a curb's legs";
    const Zona dopo = cordolo();
    ASSERT_EQ(M.Zone.UltimaZona, 1);
    EXPECT_EQ(dopo.Tipo, 2);
    EXPECT_EQ(dopo.NumBracci, primo.NumBracci);
    EXPECT_EQ(dopo.Passo, primo.Passo);
    EXPECT_EQ(dopo.Diametro, primo.Diametro);
}

// A curb picked on a side of an opening belongs to that opening, one picked next on the outline
// to the outline.
TEST_F(ZoneProva, CordoloSulForoESulContorno) {
    Prepara();
    const GeometriaSoletta& g = M.Soletta;
    ASSERT_GE(g.NumFori, 1);
    auto cordolo = [&](float x, float y) {
        Vista3(3, 0, 0);
        CommandBars_Execute(Comandi.IdCordoli);
        Premi(x, y);
        EXPECT_EQ(p.Finestra.AperteCordoli, 1);
        p.Finestra.AperteCordoli = 0;
        return M.Zone.Zone.at(static_cast<size_t>(M.Zone.UltimaZona));
    };
    const Zona foro = cordolo((PoliX(0, 1) + PoliX(0, 2)) / 2, (PoliY(0, 1) + PoliY(0, 2)) / 2);
    EXPECT_EQ(foro.Tipo, 2);
    EXPECT_EQ(foro.PoligonoCordolo, 0);
    EXPECT_EQ(foro.LatoCordolo, 1);
    const Zona contorno = cordolo((g.Contorno[1].X + g.Contorno[2].X) / 2, (g.Contorno[1].Y + g.Contorno[2].Y) / 2);
    EXPECT_EQ(contorno.Tipo, 2);
    EXPECT_EQ(contorno.PoligonoCordolo, -1);
    EXPECT_EQ(contorno.LatoCordolo, 1);
}

// The column-zone command's prompt goes when the command ends.
TEST_F(ZoneProva, PromptDeiPilastri) {
    Prepara();
    Vista3(3, 0, 0);
    CommandBars_Execute(Comandi.IdArmPilastri);
    EXPECT_NE(p.Finestra.Prompt, "");
    Premi(500, 350);
    Premi(700, 550);
    ASSERT_GE(M.Zone.UltimaZona, 0);
    EXPECT_EQ(Vista.ModoComando, 0);
    EXPECT_EQ(p.Finestra.Prompt, "");
}

// A side, direction or view chosen while a command is under way: the command goes on in the new
// view (its zones on the face and direction shown, the dialog saying so) or ends where the view
// does not offer it; what was picked on the old view is dropped.
TEST_F(ZoneProva, IlComandoSegueLaVista) {
    enum Genere { Rettangolo, Cordolo, Nessuno };
    struct Caso {
        const char* nome;
        int32_t comando;
        std::array<int, 3> prima, dopo;  // view, side, direction
        int modo;                        // after the change
        Genere genere;
        int tipo, direzione;  // of the zone made; tipo -1: none
        const char* faccia;   // what the dialog says of it
    };
    const IdentificatoriComandi& c = Comandi;
    const Caso casi[] = {
        {"integrativa da inf. dir. 2 a sup. dir. 1", c.IdInsIntegrativa, {3, 1, 1}, {3, 0, 0}, 32, Rettangolo, 0, 0,
         "lato sup., dir.1"},
        {"integrativa da sup. dir. 1 a inf. dir. 2", c.IdInsIntegrativa, {3, 0, 0}, {3, 1, 1}, 32, Rettangolo, 1, 1,
         "lato inf., dir.2"},
        {"integrativa sulla mappa della richiesta", c.IdInsIntegrativa, {3, 0, 0}, {4, 0, 0}, 0, Rettangolo, -1, 0, ""},
        {"integrativa sul taglio", c.IdInsIntegrativa, {3, 0, 1}, {3, 2, 0}, 0, Rettangolo, -1, 0, ""},
        {"pioli sul lato superiore", c.IdArmTaglio, {3, 2, 0}, {3, 0, 0}, 0, Rettangolo, -1, 0, ""},
        {"cordolo da inf. dir. 2 a sup. dir. 1", c.IdCordoli, {3, 1, 1}, {3, 0, 0}, 42, Cordolo, 2, 0, ""},
        {"cordolo sul taglio", c.IdCordoli, {3, 0, 0}, {3, 2, 0}, 42, Cordolo, 2, 0, ""},
        {"cordolo sulla tavola", c.IdCordoli, {3, 0, 0}, {2, 0, 0}, 0, Cordolo, -1, 0, ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Prepara();
        std::string info;
        p.Finestra.CopioneAggiuntiva = [&] {
            DialogoAggiuntiva d(griglia);
            d.MostraInfo = [&](const std::string& rtf) { info = rtf; };
            d.Apri();
            d.Ok();
        };
        Vista3(k.prima[0], k.prima[1], k.prima[2]);
        CommandBars_Execute(k.comando);
        Vista3(k.dopo[0], k.dopo[1], k.dopo[2]);
        EXPECT_EQ(Vista.ModoComando, k.modo);
        if (k.modo == 0) {
            EXPECT_EQ(p.Finestra.Prompt, "") << "the prompt goes with the command";
        }
        if (k.genere == Rettangolo) Trascina(450, 200, 750, 500);
        else Premi(0, 450);
        if (k.tipo < 0) {
            EXPECT_EQ(M.Zone.UltimaZona, -1) << "nothing stored on a view not shown";
            continue;
        }
        ASSERT_EQ(M.Zone.UltimaZona, 0);
        const Zona& z = M.Zone.Zone[0];
        EXPECT_EQ(z.Tipo, k.tipo);
        if (k.tipo < 2) {
            EXPECT_EQ(z.Direzione, k.direzione);
            EXPECT_NE(info.find(k.faccia), std::string::npos) << info;
            // The view shows it: its bars are on the map of that face and direction.
            EXPECT_EQ(Vista.TipoZonaAttivo, z.Tipo);
            EXPECT_EQ(Vista.DirezioneAttiva, z.Direzione);
        }
    }
}

// What was under way on the old view starts again on the new one: a zone being reshaped is
// dropped, a half-drawn window, dimension or zoom window loses its first point.
TEST_F(ZoneProva, LaVistaNuovaRicominciaIlComando) {
    const IdentificatoriComandi& c = Comandi;
    Prepara();
    Vista3(3, 0, 0);
    CommandBars_Execute(c.IdInsIntegrativa);
    Vista.ModoComando = Modo::EditZona;
    Vista.MostraManiglie = -1;
    Vista3(3, 1, 0);
    EXPECT_EQ(Vista.ModoComando, 32);
    EXPECT_EQ(Vista.MostraManiglie, 0);
    EXPECT_EQ(Edit.TipoNuovaZona, 1);
    EXPECT_EQ(M.Zone.UltimaZona, -1);

    // The first point given, then another view: the command waits for its first point again.
    struct Caso {
        int32_t comando;
        Punto primo;  // a corner of the slab for the dimension's snap
        int modo;     // after the first point
        std::array<int, 3> vista;
    };
    for (const Caso& k : {Caso{c.IdArmPilastri, {100, 100}, 491, {3, 0, 1}},
                          Caso{c.IdQuotaOrizz, {0, 0}, 2001, {1, 1, 0}}, Caso{c.IdZoom, {100, 100}, 3, {1, 0, 0}}}) {
        SCOPED_TRACE(k.modo);
        CommandBars_Execute(k.comando);
        Clic(k.primo.X, k.primo.Y);
        ASSERT_EQ(Vista.ModoComando, k.modo);
        Vista3(k.vista[0], k.vista[1], k.vista[2]);
        EXPECT_EQ(Vista.ModoComando, k.modo - 1);
        EXPECT_EQ(Vista.RettTrascina.X0, -1);
    }

    // The information mode turned on during a command stays on.
    CommandBars_Execute(c.IdCopia);
    Vista3(3, 0, 0);
    CommandBars_Execute(c.IdInfoNodi);
    ASSERT_NE(Vista.ModoInfo, 0);
    Vista3(3, 1, 1);
    EXPECT_EQ(Vista.ModoComando, 430);
    EXPECT_NE(Vista.ModoInfo, 0);
}

// A new zone takes nothing of a curb made before it.
TEST_F(ZoneProva, ZonaNuovaDaRecordPulito) {
    Prepara();
    Vista3(3, 0, 0);
    CommandBars_Execute(Comandi.IdCordoli);
    Premi(0, 450);
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    ASSERT_EQ(M.Zone.Zone[0].Tipo, 2);
    ASSERT_NE(M.Zone.Zone[0].NumBracci, 0);
    CommandBars_Execute(Comandi.IdInsIntegrativa);
    Trascina(450, 200, 750, 500);
    ASSERT_EQ(M.Zone.UltimaZona, 1);
    const Zona& z = M.Zone.Zone[0].Tipo == 0 ? M.Zone.Zone[0] : M.Zone.Zone[1];
    EXPECT_EQ(z.Tipo, 0);
    EXPECT_EQ(z.NumBracci, 0);
    EXPECT_EQ(z.LatoCordolo, 0);
    EXPECT_EQ(z.Diametro2, 0);
    EXPECT_EQ(z.Copriferro, 0);
}

// Storing a zone leaves alone the face the multiple-insertion dialog last took.
TEST_F(ZoneProva, LatoDelDialogoDopoUnaZona) {
    Prepara();
    Vista3(3, 0, 0);
    Edit.LatoMulti = 0;
    CommandBars_Execute(Comandi.IdInsIntegrativa);
    Trascina(450, 200, 750, 500);
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    ASSERT_EQ(M.Zone.Zone[0].Tipo, 0);
    EXPECT_EQ(Edit.LatoMulti, 0) << "not the face opposite the zone just stored";
}
