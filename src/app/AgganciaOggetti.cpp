#include "app/AgganciaOggetti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/EditPerimetro.h"
#include "app/RidisegnaVideo.h"
#include "base/Geometria.h"
#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "base/ScansioneRighe.h"
#include "design/BarreZone.h"
#include "design/PosaZone.h"
#include "model/Poligoni.h"
#include "model/Vista.h"

namespace vilmor {

namespace {

size_t Fino(int n, size_t dimensione) { return static_cast<size_t>(std::clamp<long long>(n, 0, static_cast<long long>(dimensione))); }

bool Acceso(int i) { return Strati.OsnapQuote[static_cast<size_t>(i)] > 0; }
bool Visibile(int layer) { return Strati.VisLayerVideo[static_cast<size_t>(layer)] == 1; }
// Drawn by the screen's last pass, by the frame of the window's screen sink.
bool Disegnato(int layer) { return QuadroDi(SinkDelloSchermo()).Visibile(layer); }

// The candidates of the zones, in scan order: of each zone on the slab, as laid, its bar ends
// (a face zone of the view's face, a curb in any other view) or its vertices (a stud zone).
void CandidatiDelleZone(const Modello& m, const PosateZone& posate, int vista, std::vector<CandidatoAggancio>& out) {
    const ZoneArmatura& za = m.Zone;
    for (size_t i = 0; i < posate.Zone.size(); ++i) {
        const PosaZona& posa = *posate.Zone[i];
        if (posa.Stato == StatoPosa::Fuori) continue;
        const std::vector<Punto>& v = posa.Contorno();
        Zona z = za.Zone[i];
        z.UltVertice = static_cast<int>(v.size()) - 1;
        const bool barre = vista == 14 ? z.Tipo == 0 : vista == 15 ? z.Tipo == 1 : z.Tipo == 2;
        if (barre)
            for (const Punto& p : EstremiBarre(m.Progetto, z, v)) out.push_back({p.X, p.Y, false});
        else if (vista != 14 && vista != 15 && z.Tipo == 3)
            for (const Punto& p : v) out.push_back({p.X, p.Y, false});
    }
}

// The view as the zones' candidates see it: the face of 14 and 15, curbs and studs in any other.
int ClasseVista(int vista) { return vista == 14 || vista == 15 ? vista : 0; }

// What the zones' candidates are made from besides the lay-outs: the bar frames and the view.
struct ChiaveZone {
    uint64_t Soletta = 0, Zone = 0;
    std::array<double, 8> Frame{};
    int Vista = -1;
    bool operator==(const ChiaveZone&) const = default;
};

ChiaveZone ChiaveDi(const Modello& m, int vista) {
    const DatiProgetto& pr = m.Progetto;
    ChiaveZone k;
    k.Soletta = m.Soletta.Revisione, k.Zone = m.Zone.Revisione;
    k.Frame = {pr.CosDir1, pr.SinDir1, pr.CosDir2, pr.SinDir2, pr.CosInvDir1, pr.SinInvDir1, pr.CosInvDir2, pr.SinInvDir2};
    k.Vista = ClasseVista(vista);
    return k;
}

// The zones' candidates of the last hover, kept while the slab's outline, the zone table, the
// bar frames and the view are those they were made from: rebuilding them on every move of the
// mouse would cost far more than testing them. The revisions say whether the slab and the table
// are; nothing else of them is looked at.
struct CacheZone {
    ChiaveZone Chiave;
    std::vector<CandidatoAggancio> Candidati;
#ifndef NDEBUG
    // A debug build checks at each hover that no writer changed the table under its revision.
    std::vector<Zona> Zone;
#endif
};

#ifndef NDEBUG
bool StessiRecord(const std::vector<Zona>& a, const ZoneArmatura& za, size_t n) {
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::memcmp(&a[i], &za.Zone[i], sizeof(Zona)) != 0) return false;
    return true;
}
#endif

const std::vector<CandidatoAggancio>& CandidatiInCache(CacheZone& cache, const Modello& m) {
    const ChiaveZone k = ChiaveDi(m, Vista.CodiceVista);
    if (!(cache.Chiave == k)) {
        const std::shared_ptr<const PosateZone> posate = ZonePosate(m);
        cache.Candidati.clear();
        CandidatiDelleZone(m, *posate, Vista.CodiceVista, cache.Candidati);
        cache.Chiave = k;
#ifndef NDEBUG
        cache.Zone.assign(m.Zone.Zone.begin(), m.Zone.Zone.begin() + static_cast<std::ptrdiff_t>(posate->Zone.size()));
#endif
    }
#ifndef NDEBUG
    else if (!StessiRecord(cache.Zone, m.Zone, ZonePosate(m)->Zone.size())) {
        std::fprintf(stderr, "Aggancio: zona cambiata senza nuova revisione\n");
        std::abort();
    }
#endif
    return cache.Candidati;
}

// Walks the candidates in scan order until `prova` takes one (returns true). With a cache the
// zones' bar ends come from it.
template <class F> bool Percorri(const Modello& m, int senzaZone, CacheZone* cache, F&& prova) {
    const GeometriaSoletta& g = m.Soletta;
    if (Acceso(7) && Visibile(7))
        for (size_t i = 0; i < Fino(g.NumTravi, g.Travi.size()); ++i) {
            const Segmento& s = g.Travi[i];
            if (prova(s.X1, s.Y1, false) || prova(s.X2, s.Y2, false)) return true;
        }
    for (size_t i = 0; i < Fino(g.NumPilastri, g.Pilastri.size()); ++i) {
        const Pilastro& p = g.Pilastri[i];
        if (p.NumVertici >= 1) {
            if (!Acceso(2) || !Disegnato(2)) continue;
            if (prova(p.X, p.Y, true)) return true;
            // A triangle (kind 3) has vertices to offer as every polygon does.
            if (p.NumVertici >= 3) {
                const size_t n = std::min({static_cast<size_t>(p.NumVertici), p.VX.size(), p.VY.size()});
                for (size_t k = 0; k < n; ++k)
                    if (prova(p.VX[k], p.VY[k], false)) return true;
            }
        } else if (Acceso(3) && Visibile(3)) {
            if (prova(p.X, p.Y, true)) return true;
        }
    }
    if (Disegnato(16))
        for (size_t i = 0; i < Fino(g.NumPali, g.Pali.size()); ++i) {
            const Palo& p = g.Pali[i];
            if (prova(p.X, p.Y, true) || prova(p.X + p.Raggio, p.Y, false) || prova(p.X - p.Raggio, p.Y, false) ||
                prova(p.X, p.Y + p.Raggio, false) || prova(p.X, p.Y - p.Raggio, false))
                return true;
        }
    if (Acceso(4) && Visibile(4))
        for (size_t i = 0; i < Fino(g.NumSetti, g.Setti.size()); ++i) {
            const Segmento& s = g.Setti[i];
            if (prova(s.X1, s.Y1, false) || prova(s.X2, s.Y2, false)) return true;
        }
    if (Acceso(0) && senzaZone <= 0 && Visibile(0)) {
        std::vector<CandidatoAggancio> locali;
        if (!cache) CandidatiDelleZone(m, *ZonePosate(m), Vista.CodiceVista, locali);
        for (const CandidatoAggancio& c : cache ? CandidatiInCache(*cache, m) : locali)
            if (prova(c.X, c.Y, false)) return true;
    }
    if (Acceso(5) && Visibile(5)) {
        for (size_t k = 0; k < Fino(g.NumVertContorno, g.Contorno.size()); ++k)
            if (prova(g.Contorno[k].X, g.Contorno[k].Y, false)) return true;
        for (int f = 0; f < g.NumFori && static_cast<size_t>(f) < g.NumVertForo.size(); ++f)
            for (int k = 0; k < g.NumVertForo[static_cast<size_t>(f)]; ++k)
                if (prova(PoliX(g, f, k), PoliY(g, f, k), false)) return true;
    }
    return false;
}

}  // namespace

