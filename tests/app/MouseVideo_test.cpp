/*
 * Tests for the picture's mouse and wheel handlers, driven through Picture1_MouseDown,
 * Picture1_MouseMove, Picture1_MouseUp and MouseWheel in the same press, move, release order a
 * user would produce. Each test changes the shared Vista, Comandi, Edit and M state, fires events,
 * and then checks the view window, the command mode, the selection and the drawing calls recorded
 * in piatt.Video.Chiamate. The fixture sets an 800 by 400 picture. Screen y grows downward, so
 * plan y 250 maps to pixel 200 (400 − 250 × 0.8), and plan x 100 maps to pixel 80.
 */
#include "app/MouseVideo.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/Evidenzia.h"
#include "drawing/Zoom.h"
#include "model/Vista.h"
#include "model/definizioni.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// A 1000 x 500 cm window on an 800 x 400 picture: 0.8 px per cm.
class MouseVideo : public ::testing::Test {
protected:
    // This member is declared before piatt, so it is built before piatt and destroyed after it.
    GlobaliProva globali;
    PiattaformaProva piatt;
    void SetUp() override {
        piatt.Video.L = 800;
        piatt.Video.H = 400;
        Vista.AltezzaVideo = 400;
        Vista.FinestraVista = {0, 500, 0, 1000};
        // The scale is computed by CalcScala from the window, not written as 0.8, so the fixture
        // follows whatever rounding the drawing code applies.
        Vista.Scala = CalcScala(Piatt.Ctrl_Vid, 0, 0, 1000, 500);
        Vista.ModoComando = 0;
        Vista.ModoInfo = 0;
        Vista.UltimoComando = 0;
        Vista.RettTrascina = RettangoloTrascina{};
        Vista.RettFocus = RECT{};
        // The two command ids only need to differ from each other and from 0; setting
        // UltimoComando to one of them selects what a right press repeats.
        Comandi.IdTrascina = 1010;
        Comandi.IdCopia = 1011;
    }
    int Conta(const std::string& nome) const {
        int n = 0;
        // Each matching call adds the bool as 1, so the result is the number of recorded calls
        // with that operation name.
        for (const auto& c : piatt.Video.Chiamate) n += c.Op == nome;
        return n;
    }
    // Press and release at the same point with no move between, so no drag rectangle grows.
    void Clic(int b, float x, float y) {
        Picture1_MouseDown(b, x, y);
        Picture1_MouseUp(b, x, y);
    }
    // The held button is also passed to the single move, which is how the handlers tell a drag
    // from a hover.
    void Trascina(int b, float x0, float y0, float x1, float y1) {
        Picture1_MouseDown(b, x0, y0);
        Picture1_MouseMove(b, x1, y1);
        Picture1_MouseUp(b, x1, y1);
    }
};

// The order ymin, ymax, xmin, xmax matches the indices of FinestraVista and FinestraPrecedente.
void AttesaFinestra(const std::array<float, 4>& f, float ymin, float ymax, float xmin, float xmax) {
    EXPECT_NEAR(f[0], ymin, 1e-3);
    EXPECT_NEAR(f[1], ymax, 1e-3);
    EXPECT_NEAR(f[2], xmin, 1e-3);
    EXPECT_NEAR(f[3], xmax, 1e-3);
}

// Buttons 1 and 4 store the click point; the right press (2) must leave XClic at the 30 from the
// middle press.
TEST_F(MouseVideo, StoresTheClickOnlyForLeftAndMiddle) {
    Picture1_MouseDown(1, 10, 20);
    EXPECT_EQ(Vista.XClic, 10);
    Picture1_MouseUp(1, 10, 20);
    Picture1_MouseDown(4, 30, 40);
    EXPECT_EQ(Vista.YClic, 40);
    Picture1_MouseUp(4, 30, 40);
    Picture1_MouseDown(2, 50, 60);
    EXPECT_EQ(Vista.XClic, 30);
}

