#include "app/ZoneDopoPerimetro.h"

#include <algorithm>
#include <cmath>

#include "base/Formati.h"
#include "base/Geometria.h"
#include "design/ArchivioZone.h"
#include "design/ArmaturaZona.h"
#include "design/BarreZone.h"
#include "design/ContornoZona.h"
#include "design/ListelliPunzonamento.h"
#include "design/PosaZone.h"
#include "design/PuntoInPoligono.h"
#include "design/Residui.h"
#include "design/StrisciaCordolo.h"

namespace vilmor {

namespace {

// Less than this (cm2) more outside is the arithmetic's, not the outline's.
constexpr double AreaTrascurabile = 1.0;
// Less than this (cm) shorter is the arithmetic's, not the outline's.
constexpr float LunghezzaTrascurabile = 1.0f;
// A point this close to a line (cm) lies on it.
constexpr double TolLinea = 0.1;

// The ring without a last point that repeats the first.
std::vector<Punto> Anello(std::vector<Punto> v) {
    if (v.size() > 1 && std::fabs(v.front().X - v.back().X) < 1e-4f && std::fabs(v.front().Y - v.back().Y) < 1e-4f)
        v.pop_back();
    return v;
}

}  // namespace

std::vector<Punto> ContornoDiLavoro(const ContorniLavoro& c) {
    const int n = std::clamp(c.UltVertContornoArm, 0, static_cast<int>(c.ContornoArmatura.size()));
    return std::vector<Punto>(c.ContornoArmatura.begin(), c.ContornoArmatura.begin() + n);
}

namespace {

std::vector<Punto> Selezione(const Zona& z) { return {z.Angoli.begin(), z.Angoli.end()}; }

std::vector<Punto> Striscia(const ZoneArmatura& za, int i) {
    const std::vector<Punto>& riga = za.VerticiZone[static_cast<size_t>(i)];
    const int n = std::clamp(za.Zone[static_cast<size_t>(i)].UltVertice + 1, 0, static_cast<int>(riga.size()));
    return Anello(std::vector<Punto>(riga.begin(), riga.begin() + n));
}

std::string Numeri(const std::vector<int>& v, int piu) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ", ") + std::to_string(x + piu);
    return s;
}

// True when p lies on a side of the ring (within TolLinea).
bool SulContorno(const std::vector<Punto>& anello, float x, float y) { return PuntoSulBordo(anello, x, y, TolLinea); }

// Each zone by how its steel lies on the slab, as every figure takes it: nothing of it, or
// (beside `piu`, those that lie partly outside) part of it. A curb with nothing on the slab has
// lost its side, or lies wholly off it. With `larghezze`, the curbs whose file gives another
// width than their strip's too.
void ClassificaZone(const Modello& m, const std::vector<bool>& piuFuori, bool larghezze, ControlliPerimetro& c) {
    const int ultima = std::min(m.Zone.UltimaZona, static_cast<int>(m.Zone.Zone.size()) - 1);
    for (int i = 0; i <= ultima; ++i) {
        const int tipo = m.Zone.Zone[static_cast<size_t>(i)].Tipo;
        const bool fuori = Posata(m, i).Stato == StatoPosa::Fuori;
        const bool parte = !fuori && (i < static_cast<int>(piuFuori.size()) ? piuFuori[static_cast<size_t>(i)]
                                                                            : Posata(m, i).Stato == StatoPosa::Parziale);
        if (tipo == 2) {
            if (fuori) c.LatiPersi.push_back(i);
            else if (parte) c.Cordoli.push_back(i);
            const ArmaturaZona arm = larghezze ? ArmaturaDellaZona(m, i) : ArmaturaZona{};
            if (arm.Presente && arm.LarghezzaDiversa)
                c.Larghezze.push_back({i, m.Zone.Zone[static_cast<size_t>(i)].Passo2, arm.Larghezza});
        } else if (tipo == 3) {
            if (fuori) c.PioliFuori.push_back(i);
            else if (parte) c.Pioli.push_back(i);
        } else {
            if (fuori) c.IntegrativeFuori.push_back(i);
            else if (parte) c.Integrative.push_back(i);
        }
    }
}

