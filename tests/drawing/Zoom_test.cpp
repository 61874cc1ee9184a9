/*
 * Checks the zoom and pan routines, which all work on the global view state Vista with an 800 x
 * 600 picture. The cases cover fitting the extents, the scale, zooming out and in, the previous
 * window, the smallest window, the command modes, calls without a usable picture, and panning.
 * Each case first builds a VistaProva, so it starts from a default Vista and hands the global back
 * as it found it. Windows are compared edge by edge in YMin, YMax, XMin, XMax order.
 */
#include "drawing/Zoom.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/definizioni.h"
#include "support/Registrazioni.h"

using namespace vilmor;

namespace {

using Finestra = std::array<float, 4>;  // YMin, YMax, XMin, XMax

// The view state and the recording picture (800 x 600) for one test.
struct VistaProva {
    // Copied from the global before the constructor body resets it, since members are initialised
    // first; the destructor puts it back so no case sees another's view.
    StatoVista vecchia = Vista;
    prova::PiattaformaProva piatt;
    VistaProva() {
        Vista = StatoVista{};
        Vista.AltezzaVideo = 600;
    }
    ~VistaProva() { Vista = vecchia; }
};

// EXPECT_FLOAT_EQ allows a few units in the last place, so edges reached through float arithmetic,
// such as 497.5, still match.
void AttesaFinestra(const Finestra& atteso, const Finestra& visto, const char* cosa) {
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(visto[i], atteso[i]) << cosa << " [" << i << "]";
}

}  // namespace

// The scale is the smaller of the two picture-to-extent ratios and the other side is centred: 800
// / 1000 = 0.8 beats 600 / 500 = 1.2, so the height becomes 600 / 0.8 = 750 cm about y = 250,
// running from -125 to 625.
TEST(Zoom, EstensioneAdattataAllaFigura) {
    struct Caso {
        std::array<float, 4> estensione;  // XMin, YMin, XMax, YMax
        int L, H;
        float scala;
        Finestra finestra;
    };
    const Caso casi[] = {
        // Wider than the picture: the full width, 750 cm of height centred.
        {{0, 0, 1000, 500}, 800, 600, 0.8f, {-125, 625, 0, 1000}},
        // Taller: 600 / 600 is smaller than 800 / 400; 800 cm of width centred.
        {{0, 0, 400, 600}, 800, 600, 1.0f, {0, 600, -200, 600}},
        // Exactly the picture's proportion: the extents as they are.
        {{-800, 100, 800, 1300}, 800, 600, 0.5f, {100, 1300, -800, 800}},
        // No height: scale 1 and the window left on the extents.
        {{0, 200, 1000, 200}, 800, 600, 1.0f, {200, 200, 0, 1000}},
        // No width: scale 1, the picture's width in cm about the centre.
        {{300, 0, 300, 500}, 800, 600, 1.0f, {0, 500, -100, 700}},
    };
    for (const Caso& c : casi) {
        VistaProva v;
        v.piatt.Video.L = c.L;
        v.piatt.Video.H = c.H;
        Vista.EstensioneCorrente = c.estensione;
        const Finestra prima = {1, 2, 3, 4};
        // ZoomEstensione must leave this marker in place as the previous window, unlike ZoomTutto.
        Vista.FinestraPrecedente = prima;
        ZoomEstensione(&v.piatt.Video);
        EXPECT_FLOAT_EQ(Vista.Scala, c.scala) << c.estensione[2];
        AttesaFinestra(c.finestra, Vista.FinestraVista, "finestra");
        AttesaFinestra(prima, Vista.FinestraPrecedente, "precedente intatta");
    }
}

// The last case is 1100 x 550, where 800 / 1100 ≈ 0.73 is below 600 / 550 ≈ 1.09, so the width
// decides.
TEST(Zoom, CalcScala) {
    VistaProva v;
    struct Caso {
        float x1, y1, x2, y2, scala;
    };
    const Caso casi[] = {
        {0, 0, 0, 500, 1.0f},      // no width
        {0, 7, 1000, 7, 1.0f},     // no height
        {0, 0, 1000, 500, 0.8f},   // the width decides
        {0, 0, 400, 600, 1.0f},    // the height decides
        {0, 0, 1600, 1200, 0.5f},  // a tie
        {-50, -25, 1050, 525, 800.0f / 1100.0f},
    };
    for (const Caso& c : casi) EXPECT_FLOAT_EQ(CalcScala(&v.piatt.Video, c.x1, c.y1, c.x2, c.y2), c.scala) << c.x2 << " " << c.y2;
    // No picture: nothing to fit, but a box without area is still 1.
    EXPECT_FLOAT_EQ(CalcScala(nullptr, 0, 0, 1000, 500), 0.0f);
    // The box without area is handled before the missing picture, so it still gives 1.
    EXPECT_FLOAT_EQ(CalcScala(nullptr, 0, 0, 0, 500), 1.0f);
}

