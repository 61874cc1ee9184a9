// Sheets of flat slabs on grids of columns, each column with its computed punching studs: the
// punching descriptions find room beside their columns, clear of one another, of the dimension
// figures and lines, of the columns and of the stud rails and studs, at either scale and in
// either DXF form, as the readers measure them with the drawings' font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "../dxf/LettoriProva.h"
#include "app/CaricaSoletta.h"
#include "app/EsportaSoletteDxf.h"
#include "app/ProgettoProva.h"
#include "app/QuotaturaAutomatica.h"
#include "app/RidisegnaVideo.h"
#include "base/FileTesto.h"
#include "base/LarghezzeFont.h"
#include "design/ListelliPunzonamento.h"
#include "drawing/Ridisegna.h"
#include "model/Estensioni.h"
#include "model/Impostazioni.h"
#include "model/Resource.h"
#include "report/Computo.h"
#include "support/GlobaliProva.h"
#include "support/LetturaDxf.h"
#include "support/Registrazioni.h"
#include "support/Segmenti.h"
#include "support/SolettaGenerata.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// Each flat slab of these sheets (3 x 2 and 3 x 3 bays at the spacings given, strips 50 and 100
// cm wide) loaded as a project, then its sheet at 1:50 and 1:100 in either DXF form:
// `soletta(m)` once a slab, `foglio(m, file, scala50, r12)` once a sheet.
template <class Soletta, class Foglio>
void OgniFoglioPiano(const CartellaTemp& t, std::initializer_list<float> interassi, Soletta soletta, Foglio foglio) {
    for (const auto& [cx, cy] : {std::pair{3, 2}, std::pair{3, 3}})
        for (const float interasse : interassi)
            for (const float fascia : {50.0f, 100.0f}) {
                SolettaPiana s;
                s.CampateX = cx, s.CampateY = cy;
                s.InterasseX = s.InterasseY = interasse;
                s.Fascia = fascia;
                const std::string nome = std::to_string(cx) + "x" + std::to_string(cy) + "-" +
                                         std::to_string(static_cast<int>(interasse)) + "-" +
                                         std::to_string(static_cast<int>(fascia));
                SCOPED_TRACE(nome);
                Modello m;
                ASSERT_EQ(CaricaSolettaProgetto(ScriviSolettaPiana(t, nome, s), 0, m, nullptr), 0);
                soletta(m);
                for (const int scala50 : {1, 0})
                    for (const int r12 : {0, 1}) {
                        const std::string voce = nome + (scala50 ? "-50" : "-100") + (r12 ? "-r12" : "");
                        SCOPED_TRACE(voce);
                        Imp.ScalaDxf50 = scala50;
                        Imp.UnitaPerCm = 1;
                        Imp.FattoreDxf = scala50 ? 2.0f : 1.0f;
                        EsportaDxf.FormatoR12 = r12;
                        const std::string file = t / (voce + ".dxf");
                        ASSERT_TRUE(EsportaModelloDxf(m, file));
                        foglio(m, file, scala50, r12);
                    }
            }
}

// The settings of a new session, messages recorded, the automatic dimensions on, a folder for
// the slabs and their sheets.
class TavolePiane : public ::testing::Test {
protected:
    TavolePiane() {
        ImpostaDefault();
        ImpostaColori();
        Piatt.PauseAttive = false;
        Disegno.QuotaturaAutomatica = QuotaturaAutomatica;
    }
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp t;
};

}  // namespace

