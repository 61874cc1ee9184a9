// The texts of the information panel: the summary of the reinforcement laid out and the
// balance of one analysis node. Each call rebuilds the whole document from the model.
#pragma once

#include <string>

#include "base/TestoFormattato.h"
#include "model/definizioni.h"

namespace vilmor {

// x rounded to two decimals with the given decimal separator ("1,50").
std::string F2(float x, char separatore);

// The summary document of `m`; no document when it has no analysis nodes.
TestoFormattato DocumentoInfoArm(const Modello& m);
// The balance document of node n of `m` for the map type, face and direction on display.
TestoFormattato DocumentoInfoNodo(const Modello& m, int n, int tipoMappa, int tipoZonaAttivo, int direzioneAttiva,
                                  char separatore);
// Their RTF ("" for no document).
std::string TestoInfoArm(const Modello& m);
std::string TestoInfoNodo(const Modello& m, int n, int tipoMappa, int tipoZonaAttivo, int direzioneAttiva,
                          char separatore);

// A document put into the panel: as it is where the window shows one, else its RTF.
void MostraInfo(const TestoFormattato& testo);
// The two documents of the open project put into the panel.
void InfoArm();
void InfoNodo(int n);

}  // namespace vilmor
