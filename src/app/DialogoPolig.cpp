/*
 * Edits the slab outline as an ordered list of vertices. Apri stores each outline point once in
 * the shared vertex pool through RegistraVertice and keeps only pool indices in OrdineVertici, so
 * deleting, inserting or moving a vertex changes indices, not pool entries. The list rows and the
 * two coordinate boxes follow the selected vertex. AssegnaPerimetro checks the ring with
 * ControllaPerimetro and ContornoNellArea, then replaces the slab outline, recomputes what depends
 * on it and records one undo step. While the dialog is open, Vista.EditPerimetro is 1 and
 * Piatt.FrmPolig points to it; Esci and Scarica clear both.
 */
#include "app/DialogoPolig.h"

#include <algorithm>
#include <cmath>

#include "app/EditPerimetro.h"
#include "app/PosaSezioni.h"
#include "app/RidisegnaVideo.h"
#include "app/Undo.h"
#include "app/ZoneDopoPerimetro.h"
#include "app/ValoriGriglia.h"
#include "base/Formati.h"
#include "base/NumeriAngoli.h"
#include "design/BarreZone.h"
#include "design/ContorniArmatura.h"
#include "design/PerimetriPunzonamento.h"
#include "drawing/PoligonoEdit.h"
#include "drawing/Ridisegna.h"
#include "model/AreaLavoro.h"
#include "model/Estensioni.h"
#include "model/definizioni.h"

namespace vilmor {

namespace {

// Twice the signed area, y up: negative for a clockwise ring.
double AreaDoppia(const std::vector<Punto>& p) {
    // Shoelace sum; the modulo wraps the last vertex to the first, so the closing side counts. For
    // the square (0,0),(1,0),(1,1),(0,1), taken counterclockwise, the terms are 0, 1, 1, 0, giving
    // 2.
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Punto& u = p[i];
        const Punto& v = p[(i + 1) % n];
        a += double(u.X) * v.Y - double(v.X) * u.Y;
    }
    return a;
}

// Cross product of o→a and o→b: positive when b lies left of the direction o→a, zero when the
// three points are collinear.
double Croce(const Punto& o, const Punto& a, const Punto& b) {
    return (double(a.X) - o.X) * (double(b.Y) - o.Y) - (double(a.Y) - o.Y) * (double(b.X) - o.X);
}

// The tolerance grows with scala. ControllaPerimetro passes the square of the largest coordinate,
// which matches the cross product's quadratic size: coordinates up to 1000 give scala 1e6 and eps
// 1e-3.
int Segno(double v, double scala) {
    const double eps = 1e-9 * scala;
    return v > eps ? 1 : v < -eps ? -1 : 0;
}

// A bounding-box test only; it is called only after the orientation is zero, so p is already on
// the line through a and b.
bool SuSegmento(const Punto& a, const Punto& b, const Punto& p) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
}

// Whether segments a-b and c-d cross or touch (ends included).
bool Toccano(const Punto& a, const Punto& b, const Punto& c, const Punto& d, double scala) {
    // A proper crossing needs each segment's ends strictly on opposite sides of the other segment.
    const int o1 = Segno(Croce(a, b, c), scala), o2 = Segno(Croce(a, b, d), scala);
    const int o3 = Segno(Croce(c, d, a), scala), o4 = Segno(Croce(c, d, b), scala);
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    // A zero orientation with the point inside the other segment's box covers touching ends and
    // collinear overlaps.
    return (o1 == 0 && SuSegmento(a, b, c)) || (o2 == 0 && SuSegmento(a, b, d)) || (o3 == 0 && SuSegmento(c, d, a)) ||
           (o4 == 0 && SuSegmento(c, d, b));
}

}  // namespace

