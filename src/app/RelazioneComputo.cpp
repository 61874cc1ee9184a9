/*
 * Builds the quantities report for the project in memory or for a list of slab files, warns about
 * what could not be computed, saves the report as RTF through the platform's save dialog, and
 * opens the report window. Both document builders hold a StatoConservato for their whole run, so
 * whatever loading and reporting leave in ErroreOperazione is undone when they return.
 * SalvaComputo works the other way: its outcome is left in ErroreOperazione, through Fallito on
 * every failure.
 */
#include "app/RelazioneComputo.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/CaricaSoletta.h"
#include "app/ComandiFile.h"
#include "base/Piattaforma.h"
#include "design/BarreDiffuse.h"
#include "model/ModuloDir.h"
#include "model/definizioni.h"
#include "report/Computo.h"
#include "report/Mod_RTF.h"

namespace vilmor {

namespace {

// Puts ErroreOperazione back as it was when the report began.
class StatoConservato {
public:
    // The value is taken at construction and written back by the destructor on every return path.
    // Copying is deleted so that only one object restores it.
    StatoConservato() : stato_(ErroreOperazione) {}
    StatoConservato(const StatoConservato&) = delete;
    StatoConservato& operator=(const StatoConservato&) = delete;
    ~StatoConservato() { ErroreOperazione = stato_; }

private:
    int stato_;
};

// Joins folder and name with a single '/'. For example, "a" with "b.dxf" gives "a/b.dxf", "a/"
// with "b.dxf" gives "a/b.dxf", and an empty folder gives "b.dxf" alone.
std::string Percorso(const std::string& cartella, const std::string& nome) {
    if (cartella.empty()) return nome;
    return cartella.back() == '/' ? cartella + nome : cartella + "/" + nome;
}

// The single exit for SalvaComputo's failures: the same -1 is returned and left in
// ErroreOperazione.
int Fallito() {
    ErroreOperazione = -1;
    return -1;
}

}  // namespace

std::string DocumentoSoletteElencate(const std::string& cartella, const std::vector<std::string>& elenco,
                                     Modello* aperto, std::vector<std::string>* nonComputate) {
    // Declared first so that it is destroyed last, after every load and report step of the loop
    // has run.
    StatoConservato stato;
    StatoRelazione r;
    IniziaRelazione(r);
    // The list is emptied only when one is given, so it holds only this run's entries.
    if (nonComputate) nonComputate->clear();
    int riportate = 0;
    for (const std::string& nome : elenco) {
        // Each other slab in a model of its own: the project in memory stays as it is.
        std::unique_ptr<Modello> caricato;
        // `caricato` keeps any model loaded for this name alive until the end of the iteration,
        // while m may instead be `aperto`. A null m skips the name without counting it.
        Modello* m = SolettaElencata(Percorso(cartella, nome), aperto, caricato);
        if (!m) continue;
        CopuRTF(r, *m);
        r.TestoRtf += "\\par ";
        if (nonComputate) {
            // The prefix goes in only with two or more names. For slab number 3 each entry reads
            // "Soletta n. 3 - " followed by the item.
            const std::string soletta =
                elenco.size() >= 2 ? "Soletta n. " + std::to_string(m->Progetto.NumeroSoletta) + " - " : "";
            for (const std::string& v : DescriviSaltati(m->ElementiSaltati)) nonComputate->push_back(soletta + v);
        }
        ++riportate;
    }
    // The summary depends on how many names were listed, not on how many loaded. With two names
    // and neither loading, it still appears, with a count of 0.
    if (elenco.size() >= 2) RiepilogoRelazione(r, riportate);
    return r.TestoRtf + FineRTF();
}

std::string DocumentoFinestraComputo(const std::string& cartella, std::vector<std::string>* nonComputate) {
    StatoConservato stato;
    // Single-project mode. The skipped items are read only after the document has been built.
    if (Elenco.ComputoMultiplo == 0) {
        std::string documento = DocumentoComputo(M);
        if (nonComputate) *nonComputate = DescriviSaltati(M.ElementiSaltati);
        return documento;
    }
    // The count is clamped to the list's size: a count of 5 with 3 names gives 3, and a negative
    // count gives 0.
    const size_t n = static_cast<size_t>(std::clamp(Elenco.NumFileDxf, 0, static_cast<int>(Elenco.ElencoFileDxf.size())));
    const std::vector<std::string> elenco(Elenco.ElencoFileDxf.begin(), Elenco.ElencoFileDxf.begin() + static_cast<long>(n));
    // Passing &M as `aperto` makes the open project's slab report from memory instead of being
    // loaded again.
    return DocumentoSoletteElencate(cartella, elenco, &M, nonComputate);
}

void AvvisaNonComputate(const std::vector<std::string>& voci) {
    if (voci.empty()) return;
    std::string testo = "Armature non computate (pesano 0 kg nel computo):";
    for (const std::string& v : voci) testo += "\n- " + v;
    MostraMessaggio(testo, IconaMsg::Esclamazione, PulsantiMsg::Ok, "Attenzione!");
}

int SalvaComputo(std::string_view documento) {
    // Reset at the start so that a nonzero value after EsisteFile can come only from that test.
    ErroreOperazione = 0;
    std::string& proposto = Elenco.PercorsoComputo;
    // `proposto` is a reference, so the default name is also written back into
    // Elenco.PercorsoComputo.
    if (proposto.empty()) proposto = "ComputoSoletta.rtf";
    RichiestaFile r;
    r.Titolo = "Salva computo";
    r.Filtro = "File (*.rtf)|*.rtf";
    r.Estensione = "rtf";
    // The proposal is split at its last '/'. "/x.rtf" gives folder "/" and name "x.rtf",
    // "a/b/x.rtf" gives "a/b" and "x.rtf", and a name with no slash is proposed in the project's
    // working folder.
    const size_t barra = proposto.find_last_of('/');
    if (barra != std::string::npos) {
        r.Cartella = barra == 0 ? "/" : proposto.substr(0, barra);
        r.NomeIniziale = proposto.substr(barra + 1);
    } else {
        r.Cartella = M.Progetto.CartellaLavoro;
        r.NomeIniziale = proposto;
    }
    if (!Piatt.Dialoghi) return Fallito();
    const std::optional<std::string> scelta = Piatt.Dialoghi->Salva(r);
    // Cancelling (no value) and an empty name both give -1.
    if (!scelta || scelta->empty()) return Fallito();
    const std::string& file = *scelta;

    // The dialog asks nothing itself before replacing a file.
    const bool esiste = EsisteFile(file);
    if (ErroreOperazione != 0) return Fallito();  // the file test has reported it
    // An existing file is kept when SostituireFile declines, and this gives -1 just like a
    // failure.
    if (esiste && !SostituireFile()) return Fallito();
    if (!SalvaRTF(file, documento)) return Fallito();
    return 0;
}

int ComandoComputo() {
    // A slab with no outline vertices counts as not open; nothing is changed.
    if (M.Soletta.NumVertContorno <= 0) return -1;
    // Set before the window shows, so that an earlier multi-file choice does not carry over into
    // this report.
    Elenco.ComputoMultiplo = 0;
    if (Piatt.Finestra) Piatt.Finestra->MostraComputo();
    return 0;
}

}  // namespace vilmor
