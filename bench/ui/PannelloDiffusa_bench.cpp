// One accepted edit of the diffuse mesh in the main panel, and the update after a confirmed zone,
// on a slab of 100,000 nodes with 300 zones, painted on the plan picture at the size it has in
// the main window at its start on a 1600 x 1000 screen, with its directions at 0 and 90 degrees
// and with direction 1 at 20 degrees (`...Ruotata`); beside each stage they run timed alone (each
// must cost little more than the sum of its stages) and beside one sort of the nodes' values.
// Goal: the edit, undo snapshot, summary and pixels shown included, no more than twice the sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Condivisi.h"
#include "Dipinto.h"
#include "Memoria.h"
#include "SolettaGrande.h"
#include "app/MouseVideo.h"
#include "app/PannelloDiffusa.h"
#include "app/RidisegnaVideo.h"
#include "app/Undo.h"
#include "base/Piattaforma.h"
#include "design/BarreZone.h"
#include "design/Residui.h"
#include "drawing/Ridisegna.h"
#include "drawing/SinkVideo.h"
#include "drawing/Zoom.h"
#include "model/Resource.h"
#include "model/Statistiche.h"
#include "app/EseguiComandi.h"
#include "app/InfoArmature.h"
#include "ui/CtrlVid.h"
#include "ui/VisoreRTF.h"

using namespace vilmor;

namespace {

// The plan picture and the information panel of the main window at its start on the 1600 x 1000
// screen of the tests.
constexpr int LarghezzaPiano = 1277, AltezzaPiano = 933;
constexpr int LarghezzaColonna = 300, AltezzaInfo = 261;

// The window's information panel: the summary goes there after every edit, as in the window.
class FinestraInfo : public FinestraPrincipale {
public:
    VisoreRTF Info;
    void ImpostaTitolo(const std::string&) override {}
    void SelezionaLato(int) override {}
    void MostraLati(bool) override {}
    void MostraMagliaUnica(bool) override {}
    void MostraFrame1(bool) override {}
    void ImpostaPrompt(const std::string&) override {}
    void Chiudi() override {}
    void MostraInformazioni() override {}
    void MostraComputo() override {}
    void MostraFrmAggiuntiva() override {}
    void MostraFrmCordoli() override {}
    void MostraInfoRtf(const std::string& rtf) override { Info.ImpostaTestoRTF(rtf); }
    SinkDisegno* SinkSchermo() override { return Sink; }
    SinkDisegno* Sink = nullptr;
};

// The slab with direction 1 at `gradi` degrees in the plan of the upper diffuse mesh, where a
// load leaves it, drawn once on the plan picture, its summary in the information panel beside
// it. Made once and never destroyed: its widgets must not outlive the application. One slab is
// the project at a time: each benchmark makes its own the one in memory.
struct Banco {
    CtrlVid video;
    SinkVideo sink{&video};
    bench::MessaggiMuti muti;
    FinestraInfo finestra;
    Modello fuori;  // the slab while the other is the project
    explicit Banco(float gradi) {
        ImpostaDefault();
        ImpostaColori();
        video.resize(LarghezzaPiano, AltezzaPiano);
        video.show();
        finestra.Info.resize(LarghezzaColonna, AltezzaInfo);
        finestra.Info.show();
        fuori = bench::Soletta300Zone(gradi);
        Entra();
    }
    // This slab the project, drawn and summed up as the load leaves it.
    void Entra() {
        static Banco* attivo = nullptr;
        if (attivo == this) return;
        if (attivo) std::swap(M, attivo->fuori);
        std::swap(M, fuori);
        attivo = this;
        video.Installa();
        finestra.Sink = &sink;
        Piatt.Msg = &muti;
        Piatt.Finestra = &finestra;
        SettaLimiti();
        Vista.VistaScelta = 0;
        Vista.CodiceVista = 0;
        Vista.PiantaCorrente = 0;
        Vista.EstensioneCorrente = Vista.EstensionePianta;
        CalcAreeDiffuse(M);
        DetraiArmatureNodi(-1, M);
        ZoomEstensione(Piatt.Ctrl_Vid);
        CalcolaArmature();
        RidisegnaVideo(M);
        InfoArm();
        video.repaint();
        finestra.Info.repaint();
    }
    // What the window shows of an edit: the panel's summary and both pictures painted.
    void Mostra() {
        AggiornaPannelli();
        video.repaint();
        finestra.Info.repaint();
    }
};
Banco& B() {
    static Banco* b = new Banco(0);
    b->Entra();
    return *b;
}
// Direction 1 at 20 degrees, as on most slabs: the bars are turned lines.
Banco& BR() {
    static Banco* b = new Banco(20);
    b->Entra();
    return *b;
}

// A new spacing typed, and the old one again: each edit is stored, recorded as an undo step and
// brought up to date, the summary and the pixels shown included.
void Modifica(benchmark::State& s, Banco& b) {
    bool altro = false;
    bench::ContaPagine pagine(s);
    for (auto _ : s) {
        altro = !altro;
        PropertyGrid1_AfterEdit(IdPassoDiffSup1, altro ? "11" : "10");
        b.Mostra();
    }
}

}  // namespace

