// What several benchmarks share beside their slabs: a message box that answers at once, and the
// floor of the editing benchmarks, one sort of the nodes' requirements of one layer.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Piattaforma.h"
#include "model/definizioni.h"

namespace vilmor::bench {

// Warnings and failures answered at once, never shown: the work timed goes on.
class MessaggiMuti : public Messaggi {
public:
    RispostaMsg Mostra(const std::string&, IconaMsg, PulsantiMsg, const std::string&) override {
        return RispostaMsg::Ok;
    }
};

// One sort of the requirements of m's nodes on the upper face, direction 1, per iteration.
inline void OrdinaRichieste(benchmark::State& s, const Modello& m) {
    std::vector<float> r(m.Analisi.Nodi.size());
    for (auto _ : s) {
        for (size_t i = 0; i < r.size(); ++i) r[i] = m.Analisi.Nodi[i].RichSup1;
        std::sort(r.begin(), r.end());
        benchmark::DoNotOptimize(r.data());
    }
}

}  // namespace vilmor::bench
