// Opening the sample slab (samples/solaio1) with a damaged reinforcement file beside it, as the
// program opens a project: the load, the bar layout and the first drawing of the plan, on a
// picture that draws nothing. The files are ones the readers accept: the sample's first
// dimension repeated 10,000 times; 10,000 dimensions crowded over the slab, where no figure
// finds a free place (the worst); an edited outline of 1,260 vertices zigzagging across the
// area of work. Beside them the floor: the plain read of the sample's slab file.
// Goal: each damaged project opens in well under a second, under 0.2 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "Condivisi.h"
#include "VideoMuto.h"
#include "app/CaricaProgetto.h"
#include "app/QuotaturaAutomatica.h"
#include "app/RidisegnaVideo.h"
#include "base/Piattaforma.h"
#include "drawing/SinkVideo.h"
#include "drawing/Zoom.h"
#include "model/FileArmature.h"
#include "model/LetturaSoletta.h"
#include "model/Resource.h"
#include "model/Vista.h"
#include "model/definizioni.h"
#include "support/GlobaliProva.h"

using namespace vilmor;
namespace fs = std::filesystem;

namespace {

const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";

// The platform of a program with its window: a picture that draws nothing with the window's
// screen sink on it, the program's colours and layers, messages answered at once, the drawing,
// the view's fit and the automatic dimensions of the program. Every global is put back
// afterwards.
struct Programma {
    prova::GlobaliProva globali;
    bench::VideoMuto video;
    SinkVideo sink{&video};
    bench::MessaggiMuti messaggi;
    long long trattiPianta = 0;  // what the plan's redraws drew
    Programma() {
        Piatt.Ctrl_Vid = &video;
        Piatt.Msg = &messaggi;
        Piatt.PauseAttive = false;
        Disegno.Ridisegna = [this] {
            const long long prima = video.Tratti;
            RidisegnaVideo(M, sink);
            trattiPianta += video.Tratti - prima;
        };
        Disegno.ZoomEstensione = [] { ZoomEstensione(Piatt.Ctrl_Vid); };
        Disegno.QuotaturaAutomatica = QuotaturaAutomatica;
        Vista.AltezzaVideo = video.Altezza();
        ImpostaDefault();
        ImpostaColori();  // the layers the screen draws, as the program starts with
    }
};

// A copy of the sample in a folder of its own, with the reinforcement file that `danneggia`
// makes of the sample's open model, saved as the program saves it.
class ProgettoDanneggiato {
public:
    template <class F> explicit ProgettoDanneggiato(F danneggia) {
        cartella_ = (fs::temp_directory_path() / "vilmor-bench-XXXXXX").string();
        if (!::mkdtemp(cartella_.data())) return;
        for (const char* f : {"SOL1.QVR", "ARCHIMPA.AI0"}) fs::copy_file(Campione + "/" + f, cartella_ + "/" + f);
        if (CaricaProgetto(Soletta()) != 0) return;
        danneggia(M);
        pronto_ = ScriviArmature(cartella_ + "/SOL1.QV0", M, false);
    }
    ~ProgettoDanneggiato() {
        if (!cartella_.empty()) fs::remove_all(cartella_);
    }
    bool Pronto() const { return pronto_; }
    std::string Soletta() const { return cartella_ + "/SOL1.QVR"; }

private:
    std::string cartella_;
    bool pronto_ = false;
};

void Apri(benchmark::State& stato, Programma& programma, const ProgettoDanneggiato& p) {
    if (!p.Pronto()) {
        stato.SkipWithError("progetto non preparato");
        return;
    }
    // The plan drawn once: a load that draws nothing times less than the program does.
    const long long prima = programma.trattiPianta;
    CaricaProgetto(p.Soletta());
    if (programma.trattiPianta == prima) {
        stato.SkipWithError("the plan drew nothing on its picture");
        return;
    }
    for (auto _ : stato)
        if (CaricaProgetto(p.Soletta()) != 0) stato.SkipWithError("apertura fallita");
    // What the project opened holds: the file was read, not refused.
    stato.counters["quote"] = M.SezQuote.UltimaQuota + 1;
    stato.counters["vertici"] = M.Soletta.NumVertContorno;
}

}  // namespace

static void LetturaCampione(benchmark::State& stato) {
    for (auto _ : stato) {
        Modello m;
        if (!LeggiSoletta(Campione + "/SOL1.QVR", m)) stato.SkipWithError("lettura fallita");
        benchmark::DoNotOptimize(m.Analisi.Nodi.data());
    }
}
BENCHMARK(LetturaCampione)->Unit(benchmark::kMillisecond);

static void QuotaRipetuta(benchmark::State& stato) {
    Programma programma;
    const ProgettoDanneggiato p([](Modello& m) {
        const Quota q = m.SezQuote.Quote.at(0);
        m.SezQuote.Quote.assign(10000, q);
        m.SezQuote.UltimaQuota = 9999;
    });
    Apri(stato, programma, p);
}
BENCHMARK(QuotaRipetuta)->Unit(benchmark::kMillisecond);

static void QuoteAffollate(benchmark::State& stato) {
    Programma programma;
    const ProgettoDanneggiato p([](Modello& m) {
        std::mt19937 g(5);
        std::uniform_real_distribution<float> x(0, 1100), y(0, 900), l(20, 300);
        m.SezQuote.Quote.clear();
        for (int k = 0; k < 10000; ++k) {
            Quota q;
            q.X1 = x(g), q.Y1 = y(g);
            const float lunghezza = l(g);
            q.X2 = k % 2 ? q.X1 + lunghezza : q.X1, q.Y2 = k % 2 ? q.Y1 : q.Y1 + lunghezza;
            q.XP1 = q.X1, q.YP1 = q.Y1, q.XP2 = q.X2, q.YP2 = q.Y2;
            q.Pianta = -1;
            m.SezQuote.Quote.push_back(q);
        }
        m.SezQuote.UltimaQuota = 9999;
    });
    Apri(stato, programma, p);
}
BENCHMARK(QuoteAffollate)->Unit(benchmark::kMillisecond);

static void ContornoAZigzag(benchmark::State& stato) {
    Programma programma;
    const ProgettoDanneggiato p([](Modello& m) {
        // From one edge of the area of work to the other and back, 1,260 times.
        constexpr int n = 1260;
        m.Soletta.Contorno.clear();
        for (int j = 0; j < n; ++j)
            m.Soletta.Contorno.push_back({-1200.0f + 3600.0f * static_cast<float>(j) / (n - 1), j % 2 ? 2100.0f : -1200.0f});
        m.Soletta.Contorno.push_back(m.Soletta.Contorno.front());
        m.Soletta.NumVertContorno = n;
    });
    Apri(stato, programma, p);
}
BENCHMARK(ContornoAZigzag)->Unit(benchmark::kMillisecond);
