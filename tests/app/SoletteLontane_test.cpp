// A slab anywhere in the analysis program's frame: the sample and a generated slab moved 1 km,
// 10 km and -10 km from the origin take the work of the commands as at the origin, and give the
// same figures: the report's lengths and weights as printed, each mark where it stands on the
// slab and inside its zone, sections and dimensions where they stand on it.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/BarreComandi.h"
#include "app/DialogoAggiuntiva.h"
#include "app/DialogoCordoli.h"
#include "app/EseguiComandi.h"
#include "app/MouseProva.h"
#include "app/ProgettoProva.h"
#include "app/RidisegnaVideo.h"
#include "design/BarreZone.h"
#include "design/PosaZone.h"
#include "design/ProgettoDiffusa.h"
#include "design/PuntoInPoligono.h"
#include "drawing/Ridisegna.h"
#include "model/FileArmature.h"
#include "model/Impostazioni.h"
#include "model/Vista.h"
#include "report/Computo.h"
#include "support/Processi.h"
#include "support/SolettaGenerata.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

std::string Num(double v, int decimali) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

struct Lontane : EseguiProva {
    PannelloRegistrato griglia;
    float d = 0;  // where the slab stands: moved by (d, d)

    // The plan point (x, y) of the slab at the origin, where the moved slab has it.
    void Trascina_(float x0, float y0, float x1, float y1) { Trascina(x0 + d, y0 + d, x1 + d, y1 + d); }
    void Clic_(float x, float y) { Clic(x + d, y + d); }
    void Premi_(float x, float y) { Premi(x + d, y + d); }

    void Apri(const std::string& soletta) {
        M = Modello{};
        PulisciUndo();
        p.Msg.Risposte.clear();
        ASSERT_EQ(CaricaProgetto(soletta), 0);
        Vista.CodiceVista = 6, Vista.TipoZonaAttivo = 0, Vista.DirezioneAttiva = 0, Vista.TipoMappa = 5;
        ImpostaColori();
        RidisegnaVideo(M, p.SinkVideo);
        p.Finestra.CopioneAggiuntiva = [this] {
            DialogoAggiuntiva dlg(griglia);
            dlg.Apri();
            dlg.Ok();
        };
        p.Finestra.CopioneCordoli = [this] {
            DialogoCordoli dlg(griglia);
            dlg.Apri();
            dlg.Ok();
        };
    }

    // What an engineer reads of the project, relative to the slab.
    std::string Figure() {
        std::string f = DocumentoComputo(M);
        const ZoneArmatura& za = M.Zone;
        for (int z = 0; z <= za.UltimaZona; ++z) {
            const Zona& zona = za.Zone[static_cast<size_t>(z)];
            f += "\nzona " + std::to_string(z + 1) + " tipo " + std::to_string(zona.Tipo) + " marca " +
                 Num(zona.XMarca - d, 1) + ", " + Num(zona.YMarca - d, 1) + " lunghezza " + Num(zona.LungTotale, 1);
            const ZonaPosata posata = Posata(M, z);
            std::vector<Vertice> anello;
            for (int k = 0; k < posata.N; ++k) anello.push_back({(*posata.V)[k].X, (*posata.V)[k].Y, 0});
            EXPECT_TRUE(PuntoInPoligono(anello, zona.XMarca, zona.YMarca)) << "the mark of zone " << z + 1;
        }
        for (int s = 0; s <= M.SezQuote.UltimaSezione; ++s) {
            const Sezione& x = M.SezQuote.Sezioni[static_cast<size_t>(s)];
            f += "\nsezione " + Num(x.X1 - d, 1) + ", " + Num(x.Y1 - d, 1) + " - " + Num(x.X2 - d, 1) + ", " +
                 Num(x.Y2 - d, 1);
        }
        for (int q = 0; q <= M.SezQuote.UltimaQuota; ++q) {
            const Quota& x = M.SezQuote.Quote[static_cast<size_t>(q)];
            f += "\nquota " + x.Testo + " " + Num(x.XP1 - d, 1) + ", " + Num(x.YP1 - d, 1) + " - " + Num(x.XP2 - d, 1) +
                 ", " + Num(x.YP2 - d, 1);
        }
        return f;
    }