// Returns an empty string when the ring is accepted, otherwise the message to show. On acceptance
// a counterclockwise ring is reversed in place after its first element, so the caller always
// receives it clockwise.
std::string ControllaPerimetro(std::vector<Punto>& anello) {
    const std::string fine = "\nIl perimetro non è stato modificato.";
    // Consecutive coincident vertices count as one for the test.
    std::vector<Punto> p;
    // Same 0.0001 tolerance that RegistraVertice uses to merge points.
    for (const Punto& q : anello)
        if (p.empty() || std::fabs(p.back().X - q.X) >= 0.0001f || std::fabs(p.back().Y - q.Y) >= 0.0001f) p.push_back(q);
    // A ring given closed, with its start repeated at the end, loses the repeats; at least one
    // point is kept.
    while (p.size() > 1 && std::fabs(p.back().X - p.front().X) < 0.0001f && std::fabs(p.back().Y - p.front().Y) < 0.0001f)
        p.pop_back();
    double scala = 1;
    // The scale is never below 1, so eps stays positive even when all coordinates are near zero.
    for (const Punto& q : p) scala = std::max({scala, std::fabs(double(q.X)), std::fabs(double(q.Y))});
    scala *= scala;
    bool piano = true;
    // The first two points differ after deduplication, so this tests whether every point lies on
    // their line.
    for (size_t i = 2; i < p.size() && piano; ++i) piano = Segno(Croce(p[0], p[1], p[i]), scala) == 0;
    if (p.size() < 3 || piano) return "Perimetro non valido: servono almeno tre vertici non allineati." + fine;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Punto &a = p[i], &b = p[(i + 1) % n];
        // A side folding back over the one before it.
        const Punto& prima = p[(i + n - 1) % n];
        // A zero cross product with a negative dot product means the side turns straight back. For
        // prima (0,0), a (2,0), b (1,0) the dot product is 2·(−1) < 0, so the ring is rejected. A
        // collinear side that carries straight on passes.
        if (Segno(Croce(prima, a, b), scala) == 0 &&
            (double(a.X) - prima.X) * (double(b.X) - a.X) + (double(a.Y) - prima.Y) * (double(b.Y) - a.Y) < 0)
            return "Perimetro non valido: alcuni lati si intersecano." + fine;
        // Starting at i+2 skips the side that shares vertex b with side i.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing side
            if (Toccano(a, b, p[j], p[(j + 1) % n], scala)) return "Perimetro non valido: alcuni lati si intersecano." + fine;
        }
    }
    // The test ran on the deduplicated copy p, but the reversal applies to anello as given.
    if (AreaDoppia(p) > 0) std::reverse(anello.begin() + 1, anello.end());
    return {};
}

void DialogoPolig::Apri() {
    Vista.EditPerimetro = 1;
    StatoEditSez& e = EditSez;
    // The pool restarts, so indices left from an earlier edit cannot be reused.
    e.PoolVertici.clear();
    e.NumVerticiPool = 0;
    const GeometriaSoletta& g = M.Soletta;
    // Reading stops at the vector's size even if NumVertContorno says more.
    const int n = std::min(g.NumVertContorno, static_cast<int>(g.Contorno.size()));
    // UbOrdineVertici is the last valid index: n−1, or −1 for an empty outline.
    e.UbOrdineVertici = n - 1;
    e.OrdineVertici.assign(static_cast<size_t>(std::max(n, 0)), 0);
    for (int i = 0; i < n; ++i) {
        const Punto& q = g.Contorno[static_cast<size_t>(i)];
        // Coincident outline points get one shared pool index.
        e.OrdineVertici[static_cast<size_t>(i)] = RegistraVertice(q.X, q.Y);
    }
    // ClickPoligEdit forwards vertex picks and coordinates through this pointer.
    Piatt.FrmPolig = this;
    AggiornaNodi();
    Controlli.Griglia = e.GrigliaAttiva != 0;
    Controlli.Osnap = e.OsnapAttivo != 0;
    e.VerticeSelez = 0;
    List1_Click(0);
    PulisciTransitorio();
    Vista.ModoComando = 0;
}

void DialogoPolig::AggiornaNodi() {
    Controlli.Righe.clear();
    for (int i = 0; i <= EditSez.UbOrdineVertici; ++i) {
        const Punto& q = VerticeEdit(i);
        // Rows are numbered from 1; rows 1 to 9 get a leading space so they line up with two-digit
        // numbers.
        Controlli.Righe.push_back((i < 9 ? " " : "") + Str(i + 1) + " - X = " + FormatNum(q.X, 1) + "    Y = " +
                                  FormatNum(q.Y, 1));
    }
    Mostra();
}

