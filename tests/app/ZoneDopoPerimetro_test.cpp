// An outline change on a slab with a curb on every side, face zones and a stud zone: the face and
// stud zones it reaches laid out again as if drawn anew on the changed slab, every other zone and
// every curb kept as stored and laid where it lies on it, one message naming what was drawn anew
// and what lies outside it now, and one undo step for the whole change.
#include "app/RidisegnaVideo.h"
#include "app/ZoneDopoPerimetro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/BarreComandi.h"
#include "app/DialogoCordoli.h"
#include "app/DialogoPolig.h"
#include "app/MouseProva.h"
#include "app/ProgettoProva.h"
#include "base/Formati.h"
#include "design/Ancoraggio.h"
#include "design/ArchivioZone.h"
#include "design/BarreZone.h"
#include "design/ContornoZona.h"
#include "design/ListelliPunzonamento.h"
#include "design/PuntoInPoligono.h"
#include "design/Residui.h"
#include "design/SelezioneZona.h"
#include "model/FileArmature.h"
#include "report/Computo.h"
#include "support/LetturaDxf.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

int Cerca(const Modello& m, int tipo, float x, float y) {
    for (int i = 0; i <= m.Zone.UltimaZona; ++i) {
        const Zona& z = m.Zone.Zone[static_cast<size_t>(i)];
        if (z.Tipo == tipo && z.XMin <= x && x <= z.XMax && z.YMin <= y && y <= z.YMax) return i;
    }
    return -1;
}

// Every point of zone z of m moved by dx along x.
void Trasla(Modello& m, int z, float dx) {
    Zona& c = m.Zone.Zone[static_cast<size_t>(z)];
    for (float* x : {&c.XMin, &c.XMax, &c.XBarra1, &c.XBarra2, &c.XRif, &c.XMin1, &c.XMax1, &c.XMin2, &c.XMax2,
                     &c.XMarca})
        *x += dx;
    for (Punto& q : c.Angoli) q.X += dx;
    for (Punto& q : m.Zone.VerticiZone[static_cast<size_t>(z)]) q.X += dx;
}

bool StessoContorno(const std::vector<Punto>& a, int na, const std::vector<Punto>& b, int nb) {
    if (na != nb) return false;
    for (int k = 0; k < na; ++k)
        if (std::fabs(a[k].X - b[k].X) > 1e-3f || std::fabs(a[k].Y - b[k].Y) > 1e-3f) return false;
    return true;
}

}  // namespace

// The sample slab (an L: 0..1200 x 0..600 and 0..900 x 600..900) with a curb on each of its six
// sides, a face zone inside, one across x = 1000 and a stud zone beyond it; the right wing is then
// cut back from x = 1200 to x = 1000 in the outline editor. The face zones are laid again from
// their selections; the curbs keep their strips, laid on the part of them on the slab.
TEST_F(EseguiProva, ModificaDelPerimetro) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    for (int lato = 0; lato < 6; ++lato) NuovoCordolo(M, lato);
    NuovaZona(M, 1, 0, 200, 200, 500, 500, 12, 20);
    NuovaZona(M, 0, 1, 950, 100, 1150, 300, 14, 15);
    NuovaZona(M, 3, 0, 1100, 400, 1180, 500, 12, 20, 20);
    CalcolaArmature(M);
    // As saved and opened again, so that the undo's file gives back every figure exactly.
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(a), M));
    ASSERT_EQ(CaricaProgetto(a), 0);
    // The label of the zone across x = 1000 dragged off its bar line.
    {
        Zona& z = M.Zone.Zone[static_cast<size_t>(Cerca(M, 0, 1050, 200))];
        z.XRif = 1010, z.YRif = 333;
    }
    const std::string prima = dump::StampaModello(M);
    const int passi = Undo.UndoUltimo;
    const ZoneArmatura zonePrima = M.Zone;

    DialogoPolig d;
    d.Chiudi = [] {};
    d.Apri();
    for (int v : {4, 5}) {
        d.List1_Click(v);
        d.Controlli.Testi = {"1000", v == 4 ? "600" : "0"};
        d.Command1_Click(2);
    }
    p.Msg.Visti.clear();
    d.Command1_Click(3);
    ASSERT_EQ(M.Soletta.Contorno[4].X, 1000);
    EXPECT_EQ(Undo.UndoUltimo, passi + 1) << "one undo step for the whole change";

    // The message names exactly what now lies outside, or lost its side.
    const int dentro = Cerca(M, 1, 300, 300), attraverso = Cerca(M, 0, 1050, 200), pioli = Cerca(M, 3, 1150, 450);
    int latoPerso = -1;
    for (int i = 0; i <= M.Zone.UltimaZona; ++i)
        if (M.Zone.Zone[i].Tipo == 2 && M.Zone.Zone[i].XMin > 1100) latoPerso = i;
    // The curbs along the bottom side and along the wing's top side run on beyond x = 1000.
    const int basso = Cerca(M, 2, 500, 10), ala = Cerca(M, 2, 1100, 580);
    ASSERT_GE(basso, 0);
    ASSERT_GE(ala, 0);
    ASSERT_GE(dentro, 0);
    ASSERT_GE(attraverso, 0);
    ASSERT_GE(pioli, 0);
    ASSERT_GE(latoPerso, 0);
    EXPECT_EQ(M.Zone.Zone[static_cast<size_t>(attraverso)].XRif, 1010) << "the label keeps both coordinates";
    EXPECT_EQ(M.Zone.Zone[static_cast<size_t>(attraverso)].YRif, 333);
    // The automatic dimensions that measured the cut wing's corners.
    std::string quote;
    for (int q = 0; q <= M.SezQuote.UltimaQuota; ++q) {
        const Quota& d = M.SezQuote.Quote[static_cast<size_t>(q)];
        if (d.XP1 == 1200 || d.XP2 == 1200) quote += (quote.empty() ? "" : ", ") + std::to_string(q + 1);
    }
    ASSERT_FALSE(quote.empty());
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo,
              "Dopo la modifica del perimetro controllare:\n- zone ridisegnate sul nuovo perimetro: pos. " +
                  std::to_string(attraverso + 1) +
                  "\n- armature integrative in parte fuori dal perimetro (computate solo sulla soletta): pos. " +
                  std::to_string(attraverso + 1) +
                  "\n- cordoli in parte fuori dal perimetro (computati solo sulla soletta): pos. " +
                  std::to_string(std::min(basso, ala) + 1) + ", " + std::to_string(std::max(basso, ala) + 1) +
                  "\n- cordoli il cui lato non \xC3\xA8 pi\xC3\xB9 sul perimetro (non disegnati n\xC3\xA9 computati): pos. " +
                  std::to_string(latoPerso + 1) +
                  "\n- armature a taglio fuori dal perimetro (non disegnate n\xC3\xA9 computate): pos. " +
                  std::to_string(pioli + 1) + "\n- quote che misurano punti non pi\xC3\xB9 sul perimetro: n. " + quote +
                  "\n- pilastri fuori dal perimetro: 4, 5\n- travi fuori dal perimetro: n. 1");
    EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");

    // Nothing off the slab is charged: the lost curb's stirrups and the studs beyond the new
    // side are in no schedule, and every node's residual is a fresh computation's.
    for (const RigaStaffe& r : RigheStaffe(M)) EXPECT_NE(r.Zona, latoPerso);
    for (const RigaCorrenti& r : RigheCorrenti(M)) EXPECT_NE(r.Zona, latoPerso);
    for (const RigaPioli& r : RighePioli(M)) EXPECT_NE(r.Zona, pioli);
    EXPECT_EQ(RigheStaffe(M).size(), 5u);
    Modello fresco = M;
    DetraiArmatureNodi(-1, fresco);
    for (int i = 0; i < M.Analisi.NumNodi; ++i) {
        const Nodo &a = M.Analisi.Nodi[static_cast<size_t>(i)], &b = fresco.Analisi.Nodi[static_cast<size_t>(i)];
        ASSERT_TRUE(a.ResSup1 == b.ResSup1 && a.ResSup2 == b.ResSup2 && a.ResInf1 == b.ResInf1 &&
                    a.ResInf2 == b.ResInf2 && a.ResTaglio == b.ResTaglio)
            << "node " << i;
    }

    // The report and the sheet: the zones off the slab are in neither, wherever they are stored.
    {
        Modello altrove = M;
        for (int z : {latoPerso, pioli}) Trasla(altrove, z, 5000);
        EXPECT_EQ(PrimaDifferenza(DocumentoComputo(M), DocumentoComputo(altrove)), "");
        EXPECT_EQ(PrimaDifferenza(TavolaDxf(M, dir / "qui.dxf"), TavolaDxf(altrove, dir / "altrove.dxf")), "");
    }

    // Every face zone still on the slab is what the same zone drawn anew on the changed slab is:
    // its outline, and its bars' length. Every curb is as it was stored.
    int confrontate = 0;
    for (int i = 0; i <= M.Zone.UltimaZona; ++i) {
        if (i == latoPerso || i == pioli) continue;
        SCOPED_TRACE(i);
        const Zona& z = M.Zone.Zone[static_cast<size_t>(i)];
        if (z.Tipo == 2) {
            const Zona& c = zonePrima.Zone[static_cast<size_t>(i)];
            EXPECT_TRUE(StessoContorno(M.Zone.VerticiZone[i], z.UltVertice + 1, zonePrima.VerticiZone[i], c.UltVertice + 1));
            EXPECT_EQ(z.LatoCordolo, c.LatoCordolo);
            EXPECT_EQ(z.Passo2, c.Passo2);
            ++confrontate;
            continue;
        }
        Modello nuovo = M;
        nuovo.Zone = ZoneArmatura{};
        NuovaZona(nuovo, z.Tipo, z.Direzione, z.XMin, z.YMin, z.XMax, z.YMax, z.Diametro, z.Passo, z.Passo2);
        CalcolaArmature(nuovo);
        ASSERT_EQ(nuovo.Zone.UltimaZona, 0);
        const Zona& n = nuovo.Zone.Zone[0];
        EXPECT_TRUE(StessoContorno(M.Zone.VerticiZone[i], z.UltVertice + 1, nuovo.Zone.VerticiZone[0], n.UltVertice + 1));
        EXPECT_FLOAT_EQ(z.LungTotale, n.LungTotale);
        ++confrontate;
    }
    EXPECT_EQ(confrontate, 7);  // five curbs and two face zones
    // The bottom curb's strip is charged up to the new right side.
    int contato = 0;
    for (const RigaCorrenti& r : RigheCorrenti(M)) {
        if (r.Zona != basso) continue;
        ++contato;
        EXPECT_FLOAT_EQ(r.Lunghezza, 994);
    }
    EXPECT_EQ(contato, 1);

    // One undo gives back the project as it was.
    AnnullaOperazione();
    EXPECT_EQ(dump::StampaModello(M), prima);
}