TEST_F(TavolePiane, IPunzonamentiNonCopronoTestiNeQuote) {
    std::vector<std::string> voci;
    int solette = 0;
    OgniFoglioPiano(
        t, {400.0f, 500.0f, 600.0f, 700.0f},
        [&](const Modello& m) {
            // Every column has its computed punching record.
            ASSERT_EQ(m.Analisi.NumPunzonamenti, m.Soletta.NumPilastri);
            for (int i = 0; i < m.Analisi.NumPunzonamenti; ++i)
                ASSERT_EQ(m.Analisi.Punzonamenti[static_cast<size_t>(i)].StatoPunz, 2);
            ++solette;
        },
        [&](const Modello&, const std::string& file, int, int r12) {
            std::string voce = "{\"file\":" + Json(file) + ",\"testi_liberi\":true";
            if (r12) voce += ",\"r12\":true";
            voci.push_back(voce + "}");
        });
    EXPECT_EQ(solette, 16);
    EXPECT_TRUE(p.Msg.Visti.empty()) << p.Msg.Visti[0].Testo;
    std::string rapporto;
    EXPECT_EQ(VerificaDxf(t, voci, rapporto), 0) << rapporto;
}

namespace {

// A box of DXF units and what it must keep off.
struct Riquadro {
    double x0, y0, x1, y1;
};

Riquadro RiquadroDi(const EntitaLetta& t) {
    const auto a = RiquadroTesto(static_cast<float>(t.X), static_cast<float>(t.Y), t.Testo, static_cast<float>(t.Altezza),
                                 static_cast<float>(t.Angolo), t.Oriz, t.Vert);
    Riquadro r{a[0].X, a[0].Y, a[0].X, a[0].Y};
    for (const Punto& p : a)
        r.x0 = std::min<double>(r.x0, p.X), r.y0 = std::min<double>(r.y0, p.Y), r.x1 = std::max<double>(r.x1, p.X),
        r.y1 = std::max<double>(r.y1, p.Y);
    return r;
}

// Whether the segment passes through the inside of the box (touching it is not).
bool SegmentoDentro(double x1, double y1, double x2, double y2, const Riquadro& r) {
    return SegmentoNelRiquadro(x1, y1, x2, y2, r.x0, r.y0, r.x1, r.y1, 1e-6);
}

bool DiscoDentro(double x, double y, double raggio, const Riquadro& r) {
    const double dx = std::max({r.x0 - x, 0.0, x - r.x1}), dy = std::max({r.y0 - y, 0.0, y - r.y1});
    return std::hypot(dx, dy) < raggio - 1e-6;
}

// What the punching view of a written sheet puts where: its columns, rails, studs and blocks of
// texts (name, description, total), in DXF units.
struct VistaPunzonamento {
    struct Centro {
        double X, Y;
    };
    std::vector<Centro> Pilastri;  // the view's columns, in table order
    struct Linea {
        double X1, Y1, X2, Y2;
    };
    std::vector<Linea> Contorni;  // every column side of the sheet
    struct Piolo {
        double X, Y, R;
        int Pilastro;
    };
    std::vector<Piolo> Pioli;
    struct Listello {
        Linea L;
        int Pilastro;
    };
    std::vector<Listello> Listelli;
    struct Blocco {
        int Pilastro;  // index of the column its name names
        std::vector<EntitaLetta> Testi;
    };
    std::vector<Blocco> Blocchi;
};

VistaPunzonamento LeggiVistaPunzonamento(const std::string& file, const Modello& m) {
    VistaPunzonamento v;
    const std::vector<EntitaLetta> e = LeggiEntitaDxf(file);
    // The square columns, four sides each in table order, in each plan of the sheet.
    std::vector<VistaPunzonamento::Centro> quadrati;
    std::vector<EntitaLetta> lati;
    for (const EntitaLetta& x : e)
        if (x.Tipo == "LINE" && (x.Layer == "PERIM_PILASTRI" || x.Layer == "PILASTRI_ACCIAIO")) {
            v.Contorni.push_back({x.X, x.Y, x.X2, x.Y2});
            lati.push_back(x);
        }
    for (size_t i = 0; i + 3 < lati.size(); i += 4) {
        double sx = 0, sy = 0;
        for (size_t k = i; k < i + 4; ++k) sx += lati[k].X, sy += lati[k].Y;
        quadrati.push_back({sx / 4, sy / 4});
    }
    std::vector<const EntitaLetta*> pioli;
    for (const EntitaLetta& x : e)
        if (x.Tipo == "CIRCLE" && x.Layer == "ARM_TAGLIO") pioli.push_back(&x);
    const size_t n = static_cast<size_t>(m.Soletta.NumPilastri);
    if (n == 0 || pioli.empty() || quadrati.size() < n) return v;
    // The punching view is the plan whose columns the studs surround.
    size_t migliore = 0;
    double vicinanza = 1e300;
    for (size_t g = 0; g + n <= quadrati.size(); g += n) {
        double d = 0;
        for (const auto* p : pioli) d += std::hypot(quadrati[g].X - p->X, quadrati[g].Y - p->Y);
        if (d < vicinanza) vicinanza = d, migliore = g;
    }
    v.Pilastri.assign(quadrati.begin() + static_cast<long>(migliore), quadrati.begin() + static_cast<long>(migliore + n));
    auto pilastroVicino = [&](double x, double y) {
        int k = 0;
        for (size_t i = 1; i < n; ++i)
            if (std::hypot(v.Pilastri[i].X - x, v.Pilastri[i].Y - y) <
                std::hypot(v.Pilastri[static_cast<size_t>(k)].X - x, v.Pilastri[static_cast<size_t>(k)].Y - y))
                k = static_cast<int>(i);
        return k;
    };
    for (const auto* p : pioli) v.Pioli.push_back({p->X, p->Y, p->Raggio, pilastroVicino(p->X, p->Y)});
    // A rail runs from a stud's centre to another's.
    auto suPiolo = [&](double x, double y) {
        for (const auto* p : pioli)
            if (std::fabs(p->X - x) < 1e-3 && std::fabs(p->Y - y) < 1e-3) return true;
        return false;
    };
    for (const EntitaLetta& x : e)
        if (x.Tipo == "LINE" && x.Layer == "QUOTE" && suPiolo(x.X, x.Y) && suPiolo(x.X2, x.Y2))
            v.Listelli.push_back({{x.X, x.Y, x.X2, x.Y2}, pilastroVicino(x.X, x.Y)});
    // A block: the name over its description and total, 30 and 60 cm below it; rails that the
    // slab's edge cuts short add a line of description each, the total 30 cm further down.
    const double F = Imp.FattoreDxf;
    auto sotto = [&](const EntitaLetta& nome, double dy) -> const EntitaLetta* {
        for (const EntitaLetta& x : e)
            if (x.Tipo == "TEXT" && x.Layer == "ARM_INTEGR2" && std::fabs(x.X - nome.X) < 1e-3 &&
                std::fabs(x.Y - (nome.Y - dy * F)) < 1e-3 && x.Oriz == nome.Oriz)
                return &x;
        return nullptr;
    };
    for (const EntitaLetta& x : e) {
        if (x.Tipo != "TEXT" || x.Layer != "TESTO_PILASTRI" || x.Testo.size() < 2 || x.Testo[0] != 'P') continue;
        std::vector<EntitaLetta> testi = {x};
        double dy = 30;
        for (const EntitaLetta* d = sotto(x, dy); d && d->Testo.find(" x ") != std::string::npos; d = sotto(x, dy)) {
            testi.push_back(*d);
            dy += 30;
        }
        const EntitaLetta* t = sotto(x, dy);
        if (testi.size() < 2 || !t || t->Testo.rfind("As tot.= ", 0) != 0) continue;
        testi.push_back(*t);
        const int numero = std::atoi(x.Testo.c_str() + 1);
        int pilastro = -1;
        for (size_t i = 0; i < n; ++i)
            if (m.Soletta.Pilastri[i].Numero == numero) pilastro = static_cast<int>(i);
        v.Blocchi.push_back({pilastro, testi});
    }
    return v;
}

}  // namespace

