#include "model/FileArmature.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <new>
#include <optional>
#include <thread>
#include <utility>

#include "base/BloccoFile.h"
#include "base/FileTesto.h"
#include "base/ImprontaFile.h"
#include "base/Piattaforma.h"
#include "base/Testi.h"
#include "model/AreaLavoro.h"
#include "model/FileVerifica.h"
#include "model/IntervalliFile.h"
#include "model/ModuloDir.h"
#include "model/Statistiche.h"

namespace vilmor {

namespace {

// A last index (-1 = none) whose elements, of `byteMinimi` bytes each, the rest of the file
// can hold.
int UltimoIndice(LettoreTesto& l, int byteMinimi) {
    int u = l.LeggiI();
    if (u < -1 || u == std::numeric_limits<int>::max())
        throw ErroreLettura(CausaLettura::ConteggioNonValido, l.RigaValore());
    l.ControllaConteggio(u + 1, byteMinimi);
    return u;
}

// What a reinforcement file holds, parsed whole before anything reaches the model.
struct DatiArmatura : TestataArmature {
    int Versione = 0;
    int UltimaZona = -1;
    std::vector<Zona> Zone;
    std::vector<std::vector<Punto>> Vertici;
    int UltimaSezione = -1;
    std::vector<Sezione> Sezioni;
    int UltimaQuota = -1;
    std::vector<Quota> Quote;
    bool HaContorno = false;
    int NumVertContorno = 0;
    std::vector<Punto> Contorno;
};

// Every block holds at least one value of two bytes for each element it announces. The outline
// replaces the slab's: it must be a polygon, or none only for a slab that has none
// (`solettaSenzaContorno`). Every plan point is a plan coordinate; where it lies on the slab is
// Colloca's. Each line holds its own values and no more, and the file ends with its last line.
void LeggiTutto(LettoreTesto& l, DatiArmatura& d, bool solettaSenzaContorno) {
    const int v = d.Versione;
    auto x = [&] { return LeggiCoordinata(l); };
    auto y = [&] { return LeggiCoordinata(l); };
    LeggiTestataArmature(l, v, d);

    LeggiZoneArmature(l, v, d.UltimaZona, d.Zone, d.Vertici);

    d.UltimaSezione = UltimoIndice(l, 2 * 13);
    l.FineRecord();
    d.Sezioni.reserve(static_cast<size_t>(d.UltimaSezione + 1));
    for (int i = 0; i <= d.UltimaSezione; ++i) {
        Sezione s;
        s.X1 = x(), s.Y1 = y(), s.X2 = x(), s.Y2 = y();
        l.FineRecord();
        s.X3 = x(), s.Y3 = y(), s.X4 = x(), s.Y4 = y();
        l.FineRecord();
        s.X5 = x(), s.Y5 = y(), s.X6 = x(), s.Y6 = y();
        l.FineRecord();
        s.Direzione = LeggiDirezione(l);
        l.FineRecord();
        d.Sezioni.push_back(s);
    }

    d.UltimaQuota = UltimoIndice(l, 2 * 5);
    l.FineRecord();
    d.Quote.reserve(static_cast<size_t>(d.UltimaQuota + 1));
    for (int i = 0; i <= d.UltimaQuota; ++i) {
        Quota q;
        q.X1 = x(), q.Y1 = y(), q.X2 = x(), q.Y2 = y();
        l.FineRecord();
        if (v >= 2) {
            q.XP1 = x(), q.YP1 = y(), q.XP2 = x(), q.YP2 = y();
            l.FineRecord();
        } else {
            q.XP1 = q.X1, q.YP1 = q.Y1, q.XP2 = q.X2, q.YP2 = q.Y2;
        }
        q.Pianta = l.LeggiI();
        l.FineRecord();
        q.Testo = l.LeggiRiga();
        d.Quote.push_back(q);
    }

    if (v >= 3) {
        d.HaContorno = true;
        d.NumVertContorno = l.LeggiConteggio(4);
        if (d.NumVertContorno < 3 && !(d.NumVertContorno == 0 && solettaSenzaContorno))
            throw ErroreLettura(CausaLettura::ConteggioNonValido, l.RigaValore());
        l.FineRecord();
        d.Contorno.resize(static_cast<size_t>(d.NumVertContorno) + 1);
        for (int i = 0; i < d.NumVertContorno; ++i) {
            d.Contorno[i].X = LeggiCoordinata(l);
            d.Contorno[i].Y = LeggiCoordinata(l);
            l.FineRecord();
        }
        // The closing line repeats the first vertex: read past, the vertex taken from memory.
        d.Contorno[static_cast<size_t>(d.NumVertContorno)] = d.Contorno[0];
        l.LeggiS();
        l.LeggiS();
        l.FineRecord();
    }
    l.ControllaFine();
}

// Elements 0 .. ultima of `v` that `tiene` refuses leave the list; their indices go to `via`.
template <class T, class F> void Tralascia(std::vector<T>& v, int& ultima, F tiene, std::vector<int>& via) {
    std::vector<T> tenuti;
    for (int i = 0; i <= ultima; ++i) {
        if (tiene(v[static_cast<size_t>(i)])) tenuti.push_back(v[static_cast<size_t>(i)]);
        else via.push_back(i);
    }
    if (via.empty()) return;
    v = std::move(tenuti);
    ultima = static_cast<int>(v.size()) - 1;
}

// Work placed where no work stands on slab `g` never makes the file unreadable: labels and marks
// come to the edge of the area of work, as a drag would take them; a section, a dimension or an
// edited outline beyond it is left out, and said so. Zones stay as stored: their steel is laid
// on the slab as it is.
void Colloca(DatiArmatura& d, const GeometriaSoletta& g, ArmatureTralasciate& t) {
    const AreaPianta lavoro = AreaLavoro(g);
    for (Zona& z : d.Zone) {
        const Punto rif = lavoro.Limita(z.XRif, z.YRif), marca = lavoro.Limita(z.XMarca, z.YMarca);
        z.XRif = rif.X, z.YRif = rif.Y;
        z.XMarca = marca.X, z.YMarca = marca.Y;
    }
    Tralascia(d.Sezioni, d.UltimaSezione, [&g](const Sezione& s) { return SezioneNellArea(g, s); }, t.Sezioni);
    Tralascia(d.Quote, d.UltimaQuota, [&g](const Quota& q) { return QuotaNellArea(g, q); }, t.Quote);
    if (d.HaContorno && d.NumVertContorno > 0 &&
        !ContornoNellArea(g, std::vector<Punto>(d.Contorno.begin(), d.Contorno.begin() + d.NumVertContorno))) {
        d.HaContorno = false;
        t.Contorno = true;
    }
}

// Moves what was read into the model: nothing is allocated once the file has been read whole.
void Applica(DatiArmatura&& d, Modello& m) {
    if (d.UltimaZona >= 0 && m.Zone.VerticiZone.size() < static_cast<size_t>(MaxZone)) m.Zone.VerticiZone.resize(MaxZone);
    if (d.Piega) m.Progetto.PiegaAncoraggio = *d.Piega;
    auto& f = m.Diffusa;
    f.DiamDiffSup1 = d.DiamDiffSup1, f.DiamDiffInf1 = d.DiamDiffInf1;
    f.DiamDiffSup2 = d.DiamDiffSup2, f.DiamDiffInf2 = d.DiamDiffInf2;
    f.PassoDiffSup1 = d.PassoDiffSup1, f.PassoDiffInf1 = d.PassoDiffInf1;
    f.PassoDiffSup2 = d.PassoDiffSup2, f.PassoDiffInf2 = d.PassoDiffInf2;
    f.DiamCavalletti = d.DiamCavalletti;
    f.PassoCavalletti1 = d.PassoCavalletti1, f.PassoCavalletti2 = d.PassoCavalletti2;

    m.Zone.UltimaZona = d.UltimaZona;
    if (d.UltimaZona >= 0) {
        m.Zone.Zone = std::move(d.Zone);
        for (int i = 0; i <= d.UltimaZona; ++i) m.Zone.VerticiZone[i] = std::move(d.Vertici[i]);
    }
    m.SezQuote.UltimaSezione = d.UltimaSezione;
    if (d.UltimaSezione >= 0) m.SezQuote.Sezioni = std::move(d.Sezioni);
    m.SezQuote.UltimaQuota = d.UltimaQuota;
    if (d.UltimaQuota >= 0) m.SezQuote.Quote = std::move(d.Quote);
    ZoneCambiate(m.Zone);
    if (d.HaContorno) {
        m.Soletta.Contorno = std::move(d.Contorno);
        m.Soletta.NumVertContorno = d.NumVertContorno;
        ContornoCambiato(m.Soletta);
    }
}

void AvvisoNonLetto(const std::string& percorso, const std::string& motivo) {
    Avviso("Il file delle armature\n" + percorso + "\n" + motivo);
}

// "dd/MM/yyyy HH:mm[:ss]" into year, month, day, hour, minute.
bool ParteData(const std::string& s, int out[5]) {
    int g, me, a, h, mi;
    char c1, c2, c3;
    int letti = std::sscanf(s.c_str(), "%d%c%d%c%d %d%c%d", &g, &c1, &me, &c2, &a, &h, &c3, &mi);
    if (letti != 8 || c1 != '/' || c2 != '/' || c3 != ':') return false;
    if (me < 1 || me > 12 || g < 1 || g > 31 || h < 0 || h > 23 || mi < 0 || mi > 59) return false;
    out[0] = a, out[1] = me, out[2] = g, out[3] = h, out[4] = mi;
    return true;
}

void Normalizza(std::string& s) {
    if (s.find('.') == std::string::npos) return;
    auto sp = s.find(' ');
    std::string data = sp == std::string::npos ? s : s.substr(0, sp);
    std::string ora = s.size() >= 8 ? s.substr(s.size() - 8) : s;
    for (auto& c : data)
        if (c == '.') c = '/';
    for (auto& c : ora)
        if (c == '.') c = ':';
    s = data + " " + ora;
}

}  // namespace

void LeggiTestataArmature(LettoreTesto& l, int v, TestataArmature& t) {
    l.FineRecord();  // the version's line
    if (v >= 4) t.Stamp = l.LeggiRiga();
    t.Numero = l.LeggiI();
    l.FineRecord();
    if (v >= 7) {
        t.Piega = LeggiInterruttore(l);
        l.FineRecord();
    }
    l.LeggiS();  // the origin stays the slab file's
    l.LeggiS();
    l.FineRecord();
    t.DiamDiffSup1 = l.LeggiIntervallo(0, DiamMassimoFile);
    t.DiamDiffInf1 = l.LeggiIntervallo(0, DiamMassimoFile);
    t.DiamDiffSup2 = l.LeggiIntervallo(0, DiamMassimoFile);
    t.DiamDiffInf2 = l.LeggiIntervallo(0, DiamMassimoFile);
    l.FineRecord();
    t.PassoDiffSup1 = LeggiPasso(l);
    t.PassoDiffInf1 = LeggiPasso(l);
    t.PassoDiffSup2 = LeggiPasso(l);
    t.PassoDiffInf2 = LeggiPasso(l);
    l.FineRecord();
    // The chairs are bars too: their count per square metre divides by both steps.
    t.DiamCavalletti = l.LeggiIntervallo(0, DiamMassimoFile);
    t.PassoCavalletti1 = LeggiPasso(l);
    t.PassoCavalletti2 = LeggiPasso(l);
    l.FineRecord();
}

void LeggiZoneArmature(LettoreTesto& l, int v, int& ultimaZona, std::vector<Zona>& zone,
                       std::vector<std::vector<Punto>>& vertici) {
    zone.clear();
    vertici.clear();
    // Values of one zone block before its outline, by version.
    const int valoriZona = v >= 6 ? 40 : v == 5 ? 38 : 36;
    ultimaZona = UltimoIndice(l, 2 * valoriZona);
    if (ultimaZona >= MaxZone) throw ErroreLettura(CausaLettura::ConteggioNonValido, l.RigaValore());
    l.FineRecord();
    for (int i = 0; i <= ultimaZona; ++i) {
        Zona z;
        auto x = [&] { return LeggiCoordinata(l); };
        auto y = [&] { return LeggiCoordinata(l); };
        z.XMin = x(), z.YMin = y(), z.XMax = x(), z.YMax = y();
        l.FineRecord();
        for (auto& a : z.Angoli) {
            a.X = x(), a.Y = y();
            l.FineRecord();
        }
        z.XBarra1 = x(), z.YBarra1 = y(), z.XBarra2 = x(), z.YBarra2 = y();
        l.FineRecord();
        z.XRif = x(), z.YRif = y();
        l.FineRecord();
        z.Passo = LeggiPassoZona(l), z.XMarca = x(), z.YMarca = y();
        l.FineRecord();
        z.XMin1 = x(), z.YMin1 = y(), z.XMax1 = x(), z.YMax1 = y();
        l.FineRecord();
        z.XMin2 = x(), z.YMin2 = y(), z.XMax2 = x(), z.YMax2 = y();
        l.FineRecord();
        z.Diametro = l.LeggiIntervallo(0, DiamMassimoFile), z.Diametro2 = l.LeggiIntervallo(0, DiamMassimoFile);
        // The enumerations index tables and print as they are: only their own values.
        z.Direzione = LeggiDirezione(l);
        l.FineRecord();
        // A curb's legs are any count (up to two counts two, more four) and are written back as
        // read; a stud zone's are its count of studs.
        z.Tipo = l.LeggiIntervallo(0, 3), z.NumBracci = l.LeggiI();
        z.Passo2 = LeggiPassoZona(l);
        z.UltVertice = l.LeggiI();
        const int rigaVert = l.RigaValore();
        if (z.UltVertice < -1 || z.UltVertice == std::numeric_limits<int>::max())
            throw ErroreLettura(CausaLettura::ConteggioNonValido, rigaVert);
        l.FineRecord();
        if (v >= 5) {
            // -1 the outline, else an opening; the side is an index into that polygon.
            z.PoligonoCordolo = l.LeggiIntervallo(-1, std::numeric_limits<int>::max());
            z.LatoCordolo = l.LeggiIntervallo(0, std::numeric_limits<int>::max());
            l.FineRecord();
        } else {
            z.PoligonoCordolo = -1;
            z.LatoCordolo = 0;
        }
        if (v >= 6) {
            z.Angolo = LeggiValido(l, AngoloRadiantiValido);
            z.Copriferro = LeggiValido(l, CopriferroValido);
            l.FineRecord();
        }
        try {
            l.ControllaConteggio(z.UltVertice + 1, 4);
        } catch (ErroreLettura&) {
            throw ErroreLettura(CausaLettura::ConteggioNonValido, rigaVert);
        }
        std::vector<Punto> vert(static_cast<size_t>(z.UltVertice + 1));
        for (auto& p : vert) {
            p.X = x(), p.Y = y();
            l.FineRecord();
        }
        zone.push_back(z);
        vertici.push_back(std::move(vert));
    }
}

std::string NomeFileArmature(const std::string& percorsoSoletta) {
    const std::string& p = percorsoSoletta;
    if (p.size() >= 4 && MaiuscoloAscii(p.substr(p.size() - 4)) == ".QVR") return p.substr(0, p.size() - 4) + ".QV0";
    return p + ".QV0";
}

std::string TrovaFileArmature(const std::string& percorsoSoletta) {
    std::string nome = NomeFileArmature(percorsoSoletta);
    auto sep = nome.find_last_of('/');
    std::string cartella = sep == std::string::npos ? "." : (sep == 0 ? "/" : nome.substr(0, sep));
    std::string trovato = TrovaFileCompagno(cartella, nome.substr(sep == std::string::npos ? 0 : sep + 1));
    return trovato.empty() ? nome : trovato;
}

namespace {

// Four coordinates on a line of their own.
void Quattro(ScrittoreTesto& w, float a, float b, float c, float d) {
    w.Numero(a, 3), w.Numero(b, 3), w.Numero(c, 3), w.Numero(d, 3), w.FineRiga();
}

// One zone's block: its record, then its outline (vertices 0 .. UltVertice of `riga`).
void ScriviZona(ScrittoreTesto& w, const Zona& z, const std::vector<Punto>& riga) {
    auto quattro = [&](float a, float b, float c, float d) { Quattro(w, a, b, c, d); };
    quattro(z.XMin, z.YMin, z.XMax, z.YMax);
    for (const auto& a : z.Angoli) w.Numero(a.X, 3), w.Numero(a.Y, 3), w.FineRiga();
    quattro(z.XBarra1, z.YBarra1, z.XBarra2, z.YBarra2);
    w.Numero(z.XRif, 3), w.Numero(z.YRif, 3), w.FineRiga();
    w.Numero(z.Passo, 3), w.Numero(z.XMarca, 3), w.Numero(z.YMarca, 3), w.FineRiga();
    quattro(z.XMin1, z.YMin1, z.XMax1, z.YMax1);
    quattro(z.XMin2, z.YMin2, z.XMax2, z.YMax2);
    w.Intero(z.Diametro), w.Intero(z.Diametro2), w.Intero(z.Direzione), w.FineRiga();
    w.Intero(z.Tipo), w.Intero(z.NumBracci), w.Numero(z.Passo2, 1), w.Intero(z.UltVertice), w.FineRiga();
    w.Intero(z.PoligonoCordolo), w.Intero(z.LatoCordolo), w.FineRiga();
    w.Numero(z.Angolo, 6), w.Numero(z.Copriferro, 2), w.FineRiga();
    for (int j = 0; j <= z.UltVertice; ++j) w.Numero(riga[j].X, 3), w.Numero(riga[j].Y, 3), w.FineRiga();
}

}  // namespace

bool ZonaComeNelFile(Zona& z, std::vector<Punto>& contorno) {
    if (z.UltVertice + 1 > static_cast<int>(contorno.size())) return false;
    ScrittoreTesto w;
    w.Intero(0), w.FineRiga();
    ScriviZona(w, z, contorno);
    const std::string testo = w.ByteFinali();
    LettoreTesto l(testo);
    int ultima = -1;
    std::vector<Zona> zone;
    std::vector<std::vector<Punto>> vertici;
    try {
        LeggiZoneArmature(l, VersioneArmature, ultima, zone, vertici);
    } catch (const ErroreLettura&) {
        return false;
    }
    if (ultima != 0 || zone.size() != 1 || vertici.size() != 1) return false;
    // What the file does not hold is worked out again from the rest: it stays.
    const float lunghezza = z.LungTotale;
    z = zone[0];
    z.LungTotale = lunghezza;
    contorno = std::move(vertici[0]);
    return true;
}

std::string TestoArmature(const Modello& m) {
    ScrittoreTesto w;
    const auto& f = m.Diffusa;
    w.Intero(VersioneArmature), w.FineRiga();
    w.Testo(m.Progetto.DataSoletta);
    w.Intero(m.Progetto.NumeroSoletta), w.FineRiga();
    w.Intero(m.Progetto.PiegaAncoraggio), w.FineRiga();
    w.Numero(m.Progetto.OrigineX, 3), w.Numero(m.Progetto.OrigineY, 3), w.FineRiga();
    w.Intero(f.DiamDiffSup1), w.Intero(f.DiamDiffInf1), w.Intero(f.DiamDiffSup2), w.Intero(f.DiamDiffInf2);
    w.FineRiga();
    w.Numero(f.PassoDiffSup1, 2), w.Numero(f.PassoDiffInf1, 2), w.Numero(f.PassoDiffSup2, 2);
    w.Numero(f.PassoDiffInf2, 2), w.FineRiga();
    w.Intero(f.DiamCavalletti), w.Numero(f.PassoCavalletti1, 2), w.Numero(f.PassoCavalletti2, 2), w.FineRiga();

    auto quattro = [&](float a, float b, float c, float d) { Quattro(w, a, b, c, d); };
    w.Intero(m.Zone.UltimaZona), w.FineRiga();
    for (int i = 0; i <= m.Zone.UltimaZona; ++i) ScriviZona(w, m.Zone.Zone[i], m.Zone.VerticiZone[i]);
    w.Intero(m.SezQuote.UltimaSezione), w.FineRiga();
    for (int i = 0; i <= m.SezQuote.UltimaSezione; ++i) {
        const Sezione& s = m.SezQuote.Sezioni[i];
        quattro(s.X1, s.Y1, s.X2, s.Y2);
        quattro(s.X3, s.Y3, s.X4, s.Y4);
        quattro(s.X5, s.Y5, s.X6, s.Y6);
        w.Intero(s.Direzione), w.FineRiga();
    }
    w.Intero(m.SezQuote.UltimaQuota), w.FineRiga();
    for (int i = 0; i <= m.SezQuote.UltimaQuota; ++i) {
        const Quota& q = m.SezQuote.Quote[i];
        quattro(q.X1, q.Y1, q.X2, q.Y2);
        quattro(q.XP1, q.YP1, q.XP2, q.YP2);
        w.Intero(q.Pianta), w.FineRiga();
        w.Testo(q.Testo);
    }
    const auto& g = m.Soletta;
    w.Intero(g.NumVertContorno), w.FineRiga();
    for (int i = 0; i <= g.NumVertContorno && i < static_cast<int>(g.Contorno.size()); ++i)
        w.Numero(g.Contorno[i].X, 1), w.Numero(g.Contorno[i].Y, 1), w.FineRiga();
    return w.ByteFinali();
}

bool ScriviArmature(const std::string& percorso, const Modello& m, bool avvisa) {
    return ScriviFileCostruito(percorso, [&m] { return TestoArmature(m); }, avvisa);
}

EsitoArmature LeggiArmature(const std::string& percorso, int domanda, Modello& m, ImprontaFile* letta,
                            ArmatureTralasciate* tralasciate) {
    auto byte = LeggiFileIntero(percorso);
    if (!byte) {
        Avviso("Impossibile leggere il file:\n" + percorso);
        return EsitoArmature::Ignorato;
    }
    if (letta) *letta = ImprontaDi(*byte);
    LettoreTesto l(*byte);
    DatiArmatura d;
    try {
        d.Versione = l.LeggiI();
        if (d.Versione >= 8) {
            AvvisoNonLetto(percorso, "\xC3\xA8 di una versione pi\xC3\xB9 recente e non \xC3\xA8 stato letto.");
            return EsitoArmature::Ignorato;
        }
        if (d.Versione < 1) throw ErroreLettura(CausaLettura::NumeroNonValido, 1);
        LeggiTutto(l, d, m.Soletta.NumVertContorno <= 0);
    } catch (const ErroreLettura& e) {
        SegnalaErroreLettura(percorso, e);
        return EsitoArmature::Ignorato;
    } catch (const std::bad_alloc&) {
        SegnalaErroreLettura(percorso, ErroreLettura(CausaLettura::MemoriaInsufficiente, l.Riga()));
        return EsitoArmature::Ignorato;
    }
    if (d.Numero != m.Progetto.NumeroSoletta) {
        AvvisoNonLetto(percorso, "appartiene alla soletta " + std::to_string(d.Numero) + " e non \xC3\xA8 stato letto.");
        return EsitoArmature::Ignorato;
    }
    if (d.Versione >= 4 && domanda > 0 && !ConfrontaData(d.Stamp, m.Progetto.DataSoletta)) {
        auto r = MostraMessaggio("File " + percorso +
                                     "\nE' stata rilevata la presenza di una precedente armatura.\n"
                                     "L'armatura potrebbe non essere compatibile con l'attuale soletta.\n"
                                     "Vuoi conservarla?",
                                 IconaMsg::Nessuna, PulsantiMsg::SiNo, "Attenzione!");
        if (r != RispostaMsg::Si) return EsitoArmature::NonConservato;
    }
    ArmatureTralasciate fuori;
    Colloca(d, m.Soletta, fuori);
    Applica(std::move(d), m);
    CalcAreeDiffuse(m);
    if (tralasciate) *tralasciate = std::move(fuori);
    return EsitoArmature::Letto;
}

namespace {
// True when the reinforcement file `nome` of the slab holds bytes other than those this program
// last read or wrote there (or was absent then and is there now). A file now gone loses nothing;
// one that cannot be read cannot be told from a changed one.
bool ScrittoDaAltri(const std::string& percorsoSoletta, const std::string& nome, const DatiProgetto& p) {
    if (p.ArmatureVisteDi.empty() || p.ArmatureVisteDi != NomeFileArmature(percorsoSoletta)) return false;
    const std::optional<ImprontaFile> ora = ImprontaSuDisco(nome);
    return !ora || (ora->Presente && *ora != p.ArmatureViste);
}

std::string MessaggioSenzaBlocchi(const std::string& cartella) {
    return "La cartella\n" + cartella +
           "\nnon consente di bloccare i file: il progetto \xC3\xA8 salvato senza blocco.\nSe un altro programma "
           "lo salva nello stesso momento, il salvataggio lo segnaler\xC3\xA0.";
}

std::string MessaggioSovrapposto(const std::string& file) {
    return "Un altro salvataggio dello stesso progetto si \xC3\xA8 sovrapposto a questo: il file\n" + file +
           "\nnon \xC3\xA8 quello scritto da questo salvataggio.\nSalvare di nuovo il progetto.";
}

std::string MessaggioCoppiaSeparata(const std::string& set, const std::string& armature) {
    // Only the files' times are known here: an interrupted save leaves them so, and so does a
    // reinforcement file copied or touched on its own.
    return "Il file di verifica\n" + set + "\n\xC3\xA8 pi\xC3\xB9 vecchio del file delle armature\n" + armature +
           ": potrebbe non riportarne le armature.\nIl prossimo salvataggio li riscriver\xC3\xA0 entrambi.";
}
}  // namespace

EsitoArmature CaricaArmature(const std::string& percorsoSoletta, int domanda, Modello& m,
                             ArmatureTralasciate* tralasciate) {
    m.SezQuote.Quote.assign(1, Quota{});
    m.SezQuote.Sezioni.assign(1, Sezione{});
    std::string nome = TrovaFileArmature(percorsoSoletta);
    m.Progetto.ArmatureVisteDi = NomeFileArmature(percorsoSoletta);
    m.Progetto.ArmatureViste = {};
    // A fifo, a device or a folder in its place is named and never opened; no save replaces it.
    struct stat st {};
    if (::stat(nome.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        AvvisoNonLetto(nome, "non \xC3\xA8 un file ordinario e non \xC3\xA8 stato letto.");
        m.Progetto.FileArmatureNonLetto = nome;
        return EsitoArmature::Ignorato;
    }
    if (!EsisteFile(nome)) {
        m.SezQuote.UltimaQuota = -1;
        if (Disegno.QuotaturaAutomatica) Disegno.QuotaturaAutomatica(m);
        return EsitoArmature::Ignorato;
    }
    // The slab's own file that could not be read, or not whole, is never replaced without asking.
    ArmatureTralasciate fuori;
    EsitoArmature esito = LeggiArmature(nome, domanda, m, &m.Progetto.ArmatureViste, &fuori);
    if (esito == EsitoArmature::Ignorato) m.Progetto.FileArmatureNonLetto = nome;
    const std::string set = NomeFileVerifica(m.Progetto.NumeroSoletta, m);
    if (esito != EsitoArmature::Letto) {
        // The project does not take the file: the pair on disk is not its own, and the next
        // save replaces both without naming it.
        m.Progetto.VerificaSeparata = set;
    } else if (CoppiaSeparata(set, nome)) {
        m.Progetto.VerificaSeparata = set;
        Avviso(MessaggioCoppiaSeparata(set, nome));
    }
    if (!fuori.Vuoto()) m.Progetto.FileArmatureIncompleto = nome;
    if (tralasciate) *tralasciate = std::move(fuori);
    return esito;
}

namespace {

void PassoProva(const char* passo) {
    if (Piatt.PassoSalvataggioProva) Piatt.PassoSalvataggioProva(passo);
}

// The file stands there now, a regular file or a link to one (nothing is opened).
bool Presente(const std::string& nome) {
    struct stat st {};
    return ::stat(nome.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string MessaggioMemoriaCoppia(const std::string& armature, const std::string& set) {
    if (set.empty()) return MessaggioMemoria(armature);
    return "Memoria insufficiente per scrivere i file:\n" + armature + "\n" + set +
           "\nI file esistenti non sono stati modificati.";
}

SalvataggioArmature::~SalvataggioArmature() { Annulla(); }

bool SalvataggioArmature::Ferma(ConflittoSalvataggio tipo, const std::string& testo) {
    conflitti_.push_back({tipo, testo});
    errore_ = testo;
    Annulla();
    return false;
}

bool SalvataggioArmature::Prepara(const std::string& percorsoSoletta, Modello& m) {
    Annulla();
    conflitti_.clear();
    avvisi_.clear();
    errore_.clear();
    nome_.clear();
    nomeSet_.clear();
    // Memory running out anywhere up to the renames stops the save like a failed write: the
    // temporary files and the lock go with it, the files on disk stay as they were.
    try {
        return PreparaCoppia(percorsoSoletta, m);
    } catch (const std::bad_alloc&) {
        conflitti_.clear();
        avvisi_.clear();
        Annulla();
        errore_ = MessaggioMemoriaCoppia(nome_.empty() ? NomeFileArmature(percorsoSoletta) : nome_,
                                         NomeFileVerifica(m.Progetto.NumeroSoletta, m));
        return false;
    }
}

bool SalvataggioArmature::PreparaCoppia(const std::string& percorsoSoletta, Modello& m) {
    percorsoSoletta_ = percorsoSoletta;
    m.Progetto.DataSoletta = DataFile(percorsoSoletta);
    nome_ = TrovaFileArmature(percorsoSoletta);
    visteDi_ = NomeFileArmature(percorsoSoletta);
    // One save of the project at a time, from its temporary files to its second rename, so the
    // pair on disk is always one save's. Where the folder keeps no locks the save goes on without.
    blocco_ = std::make_unique<BloccoFile>();
    senzaBlocco_ = false;
    switch (blocco_->Prendi(nome_, Piatt.AttesaBlocco)) {
        case EsitoBlocco::Preso: break;
        case EsitoBlocco::SenzaBlocco: senzaBlocco_ = true; break;
        case EsitoBlocco::Occupato:
            return Ferma(ConflittoSalvataggio::SalvataggioInCorso,
                         "Un altro programma sta salvando il file\n" + nome_ +
                             "\nIl salvataggio non \xC3\xA8 stato eseguito: riprovare tra qualche istante.");
        case EsitoBlocco::Inutilizzabile:
            return Ferma(ConflittoSalvataggio::BloccoInutilizzabile, MessaggioBloccoInutilizzabile(NomeBlocco(nome_)));
    }
    // Both files are written before either replaces its old one, so a failed write never
    // leaves a new reinforcement file beside an old verification file.
    auto scrivi = [this](std::unique_ptr<FileInSostituzione>& f, const std::string& nome, const std::string& byte) {
        f = std::make_unique<FileInSostituzione>();
        if (PreparaFileAtomico(*f, nome, byte, false)) return true;
        errore_ = MessaggioScrittura(*f);
        Annulla();
        return false;
    };
    testo_ = TestoArmature(m);
    if (!scrivi(armature_, nome_, testo_)) return false;
    Pausa(300);
    nomeSet_ = NomeFileVerifica(m.Progetto.NumeroSoletta, m);
    if (!nomeSet_.empty()) {
        const std::string verifica = TestoVerifica(m);
        verificaScritta_ = ImprontaDi(verifica);
        if (!scrivi(verifica_, nomeSet_, verifica)) return false;
    }
    // Both files made: the folder is one where files are made but not locked. Another save may
    // come between this one's renames there; said once for the project and its folder, and the
    // files looked at again after the renames.
    if (senzaBlocco_) {
        std::string cartella = CartellaDaPercorso(nome_);
        if (m.Progetto.CartellaSenzaBlocchi != cartella) {
            avvisi_.push_back(MessaggioSenzaBlocchi(cartella));
            m.Progetto.CartellaSenzaBlocchi = std::move(cartella);
        }
    }
    // What lies on disk now, looked at under the lock right before the answers and the renames:
    // every question that applies, not only the first.
    const DatiProgetto& p = m.Progetto;
    if (!p.FileArmatureNonLetto.empty() && p.FileArmatureNonLetto == nome_ && Presente(nome_))
        conflitti_.push_back({ConflittoSalvataggio::NonLetto,
                              "Il file delle armature\n" + nome_ +
                                  "\nnon \xC3\xA8 stato letto all'apertura della soletta.\nVuoi sostituirlo?"});
    else if (!p.FileArmatureIncompleto.empty() && p.FileArmatureIncompleto == nome_ && Presente(nome_))
        conflitti_.push_back({ConflittoSalvataggio::Incompleto,
                              "Il file delle armature\n" + nome_ +
                                  "\ncontiene sezioni, quote o un perimetro lasciati fuori all'apertura della "
                                  "soletta perch\xC3\xA9 oltre l'area di lavoro.\nVuoi sostituirlo?"});
    // Another program on the same slab: its work is not replaced unasked. The verification file
    // goes with the reinforcement it is made from.
    if (ScrittoDaAltri(percorsoSoletta, nome_, p)) {
        conflitti_.push_back({ConflittoSalvataggio::ScrittoDaAltri,
                              "Il file " + nome_ +
                                  " \xC3\xA8 stato modificato da un altro programma dopo l'apertura. Sostituirlo?"});
    } else if (!nomeSet_.empty() && p.VerificaSeparata != nomeSet_) {
        // The pair on disk left apart since the load, which would have named it.
        if (CoppiaSeparata(nomeSet_, nome_)) avvisi_.push_back(MessaggioCoppiaSeparata(nomeSet_, nome_));
    }
    return true;
}

bool SalvataggioArmature::Conferma(Modello& m) {
    try {
        return ConfermaCoppia(m);
    } catch (const std::bad_alloc&) {
        const bool primo = armature_ != nullptr;
        Annulla();
        errore_ = primo ? MessaggioMemoriaCoppia(nome_, nomeSet_) : MessaggioMemoria(nomeSet_);
        return false;
    }
}

bool SalvataggioArmature::ConfermaCoppia(Modello& m) {
    if (!armature_) {
        if (errore_.empty()) errore_ = "Il salvataggio non \xC3\xA8 stato preparato.";
        return false;
    }
    PassoProva("controllo");
    if (!ConfermaFileAtomico(*armature_, false)) {
        errore_ = MessaggioScrittura(*armature_);
        Annulla();
        return false;
    }
    armature_.reset();
    // Between the renames nothing is allocated: no shortage of memory can part the pair.
    m.Progetto.FileArmatureNonLetto.clear();
    m.Progetto.FileArmatureIncompleto.clear();
    m.Progetto.ArmatureVisteDi.swap(visteDi_);
    m.Progetto.ArmatureViste = ImprontaDi(testo_);
    PassoProva("rinomina");
    bool ok = true;
    if (nomeSet_.empty()) {
        // No old verification file can pair with the new reinforcement: it is saved all the same.
        errore_ = "Numero di soletta non valido: il file di verifica non \xC3\xA8 stato scritto.";
        ok = false;
    } else if (!ConfermaFileAtomico(*verifica_, false)) {
        errore_ = MessaggioScrittura(*verifica_);
        ok = false;
    } else {
        m.Progetto.VerificaSeparata.clear();
    }
    // With no lock another save may have renamed its own files between or after these: what is
    // on disk must be this save's pair.
    if (ok && senzaBlocco_) {
        PassoProva("rinominati");
        const std::optional<ImprontaFile> armature = ImprontaSuDisco(nome_), verifica = ImprontaSuDisco(nomeSet_);
        const std::string* altro = armature != ImprontaDi(testo_) ? &nome_
                                   : verifica != verificaScritta_ ? &nomeSet_
                                                                  : nullptr;
        if (altro) {
            errore_ = MessaggioSovrapposto(*altro);
            ok = false;
        }
    }
    Annulla();
    Pausa(100);
    return ok;
}

void SalvataggioArmature::Annulla() {
    armature_.reset();
    verifica_.reset();
    if (blocco_) blocco_->Rilascia();
    blocco_.reset();
}

bool ConfrontaData(std::string& stamp, std::string& dataSoletta) {
    Normalizza(dataSoletta);
    Normalizza(stamp);
    int a[5], b[5] = {0, 0, 0, 0, 0};
    if (!ParteData(dataSoletta, a)) return false;
    if (!stamp.empty() && !ParteData(stamp, b)) return false;
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[4] == b[4] && std::abs(a[3] - b[3]) <= 1;
}

std::string DataFile(const std::string& percorso) {
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) return {};
    std::tm t{};
    ::localtime_r(&st.st_mtime, &t);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

void Pausa(int ms) {
    if (Piatt.PauseAttive && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace vilmor