std::vector<CandidatoAggancio> CandidatiAggancio(const Modello& m, int senzaZone) {
    std::vector<CandidatoAggancio> c;
    Percorri(m, senzaZone, nullptr, [&](float x, float y, bool cerchio) {
        c.push_back({x, y, cerchio});
        return false;
    });
    return c;
}

void AgganciaOggetti(const Modello& m, float x, float y, int senzaZone, int commit) {
    InizioAggancio();
    static CacheZone cache;
    CandidatoAggancio c;
    float px = 0, py = 0;
    const bool trovato = Percorri(m, senzaZone, &cache, [&](float cx, float cy, bool cerchio) {
        px = XSchermo(cx), py = YSchermo(cy);
        if (!EntroAggancio(x, y, px, py)) return false;
        c = {cx, cy, cerchio};
        return true;
    });
    if (trovato) {
        // Unlike the grid's, a hover mark leaves the state as it was.
        if (commit != 0) {
            Vista.XAggancio = px;
            Vista.YAggancio = py;
            Vista.StatoAggancio = 1;
        } else {
            MarcaAggancio(px, py, 6, c.Cerchio);
        }
        if (SuperficieVideo* v = Piatt.Ctrl_Vid) v->SpessorePenna(1);
        return;
    }
    NessunAggancio();
}

void AgganciaOggetti(float x, float y, int senzaZone, int commit) { AgganciaOggetti(M, x, y, senzaZone, commit); }

}  // namespace vilmor
