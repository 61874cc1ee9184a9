/*
 * Tests the drawing of stud zones (Tipo 3), strip zones with stirrups (Tipo 2) and one zone's bars
 * on the on-screen picture. Zones are stored either raw, through AggiungiGrezza, or through the
 * shared AggiungiZona helper. Each drawn count is compared with what CalcolaArmature, ContaPioli
 * or ArmaturaDellaZona report. Drawing must leave the model unchanged, and a null sink only
 * counts. The strip tests replace the hook Disegno.FerroIntCordolo with a recorder and put it back
 * afterwards.
 */
#include "drawing/DisegnoZone.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Testo1252.h"
#include "design/BarreZone.h"
#include "design/ArmaturaZona.h"
#include "design/StaffeCordolo.h"
#include "design/SoletteBarre.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// L-shaped outline used for the stud cases; all of its vertices lie between x = 400 and 700.
const Anello ZonaLPioli = {{400, 400}, {497, 400}, {497, 247}, {700, 247}, {700, 100}, {400, 100}};

// Vertices go top-left, top-right, bottom-right, bottom-left; the last to first side closes the
// ring.
Anello Quadrato(float x0, float y0, float lato) {
    return {{x0, y0 + lato}, {x0 + lato, y0 + lato}, {x0 + lato, y0}, {x0, y0}};
}

// Appends the zone as given: it bumps UltimaZona, grows the list, sets UltVertice to the last
// vertex index and stores the outline under the new index.
int AggiungiGrezza(Modello& m, const Zona& zona, const Anello& contorno) {
    int z = ++m.Zone.UltimaZona;
    m.Zone.Zone.resize(static_cast<size_t>(z) + 1);
    m.Zone.Zone[z] = zona;
    m.Zone.Zone[z].UltVertice = static_cast<int>(contorno.size()) - 1;
    m.Zone.VerticiZone[z] = contorno;
    return z;
}

// Stud zone, diameter 12, reference point (50,60).
Zona Pioli(float passo, float passo2, int dir = 0, float angolo = 0) {
    Zona z;
    z.Tipo = 3;
    z.Direzione = dir;
    z.Diametro = 12;
    z.Passo = passo;
    z.Passo2 = passo2;
    z.Angolo = angolo;
    z.XRif = 50, z.YRif = 60;
    return z;
}

// Inside the ring or on one of its sides.
bool Dentro(const Anello& a, float x, float y) {
    bool dentro = false;
    const size_t n = a.size();
    // For each side from vertex j to vertex i, the point is projected onto the side. If the
    // projection falls within the side, widened by 1e-6, and lies closer than 0.01, the point
    // counts as inside. Otherwise the side toggles the parity of a ray cast toward +x.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double dx = a[i].X - a[j].X, dy = a[i].Y - a[j].Y;
        const double t = ((x - a[j].X) * dx + (y - a[j].Y) * dy) / (dx * dx + dy * dy);
        const double ex = a[j].X + t * dx - x, ey = a[j].Y + t * dy - y;
        if (t > -1e-6 && t < 1 + 1e-6 && ex * ex + ey * ey < 1e-4) return true;
        if ((a[i].Y > y) != (a[j].Y > y) && x < (a[j].X - a[i].X) * (y - a[i].Y) / (a[j].Y - a[i].Y) + a[i].X)
            dentro = !dentro;
    }
    return dentro;
}

// Reads the layer from Num[4] for lines and from Num[3] otherwise, and the style from the next
// slot; a stile of -1 skips the style check.
std::vector<Entita> Filtra(const SinkRegistrato& s, const std::string& tipo, int layer, int stile = -1) {
    std::vector<Entita> r;
    for (const Entita& e : s.Entita_) {
        if (e.Tipo != tipo) continue;
        const size_t iLayer = tipo == "Testo" ? 3 : tipo == "Linea" ? 4 : 3;
        if (static_cast<int>(e.Num[iLayer]) != layer) continue;
        if (stile >= 0 && static_cast<int>(e.Num[iLayer + 1]) != stile) continue;
        r.push_back(e);
    }
    return r;
}

