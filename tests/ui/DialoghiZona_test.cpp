// The zone and curb dialogs offscreen, opened from the main window as the program opens them and
// driven as a user does: cells clicked and typed into, buttons clicked, the close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <string>

#include "app/DialogoAggiuntiva.h"
#include "app/DialogoCordoli.h"
#include "app/PannelloAggMulti.h"
#include "app/ZonePilastri.h"
#include "design/ArchivioZone.h"
#include "design/SoletteBarre.h"
#include "model/Vista.h"
#include "support/Registrazioni.h"
#include "tools/StampaModello.h"
#include "ui/Banco.h"
#include "ui/FrmAggMulti.h"
#include "ui/FrmAggiuntiva.h"
#include "ui/FrmCordoli.h"
#include "ui/FrmMain.h"
#include "ui/PannelloQt.h"
#include "ui/VisoreRTF.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The ring has four corners and spans 1000 along x and 600 along y.
const Anello Soletta1000x600 = {{0, 0}, {0, 600}, {1000, 600}, {1000, 0}};

// Several passes let events posted while earlier ones were handled arrive before the test checks.
void Attendi() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Types `testo` into the item's cell as a user does: a click on the cell, all selected, the
// keys, Enter.
void Scrivi(PannelloQt& p, int32_t id, const QString& testo) {
    // An item that is not found stops the helper through the assertion.
    QTreeWidgetItem* v = p.Voce(id);
    ASSERT_NE(v, nullptr) << id;
    // Scrolling first keeps visualRect inside the viewport, so the click lands on the value cell.
    p.scrollToItem(v);
    QTest::mouseClick(p.viewport(), Qt::LeftButton, {}, p.visualRect(p.indexFromItem(v, PannelloQt::ColonnaValore)).center());
    QLineEdit* e = nullptr;
    // Waits up to 1 s for the cell editor. The last visible line edit found is the one used.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QLineEdit* x : p.findChildren<QLineEdit*>())
                if (x->isVisible()) e = x;
            return e != nullptr;
        },
        1000));
    // Ctrl+A selects the old text, so the typed keys replace it.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, testo);
    // Return commits the edit. Attendi then lets the panel store the value and redraw.
    QTest::keyClick(e, Qt::Key_Return);
    Attendi();
}

std::string Cella(const PannelloQt& p, int32_t id) {
    QTreeWidgetItem* v = p.Voce(id);
    // "<nessuna>" makes a missing item fail the comparison with readable text.
    return v ? v->text(PannelloQt::ColonnaValore).toStdString() : "<nessuna>";
}

