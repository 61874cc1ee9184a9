#include "drawing/DisPunzonamento.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "base/Testo1252.h"
#include "design/ListelliPunzonamento.h"
#include "design/PerimetriPunzonamento.h"
#include "design/PioliZona.h"
#include "drawing/DisGeometria.h"
#include "drawing/OstacoliTesti.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/Ridisegna.h"
#include "drawing/SezionePilastro.h"
#include "drawing/SinkDxf.h"
#include "drawing/SpazioTesti.h"
#include "model/Poligoni.h"

namespace vilmor {
namespace {

constexpr float RaggioPiolo = 2;
constexpr int LayerPioli = 6, LayerListelli = 8, LayerPilastri = 14, LayerTesti = 1;
constexpr float MargineLarghezza = 0.12f;
// How far, in text heights, a block keeps off dimension lines and other texts all round: a box
// that only touches a line has its first letter, its capitals or its descenders drawn on it.
constexpr float Stacco = 0.25f;
// The search: steps of half a text's height near the box, up to this many; then whole heights
// up to this many; a clear place whose leader crosses another's rails, studs or leader is kept
// over one this many rings further off, one whose leader crosses a text or another column over
// one that many.
constexpr int PassiVicini = 40, PassiLontani = 400, PassiRiserva = 8, PassiUltima = 16;
// The grid of what the texts keep off, in text heights; a stud zone's stud with its cross.
constexpr float CelleTesto = 4, CrocePiolo = 4;

// The studs and rail lengths of the slab, cm and mm.
struct Misure {
    float s;       // stud spacing, cm
    float d1;      // first stud from the face, mm
    float L;       // stud length, mm
};

Misure MisureSoletta(const DatiProgetto& p) {
    const float e = p.Spessore - p.Copriferro;
    return {PassoPioliPunzonamento(p), ArrotondaGiuMezzo(0.4f * e) * 10,
            ArrotondaMezzo(p.Spessore - 2 * p.Copriferro) * 10};
}

void Testo(float X, float Y, const std::string& t, int layer, int oriz, SinkDisegno* sink) {
    DisTesto(X, Y, t, 1, layer, oriz, 1, 0, sink);
}

// One text of a record's block: its row below the block's point, its layer.
struct Riga {
    std::string Testo;
    float DY;
    int Layer;
};

// What a record draws: its rail groups, where its texts go from, its name, and what its rails
// and leaders belong to: its column's index, or past the columns' for a node's record.
struct DisegnoRecord {
    std::vector<GruppoListelli> Gruppi;
    Scatola Box;
    std::string Nome;
    int Proprio = -1;
};

// Where the texts of the view go: clear of what stands on the view, measured once when the
// first text is placed, at the scale the texts are measured at.
class Posatore {
public:
    Posatore(Modello& m, int scala50, const std::vector<DisegnoRecord>& disegni)
        : m_(m), scala50_(scala50), disegni_(disegni) {}

    // The place of a block of rows beside the box (plan cm, no offset) of what it describes:
    // `distacco` right of it as the view draws it, else flipped to its left, below or above it,
    // else moved along those sides or further off, the nearest first; clear of every text,
    // dimension line and tick, side of the slab or of an opening, column outline, stud rail and
    // stud of the view. A block set apart
    // from its box takes a leader, which crosses no text, no other leader and no column, rail or
    // stud but its own (`proprio`). With `pilastro` (a column's index) the block stands nearer
    // that column than any other wherever there is such a clear place; else where it would
    // stand without.
    // The block's point and alignment (0 left, 2 right), and its leader.
    struct Posto {
        float X = 0, Y = 0;
        int Oriz = 0;
        bool Richiamo = false;
        float RX1 = 0, RY1 = 0, RX2 = 0, RY2 = 0;
    };
    Posto Posa(const Scatola& box, float distacco, float yRiga, const std::vector<Riga>& righe, int proprio,
               int pilastro = -1);

private:
    void Prepara();
    Scatola Blocco(float X, float Y, int oriz, const std::vector<Riga>& righe, bool largo = true) const;
    // Whether r, `proprio2` from column `pilastro` (squared), stands nearer it than any other:
    // only the columns that reach as near r are looked at. The one that turns r down goes to
    // `indizio`.
    bool PiuVicino(const Scatola& r, int pilastro, double proprio2, int& indizio) const;
    Modello& m_;
    int scala50_;
    const std::vector<DisegnoRecord>& disegni_;
    std::unique_ptr<OstacoliTesti> ostacoli_;
    std::vector<Scatola> pilastri_;  // each column's box
    // The same by the square cells of a grid over them all that their boxes reach (in double,
    // so that a slab far from the origin is cut alike).
    struct CellePilastri {
        double X0 = 0, Y0 = 0, Lato = 1;
        int NX = 0, NY = 0;
        std::vector<std::vector<int>> Celle;
        // The column of cells holding x, the row holding y; the first or last for those beyond.
        int Colonna(double x) const { return Indice(x, X0, NX); }
        int Riga(double y) const { return Indice(y, Y0, NY); }
        std::vector<int>& Cella(int x, int y) { return Celle[static_cast<size_t>(x) * static_cast<size_t>(NY) + static_cast<size_t>(y)]; }
        const std::vector<int>& Cella(int x, int y) const {
            return Celle[static_cast<size_t>(x) * static_cast<size_t>(NY) + static_cast<size_t>(y)];
        }

