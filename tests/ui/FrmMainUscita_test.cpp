// Closing the main window: the question, the save, and a save that failed keeping it open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "app/BarreComandi.h"
#include "app/Undo.h"
#include "base/FileTesto.h"
#include "model/FileArmature.h"
#include "model/FileRecenti.h"
#include "support/MemoriaProcesso.h"
#include "ui/Banco.h"
#include "ui/FrmMain.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

// Each case closes the window either through the window's own close or through the Esci command,
// answers the save question, and may make the project save fail. Only a requested save that fails
// keeps the window open.
TEST(FrmMainUscita, ChiusuraEsci) {
    enum class Modo { Chiusura, Esci };
    struct Caso {
        Modo Come;
        RispostaMsg Risposta;
        // When set, any write to a path ending in ".QV0" fails, so SOL1.QV0 cannot be saved.
        bool Guasto;
        // The expected outcome: true when the window ends hidden.
        bool Chiusa;
    };
    for (const Caso& c : {Caso{Modo::Chiusura, RispostaMsg::No, false, true},
                          Caso{Modo::Chiusura, RispostaMsg::Si, false, true},
                          Caso{Modo::Chiusura, RispostaMsg::Si, true, false}, Caso{Modo::Esci, RispostaMsg::No, false, true},
                          Caso{Modo::Esci, RispostaMsg::Si, true, false}}) {
        // The enums print as their integer values, for example "1 1 1" for Esci, Si, with the
        // fault.
        SCOPED_TRACE(std::to_string(int(c.Come)) + " " + std::to_string(int(c.Risposta)) + " " +
                     std::to_string(c.Guasto));
        StatoProcesso stato;
        ConfigProva config;
        CartellaTemp dir;
        const std::string sol = CopiaCampione(dir.Percorso());
        MessaggiRegistrati msg;
        DialoghiRegistrati dialoghi;
        FrmMain f(sol, nullptr, ServiziFinestra{&msg, &dialoghi});
        f.Avvia();
        // Lets the events queued by Avvia run before the project path is checked.
        QCoreApplication::processEvents();
        QTest::qWait(10);
        ASSERT_EQ(M.Progetto.PercorsoSoletta, sol);
        // The two snapshots put files in the undo folder, and the checks after the close follow
        // what becomes of them.
        ASSERT_TRUE(SalvaStatoUndo());
        ASSERT_TRUE(SalvaStatoUndo());

        // The recorder gives this answer to the first message that asks for one, the save
        // question.
        msg.Risposte = {c.Risposta};
        // Hook on the platform's writes: a true return makes the write of that path fail.
        if (c.Guasto) Piatt.GuastoScritturaProva = [](const std::string& p) { return p.ends_with(".QV0"); };
        if (c.Come == Modo::Chiusura) f.close();
        else f.Azioni(Comandi.IdEsci).value(0)->trigger();
        // Cleared before any assertion, so an early ASSERT return cannot leave writes failing for
        // later cases.
        Piatt.GuastoScritturaProva = nullptr;

        ASSERT_FALSE(msg.Visti.empty());
        EXPECT_EQ(msg.Visti[0].Testo, "Vuoi salvare prima di uscire?");
        EXPECT_EQ(f.isVisible(), !c.Chiusa);
        // The project file appears only when the answer is Si and no fault was set.
        EXPECT_EQ(fs::exists(dir / "SOL1.QV0"), c.Risposta == RispostaMsg::Si && !c.Guasto);
        EXPECT_EQ(fs::exists(CartellaUndo() + "/UNSOL1.TMP"), !c.Chiusa) << "snapshots go only with the window";
        // The recent-files list is written only on a completed exit.
        EXPECT_EQ(fs::exists(FileRecenti()), c.Chiusa);
        // A failed save adds a second message that names the file it could not write. PulisciUndo
        // then empties the undo folder the open window kept, so the next case starts without
        // snapshots.
        if (!c.Chiusa) {
            ASSERT_EQ(msg.Visti.size(), 2u);
            EXPECT_NE(msg.Visti[1].Testo.find("SOL1.QV0"), std::string::npos);
            PulisciUndo();
        }
    }
}