// The character format at the start of `testo` in the information box.
QTextCharFormat Formato(VisoreRTF& info, const QString& testo) {
    // find selects the first match. charFormat gives the format of the character before the
    // cursor, so selectionStart + 1 reads the match's first character.
    QTextCursor c = info.document()->find(testo);
    EXPECT_FALSE(c.isNull()) << testo.toStdString();
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

// Into the tests' screenshot folder, not wherever the tests happen to run.
void SalvaImmagine(QWidget& w, const char* nome) {
    const QImage img = w.grab().toImage();
    EXPECT_FALSE(img.isNull());
    std::string base = nome;
    // SalvaPng adds ".png" itself, so "FrmAggiuntiva.png" becomes "FrmAggiuntiva".
    if (base.size() > 4 && base.substr(base.size() - 4) == ".png") base.resize(base.size() - 4);
    SalvaPng(img, base);
}

// The main window as the program builds it, a slab 1000 x 600 in memory, message boxes
// recorded; every process-wide group comes back afterwards.
class DialoghiZona : public ::testing::Test {
protected:
    AmbienteBarre amb;
    CartellaTemp cartella;
    FrmMain finestra;
    MessaggiRegistrati messaggi;

    DialoghiZona() {
        // Message boxes go to the recorder instead of blocking, and the tests read their text from
        // messaggi.Visti.
        Piatt.Msg = &messaggi;
        M = SolettaProva(Soletta1000x600);
        M.Progetto.CartellaLavoro = cartella.Percorso();
        Undo = StatoUndo{};
        Vista.FinestraVista = {0, 600, 0, 1000};
        // A scale of 0.5 over the 600-cm height matches the 300 set as AltezzaVideo.
        Vista.Scala = 0.5f;
        Vista.AltezzaVideo = 300;
        Vista.ModoComando = 0;
        Vista.DirezioneAttiva = 0;
        Edit = EditZone{};
        finestra.show();
    }
    // A new upper-face zone Ø12/20 along direction 1: 180 x 100 about (500, 300).
    static void ZonaDiBarre() {
        Zona& z = Edit.ZonaCorrente;
        z.Tipo = 0;
        z.Diametro = 12;
        z.Passo = 20;
        // The corners run from 410 to 590 and from 250 to 350, so the centre is (500, 300). That
        // is the "500.0" the centre cell shows later.
        z.Angoli = {Punto{410, 350}, Punto{590, 350}, Punto{590, 250}, Punto{410, 250}};
        Edit.ZonaSelezionata = 0;
        // Ø12 every 20 cm gives 5 bars per metre, about 5.65 cmq/m. That is 2.65 above the mean of
        // 3, and the dialog reports the shortfall against the maximum of 7 in red.
        Edit.RichiestaMaxSel = 7;
        Edit.RichiestaMediaSel = 3;
    }
    // A curb along the top side: stirrups 8/20 with 2 legs, bars of 14, cover 6, width 30.
    static void Cordolo() {
        Zona& z = Edit.ZonaCorrente;
        z.Tipo = 2;
        z.Diametro = 8;
        z.Passo = 20;
        z.NumBracci = 2;
        z.Diametro2 = 14;
        z.Copriferro = 6;
        // Passo2 holds the curb width: typing 40 in IdCordLarghezza later stores Passo2 = 40.
        z.Passo2 = 30;
        z.LatoCordolo = 1;
        z.PoligonoCordolo = -1;
        Edit.ZonaSelezionata = 0;
    }
};

}  // namespace