    private:
        int Indice(double v, double v0, int n) const {
            return static_cast<int>(std::clamp(std::floor((v - v0) / Lato), 0.0, static_cast<double>(n - 1)));
        }
    } cellePilastri_;
    float h_ = 0;  // the texts' height at the scale of the pass
};

// The box of a column, or its centre where the box does not hold it (a box never set).
Scatola ScatolaPilastro(const Pilastro& c) {
    if (c.XMin <= c.X && c.X <= c.XMax && c.YMin <= c.Y && c.Y <= c.YMax) return {c.XMin, c.YMin, c.XMax, c.YMax};
    return {c.X, c.Y, c.X, c.Y};
}

// How far apart two boxes are, squared; 0 where they meet.
inline double Distanza2(const Scatola& a, const Scatola& b) {
    auto scarto = [](float a0, float a1, float b0, float b1) {
        const double d = static_cast<double>(a0) - b1, e = static_cast<double>(b0) - a1;
        return d > e ? (d > 0 ? d : 0.0) : (e > 0 ? e : 0.0);
    };
    const double dx = scarto(a.XMin, a.XMax, b.XMin, b.XMax), dy = scarto(a.YMin, a.YMax, b.YMin, b.YMax);
    return dx * dx + dy * dy;
}

bool Posatore::PiuVicino(const Scatola& r, int pilastro, double proprio2, int& indizio) const {
    // A column as near r reaches r grown by that distance.
    const CellePilastri& g = cellePilastri_;
    if (g.NX == 0) return true;
    const double d = std::sqrt(proprio2) * 1.001 + 1e-3;
    const int x0 = g.Colonna(r.XMin - d), x1 = g.Colonna(r.XMax + d);
    const int y0 = g.Riga(r.YMin - d), y1 = g.Riga(r.YMax + d);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            for (const int p : g.Cella(x, y)) {
                if (p == pilastro || Distanza2(r, pilastri_[static_cast<size_t>(p)]) > proprio2) continue;
                indizio = p;
                return false;
            }
    return true;
}

Scatola Posatore::Blocco(float X, float Y, int oriz, const std::vector<Riga>& righe, bool largo) const {
    Scatola r = RiquadroTestoPiano(X, Y + righe.front().DY, righe.front().Testo, h_, 0, oriz, 1);
    for (const Riga& g : righe) r.Unisci(RiquadroTestoPiano(X, Y + g.DY, g.Testo, h_, 0, oriz, 1));
    if (!largo) return r;
    // Room for readers whose font runs wider than the drawings' (LibreCAD's by a tenth), on the
    // side the texts run to.
    const float gioco = MargineLarghezza * (r.XMax - r.XMin);
    if (oriz == 0) r.XMax += gioco;
    else r.XMin -= gioco;
    return r;
}

void Posatore::Prepara() {
    {
        const QuadroDisegno misura = QuadroMisuraDxf(scala50_);
        h_ = AltezzaTesto(1, misura, false) / misura.FattoreDxf;
    }
    using G = OstacoliTesti::Genere;
    ostacoli_ = std::make_unique<OstacoliTesti>(CelleTesto * h_);
    OstacoliTesti& o = *ostacoli_;
    // The texts, dimension lines and ticks of the view.
    SpazioTesti spazio;
    SpazioVistaTaglio(m_, scala50_, spazio);
    for (const Scatola& t : spazio.Testi()) o.AggiungiScatola(t, G::Testo);
    for (const SpazioTesti::Tratto& l : spazio.Linee()) o.AggiungiSegmento(l.X1, l.Y1, l.X2, l.Y2, G::Linea);
    // The slab's outline and its openings.
    const GeometriaSoletta& g = m_.Soletta;
    for (int p = 0; p < std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size())); ++p)
        pilastri_.push_back(ScatolaPilastro(g.Pilastri[static_cast<size_t>(p)]));
    if (!pilastri_.empty()) {
        // Cells of about one column each, not more than this many a side.
        constexpr int MaxLato = 1024;
        Scatola tutti = pilastri_.front();
        for (const Scatola& c : pilastri_) tutti.Unisci(c);
        CellePilastri& cp = cellePilastri_;
        const double largo = static_cast<double>(tutti.XMax) - tutti.XMin, alto = static_cast<double>(tutti.YMax) - tutti.YMin;
        cp.Lato = std::max({std::sqrt(largo * alto / static_cast<double>(pilastri_.size())), largo / MaxLato,
                            alto / MaxLato, 1.0});
        cp.X0 = tutti.XMin, cp.Y0 = tutti.YMin;
        cp.NX = static_cast<int>(largo / cp.Lato) + 1, cp.NY = static_cast<int>(alto / cp.Lato) + 1;
        cp.Celle.assign(static_cast<size_t>(cp.NX) * static_cast<size_t>(cp.NY), {});
        for (int p = 0; p < static_cast<int>(pilastri_.size()); ++p) {
            const Scatola& c = pilastri_[static_cast<size_t>(p)];
            for (int x = cp.Colonna(c.XMin); x <= cp.Colonna(c.XMax); ++x)
                for (int y = cp.Riga(c.YMin); y <= cp.Riga(c.YMax); ++y) cp.Cella(x, y).push_back(p);
        }
    }
    const int nc = std::min(g.NumVertContorno, static_cast<int>(g.Contorno.size()));
    for (int i = 0; i < nc; ++i) {
        const Punto& a = g.Contorno[static_cast<size_t>(i)];
        const Punto& b = g.Contorno[static_cast<size_t>(i + 1 < nc ? i + 1 : 0)];
        o.AggiungiSegmento(a.X, a.Y, b.X, b.Y, G::Linea);
    }
    for (int f = 0; f < g.NumFori && f < static_cast<int>(g.NumVertForo.size()); ++f) {
        const int n = g.NumVertForo[static_cast<size_t>(f)];
        for (int k = 0; k < n; ++k) {
            const int j = k + 1 < n ? k + 1 : 0;
            o.AggiungiSegmento(PoliX(g, f, k), PoliY(g, f, k), PoliX(g, f, j), PoliY(g, f, j), G::Linea);
        }
    }
    // Every column's outline as the plan draws it.
    const int numPilastri = std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()));
    for (int p = 0; p < numPilastri; ++p) {
        const Pilastro& c = g.Pilastri[static_cast<size_t>(p)];
        const int n = std::min({c.NumVertici, static_cast<int>(c.VX.size()), static_cast<int>(c.VY.size())});
        if (c.NumVertici >= 3) {
            if (n < 3) continue;  // not drawn either
            std::vector<Punto> v;
            for (int k = 0; k < n; ++k) v.push_back({c.VX[static_cast<size_t>(k)], c.VY[static_cast<size_t>(k)]});
            o.AggiungiPoligono(v, G::Pilastro, p);
        } else if (c.NumVertici >= 1) {
            if (n >= 1) o.AggiungiDisco(c.X, c.Y, c.VX[0], G::Pilastro, p);
        } else if (SagomaDaArchivio(m_.Archivio, c.Tipo - 1) == SagomaPilastro::Profilo) {
            PartiSezPilastro(
                m_.Archivio, c.Tipo - 1, 360 - c.Angolo, c.X, c.Y,
                [&](float x1, float y1, float x2, float y2) { o.AggiungiSegmento(x1, y1, x2, y2, G::Pilastro, p); },
                [&](float x, float y, float r) { o.AggiungiDisco(x, y, r, G::Pilastro, p); });
        } else {
            std::vector<Punto> v = RettangoloPilastro(m_, c, 0, 0);
            v.pop_back();
            o.AggiungiPoligono(v, G::Pilastro, p);
        }
    }
    // Every record's rails and studs.
    for (const DisegnoRecord& d : disegni_)
        for (const GruppoListelli& gr : d.Gruppi)
            for (const ListelloPosato& l : gr.Listelli) {
                o.AggiungiSegmento(l.XS, l.YS, l.XF, l.YF, G::Armatura, d.Proprio);
                for (const Punto& q : l.Pioli) o.AggiungiDisco(q.X, q.Y, RaggioPiolo, G::Armatura, d.Proprio);
            }
    // The studs of the stud zones, with their crosses, where the stud view draws them.
    const ZoneArmatura& za = m_.Zone;
    const int ultima = std::min(za.UltimaZona, static_cast<int>(za.Zone.size()) - 1);
    for (int z = 0; z <= ultima; ++z) {
        if (za.Zone[static_cast<size_t>(z)].Tipo != 3) continue;
        for (const PioloPianta& q : PioliInPianta(m_, z, CrocePiolo))
            o.AggiungiDisco(q.Centro.X, q.Centro.Y, CrocePiolo, G::Armatura);
    }
}

