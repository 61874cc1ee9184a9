#include "drawing/DisPunzonamento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/Testo1252.h"
#include "design/ArchivioZone.h"
#include "design/ContornoZona.h"
#include "design/ListelliPunzonamento.h"
#include "design/SelezioneZona.h"
#include "design/SolettaPunzonamento.h"
#include "drawing/DisegnoZone.h"
#include "drawing/MappaPunzonamento.h"
#include "drawing/SpazioTesti.h"
#include "model/Estensioni.h"
#include "model/Impostazioni.h"
#include "model/Poligoni.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

struct Banco : BancoPunz {
    static std::vector<Entita> Di(const SinkRegistrato& s, const std::string& tipo, int layer = -1) {
        std::vector<Entita> r;
        for (const auto& e : s.Entita_)
            if (e.Tipo == tipo && (layer < 0 || e.Num[e.Tipo == "Linea" ? 4 : 3] == layer)) r.push_back(e);
        return r;
    }
    std::vector<Entita> Di(const std::string& tipo, int layer = -1) const { return Di(p.SinkVideo, tipo, layer); }
};

// The texts drawn that cover a rail (layer 8) or a stud (layer 6), measured as the DXF draws them
// with capitals `h` high: "" when none does.
std::string TestiSuArmatura(const std::vector<Entita>& e, float h) {
    std::string sopra;
    for (const Entita& t : e) {
        if (t.Tipo != "Testo") continue;
        const Scatola r = RiquadroTestoPiano(static_cast<float>(t.Num[0]), static_cast<float>(t.Num[1]), t.Testo, h, 0,
                                             static_cast<int>(t.Num[4]), static_cast<int>(t.Num[5]));
        SpazioTesti s;
        s.AggiungiTesto(r);
        for (const Entita& x : e) {
            bool copre = false;
            if (x.Tipo == "Linea" && x.Num[4] == 8) copre = !s.TrattoLibero(x.Num[0], x.Num[1], x.Num[2], x.Num[3]);
            if (x.Tipo == "Cerchio" && x.Num[3] == 6) {
                const double dx = std::max({r.XMin - x.Num[0], 0.0, x.Num[0] - r.XMax});
                const double dy = std::max({r.YMin - x.Num[1], 0.0, x.Num[1] - r.YMax});
                copre = std::hypot(dx, dy) < x.Num[2];
            }
            if (copre) {
                sopra += t.Testo + " ";
                break;
            }
        }
    }
    return sopra;
}

double Gradi(const Entita& linea, float xn, float yn) {
    double a = std::atan2(linea.Num[1] - yn, linea.Num[0] - xn) * 180 / 3.14159265358979;
    return a < -1e-6 ? a + 360 : a;
}

// The record at the bottom edge: node number 223 at (500, 20), d 30, one stretch (455, 35) ..
// (545, 35).
Modello Bordo() {
    Modello m = SolettaPunz();
    AggiungiRecord(m, 500, 20, 2, 12);
    m.Analisi.Nodi[0].Numero = 223;
    Completa(m);
    return m;
}

}  // namespace

TEST(DisPunzonamento, TrattoSulBordoGuardaNellaSoletta) {
    Banco b;
    Modello m = Bordo();
    const Punzonamento& r = m.Analisi.Punzonamenti[0];
    ASSERT_EQ(r.NumTratti, 1);
    EXPECT_NEAR(r.TrattoIniz[0].X, 455, 1e-3);
    EXPECT_NEAR(r.TrattoIniz[0].Y, 35, 1e-3);
    EXPECT_NEAR(r.TrattoFine[0].X, 545, 1e-3);
    EXPECT_NEAR(r.TrattoFine[0].Y, 35, 1e-3);

    DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
    auto listelli = b.Di("Linea", 8);
    ASSERT_EQ(listelli.size(), 3u);
    const double attesi[] = {18.435, 90, 161.565};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(Gradi(listelli[i], 500, 20), attesi[i], 1e-2) << i;
        EXPECT_GT(listelli[i].Num[3], listelli[i].Num[1]);  // into the slab
        EXPECT_EQ(listelli[i].Num[5], 0);
    }
    EXPECT_NEAR(listelli[1].Num[0], 500, 1e-3);
    EXPECT_NEAR(listelli[1].Num[1], 48, 1e-3);
    EXPECT_NEAR(listelli[1].Num[2], 500, 1e-3);
    EXPECT_NEAR(listelli[1].Num[3], 93, 1e-3);

    auto pioli = b.Di("Cerchio", 6);
    ASSERT_EQ(pioli.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        const auto& c = pioli[static_cast<size_t>(4 + i)];
        EXPECT_NEAR(c.Num[0], 500, 1e-3);
        EXPECT_NEAR(c.Num[1], 48 + 15 * i, 1e-3);
        EXPECT_EQ(c.Num[2], 2);
    }

    // No column: the node's number names the record, as in the quantities report. The texts
    // stand right of the perimeter, raised clear of the rail that runs out beneath them.
    auto testi = b.Di("Testo");
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(testi[0].Testo, "N223");
    EXPECT_EQ(testi[0].Num, (std::vector<double>{545, 132.5, 1, 14, 0, 1, 0}));
    EXPECT_EQ(testi[1].Testo, std::string("3 x ") + SegnoDiametro + "12-150 / 4(80+150x3)");
    EXPECT_EQ(testi[1].Num, (std::vector<double>{545, 102.5, 1, 1, 0, 1, 0}));
    EXPECT_EQ(testi[2].Testo, "As tot.= 13.6 cmq");
    EXPECT_EQ(testi[2].Num, (std::vector<double>{545, 72.5, 1, 1, 0, 1, 0}));
    EXPECT_EQ(TestiSuArmatura(b.p.SinkVideo.Entita_, 25), "");
}