TEST_F(DialoghiZona, ZonaDiBarreConfermata) {
    ZonaDiBarre();
    // The handler is scheduled before ApriFrmAggiuntiva, so its timer fires inside the dialog's
    // exec.
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        EXPECT_EQ(d.windowTitle(), "Armatura integrativa");
        EXPECT_EQ(d.Command1()->text(), "Modifica perimetro");
        EXPECT_EQ(d.Command2()->text(), "Ok");
        EXPECT_EQ(d.Command3()->text(), "Annulla");
        EXPECT_EQ(d.Command4()->text(), "Ricalcola passo");
        EXPECT_TRUE(d.Command2()->isDefault());
        PannelloQt& p = *d.PropertyGrid1();
        ASSERT_EQ(p.topLevelItemCount(), 1);
        EXPECT_EQ(p.topLevelItem(0)->text(0), "Dati armatura");
        EXPECT_EQ(p.topLevelItem(0)->childCount(), 7);
        // The title column takes 0.6 of the viewport width, within one pixel.
        EXPECT_NEAR(p.columnWidth(PannelloQt::ColonnaTitolo), 0.6 * p.viewport()->width(), 1);

        // The runs of the information box: the missing steel red and bold, the rest black.
        VisoreRTF& info = *d.RichTextBox1();
        EXPECT_TRUE(info.document()->toPlainText().contains(QStringLiteral(" Richiesta max: 7.0 cmq/m  (Mancano: 1.3 cmq/m)")));
        const QTextCharFormat mancano = Formato(info, QStringLiteral("Mancano: 1.3"));
        EXPECT_EQ(mancano.foreground().color(), QColor(255, 0, 0));
        EXPECT_GE(mancano.fontWeight(), QFont::Bold);
        const QTextCharFormat media = Formato(info, QStringLiteral("In eccesso: 2.65"));
        EXPECT_EQ(media.foreground().color(), QColor(0, 0, 0));
        EXPECT_LT(media.fontWeight(), QFont::Bold);
        SalvaImmagine(d, "FrmAggiuntiva.png");

        // Refused: put back and told, the dialog stays open (Enter ends the edit only).
        Scrivi(p, IdAggDiametro, "5.9");
        EXPECT_EQ(Cella(p, IdAggDiametro), " 12");
        EXPECT_EQ(Edit.ZonaCorrente.Diametro, 12);
        // Text that is not a number is refused too, and the centre cell shows the centre of the
        // corners again.
        Scrivi(p, IdAggXCentro, "abc");
        EXPECT_EQ(Cella(p, IdAggXCentro), "500.0");
        ASSERT_EQ(messaggi.Visti.size(), 2u);
        EXPECT_EQ(messaggi.Visti[0].Testo, "\"Diametro [mm]\" accetta valori da 6 a 100.\nValore non accettato.");
        messaggi.Visti.clear();
        EXPECT_TRUE(d.isVisible());
        // Accepted: stored, shown as stored, the information follows.
        Scrivi(p, IdAggPasso, "12,5");
        EXPECT_EQ(Cella(p, IdAggPasso), "12.5");
        EXPECT_TRUE(info.document()->toPlainText().contains(QStringLiteral("12/12.5")));
        // 13.5 is stored and shown as the whole diameter 14.
        Scrivi(p, IdAggDiametro, "13.5");
        EXPECT_EQ(Cella(p, IdAggDiametro), " 14");
        EXPECT_EQ(Edit.ZonaCorrente.Diametro, 14);
        // Both faces: a click ticks the box.
        QTreeWidgetItem* entrambi = p.Voce(IdAggEntrambiLati);
        ASSERT_NE(entrambi, nullptr);
        // Clicking column 1 toggles the box directly; no editor opens.
        QTest::mouseClick(p.viewport(), Qt::LeftButton, {}, p.visualRect(p.indexFromItem(entrambi, 1)).center());
        Attendi();
        EXPECT_EQ(Edit.EntrambiLati, 1);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.Command2(), Qt::LeftButton);
    });
    // Returns once the handler's Ok has closed the dialog.
    ApriFrmAggiuntiva();
    EXPECT_EQ(ErroreOperazione, 0);
    EXPECT_EQ(Edit.ZonaConfermata, -1);
    EXPECT_EQ(Edit.EntrambiLati, 1);
    EXPECT_EQ(Undo.UndoCorrente, 0) << "the caller's store takes the step";
    EXPECT_TRUE(messaggi.Visti.empty());
    // The four corners are vertices 0 to 3.
    EXPECT_EQ(Edit.UltVertZonaCorr, 3);
}

// The stud layout: three values, a shorter panel, a taller information box; the close box
// cancels as "Annulla" does.
TEST_F(DialoghiZona, PioliEChiusura) {
    // Type 3 with command 52 gives the stud layout with three items.
    Edit.ZonaCorrente.Tipo = 3;
    Edit.ZonaCorrente.Diametro = 12;
    Edit.ZonaCorrente.Passo = 20;
    Edit.ZonaCorrente.Passo2 = 25;
    Edit.ZonaCorrente.Angoli = {Punto{410, 350}, Punto{590, 350}, Punto{590, 250}, Punto{410, 250}};
    Edit.RichiestaMaxSel = 30;
    Vista.ModoComando = 52;
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        PannelloQt& p = *d.PropertyGrid1();
        ASSERT_EQ(p.topLevelItem(0)->childCount(), 3);
        EXPECT_EQ(p.topLevelItem(0)->child(2)->text(0), "Passo dir. 2 [cm]");
        const QRect g = p.geometry(), i = d.RichTextBox1()->geometry();
        EXPECT_EQ(g.height(), 139);       // 0.66 of 210
        // The information box starts 8 px below the panel and takes the rest: 170 + 210 - 8 - 139
        // = 233 px.
        EXPECT_EQ(i.top(), g.bottom() + 1 + 8);
        EXPECT_EQ(i.height(), 170 + 210 - 8 - 139);
        EXPECT_TRUE(d.RichTextBox1()->document()->toPlainText().contains(QStringLiteral(" Area = 22.62 cmq/mq")));
        EXPECT_EQ(Formato(*d.RichTextBox1(), QStringLiteral(" Mancano per")).foreground().color(), QColor(255, 0, 0));
        SalvaImmagine(d, "FrmAggiuntivaPioli.png");
        // The close box ends the dialog as "Annulla" does: command 0, ErroreOperazione -1, nothing
        // confirmed.
        d.close();
    });
    ApriFrmAggiuntiva();
    EXPECT_EQ(Vista.ModoComando, 0);
    EXPECT_EQ(ErroreOperazione, -1);
    EXPECT_EQ(Edit.ZonaConfermata, 0);
    EXPECT_EQ(Undo.UndoCorrente, 0);
}

