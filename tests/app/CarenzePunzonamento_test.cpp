// Punching steel on small slabs: a rail never crosses an edge or an opening, and every record
// that asks studs either gets the area it asks or is named, at its own column, alike on the
// screen, on the sheet, in the report and in the message after the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/ProgettoProva.h"
#include "app/ZoneDopoPerimetro.h"
#include "base/Formati.h"
#include "base/Geometria.h"
#include "design/ListelliPunzonamento.h"
#include "design/SolettaPunzonamento.h"
#include "drawing/DisPunzonamento.h"
#include "drawing/SpazioTesti.h"
#include "report/Computo.h"
#include "support/LetturaDxf.h"
#include "support/Segmenti.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

constexpr float DX = 1000, DY = -50;  // where the sheet puts the view

// The outline of m made `v`, clockwise.
void Contorno(Modello& m, std::vector<Punto> v) {
    m.Soletta.NumVertContorno = static_cast<int>(v.size());
    v.push_back(v.front());
    m.Soletta.Contorno = std::move(v);
    ContornoCambiato(m.Soletta);
    CalcolaPerimetroEsterno(m);
}

// The control perimeter of record k, centred at (x, y), cut to stretches 50 cm out, each from
// the turn's fraction `da` counter-clockwise to `a`.
void Tratti(Modello& m, int k, float x, float y, const std::vector<std::pair<double, double>>& tratti) {
    Punzonamento& r = m.Analisi.Punzonamenti[static_cast<size_t>(k)];
    const double giro = 6.28318530717959;
    r.NumTratti = static_cast<int>(tratti.size());
    for (size_t t = 0; t < tratti.size(); ++t) {
        const double aF = tratti[t].first * giro, aI = tratti[t].second * giro;
        r.TrattoIniz[t] = {x + 50 * static_cast<float>(std::cos(aI)), y + 50 * static_cast<float>(std::sin(aI))};
        r.TrattoFine[t] = {x + 50 * static_cast<float>(std::cos(aF)), y + 50 * static_cast<float>(std::sin(aF))};
    }
}

// Whether the segment passes through the inside of the box (along its side or touching it is not).
bool AttraversaRiquadro(double x1, double y1, double x2, double y2, const Scatola& r) {
    return SegmentoNelRiquadro(x1, y1, x2, y2, r.XMin, r.YMin, r.XMax, r.YMax, 1e-3);
}

double Distanza(const Scatola& a, const Scatola& b) {
    const double dx = std::max({static_cast<double>(a.XMin) - b.XMax, 0.0, static_cast<double>(b.XMin) - a.XMax});
    const double dy = std::max({static_cast<double>(a.YMin) - b.YMax, 0.0, static_cast<double>(b.YMin) - a.YMax});
    return std::hypot(dx, dy);
}

struct Caso {
    const char* nome;
    std::function<void(Modello&)> soletta;  // on SolettaPunz(), columns 5 (and 6) with their records
    std::vector<Scatola> vuoti;              // openings and notches no rail may run into
    int pioli, listelli;                     // studs and rails laid
    std::vector<std::string> carenti;        // the records named short of studs
    std::vector<std::string> neiFori;        // those named as standing in an opening
};

// Column 5 at the middle, round of radius 20, its record of 8 rails of 4 studs asking `area`.
void Pilastro5(Modello& m, float area) {
    AggiungiPilastro(m, 5, 500, 300, {20});
    AggiungiRecord(m, 500, 300, 2, area, 0);
}

// Column 5 at (500, 300) of an archive type: a library section `largo` cm along x and `profondo`
// along y, drawn as a rectangle.
void PilastroArchivio(Modello& m, float largo, float profondo) {
    ArchivioPilastri& a = m.Archivio;
    a.NumTipiPilastro = 1;
    a.TipoSezPilastro = {1, 0};
    a.FormaPilastro = {0, 0};
    a.DimPilastro = {{0, 0, 0, 0, 0, 0}, {}};
    a.SezioniPilastro.resize(2);
    a.SezioniPilastro[0].Dim0 = profondo, a.SezioniPilastro[0].Dim1 = largo;
    a.NumSezioniPilastro = 1;
    Pilastro c;
    c.Numero = 5, c.Tipo = 1, c.X = 500, c.Y = 300;
    c.XMin = 500 - largo / 2, c.XMax = 500 + largo / 2, c.YMin = 300 - profondo / 2, c.YMax = 300 + profondo / 2;
    m.Soletta.Pilastri.push_back(c);
    ++m.Soletta.NumPilastri;
}