// The same flat slabs: measured with the sheet's font, no punching text stands over a column's
// outline; none over a stud rail or a stud at 1:50, and at 1:100 (texts twice as large) none over
// another column's rails or studs.
TEST_F(TavolePiane, IPunzonamentiNonCopronoPilastriListelliEPioli) {
    OgniFoglioPiano(t, {400.0f, 450.0f, 600.0f, 700.0f}, [](const Modello&) {},
                    [](const Modello& m, const std::string& file, int scala50, int) {
                        const VistaPunzonamento v = LeggiVistaPunzonamento(file, m);
                        ASSERT_EQ(v.Pilastri.size(), static_cast<size_t>(m.Soletta.NumPilastri));
                        ASSERT_FALSE(v.Listelli.empty());
                        // Every column's block is there.
                        std::vector<bool> nominato(v.Pilastri.size());
                        for (const auto& b : v.Blocchi)
                            if (b.Pilastro >= 0) nominato[static_cast<size_t>(b.Pilastro)] = true;
                        EXPECT_EQ(std::count(nominato.begin(), nominato.end(), true),
                                  static_cast<long>(nominato.size()));
                        std::vector<std::string> sopra;
                        for (const auto& b : v.Blocchi)
                            for (const EntitaLetta& testo : b.Testi) {
                                const Riquadro r = RiquadroDi(testo);
                                for (const auto& l : v.Contorni)
                                    if (SegmentoDentro(l.X1, l.Y1, l.X2, l.Y2, r))
                                        sopra.push_back(testo.Testo + " sopra un pilastro");
                                for (const auto& l : v.Listelli)
                                    if ((scala50 || l.Pilastro != b.Pilastro) &&
                                        SegmentoDentro(l.L.X1, l.L.Y1, l.L.X2, l.L.Y2, r))
                                        sopra.push_back(testo.Testo + " sopra un listello");
                                for (const auto& q : v.Pioli)
                                    if ((scala50 || q.Pilastro != b.Pilastro) && DiscoDentro(q.X, q.Y, q.R, r))
                                        sopra.push_back(testo.Testo + " sopra un piolo");
                            }
                        std::string primi;
                        for (size_t i = 0; i < sopra.size() && i < 5; ++i) primi += "\n" + sopra[i];
                        EXPECT_TRUE(sopra.empty()) << sopra.size() << " volte, tra cui:" << primi;
                    });
}