// The curbs whose strip, laid on the slab, now covers less of the side it runs along than that
// side's whole run, where the change reached it: the strip stays as stored, and is named.
void CordoliCorti(const Modello& m, const ParteCambiata& cambiata, ControlliPerimetro& c) {
    const ZoneArmatura& za = m.Zone;
    const int ultima = std::min(za.UltimaZona, static_cast<int>(za.Zone.size()) - 1);
    for (int i = 0; i <= ultima; ++i) {
        const Zona& zona = za.Zone[static_cast<size_t>(i)];
        if (zona.Tipo != 2 || Posata(m, i).Stato == StatoPosa::Fuori) continue;
        const std::vector<Punto> striscia = Striscia(za, i);
        const int lato = striscia.size() >= 4 ? LatoDellaStriscia(m, zona, striscia) : -1;
        if (lato < 0) continue;
        EditZone e;
        e.ZonaCorrente = zona;
        e.ZonaCorrente.LatoCordolo = lato;
        if (!CalcParalle(m, e) || e.ContornoZonaCorr.size() < 4) continue;
        const std::vector<Punto> intera(e.ContornoZonaCorr.begin(), e.ContornoZonaCorr.begin() + 4);
        const float coperta = Distanza(striscia[0].X, striscia[0].Y, striscia[3].X, striscia[3].Y);
        const float tutto = Distanza(intera[0].X, intera[0].Y, intera[3].X, intera[3].Y);
        if (coperta < tutto - LunghezzaTrascurabile && cambiata.Tocca(intera)) c.CordoliCorti.push_back({i, coperta, tutto});
    }
}

// True when p lies on the slab of the ring: inside it or on its edge.
bool DentroOSul(const std::vector<Punto>& anello, float x, float y) {
    return PuntoSulPoligono(anello, x, y, TolleranzaBordo);
}

// True when a-b crosses the inside of side c-d: each clearly on either side of the other.
bool Attraversa(const Punto& a, const Punto& b, const Punto& c, const Punto& d) {
    auto lato = [](const Punto& p, const Punto& q, const Punto& r) {
        const double ux = static_cast<double>(q.X) - p.X, uy = static_cast<double>(q.Y) - p.Y;
        const double vx = static_cast<double>(r.X) - p.X, vy = static_cast<double>(r.Y) - p.Y;
        const double L = std::hypot(ux, uy);
        const double z = ux * vy - uy * vx;
        // Within the edge's tolerance a point is on the line, on neither side.
        return L > 0 && std::fabs(z) > TolleranzaBordo * L ? (z > 0 ? 1 : -1) : 0;
    };
    return lato(c, d, a) * lato(c, d, b) < 0 && lato(a, b, c) * lato(a, b, d) < 0;
}

// Whether the whole segment a-b lies on the slab of the ring: its ends and its middle on it, and
// no side crossed.
bool SegmentoSulla(const std::vector<Punto>& anello, const Segmento& s) {
    const Punto a{s.X1, s.Y1}, b{s.X2, s.Y2};
    if (!DentroOSul(anello, a.X, a.Y) || !DentroOSul(anello, b.X, b.Y) ||
        !DentroOSul(anello, (a.X + b.X) / 2, (a.Y + b.Y) / 2))
        return false;
    const size_t n = anello.size();
    for (size_t j = 0; j < n; ++j)
        if (Attraversa(a, b, anello[j], anello[(j + 1) % n])) return false;
    return true;
}