    // The work of each command on a generated slab open at (d, d): a zone, studs and a curb along
    // each of its four sides.
    void LavoroSullaGenerata() {
        CommandBars_Execute(Comandi.IdInsIntegrativa);
        Trascina_(300, 200, 700, 650);
        CommandBars_Execute(Comandi.IdArmTaglio);
        Trascina_(900, 500, 1100, 800);
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{{0, 450}, {600, 900}, {1200, 450}, {600, 0}}) {
            CommandBars_Execute(Comandi.IdCordoli);
            Premi_(x, y);
        }
    }

    // The work of each command on the sample open at (d, d): a zone, studs, a curb along each
    // of the six sides of the L, the interior column's zones, a section and a dimension.
    void LavoroSulCampione() {
        CommandBars_Execute(Comandi.IdInsIntegrativa);
        Trascina_(150, 200, 450, 500);
        CommandBars_Execute(Comandi.IdArmTaglio);
        Trascina_(100, 550, 280, 850);
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{
                 {0, 450}, {450, 900}, {900, 750}, {1050, 600}, {1200, 300}, {600, 0}}) {
            CommandBars_Execute(Comandi.IdCordoli);
            Premi_(x, y);
        }
        MultiProva multi;
        Piatt.FrmAggMulti = &multi;
        CommandBars_Execute(Comandi.IdArmPilastri);
        Clic_(540, 380);
        Clic_(660, 520);
        Piatt.FrmAggMulti = nullptr;
        CommandBars_Execute(Comandi.IdSezione1);
        Clic_(500, 200);
        CommandBars_Execute(Comandi.IdQuotaOrizz);
        Premi_(896, 596);
        Premi_(1185, 451);
        Muovi(1000 + d, 300 + d, 0);
        Premi_(1000, 300);
    }

    // The sample moved by (d, d), with the work of each command on it.
    std::string Campione() {
        const std::string cartella = dir / ("C" + std::to_string(static_cast<long>(d)));
        const std::string comando = "/usr/bin/python3 " + std::string(VILMOR_ESEMPI) + "/make_sample.py --out '" +
                                    cartella + "' --offset " + Num(d, 0) + " " + Num(d, 0) + " > /dev/null";
        EXPECT_EQ(EseguiComando(comando, 120, "make_sample.py"), 0) << comando;
        Apri(cartella + "/SOL1.QVR");
        LavoroSulCampione();
        std::string tipi;
        for (const Zona& z : M.Zone.Zone) tipi += std::to_string(z.Tipo) + "/" + std::to_string(z.LatoCordolo) + " ";
        for (const auto& v : p.Msg.Visti) tipi += "\n" + v.Testo;
        EXPECT_GE(M.Zone.UltimaZona, 9) << "zone, studs, six curbs and the column's: " << tipi;
        return Figure();
    }

    // A generated slab of 2,500 nodes moved by (d, d), with a zone, studs and its four curbs.
    std::string Generata() {
        const std::string cartella = dir / ("G" + std::to_string(static_cast<long>(d)));
        std::filesystem::create_directories(cartella);
        std::filesystem::copy_file(Campione_ + "/ARCHIMPA.AI0", cartella + "/ARCHIMPA.AI0");
        ScriviTutto(cartella + "/GEN.QVR", SolettaInGriglia(2500, 50, d, d));
        Apri(cartella + "/GEN.QVR");
        LavoroSullaGenerata();
        EXPECT_EQ(M.Zone.UltimaZona, 5);
        return Figure();
    }
    const std::string Campione_ = std::string(VILMOR_ESEMPI) + "/solaio1";
};

