#include "drawing/DisMappeColori.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/Piattaforma.h"
#include "base/Squadra.h"
#include "base/TriangoloPixel.h"
#include "design/AccessoriNodi.h"
#include "design/ColoreFascia.h"
#include "design/MappeColori.h"
#include "design/TagliaFasce.h"
#include "drawing/LegendeMappa.h"
#include "model/Impostazioni.h"
#include "model/Vista.h"

namespace vilmor {
namespace {

// Satisfied, within the tolerance or not verified, from the node's balance and requirement.
int32_t ColoreNodo(float b, float r) {
    if (b < 0.009f) return Rgb(88, 88, 88);
    const bool tollerato = Imp.ModoTolleranza == 0
                               ? Imp.TolleranzaPerc > 0 && b - Imp.TolleranzaPerc * r / 100 <= 0
                               : Imp.TolleranzaFissa > 0 && b - Imp.TolleranzaFissa <= 0;
    return tollerato ? ColorePalette(7) : ColoreNodoNonVerificato();
}

// The pieces of a map on the plan picture, in pixels rounded half to even.
//
// Where the four triangles of a quadrilateral about its centre come whole and in one band, as
// most do, the quadrilateral is filled once: in pixels, when the corners turn about the centre
// all the same way, the triangles tile it, and a fill paints the same pixels as the four.
//
// The pieces are painted band by band: each goes to its colour's batch, and a batch is filled
// at once, with one brush. Pieces that tile the plan paint the same pixels in any order; one
// that the rounding to pixels folds or bends may overlap its neighbours, so it is painted on its
// own, in its turn, after every piece before it (where such a fold makes two of its neighbours
// overlap, the few pixels they share may take either's colour). One whose corners the rounding
// lines up paints nothing.
//
// A picture that bands triangles itself, pixel by pixel, gets each triangle whole instead, and
// none of the above applies: it paints just the pixels a fill of the triangle paints, so the
// triangles tile the plan as the pieces do; the lines between bands may lie a pixel off. The
// four triangles of a quadrilateral of a few pixels, as at "Vista totale", go to it at once.
//
// Given rows `da` .. `a` - 1 of the picture's own pixels instead, it bands there what the picture
// would, and nothing else: a triangle the picture could not band fails the whole painting.
class Pittura : public UscitaFasce {
    using TriangoloPiano = std::array<std::pair<double, double>, 3>;  // plan centimetres

public:
    // On the picture `video` (none: nothing is painted), or on rows `da` .. `a` - 1 of pixels
    // lent by one.
    explicit Pittura(SuperficieVideo* video) : Pittura(video, nullptr, 0, 0) {}
    Pittura(const RighePixel* striscia, int da, int a) : Pittura(nullptr, striscia, da, a) {}

private:
    Pittura(SuperficieVideo* video, const RighePixel* striscia, int da, int a)
        : video_(video), striscia_(striscia), da_(da), a_(a) {
        for (size_t k = 0; k < colori_.size(); ++k) colori_[k] = ColoreFascia(static_cast<int>(k) - 1);
        PuntiPoligono.reserve(MaxVerticiFascia);
        // How a clockwise turn of the plan turns in pixels.
        const double ax = XSchermo(0), ay = YSchermo(0), bx = XSchermo(0), by = YSchermo(1000), cx = XSchermo(1000),
                     cy = YSchermo(0);
        const double croce = (bx - ax) * (cy - by) - (by - ay) * (cx - bx);
        orario_ = croce > 0 ? 1 : croce < 0 ? -1 : 0;
    }

public:
    // A triangle whole, banded pixel by pixel by the picture where it can: the bands of triangles
    // of a few pixels are not worth cutting. Corners far off or without a number, and anything
    // the clipper would refuse, come in pieces as always.
    bool Triangolo(const VerticeMappa& a, const VerticeMappa& b, const VerticeMappa& c,
                   const std::array<double, 21>& livelli, float minimo, float massimo) override {
        if (!PixelInFasce(livelli) || !ConArea(a, b, c)) return false;
        TriangoloFasce& t = triangolo_;
        size_t k = 0;
        for (const VerticeMappa* v : {&a, &b, &c}) {
            if (!Angolo(*v, t.X[k], t.Y[k], t.Valori[k])) return false;
            ++k;
        }
        t.Livelli = livelli.data();
        t.Minimo = static_cast<double>(minimo) * 100;
        t.Massimo = static_cast<double>(massimo) * 100;
        if (striscia_) {
            for (int& y : t.Y) y -= da_;
            DipingiTriangoloFasce(t, striscia_->Colori, Righe(), striscia_->Passo, striscia_->Larghezza, a_ - da_);
        } else if (!video_->DipingiFasce(t, colori_)) {
            pixelInFasce_ = false;
            return false;
        }
        veloce_ = true;
        UltimoDipinto(std::min(std::max({t.Valori[0], t.Valori[1], t.Valori[2]}), t.Massimo));
        return true;
    }

