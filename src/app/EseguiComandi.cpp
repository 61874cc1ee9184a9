/*
 * Turns command ids into actions. SottoGruppoMenuFile handles the file menu. ComandiRipetibili
 * enters the operation mode of a command that picks in the view and records it as UltimoComando.
 * ComandoDirettocarries out immediate commands. When the view changes under a running command,
 * ComandoNellaVista maps the mode back to its command through ComandoDelModo and starts it again,
 * or falls back to idle. AzzeraStatoInterazione clears picks, selections and the outline editor
 * after the model is replaced by an open, a recent file or an undo step.
 */
#include "app/EseguiComandi.h"

#include <string>

#include "app/BarreComandi.h"
#include "app/ComandiFile.h"
#include "app/ComandiQuote.h"
#include "app/InfoArmature.h"
#include "app/MouseVideo.h"
#include "app/PannelloDiffusa.h"
#include "app/RelazioneComputo.h"
#include "app/RidisegnaVideo.h"
#include "app/SceltaVista.h"
#include "app/Undo.h"
#include "base/Piattaforma.h"
#include "design/BarreDiffuse.h"
#include "design/BarreZone.h"
#include "design/Residui.h"
#include "drawing/Ridisegna.h"
#include "drawing/Zoom.h"
#include "model/Estensioni.h"
#include "model/FileRecenti.h"
#include "model/Statistiche.h"
#include "model/Titolo.h"
#include "model/definizioni.h"

