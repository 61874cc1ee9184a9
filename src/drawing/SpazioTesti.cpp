/*
 * SpazioTesti keeps the text boxes and line segments already placed on a sheet, each in a grid of
 * 50 cm cells, so Libero can ask whether a candidate box covers a text or crosses a line. A
 * segment with bit-identical ends is stored once, remembering whether a copy came from another
 * group. CercaPosto tries every place shifted by MosseVicine moves, nearest first: first clear of
 * lines and texts, then of texts only. It then searches straight outward. Each probe adds to a
 * work count, and once the space reports Esaurito the search gives up with no choice.
 */
#include "drawing/SpazioTesti.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "base/LarghezzeFont.h"

namespace vilmor {
namespace {

// Boxes that share less than this (cm) only touch.
constexpr float Tocco = 0.01f;

// The side of the grids' cells (cm): a few figures of a dimension.
constexpr float CellaSpazio = 50;

// The boxes must overlap by more than Tocco on both axes; boxes sharing an edge do not cover.
bool Coprono(const Scatola& a, const Scatola& b) {
    return a.XMin < b.XMax - Tocco && b.XMin < a.XMax - Tocco && a.YMin < b.YMax - Tocco && b.YMin < a.YMax - Tocco;
}

}  // namespace

// This clips the segment against the box shrunk by Tocco. Example: box 0..10 square, segment
// (−5,5)-(5,5): the left edge gives t0 = 0.501, the right leaves t1 = 1, and y passes both edges,
// so it crosses.
bool TrattoNellaScatola(double X1, double Y1, double X2, double Y2, const Scatola& r) {
    const double x0 = r.XMin + Tocco, x1 = r.XMax - Tocco, y0 = r.YMin + Tocco, y1 = r.YMax - Tocco;
    // A box no wider than 2·Tocco on either axis is never crossed.
    if (x0 >= x1 || y0 >= y1) return false;
    const double dx = X2 - X1, dy = Y2 - Y1;
    double t0 = 0, t1 = 1;
    auto taglia = [&](double p, double q) {
        // A segment parallel to an edge passes only when it lies on the inner side.
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    // The strict t0 < t1 means touching the shrunk box at one point does not count.
    return taglia(-dx, X1 - x0) && taglia(dx, x1 - X1) && taglia(-dy, Y1 - y0) && taglia(dy, y1 - Y1) && t0 < t1;
}

namespace {

// Every move with |i| and j up to n, nearest first.
std::vector<std::pair<int, int>> Mosse(int n) {
    // The second coordinate is never negative, so moves never go backward along it.
    std::vector<std::pair<int, int>> mosse;
    for (int j = 0; j <= n; ++j)
        for (int i = -n; i <= n; ++i) mosse.push_back({i, j});
    std::stable_sort(mosse.begin(), mosse.end(), [](const auto& a, const auto& b) {
        // Ties in distance prefer smaller j, then smaller |i|, then positive i. For n = 1 the
        // order is (0,0), (1,0), (−1,0), (0,1), (1,1), (−1,1).
        return std::make_tuple(a.first * a.first + a.second * a.second, a.second, std::abs(a.first), a.first < 0) <
               std::make_tuple(b.first * b.first + b.second * b.second, b.second, std::abs(b.first), b.first < 0);
    });
    return mosse;
}

// The longest reach a drawer searches.
constexpr int PortataComune = 40;

}  // namespace

MosseVicine::MosseVicine(int n) : n_(n) {
    if (n < 0) return;
    const std::vector<std::pair<int, int>>* tabella = &propria_;
    // Reaches up to 40 share one table built on first use; a larger reach builds its own.
    if (n <= PortataComune) {
        static const std::vector<std::pair<int, int>> comune = Mosse(PortataComune);
        tabella = &comune;
    } else {
        propria_ = Mosse(n);
    }
    inizio_ = tabella->data();
    // Those of the reach end where the distance passes its farthest.
    fine_ = std::partition_point(tabella->data(), tabella->data() + tabella->size(), [n](const std::pair<int, int>& m) {
        return m.first * m.first + m.second * m.second <= 2 * n * n;
    });
}

void Scatola::Unisci(const Scatola& r) {
    XMin = std::min(XMin, r.XMin), YMin = std::min(YMin, r.YMin);
    XMax = std::max(XMax, r.XMax), YMax = std::max(YMax, r.YMax);
}

Scatola RiquadroTestoPiano(float x, float y, const std::string& testo, float altezza, float gradi, int oriz,
                            int vert) {
    // A top-aligned text stands 2 cm lower in its own frame, as the DXF writes it.
    if (vert == 2) {
        const double a = static_cast<double>(gradi) * 3.14159265358979323846 / 180;
        x += static_cast<float>(2 * std::sin(a)), y -= static_cast<float>(2 * std::cos(a));
    }
    // Raising vert by one turns the sink's vertical codes into the writer's 1..3.
    return RiquadroTestoDxf(x, y, testo, altezza, gradi, oriz, vert + 1);
}

Scatola RiquadroTestoDxf(float x, float y, const std::string& testo, float altezza, float gradi, int oriz,
                          int vert) {
    const auto angoli = RiquadroTesto(x, y, testo, altezza, gradi, oriz, vert);
    // The box is seeded with the first corner, so the result is the min/max of all the turned
    // corners.
    Scatola r{angoli[0].X, angoli[0].Y, angoli[0].X, angoli[0].Y};
    for (const Punto& p : angoli) r.Unisci({p.X, p.Y, p.X, p.Y});
    return r;
}

size_t SpazioTesti::HashCopia::operator()(const std::array<uint32_t, 4>& k) const {
    // This is FNV-1a, applied per 32-bit word rather than per byte.
    uint64_t h = 1469598103934665603ull;
    for (const uint32_t v : k) h = (h ^ v) * 1099511628211ull;
    return static_cast<size_t>(h);
}

SpazioTesti::SpazioTesti(long long lavoroMassimo)
    : grigliaTesti_(CellaSpazio), grigliaSegmenti_(CellaSpazio), lavoroMassimo_(lavoroMassimo) {}

void SpazioTesti::AggiungiTesto(const Scatola& r) {
    // The first text sets the extent, so the extent starts from nothing rather than from a default
    // box.
    if (testi_.empty()) estensione_ = r;
    else estensione_.Unisci(r);
    testi_.push_back(r);
    grigliaTesti_.Aggiungi(r.XMin, r.YMin, r.XMax, r.YMax);
}

void SpazioTesti::AggiungiLinea(float X1, float Y1, float X2, float Y2, int gruppo) {
    linee_.push_back({X1, Y1, X2, Y2, gruppo});
    // Copies are matched by exact bits, so 0.0 and −0.0 ends make different segments.
    const std::array<uint32_t, 4> bit = {std::bit_cast<uint32_t>(X1), std::bit_cast<uint32_t>(Y1),
                                         std::bit_cast<uint32_t>(X2), std::bit_cast<uint32_t>(Y2)};
    const auto [c, nuova] = copie_.try_emplace(bit, static_cast<int>(segmenti_.size()));
    if (!nuova) {
        Segmento& s = segmenti_[static_cast<size_t>(c->second)];
        // A copy from another group marks the segment, so it then blocks texts of every group.
        s.Altri = s.Altri || gruppo != s.Gruppo;
        return;
    }
    segmenti_.push_back({X1, Y1, X2, Y2, gruppo, false});
    grigliaSegmenti_.Aggiungi(std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2));
}

bool SpazioTesti::Libero(const Scatola& r, bool linee, int proprie) const {
    // Each call counts one unit of work, and the grids add their own visits through &lavoro_.
    ++lavoro_;
    if (grigliaTesti_.Ognuna(
            r.XMin, r.YMin, r.XMax, r.YMax, [&](int i) { return Coprono(r, testi_[static_cast<size_t>(i)]); },
            &lavoro_))
        return false;
    // A line of another group than `proprie`: the first's, or any of its copies'.
    if (linee && grigliaSegmenti_.Ognuna(
                     r.XMin, r.YMin, r.XMax, r.YMax,
                     [&](int i) {
                         const Segmento& s = segmenti_[static_cast<size_t>(i)];
                         // A negative `proprie` makes every line block.
                         return (proprie < 0 || s.Altri || s.Gruppo != proprie) &&
                                TrattoNellaScatola(s.X1, s.Y1, s.X2, s.Y2, r);
                     },
                     &lavoro_))
        return false;
    return true;
}

bool SpazioTesti::TrattoLibero(float X1, float Y1, float X2, float Y2) const {
    // This scans every text directly, without the grid.
    for (const Scatola& t : testi_)
        if (TrattoNellaScatola(X1, Y1, X2, Y2, t)) return false;
    return true;
}

SceltaPosto CercaPosto(const SpazioTesti& spazio, const std::vector<PostoTesto>& posti, float passo, int passi,
                       const std::function<bool(const SceltaPosto&, const Scatola&)>& accetta, int proprie) {
    if (posti.empty()) return {};
    // A non-positive or non-finite step leaves only the zero move.
    if (!(passo > 0) || !std::isfinite(passo)) passi = 0;
    const MosseVicine mosse(std::max(passi, 0));
    // The first pass needs the box clear of lines and texts; the second accepts crossing lines.
    for (const bool linee : {true, false}) {
        for (const auto& [i, j] : mosse) {
            if (spazio.Esaurito()) return {};
            for (size_t k = 0; k < posti.size(); ++k) {
                const PostoTesto& p = posti[k];
                // i counts steps along (LX, LY) and j along (FX, FY), both times passo.
                SceltaPosto s{static_cast<int>(k), (i * p.LX + j * p.FX) * passo, (i * p.LY + j * p.FY) * passo};
                const Scatola r = p.Box.Spostato(s.DX, s.DY);
                if (spazio.Libero(r, linee, proprie) && (!accetta || accetta(s, r))) return s;
            }
        }
    }
    // Nothing free within reach: straight on from each place, past every text if need be,
    // the nearest that covers no text (taken by `accetta` where one is).
    if (passi <= 0 || spazio.Testi().empty()) return {};
    const Scatola& tutti = spazio.EstensioneTesti();
    // The first pass honours `accetta`; the second ignores it.
    for (const bool condizione : {true, false}) {
        SceltaPosto migliore;
        double scelto = -1;
        for (size_t k = 0; k < posti.size(); ++k) {
            const PostoTesto& p = posti[k];
            const double f = std::hypot(p.FX, p.FY);
            if (!(f > 0) || !std::isfinite(f)) continue;
            // Beyond this many steps the box has left the texts' extent behind.
            Scatola insieme = tutti;
            insieme.Unisci(p.Box);
            // Example: a union diagonal of 500 cm with passo 10 and f = 1 gives oltre 51 steps
            // past the reach.
            const double oltre = std::hypot(static_cast<double>(insieme.XMax) - insieme.XMin,
                                            static_cast<double>(insieme.YMax) - insieme.YMin) /
                                     (passo * f) + 1;
            const int fino = static_cast<int>(std::min(oltre, 1.0e6)) + passi + 1;
            for (int j = passi + 1; j <= fino; ++j) {
                if (spazio.Esaurito()) return {};
                // A place stops once it is already farther than the best found at an earlier
                // place.
                if (scelto >= 0 && j * passo * f >= scelto) break;
                SceltaPosto s{static_cast<int>(k), j * p.FX * passo, j * p.FY * passo};
                const Scatola r = p.Box.Spostato(s.DX, s.DY);
                if (spazio.Libero(r, false) && (!condizione || !accetta || accetta(s, r))) {
                    migliore = s, scelto = j * passo * f;
                    break;
                }
            }
        }
        if (scelto >= 0) return migliore;
    }
    return {};
}

}  // namespace vilmor
