#include "drawing/DisPunzonamento.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "base/Testo1252.h"
#include "design/PerimetriPunzonamento.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/Ridisegna.h"
#include "drawing/SinkDxf.h"
#include "drawing/SpazioTesti.h"
#include "model/Impostazioni.h"

namespace vilmor {
namespace {

constexpr double DuePi = 6.28318530717959;
constexpr float LunghezzaRaggio = 100;
constexpr float RaggioPiolo = 2;
constexpr int LayerPioli = 6, LayerListelli = 8, LayerPilastri = 14, LayerTesti = 1;
constexpr float MargineLarghezza = 0.12f;
// How far, in text heights, a block keeps off dimension lines and other texts all round: a box
// that only touches a line has its first letter, its capitals or its descenders drawn on it.
constexpr float Stacco = 0.25f;

// The studs and rail lengths of the slab, cm and mm.
struct Misure {
    float s;       // stud spacing, cm
    float d1;      // first stud from the face, mm
    float L;       // stud length, mm
};

Misure MisureSoletta(const DatiProgetto& p) {
    const float e = p.Spessore - p.Copriferro;
    return {ArrotondaGiuMezzo(0.75f * e), ArrotondaGiuMezzo(0.4f * e) * 10,
            ArrotondaMezzo(p.Spessore - 2 * p.Copriferro) * 10};
}

void Testo(float X, float Y, const std::string& t, int layer, int oriz, int uscita) {
    DisTesto(X, Y, t, 1, layer, oriz, 1, 0, uscita);
}

// One text of a record's block: its row below the block's point, its layer.
struct Riga {
    std::string Testo;
    float DY;
    int Layer;
};

// Where the texts of the view go: what stands on the view beside them, measured once when the
// first text is placed, and the scale they are measured at.
class Posatore {
public:
    Posatore(Modello& m, int scala50) : m_(m), scala50_(scala50) {}

