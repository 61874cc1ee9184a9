/*
 * Tests zone insertion for columns (kind 0) or piles (kind 1) found inside a window: it collects
 * the elements, marks each on the picture, asks the scripted dialog for bar data, and stores one
 * zone per element and ticked direction as a single undo step. When nothing is found, or the
 * dialog is cancelled or refused, or the data are invalid or overflow the zone table, the model
 * stays unchanged. The fixture builds a 1000 x 500 slab with two analysis nodes, resets undo and
 * view, and installs `DialogoProva` as the platform's dialog. Tests prove "unchanged" by comparing
 * printed dumps of the model.
 */
#include "app/ZonePilastri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/PannelloAggMulti.h"

#include "app/Undo.h"
#include "base/Geometria.h"
#include "design/Ancoraggio.h"
#include "design/ArchivioZone.h"
#include "design/BarreZone.h"
#include "design/SoletteBarre.h"
#include "model/ModuloDir.h"
#include "support/Registrazioni.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The slab outline: a 1000 by 500 cm rectangle with one corner at the origin.
const Anello Soletta1000x500 = {{0, 0}, {0, 500}, {1000, 500}, {1000, 0}};

// The dialog: scripted values, or a cancel. Its "Ok" asks the caller's check, as the window's
// does; refused, the values are corrected by the next of `Correzioni`, or the dialog is cancelled
// when none is left.
class DialogoProva : public DialogoAggMulti {
public:
    // Counts calls to Mostra; stays 0 when no element is found and the dialog is never opened.
    int Chiamate = 0;
    bool Annulla = false;
    DatiAggMulti Valori;
    std::vector<DatiAggMulti> Correzioni;
    std::vector<int32_t> Rifiutate;  // the item each refusal selected
    // Copied into Edit.LatoMulti on each Mostra; with 1, the zones made carry Tipo 1 (see
    // OrdineDelleZone).
    int Lato = 0;
    void Mostra() override {
        ++Chiamate;
        if (Annulla) {
            // A cancel leaves AggMulti as it was and reports -1, as a closed window would.
            ErroreOperazione = -1;
            return;
        }
        AggMulti = Valori;
        Edit.LatoMulti = Lato;
        ErroreOperazione = 0;
        size_t prossima = 0;
        // Starts at -1; Verifica writes into it the id of the item it refused, which is recorded
        // before the next correction is tried.
        int32_t voce = -1;
        // Each refusal uses up one correction; when none is left the dialog ends as cancelled.
        // With no Verifica set, the first values are accepted at once.
        while (Verifica && !Verifica(voce)) {
            Rifiutate.push_back(voce);
            if (prossima == Correzioni.size()) {
                ErroreOperazione = -1;
                return;
            }
            AggMulti = Correzioni[prossima++];
        }
    }
};

// Both directions, 6 bars of 12 at 10 cm, 240 cm long, upper face.
DatiAggMulti ValoriBase() {
    DatiAggMulti v;
    v.ApplicaDirMulti = {true, true};
    v.DiamMulti1 = v.DiamMulti2 = 12;
    v.NumFerriMulti1 = v.NumFerriMulti2 = 6;
    v.PassoMulti1 = v.PassoMulti2 = 10;
    v.LungMulti1 = v.LungMulti2 = 240;
    return v;
}

// Same ring up to the starting vertex.
::testing::AssertionResult StessoAnello(const std::vector<Punto>& riga, int ult, const Anello& atteso) {
    // `ult` is the last vertex index, so the ring has ult + 1 vertices.
    const int n = ult + 1;
    if (n != static_cast<int>(atteso.size()))
        return ::testing::AssertionFailure() << n << " vertici invece di " << atteso.size();
    // Tries every starting vertex of `riga`, walking in the same direction only, with a 1e-3 cm
    // tolerance on each coordinate.
    for (int s = 0; s < n; ++s) {
        bool ok = true;
        for (int k = 0; k < n && ok; ++k) {
            const Punto& p = riga[(s + k) % n];
            ok = std::fabs(p.X - atteso[k].X) < 1e-3 && std::fabs(p.Y - atteso[k].Y) < 1e-3;
        }
        if (ok) return ::testing::AssertionSuccess();
    }
    // On failure, lists the vertices actually found, in stored order.
    auto m = ::testing::AssertionFailure() << "anello:";
    for (int k = 0; k < n; ++k) m << " (" << riga[k].X << "," << riga[k].Y << ")";
    return m;
}