// Memory that runs out in the save of the "Salva" command or of "Esci": the message naming the
// files, the window open on the project as the user left it, the edit still unsaved, nothing
// written.
TEST(FrmMainUscita, SalvataggioSenzaMemoria) {
    for (const bool esci : {false, true}) {
        SCOPED_TRACE(esci ? "esci" : "salva");
        FinestraCampione w;
        w.Avvia();
        ASSERT_EQ(M.Progetto.PercorsoSoletta, w.soletta);
        ASSERT_TRUE(SalvaStatoUndo());
        // An edit made after the snapshot, so the project counts as modified and the save has work
        // to do.
        M.Diffusa.PassoDiffSup1 = 21;
        const std::string set = w.dir / "set0001.SET";
        // Makes the creation of set0001.SET fail with an out-of-memory error.
        Piatt.ErroreCreazioneProva = MemoriaEsauritaPer(set);
        // Only Esci asks the save question first; Salva saves straight away.
        if (esci) w.msg.Risposte = {RispostaMsg::Si};
        w.f->Azioni(esci ? Comandi.IdEsci : Comandi.IdSalva).value(0)->trigger();
        Piatt.ErroreCreazioneProva = nullptr;
        // Esci shows the question and then the error; Salva shows only the error.
        ASSERT_EQ(w.msg.Visti.size(), esci ? 2u : 1u);
        // The error names both SOL1.QV0 and the SET file, and neither of them is written
        // afterwards.
        EXPECT_EQ(w.msg.Visti.back().Testo, MessaggioMemoriaCoppia(w.dir / "SOL1.QV0", set));
        EXPECT_TRUE(w.f->isVisible());
        EXPECT_FALSE(fs::exists(w.dir / "SOL1.QV0"));
        EXPECT_FALSE(fs::exists(set));
        EXPECT_EQ(M.Diffusa.PassoDiffSup1, 21) << "the edit is still there";
        EXPECT_TRUE(ProgettoModificato());
    }
}

// The exit question of the real message box, with an edit made: three buttons; Escape, "Annulla"
// and the box's close button keep the window open with nothing saved and the undo history in
// place; "No" quits without saving, "Sì" quits after saving.
TEST(FrmMainUscita, DomandaConAnnulla) {
    enum class Gesto { Esc, Annulla, Chiusura, No, Si };
    struct Caso {
        const char* nome;
        Gesto gesto;
        bool chiusa, salvata;
    };
    // Only No and Si let the window close; only Si saves.
    const Caso casi[] = {
        {"Esc", Gesto::Esc, false, false},         {"Annulla", Gesto::Annulla, false, false},
        {"chiusura", Gesto::Chiusura, false, false}, {"No", Gesto::No, true, false},
        {"Si", Gesto::Si, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoProcesso stato;
        ConfigProva config;
        CartellaTemp dir;
        const std::string sol = CopiaCampione(dir.Percorso());
        DialoghiRegistrati dialoghi;
        // With no message recorder, the window shows a real QMessageBox, which QuandoAperto
        // intercepts.
        FrmMain f(sol, nullptr, ServiziFinestra{nullptr, &dialoghi});
        f.Avvia();
        QCoreApplication::processEvents();
        QTest::qWait(10);
        ASSERT_EQ(M.Progetto.PercorsoSoletta, sol);
        ASSERT_TRUE(SalvaStatoUndo());
        M.Diffusa.PassoDiffSup1 = 21;
        // The file of snapshot 0, which must survive every gesture that keeps the window open.
        const std::string istantanea = CartellaUndo() + "/" + NomeFileUndo(0);
        ASSERT_TRUE(fs::exists(istantanea));

        QStringList pulsanti;
        QString testo;
        bool fatto = false;
        // Runs the lambda once a QMessageBox opens and sets fatto, which shows that the box
        // appeared.
        QuandoAperto<QMessageBox>(
            [&](QMessageBox& box) {
                testo = box.text();
                for (QAbstractButton* b : box.buttons()) pulsanti << b->text();
                switch (c.gesto) {
                    case Gesto::Esc: QTest::keyClick(&box, Qt::Key_Escape); break;
                    case Gesto::Annulla: box.button(QMessageBox::Cancel)->click(); break;
                    case Gesto::Chiusura: box.close(); break;
                    case Gesto::No: box.button(QMessageBox::No)->click(); break;
                    case Gesto::Si: box.button(QMessageBox::Yes)->click(); break;
                }
            },
            &fatto);
        // close() returns only after the lambda has answered the box.
        f.close();
        ASSERT_TRUE(fatto);
        EXPECT_EQ(testo, QStringLiteral("Vuoi salvare prima di uscire?"));
        // Sorting makes the check independent of the order in which the platform lays out the
        // buttons.
        pulsanti.sort();
        // The third label is built from UTF-8 bytes so that the accented text compares the same
        // whatever the source encoding.
        EXPECT_EQ(pulsanti, (QStringList{QStringLiteral("Annulla"), QStringLiteral("No"), QString::fromUtf8("S\xC3\xAC")}));
        EXPECT_EQ(f.isVisible(), !c.chiusa);
        EXPECT_EQ(fs::exists(dir / "SOL1.QV0"), c.salvata);
        EXPECT_EQ(fs::exists(istantanea), !c.chiusa) << "the undo history goes only with the window";
        if (!c.chiusa) {
            EXPECT_EQ(Undo.UndoUltimo, 1);
            EXPECT_EQ(M.Diffusa.PassoDiffSup1, 21) << "the edit is still there";
            EXPECT_FALSE(fs::exists(FileRecenti())) << "the recent list is written only at the exit";
            PulisciUndo();
        }
    }
}
