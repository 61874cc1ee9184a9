#include "drawing/Ridisegna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Piattaforma.h"
#include "design/SoletteBarre.h"
#include "drawing/DisGeometria.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/Quote.h"
#include "drawing/SinkVideo.h"
#include "drawing/VociDisegno.h"
#include "model/Resource.h"
#include "model/Vista.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "support/UscitaDxfRegistrata.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The screen's redraw as the window makes it: in the frame of the screen's switches.
EsitoRidisegno RidisegnaSchermo(Modello& m, SinkDisegno& sink) {
    sink.Quadro = QuadroVideo();
    return Ridisegna(m, &sink);
}

// A 1000 x 500 slab from x0, with nothing else unless a test adds it.
Modello Soletta(float x0 = 200) {
    Modello m;
    m.Soletta.Contorno = {{x0, 0}, {x0, 500}, {x0 + 1000, 500}, {x0 + 1000, 0}, {x0, 0}};
    m.Soletta.NumVertContorno = 4;
    m.Soletta.LimitiContorno = {x0, 0, x0 + 1000, 500};
    return m;
}

Pilastro Poligono(int numero, std::vector<float> vx, std::vector<float> vy, int tratteggio = 0) {
    Pilastro c;
    c.Numero = numero;
    c.NumVertici = static_cast<int>(vx.size());
    c.VX = std::move(vx);
    c.VY = std::move(vy);
    c.Tratteggio = tratteggio;
    return c;
}

struct Banco {
    GlobaliProva stato;
    PiattaformaProva p;
    Banco() {
        ImpostaDefault();
        ImpostaColori();
        // The limits of the slab of Soletta(): room for the title blocks at the left.
        Vista.LimitiPianta = {-280, -90, 1280, 570};
        Vista.LarghezzaPianta = 1560;
        Vista.AltezzaPianta = 660;
        Vista.PiantaCorrente = 0;
        Vista.CodiceVista = 0;
        Vista.ModoComando = 0;
        Vista.Scala = 1;
        p.Video.Chiamate.clear();
    }
    static std::vector<Entita> Su(const std::vector<Entita>& e, const std::string& tipo, int layer) {
        std::vector<Entita> r;
        for (const auto& x : e) {
            const size_t i = x.Tipo == "Testo" ? 3 : (x.Tipo == "Quota" ? 0 : (x.Tipo == "Cerchio" ? 3 : 4));
            if (x.Tipo == tipo && (layer < 0 || x.Num[i] == layer)) r.push_back(x);
        }
        return r;
    }
};

std::vector<std::pair<float, float>> Scarti(const std::vector<Entita>& contorno, float x0) {
    std::vector<std::pair<float, float>> r;
    for (size_t i = 0; i + 3 < contorno.size(); i += 4)
        r.push_back({static_cast<float>(contorno[i].Num[0]) - x0, static_cast<float>(contorno[i].Num[1])});
    return r;
}

}  // namespace

TEST(Ridisegna, TavolaDxfESchermo) {
    struct Caso {
        int uscita, scalaDxf50, magliaUnica;
        float m, k;
        int viste;
    } casi[] = {{1, 1, 0, 200, 1, 5}, {1, 0, 0, 200, 2.8f, 5}, {0, 1, 0, 0, 1, 5}, {1, 1, -1, 200, 1, 2}};
    for (const auto& c : casi) {
        Banco b;
        Modello m = Soletta();
        m.Progetto.MagliaUnica = c.magliaUnica;
        Imp.ScalaDxf50 = c.scalaDxf50;
        b.p.SinkDxf.Quadro = QuadroDxf(false);
        Vista.PiantaCorrente = 5;
        if (c.uscita == 0) RidisegnaSchermo(m, b.p.SinkVideo);
        else Ridisegna(m, &b.p.SinkDxf);
        auto& e = c.uscita == 0 ? b.p.SinkVideo.Entita_ : b.p.SinkDxf.Entita_;
        const float P = 150 * c.k + 1560, R = -(660 + 150);
        std::vector<std::pair<float, float>> attesi = {{-c.m, 0}, {-c.m, R}, {P - c.m, 0}, {P - c.m, R}, {2 * P - c.m, 0}};
        if (c.magliaUnica) attesi = {{-c.m, 0}, {P - c.m, 0}};
        auto s = Scarti(Banco::Su(e, "Linea", 5), 200);
        ASSERT_EQ(s.size(), attesi.size()) << c.uscita << c.scalaDxf50;
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_NEAR(s[i].first, attesi[i].first, 1e-3) << i;
            EXPECT_NEAR(s[i].second, attesi[i].second, 1e-3) << i;
        }
    }
}

