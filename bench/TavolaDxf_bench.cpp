// The sheet of the large slab (60 m x 40 m, 20 openings, diffuse bars 10 cm apart on both faces)
// exported to DXF 2000 at 1:50 and at 1:100: its panels are placed from a measuring pass of
// their own before they are drawn, which must not cost more than the drawing itself. And the
// export of the editing benchmarks' slab with hatched columns beside the bare writes of the
// same bytes, and beside the same bytes written as the program writes any file.
#include <benchmark/benchmark.h>

#include "SolettaGrande.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/EsportaSoletteDxf.h"
#include "base/FileTesto.h"
#include "design/BarreZone.h"
#include "design/Residui.h"
#include "drawing/Ridisegna.h"
#include "dxf/FileDxf2000.h"
#include "model/Estensioni.h"
#include "model/Resource.h"
#include "model/Statistiche.h"
#include "model/Vista.h"

namespace {

using namespace vilmor;

void TavolaDxfGrande(benchmark::State& s) {
    Modello m = bench::SolettaGrande();
    ImpostaDefault();
    SettaLimiti(m, Vista);
    Vista.PiantaCorrente = 5;
    Imp.ScalaDxf50 = static_cast<int>(s.range(0));
    Imp.FattoreDxf = Imp.ScalaDxf50 ? 2.0f : 1.0f;
    const std::string file = (std::filesystem::temp_directory_path() / "vilmor-bench-tavola.dxf").string();
    for (auto _ : s)
        if (!SalvaDxf2000(file, [&](SinkDisegno* sink) { Ridisegna(m, sink); }, false)) s.SkipWithError("esportazione fallita");
    s.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    std::filesystem::remove(file);
}
BENCHMARK(TavolaDxfGrande)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The editing benchmarks' slab (100,000 nodes, 300 zones) with 77 hatched columns, ready to be
// exported as the open project is: areas, residuals, extents and the bar layout made.
Modello& SolettaConPilastri() {
    static Modello* m = [] {
        ImpostaDefault();
        auto* x = new Modello(bench::Soletta300Zone());
        bench::PilastriInGriglia(*x);
        CalcAreeDiffuse(*x);
        DetraiArmatureNodi(-1, *x);
        SettaLimiti(*x, Vista);
        CalcolaArmature(*x);
        return x;
    }();
    return *m;
}

std::string FileTemporaneo(const char* nome) {
    return (std::filesystem::temp_directory_path() / nome).string();
}

// The sheet of that slab exported to DXF 2000 at 1:50 as the export of the open project does.
void EsportaModelloDxfPilastri(benchmark::State& s) {
    Modello& m = SolettaConPilastri();
    ImpostaDefault();
    const std::string file = FileTemporaneo("vilmor-bench-pilastri.dxf");
    for (auto _ : s)
        if (!EsportaModelloDxf(m, file)) s.SkipWithError("esportazione fallita");
    s.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    std::filesystem::remove(file);
}
BENCHMARK(EsportaModelloDxfPilastri)->Unit(benchmark::kMillisecond);

// The bytes of that export; none, the benchmark skipped, when it fails.
std::string ByteEsportati(benchmark::State& s) {
    Modello& m = SolettaConPilastri();
    ImpostaDefault();
    const std::string file = FileTemporaneo("vilmor-bench-pilastri.dxf");
    std::string byte;
    if (EsportaModelloDxf(m, file)) {
        std::ifstream f(file, std::ios::binary);
        byte.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } else {
        s.SkipWithError("esportazione fallita");
    }
    std::filesystem::remove(file);
    s.counters["MB"] = static_cast<double>(byte.size()) / 1e6;
    return byte;
}

// The floor: the bytes of that export written again, in blocks of 64 KiB, to a file of their own.
// Goal: the export no more than twice this.
void ScritturaNudaDxfPilastri(benchmark::State& s) {
    const std::string byte = ByteEsportati(s);
    if (byte.empty()) return;
    const std::string copia = FileTemporaneo("vilmor-bench-pilastri-nudo.dxf");
    for (auto _ : s) {
        std::FILE* f = std::fopen(copia.c_str(), "wb");
        if (!f) {
            s.SkipWithError("scrittura fallita");
            break;
        }
        for (size_t i = 0; i < byte.size(); i += size_t{1} << 16)
            std::fwrite(byte.data() + i, 1, std::min(byte.size() - i, size_t{1} << 16), f);
        std::fclose(f);
    }
    std::filesystem::remove(copia);
}
BENCHMARK(ScritturaNudaDxfPilastri)->Unit(benchmark::kMillisecond);

// The same bytes written as the program writes every file: into a temporary file beside the
// target, flushed to the disk, renamed over it. What the export itself cannot go below.
void ScritturaAtomicaDxfPilastri(benchmark::State& s) {
    const std::string byte = ByteEsportati(s);
    if (byte.empty()) return;
    const std::string copia = FileTemporaneo("vilmor-bench-pilastri-atomico.dxf");
    for (auto _ : s)
        if (!ScriviFileAtomico(copia, byte, false)) s.SkipWithError("scrittura fallita");
    std::filesystem::remove(copia);
}
BENCHMARK(ScritturaAtomicaDxfPilastri)->Unit(benchmark::kMillisecond);

}  // namespace