// Each output of the slab that `c` builds, its sheet at 1:50 or 1:100, against the others and
// against what `c` expects.
void Verifica(const Caso& c, int scala50) {
    BancoPunz b;
    b.p.SinkVideo.Quadro.Scala50 = b.p.SinkDxf.Quadro.Scala50 = scala50;
    Modello m = SolettaPunz();
    c.soletta(m);
    DisPunzonamento(m, 0, 0, &b.p.SinkVideo);
    DisPunzonamento(m, DX, DY, &b.p.SinkDxf);

    // The studs and rails of the screen and of the sheet, the sheet's brought back.
    std::vector<Punto> video, tavola;
    std::vector<std::array<double, 4>> listelli;
    std::vector<Entita> testiVideo, testiTavola;
    for (const Entita& e : b.p.SinkVideo.Entita_) {
        if (e.Tipo == "Cerchio" && e.Num[3] == 6)
            video.push_back({static_cast<float>(e.Num[0]), static_cast<float>(e.Num[1])});
        if (e.Tipo == "Testo") testiVideo.push_back(e);
    }
    for (const Entita& e : b.p.SinkDxf.Entita_) {
        if (e.Tipo == "Cerchio" && e.Num[3] == 6)
            tavola.push_back({static_cast<float>(e.Num[0] - DX), static_cast<float>(e.Num[1] - DY)});
        if (e.Tipo == "Linea" && e.Num[4] == 8)
            listelli.push_back({e.Num[0] - DX, e.Num[1] - DY, e.Num[2] - DX, e.Num[3] - DY});
        if (e.Tipo == "Testo") testiTavola.push_back(e);
    }
    ASSERT_EQ(video.size(), tavola.size());
    for (size_t i = 0; i < video.size(); ++i) {
        EXPECT_NEAR(video[i].X, tavola[i].X, 1e-3);
        EXPECT_NEAR(video[i].Y, tavola[i].Y, 1e-3);
    }
    EXPECT_EQ(static_cast<int>(tavola.size()), c.pioli);
    EXPECT_EQ(static_cast<int>(listelli.size()), c.listelli);
    for (const Punto& q : tavola)
        for (const Scatola& v : c.vuoti)
            EXPECT_FALSE(q.X > v.XMin && q.X < v.XMax && q.Y > v.YMin && q.Y < v.YMax) << q.X << ", " << q.Y;
    for (const auto& l : listelli) {
        if (m.Soletta.NumVertContorno >= 3) {
            for (double x : {l[0], l[2]}) EXPECT_TRUE(x >= -0.1 && x <= 1000.1) << x;
        }
        for (const Scatola& v : c.vuoti)
            EXPECT_FALSE(AttraversaRiquadro(l[0], l[1], l[2], l[3], v))
                << l[0] << ", " << l[1] << " - " << l[2] << ", " << l[3];
    }

    // The report charges the studs drawn, row for row.
    int computati = 0, listelliComputati = 0;
    std::vector<double> areaComputata(static_cast<size_t>(m.Analisi.NumPunzonamenti));
    for (const RigaPunz& r : RighePunz(m)) {
        EXPECT_GT(r.PioliListello, 0);
        EXPECT_GT(r.Listelli, 0);
        computati += r.Listelli * r.PioliListello;
        listelliComputati += r.Listelli;
        areaComputata[static_cast<size_t>(r.Record)] +=
            static_cast<double>(AreaBarra(r.Diametro)) * r.Listelli * r.PioliListello;
    }
    EXPECT_EQ(computati, c.pioli);
    EXPECT_EQ(listelliComputati, c.listelli);

    // Named short: the report's table, the message and the sheet, with the area charged.
    const std::vector<PunzonamentoCarente> carenti = PunzonamentiCarenti(m);
    std::vector<std::string> nomi;
    for (const PunzonamentoCarente& p : carenti) nomi.push_back(p.Nome);
    EXPECT_EQ(nomi, c.carenti);
    for (const PunzonamentoCarente& p : carenti) {
        EXPECT_NEAR(p.Posata, areaComputata[static_cast<size_t>(p.Record)], 1e-3) << p.Nome;
        // Short by a hundredth at least, as the two areas are written.
        EXPECT_LT(std::llround(p.Posata * 100.0), std::llround(p.Richiesta * 100.0)) << p.Nome;
    }

    const std::string computo = TestoComputo(CalcolaComputo(m));
    EXPECT_EQ(computo.find("non posate per intero") != std::string::npos, !carenti.empty());
    std::string messaggio;
    for (const PunzonamentoCarente& p : carenti) {
        const std::string richiesta = FormatNum(p.Richiesta, 2), area = FormatNum(p.Posata, 2);
        EXPECT_NE(computo.find("\\intbl " + p.Nome + "\\cell " + richiesta + "\\cell " + area + "\\cell\\row "),
                  std::string::npos)
            << p.Nome;
        messaggio += (messaggio.empty() ? "Armature a punzonamento non posate per intero sulla soletta: " : ", ") +
                     p.Nome + " (richiesti " + richiesta + " cmq, posati " + area + " cmq)";
        // The sheet's text names its column and stands nearer it than any other.
        for (const auto* testi : {&testiVideo, &testiTavola}) {
            const std::string atteso = p.Nome + " Arm. punz. posata " + area + "/" + richiesta + " cmq";
            const auto t = std::find_if(testi->begin(), testi->end(),
                                        [&](const Entita& e) { return e.Testo == atteso; });
            ASSERT_NE(t, testi->end()) << atteso;
            EXPECT_EQ(t->Num[3], 1);
            const double ox = testi == &testiTavola ? DX : 0, oy = testi == &testiTavola ? DY : 0;
            const Scatola r = RiquadroTestoPiano(static_cast<float>(t->Num[0] - ox),
                                                 static_cast<float>(t->Num[1] - oy), t->Testo,
                                                 scala50 ? 12.5f : 25, 0, static_cast<int>(t->Num[4]),
                                                 static_cast<int>(t->Num[5]));
            const Punzonamento& k = m.Analisi.Punzonamenti[static_cast<size_t>(p.Record)];
            for (int q = 0; q < m.Soletta.NumPilastri; ++q) {
                if (q == k.IndicePilastro) continue;
                const Pilastro& a = m.Soletta.Pilastri[static_cast<size_t>(k.IndicePilastro)];
                const Pilastro& o = m.Soletta.Pilastri[static_cast<size_t>(q)];
                EXPECT_LT(Distanza(r, {a.XMin, a.YMin, a.XMax, a.YMax}),
                          Distanza(r, {o.XMin, o.YMin, o.XMax, o.YMax}))
                    << atteso;
            }
        }
    }
    for (const auto* testi : {&testiVideo, &testiTavola})
        EXPECT_EQ(std::count_if(testi->begin(), testi->end(),
                                [](const Entita& e) {
                                    return e.Testo.find("Arm. punz. posata") != std::string::npos;
                                }),
                  static_cast<long>(carenti.size()));
    if (!c.neiFori.empty()) {
        std::string fori;
        for (const std::string& n : c.neiFori) fori += (fori.empty() ? "" : ", ") + n;
        messaggio += (messaggio.empty() ? "" : "\n") +
                     std::string("Armature a punzonamento fuori dalla soletta, in un foro (non disegnate "
                                 "n\xC3\xA9 computate): ") +
                     fori;
    }
    EXPECT_EQ(PunzonamentiNeiFori(m), c.neiFori);
    EXPECT_EQ(MsgPunzonamentiCaricamento(m), messaggio);
}

}  // namespace