std::string ElencoNomi(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

// One line a kind: its words, then the numbers.
std::string Righe(const ControlliPerimetro& c, const std::string& dove) {
    std::string s;
    auto riga = [&](const std::vector<int>& v, const std::string& cosa, const std::string& prefisso, int piu) {
        if (!v.empty()) s += "\n- " + cosa + ": " + prefisso + Numeri(v, piu);
    };
    const std::string nonComputate = " (non disegnate n\xC3\xA9 computate)";
    const std::string soloSoletta = " (computate solo sulla soletta)";
    riga(c.Ridisegnate, "zone ridisegnate sul nuovo perimetro", "pos. ", 1);
    riga(c.Divise, "zone divise in pi\xC3\xB9 parti dal nuovo perimetro, non ridisegnate" + soloSoletta, "pos. ", 1);
    riga(c.NonRidisegnate, "zone che non si possono ridisegnare sul nuovo perimetro" + soloSoletta, "pos. ", 1);
    riga(c.Integrative, "armature integrative in parte fuori " + dove + soloSoletta, "pos. ", 1);
    riga(c.IntegrativeFuori, "armature integrative fuori " + dove + nonComputate, "pos. ", 1);
    riga(c.Cordoli, "cordoli in parte fuori " + dove + " (computati solo sulla soletta)", "pos. ", 1);
    riga(c.LatiPersi, "cordoli il cui lato non \xC3\xA8 pi\xC3\xB9 sul perimetro (non disegnati n\xC3\xA9 computati)",
         "pos. ", 1);
    if (!c.CordoliCorti.empty()) {
        s += "\n- cordoli che non coprono pi\xC3\xB9 tutto il loro lato (restano come erano): ";
        for (size_t k = 0; k < c.CordoliCorti.size(); ++k) {
            const auto& l = c.CordoliCorti[k];
            s += (k ? ", pos. " : "pos. ") + std::to_string(l.Zona + 1) + " (" + FormatNumVar(l.Coperta, 1) + " cm su " +
                 FormatNumVar(l.Lato, 1) + " cm)";
        }
    }
    if (!c.Larghezze.empty()) {
        s += "\n- cordoli di larghezza diversa dalla loro striscia (staffe computate sulla striscia): ";
        for (size_t k = 0; k < c.Larghezze.size(); ++k) {
            const auto& l = c.Larghezze[k];
            s += (k ? ", pos. " : "pos. ") + std::to_string(l.Zona + 1) + " (larghezza " + FormatNumVar(l.Scritta, 1) +
                 " cm, striscia " + FormatNumVar(l.Striscia, 1) + " cm)";
        }
    }
    riga(c.Pioli, "armature a taglio in parte fuori " + dove + soloSoletta, "pos. ", 1);
    riga(c.PioliFuori, "armature a taglio fuori " + dove + nonComputate, "pos. ", 1);
    riga(c.Quote, "quote che misurano punti non pi\xC3\xB9 sul perimetro", "n. ", 1);
    riga(c.Pilastri, "pilastri fuori " + dove, "", 0);
    if (!c.Punzonamenti.empty()) {
        s += "\n- armature a punzonamento fuori " + dove + nonComputate + ": ";
        for (size_t k = 0; k < c.Punzonamenti.size(); ++k) s += (k ? ", " : "") + c.Punzonamenti[k];
    }
    if (!c.PunzonamentiCarenti.empty())
        s += "\n- armature a punzonamento non posate per intero sulla soletta: " + ElencoNomi(c.PunzonamentiCarenti);
    riga(c.Setti, "setti fuori " + dove, "n. ", 1);
    riga(c.Travi, "travi fuori " + dove, "n. ", 1);
    riga(c.SezioniTralasciate, "sezioni oltre l'area di lavoro, tralasciate", "n. ", 1);
    riga(c.QuoteTralasciate, "quote oltre l'area di lavoro, tralasciate", "n. ", 1);
    if (c.ContornoTralasciato)
        s += "\n- perimetro modificato oltre l'area di lavoro, tralasciato: resta quello del file della soletta";
    return s;
}

}  // namespace