// Zoom out adds 5 % of each side at both ends, so 1000 x 500 becomes -50..1050 by -25..525; zoom
// in then takes 5 % of that, 55 and 27.5, off each end. Each zoom stores the window it replaces as
// the previous one.
TEST(Zoom, RiduciIngrandisciPrecedente) {
    VistaProva v;
    const Finestra inizio = {0, 500, 0, 1000};
    Vista.FinestraVista = inizio;
    Vista.Scala = 0.8f;

    ZoomRiduci(&v.piatt.Video);
    AttesaFinestra({-25, 525, -50, 1050}, Vista.FinestraVista, "riduci");
    AttesaFinestra(inizio, Vista.FinestraPrecedente, "precedente dopo riduci");
    EXPECT_FLOAT_EQ(Vista.Scala, 800.0f / 1100.0f);

    // 5 % of the wider window: 0.99 of the start, not the start.
    const Finestra ridotta = Vista.FinestraVista;
    ZoomIngrandisci(&v.piatt.Video);
    AttesaFinestra({2.5f, 497.5f, 5, 995}, Vista.FinestraVista, "ingrandisci");
    EXPECT_FLOAT_EQ(Vista.FinestraVista[3] - Vista.FinestraVista[2], 990);
    AttesaFinestra(ridotta, Vista.FinestraPrecedente, "precedente dopo ingrandisci");
    EXPECT_FLOAT_EQ(Vista.Scala, 800.0f / 990.0f);

    // Back and forth between the last two windows, with their scales.
    const Finestra ingrandita = Vista.FinestraVista;
    // The exchange also sets the scale from the window it brings in, so two calls return to the
    // start.
    ZoomPrecedente(&v.piatt.Video);
    AttesaFinestra(ridotta, Vista.FinestraVista, "precedente 1");
    AttesaFinestra(ingrandita, Vista.FinestraPrecedente, "scambio 1");
    EXPECT_FLOAT_EQ(Vista.Scala, 800.0f / 1100.0f);
    ZoomPrecedente(&v.piatt.Video);
    AttesaFinestra(ingrandita, Vista.FinestraVista, "precedente 2");
    AttesaFinestra(ridotta, Vista.FinestraPrecedente, "scambio 2");
    EXPECT_FLOAT_EQ(Vista.Scala, 800.0f / 990.0f);
}

// Zoom in leaves a window 0.3 or less wide untouched, scale included, yet still records it as
// previous; at 0.31 it narrows, and XMin moves to 5 % of the width.
TEST(Zoom, IngrandisciSiFermaA3Millimetri) {
    struct Caso {
        float xMax;
        bool stringe;
    };
    for (const Caso& c : {Caso{0.3f, false}, Caso{0.2f, false}, Caso{0.31f, true}}) {
        VistaProva v;
        const Finestra f = {0, 0.2f, 0, c.xMax};
        const Finestra vecchia = {7, 8, 9, 10};
        Vista.FinestraVista = f;
        Vista.FinestraPrecedente = vecchia;
        Vista.Scala = 2000;
        ZoomIngrandisci(&v.piatt.Video);
        AttesaFinestra(f, Vista.FinestraPrecedente, "precedente sempre");
        if (c.stringe) {
            EXPECT_FLOAT_EQ(Vista.FinestraVista[2], c.xMax * 0.05f) << c.xMax;
            EXPECT_NE(Vista.Scala, 2000) << c.xMax;
        } else {
            AttesaFinestra(f, Vista.FinestraVista, "finestra ferma");
            EXPECT_FLOAT_EQ(Vista.Scala, 2000) << c.xMax;
        }
    }
}

// The all-zero window comes back with scale 1, as any box without area does, and the second
// exchange restores the scale of 0.8.
TEST(Zoom, PrecedentePrimaDiOgniZoom) {
    VistaProva v;
    Vista.EstensioneCorrente = {0, 0, 1000, 500};
    ZoomEstensione(&v.piatt.Video);
    const Finestra estesa = Vista.FinestraVista;
    // The previous window is still the initial all-zero one: the exchange brings it in.
    ZoomPrecedente(&v.piatt.Video);
    AttesaFinestra({0, 0, 0, 0}, Vista.FinestraVista, "finestra nulla");
    EXPECT_FLOAT_EQ(Vista.Scala, 1.0f);
    ZoomPrecedente(&v.piatt.Video);
    AttesaFinestra(estesa, Vista.FinestraVista, "di nuovo estesa");
    EXPECT_FLOAT_EQ(Vista.Scala, 0.8f);
}

// ZoomTutto fits the extents like ZoomEstensione but first keeps the window it leaves as the
// previous one.
TEST(Zoom, TuttoTieneLaFinestraComePrecedente) {
    VistaProva v;
    Vista.EstensioneCorrente = {0, 0, 1000, 500};
    const Finestra lasciata = {40, 90, 100, 200};
    Vista.FinestraVista = lasciata;
    Vista.FinestraPrecedente = {1, 2, 3, 4};
    ZoomTutto(&v.piatt.Video);
    AttesaFinestra({-125, 625, 0, 1000}, Vista.FinestraVista, "estensione");
    AttesaFinestra(lasciata, Vista.FinestraPrecedente, "precedente");
    EXPECT_FLOAT_EQ(Vista.Scala, 0.8f);
    ZoomPrecedente(&v.piatt.Video);
    AttesaFinestra(lasciata, Vista.FinestraVista, "ritorno");
}