// Each slab: the studs of the screen are those of the sheet and of the report's rows, none in an
// opening or a notch nor on a rail that crosses one; the records named short are the report's
// table, the message's and the sheet's, each sheet text starting with its column's name and
// standing nearer it than the other column; the area laid is that of the studs charged.
TEST(CarenzePunzonamento, OgniUscitaDiceLoStesso) {
    const Caso casi[] = {
        // The rail towards x crosses an opening 8 cm wide between its third and fourth studs.
        {"foro piu stretto del passo",
         [](Modello& m) {
             AggiungiForo(m, {{562, 295}, {562, 305}, {570, 305}, {570, 295}});
             Pilastro5(m, AreaAnelloIntero);
             Completa(m);
         },
         {{562, 295, 570, 305}},
         31,
         8,
         {"P5"},
         {}},
        // A slot 5 cm wide cut in from the left edge, 67 cm above two columns, beyond their
        // control perimeters: their rails upwards cross it between their third and fourth studs.
        {"fessura dal bordo",
         [](Modello& m) {
             Contorno(m, {{0, 0}, {0, 367}, {450, 367}, {450, 372}, {0, 372}, {0, 600}, {1000, 600}, {1000, 0}});
             AggiungiPilastro(m, 5, 200, 300, {20});
             AggiungiRecord(m, 200, 300, 2, AreaAnelloIntero, 0);
             AggiungiPilastro(m, 6, 400, 300, {20});
             AggiungiRecord(m, 400, 300, 2, AreaAnelloIntero, 1);
             Completa(m);
         },
         {{0, 367, 450, 372}},
         62,
         16,
         {"P5", "P6"},
         {}},
        {"nessun piolo per listello",
         [](Modello& m) {
             Pilastro5(m, 54.24f);
             m.Analisi.Punzonamenti[0].PioliListello = 0;
             Completa(m);
         },
         {},
         0,
         0,
         {"P5"},
         {}},
        {"nessun listello",
         [](Modello& m) {
             Pilastro5(m, 54.24f);
             m.Analisi.Punzonamenti[0].NumListelli = 0;
             Completa(m);
         },
         {},
         0,
         0,
         {"P5"},
         {}},
        {"nessuna area richiesta",
         [](Modello& m) {
             Pilastro5(m, 0);
             Completa(m);
         },
         {},
         32,
         8,
         {},
         {}},
        {"pilastro nel foro",
         [](Modello& m) {
             AggiungiForo(m, {{450, 250}, {450, 350}, {550, 350}, {550, 250}});
             Pilastro5(m, 54.24f);
             Completa(m);
         },
         {{450, 250, 550, 350}},
         0,
         0,
         {},
         {"P5"}},
        // The first stud of the rail towards x stands in an opening: the rail is not laid.
        {"primo piolo nel foro",
         [](Modello& m) {
             AggiungiForo(m, {{520, 290}, {520, 310}, {535, 310}, {535, 290}});
             Pilastro5(m, AreaAnelloIntero);
             Completa(m);
         },
         {{520, 290, 535, 310}},
         28,
         7,
         {"P5"},
         {}},
        // Every stretch of the perimeter too short for a rail: 8 x 0.05 rounds to none.
        {"ogni tratto senza listelli",
         [](Modello& m) {
             Pilastro5(m, 12);
             Completa(m);
             Tratti(m, 0, 500, 300, {{0, 0.05}, {0.5, 0.55}});
         },
         {},
         0,
         0,
         {"P5"},
         {}},
        // Half the turn takes 4 rails, 0.18 of it beside takes one, which lays nothing: the 4
        // carry the whole area asked.
        {"tratto di un listello accanto a uno intero",
         [](Modello& m) {
             Pilastro5(m, 16);
             Completa(m);
             Tratti(m, 0, 500, 300, {{0, 0.5}, {0.7, 0.88}});
         },
         {},
         16,
         4,
         {},
         {}},
        // The same with an opening across the first stud of the rail towards x: 3 rails left
        // of the 4 that carry the area.
        {"tratto di un listello accanto a uno tagliato",
         [](Modello& m) {
             AggiungiForo(m, {{520, 290}, {520, 310}, {535, 310}, {535, 290}});
             Pilastro5(m, 16);
             Completa(m);
             Tratti(m, 0, 500, 300, {{0, 0.5}, {0.7, 0.88}});
         },
         {{520, 290, 535, 310}},
         12,
         3,
         {"P5"},
         {}},
        // An edge column whose stretch lays 5 rails of studs thicker than its own (14 mm for
        // 12): a strip of opening 4 cm wide across three of them leaves 15 studs of 20, and the
        // bars laid still give the area asked.
        {"barra del tratto piu grossa",
         [](Modello& m) {
             AggiungiForo(m, {{430, 74}, {430, 78}, {570, 78}, {570, 74}});
             AggiungiPilastro(m, 5, 500, 40, {20});
             Punzonamento& r = AggiungiRecord(m, 500, 40, 2, 22.8f, 0);
             r.AreaPiolo = 22.8f / 32;
             Completa(m);
         },
         {{430, 74, 570, 78}},
         15,
         5,
         {},
         {}},
        // A sleeve 4 cm wide between the column's face (x = 520) and the first stud of its rail
        // towards x (528): the studs beyond it carry nothing to the column, the rail is not laid.
        {"manicotto tra la faccia e il primo piolo",
         [](Modello& m) {
             AggiungiForo(m, {{522, 290}, {522, 310}, {526, 310}, {526, 290}});
             Pilastro5(m, AreaAnelloIntero);
             Completa(m);
         },
         {{522, 290, 526, 310}},
         28,
         7,
         {"P5"},
         {}},
        // The same on the 45 degree rail of a square column, between its corner (520, 320) and
        // its first stud (528, 328).
        {"manicotto tra lo spigolo e il primo piolo",
         [](Modello& m) {
             AggiungiForo(m, {{522, 322}, {522, 326}, {526, 326}, {526, 322}});
             AggiungiPilastro(m, 5, 500, 300, {480, 480, 520, 520}, {280, 320, 320, 280});
             AggiungiRecord(m, 500, 300, 2, AreaAnelloIntero, 0);
             Completa(m);
         },
         {{522, 322, 526, 326}},
         28,
         7,
         {"P5"},
         {}},
        // The same between the square of a record without column (x = 520) and its first stud
        // (528): the 7 rails laid still give the area asked.
        {"manicotto tra il quadrato di un nodo e il primo piolo",
         [](Modello& m) {
             AggiungiForo(m, {{522, 290}, {522, 310}, {526, 310}, {526, 290}});
             AggiungiRecord(m, 500, 300, 2, 20);
             Completa(m);
         },
         {{522, 290, 526, 310}},
         28,
         7,
         {},
         {}},
        // The same on the rail towards y of an archive column 60 cm along x and 30 along y,
        // between its face (y = 315) and its first stud (323).
        {"manicotto tra un pilastro d'archivio rettangolare e il primo piolo",
         [](Modello& m) {
             AggiungiForo(m, {{490, 317}, {490, 321}, {510, 321}, {510, 317}});
             PilastroArchivio(m, 60, 30);
             AggiungiRecord(m, 500, 300, 2, AreaAnelloIntero, 0);
             Completa(m);
         },
         {{490, 317, 510, 321}},
         28,
         7,
         {"P5"},
         {}},
        // A sleeve beside the column that no rail enters changes nothing.
        {"manicotto accanto al pilastro",
         [](Modello& m) {
             AggiungiForo(m, {{522, 303}, {522, 312}, {526, 312}, {526, 303}});
             Pilastro5(m, AreaAnelloIntero);
             Completa(m);
         },
         {{522, 303, 526, 312}},
         32,
         8,
         {},
         {}},
        // The whole ring (36.19115 cm2) against an area asked that is written as the same
        // hundredth: not short; one written a hundredth more is.
        {"area richiesta scritta come la posata",
         [](Modello& m) {
             Pilastro5(m, 36.194f);
             Completa(m);
         },
         {},
         32,
         8,
         {},
         {}},
        {"area richiesta di un centesimo oltre la posata",
         [](Modello& m) {
             Pilastro5(m, 36.1951f);
             Completa(m);
         },
         {},
         32,
         8,
         {"P5"},
         {}},
        // An area asked of a record that asks no studs, or not on radial rails: none laid, none
        // missing.
        {"stato senza pioli",
         [](Modello& m) {
             Pilastro5(m, 54.24f);
             m.Analisi.Punzonamenti[0].StatoPunz = 1;
             Completa(m);
         },
         {},
         0,
         0,
         {},
         {}},
        {"listelli non radiali",
         [](Modello& m) {
             Pilastro5(m, 54.24f);
             m.Analisi.Punzonamenti[0].TipoPunz = 1;
             Completa(m);
         },
         {},
         0,
         0,
         {},
         {}},
        // A record asking an area with no rails, its column in an opening: named as there.
        {"pilastro nel foro senza listelli",
         [](Modello& m) {
             AggiungiForo(m, {{450, 250}, {450, 350}, {550, 350}, {550, 250}});
             Pilastro5(m, 54.24f);
             m.Analisi.Punzonamenti[0].NumListelli = 0;
             Completa(m);
         },
         {{450, 250, 550, 350}},
         0,
         0,
         {},
         {"P5"}},
        // A slab without an outline holds every record: the whole ring laid, and a short
        // stretch named.
        {"soletta senza contorno",
         [](Modello& m) {
             m.Soletta.NumVertContorno = 2;
             Pilastro5(m, AreaAnelloIntero);
             AggiungiPilastro(m, 6, 200, 300, {20});
             AggiungiRecord(m, 200, 300, 2, 12, 1);
             Completa(m);
             TrattoCorto(m.Analisi.Punzonamenti[1], 200, 300);
         },
         {},
         32,
         8,
         {"P6"},
         {}},
    };
    for (const Caso& c : casi)
        for (const int scala50 : {1, 0}) {
            SCOPED_TRACE(std::string(c.nome) + (scala50 ? " 1:50" : " 1:100"));
            Verifica(c, scala50);
        }
}