TEST(Ridisegna, NienteSenzaSolettaONellaVistaMappaInDxf) {
    for (auto [pianta, slab] : {std::pair{9999, true}, {0, false}}) {
        Banco b;
        Modello m = slab ? Soletta() : Modello{};
        Vista.PiantaCorrente = pianta;
        Ridisegna(m, &b.p.SinkDxf);
        EXPECT_TRUE(b.p.SinkDxf.Entita_.empty());
    }
    // No picture: a screen pass draws nothing.
    Banco b;
    SinkRegistrato senza(GenereSink::Video);
    Modello m = Soletta();
    RidisegnaSchermo(m, senza);
    EXPECT_TRUE(senza.Entita_.empty());
    EXPECT_TRUE(b.p.Video.Chiamate.empty());
}

// Each pass draws in the frame of its own sink: the DXF pass in the one its export set up, which
// it leaves as it is, the screen's in one made from its switches at 1:50; neither rewrites the
// view state.
TEST(Ridisegna, LoSchermoRiprendeLeSueImpostazioni) {
    Banco b;
    Modello m = Soletta();
    Strati.VisLayerDxf.fill(0);
    Strati.VisLayerVideo.fill(1);
    Strati.VisLayerVideo[3] = 0;
    Imp.ScalaDxf50 = 0;
    b.p.SinkDxf.Quadro = QuadroDxf(false);
    const QuadroDisegno dxf = b.p.SinkDxf.Quadro;
    const QuadroDisegno video = b.p.SinkVideo.Quadro;
    Vista.PiantaCorrente = 5;
    Ridisegna(m, &b.p.SinkDxf);
    EXPECT_EQ(b.p.SinkDxf.Quadro, dxf);
    EXPECT_EQ(b.p.SinkVideo.Quadro, video);
    RidisegnaSchermo(m, b.p.SinkVideo);
    EXPECT_EQ(b.p.SinkVideo.Quadro, QuadroVideo());
    EXPECT_EQ(b.p.SinkVideo.Quadro.Layer, Strati.VisLayerVideo);
    EXPECT_EQ(b.p.SinkVideo.Quadro.Scala50, 1);
    EXPECT_EQ(b.p.SinkDxf.Quadro, dxf);
    // The persistent drawing is on for the pass and off after it.
    auto d = b.p.Video.Di("DisegnoPersistente");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].Num[0], 1);
    EXPECT_EQ(d[1].Num[0], 0);

    struct Caso {
        int pianta, mappa;
        bool frame1;
    } casi[] = {{9999, 2, true}, {9999, 10, true}, {9999, 4, false}, {9999, 9, false}, {0, 2, false}};
    // The range box is the caller's to show: the pass tells it, and only on the screen.
    for (const auto& c : casi) {
        Vista.PiantaCorrente = c.pianta;
        Vista.TipoMappa = c.mappa;
        EXPECT_EQ(RidisegnaSchermo(m, b.p.SinkVideo).Frame1, c.frame1) << c.pianta << " " << c.mappa;
        EXPECT_FALSE(Ridisegna(m, &b.p.SinkDxf).Frame1.has_value());
    }
    const auto& chiamate = b.p.Finestra.Chiamate;
    EXPECT_EQ(std::count(chiamate.begin(), chiamate.end(), "MostraFrame1"), 0);
}

