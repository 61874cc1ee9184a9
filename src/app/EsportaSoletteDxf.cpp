#include "app/EsportaSoletteDxf.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include "app/CaricaSoletta.h"
#include "app/ComandiFile.h"
#include "base/FileTesto.h"
#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/Ridisegna.h"
#include "dxf/FileDxf12.h"
#include "dxf/FileDxf2000.h"
#include "dxf/NomiLayerDxf.h"
#include "model/Estensioni.h"
#include "model/ModuloDir.h"
#include "model/definizioni.h"

namespace vilmor {

namespace {

// Thrown out of the pass when no slab loaded: the target is left as it was.
struct NessunaSoletta {};

// The shared view and the slab's place in the frame of the DXF output come back however the
// pass ends.
class StatoRipristinato {
public:
    explicit StatoRipristinato(QuadroDisegno& quadro)
        : quadro_(quadro), vista_(Vista), offset_(quadro.OffsetX), offsetY_(quadro.OffsetY) {}
    ~StatoRipristinato() {
        Vista = vista_;
        quadro_.OffsetX = offset_;
        quadro_.OffsetY = offsetY_;
    }
    StatoRipristinato(const StatoRipristinato&) = delete;
    StatoRipristinato& operator=(const StatoRipristinato&) = delete;

private:
    QuadroDisegno& quadro_;
    StatoVista vista_;
    float offset_, offsetY_;
};

// The frame of the DXF output the pass draws into; one of its own where there is none.
QuadroDisegno& QuadroPassaggio(SinkDisegno* sink, QuadroDisegno& proprio) { return sink ? sink->Quadro : proprio; }

// The busy pointer for the life of the export.
class PuntatoreOccupato {
public:
    PuntatoreOccupato() {
        if (Piatt.Ctrl_Vid) Piatt.Ctrl_Vid->PuntatoreAttesa(true);
    }
    ~PuntatoreOccupato() {
        if (Piatt.Ctrl_Vid) Piatt.Ctrl_Vid->PuntatoreAttesa(false);
    }
    PuntatoreOccupato(const PuntatoreOccupato&) = delete;
    PuntatoreOccupato& operator=(const PuntatoreOccupato&) = delete;
};

}  // namespace

namespace {

// The sheet of one slab at the frame's offset, in a view state of the export's own made from
// `base`; the next sheet goes to its right. A sheet that would reach within 200 cm of what the
// sheets before it drew (`destra`, their right edge) moves right until it is that far. The
// sheet is measured first only where that matters: after another sheet, or when another may
// follow (`altre`).
void DisegnaTavola(Modello& m, SinkDisegno* sink, QuadroDisegno& quadro, const StatoVista& base,
                   std::optional<float>& destra, bool altre) {
    StatoVista v = base;
    SettaLimiti(m, v);
    v.PiantaCorrente = 5;
    Vista = v;
    const Ingombro b = destra || altre ? MisuraDisegnoDxf(m, quadro) : Ingombro{};
    if (destra && !b.Vuoto) quadro.OffsetX = std::max(quadro.OffsetX, *destra + 200 - b.XMin);
    Ridisegna(m, sink);
    const float o = quadro.OffsetX;
    if (!b.Vuoto) destra = destra ? std::max(*destra, o + b.XMax) : o + b.XMax;
    quadro.OffsetX += v.LarghezzaTavola + 200;
}

}  // namespace

int DisegnaSoletteDxf(const std::vector<std::string>& nomi, const std::string& cartella, SinkDisegno* sink,
                      Modello* aperto) {
    QuadroDisegno proprio;
    QuadroDisegno& quadro = QuadroPassaggio(sink, proprio);
    StatoRipristinato ripristino(quadro);
    const StatoVista base = Vista;
    quadro.OffsetX = 0;
    quadro.OffsetY = 0;
    int disegnate = 0;
    std::optional<float> destra;
    for (size_t i = 0; i < nomi.size(); ++i) {
        // One slab in memory at a time beside the open project.
        std::unique_ptr<Modello> caricato;
        Modello* m = SolettaElencata(cartella + "/" + nomi[i], aperto, caricato);
        if (!m) continue;
        DisegnaTavola(*m, sink, quadro, base, destra, i + 1 < nomi.size());
        ++disegnate;
    }
    return disegnate;
}

int DisegnaModelloDxf(Modello& m, SinkDisegno* sink) {
    if (m.Soletta.NumVertContorno <= 0) return 0;
    QuadroDisegno proprio;
    QuadroDisegno& quadro = QuadroPassaggio(sink, proprio);
    StatoRipristinato ripristino(quadro);
    const StatoVista base = Vista;
    quadro.OffsetX = 0;
    quadro.OffsetY = 0;
    std::optional<float> destra;
    DisegnaTavola(m, sink, quadro, base, destra, false);
    return 1;
}

namespace {

// Layer 24 and the layer names, before anything is asked; the frame's layer 24 follows its layer 2.
bool PreparaLayer(QuadroDisegno& quadro) {
    Strati.NomiLayer[24] = Strati.NomiLayer[2] + "_SUP";
    Strati.AciLayer[24] = Strati.AciLayer[2];
    Strati.VisLayerDxf[24] = Strati.VisLayerDxf[2];
    quadro.Layer[24] = quadro.Layer[2];
    if (const std::string rifiuto = ControllaNomiLayer(Strati, NumLayer, quadro.R12); !rifiuto.empty()) {
        Avviso(rifiuto);
        return false;
    }
    return true;
}

// The layers and the list.
bool Prepara(const std::vector<std::string>& nomi, QuadroDisegno& quadro) {
    if (!PreparaLayer(quadro)) return false;
    if (nomi.empty()) {
        Avviso("Non sono stati selezionati i file dati.\nGenerazione file DXF impossibile!");
        return false;
    }
    Elenco.NumFileDxf = static_cast<int>(nomi.size());
    Elenco.ElencoFileDxf = nomi;
    return true;
}

// The file written in the frame `quadro` from a drawing pass that returns how many sheets it drew.
bool Scrivi(const std::function<int(SinkDisegno*)>& pass, const std::string& percorso, const QuadroDisegno& quadro) {
    PuntatoreOccupato occupato;
    auto disegna = [&](SinkDisegno* sink) {
        if (pass(sink) == 0) throw NessunaSoletta{};
    };
    int errore = 0;
    bool scritto = false;
    try {
        scritto = quadro.R12 ? SalvaDxf12(percorso, quadro, disegna, false, &errore)
                             : SalvaDxf2000(percorso, quadro, disegna, false, &errore);
    } catch (const NessunaSoletta&) {
        Avviso("Nessuna delle solette elencate è stata caricata.\nGenerazione file DXF impossibile!");
        return false;
    }
    if (!scritto) Avviso(MessaggioErroreDxf(percorso, errore));
    return scritto;
}

bool Scrivi(const std::vector<std::string>& nomi, const std::string& cartella, const std::string& percorso,
            Modello* aperto, const QuadroDisegno& quadro) {
    return Scrivi([&](SinkDisegno* s) { return DisegnaSoletteDxf(nomi, cartella, s, aperto); }, percorso, quadro);
}

// The frame of the settings, in their form.
QuadroDisegno QuadroImpostazioni() { return QuadroDxf(EsportaDxf.FormatoR12 != 0); }

}  // namespace

bool EsportaSoletteDxf(const std::vector<std::string>& nomi, const std::string& cartella,
                       const std::string& percorso, Modello* aperto) {
    QuadroDisegno quadro = QuadroImpostazioni();
    return Prepara(nomi, quadro) && Scrivi(nomi, cartella, percorso, aperto, quadro);
}

bool EsportaModelloDxf(Modello& m, const std::string& percorso) {
    return EsportaModelloDxf(m, percorso, QuadroImpostazioni());
}

bool EsportaModelloDxf(Modello& m, const std::string& percorso, const QuadroDisegno& quadro) {
    QuadroDisegno q = quadro;
    if (!PreparaLayer(q)) return false;
    if (m.Soletta.NumVertContorno <= 0) {
        Avviso("Nessuna soletta caricata.\nGenerazione file DXF impossibile!");
        return false;
    }
    return Scrivi([&](SinkDisegno* s) { return DisegnaModelloDxf(m, s); }, percorso, q);
}

bool NewSalvaDXF(const std::vector<std::string>& nomi, const std::string& cartella) {
    QuadroDisegno quadro = QuadroImpostazioni();
    if (!Prepara(nomi, quadro) || !Piatt.Dialoghi) return false;
    RichiestaFile r;
    r.Cartella = cartella;
    r.Filtro = "File Disegno (*.DXF)|*.DXF";
    r.Estensione = "DXF";
    r.NomeIniziale = EsportaDxf.PercorsoDxf;
    const std::optional<std::string> scelta = Piatt.Dialoghi->Salva(r);
    if (!scelta || scelta->empty() || *scelta == "*.DXF") return false;
    // The dialog asks nothing itself before replacing a file.
    if (EsisteFile(*scelta) && !SostituireFile()) return false;
    EsportaDxf.PercorsoDxf = *scelta;
    return Scrivi(nomi, cartella, *scelta, &M, quadro);
}

std::string MessaggioErroreDxf(const std::string& percorso, int errore) {
    switch (errore) {
        case ErroreSolaLettura:
        case ErroreCollegamentoAltrui:
        case ErroreNonOrdinario:
        case ENOMEM:
            return MessaggioScrittura(percorso, errore);
        // Both name the target last, as every failed write does.
        case EBUSY:
        case ETXTBSY:
            return "Il file è attualmente aperto.\nOperazione annullata!\n" + percorso;
        case EACCES:
        case EPERM:
        case EROFS:
            return "Il programma sta cercando di operare su una cartella per la quale l'utente non "
                   "dispone di autorizzazione.\nOperazione annullata!\nContattare l'amministratore di rete.\n" +
                   percorso;
        default:
            return "Impossibile scrivere il file:\n" + percorso + "\nIl file esistente non è stato modificato.";
    }
}

}  // namespace vilmor