    // A quadrilateral of a few pixels, its four triangles at once: one by one, they cost more to
    // hand over than to paint. One that any of them would not reach the picture as it is, with
    // a triangle without area, or larger: one by one.
    bool VentaglioIntero(const std::array<VerticeMappa, 4>& angoli, const VerticeMappa& centro,
                         const std::array<double, 21>& livelli, float minimo, float massimo) override {
        if (!ventagliInFasce_ || !PixelInFasce(livelli)) return false;
        VentaglioFasce& v = ventaglioFasce_;
        for (size_t k = 0; k < 5; ++k)
            if (!Angolo(k < 4 ? angoli[k] : centro, v.X[k], v.Y[k], v.Valori[k])) return false;
        const auto [sinistra, destra] = std::minmax({v.X[0], v.X[1], v.X[2], v.X[3]});
        const auto [alto, basso] = std::minmax({v.Y[0], v.Y[1], v.Y[2], v.Y[3]});
        if (destra - sinistra > RigheVentaglioIntero || basso - alto > RigheVentaglioIntero) return false;
        int ultimo = -1;
        for (size_t k = 0; k < 4; ++k) {
            const VerticeMappa& a = angoli[k];
            const VerticeMappa& b = angoli[(k + 1) % 4];
            // Wholly beyond the range, as the cutting leaves it out.
            v.Dipinto[k] = !((a.V < minimo && b.V < minimo && centro.V < minimo) ||
                             (a.V > massimo && b.V > massimo && centro.V > massimo));
            if (!v.Dipinto[k]) continue;
            if (!ConArea(a, b, centro)) return false;
            ultimo = static_cast<int>(k);
        }
        v.Livelli = livelli.data();
        v.Minimo = static_cast<double>(minimo) * 100;
        v.Massimo = static_cast<double>(massimo) * 100;
        if (striscia_) {
            for (int& y : v.Y) y -= da_;
            DipingiVentaglioFasce(v, striscia_->Colori, Righe(), striscia_->Passo, striscia_->Larghezza, a_ - da_);
        } else if (!video_->DipingiVentaglio(v, colori_)) {
            ventagliInFasce_ = false;
            return false;
        }
        veloce_ = true;
        if (ultimo >= 0) {
            const size_t k = static_cast<size_t>(ultimo);
            UltimoDipinto(std::min(std::max({v.Valori[k], v.Valori[(k + 1) % 4], v.Valori[4]}), v.Massimo));
        }
        return true;
    }

    void Pezzi(const PezziFascia& p, bool intero) override {
        if (striscia_) {
            fallita_ = true;
            return;
        }
        if (ventaglio_) {
            if (intero && p.Num == 1 && p.NumVertici[0] == 3 && (inAttesa_ == 0 || p.Fascia[0] == fasciaAttesa_)) {
                fasciaAttesa_ = p.Fascia[0];
                TriangoloPiano& t = attesa_[static_cast<size_t>(inAttesa_++)];
                for (size_t v = 0; v < 3; ++v) t[v] = {p.X[20 * v], p.Y[20 * v]};
                return;
            }
            Svuota();
        }
        for (size_t k = 0; k < static_cast<size_t>(p.Num); ++k) {
            Pixel(PuntiPoligono, p, k);
            Riempi(ColoreFascia(p.Fascia[k] - 1), orario_);
        }
    }

    void Intero(const VerticeMappa& a, const VerticeMappa& b, const VerticeMappa& c) override {
        if (striscia_) {
            fallita_ = true;
            return;
        }
        PuntiPoligono.clear();
        for (const VerticeMappa* v : {&a, &b, &c}) PuntiPoligono.push_back(Pixel(v->X, v->Y));
        const double croce = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
        Riempi(ColoreFascia(0), croce < 0 ? orario_ : croce > 0 ? -orario_ : 0);
    }

    void Ventaglio(const std::array<VerticeMappa, 4>& angoli, const VerticeMappa& centro) override {
        // Banded pixel by pixel, a quadrilateral costs no more in four triangles.
        if (veloce_) return;
        ventaglio_ = true;
        inAttesa_ = 0;
        for (size_t k = 0; k < 4; ++k) angoli_[k] = Pixel(angoli[k].X, angoli[k].Y);
        centro_ = Pixel(centro.X, centro.Y);
        double area = 0;
        for (size_t k = 0; k < 4; ++k) {
            const VerticeMappa &a = angoli[k], &b = angoli[(k + 1) % 4];
            area += a.X * b.Y - b.X * a.Y;
        }
        versoAngoli_ = area < 0 ? orario_ : area > 0 ? -orario_ : 0;
    }