// Without anything left outside, nothing is said; the message lists each kind on its line, and
// at a load says when the next save will ask.
TEST(ControlliPerimetro, Messaggio) {
    EXPECT_EQ(MsgControlliPerimetro({}), "");
    EXPECT_EQ(MsgControlliCaricamento({}, "/p/S.QV0"), "");
    ControlliPerimetro c;
    c.Cordoli = {2, 4};
    c.Pilastri = {7};
    EXPECT_EQ(MsgControlliPerimetro(c), "Dopo la modifica del perimetro controllare:\n"
                                        "- cordoli in parte fuori dal perimetro (computati solo sulla soletta): "
                                        "pos. 3, 5\n"
                                        "- pilastri fuori dal perimetro: 7");
    c.Setti = {0};
    c.Travi = {1, 2};
    EXPECT_EQ(MsgControlliPerimetro(c), "Dopo la modifica del perimetro controllare:\n"
                                        "- cordoli in parte fuori dal perimetro (computati solo sulla soletta): "
                                        "pos. 3, 5\n"
                                        "- pilastri fuori dal perimetro: 7\n"
                                        "- setti fuori dal perimetro: n. 1\n"
                                        "- travi fuori dal perimetro: n. 2, 3");
    ControlliPerimetro l;
    l.IntegrativeFuori = {0};
    l.QuoteTralasciate = {3};
    const std::string armature =
        "Il file delle armature\n/p/S.QV0\nnon corrisponde in tutto alla soletta. Controllare:\n"
        "- armature integrative fuori dalla soletta (non disegnate n\xC3\xA9 computate): pos. 1\n"
        "- quote oltre l'area di lavoro, tralasciate: n. 4\n"
        "Il file sar\xC3\xA0 sostituito al prossimo salvataggio solo dopo conferma.";
    EXPECT_EQ(MsgControlliCaricamento(l, "/p/S.QV0"), armature);
    // Columns the archive gives no shape come first, with or without the file's lines.
    const std::string sagoma = "Pilastri senza sezione nell'archivio ARCHIMPA.AI0, disegnati come quadrati 30 x 30: 5, 8";
    l.PilastriSenzaSagoma = {5, 8};
    EXPECT_EQ(MsgControlliCaricamento(l, "/p/S.QV0"), sagoma + "\n" + armature);
    ControlliPerimetro solo;
    solo.PilastriSenzaSagoma = {5, 8};
    EXPECT_FALSE(solo.Vuoto());
    EXPECT_EQ(MsgControlliCaricamento(solo, "/p/S.QV0"), sagoma);
}

// Walls and beams wholly on the old outline and not on the new one, whatever stretch of them now
// lies outside, one 2 mm off the old side as analyses write them counting as on it; those along a
// side that stays, or already outside before, are not named.
TEST(ControlliPerimetro, SettiETraviFuori) {
    Modello m;
    const std::vector<Punto> prima = {{0, 0}, {0, 500}, {1000, 500}, {1000, 0}, {0, 0}};
    // A U cut into the top: x 400..600 from y 200 up.
    const std::vector<Punto> dopo = {{0, 0}, {0, 500}, {400, 500}, {400, 200}, {600, 200}, {600, 500},
                                     {1000, 500}, {1000, 0}};
    m.Soletta.Setti = {{0, 0, 0, 500, 1},      // along a side that stays
                       {450, 50, 450, 450, 1},  // into the cut
                       {300, 300, 700, 300, 1},  // across the cut, both ends on the slab
                       {400, 200, 600, 200, 1},  // along the new side
                       {450, 500.2f, 550, 500.2f, 1}};  // 2 mm off the old top side, in the cut
    m.Soletta.NumSetti = 5;
    m.Soletta.Travi = {{1200, 0, 1300, 0, 1},  // outside before already
                       {500, 300, 500, 450, 1}};  // wholly in the cut
    m.Soletta.NumTravi = 2;
    ControlliPerimetro c;
    ElementiFuori(m, prima, dopo, c);
    EXPECT_EQ(c.Setti, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(c.Travi, (std::vector<int>{1}));
}

namespace {

// The outline editor opened on the open slab, `modifica` done in it and the outline assigned: the
// messages the assignment showed.
std::vector<std::string> NelEditor(PiattaformaProva& p, const std::function<void(DialogoPolig&)>& modifica) {
    DialogoPolig d;
    d.Chiudi = [] {};
    d.Apri();
    modifica(d);
    p.Msg.Visti.clear();
    d.Command1_Click(3);
    std::vector<std::string> testi;
    for (const auto& v : p.Msg.Visti) testi.push_back(v.Testo);
    return testi;
}

// The outline editor moving the given vertices of the open slab's outline and assigning it.
std::vector<std::string> CambiaPerimetro(PiattaformaProva& p, const std::vector<std::pair<int, Punto>>& vertici) {
    return NelEditor(p, [&](DialogoPolig& d) {
        for (const auto& [v, q] : vertici) {
            d.List1_Click(v);
            d.Controlli.Testi = {FormatNum(q.X, 1), FormatNum(q.Y, 1)};
            d.Command1_Click(2);
        }
    });
}

// The sample slab `a` with a curb along each of the given sides, saved and opened again.
void CampioneConCordoli(const std::string& a, std::initializer_list<int> lati) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    for (int lato : lati) NuovoCordolo(M, lato);
    CalcolaArmature(M);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(a), M));
    ASSERT_EQ(CaricaProgetto(a), 0);
}