// The other ways out: "Ok" on a single bar, "Modifica perimetro", Escape, "Annulla".
TEST_F(DialoghiZona, AltriPulsanti) {
    ZonaDiBarre();
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        // A width of 20 under a step of 100 makes Ok fail with MsgLarghezzaMinorePasso and selects
        // the width item.
        Scrivi(*d.PropertyGrid1(), IdAggLarghezza, "20");
        Scrivi(*d.PropertyGrid1(), IdAggPasso, "100");
        EXPECT_TRUE(d.RichTextBox1()->document()->toPlainText().contains(QStringLiteral("Errore: passo > larghezza!")));
        QTest::mouseClick(d.Command2(), Qt::LeftButton);
        // Refused: the dialog stays, the width to correct selected.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.PropertyGrid1()->currentItem(), d.PropertyGrid1()->Voce(IdAggLarghezza));
        QTest::mouseClick(d.Command3(), Qt::LeftButton);
    });
    ApriFrmAggiuntiva();
    ASSERT_EQ(messaggi.Visti.size(), 1u) << messaggi.Visti.back().Testo;
    EXPECT_EQ(messaggi.Visti[0].Testo, MsgLarghezzaMinorePasso);
    EXPECT_EQ(Edit.ZonaConfermata, 0);
    EXPECT_EQ(ErroreOperazione, -1);
    EXPECT_EQ(Undo.UndoCorrente, 0);

    ZonaDiBarre();
    // "Modifica perimetro" leaves the command in mode 200 with its prompt and reports -1.
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) { QTest::mouseClick(d.Command1(), Qt::LeftButton); });
    ApriFrmAggiuntiva();
    EXPECT_EQ(Vista.ModoComando, 200);
    EXPECT_EQ(Edit.MantieniRiferimento, -1);
    EXPECT_EQ(ErroreOperazione, -1);
    EXPECT_EQ(finestra.Prompt(), PromptModificaPerimetro);

    ZonaDiBarre();
    // One Ø12 bar is about 1.131 cmq, so 1.131 × 100 / 10 cmq/m gives 11.3 cm, which "Ricalcola
    // passo" shows as 11.
    Edit.RichiestaMaxSel = 10;
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        QTest::mouseClick(d.Command4(), Qt::LeftButton);  // "Ricalcola passo" keeps the dialog open
        EXPECT_EQ(Cella(*d.PropertyGrid1(), IdAggPasso), "11");
        EXPECT_TRUE(d.isVisible());
        // Escape ends the dialog like a cancel.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    ApriFrmAggiuntiva();
    EXPECT_EQ(Vista.ModoComando, 0);
    EXPECT_EQ(ErroreOperazione, -1);

    // Command 450 opens the copy-to-the-opposite-face variant, which has no both-faces item. It
    // reuses the zone left by the previous pass.
    Vista.ModoComando = 450;
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        EXPECT_EQ(d.windowTitle(), "Copia armatura sul lato opposto");
        EXPECT_EQ(d.PropertyGrid1()->Voce(IdAggEntrambiLati), nullptr);
        QTest::mouseClick(d.Command3(), Qt::LeftButton);
    });
    ApriFrmAggiuntiva();
    EXPECT_EQ(Vista.ModoComando, 0);
    EXPECT_EQ(ErroreOperazione, -1);
    EXPECT_EQ(Undo.UndoCorrente, 0);
}

