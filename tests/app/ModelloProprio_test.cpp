// Every computation of the bar layout and of the section measuring that is handed a model works
// on that model alone: run on a second slab while the open project holds another one, it leaves
// the open project and the zone being edited as they were and gives the second slab's own
// results, the same it gives when that slab is the open project.
#include <gtest/gtest.h>

#include <filesystem>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/CaricaSoletta.h"
#include "design/BarreDiffuse.h"
#include "design/BarreZone.h"
#include "design/FerriSezione.h"
#include "design/SoletteBarre.h"
#include "drawing/DisFerriSezione.h"
#include "drawing/DisegnoZone.h"
#include "support/Registrazioni.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";
const std::string Dati = VILMOR_DATI_PROVA;

// Appends a zone with the outline exactly as given. It bumps UltimaZona, then resizes Zone to z+1
// so that index z exists, and sets UltVertice to the last vertex index. For example, with
// UltimaZona at 3 the new zone is 4, Zone ends with 5 entries, and a four-point outline gives
// UltVertice 3. It returns the new index.
int AggiungiGrezza(Modello& m, const Zona& zona, const Anello& contorno) {
    int z = ++m.Zone.UltimaZona;
    m.Zone.Zone.resize(static_cast<size_t>(z) + 1);
    m.Zone.Zone[z] = zona;
    m.Zone.Zone[z].UltVertice = static_cast<int>(contorno.size()) - 1;
    m.Zone.VerticiZone[z] = contorno;
    return z;
}

// Two models count as equal when these printouts match; Saltati is switched on so the printout
// also carries that part of the model.
std::string Dump(const Modello& m) {
    dump::OpzioniStampa o;
    o.Saltati = true;
    return dump::StampaModello(m, o);
}

// What the zone being edited holds; none of the computations may touch it.
std::string ImprontaEdit() {
    // The three point lists are written in a fixed order, then Passo and ZonaSelezionata. Any
    // point or value that a computation adds, drops or moves changes the string.
    std::string s;
    for (const auto* v : {&Edit.PoligonoLavoro, &Edit.ContornoZonaCorr, &Edit.PerimetroRidotto})
        for (const Punto& p : *v) s += dump::Num(p.X) + "," + dump::Num(p.Y) + ";";
    return s + dump::Num(Edit.ZonaCorrente.Passo) + "/" + dump::Num(Edit.ZonaSelezionata);
}

// The totals the layout stores in the model.
std::string Totali(const Modello& m) {
    // The eight mesh lengths and weights, then "; length arms" for each zone from 0 to UltimaZona,
    // then the count of ElementiSaltati. With two zones the string reads "mesh; L0 N0; L1 N1; k".
    const MagliaDiffusa& d = m.Diffusa;
    std::string r = dump::Lista(std::array<float, 8>{d.LungDiffSup1, d.LungDiffSup2, d.LungDiffInf1, d.LungDiffInf2,
                                                     d.PesoDiffSup1, d.PesoDiffSup2, d.PesoDiffInf1, d.PesoDiffInf2});
    for (int z = 0; z <= m.Zone.UltimaZona; ++z)
        r += "; " + dump::Num(m.Zone.Zone[z].LungTotale) + " " + dump::Num(m.Zone.Zone[z].NumBracci);
    return r + "; " + std::to_string(m.ElementiSaltati.size());
}

// Each recorded entity becomes its type and text followed by its numbers, ended by ";", so both
// the order and the values of the drawing count.
std::string Disegnato(const SinkRegistrato& s) {
    std::string r;
    for (const auto& e : s.Entita_) {
        r += e.Tipo + e.Testo;
        for (double v : e.Num) r += " " + dump::Num(v);
        r += ";";
    }
    return r;
}

// The curb's representative bar: which model it was handed.
const Modello* ModelloFerroInt = nullptr;
// Stands in for Disegno.FerroIntCordolo (installed in SetUp). It keeps only the address of the
// model it was handed and ignores every other argument.
void RegistraFerroInt(const Modello& m, float, float, int, const std::string&, const std::string&, SinkDisegno*) {
    ModelloFerroInt = &m;
}

struct ModelloProprio : ::testing::Test {
    AmbienteBarre amb;
    PiattaformaProva p;
    CartellaTemp dir;
    Modello altro;