// What an engineer reads of the open project: the model, the report and the sheet.
struct Figure {
    std::string Dump, Computo, Tavola;
};
Figure Leggi(const std::string& file) {
    return {dump::StampaModello(M), DocumentoComputo(M), TavolaDxf(M, file)};
}
void Uguali(const Figure& a, const Figure& b) {
    EXPECT_EQ(PrimaDifferenza(a.Dump, b.Dump), "");
    EXPECT_EQ(PrimaDifferenza(a.Computo, b.Computo), "");
    EXPECT_EQ(PrimaDifferenza(a.Tavola, b.Tavola), "");
}

}  // namespace

// A curb on the top side of the sample's L (0,900 - 900,900) and one on its bottom side. The
// top side moved down to y = 850 leaves the top curb off the slab; then (a) drawn back, it is
// the project as it was; (b) after undo, an unrelated change (the right side from x = 1200 to
// 1100) leaves the curb off the slab still; (c) the same final outline made in one change from
// the start gives the same model, report and sheet as (b). Each step's message names the curb
// exactly when that step leaves it off the slab.
TEST_F(EseguiProva, OrdineDelleModificheDelPerimetro) {
    ASSERT_NO_FATAL_FAILURE(CampioneConCordoli(a, {1, 5}));
    const int sopra = Cerca(M, 2, 450, 880);
    ASSERT_GE(sopra, 0);
    const std::string perso = "- cordoli il cui lato non \xC3\xA8 pi\xC3\xB9 sul perimetro (non disegnati n\xC3\xA9 computati): pos. " +
                              std::to_string(sopra + 1);
    auto nomina = [&](const std::vector<std::string>& msg) {
        return msg.size() == 1 && msg[0].find(perso) != std::string::npos;
    };
    auto staffe = [&] {
        std::vector<int> z;
        for (const RigaStaffe& r : RigheStaffe(M)) z.push_back(r.Zona);
        return z;
    };
    const Figure inizio = Leggi(dir / "inizio.dxf");
    ASSERT_EQ(staffe().size(), 2u);

    const std::vector<std::pair<int, Punto>> giu = {{1, {0, 850}}, {2, {900, 850}}};
    const std::vector<std::pair<int, Punto>> su = {{1, {0, 900}}, {2, {900, 900}}};
    const std::vector<std::pair<int, Punto>> destra = {{4, {1100, 600}}, {5, {1100, 0}}};

    EXPECT_TRUE(nomina(CambiaPerimetro(p, giu)));
    EXPECT_EQ(staffe().size(), 1u) << "the top curb is charged no more";
    const Figure abbassato = Leggi(dir / "abbassato.dxf");

    // (a) The side drawn back: the curb is on it again, drawn and charged, and not named.
    for (const std::string& t : CambiaPerimetro(p, su)) EXPECT_EQ(t.find("cordoli"), std::string::npos) << t;
    EXPECT_EQ(staffe().size(), 2u);
    SCOPED_TRACE("rialzato");
    Uguali(Leggi(dir / "rialzato.dxf"), inizio);

    // Undo gives back the lowered side exactly.
    AnnullaOperazione();
    SCOPED_TRACE("annullato");
    Uguali(Leggi(dir / "annullato.dxf"), abbassato);

    // (b) An unrelated change: the curb stays off the slab, and is named.
    EXPECT_TRUE(nomina(CambiaPerimetro(p, destra)));
    EXPECT_EQ(staffe().size(), 1u);
    const Figure dueVolte = Leggi(dir / "b.dxf");

    // (c) The same outline in one change from the start.
    ASSERT_EQ(CaricaProgetto(a), 0);
    SCOPED_TRACE("ricaricato");
    Uguali(Leggi(dir / "ricaricato.dxf"), inizio);
    std::vector<std::pair<int, Punto>> insieme = giu;
    insieme.insert(insieme.end(), destra.begin(), destra.end());
    EXPECT_TRUE(nomina(CambiaPerimetro(p, insieme)));
    SCOPED_TRACE("c");
    Uguali(Leggi(dir / "c.dxf"), dueVolte);
}

namespace {

// The curb of the open project whose strip holds (x, y), -1 when none does.
int CordoloIn(float x, float y) {
    for (int i = 0; i <= M.Zone.UltimaZona; ++i) {
        if (M.Zone.Zone[static_cast<size_t>(i)].Tipo != 2) continue;
        const std::vector<Punto>& v = M.Zone.VerticiZone[static_cast<size_t>(i)];
        float x0 = v[0].X, x1 = x0, y0 = v[0].Y, y1 = y0;
        for (const Punto& q : v) x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
        if (x0 <= x && x <= x1 && y0 <= y && y <= y1) return i;
    }
    return -1;
}

// The length charged for curb z of the open project, -1 when it has no row.
float LunghezzaCordolo(int z) {
    for (const RigaCorrenti& r : RigheCorrenti(M))
        if (r.Zona == z) return r.Lunghezza;
    return -1;
}

// The stud circles of the punching view on the screen, plan cm.
std::vector<Punto> PioliSulloSchermo(PiattaformaProva& p) {
    std::vector<Punto> v;
    SettaLimiti(M, Vista);
    Vista.PiantaCorrente = 4;
    p.SinkVideo.Entita_.clear();
    RidisegnaVideo(M, p.SinkVideo);
    for (const Entita& e : p.SinkVideo.Entita_)
        if (e.Tipo == "Cerchio" && e.Num[3] == 6)
            v.push_back({static_cast<float>(e.Num[0]), static_cast<float>(e.Num[1])});
    return v;
}

// The flat slab of 12 x 12 m, 2 x 2 bays of 500 cm, every column with its punching studs, opened
// as the project; its slab file into `soletta`.
void ApriSolettaPiana(const CartellaTemp& dir, std::string& soletta) {
    SolettaPiana s;
    s.CampateX = s.CampateY = 2;
    s.Fascia = 100;
    soletta = ScriviSolettaPiana(dir, "P", s);
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    ASSERT_EQ(M.Soletta.NumVertContorno, 4);
    ASSERT_EQ(M.Soletta.Contorno[2].X, 1200);
    ASSERT_EQ(M.Soletta.Contorno[3].X, 1200);
}

}  // namespace

// Slab 8 of tests/data/computo: curbs of 500 cm stored on sides of 600 and 1000 cm. An outline
// change that leaves their sides where they are keeps them as stored; moving the bottom side up
// (its curb off the slab) and back gives the project as loaded, every figure of it.
TEST_F(EseguiProva, IlCordoloTieneLaSuaEstensione) {
    fs::create_directories(dir / "C");
    for (const char* f : {"SOL8.QVR", "SOL8.DAT", "SOL8.QV0", "ARCHIMPA.AI0"})
        fs::copy_file(fs::path(VILMOR_DATI_PROVA) / "computo" / f, dir / (std::string("C/") + f));
    p.Msg.Risposte.push_back(RispostaMsg::Si);  // the reinforcement file is kept
    ASSERT_EQ(CaricaProgetto(dir / "C/SOL8.QVR"), 0);
    const int basso = CordoloIn(250, 10), sinistro = CordoloIn(10, 300);
    ASSERT_GE(basso, 0);
    ASSERT_GE(sinistro, 0);
    ASSERT_FLOAT_EQ(LunghezzaCordolo(basso), 500);
    ASSERT_FLOAT_EQ(LunghezzaCordolo(sinistro), 500);
    const Figure inizio = Leggi(dir / "inizio.dxf");

    CambiaPerimetro(p, {{2, {900, 600}}, {3, {900, 0}}});
    EXPECT_FLOAT_EQ(LunghezzaCordolo(basso), 500);
    EXPECT_FLOAT_EQ(LunghezzaCordolo(sinistro), 500);

    AnnullaOperazione();
    CambiaPerimetro(p, {{0, {0, 50}}, {3, {1000, 50}}});
    EXPECT_FLOAT_EQ(LunghezzaCordolo(basso), -1) << "off the slab";
    EXPECT_FLOAT_EQ(LunghezzaCordolo(sinistro), 500);
    CambiaPerimetro(p, {{0, {0, 0}}, {3, {1000, 0}}});
    Uguali(Leggi(dir / "indietro.dxf"), inizio);
}