void DialogoPolig::List1_Click(int riga) {
    Controlli.RigaSelezionata = riga;
    // An out-of-range row is still recorded as RigaSelezionata but leaves the boxes and the
    // selection as they were.
    if (riga >= 0 && riga <= EditSez.UbOrdineVertici) {
        const Punto& q = VerticeEdit(riga);
        Controlli.Testi = {FormatNum(q.X, 1), FormatNum(q.Y, 1)};
        Controlli.Colori = {ColorePalette(0), ColorePalette(0)};
        Controlli.Vertice = "Vertice " + Str(riga + 1) + ":";
        EditSez.VerticeSelez = riga;
    }
    Mostra();
    RidisegnaVideo(M);
}

void DialogoPolig::Check1_Click(int indice) {
    Riprendi();
    if (indice == 0) {
        EditSez.GrigliaAttiva = Controlli.Griglia ? 1 : 0;
        RidisegnaVideo(M);
    } else {
        EditSez.OsnapAttivo = Controlli.Osnap ? 1 : 0;
    }
}

void DialogoPolig::Command1_Click(int indice) {
    Riprendi();
    // Without an outline under edit only the two ways out remain.
    if (indice <= 2 && (!ContornoEditCoerente() || EditSez.VerticeSelez < 0 || EditSez.VerticeSelez > EditSez.UbOrdineVertici)) {
        RidisegnaVideo(M);
        return;
    }
    switch (indice) {
        case 0: Elimina(); break;
        case 1: Inserisci(); break;
        case 2: AssegnaCoordinate(); break;
        // These two handle their own redraw (Esci reaches it through Scarica), so the shared one
        // below is skipped.
        case 3: AssegnaPerimetro(); return;
        case 4: Esci(); return;
        default: return;
    }
    RidisegnaVideo(M);
}

void DialogoPolig::Elimina() {
    StatoEditSez& e = EditSez;
    // At three vertices or fewer nothing is deleted and no message is shown.
    if (e.UbOrdineVertici <= 2) return;
    const std::string n = std::to_string(e.VerticeSelez + 1);
    if (MostraMessaggio("Vuoi eliminare il vertice " + n + "?", IconaMsg::Nessuna, PulsantiMsg::SiNo, TitoloAttenzione()) ==
        RispostaMsg::Si) {
        // Only the order entry goes; its pool point stays for any other index that shares it.
        e.OrdineVertici.erase(e.OrdineVertici.begin() + e.VerticeSelez);
        --e.UbOrdineVertici;
    }
    // The selection steps back even when the user answers no; deleting vertex 1 keeps the
    // selection at index 0.
    e.VerticeSelez = std::max(e.VerticeSelez - 1, 0);
    AggiornaNodi();
    List1_Click(e.VerticeSelez);
}

void DialogoPolig::Inserisci() {
    StatoEditSez& e = EditSez;
    const std::string n = std::to_string(e.VerticeSelez + 1);
    if (MostraMessaggio("Vuoi inserire un nuovo vertice dopo il vertice " + n + "?", IconaMsg::Nessuna, PulsantiMsg::SiNo,
                        TitoloAttenzione()) != RispostaMsg::Si)
        return;
    const int sel = e.VerticeSelez;
    // After the last vertex, b wraps to the first, so the new point is the midpoint of the closing
    // side.
    const Punto a = VerticeEdit(sel), b = VerticeEdit(sel < e.UbOrdineVertici ? sel + 1 : 0);
    // Duplicating entry sel and then overwriting sel+1 puts the new point after the selection:
    // [A,B,C] with sel 0 becomes [A,A,B,C], then [A,M,B,C].
    e.OrdineVertici.insert(e.OrdineVertici.begin() + sel, e.OrdineVertici[static_cast<size_t>(sel)]);
    ++e.UbOrdineVertici;
    const int k = RegistraVertice((a.X + b.X) / 2, (a.Y + b.Y) / 2);
    e.VerticeSelez = sel + 1;
    e.OrdineVertici[static_cast<size_t>(e.VerticeSelez)] = k;
    AggiornaNodi();
    List1_Click(e.VerticeSelez);
}