TEST_F(DialoghiZona, CordoloConfermato) {
    Cordolo();
    QuandoAperto<FrmCordoli>([&](FrmCordoli& d) {
        EXPECT_EQ(d.windowTitle(), "Cordolo perimetrale");
        EXPECT_TRUE(d.Command2()->isDefault());
        PannelloQt& p = *d.PropertyGrid1();
        // The title column takes 0.7 of the viewport width here.
        EXPECT_NEAR(p.columnWidth(PannelloQt::ColonnaTitolo), 0.7 * p.viewport()->width(), 1);
        VisoreRTF& info = *d.RichTextBox1();
        EXPECT_TRUE(info.document()->toPlainText().contains(QStringLiteral(" Area staffe = 13.96 cmq/mq")));
        EXPECT_EQ(Formato(info, QStringLiteral(" In eccesso: 13.96")).foreground().color(), QColor(0, 0, 0));
        SalvaImmagine(d, "FrmCordoli.png");

        // 50.5 is above the maximum of 50 and 3.9 is below the minimum of 4. Both are refused and
        // the cell stays "20". Index 1 is the second refusal.
        Scrivi(p, IdCordPasso, "50.5");
        EXPECT_EQ(Cella(p, IdCordPasso), "20");
        Scrivi(p, IdCordPasso, "3.9");
        EXPECT_EQ(Cella(p, IdCordPasso), "20");
        ASSERT_EQ(messaggi.Visti.size(), 2u);
        EXPECT_EQ(messaggi.Visti[1].Testo, "\"Passo staffe [cm]\" accetta valori da 4 a 50.\nValore non accettato.");
        messaggi.Visti.clear();
        Scrivi(p, IdCordLarghezza, "40");
        EXPECT_EQ(Cella(p, IdCordLarghezza), "40");
        // Four legs from the list.
        QTreeWidgetItem* bracci = p.Voce(IdCordBracci);
        ASSERT_NE(bracci, nullptr);
        // A click on the value cell opens a drop-down. The test waits up to 1 s for it to be
        // visible.
        QTest::mouseClick(p.viewport(), Qt::LeftButton, {}, p.visualRect(p.indexFromItem(bracci, 1)).center());
        QComboBox* c = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QComboBox* x : p.findChildren<QComboBox*>())
                    if (x->isVisible()) c = x;
                return c != nullptr;
            },
            1000));
        // Down moves to the next entry, here from 2 legs to 4, and the choice is stored at once.
        QTest::keyClick(c, Qt::Key_Down);
        Attendi();
        EXPECT_EQ(Edit.ZonaCorrente.NumBracci, 4);
        EXPECT_EQ(Cella(p, IdCordBracci), "4");
        EXPECT_TRUE(info.document()->toPlainText().contains(QStringLiteral("( 4 bracci )")));
        EXPECT_TRUE(messaggi.Visti.empty());
        // Nothing enters the zone table while the dialog is open; only Ok stores the curb.
        EXPECT_EQ(M.Zone.UltimaZona, -1);
        QTest::mouseClick(d.Command2(), Qt::LeftButton);
    });
    ApriFrmCordoli();
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    EXPECT_EQ(M.Zone.Zone[0].Tipo, 2);
    EXPECT_EQ(M.Zone.Zone[0].NumBracci, 4);
    EXPECT_FLOAT_EQ(M.Zone.Zone[0].Passo2, 40);
    EXPECT_FLOAT_EQ(M.Zone.VerticiZone[0][1].Y, 554);
    // Unlike the zone dialog, the confirmed curb adds one undo step.
    EXPECT_EQ(Undo.UndoCorrente, 1);
}

TEST_F(DialoghiZona, CordoloAnnullato) {
    // Runs once for "Annulla" and once for the close box. Cordolo() resets the edit each time.
    for (const bool chiusura : {false, true}) {
        SCOPED_TRACE(chiusura ? "casella di chiusura" : "Annulla");
        Cordolo();
        QuandoAperto<FrmCordoli>([&](FrmCordoli& d) {
            Scrivi(*d.PropertyGrid1(), IdCordLarghezza, "40");
            if (chiusura) d.close();
            else QTest::mouseClick(d.Command3(), Qt::LeftButton);
        });
        ApriFrmCordoli();
        EXPECT_EQ(M.Zone.UltimaZona, -1);
        EXPECT_EQ(Undo.UndoCorrente, 0);
    }
}

