/*
 * Tests the panel for laying reinforcement in two directions over a zone, driven through the
 * fixture's recorded grid and shared globals. Apri fills AggMulti with defaults and lists the
 * categories and items. DopoModifica checks typed text and returns what the grid then shows.
 * ValoreCambiato applies list choices, and Ok or Annulla set ErroreOperazione. Griglia's Categorie
 * and Voci hold what the panel last showed, and each test calls Apri before any edit.
 */
#include "app/PannelloAggMulti.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/definizioni.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

struct AggMultiProva : ::testing::Test {
    GlobaliProva globali;
    PiattaformaProva p;
    PannelloRegistrato griglia;
    // M is global, so each test starts from an empty model rather than from what the previous test
    // left in it.
    void SetUp() override {
        M = Modello{};
        M.Zone.DiamIntegrativa = 12;
    }
};

}  // namespace

TEST_F(AggMultiProva, AperturaEDirezioni) {
    // A non-default count is set beforehand to show that Apri overwrites it with the default.
    AggMulti.NumFerriMulti1 = 9;
    Edit.LatoMulti = 0;
    PannelloAggMulti d(griglia);
    d.Apri();
    EXPECT_EQ(ErroreOperazione, 0);
    EXPECT_EQ(AggMulti.NumFerriMulti1, 6) << "every opening starts from the defaults";
    EXPECT_EQ(AggMulti.DiamMulti2, 12);
    EXPECT_EQ(griglia.Categorie, (std::vector<std::string>{"Modalità di applicazione", "Armatura direzione 1",
                                                            "Armatura direzione 2"}));
    EXPECT_EQ(griglia.Divisore, 0.6);
    d.DopoModifica(IdMultiNum2, "4");
    // Turning direction 2 off (choice 0) removes its category from the grid; turning it back on
    // must show the count 4 typed before, not the default.
    d.ValoreCambiato(IdMultiDir2, 0);
    EXPECT_EQ(griglia.Categorie.size(), 2u);
    d.ValoreCambiato(IdMultiDir2, 1);
    ASSERT_EQ(griglia.Categorie.size(), 3u);
    bool visto = false;
    for (const VoceVista& v : griglia.Voci) visto = visto || (v.Id == IdMultiNum2 && v.Valore == "4");
    EXPECT_TRUE(visto) << "the last values come back";
    d.ValoreCambiato(IdMultiLato, 1);
    EXPECT_EQ(Edit.LatoMulti, 1);

    // With MagliaUnica at -1, opening forces the side to 1 and leaves the side item out of the
    // grid.
    M.Progetto.MagliaUnica = -1;
    Edit.LatoMulti = 0;
    d.Apri();
    EXPECT_EQ(Edit.LatoMulti, 1);
    for (const VoceVista& v : griglia.Voci) EXPECT_NE(v.Id, IdMultiLato);
}

// "Applica al lato:" starts on the face on screen; on the shear side it keeps the last choice.
TEST_F(AggMultiProva, LatoDelloSchermo) {
    PannelloAggMulti d(griglia);
    // Screen side 0 or 1 sets the choice to that side; screen side 2 keeps whatever LatoMulti
    // held, 1 or 0.
    for (const auto& [lato, prima, atteso] : {std::tuple{1, 0, 1}, {0, 1, 0}, {2, 1, 1}, {2, 0, 0}}) {
        Vista.LatoScelto = lato;
        Edit.LatoMulti = prima;
        d.Apri();
        EXPECT_EQ(Edit.LatoMulti, atteso) << lato << " " << prima;
    }
}

TEST_F(AggMultiProva, Valori) {
    struct Caso {
        int32_t id;
        const char* testo;
        const char* mostrato;
    };
    const Caso casi[] = {
        {IdMultiLung1, "96", "96"}, {IdMultiLung1, "95", "240"}, {IdMultiNum1, "2", "2"},
        {IdMultiNum1, "1.5", "6"},  {IdMultiNum1, "2.5", "2"},   {IdMultiPasso2, "0.5", "10"},
        {IdMultiPasso2, "7,5", "7.5"}, {IdMultiDiam2, "3", "12"}, {IdMultiDiam2, "abc", "12"},
        {IdMultiDiam2, "101", "12"}, {IdMultiPasso1, "1e30", "10"},
    };
    // A fresh panel for each case, so a refused value shows the default that Apri put back: length
    // 95 shows 240 and count 1.5 shows 6, while 2.5 is shown as 2 and "7,5" is read as 7.5.
    for (const Caso& c : casi) {
        PannelloAggMulti d(griglia);
        d.Apri();
        EXPECT_EQ(d.DopoModifica(c.id, c.testo), c.mostrato) << c.id << " " << c.testo;
    }
    PannelloAggMulti d(griglia);
    d.Apri();
    // The least length is eight times the direction-1 diameter: 96 with the default 12, as in the
    // first cases, and 128 once 16 is typed, so 127 is refused.
    d.DopoModifica(IdMultiDiam1, "16");
    EXPECT_EQ(d.DopoModifica(IdMultiLung1, "127"), "240");
    EXPECT_EQ(d.DopoModifica(IdMultiLung1, "128"), "128");
}

TEST_F(AggMultiProva, Pulsanti) {
    PannelloAggMulti d(griglia);
    d.Apri();
    d.Ok();
    EXPECT_EQ(ErroreOperazione, 0);
    // Both directions off leaves nothing to lay, so Ok reports -1 just as Annulla does.
    d.ValoreCambiato(IdMultiDir1, 0);
    d.ValoreCambiato(IdMultiDir2, 0);
    d.Ok();
    EXPECT_EQ(ErroreOperazione, -1) << "nothing to lay counts as a cancel";
    d.Apri();
    d.Annulla();
    EXPECT_EQ(ErroreOperazione, -1);
}

// A value refused is told: the message names the item and the values it takes.
TEST_F(AggMultiProva, RifiutoDetto) {
    PannelloAggMulti d(griglia);
    d.Apri();
    d.DopoModifica(IdMultiDiam1, "16");
    const struct {
        int32_t id;
        const char* testo;
        const char* messaggio;
    } casi[] = {
        {IdMultiDiam2, "3", "\"Diametro [mm]\" accetta valori da 4 a 100."},
        {IdMultiNum1, "1", "\"Numero di ferri\" accetta valori non inferiori a 2."},
        {IdMultiPasso2, "0.5", "\"Passo [cm]\" accetta valori non inferiori a 1."},
        // Eight diameters of the bars typed before.
        {IdMultiLung1, "127", "\"Lunghezza ferri [cm]\" accetta valori non inferiori a 128."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // Each refusal must raise exactly one message: the item's range followed by the fixed
        // second line.
        p.Msg.Visti.clear();
        d.DopoModifica(c.id, c.testo);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, std::string(c.messaggio) + "\nValore non accettato.");
    }
    p.Msg.Visti.clear();
    d.DopoModifica(IdMultiLung1, "128");
    EXPECT_TRUE(p.Msg.Visti.empty());
}
