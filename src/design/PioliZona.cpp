/*
 * Lays out the stud grid of a zone and keeps the part of it that lies on the slab. PioliInFrame
 * turns the outline into the frame of the zone's bars and fills it with rows at Passo2 and studs
 * at Passo along each row, each centred in the room it has. PioliPosati always builds the grid
 * from the zone's full outline and, when only part of the zone lies on the slab, drops the studs
 * outside that part, so the studs that remain keep their places. PioliInPianta, NumeroPioli and
 * ContaPioliZone all read PioliPosati.
 */
#include "design/PioliZona.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/ScansioneRighe.h"
#include "design/DirezioniZona.h"
#include "design/PosaZone.h"

namespace vilmor {

namespace {

// A count of whole spacings in a length, with room for the rounding of the values.
int64_t SpaziInteri(double lunghezza, double passo) {
    // The 1e-6 keeps a quotient such as 4.9999999 from counting as 4; a NaN or negative quotient
    // gives 0, and the count is capped at MaxRigheScansione.
    double q = std::floor(lunghezza / passo + 1e-6);
    if (!(q >= 0)) return 0;
    return static_cast<int64_t>(std::min(q, static_cast<double>(MaxRigheScansione)));
}

// Edge lines look for their crossings half a centimetre inside.
double RigaIncroci(double y, double ymin, double ymax) {
    // A row within 0.1 of the bottom or top would graze the edge, so its crossings are sought 0.5
    // inside while the studs keep the row's own y.
    if (std::fabs(y - ymin) < 0.1) return y + 0.5;
    if (std::fabs(y - ymax) < 0.1) return y - 0.5;
    return y;
}

int UltimaValida(const ZoneArmatura& za) {
    // -1 for an empty table, so loops over 0 .. this do nothing.
    return std::min({za.UltimaZona, static_cast<int>(za.Zone.size()) - 1, static_cast<int>(za.VerticiZone.size()) - 1});
}

}  // namespace

std::vector<Punto> PioliInFrame(const DatiProgetto& pr, const Zona& zona, const std::vector<Punto>& V, int n,
                                const Punto& o) {
    std::vector<Punto> pioli;
    n = std::max(0, std::min(n, static_cast<int>(V.size())));
    const double passo = zona.Passo, passo2 = zona.Passo2;
    const bool passiValidi = passo > 0 && std::isfinite(passo) && passo2 > 0 && std::isfinite(passo2);
    if (n < 3 || !passiValidi) return pioli;

    // The outline in the frame of the bar direction; its box there gives the rows.
    const int dir = zona.Direzione == 0 ? 0 : 1;
    std::vector<Punto> P(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) P[k] = RuotaDirArmatura(pr, dir, o, V[k].X, V[k].Y);
    double ymin = P[0].Y, ymax = P[0].Y, xmin = P[0].X, xmax = P[0].X;
    for (const Punto& p : P) {
        ymin = std::min<double>(ymin, p.Y), ymax = std::max<double>(ymax, p.Y);
        xmin = std::min<double>(xmin, p.X), xmax = std::max<double>(xmax, p.X);
    }
    const double H = ymax - ymin;
    // E.g. H = 100 and Passo2 = 30 give 3 whole spacings with 10 left over, so the first row sits
    // at ymin + 5.
    const double y0 = ymin + (H - passo2 * static_cast<double>(SpaziInteri(H, passo2))) * 0.5;
    int64_t righe = NumeroRighe(y0, passo2, ymax + 0.01, false);
    // A grid too dense to be a stud layout (bad data) gets no studs, as a bad spacing does.
    const double perRiga = (xmax - xmin) / passo + 2;
    // The estimate is rows times studs per row across the full box width, plus two; a NaN estimate
    // also fails the test.
    if (righe > 0 && !(static_cast<double>(righe) * perRiga <= static_cast<double>(MaxRigheScansione))) return pioli;

    ScansioneRighe scan;
    scan.AggiungiAnello(P, n, ScansioneRighe::Ruolo::Pieno);
    std::vector<Tratto> tratti;
    for (int64_t r = 0; r < righe; ++r) {
        const double y = RigaScansione(y0, passo2, r);
        scan.Tratti(RigaIncroci(y, ymin, ymax), tratti);
        for (const Tratto& t : tratti) {
            const double W = t.X1 - t.X0;
            // The same centring along a stretch: W = 70 with Passo = 20 gives x0 = X0 + 5.
            const double x0 = t.X0 + (W - passo * static_cast<double>(SpaziInteri(W, passo))) * 0.5;
            const int64_t colonne = NumeroRighe(x0, passo, t.X1 + 0.01, false);
            for (int64_t c = 0; c < colonne; ++c)
                pioli.push_back({static_cast<float>(RigaScansione(x0, passo, c)), static_cast<float>(y)});
        }
    }
    return pioli;
}

std::vector<Punto> PioliPosati(const Modello& m, int z) {
    if (z < 0 || z > UltimaValida(m.Zone)) return {};
    const ZonaPosata posata = Posata(m, z);
    if (posata.Stato == StatoPosa::Fuori) return {};
    const Zona& zona = m.Zone.Zone[static_cast<size_t>(z)];
    const std::vector<Punto>& V = m.Zone.VerticiZone[static_cast<size_t>(z)];
    // The grid of the zone as stored, so that the studs on the slab stay where they were.
    const Punto o = PuntoDiPosa(m);
    std::vector<Punto> pioli = PioliInFrame(m.Progetto, zona, V, zona.UltVertice + 1, o);
    if (posata.Stato == StatoPosa::Intera) return pioli;

    const int dir = zona.Direzione == 0 ? 0 : 1;
    // The part on the slab is turned about the same point and direction as the grid, so studs and
    // stretches are compared in one frame.
    std::vector<Punto> P(static_cast<size_t>(posata.N));
    for (int k = 0; k < posata.N; ++k) {
        const Punto& v = (*posata.V)[static_cast<size_t>(k)];
        P[static_cast<size_t>(k)] = RuotaDirArmatura(m.Progetto, dir, o, v.X, v.Y);
    }
    ScansioneRighe scan;
    scan.AggiungiAnello(P, posata.N, ScansioneRighe::Ruolo::Pieno);
    std::vector<Tratto> tratti;
    float riga = std::numeric_limits<float>::quiet_NaN();
    auto fuori = [&](const Punto& q) {
        // Studs come row by row, so a row is scanned only when y changes; riga starts as NaN,
        // which equals nothing, so the first stud always scans. A stud on a stretch's end is kept.
        if (!(q.Y == riga)) scan.Tratti(q.Y, tratti), riga = q.Y;
        return std::none_of(tratti.begin(), tratti.end(), [&](const Tratto& t) { return q.X >= t.X0 && q.X <= t.X1; });
    };
    pioli.erase(std::remove_if(pioli.begin(), pioli.end(), fuori), pioli.end());
    return pioli;
}

std::vector<PioloPianta> PioliInPianta(const Modello& m, int z, float braccio, float dx, float dy) {
    std::vector<PioloPianta> r;
    const std::vector<Punto> pioli = PioliPosati(m, z);
    if (pioli.empty()) return r;
    const DatiProgetto& pr = m.Progetto;
    // z needs no check here: PioliPosati returns no studs for a z outside the table.
    const int dir = m.Zone.Zone[static_cast<size_t>(z)].Direzione == 0 ? 0 : 1;
    const Punto o = PuntoDiPosa(m);
    auto pianta = [&](float x, float y) { return RuotaDirArmaturaInv(pr, dir, o, x, y, dx, dy); };
    r.reserve(pioli.size());
    // The arms are laid in the bar frame and turned back with the centre, so in plan each cross
    // follows the zone's bars.
    for (const Punto& q : pioli)
        r.push_back({pianta(q.X, q.Y),
                     {pianta(q.X - braccio, q.Y), pianta(q.X + braccio, q.Y)},
                     {pianta(q.X, q.Y - braccio), pianta(q.X, q.Y + braccio)}});
    return r;
}

int NumeroPioli(const Modello& m, int z) { return static_cast<int>(PioliPosati(m, z).size()); }

void ContaPioliZone(Modello& m) {
    const int ultima = UltimaValida(m.Zone);
    // Counted on the table as it is, then written in one change of it.
    std::vector<int> pioli(static_cast<size_t>(ultima + 1), -1);
    // Zones of another kind keep -1 and their NumBracci is left alone.
    for (int z = 0; z <= ultima; ++z)
        if (m.Zone.Zone[static_cast<size_t>(z)].Tipo == 3) pioli[static_cast<size_t>(z)] = NumeroPioli(m, z);
    bool cambiati = false;
    for (int z = 0; z <= ultima; ++z) {
        const int n = pioli[static_cast<size_t>(z)];
        if (n < 0) continue;
        m.Zone.Zone[static_cast<size_t>(z)].NumBracci = n;
        cambiati = true;
    }
    // ZoneCambiate runs once, and only when some stud zone was written.
    if (cambiati) ZoneCambiate(m.Zone);
}

}  // namespace vilmor
