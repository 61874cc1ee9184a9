/*
 * Checks the zone warnings. Each case makes a new recording platform, shows one warning and
 * expects exactly one message with the given text, an exclamation icon, a single OK button and its
 * title.
 */
#include "app/AvvisiZone.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/Registrazioni.h"

using namespace vilmor;

// Both fixed warnings share the title "Attenzione!" and differ only in their text.
TEST(AvvisiZone, TestoEStile) {
    const struct {
        std::function<void()> mostra;
        std::string testo;
    } casi[] = {
        {AvvisoLimiteZone, "Raggiunto il numero massimo di 601 posizioni di armatura.\nOperazione annullata."},
        {AvvisoMagliaBase,
         "La modifica dei diametri o passi della maglia di base attulmente non permette l'aggiornamento dei "
         "dati delle verifiche e della relazione. Pu\xC3\xB2 essere fatta allo scopo di ricercare un'armatura "
         "ottimale, che poi potr\xC3\xA0 essere riprogettata in ORTAVIS modificando i criteri di progetto."},
    };
    for (const auto& c : casi) {
        // The platform is made inside the loop, so each case sees only the messages its own
        // warning recorded.
        prova::PiattaformaProva p;
        c.mostra();
        // ASSERT rather than EXPECT, so Visti[0] is never read from an empty list.
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        const auto& m = p.Msg.Visti[0];
        EXPECT_EQ(m.Testo, c.testo);
        EXPECT_EQ(m.Icona, IconaMsg::Esclamazione);
        EXPECT_EQ(m.Pulsanti, PulsantiMsg::Ok);
        EXPECT_EQ(m.Titolo, "Attenzione!");
    }
}

// A refused selection is told with the text and title of its reason; an accepted one says nothing.
TEST(AvvisiZone, RifiutoSelezione) {
    const struct {
        RifiutoSelezione rifiuto;
        std::string testo, titolo;
    } casi[] = {
        {RifiutoSelezione::SenzaNodi, "La selezione deve contenere almeno un nodo", "Attenzione!"},
        {RifiutoSelezione::ZonaDivisa,
         "La zona selezionata risulta divisa in pi\xC3\xB9 parti separate dal contorno della soletta.\n"
         "Operazione annullata.",
         "Attenzione!"},
        {RifiutoSelezione::NonValida,
         "La selezione non individua correttamente la zona da armare.\nOperazione annullata.", "Errore!"},
    };
    for (const auto& c : casi) {
        prova::PiattaformaProva p;
        AvvisoRifiutoSelezione(c.rifiuto);
        // The expected text is streamed so that a failure names its case.
        ASSERT_EQ(p.Msg.Visti.size(), 1u) << c.testo;
        const auto& m = p.Msg.Visti[0];
        EXPECT_EQ(m.Testo, c.testo);
        EXPECT_EQ(m.Icona, IconaMsg::Esclamazione);
        EXPECT_EQ(m.Pulsanti, PulsantiMsg::Ok);
        // Only NonValida carries the title "Errore!". The icon and the OK button are the same for
        // every reason.
        EXPECT_EQ(m.Titolo, c.titolo);
    }
    prova::PiattaformaProva p;
    // Nessuno is the accepted selection, so it must record no message at all.
    AvvisoRifiutoSelezione(RifiutoSelezione::Nessuno);
    EXPECT_TRUE(p.Msg.Visti.empty());
}
