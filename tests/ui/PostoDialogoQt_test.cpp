// The zone, curb and multiple-insertion dialogs open beside what they define on the plan, whole
// on the screen; once moved, the next of their kind opens where the user left it.
#include "ui/PostoDialogo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>

#include "model/Vista.h"
#include "model/definizioni.h"
#include "ui/Banco.h"
#include "ui/CtrlVid.h"
#include "ui/FrmAggMulti.h"
#include "ui/FrmAggiuntiva.h"
#include "ui/FrmCordoli.h"
#include "ui/FrmMain.h"

using namespace vilmor;
using namespace vilmor::prova;

TEST(PostoDialogo, AccantoAllaZona) {
    const QRect area(0, 0, 1600, 1000);
    const QSize telaio(400, 500);
    struct Caso {
        const char* nome;
        QRect zona;
        QPoint atteso;
    } casi[] = {
        {"a destra", QRect(300, 400, 200, 100), QPoint(508, 199)},
        {"a sinistra, al bordo destro", QRect(1300, 400, 200, 100), QPoint(892, 199)},
        {"sotto, larga quanto lo schermo", QRect(0, 100, 1600, 200), QPoint(599, 308)},
        {"sopra, larga e in basso", QRect(0, 700, 1600, 200), QPoint(599, 192)},
        {"dentro lo schermo in alto", QRect(300, 0, 200, 50), QPoint(508, 0)},
        // Nowhere free: the least covered.
        {"tutto lo schermo", QRect(100, 100, 1400, 800), QPoint(1200, 249)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QPoint p = PostoAccanto(c.zona, telaio, area);
        EXPECT_EQ(p, c.atteso);
        EXPECT_TRUE(area.contains(QRect(p, telaio)));
    }
}

namespace {

using Finestra = FinestraCampione;


void Clic(QWidget* w, float x, float y) {
    Premi(w, x, y);
    Rilascia(w, x, y);
}

// The global pixel of a plan point.
QPoint Globale(const FrmMain& f, float x, float y) { return f.PianoVideo()->mapToGlobal(PixelPiano(x, y).toPoint()); }

// The dialog's frame: whole on the screen's work area, off the point that must stay in sight.
void Controlla(QWidget& d, const QPoint& centro) {
    const QRect telaio = d.frameGeometry();
    EXPECT_TRUE(d.screen()->availableGeometry().contains(telaio)) << telaio.x() << "," << telaio.y();
    EXPECT_FALSE(telaio.contains(centro)) << "over what it defines";
}

}  // namespace

TEST(PostoDialogo, ZonaCordoloEPilastri) {
    Finestra w;
    w.Avvia();
    FrmMain& f = *w.f;
    QWidget* piano = f.PianoVideo();
    w.Clic(115);  // "Disponi armature integrative"
    const auto& e = M.Soletta.LimitiContorno;
    const float xc = (e[0] + e[2]) / 2, yc = (e[1] + e[3]) / 2;

    // A rectangle in the middle of the plan, then at its right: the dialog leaves each in sight.
    for (const float x : {xc, e[2] - 200}) {
        SCOPED_TRACE(x);
        w.Clic(121);  // "Inserisci armatura integrativa"
        bool visto = false;
        QuandoAperto<FrmAggiuntiva>(
            [&](FrmAggiuntiva& d) {
                Controlla(d, Globale(f, x, yc));
                QTest::mouseClick(d.Command3(), Qt::LeftButton);
            },
            &visto);
        Trascina(piano, x - 150, yc - 100, x + 150, yc + 100);
        EXPECT_TRUE(visto);
    }
    // Moved by the user: the next opens there, whatever it covers.
    const QPoint spostato(30, 40);
    w.Clic(121);
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        d.move(spostato);
        QTest::mouseClick(d.Command3(), Qt::LeftButton);
    });
    Trascina(piano, xc - 150, yc - 100, xc + 150, yc + 100);
    w.Clic(121);
    QPoint dove;
    QuandoAperto<FrmAggiuntiva>([&](FrmAggiuntiva& d) {
        dove = d.pos();
        QTest::mouseClick(d.Command3(), Qt::LeftButton);
    });
    Trascina(piano, e[2] - 350, yc - 100, e[2] - 50, yc + 100);
    EXPECT_EQ(dove, spostato);

    // The curb along the bottom side.
    const Punto a = M.Soletta.Contorno[0], b = M.Soletta.Contorno[1];
    w.Clic(125);  // "Inserisci cordoli perimetrali"
    bool cordolo = false;
    QuandoAperto<FrmCordoli>(
        [&](FrmCordoli& d) {
            Controlla(d, Globale(f, (a.X + b.X) / 2, (a.Y + b.Y) / 2));
            QTest::mouseClick(d.Command3(), Qt::LeftButton);
        },
        &cordolo);
    Clic(piano, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
    EXPECT_TRUE(cordolo);

    // The window of the zones around the columns.
    w.Clic(122);  // "Inserisci armatura aggiuntiva nelle zone dei pilastri"
    bool multi = false;
    QuandoAperto<FrmAggMulti>(
        [&](FrmAggMulti& d) {
            Controlla(d, Globale(f, xc, yc));
            QTest::mouseClick(d.Command1(0), Qt::LeftButton);
        },
        &multi);
    Clic(piano, xc - 300, yc + 250);
    Clic(piano, xc + 300, yc - 250);
    EXPECT_TRUE(multi);
}
