#include "design/PosaZone.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "design/StrisciaCordolo.h"
#include "model/Poligoni.h"

namespace vilmor {

namespace cl = ClipperLib;

namespace {

// The clipping works in whole thousandths of a centimetre about a point of the zone, so that a
// slab far from the origin is cut as it would be at the origin.
constexpr double Unita = 1000.0;
// Less than a square centimetre on the slab is no steel.
constexpr double AreaMinima = 1.0 * Unita * Unita;
// Less than this much off the slab along the zone's edge (cm) is the arithmetic of cutting it.
constexpr double FasciaTrascurabile = 0.1;
// Beyond this many lay-outs kept the cache starts again: each zone's lay-out is made at most
// once more.
constexpr size_t MaxPosate = 4096;

struct Origine {
    double X = 0, Y = 0;
    cl::IntPoint Intero(const Punto& p) const {
        return {static_cast<cl::cInt>(std::llround((p.X - X) * Unita)),
                static_cast<cl::cInt>(std::llround((p.Y - Y) * Unita))};
    }
    Punto Reale(const cl::IntPoint& p) const {
        return {static_cast<float>(static_cast<double>(p.X) / Unita + X),
                static_cast<float>(static_cast<double>(p.Y) / Unita + Y)};
    }
};

bool Finito(const Punto& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

uint64_t Mescola(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDULL;
}
uint64_t Mescola(uint64_t h, float v) { return Mescola(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
uint64_t Mescola(uint64_t h, int v) { return Mescola(h, static_cast<uint64_t>(static_cast<uint32_t>(v))); }

template <class T>
uint64_t Mescola(uint64_t h, const std::vector<T>& v) {
    h = Mescola(h, static_cast<uint64_t>(v.size()));
    for (const T& x : v) {
        if constexpr (std::is_same_v<T, Punto>)
            h = Mescola(Mescola(h, x.X), x.Y);
        else
            h = Mescola(h, x);
    }
    return h;
}

// Bit for bit, as the key sees them.
template <class T>
bool Uguali(const std::vector<T>& a, const std::vector<T>& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// What of a lay-out comes from the slab: its outline and openings. They are edited in place by
// many writers, so the copy kept of them is compared whole at each ask, a plain comparison of
// memory, and the slab hashed again only when it differs.
uint64_t ChiaveSoletta(const GeometriaSoletta& g, SolettaDellePosate& s) {
    const bool uguale = s.Valida && s.NumVertContorno == g.NumVertContorno && s.NumFori == g.NumFori &&
                        Uguali(s.Contorno, g.Contorno) && Uguali(s.NumVertForo, g.NumVertForo) &&
                        Uguali(s.InizioForo, g.InizioForo) && Uguali(s.XFori, g.XFori) && Uguali(s.YFori, g.YFori);
    if (uguale) return s.Chiave;
    s.NumVertContorno = g.NumVertContorno;
    s.NumFori = g.NumFori;
    s.Contorno = g.Contorno;
    s.NumVertForo = g.NumVertForo;
    s.InizioForo = g.InizioForo;
    s.XFori = g.XFori;
    s.YFori = g.YFori;
    uint64_t h = Mescola(Mescola(0x5A0E5A0EULL, g.NumVertContorno), g.NumFori);
    h = Mescola(Mescola(h, g.Contorno), g.NumVertForo);
    s.Chiave = Mescola(Mescola(Mescola(h, g.InizioForo), g.XFori), g.YFori);
    s.Valida = true;
    return s.Chiave;
}

// What a zone's lay-out depends on: the slab, and the zone's outline, its kind, a curb's side,
// width and covers.
uint64_t Chiave(const Modello& m, const Zona& z, const std::vector<Punto>& V, int n) {
    uint64_t h = ChiaveSoletta(m.Soletta, m.Zone.SolettaPosate);
    h = Mescola(h, z.Tipo == 2 ? 2 : 0);
    if (z.Tipo == 2) {
        h = Mescola(h, z.LatoCordolo);
        h = Mescola(h, z.PoligonoCordolo);
        h = Mescola(h, z.Copriferro);
        h = Mescola(h, z.Passo2);
        h = Mescola(h, m.Progetto.Copriferro);
    }
    h = Mescola(h, n);
    for (int k = 0; k < n; ++k) h = Mescola(Mescola(h, V[static_cast<size_t>(k)].X), V[static_cast<size_t>(k)].Y);
    return h;
}

double AreaTotale(const cl::Paths& pp) {
    double a = 0;
    for (const cl::Path& p : pp) a += cl::Area(p);
    return std::fabs(a);
}

double Perimetro(const cl::Path& p) {
    double l = 0;
    for (size_t k = 0; k < p.size(); ++k) {
        const cl::IntPoint &a = p[k], &b = p[(k + 1) % p.size()];
        l += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
    }
    return l;
}

void Orario(cl::Path& p) {
    if (cl::Area(p) > 0) std::reverse(p.begin(), p.end());
}

// The region `zona` (even-odd, slits allowed) within `dentro` less `fuori` (both non-zero).
// Returns the area of the zone and of the part kept, with the part as a tree.
bool Taglia(const cl::Path& zona, const cl::Paths& dentro, const cl::Paths& fuori, cl::PolyTree& parte,
            double& areaZona, double& areaParte) {
    try {
        cl::Paths intera, sezione;
        cl::Clipper unione;
        unione.AddPath(zona, cl::ptSubject, true);
        unione.Execute(cl::ctUnion, intera, cl::pftEvenOdd, cl::pftEvenOdd);
        areaZona = AreaTotale(intera);
        cl::Clipper taglio;
        taglio.AddPaths(intera, cl::ptSubject, true);
        taglio.AddPaths(dentro, cl::ptClip, true);
        taglio.Execute(cl::ctIntersection, sezione, cl::pftNonZero, cl::pftNonZero);
        cl::Clipper sottrazione;
        sottrazione.AddPaths(sezione, cl::ptSubject, true);
        if (!fuori.empty()) sottrazione.AddPaths(fuori, cl::ptClip, true);
        sottrazione.Execute(cl::ctDifference, parte, cl::pftNonZero, cl::pftNonZero);
        cl::Paths tutte;
        cl::PolyTreeToPaths(parte, tutte);
        areaParte = AreaTotale(tutte);
    } catch (const cl::clipperException&) {
        return false;
    }
    return true;
}

// The pieces of the tree as one ring: each piece clockwise with its holes joined by slits from
// its last vertex, each further piece joined by a slit from the ring's last vertex.
std::vector<Punto> Anello(const cl::PolyTree& albero, const Origine& o) {
    std::vector<cl::Path> pezzi;
    std::vector<const cl::PolyNode*> aperti{&albero};
    std::vector<Punto> W;
    while (!aperti.empty()) {
        const cl::PolyNode* n = aperti.back();
        aperti.pop_back();
        for (const cl::PolyNode* c : n->Childs) aperti.push_back(c);
        if (n == &albero || n->IsHole() || std::fabs(cl::Area(n->Contour)) < AreaMinima) continue;
        cl::Path pezzo = n->Contour;
        Orario(pezzo);
        const cl::IntPoint ultimo = pezzo.back();
        for (const cl::PolyNode* h : n->Childs) {
            if (!h->IsHole() || std::fabs(cl::Area(h->Contour)) < AreaMinima) continue;
            cl::Path buco = h->Contour;
            Orario(buco);
            std::reverse(buco.begin(), buco.end());
            pezzo.insert(pezzo.end(), buco.begin(), buco.end());
            pezzo.push_back(buco.front());
            pezzo.push_back(ultimo);
        }
        pezzi.push_back(std::move(pezzo));
    }
    for (const cl::Path& p : pezzi) {
        const Punto ritorno = W.empty() ? Punto{} : W.back();
        const bool giunto = !W.empty();
        for (const cl::IntPoint& q : p) W.push_back(o.Reale(q));
        if (giunto) {
            W.push_back(o.Reale(p.front()));
            W.push_back(ritorno);
        }
    }
    return W;
}

// The slab as its file and the edited outline give it, about o: the outline, and the openings
// one way round so that overlapping ones take their union. False without an outline to lay on.
bool Soletta(const Modello& m, const Origine& o, cl::Paths& dentro, cl::Paths& fuori) {
    const GeometriaSoletta& g = m.Soletta;
    const int nc = std::min(g.NumVertContorno, static_cast<int>(g.Contorno.size()));
    if (nc < 3) return false;
    dentro.assign(1, cl::Path{});
    fuori.clear();
    for (int k = 0; k < nc; ++k) {
        if (!Finito(g.Contorno[static_cast<size_t>(k)])) return false;
        dentro[0].push_back(o.Intero(g.Contorno[static_cast<size_t>(k)]));
    }
    const int nf = std::min({g.NumFori, static_cast<int>(g.NumVertForo.size()), static_cast<int>(g.InizioForo.size())});
    for (int f = 0; f < nf; ++f) {
        const int nv = g.NumVertForo[static_cast<size_t>(f)];
        if (nv < 3) continue;
        cl::Path foro;
        for (int k = 0; k < nv; ++k) {
            const Punto p{PoliX(g, f, k), PoliY(g, f, k)};
            if (Finito(p)) foro.push_back(o.Intero(p));
        }
        Orario(foro);
        fuori.push_back(std::move(foro));
    }
    return true;
}

// Region `zona` (about o) on the slab of m: Intera when no more than the arithmetic of cutting
// lies off it (or there is no slab to lay it on), Fuori when less than a square centimetre lies
// on it, else Parziale with the part on it in `parte`.
StatoPosa SullaSoletta(const Modello& m, const Origine& o, const cl::Path& zona, cl::PolyTree& parte) {
    cl::Paths dentro, fuori;
    if (!Soletta(m, o, dentro, fuori)) return StatoPosa::Intera;
    double areaZona = 0, areaParte = 0;
    if (!Taglia(zona, dentro, fuori, parte, areaZona, areaParte)) return StatoPosa::Intera;
    const double tolleranza = std::max(AreaMinima, FasciaTrascurabile * Unita * Perimetro(zona));
    if (areaZona - areaParte <= tolleranza) return StatoPosa::Intera;
    if (areaParte < AreaMinima) return StatoPosa::Fuori;
    return StatoPosa::Parziale;
}

// A face or stud zone: its outline on the slab.
StatoPosa PosaArea(const Modello& m, const std::vector<Punto>& V, int n, std::vector<Punto>& anello) {
    if (n < 3) return StatoPosa::Intera;  // no area, no steel: nothing to cut
    for (int k = 0; k < n; ++k)
        if (!Finito(V[static_cast<size_t>(k)])) return StatoPosa::Fuori;
    const Origine o{std::floor(static_cast<double>(V[0].X)), std::floor(static_cast<double>(V[0].Y))};
    cl::Path zona;
    for (int k = 0; k < n; ++k) zona.push_back(o.Intero(V[static_cast<size_t>(k)]));
    cl::PolyTree parte;
    const StatoPosa stato = SullaSoletta(m, o, zona, parte);
    if (stato != StatoPosa::Parziale) return stato;
    anello = Anello(parte, o);
    return anello.size() >= 3 ? StatoPosa::Parziale : StatoPosa::Fuori;
}

// A curb: its strip S, S', E', E while its inner edge S-E still runs along a side of its polygon
// at its cover; the stretch of the strip on the slab (outline less openings), as a strip again,
// no wider than what of it lies on the slab.
StatoPosa PosaCordolo(const Modello& m, const Zona& z, const std::vector<Punto>& V, int n,
                      std::vector<Punto>& anello) {
    const GeometriaSoletta& g = m.Soletta;
    if (g.NumVertContorno < 3) return StatoPosa::Intera;
    if (n < 4) return StatoPosa::Fuori;
    for (int k = 0; k < 4; ++k)
        if (!Finito(V[static_cast<size_t>(k)])) return StatoPosa::Fuori;
    // Its side is the one its strip runs along, whatever index it was stored with.
    if (LatoDellaStriscia(m, z, V) < 0) return StatoPosa::Fuori;
    const Punto &S = V[0], &E = V[3];
    const double ex = static_cast<double>(E.X) - S.X, ey = static_cast<double>(E.Y) - S.Y;
    const double LS = std::hypot(ex, ey);

    const Origine o{std::floor(static_cast<double>(S.X)), std::floor(static_cast<double>(S.Y))};
    cl::Path striscia;
    for (int k = 0; k < 4; ++k) striscia.push_back(o.Intero(V[static_cast<size_t>(k)]));
    cl::PolyTree parte;
    const StatoPosa stato = SullaSoletta(m, o, striscia, parte);
    if (stato != StatoPosa::Parziale) return stato;

    // The stretch along S-E that the part on the slab spans, and how far across from S-E towards
    // S' it reaches: a strip wider than the slab has its stirrups across the slab only.
    const double vx = ex / LS, vy = ey / LS;
    const Punto& S1 = V[1];
    const double lato = vx * (static_cast<double>(S1.Y) - S.Y) - vy * (static_cast<double>(S1.X) - S.X);
    const double nx = lato >= 0 ? -vy : vy, ny = lato >= 0 ? vx : -vx;
    const double larga = std::fabs(lato);
    double t0 = LS, t1 = 0, w = 0;
    cl::Paths tutte;
    cl::PolyTreeToPaths(parte, tutte);
    for (const cl::Path& p : tutte) {
        for (const cl::IntPoint& q : p) {
            const Punto r = o.Reale(q);
            const double t = (r.X - S.X) * vx + (r.Y - S.Y) * vy;
            t0 = std::min(t0, t), t1 = std::max(t1, t);
            w = std::max(w, (r.X - S.X) * nx + (r.Y - S.Y) * ny);
        }
    }
    t0 = std::max(t0, 0.0), t1 = std::min(t1, LS);
    if (!(t1 - t0 > 0)) return StatoPosa::Fuori;
    auto sposta = [&](const Punto& p, double t) {
        return Punto{static_cast<float>(p.X + t * vx), static_cast<float>(p.Y + t * vy)};
    };
    const Punto fuori = w < larga - FasciaTrascurabile
                            ? Punto{static_cast<float>(S.X + w * nx), static_cast<float>(S.Y + w * ny)}
                            : S1;
    anello = {sposta(S, t0), sposta(fuori, t0), sposta(fuori, t1), sposta(S, t1), sposta(S, t0)};
    return StatoPosa::Parziale;
}

}  // namespace

ZonaPosata Posata(const Modello& m, int z) {
    ZonaPosata r;
    const ZoneArmatura& za = m.Zone;
    if (z < 0 || z > za.UltimaZona || z >= static_cast<int>(za.Zone.size()) ||
        z >= static_cast<int>(za.VerticiZone.size()))
        return r;
    const Zona& zona = za.Zone[static_cast<size_t>(z)];
    const std::vector<Punto>& V = za.VerticiZone[static_cast<size_t>(z)];
    const int n = std::max(0, std::min(zona.UltVertice + 1, static_cast<int>(V.size())));

    const uint64_t chiave = Chiave(m, zona, V, n);
    auto it = za.Posate.find(chiave);
    if (it == za.Posate.end() || it->second.Origine.size() != static_cast<size_t>(n) ||
        !std::equal(V.begin(), V.begin() + n, it->second.Origine.begin(),
                    [](const Punto& a, const Punto& b) { return a.X == b.X && a.Y == b.Y; })) {
        PosaZona p;
        p.Origine.assign(V.begin(), V.begin() + n);
        const StatoPosa s = zona.Tipo == 2 ? PosaCordolo(m, zona, V, n, p.Anello) : PosaArea(m, V, n, p.Anello);
        p.Stato = static_cast<int>(s);
        if (za.Posate.size() >= MaxPosate) za.Posate.clear();
        it = za.Posate.insert_or_assign(chiave, std::move(p)).first;
    }
    const PosaZona& p = it->second;
    r.Stato = static_cast<StatoPosa>(p.Stato);
    switch (r.Stato) {
        case StatoPosa::Intera: r.V = &V, r.N = n; break;
        case StatoPosa::Parziale: r.V = &p.Anello, r.N = static_cast<int>(p.Anello.size()); break;
        case StatoPosa::Fuori: break;
    }
    return r;
}

}  // namespace vilmor