// Every plan coordinate of m's reinforcement: its zones, sections and dimensions, and the outline
// its file holds.
template <class F>
void OgniCoordinata(Modello& m, F f) {
    ZoneArmatura& za = m.Zone;
    for (int z = 0; z <= za.UltimaZona; ++z) {
        Zona& c = za.Zone[static_cast<size_t>(z)];
        for (float* v : {&c.XMin, &c.YMin, &c.XMax, &c.YMax, &c.XBarra1, &c.YBarra1, &c.XBarra2, &c.YBarra2, &c.XRif,
                         &c.YRif, &c.XMin1, &c.YMin1, &c.XMax1, &c.YMax1, &c.XMin2, &c.YMin2, &c.XMax2, &c.YMax2,
                         &c.XMarca, &c.YMarca})
            f(*v);
        for (Punto& q : c.Angoli) f(q.X), f(q.Y);
        std::vector<Punto>& riga = za.VerticiZone[static_cast<size_t>(z)];
        for (int k = 0; k <= c.UltVertice && k < static_cast<int>(riga.size()); ++k) f(riga[k].X), f(riga[k].Y);
    }
    SezioniQuote& sq = m.SezQuote;
    for (int i = 0; i <= sq.UltimaSezione; ++i) {
        Sezione& x = sq.Sezioni[static_cast<size_t>(i)];
        for (float* v : {&x.X1, &x.Y1, &x.X2, &x.Y2, &x.X3, &x.Y3, &x.X4, &x.Y4, &x.X5, &x.Y5, &x.X6, &x.Y6}) f(*v);
    }
    for (int i = 0; i <= sq.UltimaQuota; ++i) {
        Quota& x = sq.Quote[static_cast<size_t>(i)];
        for (float* v : {&x.X1, &x.Y1, &x.X2, &x.Y2, &x.XP1, &x.YP1, &x.XP2, &x.YP2}) f(*v);
    }
    for (Punto& q : m.Soletta.Contorno) f(q.X), f(q.Y);
}

// The reinforcement of m written beside the slab file `soletta`, moved by (d, d) as 4-byte reals
// hold it there.
void ScriviSpostate(Modello m, float d, const std::string& soletta) {
    OgniCoordinata(m, [d](float& v) { v = v + d; });
    m.Progetto.DataSoletta = DataFile(soletta);
    ASSERT_TRUE(ScriviArmature(NomeFileArmature(soletta), m));
}

// What an engineer reads of the open project: the model, the report and the sheet.
struct Lettura {
    std::string Dump, Computo, Tavola;
};

// Where `lontano`, the model of a slab moved by (d, d) as dumped, differs from `vicino`, the
// model at the origin, "" nowhere: text for text, and number for number (4-byte reals) with one
// of `lontano` near d taken back by d first.
std::string DifferenzaModello(const std::string& lontano, const std::string& vicino, double d) {
    auto numero = [](const std::string& t, size_t& i, double& v) {
        const char* a = t.data() + i;
        const char* fine = t.data() + t.size();
        const bool cifra = std::isdigit(static_cast<unsigned char>(*a)) ||
                           (*a == '-' && a + 1 < fine && std::isdigit(static_cast<unsigned char>(a[1])));
        if (!cifra) return false;
        float f = 0;
        const auto r = std::from_chars(a, fine, f);
        if (r.ec != std::errc()) return false;
        v = f, i += static_cast<size_t>(r.ptr - a);
        return true;
    };
    size_t i = 0, j = 0, riga = 1;
    while (i < lontano.size() && j < vicino.size()) {
        double a = 0, b = 0;
        const size_t i0 = i, j0 = j;
        const bool na = numero(lontano, i, a), nb = numero(vicino, j, b);
        if (na != nb) return "riga " + std::to_string(riga) + ": " + lontano.substr(i0, 40) + " | " + vicino.substr(j0, 40);
        if (na) {
            if (d != 0 && std::fabs(a - d) <= 1e5) a -= d;
            if (a != b)
                return "riga " + std::to_string(riga) + ": " + lontano.substr(i0, i - i0) + " - d = " + dump::Num(a) +
                       " | " + vicino.substr(j0, j - j0);
            continue;
        }
        if (lontano[i] != vicino[j]) return "riga " + std::to_string(riga) + ": " + lontano.substr(i, 40) + " | " + vicino.substr(j, 40);
        riga += lontano[i] == '\n';
        ++i, ++j;
    }
    if (i < lontano.size() || j < vicino.size()) return "lunghezze diverse alla riga " + std::to_string(riga);
    return {};
}