    void FineVentaglio() override {
        if (ventaglio_ && inAttesa_ == 4 && Tassellato()) {
            ventaglio_ = false;
            PuntiPoligono.assign(angoli_.begin(), angoli_.end());
            Riempi(ColoreFascia(fasciaAttesa_ - 1), versoAngoli_, true);
            return;
        }
        Svuota();
    }

    void ProssimoElemento(int e) override { elemento_ = e; }

    void Fine() override {
        // Rows of a picture: what was painted last is told the caller.
        if (striscia_) return;
        for (Lotto& l : lotti_) Dipingi(l);
        if (altoUltimo_) ultimo_ = ColoreDi(*livelli_, *altoUltimo_);
        // The picture's foreground ends as the last piece's colour, as if painted in order.
        if (ultimo_ != -1) Colore(ultimo_);
    }

    // Rows of a picture: some triangle could not be banded there.
    bool Fallita() const { return fallita_; }
    // Rows of a picture: the element of the last triangle banded (-1 for none) and the highest
    // value painted of it, whose band's colour the foreground ends as.
    int ElementoUltimo() const { return altoUltimo_ ? elementoUltimo_ : -1; }
    double AltoUltimo() const { return altoUltimo_.value_or(0); }
    int32_t ColoreDi(const std::array<double, 21>& livelli, double alto) const {
        const double* l = livelli.data();
        return colori_[static_cast<size_t>(std::upper_bound(l, l + NumLivelliMappa, alto) - l)];
    }

    // The levels are numbers, rising: the picture can band triangles with them.
    static bool LivelliInFasce(const std::array<double, 21>& livelli) {
        for (size_t k = 0; k < static_cast<size_t>(NumLivelliMappa); ++k)
            if (!std::isfinite(livelli[k]) || (k > 0 && livelli[k - 1] > livelli[k])) return false;
        return true;
    }

private:
    // The first of the rows lent.
    uint32_t* Righe() const { return striscia_->Pixel + striscia_->Passo * da_; }

    // The pieces of one colour waiting to be filled.
    struct Lotto {
        int32_t Colore = -1;
        std::vector<Punto> Punti;
        std::vector<int> Vertici;
    };
    // Filled at once when so many points wait.
    static constexpr size_t PuntiLotto = 1 << 15;
    // Pixels farther than this are left to the picture's own handling, piece by piece.
    static constexpr float LimitePixel = 1 << 22;

    // To the nearest whole pixel, halves to even, as std::nearbyint: below 2^22 by the sum
    // that drops the fraction, inline.
    static float Tondo(float v) {
        if (!(std::fabs(v) < 0x1p22f)) return std::nearbyint(v);
        constexpr float Magico = 0x1.8p23f;
        return std::copysign((v + Magico) - Magico, v);
    }
    static Punto Pixel(double x, double y) {
        return {Tondo(XSchermo(static_cast<float>(x))), Tondo(YSchermo(static_cast<float>(y)))};
    }

public:
    // A point's pixel, for a triangle the picture bands itself: none where it lies too far off.
    struct PixelVertice {
        static constexpr int Fuori = INT32_MIN;
        int X = Fuori, Y = Fuori;
        // A node's: Fuori where it lies too far off.
        static PixelVertice Di(const Nodo& n) { return Di(n.X, n.Y).value_or(PixelVertice{}); }
        static std::optional<PixelVertice> Di(double x, double y) {
            const Punto q = Pixel(x, y);
            constexpr float limite = LimiteTriangoloPixel;
            if (!(std::fabs(q.X) <= limite && std::fabs(q.Y) <= limite)) return std::nullopt;
            return PixelVertice{static_cast<int>(q.X), static_cast<int>(q.Y)};
        }
    };
    // The nodes' pixels, by index, worked out once for the whole map.
    void PixelNodi(const std::vector<PixelVertice>* p) { pixelNodi_ = p; }

private:
    // Piece k of p in pixels.
    static void Pixel(std::vector<Punto>& pixel, const PezziFascia& p, size_t k) {
        pixel.clear();
        for (size_t v = 0; v < static_cast<size_t>(p.NumVertici[k]); ++v)
            pixel.push_back(Pixel(p.X[k + 20 * v], p.Y[k + 20 * v]));
    }