TEST(DisPunzonamento, AmpiezzaDelTratto) {
    struct Caso {
        double aI, aF, ampiezza;
    } casi[] = {
        {2.82, 0.32, 2.5},                   // the stretch above the node
        {0.5, 5.5, 0.5 - 5.5 + 6.28318530717959},  // through direction 0
        {1, 1, 0},
    };
    for (const auto& c : casi) EXPECT_NEAR(AmpiezzaTratto(c.aI, c.aF), c.ampiezza, 1e-12);
}

TEST(DisPunzonamento, GiroInteroAlCentro) {
    struct Caso {
        const char* nome;
        int pilastro;  // -1 none, else a round column of radius 20 at the node
        int pioli;
        int tipo;
        bool trattoCorto;
        size_t listelli;
        std::string descrizione;
        std::string totale;
    };
    const std::string d = SegnoDiametro;
    const Caso casi[] = {
        {"nodo", -1, 4, 0, false, 8, "8 x " + d + "14-150 / 4(80+150x3)", "As tot.= 49.3 cmq"},
        {"pilastro", 0, 4, 0, false, 8, "8 x " + d + "14-150 / 4(80+150x3)", "As tot.= 49.3 cmq"},
        {"due pioli", -1, 2, 0, false, 8, "8 x " + d + "14-150 / 2(80+150)", "As tot.= 24.6 cmq"},
        {"nessun piolo", -1, 0, 0, false, 0, "", ""},
        {"tagli a spigolo", -1, 4, 1, false, 0, "", ""},
        {"tratto corto", -1, 4, 0, true, 0, "", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        Modello m = SolettaPunz();
        if (c.pilastro >= 0) AggiungiPilastro(m, 9, 500, 300, {20});
        Punzonamento& r = AggiungiRecord(m, 500, 300, 2, 12, c.pilastro);
        r.PioliListello = c.pioli;
        r.TipoPunz = c.tipo;
        r.AreaPiolo = 1.5f;
        m.Analisi.Nodi[0].Numero = 19;
        Completa(m);
        ASSERT_EQ(m.Analisi.Punzonamenti[0].NumTratti, 0);
        if (c.trattoCorto) {
            // 0.18 of the turn: 8 x 0.18 = 1.44 rounds to one rail.
            TrattoCorto(m.Analisi.Punzonamenti[0], 500, 300);
        }
        DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
        auto listelli = b.Di("Linea", 8);
        ASSERT_EQ(listelli.size(), c.listelli);
        for (size_t i = 0; i < listelli.size(); ++i) EXPECT_NEAR(Gradi(listelli[i], 500, 300), 45.0 * i, 1e-3);
        EXPECT_EQ(b.Di("Cerchio", 6).size(), c.listelli * static_cast<size_t>(c.pioli));
        auto testi = b.Di("Testo");
        if (c.descrizione.empty()) {
            EXPECT_TRUE(testi.empty());
            continue;
        }
        // The studs of DiametroDaArea(1.5) = 14, whatever the total.
        // The record's name, the column's or else the node's number, 30 cm above the description.
        ASSERT_EQ(testi.size(), 3u);
        EXPECT_EQ(testi[0].Testo, c.pilastro >= 0 ? "P9" : "N19");
        EXPECT_EQ(TestiSuArmatura(b.p.SinkVideo.Entita_, 25), "");
        EXPECT_EQ(testi[0].Num[0], testi[1].Num[0]);
        EXPECT_EQ(testi[0].Num[1], testi[1].Num[1] + 30);
        EXPECT_EQ(testi[0].Num[3], 14);
        EXPECT_EQ(testi[testi.size() - 2].Testo, c.descrizione);
        EXPECT_EQ(testi.back().Testo, c.totale);
    }
}

TEST(DisPunzonamento, AvvisoUnaVoltaPerProgetto) {
    Banco b;
    Modello m = SolettaPunz();
    AggiungiPilastro(m, 3, 300, 300, {20});
    AggiungiRecord(m, 300, 300, -1, 0, 0);
    Completa(m);
    // The view marks the column and tells its caller; it shows and records nothing itself.
    for (int volta = 0; volta < 3; ++volta) EXPECT_TRUE(DisPunzonamento(m, 0, 0, &b.p.SinkVideo));
    auto marchi = b.Di("Testo");
    ASSERT_EQ(marchi.size(), 3u);
    for (const auto& t : marchi) {
        EXPECT_EQ(t.Testo, "Arm. punz. N.C.");
        EXPECT_EQ(t.Num, (std::vector<double>{330, 320, 1, 1, 0, 1, 0}));
    }
    EXPECT_TRUE(b.p.Msg.Visti.empty());
    EXPECT_EQ(Vista.AvvisoPunzMostrato, 0);

    // The DXF pass writes the mark, shows nothing and leaves the flag, shifted by its offset.
    Vista.AvvisoPunzMostrato = 0;
    EXPECT_TRUE(DisPunzonamento(m, 1000, -50, &b.p.SinkDxf));
    EXPECT_TRUE(b.p.Msg.Visti.empty());
    EXPECT_EQ(Vista.AvvisoPunzMostrato, 0);
    auto dxf = Banco::Di(b.p.SinkDxf, "Testo");
    ASSERT_EQ(dxf.size(), 1u);
    EXPECT_EQ(dxf[0].Num[0], 1330);
    EXPECT_EQ(dxf[0].Num[1], 270);
}

TEST(DisPunzonamento, SenzaPilastroSoloAvviso) {
    Banco b;
    Modello m = SolettaPunz();
    AggiungiRecord(m, 300, 300, -1, 0);
    Completa(m);
    EXPECT_TRUE(DisPunzonamento(m, 0, 0, &b.p.SinkVideo));
    EXPECT_TRUE(b.p.SinkVideo.Entita_.empty());
}

TEST(DisPunzonamento, ScostamentoSuOgniElemento) {
    Banco b;
    Modello m = Bordo();
    DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
    const auto base = b.p.SinkVideo.Entita_;
    b.p.SinkVideo.Entita_.clear();
    DisPunzonamento(m, 200, -100, &b.p.SinkVideo);
    const auto spostati = b.p.SinkVideo.Entita_;
    ASSERT_EQ(spostati.size(), base.size());
    for (size_t i = 0; i < base.size(); ++i) {
        EXPECT_NEAR(spostati[i].Num[0], base[i].Num[0] + 200, 1e-3) << i;
        EXPECT_NEAR(spostati[i].Num[1], base[i].Num[1] - 100, 1e-3) << i;
        if (base[i].Tipo == "Linea") {
            EXPECT_NEAR(spostati[i].Num[2], base[i].Num[2] + 200, 1e-3) << i;
            EXPECT_NEAR(spostati[i].Num[3], base[i].Num[3] - 100, 1e-3) << i;
        }
    }
}

TEST(DisPunzonamento, ContornoZonaIntatto) {
    Banco b;
    Modello m = Bordo();
    AggiungiPilastro(m, 1, 500, 300, {20});
    AggiungiRecord(m, 500, 300, 2, 11, 0);
    Completa(m);
    Edit.ContornoZonaCorr = {{1, 2}, {3, 4}, {5, 6}};
    Edit.UltVertZonaCorr = 2;
    const auto prima = Edit.ContornoZonaCorr;
    DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
    DisegnaMappaPunzonamento(m, 2, 20, "T", &b.p.SinkVideo, &b.p.Legenda);
    ASSERT_EQ(Edit.ContornoZonaCorr.size(), prima.size());
    for (size_t i = 0; i < prima.size(); ++i) {
        EXPECT_EQ(Edit.ContornoZonaCorr[i].X, prima[i].X);
        EXPECT_EQ(Edit.ContornoZonaCorr[i].Y, prima[i].Y);
    }
    EXPECT_EQ(Edit.UltVertZonaCorr, 2);
}

// Two columns 300 cm apart, a dimension line 350 cm right of the second: each record's texts keep
// right of its perimeter where they cover nothing, else turn to its left, below or above it, and
// no text of the view covers another, the line, a rail or a stud, at 1:50 and at 1:100 (twice
// as large); each record's name stands nearer its own column than the other.
TEST(DisPunzonamento, TestiDoveNonCopronoNulla) {
    for (const int scala50 : {0, 1}) {
        SCOPED_TRACE(scala50);
        Banco b;
        b.p.SinkVideo.Quadro.Scala50 = b.p.SinkDxf.Quadro.Scala50 = scala50;
        Modello m = SolettaPunz();
        for (const auto& [n, x] : {std::pair{1, 200.0f}, std::pair{2, 500.0f}}) {
            AggiungiPilastro(m, n, x, 300, {20});
            AggiungiRecord(m, x, 300, 2, AreaAnelloIntero, n - 1);
        }
        Completa(m);
        Quota q;
        q.X1 = q.XP1 = 850, q.X2 = q.XP2 = 850;
        q.Y1 = q.YP1 = 0, q.Y2 = q.YP2 = 600;
        m.SezQuote.Quote = {q};
        m.SezQuote.UltimaQuota = 0;
        DisPunzonamento(m, 0, 0, &b.p.SinkVideo);

        // The texts as the DXF measures them at the scale of the view.
        const float h = scala50 ? 12.5f : 25;
        std::vector<std::pair<Scatola, std::string>> testi;
        for (const Entita& e : b.Di("Testo"))
            testi.push_back({RiquadroTestoPiano(static_cast<float>(e.Num[0]), static_cast<float>(e.Num[1]), e.Testo, h,
                                                0, static_cast<int>(e.Num[4]), static_cast<int>(e.Num[5])),
                             e.Testo});
        ASSERT_EQ(testi.size(), 6u);
        SpazioTesti linea;
        linea.AggiungiLinea(850, 0, 850, 600);
        for (size_t i = 0; i < testi.size(); ++i) {
            EXPECT_TRUE(linea.Libero(testi[i].first)) << testi[i].second;
            for (size_t j = i + 1; j < testi.size(); ++j) {
                SpazioTesti uno;
                uno.AggiungiTesto(testi[j].first);
                EXPECT_TRUE(uno.Libero(testi[i].first)) << testi[i].second << " / " << testi[j].second;
            }
        }
        EXPECT_EQ(TestiSuArmatura(b.p.SinkVideo.Entita_, h), "");
        EXPECT_EQ(testi[0].second, "P1");
        EXPECT_EQ(testi[3].second, "P2");
        auto distanza = [](const Scatola& r, float x) { return std::max({r.XMin - x, 0.0f, x - r.XMax}); };
        EXPECT_LT(distanza(testi[0].first, 200), distanza(testi[0].first, 500));
        EXPECT_LT(distanza(testi[3].first, 500), distanza(testi[3].first, 200));
    }
}

namespace {

// Whether the text covers the square column of centre (x, y) and half-side a.
bool SuQuadrato(const Scatola& t, float x, float y, float a) {
    return t.XMin < x + a && x - a < t.XMax && t.YMin < y + a && y - a < t.YMax;
}

std::vector<Scatola> Riquadri(const std::vector<Entita>& e, float h) {
    std::vector<Scatola> r;
    for (const Entita& t : e)
        if (t.Tipo == "Testo")
            r.push_back(RiquadroTestoPiano(static_cast<float>(t.Num[0]), static_cast<float>(t.Num[1]), t.Testo, h, 0,
                                           static_cast<int>(t.Num[4]), static_cast<int>(t.Num[5])));
    return r;
}

}  // namespace

// A column in a forest of small ones, 40 cm apart and 6 m and more every way: no place near it is
// clear, so its texts go to the nearest clear place, beyond the forest, with a leader from its
// perimeter between the columns; neither the texts nor the leader touch any other column.
TEST(DisPunzonamento, LontanoConRichiamoQuandoNullaVicinoELibero) {
    Banco b;
    b.p.SinkVideo.Quadro.Scala50 = b.p.SinkDxf.Quadro.Scala50 = 1;
    Modello m = SolettaPunz();
    AggiungiPilastro(m, 1, 500, 300, {20});
    AggiungiRecord(m, 500, 300, 2, 12, 0);
    std::vector<Punto> bosco;
    for (float x = -300; x <= 1300; x += 40)
        for (float y = -260; y <= 860; y += 40) {
            if (std::hypot(x - 500, y - 300) < 110) continue;
            AggiungiPilastro(m, static_cast<int>(bosco.size()) + 2, x, y, {x - 5, x - 5, x + 5, x + 5},
                             {y - 5, y + 5, y + 5, y - 5});
            bosco.push_back({x, y});
        }
    Completa(m);
    DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
    const auto testi = Riquadri(b.p.SinkVideo.Entita_, 12.5f);
    ASSERT_EQ(testi.size(), 3u);
    for (const Scatola& t : testi)
        for (const Punto& q : bosco) ASSERT_FALSE(SuQuadrato(t, q.X, q.Y, 5)) << q.X << " " << q.Y;
    EXPECT_EQ(TestiSuArmatura(b.p.SinkVideo.Entita_, 12.5f), "");
    Scatola blocco = testi[0];
    for (const Scatola& t : testi) blocco.Unisci(t);
    EXPECT_TRUE(blocco.XMin > 1305 || blocco.XMax < -305 || blocco.YMin > 865 || blocco.YMax < -265);
    // The leader: from the perimeter's box (the column's 20 cm grown by 30) to the block.
    const auto richiami = b.Di("Linea", 1);
    ASSERT_EQ(richiami.size(), 1u);
    const auto& l = richiami[0].Num;
    auto sulBordo = [](const Scatola& r, double x, double y) {
        const double e = 1e-3;
        const bool dentro = x > r.XMin - e && x < r.XMax + e && y > r.YMin - e && y < r.YMax + e;
        return dentro && (std::fabs(x - r.XMin) < e || std::fabs(x - r.XMax) < e || std::fabs(y - r.YMin) < e ||
                          std::fabs(y - r.YMax) < e);
    };
    EXPECT_TRUE(sulBordo({450, 250, 550, 350}, l[0], l[1])) << l[0] << " " << l[1];
    EXPECT_TRUE(sulBordo(blocco, l[2], l[3])) << l[2] << " " << l[3];
    EXPECT_GT(std::hypot(l[2] - l[0], l[3] - l[1]), 500);
    for (const Punto& q : bosco) {
        SpazioTesti s;
        s.AggiungiTesto({q.X - 5, q.Y - 5, q.X + 5, q.Y + 5});
        EXPECT_TRUE(s.TrattoLibero(l[0], l[1], l[2], l[3])) << q.X << " " << q.Y;
    }
}

// Columns of every kind where the view would put the texts of a record between them: a polygon,
// a round column, a steel profile and a column the archive draws as its punching box. The texts
// cover none of them, on the screen and in the DXF alike, at the same places.
TEST(DisPunzonamento, PilastriDiOgniGenereEvitati) {
    for (const int scala50 : {1, 0}) {
        SCOPED_TRACE(scala50);
        Banco b;
        b.p.SinkVideo.Quadro.Scala50 = b.p.SinkDxf.Quadro.Scala50 = scala50;
        Modello m = SolettaPunz();
        ArchivioPilastri& a = m.Archivio;
        a.NumTipiPilastro = 2;
        a.TipoSezPilastro = {1, 0, 0};
        a.FormaPilastro = {1, 1, 0};
        a.DimPilastro = {{200, 0, 0, 0, 0, 0}, {30, 30, 0, 0, 0, 0}, {}};
        a.SezioniPilastro.resize(3);
        a.SezioniPilastro[0].Dim0 = 40, a.SezioniPilastro[0].Dim1 = 20;
        a.NumSezioniPilastro = 1;
        AggiungiPilastro(m, 1, 300, 300, {20});
        AggiungiRecord(m, 300, 300, 2, 12, 0);
        // Right of its perimeter, 100 cm along, one of each kind, and the same beyond.
        AggiungiPilastro(m, 2, 400, 340, {385, 385, 415, 415}, {325, 355, 355, 325});
        AggiungiPilastro(m, 3, 480, 330, {15});
        Pilastro acciaio, archivio;
        acciaio.Numero = 4, acciaio.Tipo = 1, acciaio.X = 560, acciaio.Y = 320;
        archivio.Numero = 5, archivio.Tipo = 2, archivio.X = 640, archivio.Y = 330;
        for (const Pilastro& c : {acciaio, archivio}) {
            m.Soletta.Pilastri.push_back(c);
            ++m.Soletta.NumPilastri;
        }
        Completa(m);
        DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
        DisPunzonamento(m, 0, 0, &b.p.SinkDxf);
        const float h = scala50 ? 12.5f : 25;
        const auto video = Riquadri(b.p.SinkVideo.Entita_, h);
        ASSERT_EQ(video.size(), 3u);
        for (const Scatola& t : video) {
            EXPECT_FALSE(SuQuadrato(t, 400, 340, 15));
            EXPECT_FALSE(SuQuadrato(t, 480, 330, 15));
            EXPECT_FALSE(t.XMin < 570 && 550 < t.XMax && t.YMin < 340 && 300 < t.YMax);  // the I of 20 x 40
            EXPECT_FALSE(SuQuadrato(t, 640, 330, 15));
            EXPECT_FALSE(SuQuadrato(t, 300, 300, 20));
        }
        EXPECT_EQ(TestiSuArmatura(b.p.SinkVideo.Entita_, h), "");
        // The DXF pass writes the same texts at the same places.
        std::vector<Entita> dxf, schermo;
        for (const Entita& e : b.p.SinkDxf.Entita_)
            if (e.Tipo == "Testo") dxf.push_back(e);
        for (const Entita& e : b.p.SinkVideo.Entita_)
            if (e.Tipo == "Testo") schermo.push_back(e);
        ASSERT_EQ(dxf.size(), schermo.size());
        for (size_t i = 0; i < dxf.size(); ++i) {
            EXPECT_EQ(dxf[i].Testo, schermo[i].Testo);
            EXPECT_EQ(dxf[i].Num, schermo[i].Num);
        }
    }
}

// A stud zone right of a column, where the view would put its texts: they keep off its studs,
// on a slab at the origin and on one whose lower left corner lies elsewhere.
TEST(DisPunzonamento, PioliDiUnaZonaEvitati) {
    for (const Punto& o : {Punto{0, 0}, Punto{2500, -1200}}) {
        SCOPED_TRACE(std::to_string(o.X) + ", " + std::to_string(o.Y));
        Banco b;
        b.p.SinkVideo.Quadro.Scala50 = b.p.SinkDxf.Quadro.Scala50 = 1;
        Modello m = SolettaPunz(o.X, o.Y);
        m.Progetto.AngoloDir2 = 1.5707963f;  // the second bar direction at right angles
        CalcolaDirezioni(m);
        CalcolaContornoArmatura(m);
        AggiungiPilastro(m, 1, o.X + 300, o.Y + 300, {20});
        AggiungiRecord(m, o.X + 300, o.Y + 300, 2, 12, 0);
        Completa(m);
        EditZone e;
        Zona& z = e.ZonaCorrente;
        z.Tipo = 3, z.Direzione = 0, z.Diametro = 12, z.Passo = 20, z.Passo2 = 20;
        ImpostaSelezioneDir(m.Progetto, z, o.X + 360, o.Y + 420, o.X + 800, o.Y + 220);
        EsitoContorno esito{};
        ASSERT_NE(ContornoZona(m, e, &esito), 0) << static_cast<int>(esito);
        e.ZonaSelezionata = 0;
        e.MantieniRiferimento = -1;
        ASSERT_TRUE(MemorizzaZona(m, e));
        DisegnaPioli(m, 0, 0, &b.p.SinkVideo);
        std::vector<Entita> pioli;
        for (const Entita& x : b.p.SinkVideo.Entita_)
            if (x.Tipo == "Cerchio" && x.Num[3] == 6) pioli.push_back(x);
        ASSERT_GT(pioli.size(), 100u);
        b.p.SinkVideo.Entita_.clear();
        DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
        const auto testi = Riquadri(b.p.SinkVideo.Entita_, 12.5f);
        ASSERT_EQ(testi.size(), 3u);
        for (const Scatola& t : testi)
            for (const Entita& q : pioli)
                ASSERT_FALSE(SuQuadrato(t, q.Num[0], q.Num[1], 4)) << q.Num[0] << " " << q.Num[1];
    }
}

// A column whose texts would run over an opening's side, and a node on the top edge whose
// name would stand on it: no text of the view is crossed by a side of the slab's outline or of
// its opening, at 1:50 and at 1:100.
TEST(DisPunzonamento, ContornoEForiEvitati) {
    for (const int scala50 : {1, 0}) {
        SCOPED_TRACE(scala50);
        Banco b;
        b.p.SinkVideo.Quadro.Scala50 = b.p.SinkDxf.Quadro.Scala50 = scala50;
        Modello m = SolettaPunz();
        GeometriaSoletta& g = m.Soletta;
        const std::vector<Punto> foro = {{380, 150}, {380, 350}, {600, 350}, {600, 150}};
        for (size_t k = 0; k < 4; ++k) AggiungiVerticePoli(g, 0, static_cast<int>(k), foro[k].X, foro[k].Y);
        g.NumVertForo[0] = 4;
        g.NumFori = 1;
        AggiungiPilastro(m, 1, 250, 200, {20});
        AggiungiRecord(m, 250, 200, 2, 12, 0);
        AggiungiRecord(m, 800, 590, 2, 30);
        Completa(m);
        DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
        const float h = scala50 ? 12.5f : 25;
        std::vector<std::pair<Punto, Punto>> lati;
        for (const std::vector<Punto>* anello : {&std::as_const(g.Contorno), &foro})
            for (size_t k = 0; k < 4; ++k) lati.push_back({(*anello)[k], (*anello)[(k + 1) % 4]});
        const auto testi = b.Di("Testo");
        ASSERT_EQ(testi.size(), 6u);
        for (const Entita& t : testi) {
            SpazioTesti s;
            s.AggiungiTesto(RiquadroTestoPiano(static_cast<float>(t.Num[0]), static_cast<float>(t.Num[1]), t.Testo, h, 0,
                                               static_cast<int>(t.Num[4]), static_cast<int>(t.Num[5])));
            for (const auto& [a, c] : lati) EXPECT_TRUE(s.TrattoLibero(a.X, a.Y, c.X, c.Y)) << t.Testo;
        }
    }
}

// Marks only for the columns on the slab as it is: one off its outline and one standing in an
// opening get none, and the warning is not asked for them.
TEST(DisPunzonamento, SegniSoloSullaSoletta) {
    Banco b;
    Modello m = SolettaPunz();
    PilastriFuoriENelForo(m);
    Completa(m);
    EXPECT_FALSE(DisPunzonamento(m, 0, 0, &b.p.SinkVideo));
    EXPECT_TRUE(b.Di("Testo").empty());

    // A third on the slab is marked, and alone.
    AggiungiPilastro(m, 3, 300, 300, {20});
    AggiungiRecord(m, 300, 300, -1, 0, 2);
    Completa(m);
    EXPECT_TRUE(DisPunzonamento(m, 0, 0, &b.p.SinkVideo));
    const auto testi = b.Di("Testo");
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].Testo, "Arm. punz. N.C.");
    EXPECT_EQ(testi[0].Num[0], 330);
}