// The same for two DXF sheets, value by value: the sheet draws a centimetre as 1 or 2 units, so a
// value near d or 2 d is taken back by as much; then the two within `tolleranza` as many times.
// Handles and other texts as they are.
std::string DifferenzaTavola(const std::string& lontano, const std::string& vicino, double d, double tolleranza) {
    auto righe = [](const std::string& t) {
        std::vector<std::string> r;
        size_t i = 0;
        while (i < t.size()) {
            size_t f = t.find('\n', i);
            if (f == std::string::npos) f = t.size();
            std::string x = t.substr(i, f - i);
            while (!x.empty() && (x.back() == '\r' || x.back() == ' ')) x.pop_back();
            while (!x.empty() && x.front() == ' ') x.erase(0, 1);
            r.push_back(x);
            i = f + 1;
        }
        return r;
    };
    auto numero = [](const std::string& t, double& v) {
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        return r.ec == std::errc() && r.ptr == t.data() + t.size();
    };
    const std::vector<std::string> a = righe(lontano), b = righe(vicino);
    if (a.size() != b.size()) return "righe " + std::to_string(a.size()) + " e " + std::to_string(b.size());
    for (size_t k = 0; k + 1 < a.size(); k += 2) {
        if (a[k] != b[k]) return "codice alla riga " + std::to_string(k + 1) + ": " + a[k] + " | " + b[k];
        const int codice = std::atoi(a[k].c_str());
        const bool maniglia = codice == 5 || codice == 105 || (codice >= 320 && codice <= 369) || codice == 390;
        double x = 0, y = 0;
        if (maniglia || !numero(a[k + 1], x) || !numero(b[k + 1], y)) {
            if (a[k + 1] != b[k + 1]) return "riga " + std::to_string(k + 2) + ": " + a[k + 1] + " | " + b[k + 1];
            continue;
        }
        double scala = 1;
        if (d != 0 && std::fabs(x - 2 * d) <= 2e5) x -= 2 * d, scala = 2;
        else if (d != 0 && std::fabs(x - d) <= 1e5) x -= d;
        if (!(std::fabs(x - y) <= tolleranza * scala))
            return "riga " + std::to_string(k + 2) + ": " + a[k + 1] + " - d = " + dump::Num(x) + " | " + b[k + 1];
    }
    return {};
}

// The dump less the lines that name the project's folder.
std::string SenzaCartelle(const std::string& dump) {
    std::string r;
    size_t i = 0;
    while (i < dump.size()) {
        const size_t f = dump.find('\n', i);
        const std::string riga = dump.substr(i, f == std::string::npos ? std::string::npos : f - i + 1);
        i = f == std::string::npos ? dump.size() : f + 1;
        if (riga.rfind("Percorso", 0) == 0 || riga.rfind("CartellaLavoro", 0) == 0) continue;
        r += riga;
    }
    return r;
}

}  // namespace

TEST_F(Lontane, StesseFigureOvunque) {
    d = 0;
    const std::string campione = Campione(), generata = Generata();
    for (float spostamento : {1.0e5f, 1.0e6f, -1.0e6f}) {
        SCOPED_TRACE(spostamento);
        d = spostamento;
        EXPECT_EQ(PrimaDifferenza(Campione(), campione), "");
        EXPECT_EQ(PrimaDifferenza(Generata(), generata), "");
    }
    // Near the end of the plan a 4-byte coordinate has whole centimetres only, so the slab as
    // read is not quite the slab at the origin; still every command takes its work there, each
    // mark inside its zone.
    for (float spostamento : {9.9e6f, -9.9e6f}) {
        SCOPED_TRACE(spostamento);
        d = spostamento;
        Campione();
        Generata();
    }
}