// The flat slab of 2 x 2 bays whose corner columns stand 60 cm from both edges (their control
// perimeters cut by the edges into a long stretch and the single vertex at 45 degrees toward the
// corner), and one of 3 x 2 bays 50 cm from them: the studs the report charges are the stud
// circles of the punching view, on the screen and on the sheet at either scale.
TEST_F(TavolePiane, IPioliComputatiSonoQuelliDisegnati) {
    for (const auto& [cx, cy, fascia] : {std::tuple{2, 2, 60.0f}, std::tuple{3, 2, 50.0f}}) {
        SolettaPiana s;
        s.CampateX = cx, s.CampateY = cy, s.Fascia = fascia;
        const std::string nome =
            std::to_string(cx) + "x" + std::to_string(cy) + "-" + std::to_string(static_cast<int>(fascia));
        SCOPED_TRACE(nome);
        Modello m;
        ASSERT_EQ(CaricaSolettaProgetto(ScriviSolettaPiana(t, nome, s), 0, m, nullptr), 0);
        int computati = 0;
        for (const RigaPunz& r : RighePunz(m)) computati += r.Listelli * r.PioliListello;
        ASSERT_GT(computati, 0);

        SettaLimiti(m, Vista);
        Vista.PiantaCorrente = 4;
        p.SinkVideo.Entita_.clear();
        RidisegnaVideo(m, p.SinkVideo);
        EXPECT_EQ(std::count_if(p.SinkVideo.Entita_.begin(), p.SinkVideo.Entita_.end(),
                                [](const Entita& e) { return e.Tipo == "Cerchio" && e.Num[3] == 6; }),
                  computati);
        for (const int scala50 : {1, 0}) {
            Imp.ScalaDxf50 = scala50;
            Imp.UnitaPerCm = 1;
            Imp.FattoreDxf = scala50 ? 2.0f : 1.0f;
            const std::string file = t / (nome + std::to_string(scala50) + ".dxf");
            ASSERT_TRUE(EsportaModelloDxf(m, file));
            const auto e = LeggiEntitaDxf(file);
            EXPECT_EQ(std::count_if(e.begin(), e.end(),
                                    [](const EntitaLetta& x) { return x.Tipo == "CIRCLE" && x.Layer == "ARM_TAGLIO"; }),
                      computati)
                << scala50;
        }
    }
}

