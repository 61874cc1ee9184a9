// A colour map banded pixel by pixel by the plan picture shows what its pieces filled as
// polygons show: the same colour everywhere but along the lines between two bands and at the
// ends of the range, where the rounding of the pieces to pixels may move a line by a pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>

#include "app/RidisegnaVideo.h"
#include "base/TriangoloPixel.h"
#include "design/ColoreFascia.h"
#include "drawing/DisMappeColori.h"
#include "model/Resource.h"
#include "model/Vista.h"
#include "ui/CtrlVid.h"
#include "support/MagliaProva.h"
#include "ui/PixelProva.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The plan picture as a test wants it: banding triangles itself or leaving them to be cut into
// pieces (`Fasce`), taking a quadrilateral's triangles at once or one by one (`Ventagli`),
// lending its pixels to be painted in strips or not (`Propri`); what it bands is counted.
class VideoProva : public CtrlVid {
public:
    bool Fasce = true, Ventagli = true, Propri = false;
    int Triangoli = 0, Quadrilateri = 0;
    bool DipingiFasce(const TriangoloFasce& t, const std::array<int32_t, 12>& colori) override {
        if (!Fasce) return false;
        ++Triangoli;
        return CtrlVid::DipingiFasce(t, colori);
    }
    bool DipingiVentaglio(const VentaglioFasce& v, const std::array<int32_t, 12>& colori) override {
        if (!Ventagli) return false;
        ++Quadrilateri;
        return CtrlVid::DipingiVentaglio(v, colori);
    }
    bool PixelPropri(const std::array<int32_t, 12>& colori, RighePixel& r) override {
        return Propri && CtrlVid::PixelPropri(colori, r);
    }
};

enum class Campo { Liscio, Alternato };

// 12 x 8 elements of 30 cm, a little skewed, at 1.7 pixels a centimetre.
Modello Maglia(Campo campo) {
    Modello m;
    const int colonne = 12, righe = 8;
    for (int j = 0; j <= righe; ++j)
        for (int i = 0; i <= colonne; ++i) {
            Nodo n;
            n.X = 30.0f * i + 4.3f * std::sin(1.3f * j + 0.7f * i);
            n.Y = 30.0f * j + 3.1f * std::cos(0.9f * i - 0.4f * j);
            const float v = campo == Campo::Alternato ? ((i + j) % 2 ? 10.0f : 0.0f)
                                                      : 5 + 5 * std::sin(n.X / 60) * std::cos(n.Y / 50);
            n.RichSup1 = v;
            n.ResSup1 = v - 5;
            m.Analisi.Nodi.push_back(n);
        }
    m.Analisi.NumNodi = static_cast<int>(m.Analisi.Nodi.size());
    ElementiInGriglia(m.Analisi, colonne, righe);
    return m;
}

// The map of type `tipo`, range minimo .. massimo, at `scala` pixels a centimetre from (x0, y0).
void VistaMappa(int tipo, float minimo, float massimo, float scala, float x0, float y0) {
    Vista.FinestraVista = {y0, 0, x0, 0};
    Vista.Scala = scala;
    Vista.AltezzaVideo = 440;
    Vista.TipoMappa = tipo;
    Mappa.ScalaMin = minimo;
    Mappa.ScalaMax = massimo;
}

int PixelDiversi(const QImage& a, const QImage& b) {
    int diversi = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) diversi += a.pixel(x, y) != b.pixel(x, y);
    return diversi;
}

// The map painted on `vid` by a screen sink of its own, in the frame of the window's.
QImage Dipinta(CtrlVid& vid, Modello& m) {
    vid.resize(660, 440);
    vid.show();
    vid.Pulisci();
    SinkVideo sink(&vid);
    sink.Quadro = SinkDelloSchermo()->Quadro;
    DisegnaMappaColori(m, &sink, nullptr);
    return vid.Immagine().copy();
}

}  // namespace