// A curb along the top side of the sample's L (888 cm of strip), the top wing then cut back from
// x = 900 to x = 720: its strip stays as stored, and its bars and stirrups are charged on the
// 714 cm of it that lie on the slab, which the message names.
TEST_F(EseguiProva, StaffeSullaParteDellaStrisciaSullaSoletta) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovoCordolo(M, 1);
    ASSERT_FLOAT_EQ(LunghezzaCordolo(0), 888);
    const std::vector<Punto> striscia = M.Zone.VerticiZone[0];
    const std::vector<std::string> msg = CambiaPerimetro(p, {{2, {720, 900}}, {3, {720, 600}}});
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_NE(msg[0].find("\n- cordoli in parte fuori dal perimetro (computati solo sulla soletta): pos. 1\n"),
              std::string::npos)
        << msg[0];
    EXPECT_TRUE(StessoContorno(M.Zone.VerticiZone[0], 5, striscia, 5));
    EXPECT_FLOAT_EQ(LunghezzaCordolo(0), 714);
    const std::vector<RigaStaffe> staffe = RigheStaffe(M);
    ASSERT_EQ(staffe.size(), 1u);
    EXPECT_EQ(staffe[0].Numero, 35);
}

// A curb along the bottom side, then the right side moved in and the bottom side moved up (the
// curb off the slab), in either order: the same outline gives the same project, and the same
// reinforcement file.
TEST_F(EseguiProva, CordoloPersoInQualunqueOrdine) {
    ASSERT_NO_FATAL_FAILURE(CampioneConCordoli(a, {5, 0}));
    const int basso = CordoloIn(500, 10);
    ASSERT_GE(basso, 0);

    CambiaPerimetro(p, {{4, {1100, 600}}, {5, {1100, 0}}});
    EXPECT_FLOAT_EQ(LunghezzaCordolo(basso), 1094);
    CambiaPerimetro(p, {{0, {0, 50}}, {5, {1100, 50}}});
    EXPECT_FLOAT_EQ(LunghezzaCordolo(basso), -1);
    const Figure destraPoiSu = Leggi(dir / "destra.dxf");
    const std::string file = TestoArmature(M);

    ASSERT_EQ(CaricaProgetto(a), 0);
    CambiaPerimetro(p, {{0, {0, 50}}, {5, {1200, 50}}});
    CambiaPerimetro(p, {{4, {1100, 600}}, {5, {1100, 50}}});
    Uguali(Leggi(dir / "su.dxf"), destraPoiSu);
    EXPECT_EQ(PrimaDifferenza(TestoArmature(M), file), "");
}

// A curb whose file says it is 2,400 cm wide on its 30 cm strip, then an outline change that
// leaves its side where it is: it is charged and drawn on its strip as the 30 cm curb is, and
// its record stays as the file gave it.
TEST_F(EseguiProva, LarghezzaDelFileDopoIlPerimetro) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovoCordolo(M, 0);
    NuovoCordolo(M, 5);
    CalcolaArmature(M);
    const Modello trenta = M;
    auto cambiato = [&](float larghezza) {
        Modello m = trenta;
        m.Zone.Zone[0].Passo2 = larghezza;
        EXPECT_TRUE(ScriviArmature(NomeFileArmature(a), m));
        EXPECT_EQ(CaricaProgetto(a), 0);
        for (const std::string& t : CambiaPerimetro(p, {{4, {1100, 600}}, {5, {1100, 0}}}))
            EXPECT_EQ(t.find("larghezza"), std::string::npos) << t;
        EXPECT_EQ(M.Zone.Zone[0].Passo2, larghezza);
        return Leggi(dir / "tavola.dxf");
    };
    const Figure stretto = cambiato(30), largo = cambiato(2400);
    // The model differs in that one value: the nodes' residuals are the same.
    auto senzaLarghezza = [](std::string d) {
        const size_t i = d.find("Zone(0).Passo, Passo2");
        return d.erase(i, d.find('\n', i) - i);
    };
    EXPECT_EQ(PrimaDifferenza(senzaLarghezza(largo.Dump), senzaLarghezza(stretto.Dump)), "");
    EXPECT_EQ(PrimaDifferenza(largo.Computo, stretto.Computo), "");
    EXPECT_EQ(PrimaDifferenza(largo.Tavola, stretto.Tavola), "");
}

namespace {

// The outline editor inserting a vertex after vertex v of the open slab's outline (in the middle
// of the side that follows it) and assigning the outline.
std::vector<std::string> InserisciVertice(PiattaformaProva& p, int v) {
    return NelEditor(p, [&](DialogoPolig& d) {
        d.List1_Click(v);
        p.Msg.Risposte.push_back(RispostaMsg::Si);
        d.Command1_Click(1);
    });
}

}  // namespace

// A vertex inserted in the middle of the bottom side, the slab unchanged: the curb along it is
// charged as before, nothing is said, and a curb made along either half of the side is the curb
// of the whole side (the same model, report and sheet); a curb asked for on the other half is
// the one already there.
TEST_F(EseguiProva, VerticeSulLatoDelCordolo) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovoCordolo(M, 5);
    NuovoCordolo(M, 1);
    CalcolaArmature(M);
    const std::string computo = DocumentoComputo(M);
    EXPECT_TRUE(InserisciVertice(p, 5).empty());
    ASSERT_EQ(M.Soletta.NumVertContorno, 7);
    ASSERT_EQ(M.Soletta.Contorno[6].X, 600);
    ASSERT_EQ(M.Soletta.Contorno[6].Y, 0);
    EXPECT_EQ(PrimaDifferenza(DocumentoComputo(M), computo), "");
    const Figure inserito = Leggi(dir / "inserito.dxf");
    for (int meta : {5, 6}) {
        SCOPED_TRACE(meta);
        ASSERT_EQ(CaricaProgetto(a), 0);
        InserisciVertice(p, 5);
        NuovoCordolo(M, meta);
        NuovoCordolo(M, 1);
        DetraiArmatureNodi(-1, M);
        CalcolaArmature(M);
        Uguali(Leggi(dir / "meta.dxf"), inserito);
        Zona altra;
        altra.Tipo = 2, altra.PoligonoCordolo = -1, altra.LatoCordolo = 11 - meta;
        EXPECT_EQ(CercaCordolo(M, altra), 0);
    }
}

// A face zone across x = 1000 and a curb along the bottom side, then the right wing cut back to
// x = 1000: the nodes beyond the new side, still inside the zone's quadrilateral or the curb's,
// take nothing from them; those on the slab, the new side's own among them, still do.
TEST_F(EseguiProva, NodiOltreIlPerimetro) {
    ASSERT_EQ(CaricaProgetto(a), 0);
    NuovaZona(M, 0, 1, 950, 100, 1150, 300, 14, 15);
    NuovoCordolo(M, 5);
    CambiaPerimetro(p, {{4, {1000, 600}}, {5, {1000, 0}}});
    Modello senza = M;
    senza.Zone = ZoneArmatura{};
    DetraiArmatureNodi(-1, senza);
    int oltre = 0, sulla = 0;
    for (int i = 0; i < M.Analisi.NumNodi; ++i) {
        const Nodo &q = M.Analisi.Nodi[static_cast<size_t>(i)], &s = senza.Analisi.Nodi[static_cast<size_t>(i)];
        if (!NodoInZona(M, 0, q.X, q.Y) && !NodoInZona(M, 1, q.X, q.Y)) continue;
        const bool nulla = q.ResSup1 == s.ResSup1 && q.ResSup2 == s.ResSup2 && q.ResInf1 == s.ResInf1 &&
                           q.ResInf2 == s.ResInf2 && q.ResTaglio == s.ResTaglio;
        const bool fuori = q.X > 1000;
        (fuori ? oltre : sulla) += 1;
        EXPECT_EQ(nulla, fuori) << "node " << i;
    }
    EXPECT_EQ(oltre, 5);
    EXPECT_GT(sulla, 12);
}