class ZonePilastri : public ::testing::Test {
protected:
    AmbienteBarre amb;
    PiattaformaProva pp;
    CartellaTemp cartella;
    DialogoProva dlg;

    // M, Undo, Vista, Edit and Piatt are shared globals, so each test resets them here before use.
    ZonePilastri() {
        M = SolettaProva(Soletta1000x500);
        M.Progetto.CartellaLavoro = cartella.Percorso();
        // A node under the first column and one far from every zone.
        for (Punto p : {Punto{500, 250}, Punto{100, 100}}) {
            Nodo q;
            q.X = p.X, q.Y = p.Y;
            // Residuals start at 999 so the tests can tell that insertion recomputed them from the
            // requirement of 20.
            q.RichSup1 = q.RichSup2 = 20;
            q.ResSup1 = q.ResSup2 = 999;
            M.Analisi.Nodi.push_back(q);
        }
        // The node count is kept in step with the vector by hand.
        M.Analisi.NumNodi = 2;
        Undo = StatoUndo{};
        SvuotaCartellaUndo();
        // 1000 x 500 cm shown at 0.5 px/cm in a picture 250 px high.
        Vista.FinestraVista = {0, 500, 0, 1000};
        Vista.Scala = 0.5f;
        Vista.AltezzaVideo = 250;
        Edit.EntrambiLati = 0;
        dlg.Valori = ValoriBase();
        // DialogoAnnullato clears this pointer to test running with no dialog.
        Piatt.FrmAggMulti = &dlg;
    }
    // Replaces all columns and keeps NumPilastri equal to the vector's size.
    static void Colonne(const std::vector<Punto>& pos) {
        M.Soletta.Pilastri.clear();
        for (const Punto& p : pos) {
            Pilastro c;
            c.X = p.X, c.Y = p.Y;
            M.Soletta.Pilastri.push_back(c);
        }
        M.Soletta.NumPilastri = static_cast<int>(pos.size());
    }
    // Replaces all piles, each with 30 as its third field, and keeps NumPali in step.
    static void Pali(const std::vector<Punto>& pos) {
        M.Soletta.Pali.clear();
        for (const Punto& p : pos) M.Soletta.Pali.push_back({p.X, p.Y, 30});
        M.Soletta.NumPali = static_cast<int>(pos.size());
    }
    // Only filled rectangles are element marks; other drawing calls are ignored.
    std::vector<ChiamataVideo> Marche() const {
        std::vector<ChiamataVideo> r;
        for (const auto& c : pp.Video.Chiamate)
            if (c.Op == "RettangoloPieno") r.push_back(c);
        return r;
    }
    // Also checks that every message shown is a warning with an Ok button and the title
    // "Attenzione!".
    std::vector<std::string> Testi() const {
        std::vector<std::string> r;
        for (const auto& v : pp.Msg.Visti) {
            EXPECT_EQ(v.Icona, IconaMsg::Esclamazione);
            EXPECT_EQ(v.Pulsanti, PulsantiMsg::Ok);
            EXPECT_EQ(v.Titolo, "Attenzione!");
            r.push_back(v.Testo);
        }
        return r;
    }
    // An undo file for index 0 exists only once a snapshot has been taken.
    static bool Snapshot() { return EsisteFile(CartellaUndo() + "/" + NomeFileUndo(0)); }
};