// A column whose studs the slab takes only in part (an opening beside it) or not at all (a
// stretch too short for a rail): its studs stand on the slab only, and beside it its name, the
// area laid and the area asked, on the layer of the descriptions.
TEST(DisPunzonamento, AreaPosataSeNonPerIntero) {
    Banco b;
    Modello m = SolettaPunz();
    AggiungiForo(m, {{550, 250}, {550, 350}, {570, 350}, {570, 250}});
    AggiungiPilastro(m, 5, 500, 300, {20});
    AggiungiRecord(m, 500, 300, 2, AreaAnelloIntero, 0);
    AggiungiPilastro(m, 6, 200, 300, {20});
    AggiungiRecord(m, 200, 300, 2, 54.24f, 1);
    Completa(m);
    TrattoCorto(m.Analisi.Punzonamenti[1], 200, 300);

    DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
    const auto pioli = b.Di("Cerchio", 6);
    const int posati = PioliPosati(m, 0);
    EXPECT_EQ(pioli.size(), static_cast<size_t>(posati));
    EXPECT_LT(posati, 32);
    for (const Entita& c : pioli)
        EXPECT_FALSE(c.Num[0] > 550 && c.Num[0] < 570 && c.Num[1] > 250 && c.Num[1] < 350) << c.Num[0];

    std::vector<std::string> segni;
    for (const Entita& e : b.Di("Testo", 1))
        if (e.Testo.find("Arm. punz. posata ") != std::string::npos) segni.push_back(e.Testo);
    const auto carenti = PunzonamentiCarenti(m);
    ASSERT_EQ(carenti.size(), 2u);
    EXPECT_EQ(segni, (std::vector<std::string>{"P5 Arm. punz. posata " + FormatNum(carenti[0].Posata, 2) + "/36.19 cmq",
                                               "P6 Arm. punz. posata 0.00/54.24 cmq"}));
    // The rails cut short are described apart, with their own count of studs.
    std::vector<std::string> descrizioni;
    for (const Entita& e : b.Di("Testo", 1))
        if (e.Testo.find(" x ") != std::string::npos) descrizioni.push_back(e.Testo);
    EXPECT_EQ(descrizioni.size(), 2u);
}

