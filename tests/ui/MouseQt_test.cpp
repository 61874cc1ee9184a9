// The plan picture hands its mouse to the engine: buttons, positions, drags, the focus
// rectangle on the shown image and the wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "app/MouseVideo.h"
#include "app/RidisegnaVideo.h"
#include "drawing/Ridisegna.h"
#include "drawing/SinkVideo.h"
#include "drawing/Zoom.h"
#include "model/Impostazioni.h"
#include "model/Resource.h"
#include "model/Vista.h"
#include "model/definizioni.h"
#include "support/Registrazioni.h"
#include "ui/CtrlVid.h"

using namespace vilmor;

namespace {

// The saved copies of the globals are made when the fixture is built, before SetUp changes them.
// TearDown puts them back, so no test's view, model, settings or redraw hook reaches the next one.
class ScenaMouse : public ::testing::Test {
protected:
    void SetUp() override {
        v.Installa();
        ImpostaDefault();
        ImpostaColori();
        finestra.Schermo = &sink;
        Piatt.Finestra = &finestra;
        // Engine code that asks for a redraw repaints M through this sink, onto v.
        Disegno.Ridisegna = [this] { RidisegnaVideo(M, sink); };
        M = Modello{};
        M.Soletta.Contorno = {{0, 0}, {0, 500}, {1000, 500}, {1000, 0}, {0, 0}};
        M.Soletta.NumVertContorno = 4;
        M.Soletta.LimitiContorno = {0, 0, 1000, 500};
        v.resize(800, 400);
        v.show();
        Vista.AltezzaVideo = 400;
        // This puts a 1000 x 500 cm plan on 800 x 400 pixels, which is 0.8 pixels a centimetre
        // with y upward. For example, the node at (500, 250) lands on pixel (400, 400 - 200) =
        // (400, 200).
        Vista.FinestraVista = {0, 500, 0, 1000};
        Vista.Scala = CalcScala(Piatt.Ctrl_Vid, 0, 0, 1000, 500);
        Vista.ModoComando = 0;
        Vista.ModoInfo = 0;
        Vista.UltimoComando = 0;
        RidisegnaVideo(M, sink);
    }
    void TearDown() override {
        Piatt = piatt_;
        Disegno = disegno_;
        Vista = vista_;
        M = m_;
        Imp = imp_;
        Strati = strati_;
    }
    // This sends a vertical wheel turn of `delta` at pixel (200, 100) straight to v, with no
    // scroll phase.
    void Ruota(int delta) {
        QWheelEvent e(QPointF(200, 100), v.mapToGlobal(QPointF(200, 100)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v, &e);
    }

    Piattaforma piatt_ = Piatt;
    ServiziDisegno disegno_ = Disegno;
    StatoVista vista_ = Vista;
    Modello m_ = M;
    Impostazioni imp_ = Imp;
    StratiDisegno strati_ = Strati;
    // v is declared before sink, so it is built before sink stores its address.
    CtrlVid v;
    SinkVideo sink{&v};
    prova::FinestraRegistrata finestra;
};

// A right click must not move the click point, and the double-click event that follows a left
// press is not a new press, so the click point stays at (90, 90) and not (95, 95).
TEST_F(ScenaMouse, PressesReachTheEngine) {
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(Vista.XClic, 30);
    EXPECT_EQ(Vista.YClic, 40);
    QTest::mousePress(&v, Qt::RightButton, Qt::NoModifier, QPoint(60, 70));
    QTest::mouseRelease(&v, Qt::RightButton, Qt::NoModifier, QPoint(60, 70));
    EXPECT_EQ(Vista.XClic, 30);
    // The second press of a double click is not a press.
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
    QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(95, 95), v.mapToGlobal(QPointF(95, 95)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&v, &d);
    EXPECT_EQ(Vista.XClic, 90);
}

TEST_F(ScenaMouse, MiddleDragPansAndComesBack) {
    Vista.ModoComando = 2;
    QTest::mousePress(&v, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent m(QEvent::MouseMove, QPointF(180, 100), v.mapToGlobal(QPointF(180, 100)), Qt::NoButton,
                  Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(&v, &m);
    QTest::mouseRelease(&v, Qt::MiddleButton, Qt::NoModifier, QPoint(180, 100));
    EXPECT_EQ(Vista.ModoComando, 2);
    // A drag of 80 pixels to the right at 0.8 pixels a centimetre moves the window's left edge by
    // 100 cm, to -100.
    EXPECT_NEAR(Vista.FinestraVista[2], -100, 1e-3);
}

// The first click anchors the zoom rectangle, and the move draws it on the shown image only. The
// second click ends the zoom, after which the shown image is again the lasting one.
TEST_F(ScenaMouse, FocusRectangleIsShownAndErased) {
    AvviaZoomFinestra();
    const QImage prima = v.Mostrata().copy();
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent m(QEvent::MouseMove, QPointF(300, 200), v.mapToGlobal(QPointF(300, 200)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&v, &m);
    EXPECT_NE(v.Mostrata(), prima);
    EXPECT_EQ(Vista.RettFocus.right, 300);
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(Vista.ModoComando, 2);
    EXPECT_EQ(v.Mostrata(), v.Immagine());
}

// Three turns of 30 add up to less than a notch of 120 and do nothing. The fourth completes the
// notch and zooms to 90% about the cursor at x 250: 250 - 0.9 * 250 = 25 and 250 + 0.9 * 750 =
// 925.
TEST_F(ScenaMouse, WheelStepsAreWholeNotches) {
    Vista.XCursore = 250, Vista.YCursore = 125;
    for (int k = 0; k < 3; ++k) Ruota(30);
    EXPECT_NEAR(Vista.FinestraVista[2], 0, 1e-3);
    Ruota(30);
    EXPECT_NEAR(Vista.FinestraVista[2], 25, 1e-3);
    EXPECT_NEAR(Vista.FinestraVista[3], 925, 1e-3);
}

// Outside information mode, a hover leaves the shown image as it is. With ModoInfo 1, the node at
// pixel (400, 200) is marked in magenta somewhere in x 396..399 on row 200, but not on the node's
// own pixel.
TEST_F(ScenaMouse, InformationHoverMarksTheNodeInMagenta) {
    M.Analisi.Nodi.assign(1, Nodo{});
    M.Analisi.NumNodi = 1;
    M.Analisi.Nodi[0].X = 500, M.Analisi.Nodi[0].Y = 250;  // pixel (400, 200)
    Vista.ElementoEvidenziato = -1;
    QMouseEvent m(QEvent::MouseMove, QPointF(402, 199), v.mapToGlobal(QPointF(402, 199)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&v, &m);
    EXPECT_EQ(v.Mostrata(), v.Immagine());

    Vista.ModoInfo = 1;
    QApplication::sendEvent(&v, &m);
    const QImage img = v.Mostrata();
    const QColor magenta(255, 0, 255);
    bool trovato = false;
    for (int x = 396; x <= 399; ++x) trovato = trovato || img.pixelColor(x, 200) == magenta;
    EXPECT_TRUE(trovato);
    EXPECT_NE(img.pixelColor(400, 200), magenta);
}

}  // namespace
