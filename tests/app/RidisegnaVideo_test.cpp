#include "app/RidisegnaVideo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/SolettaPunzonamento.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/Ridisegna.h"
#include "model/Vista.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

using Banco = BancoPunz;

}  // namespace

// A column whose punching reinforcement could not be computed: the pass only tells; the
// window's redraw warns once per loaded project and records it, whatever the redraws after.
TEST(RidisegnaVideo, AvvisoPunzonamentoUnaVoltaPerProgetto) {
    Banco b;
    Modello m = SolettaPunz();
    AggiungiPilastro(m, 3, 300, 300, {20});
    AggiungiRecord(m, 300, 300, -1, 0, 0);
    Completa(m);
    Vista.PiantaCorrente = 4;
    EXPECT_TRUE(Ridisegna(m, &b.p.SinkVideo).PunzNonCalcolabili);
    EXPECT_TRUE(b.p.Msg.Visti.empty());
    EXPECT_EQ(Vista.AvvisoPunzMostrato, 0);

    for (int volta = 0; volta < 3; ++volta) RidisegnaVideo(m, b.p.SinkVideo);
    ASSERT_EQ(b.p.Msg.Visti.size(), 1u);
    EXPECT_EQ(b.p.Msg.Visti[0].Testo,
              "Esistono armature a punzonamento non calcolabili per mancata verifica 6.52 NTC.");
    EXPECT_EQ(b.p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
    EXPECT_EQ(b.p.Msg.Visti[0].Titolo, "Attenzione!");
    EXPECT_EQ(Vista.AvvisoPunzMostrato, -1);

    // A new project clears the flag: one more message, through the window's own sink too.
    Vista.AvvisoPunzMostrato = 0;
    RidisegnaVideo(m);
    EXPECT_EQ(b.p.Msg.Visti.size(), 2u);

    // The sheet draws the punching view as well.
    Vista.AvvisoPunzMostrato = 0;
    Vista.PiantaCorrente = 5;
    RidisegnaVideo(m, b.p.SinkVideo);
    EXPECT_EQ(b.p.Msg.Visti.size(), 3u);

    // A DXF pass shows nothing.
    Vista.AvvisoPunzMostrato = 0;
    EXPECT_TRUE(Ridisegna(m, &b.p.SinkDxf).PunzNonCalcolabili);
    EXPECT_EQ(b.p.Msg.Visti.size(), 3u);
    EXPECT_EQ(Vista.AvvisoPunzMostrato, 0);
}

// The grips' one-time switch is cleared once a redraw drew them, not while the outline is edited;
// the screen's sink takes the frame of the switches at each redraw.
TEST(RidisegnaVideo, ManiglieETelaio) {
    Banco b;
    Modello m = SolettaPunz();
    Vista.PiantaCorrente = 0;
    Vista.ModoComando = 0;
    Edit.ZonaCorrente.Angoli = {Punto{100, 100}, Punto{100, 300}, Punto{300, 300}, Punto{300, 100}};
    Vista.EditPerimetro = 1;
    Vista.MostraManiglie = 1;
    RidisegnaVideo(m, b.p.SinkVideo);
    EXPECT_EQ(Vista.MostraManiglie, 1);
    Vista.EditPerimetro = 0;
    RidisegnaVideo(m, b.p.SinkVideo);
    EXPECT_EQ(Vista.MostraManiglie, 0);
    EXPECT_FALSE(b.p.Video.Di("RettangoloPieno").empty());

    Strati.VisLayerVideo[5] = 0;
    b.p.SinkVideo.Quadro = QuadroDisegno{};
    RidisegnaVideo(m, b.p.SinkVideo);
    EXPECT_EQ(b.p.SinkVideo.Quadro, QuadroVideo());
    EXPECT_FALSE(b.p.SinkVideo.Quadro.Visibile(5));
}

// The window's redraw draws on the window's own legend panel, with the point typed in its
// outline editor, and shows or hides its range box as the pass says.
TEST(RidisegnaVideo, PannelliDellaFinestra) {
    Banco b;
    Modello m = SolettaPunz();
    Vista.PiantaCorrente = 0;
    RidisegnaVideo(m, b.p.SinkVideo);
    EXPECT_FALSE(b.p.Legenda.Di("Testo").empty());
    EXPECT_EQ(b.p.Finestra.Chiamate, std::vector<std::string>{"MostraFrame1"});
    EXPECT_FALSE(b.p.Finestra.Frame1Visibile);
    Vista.PiantaCorrente = 9999;
    Vista.TipoMappa = 2;
    RidisegnaVideo(m, b.p.SinkVideo);
    EXPECT_TRUE(b.p.Finestra.Frame1Visibile);

    Vista.EditPerimetro = 1;
    EditSez.PoolVertici = {{100, 100}, {100, 400}, {600, 400}, {600, 100}};
    EditSez.NumVerticiPool = 4;
    EditSez.OrdineVertici = {0, 1, 2, 3};
    EditSez.UbOrdineVertici = 3;
    b.p.Polig.Testi = {"300", "250"};
    b.p.Video.Chiamate.clear();
    RidisegnaVideo(m, b.p.SinkVideo);
    const auto quadrati = b.p.Video.Di("RettangoloPienoRgb");
    ASSERT_FALSE(quadrati.empty());
    const double x = std::nearbyint(XSchermo(300)), y = std::nearbyint(YSchermo(250));
    EXPECT_EQ(quadrati.back().Num, (std::vector<double>{x - 2, y - 2, x + 2, y + 2, double(ColorePalette(14))}));
}