// A refused "Ok" keeps each dialog open with every value as typed, the item to correct
// selected, and the model as it was; a correction then goes through.
TEST_F(DialoghiZona, OkRifiutatoTieneIlDialogo) {
    // The zone dialog on a stored zone: diameter 20, an impossible centre.
    ZonaDiBarre();
    // The zone is stored first so that the dialog edits an existing one. StampaModello's text
    // serves as a snapshot of the whole model.
    M.Zone.Zone.assign(1, Edit.ZonaCorrente);
    M.Zone.UltimaZona = 0;
    const std::string modello = dump::StampaModello(M);
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        PannelloQt& p = *d.PropertyGrid1();
        Scrivi(p, IdAggDiametro, "20");
        // A centre at 5000 lies far outside the 1000-cm slab, so the zone shares nothing with it.
        Scrivi(p, IdAggXCentro, "5000");
        QTest::mouseClick(d.Command2(), Qt::LeftButton);
        Attendi();
        EXPECT_TRUE(d.isVisible()) << "refused, the dialog stays";
        ASSERT_EQ(messaggi.Visti.size(), 1u);
        EXPECT_EQ(messaggi.Visti[0].Testo, MsgZonaDialogo(EsitoContorno::NienteInComune));
        EXPECT_EQ(Cella(p, IdAggDiametro), " 20");
        EXPECT_EQ(Cella(p, IdAggXCentro), "5000.0");
        EXPECT_EQ(p.currentItem(), p.Voce(IdAggXCentro)) << "the centre to correct is selected";
        EXPECT_EQ(Edit.ZonaCorrente.Diametro, 20);
        EXPECT_EQ(dump::StampaModello(M), modello) << "nothing stored";
        // Corrected and confirmed: the diameter typed before is there.
        Scrivi(p, IdAggXCentro, "450");
        QTest::mouseClick(d.Command2(), Qt::LeftButton);
    });
    ApriFrmAggiuntiva();
    EXPECT_EQ(ErroreOperazione, 0);
    EXPECT_EQ(Edit.ZonaConfermata, -1);
    EXPECT_EQ(Edit.ZonaCorrente.Diametro, 20);
    // Corners 0 and 2 are opposite, and their midpoint is the corrected centre.
    EXPECT_FLOAT_EQ((Edit.ZonaCorrente.Angoli[0].X + Edit.ZonaCorrente.Angoli[2].X) / 2, 450);

    // The curb dialog with the table full: told, kept open, nothing stored.
    messaggi.Visti.clear();
    // With every slot of the table used, Ok is refused with MsgLimiteZone.
    M.Zone.Zone.assign(MaxZone, Zona{});
    M.Zone.UltimaZona = MaxZone - 1;
    Cordolo();
    Edit.ZonaSelezionata = MaxZone;
    const std::string pieno = dump::StampaModello(M);
    QuandoAperto<FrmCordoli>([&](FrmCordoli& d) {
        Scrivi(*d.PropertyGrid1(), IdCordLarghezza, "40");
        QTest::mouseClick(d.Command2(), Qt::LeftButton);
        Attendi();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(messaggi.Visti.size(), 1u);
        EXPECT_EQ(messaggi.Visti[0].Testo, MsgLimiteZone);
        EXPECT_EQ(Cella(*d.PropertyGrid1(), IdCordLarghezza), "40");
        EXPECT_EQ(dump::StampaModello(M), pieno);
        QTest::mouseClick(d.Command3(), Qt::LeftButton);
    });
    ApriFrmCordoli();
    EXPECT_EQ(M.Zone.UltimaZona, MaxZone - 1);

    // The multiple insertion with bars no longer than their two anchorages.
    messaggi.Visti.clear();
    // The zone table is emptied, with the bar diameter set to 12.
    M.Zone = ZoneArmatura{};
    M.Zone.DiamIntegrativa = 12;
    bool fatto = false;
    QuandoAperto<FrmAggMulti>(
        [&](FrmAggMulti& d) {
            PannelloQt& p = *d.PropertyGrid1();
            Scrivi(p, IdMultiNum1, "8");
            Scrivi(p, IdMultiLung1, "100");
            // In this dialog, clicking Command1(1) confirms.
            QTest::mouseClick(d.Command1(1), Qt::LeftButton);
            Attendi();
            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(messaggi.Visti.size(), 1u);
            // rfind with position 0 checks only that the message starts with this text.
            EXPECT_EQ(messaggi.Visti[0].Testo.rfind("La lunghezza dei ferri in direzione 1 (100 cm)", 0), 0u);
            EXPECT_EQ(p.currentItem(), p.Voce(IdMultiLung1));
            EXPECT_EQ(Cella(p, IdMultiNum1), "8");
            Scrivi(p, IdMultiLung1, "300");
            QTest::mouseClick(d.Command1(1), Qt::LeftButton);
        },
        &fatto);
    // Returns once the handler's confirmation has closed the dialog. `fatto` shows that the
    // handler ran.
    FinestraAggMulti(&finestra).Mostra();
    EXPECT_TRUE(fatto);
    EXPECT_EQ(ErroreOperazione, 0);
    EXPECT_EQ(AggMulti.NumFerriMulti1, 8);
    EXPECT_FLOAT_EQ(AggMulti.LungMulti1, 300);
}