// The flat slab of 3 x 3 bays whose edges stand 75 cm from the outer columns' centres: the edges
// cut the rails of the edge columns short and some are named. On its sheet at 1:100 (texts twice
// as large) and at 1:50, each text of the area laid starts with the name of a column named short,
// one for each, and stands nearer that column than any other.
TEST_F(TavolePiane, AreaPosataPressoIlSuoPilastro) {
    SolettaPiana s;
    s.CampateX = s.CampateY = 3;
    s.Fascia = 75;
    s.AreaPerPiolo = 1.12;
    Modello m;
    ASSERT_EQ(CaricaSolettaProgetto(ScriviSolettaPiana(t, "3x3-75", s), 0, m, nullptr), 0);
    std::vector<std::string> carenti;
    for (const PunzonamentoCarente& c : PunzonamentiCarenti(m)) carenti.push_back(c.Nome);
    ASSERT_GE(carenti.size(), 2u);
    std::sort(carenti.begin(), carenti.end());
    for (const int scala50 : {0, 1}) {
        SCOPED_TRACE(scala50);
        Imp.ScalaDxf50 = scala50;
        Imp.UnitaPerCm = 1;
        Imp.FattoreDxf = scala50 ? 2.0f : 1.0f;
        const std::string file = t / ("posata" + std::to_string(scala50) + ".dxf");
        ASSERT_TRUE(EsportaModelloDxf(m, file));
        const VistaPunzonamento v = LeggiVistaPunzonamento(file, m);
        ASSERT_EQ(v.Pilastri.size(), static_cast<size_t>(m.Soletta.NumPilastri));
        const double mezzo = s.LatoPilastro / 2 * Imp.FattoreDxf;
        auto distanza = [&](const Riquadro& r, size_t p) {
            const auto& c = v.Pilastri[p];
            const double dx = std::max({r.x0 - (c.X + mezzo), 0.0, (c.X - mezzo) - r.x1});
            const double dy = std::max({r.y0 - (c.Y + mezzo), 0.0, (c.Y - mezzo) - r.y1});
            return std::hypot(dx, dy);
        };
        std::vector<std::string> nomi;
        for (const EntitaLetta& x : LeggiEntitaDxf(file)) {
            if (x.Tipo != "TEXT" || x.Testo.find("Arm. punz. posata") == std::string::npos) continue;
            const std::string nome = x.Testo.substr(0, x.Testo.find(' '));
            nomi.push_back(nome);
            ASSERT_EQ(x.Testo.rfind(nome + " Arm. punz. posata ", 0), 0u) << x.Testo;
            size_t proprio = v.Pilastri.size();
            for (size_t i = 0; i < v.Pilastri.size(); ++i)
                if ("P" + std::to_string(m.Soletta.Pilastri[i].Numero) == nome) proprio = i;
            ASSERT_LT(proprio, v.Pilastri.size()) << x.Testo;
            const Riquadro r = RiquadroDi(x);
            for (size_t i = 0; i < v.Pilastri.size(); ++i) {
                if (i == proprio) continue;
                EXPECT_LT(distanza(r, proprio), distanza(r, i)) << x.Testo << " presso P" << m.Soletta.Pilastri[i].Numero;
            }
        }
        std::sort(nomi.begin(), nomi.end());
        EXPECT_EQ(nomi, carenti);
    }
}
