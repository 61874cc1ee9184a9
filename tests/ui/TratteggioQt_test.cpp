// Hatched columns on the real plan picture, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>

#include "app/RidisegnaVideo.h"
#include "drawing/DisGeometria.h"
#include "drawing/VociDisegno.h"
#include "dxf/TratteggioDxf.h"
#include "model/definizioni.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "ui/CtrlVid.h"
#include "ui/FrmMain.h"

using namespace vilmor;
using namespace vilmor::prova;

TEST(TratteggioQt, LaFinestraPrincipaleTratteggiaIPilastri) {
    // The main window reads its settings from a fresh, empty configuration folder.
    CartellaTemp config;
    AmbienteProva xdg("XDG_CONFIG_HOME", config.Percorso());
    GlobaliProva stato;
    // TratteggioDxf is process-wide and the window replaces it, so it is put back once the window
    // is gone.
    const auto prima = TratteggioDxf;
    {
        FrmMain f;
        EXPECT_EQ(TratteggioDxf, &TratteggioPoligono);
        f.resize(1000, 700);
        f.show();
        QApplication::processEvents();
        CtrlVid* v = f.PianoVideo();
        Vista.FinestraVista = {-100, 0, -50, 0};
        Vista.Scala = 2;
        Vista.AltezzaVideo = static_cast<float>(v->height());
        // A pass that draws every layer, so the hatch layer is not filtered out.
        Piatt.Finestra->SinkSchermo()->Quadro.Layer.fill(1);
        Modello m;
        Pilastro c;
        c.Numero = 1;
        c.Tratteggio = 1;
        c.NumVertici = 4;
        c.VX = {0, 40, 40, 0};
        c.VY = {0, 0, 40, 40};
        m.Soletta.Pilastri = {c};
        m.Soletta.NumPilastri = 1;
        // Persistent drawing keeps the hatch in the picture that Immagine returns after the
        // clearing.
        v->DisegnoPersistente(true);
        v->Pulisci();
        DisPilastri(m, 0, 0, -1, SinkDelloSchermo());
        // Inside the column, 80 x 80 pixels from (100, H - 280), the hatch's own colour.
        const QImage& img = v->Immagine();
        const QColor colore = CtrlVid::Colore(Strati.ColoriLayer[22]);
        const int y0 = static_cast<int>(Vista.AltezzaVideo) - 280;
        int visti = 0;
        // Only the inner 70 x 70 pixels are sampled, five pixels in from each edge, so the outline
        // does not count; over 200 of these 4900 must carry the hatch colour.
        for (int y = y0 + 5; y < y0 + 75; ++y)
            for (int x = 105; x < 175; ++x) visti += img.pixelColor(x, y) == colore;
        EXPECT_GT(visti, 200);
    }
    TratteggioDxf = prima;
}
