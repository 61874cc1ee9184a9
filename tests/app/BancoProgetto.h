// The bench of the tests that open projects on disk: recorded windows and messages, a
// temporary folder with the settings folder in it, the process state put back before each test
// and the undo snapshots removed after it.
#pragma once

#include <gtest/gtest.h>

#include "app/Undo.h"
#include "model/Resource.h"
#include "model/definizioni.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

namespace vilmor::prova {

struct BancoProgetto : ::testing::Test {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp dir;
    AmbienteProva xdg{"XDG_CONFIG_HOME", dir / "config"};
    void SetUp() override {
        M = Modello{};
        ImpostaCartelle();
        ImpostaDefault();
        Undo = StatoUndo{};
        Piatt.PauseAttive = false;
    }
    void TearDown() override { PulisciUndo(); }
};

}  // namespace vilmor::prova