// With UltimoComando still 0 there is nothing to repeat.
TEST_F(MouseVideo, RightPressRepeatsTheLastCommand) {
    Clic(2, 100, 100);
    EXPECT_EQ(Vista.ModoComando, 0);

    // Only a command the view offers: copying a zone wants a slab and a view of zones.
    Vista.UltimoComando = Comandi.IdCopia;
    Clic(2, 100, 100);
    EXPECT_EQ(Vista.ModoComando, 0) << "no slab";
    M.Soletta.NumVertContorno = 4;
    Vista.CodiceVista = 17;  // the sheet
    Clic(2, 100, 100);
    EXPECT_EQ(Vista.ModoComando, 0) << "the sheet";
    Vista.CodiceVista = 6;
    Clic(2, 100, 100);
    // Only with a slab outline and view code 6 does the copy command start, entering mode 430.
    EXPECT_EQ(Vista.ModoComando, 430);

    // The right release must not end the pan the right press has just started.
    Vista.ModoComando = 0;
    Vista.UltimoComando = Comandi.IdTrascina;
    Clic(2, 100, 100);
    EXPECT_EQ(Vista.ModoComando, 4);
    // A left drag completes the pan, which returns the mode to 0.
    Trascina(1, 100, 100, 140, 100);
    EXPECT_EQ(Vista.ModoComando, 0);

    // In zone editing the right press concludes the zone instead: an empty selection is too small.
    Vista.ModoComando = 200;
    Edit.ZonaCorrente = Zona{};
    Clic(2, 100, 100);
    ASSERT_FALSE(piatt.Msg.Visti.empty());
    EXPECT_EQ(piatt.Msg.Visti.back().Testo, "Rettangolo troppo piccolo, input non valido.");
    EXPECT_EQ(Vista.ModoComando, 0);
}

// The first click enters mode 3. The second corner is 200 px across but only 10 px high, so it is
// refused and the window stays unchanged.
TEST_F(MouseVideo, ZoomWindowNeedsElevenPixelsEachWay) {
    AvviaZoomFinestra();
    Clic(1, 100, 100);
    EXPECT_EQ(Vista.ModoComando, 3);
    Picture1_MouseMove(0, 300, 110);
    Clic(1, 300, 110);
    EXPECT_EQ(Vista.ModoComando, 3);
    AttesaFinestra(Vista.FinestraVista, 0, 500, 0, 1000);

    Clic(1, 100, 100);  // still mode 3: a new second corner, the anchor sorted above
    EXPECT_EQ(Vista.ModoComando, 3);
    // The drag rectangle is set by hand so that the next corner, 11 px high, is measured from a
    // known anchor.
    Vista.RettTrascina = RettangoloTrascina{100, 0, 100, 0};
    Clic(1, 300, 111);
    EXPECT_EQ(Vista.ModoComando, 2);
    // An accepted window leaves mode 2 and resets the anchor X0 to the -1 sentinel.
    EXPECT_EQ(Vista.RettTrascina.X0, -1);
    EXPECT_NE(Vista.FinestraVista[3], 1000.0f);
}

// The loop's first pass records the window, and the reversed pass must reproduce it.
TEST_F(MouseVideo, ZoomWindowEitherDirectionFitsThePicture) {
    std::array<float, 4> attesa{};
    for (bool rovescio : {false, true}) {
        Vista.FinestraVista = {0, 500, 0, 1000};
        Vista.Scala = 0.8f;
        AvviaZoomFinestra();
        // A 100 x 100 px square about (400, 200) on a 2:1 picture.
        if (rovescio) {
            Clic(1, 450, 250);
            Picture1_MouseMove(0, 350, 150);
            Clic(1, 350, 150);
        } else {
            Clic(1, 350, 150);
            Picture1_MouseMove(0, 450, 250);
            Clic(1, 450, 250);
        }
        const auto& f = Vista.FinestraVista;
        // A 100 by 100 px square is widened to the picture's 2:1 ratio. Its centre, pixel (400,
        // 200), maps to plan (500, 250).
        EXPECT_NEAR((f[3] - f[2]) / (f[1] - f[0]), 2.0, 1e-3);
        EXPECT_NEAR((f[2] + f[3]) / 2, 500, 1e-3);
        EXPECT_NEAR((f[0] + f[1]) / 2, 250, 1e-3);
        AttesaFinestra(Vista.FinestraPrecedente, 0, 500, 0, 1000);
        if (rovescio) {
            AttesaFinestra(f, attesa[0], attesa[1], attesa[2], attesa[3]);
        } else {
            attesa = f;
        }
    }
    // The focus rectangle is drawn and erased at the same places.
    EXPECT_EQ(Conta("RettangoloFocus") % 2, 0);
    EXPECT_EQ(Vista.RettFocus.right, 0);
}