    // The open project is loaded and laid out first. The second slab is then built in its own
    // model, and the edit state is marked last.
    void SetUp() override {
        Piatt.PauseAttive = false;
        // The open project: the sample slab with its reinforcement file and bar layout.
        fs::create_directories(dir / "A");
        for (std::string f : {"SOL1.QVR", "ARCHIMPA.AI0"}) fs::copy_file(Campione + "/" + f, dir / ("A/" + f));
        fs::copy_file(Dati + "/dump/SOL1.QV0", dir / "A/SOL1.QV0");
        // Answers the question the load asks about a changed slab; it is taken off the queue
        // during CaricaSolettaProgetto.
        p.Msg.Risposte.push_back(RispostaMsg::Si);  // keep the reinforcement of a changed slab
        ASSERT_EQ(CaricaSolettaProgetto(dir / "A/SOL1.QVR"), 0);
        ASSERT_GE(M.Zone.UltimaZona, 0);
        // With no model argument this lays out the open project M, so its totals differ from the
        // zero totals of a fresh load.
        CalcolaArmature();

        // Another slab in its own model: another outline, thickness, cover and mesh, and zones
        // of every kind.
        fs::create_directories(dir / "B");
        for (std::string f : {"SOLDP.QVR", "SOLDP.DAT", "ARCHIMPA.AI0"})
            fs::copy_file(Dati + "/datiprogetto/" + f, dir / ("B/" + f));
        // Loads into altro, not into M. Thickness and cover are then offset from M's, so the two
        // slabs can never agree on them.
        ASSERT_EQ(CaricaSoletta(dir / "B/SOLDP.QVR", 0, altro, nullptr), 0);
        altro.Progetto.Spessore = M.Progetto.Spessore + 12;
        altro.Progetto.Copriferro = M.Progetto.Copriferro + 2;
        MagliaDiffusa& d = altro.Diffusa;
        d.DiamDiffSup1 = 14, d.DiamDiffSup2 = 16, d.DiamDiffInf1 = 18, d.DiamDiffInf2 = 20;
        d.PassoDiffSup1 = 15, d.PassoDiffSup2 = 17, d.PassoDiffInf1 = 22, d.PassoDiffInf2 = 30;
        // Four rectangles covering the four combinations of the two middle arguments, each with
        // its own last two values.
        AggiungiZona(altro, {{100, 450}, {700, 450}, {700, 300}, {100, 300}}, 0, 0, 16, 12);
        AggiungiZona(altro, {{200, 500}, {300, 500}, {300, 100}, {200, 100}}, 0, 1, 14, 10);
        AggiungiZona(altro, {{50, 250}, {950, 250}, {950, 150}, {50, 150}}, 1, 0, 20, 25);
        AggiungiZona(altro, {{600, 550}, {800, 550}, {800, 50}, {600, 50}}, 1, 1, 12, 15);
        // The curb and the stud zone go in through AggiungiGrezza, so their fields are exactly
        // those set here.
        Zona cordolo;
        cordolo.Tipo = 2;
        cordolo.Passo = 20;
        cordolo.NumBracci = 4;
        cordolo.XBarra1 = 10, cordolo.YBarra1 = 0, cordolo.XBarra2 = 10, cordolo.YBarra2 = 30;
        cordolo.PoligonoCordolo = -1, cordolo.LatoCordolo = 3, cordolo.Copriferro = 30;  // along the lower side
        AggiungiGrezza(altro, cordolo, {{0, 30}, {0, 0}, {500, 0}, {500, 30}});
        Zona pioli;
        pioli.Tipo = 3;
        pioli.Diametro = 12;
        pioli.Passo = 20;
        pioli.Passo2 = 25;
        pioli.XRif = 450, pioli.YRif = 350;
        AggiungiGrezza(altro, pioli, {{400, 400}, {520, 400}, {520, 300}, {400, 300}});
        // Cleared so that the check at the end only sees messages raised by the cases.
        p.Msg.Visti.clear();

        // Marker values that no computation would write; ImprontaEdit compares against them. The
        // curb's bar callback is also redirected here.
        Edit.PoligonoLavoro = {{1, 2}, {3, 4}};
        Edit.ContornoZonaCorr = {{5, 6}};
        Edit.ZonaCorrente.Passo = 7;
        Edit.ZonaSelezionata = 8;
        Disegno.FerroIntCordolo = RegistraFerroInt;
    }
};

}  // namespace

