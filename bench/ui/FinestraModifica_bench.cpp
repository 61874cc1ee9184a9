// The real main window (offscreen, on the 1600 x 1000 screen of the tests) with the slab of the
// editing benchmarks: 100,000 nodes, 300 zones, direction 1 at 20 degrees, so that its bars are
// turned lines. One edit of a spacing in the property panel and its undo from the toolbar, each
// from the edit to the window repainted (the plan, the property and information panels); beside
// it one sort of the nodes' values in the same process. Goal: the edit and the undo no more than
// twice the sort.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Condivisi.h"
#include "Dipinto.h"
#include "SolettaGrande.h"
#include "app/BarreComandi.h"
#include "app/PannelloDiffusa.h"
#include "app/RidisegnaVideo.h"
#include "base/Piattaforma.h"
#include "design/BarreZone.h"
#include "design/Residui.h"
#include "drawing/Ridisegna.h"
#include "drawing/Zoom.h"
#include "model/Estensioni.h"
#include "model/Statistiche.h"
#include "model/Vista.h"
#include "ui/FrmMain.h"

using namespace vilmor;

namespace {

// Everything the window has to show after an event: the queued update of its controls and
// panels, then its repaint.
void Mostra() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The settings' folder, removed when the process ends.
struct CartellaImpostazioni {
    std::string Percorso = (std::filesystem::temp_directory_path() / "vilmor-bench-XXXXXX").string();
    CartellaImpostazioni() {
        if (::mkdtemp(Percorso.data())) ::setenv("XDG_CONFIG_HOME", Percorso.c_str(), 1);
        else Percorso.clear();
    }
    ~CartellaImpostazioni() {
        std::error_code ec;
        if (!Percorso.empty()) std::filesystem::remove_all(Percorso, ec);
    }
};

// The window with the slab open, as a load leaves it, settings in a folder of their own. Made
// once and never destroyed: the window must not outlive the application.
struct Finestra {
    bench::MessaggiMuti muti;
    std::unique_ptr<FrmMain> f;
    QAction* annulla = nullptr;
    Finestra() {
        static CartellaImpostazioni impostazioni;
        f = std::make_unique<FrmMain>(std::string(), nullptr, ServiziFinestra{&muti, nullptr});
        f->show();
        Mostra();
        M = bench::Soletta300Zone(20);
        CalcAreeDiffuse(M);
        CalcStatNodi(M);
        DetraiArmatureNodi(-1, M);
        PanelDiff();
        SettaLimiti();
        Vista.VistaScelta = 0;
        Vista.CodiceVista = 0;
        Vista.PiantaCorrente = 0;
        Vista.EstensioneCorrente = Vista.EstensionePianta;
        ZoomEstensione(Piatt.Ctrl_Vid);
        CalcolaArmature();
        RidisegnaVideo(M);
        f->AggiornaComandi();
        Mostra();
        const QList<QAction*> azioni = f->Azioni(IdDaOffset(105));
        annulla = azioni.value(0);
    }
};
Finestra& F() {
    static Finestra* f = new Finestra;
    return *f;
}

}  // namespace

// A new spacing typed in the panel, then the undo button: each to the window repainted.
static void FinestraModificaEAnnulla(benchmark::State& s) {
    Finestra& w = F();
    if (!w.annulla) {
        s.SkipWithError("comando Annulla assente");
        return;
    }
    auto modificaEAnnulla = [&] {
        w.f->Pannello()->DopoModifica(IdPassoDiffSup1, "11");
        Mostra();
        w.annulla->trigger();
        Mostra();
    };
    if (!bench::Dipinge(s, *w.f->PianoVideo(), modificaEAnnulla)) return;
    for (auto _ : s) modificaEAnnulla();
    s.counters["passo"] = M.Diffusa.PassoDiffSup1;
}
BENCHMARK(FinestraModificaEAnnulla)->Unit(benchmark::kMillisecond);

// The floor: one sort of the 100,000 nodes' requirements of one layer.
static void BM_OrdinaNodi100000(benchmark::State& s) {
    F();
    bench::OrdinaRichieste(s, M);
}
BENCHMARK(BM_OrdinaNodi100000)->Unit(benchmark::kMillisecond);