namespace {

// A flat slab of 6 x 4 columns on lines 500 cm apart, 100 cm in from its edges: the columns
// inside moved off their lines by up to 150 cm either way, each a square of half-side 10 to 29
// cm, and about one in three short of studs, all drawn from `seme`.
Modello SolettaSparsa(unsigned seme) {
    Modello m = SolettaPunz();
    m.Soletta.Contorno = {{0, 0}, {0, 1700}, {2700, 1700}, {2700, 0}, {0, 0}};
    CalcolaPerimetroEsterno(m);
    auto caso = [&](unsigned n) {
        seme = seme * 1103515245u + 12345u;
        return static_cast<float>((seme >> 16) % n);
    };
    for (int j = 0, n = 0; j < 4; ++j)
        for (int i = 0; i < 6; ++i, ++n) {
            float x = 100 + 500.0f * static_cast<float>(i), y = 100 + 500.0f * static_cast<float>(j);
            if (i > 0 && i < 5) x += caso(301) - 150;
            if (j > 0 && j < 3) y += caso(301) - 150;
            const float a = 10 + caso(20);
            AggiungiPilastro(m, n + 1, x, y, {x - a, x - a, x + a, x + a}, {y - a, y + a, y + a, y - a});
            AggiungiRecord(m, x, y, 2, caso(3) == 0 ? 10 * AreaAnelloIntero : 12, n);
        }
    Completa(m);
    return m;
}

}  // namespace