// A flat slab of 12 x 12 m, 2 x 2 bays of 500 cm, every column with its punching studs: the right
// side moved from 1200 to 960 leaves columns 3, 6 and 9 outside. The message says their studs are
// left out; the report charges none of them and the sheet draws none, each stud charged a stud
// drawn; undo brings them back; the load of the cut slab says and charges the same.
TEST_F(EseguiProva, PunzonamentiFuoriDalPerimetro) {
    std::string soletta;
    ASSERT_NO_FATAL_FAILURE(ApriSolettaPiana(dir, soletta));
    // The columns charged: a column whose rails the edge cuts short has a row for each length.
    auto numeri = [] {
        std::vector<int> n;
        for (const RigaPunz& r : RighePunz(M))
            if (n.empty() || n.back() != r.Numero) n.push_back(r.Numero);
        return n;
    };
    // The studs charged, and those drawn on the sheet.
    auto pioli = [&](const std::string& nome) {
        int computati = 0;
        for (const RigaPunz& r : RighePunz(M)) computati += r.Listelli * r.PioliListello;
        TavolaDxf(M, dir / nome);
        const auto e = LeggiEntitaDxf(dir / nome);
        EXPECT_EQ(std::count_if(e.begin(), e.end(),
                                [](const EntitaLetta& x) { return x.Tipo == "CIRCLE" && x.Layer == "ARM_TAGLIO"; }),
                  computati);
        return computati;
    };
    const std::vector<int> tutti = numeri();
    ASSERT_EQ(tutti, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const int prima = pioli("prima.dxf");

    const std::vector<std::string> msg = CambiaPerimetro(p, {{2, {960, 1200}}, {3, {960, 0}}});
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_NE(msg[0].find("\n- pilastri fuori dal perimetro: 3, 6, 9\n- armature a punzonamento fuori dal perimetro "
                          "(non disegnate n\xC3\xA9 computate): P3, P6, P9"),
              std::string::npos)
        << msg[0];
    EXPECT_EQ(numeri(), (std::vector<int>{1, 2, 4, 5, 7, 8}));
    EXPECT_LT(pioli("dopo.dxf"), prima);

    AnnullaOperazione();
    EXPECT_EQ(numeri(), tutti);
    EXPECT_EQ(pioli("annullato.dxf"), prima);

    // Cut again, saved and opened: the load names them alike, and the report leaves them out.
    CambiaPerimetro(p, {{2, {960, 1200}}, {3, {960, 0}}});
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
    p.Msg.Visti.clear();
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    ASSERT_FALSE(p.Msg.Visti.empty());
    EXPECT_NE(p.Msg.Visti[0].Testo.find("\n- pilastri fuori dalla soletta: 3, 6, 9\n- armature a punzonamento fuori "
                                        "dalla soletta (non disegnate n\xC3\xA9 computate): P3, P6, P9"),
              std::string::npos)
        << p.Msg.Visti[0].Testo;
    EXPECT_EQ(numeri(), (std::vector<int>{1, 2, 4, 5, 7, 8}));
}

// The same slab with its right side moved from 1200 to 640, 40 cm from the middle columns (2, 5,
// 8): their control perimeters are cut by the new edge, and their rails are laid over the part
// left on the slab (here none reaches past the edge, where their whole rings reached 718), as
// the cut slab saved and opened again lays them; undo lays the whole rings again.
TEST_F(EseguiProva, TrattiDelPunzonamentoDopoIlPerimetro) {
    std::string soletta;
    ASSERT_NO_FATAL_FAILURE(ApriSolettaPiana(dir, soletta));
    auto pioli = [&] { return PioliSulloSchermo(p); };
    const size_t prima = pioli().size();
    const std::vector<std::pair<int, Punto>> taglio = {{2, {640, 1200}}, {3, {640, 0}}};

    CambiaPerimetro(p, taglio);
    const std::vector<Punto> dopo = pioli();
    for (const Punto& q : dopo) EXPECT_LE(q.X, 640) << q.X << ", " << q.Y;
    AnnullaOperazione();
    EXPECT_EQ(pioli().size(), prima);

    CambiaPerimetro(p, taglio);
    const std::string computo = DocumentoComputo(M);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    EXPECT_EQ(pioli().size(), dopo.size());
    EXPECT_EQ(PrimaDifferenza(DocumentoComputo(M), computo), "");
}

// Each outline change names only what it leaves outside itself, on the flat slab with a face zone
// across x = 1000 and column 3's record checked but without studs: the right side cut to 1000
// names columns 3, 6 and 9, the studs of 6 and 9 alone and the zone; the top side cut to 1150
// then leaves nothing more outside and names only the column whose studs it cut below the area
// asked (8; not 7, whose bars laid still give it, nor 9, off the slab); the right side cut to 500
// names columns 2, 5 and 8 and their studs, not again those already outside.
TEST_F(EseguiProva, OgniModificaNominaSoloCioCheLasciaFuori) {
    std::string soletta;
    ASSERT_NO_FATAL_FAILURE(ApriSolettaPiana(dir, soletta));
    // Without dimensions, which an outline change names on their own rule.
    M.SezQuote = SezioniQuote{};
    NuovaZona(M, 0, 1, 950, 200, 1050, 400, 14, 15);
    CalcolaArmature(M);
    const int zona = Cerca(M, 0, 1000, 300);
    ASSERT_GE(zona, 0);
    bool senzaPioli = false;
    for (Punzonamento& r : M.Analisi.Punzonamenti)
        if (r.IndicePilastro >= 0 && M.Soletta.Pilastri[static_cast<size_t>(r.IndicePilastro)].Numero == 3)
            r.StatoPunz = 1, senzaPioli = true;
    ASSERT_TRUE(senzaPioli);

    const std::string pos = "pos. " + std::to_string(zona + 1);
    const struct {
        std::vector<std::pair<int, Punto>> Vertici;
        std::string Messaggio;
    } casi[] = {
        {{{2, {1000, 1200}}, {3, {1000, 0}}},
         "Dopo la modifica del perimetro controllare:\n- zone ridisegnate sul nuovo perimetro: " + pos +
             "\n- armature integrative in parte fuori dal perimetro (computate solo sulla soletta): " + pos +
             "\n- pilastri fuori dal perimetro: 3, 6, 9"
             "\n- armature a punzonamento fuori dal perimetro (non disegnate n\xC3\xA9 computate): P6, P9"},
        {{{1, {0, 1150}}, {2, {1000, 1150}}},
         "Dopo la modifica del perimetro controllare:\n"
         "- armature a punzonamento non posate per intero sulla soletta: P8 (richiesti 54.20 cmq, posati 49.76 cmq)"},
        {{{2, {500, 1150}}, {3, {500, 0}}},
         "Dopo la modifica del perimetro controllare:\n"
         "- armature integrative fuori dal perimetro (non disegnate n\xC3\xA9 computate): " + pos +
             "\n- pilastri fuori dal perimetro: 2, 5, 8"
             "\n- armature a punzonamento fuori dal perimetro (non disegnate n\xC3\xA9 computate): P2, P5, P8"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Vertici[1].second.X);
        const std::vector<std::string> msg = CambiaPerimetro(p, c.Vertici);
        if (c.Messaggio.empty()) {
            EXPECT_TRUE(msg.empty()) << (msg.empty() ? "" : msg[0]);
        } else {
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_EQ(msg[0], c.Messaggio);
        }
    }
}

namespace {

// The open flat slab of 2 x 2 bays of 500 cm, 40 x 40 columns, its edges `fascia` from the
// outer columns' centres, each stud asked `areaPerPiolo` cm2.
void ApriSolettaFascia(const CartellaTemp& dir, float fascia, std::string& soletta, double areaPerPiolo = 0.75) {
    SolettaPiana s;
    s.CampateX = s.CampateY = 2;
    s.LatoPilastro = 40;
    s.Fascia = fascia;
    s.AreaPerPiolo = areaPerPiolo;
    soletta = ScriviSolettaPiana(dir, "F" + std::to_string(static_cast<int>(fascia)), s);
    ASSERT_EQ(CaricaProgetto(soletta), 0);
}

// The punching records' column numbers whose studs the slab does not take in full.
std::vector<int> NumeriCarenti() {
    std::vector<int> v;
    for (const PunzonamentoCarente& c : PunzonamentiCarenti(M)) v.push_back(std::stoi(c.Nome.substr(1)));
    return v;
}

// What a column's record asks, as the message and the sheet write it.
std::string Richiesti(int numero) {
    for (const Punzonamento& r : M.Analisi.Punzonamenti)
        if (r.IndicePilastro >= 0 && M.Soletta.Pilastri[static_cast<size_t>(r.IndicePilastro)].Numero == numero)
            return FormatNum(r.AreaTotPioli, 2);
    return "?";
}

int PioliComputati() {
    int n = 0;
    for (const RigaPunz& r : RighePunz(M)) n += r.Listelli * r.PioliListello;
    return n;
}

}  // namespace

// The edges flush with the corner columns' faces: each corner's control perimeter keeps one
// stretch on the slab, too short for a rail. The four corners are named with what they ask and
// nothing laid, after the load, in the report and on the sheet; the edge and inner columns keep
// their rails whole and are not named.
TEST_F(EseguiProva, PilastriDAngoloSenzaListelliNominati) {
    std::string soletta;
    ASSERT_NO_FATAL_FAILURE(ApriSolettaFascia(dir, 20, soletta));
    const std::string atteso = "Armature a punzonamento non posate per intero sulla soletta: P1 (richiesti " +
                               Richiesti(1) + " cmq, posati 0.00 cmq), P3 (richiesti " + Richiesti(3) +
                               " cmq, posati 0.00 cmq), P7 (richiesti " + Richiesti(7) +
                               " cmq, posati 0.00 cmq), P9 (richiesti " + Richiesti(9) + " cmq, posati 0.00 cmq)";
    int detti = 0;
    for (const auto& v : p.Msg.Visti) detti += v.Testo == atteso;
    EXPECT_EQ(detti, 1);
    EXPECT_EQ(NumeriCarenti(), (std::vector<int>{1, 3, 7, 9}));

    std::vector<int> numeri;
    for (const RigaPunz& r : RighePunz(M)) {
        numeri.push_back(r.Numero);
        const Punzonamento& k = M.Analisi.Punzonamenti[static_cast<size_t>(r.Record)];
        EXPECT_EQ(r.PioliListello, k.PioliListello) << r.Numero;
    }
    numeri.erase(std::unique(numeri.begin(), numeri.end()), numeri.end());
    EXPECT_EQ(numeri, (std::vector<int>{2, 4, 5, 6, 8}));

    const std::string computo = DocumentoComputo(M);
    std::vector<std::string> righe = {"\\par Armature a punzonamento non posate per intero:\\par "};
    for (int c : {1, 3, 7, 9})
        righe.push_back("\\intbl P" + std::to_string(c) + "\\cell " + Richiesti(c) + "\\cell 0.00\\cell\\row ");
    righe.push_back("Peso totale dei ferri");
    size_t da = 0;
    for (const std::string& r : righe) {
        const size_t i = computo.find(r, da);
        ASSERT_NE(i, std::string::npos) << r;
        da = i + r.size();
    }

    TavolaDxf(M, dir / "angoli.dxf");
    std::vector<std::string> segni;
    for (const EntitaLetta& e : LeggiEntitaDxf(dir / "angoli.dxf"))
        if (e.Tipo == "TEXT" && e.Testo.find("Arm. punz. posata") != std::string::npos) {
            EXPECT_EQ(e.Layer, "ARM_INTEGR2");
            segni.push_back(e.Testo);
        }
    std::sort(segni.begin(), segni.end());
    std::vector<std::string> attesi;
    for (int c : {1, 3, 7, 9}) attesi.push_back("P" + std::to_string(c) + " Arm. punz. posata 0.00/" + Richiesti(c) + " cmq");
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(segni, attesi);
}

// Edges 75 cm from the outer columns' centres: the rails of the edge and corner columns would
// run past them. Every stud drawn and charged stands on the slab, and the columns cut short are
// named; the same after an outline change that cuts the middle columns' rails and leaves the
// right-hand ones off the slab (named as such, not twice).
TEST_F(EseguiProva, PioliSoloDentroIlPerimetro) {
    std::string soletta;
    ASSERT_NO_FATAL_FAILURE(ApriSolettaFascia(dir, 75, soletta, 1.12));
    auto sullaSoletta = [&](float xMax, const std::string& nome) {
        SCOPED_TRACE(nome);
        const std::vector<Punto> pioli = PioliSulloSchermo(p);
        ASSERT_FALSE(pioli.empty());
        for (const Punto& q : pioli) {
            EXPECT_TRUE(q.X >= -0.1f && q.X <= xMax + 0.1f && q.Y >= -0.1f && q.Y <= 1150.1f) << q.X << ", " << q.Y;
        }
        EXPECT_EQ(static_cast<int>(pioli.size()), PioliComputati());
        TavolaDxf(M, dir / (nome + ".dxf"));
        const auto e = LeggiEntitaDxf(dir / (nome + ".dxf"));
        EXPECT_EQ(std::count_if(e.begin(), e.end(),
                                [](const EntitaLetta& x) { return x.Tipo == "CIRCLE" && x.Layer == "ARM_TAGLIO"; }),
                  PioliComputati());
    };
    sullaSoletta(1150, "caricata");
    EXPECT_EQ(NumeriCarenti(), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));

    const std::vector<std::string> msg = CambiaPerimetro(p, {{2, {675, 1150}}, {3, {675, 0}}});
    sullaSoletta(675, "tagliata");
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_NE(msg[0].find("\n- armature a punzonamento fuori dal perimetro (non disegnate n\xC3\xA9 computate): P3, "
                          "P6, P9"),
              std::string::npos)
        << msg[0];
    // The change names the columns it cut; those short since the load were named then.
    const size_t riga = msg[0].find("\n- armature a punzonamento non posate per intero sulla soletta: P2 (richiesti ");
    ASSERT_NE(riga, std::string::npos) << msg[0];
    const std::string carenti = msg[0].substr(riga, msg[0].find('\n', riga + 1) - riga);
    for (const char* c : {"P5 (", "P8 ("}) EXPECT_NE(carenti.find(c), std::string::npos) << c;
    for (const char* c : {"P1", "P3", "P4", "P6", "P7", "P9"}) EXPECT_EQ(carenti.find(c), std::string::npos) << c;
    // The report lists every column on the slab short of its studs, none of those off it.
    EXPECT_EQ(NumeriCarenti(), (std::vector<int>{1, 2, 4, 5, 7, 8}));
}

