// What the screen shows is what is saved, reported and drawn: in the real main window a value
// typed in the property panel and not confirmed with Return is confirmed, with its notice,
// before the command that reads or writes the model; the open report window follows a change.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/BarreComandi.h"
#include "app/EsportaSoletteDxf.h"
#include "app/PannelloDiffusa.h"
#include "app/RelazioneComputo.h"
#include "model/FileArmature.h"
#include "model/definizioni.h"
#include "report/Mod_RTF.h"
#include "ui/Banco.h"
#include "ui/CtrlVid.h"
#include "ui/EditorPannello.h"
#include "ui/Form5.h"
#include "ui/FrmMain.h"
#include "ui/FrmRelazione.h"
#include "ui/PannelloQt.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

const std::string Avviso =
    "La modifica dei diametri o passi della maglia di base attulmente non permette l'aggiornamento dei dati delle "
    "verifiche e della relazione.";

// Opens the value of the item with a click and types `testo` into it, without Return.
void Digita(PannelloQt& p, int32_t id, const QString& testo) {
    QTreeWidgetItem* v = p.Voce(id);
    ASSERT_NE(v, nullptr);
    QTest::mouseClick(p.viewport(), Qt::LeftButton, {}, p.visualRect(p.indexFromItem(v, PannelloQt::ColonnaValore)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return EditorAperto(p) != nullptr; }, 1000));
    EditorAperto(p)->selectAll();
    QTest::keyClicks(EditorAperto(p), testo);
    ASSERT_EQ(EditorAperto(p)->text(), testo);
}

// The spacing "Passo dir. 1 sup." the reinforcement file holds.
float PassoSalvato(const std::string& qv0) {
    Modello m = M;
    if (LeggiArmature(qv0, 0, m) != EsitoArmature::Letto) return -1;
    return m.Diffusa.PassoDiffSup1;
}

// The first message since the last clear is the notice of a changed base mesh.
void AvvisoPrima(const MessaggiRegistrati& msg) {
    ASSERT_FALSE(msg.Visti.empty()) << "no notice";
    EXPECT_EQ(msg.Visti[0].Testo.rfind(Avviso, 0), 0u) << msg.Visti[0].Testo;
    EXPECT_EQ(msg.Visti[0].Titolo, "Attenzione!");
}

FrmMain& Aperta(FinestraCampione& w) {
    w.Avvia();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.f.get()));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return *w.f;
}

}  // namespace

// The toolbar's "Salva" and File > "Salva" take no focus from the editor: the value typed is
// saved all the same, after its notice, and the panel shows it.
TEST(SchermoSalvato, SalvaScriveIlValoreDigitato) {
    FinestraCampione w;
    FrmMain& f = Aperta(w);
    ASSERT_EQ(M.Progetto.MagliaUnica, 0);
    PannelloQt& p = *f.Pannello();
    const std::string qv0 = w.dir / "SOL1.QV0";
    struct Via {
        const char* Nome;
        QString Valore;
        std::function<void()> Salva;
    };
    const Via vie[] = {
        {"pulsante Salva", "15", [&] { w.Clic(101); }},
        {"File > Salva", "16", [&] { w.Voce("&Salva")->trigger(); }},
    };
    for (const Via& v : vie) {
        SCOPED_TRACE(v.Nome);
        Digita(p, IdPassoDiffSup1, v.Valore);
        w.msg.Visti.clear();
        v.Salva();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        AvvisoPrima(w.msg);
        EXPECT_EQ(w.msg.Visti.size(), 1u) << "the save says nothing more";
        EXPECT_EQ(EditorAperto(p), nullptr);
        EXPECT_EQ(M.Diffusa.PassoDiffSup1, v.Valore.toFloat());
        EXPECT_EQ(PassoSalvato(qv0), v.Valore.toFloat()) << "the value on the screen is the one on disk";
        EXPECT_EQ(p.Voce(IdPassoDiffSup1)->text(PannelloQt::ColonnaValore), v.Valore + ".0");
    }
}

