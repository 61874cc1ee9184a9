/*
 * Exercises the map legends drawn on the recording panel p.Legenda: LegendaMappa's colour scale
 * with its direction and face symbols, LegendaPunz's samples and scale, and the segment offset
 * ScostaSegmento. Each case builds a fresh Banco, which resets settings and view globals. It then
 * sets the globals the legend reads, such as TipoMappa and SfondoBianco, before a single drawing
 * call, and filters the recorded calls by operation. Positions are checked in exact twips, and one
 * case redraws under an Italian locale to show that the printed values stay the same.
 */
#include "drawing/LegendeMappa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "design/ColoreFascia.h"
#include "model/Impostazioni.h"
#include "model/Resource.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "support/UscitaDxfRegistrata.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The constructor forces TipoMappa to 0, so tests needing another map type set it after building
// the Banco.
struct Banco {
    GlobaliProva stato;
    PiattaformaProva p;
    Modello m;
    Banco() {
        ImpostaDefault();
        Vista.TwipsPerPixel = 15;
        Vista.TipoMappa = 0;
    }
    // First Testo call with exactly this text, or nullptr, usable both as a presence check and to
    // read the position.
    const ChiamataVideo* Testo(const std::string& t) const {
        for (const auto& c : p.Legenda.Chiamate)
            if (c.Op == "Testo" && c.Testo == t) return &c;
        return nullptr;
    }
    std::vector<ChiamataVideo> Linee() const { return p.Legenda.Di("Linea"); }
};

std::vector<double> Punto2(double x, double y) { return {x, y}; }

}  // namespace

TEST(LegendaMappa, ScalaDiColori) {
    // A fresh Banco per drawing, so the default run and the locale run start from identical state
    // and their calls compare one to one.
    auto disegna = [] {
        Banco b;
        LegendaMappa(&b.p.Legenda, b.m, 10, 0, "Area richiesta [cmq/m]", 0, 0);
        return b.p.Legenda.Chiamate;
    };
    const auto c = disegna();
    auto di = [&](const std::string& op) {
        std::vector<ChiamataVideo> r;
        for (const auto& x : c)
            if (x.Op == op) r.push_back(x);
        return r;
    };
    // Opened, cleared and solid; closed by switching the lasting picture off.
    ASSERT_GE(c.size(), 4u);
    EXPECT_EQ(c[0].Op, "DisegnoPersistente");
    EXPECT_EQ(c[0].Num[0], 1);
    EXPECT_EQ(c[1].Op, "Pulisci");
    EXPECT_EQ(c[2].Op, "StileRiempimento");
    EXPECT_EQ(c[2].Num[0], 0);
    EXPECT_EQ(c.back().Op, "DisegnoPersistente");
    EXPECT_EQ(c.back().Num[0], 0);
    // The map legend sets text colour 0, unlike LegendaPunz, which leaves the colour alone.
    EXPECT_EQ(di("ColoreTesto")[0].Num[0], 0);

    const auto testi = di("Testo");
    ASSERT_EQ(testi.size(), 14u);  // title, eleven values, direction, face
    EXPECT_EQ(testi[0].Testo, "Area richiesta [cmq/m]");
    EXPECT_EQ(testi[0].Num, Punto2(105, 30));
    const auto box = di("RettangoloPieno");
    ASSERT_EQ(box.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Ten bands 225 twips tall from y = 360, with band 9 on top: box 0 spans 360 to 585 and
        // box 9 spans 2385 to 2610.
        EXPECT_EQ(box[i].Num, (std::vector<double>{150, 225.0 * i + 360, 975, 225.0 * i + 585, double(ColoreFascia(9 - i))}))
            << i;
        // Labels step by (10 - 0) / 10 = 1 with two decimals; label i sits 90 twips above its box,
        // e.g. "10.00" at 270 over the box from 360.
        EXPECT_EQ(testi[i + 1].Testo, std::to_string(10 - i) + ".00") << i;
        EXPECT_EQ(testi[i + 1].Num, Punto2(1050, 225.0 * i + 270)) << i;
    }
    // The closing value sits under the last box at 2505, not a further 225 step down.
    EXPECT_EQ(testi[11].Testo, "0.00");
    EXPECT_EQ(testi[11].Num, Punto2(1050, 2505));
    // No node markers on a requirement map.
    for (const auto& t : testi) EXPECT_EQ(t.Testo.find("Nodo"), std::string::npos);

    // The values never follow the regional settings.
    const std::string salvato = std::setlocale(LC_ALL, nullptr);
    // If the locale is missing the test stops here; setlocale failed, so nothing needs restoring.
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr) << "manca il locale it_IT.UTF-8";
    // Both the C locale and the C++ global locale are switched, covering both printf-style and
    // stream formatting.
    std::locale vecchio = std::locale::global(std::locale("it_IT.UTF-8"));
    const auto italiano = disegna();
    // Both are restored before the next assertions, so a failing ASSERT cannot leave later tests
    // running in Italian.
    std::locale::global(vecchio);
    std::setlocale(LC_ALL, salvato.c_str());
    // A comma decimal separator would change the value texts, so identical calls show the
    // formatting ignores the locale.
    ASSERT_EQ(italiano.size(), c.size());
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(italiano[i].Testo, c[i].Testo) << i;
        EXPECT_EQ(italiano[i].Num, c[i].Num) << i;
    }
}

