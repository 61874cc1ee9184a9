#include "app/ZonePilastri.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/AvvisiZone.h"
#include "app/PannelloAggMulti.h"
#include "app/Undo.h"
#include "base/Formati.h"
#include "design/Ancoraggio.h"
#include "design/ArchivioZone.h"
#include "design/ContornoZona.h"
#include "design/DirezioniZona.h"
#include "design/Residui.h"
#include "design/SelezioneZona.h"
#include "model/Vista.h"

namespace vilmor {

namespace {

// Elements closer than this in x and in y to one already taken share its zones.
constexpr float DistanzaMinima = 80;
// Half side of the yellow mark, pixels, and its palette colour.
constexpr int MezzoLatoMarca = 5;
constexpr int ColoreMarca = 14;

struct Posizione {
    float X, Y;
    int Numero;  // how the messages name the element: a column's number, a pile's place + 1
};

std::vector<Posizione> Raccogli(const GeometriaSoletta& g, float x1, float y1, float x2, float y2, int kind) {
    std::vector<Posizione> lista;
    auto prova = [&](float X, float Y, int numero) {
        if (!(x1 < X && X < x2 && y1 < Y && Y < y2)) return;
        for (const Posizione& p : lista)
            if (std::fabs(X - p.X) < DistanzaMinima && std::fabs(Y - p.Y) < DistanzaMinima) return;
        lista.push_back({X, Y, numero});
    };
    if (kind == 0) {
        const int n = std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()));
        for (int i = 0; i < n; ++i) {
            const Pilastro& c = g.Pilastri[i];
            prova(c.X, c.Y, c.Numero > 0 ? c.Numero : i + 1);
        }
    } else {
        const int n = std::min(g.NumPali, static_cast<int>(g.Pali.size()));
        for (int i = 0; i < n; ++i) prova(g.Pali[i].X, g.Pali[i].Y, i + 1);
    }
    return lista;
}

int Pixel(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(static_cast<double>(std::nearbyint(v)), -1.0e9, 1.0e9));
}

// The marks stay in the picture until it is next cleared.
void Marca(const std::vector<Posizione>& lista) {
    SuperficieVideo* v = Piatt.Ctrl_Vid;
    if (!v) return;
    v->DisegnoPersistente(true);
    for (const Posizione& p : lista) {
        const int sx = Pixel(XSchermo(p.X)), sy = Pixel(YSchermo(p.Y));
        v->RettangoloPieno(sx - MezzoLatoMarca, sy - MezzoLatoMarca, sx + MezzoLatoMarca, sy + MezzoLatoMarca,
                           ColoreMarca);
    }
    v->DisegnoPersistente(false);
}

struct DatiDirezione {
    int Diametro;
    int NumFerri;
    float Passo;
    float Lunghezza;
};

DatiDirezione Dati(int dir) {
    if (dir == 0)
        return {AggMulti.DiamMulti1, AggMulti.NumFerriMulti1, AggMulti.PassoMulti1, AggMulti.LungMulti1};
    return {AggMulti.DiamMulti2, AggMulti.NumFerriMulti2, AggMulti.PassoMulti2, AggMulti.LungMulti2};
}

// Two zones alike: the same face, direction and bars over the same corners.
bool StessaZona(const Zona& a, const Zona& b) {
    if (a.Tipo != b.Tipo || a.Direzione != b.Direzione || a.Diametro != b.Diametro || a.Passo != b.Passo) return false;
    for (size_t k = 0; k < a.Angoli.size(); ++k)
        if (std::fabs(a.Angoli[k].X - b.Angoli[k].X) > 0.05f || std::fabs(a.Angoli[k].Y - b.Angoli[k].Y) > 0.05f)
            return false;
    return true;
}

bool GiaPresente(const ZoneArmatura& z, const Zona& nuova) {
    const int ultima = std::min(z.UltimaZona, static_cast<int>(z.Zone.size()) - 1);
    for (int i = 0; i <= ultima; ++i)
        if (StessaZona(z.Zone[static_cast<size_t>(i)], nuova)) return true;
    return false;
}

