/*
 * Tests DisRettArmatura, which draws the reinforcement rectangle of the current zone between two
 * plan corners on a sink. The fixture fixes the view and the zone, and each test reads back the
 * recorded video calls. Solid lines are the bar outline stretched by the anchorage along the
 * zone's direction, rotated texts give the bar figures, and dotted lines trace the corners as
 * given. Linee splits the two kinds of line by the dotted flag, and Estremi reduces the calls to
 * their end points so whole outlines compare at once.
 */
#include "drawing/RettArmatura.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/SoletteBarre.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

class RettArmatura : public ::testing::Test {
protected:
    AmbienteBarre amb;
    PiattaformaProva pp;
    Modello m = SolettaProva(Rettangolo400x300);
    RettArmatura() {
        Vista.Scala = 1;
        Vista.FinestraVista = {0, 500, 0, 800};
        Vista.AltezzaVideo = 500;
        Edit.ZonaCorrente = Zona{};
        Edit.ZonaCorrente.Tipo = 0;
        Edit.ZonaCorrente.Diametro = 12;  // anchorage 62 cm
        Edit.ZonaCorrente.Direzione = 0;
        // The view's direction is not the zone's: the zone's counts.
        Vista.DirezioneAttiva = 1;
    }
    // Num[5] is the line's dotted flag, and any nonzero value counts as dotted, so every dash
    // pattern lands in the dotted group.
    std::vector<ChiamataVideo> Linee(bool punteggiate) const {
        std::vector<ChiamataVideo> r;
        for (const auto& c : pp.Video.Di("Linea"))
            if ((c.Num[5] != 0) == punteggiate) r.push_back(c);
        return r;
    }
};

using Segmento4 = std::array<double, 4>;

std::vector<Segmento4> Estremi(const std::vector<ChiamataVideo>& linee) {
    std::vector<Segmento4> r;
    for (const auto& c : linee) r.push_back({c.Num[0], c.Num[1], c.Num[2], c.Num[3]});
    return r;
}

}  // namespace

TEST_F(RettArmatura, ContornoAllungatoETesti) {
    DisRettArmatura(m, 100, 200, 300, 100, 14, &pp.SinkVideo);
    const auto& ch = pp.Video.Chiamate;
    ASSERT_FALSE(ch.empty());
    EXPECT_EQ(ch.front().Op, "ColorePrimoPiano");
    EXPECT_EQ(ch.front().Num[0], ColorePalette(15));

    const auto rosse = Linee(false);
    ASSERT_EQ(rosse.size(), 4u);
    for (const auto& c : rosse) EXPECT_EQ(c.Num[4], ColorePalette(12));
    // Direction 0 runs along x: the corners 100 and 300 grow by the 62 cm anchorage to 38 and 362,
    // while y keeps 100 and 200.
    EXPECT_EQ(Estremi(rosse), (std::vector<Segmento4>{
                                  {38, 200, 362, 200}, {362, 100, 38, 100}, {362, 100, 362, 200}, {38, 200, 38, 100}}));

    const auto testi = pp.Video.Di("TestoRuotato");
    ASSERT_EQ(testi.size(), 2u);
    // The stretched side measures 324 yet is written as 320; the other cases give 224 as 220 and
    // 124 as 120, so the figure is not the raw length.
    EXPECT_EQ(testi[0].Testo, "320");
    EXPECT_EQ(testi[0].Num, (std::vector<double>{188, 182, 18, 7, 0}));
    EXPECT_EQ(testi[1].Testo, "100");
    EXPECT_EQ(testi[1].Num, (std::vector<double>{19, 162, 18, 7, 90}));

    const auto punti = Linee(true);
    ASSERT_EQ(punti.size(), 4u);
    for (const auto& c : punti) EXPECT_EQ(c.Num[4], ColorePalette(14));
    EXPECT_EQ(Estremi(punti), (std::vector<Segmento4>{
                                  {100, 200, 300, 200}, {300, 100, 100, 100}, {300, 100, 300, 200}, {100, 200, 100, 100}}));
    // The texts come before the dotted lines, the red lines before the texts.
    std::vector<std::string> ordine;
    // Only lines and texts enter the order, with a dotted line tagged by a trailing dot, so the
    // colour calls between them do not count.
    for (const auto& c : ch)
        if (c.Op == "Linea" || c.Op == "TestoRuotato") ordine.push_back(c.Op + (c.Op == "Linea" && c.Num[5] ? "." : ""));
    EXPECT_EQ(ordine, (std::vector<std::string>{"Linea", "Linea", "Linea", "Linea", "TestoRuotato", "TestoRuotato",
                                                "Linea.", "Linea.", "Linea.", "Linea."}));
    // The foreground colour set by the first call is still in force after the pass.
    EXPECT_EQ(pp.Video.PrimoPiano(), ColorePalette(15));
}