TEST(Ridisegna, QuoteETracceDelleSezioni) {
    Banco b;
    Modello m = Soletta();
    Quota ovunque{10, 20, 110, 20, "", -1, 10, 0, 110, 0};
    Quota solo3{10, 40, 60, 40, "", 3, 10, 30, 60, 30};
    m.SezQuote.Quote = {ovunque, solo3};
    m.SezQuote.UltimaQuota = 1;
    Vista.PiantaCorrente = 5;
    Ridisegna(m, &b.p.SinkDxf);
    auto q = Banco::Su(b.p.SinkDxf.Entita_, "Quota", -1);
    // The line's first end of each: every view has the one of every plan, view 3 the other.
    std::vector<std::pair<double, double>> punti, attesi;
    for (auto& x : q) punti.push_back({x.Num[6], x.Num[7]});
    const double P = 1710, R = -810, mx = 200;
    for (auto [dx, dy] : {std::pair{-mx, 0.0}, {-mx, R}, {P - mx, 0.0}, {P - mx, R}, {2 * P - mx, 0.0}})
        attesi.push_back({10 + dx, 20 + dy});
    attesi.push_back({10 + P - mx, 40 + R});
    std::sort(punti.begin(), punti.end());
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(punti, attesi);

    // A trace: five lines, the middle one dashed, and the name twice.
    for (int direzione : {0, 1}) {
        Banco b2;
        Modello s = Soletta();
        Sezione z{100, 100, 100, 400, 80, 90, 90, 100, 100, 400, 90, 410, direzione};
        s.SezQuote.Sezioni = {z};
        s.SezQuote.UltimaSezione = 0;
        RidisegnaSchermo(s, b2.p.SinkVideo);
        auto l = Banco::Su(b2.p.SinkVideo.Entita_, "Linea", 11);
        ASSERT_EQ(l.size(), 5u);
        EXPECT_EQ(l[0].Num, (std::vector<double>{80, 90, 90, 100, 11, 0}));
        EXPECT_EQ(l[2].Num, (std::vector<double>{100, 100, 100, 400, 11, 1}));
        EXPECT_EQ(l[4].Num, (std::vector<double>{100, 400, 90, 410, 11, 0}));
        auto t = Banco::Su(b2.p.SinkVideo.Entita_, "Testo", 11);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].Testo, "1");
        EXPECT_EQ(t[0].Num[0], 90);
        EXPECT_EQ(t[0].Num[1], 90);
        EXPECT_EQ(t[1].Num[0], direzione == 0 ? 90 : 110);
        EXPECT_EQ(t[1].Num[1], direzione == 0 ? 410 : 390);
    }
}

namespace {
int tratteggi = 0;
void ContaTratteggio(const std::vector<Punto>& punti, float passo, float angolo, int incrociato, int layer, int,
                     SinkDisegno*) {
    EXPECT_EQ(punti.size(), 5u);
    EXPECT_EQ(punti.front().X, punti.back().X);
    EXPECT_EQ(passo, 5);
    EXPECT_EQ(angolo, 45);
    EXPECT_EQ(incrociato, -1);
    EXPECT_EQ(layer, 22);
    ++tratteggi;
}
}  // namespace