TEST_F(ZonePilastri, DueDirezioniIntornoAiPilastri) {
    // The second column is 30 cm across and 50 cm up from the first, so it is dropped; the third
    // is 300 cm away and kept.
    Colonne({{500, 250}, {530, 300}, {800, 250}});
    InserisciZonePilastri(0, 0, 1000, 500, 0);

    EXPECT_TRUE(Testi().empty());
    EXPECT_EQ(dlg.Chiamate, 1);
    // The second column lies within 80 cm of the first both ways: two marks, yellow, 10 px wide.
    auto marche = Marche();
    ASSERT_EQ(marche.size(), 2u);
    // Mark of (500, 250): x 500 * 0.5 = 250, y 250 - 250 * 0.5 = 125, each widened by 5 px either
    // way, giving 245, 120 to 255, 130.
    EXPECT_EQ(marche[0].Num, (std::vector<double>{245, 120, 255, 130, 14}));
    EXPECT_EQ(marche[1].Num, (std::vector<double>{395, 120, 405, 130, 14}));
    // Drawn to stay until the picture is next cleared.
    std::string ordine;
    // Builds an op+first-number trace of every drawing call to check the marks are bracketed by
    // persistent drawing on and off.
    for (const auto& c : pp.Video.Chiamate) ordine += c.Op + (c.Num.empty() ? "" : std::to_string(int(c.Num[0]))) + ";";
    EXPECT_EQ(ordine, "DisegnoPersistente1;RettangoloPieno245;RettangoloPieno395;DisegnoPersistente0;");

    const ZoneArmatura& za = M.Zone;
    // Two kept columns times two directions gives four zones, last index 3.
    ASSERT_EQ(za.UltimaZona, 3);
    // Column 1 dir 1, column 3 dir 1, column 1 dir 2, column 3 dir 2.
    const float centro[] = {500, 800, 500, 800};
    const int direzione[] = {0, 0, 1, 1};
    for (int z = 0; z <= 3; ++z) {
        SCOPED_TRACE(z);
        const Zona& q = za.Zone[z];
        EXPECT_EQ(q.Direzione, direzione[z]);
        EXPECT_EQ(q.Tipo, 0);
        EXPECT_EQ(q.Diametro, 12);
        EXPECT_EQ(q.Passo, 10);
        EXPECT_NEAR(q.XMarca, centro[z], 1e-3);
        EXPECT_NEAR(q.YMarca, 250, 1e-3);
        EXPECT_EQ(q.Diametro2, 0);
        EXPECT_EQ(q.NumBracci, 0);
    }
    // Direction 1 around x 500: 240 cm long gives 500 ± 120; 6 bars at 10 cm span 5 * 10 = 50 cm,
    // giving 250 ± 25.
    EXPECT_TRUE(StessoAnello(za.VerticiZone[0], za.Zone[0].UltVertice, {{380, 275}, {620, 275}, {620, 225}, {380, 225}}));
    // Direction 2 is the same rectangle turned: 50 cm wide in x, 240 cm long in y.
    EXPECT_TRUE(StessoAnello(za.VerticiZone[2], za.Zone[2].UltVertice, {{475, 370}, {525, 370}, {525, 130}, {475, 130}}));

    CalcolaArmature();
    // Total bar length of each zone is 6 bars * 240 cm = 1440.
    for (int z = 0; z <= 3; ++z) EXPECT_FLOAT_EQ(za.Zone[z].LungTotale, 1440) << z;

    // One snapshot, of the model before the change.
    EXPECT_EQ(Undo.UndoCorrente, 1);
    EXPECT_TRUE(Snapshot());
    EXPECT_EQ(Edit.MantieniRiferimento, 0);

    // Residuals renewed with the new zones: 12 mm at 10 cm gives 11.31 cm2/m each way.
    const float a = AreaBarra(12) * 100 / 10;
    // Node 0 lies in both zones at column 1, so each direction's residual drops by `a`; node 1
    // lies in none and is reset to its requirement, with no lower-face steel.
    EXPECT_FLOAT_EQ(M.Analisi.Nodi[0].ResSup1, 20 - a);
    EXPECT_FLOAT_EQ(M.Analisi.Nodi[0].ResSup2, 20 - a);
    EXPECT_FLOAT_EQ(M.Analisi.Nodi[1].ResSup1, 20);
    EXPECT_FLOAT_EQ(M.Analisi.Nodi[1].ResInf1, 0);
}

TEST_F(ZonePilastri, OrdineDelleZone) {
    // Columns 300 cm apart are all kept: three columns times two directions, last index 5.
    Colonne({{200, 250}, {500, 250}, {800, 250}});
    dlg.Lato = 1;
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    ASSERT_EQ(M.Zone.UltimaZona, 5);
    // Made column by column, direction 1 then 2; the store's sort leaves this order.
    const float centro[] = {200, 500, 800, 500, 200, 800};
    const int direzione[] = {0, 0, 0, 1, 1, 1};
    for (int z = 0; z <= 5; ++z) {
        EXPECT_NEAR(M.Zone.Zone[z].XMarca, centro[z], 1e-3) << z;
        EXPECT_EQ(M.Zone.Zone[z].Direzione, direzione[z]) << z;
        EXPECT_EQ(M.Zone.Zone[z].Tipo, 1) << z;
    }
    // The view's own face stays: the zones carry theirs.
    EXPECT_EQ(Vista.TipoZonaAttivo, 0);
    EXPECT_EQ(Vista.DirezioneAttiva, 0);
}