// The flat slab of 2 x 2 bays with an opening about the middle column's centre: column 5 is off
// the slab everywhere. The load names its studs as off the slab, not as short; the report
// neither charges nor lists it; an outline change never names it again, as the columns it leaves
// outside are named.
TEST_F(EseguiProva, PilastroNelForoFuoriDallaSoletta) {
    SolettaPiana s;
    s.CampateX = s.CampateY = 2;
    s.LatoPilastro = 40;
    s.Fascia = 50;
    s.Foro = {{500, 500}, {500, 600}, {600, 600}, {600, 500}};
    const std::string soletta = ScriviSolettaPiana(dir, "Foro", s);
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    ASSERT_EQ(M.Soletta.NumFori, 1);
    const std::string fuori =
        "Armature a punzonamento fuori dalla soletta, in un foro (non disegnate n\xC3\xA9 computate): P5";
    int detti = 0;
    for (const auto& v : p.Msg.Visti) {
        detti += v.Testo.find(fuori) != std::string::npos;
        EXPECT_EQ(v.Testo.find("P5 ("), std::string::npos) << v.Testo;
    }
    EXPECT_EQ(detti, 1);
    for (const RigaPunz& r : RighePunz(M)) EXPECT_NE(r.Numero, 5);
    for (int n : NumeriCarenti()) EXPECT_NE(n, 5);
    EXPECT_EQ(DocumentoComputo(M).find("\\intbl P5\\cell"), std::string::npos);

    const struct {
        float X;
        std::string Pilastri, Punzonamenti;
    } tagli[] = {{800, "3, 6, 9", "P3, P6, P9"}, {520, "2, 8", "P2, P8"}};
    for (const auto& t : tagli) {
        SCOPED_TRACE(t.X);
        const std::vector<std::string> msg = CambiaPerimetro(p, {{2, {t.X, 1100}}, {3, {t.X, 0}}});
        ASSERT_EQ(msg.size(), 1u);
        EXPECT_NE(msg[0].find("\n- pilastri fuori dal perimetro: " + t.Pilastri +
                              "\n- armature a punzonamento fuori dal perimetro (non disegnate n\xC3\xA9 computate): " +
                              t.Punzonamenti),
                  std::string::npos)
            << msg[0];
        EXPECT_EQ(msg[0].find("P5"), std::string::npos) << msg[0];
    }
}