TEST(DisGeometria, StratiEPilastri) {
    Modello m = Soletta();
    auto& g = m.Soletta;
    g.Pilastri = {Poligono(1, {300, 340, 340, 300}, {100, 100, 140, 140}, 1), Poligono(2, {20}, {0}),
                  Poligono(3, {500, 540, 520}, {100, 100, 140})};
    g.Pilastri[1].X = 600, g.Pilastri[1].Y = 300;
    g.NumPilastri = 3;
    g.Setti = {{250, 50, 250, 450, 0}};
    g.NumSetti = 1;
    tratteggi = 0;
    auto tratteggioPrima = TratteggioDxf;
    TratteggioDxf = ContaTratteggio;

    struct Caso {
        int pianta, nascosto;
        int lineePilastri, contorno;
        std::vector<std::string> etichette;
        int tratteggi;
    } casi[] = {
        {0, -1, 7, 4, {"P1", "P2", "P3"}, 1},
        {0, 5, 7, 4, {"P1", "P2", "P3"}, 1},  // the outline ignores its layer
        {0, 2, 0, 4, {"P1", "P2", "P3"}, 1},  // labels and hatching keep their own layers
        {0, 22, 7, 4, {"P1", "P2", "P3"}, 0},
        {4, -1, 7, 4, {}, 1},
        {-1, -1, 7, 4, {}, 1},
    };
    for (const auto& c : casi) {
        Banco b;
        if (c.nascosto >= 0) b.p.SinkVideo.Quadro.Layer[static_cast<size_t>(c.nascosto)] = 0;
        tratteggi = 0;
        DisGeometria(m, 0, 0, c.pianta, &b.p.SinkVideo);
        auto& e = b.p.SinkVideo.Entita_;
        EXPECT_EQ(Banco::Su(e, "Linea", 2).size(), static_cast<size_t>(c.lineePilastri)) << c.pianta << c.nascosto;
        EXPECT_EQ(Banco::Su(e, "Linea", 5).size(), static_cast<size_t>(c.contorno));
        EXPECT_EQ(Banco::Su(e, "Cerchio", 2).size(), c.nascosto == 2 ? 0u : 1u);
        std::vector<std::string> et;
        for (auto& t : Banco::Su(e, "Testo", 14)) et.push_back(t.Testo);
        EXPECT_EQ(et, c.etichette) << c.pianta << " " << c.nascosto;
        EXPECT_EQ(tratteggi, c.tratteggi);
        // The wall is dashed with the second pattern.
        auto s = Banco::Su(e, "Linea", 4);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].Num[5], 3);
    }
    // Labels: beside the polygon's right and bottom, beside the circle.
    Banco b;
    DisGeometria(m, 0, 0, 0, &b.p.SinkVideo);
    auto t = Banco::Su(b.p.SinkVideo.Entita_, "Testo", 14);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Num[0], 350);
    EXPECT_EQ(t[0].Num[1], 100);
    EXPECT_EQ(t[0].Num[5], 0);
    EXPECT_EQ(t[1].Num[0], 630);
    EXPECT_EQ(t[1].Num[1], 300);
    EXPECT_EQ(t[1].Num[5], 1);
    TratteggioDxf = tratteggioPrima;
}