static void ModificaPannello300Zone(benchmark::State& s) { Modifica(s, B()); }
BENCHMARK(ModificaPannello300Zone)->Unit(benchmark::kMillisecond);

static void ModificaPannello300ZoneRuotata(benchmark::State& s) { Modifica(s, BR()); }
BENCHMARK(ModificaPannello300ZoneRuotata)->Unit(benchmark::kMillisecond);

// The floor: one sort of the 100,000 nodes' requirements of one layer.
static void BM_OrdinaNodi100000(benchmark::State& s) {
    B();
    bench::OrdinaRichieste(s, M);
}
BENCHMARK(BM_OrdinaNodi100000)->Unit(benchmark::kMillisecond);

// What follows every confirmed zone: residuals, bars, plan.
static void DopoZona(benchmark::State& s) {
    Banco& b = B();
    if (!bench::Dipinge(s, b.video, [] { AggiornaDopoZona(); })) return;
    for (auto _ : s) {
        AggiornaDopoZona();
        benchmark::DoNotOptimize(b.video.Immagine().constBits());
    }
}
BENCHMARK(DopoZona)->Unit(benchmark::kMillisecond);

static void StadioAree(benchmark::State& s) {
    B();
    for (auto _ : s) CalcAreeDiffuse(M);
}
BENCHMARK(StadioAree)->Unit(benchmark::kMillisecond);

static void StadioResidui(benchmark::State& s) {
    B();
    for (auto _ : s) DetraiArmatureNodi(-1, M);
}
BENCHMARK(StadioResidui)->Unit(benchmark::kMillisecond);

static void StadioVista(benchmark::State& s) {
    B();
    for (auto _ : s) ZoomEstensione(Piatt.Ctrl_Vid);
}
BENCHMARK(StadioVista)->Unit(benchmark::kMillisecond);

static void StadioBarre(benchmark::State& s) {
    B();
    for (auto _ : s) CalcolaArmature();
}
BENCHMARK(StadioBarre)->Unit(benchmark::kMillisecond);

// The undo step of a stored value: the model's state before, compared with the state after and
// written as a snapshot.
static void StadioAnnullamento(benchmark::State& s) {
    B();
    bool altro = false;
    for (auto _ : s) {
        FotoModello prima = FotografaModello();
        altro = !altro;
        M.Diffusa.PassoDiffSup1 = altro ? 11 : 10;
        RegistraModifica(prima);
    }
}
BENCHMARK(StadioAnnullamento)->Unit(benchmark::kMillisecond);

static void StadioPianta(benchmark::State& s) {
    Banco& b = B();
    if (!bench::Dipinge(s, b.video, [] { RidisegnaVideo(M); })) return;
    for (auto _ : s) {
        RidisegnaVideo(M);
        benchmark::DoNotOptimize(b.video.Immagine().constBits());
    }
}
BENCHMARK(StadioPianta)->Unit(benchmark::kMillisecond);