namespace vilmor {

namespace {

// Texts shown on the window's prompt line by Prompt.
constexpr char PromptZona[] =
    "Premi il pulsante sinistro del mouse per inserire il primo vertice e rilascialo per completare la "
    "selezione della zona da armare.";
constexpr char PromptPilastri[] =
    "Individua le zone dei pilastri dove inserire una nuova armatura aggiuntiva con un rettangolo di "
    "selezione che li comprende.";
constexpr char PromptPali[] =
    "Individua le zone dei pali dove inserire una nuova armatura aggiuntiva con un rettangolo di "
    "selezione che li comprende.";
constexpr char PromptCopia[] = "Seleziona l'armatura da copiare";
constexpr char PromptSposta[] = "Seleziona e trascina nella nuova posizione l'armatura da spostare";

// A slab counts as loaded once its outline has at least one vertex.
bool SolettaCaricata() { return M.Soletta.NumVertContorno > 0; }

void Prompt(const std::string& testo) {
    if (Piatt.Finestra) Piatt.Finestra->ImpostaPrompt(testo);
}

// An open cancelled or failed keeps the project, and with it the plan as the user left it.
void Apri() {
    if (ApriFile("QVR") != 0) return;
    AzzeraStatoInterazione();
    ZoomTutto(Piatt.Ctrl_Vid);
    CalcolaArmature();
    LatoEDirezione();
}

// The same reset as Apri, without the full zoom or the bar recalculation.
void Recente(int k) {
    if (ApriRecente(k) != 0) return;
    AzzeraStatoInterazione();
    LatoEDirezione();
}

// The import adds zones and takes the file's bend flag: one undo step, then the bar totals and
// the plan follow whatever it changed.
void Importa() {
    // The snapshot comes first so the import becomes one undo step.
    FotoModello stato = FotografaModello();
    if (ComandoImporta() != 0) return;
    // When RegistraModifica reports no step, nothing is recalculated or redrawn.
    if (!RegistraModifica(stato)) return;
    CalcolaArmature();
    RidisegnaVideo(M);
}

void GeneraDxf() {
    if (Piatt.Finestra) Piatt.Finestra->MostraEsportazioneDxf();
    AggiornaDopoEsportazione();
}

// Undo and redo replace the model only when the history moves (a drag going on becomes a step
// first, then that step is undone: the snapshot number comes back where it was).
void Storia(void (*passo)()) {
    // The version number shows whether the step changed the model; if it did, picks made on the
    // old model are dropped.
    const unsigned prima = Undo.Versione;
    passo();
    if (Undo.Versione != prima) AzzeraStatoInterazione();
}

// Which extras a mode turns off is up to each caller: the zone commands turn off node info, and
// the delete and move commands clear the highlight.
void EntraModo(int modo, bool spegniInfo, bool azzeraEvidenziato) {
    Vista.ModoComando = modo;
    if (spegniInfo) Vista.ModoInfo = 0;
    if (azzeraEvidenziato) Vista.ElementoEvidenziato = -1;
}

// A zone command's own kind and direction, those of the view it starts in (and again when the
// view changes under it): no redraw alters them. The view's active face stays the view's.
void NuovaZona(int tipo, int direzione) {
    // A clean record: nothing of the zone edited before (a curb's legs and side, a stud count)
    // goes into the new one or its file line.
    Edit.ZonaCorrente = Zona{};
    // The kind and direction are kept apart from the record, so later edits to the record leave
    // the command's own values intact.
    Edit.TipoNuovaZona = tipo;
    Edit.DirezioneNuovaZona = direzione;
    Edit.ZonaCorrente.Tipo = tipo;
    Edit.ZonaCorrente.Direzione = direzione;
}

// The command whose operation mode `modo` is (a zone reshaped: the zone command that led there,
// when there is one); 0 for none.
int32_t ComandoDelModo(int modo) {
    const IdentificatoriComandi& c = Comandi;
    switch (modo) {
        case Modo::NuovaIntegrativa: case Modo::RettIntegrativa: return c.IdInsIntegrativa;
        case Modo::NuovaTaglio: case Modo::RettTaglio: return c.IdArmTaglio;
        case Modo::Cordoli: return c.IdCordoli;
        case Modo::ZonePilastri: case Modo::ZonePilastri2: return c.IdArmPilastri;
        case Modo::ZonePali: case Modo::ZonePali2: return c.IdArmPali;
        case Modo::SpostaRif: case Modo::SpostaRifLibero: case Modo::SpostaRifDir: return c.IdRiferimento;
        case Modo::NuovaSez1: return c.IdSezione1;
        case Modo::NuovaSez2: return c.IdSezione2;
        // Placing a section returns whichever section command matches the current section
        // direction.
        case Modo::PosaSez: return Vista.DirezioneSezione == 0 ? c.IdSezione1 : c.IdSezione2;
        case Modo::EliminaSez: return c.IdCancellaSez;
        case Modo::SpostaSez: case Modo::PosaSezSpostata: return c.IdSpostaSez;
        case Modo::EliminaZona: return c.IdCancellaArm;
        case Modo::CopiaZona: return c.IdCopia;
        case Modo::SpostaZona: return c.IdSposta;
        case Modo::CopiaZonaFaccia: return c.IdCopiaLato;
        case Modo::QuotaCatena: case Modo::QuotaCatenaPunto: return c.IdQuotaContinua;
        case Modo::EliminaQuota: return c.IdCancellaQuota;
        case Modo::SpostaQuota: case Modo::PosaQuotaSpostata: return c.IdSpostaQuota;
        case Modo::VisibilitaQuota: return c.IdVisQuota;
        // The edit modes map back only when the last command was one of these five; after, for
        // example, IdCordoli they give 0.
        case Modo::EditZona: case Modo::AngoloZona: case Modo::CentroZona: {
            const int32_t u = Vista.UltimoComando;
            for (int32_t id : {c.IdInsIntegrativa, c.IdArmTaglio, c.IdCopia, c.IdSposta, c.IdCopiaLato})
                if (u == id) return u;
            return 0;
        }
        default: break;
    }
    // Each dimension kind covers three consecutive modes, its base and the next two.
    if (modo >= Modo::QuotaOrizz && modo <= Modo::QuotaOrizz + 2) return c.IdQuotaOrizz;
    if (modo >= Modo::QuotaVert && modo <= Modo::QuotaVert + 2) return c.IdQuotaVert;
    if (modo >= Modo::QuotaAllineata && modo <= Modo::QuotaAllineata + 2) return c.IdQuotaAllin;
    return 0;
}

void ZonaPilastri(int modo, const char* prompt) {
    EntraModo(modo, true, false);
    // X0 = −1 marks no drag rectangle.
    Vista.RettTrascina = RettangoloTrascina{-1, 0, 0, 0};
    Vista.RettFocus = RECT{};
    Prompt(prompt);
}

}  // namespace

// Returns true when the id belonged to this group; false lets the caller try others.
bool SottoGruppoMenuFile(int32_t Id) {
    const IdentificatoriComandi& c = Comandi;
    if (Id == c.IdComputo) {
        ComandoComputo();
        return true;
    }
    if (Id == IdGeneraDxf) {
        GeneraDxf();
        return true;
    }
    if (Id == c.IdApri) {
        Apri();
        return true;
    }
    if (Id == c.IdSalva) {
        Salva();
        return true;
    }
    if (Id == c.IdImportaArmature) {
        Importa();
        return true;
    }
    // The recent-file ids form one contiguous block, so the offset is the list index.
    if (Id >= IdRecente0 && Id < IdRecente0 + MaxRecenti) {
        Recente(Id - IdRecente0);
        return true;
    }
    if (Id == c.IdEsci) {
        // The exit sequence runs as the window closes, whichever way it is closed.
        if (Piatt.Finestra) Piatt.Finestra->Chiudi();
        return true;
    }
    if (Id == IdInformazioni) {
        if (Piatt.Finestra) Piatt.Finestra->MostraInformazioni();
        return true;
    }
    return false;
}

// Returns true when the id entered its mode. Id 0 and unknown ids clear UltimoComando and return
// false.
bool ComandiRipetibili(int32_t Id) {
    const IdentificatoriComandi& c = Comandi;
    StatoVista& v = Vista;
    if (Id == 0) {
        v.UltimoComando = 0;
        return false;
    }
    v.UltimoComando = Id;
    if (Id == c.IdInsIntegrativa) {
        EntraModo(32, true, false);
        // The face and direction of the view now are the command's until it ends.
        NuovaZona(v.TipoZonaAttivo, v.DirezioneAttiva);
        // A new integrative zone takes the zones' default diameter.
        Edit.ZonaCorrente.Diametro = M.Zone.DiamIntegrativa;
        Prompt(PromptZona);
        return true;
    } else if (Id == c.IdArmPilastri) {
        ZonaPilastri(490, PromptPilastri);
        return true;
    } else if (Id == c.IdArmPali) {
        ZonaPilastri(492, PromptPali);
        return true;
    } else if (Id == c.IdCordoli) {
        EntraModo(42, true, false);
        // Curbs are zone type 2, always in direction 0.
        NuovaZona(2, 0);
        return true;
    } else if (Id == c.IdArmTaglio) {
        EntraModo(52, true, false);
        // Shear zones are type 3 and take the stud diameter from the settings.
        NuovaZona(3, 0);
        Edit.ZonaCorrente.Diametro = Imp.DiamPioli;
        return true;
    } else if (Id == c.IdQuotaOrizz) {
        EntraModo(2000, false, false);
        return true;
    } else if (Id == c.IdQuotaVert) {
        EntraModo(3000, false, false);
        return true;
    } else if (Id == c.IdQuotaAllin) {
        EntraModo(4000, false, false);
        return true;
    } else if (Id == c.IdQuotaContinua) {
        // Still an accepted command: the right button shows the message again.
        if (M.SezQuote.UltimaQuota < 0) {
            Avviso("Non sono presenti quote a cui agganciarsi");
            return true;
        }
        EntraModo(5000, false, false);
        Quotatura.QuotaSelezionata = -1;
        return true;
    } else if (Id == c.IdCancellaQuota) {
        EntraModo(6000, false, true);
        return true;
    } else if (Id == c.IdSpostaQuota) {
        EntraModo(7000, false, true);
        return true;
    } else if (Id == c.IdVisQuota) {
        EntraModo(7005, false, true);
        return true;
    } else if (Id == c.IdRiferimento) {
        EntraModo(300, false, true);
        return true;
    } else if (Id == c.IdTrascina) {
        AvviaPan();
        return true;
    } else if (Id == c.IdPerimetro) {
        if (Piatt.Finestra) Piatt.Finestra->MostraFrmPolig();
        return true;
    } else if (Id == c.IdSezione1) {
        EntraModo(400, false, false);
        return true;
    } else if (Id == c.IdSezione2) {
        EntraModo(403, false, false);
        return true;
    } else if (Id == c.IdCancellaSez) {
        EntraModo(408, false, true);
        return true;
    } else if (Id == c.IdSpostaSez) {
        EntraModo(410, false, true);
        return true;
    } else if (Id == c.IdCopia) {
        EntraModo(430, true, true);
        Prompt(PromptCopia);
        return true;
    } else if (Id == c.IdCopiaLato) {
        EntraModo(450, true, true);
        Prompt(PromptCopia);
        return true;
    } else if (Id == c.IdSposta) {
        EntraModo(440, true, true);
        Prompt(PromptSposta);
        return true;
    } else if (Id == c.IdCancellaArm) {
        EntraModo(420, true, true);
        return true;
    }
    v.UltimoComando = 0;
    return false;
}

// Ids with no branch here, and 0, do nothing.
void ComandoDiretto(int32_t Id) {
    const IdentificatoriComandi& c = Comandi;
    if (Id == 0) return;
    if (Id == c.IdAnnulla) {
        Storia(AnnullaOperazione);
    } else if (Id == c.IdRipeti) {
        Storia(RipristinaOperazione);
    } else if (Id == c.IdZoom) {
        Vista.ModoInfo = 0;
        AvviaZoomFinestra();
    } else if (Id == c.IdAllontana) {
        ZoomRiduci(Piatt.Ctrl_Vid);
        RidisegnaVideo(M);
    } else if (Id == c.IdAvvicina) {
        ZoomIngrandisci(Piatt.Ctrl_Vid);
        RidisegnaVideo(M);
    } else if (Id == c.IdVistaPrecedente) {
        ZoomPrecedente(Piatt.Ctrl_Vid);
        RidisegnaVideo(M);
    } else if (Id == c.IdVistaTotale) {
        ZoomTutto(Piatt.Ctrl_Vid);
        RidisegnaVideo(M);
    } else if (Id == c.IdQuotaAuto) {
        ComandoQuotaturaAutomatica();
    } else if (Id == c.IdInfoNodi) {
        ComandoInfoNodi();
    } else if (Id == c.IdImpostazioni) {
        if (Piatt.Finestra) Piatt.Finestra->MostraForm2();
        RidisegnaVideo(M);
    } else if (Id == c.IdOttimizzaDiffusa) {
        if (Piatt.Finestra) Piatt.Finestra->MostraFrmProg();
        // The panel, totals and plan are refreshed after the design dialog closes.
        PanelDiff();
        CalcolaArmature();
        RidisegnaVideo(M);
        // The designed mesh may hold layers whose bars cannot be made of pieces.
        AvvisaNonComputate(DescriviSaltati(M.ElementiSaltati));
    } else if (Id == c.IdVisDiffusa) {
        ScegliVista(0);
    } else if (Id == c.IdVisIntegrativa) {
        ScegliVista(1);
    } else if (Id == c.IdVisTavola) {
        ScegliVista(2);
    } else if (Id == c.IdDisponiIntegrative) {
        ScegliVista(3);
    } else if (Id == c.IdMappaCalcolo) {
        ScegliVista(4);
    } else if (Id == c.IdEccedenza) {
        ScegliVista(5);
    }
}

void ComandoNellaVista() {
    StatoVista& v = Vista;
    const int modo = v.ModoComando;
    // Idle, window zoom and pan have no picks to restart.
    if (modo == Modo::Idle || modo == Modo::ZoomFinestra || modo == Modo::Pan) return;
    // Points picked on the old view are pixels of a picture that has gone.
    v.RettTrascina = RettangoloTrascina{-1, 0, 0, 0};
    v.RettFocus = RECT{};
    v.MostraManiglie = 0;
    // A zoom waiting for its second corner goes back to waiting for the first.
    if (modo == Modo::ZoomSecondoAngolo) {
        v.ModoComando = Modo::ZoomFinestra;
        return;
    }
    const int32_t id = ComandoDelModo(modo);
    // ComandiRipetibili may turn node info off through EntraModo; the earlier value is put back
    // when the command restarts.
    const int info = v.ModoInfo;
    // A command no longer available in the new view ends in idle, with an empty prompt.
    if (id != 0 && ComandoDisponibile(id) && ComandiRipetibili(id)) {
        v.ModoInfo = info;
        return;
    }
    v.ModoComando = Modo::Idle;
    Prompt("");
}

void AzzeraStatoInterazione() {
    // The outline editor's points belong to the outline it opened on.
    if (Piatt.Finestra) Piatt.Finestra->ChiudiFrmPolig();
    StatoVista& v = Vista;
    v.ModoComando = 0;
    v.ModoPrecedente = 0;
    v.NodoSelezionato = -1;
    v.ElementoEvidenziato = -1;
    Quotatura.QuotaSelezionata = -1;
    v.MostraManiglie = 0;
    // Same −1 mark as RettangoloTrascina{-1, …}.
    v.RettTrascina.X0 = -1;
    v.RettFocus = RECT{};
    PulisciTransitorio();
    Prompt("");
}

void AggiornaDopoEsportazione() {
    // Without a slab nothing is refreshed.
    if (!SolettaCaricata()) return;
    AggiornaTitolo();
    CalcAreeDiffuse(M);
    // Node statistics, the node deductions and the recent list are updated only when the analysis
    // has nodes.
    if (M.Analisi.NumNodi > 0) {
        CalcStatNodi(M);
        DetraiArmatureNodi(-1, M);
        AggiornaRecenti(M.Progetto.PercorsoSoletta);
    }
    PanelDiff();
    SettaLimiti();
    if (Piatt.Ctrl_Vid) Piatt.Ctrl_Vid->PuntatoreAttesa(false);
    ZoomEstensione(Piatt.Ctrl_Vid);
    CalcolaArmature();
    LatoEDirezione();
}

void AggiornaPannelli() {
    // The panels are rebuilt once per model version; calls with no history change return at once.
    if (Undo.VersionePannelli == Undo.Versione) return;
    Undo.VersionePannelli = Undo.Versione;
    // No slab, no mesh to show: the panel stays empty as at the start.
    if (SolettaCaricata()) PanelDiff();
    else if (Piatt.PropertyGrid1) Piatt.PropertyGrid1->Pulisci();
    const StatoVista& v = Vista;
    // With node info off the reinforcement summary is shown; otherwise the selected node, if its
    // index is valid.
    if (v.ModoInfo == 0) InfoArm();
    else if (v.NodoSelezionato >= 0 && v.NodoSelezionato < M.Analisi.NumNodi) InfoNodo(v.NodoSelezionato);
}

void ComandoInfoNodi() {
    StatoVista& v = Vista;
    // ModoInfo toggles between 0 and −1.
    v.ModoInfo = v.ModoInfo ? 0 : -1;
    if (v.ModoInfo != 0) {
        MostraInfo(TestoFormattato().Corsa({0, 20, false}, "Clicca sui nodi per ottenere le informazioni di progetto"));
        v.ElementoEvidenziato = -1;
    } else {
        InfoArm();
    }
    // The frame is shown for map types below 5 or above 9.
    if ((v.TipoMappa < 5 || v.TipoMappa > 9) && Piatt.Finestra) Piatt.Finestra->MostraFrame1(true);
}

}  // namespace vilmor