TEST_F(ZonePilastri, RaccoltaNellaFinestra) {
    struct Caso {
        const char* nome;
        std::vector<Punto> colonne;
        int marche;
        Punto primo;
    };
    const Caso casi[] = {
        {"sul bordo della finestra", {{100, 250}, {500, 250}}, 1, {500, 250}},
        {"sul bordo superiore", {{500, 400}, {800, 250}}, 1, {800, 250}},
        {"50 e 60 cm", {{500, 250}, {550, 190}}, 1, {500, 250}},
        {"50 e 90 cm", {{500, 250}, {550, 160}}, 2, {500, 250}},
        {"90 e 50 cm", {{500, 250}, {410, 300}}, 2, {500, 250}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Zones and drawing calls are cleared for each case so earlier zones cannot count as
        // repeats.
        M.Zone = ZoneArmatura{};
        pp.Video.Chiamate.clear();
        Colonne(c.colonne);
        // The window is 100..900 by 100..400; a column lying on its edge is not collected.
        InserisciZonePilastri(100, 100, 900, 400, 0);
        auto marche = Marche();
        ASSERT_EQ(static_cast<int>(marche.size()), c.marche);
        // The first mark's left edge is X * 0.5 - 5, which names the first column collected.
        EXPECT_EQ(marche[0].Num[0], c.primo.X * 0.5 - 5);
        // Each mark stands for one element with two zones.
        EXPECT_EQ(M.Zone.UltimaZona + 1, 2 * c.marche);
    }
    EXPECT_TRUE(Testi().empty());
}

TEST_F(ZonePilastri, PaliConIlComandoPali) {
    // Kind 1 collects piles only, so just the pile at (300, 200) gets zones, one per direction.
    Pali({{300, 200}});
    Colonne({{700, 300}});
    InserisciZonePilastri(0, 0, 600, 500, 1);
    ASSERT_EQ(M.Zone.UltimaZona, 1);
    EXPECT_NEAR(M.Zone.Zone[0].XMarca, 300, 1e-3);
    EXPECT_NEAR(M.Zone.Zone[0].YMarca, 200, 1e-3);
}

TEST_F(ZonePilastri, NessunElementoNellaFinestra) {
    struct Caso {
        int kind;
        std::vector<Punto> colonne, pali;
        const char* messaggio;
    };
    const Caso casi[] = {
        {0, {}, {}, "Non sono stati individuati pilastri nella zona selezionata"},
        {0, {}, {{500, 250}}, "Non sono stati individuati pilastri nella zona selezionata"},
        {1, {{500, 250}}, {}, "Non sono stati individuati pali nella zona selezionata"},
        {0, {{950, 250}}, {}, "Non sono stati individuati pilastri nella zona selezionata"},
    };
    // Each case lacks any element of the kind asked for in the window: none at all, only the other
    // kind, or one outside it.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        pp.Msg.Visti.clear();
        pp.Video.Chiamate.clear();
        Colonne(c.colonne);
        Pali(c.pali);
        const std::string prima = dump::StampaModello(M);
        InserisciZonePilastri(100, 100, 900, 400, c.kind);
        EXPECT_EQ(Testi(), std::vector<std::string>{c.messaggio});
        EXPECT_EQ(dump::StampaModello(M), prima);
        // Nothing is drawn when nothing is found.
        EXPECT_TRUE(pp.Video.Chiamate.empty());
    }
    // Across every case the dialog is never opened and no undo step is taken.
    EXPECT_EQ(dlg.Chiamate, 0);
    EXPECT_EQ(Undo.UndoCorrente, 0);
    EXPECT_FALSE(Snapshot());
}

TEST_F(ZonePilastri, DialogoAnnullato) {
    Colonne({{500, 250}});
    const std::string prima = dump::StampaModello(M);
    dlg.Annulla = true;
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    EXPECT_EQ(dlg.Chiamate, 1);
    // The mark is drawn before the dialog opens, so it is drawn even when the dialog is cancelled.
    EXPECT_EQ(Marche().size(), 1u);
    EXPECT_TRUE(Testi().empty());
    EXPECT_EQ(dump::StampaModello(M), prima);
    EXPECT_EQ(Undo.UndoCorrente, 0);
    EXPECT_FALSE(Snapshot());

    // Without a dialog there are no bar data: the same.
    Piatt.FrmAggMulti = nullptr;
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    // With no dialog the operation ends with error -1 and the model is left as it was.
    EXPECT_EQ(ErroreOperazione, -1);
    EXPECT_EQ(dump::StampaModello(M), prima);
    EXPECT_FALSE(Snapshot());
}