    // The picture bands triangles itself, and the levels are fit for it: numbers, rising.
    bool PixelInFasce(const std::array<double, 21>& livelli) {
        if ((!video_ && !striscia_) || !pixelInFasce_) return false;
        if (&livelli != livelli_) {
            livelli_ = &livelli;
            livelliBuoni_ = LivelliInFasce(livelli);
        }
        return livelliBuoni_;
    }
    // The plan triangle has an area, as the clipper asks.
    static bool ConArea(const VerticeMappa& a, const VerticeMappa& b, const VerticeMappa& c) {
        const double doppia = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
        return doppia != 0 && std::isfinite(doppia);
    }
    // A corner's pixel and its value times 100; false when it lies too far off or has no number.
    bool Angolo(const VerticeMappa& v, int& x, int& y, double& valore) const {
        if (pixelNodi_ && v.Nodo >= 0) {
            const PixelVertice p = (*pixelNodi_)[static_cast<size_t>(v.Nodo)];
            if (p.X == PixelVertice::Fuori) return false;
            x = p.X;
            y = p.Y;
        } else {
            const std::optional<PixelVertice> p = PixelVertice::Di(v.X, v.Y);
            if (!p) return false;
            x = p->X;
            y = p->Y;
        }
        valore = static_cast<double>(v.V) * 100;
        return std::isfinite(valore);
    }
    // A triangle banded by the picture was the last painted: the colour of its last piece is
    // that of its highest band painted, the band of `alto`, found when the map is done.
    void UltimoDipinto(double alto) {
        altoUltimo_ = alto;
        elementoUltimo_ = elemento_;
    }

    // The four triangles about the centre turn all the same way, none flat: they tile the
    // quadrilateral.
    bool Tassellato() const {
        int positivi = 0, negativi = 0;
        for (size_t k = 0; k < 4; ++k) {
            const Punto& a = angoli_[k];
            const Punto& b = angoli_[(k + 1) % 4];
            const double croce = (static_cast<double>(a.X) - centro_.X) * (static_cast<double>(b.Y) - centro_.Y) -
                                 (static_cast<double>(a.Y) - centro_.Y) * (static_cast<double>(b.X) - centro_.X);
            positivi += croce > 0;
            negativi += croce < 0;
        }
        return positivi == 4 || negativi == 4;
    }

    // The triangles held so far, each on its own, in their order.
    void Svuota() {
        for (size_t i = 0; i < static_cast<size_t>(inAttesa_); ++i) {
            PuntiPoligono.clear();
            for (const auto& [x, y] : attesa_[i]) PuntiPoligono.push_back(Pixel(x, y));
            Riempi(ColoreFascia(fasciaAttesa_ - 1), orario_);
        }
        inAttesa_ = 0;
        ventaglio_ = false;
    }

    // What the rounding made of the piece in PuntiPoligono, whose plan shape turns `verso` in
    // pixels: 0 its corners lie on one line, 1 it still turns that way, convex (or, for a
    // quadrilateral filled whole, as a whole), -1 anything else.
    int Forma(int verso, bool quadrilatero) const {
        const Punto* q = PuntiPoligono.data();
        const size_t n = PuntiPoligono.size();
        if (n < 3) return 0;
        for (size_t k = 0; k < n; ++k)
            // Far off or no number: as it always was, on its own.
            if (!(std::fabs(q[k].X) < LimitePixel && std::fabs(q[k].Y) < LimitePixel)) return -1;
        // Whole pixels: the products are exact.
        auto croce = [](const Punto& a, const Punto& b, const Punto& c) {
            return (static_cast<double>(b.X) - a.X) * (static_cast<double>(c.Y) - b.Y) -
                   (static_cast<double>(b.Y) - a.Y) * (static_cast<double>(c.X) - b.X);
        };
        bool positivo = false, negativo = false;
        for (size_t k = 0, i = n - 2, j = n - 1; k < n; i = j, j = k++) {
            const double c = croce(q[i], q[j], q[k]);
            positivo |= c > 0;
            negativo |= c < 0;
        }
        if (!positivo && !negativo) return 0;
        if (verso == 0) return -1;
        if (quadrilatero) {
            double area = 0;
            for (size_t k = 0, j = n - 1; k < n; j = k++)
                area += static_cast<double>(q[j].X) * q[k].Y - static_cast<double>(q[k].X) * q[j].Y;
            return (area > 0 ? 1 : area < 0 ? -1 : 0) == verso ? 1 : -1;
        }
        if (positivo && negativo) return -1;
        return (positivo ? 1 : -1) == verso ? 1 : -1;
    }