// A record asking an area without rails, its column cut off by an outline change: named with
// what the change leaves outside.
TEST(CarenzePunzonamento, RecordSenzaListelliFuoriDalPerimetro) {
    Modello m = SolettaPunz();
    Pilastro5(m, 54.24f);
    m.Analisi.Punzonamenti[0].NumListelli = 0;
    Completa(m);
    ControlliPerimetro c;
    ElementiFuori(m, {{0, 0}, {0, 600}, {1000, 600}, {1000, 0}}, {{0, 0}, {0, 600}, {400, 600}, {400, 0}}, c);
    EXPECT_EQ(c.Punzonamenti, std::vector<std::string>{"P5"});
}

// Where no clear place stands nearer its column than another (a column about it), the shortfall
// text stands where it would without: clear of every stud and rail.
TEST(CarenzePunzonamento, TestoSenzaPostoPiuVicino) {
    for (const int scala50 : {1, 0}) {
        SCOPED_TRACE(scala50 ? "1:50" : "1:100");
        BancoPunz b;
        b.p.SinkDxf.Quadro.Scala50 = scala50;
        Modello m = SolettaPunz();
        Pilastro5(m, 54.24f);
        AggiungiPilastro(m, 6, 500, 300, {25});
        Completa(m);
        DisPunzonamento(m, 0, 0, &b.p.SinkDxf);
        std::vector<Punto> pioli;
        std::vector<std::array<double, 4>> listelli;
        const Entita* testo = nullptr;
        for (const Entita& e : b.p.SinkDxf.Entita_) {
            if (e.Tipo == "Cerchio" && e.Num[3] == 6) pioli.push_back({static_cast<float>(e.Num[0]), static_cast<float>(e.Num[1])});
            if (e.Tipo == "Linea" && e.Num[4] == 8) listelli.push_back({e.Num[0], e.Num[1], e.Num[2], e.Num[3]});
            if (e.Tipo == "Testo" && e.Testo.rfind("P5 Arm. punz. posata", 0) == 0) testo = &e;
        }
        ASSERT_NE(testo, nullptr);
        ASSERT_EQ(pioli.size(), 32u);
        const Scatola r = RiquadroTestoPiano(static_cast<float>(testo->Num[0]), static_cast<float>(testo->Num[1]),
                                             testo->Testo, scala50 ? 12.5f : 25, 0, static_cast<int>(testo->Num[4]),
                                             static_cast<int>(testo->Num[5]));
        for (const Punto& q : pioli)
            EXPECT_FALSE(q.X > r.XMin - 2 && q.X < r.XMax + 2 && q.Y > r.YMin - 2 && q.Y < r.YMax + 2) << q.X << ", " << q.Y;
        for (const auto& l : listelli) EXPECT_FALSE(AttraversaRiquadro(l[0], l[1], l[2], l[3], r));
    }
}