TEST(LegendaMappa, MappaSoddisfattaEMarcatori) {
    // A range within 0.0001 of zero: one band-0 box and the verdict, no markers even on a
    // missing-steel map; direction and face still drawn.
    {
        Banco b;
        Vista.TipoMappa = 5;
        // 0.00005 and -0.00005 lie within 0.0001 of zero, so the scale becomes one band-0 box and
        // a two-line verdict, even with TipoMappa 5.
        LegendaMappa(&b.p.Legenda, b.m, 0.00005f, -0.00005f, "Carenza di armatura [cmq/m]", 1, 1);
        const auto box = b.p.Legenda.Di("RettangoloPieno");
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].Num, (std::vector<double>{150, 450, 975, 675, double(ColoreFascia(0))}));
        ASSERT_TRUE(b.Testo("L'armatura soddisfa"));
        // The verdict lines are 225 twips apart, starting at 780, below the single box ending at
        // 675.
        EXPECT_EQ(b.Testo("L'armatura soddisfa")->Num, Punto2(120, 780));
        ASSERT_TRUE(b.Testo("la richiesta di progetto."));
        EXPECT_EQ(b.Testo("la richiesta di progetto.")->Num, Punto2(120, 1005));
        EXPECT_FALSE(b.Testo("Nodo OK"));
        // Direction index 1 and face 1 still draw the five-stroke symbol, "Direzione 2" and "Lato
        // inferiore".
        EXPECT_EQ(b.Linee().size(), 5u);
        EXPECT_TRUE(b.Testo("Direzione 2"));
        EXPECT_TRUE(b.Testo("Lato inferiore"));
    }
    // The missing-steel maps show the three node markers; the shear map (face 2) no direction
    // and no face.
    for (int tipo : {5, 9}) {
        Banco b;
        Vista.TipoMappa = tipo;
        // Type 9 is drawn with face 2, type 5 with face 0.
        LegendaMappa(&b.p.Legenda, b.m, 3, 0, "Carenza", 0, tipo == 9 ? 2 : 0);
        const auto box = b.p.Legenda.Di("RettangoloPieno");
        // Ten scale boxes, then the three marker squares at indices 10 to 12.
        ASSERT_EQ(box.size(), 13u);
        // Not verified in magenta, a colour no band has.
        const int32_t colori[3] = {Rgb(255, 0, 255), Rgb(192, 192, 192), Rgb(88, 88, 88)};
        const char* testi[3] = {"Nodo N.V.", "Nodo entro tolleranza", "Nodo OK"};
        for (int i = 0; i < 3; ++i) {
            const double y = 630 + 300 * i;
            // Each marker is a 48-twip square centred at x = 1830 and y = 630, 930 or 1230; its
            // label starts at x = 1950, 105 twips above that centre.
            EXPECT_EQ(box[10 + i].Num, (std::vector<double>{1806, y - 24, 1854, y + 24, double(colori[i])})) << i;
            ASSERT_TRUE(b.Testo(testi[i])) << i;
            EXPECT_EQ(b.Testo(testi[i])->Num, Punto2(1950, 525 + 300 * i)) << i;
        }
        // Face 2 removes the symbol and both the direction and face texts, while the markers stay
        // on both map types.
        EXPECT_EQ(b.Linee().empty(), tipo == 9);
        EXPECT_EQ(b.Testo("Lato superiore") == nullptr, tipo == 9);
        EXPECT_EQ(b.Testo("Direzione 1") == nullptr, tipo == 9);
    }
}

