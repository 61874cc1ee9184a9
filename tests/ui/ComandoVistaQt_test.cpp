// A zone command started on one face and direction, then the side and direction changed with the
// main window's options before the zone is drawn: the zone goes where the screen shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <cmath>

#include "model/Vista.h"
#include "model/definizioni.h"
#include "ui/Banco.h"
#include "ui/CtrlVid.h"
#include "ui/FrmAggiuntiva.h"
#include "ui/FrmCordoli.h"
#include "ui/FrmMain.h"
#include "ui/VisoreRTF.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

struct Finestra : FinestraCampione {
    void Lato(int lato, int direzione = -1) {
        QTest::mouseClick(f->OpzioneLato(lato), Qt::LeftButton);
        if (direzione >= 0) QTest::mouseClick(f->OpzioneDirezione(direzione), Qt::LeftButton);
        QApplication::processEvents();
    }
};


// How many pixels differ between the two pictures inside the plan box (x0, y0)-(x1, y1).
int Diversi(const QImage& a, const QImage& b, float x0, float y0, float x1, float y1) {
    const QPointF p = PixelPiano(x0, y1), q = PixelPiano(x1, y0);
    int n = 0;
    for (int y = static_cast<int>(p.y()); y <= static_cast<int>(q.y()); ++y)
        for (int x = static_cast<int>(p.x()); x <= static_cast<int>(q.x()); ++x)
            if (a.valid(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// The column nearest the middle of the slab.
const Pilastro& PilastroCentrale() {
    const auto& e = M.Soletta.LimitiContorno;
    const float x = (e[0] + e[2]) / 2, y = (e[1] + e[3]) / 2;
    size_t migliore = 0;
    for (size_t i = 1; i < M.Soletta.Pilastri.size(); ++i) {
        const Pilastro& p = M.Soletta.Pilastri[i];
        const Pilastro& q = M.Soletta.Pilastri[migliore];
        if (std::hypot(p.X - x, p.Y - y) < std::hypot(q.X - x, q.Y - y)) migliore = i;
    }
    return M.Soletta.Pilastri[migliore];
}

}  // namespace

TEST(ComandoVistaQt, ZonaSulLatoEDirezioneMostrati) {
    Finestra w;
    w.Avvia();
    ASSERT_GT(M.Soletta.NumPilastri, 0);
    w.Clic(115);  // "Disponi armature integrative"
    w.Lato(1, 1);  // "Lato -", "Direzione 2"
    w.Clic(121);  // "Inserisci armatura integrativa"
    w.Lato(0, 0);  // "Lato +", "Direzione 1"
    const QImage prima = w.f->PianoVideo()->Immagine().copy();
    const Pilastro& c = PilastroCentrale();
    std::string info;
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        info = d.RichTextBox1()->document()->toPlainText().toStdString();
        QTest::mouseClick(d.Command2(), Qt::LeftButton);
    });
    Trascina(w.f->PianoVideo(), c.X - 150, c.Y - 100, c.X + 150, c.Y + 100);
    EXPECT_NE(info.find("lato sup., dir.1"), std::string::npos) << info;
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    EXPECT_EQ(M.Zone.Zone[0].Tipo, 0);
    EXPECT_EQ(M.Zone.Zone[0].Direzione, 0);
    // Drawn on the map on screen: its bars over the column.
    const QImage dopo = w.f->PianoVideo()->Immagine();
    SalvaPng(dopo, "comando_vista_zona");
    EXPECT_GT(Diversi(prima, dopo, c.X - 100, c.Y - 50, c.X + 100, c.Y + 50), 100);
}

TEST(ComandoVistaQt, CordoloEPioli) {
    Finestra w;
    w.Avvia();
    w.Clic(115);
    w.Lato(1, 1);
    w.Clic(125);  // "Inserisci cordoli perimetrali"
    w.Lato(0, 0);
    // The bottom side of the outline.
    const Punto a = M.Soletta.Contorno[0], b = M.Soletta.Contorno[1];
    bool aperto = false;
    QuandoAperto<FrmCordoli>([&](FrmCordoli& d) { QTest::mouseClick(d.Command2(), Qt::LeftButton); }, &aperto);
    Premi(w.f->PianoVideo(), (a.X + b.X) / 2, (a.Y + b.Y) / 2);
    Rilascia(w.f->PianoVideo(), (a.X + b.X) / 2, (a.Y + b.Y) / 2);
    EXPECT_TRUE(aperto);
    ASSERT_EQ(M.Zone.UltimaZona, 0);
    EXPECT_EQ(M.Zone.Zone[0].Tipo, 2);

    // Studs belong to the shear view: on "Lato +" their command ends, and a rectangle makes nothing.
    w.Lato(2);
    w.Clic(127);  // "Inserisci armatura a taglio"
    EXPECT_EQ(Vista.ModoComando, 52);
    w.Lato(0, 0);
    // Still under way, the rectangle below would open a stud dialog nobody answers.
    ASSERT_EQ(Vista.ModoComando, 0);
    EXPECT_EQ(w.f->Prompt(), "");
    const Pilastro& c = PilastroCentrale();
    Trascina(w.f->PianoVideo(), c.X - 150, c.Y - 100, c.X + 150, c.Y + 100);
    EXPECT_EQ(M.Zone.UltimaZona, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