namespace {

// A flat slab of 12 x 12 m on 2 x 2 bays of 500 cm, written in folder `nome`, direction 1 at
// `angolo1` degrees and direction 2 square to it: its slab file.
std::string SolettaDodici(const CartellaTemp& dir, const std::string& nome, float angolo1 = 0) {
    SolettaPiana piana;
    piana.CampateX = piana.CampateY = 2;
    piana.Fascia = 100;
    piana.AngoloDir1 = angolo1;
    return ScriviSolettaPiana(dir, nome, piana);
}

}  // namespace

// A flat slab of 12 x 12 m with a face zone in its middle, a face zone near its right side and a
// stud zone, stored (a) as the program stores them and (b) with outlines that are their bare
// selections, not grown by the anchorage (as another program may store them); the settings as
// they were stored and with "L Min." raised from 20 to 60 diameters. The same outline applied
// changes no zone; the right side moved in across the second zone changes that zone alone and
// names it; undo gives back the project as it was, redo the change; the save and the next load
// keep every record.
TEST_F(EseguiProva, SoloLeZoneRaggiunteDalCambioSonoRidisegnate) {
    struct Caso {
        const char* Nome;
        bool Selezioni;  // (b): each zone's outline stored as its selection
        int AncoraggioMin;
    };
    const Caso casi[] = {{"come le memorizza il programma", false, 20},
                         {"come le memorizza il programma, L Min. 60", false, 60},
                         {"contorni non allargati", true, 20},
                         {"contorni non allargati, L Min. 60", true, 60}};
    int cartella = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        Imp.AncoraggioMin = 20;
        const std::string soletta = SolettaDodici(dir, "P" + std::to_string(++cartella));
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        NuovaZona(M, 0, 0, 400, 400, 800, 800, 16, 20);
        NuovaZona(M, 1, 1, 950, 300, 1150, 900, 14, 15);
        NuovaZona(M, 3, 0, 540, 540, 660, 660, 12, 20, 20);
        ASSERT_EQ(M.Zone.UltimaZona, 2);
        ASSERT_EQ(M.Zone.Zone[1].Tipo, 1);
        if (c.Selezioni) {
            for (int i = 0; i <= 2; ++i) {
                Zona& z = M.Zone.Zone[static_cast<size_t>(i)];
                M.Zone.VerticiZone[static_cast<size_t>(i)] = {z.Angoli.begin(), z.Angoli.end()};
                z.UltVertice = 3;
            }
            ZoneCambiate(M.Zone);
        }
        CalcolaArmature(M);
        ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
        // Opened with the settings of the case: the zones as stored, their bars laid by those.
        Imp.AncoraggioMin = c.AncoraggioMin;
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        const ZoneArmatura memorizzate = M.Zone;
        const std::string prima = dump::StampaModello(M);
        auto uguale = [&](int i) {
            const size_t k = static_cast<size_t>(i);
            return M.Zone.Zone[k] == memorizzate.Zone[k] && M.Zone.VerticiZone[k] == memorizzate.VerticiZone[k];
        };

        // The same outline applied: nothing changes, nothing is named.
        for (const std::string& t : CambiaPerimetro(p, {})) EXPECT_EQ(t.find("ridisegnate"), std::string::npos) << t;
        for (int i = 0; i <= 2; ++i) EXPECT_TRUE(uguale(i)) << "zone " << i;
        EXPECT_EQ(PrimaDifferenza(dump::StampaModello(M), prima), "");

        // The right side moved in across the second zone: that zone alone is drawn anew, and named.
        const std::vector<std::string> msg = CambiaPerimetro(p, {{2, {1050, 1200}}, {3, {1050, 0}}});
        ASSERT_EQ(msg.size(), 1u);
        EXPECT_NE(msg[0].find("\n- zone ridisegnate sul nuovo perimetro: pos. 2\n"), std::string::npos) << msg[0];
        EXPECT_TRUE(uguale(0));
        EXPECT_FALSE(uguale(1));
        EXPECT_TRUE(uguale(2));
        for (const Punto& q : M.Zone.VerticiZone[1]) EXPECT_LE(q.X, 1050);

        // Undo gives back the project as it was loaded; redo the change.
        const ZoneArmatura dopo = M.Zone;
        const std::string dumpDopo = dump::StampaModello(M);
        AnnullaOperazione();
        EXPECT_EQ(PrimaDifferenza(dump::StampaModello(M), prima), "");
        for (int i = 0; i <= 2; ++i) EXPECT_TRUE(uguale(i)) << "zone " << i;
        RipristinaOperazione();
        EXPECT_EQ(PrimaDifferenza(dump::StampaModello(M), dumpDopo), "");

        // The save and the next load keep every record exactly.
        ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        ASSERT_EQ(M.Zone.UltimaZona, 2);
        for (int i = 0; i <= 2; ++i) {
            const size_t k = static_cast<size_t>(i);
            EXPECT_TRUE(M.Zone.Zone[k] == dopo.Zone[k] && M.Zone.VerticiZone[k] == dopo.VerticiZone[k]) << "zone " << i;
        }
        EXPECT_TRUE(uguale(0));
        EXPECT_TRUE(uguale(2));
    }
}

// Commands that change nothing take no undo step and change no file: with the bar directions at
// 30 and 120 degrees, the outline applied as it was, a section dropped on its own place, and the
// section recut where it stands after an outline change that does not reach it.
TEST_F(EseguiProva, ComandiCheNonCambianoNienteNonFannoPassi) {
    const std::string soletta = SolettaDodici(dir, "P", 30);
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    NuovaZona(M, 0, 0, 400, 400, 800, 800, 16, 20);
    // A section along direction 1 through (600, 300): it crosses the lower and the right side.
    Vista.CodiceVista = 6, Vista.TipoZonaAttivo = 0, Vista.DirezioneAttiva = 0;
    RidisegnaVideo(M, p.SinkVideo);
    CommandBars_Execute(Comandi.IdSezione1);
    Clic(600, 300);
    ASSERT_EQ(M.SezQuote.UltimaSezione, 0);
    CalcolaArmature(M);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    const std::string file = LeggiTutto(NomeFileArmature(soletta));
    const Sezione sezione = M.SezQuote.Sezioni[0];
    const int passi = Undo.UndoUltimo;
    auto nienteCambiato = [&] {
        EXPECT_EQ(Undo.UndoUltimo, passi) << "no undo step";
        ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
        EXPECT_EQ(PrimaDifferenza(LeggiTutto(NomeFileArmature(soletta)), file), "");
    };
    auto stessaSezione = [&] {
        const Sezione& s = M.SezQuote.Sezioni[0];
        const float a[] = {s.X1, s.Y1, s.X2, s.Y2, s.X3, s.Y3, s.X4, s.Y4, s.X5, s.Y5, s.X6, s.Y6};
        const float b[] = {sezione.X1, sezione.Y1, sezione.X2, sezione.Y2, sezione.X3, sezione.Y3,
                           sezione.X4, sezione.Y4, sezione.X5, sezione.Y5, sezione.X6, sezione.Y6};
        for (size_t k = 0; k < std::size(a); ++k) EXPECT_EQ(a[k], b[k]) << k;
    };

    {
        SCOPED_TRACE("the outline as it was");
        CambiaPerimetro(p, {});
        nienteCambiato();
    }
    {
        SCOPED_TRACE("the section dropped where it stands");
        const Punto centro{(sezione.X1 + sezione.X2) / 2, (sezione.Y1 + sezione.Y2) / 2};
        CommandBars_Execute(Comandi.IdSpostaSez);
        Premi(centro.X, centro.Y);
        Rilascia(centro.X, centro.Y);
        stessaSezione();
        nienteCambiato();
    }
    {
        SCOPED_TRACE("the section recut where it stands");
        CambiaPerimetro(p, {{1, {0, 1250}}});
        EXPECT_EQ(Undo.UndoUltimo, passi + 1) << "the outline did change";
        stessaSezione();
    }
}