// The nearest points of two boxes apart.
void Vicini(const Scatola& a, const Scatola& b, float& x1, float& y1, float& x2, float& y2) {
    auto lato = [](float a0, float a1, float b0, float b1, float& p, float& q) {
        if (a1 < b0) p = a1, q = b0;
        else if (b1 < a0) p = a0, q = b1;
        else p = q = (std::max(a0, b0) + std::min(a1, b1)) / 2;
    };
    lato(a.XMin, a.XMax, b.XMin, b.XMax, x1, x2);
    lato(a.YMin, a.YMax, b.YMin, b.YMax, y1, y2);
}

// The moves whose larger part is exactly `k` steps, nearest first.
void CalcolaAnello(int k, std::vector<std::pair<int, int>>& mosse) {
    mosse.clear();
    for (int i = -k; i <= k; ++i) mosse.push_back({i, k});
    for (int j = 0; j < k; ++j) mosse.push_back({-k, j}), mosse.push_back({k, j});
    std::sort(mosse.begin(), mosse.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a.first * a.first + a.second * a.second, a.second, std::abs(a.first), a.first < 0) <
               std::make_tuple(b.first * b.first + b.second * b.second, b.second, std::abs(b.first), b.first < 0);
    });
}

// The moves of the near search, in their order, made once and never changed.
const std::vector<std::pair<int, int>>& MosseVicineTutte() {
    static const std::vector<std::pair<int, int>> mosse = [] {
        std::vector<std::pair<int, int>> v;
        for (const auto& m : MosseVicine(PassiVicini)) v.push_back(m);
        return v;
    }();
    return mosse;
}