    // The piece in its band's colour, which the foreground follows. The pieces of neighbouring
    // triangles share their vertices, so they tile the mesh and no mesh line shows.
    void Riempi(int32_t c, int verso, bool quadrilatero = false) {
        if (!video_) return;
        ultimo_ = c;
        altoUltimo_.reset();
        const int forma = Forma(verso, quadrilatero);
        if (forma == 0) return;
        if (forma < 0) {
            for (Lotto& l : lotti_) Dipingi(l);
            Colore(c);
            video_->PoligonoPieno(PuntiPoligono, c);
            return;
        }
        Lotto* l = nullptr;
        for (Lotto& x : lotti_)
            if (x.Colore == c || x.Colore == -1) {
                l = &x;
                break;
            }
        if (!l) {
            // More colours than batches: the fullest goes first.
            l = &*std::max_element(lotti_.begin(), lotti_.end(),
                                   [](const Lotto& a, const Lotto& b) { return a.Punti.size() < b.Punti.size(); });
            Dipingi(*l);
        }
        l->Colore = c;
        l->Punti.insert(l->Punti.end(), PuntiPoligono.begin(), PuntiPoligono.end());
        l->Vertici.push_back(static_cast<int>(PuntiPoligono.size()));
        if (l->Punti.size() >= PuntiLotto) Dipingi(*l);
    }

    void Dipingi(Lotto& l) {
        if (!l.Vertici.empty()) {
            Colore(l.Colore);
            video_->PoligoniPieni(l.Punti, l.Vertici, l.Colore);
        }
        l.Punti.clear();
        l.Vertici.clear();
    }

    void Colore(int32_t c) {
        if (c != colore_) {
            video_->ColorePrimoPiano(c);
            colore_ = c;
        }
    }