int32_t VoceDi(int dir, int32_t voce1) { return dir == 0 ? voce1 : voce1 + (IdMultiDiam2 - IdMultiDiam1); }

// The bar data of every ticked direction as the zones need them; false, told, with the item to
// correct, otherwise.
bool DatiValidi(int32_t& voce) {
    for (int dir = 0; dir <= 1; ++dir) {
        if (!AggMulti.ApplicaDirMulti[static_cast<size_t>(dir)]) continue;
        const DatiDirezione d = Dati(dir);
        if (!(d.Passo >= 1 && std::isfinite(d.Passo)) || d.NumFerri < 2 || d.Diametro < 4) {
            Avviso(MsgDatiMulti(dir + 1));
            voce = VoceDi(dir, d.Diametro < 4 ? IdMultiDiam1 : d.NumFerri < 2 ? IdMultiNum1 : IdMultiPasso1);
            return false;
        }
        // A bar not longer than its two anchorages would turn the zone inside out.
        const int A = CalcAncoraggio(d.Diametro);
        if (!(d.Lunghezza > static_cast<float>(2 * A))) {
            Avviso(MsgLunghezzaMulti(dir + 1, d.Lunghezza, A));
            voce = VoceDi(dir, IdMultiLung1);
            return false;
        }
    }
    return true;
}

// The zones of every ticked direction round every element of the list, in its order, direction
// 1 then 2. All or none: on the first one that cannot be stored the zones and the zone being
// edited are put back, the user is told which and why, and `Voce` names the item to correct.
// With `prova` they are put back in any case. `snapshot` runs once, just before the first store.
struct Posa {
    int Nuove = 0, Ripetute = 0;
    int32_t Voce = -1;
    bool Esegui(const std::vector<Posizione>& lista, int kind, bool prova, const std::function<void()>& snapshot = {});
};

bool Posa::Esegui(const std::vector<Posizione>& lista, int kind, bool prova, const std::function<void()>& snapshot) {
    Nuove = Ripetute = 0;
    Voce = -1;
    if (!DatiValidi(Voce)) return false;
    const ZoneArmatura zone = M.Zone;
    const EditZone edit = Edit;
    auto rimetti = [&] {
        M.Zone = zone;
        Edit = edit;
    };
    // These zones lie on one face only: no copy on the other face.
    Edit.EntrambiLati = 0;
    for (const Posizione& p : lista) {
        for (int dir = 0; dir <= 1; ++dir) {
            if (!AggMulti.ApplicaDirMulti[static_cast<size_t>(dir)]) continue;
            const DatiDirezione d = Dati(dir);
            Edit.ZonaCorrente = Zona{};
            Zona& z = Edit.ZonaCorrente;
            Edit.ZonaSelezionata = M.Zone.UltimaZona + 1;
            Edit.MantieniRiferimento = -1;
            z.Direzione = dir;
            z.Tipo = Edit.LatoMulti;
            z.Passo = d.Passo;
            z.Diametro = d.Diametro;

            const int A = CalcAncoraggio(d.Diametro);
            const float mezzaLung = (d.Lunghezza - static_cast<float>(2 * A)) / 2;
            // The bars' spacing is square to them; the zone's side runs along the other
            // direction, longer by 1 / sin of the angle between the two (parallel directions
            // give no figure, which the outline then refuses).
            const double seno = std::fabs(std::sin(static_cast<double>(M.Progetto.AngoloDir2)));
            const double largo = static_cast<double>(d.NumFerri - 1) * d.Passo / 2;
            const float mezzaLarg = static_cast<float>(seno > 1e-6 ? largo / seno : largo);
            float c1x, c1y, c2x, c2y;
            RettangoloRuotato(dir, mezzaLung, mezzaLarg, p.X, p.Y, c1x, c1y, c2x, c2y);
            // Whole centimetres only where they keep the figure square to the bars.
            ImpostaSelezioneDir(M.Progetto, Edit.ZonaCorrente, c1x, c1y, c2x, c2y, DirezioniSugliAssi(M.Progetto));
            OrdinaZonaOraria(Edit.ZonaCorrente);
            auto rifiuta = [&](const std::string& motivo) {
                rimetti();
                Avviso(MsgZonaNonPosata(kind, p.Numero, dir + 1, motivo));
                Voce = VoceDi(dir, IdMultiLung1);
                return false;
            };
            EsitoContorno esito = EsitoContorno::Ottenuto;
            if (ContornoZona(M, Edit, &esito) == 0) {
                return rifiuta(esito == EsitoContorno::PiuParti
                                   ? "risulta divisa in pi\xC3\xB9 parti separate dal contorno della soletta"
                               : esito == EsitoContorno::Degenere ? "non ha area"
                                                                  : "cade fuori dalla soletta");
            }
            if (GiaPresente(M.Zone, z)) {
                ++Ripetute;
                continue;
            }
            if (!SpazioZone(M.Zone, 1)) {
                rimetti();
                AvvisoLimiteZone();
                return false;
            }
            if (Nuove == 0 && snapshot) snapshot();
            if (!MemorizzaZona(M, Edit)) return rifiuta("si estende troppo oltre la soletta");
            ++Nuove;
        }
    }
    if (prova) {
        rimetti();
    } else {
        Edit.EntrambiLati = edit.EntrambiLati;
        Edit.MantieniRiferimento = 0;
    }
    return true;
}

}  // namespace