// A middle drag of 20 px to the right moves the window left and keeps mode 2. It must not
// overwrite FinestraPrecedente, so ZoomPrecedente still restores the full window.
TEST_F(MouseVideo, PanBetweenWindowAndPreviousViewKeepsTheStoredView) {
    AvviaZoomFinestra();
    Clic(1, 350, 150);
    Clic(1, 450, 250);
    const auto zoom = Vista.FinestraVista;
    Trascina(4, 400, 200, 420, 200);
    EXPECT_EQ(Vista.ModoComando, 2);
    AttesaFinestra(Vista.FinestraPrecedente, 0, 500, 0, 1000);
    EXPECT_LT(Vista.FinestraVista[2], zoom[2]);
    ZoomPrecedente(Piatt.Ctrl_Vid);
    AttesaFinestra(Vista.FinestraVista, 0, 500, 0, 1000);
}

// Pressing the middle button while a corner is pending drops the pending rectangle and the focus
// rectangle and returns to mode 2.
TEST_F(MouseVideo, MiddleDragDuringAWindowStartsTheWindowAgain) {
    AvviaZoomFinestra();
    Clic(1, 100, 100);
    Picture1_MouseMove(0, 200, 200);
    Trascina(4, 300, 300, 310, 300);
    EXPECT_EQ(Vista.ModoComando, 2);
    EXPECT_EQ(Vista.RettTrascina.X0, -1);
    EXPECT_EQ(Vista.RettFocus.right, 0);
    const auto prima = Vista.FinestraVista;
    Clic(1, 350, 150);
    Clic(1, 450, 250);
    const auto& f = Vista.FinestraVista;
    // The new square is centred on pixel 400, the picture's centre, so the x centre is unchanged.
    // Its 100 px height is a quarter of 400, and the 2:1 widening gives 200 of 800 px, so the
    // width is a quarter.
    EXPECT_NEAR((f[2] + f[3]) / 2, (prima[2] + prima[3]) / 2, 1e-2);
    EXPECT_NEAR(f[3] - f[2], (prima[3] - prima[2]) / 4, 1e-2);
}

TEST_F(MouseVideo, PanFollowsTheCursorAndReturns) {
    AvviaPan();
    Trascina(1, 100, 100, 180, 140);  // 80 px right, 40 down = 100 cm left, 50 up
    AttesaFinestra(Vista.FinestraVista, 50, 550, -100, 900);
    EXPECT_EQ(Vista.ModoComando, 0);

    // A move with left and middle held pans nothing.
    AvviaPan();
    Picture1_MouseDown(1, 100, 100);
    // Button state 5 (left plus middle) is not treated as a pan.
    Picture1_MouseMove(5, 200, 100);
    AttesaFinestra(Vista.FinestraVista, 50, 550, -100, 900);
    Picture1_MouseUp(1, 200, 100);

    // A middle drag pans from any of these modes and then restores the mode that was active.
    for (int modo : {0, 2, 33, 200}) {
        Vista.ModoComando = modo;
        Trascina(4, 100, 100, 120, 100);
        EXPECT_EQ(Vista.ModoComando, modo);
    }
}

// After an 80 px middle pan, the selection grips are recomputed from the zone corners: plan x 100
// goes to 80 + 80 = 160 px.
TEST_F(MouseVideo, PanInZoneEditingKeepsTheGripsOnTheZone) {
    Edit.ZonaCorrente.Angoli = {Punto{100, 200}, Punto{300, 200}, Punto{300, 100}, Punto{100, 100}};
    Vista.ModoComando = 200;
    Trascina(4, 100, 100, 180, 100);
    const auto& s = Vista.RettSelezione;
    EXPECT_NEAR(s.X1, XSchermo(100), 1e-3);
    EXPECT_NEAR(s.Y1, YSchermo(200), 1e-3);
    EXPECT_NEAR(s.X2, XSchermo(300), 1e-3);
    EXPECT_NEAR(s.XC, (s.X1 + s.X2) / 2, 1e-3);
    EXPECT_NEAR(s.X1, 160, 1e-3);
}

// One wheel case: the starting window (ymin, ymax, xmin, xmax), the wheel delta, and the window
// expected afterward.
struct CasoRuota {
    std::array<float, 4> finestra;
    int delta;
    std::array<float, 4> attesa;
};