    // The place of a block of rows beside the box (plan cm, no offset) of what it describes:
    // `distacco` right of it as the view draws it, else flipped to its left, below or above it,
    // else moved along those sides or further off, the nearest first; never over another text.
    // The block's point and alignment (0 left, 2 right), and whether it stands apart enough
    // to need a leader from the box.
    struct Posto {
        float X = 0, Y = 0;
        int Oriz = 0;
        bool Richiamo = false;
        float RX1 = 0, RY1 = 0, RX2 = 0, RY2 = 0;
    };
    Posto Posa(const Scatola& box, float distacco, float yRiga, const std::vector<Riga>& righe);

private:
    Scatola Blocco(float X, float Y, int oriz, const std::vector<Riga>& righe) const;
    Modello& m_;
    int scala50_;
    SpazioTesti spazio_;
    bool misurato_ = false;
    float h_ = 0;  // the texts' height at the scale of the pass
};

Scatola Posatore::Blocco(float X, float Y, int oriz, const std::vector<Riga>& righe) const {
    Scatola r = RiquadroTestoPiano(X, Y + righe.front().DY, righe.front().Testo, h_, 0, oriz, 1);
    for (const Riga& g : righe) r.Unisci(RiquadroTestoPiano(X, Y + g.DY, g.Testo, h_, 0, oriz, 1));
    // Room for readers whose font runs wider than the drawings' (LibreCAD's by a tenth), on the
    // side the texts run to.
    const float gioco = MargineLarghezza * (r.XMax - r.XMin);
    if (oriz == 0) r.XMax += gioco;
    else r.XMin -= gioco;
    return r;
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

Posatore::Posto Posatore::Posa(const Scatola& box, float distacco, float yRiga, const std::vector<Riga>& righe) {
    if (!misurato_) {
        SpazioVistaTaglio(m_, scala50_, spazio_);
        const QuadroDisegno misura = QuadroMisuraDxf(scala50_);
        h_ = AltezzaTesto(1, misura, false) / misura.FattoreDxf;
        misurato_ = true;
    }
    const Scatola b0 = Blocco(0, 0, 0, righe), b2 = Blocco(0, 0, 2, righe);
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
    std::vector<PostoTesto> posti;
    for (const Base& b : basi)
        posti.push_back({cresci((b.Oriz == 0 ? b0 : b2).Spostato(b.X, b.Y), stacco), b.LX, b.LY, b.FX, b.FY});
    // A block set apart from its box takes a leader, which crosses no text either.
    auto richiamo = [&](const Scatola& r, float& x1, float& y1, float& x2, float& y2) {
        Vicini(box, r, x1, y1, x2, y2);
        return std::hypot(x2 - x1, y2 - y1) > h_ + distacco;
    };
    const SceltaPosto s = CercaPosto(spazio_, posti, h_ / 2, 40, [&](const SceltaPosto&, const Scatola& r) {
        float x1, y1, x2, y2;
        return !richiamo(cresci(r, -stacco), x1, y1, x2, y2) || spazio_.TrattoLibero(x1, y1, x2, y2);
    });
    const Base& b = basi[s.Posto];
    Posto p{b.X + s.DX, b.Y + s.DY, b.Oriz};
    const Scatola r = cresci(posti[static_cast<size_t>(s.Posto)].Box.Spostato(s.DX, s.DY), -stacco);
    p.Richiamo = richiamo(r, p.RX1, p.RY1, p.RX2, p.RY2);
    spazio_.AggiungiTesto(r);
    return p;
}

void Scrivi(const Posatore::Posto& p, const std::vector<Riga>& righe, float OffsetX, float OffsetY, int uscita) {
    for (const Riga& g : righe) Testo(p.X + OffsetX, p.Y + g.DY + OffsetY, g.Testo, g.Layer, p.Oriz, uscita);
    if (p.Richiamo) DisLinea(p.RX1 + OffsetX, p.RY1 + OffsetY, p.RX2 + OffsetX, p.RY2 + OffsetY, LayerTesti, 0, uscita);
}

struct Gruppo {
    double a0, passo;
    int n;
    int D;
};

// One group of rails from the record's outline, then its texts beside the record's reduced
// perimeter `box`: the record's name as the quantities report gives it ("" for none), the
// description and the total.
void DisegnaGruppo(const Punzonamento& r, const std::string& nome, float xn, float yn, const Gruppo& g,
                   const Misure& mis, const Scatola& box, Posatore& posatore, float OffsetX, float OffsetY,
                   int uscita) {
    const int p = r.PioliListello;
    if (p <= 0) return;  // no stud: nothing to lay nor to describe
    const int nv = std::min({r.NumVertici, static_cast<int>(r.VertX.size()), static_cast<int>(r.VertY.size())});
    for (int k = 0; k < g.n; ++k) {
        const double a = g.a0 + k * g.passo;
        const float xe = xn + static_cast<float>(LunghezzaRaggio * std::cos(a));
        const float ye = yn + static_cast<float>(LunghezzaRaggio * std::sin(a));
        for (int j = 0; j < nv; ++j) {
            const size_t i0 = static_cast<size_t>(j == 0 ? nv - 1 : j - 1), i1 = static_cast<size_t>(j);
            float xs = 0, ys = 0, xj, yj;
            int codice = IntParallele;
            IntersezioneSegmenti(xn, yn, xe, ye, r.VertX[i0], r.VertY[i0], r.VertX[i1], r.VertY[i1], xs, ys, codice,
                                 xj, yj);
            if (codice != IntIncrocio && codice != IntEstremoSuSegmento) continue;
            float xp = xs, yp = ys;
            for (int i = 0; i < p; ++i) {
                PuntoADistanza(xs, ys, xe, ye, xp, yp, static_cast<float>(i) * mis.s);
                DisCerchio(xp + OffsetX, yp + OffsetY, RaggioPiolo, LayerPioli, 0, uscita);
            }
            DisLinea(xs + OffsetX, ys + OffsetY, xp + OffsetX, yp + OffsetY, LayerListelli, 0, uscita);
            break;
        }
    }

    std::vector<Riga> righe;
    if (!nome.empty()) righe.push_back({nome, 0, LayerPilastri});
    std::string t = std::to_string(g.n) + " x " + SegnoDiametro + std::to_string(g.D) + "-" + FormatNum(mis.L, 0) +
                    " / " + std::to_string(p) + "(" + FormatNum(mis.d1, 0) + "+" + FormatNum(mis.s * 10, 0);
    if (p > 2) t += "x" + std::to_string(p - 1);
    righe.push_back({t + ")", -30, LayerTesti});
    const float totale = AreaBarra(g.D) * static_cast<float>(p) * static_cast<float>(g.n);
    righe.push_back({"As tot.= " + FormatNum(totale, 1) + " cmq", -60, LayerTesti});
    Scrivi(posatore.Posa(box, 0, box.YMax, righe), righe, OffsetX, OffsetY, uscita);
}

}  // namespace

double AmpiezzaTratto(double aI, double aF) {
    double ampiezza = aI - aF;
    if (ampiezza < 0) ampiezza += DuePi;
    return ampiezza;
}

void DisPunzonamento(Modello& m, float OffsetX, float OffsetY, int uscita) {
    const Misure mis = MisureSoletta(m.Progetto);
    const GeometriaSoletta& g = m.Soletta;
    const ModelloAnalisi& a = m.Analisi;
    const int numPilastri = std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()));
    const int numRecord = std::min(a.NumPunzonamenti, static_cast<int>(a.Punzonamenti.size()));
    std::vector<Punto> perimetro, ridotto;
    Posatore posatore(m, QuadroUscita(uscita).Scala50);

