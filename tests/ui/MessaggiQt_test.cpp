// The message box: a question whose caller names the safe answer takes it on Enter; Escape is
// No.
#include "ui/MessaggiQt.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/Banco.h"

using namespace vilmor;
using namespace vilmor::prova;

// Each case pairs a button set with the answer the caller names as the default. The handler checks
// that the box's default button is the matching standard button, then presses Enter, so the
// returned answer shows that Enter took that default.
TEST(MessaggiQt, InvioSceglieIlPulsantePredefinito) {
    struct Caso {
        PulsantiMsg Pulsanti;
        RispostaMsg Predefinita;
        QMessageBox::StandardButton Pulsante;
    };
    const Caso casi[] = {
        {PulsantiMsg::SiNo, RispostaMsg::No, QMessageBox::No},
        {PulsantiMsg::SiNo, RispostaMsg::Si, QMessageBox::Yes},
        {PulsantiMsg::SiNoAnnulla, RispostaMsg::Annulla, QMessageBox::Cancel},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.Predefinita));
        MessaggiQt msg(nullptr);
        bool predefinito = false;
        // The handler is registered before the call because the box is modal and has to be
        // answered from inside it.
        SuModale([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            // The result goes to a captured flag and is checked after the call, because a failed
            // ASSERT inside the lambda only leaves the lambda.
            predefinito = box->defaultButton() == box->button(c.Pulsante);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(msg.MostraConPredefinito("Sostituirlo?", IconaMsg::Esclamazione, c.Pulsanti, "Attenzione!",
                                           c.Predefinita),
                  c.Predefinita);
        EXPECT_TRUE(predefinito);
    }
}

// Escape on a Yes/No question is No.
TEST(MessaggiQt, EscapeEIlNo) {
    MessaggiQt msg(nullptr);
    // The Yes/No set has no Cancel button, so Escape has to come back as No.
    SuModale([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(msg.MostraConPredefinito("Vuoi cancellare la pos. n. 1 ?", IconaMsg::Domanda, PulsantiMsg::SiNo,
                                       "Attenzione!", RispostaMsg::No),
              RispostaMsg::No);
}