    SuperficieVideo* video_;
    const std::vector<PixelVertice>* pixelNodi_ = nullptr;
    // Or the picture's own pixels, rows da_ .. a_ - 1 of them.
    const RighePixel* striscia_;
    int da_, a_;
    bool fallita_ = false;
    int elemento_ = -1, elementoUltimo_ = -1;
    // Triangles banded by the picture: while it can, quadrilaterals whole too, and once it has.
    bool pixelInFasce_ = true;
    bool ventagliInFasce_ = true;
    bool veloce_ = false;
    const std::array<double, 21>* livelli_ = nullptr;
    bool livelliBuoni_ = false;
    std::array<int32_t, 12> colori_{};  // band k's colour
    TriangoloFasce triangolo_;
    VentaglioFasce ventaglioFasce_;
    std::vector<Punto> PuntiPoligono;  // picture vertices of the polygon being filled
    int32_t colore_ = -1;              // the picture's foreground, once set
    int32_t ultimo_ = -1;              // the colour of the last piece
    std::optional<double> altoUltimo_;  // or what it is found from
    std::array<Lotto, 16> lotti_{};
    // How a clockwise piece of the plan turns in pixels (0 when the picture flattens the plan),
    // and how the quadrilateral under way turns.
    int orario_ = 0;
    int versoAngoli_ = 0;
    // The quadrilateral about its centre under way: its corners and centre in pixels, and its
    // triangles held while each comes whole in the same band.
    bool ventaglio_ = false;
    std::array<Punto, 4> angoli_{};
    Punto centro_{};
    int inAttesa_ = 0;
    int32_t fasciaAttesa_ = 0;
    std::array<TriangoloPiano, 4> attesa_{};
};

// The threads a map is painted on.
int FiliMappe() {
    return FiliMappeColori > 0 ? std::min(FiliMappeColori, FiliMappeMassimi) : std::min(NucleiDisponibili(), 8);
}

// Nodes or elements handed to a thread at a time.
constexpr int BloccoMappe = 4096;

// Each node's pixel, worked out once for a map rather than once for each element about it,
// block by block.
class PixelDeiNodi {
public:
    PixelDeiNodi(const Modello& m, int nodi) : m_(m), nodi_(std::max(nodi, 0)), pixel_(static_cast<size_t>(nodi_)) {}
    int Blocchi() const { return (nodi_ + BloccoMappe - 1) / BloccoMappe; }
    void Blocco(int b) {
        for (int i = b * BloccoMappe; i < std::min(nodi_, (b + 1) * BloccoMappe); ++i)
            pixel_[static_cast<size_t>(i)] = Pittura::PixelVertice::Di(m_.Analisi.Nodi[static_cast<size_t>(i)]);
    }
    // Every block worked out, here or on other threads.
    void Fatti() { fatti_ = true; }
    // Once they are all worked out.
    const std::vector<Pittura::PixelVertice>& Pixel() const { return pixel_; }
    const std::vector<Pittura::PixelVertice>& Tutti() {
        if (!fatti_)
            for (int b = 0; b < Blocchi(); ++b) Blocco(b);
        fatti_ = true;
        return pixel_;
    }

private:
    const Modello& m_;
    int nodi_;
    std::vector<Pittura::PixelVertice> pixel_;
    bool fatti_ = false;
};

// The map banded straight into the picture's own pixels, its rows parted into strips painted
// at once on several threads: each strip cuts, in index order, the elements that reach its
// rows, and paints only there, so every pixel is painted as one pass after the other would
// paint it. False when it was not so painted: one thread, too few rows, a picture that lends no
// pixels, or a triangle that only a fill of pieces could paint; what the strips painted then is
// painted again by that pass, pixel for pixel alike, in order.
bool MappaInStrisce(SuperficieVideo* video, const FasceMappa& f, const std::array<double, 21>& livelli,
                    const Modello& m, PixelDeiNodi& pixelNodi) {
    const int fili = FiliMappe();
    if (!video || fili < 2 || !Pittura::LivelliInFasce(livelli)) return false;
    std::array<int32_t, 12> colori{};
    for (size_t k = 0; k < colori.size(); ++k) colori[k] = ColoreFascia(static_cast<int>(k) - 1);
    RighePixel px;
    if (video->Altezza() < 2 * RigheStriscia || !video->PixelPropri(colori, px)) return false;
    // Several strips to a thread, so that one held up by the machine's other work holds up
    // the map a little only; not so thin that they cut the same elements over and over.
    const int strisce = std::clamp(px.Altezza / RigheStriscia, 2, std::min(4 * fili, 255));
    auto da = [&](int k) { return static_cast<int>(static_cast<int64_t>(px.Altezza) * k / strisce); };
    // The strip of a row, rows above and below the picture to the first and last.
    auto striscia = [&](int y) {
        if (y < 0) return 0;
        if (y >= px.Altezza) return strisce - 1;
        int k = static_cast<int>(static_cast<int64_t>(y) * strisce / px.Altezza);
        while (k > 0 && y < da(k)) --k;
        while (k < strisce - 1 && y >= da(k + 1)) ++k;
        return k;
    };

    // At once, the nodes' pixels and the first and last strip each element reaches, its rows
    // two pixels wider each way: the first strip takes all above it, the last all below, so each
    // element goes to one at least; one with a node far off, to all.
    const int elementi = f.Elementi();
    std::vector<std::array<uint8_t, 2>> fasce(static_cast<size_t>(std::max(elementi, 0)));
    const int bloccoNodi = pixelNodi.Blocchi();
    InParallelo(bloccoNodi + (elementi + BloccoMappe - 1) / BloccoMappe, fili, [&](int b) {
        if (b < bloccoNodi) return pixelNodi.Blocco(b);
        b -= bloccoNodi;
        const int nodi = f.Nodi();
        for (int e = b * BloccoMappe; e < std::min(elementi, (b + 1) * BloccoMappe); ++e) {
            const Elemento& el = m.Analisi.Elementi[static_cast<size_t>(e)];
            int alto = INT_MAX, basso = INT_MIN;
            bool valido = true, lontano = false;
            for (size_t c = 0; c < (el.Triangolo == 1 ? 3u : 4u); ++c) {
                const int i = el.NodoIdx[c];
                if (i < 0 || i >= nodi) {
                    valido = false;
                    break;
                }
                const int y = Pittura::PixelVertice::Di(m.Analisi.Nodi[static_cast<size_t>(i)]).Y;
                lontano = lontano || y == Pittura::PixelVertice::Fuori;
                alto = std::min(alto, y);
                basso = std::max(basso, y);
            }
            std::array<uint8_t, 2>& r = fasce[static_cast<size_t>(e)];
            if (!valido) r = {1, 0};  // cut by none: it paints nothing
            else if (lontano) r = {0, static_cast<uint8_t>(strisce - 1)};
            else r = {static_cast<uint8_t>(striscia(alto - 2)), static_cast<uint8_t>(striscia(basso + 2))};
        }
    });
    pixelNodi.Fatti();

    struct Esito {
        bool Fallita = true;
        int Ultimo = -1;
        int32_t Colore = -1;
    };
    std::vector<Esito> esiti(static_cast<size_t>(strisce));
    InParallelo(strisce, fili, [&](int k) {
        Esito& e = esiti[static_cast<size_t>(k)];
        try {
            FasceMappa copia = f;
            Pittura p(&px, da(k), da(k + 1));
            p.PixelNodi(&pixelNodi.Pixel());
            copia.Maglia(false, livelli, p, [&fasce, k](int el) {
                const std::array<uint8_t, 2>& r = fasce[static_cast<size_t>(el)];
                return r[0] <= k && k <= r[1];
            });
            const int ultimo = p.ElementoUltimo();
            e = {p.Fallita(), ultimo, ultimo >= 0 ? p.ColoreDi(livelli, p.AltoUltimo()) : -1};
        } catch (...) {
            e.Fallita = true;
        }
    });

    const Esito* ultimo = nullptr;
    for (const Esito& e : esiti) {
        if (e.Fallita) return false;
        if (e.Ultimo >= 0 && (!ultimo || e.Ultimo > ultimo->Ultimo)) ultimo = &e;
    }
    // The picture's foreground ends as the last piece's colour, as if painted in order.
    if (ultimo) video->ColorePrimoPiano(ultimo->Colore);
    return true;
}

// Every node's marker: on the missing-steel maps its state's colour, a black dot elsewhere.
//
// Markers closer on the screen than five marker widths bury the map's bands. Where a node has
// another that close, the missing-steel maps mark it only when it falls short, and then one node
// to a square of five marker widths, the other maps not at all; the legend says so. Markers so
// kept never cover more than about a twentieth of the slab. Zoomed in until no two crowd, every
// node is marked.
//
// Only the nodes that can count on the picture are looked at: those whose marker falls on it
// and those near enough to change which of them is marked.
void Marcatori(SuperficieVideo* video, PannelloLegenda* legenda, const Modello& m, const FasceMappa& f, GenereMappa genere,
               int strato) {
    if (!video) return;
    const bool carenza = genere == GenereMappa::Carenza;
    const int64_t larghezza = carenza ? 4 : 2;
    const int64_t passo = LarghezzeAffollamento * larghezza;
    const int64_t W = video->Larghezza(), H = video->Altezza();
    if (W <= 0 || H <= 0) return;
    // A node's marker spans x - 1 .. x + 2 at most; a square's first marked node lies within one
    // square of it, and what crowds that node within one more.
    const int64_t margine = 2 * passo + larghezza;
    auto quadro = [passo](int64_t v) { return v >= 0 ? v / passo : -((-v + passo - 1) / passo); };

    std::vector<PixelNodo> px;
    std::vector<int> indice;
    const int n = f.Nodi();
    px.reserve(static_cast<size_t>(std::max(n, 0)));
    indice.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const Nodo& nodo = m.Analisi.Nodi[static_cast<size_t>(i)];
        PixelNodo p;
        for (int k = 0; k < 2; ++k) {
            const double v = std::nearbyint(k == 0 ? XSchermo(nodo.X) : YSchermo(nodo.Y));
            (k == 0 ? p.X : p.Y) = static_cast<int64_t>(std::isnan(v) ? 0.0 : std::clamp(v, -1e9, 1e9));
        }
        if (p.X < -margine || p.X > W + margine || p.Y < -margine || p.Y > H + margine) continue;
        px.push_back(p);
        indice.push_back(i);
    }
    const std::vector<uint8_t> affollato = NodiAffollati(px, passo);