class DisegnoZone : public ::testing::Test {
protected:
    AmbienteBarre amb;
    PiattaformaProva pp;
};

TEST_F(DisegnoZone, ConteggioPioli) {
    struct Caso {
        const char* nome;
        Anello contorno;
        Zona zona;
        float angolo1;  // direction 1 of the slab, degrees
        int pioli;
    };
    // A 110 x 110 square laid along a direction at 30 degrees.
    Anello ruotato;
    {
        // Builds a slab at 30 degrees only to read its direction cosines. It then maps the square,
        // shifted 100 along x, through them so the square lies along that slab's direction 1.
        Modello r = SolettaProva(Rettangolo400x300, {}, 10, 20, 30);
        const double c = r.Progetto.CosInvDir1, sn = r.Progetto.SinInvDir1;
        for (const Punto& p : Quadrato(0, 0, 110)) {
            const double x = p.X + 100, y = p.Y;
            ruotato.push_back({static_cast<float>(x * c + y * sn), static_cast<float>(y * c - x * sn)});
        }
    }
    // Counts traced: 110 at 20 gives 6 × 6 = 36, and at 12.5 it gives 9 × 9 = 81. Spacings of 20
    // and 25 on 100 give 6 × 5 = 30. A zero, negative or NaN spacing, or a grid too fine, gives no
    // studs.
    const Caso casi[] = {
        {"110 x 110 a 20/20", Quadrato(100, 100, 110), Pioli(20, 20), 0, 36},
        {"100 x 100 a 20/20, righe sui bordi", Quadrato(100, 100, 100), Pioli(20, 20), 0, 36},
        {"110 x 110 a 12.5/12.5", Quadrato(100, 100, 110), Pioli(12.5f, 12.5f), 0, 81},
        {"a L", ZonaLPioli, Pioli(20, 20), 0, 168},
        {"a L con angolo proprio", ZonaLPioli, Pioli(20, 20, 0, 0.5f), 0, 168},
        {"a L in direzione 2", ZonaLPioli, Pioli(20, 20, 1), 0, 168},
        {"passi diversi", Quadrato(100, 100, 100), Pioli(20, 25), 0, 30},
        {"direzione 1 a 30 gradi", ruotato, Pioli(20, 20), 30, 36},
        {"passo nullo", Quadrato(100, 100, 110), Pioli(0, 20), 0, 0},
        {"passo trasversale negativo", Quadrato(100, 100, 110), Pioli(20, -5), 0, 0},
        {"passo non numerico", Quadrato(100, 100, 110), Pioli(std::nanf(""), 20), 0, 0},
        {"griglia troppo fitta", Quadrato(100, 100, 110), Pioli(0.01f, 0.01f), 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pp.SinkVideo.Entita_.clear();
        Modello m = SolettaProva(SolettaL, {}, 10, 20, c.angolo1);
        int z = AggiungiGrezza(m, c.zona, c.contorno);
        // 99 is a marker: DisegnaPioli must not overwrite it, and CalcolaArmature must replace it
        // with the count.
        m.Zone.Zone[z].NumBracci = 99;
        DisegnaPioli(m, 0, 0, &pp.SinkVideo);
        EXPECT_EQ(m.Zone.Zone[z].NumBracci, 99) << "drawing writes nothing in the model";
        // The count the layout pass stores is the count drawn.
        CalcolaArmature(m);
        EXPECT_EQ(m.Zone.Zone[z].NumBracci, c.pioli);

        // Every stud: a circle of 2 cm and a cross of two 8 cm lines; all inside the outline.
        auto cerchi = Filtra(pp.SinkVideo, "Cerchio", 6, 0);
        ASSERT_EQ(static_cast<int>(cerchi.size()), c.pioli);
        EXPECT_EQ(static_cast<int>(Filtra(pp.SinkVideo, "Linea", 8, 0).size()), 2 * c.pioli);
        for (const Entita& e : cerchi) {
            EXPECT_EQ(e.Num[2], 2);
            EXPECT_TRUE(Dentro(c.contorno, static_cast<float>(e.Num[0]), static_cast<float>(e.Num[1])))
                << e.Num[0] << "," << e.Num[1];
        }
        // Outline, mark, number and label whatever the count.
        EXPECT_EQ(Filtra(pp.SinkVideo, "Linea", 8, 1).size(), c.contorno.size());
        EXPECT_EQ(Filtra(pp.SinkVideo, "Cerchio", 9, 0).size(), 1u);
        auto testi = Filtra(pp.SinkVideo, "Testo", 18);
        ASSERT_EQ(testi.size(), 2u);
        // Compares only the label's leading " N pioli ", a length of 1 + digits + 7.
        EXPECT_EQ(testi[1].Testo.substr(0, 1 + std::to_string(c.pioli).size() + 7), " " + std::to_string(c.pioli) + " pioli ");
    }
}

TEST_F(DisegnoZone, PioliEtichetteEUscita) {
    Modello m = SolettaProva(Rettangolo400x300);
    // A non-stud zone is added first so it can be seen that DisegnaPioli skips it.
    AggiungiZona(m, {{38, 200}, {362, 200}, {362, 100}, {38, 100}}, 0, 0, 12, 20);  // not a stud zone
    int z = AggiungiGrezza(m, Pioli(20, 20), Quadrato(100, 100, 110));

    // Into DXF, shifted: everything, the broken outline too; nothing on the screen.
    DisegnaPioli(m, 1000, -50, &pp.SinkDxf);
    EXPECT_TRUE(pp.SinkVideo.Entita_.empty());
    auto testi = Filtra(pp.SinkDxf, "Testo", 18);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0].Testo, "2");
    // The number text sits at the reference (50,60) moved by (1000,-50).
    EXPECT_EQ(testi[0].Num, (std::vector<double>{1050, 10, 3, 18, 1, 1, 0}));
    EXPECT_EQ(testi[1].Testo, std::string(" 36 pioli ") + SegnoDiametro + "12/20x20");
    // The label starts 18 to the right of the reference.
    EXPECT_EQ(testi[1].Num, (std::vector<double>{1068, 10, 0, 18, 0, 1, 0}));
    auto marca = Filtra(pp.SinkDxf, "Cerchio", 9, 0);
    ASSERT_EQ(marca.size(), 1u);
    EXPECT_EQ(marca[0].Num[0], 1050);
    EXPECT_EQ(marca[0].Num[2], 14);
    auto contorno = Filtra(pp.SinkDxf, "Linea", 8, 1);
    ASSERT_EQ(contorno.size(), 4u);
    // The closing side goes from the last vertex (100,100) back to the first (100,210), both
    // shifted.
    EXPECT_EQ(contorno[3].Num, (std::vector<double>{1100, 50, 1100, 160, 8, 1}));  // the closing side
    // First stud: 5 cm spare on both sides, its cross centred on it.
    auto croci = Filtra(pp.SinkDxf, "Linea", 8, 0);
    ASSERT_EQ(croci.size(), 72u);
    // The first stud's centre (105,105) leaves 5 on each side of the 110 square: 5 + 5 × 20 + 5.
    // Its cross has arms of ±4 around the shifted centre (1105,55).
    EXPECT_EQ(croci[0].Num, (std::vector<double>{1101, 55, 1109, 55, 8, 0}));
    EXPECT_EQ(croci[1].Num, (std::vector<double>{1105, 51, 1105, 59, 8, 0}));

    // Counting only: nothing drawn, the count as drawn.
    pp.SinkDxf.Entita_.clear();
    DisegnaPioli(m, 0, 0, nullptr);
    EXPECT_TRUE(pp.SinkVideo.Entita_.empty() && pp.SinkDxf.Entita_.empty());
    EXPECT_EQ(ContaPioli(m, z), 36);

    // 15 mm studs at 20 by 25 with a fractional spacing in the label.
    m.Zone.Zone[z].Diametro = 15;
    m.Zone.Zone[z].Passo2 = 22.5f;
    DisegnaPioli(m, 0, 0, &pp.SinkVideo);
    testi = Filtra(pp.SinkVideo, "Testo", 18);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[1].Testo, std::string(" ") + std::to_string(ContaPioli(m, z)) + " pioli " +
                                  SegnoDiametro + "15/20x22.5");
}