// The rings most searches reach, made once and never changed; a farther one into `proprio`.
constexpr int AnelliComuni = 64;
const std::vector<std::pair<int, int>>& Anello(int k, std::vector<std::pair<int, int>>& proprio) {
    static const std::vector<std::vector<std::pair<int, int>>> comuni = [] {
        std::vector<std::vector<std::pair<int, int>>> v(AnelliComuni + 1);
        for (int a = 0; a <= AnelliComuni; ++a) CalcolaAnello(a, v[static_cast<size_t>(a)]);
        return v;
    }();
    if (k >= 0 && k <= AnelliComuni) return comuni[static_cast<size_t>(k)];
    CalcolaAnello(k, proprio);
    return proprio;
}

Posatore::Posto Posatore::Posa(const Scatola& box, float distacco, float yRiga, const std::vector<Riga>& righe,
                               int proprio, int pilastro) {
    if (!ostacoli_) Prepara();
    OstacoliTesti& o = *ostacoli_;
    const Scatola b0 = Blocco(0, 0, 0, righe), b2 = Blocco(0, 0, 2, righe);
    // The texts themselves, without the room kept for wider fonts.
    const Scatola n0 = Blocco(0, 0, 0, righe, false), n2 = Blocco(0, 0, 2, righe, false);
    // Whether a place stands nearer column `pilastro` than any other. Squared distances are
    // compared as the distances are, at no root each; the neighbour that last turned down a
    // place of each way is looked at first for the next (places are tried side by side, and
    // the same neighbour mostly turns them down).
    const bool conPilastro = pilastro >= 0 && pilastro < static_cast<int>(pilastri_.size());
    const Scatola suo = conPilastro ? pilastri_[static_cast<size_t>(pilastro)] : Scatola{};
    int indizi[4] = {-1, -1, -1, -1};
    auto piuVicino = [&](const Scatola& r, int& indizio) {
        const double proprio2 = Distanza2(r, suo);
        if (indizio >= 0 && Distanza2(r, pilastri_[static_cast<size_t>(indizio)]) <= proprio2) return false;
        return PiuVicino(r, pilastro, proprio2, indizio);
    };
    // Each place: the block's point and alignment, the way it may slide and the way off the box.
    struct Base {
        float X, Y;
        int Oriz;
        float LX, LY, FX, FY;
    };
    const Base basi[] = {
        {box.XMax + distacco, yRiga, 0, 0, 1, 1, 0},    // as the view puts it, right of the box
        {box.XMin - distacco, yRiga, 2, 0, 1, -1, 0},   // its left
        {box.XMin, box.YMin - b0.YMax, 0, 1, 0, 0, -1}, // below
        {box.XMin, box.YMax - b0.YMin, 0, 1, 0, 0, 1},  // above
    };
    // The places are searched with the block's box grown by its clearance; the leader and the
    // room taken are those of the texts themselves.
    const float stacco = Stacco * h_;
    auto cresci = [](const Scatola& r, float d) { return Scatola{r.XMin - d, r.YMin - d, r.XMax + d, r.YMax + d}; };
    auto richiamo = [&](const Scatola& r, float& x1, float& y1, float& x2, float& y2) {
        Vicini(box, r, x1, y1, x2, y2);
        return std::hypot(x2 - x1, y2 - y1) > h_ + distacco;
    };
    struct Scelta {
        int Base = -1;
        float DX = 0, DY = 0;
    };
    // The first clear place whose leader crosses only others' rails, studs or leaders, and the
    // first whose leader crosses a text or another column.
    Scelta scelta, riserva, ultima;
    // A clear place met that stands nearer another column: the search for one nearer its own goes
    // on as far as for a place whose leader crosses a text or a column, no further. Whether one
    // was met is asked only as each ring of the far search starts, so the places nearer another
    // column wait until then (those of the near search are tried again then, rather than kept),
    // and any clear one among them will do: the last tried, the farthest, are looked at first.
    bool scostata = false;
    std::vector<Scatola> scostate;
    auto risolviScostate = [&] {
        for (auto r = scostate.rbegin(); r != scostate.rend() && !scostata; ++r) scostata = o.Libero(*r);
        scostate.clear();
    };
    // In the near search the places of each way lie on a grid of whole steps along the axes: a
    // place's squared distance from a column is a part along x, which one of its two steps
    // gives, and a part along y, which the other gives. Those parts are worked out once a
    // column and step, by the very arithmetic that places the block, so that the sum is the
    // distance the place itself would give, to the last bit.
    struct Assi {
        int Colonna = -1;
        std::array<double, 2 * PassiVicini + 1> X{}, Y{};
    };
    std::deque<Assi> assi[4];
    const float passoVicino = h_ / 2;
    // How far a place of way k lies from its base at steps (i, j) of `passo`: the one arithmetic
    // of every place of the search.
    auto scostamento = [&](int k, int i, int j, float passo) {
        const Base& b = basi[k];
        return std::pair<float, float>{(i * b.LX + j * b.FX) * passo, (i * b.LY + j * b.FY) * passo};
    };
    auto assiDi = [&](int k, int colonna) -> const Assi& {
        for (const Assi& a : assi[k])
            if (a.Colonna == colonna) return a;
        const Base& b = basi[k];
        const Scatola& forma = b.Oriz == 0 ? b0 : b2;
        const Scatola& q = pilastri_[static_cast<size_t>(colonna)];
        Assi& a = assi[k].emplace_back();
        a.Colonna = colonna;
        // The step that moves the block along each axis, the other one at 0: i runs both ways,
        // j only forwards.
        for (int t = b.LX != 0 ? -PassiVicini : 0; t <= PassiVicini; ++t) {
            const float x = b.X + (b.LX != 0 ? scostamento(k, t, 0, passoVicino) : scostamento(k, 0, t, passoVicino)).first;
            a.X[static_cast<size_t>(t + PassiVicini)] =
                Distanza2({forma.XMin + x, q.YMin, forma.XMax + x, q.YMax}, q);
        }
        for (int t = b.LY != 0 ? -PassiVicini : 0; t <= PassiVicini; ++t) {
            const float y = b.Y + (b.LY != 0 ? scostamento(k, t, 0, passoVicino) : scostamento(k, 0, t, passoVicino)).second;
            a.Y[static_cast<size_t>(t + PassiVicini)] =
                Distanza2({q.XMin, forma.YMin + y, q.XMax, forma.YMax + y}, q);
        }
        return a;
    };
    // Whether the place of the near search at steps (i, j) of way k is turned down by the
    // neighbour that last turned one down (`vicini`, set as `indizi` changes); false when that
    // cannot be told so.
    const Assi* suoi[4] = {};
    const Assi* vicini[4] = {};
    bool xDaI[4], yDaI[4];  // which step moves the places of each way along x, along y
    for (int k = 0; k < 4; ++k) xDaI[k] = basi[k].LX != 0, yDaI[k] = basi[k].LY != 0;
    auto scartataSubito = [&](int k, int i, int j) {
        const Assi* n = vicini[k];
        if (!n) return false;
        const Assi* c = suoi[k];
        const size_t u = static_cast<size_t>((xDaI[k] ? i : j) + PassiVicini);
        const size_t v = static_cast<size_t>((yDaI[k] ? i : j) + PassiVicini);
        return n->X[u] + n->Y[v] <= c->X[u] + c->Y[v];
    };
    auto nuovoIndizio = [&](int k) {
        if (indizi[k] < 0 || (vicini[k] && vicini[k]->Colonna == indizi[k])) return;
        vicini[k] = &assiDi(k, indizi[k]);
        if (!suoi[k]) suoi[k] = &assiDi(k, pilastro);
    };
    // 3 clear with its leader, 2 or 1 clear but its leader crosses something (a text or another
    // column for 1), 0 taken; -1 a place of the near search (`vicina`) nearer another column.
    auto prova = [&](int k, float dx, float dy, bool vicina) {
        // Nearer its column first, the cheaper test (in the near search the caller has asked
        // scartataSubito first): a place that is not is looked at for room only to tell whether
        // such a clear place has been met.
        const Base& b = basi[k];
        const Scatola r = (b.Oriz == 0 ? b0 : b2).Spostato(b.X + dx, b.Y + dy);
        if (conPilastro && (!piuVicino(r, indizi[k]) ||
                            !piuVicino((b.Oriz == 0 ? n0 : n2).Spostato(b.X + dx, b.Y + dy), indizi[k]))) {
            if (vicina) nuovoIndizio(k);
            else if (!scostata) scostate.push_back(cresci(r, stacco));
            return vicina ? -1 : 0;
        }
        if (!o.Libero(cresci(r, stacco))) return 0;
        float x1, y1, x2, y2;
        if (!richiamo(r, x1, y1, x2, y2) || o.TrattoLibero(x1, y1, x2, y2, proprio)) return 3;
        return o.TrattoLibero(x1, y1, x2, y2, proprio, true) ? 2 : 1;
    };
    // `scartate`: the ways already turned down by the quick check, one bit each.
    auto mossa = [&](int i, int j, float passo, bool vicina, unsigned scartate = 0) {
        for (int k = 0; k < 4; ++k) {
            if (scartate & (1u << k)) continue;
            const auto [dx, dy] = scostamento(k, i, j, passo);
            const int esito = prova(k, dx, dy, vicina);
            if (esito == 3) {
                scelta = {k, dx, dy};
                return true;
            }
            if (esito == 2 && riserva.Base < 0) riserva = {k, dx, dy};
            if (esito == 1 && ultima.Base < 0) ultima = {k, dx, dy};
        }
        return false;
    };
    // Near the box, in half a text's height.
    const float passo = passoVicino;
    bool trovato = false;
    // The places of the near search nearer another column, tried again from the farthest: a
    // clear one among them.
    auto risolviVicine = [&] {
        const std::vector<std::pair<int, int>>& vicine = MosseVicineTutte();
        for (auto m = vicine.rbegin(); m != vicine.rend() && !scostata; ++m)
            for (int k = 0; k < 4 && !scostata; ++k) {
                const Base& b = basi[k];
                const auto [dx, dy] = scostamento(k, m->first, m->second, passo);
                if (scartataSubito(k, m->first, m->second) || prova(k, dx, dy, true) < 0)
                    scostata = o.Libero(cresci((b.Oriz == 0 ? b0 : b2).Spostato(b.X + dx, b.Y + dy), stacco));
            }
    };
    if (passo > 0 && std::isfinite(passo)) {
        if (conPilastro) {
            // The quick check of every way of a move, before anything else of it is worked out.
            for (const auto& [i, j] : MosseVicineTutte()) {
                unsigned scartate = 0;
                for (int k = 0; k < 4; ++k)
                    if (scartataSubito(k, i, j)) scartate |= 1u << k;
                if (scartate != 0xFu && (trovato = mossa(i, j, passo, true, scartate))) break;
            }
        } else {
            for (const auto& [i, j] : MosseVicineTutte())
                if ((trovato = mossa(i, j, passo, true))) break;
        }
        if (!trovato && conPilastro) risolviVicine();
        // Nothing clear near it: further off, by whole heights, as far as it takes to leave
        // everything on the view behind.
        if (!trovato) {
            const float lontano = 2 * passo;
            Scatola tutto = o.Estensione();
            tutto.Unisci(box);
            const double largo = static_cast<double>(tutto.XMax) - tutto.XMin;
            const double alto = static_cast<double>(tutto.YMax) - tutto.YMin;
            const double oltre = std::max(largo, alto) + std::max(b0.XMax - b0.XMin, b0.YMax - b0.YMin);
            const int gia = PassiVicini / 2;
            const double anelli = std::min(oltre / lontano + 2, static_cast<double>(PassiLontani));
            const int fino = std::max(static_cast<int>(anelli), gia + 2);
            std::vector<std::pair<int, int>> anello;
            // A clear place whose leader crosses something stands; some rings on, nearer is
            // better than a leader clear of all.
            int finoRiserva = fino, finoUltima = fino, finoScostata = fino;
            for (int a = gia + 1; a <= std::min({fino, finoRiserva, finoUltima, finoScostata}) && !trovato; ++a) {
                risolviScostate();
                if (scostata && finoScostata == fino) finoScostata = a + PassiUltima;
                if (riserva.Base >= 0 && finoRiserva == fino) finoRiserva = a + PassiRiserva;
                if (ultima.Base >= 0 && finoUltima == fino) finoUltima = a + PassiUltima;
                for (const auto& [i, j] : Anello(a, anello))
                    if ((trovato = mossa(i, j, lontano, false))) break;
            }
        }
    }
    // No clear place nearer the column than any other: where it would stand without, its text
    // naming its column.
    if (!trovato && riserva.Base < 0 && ultima.Base < 0 && pilastro >= 0)
        return Posa(box, distacco, yRiga, righe, proprio);
    if (!trovato) scelta = riserva.Base >= 0 ? riserva : ultima;
    if (scelta.Base < 0) scelta = {0, 0, 0};
    const Base& b = basi[scelta.Base];
    Posto p{b.X + scelta.DX, b.Y + scelta.DY, b.Oriz};
    const Scatola r = (b.Oriz == 0 ? b0 : b2).Spostato(p.X, p.Y);
    p.Richiamo = richiamo(r, p.RX1, p.RY1, p.RX2, p.RY2);
    o.AggiungiScatola(r, OstacoliTesti::Genere::Testo);
    if (p.Richiamo) o.AggiungiSegmento(p.RX1, p.RY1, p.RX2, p.RY2, OstacoliTesti::Genere::Richiamo, proprio);
    return p;
}

