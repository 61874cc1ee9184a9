#include "design/BarreZone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "base/NumeriAngoli.h"
#include "base/ScansioneRighe.h"
#include "base/Testo1252.h"
#include "design/Ancoraggio.h"
#include "design/DirezioniZona.h"
#include "design/PioliZona.h"
#include "design/PosaZone.h"
#include "model/Impostazioni.h"

namespace vilmor {

namespace {

// More pieces than this is no bar layout: the bar counts as one that cannot be divided.
constexpr double MaxPezzi = 100000;

void Etichette(EsitoZona& e, const Zona& zona, int descrizioneCompleta, float lungMax, int A) {
    e.Etichetta1.clear();
    e.Etichetta2.clear();
    if (descrizioneCompleta == 0) return;
    std::string T;
    if (e.NumBarre > 0) {
        if (e.LungMax - e.LungMin > 0.1f)
            T = "L var. min." + TestoLunghezzaBarra(e.LungMin, lungMax, A) + ", max." +
                TestoLunghezzaBarra(e.LungMax, lungMax, A);
        else
            T = "L=" + TestoLunghezzaBarra(e.LungMax, lungMax, A);
    }
    e.Etichetta1 = std::to_string(e.NumBarre) + SegnoDiametro + std::to_string(zona.Diametro) + "/" +
                   FormatNumVar(zona.Passo, 1);
    if (T.empty()) return;  // no bar: no length part
    if (T.size() < 7) e.Etichetta1 += " " + T;
    else e.Etichetta2 = T;
}

// The extent in y, in the frame of direction dir about o, where the lines of a zone can find
// bars: that of its outline P (the first n points, already in the frame) within that of the
// slab's outline.
// Empty (basso > alto) when nothing is left; a slab without outline does not narrow it.
void EstensioneUtile(const Modello& m, int dir, const Punto& o, const std::vector<Punto>& P, int n, double& basso,
                     double& alto) {
    basso = std::numeric_limits<double>::infinity();
    alto = -basso;
    for (int k = 0; k < n; ++k) {
        const Punto& p = P[static_cast<size_t>(k)];
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) continue;  // the scan passes it over too
        basso = std::min(basso, static_cast<double>(p.Y));
        alto = std::max(alto, static_cast<double>(p.Y));
    }
    const GeometriaSoletta& g = m.Soletta;
    const int nc = std::min(g.NumVertContorno, static_cast<int>(g.Contorno.size()));
    if (nc < 3) return;
    double sb = std::numeric_limits<double>::infinity(), sa = -sb;
    for (int k = 0; k < nc; ++k) {
        const Punto& c = g.Contorno[static_cast<size_t>(k)];
        const double y = RuotaDirArmatura(m.Progetto, dir, o, c.X, c.Y).Y;
        if (!std::isfinite(y)) continue;
        sb = std::min(sb, y);
        sa = std::max(sa, y);
    }
    basso = std::max(basso, sb);
    alto = std::min(alto, sa);
}

}  // namespace

int NumeroSovrapposizioni(float L, float lungMax, int A) {
    if (L <= lungMax) return 0;
    if (!std::isfinite(L)) return -1;
    if (!(lungMax > static_cast<float>(A)) || !std::isfinite(lungMax)) return -1;
    const double l = L, m = lungMax, a = A;
    const double stima = std::ceil((l - m) / (m - a));
    if (!(stima <= MaxPezzi)) return -1;
    int n = std::max(1, static_cast<int>(stima));
    // Settle the estimate on the inequality itself.
    while (l + n * a > (n + 1) * m) ++n;
    while (n > 1 && l + (n - 1) * a <= n * m) --n;
    return n;
}

std::string TestoLunghezzaBarra(float L, float lungMax, int A) {
    const int n = NumeroSovrapposizioni(L, lungMax, A);
    if (n <= 0) return FormatNum(L, 0);
    const std::string pezzo = FormatNum(lungMax, 0) + "+";
    std::string t;
    t.reserve(pezzo.size() * static_cast<size_t>(n) + 8);
    for (int i = 0; i < n; ++i) t += pezzo;
    const float fn = static_cast<float>(n);
    const float ultimo = (L + fn * static_cast<float>(A) - fn * lungMax) / 10;  // decimetres
    return t + FormatNum(ArrotondaSuMezzo(ultimo) * 10, 0);
}