// The multiple insertion over two columns, one direction too long for the slab: "Ok" stores
// nothing and keeps the dialog with every value as typed, the column and direction named and the
// length selected; corrected, both directions of both columns go in as one undo step.
TEST_F(DialoghiZona, ZonePilastriTutteONessuna) {
    for (const Punto c : {Punto{300, 300}, Punto{700, 300}}) {
        Pilastro p;
        // The columns at x = 300 and 700 get numbers 3 and 7 (X / 100), so the refusal names
        // column 3.
        p.X = c.X, p.Y = c.Y, p.Numero = static_cast<int>(c.X) / 100;
        M.Soletta.Pilastri.push_back(p);
    }
    M.Soletta.NumPilastri = 2;
    M.Soletta.EstensioneFile.Aggiungi(0, 0);
    M.Soletta.EstensioneFile.Aggiungi(1000, 600);
    M.Zone.DiamIntegrativa = 12;
    const std::string prima = dump::StampaModello(M);
    bool fatto = false;
    QuandoAperto<FrmAggMulti>(
        [&](FrmAggMulti& d) {
            PannelloQt& p = *d.PropertyGrid1();
            Scrivi(p, IdMultiNum1, "8");
            // 9000 cm along direction 2 is far past the slab's 600 cm.
            Scrivi(p, IdMultiLung2, "9000");
            QTest::mouseClick(d.Command1(1), Qt::LeftButton);
            Attendi();
            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(messaggi.Visti.size(), 1u);
            EXPECT_EQ(messaggi.Visti[0].Testo,
                      "La zona del pilastro n. 3 in direzione 2 si estende troppo oltre la soletta.\n"
                      "Correggere i valori o annullare.");
            EXPECT_EQ(p.currentItem(), p.Voce(IdMultiLung2));
            EXPECT_EQ(Cella(p, IdMultiNum1), "8");
            EXPECT_EQ(Cella(p, IdMultiLung2), "9000");
            EXPECT_EQ(dump::StampaModello(M), prima) << "direction 1 is not stored either";
            Scrivi(p, IdMultiLung2, "240");
            QTest::mouseClick(d.Command1(1), Qt::LeftButton);
        },
        &fatto);
    InserisciZonePilastri(0, 0, 1000, 600, 0);
    EXPECT_TRUE(fatto);
    // Zones 0 to 3 are two directions for each of two columns, stored as a single undo step. The
    // one message is the earlier refusal.
    ASSERT_EQ(M.Zone.UltimaZona, 3);
    EXPECT_EQ(Undo.UndoCorrente, 1);
    EXPECT_EQ(messaggi.Visti.size(), 1u);
}
