// The main window on the screen: it opens inside the work area with its frame, and with either
// icon size it can be made as low as the room a window has, also when it is half the screen
// wide and its toolbar takes several rows. Run on the tests' screen and on a laptop's 1366 x 768.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include "ui/Banco.h"
#include "ui/FrmMain.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// What a desktop panel and a title bar leave of the work area's height.
constexpr int PannelloETitolo = 68;

struct Finestra : FinestraCampione {
    void Avvia(int grandi) {
        ASSERT_TRUE(SalvaIniConIcone(grandi));
        FinestraCampione::Avvia();
    }
};

int Righe(FrmMain& f) {
    int n = 0;
    for (QToolBar* t : f.findChildren<QToolBar*>()) n += t->isVisible() && !t->actions().isEmpty();
    return n;
}

}  // namespace

TEST(FinestraSchermo, AltezzaMinimaConOgniIcona) {
    for (int grandi : {0, 1}) {
        SCOPED_TRACE(grandi);
        Finestra w;
        w.Avvia(grandi);
        FrmMain& f = *w.f;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QRect area = f.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(f.frameGeometry())) << "opens inside the work area";
        const int metà = area.width() / 2;
        for (int larghezza : {metà, 1}) {
            SCOPED_TRACE(larghezza);
            f.resize(larghezza, 1);
            QTest::qWait(50);
            QApplication::processEvents();
            f.resize(f.width(), 1);
            QTest::qWait(50);
            QApplication::processEvents();
            EXPECT_GE(Righe(f), grandi ? 3 : 2);
            EXPECT_LE(f.height(), area.height() - PannelloETitolo);
            EXPECT_LE(f.frameGeometry().width(), area.width());
            // The column whole: the prompt line ends inside the window.
            EXPECT_LE(f.Label1()->mapTo(&f, QPoint(0, f.Label1()->height())).y(), f.height());
            EXPECT_GE(f.Pannello()->height(), 27);
        }
    }
}