EsitoZona FerriZona(const Modello& m, int z, int descrizioneCompleta, TracciaZona* traccia) {
    EsitoZona e;
    const ZoneArmatura& za = m.Zone;
    if (z < 0 || z > za.UltimaZona || z >= static_cast<int>(za.Zone.size()) ||
        z >= static_cast<int>(za.VerticiZone.size()))
        return e;
    const Zona& zona = za.Zone[static_cast<size_t>(z)];
    const DatiProgetto& pr = m.Progetto;
    const int dir = zona.Direzione == 0 ? 0 : 1;
    const float lungMax = Imp.LungMaxFerri;
    const int A = CalcAncoraggio(zona.Diametro);

    // A zone with nothing on the slab has no bars: it keeps its place in the table only.
    const ZonaPosata posata = Posata(m, z);
    if (posata.Stato == StatoPosa::Fuori) {
        e.Fuori = true;
        return e;
    }
    // The outline it is laid in and its stored extents, in the frame of its bars: a zone partly
    // off the slab keeps its rows where they were and loses the bars off it.
    // All in the frame about the slab's point of lay-out.
    const Punto o = PuntoDiPosa(m);
    const std::vector<Punto>& riga = *posata.V;
    const int n = posata.N;
    std::vector<Punto> P(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) P[static_cast<size_t>(k)] = RuotaDirArmatura(pr, dir, o, riga[k].X, riga[k].Y);
    const Punto lo = dir == 0 ? RuotaDirArmatura(pr, dir, o, zona.XMin1, zona.YMin1)
                              : RuotaDirArmatura(pr, dir, o, zona.XMin2, zona.YMin2);
    const Punto hi = dir == 0 ? RuotaDirArmatura(pr, dir, o, zona.XMax1, zona.YMax1)
                              : RuotaDirArmatura(pr, dir, o, zona.XMax2, zona.YMax2);
    const float ymin = lo.Y, ymax = hi.Y;

    const float passo = zona.Passo;
    int64_t righe = -1;
    if (!std::isfinite(ymin) || !std::isfinite(ymax)) {
        e.Motivo = "estensione della zona non valida: armatura non computata";
    } else if (!(passo > 0) || !std::isfinite(passo) ||
               (righe = NumeroRighe(ymin, passo, static_cast<double>(ymax) + TolUltimaRiga, false)) < 0) {
        e.Motivo = "passo non valido (" + TestoValore(passo) + "): armatura non computata";
    }
    if (righe < 0) {
        e.Saltata = true;
        Etichette(e, zona, descrizioneCompleta, lungMax, A);
        return e;
    }

    ScansioneRighe scan;
    scan.AggiungiAnello(P, n, ScansioneRighe::Ruolo::Pieno);
    const Punto b1 = RuotaDirArmatura(pr, dir, o, zona.XBarra1, zona.YBarra1);
    const Punto b2 = RuotaDirArmatura(pr, dir, o, zona.XBarra2, zona.YBarra2);

    auto aggiungi = [&](float xa, float ya, float xb, float yb, bool tacca) {
        traccia->Tratti.push_back({RuotaDirArmaturaInv(pr, dir, o, xa, ya, traccia->DX, traccia->DY),
                                   RuotaDirArmaturaInv(pr, dir, o, xb, yb, traccia->DX, traccia->DY), tacca});
    };

    // Only the lines that can meet the outline within the slab's extent: the others would find
    // nothing, and a zone of absurd size must cost what the slab costs, not what the file says.
    double basso, alto;
    EstensioneUtile(m, dir, o, P, n, basso, alto);
    int64_t prima = 0, oltre = 0;
    if (basso <= alto) {
        // The edge lines look half a centimetre inside, and a line is a 4-byte real.
        const double margine = 1 + 1e-6 * std::max(std::fabs(basso), std::fabs(alto));
        IntervalloRighe(ymin, passo, righe, basso - margine, alto + margine, prima, oltre);
    }

    float totale = 0;
    bool nonDivisibile = false;
    std::vector<Tratto> tratti;
    for (int64_t k = prima; k < oltre; ++k) {
        const float y = static_cast<float>(RigaScansione(ymin, passo, k));
        // The edge lines find their crossings half a centimetre inside the zone.
        float yc = y;
        if (std::fabs(y - ymin) < 0.1f) yc = y + 0.5f;
        else if (std::fabs(y - ymax) < 0.1f) yc = y - 0.5f;
        scan.Tratti(yc, tratti);
        if (tratti.empty()) continue;

        if (traccia && b1.Y != b2.Y) {
            const float xt = b1.X + (y - b1.Y) * (b2.X - b1.X) / (b2.Y - b1.Y);
            aggiungi(xt + 3, y + 3, xt - 3, y - 3, true);
        }
        for (const Tratto& t : tratti) {
            const float x0 = static_cast<float>(t.X0), x1 = static_cast<float>(t.X1);
            Punto a = RuotaDirArmaturaInv(pr, dir, x0, y);
            Punto b = RuotaDirArmaturaInv(pr, dir, x1, y);
            const float L = Distanza(a.X, a.Y, b.X, b.Y);
            ++e.NumBarre;
            e.LungMax = std::max(e.LungMax, L);
            e.LungMin = std::min(e.LungMin, L);
            if (traccia) aggiungi(x0, y, x1, y, false);
            const int laps = NumeroSovrapposizioni(L, lungMax, A);
            if (laps < 0) nonDivisibile = true;
            else totale += L + static_cast<float>(laps) * static_cast<float>(A);
        }
    }

    if (nonDivisibile) {
        e.Saltata = true;
        e.Motivo = "barre più lunghe di " + TestoValore(lungMax) + " cm non suddivisibili con sovrapposizioni di " +
                   std::to_string(A) + " cm: armatura non computata";
    } else {
        e.LungTotale = totale;
    }
    Etichette(e, zona, descrizioneCompleta, lungMax, A);
    return e;
}