// The report button: the window opens on the typed value, and follows a value stored while it
// is open; "Salva computo" writes what it shows.
TEST(SchermoSalvato, IlComputoMostraIlValoreDigitatoESegueLeModifiche) {
    FinestraCampione w;
    FrmMain& f = Aperta(w);
    PannelloQt& p = *f.Pannello();
    const std::string vecchio = DocumentoFinestraComputo({});
    const std::string rtf = w.dir / "computo.rtf";
    Digita(p, IdPassoDiffSup1, "17");
    w.msg.Visti.clear();
    bool visto = false;
    QuandoAperto<FrmRelazione>(
        [&](FrmRelazione& r) {
            AvvisoPrima(w.msg);
            EXPECT_EQ(M.Diffusa.PassoDiffSup1, 17.0f);
            EXPECT_NE(r.TestoRtf(), vecchio);
            EXPECT_EQ(r.TestoRtf(), DocumentoFinestraComputo({}));
            // A value handed on while the window is open, as an edit that ends does.
            const std::string aperto = r.TestoRtf();
            p.InSospeso(IdPassoDiffInf1, "12");
            ASSERT_TRUE(AttendiFinche([&] { return M.Diffusa.PassoDiffInf1 == 12.0f; }, 2000));
            ASSERT_TRUE(AttendiFinche([&] { return r.TestoRtf() != aperto; }, 2000)) << "the report follows";
            EXPECT_EQ(r.TestoRtf(), DocumentoFinestraComputo({}));
            w.dialoghi.Scelte.push_back(rtf);
            QTest::mouseClick(r.Command1(), Qt::LeftButton);
            QTest::mouseClick(r.Command2(), Qt::LeftButton);
        },
        &visto);
    w.Clic(147);
    ASSERT_TRUE(visto);
    EXPECT_EQ(LeggiTutto(rtf), ByteRTF(DocumentoFinestraComputo({})));
}

// The DXF export: the dialog opens on the typed value, and the drawing of the open slab is the
// one of the project as the screen shows it.
TEST(SchermoSalvato, IlDisegnoDxfHaIlValoreDigitato) {
    FinestraCampione w;
    FrmMain& f = Aperta(w);
    PannelloQt& p = *f.Pannello();
    const std::string dxf = w.dir / "tavola.dxf", atteso = w.dir / "atteso.dxf";
    Digita(p, IdPassoDiffSup1, "19");
    w.msg.Visti.clear();
    w.dialoghi.Scelte.push_back(dxf);
    bool visto = false;
    QuandoAperto<Form5>(
        [&](Form5& d) {
            AvvisoPrima(w.msg);
            EXPECT_EQ(M.Diffusa.PassoDiffSup1, 19.0f);
            QTest::mouseClick(d.Command(5), Qt::LeftButton);
            ASSERT_EQ(d.List1()->count(), 1);
            QTest::mouseClick(d.Command(1), Qt::LeftButton);
            QTest::mouseClick(d.Command(2), Qt::LeftButton);
        },
        &visto);
    f.Azioni(IdGeneraDxf).value(0)->trigger();
    ASSERT_TRUE(visto);
    ASSERT_EQ(M.Diffusa.PassoDiffSup1, 19.0f);
    ASSERT_TRUE(EsportaSoletteDxf({"SOL1.QVR"}, w.dir.Percorso(), atteso, &M));
    EXPECT_TRUE(LeggiTutto(dxf) == LeggiTutto(atteso));
}

// A press on the plan, the exit and the open of another slab: the value typed is confirmed
// first; the save at the exit and before the open writes it.
TEST(SchermoSalvato, PianoUscitaEAperturaConfermanoIlValore) {
    FinestraCampione w;
    FrmMain& f = Aperta(w);
    PannelloQt& p = *f.Pannello();
    const std::string qv0 = w.dir / "SOL1.QV0";

    Digita(p, IdPassoDiffSup1, "21");
    w.msg.Visti.clear();
    QTest::mousePress(f.PianoVideo(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(M.Diffusa.PassoDiffSup1, 21.0f) << "confirmed before the press acts";
    QTest::mouseRelease(f.PianoVideo(), Qt::LeftButton, {}, QPoint(20, 20));
    AvvisoPrima(w.msg);

    CartellaTemp altra;
    const std::string seconda = CopiaCampione(altra.Percorso(), "SOL2.QVR");
    Digita(p, IdPassoDiffSup1, "22");
    w.msg.Visti.clear();
    w.msg.Risposte = {RispostaMsg::Si};  // "Salvare le modifiche a ...?"
    w.dialoghi.Scelte.push_back(seconda);
    w.Clic(100);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    AvvisoPrima(w.msg);
    EXPECT_EQ(PassoSalvato(qv0), 22.0f) << "saved before the other slab replaced it";
    EXPECT_EQ(M.Progetto.PercorsoSoletta, seconda);

    const std::string qv02 = altra / "SOL2.QV0";
    Digita(p, IdPassoDiffSup1, "23");
    w.msg.Visti.clear();
    w.msg.Risposte = {RispostaMsg::Si};  // the question at the exit
    f.close();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    AvvisoPrima(w.msg);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(PassoSalvato(qv02), 23.0f);
}