std::string MsgDatiMulti(int direzione) {
    return "I ferri in direzione " + std::to_string(direzione) +
           " richiedono almeno 2 ferri, un passo di almeno 1 cm e un diametro di almeno 4 mm.\nOperazione annullata.";
}

std::string MsgLunghezzaCorta(int direzione, float lunghezza, int ancoraggio) {
    return "La lunghezza dei ferri in direzione " + std::to_string(direzione) + " (" + FormatNumVar(lunghezza, 1) +
           " cm) deve superare il doppio dell'ancoraggio (" + std::to_string(2 * ancoraggio) + " cm).";
}

std::string MsgLunghezzaMulti(int direzione, float lunghezza, int ancoraggio) {
    return MsgLunghezzaCorta(direzione, lunghezza, ancoraggio) + "\nOperazione annullata.";
}

std::string MsgZonaNonPosata(int kind, int numero, int direzione, const std::string& motivo) {
    return std::string("La zona ") + (kind == 0 ? "del pilastro" : "del palo") + " n. " + std::to_string(numero) +
           " in direzione " + std::to_string(direzione) + " " + motivo + ".\nCorreggere i valori o annullare.";
}

std::string MsgZoneRipetute(int n) {
    return "Armature aggiuntive gi\xC3\xA0 presenti, non ripetute: " + std::to_string(n) + ".";
}

void InserisciZonePilastri(float x1, float y1, float x2, float y2, int kind) {
    const std::vector<Posizione> lista = Raccogli(M.Soletta, x1, y1, x2, y2, kind);
    if (lista.empty()) {
        Avviso(kind == 0 ? MsgNessunPilastro : MsgNessunPalo);
        return;
    }
    Marca(lista);

    // Without a dialog there are no bar data: as a cancel.
    ErroreOperazione = -1;
    if (DialogoAggMulti* d = Piatt.FrmAggMulti) {
        // "Ok" stays refused while any zone asked for cannot be placed.
        d->Verifica = [&lista, kind](int32_t& voce) {
            Posa prova;
            const bool ok = prova.Esegui(lista, kind, true);
            voce = prova.Voce;
            return ok;
        };
        d->Mostra();
        d->Verifica = nullptr;
    }
    if (ErroreOperazione != 0) return;
    if (!AggMulti.ApplicaDirMulti[0] && !AggMulti.ApplicaDirMulti[1]) return;

    // Tried first, so that a refusal leaves no undo step behind.
    Posa posa;
    if (!posa.Esegui(lista, kind, true)) return;
    posa.Esegui(lista, kind, false, [] { SalvaStatoUndo(); });
    if (posa.Nuove > 0) DetraiArmatureNodi(-1);
    if (posa.Ripetute > 0) Avviso(MsgZoneRipetute(posa.Ripetute));
}

}  // namespace vilmor