TEST_F(RettArmatura, Casi) {
    struct Caso {
        const char* nome;
        int tipo, diametro, direzione;
        float x1, y1, x2, y2;
        std::vector<std::string> testi;
        size_t rosse, punteggiate;
    };
    // A zone direction of 1 stretches y instead (100 + 124 = 224, written 220). Corners in either
    // order give the same figures. Equal corners give a single text. Diameter 0 adds no anchorage,
    // and with corners only 4 apart the short side loses its text. Zone types 2 and 3 draw only
    // the dotted rectangle, with no bars and no figures.
    const std::vector<Caso> casi = {
        {"barre lungo la direzione 2", 0, 12, 1, 100, 200, 300, 100, {"200", "220"}, 4, 4},
        {"faccia inferiore", 1, 12, 0, 300, 100, 100, 200, {"320", "100"}, 4, 4},
        {"angoli uguali", 0, 12, 0, 100, 200, 100, 200, {"120"}, 4, 4},
        {"diametro nullo", 0, 0, 0, 100, 200, 300, 100, {"200", "100"}, 4, 4},
        {"lato troppo corto", 0, 0, 0, 100, 200, 104, 100, {"100"}, 4, 4},
        {"cordolo", 2, 12, 0, 100, 200, 300, 100, {}, 0, 4},
        {"pioli", 3, 12, 0, 100, 200, 300, 100, {}, 0, 4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The fixture's recorder lives across cases, so it is emptied before each pass.
        pp.Video.Chiamate.clear();
        Edit.ZonaCorrente.Tipo = c.tipo;
        Edit.ZonaCorrente.Diametro = c.diametro;
        Edit.ZonaCorrente.Direzione = c.direzione;
        DisRettArmatura(m, c.x1, c.y1, c.x2, c.y2, 14, &pp.SinkVideo);
        std::vector<std::string> testi;
        for (const auto& t : pp.Video.Di("TestoRuotato")) testi.push_back(t.Testo);
        EXPECT_EQ(testi, c.testi);
        EXPECT_EQ(Linee(false).size(), c.rosse);
        EXPECT_EQ(Linee(true).size(), c.punteggiate);
    }
}

TEST_F(RettArmatura, DirezioniParallele) {
    // With both bar directions equal the pass draws no line and no text at all, not even the
    // dotted corners.
    m.Progetto.CosDir2 = m.Progetto.CosDir1;
    m.Progetto.SinDir2 = m.Progetto.SinDir1;
    DisRettArmatura(m, 100, 200, 300, 100, 14, &pp.SinkVideo);
    EXPECT_TRUE(pp.Video.Di("Linea").empty());
    EXPECT_TRUE(pp.Video.Di("TestoRuotato").empty());
}

TEST_F(RettArmatura, SenzaImmagine) {
    // Nothing to draw on, nothing happens.
    SinkRegistrato senza(GenereSink::Video);
    // A video sink with no picture and a null sink both return without drawing anything.
    DisRettArmatura(m, 100, 200, 300, 100, 14, &senza);
    DisRettArmatura(m, 100, 200, 300, 100, 14, nullptr);
    EXPECT_TRUE(pp.Video.Chiamate.empty());
}