// The cursor sits a quarter of the way into the window. For +120, x 0–1000 becomes 25–925, a span
// of 900, and (250 − 25) / 900 is still 0.25; y gives 12.5–462.5 the same way. For −120 the span
// grows to 1100.
TEST_F(MouseVideo, WheelZoomsAboutTheCursor) {
    const CasoRuota casi[] = {
        {{0, 500, 0, 1000}, 120, {12.5f, 462.5f, 25, 925}},
        {{0, 500, 0, 1000}, -120, {-12.5f, 537.5f, -25, 1075}},
        {{0, 5, 0, 5}, 120, {0, 5, 0, 5}},               // too close already
        {{0, 500, 300, 300}, 120, {0, 500, 300, 300}},   // no span: nothing
        {{0, 1e8f, 0, 2e7f}, -120, {0, 1e8f, 0, 2e7f}},  // far enough out
    };
    for (const auto& c : casi) {
        Vista.FinestraVista = c.finestra;
        // FinestraPrecedente is cleared so the later check proves that the wheel stores the
        // starting window even when the window does not change.
        Vista.FinestraPrecedente = {};
        Vista.XCursore = c.finestra[2] + (c.finestra[3] - c.finestra[2]) / 4;
        Vista.YCursore = c.finestra[0] + (c.finestra[1] - c.finestra[0]) / 4;
        MouseWheel(c.delta);
        AttesaFinestra(Vista.FinestraVista, c.attesa[0], c.attesa[1], c.attesa[2], c.attesa[3]);
        AttesaFinestra(Vista.FinestraPrecedente, c.finestra[0], c.finestra[1], c.finestra[2], c.finestra[3]);
    }
    Vista.FinestraVista = {0, 500, 0, 1000};
    Vista.XCursore = 250, Vista.YCursore = 125;
    MouseWheel(120);
    // The scale must be recomputed from the new 25–925 by 12.5–462.5 window.
    EXPECT_NEAR(Vista.Scala, CalcScala(Piatt.Ctrl_Vid, 25, 12.5f, 925, 462.5f), 1e-6);
}

// After a wheel zoom in zone editing, the grips are checked against XSchermo and YSchermo, which
// use the new window. X2 is matched to the corner at plan x 100 and X1 to the one at 300.
TEST_F(MouseVideo, WheelInZoneEditingMovesTheGrips) {
    Edit.ZonaCorrente.Angoli = {Punto{100, 200}, Punto{300, 200}, Punto{300, 100}, Punto{100, 100}};
    Vista.ModoComando = 200;
    Vista.XCursore = 250, Vista.YCursore = 125;
    MouseWheel(120);
    EXPECT_NEAR(Vista.RettSelezione.X2, XSchermo(100), 1e-3);
    EXPECT_NEAR(Vista.RettSelezione.Y2, YSchermo(200), 1e-3);
    EXPECT_NEAR(Vista.RettSelezione.X1, XSchermo(300), 1e-3);
}

// Twelve nodes are far away and node 12 sits at pixel (400, 200). A click 5.9 px off picks it and
// one 6.5 px off does not, which bounds the pick distance. The panel text shows the node's Numero,
// 77, not its index.
TEST_F(MouseVideo, InformationModePicksANode) {
    ModelloAnalisi& a = M.Analisi;
    a.Nodi.assign(13, Nodo{});
    a.NumNodi = 13;
    for (auto& n : a.Nodi) n.X = 900, n.Y = 400;
    a.Nodi[12].X = 500, a.Nodi[12].Y = 250;  // pixel (400, 200)
    a.Nodi[12].Numero = 77;
    std::string& pannello = piatt.Finestra.InfoRtf;
    Vista.ModoInfo = 1;
    Vista.ModoComando = 430;
    Clic(1, 405.9f, 200);
    EXPECT_EQ(Vista.NodoSelezionato, 12);
    EXPECT_NE(pannello.find(" Area ferri nel nodo:  77"), std::string::npos);
    EXPECT_EQ(Vista.ModoComando, 430);
    // A missed click must clear the selection to -1 without rewriting the panel.
    pannello = "prima";
    Clic(1, 406.5f, 200);
    EXPECT_EQ(Vista.NodoSelezionato, -1);
    EXPECT_EQ(pannello, "prima");
    // A middle pan in information mode moves the window but keeps command mode 430.
    Trascina(4, 100, 100, 120, 100);
    EXPECT_EQ(Vista.ModoComando, 430);
    EXPECT_NE(Vista.FinestraVista[2], 0.0f);
}