void DialogoPolig::AssegnaCoordinate() {
    StatoEditSez& e = EditSez;
    const std::optional<float> x = ValoreGriglia(Controlli.Testi[0], -SenzaLimite);
    const std::optional<float> y = ValoreGriglia(Controlli.Testi[1], -SenzaLimite);
    if (!x || !y) {
        // A box that holds no number shows the vertex's value again; the vertex stays.
        const Punto& q = VerticeEdit(e.VerticeSelez);
        if (!x) Controlli.Testi[0] = FormatNum(q.X, 1), Controlli.Colori[0] = ColorePalette(0);
        if (!y) Controlli.Testi[1] = FormatNum(q.Y, 1), Controlli.Colori[1] = ColorePalette(0);
        Mostra();
        return;
    }
    // Only the selected position takes the new pool index; positions that shared the old point
    // keep it.
    e.OrdineVertici[static_cast<size_t>(e.VerticeSelez)] = RegistraVertice(*x, *y);
    AggiornaNodi();
    List1_Click(e.VerticeSelez);
}

void DialogoPolig::AssegnaPerimetro() {
    const StatoEditSez& e = EditSez;
    std::vector<Punto> anello;
    // The ring is built open, without repeating its first point.
    for (int i = 0; i <= e.UbOrdineVertici; ++i) anello.push_back(VerticeEdit(i));
    if (const std::string rifiuto = ControllaPerimetro(anello); !rifiuto.empty()) {
        Avviso(rifiuto);
        return;
    }
    // Where the reinforcement file takes an outline back.
    if (!ContornoNellArea(M.Soletta, anello)) {
        Avviso("Perimetro non valido: un vertice \xC3\xA8 troppo lontano dalla soletta.\n"
               "Il perimetro non \xC3\xA8 stato modificato.");
        return;
    }
    // One undo step for the whole change (the outline, the sections and every zone); none when
    // the outline is applied as it was and so changes nothing.
    FotoModello prima = FotografaModello();
    // The records already short of studs, named before: the change names those it cuts.
    const std::vector<PunzonamentoCarente> carentiPrima = PunzonamentiCarenti(M);
    const std::vector<Punto> lavoroPrima = ContornoDiLavoro(M.Contorni);
    GeometriaSoletta& g = M.Soletta;
    // The old outline is taken with its closing point (NumVertContorno+1 entries), clamped to the
    // stored size.
    const std::vector<Punto> vecchio(g.Contorno.begin(),
                                     g.Contorno.begin() + std::min<size_t>(g.Contorno.size(), g.NumVertContorno + 1));
    g.Contorno = anello;
    // The slab stores the ring closed, but NumVertContorno counts only the distinct vertices.
    g.Contorno.push_back(anello.front());
    g.NumVertContorno = static_cast<int>(anello.size());
    ContornoCambiato(g);
    SettaLimiti(M, Vista);
    CalcolaContornoArmatura(M);
    PerimetriSullaSoletta(M);
    RicalcolaSezioni(M);
    // The zones the change reaches follow the new outline as after an edit of each; the bars
    // with them.
    const ControlliPerimetro controlli = RidisponiZone(M, vecchio, lavoroPrima, carentiPrima);
    // The snapshot taken before the edit is compared only now, after every recomputation, so it
    // covers all of them.
    RegistraModifica(prima);
    // The dialog is closed before any check message is shown.
    Esci();
    if (const std::string testo = MsgControlliPerimetro(controlli); !testo.empty()) Avviso(testo);
}

void DialogoPolig::Esci() {
    Vista.EditPerimetro = 0;
    if (Chiudi) Chiudi();
    Scarica();
}

void DialogoPolig::Scarica() {
    Vista.EditPerimetro = 0;
    // The pointer is cleared only when it still names this dialog.
    if (Piatt.FrmPolig == this) Piatt.FrmPolig = nullptr;
    RidisegnaVideo(M);
}

std::string DialogoPolig::Coordinata(int i) const {
    // Only boxes 0 (X) and 1 (Y) exist; any other index gives an empty string.
    if (i < 0 || i > 1) return {};
    return Controlli.Testi[static_cast<size_t>(i)];
}

// The caller chooses the text colour; ClickPoligEdit passes palette entry 12 for a picked point.
void DialogoPolig::ImpostaCoordinata(int i, const std::string& testo, int32_t rgb) {
    if (i < 0 || i > 1) return;
    Riprendi();
    Controlli.Testi[static_cast<size_t>(i)] = testo;
    Controlli.Colori[static_cast<size_t>(i)] = rgb;
    Mostra();
}

void DialogoPolig::SelezionaVertice(int i) { List1_Click(i); }

}  // namespace vilmor
