// The sheet at 1:100 of a flat slab of 26 x 19 columns, every column with its punching studs:
// with a quarter of its records asking more than their rails give (each then named by a text at
// its column, which must find a place nearer that column than any other) and with none short.
// Goal: the texts cost no more than a fifth of the export without them.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Condivisi.h"
#include "app/CaricaProgetto.h"
#include "design/ListelliPunzonamento.h"
#include "drawing/Ridisegna.h"
#include "dxf/FileDxf2000.h"
#include "model/Estensioni.h"
#include "model/Resource.h"
#include "model/Vista.h"
#include "support/GlobaliProva.h"
#include "support/SolettaGenerata.h"

namespace {

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

// The slab opened as the program opens it, its records as generated.
const Modello& SolettaPilastri() {
    static const Modello* m = [] {
        GlobaliProva globali;
        bench::MessaggiMuti messaggi;
        Piatt.Msg = &messaggi;
        ImpostaDefault();
        SolettaPiana s;
        s.CampateX = 25, s.CampateY = 18;
        s.Fascia = 100;
        std::string nome = (fs::temp_directory_path() / "vilmor-bench-XXXXXX").string();
        auto* x = new Modello;
        if (!::mkdtemp(nome.data())) return x;
        const fs::path cartella = nome;
        std::ofstream(cartella / "SOLP.QVR", std::ios::binary) << FileSolettaPiana(s, "SOLP.DAT");
        std::ofstream(cartella / "SOLP.DAT", std::ios::binary) << FileDatiSolettaPiana(s);
        fs::copy_file(std::string(VILMOR_DATI_PROVA) + "/datiprogetto/ARCHIMPA.AI0", cartella / "ARCHIMPA.AI0");
        if (CaricaProgetto((cartella / "SOLP.QVR").string()) == 0) *x = M;
        fs::remove_all(cartella);
        return x;
    }();
    return *m;
}

void TavolaPunzonamentoCarenze(benchmark::State& s) {
    Modello m = SolettaPilastri();
    if (m.Analisi.NumPunzonamenti < 400) {
        s.SkipWithError("soletta non caricata");
        return;
    }
    // A quarter of the records short of studs, or none.
    for (int k = 0; k < m.Analisi.NumPunzonamenti; ++k) {
        Punzonamento& r = m.Analisi.Punzonamenti[static_cast<size_t>(k)];
        r.AreaTotPioli = s.range(0) && k % 4 == 0 ? 10 * r.AreaTotPioli : 1;
    }
    const size_t carenti = PunzonamentiCarenti(m).size();
    if ((s.range(0) != 0) != (carenti > 100)) {
        s.SkipWithError("records short of studs not as meant");
        return;
    }
    ImpostaDefault();
    SettaLimiti(m, Vista);
    Vista.PiantaCorrente = 5;
    Imp.ScalaDxf50 = 0;
    Imp.FattoreDxf = 1;
    const std::string file = (fs::temp_directory_path() / "vilmor-bench-punzonamento.dxf").string();
    for (auto _ : s)
        if (!SalvaDxf2000(file, [&](SinkDisegno* sink) { Ridisegna(m, sink); }, false))
            s.SkipWithError("esportazione fallita");
    s.counters["testi"] = static_cast<double>(carenti);
    fs::remove(file);
}
BENCHMARK(TavolaPunzonamentoCarenze)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