TEST(MappePixelQt, ComeIPoligoniTranneLungoLeLineeTraLeFasce) {
    struct Caso {
        const char* nome;
        Campo campo;
        int tipo;
        float minimo, massimo;
    };
    const Caso casi[] = {
        {"richiesta liscia", Campo::Liscio, 0, 0, 10},
        {"richiesta liscia, campo stretto", Campo::Liscio, 0, 2, 7},
        {"carenza liscia", Campo::Liscio, 5, 0, 10},
        {"richiesta alternata", Campo::Alternato, 0, 0, 10},
        {"eccedenza alternata", Campo::Alternato, 10, 1, 4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SchermoProva s(660, 440);
        Vista.FinestraVista = {-10, 0, -10, 0};
        Vista.Scala = 1.7f;
        Vista.AltezzaVideo = 440;
        Vista.TipoMappa = c.tipo;
        Mappa.ScalaMin = c.minimo;
        Mappa.ScalaMax = c.massimo;
        Modello m = Maglia(c.campo);
        VideoProva contata;
        const QImage pixel = Dipinta(contata, m);
        VideoProva poligoni;
        poligoni.Fasce = false;
        const QImage attesa = Dipinta(poligoni, m);
        EXPECT_GT(contata.Triangoli, 4 * 12 * 8 / 2);

        // Whether the polygons show another colour within r pixels of (x, y).
        auto linea = [&attesa](int x, int y, int r) {
            for (int j = y - r; j <= y + r; ++j)
                for (int i = x - r; i <= x + r; ++i)
                    if (attesa.valid(i, j) && attesa.pixel(i, j) != attesa.pixel(x, y)) return true;
            return false;
        };
        int diversi = 0, lontani = 0, lontanissimi = 0, lungoLinee = 0, dipinti = 0;
        const QRgb fondo = attesa.pixel(0, 0);
        for (int y = 0; y < attesa.height(); ++y)
            for (int x = 0; x < attesa.width(); ++x) {
                const QRgb a = attesa.pixel(x, y);
                dipinti += a != fondo;
                lungoLinee += linea(x, y, 1);
                if (pixel.pixel(x, y) == a) continue;
                ++diversi;
                lontani += !linea(x, y, 1);
                lontanissimi += !linea(x, y, 2);
            }
        // The lines may move by a pixel, seldom by two, never more.
        EXPECT_EQ(lontanissimi, 0);
        EXPECT_LE(lontani, diversi / 1000);
        EXPECT_LE(diversi, lungoLinee / 5);
        EXPECT_GT(dipinti, 30000);
    }
}

// A triangle banded by the picture goes where any drawing goes: into the lasting picture, and
// into what is shown while a transient drawing is up; with the lasting drawing off, only into
// what is shown, until the next clearing.
TEST(MappePixelQt, TriangoloDoveVaOgniDisegno) {
    std::array<double, 21> livelli{};
    for (size_t k = 0; k < 11; ++k) livelli[k] = 100.0 * static_cast<double>(k);
    std::array<int32_t, 12> colori{};
    for (size_t k = 0; k < colori.size(); ++k) colori[k] = ColoreFascia(static_cast<int>(k) - 1);
    TriangoloFasce t;
    t.X = {20, 180, 20};
    t.Y = {10, 10, 90};
    t.Valori = {450, 450, 450};
    t.Livelli = livelli.data();
    const QColor fascia = CtrlVid::Colore(ColoreFascia(4));
    const QColor giallo = CtrlVid::Colore(ColorePalette(14));

    struct Caso {
        const char* nome;
        bool transitorio;  // a transient line is up first
        bool persistente;
        bool nellImmagine, mostrato;
    };
    const Caso casi[] = {
        {"duraturo", false, true, true, true},
        {"duraturo sopra un transitorio", true, true, true, true},
        {"transitorio", false, false, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CtrlVid v;
        v.resize(200, 100);
        v.show();
        v.ColoreSfondo(0);
        if (c.transitorio) {
            v.DisegnoPersistente(false);
            v.Linea(10, 95, 190, 95, ColorePalette(14), false);
        }
        v.DisegnoPersistente(c.persistente);
        v.ColorePrimoPiano(Rgb(1, 2, 3));
        ASSERT_TRUE(v.DipingiFasce(t, colori));
        EXPECT_EQ(v.PrimoPiano(), Rgb(1, 2, 3));
        EXPECT_EQ(v.Immagine().pixelColor(50, 30) == fascia, c.nellImmagine);
        EXPECT_EQ(v.Mostrata().pixelColor(50, 30) == fascia, c.mostrato);
        EXPECT_EQ(v.Mostrata().pixelColor(100, 95) == giallo, c.transitorio);
        // The transient drawing goes, the lasting one stays.
        v.DisegnoPersistente(false);
        v.Pulisci();
        EXPECT_EQ(v.Mostrata().pixelColor(50, 30) == fascia, c.nellImmagine);
    }
}

namespace {

// Elements of 4 cm, a few pixels at the scale of 1, skewed, with a pair of triangles every so
// often, a quadrilateral with two corners on one node and one with three corners in a line
// (unless `sana`). The last quadrilateral's third triangle reaches the second band from below and
// its fourth lies wholly below 2.
Modello MagliaFitta(Campo campo, bool sana = false) {
    Modello m;
    const int colonne = 90, righe = 60;
    for (int j = 0; j <= righe; ++j)
        for (int i = 0; i <= colonne; ++i) {
            Nodo n;
            n.X = 4.0f * i + 0.9f * std::sin(1.3f * j + 0.7f * i);
            n.Y = 4.0f * j + 0.7f * std::cos(0.9f * i - 0.4f * j);
            const float v = campo == Campo::Alternato ? ((i + j) % 2 ? 10.0f : 0.0f)
                                                      : 5 + 5 * std::sin(n.X / 40) * std::cos(n.Y / 30);
            n.RichSup1 = v;
            n.ResSup1 = v - 5;
            m.Analisi.Nodi.push_back(n);
        }
    m.Analisi.NumNodi = static_cast<int>(m.Analisi.Nodi.size());
    ElementiInGriglia(m.Analisi, colonne, righe);
    std::vector<Elemento> elementi;
    for (size_t e = 0; e < m.Analisi.Elementi.size(); ++e) {
        Elemento q = m.Analisi.Elementi[e];
        if (e % 17 == 5) {
            Elemento t = q;
            q.Triangolo = t.Triangolo = 1;
            t.NodoIdx = {q.NodoIdx[0], q.NodoIdx[2], q.NodoIdx[3], 0};
            elementi.push_back(q);
            q = t;
        }
        elementi.push_back(q);
    }
    m.Analisi.Elementi = elementi;
    m.Analisi.NumElementi = static_cast<int>(elementi.size());
    auto nodo = [&m](size_t e, size_t k) -> Nodo& {
        return m.Analisi.Nodi[static_cast<size_t>(m.Analisi.Elementi[e].NodoIdx[k])];
    };
    if (!sana) {
        m.Analisi.Elementi[100].NodoIdx[1] = m.Analisi.Elementi[100].NodoIdx[0];
        nodo(200, 1).X = (nodo(200, 0).X + nodo(200, 2).X) / 2;
        nodo(200, 1).Y = (nodo(200, 0).Y + nodo(200, 2).Y) / 2;
    }
    const size_t ultimo = m.Analisi.Elementi.size() - 1;
    const float valori[4] = {0, 2.2f, 2.6f, 0};
    for (size_t k = 0; k < 4; ++k) nodo(ultimo, k).RichSup1 = valori[k], nodo(ultimo, k).ResSup1 = valori[k] - 5;
    return m;
}

}  // namespace

// A quadrilateral of a few pixels painted at once paints what its triangles paint one by one,
// and leaves the same foreground: on every kind of map, at the distance where most are one
// colour, closer, where they are as large as painted at once, and across the picture's border.
TEST(MappePixelQt, QuadrilateriPiccoliComeISuoiTriangoli) {
    struct Caso {
        const char* nome;
        Campo campo;
        int tipo;
        float minimo, massimo;
        float scala, x0, y0;
    };
    const Caso casi[] = {
        {"richiesta liscia", Campo::Liscio, 0, 0, 10, 1, -5, -5},
        {"richiesta liscia, campo stretto", Campo::Liscio, 0, 2, 7, 1, -5, -5},
        {"carenza liscia", Campo::Liscio, 5, 0, 10, 1, -5, -5},
        {"eccedenza liscia", Campo::Liscio, 10, 0.5f, 4, 1, -5, -5},
        {"richiesta alternata", Campo::Alternato, 0, 0, 10, 1, -5, -5},
        {"richiesta liscia, vicina", Campo::Liscio, 0, 1, 9, 3.3f, 60, 50},
        {"carenza alternata, vicina", Campo::Alternato, 5, 0, 10, 3.5f, 100, 70},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SchermoProva s(660, 440);
        VistaMappa(c.tipo, c.minimo, c.massimo, c.scala, c.x0, c.y0);
        Modello m = MagliaFitta(c.campo);
        VideoProva insieme;
        const QImage attesa = Dipinta(insieme, m);
        VideoProva uno;
        uno.Ventagli = false;
        const QImage pixel = Dipinta(uno, m);
        EXPECT_EQ(PixelDiversi(pixel, attesa), 0);
        EXPECT_EQ(insieme.PrimoPiano(), uno.PrimoPiano());
        EXPECT_GT(insieme.Quadrilateri, 500);
    }
}

namespace {

// The threads maps are painted on, for one test.
struct Fili {
    explicit Fili(int n) { FiliMappeColori = n; }
    ~Fili() { FiliMappeColori = 0; }
};

}  // namespace

// A map painted in strips on several threads is the map painted in one pass, pixel for pixel,
// and leaves the same foreground: with quadrilaterals painted whole and triangle by triangle,
// across the picture's border, and on every kind of map. A mesh with a triangle the picture
// cannot band is painted in one pass.
TEST(MappePixelQt, StrisceComeUnaPassata) {
    struct Caso {
        const char* nome;
        Campo campo;
        bool sana;
        int tipo;
        float minimo, massimo;
        float scala, x0, y0;
    };
    const Caso casi[] = {
        {"richiesta liscia", Campo::Liscio, true, 0, 0, 10, 1, -5, -5},
        {"richiesta liscia, campo stretto", Campo::Liscio, true, 0, 2, 7, 1.4f, -5, -5},
        {"carenza liscia", Campo::Liscio, true, 5, 0, 10, 1, -5, -5},
        {"eccedenza alternata", Campo::Alternato, true, 10, 0.5f, 4, 1, -5, -5},
        {"richiesta alternata, vicina", Campo::Alternato, true, 0, 0, 10, 3.5f, 100, 70},
        {"carenza liscia, vicina", Campo::Liscio, true, 5, 0, 10, 6, 60, 50},
        {"con elementi degeneri", Campo::Liscio, false, 0, 0, 10, 1, -5, -5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SchermoProva s(660, 440);
        VistaMappa(c.tipo, c.minimo, c.massimo, c.scala, c.x0, c.y0);
        Modello m = MagliaFitta(c.campo, c.sana);
        VideoProva strisce;
        strisce.Propri = true;
        QImage inStrisce;
        {
            Fili tre(3);
            inStrisce = Dipinta(strisce, m);
        }
        VideoProva una;
        una.Propri = true;
        QImage unaPassata;
        {
            Fili uno(1);
            unaPassata = Dipinta(una, m);
        }
        EXPECT_EQ(PixelDiversi(inStrisce, unaPassata), 0);
        EXPECT_EQ(strisce.PrimoPiano(), una.PrimoPiano());
        EXPECT_GT(una.Triangoli + una.Quadrilateri, 500);
        if (c.sana) EXPECT_EQ(strisce.Triangoli + strisce.Quadrilateri, 0);
        else EXPECT_EQ(strisce.Triangoli + strisce.Quadrilateri, una.Triangoli + una.Quadrilateri);
    }
}