    // The squares about the picture that already have a marker of a crowded node.
    const int64_t qx0 = quadro(-margine), qy0 = quadro(-margine);
    const int64_t righe = quadro(H + margine) - qy0 + 1;
    std::vector<uint8_t> segnato(static_cast<size_t>((quadro(W + margine) - qx0 + 1) * righe));
    bool diradati = false;
    for (size_t k = 0; k < px.size(); ++k) {
        const int x = static_cast<int>(px[k].X), y = static_cast<int>(px[k].Y);
        const int i = indice[k];
        const int32_t colore = carenza ? ColoreNodo(f.Grezzo(i), RichiestaNodo(m, strato, i)) : 0;
        if (affollato[k]) {
            diradati = diradati || (x + 2 >= 0 && x - 1 < W && y + 2 >= 0 && y - 1 < H);
            const bool nonVerificato = colore == ColoreNodoNonVerificato();
            if (!carenza || !nonVerificato) continue;
            uint8_t& s = segnato[static_cast<size_t>((quadro(x) - qx0) * righe + (quadro(y) - qy0))];
            if (s) continue;
            s = 1;
        }
        if (carenza)
            video->RettangoloPienoRgb(x - 1, y - 1, x + 2, y + 2, colore);
        else
            video->Rettangolo(x, y, x + 1, y + 1, 0);
    }
    if (diradati && carenza) LegendaNodiDiradati(legenda);
}

}  // namespace