ControlliPerimetro RidisponiZone(Modello& m, const std::vector<Punto>& vecchio, const std::vector<Punto>& lavoroPrima,
                                 const std::vector<PunzonamentoCarente>& carentiPrima) {
    ControlliPerimetro c;
    const std::vector<Punto> prima = Anello(vecchio);
    const GeometriaSoletta& g = m.Soletta;
    const std::vector<Punto> dopo =
        Anello(std::vector<Punto>(g.Contorno.begin(), g.Contorno.begin() + std::min<size_t>(g.Contorno.size(),
                                                                                           g.NumVertContorno + 1)));
    // Where the slab changed, and where the outline the bars are clipped to did.
    ParteCambiata cambiata;
    cambiata.Aggiungi(prima, dopo);
    cambiata.Aggiungi(lavoroPrima, ContornoDiLavoro(m.Contorni));
    ZoneArmatura& za = m.Zone;
    const int ultima = std::min(za.UltimaZona, static_cast<int>(za.Zone.size()) - 1);
    std::vector<bool> piuFuori(static_cast<size_t>(std::max(ultima + 1, 0)));
    for (int i = 0; i <= ultima; ++i) {
        const Zona zona = za.Zone[static_cast<size_t>(i)];
        const bool cordolo = zona.Tipo == 2;
        // What of the zone lay outside the old outline: only what more lies outside the new one counts.
        const std::vector<Punto> regionePrima = cordolo ? Striscia(za, i) : Selezione(zona);
        const double fuoriPrima = AreaFuoriContorno(regionePrima, prima);

        // A curb keeps its strip as stored, whatever the edits: laid where it lies on the slab
        // while it runs along a side, nowhere while it does not, so that the same outline gives
        // the same curb and the same file. Any other zone is drawn anew from its corners only
        // where the change reaches it (its stored outline or the new one); elsewhere it stays as
        // it was stored, whatever the settings now, and is laid on the slab as it is.
        bool nominata = false;  // named for not being drawn anew
        if (!cordolo && !cambiata.Vuota()) {
            EditZone e;
            e.ZonaCorrente = zona;
            e.ZonaSelezionata = i;
            e.MantieniRiferimento = 0;
            std::vector<Punto> memorizzato = Striscia(za, i);
            if (memorizzato.size() < 3) memorizzato = Selezione(zona);
            EsitoContorno esito = EsitoContorno::Ottenuto;
            const bool ridisegnabile = ContornoZona(m, e, &esito) != 0;
            if (!ridisegnabile && cambiata.Tocca(memorizzato)) {
                // Reached, and no outline of its own on the new slab: it keeps the one stored,
                // laid where that lies on the slab, and is named for it.
                (esito == EsitoContorno::PiuParti ? c.Divise : c.NonRidisegnate).push_back(i);
                nominata = true;
            } else if (ridisegnabile &&
                       (cambiata.Tocca(memorizzato) ||
                        cambiata.Tocca(Anello(std::vector<Punto>(
                            e.ContornoZonaCorr.begin(),
                            e.ContornoZonaCorr.begin() +
                                std::clamp(e.UltVertZonaCorr + 1, 0, static_cast<int>(e.ContornoZonaCorr.size()))))))) {
                const std::vector<Punto> riga = za.VerticiZone[static_cast<size_t>(i)];
                RiponiZona(m, e, i);
                // A label stays where it stood, both its coordinates, however the zone was cut.
                Zona& z = za.Zone[static_cast<size_t>(i)];
                z.XRif = zona.XRif, z.YRif = zona.YRif;
                if (z == zona && za.VerticiZone[static_cast<size_t>(i)] == riga) {
                    // Drawn anew as it was: the stored record stays, to the last bit.
                    z = zona;
                    za.VerticiZone[static_cast<size_t>(i)] = riga;
                } else {
                    c.Ridisegnate.push_back(i);
                }
                ZoneCambiate(za);
            }
        }
        const std::vector<Punto> regioneDopo = cordolo ? regionePrima : Selezione(za.Zone[static_cast<size_t>(i)]);
        // A zone named for not being drawn anew is not named again as partly outside.
        piuFuori[static_cast<size_t>(i)] =
            !nominata && AreaFuoriContorno(regioneDopo, dopo) > fuoriPrima + AreaTrascurabile;
    }
    // A width the file gave was named at its load: the outline did not change it.
    ClassificaZone(m, piuFuori, false, c);
    // One wholly off the slab is named as such only.
    for (std::vector<int>* v : {&c.Divise, &c.NonRidisegnate})
        v->erase(std::remove_if(v->begin(), v->end(), [&](int i) { return Posata(m, i).Stato == StatoPosa::Fuori; }),
                 v->end());
    CordoliCorti(m, cambiata, c);

    // Dimensions that measured a point of the old outline no longer on the new one.
    const SezioniQuote& sq = m.SezQuote;
    const int quote = std::min(sq.UltimaQuota, static_cast<int>(sq.Quote.size()) - 1);
    for (int q = 0; q <= quote; ++q) {
        const Quota& d = sq.Quote[static_cast<size_t>(q)];
        const bool perso = (SulContorno(prima, d.XP1, d.YP1) && !SulContorno(dopo, d.XP1, d.YP1)) ||
                           (SulContorno(prima, d.XP2, d.YP2) && !SulContorno(dopo, d.XP2, d.YP2));
        if (perso) c.Quote.push_back(q);
    }

    ElementiFuori(m, prima, dopo, c);
    c.PunzonamentiCarenti = DescriviPunzonamentiCarenti(m, carentiPrima);

    DetraiArmatureNodi(-1, m);
    CalcolaArmature(m);
    return c;
}