// Columns without vertices: a steel profile as its archive draws it; a concrete type of six
// dimensions, a library section of a shape no profile has, and a type the archive lacks as the
// box of their punching outline (30 x 30 without a library section), on the columns' layer,
// dashed, named as polygon columns are.
TEST(DisGeometria, PilastriSenzaVerticiSempreDisegnati) {
    Modello m = Soletta();
    ArchivioPilastri& a = m.Archivio;
    a.NumTipiPilastro = 4;
    a.TipoSezPilastro = {1, 0, 1, 1, 0};
    a.FormaPilastro = {1, 1, 12, 1, 0};
    a.DimPilastro = {{200, 0, 0, 0, 0, 0}, {40, 60, 0, 0, 0, 0}, {300, 0, 1, 0, 0, 0}, {220, 0, 9, 0, 0, 0}, {}};
    a.SezioniPilastro.resize(5);
    a.SezioniPilastro[0].Dim0 = 20, a.SezioniPilastro[0].Dim1 = 20;
    a.SezioniPilastro[1].Dim0 = 30, a.SezioniPilastro[1].Dim1 = 50;
    a.NumSezioniPilastro = 2;
    auto colonna = [](int numero, int tipo, float x, int tratteggio = 0) {
        Pilastro c;
        c.Numero = numero, c.Tipo = tipo, c.X = x, c.Y = 300, c.Tratteggio = tratteggio;
        return c;
    };
    m.Soletta.Pilastri = {colonna(1, 1, 300), colonna(2, 2, 500, 1), colonna(3, 3, 700), colonna(4, 4, 900),
                          colonna(5, 9, 1100)};
    m.Soletta.NumPilastri = 5;
    auto tratteggioPrima = TratteggioDxf;
    TratteggioDxf = ContaTratteggio;
    for (const int uscita : {0, 1})
        for (const int pianta : {0, 3, 4, -1}) {
            SCOPED_TRACE(std::to_string(uscita) + " " + std::to_string(pianta));
            Banco b;
            tratteggi = 0;
            DisGeometria(m, 10, 0, pianta, uscita == 0 ? &b.p.SinkVideo : &b.p.SinkDxf);
            const auto& e = uscita == 0 ? b.p.SinkVideo.Entita_ : b.p.SinkDxf.Entita_;
            EXPECT_EQ(Banco::Su(e, "Linea", 3).size(), 3u);  // the profile of P1
            const auto lati = Banco::Su(e, "Linea", 2);
            ASSERT_EQ(lati.size(), 16u);
            // P2, P4, P5 are 30 x 30, P3 is its section's 50 x 30; clockwise from the upper right.
            const struct {
                double x, a, b;
            } scatole[] = {{510, 15, 15}, {710, 25, 15}, {910, 15, 15}, {1110, 15, 15}};
            for (size_t i = 0; i < 4; ++i) {
                const auto& s = scatole[i];
                EXPECT_EQ(lati[4 * i].Num, (std::vector<double>{s.x + s.a, 300 + s.b, s.x + s.a, 300 - s.b, 2, 1}));
                EXPECT_EQ(lati[4 * i + 2].Num, (std::vector<double>{s.x - s.a, 300 - s.b, s.x - s.a, 300 + s.b, 2, 1}));
            }
            EXPECT_EQ(tratteggi, 1);
            std::vector<std::string> nomi;
            for (const auto& t : Banco::Su(e, "Testo", 14)) nomi.push_back(t.Testo);
            if (pianta < 0 || pianta > 3) {
                EXPECT_TRUE(nomi.empty());
                continue;
            }
            EXPECT_EQ(nomi, (std::vector<std::string>{"P2", "P3", "P4", "P5"}));
            const auto t = Banco::Su(e, "Testo", 14);
            EXPECT_EQ(t[1].Num[0], 745);
            EXPECT_EQ(t[1].Num[1], 285);
            EXPECT_EQ(t[1].Num[5], 0);
        }
    TratteggioDxf = tratteggioPrima;

    // The load names the columns drawn as boxes for want of a shape by their numbers, which
    // need not follow their places in the file.
    for (Pilastro& c : m.Soletta.Pilastri) c.Numero = 100 - c.Numero;
    EXPECT_EQ(PilastriSenzaSagoma(m), (std::vector<int>{96, 95}));
}

