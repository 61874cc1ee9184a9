// The menu bar, the "Standard" toolbar and their icons.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/AvvioProgramma.h"
#include "app/BarreComandi.h"
#include "app/CaricaProgetto.h"
#include "model/FileImpostazioni.h"
#include "model/Resource.h"
#include "ui/Banco.h"
#include "ui/FrmMain.h"
#include "ui/Icone.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The entries of a menu or bar as text: a separator is "|", a hidden entry is "(caption)".
std::vector<std::string> Voci(const QList<QAction*>& azioni) {
    std::vector<std::string> r;
    for (QAction* a : azioni) {
        if (a->isSeparator()) r.push_back("|");
        else if (!a->isVisible()) r.push_back("(" + a->text().toStdString() + ")");
        else r.push_back(a->text().toStdString());
    }
    return r;
}

// Members are destroyed in reverse order of declaration, so the window in f goes first, before the
// recorders and the test configuration it was given.
struct Finestra {
    StatoProcesso stato;
    ConfigProva config;
    MessaggiRegistrati msg;
    DialoghiRegistrati dialoghi;
    std::unique_ptr<FrmMain> f;
    void Avvia(const std::string& riga = {}) {
        // The string is handed to the window as its command line, and the recorders as its
        // services, so messages and dialogs are collected in msg and dialoghi.
        f = std::make_unique<FrmMain>(riga, nullptr, ServiziFinestra{&msg, &dialoghi});
        f->Avvia();
        // Processing events and then waiting briefly lets queued work, such as opening a slab
        // named on the command line, finish before the test looks at the window.
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
};

}  // namespace

TEST(FrmMainBarre, MenuFileEBarraDeiMenu) {
    Finestra w;
    w.Avvia();
    FrmMain& f = *w.f;
    // The four "()" entries are the recent-file slots: hidden and with empty captions while no
    // slab has been opened, at positions 6 to 9.
    const std::vector<std::string> file = {"&Apri", "&Salva", "Importa armature aggiuntive", "|", "&Impostazioni",
                                           "|",     "()",     "()",                          "()", "()",
                                           "|",     "&Esci"};
    EXPECT_EQ(Voci(f.MenuFile()->actions()), file);
    const auto barra = f.menuBar()->actions();
    // Besides the File menu, the bar holds two commands of its own, told apart by their data 506
    // and 507.
    ASSERT_EQ(barra.size(), 3);
    EXPECT_EQ(barra[0]->menu(), f.MenuFile());
    EXPECT_EQ(barra[0]->text(), "&File");
    EXPECT_EQ(barra[1]->text(), "&Genera file DXF");
    EXPECT_EQ(barra[1]->data().toInt(), 506);
    EXPECT_EQ(barra[2]->text(), "&Informazioni su...");
    EXPECT_EQ(barra[2]->data().toInt(), 507);

    // Identifiers and icons: a command's entry shows its button's image, the others none.
    std::vector<int> ids;
    for (QAction* a : f.MenuFile()->actions())
        if (!a->isSeparator()) ids.push_back(a->data().toInt());
    // Commands carry identifiers of 1000 and above, and the recent slots 502 to 505 below that;
    // the loop after this line expects an icon exactly on the entries at 1000 and above.
    EXPECT_EQ(ids, (std::vector<int>{1100, 1101, 1102, 1113, 502, 503, 504, 505, 1103}));
    for (QAction* a : f.MenuFile()->actions()) {
        if (a->isSeparator()) continue;
        const int id = a->data().toInt();
        EXPECT_EQ(a->icon().isNull(), id < 1000) << id;
    }
    EXPECT_TRUE(barra[1]->icon().isNull());
    EXPECT_TRUE(barra[2]->icon().isNull());
}

TEST(FrmMainBarre, RecentiAggiornati) {
    Finestra w;
    CartellaTemp dir;
    const std::string a = CopiaCampione(dir.Percorso(), "A.QVR");
    const std::string b = CopiaCampione(dir.Percorso(), "B.QVR");
    // Only A is opened at start; B is copied now and loaded later in the test.
    w.Avvia(a);
    FrmMain& f = *w.f;
    ASSERT_EQ(M.Progetto.PercorsoSoletta, a);
    // value(0) gives null when no action has that identifier, which the assertion catches before
    // it is dereferenced.
    QAction* primo = f.Azioni(502).value(0);
    ASSERT_NE(primo, nullptr);
    EXPECT_TRUE(primo->isVisible());
    EXPECT_EQ(primo->text(), "A.QVR");
    EXPECT_EQ(primo->statusTip().toStdString(), a);
    // With a single recent file, the second slot stays hidden.
    EXPECT_FALSE(f.Azioni(503).value(0)->isVisible());

    // Another open: the menu follows the list when it opens.
    ASSERT_EQ(CaricaProgetto(b), 0);
    emit f.MenuFile()->aboutToShow();
    EXPECT_EQ(Voci(f.MenuFile()->actions())[6], "B.QVR");
    EXPECT_EQ(Voci(f.MenuFile()->actions())[7], "A.QVR");
    // The second entry opens the first slab again.
    f.Azioni(503).value(0)->trigger();
    EXPECT_EQ(M.Progetto.PercorsoSoletta, a);
    EXPECT_EQ(f.windowTitle().toStdString(), "MERANTO Solette C.A. -  [ A.QVR ]");
    EXPECT_EQ(f.Azioni(502).value(0)->text(), "A.QVR") << "renewed after the command";
    EXPECT_TRUE(w.msg.Visti.empty());
}