void ElementiFuori(const Modello& m, const std::vector<Punto>& prima, const std::vector<Punto>& dopo,
                   ControlliPerimetro& c) {
    const std::vector<Punto> aPrima = Anello(prima), aDopo = Anello(dopo);
    const GeometriaSoletta& g = m.Soletta;
    // Columns: a centre on the old slab and off the new one.
    const int np = std::min(g.NumPilastri, static_cast<int>(g.Pilastri.size()));
    // One in an opening was off the slab before the change as after it.
    for (int p = 0; p < np; ++p) {
        const Pilastro& q = g.Pilastri[static_cast<size_t>(p)];
        if (DentroOSul(aPrima, q.X, q.Y) && !DentroOSul(aDopo, q.X, q.Y) && !PuntoInUnForo(m, q.X, q.Y))
            c.Pilastri.push_back(q.Numero);
    }
    // Punching studs asked of a column or node that stood on the old slab and not on the new one.
    const ModelloAnalisi& a = m.Analisi;
    const int nr = std::min(a.NumPunzonamenti, static_cast<int>(a.Punzonamenti.size()));
    for (int k = 0; k < nr; ++k) {
        const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
        Punto q;
        if (!PunzonamentoRichiesto(r) || !PosizionePunzonamento(m, k, q)) continue;
        if (!DentroOSul(aPrima, q.X, q.Y) || DentroOSul(aDopo, q.X, q.Y) || PuntoInUnForo(m, q.X, q.Y)) continue;
        c.Punzonamenti.push_back(NomePunzonamento(m, k));
    }
    // Walls and beams: wholly on the old slab, not wholly on the new one.
    auto segmenti = [&](const std::vector<Segmento>& s, int n, std::vector<int>& fuori) {
        n = std::min(n, static_cast<int>(s.size()));
        for (int i = 0; i < n; ++i)
            if (SegmentoSulla(aPrima, s[static_cast<size_t>(i)]) && !SegmentoSulla(aDopo, s[static_cast<size_t>(i)]))
                fuori.push_back(i);
    };
    segmenti(g.Setti, g.NumSetti, c.Setti);
    segmenti(g.Travi, g.NumTravi, c.Travi);
}

