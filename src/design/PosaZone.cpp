#include "design/PosaZone.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <unordered_map>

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

// Bit for bit.
template <class T>
bool Uguali(const std::vector<T>& a, const T* b, size_t n) {
    static_assert(std::is_trivially_copyable_v<T>);
    return a.size() == n && (n == 0 || std::memcmp(a.data(), b, n * sizeof(T)) == 0);
}
template <class T>
bool Uguali(const std::vector<T>& a, const std::vector<T>& b) {
    return Uguali(a, b.data(), b.size());
}
bool Uguali(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The zones of the table that exist: 0 .. this.
int UltimaPosabile(const ZoneArmatura& za) {
    return std::min({za.UltimaZona, static_cast<int>(za.Zone.size()) - 1, static_cast<int>(za.VerticiZone.size()) - 1});
}

int VerticiDi(const Zona& zona, const std::vector<Punto>& V) {
    return std::max(0, std::min(zona.UltVertice + 1, static_cast<int>(V.size())));
}

// Whether p was made from zone `zona` with outline V as they are now.
bool DallaZona(const PosaZona& p, const Zona& zona, const std::vector<Punto>& V) {
    const bool cordolo = zona.Tipo == 2;
    if (p.Cordolo != cordolo || !Uguali(p.Origine, V.data(), static_cast<size_t>(VerticiDi(zona, V)))) return false;
    return !cordolo || (p.PoligonoCordolo == zona.PoligonoCordolo && Uguali(p.Copriferro, zona.Copriferro));
}

std::shared_ptr<const PosaZona> Poni(const Modello& m, const Zona& zona, const std::vector<Punto>& V) {
    auto p = std::make_shared<PosaZona>();
    const int n = VerticiDi(zona, V);
    p->Origine.assign(V.begin(), V.begin() + n);
    p->Cordolo = zona.Tipo == 2;
    p->PoligonoCordolo = zona.PoligonoCordolo;
    p->Copriferro = zona.Copriferro;
    p->Stato = p->Cordolo ? PosaCordolo(m, zona, V, n, p->Anello) : PosaArea(m, V, n, p->Anello);
    if (p->Stato != StatoPosa::Parziale) p->Anello.clear();
    return p;
}

// What of a zone its lay-out is made from, as a number: to find a zone's lay-out after the
// table moved it (a deletion, a sort).
uint64_t Impronta(bool cordolo, const Punto* V, size_t n) {
    uint64_t h = cordolo ? 0x9E3779B97F4A7C15ULL : 0;
    h ^= n;
    h *= 0xFF51AFD7ED558CCDULL;
    for (size_t k = 0; k < n; ++k) {
        uint64_t v;
        static_assert(sizeof(Punto) == sizeof v);
        std::memcpy(&v, &V[k], sizeof v);
        h = (h ^ v) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    return h;
}

// The lay-outs of the table before, by what they were made from: looked up only for a zone not
// found at its own index, and made only then.
struct AltroPosto {
    std::unordered_multimap<uint64_t, size_t> Indice;
    bool Fatto = false;
    std::shared_ptr<const PosaZona> Trova(const PosateZone& prima, const Zona& zona, const std::vector<Punto>& V) {
        if (!Fatto) {
            for (size_t i = 0; i < prima.Zone.size(); ++i) {
                const PosaZona& q = *prima.Zone[i];
                Indice.emplace(Impronta(q.Cordolo, q.Origine.data(), q.Origine.size()), i);
            }
            Fatto = true;
        }
        const size_t n = static_cast<size_t>(VerticiDi(zona, V));
        const auto [da, a] = Indice.equal_range(Impronta(zona.Tipo == 2, V.data(), n));
        for (auto it = da; it != a; ++it)
            if (DallaZona(*prima.Zone[it->second], zona, V)) return prima.Zone[it->second];
        return nullptr;
    }
};

// Every zone of m laid on its slab; those of `prima` kept where neither the slab nor the zone
// changed since, wherever the table moved the zone.
std::shared_ptr<const PosateZone> Posa(const Modello& m, const PosateZone* prima) {
    const ZoneArmatura& za = m.Zone;
    const GeometriaSoletta& g = m.Soletta;
    auto p = std::make_shared<PosateZone>();
    p->RevisioneSoletta = g.Revisione;
    p->RevisioneZone = za.Revisione;
    if (VerificaPosate) {
        p->Verificabili = true;
        p->Contorno = g.Contorno;
        p->NumVertContorno = g.NumVertContorno;
        p->NumFori = g.NumFori;
        p->NumVertForo = g.NumVertForo;
        p->InizioForo = g.InizioForo;
        p->XFori = g.XFori;
        p->YFori = g.YFori;
    }
    const bool stessaSoletta = prima && prima->RevisioneSoletta == g.Revisione;
    AltroPosto altrove;
    const int ultima = UltimaPosabile(za);
    p->Zone.reserve(static_cast<size_t>(std::max(ultima + 1, 0)));
    for (int z = 0; z <= ultima; ++z) {
        const size_t i = static_cast<size_t>(z);
        const Zona& zona = za.Zone[i];
        const std::vector<Punto>& V = za.VerticiZone[i];
        std::shared_ptr<const PosaZona> posa;
        if (stessaSoletta) {
            if (i < prima->Zone.size() && DallaZona(*prima->Zone[i], zona, V)) posa = prima->Zone[i];
            else posa = altrove.Trova(*prima, zona, V);
        }
        p->Zone.push_back(posa ? std::move(posa) : Poni(m, zona, V));
    }
    return p;
}

// The check stops where a writer changed the slab's outline or the zone table and left its
// revision as it was: the lay-outs would no longer be the slab's.
[[noreturn]] void Stantio(const char* cosa) {
    std::fprintf(stderr, "Posa delle zone: %s cambiato senza nuova revisione\n", cosa);
    std::abort();
}

void VerificaSoletta(const GeometriaSoletta& g, const PosateZone& p) {
    if (p.NumVertContorno != g.NumVertContorno || !Uguali(p.Contorno, g.Contorno)) Stantio("contorno della soletta");
    if (p.NumFori != g.NumFori || !Uguali(p.NumVertForo, g.NumVertForo) || !Uguali(p.InizioForo, g.InizioForo) ||
        !Uguali(p.XFori, g.XFori) || !Uguali(p.YFori, g.YFori))
        Stantio("foro della soletta");
}

void VerificaZona(const ZoneArmatura& za, const PosateZone& p, int z) {
    if (UltimaPosabile(za) + 1 != static_cast<int>(p.Zone.size())) Stantio("numero delle zone");
    const size_t i = static_cast<size_t>(z);
    if (!DallaZona(*p.Zone[i], za.Zone[i], za.VerticiZone[i])) Stantio("zona");
}

bool DaVerificare(const PosateZone& p) { return VerificaPosate && p.Verificabili; }

// The lay-outs of m, made again when the slab's outline or the zone table has a new revision.
const PosateZone& Aggiornate(const Modello& m) {
    const std::shared_ptr<const PosateZone>& p = m.Zone.Posate;
    // Also before the zones' lay-outs are kept for a new table: they are the slab's of the revision.
    if (p && p->RevisioneSoletta == m.Soletta.Revisione && DaVerificare(*p)) VerificaSoletta(m.Soletta, *p);
    if (!p || p->RevisioneSoletta != m.Soletta.Revisione || p->RevisioneZone != m.Zone.Revisione) {
        m.Zone.Posate = Posa(m, p.get());
        return *m.Zone.Posate;
    }
    return *p;
}

}  // namespace

ZonaPosata Posata(const Modello& m, int z) {
    const PosateZone& p = Aggiornate(m);
    ZonaPosata r;
    if (z < 0 || static_cast<size_t>(z) >= p.Zone.size()) return r;
    if (DaVerificare(p)) VerificaZona(m.Zone, p, z);
    const std::shared_ptr<const PosaZona>& posa = p.Zone[static_cast<size_t>(z)];
    r.Stato = posa->Stato;
    if (r.Stato == StatoPosa::Fuori) return r;
    const std::vector<Punto>& contorno = posa->Contorno();
    r.V = std::shared_ptr<const std::vector<Punto>>(posa, &contorno);
    r.N = static_cast<int>(contorno.size());
    return r;
}

std::shared_ptr<const PosateZone> ZonePosate(const Modello& m) {
    const PosateZone& p = Aggiornate(m);
    if (DaVerificare(p))
        for (int z = 0; z < static_cast<int>(p.Zone.size()); ++z) VerificaZona(m.Zone, p, z);
    return m.Zone.Posate;
}

bool PosateComeDaCapo(const Modello& m) {
    const std::shared_ptr<const PosateZone>& p = m.Zone.Posate;
    if (!p || p->RevisioneSoletta != m.Soletta.Revisione || p->RevisioneZone != m.Zone.Revisione) return true;
    const ZoneArmatura& za = m.Zone;
    if (UltimaPosabile(za) + 1 != static_cast<int>(p->Zone.size())) return false;
    for (size_t z = 0; z < p->Zone.size(); ++z) {
        const PosaZona& tenuta = *p->Zone[z];
        const std::shared_ptr<const PosaZona> nuova = Poni(m, za.Zone[z], za.VerticiZone[z]);
        if (tenuta.Stato != nuova->Stato || !Uguali(tenuta.Contorno(), nuova->Contorno())) return false;
    }
    return true;
}

}  // namespace vilmor