TEST(FrmMainBarre, BarraStandard) {
    for (int grandi : {0, 1}) {
        SCOPED_TRACE(grandi);
        Finestra w;
        ASSERT_TRUE(SalvaIniConIcone(grandi));
        w.Avvia();
        FrmMain& f = *w.f;
        // The icon size in pixels: 24 when large icons are saved in the settings, 16 otherwise.
        const int lato = grandi ? 24 : 16;
        EXPECT_EQ(f.BarraStandard()->windowTitle(), "Standard");
        EXPECT_EQ(f.BarraStandard()->iconSize(), QSize(lato, lato));

        // 43 buttons in the table's order, a separator before each group.
        std::vector<int> separatori;
        int n = 0;
        const auto& tab = TabellaPulsanti();
        for (QAction* a : f.BarraStandard()->actions()) {
            if (a->isSeparator()) {
                // n buttons have been seen so far, so a separator is recorded as n+1, the 1-based
                // number of the button after it. For example, 3 means a separator before the third
                // button, and 43 one before the last.
                separatori.push_back(n + 1);
                continue;
            }
            ASSERT_LT(n, NumPulsanti);
            const PulsanteBarra& b = tab[static_cast<size_t>(n)];
            EXPECT_EQ(a->text().toStdString(), b.Titolo);
            EXPECT_EQ(a->toolTip().toStdString(), SenzaMnemonico(b.Titolo));
            // The data combines the icon size with the table's K: for K = 107 it is 1107 with
            // small icons and 2107 with large ones.
            EXPECT_EQ(a->data().toInt(), (grandi + 1) * 1000 + b.K);
            EXPECT_FALSE(a->icon().isNull()) << b.Titolo;
            EXPECT_TRUE(a->icon().availableSizes().contains(QSize(lato, lato))) << b.Titolo;
            ++n;
        }
        EXPECT_EQ(n, 43);
        EXPECT_EQ(separatori, (std::vector<int>{3, 5, 11, 12, 19, 29, 30, 35, 43}));
        EXPECT_EQ(f.Azioni(IdDaOffset(113)).size(), 2) << "menu entry and button";

        // A click on a button runs the command bars' Execute once with its identifier.
        std::vector<int32_t> eseguiti;
        // The recorder still forwards to CommandBars_Execute, so the identifier is checked while
        // the command also runs.
        f.Esegui = [&](int32_t id) {
            eseguiti.push_back(id);
            CommandBars_Execute(id);
        };
        QAction* zoom = f.Azioni(IdDaOffset(107)).value(0);
        ASSERT_NE(zoom, nullptr);
        QWidget* pulsante = f.BarraStandard()->widgetForAction(zoom);
        ASSERT_NE(pulsante, nullptr);
        QTest::mouseClick(pulsante, Qt::LeftButton);
        // Exactly one entry, so a single click executes the command once.
        EXPECT_EQ(eseguiti, (std::vector<int32_t>{(grandi + 1) * 1000 + 107}));
    }
}