void Scrivi(const Posatore::Posto& p, const std::vector<Riga>& righe, float OffsetX, float OffsetY, SinkDisegno* sink) {
    for (const Riga& g : righe) Testo(p.X + OffsetX, p.Y + g.DY + OffsetY, g.Testo, g.Layer, p.Oriz, sink);
    if (p.Richiamo) DisLinea(p.RX1 + OffsetX, p.RY1 + OffsetY, p.RX2 + OffsetX, p.RY2 + OffsetY, LayerTesti, 0, sink);
}

// One group of rails from the record's outline, then its texts beside the record's reduced
// perimeter `box`: the record's name as the quantities report gives it ("" for none), the
// description and the total.
void DisegnaGruppo(const Punzonamento& r, const std::string& nome, int proprio, const GruppoListelli& g,
                   const Misure& mis, const Scatola& box, Posatore& posatore, float OffsetX, float OffsetY,
                   SinkDisegno* sink) {
    // The rails laid, as many as the quantities report charges: none, nothing to describe.
    if (r.PioliListello <= 0 || g.Listelli.empty()) return;
    for (const ListelloPosato& l : g.Listelli) {
        for (const Punto& q : l.Pioli) DisCerchio(q.X + OffsetX, q.Y + OffsetY, RaggioPiolo, LayerPioli, 0, sink);
        DisLinea(l.XS + OffsetX, l.YS + OffsetY, l.XF + OffsetX, l.YF + OffsetY, LayerListelli, 0, sink);
    }

    std::vector<Riga> righe;
    if (!nome.empty()) righe.push_back({nome, 0, LayerPilastri});
    // A line for each length of rail: those the slab cuts short have fewer studs.
    float totale = 0, riga = -30;
    for (const auto& [p, n] : ListelliPerPioli(g)) {
        std::string t = std::to_string(n) + " x " + SegnoDiametro + std::to_string(g.Diametro) + "-" +
                        FormatNum(mis.L, 0) + " / " + std::to_string(p) + "(" + FormatNum(mis.d1, 0) + "+" +
                        FormatNum(mis.s * 10, 0);
        if (p > 2) t += "x" + std::to_string(p - 1);
        righe.push_back({t + ")", riga, LayerTesti});
        riga -= 30;
        totale += AreaBarra(g.Diametro) * static_cast<float>(p) * static_cast<float>(n);
    }
    righe.push_back({"As tot.= " + FormatNum(totale, 1) + " cmq", riga, LayerTesti});
    Scrivi(posatore.Posa(box, 0, box.YMax, righe, proprio), righe, OffsetX, OffsetY, sink);
}

}  // namespace