namespace {

// The outline editor giving the open slab's outline the vertices of `anello`, in order: vertices
// inserted after the first as needed, then each set to its point; the outline assigned.
std::vector<std::string> NuovoPerimetro(PiattaformaProva& p, const std::vector<Punto>& anello) {
    return NelEditor(p, [&](DialogoPolig& d) {
        for (int n = EditSez.UbOrdineVertici + 1; n < static_cast<int>(anello.size()); ++n) {
            d.List1_Click(0);
            p.Msg.Risposte.push_back(RispostaMsg::Si);
            d.Command1_Click(1);
        }
        for (int v = 0; v < static_cast<int>(anello.size()); ++v) {
            d.List1_Click(v);
            d.Controlli.Testi = {FormatNum(anello[static_cast<size_t>(v)].X, 1), FormatNum(anello[static_cast<size_t>(v)].Y, 1)};
            d.Command1_Click(2);
        }
    });
}

// One message, holding `riga`.
::testing::AssertionResult UnMessaggioCon(const std::vector<std::string>& msg, const std::string& riga) {
    if (msg.size() == 1 && msg[0].find(riga) != std::string::npos) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << msg.size() << " messaggi, senza \"" << riga << "\"";
    for (const std::string& m : msg) r << "\n" << m;
    return r;
}

// What each zone of m charges.
std::vector<float> Cariche(const Modello& m) {
    std::vector<float> v;
    for (int i = 0; i <= m.Zone.UltimaZona; ++i) v.push_back(m.Zone.Zone[static_cast<size_t>(i)].LungTotale);
    return v;
}

}  // namespace

// An outline change names every zone and curb whose laid steel it alters: a zone it cuts in pieces
// (a notch through the anchorage part, beyond the selection) is named as not drawn anew, as the
// load then names it; a curb whose side it lengthens, with what the curb covers. A zone drawn
// anew along turned bar directions is kept as the file keeps it: saved and loaded, every charge
// comes back to the last bit.
TEST_F(EseguiProva, OgniAcciaioCambiatoENominato) {
    const std::string soletta = SolettaDodici(dir, "P");
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    NuovaZona(M, 0, 0, 400, 400, 800, 800, 16, 20);
    NuovoCordolo(M, 0);
    CalcolaArmature(M);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    const int zona = Cerca(M, 0, 600, 600), cordolo = Cerca(M, 2, 1, 600);
    ASSERT_GE(zona, 0);
    ASSERT_GE(cordolo, 0);
    const std::string pos = "pos. " + std::to_string(zona + 1);
    const std::string file = LeggiTutto(NomeFileArmature(soletta));

    {
        SCOPED_TRACE("a notch through the anchorage part");
        // The bars reach one anchorage beyond x = 400; the notch leaves 5 cm of them on its left.
        const float x0 = 400.0f - static_cast<float>(CalcAncoraggio(16)) + 8;
        const std::vector<std::string> msg =
            NuovoPerimetro(p, {{0, 0}, {0, 1200}, {x0, 1200}, {x0, 300}, {x0 + 32, 300}, {x0 + 32, 1200}, {1200, 1200}, {1200, 0}});
        EXPECT_TRUE(UnMessaggioCon(msg, "\n- zone divise in pi\xC3\xB9 parti dal nuovo perimetro, non ridisegnate "
                                        "(computate solo sulla soletta): " + pos));
        // Saved and opened again, the load names it too.
        ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
        p.Msg.Visti.clear();
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_NE(p.Msg.Visti[0].Testo.find(pos), std::string::npos) << p.Msg.Visti[0].Testo;
    }
    ScriviTutto(NomeFileArmature(soletta), file);
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    {
        SCOPED_TRACE("the curb's side lengthened");
        const std::vector<std::string> msg = CambiaPerimetro(p, {{1, {0, 1300}}, {2, {1200, 1300}}});
        EXPECT_TRUE(UnMessaggioCon(msg, "\n- cordoli che non coprono pi\xC3\xB9 tutto il loro lato (restano come erano): pos. " +
                                            std::to_string(cordolo + 1) + " (1188 cm su 1288 cm)"));
    }

    // Turned bar directions: the zone drawn anew where the right side comes in across its bars.
    const std::string ruotata = SolettaDodici(dir, "R", 30);
    ASSERT_EQ(CaricaProgetto(ruotata), 0);
    NuovaZona(M, 0, 0, 700, 400, 1000, 700, 16, 20);
    NuovaZona(M, 1, 1, 300, 300, 600, 600, 12, 15);
    CalcolaArmature(M);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(ruotata), M));
    ASSERT_EQ(CaricaProgetto(ruotata), 0);
    EXPECT_TRUE(UnMessaggioCon(CambiaPerimetro(p, {{2, {1050, 1200}}, {3, {1050, 0}}}),
                               "- zone ridisegnate sul nuovo perimetro: pos. "));
    const std::vector<float> cariche = Cariche(M);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(ruotata), M));
    ASSERT_EQ(CaricaProgetto(ruotata), 0);
    EXPECT_EQ(Cariche(M), cariche);
}

// Which zones an outline change reaches, each half of the rule a row: the working outline's
// change (the right side out by 2 cm: a zone clipped at the old working outline, 3 cm in, now
// reaches 1199), the stored outline (one grown by a longer anchorage than the settings now give
// reaches a change that the outline drawn anew would not), the outline drawn anew (one stored as
// its bare selection reaches a change only grown), a zone drawn anew as it was stored (its record
// kept, not named), and a change of a few hundred square centimetres (not a crumb).
TEST_F(EseguiProva, LaPortataDelCambio) {
    const std::string soletta = SolettaDodici(dir, "P");
    ASSERT_EQ(CaricaProgetto(soletta), 0);
    const int A = CalcAncoraggio(16);
    struct Caso {
        const char* Nome;
        int AncoraggioMin;  // when the zone is stored; 20 at the change
        bool Selezione;     // stored as its bare selection
        Punto Da, A;        // the zone's selection
        std::vector<std::pair<int, Punto>> Vertici;
        bool Nominata;
        float XMassima;  // of its outline afterwards, when not 0
    };
    const float xa = 1197.0f - static_cast<float>(A);
    const Caso casi[] = {
        {"lato fuori di 2 cm", 20, false, {950, 300}, {1150, 600}, {{2, {1202, 1200}}, {3, {1202, 0}}}, true, 1199},
        {"contorno memorizzato piu' lungo", 60, false, {800, 300}, {1000, 600}, {{2, {1090, 1200}}, {3, {1090, 0}}}, true, 0},
        {"contorno memorizzato non allargato", 20, true, {950, 300}, {1150, 600}, {{2, {1180, 1200}}, {3, {1180, 0}}}, true,
         1177},
        {"ridisegnata com'era", 20, false, {xa - 200, 300}, {xa, 600}, {{2, {1250, 1200}}, {3, {1250, 0}}}, false, 1197},
        {"120 cmq", 20, false, {950, 900}, {1150, 1100}, {{2, {1200.2f, 1200}}}, true, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        Imp.AncoraggioMin = c.AncoraggioMin;
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        M.Zone = ZoneArmatura{};
        NuovaZona(M, 0, 0, c.Da.X, c.Da.Y, c.A.X, c.A.Y, 16, 20);
        if (c.Selezione) {
            Zona& z = M.Zone.Zone[0];
            M.Zone.VerticiZone[0] = {z.Angoli.begin(), z.Angoli.end()};
            z.UltVertice = 3;
            ZoneCambiate(M.Zone);
        }
        CalcolaArmature(M);
        ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), M));
        Imp.AncoraggioMin = 20;
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        const Zona prima = M.Zone.Zone[0];
        const std::vector<Punto> contorno = M.Zone.VerticiZone[0];
        const std::vector<std::string> msg = CambiaPerimetro(p, c.Vertici);
        const bool nominata = msg.size() == 1 && msg[0].find("- zone ridisegnate sul nuovo perimetro: pos. 1") != std::string::npos;
        EXPECT_EQ(nominata, c.Nominata) << (msg.empty() ? "" : msg[0]);
        if (!c.Nominata) {
            EXPECT_TRUE(M.Zone.Zone[0] == prima && M.Zone.VerticiZone[0] == contorno) << "kept as stored";
        }
        if (c.XMassima != 0) {
            float x = -1e9f;
            for (int k = 0; k <= M.Zone.Zone[0].UltVertice; ++k) {
                x = std::max(x, M.Zone.VerticiZone[0][static_cast<size_t>(k)].X);
            }
            EXPECT_NEAR(x, c.XMassima, 0.01);
        }
    }
}