// The shortfall texts of two such slabs on the sheet at 1:100, each too long to stand beside its
// column nearer it than the next: most places near its column are turned down, many for
// standing nearer another column, before the search finds the first that is clear and nearer
// its own, often to one side of it or between two others. Where each stands is pinned, as a
// search that measures every place against every column puts it: a search that turns down a
// place it should try, or takes one nearer another column, puts some text elsewhere.
TEST(DisPunzonamento, PostiDeiTestiDiCarenza) {
    struct Posto {
        std::string nome;
        double x, y;
        int oriz;
    };
    struct Caso {
        unsigned seme;
        std::vector<Posto> posti;
    };
    const Caso casi[] = {
        {12373,
         {{"P2", 418, -33, 0},
          {"P4", 1664.5, 194, 0},
          {"P6", 2589, -26, 0},
          {"P8", 575, 605, 0},
          {"P9", 1180, 823.5, 0},
          {"P10", 1655.5, 512, 2},
          {"P13", 165.5, 923, 0},
          {"P15", 1182.5, 1218.5, 0},
          {"P20", 461, 1829, 0},
          {"P23", 2005.5, 1727.5, 2}}},
        {12410,
         {{"P2", 630, -25, 0},
          {"P3", 970, -75, 2},
          {"P6", 2577, -25.5, 0},
          {"P11", 1958.5, 701, 2},
          {"P15", 941.5, 1192.5, 2},
          {"P22", 1527.5, 1787.5, 2}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.seme);
        Banco b;
        b.p.SinkDxf.Quadro.Scala50 = 0;
        Modello m = SolettaSparsa(c.seme);
        DisPunzonamento(m, 0, 0, &b.p.SinkDxf);
        std::vector<Posto> posti;
        for (const Entita& e : Banco::Di(b.p.SinkDxf, "Testo", 1))
            if (e.Testo.find(" Arm. punz. posata ") != std::string::npos)
                posti.push_back({e.Testo.substr(0, e.Testo.find(' ')), e.Num[0], e.Num[1], static_cast<int>(e.Num[4])});
        ASSERT_EQ(posti.size(), c.posti.size());
        for (size_t i = 0; i < posti.size(); ++i) {
            const Posto &p = posti[i], &a = c.posti[i];
            EXPECT_EQ(p.nome, a.nome);
            EXPECT_NEAR(p.x, a.x, 0.01) << a.nome;
            EXPECT_NEAR(p.y, a.y, 0.01) << a.nome;
            EXPECT_EQ(p.oriz, a.oriz) << a.nome;
        }
    }
}