// One recorded call of the hook, with pointers kept so identity can be checked.
struct ChiamataFerroInt {
    const Modello* m;
    float ox, oy;
    int zona;
    std::string e1, e2;
    const SinkDisegno* sink;
};
std::vector<ChiamataFerroInt> FerriIntVisti;
void RegistraFerroInt(const Modello& m, float ox, float oy, int z, const std::string& e1, const std::string& e2,
                      SinkDisegno* u) {
    FerriIntVisti.push_back({&m, ox, oy, z, e1, e2, u});
}

class Cordoli : public DisegnoZone {
protected:
    // Initialised before the constructor body runs, so it saves the hook as it was before the
    // swap.
    decltype(Disegno.FerroIntCordolo) vecchio = Disegno.FerroIntCordolo;
    Cordoli() {
        Disegno.FerroIntCordolo = RegistraFerroInt;
        FerriIntVisti.clear();
    }
    // Puts the hook back so later tests are not left with the recorder.
    ~Cordoli() override { Disegno.FerroIntCordolo = vecchio; }

    // A strip along x from 0 to lung, 30 cm wide, bar across it at x = 10: along the lower side
    // (3) of the 400 x 300 slab, its inner edge 30 cm inside.
    static Zona Cordolo(float passo, int bracci) {
        // The bar runs from (10,0) to (10,30) across the strip, and Copriferro matches the 30
        // width.
        Zona z;
        z.Tipo = 2;
        z.PoligonoCordolo = -1, z.LatoCordolo = 3, z.Copriferro = 30;
        z.Passo = passo;
        z.Passo2 = 30;
        z.NumBracci = bracci;
        z.XBarra1 = 10, z.YBarra1 = 0, z.XBarra2 = 10, z.YBarra2 = 30;
        return z;
    }
    static Anello Striscia(float lung) { return {{0, 30}, {0, 0}, {lung, 0}, {lung, 30}}; }
};