bool DisPunzonamento(Modello& m, float OffsetX, float OffsetY, SinkDisegno* sink) {
    const Misure mis = MisureSoletta(m.Progetto);
    const GeometriaSoletta& g = m.Soletta;
    const ModelloAnalisi& a = m.Analisi;
    const int numPilastri = std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()));
    const int numRecord = std::min(a.NumPunzonamenti, static_cast<int>(a.Punzonamenti.size()));
    auto pilastro = [&](const Punzonamento& r) -> const Pilastro* {
        if (r.IndicePilastro < 0 || r.IndicePilastro >= numPilastri) return nullptr;
        return &g.Pilastri[static_cast<size_t>(r.IndicePilastro)];
    };

    // Every record's rails first: the texts of each keep off all of them.
    std::vector<DisegnoRecord> disegni(static_cast<size_t>(std::max(numRecord, 0)));
    std::vector<Punto> perimetro, ridotto;
    for (int k = 0; k < numRecord; ++k) {
        const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
        if (r.StatoPunz < 2 || r.TipoPunz != 0) continue;
        DisegnoRecord& d = disegni[static_cast<size_t>(k)];
        // A perimeter with nothing inside the slab has its texts at the record's own position.
        float mx = r.X, my = r.Y;
        const int nr = std::min(PerimetroRidottoRecord(m, k, perimetro, ridotto, mx, my),
                                static_cast<int>(ridotto.size()));
        d.Box = {mx, my, mx, my};
        for (int i = 0; i < nr; ++i) {
            const Punto& q = ridotto[static_cast<size_t>(i)];
            d.Box.Unisci({q.X, q.Y, q.X, q.Y});
        }
        // A column's record by the column, a node's by the node's number ("N19"), as the
        // schedule of the quantities report lists them.
        d.Proprio = pilastro(r) ? r.IndicePilastro : numPilastri + k;
        d.Nome = NomePunzonamento(m, k);

        d.Gruppi = ListelliPunzonamento(m, k);
    }

    Posatore posatore(m, QuadroDi(sink).Scala50, disegni);
    bool nonCalcolabili = false;
    for (int k = 0; k < numRecord; ++k) {
        const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
        const Pilastro* c = pilastro(r);
        // A record off the slab as it now is has no steel and no mark.
        if (!PunzonamentoSullaSoletta(m, k)) continue;
        if (r.StatoPunz < 0) {
            if (c) {
                const std::vector<Riga> segno = {{"Arm. punz. N.C.", 0, LayerTesti}};
                Scrivi(posatore.Posa({c->XMin, c->YMin, c->XMax, c->YMax}, 10, c->YMax, segno, r.IndicePilastro), segno,
                       OffsetX, OffsetY, sink);
            }
            nonCalcolabili = true;
            continue;
        }
        const DisegnoRecord& d = disegni[static_cast<size_t>(k)];
        for (const GruppoListelli& gr : d.Gruppi)
            DisegnaGruppo(r, d.Nome, d.Proprio, gr, mis, d.Box, posatore, OffsetX, OffsetY, sink);
        // What the slab does not give of the studs asked, by the column, where a stud zone can
        // make it up: named as the report names it, so that it is read against no other.
        PunzonamentoCarente carenza;
        if (c && CarenzaPunzonamento(m, k, d.Gruppi, carenza)) {
            const std::vector<Riga> segno = {{carenza.Nome + " Arm. punz. posata " + FormatNum(carenza.Posata, 2) +
                                                  "/" + FormatNum(carenza.Richiesta, 2) + " cmq",
                                              0, LayerTesti}};
            Scrivi(posatore.Posa({c->XMin, c->YMin, c->XMax, c->YMax}, 10, c->YMax, segno, r.IndicePilastro,
                                 r.IndicePilastro),
                   segno, OffsetX, OffsetY, sink);
        }
    }
    return nonCalcolabili;
}

}  // namespace vilmor