TEST(DisGeometria, ZoneNelleVisteMappa) {
    Modello m = Soletta();
    auto zona = [](int tipo, float x) {
        Zona z;
        z.Tipo = tipo;
        z.UltVertice = 3;
        z.XMarca = x, z.YMarca = 50;
        return z;
    };
    m.Zone.Zone = {zona(0, 300), zona(2, 500), zona(3, 700), zona(1, 900)};
    m.Zone.UltimaZona = 3;
    // The curb runs along the lower side, its inner edge 10 cm inside.
    m.Zone.Zone[1].PoligonoCordolo = -1, m.Zone.Zone[1].LatoCordolo = 3, m.Zone.Zone[1].Copriferro = 10;
    for (int z = 0; z < 4; ++z) {
        const float x = 250 + 200 * z;
        m.Zone.VerticiZone[static_cast<size_t>(z)] = {{x, 10}, {x, 90}, {x + 100, 90}, {x + 100, 10}};
    }
    struct Caso {
        int codice;
        std::vector<std::string> numeri;
    } casi[] = {{12, {"2", "3"}}, {13, {"2", "3"}}, {2, {"1", "2"}}, {0, {}}};
    for (const auto& c : casi) {
        Banco b;
        Vista.CodiceVista = c.codice;
        Vista.TipoZonaAttivo = 0;
        Vista.DirezioneAttiva = 0;
        DisGeometria(m, 0, 0, -1, &b.p.SinkVideo);
        std::vector<std::string> numeri;
        for (auto& t : Banco::Su(b.p.SinkVideo.Entita_, "Testo", 1)) numeri.push_back(t.Testo);
        EXPECT_EQ(numeri, c.numeri) << c.codice;
        // Each outline closed: four dotted edges in palette colour 13.
        int bordi = 0;
        for (auto& v : b.p.Video.Di("Linea")) bordi += v.Num[4] == ColorePalette(13) && v.Num[5] == 1;
        EXPECT_EQ(bordi, 4 * static_cast<int>(c.numeri.size())) << c.codice;
        // Never into DXF.
        DisGeometria(m, 0, 0, -1, &b.p.SinkDxf);
        EXPECT_TRUE(Banco::Su(b.p.SinkDxf.Entita_, "Testo", 1).empty());
    }
}

TEST(Ridisegna, Maniglie) {
    for (int bianco : {0, 1}) {
        Banco b;
        Imp.SfondoBianco = bianco;
        Modello m = Soletta();
        Vista.ModoComando = 200;
        Vista.FinestraVista = {0, 0, 0, 0};
        Vista.AltezzaVideo = 600;
        Edit.ZonaCorrente.Angoli = {Punto{100, 100}, Punto{100, 300}, Punto{300, 300}, Punto{300, 100}};
        RidisegnaSchermo(m, b.p.SinkVideo);
        const int colore = bianco ? 4 : 13;
        auto r = b.p.Video.Di("RettangoloPieno");
        ASSERT_EQ(r.size(), 5u);
        EXPECT_EQ(r[0].Num, (std::vector<double>{97, 497, 103, 503, double(colore)}));
        EXPECT_EQ(r[4].Num, (std::vector<double>{197, 397, 203, 403, double(colore)}));
        auto l = b.p.Video.Di("LineaPalette");
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0].Num, (std::vector<double>{200, 388, 200, 412, 15}));
        EXPECT_EQ(l[1].Num, (std::vector<double>{188, 400, 212, 400, 15}));
        auto q = b.p.Video.Di("Rettangolo");
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].Num, (std::vector<double>{196, 396, 204, 404, double(ColorePalette(15))}));
        // Mode 200 draws them at every redraw; the one-time switch once more: the pass tells its
        // caller it drew them and leaves the switch to it.
        Vista.MostraManiglie = 1;
        Vista.ModoComando = 0;
        EXPECT_TRUE(RidisegnaSchermo(m, b.p.SinkVideo).Maniglie);
        EXPECT_EQ(Vista.MostraManiglie, 1);
        EXPECT_EQ(b.p.Video.Di("RettangoloPieno").size(), 10u);
        Vista.MostraManiglie = 0;
        EXPECT_FALSE(RidisegnaSchermo(m, b.p.SinkVideo).Maniglie);
        EXPECT_EQ(b.p.Video.Di("RettangoloPieno").size(), 10u);
        // A corner that is not a number shows no grips.
        Edit.ZonaCorrente.Angoli[1].X = std::nanf("");
        RidisegnaSchermo(m, b.p.SinkVideo);
        EXPECT_EQ(b.p.Video.Di("RettangoloPieno").size(), 10u);
    }
}