    for (int k = 0; k < numRecord; ++k) {
        const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
        const Pilastro* c = r.IndicePilastro >= 0 && r.IndicePilastro < numPilastri
                                ? &g.Pilastri[static_cast<size_t>(r.IndicePilastro)]
                                : nullptr;
        if (r.StatoPunz < 0) {
            if (c) {
                const std::vector<Riga> segno = {{"Arm. punz. N.C.", 0, LayerTesti}};
                Scrivi(posatore.Posa({c->XMin, c->YMin, c->XMax, c->YMax}, 10, c->YMax, segno), segno, OffsetX,
                       OffsetY, uscita);
            }
            if (uscita == 0 && Vista.AvvisoPunzMostrato == 0) {
                Avviso("Esistono armature a punzonamento non calcolabili per mancata verifica 6.52 NTC.");
                Vista.AvvisoPunzMostrato = -1;
            }
            continue;
        }
        if (r.StatoPunz < 2 || r.TipoPunz != 0) continue;

        // A perimeter with nothing inside the slab has its texts at the record's own position.
        float mx = r.X, my = r.Y;
        const int nr = std::min(PerimetroRidottoRecord(m, k, perimetro, ridotto, mx, my),
                                static_cast<int>(ridotto.size()));
        Scatola box{mx, my, mx, my};
        for (int i = 0; i < nr; ++i) box.Unisci({ridotto[static_cast<size_t>(i)].X, ridotto[static_cast<size_t>(i)].Y,
                                                 ridotto[static_cast<size_t>(i)].X, ridotto[static_cast<size_t>(i)].Y});
        float xn = r.X, yn = r.Y;
        const Nodo* nodo = r.IndiceNodo >= 0 && r.IndiceNodo < std::min(a.NumNodi, static_cast<int>(a.Nodi.size()))
                               ? &a.Nodi[static_cast<size_t>(r.IndiceNodo)]
                               : nullptr;
        if (nodo) xn = nodo->X, yn = nodo->Y;
        // A column's record by the column, a node's by the node's number ("N19"), as the
        // schedule of the quantities report lists them.
        std::string nome;
        if (c) nome = "P" + std::to_string(c->Numero);
        else if (r.IndicePilastro == -1 && nodo) nome = "N" + std::to_string(nodo->Numero);

        const int tratti = std::min({r.NumTratti, static_cast<int>(r.TrattoIniz.size()),
                                     static_cast<int>(r.TrattoFine.size())});
        if (r.NumTratti > 0) {
            for (int t = 0; t < tratti; ++t) {
                const Punto& pi = r.TrattoIniz[static_cast<size_t>(t)];
                const Punto& pf = r.TrattoFine[static_cast<size_t>(t)];
                const double aF = AngoloRadianti(xn, yn, pf.X, pf.Y);
                const double ampiezza = AmpiezzaTratto(AngoloRadianti(xn, yn, pi.X, pi.Y), aF);
                const int nl = static_cast<int>(std::nearbyint(r.NumListelli * ampiezza / 6.283185));
                if (nl <= 1 || r.PioliListello <= 0) continue;
                const int D = DiametroDaArea(r.AreaTotPioli / static_cast<float>(nl * r.PioliListello), Imp.DiamPioli);
                DisegnaGruppo(r, nome, xn, yn, {aF, ampiezza / (nl - 1), nl, D}, mis, box, posatore, OffsetX,
                              OffsetY, uscita);
            }
        } else if (r.NumListelli > 0) {
            const int D = DiametroDaArea(r.AreaPiolo, Imp.DiamPioli);
            DisegnaGruppo(r, nome, xn, yn, {0, DuePi / r.NumListelli, r.NumListelli, D}, mis, box, posatore,
                          OffsetX, OffsetY, uscita);
        }
    }
}

}  // namespace vilmor