EsitoZona FerriZona(const Modello& m, const Zona& zona, const std::vector<Punto>& contorno, int descrizioneCompleta) {
    // A model of the slab alone, with that zone as its only one.
    Modello sola;
    sola.Progetto = m.Progetto;
    sola.Soletta = m.Soletta;
    sola.Contorni = m.Contorni;
    sola.Zone.UltimaZona = 0;
    sola.Zone.Zone = {zona};
    sola.Zone.VerticiZone[0] = contorno;
    return FerriZona(sola, 0, descrizioneCompleta);
}

void LunghezzeFerriZone(Modello& m, int lato, std::vector<ElementoSaltato>* saltati) {
    if (lato != 0 && lato != 1) return;
    ZoneArmatura& za = m.Zone;
    const int ultima = std::min(za.UltimaZona, static_cast<int>(za.Zone.size()) - 1);
    // Measured on the table as it is, then written in one change of it.
    std::vector<float> lunghezze(static_cast<size_t>(std::max(ultima + 1, 0)), 0.0f);
    for (int z = 0; z <= ultima; ++z) {
        if (za.Zone[static_cast<size_t>(z)].Tipo != lato) continue;
        const EsitoZona e = FerriZona(m, z, 0);
        lunghezze[static_cast<size_t>(z)] = e.LungTotale;
        if (e.Saltata && saltati) saltati->push_back({GenereSaltato::Zona, z, 0, e.Motivo});
    }
    for (int z = 0; z <= ultima; ++z) {
        Zona& zona = za.Zone[static_cast<size_t>(z)];
        if (zona.Tipo == lato) zona.LungTotale = lunghezze[static_cast<size_t>(z)];
    }
    ZoneCambiate(za);
}

const std::vector<ElementoSaltato>& CalcolaArmature(Modello& m) {
    std::vector<ElementoSaltato> saltati;
    if (m.Soletta.NumVertContorno > 0) {
        ComputaDiffusa(m, 0, &saltati);
        ComputaDiffusa(m, 1, &saltati);
        LunghezzeFerriZone(m, 0, &saltati);
        LunghezzeFerriZone(m, 1, &saltati);
    }
    ContaPioliZone(m);
    m.ElementiSaltati = std::move(saltati);
    return m.ElementiSaltati;
}

void CalcolaArmature() { CalcolaArmature(M); }

std::vector<Punto> EstremiBarre(const DatiProgetto& pr, const Zona& z, const std::vector<Punto>& vertici) {
    std::vector<Punto> out;
    const int dir = z.Direzione != 0 ? 1 : 0;
    const size_t nv =
        static_cast<size_t>(std::clamp<long long>(z.UltVertice + 1, 0, static_cast<long long>(vertici.size())));
    if (nv == 0) return out;
    std::vector<Punto> poligono(nv);
    for (size_t k = 0; k < nv; ++k) poligono[k] = RuotaDirArmatura(pr, dir, vertici[k].X, vertici[k].Y);
    const Punto p0 = dir == 0 ? RuotaDirArmatura(pr, 0, z.XMin1, z.YMin1) : RuotaDirArmatura(pr, 1, z.XMin2, z.YMin2);
    const Punto p1 = dir == 0 ? RuotaDirArmatura(pr, 0, z.XMax1, z.YMax1) : RuotaDirArmatura(pr, 1, z.XMax2, z.YMax2);
    const float a0 = p0.X - 1000, a1 = p1.X + 1000, b0 = p0.Y, b1 = p1.Y;
    // Rows placed from b0 afresh; a spacing that gives no row count offers nothing.
    const int64_t n = NumeroRighe(b0, z.Passo, b1, false);
    if (n < 0) return out;
    std::vector<float> incroci;
    for (int64_t r = 0; r < std::max<int64_t>(n, 1); ++r) {
        const float b = static_cast<float>(RigaScansione(b0, z.Passo, r));
        float h = b;
        if (std::fabs(b - b0) < 0.1f) h = b + 0.5f;
        else if (std::fabs(b - b1) < 0.1f) h = b - 0.5f;
        incroci.clear();
        for (size_t k = 0; k < nv; ++k) {
            const Punto& u = poligono[k];
            const Punto& v = poligono[k + 1 < nv ? k + 1 : 0];
            float xi = 0, yi = 0, xj = 0, yj = 0;
            int codice = 0;
            Intersezione(a0, h, a1, h, u.X, u.Y, v.X, v.Y, xi, yi, codice, xj, yj);
            if (codice > 1) incroci.push_back(xi);
        }
        std::sort(incroci.begin(), incroci.end());
        for (const float x : incroci) out.push_back(RuotaDirArmaturaInv(pr, dir, x, b));
    }
    return out;
}

}  // namespace vilmor