TEST(FrmMainBarre, IconeDiverseENonVuote) {
    for (int lato : {16, 24}) {
        std::vector<QImage> immagini;
        for (int k : OffsetIcone()) {
            const QImage img = ImmagineIcona(k, lato);
            ASSERT_FALSE(img.isNull()) << k;
            EXPECT_EQ(img.size(), QSize(lato, lato));
            // Looking the icon up by its file name must give the same image as looking it up by
            // offset.
            EXPECT_EQ(ImmagineIconaNome(NomeIcona(k, lato == 24), lato == 24), img) << NomeIcona(k, lato == 24);
            // Something is drawn, and not over the whole square.
            int pieni = 0;
            for (int y = 0; y < lato; ++y)
                for (int x = 0; x < lato; ++x) pieni += qAlpha(img.pixel(x, y)) > 0;
            EXPECT_GT(pieni, lato * lato / 10) << k;
            // Each image is compared with every earlier one of the same size, so no two icons may
            // be identical.
            for (size_t j = 0; j < immagini.size(); ++j)
                EXPECT_NE(img, immagini[j]) << k << " and " << OffsetIcone()[j] << " at " << lato;
            immagini.push_back(img);
        }
    }
    // Tags without an icon give a null one. Under the encoding checked above, 2126 is the
    // large-icon tag for K = 126.
    EXPECT_TRUE(IconaDaTag(1104).isNull());
    EXPECT_TRUE(IconaDaTag(502).isNull());
    EXPECT_TRUE(IconaDaTag(507).isNull());
    EXPECT_FALSE(IconaDaTag(2126).isNull());

    // The sheet of every image against its reference: a change of a drawing shows here.
    for (int lato : {16, 24}) {
        // The sheet has 12 columns by 4 rows of cells of lato+4 pixels, with each icon 2 pixels
        // inside its cell, so it holds up to 48 icons.
        QImage foglio(12 * (lato + 4), 4 * (lato + 4), QImage::Format_ARGB32);
        foglio.fill(Qt::white);
        QPainter p(&foglio);
        int i = 0;
        for (int k : OffsetIcone()) {
            p.drawImage((i % 12) * (lato + 4) + 2, (i / 12) * (lato + 4) + 2, ImmagineIcona(k, lato));
            ++i;
        }
        p.end();
        const std::string nome = "icone" + std::to_string(lato);
        SalvaPng(foglio, nome);
        // At most 1% of the sheet may differ from the stored reference image of the same name.
        EXPECT_LE(QuotaDiversi(foglio, Riferimento(nome), 8), 0.01) << nome;
    }
}

// On a narrow window the buttons that do not fit one row go to rows below it, which push the
// plan and the column down: every button is there to click, none covers the side options, and
// no overflow opens over them. Wide again, one row.
TEST(FrmMainBarre, RigheSuFinestraStretta) {
    for (int grandi : {0, 1}) {
        SCOPED_TRACE(grandi);
        Finestra w;
        ASSERT_TRUE(SalvaIniConIcone(grandi));
        w.Avvia();
        FrmMain& f = *w.f;
        // The toolbars are looked up afresh on each call, so the rows present after a resize are
        // the ones searched.
        auto barre = [&] { return f.findChildren<QToolBar*>(); };
        // Rectangles are taken in screen coordinates, so widgets with different parents can be
        // compared.
        auto globale = [](const QWidget* x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
        for (int larghezza : {1024, 800}) {
            SCOPED_TRACE(larghezza);
            f.resize(larghezza, 700);
            // The test waits up to 2000 ms for the window to actually reach the width before it
            // measures.
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.width() == larghezza; }, 2000));
            QApplication::processEvents();
            const QRect opzioni = globale(f.Frame2());
            int pulsanti = 0;
            for (const PulsanteBarra& b : TabellaPulsanti()) {
                QWidget* pulsante = nullptr;
                // Every toolbar is searched, because a button may have moved to a row below. If
                // more than one action matches, the last one found is kept.
                for (QToolBar* t : barre())
                    for (QAction* a : t->actions())
                        if (a->data().toInt() == (grandi + 1) * 1000 + b.K) pulsante = t->widgetForAction(a);
                ASSERT_NE(pulsante, nullptr) << b.Titolo;
                EXPECT_TRUE(pulsante->isVisible()) << b.Titolo;
                EXPECT_TRUE(globale(&f).contains(globale(pulsante))) << b.Titolo;
                // Frame2 holds the side options; no button may overlap it.
                EXPECT_FALSE(globale(pulsante).intersects(opzioni)) << b.Titolo;
                ++pulsanti;
            }
            EXPECT_EQ(pulsanti, NumPulsanti);
            for (QToolBar* t : barre()) {
                if (!t->isVisible()) continue;
                EXPECT_FALSE(globale(t).intersects(opzioni));
                // An overflow, opened, must not cover the options either.
                for (auto* piu : t->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
                    if (piu->isVisible()) {
                        QTest::mouseClick(piu, Qt::LeftButton);
                        QApplication::processEvents();
                        EXPECT_FALSE(globale(t).intersects(opzioni)) << "overflow over the side options";
                        // Any visible menu is taken as the overflow popup. It is hidden after the
                        // check so it does not cover widgets in the next round.
                        for (QWidget* menu : QApplication::topLevelWidgets())
                            if (menu->isVisible() && qobject_cast<QMenu*>(menu)) {
                                EXPECT_FALSE(globale(menu).intersects(opzioni)) << "overflow menu";
                                menu->hide();
                            }
                    }
            }
        }
        f.resize(1500, 900);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.width() == 1500; }, 2000));
        QApplication::processEvents();
        int visibili = 0;
        for (QToolBar* t : barre()) visibili += t->isVisible() && !t->actions().isEmpty();
        // Once the window is wide again, all buttons fit on one non-empty visible toolbar.
        EXPECT_EQ(visibili, 1);
        // The Standard bar holds every button plus the 9 separators listed earlier.
        EXPECT_EQ(f.BarraStandard()->actions().size(), NumPulsanti + 9);
    }
}
