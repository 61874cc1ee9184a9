// The bench of the command tests: the sample slab copied into two folders of a temporary
// place ("A" and "B"), the settings folder there too, recorded windows and messages, and the
// process state put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/CaricaProgetto.h"
#include "app/QuotaturaAutomatica.h"
#include "app/RidisegnaVideo.h"
#include "app/Undo.h"
#include "app/ZonePilastri.h"
#include "design/ArchivioZone.h"
#include "design/ContornoZona.h"
#include "design/SelezioneZona.h"
#include "design/StrisciaCordolo.h"
#include "drawing/Ridisegna.h"
#include "drawing/Zoom.h"
#include "dxf/FileDxf2000.h"
#include "model/Estensioni.h"
#include "model/ModuloDir.h"
#include "model/Resource.h"
#include "model/definizioni.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "support/SolettaGenerata.h"

namespace vilmor::prova {

namespace fs = std::filesystem;

inline const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";

// A 1000 x 1000 slab with one node per requirement set and no upper requirement at all: a
// slab with one central mesh.
inline std::string SolettaMagliaUnica() {
    std::string s = "4\r\n5\r\n1\r\n0,0\r\n0\r\n0\r\n0\r\n3\r\n20\r\n12\r\n20\r\n12\r\n25\r\n12\r\n25\r\n12\r\n14\r\n0\r\n90\r\n";
    s += "3\r\n";
    for (int k = 0; k < 3; ++k) {
        char riga[200];
        std::snprintf(riga, sizeof riga, "%d,%d,%d\r\n0,0,1,1\r\n0,0\r\n0,0,0,0\r\n0\r\n", k + 1, 50 + 10 * k, 50);
        s += riga;
    }
    s += "0\r\n4\r\n0,0\r\n0,1000\r\n1000,1000\r\n1000,0\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n25\r\n\"X.DAT\"\r\n";
    return s;
}

// A face zone over nodes of the sample slab (box x0..x1, y0..y1).
inline void AggiungiZona(Modello& m, int tipo, float x0, float y0, float x1, float y1) {
    Zona z;
    z.Tipo = tipo;
    z.Angoli = {Punto{x0, y1}, Punto{x1, y1}, Punto{x1, y0}, Punto{x0, y0}};
    z.XMin = x0, z.YMin = y0, z.XMax = x1, z.YMax = y1;
    z.Diametro = 16, z.Passo = 15;
    z.XBarra1 = x0, z.YBarra1 = y0, z.XBarra2 = x1, z.YBarra2 = y0;
    z.XRif = x0, z.YRif = y0;
    z.XMin1 = x0, z.YMin1 = y0, z.XMax1 = x1, z.YMax1 = y1;
    z.XMin2 = x0, z.YMin2 = y0, z.XMax2 = x1, z.YMax2 = y1;
    z.PoligonoCordolo = -1;
    z.UltVertice = 3;
    ZoneArmatura& za = m.Zone;
    ++za.UltimaZona;
    za.Zone.resize(static_cast<size_t>(za.UltimaZona) + 1);
    za.Zone.back() = z;
    za.VerticiZone[static_cast<size_t>(za.UltimaZona)] = {z.Angoli.begin(), z.Angoli.end()};
    ZoneCambiate(za);
}

// A face or stud zone over the box x0..x1, y0..y1, made as the mouse and the dialog make it.
inline void NuovaZona(Modello& m, int tipo, int dir, float x0, float y0, float x1, float y1, int diam, float passo,
               float passo2 = 0) {
    EditZone e;
    Zona& z = e.ZonaCorrente;
    z.Tipo = tipo, z.Direzione = dir, z.Diametro = diam, z.Passo = passo, z.Passo2 = passo2;
    ImpostaSelezioneDir(m.Progetto, z, x0, y1, x1, y0);
    ASSERT_NE(ContornoZona(m, e), 0);
    e.ZonaSelezionata = m.Zone.UltimaZona + 1;
    e.MantieniRiferimento = -1;
    ASSERT_TRUE(MemorizzaZona(m, e));
}

// A curb along side `lato` of the slab outline, as its dialog stores it.
inline void NuovoCordolo(Modello& m, int lato) {
    EditZone e;
    Zona& z = e.ZonaCorrente;
    z.Tipo = 2, z.LatoCordolo = lato, z.PoligonoCordolo = -1;
    z.Diametro = 8, z.Diametro2 = 14, z.Passo = 20, z.Passo2 = 30, z.Copriferro = 6, z.NumBracci = 2;
    ASSERT_TRUE(CalcParalle(m, e));
    e.ZonaSelezionata = m.Zone.UltimaZona + 1;
    e.MantieniRiferimento = -1;
    ASSERT_TRUE(MemorizzaZona(m, e));
}

// Where two long texts first differ, "" when they are equal: gtest's own diff of two sheets
// would take minutes.
inline std::string PrimaDifferenza(const std::string& a, const std::string& b) {
    if (a == b) return {};
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t da = a.rfind('\n', i > 200 ? i - 200 : 0);
    return "at byte " + std::to_string(i) + ":\n" + a.substr(da == std::string::npos ? 0 : da, 400) + "\n---\n" +
           b.substr(da == std::string::npos ? 0 : da, 400);
}

// The folder `nome` in `t` with a generated flat slab: slab file, design data, the archive of
// the tests; the slab file's path.
inline std::string ScriviSolettaPiana(const CartellaTemp& t, const std::string& nome, const SolettaPiana& s) {
    const std::string cartella = t / nome;
    fs::create_directories(cartella);
    ScriviTutto(cartella + "/SOLP.QVR", FileSolettaPiana(s, "SOLP.DAT"));
    ScriviTutto(cartella + "/SOLP.DAT", FileDatiSolettaPiana(s));
    fs::copy_file(std::string(VILMOR_DATI_PROVA) + "/datiprogetto/ARCHIMPA.AI0", cartella + "/ARCHIMPA.AI0");
    return cartella + "/SOLP.QVR";
}

// The sheet of m as the DXF export writes it, read back from `file`.
inline std::string TavolaDxf(Modello& m, const std::string& file) {
    SettaLimiti(m, Vista);
    Vista.PiantaCorrente = 5;
    EXPECT_TRUE(SalvaDxf2000(file, [&](SinkDisegno* s) { Ridisegna(m, s); }));
    return LeggiTutto(file);
}

// The multiple-insertion dialog answered with six bars of 12 at 10 cm, 240 cm long, in both
// directions.
class MultiProva : public DialogoAggMulti {
public:
    void Mostra() override {
        AggMulti.ApplicaDirMulti = {true, true};
        AggMulti.DiamMulti1 = AggMulti.DiamMulti2 = 12;
        AggMulti.NumFerriMulti1 = AggMulti.NumFerriMulti2 = 6;
        AggMulti.PassoMulti1 = AggMulti.PassoMulti2 = 10;
        AggMulti.LungMulti1 = AggMulti.LungMulti2 = 240;
        Edit.LatoMulti = 0;
        ErroreOperazione = 0;
    }
};

struct EseguiProva : ::testing::Test {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp dir;
    AmbienteProva xdg{"XDG_CONFIG_HOME", dir / "config"};
    std::string a, b;
    void SetUp() override {
        M = Modello{};
        ImpostaCartelle();
        ImpostaDefault();
        SettaIdComandi(1);
        Recenti = ListaRecenti{};
        Undo = StatoUndo{};
        Piatt.PauseAttive = false;
        Disegno = ServiziDisegno{};
        Disegno.Ridisegna = [] { RidisegnaVideo(M); };
        Disegno.ZoomEstensione = [] { ZoomEstensione(Piatt.Ctrl_Vid); };
        Disegno.QuotaturaAutomatica = QuotaturaAutomatica;
        a = Copia("A");
        b = Copia("B");
    }
    void TearDown() override { PulisciUndo(); }
    // A new start: b opened, then a, so that the recent list holds a, then b.
    void ApriBPoiA() {
        M = Modello{};
        PulisciUndo();
        Recenti = ListaRecenti{};
        ASSERT_EQ(CaricaProgetto(b), 0);
        ASSERT_EQ(CaricaProgetto(a), 0);
    }
    std::string Copia(const std::string& sotto) {
        fs::create_directories(dir / sotto);
        fs::copy_file(Campione + "/SOL1.QVR", dir / (sotto + "/SOL1.QVR"));
        fs::copy_file(Campione + "/ARCHIMPA.AI0", dir / (sotto + "/ARCHIMPA.AI0"));
        return dir / (sotto + "/SOL1.QVR");
    }
    // Full redraws of the plan: each starts with persistent drawing switched on.
    int Ridisegni() const {
        int n = 0;
        for (const auto& c : p.Video.Chiamate)
            if (c.Op == "DisegnoPersistente" && !c.Num.empty() && c.Num[0] != 0) ++n;
        return n;
    }
    // A half-finished mouse operation on the open slab.
    void StatoSporco() {
        Vista.ModoComando = 200;
        Vista.ModoPrecedente = 32;
        Vista.NodoSelezionato = 5;
        Vista.ElementoEvidenziato = 3;
        Vista.MostraManiglie = 1;
        Vista.RettTrascina = RettangoloTrascina{10, 20, 30, 40};
        Vista.RettFocus = RECT{1, 2, 3, 4};
        Quotatura.QuotaSelezionata = 2;
        Vista.ModoInfo = -1;
        Vista.UltimoComando = Comandi.IdCopia;
        p.Finestra.Prompt = "Seleziona l'armatura da copiare";
    }
    // Undo and redo are direct commands: they clear the repeat, the file commands keep it.
    void AttesoPulito(bool ripetizione) const {
        EXPECT_EQ(Vista.ModoComando, 0);
        EXPECT_EQ(Vista.ModoPrecedente, 0);
        EXPECT_EQ(Vista.NodoSelezionato, -1);
        EXPECT_EQ(Vista.ElementoEvidenziato, -1);
        EXPECT_EQ(Vista.MostraManiglie, 0);
        EXPECT_EQ(Vista.RettTrascina.X0, -1);
        EXPECT_EQ(Vista.RettFocus.left + Vista.RettFocus.top + Vista.RettFocus.right + Vista.RettFocus.bottom, 0);
        EXPECT_EQ(Quotatura.QuotaSelezionata, -1);
        EXPECT_EQ(p.Finestra.Prompt, "");
        EXPECT_EQ(Vista.ModoInfo, -1) << "the information mode stays";
        EXPECT_EQ(Vista.UltimoComando, ripetizione ? Comandi.IdCopia : 0);
    }
    void AttesoSporco() const {
        EXPECT_EQ(Vista.ModoComando, 200);
        EXPECT_EQ(Vista.NodoSelezionato, 5);
        EXPECT_EQ(Vista.ElementoEvidenziato, 3);
        EXPECT_EQ(Vista.RettTrascina.X0, 10);
        EXPECT_EQ(p.Finestra.Prompt, "Seleziona l'armatura da copiare");
    }
};

}  // namespace vilmor::prova