// The sample and a generated slab with bar direction 1 at 30 degrees, each with face zones,
// curbs and studs (and the sample with its columns' zones, a section and a dimension), their
// reinforcement in quarters of a centimetre: moved 20 km, 40 km and -40 km, where a 4-byte real
// still holds every coordinate, the model, the report and the sheet are those at the origin, the
// coordinates taken back by the move (the sheet's to what a 4-byte real holds there). Moved 90 and
// 99 km either way, where such a real holds whole centimetres only, they are those of the same
// slab and reinforcement rounded as read there and moved back to the origin.
TEST_F(Lontane, FigureDellaSolettaOvunque) {
    // With the diffuse mesh designed, as the engineer does first: bars of 8 whose laps fall
    // anywhere along a run.
    auto leggi = [&](const std::string& cartella) {
        EXPECT_TRUE(ProgettaDiffusa(M, Imp).Eseguito);
        CalcolaArmature(M);
        return Lettura{SenzaCartelle(dump::StampaModello(M)), DocumentoComputo(M), TavolaDxf(M, cartella + "/tavola.dxf")};
    };
    auto confronta = [](const Lettura& a, const Lettura& b, double d, double tolleranza) {
        EXPECT_EQ(DifferenzaModello(a.Dump, b.Dump, d), "");
        EXPECT_EQ(PrimaDifferenza(a.Computo, b.Computo), "");
        EXPECT_EQ(DifferenzaTavola(a.Tavola, b.Tavola, d, tolleranza), "");
    };
    // What a 4-byte real holds near d, in cm.
    auto passo = [](double d) {
        const float v = static_cast<float>(std::fabs(d) + 5000);
        return static_cast<double>(std::nextafter(v, 2 * v) - v);
    };
    struct Soletta {
        const char* nome;
        std::string file;                                   // its name in each folder
        std::function<void(const std::string&, float, bool)> scrivi;  // at (d, d), as read there or not
        std::function<void()> lavora;                       // the commands at the origin
    };
    const Soletta solette[] = {
        {"campione", "SOL1.QVR",
         [&](const std::string& cartella, float dd, bool comeLetta) {
             std::filesystem::create_directories(cartella);
             const std::string comando = "/usr/bin/python3 " + std::string(VILMOR_ESEMPI) + "/make_sample.py --out '" +
                                         cartella + "' --offset " + Num(dd, 0) + " " + Num(dd, 0) +
                                         (comeLetta ? " --as-read" : "") + " > /dev/null";
             ASSERT_EQ(EseguiComando(comando, 120, "make_sample.py"), 0) << comando;
         },
         [&] { LavoroSulCampione(); }},
        {"generata a 30 gradi", "GEN.QVR",
         [&](const std::string& cartella, float dd, bool comeLetta) {
             std::filesystem::create_directories(cartella);
             std::filesystem::copy_file(Campione_ + "/ARCHIMPA.AI0", cartella + "/ARCHIMPA.AI0");
             ScriviTutto(cartella + "/GEN.QVR", SolettaInGriglia(2500, 50, dd, dd, 30, comeLetta));
         },
         [&] { LavoroSullaGenerata(); }},
    };
    for (const Soletta& s : solette) {
        SCOPED_TRACE(s.nome);
        // At the origin: the work of the commands, in quarters of a centimetre, as saved and opened.
        d = 0;
        const std::string origine = dir / (std::string(s.file) + "0");
        s.scrivi(origine, 0, false);
        Apri(origine + "/" + s.file);
        s.lavora();
        ASSERT_GE(M.Zone.UltimaZona, 5) << "zones, studs and curbs";
        OgniCoordinata(M, [](float& v) { v = std::nearbyint(v * 4) / 4; });
        ScriviSpostate(M, 0, origine + "/" + s.file);
        p.Msg.Risposte = {};
        Apri(origine + "/" + s.file);
        const Modello progetto = M;
        const Lettura qui = leggi(origine);
        // The slab and the project moved by (d, d), open; returns their folder.
        auto apriSpostata = [&](float spostamento) {
            d = spostamento;
            const std::string cartella = dir / (std::string(s.file) + Num(d, 0));
            s.scrivi(cartella, d, false);
            ScriviSpostate(progetto, d, cartella + "/" + s.file);
            Apri(cartella + "/" + s.file);
            return cartella;
        };

        for (float spostamento : {2.0e6f, 4.0e6f, -4.0e6f}) {
            SCOPED_TRACE(spostamento);
            const std::string cartella = apriSpostata(spostamento);
            confronta(leggi(cartella), qui, d, passo(d));
        }
        for (float spostamento : {9.0e6f, -9.0e6f, 9.9e6f, -9.9e6f}) {
            SCOPED_TRACE(spostamento);
            const std::string cartella = apriSpostata(spostamento);
            const Modello letto = M;
            const Lettura la = leggi(cartella);
            // The same, as read there and moved back.
            const std::string tornata = dir / (std::string(s.file) + "R" + Num(d, 0));
            s.scrivi(tornata, d, true);
            ScriviSpostate(letto, -d, tornata + "/" + s.file);
            d = 0;
            Apri(tornata + "/" + s.file);
            confronta(la, leggi(tornata), spostamento, passo(spostamento));
        }
    }
}