// One zone that cannot be placed stops them all: nothing is stored, the dialog stays open
// naming the element and direction, with the length to correct selected; corrected, every zone
// goes in as one undo step; the same again doubles none.
TEST_F(ZonePilastri, TutteLeZoneONessuna) {
    Colonne({{500, 250}, {800, 250}});
    // Numero is set so the later off-slab message can be checked against this number.
    M.Soletta.Pilastri[1].Numero = 17;
    // Work stands within 1000 + 200 cm of the slab file's extent.
    M.Soletta.EstensioneFile.Aggiungi(0, 0);
    M.Soletta.EstensioneFile.Aggiungi(1000, 500);
    const std::string prima = dump::StampaModello(M);
    // A 9000 cm length in direction 2 reaches beyond the allowed extent.
    dlg.Valori.LungMulti2 = 9000;
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    EXPECT_EQ(Testi(), std::vector<std::string>{MsgZonaNonPosata(0, 1, 2, "si estende troppo oltre la soletta")});
    EXPECT_EQ(Testi()[0], "La zona del pilastro n. 1 in direzione 2 si estende troppo oltre la soletta.\n"
                          "Correggere i valori o annullare.");
    // The refusal selected the direction 2 length item in the dialog.
    EXPECT_EQ(dlg.Rifiutate, std::vector<int32_t>{IdMultiLung2});
    EXPECT_EQ(dump::StampaModello(M), prima) << "not even direction 1";
    EXPECT_FALSE(Snapshot());

    pp.Msg.Visti.clear();
    dlg.Rifiutate.clear();
    // One correction back to the base values lets the second check pass after one refusal.
    dlg.Correzioni = {ValoriBase()};
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    EXPECT_EQ(dlg.Rifiutate.size(), 1u);
    EXPECT_EQ(M.Zone.UltimaZona, 3);
    EXPECT_EQ(Undo.UndoCorrente, 1);
    // The message of the first refusal is the only one shown; a successful insertion adds none.
    EXPECT_EQ(Testi().size(), 1u) << "the refusal only";

    // The same window and values again: nothing new, said so, no undo step.
    pp.Msg.Visti.clear();
    dlg.Valori = ValoriBase();
    const std::string fatte = dump::StampaModello(M);
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    EXPECT_EQ(dump::StampaModello(M), fatte);
    // All four zones already exist with the same data, so none is added and the message counts the
    // four repeats.
    EXPECT_EQ(Testi(), std::vector<std::string>{MsgZoneRipetute(4)});
    EXPECT_EQ(Undo.UndoCorrente, 1);
    // Another length is another zone: only those are added.
    pp.Msg.Visti.clear();
    // Only direction 1 at a new length: two new zones, last index 5, and a second undo step.
    dlg.Valori.ApplicaDirMulti = {true, false};
    dlg.Valori.LungMulti1 = 300;
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    EXPECT_EQ(M.Zone.UltimaZona, 5);
    EXPECT_TRUE(Testi().empty());
    EXPECT_EQ(Undo.UndoCorrente, 2);

    // An element off the slab is named by its number, a pile by its place.
    struct Caso {
        int kind;
        const char* messaggio;
    } casi[] = {
        {0, "La zona del pilastro n. 17 in direzione 1 cade fuori dalla soletta.\nCorreggere i valori o annullare."},
        {1, "La zona del palo n. 2 in direzione 1 cade fuori dalla soletta.\nCorreggere i valori o annullare."},
    };
    // The second column and the second pile stand at x 1400, off the 1000 cm slab but inside the
    // 1600 cm window.
    M.Soletta.Pilastri[1].X = 1400;
    Pali({{500, 250}, {1400, 250}});
    for (const Caso& c : casi) {
        pp.Msg.Visti.clear();
        dlg.Correzioni.clear();
        dlg.Valori = ValoriBase();
        const std::string ora = dump::StampaModello(M);
        InserisciZonePilastri(0, 0, 1600, 500, c.kind);
        EXPECT_EQ(Testi(), std::vector<std::string>{c.messaggio});
        EXPECT_EQ(dump::StampaModello(M), ora);
    }
}