// Node 5 is at pixel (400.32, 200). The moves go near it, to two empty points, and back near it,
// giving two clears and two highlight rectangles.
TEST_F(MouseVideo, NodeHoverClearsOnlyWhenTheObjectChanges) {
    M.Analisi.Nodi.assign(6, Nodo{});
    M.Analisi.NumNodi = 6;
    for (auto& n : M.Analisi.Nodi) n.X = 900, n.Y = 400;
    M.Analisi.Nodi[5].X = 500.4f, M.Analisi.Nodi[5].Y = 250;  // pixel (400.32, 200)
    Vista.ElementoEvidenziato = -1;
    Vista.ModoInfo = 1;
    Picture1_MouseMove(0, 401, 200);
    Picture1_MouseMove(0, 600, 300);
    Picture1_MouseMove(0, 650, 300);
    Picture1_MouseMove(0, 400, 201);
    EXPECT_EQ(Conta("Pulisci"), 2);  // each move over empty space clears again
    EXPECT_EQ(Conta("Rettangolo"), 2);
    EXPECT_EQ(Vista.ElementoEvidenziato, 5);
    const auto& c = piatt.Video.Chiamate;
    for (size_t k = 0; k < c.size(); ++k) {
        if (c[k].Op != "Rettangolo") continue;
        // The highlight is a magenta square reaching 3 px each side of (400, 200), drawn at pen
        // width 2 and followed by a reset to 1.
        EXPECT_EQ(c[k].Num, (std::vector<double>{397, 197, 403, 203, double(Rgb(255, 0, 255))}));
        ASSERT_GE(k, 1u);
        EXPECT_EQ(c[k - 1].Op, "SpessorePenna");
        EXPECT_EQ(c[k - 1].Num[0], 2);
        ASSERT_LT(k + 1, c.size());
        EXPECT_EQ(c[k + 1].Op, "SpessorePenna");
        EXPECT_EQ(c[k + 1].Num[0], 1);
    }

    // With the information mode off a move marks nothing.
    piatt.Video.Chiamate.clear();
    Vista.ModoInfo = 0;
    Picture1_MouseMove(0, 400, 200);
    EXPECT_TRUE(piatt.Video.Chiamate.empty());
}

// In mode 420 with the active zone type, view code 13 circles the marker point (pixel 400, 200)
// with radius 16. View code 14 circles the reference point (pixel 200, 300) with radius 11.2. The
// cursor is 2 px away from each.
TEST_F(MouseVideo, ZoneMarksFollowTheView) {
    Zona z;
    z.Tipo = 2;
    z.XMarca = 500, z.YMarca = 250;  // pixel (400, 200)
    z.XRif = 250, z.YRif = 125;      // pixel (200, 300)
    M.Zone.Zone = {z};
    M.Zone.UltimaZona = 0;
    Vista.TipoZonaAttivo = 2;
    Vista.ModoComando = 420;
    struct Caso {
        int codice;
        float x, y, raggio;
    };
    for (const Caso c : {Caso{13, 400, 200, 16}, Caso{14, 200, 300, 11.2f}}) {
        piatt.Video.Chiamate.clear();
        Vista.CodiceVista = c.codice;
        Vista.ElementoEvidenziato = -1;
        Picture1_MouseMove(0, c.x + 2, c.y - 2);
        ASSERT_EQ(Conta("Cerchio"), 1) << c.codice;
        for (const auto& k : piatt.Video.Chiamate) {
            if (k.Op != "Cerchio") continue;
            EXPECT_NEAR(k.Num[0], c.x, 1e-3);
            EXPECT_NEAR(k.Num[1], c.y, 1e-3);
            EXPECT_NEAR(k.Num[2], c.raggio, 1e-3);
        }
        EXPECT_EQ(piatt.Video.Chiamate.back().Op, "SpessorePenna");
        EXPECT_EQ(piatt.Video.Chiamate.back().Num[0], 1);
    }
}