TEST_F(Cordoli, LatiStaffeEFerro) {
    // Int(L / Passo) positions (one at least), Passo apart and centred along the strip; two
    // stirrups a position, from either side across two thirds of the width, with more than two legs.
    struct Caso {
        const char* nome;
        float lung, passo;
        int bracci;
        int interne, posizioni;
        double primo;  // x of the first position
    };
    // Positions traced: 200 at 20 gives 10, the first at (200 - 9 × 20) / 2 = 10; 210 gives 10,
    // the first at 15. For 30, Int(1.5) = 1, centred at 15. For 15, Int(0.75) = 0 is raised to 1,
    // at 7.5. A zero or negative spacing gives no positions.
    const Caso casi[] = {
        {"due bracci", 200, 20, 2, 0, 10, 10},
        {"tre bracci", 200, 20, 3, 2, 10, 10},
        {"resto diviso fra le due estremità", 210, 20, 2, 0, 10, 15},
        {"più corto di due passi", 30, 20, 4, 2, 1, 15},
        {"più corto del passo", 15, 20, 2, 0, 1, 7.5},
        {"passo nullo", 200, 0, 2, 0, 0, 0},
        {"passo negativo", 200, -20, 2, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pp.SinkVideo.Entita_.clear();
        FerriIntVisti.clear();
        Modello m = SolettaProva(Rettangolo400x300);
        int z = AggiungiGrezza(m, Cordolo(c.passo, c.bracci), Striscia(c.lung));
        DisegnaCordoli(m, 0, 0, &pp.SinkVideo);
        auto lati = Filtra(pp.SinkVideo, "Linea", 3, 0);
        ASSERT_EQ(static_cast<int>(lati.size()), 2 + c.interne);
        EXPECT_EQ(lati[0].Num, (std::vector<double>{0, 30, c.lung, 30, 3, 0}));
        EXPECT_EQ(lati[1].Num, (std::vector<double>{0, 0, c.lung, 0, 3, 0}));
        if (c.interne) {
            // The inner side lines sit at y = 10.2 and 20.1, 0.66 and 0.33 of the width down from
            // the upper side.
            EXPECT_NEAR(lati[2].Num[1], 30 - 30 * 0.66, 1e-4);
            EXPECT_NEAR(lati[3].Num[1], 30 - 30 * 0.33, 1e-4);
        }
        // Two ticks, then the stirrups across the strip, as many as the report charges.
        auto l1 = Filtra(pp.SinkVideo, "Linea", 1, 0);
        // With more than two legs, each position draws two overlapping stirrups.
        const int perPosizione = c.bracci > 2 ? 2 : 1;
        ASSERT_EQ(static_cast<int>(l1.size()), 2 + c.posizioni * perPosizione);
        // Ticks mark the bar's ends (10,0) and (10,30): diagonals 6 across, on layer 1.
        EXPECT_EQ(l1[0].Num, (std::vector<double>{7, -3, 13, 3, 1, 0}));
        EXPECT_EQ(l1[1].Num, (std::vector<double>{7, 27, 13, 33, 1, 0}));
        EXPECT_EQ(ArmaturaDellaZona(m, z).Posizioni * perPosizione, c.posizioni * perPosizione);
        for (int k = 0; k < c.posizioni; ++k) {
            const double x = c.primo + c.passo * k;
            const auto& a = l1[static_cast<size_t>(2 + perPosizione * k)].Num;
            EXPECT_NEAR(a[0], x, 1e-4);
            EXPECT_NEAR(a[2], x, 1e-4);
            if (perPosizione == 1) {
                EXPECT_EQ(a[1], 30);
                EXPECT_EQ(a[3], 0);
                continue;
            }
            const auto& b = l1[static_cast<size_t>(3 + perPosizione * k)].Num;
            EXPECT_NEAR(b[0], x, 1e-4);
            EXPECT_NEAR(a[1], 30, 1e-4);
            // The first stirrup runs from the top down to 10.2, and the second from 20.1 down to
            // 0.
            EXPECT_NEAR(a[3], 30 - 30 * 0.66, 1e-4);
            EXPECT_NEAR(b[1], 30 - 30 * 0.33, 1e-4);
            EXPECT_NEAR(b[3], 0, 1e-4);
        }
        // The hook runs once per strip, with empty labels, for the same model, zone and sink.
        ASSERT_EQ(FerriIntVisti.size(), 1u);
        EXPECT_EQ(FerriIntVisti[0].m, &m) << "the bar of the model being drawn";
        EXPECT_EQ(FerriIntVisti[0].zona, z);
        EXPECT_EQ(FerriIntVisti[0].e1, "");
        EXPECT_EQ(FerriIntVisti[0].e2, "");
        EXPECT_EQ(FerriIntVisti[0].sink, &pp.SinkVideo);
    }
}

TEST_F(Cordoli, TelaioProprioEOffset) {
    Modello m = SolettaProva(Rettangolo400x300);
    AggiungiZona(m, {{38, 200}, {362, 200}, {362, 100}, {38, 100}}, 0, 0, 12, 20);
    // The same strip standing along y: its own angle 90 degrees.
    Zona c = Cordolo(20, 2);
    // The angle of 90 degrees turns the strip to run along y from 0 to 200, 30 wide in x.
    c.Angolo = static_cast<float>(3.14159265358979 / 2);
    c.XBarra1 = 0, c.YBarra1 = 10, c.XBarra2 = 30, c.YBarra2 = 10;
    c.LatoCordolo = 0, c.Copriferro = 0;  // along the left side
    int z = AggiungiGrezza(m, c, {{0, 0}, {30, 0}, {30, 200}, {0, 200}});
    DisegnaCordoli(m, 100, 1000, &pp.SinkDxf);
    EXPECT_TRUE(pp.SinkVideo.Entita_.empty());
    auto l1 = Filtra(pp.SinkDxf, "Linea", 1, 0);
    // Two ticks plus 10 stirrups at y = 10 + 20k.
    ASSERT_EQ(l1.size(), 12u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        // Stirrups across the strip, horizontal in plan, shifted by the offsets.
        EXPECT_NEAR(l1[2 + k].Num[1], 1010 + 20 * k, 1e-3);
        EXPECT_NEAR(l1[2 + k].Num[3], 1010 + 20 * k, 1e-3);
        EXPECT_NEAR(std::fabs(l1[2 + k].Num[0] - l1[2 + k].Num[2]), 30, 1e-3);
        EXPECT_NEAR(std::min(l1[2 + k].Num[0], l1[2 + k].Num[2]), 100, 1e-3);
    }
    ASSERT_EQ(FerriIntVisti.size(), 1u);
    EXPECT_EQ(FerriIntVisti[0].zona, z);
    EXPECT_EQ(FerriIntVisti[0].ox, 100);
    EXPECT_EQ(FerriIntVisti[0].oy, 1000);
    EXPECT_EQ(FerriIntVisti[0].sink, &pp.SinkDxf);
}

TEST_F(DisegnoZone, FerriSullaMappa) {
    Modello m = SolettaProva(SolettaL);
    const int a = AggiungiZona(m, {{38, 450}, {497, 450}, {497, 247}, {962, 247}, {962, 100}, {38, 100}}, 0, 0, 12, 20);
    const int b = AggiungiZona(m, {{100, 497}, {497, 497}, {497, 247}, {900, 247}, {900, 38}, {100, 38}}, 1, 1, 12, 20);
    const int r = AggiungiZona(m, {{38, 200}, {362, 200}, {362, 100}, {38, 100}}, 1, 0, 12, 20);
    // With scale 1 and picture height 500, a model y maps to 500 - y: the rectangle's edge at y =
    // 100 shows at 400.
    Vista.FinestraVista = {0, 500, 0, 1000};
    Vista.Scala = 1;
    Vista.AltezzaVideo = 500;

    // Every picture call must be LineaPalette; any other call fails the test.
    auto linee = [&] {
        std::vector<ChiamataVideo> v;
        for (const auto& c : pp.Video.Chiamate) {
            EXPECT_EQ(c.Op, "LineaPalette");
            if (c.Op == "LineaPalette") v.push_back(c);
        }
        return v;
    };
    struct Caso {
        int zona, direzione, kind;
        int linee;
    };
    // Only the matching direction and face draw; a zone index of -1 or 7, which does not exist,
    // draws nothing.
    const Caso casi[] = {
        {a, 0, 0, FerriZona(m, a, 0).NumBarre},
        {b, 1, 1, FerriZona(m, b, 0).NumBarre},
        {r, 0, 1, 6},
        {a, 1, 0, 0},   // another direction
        {a, 0, 1, 0},   // another face
        {b, 0, 1, 0},
        {-1, 0, 0, 0},  // no such zone
        {7, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.zona << " " << c.direzione << " " << c.kind);
        pp.Video.Chiamate.clear();
        DisegnaFerriZona(m, c.zona, c.direzione, c.kind, &pp.SinkVideo);
        auto v = linee();
        EXPECT_EQ(static_cast<int>(v.size()), c.linee);
        // All lines use colour 8.
        for (const auto& l : v) EXPECT_EQ(l.Num[4], 8);
    }
    // The bar counts match those drawn earlier into the sinks: 18 and 41.
    EXPECT_EQ(FerriZona(m, a, 0).NumBarre, 18);
    EXPECT_EQ(FerriZona(m, b, 0).NumBarre, 41);
    // The bars of the rectangle: on its edges and every 20 cm, picture y down.
    pp.Video.Chiamate.clear();
    DisegnaFerriZona(m, r, 0, 1, &pp.SinkVideo);
    auto v = linee();
    ASSERT_EQ(v.size(), 6u);
    // The rectangle from y = 100 to 200 holds 6 bars every 20; the first, at 100, is drawn at
    // picture y 400.
    EXPECT_EQ(v[0].Num, (std::vector<double>{38, 400, 362, 400, 8}));
    EXPECT_EQ(v[5].Num, (std::vector<double>{38, 300, 362, 300, 8}));
    // Only the picture.
    EXPECT_TRUE(pp.SinkVideo.Entita_.empty() && pp.SinkDxf.Entita_.empty());
}

}  // namespace