TEST_F(ZonePilastri, LunghezzaNonOltreDueAncoraggi) {
    // With 24 mm, twice the anchorage is 250 cm, more than the 240 cm bars, so that direction is
    // refused.
    ASSERT_EQ(CalcAncoraggio(24), 125);
    struct Caso {
        bool dir1, dir2;
        int diam1, diam2;
        const char* messaggio;
    };
    const Caso casi[] = {
        {true, true, 24, 12,
         "La lunghezza dei ferri in direzione 1 (240 cm) deve superare il doppio dell'ancoraggio (250 cm).\n"
         "Operazione annullata."},
        {true, true, 12, 24,
         "La lunghezza dei ferri in direzione 2 (240 cm) deve superare il doppio dell'ancoraggio (250 cm).\n"
         "Operazione annullata."},
        {false, true, 12, 24,
         "La lunghezza dei ferri in direzione 2 (240 cm) deve superare il doppio dell'ancoraggio (250 cm).\n"
         "Operazione annullata."},
    };
    Colonne({{500, 250}});
    const std::string prima = dump::StampaModello(M);
    // Each case ticks a direction with 24 mm bars; the message names that direction and nothing is
    // stored.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        pp.Msg.Visti.clear();
        dlg.Valori.ApplicaDirMulti = {c.dir1, c.dir2};
        dlg.Valori.DiamMulti1 = c.diam1;
        dlg.Valori.DiamMulti2 = c.diam2;
        InserisciZonePilastri(0, 0, 1000, 500, 0);
        EXPECT_EQ(Testi(), std::vector<std::string>{c.messaggio});
        EXPECT_EQ(dump::StampaModello(M), prima);
        EXPECT_FALSE(Snapshot());
    }
    // An unticked direction is not checked: direction 1 alone with 12 mm makes its zone.
    pp.Msg.Visti.clear();
    // Direction 2 keeps its 24 mm diameter, but unticked it is not checked.
    dlg.Valori.ApplicaDirMulti = {true, false};
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    EXPECT_TRUE(Testi().empty());
    EXPECT_EQ(M.Zone.UltimaZona, 0);
}

TEST_F(ZonePilastri, DatiDeiFerriNonValidi) {
    Colonne({{500, 250}});
    const std::string prima = dump::StampaModello(M);
    struct {
        float passo;
        int ferri, diametro;
    } casi[] = {{-10, 6, 12}, {0, 6, 12}, {std::nanf(""), 6, 12}, {10, 1, 12}, {10, -5, 12}, {10, 6, 0}};
    for (const auto& c : casi) {
        pp.Msg.Visti.clear();
        dlg.Valori = ValoriBase();
        dlg.Valori.PassoMulti2 = c.passo;
        dlg.Valori.NumFerriMulti2 = c.ferri;
        dlg.Valori.DiamMulti2 = c.diametro;
        InserisciZonePilastri(0, 0, 1000, 500, 0);
        EXPECT_EQ(Testi(), std::vector<std::string>{MsgDatiMulti(2)}) << c.passo << " " << c.ferri;
        EXPECT_EQ(dump::StampaModello(M), prima);
        EXPECT_FALSE(Snapshot());
    }
}

TEST_F(ZonePilastri, LimiteDelleZone) {
    // Stored zones to fill the table up to n, then a window asking for 4 more.
    auto riempi = [](int n) {
        M.Zone = ZoneArmatura{};
        AggiungiZona(M, {{10, 60}, {60, 60}, {60, 10}, {10, 10}}, 1, 0, 10, 20);
        for (int z = 1; z < n; ++z) {
            M.Zone.Zone.push_back(M.Zone.Zone[0]);
            M.Zone.VerticiZone[z] = M.Zone.VerticiZone[0];
        }
        M.Zone.UltimaZona = n - 1;
    };
    Colonne({{500, 250}, {800, 250}});

    // 598 stored zones plus 4 new would make 602, which is refused with nothing stored.
    riempi(598);
    const std::string prima = dump::StampaModello(M);
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    EXPECT_EQ(Testi(), std::vector<std::string>{MsgLimiteZone});
    EXPECT_EQ(dump::StampaModello(M), prima);
    EXPECT_FALSE(Snapshot());

    pp.Msg.Visti.clear();
    // 597 plus 4 makes 601 zones, last index 600, which is accepted.
    riempi(597);
    InserisciZonePilastri(0, 0, 1000, 500, 0);
    EXPECT_TRUE(Testi().empty());
    EXPECT_EQ(M.Zone.UltimaZona, 600);
    EXPECT_EQ(Undo.UndoCorrente, 1);
}

}  // namespace