// A screen sink draws on the picture it was made with, whatever picture the window installed:
// a second picture (an off-screen render, a preview) gets the whole pass, the window's nothing.
TEST(Ridisegna, SoloSullaFiguraDelSuoSink) {
    struct Caso {
        const char* nome;
        std::function<void(Modello&)> prepara;
        // What is drawn after the pass, straight on the sink's picture.
        std::function<void(Modello&, SinkDisegno*)> dopo;
    };
    const Caso casi[] = {
        {"pianta", [](Modello&) {}, nullptr},
        {"mappa",
         [](Modello& m) {
             Vista.PiantaCorrente = 9999;
             Vista.CodiceVista = 2;
             Vista.TipoMappa = 0;
             Mappa.ScalaMin = 0;
             Mappa.ScalaMax = 10;
             for (auto [x, y, v] : {std::array{300.f, 100.f, 1.f}, {500.f, 100.f, 4.f}, {500.f, 300.f, 9.f},
                                    {300.f, 300.f, 6.f}}) {
                 Nodo n;
                 n.X = x, n.Y = y;
                 n.RichSup1 = n.RichSup2 = n.RichInf1 = n.RichInf2 = v;
                 n.ResSup1 = n.ResSup2 = n.ResInf1 = n.ResInf2 = v;
                 m.Analisi.Nodi.push_back(n);
             }
             m.Analisi.NumNodi = 4;
             Elemento e;
             e.NodoIdx = {0, 1, 2, 3};
             m.Analisi.Elementi.push_back(e);
             m.Analisi.NumElementi = 1;
         },
         nullptr},
        {"punzonamento",
         [](Modello& m) {
             Vista.PiantaCorrente = 9999;
             Vista.CodiceVista = 2;
             Vista.TipoMappa = 4;
             Pilastro c;
             c.Numero = 1, c.X = 400, c.Y = 200;
             m.Soletta.Pilastri.push_back(c);
             m.Soletta.NumPilastri = 1;
         },
         nullptr},
        {"contorno in modifica",
         [](Modello&) {
             Vista.EditPerimetro = 1;
             EditSez.PoolVertici = {{300, 100}, {300, 400}, {600, 400}, {600, 100}};
             EditSez.NumVerticiPool = 4;
             EditSez.OrdineVertici = {0, 1, 2, 3};
             EditSez.UbOrdineVertici = 3;
             EditSez.GrigliaAttiva = 1;
             Imp.PassoGrigliaX = Imp.PassoGrigliaY = 50;
         },
         nullptr},
        {"ferri della zona attiva",
         [](Modello& m) {
             m = SolettaProva(SolettaL);
             AggiungiZona(m, {{38, 200}, {362, 200}, {362, 100}, {38, 100}}, 1, 0, 12, 20);
             Vista.PiantaCorrente = 9999;
             Vista.CodiceVista = 2;
             Vista.TipoZonaAttivo = 1;
             Vista.DirezioneAttiva = 0;
         },
         nullptr},
        {"maniglie",
         [](Modello&) {
             Vista.ModoComando = 200;
             Edit.ZonaCorrente.Angoli = {Punto{300, 100}, Punto{300, 300}, Punto{500, 300}, Punto{500, 100}};
         },
         nullptr},
        {"estremo di quota",
         [](Modello& m) {
             Quota q;
             q.X1 = 300, q.Y1 = 200, q.X2 = 500, q.Y2 = 200;
             m.SezQuote.Quote.push_back(q);
             m.SezQuote.UltimaQuota = 0;
         },
         [](Modello& m, SinkDisegno* sink) { EvidQuotaCursore(m, XSchermo(310), YSchermo(201), sink); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;  // the window's picture `b.p.Video`, installed
        Vista.FinestraVista = {0, 600, 0, 800};
        Vista.AltezzaVideo = 600;
        Modello m = Soletta();
        c.prepara(m);
        VideoRegistrato altra;
        SinkVideo sink(&altra);
        RidisegnaSchermo(m, sink);
        if (c.dopo) {
            altra.Chiamate.clear();
            c.dopo(m, &sink);
        }
        EXPECT_FALSE(altra.Chiamate.empty());
        EXPECT_TRUE(b.p.Video.Chiamate.empty()) << b.p.Video.Chiamate.front().Op;
    }
}