TEST(LegendaMappa, DirezioneELato) {
    struct Caso {
        int direzione, lato, magliaUnica;
        double cos, sin;
        bool verticale;
        int32_t colore;
        const char* nome;
        const char* faccia;
    } casi[] = {
        {0, 0, 0, 1, 0, false, Rgb(255, 0, 0), "Direzione 1", "Lato superiore"},
        {1, 1, 0, 0, 1, true, Rgb(0, 128, 0), "Direzione 2", "Lato inferiore"},
        {1, 0, -1, 0, 1, true, Rgb(0, 128, 0), "Direzione 2", nullptr},
        {7, 0, 0, 1, 0, false, 0, nullptr, "Lato superiore"},
    };
    // Direction 0 with cosine 1 gives horizontal red strokes, direction 1 with sine 1 vertical
    // green ones, direction 7 nothing; MagliaUnica -1 drops only the face text.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.direzione);
        Banco b;
        b.m.Progetto.MagliaUnica = c.magliaUnica;
        b.m.Progetto.CosDir1 = b.m.Progetto.CosDir2 = c.cos;
        b.m.Progetto.SinDir1 = b.m.Progetto.SinDir2 = c.sin;
        LegendaMappa(&b.p.Legenda, b.m, 10, 0, "T", c.direzione, c.lato);
        const auto linee = b.Linee();
        if (!c.nome) {
            EXPECT_TRUE(linee.empty());
        } else {
            // Five strokes 660 twips long, 110 apart, about (2400, 2475).
            ASSERT_EQ(linee.size(), 5u);
            std::vector<double> scarti;
            for (const auto& l : linee) {
                EXPECT_EQ(l.Num[4], c.colore);
                if (c.verticale) {
                    EXPECT_EQ(l.Num[0], l.Num[2]);
                    // A vertical stroke spans 2145 to 2805, 660 twips centred on y = 2475; a
                    // horizontal one spans 2070 to 2730, centred on x = 2400.
                    EXPECT_EQ(std::min(l.Num[1], l.Num[3]), 2145);
                    EXPECT_EQ(std::max(l.Num[1], l.Num[3]), 2805);
                    scarti.push_back(l.Num[0]);
                } else {
                    EXPECT_EQ(l.Num[1], l.Num[3]);
                    EXPECT_EQ(std::min(l.Num[0], l.Num[2]), 2070);
                    EXPECT_EQ(std::max(l.Num[0], l.Num[2]), 2730);
                    scarti.push_back(l.Num[1]);
                }
            }
            std::sort(scarti.begin(), scarti.end());
            // The five offsets sit 110 apart about the symbol centre (2400, 2475).
            const double m = c.verticale ? 2400 : 2475;
            EXPECT_EQ(scarti, (std::vector<double>{m - 220, m - 110, m, m + 110, m + 220}));
            ASSERT_TRUE(b.Testo(c.nome));
            // The direction name sits at (1800, 1575) and the face name 225 below it.
            EXPECT_EQ(b.Testo(c.nome)->Num, Punto2(1800, 1575));
            // The pen is back to one pixel after the symbol.
            EXPECT_EQ(b.p.Legenda.Di("SpessoreLinea").back().Num[0], 1);
        }
        if (c.faccia) {
            ASSERT_TRUE(b.Testo(c.faccia));
            EXPECT_EQ(b.Testo(c.faccia)->Num, Punto2(1800, 1800));
        } else {
            EXPECT_FALSE(b.Testo("Lato superiore"));
            EXPECT_FALSE(b.Testo("Lato inferiore"));
        }
    }
}

TEST(LegendaMappa, NessunPannello) {
    Banco b;
    // The window's panel is there, but not handed over.
    LegendaMappa(nullptr, b.m, 10, 0, "T", 0, 0);
    // All three legend functions record nothing when handed a null panel, though the bench has
    // one.
    LegendaPunz(nullptr, 0, 10, "T");
    LegendaNodiDiradati(nullptr);
    EXPECT_TRUE(b.p.Legenda.Chiamate.empty());
}