// A square and the eight about it.
constexpr std::array<std::pair<int64_t, int64_t>, 9> Intorno{
    {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

std::vector<uint8_t> NodiAffollati(const std::vector<PixelNodo>& px, int64_t passo) {
    const size_t n = px.size();
    std::vector<uint8_t> affollato(n);
    if (n < 2 || passo <= 0) return affollato;
    int64_t xmin = px[0].X, xmax = xmin, ymin = px[0].Y, ymax = ymin;
    for (const PixelNodo& p : px) {
        xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
        ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
    }
    // Squares at least `passo` wide, as many as there are nodes or a few more: whatever crowds a
    // node lies in its square or one about it.
    int64_t lato = passo;
    const double massimo = 4.0 * static_cast<double>(n) + 1024;
    while ((static_cast<double>(xmax - xmin) / lato + 1) * (static_cast<double>(ymax - ymin) / lato + 1) > massimo)
        lato *= 2;
    // The square of a distance from the lowest x or y: a quotient by one divisor for every node,
    // from its reciprocal, then put right.
    const double inverso = 1.0 / static_cast<double>(lato);
    auto fila = [lato, inverso](int64_t d) {
        int64_t q = static_cast<int64_t>(static_cast<double>(d) * inverso);
        if (q * lato > d) --q;
        else if ((q + 1) * lato <= d) ++q;
        return q;
    };
    const int64_t colonne = fila(xmax - xmin) + 1, righe = fila(ymax - ymin) + 1;
    // The nodes square by square.
    std::vector<int> inizio(static_cast<size_t>(colonne * righe) + 1), nodi(n), quadrati(n);
    for (size_t i = 0; i < n; ++i) {
        quadrati[i] = static_cast<int>(fila(px[i].X - xmin) * righe + fila(px[i].Y - ymin));
        ++inizio[static_cast<size_t>(quadrati[i]) + 1];
    }
    for (size_t q = 1; q < inizio.size(); ++q) inizio[q] += inizio[q - 1];
    {
        std::vector<int> posto(inizio.begin(), inizio.end() - 1);
        for (size_t i = 0; i < n; ++i) nodi[static_cast<size_t>(posto[static_cast<size_t>(quadrati[i])]++)] = static_cast<int>(i);
    }
    const int64_t soglia = passo * passo;
    for (size_t i = 0; i < n; ++i) {
        if (affollato[i]) continue;
        const PixelNodo& p = px[i];
        const int64_t cx = quadrati[i] / righe, cy = quadrati[i] % righe;
        // Its own square first: where nodes crowd, the nearest is most often there.
        for (const auto& [ox, oy] : Intorno) {
            const int64_t qx = cx + ox, qy = cy + oy;
            if (qx < 0 || qx >= colonne || qy < 0 || qy >= righe) continue;
            const size_t q = static_cast<size_t>(qx * righe + qy);
            for (int k = inizio[q]; k < inizio[q + 1]; ++k) {
                const size_t j = static_cast<size_t>(nodi[static_cast<size_t>(k)]);
                const int64_t dx = px[j].X - p.X, dy = px[j].Y - p.Y;
                if (j != i && dx * dx + dy * dy < soglia) {
                    affollato[i] = affollato[j] = 1;
                    break;
                }
            }
            if (affollato[i]) break;
        }
    }
    return affollato;
}

void DisegnaMappaColori(Modello& m, SinkDisegno* sink, PannelloLegenda* legenda) {
    const VoceMappa* voce = VoceMappaDi(Vista.TipoMappa);
    if (!voce) return;
    const GenereMappa genere = GenereMappaDi(Vista.TipoMappa);
    if (genere == GenereMappa::Punzonamento) {
        if (DisegnaMappaPunz) DisegnaMappaPunz(m, Mappa.ScalaMin, Mappa.ScalaMax, voce->Titolo, sink, legenda);
        return;
    }

    FasceMappa f(m, genere, voce->Strato);
    // Only what falls on the picture is banded: the plan under it, two pixels more all round.
    bool riquadro = false;
    SuperficieVideo* video = sink ? sink->Schermo() : nullptr;
    if (video && Vista.Scala > 0) {
        const float x0 = XDaSchermo(-2), x1 = XDaSchermo(static_cast<float>(video->Larghezza()) + 2);
        const float y0 = YDaSchermo(static_cast<float>(video->Altezza()) + 2), y1 = YDaSchermo(-2);
        riquadro = std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
        if (riquadro) f.Riquadro(x0, y0, x1, y1);
    }
    float L = Mappa.ScalaMin, U = Mappa.ScalaMax;
    if (genere == GenereMappa::Carenza) f.LimitiCarenza(L, U);
    f.Campo(L, U);

    Pittura p(video);
    if (std::fabs(L) <= 0.009f && std::fabs(U) <= 0.009f) {
        // Nothing to tell apart: the whole mesh in the colour of band 0.
        LegendaMappa(legenda, m, U, L, voce->Titolo, voce->Direzione, voce->Lato);
        f.Maglia(true, Mappa.LivelliMappa, p);
    } else {
        CalcolaLivelli(L, U, Mappa.LivelliMappa);
        LegendaMappa(legenda, m, U, L, voce->Titolo, voce->Direzione, voce->Lato);
        // A range that falls has no bands to paint; legend and markers still show.
        if (!(U < L)) {
            PixelDeiNodi pixelNodi(m, f.Nodi());
            if (!(riquadro && MappaInStrisce(video, f, Mappa.LivelliMappa, m, pixelNodi))) {
                p.PixelNodi(&pixelNodi.Tutti());
                f.Maglia(false, Mappa.LivelliMappa, p);
            }
        }
    }
    Marcatori(video, legenda, m, f, genere, voce->Strato);
}

}  // namespace vilmor