// The cursor is on the middle of the zone's bar. A type 0 zone highlights the bar with one line; a
// type 3 zone draws none.
TEST_F(MouseVideo, ReferencePointMoveNeverMarksAStudBar) {
    Zona z;
    z.XBarra1 = 100, z.YBarra1 = 100, z.XBarra2 = 400, z.YBarra2 = 100;
    z.XRif = 900, z.YRif = 450;
    M.Zone.Zone = {z};
    M.Zone.UltimaZona = 0;
    Vista.ModoComando = 300;
    for (int tipo : {0, 3}) {
        piatt.Video.Chiamate.clear();
        M.Zone.Zone[0].Tipo = tipo;
        Vista.TipoZonaAttivo = tipo;
        Vista.ElementoEvidenziato = -1;
        Picture1_MouseMove(0, XSchermo(250), YSchermo(100));
        EXPECT_EQ(Conta("Linea"), tipo == 3 ? 0 : 1) << tipo;
    }
}

// A zone taken by its representative line: the line of that zone slides along its bars to the
// cursor's plan point, and its label with it.
TEST_F(MouseVideo, RepresentativeLineFollowsTheCursorAlongTheBars) {
    // Direction 1 runs along plan x and direction 2 along plan y, so the bars, vertical at x =
    // 200, can only slide in x.
    M.Progetto.CosDir1 = 1, M.Progetto.SinDir1 = 0;
    M.Progetto.CosDir2 = 0, M.Progetto.SinDir2 = 1;
    Zona z;
    z.XMin1 = 100, z.YMin1 = 50, z.XMax1 = 300, z.YMax1 = 150;
    z.XMin2 = 100, z.YMin2 = 50, z.XMax2 = 300, z.YMax2 = 150;
    z.XBarra1 = 200, z.YBarra1 = 50, z.XBarra2 = 200, z.YBarra2 = 150;
    z.XRif = 210, z.YRif = 100;
    z.XMarca = 900, z.YMarca = 450;
    M.Zone.Zone = {Zona{}, z};
    M.Zone.Zone[0].XBarra1 = M.Zone.Zone[0].XBarra2 = 800;  // a bystander away from the cursor
    M.Zone.Zone[0].XRif = M.Zone.Zone[0].XMarca = 800;
    M.Zone.UltimaZona = 1;
    Vista.TipoZonaAttivo = 0;
    Vista.ModoComando = 300;
    // The press at plan (200, 60) lands on zone 1's bar and selects zone 1.
    Picture1_MouseDown(1, XSchermo(200), YSchermo(60));
    EXPECT_EQ(Edit.ZonaSelezionata, 1);
    Picture1_MouseMove(1, XSchermo(260), YSchermo(10));
    const Zona& dopo = M.Zone.Zone[1];
    // The cursor moves to plan x 260. Both bar ends follow in x, but their y stays 50 and 150 even
    // though the cursor's y is 10. The reference point keeps its 10 cm offset: 210 becomes 270.
    EXPECT_NEAR(dopo.XBarra1, 260, 1e-2);
    EXPECT_NEAR(dopo.XBarra2, 260, 1e-2);
    EXPECT_EQ(dopo.YBarra1, 50);
    EXPECT_EQ(dopo.YBarra2, 150);
    EXPECT_NEAR(dopo.XRif, 270, 1e-2);
    EXPECT_EQ(M.Zone.Zone[0].XBarra1, 800);
}

// The opening's sides run from vertex k to k + 1, with the last side going from vertex 3 (400,
// 300) back to vertex 0 (400, 200). A cursor 1 px right of x = 400 lies on that side, so the line
// is drawn from vertex 3 to vertex 0 and element 3 is highlighted.
TEST_F(MouseVideo, LastVertexOfAnOpeningMarksTheClosingSide) {
    GeometriaSoletta& g = M.Soletta;
    g.NumFori = 1;
    g.NumVertForo = {4};
    g.InizioForo = {0};
    g.XFori = {400, 600, 600, 400};
    g.YFori = {200, 200, 300, 300};
    Vista.ModoComando = 42;
    Vista.ElementoEvidenziato = -1;
    Picture1_MouseMove(0, XSchermo(400) + 1, YSchermo(250));
    ASSERT_EQ(Conta("Linea"), 1);
    for (const auto& k : piatt.Video.Chiamate) {
        if (k.Op != "Linea") continue;
        EXPECT_EQ(k.Num[0], XSchermo(400));
        EXPECT_EQ(k.Num[1], YSchermo(300));
        EXPECT_EQ(k.Num[3], YSchermo(200));
    }
    EXPECT_EQ(Vista.ElementoEvidenziato, 3);
    EXPECT_EQ(piatt.Video.Chiamate.back().Num[0], 1);
}

}  // namespace