TEST(LegendaPunz, CampioniEScala) {
    for (int sfondo : {0, 1}) {
        Banco b;
        // SfondoBianco swaps the sample shades: on white, 225 and 75; on the dark background, 95
        // and 250.
        Imp.SfondoBianco = sfondo;
        // With the lower end above the upper no scale is drawn, only two samples 1125 twips apart,
        // each filled and then outlined in magenta.
        LegendaPunz(&b.p.Legenda, 9999999, -9999999, "Area armatura punzonamento [cmq]");
        const auto box = b.p.Legenda.Di("RettangoloPieno");
        ASSERT_EQ(box.size(), 2u);
        EXPECT_EQ(box[0].Num, (std::vector<double>{2100, 420, 2925, 645, double(sfondo ? Rgb(225, 225, 225) : Rgb(95, 95, 95))}));
        EXPECT_EQ(box[1].Num, (std::vector<double>{2100, 1545, 2925, 1770, double(sfondo ? Rgb(75, 75, 75) : Rgb(250, 250, 250))}));
        const auto bordi = b.p.Legenda.Di("Rettangolo");
        ASSERT_EQ(bordi.size(), 2u);
        EXPECT_EQ(bordi[0].Num, (std::vector<double>{2100, 420, 2925, 645, double(Rgb(255, 0, 255))}));
        EXPECT_EQ(bordi[1].Num, (std::vector<double>{2100, 1545, 2925, 1770, double(Rgb(255, 0, 255))}));
        std::vector<std::string> testi;
        for (const auto& t : b.p.Legenda.Di("Testo")) testi.push_back(t.Testo);
        EXPECT_EQ(testi, (std::vector<std::string>{"Area armatura punzonamento [cmq]", "Armatura", "non richiesta",
                                                   "Armatura", "non calcolabile", "N.V. (6.52)"}));
        EXPECT_EQ(b.p.Legenda.Di("Testo")[5].Num, Punto2(2100, 2355));
        // The foreground of the panel stays as it was.
        EXPECT_TRUE(b.p.Legenda.Di("ColoreTesto").empty());
        EXPECT_EQ(b.p.Legenda.Chiamate.back().Op, "DisegnoPersistente");
    }
    // With a range: values rising downward, lower end at the top.
    Banco b;
    // Lower end 2 is at the top: twelve boxes in all, the first in band 9, and labels stepping by
    // 1 from "2.00" to "12.00".
    LegendaPunz(&b.p.Legenda, 2, 12, "P");
    const auto box = b.p.Legenda.Di("RettangoloPieno");
    ASSERT_EQ(box.size(), 12u);
    EXPECT_EQ(box[0].Num[4], ColoreFascia(9));
    const auto testi = b.p.Legenda.Di("Testo");
    EXPECT_EQ(testi[1].Testo, "2.00");
    EXPECT_EQ(testi[10].Testo, "11.00");
    EXPECT_EQ(testi[11].Testo, "12.00");
}

TEST(ScostaSegmento, LatiELunghezzaNulla) {
    float a = 1, b = 2, c = 3, d = 4;
    // A zero-length segment has no direction, so the outputs keep 1, 2, 3, 4.
    ScostaSegmento(5, 5, 5, 5, a, b, c, d, 10, -1);
    EXPECT_EQ((std::vector<float>{a, b, c, d}), (std::vector<float>{1, 2, 3, 4}));
    // Along x: True goes to y + D, False to y - D.
    ScostaSegmento(0, 0, 10, 0, a, b, c, d, 2, -1);
    EXPECT_EQ((std::vector<float>{a, b, c, d}), (std::vector<float>{0, 2, 10, 2}));
    ScostaSegmento(0, 0, 10, 0, a, b, c, d, 2, 0);
    EXPECT_EQ((std::vector<float>{a, b, c, d}), (std::vector<float>{0, -2, 10, -2}));
    // Along +y the left side is -x, so flag 1 moves both ends to x = -3.
    ScostaSegmento(0, 0, 0, 10, a, b, c, d, 3, 1);
    EXPECT_EQ((std::vector<float>{a, b, c, d}), (std::vector<float>{-3, 0, -3, 10}));
}