TEST_F(ModelloProprio, OgniCalcoloLavoraSulSuoModello) {
    struct Caso {
        const char* nome;
        // Runs on the model and tells what it computed, drew or measured.
        std::function<std::string(Modello&)> calcola;
    };
    // Each case runs one computation on the model it is given. It returns a string that differs
    // whenever the results, the drawing or the measurements differ.
    const Caso casi[] = {
        {"CalcolaArmature",
         [](Modello& m) {
             CalcolaArmature(m);
             return Totali(m);
         }},
        {"ComputaDiffusa, misura",
         [](Modello& m) {
             std::vector<ElementoSaltato> s;
             // Both faces are measured into the same list, and its size is appended to the totals.
             for (int lato : {0, 1}) ComputaDiffusa(m, lato, &s);
             return Totali(m) + " " + std::to_string(s.size());
         }},
        {"DisegnaDiffusa",
         [this](Modello& m) {
             // Cleared first so the string only holds what this call drew.
             p.SinkVideo.Entita_.clear();
             for (int lato : {0, 1}) DisegnaDiffusa(m, 10, 20, lato, &p.SinkVideo);
             return Disegnato(p.SinkVideo);
         }},
        {"CalcolaBarreDirezione",
         [](Modello& m) {
             std::string r;
             for (int dir : {0, 1}) {
                 LavoroStrato l = PreparaLavoro(m, dir);
                 EsitoStrato e = CalcolaBarreDirezione(m, l, dir, 20, 12);
                 r += dump::Num(l.LungTotFerri) + "/" + std::to_string(e.TrattiSaltati) + ";";
             }
             return r;
         }},
        {"LunghezzeFerriZone",
         [](Modello& m) {
             std::vector<ElementoSaltato> s;
             for (int lato : {0, 1}) LunghezzeFerriZone(m, lato, &s);
             return Totali(m) + " " + std::to_string(s.size());
         }},
        {"DisegnaFerriZone",
         [this](Modello& m) {
             p.SinkDxf.Entita_.clear();
             for (int lato : {0, 1}) DisegnaFerriZone(m, 0, 0, lato, 1, &p.SinkDxf);
             return Disegnato(p.SinkDxf);
         }},
        {"FerriZona",
         [](Modello& m) {
             std::string r;
             for (int z = 0; z <= m.Zone.UltimaZona; ++z) {
                 EsitoZona e = FerriZona(m, z, 1);
                 r += std::to_string(e.NumBarre) + " " + dump::Num(e.LungTotale) + " " + e.Etichetta1 + " " +
                      e.Etichetta2 + ";";
             }
             return r;
         }},
        {"DisFerriSez",
         [](Modello& m) {
             std::string r;
             for (int ganci : {0, 1})
                 for (float lung : {300.0f, 1500.0f})
                     r += std::to_string(DisFerriSez(m, 0, 0, 0, 0, lung, 12, 20, ganci, ganci, nullptr)) + ";";
             return r;
         }},
        {"ParametriFerriSezione",
         [](Modello& m) { return std::to_string(MisuraFerriSez(ParametriFerriSezione(m), 1, 1, 0, 800, 16, 1, 1)); }},
        {"DisegnaPioli",
         [](Modello& m) {
             DisegnaPioli(m, 0, 0, nullptr);
             return Totali(m);
         }},
        {"DisegnaCordoli",
         [this](Modello& m) {
             p.SinkVideo.Entita_.clear();
             ModelloFerroInt = nullptr;
             DisegnaCordoli(m, 0, 0, &p.SinkVideo);
             // Ends in "proprio" only when the curb bar was handed the same model object as
             // DisegnaCordoli.
             return Disegnato(p.SinkVideo) + (ModelloFerroInt == &m ? "proprio" : "altro");
         }},
        {"DisegnaFerriZona",
         [this](Modello& m) {
             // Counts the calls recorded on the video surface while every zone is drawn.
             p.Video.Chiamate.clear();
             for (int z = 0; z <= m.Zone.UltimaZona; ++z) DisegnaFerriZona(m, z, m.Zone.Zone[z].Direzione, m.Zone.Zone[z].Tipo, &p.SinkVideo);
             return std::to_string(p.Video.Chiamate.size());
         }},
    };

    // Taken once before any case runs; every case must leave M and the edit state exactly matching
    // these.
    const std::string progetto = Dump(M);
    const std::string edit = ImprontaEdit();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // What the second slab gives when it is itself the open project.
        const Modello aperto = M;
        M = altro;
        const std::string proprio = c.calcola(M);
        const std::string modelloProprio = Dump(M);
        M = aperto;
        // What the open project gives: the case must tell the two slabs apart.
        Modello copia = M;
        const std::string delProgetto = c.calcola(copia);
        ASSERT_EQ(Dump(M), progetto);

        // Now the second slab is run in its own model while M holds the open project. Both the
        // result and the model left behind must match what the slab gave as the open project.
        Modello m = altro;
        const std::string r = c.calcola(m);
        EXPECT_EQ(r, proprio);
        EXPECT_EQ(Dump(m), modelloProprio);
        // Without this, a case whose output ignores its model would pass trivially.
        EXPECT_NE(r, delProgetto) << "the case does not tell the two slabs apart";
        EXPECT_EQ(Dump(M), progetto) << "the open project is left as it was";
        EXPECT_EQ(ImprontaEdit(), edit) << "the zone being edited is left as it was";
    }
    // No case may raise a message.
    EXPECT_TRUE(p.Msg.Visti.empty());
}