std::vector<std::string> DescriviPunzonamentiCarenti(const Modello& m,
                                                     const std::vector<PunzonamentoCarente>& prima) {
    std::vector<std::string> v;
    for (const PunzonamentoCarente& p : PunzonamentiCarenti(m)) {
        const auto gia = std::find_if(prima.begin(), prima.end(),
                                      [&](const PunzonamentoCarente& q) { return q.Record == p.Record; });
        if (gia != prima.end() && p.Posata >= gia->Posata) continue;
        v.push_back(p.Nome + " (richiesti " + FormatNum(p.Richiesta, 2) + " cmq, posati " + FormatNum(p.Posata, 2) +
                    " cmq)");
    }
    return v;
}

std::string MsgPunzonamentiCarenti(const std::vector<std::string>& carenti) {
    if (carenti.empty()) return {};
    return "Armature a punzonamento non posate per intero sulla soletta: " + ElencoNomi(carenti);
}

std::vector<std::string> PunzonamentiNeiFori(const Modello& m) {
    std::vector<std::string> v;
    const ModelloAnalisi& a = m.Analisi;
    const int nr = std::min(a.NumPunzonamenti, static_cast<int>(a.Punzonamenti.size()));
    for (int k = 0; k < nr; ++k) {
        const Punzonamento& r = a.Punzonamenti[static_cast<size_t>(k)];
        if (!PunzonamentoRichiesto(r) || !PunzonamentoInUnForo(m, k)) continue;
        v.push_back(NomePunzonamento(m, k));
    }
    return v;
}

std::string MsgPunzonamentiCaricamento(const Modello& m) {
    std::string s = MsgPunzonamentiCarenti(DescriviPunzonamentiCarenti(m));
    if (const std::vector<std::string> fori = PunzonamentiNeiFori(m); !fori.empty())
        s += (s.empty() ? "" : "\n") + std::string("Armature a punzonamento fuori dalla soletta, in un foro (non "
                                                   "disegnate n\xC3\xA9 computate): ") +
             ElencoNomi(fori);
    return s;
}

std::string MsgControlliPerimetro(const ControlliPerimetro& c) {
    if (c.Vuoto()) return {};
    return "Dopo la modifica del perimetro controllare:" + Righe(c, "dal perimetro");
}

ControlliPerimetro ControlliCaricamento(const Modello& m, const std::vector<int>& sezioniTralasciate,
                                       const std::vector<int>& quoteTralasciate, bool contornoTralasciato,
                                       const std::vector<Punto>& contornoSoletta) {
    ControlliPerimetro c;
    ClassificaZone(m, {}, true, c);
    const GeometriaSoletta& g = m.Soletta;
    if (!contornoSoletta.empty())
        ElementiFuori(m, contornoSoletta,
                      std::vector<Punto>(g.Contorno.begin(),
                                         g.Contorno.begin() + std::min<size_t>(g.Contorno.size(), g.NumVertContorno)),
                      c);
    c.SezioniTralasciate = sezioniTralasciate;
    c.QuoteTralasciate = quoteTralasciate;
    c.ContornoTralasciato = contornoTralasciato;
    return c;
}

std::string MsgControlliCaricamento(const ControlliPerimetro& c, const std::string& file) {
    std::string s;
    if (!c.PilastriSenzaSagoma.empty())
        s = "Pilastri senza sezione nell'archivio ARCHIMPA.AI0, disegnati come quadrati 30 x 30: " +
            Numeri(c.PilastriSenzaSagoma, 0);
    if (c.VuotoArmature()) return s;
    if (!s.empty()) s += "\n";
    s += "Il file delle armature\n" + file + "\nnon corrisponde in tutto alla soletta. Controllare:" +
         Righe(c, "dalla soletta");
    if (!c.SezioniTralasciate.empty() || !c.QuoteTralasciate.empty() || c.ContornoTralasciato)
        s += "\nIl file sar\xC3\xA0 sostituito al prossimo salvataggio solo dopo conferma.";
    return s;
}

}  // namespace vilmor