// Both starts remember the interrupted mode. The window zoom also resets the drag rectangle, with
// X0 at -1 and the rest 0, and empties the focus rectangle.
TEST(Zoom, ModiFinestraEPan) {
    VistaProva v;
    Vista.ModoComando = 200;
    Vista.RettTrascina = {5, 6, 7, 8};
    Vista.RettFocus = {1, 2, 3, 4};
    AvviaZoomFinestra();
    EXPECT_EQ(Vista.ModoPrecedente, 200);
    EXPECT_EQ(Vista.ModoComando, 2);
    EXPECT_EQ(Vista.RettTrascina.X0, -1);
    EXPECT_EQ(Vista.RettTrascina.X1, 0);
    EXPECT_EQ(Vista.RettTrascina.Y0, 0);
    EXPECT_EQ(Vista.RettTrascina.Y1, 0);
    EXPECT_EQ(Vista.RettFocus.left, 0);
    EXPECT_EQ(Vista.RettFocus.top, 0);
    EXPECT_EQ(Vista.RettFocus.right, 0);
    EXPECT_EQ(Vista.RettFocus.bottom, 0);

    Vista.ModoComando = 200;
    AvviaPan();
    EXPECT_EQ(Vista.ModoPrecedente, 200);
    EXPECT_EQ(Vista.ModoComando, 4);
}

// Every routine is tried with a null surface, a zero height and a zero width; in all three the
// window, the previous window and the scale must stay as they were.
TEST(Zoom, SenzaFiguraNienteCambia) {
    struct Figura {
        bool installata;
        int L, H;
    };
    using Routine = void (*)(const SuperficieVideo*);
    const std::pair<const char*, Routine> routine[] = {
        {"ZoomRiduci", ZoomRiduci},         {"ZoomIngrandisci", ZoomIngrandisci},
        {"ZoomPrecedente", ZoomPrecedente}, {"ZoomTutto", ZoomTutto},
        {"ZoomEstensione", ZoomEstensione}, {"CentraVista", CentraVista},
    };
    for (const Figura& fig : {Figura{false, 800, 600}, Figura{true, 800, 0}, Figura{true, 0, 600}}) {
        for (const auto& [nome, zoom] : routine) {
            VistaProva v;
            Vista.EstensioneCorrente = {0, 0, 1000, 500};
            const Finestra f = {-125, 625, 0, 1000}, p = {0, 500, 0, 1000};
            Vista.FinestraVista = f;
            Vista.FinestraPrecedente = p;
            Vista.Scala = 0.8f;
            v.piatt.Video.L = fig.L;
            v.piatt.Video.H = fig.H;
            zoom(fig.installata ? &v.piatt.Video : nullptr);
            AttesaFinestra(f, Vista.FinestraVista, nome);
            AttesaFinestra(p, Vista.FinestraPrecedente, nome);
            EXPECT_FLOAT_EQ(Vista.Scala, 0.8f) << nome << " " << fig.L << "x" << fig.H;

            // The next zoom on a real picture works as usual.
            v.piatt.Video.L = 800;
            v.piatt.Video.H = 600;
            // Cleared so that only a fresh fit can give f back, which shows the failed call left
            // nothing that blocks the next zoom.
            Vista.FinestraVista = {};
            ZoomEstensione(&v.piatt.Video);
            EXPECT_FLOAT_EQ(Vista.Scala, 0.8f) << nome;
            AttesaFinestra(f, Vista.FinestraVista, "di nuovo");
        }
    }
}

// At scale 0.8 a pixel is 1.25 cm, so 80 px shift x by 100 and -40 px shift y by 50, both
// downwards; XMin goes from 0 to -100 and YMin from -125 to -175.
TEST(Zoom, Pan) {
    VistaProva v;
    const Finestra p = {1, 2, 3, 4};
    Vista.FinestraVista = {-125, 625, 0, 1000};
    Vista.FinestraPrecedente = p;
    Vista.Scala = 0.8f;
    // The drawing follows the cursor: 80 px right and 40 px up.
    EXPECT_TRUE(PanVista(80, -40));
    AttesaFinestra({-175, 575, -100, 900}, Vista.FinestraVista, "pan");
    AttesaFinestra(p, Vista.FinestraPrecedente, "precedente");
    EXPECT_FLOAT_EQ(Vista.Scala, 0.8f);

    // No scale yet: nothing to divide by, nothing moves.
    for (float scala : {0.0f, -0.5f, std::nanf("")}) {
        const Finestra f = Vista.FinestraVista;
        Vista.Scala = scala;
        EXPECT_FALSE(PanVista(80, -40)) << scala;
        AttesaFinestra(f, Vista.FinestraVista, "ferma");
    }
}
