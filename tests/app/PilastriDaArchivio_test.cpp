// The sample slab whose archive turns its two steel columns into a concrete type of its own
// dimensions (P1) and a type with no shape at all (P2): both are drawn and named in every plan
// panel of the sheet, on the screen and in DXF 2000 and R12 at either scale, and the load names
// the one the archive gives no shape; and the same for a steel type whose shape code the section
// tables lack.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CaricaSoletta.h"
#include "app/EsportaSoletteDxf.h"
#include "app/RidisegnaVideo.h"
#include "design/PerimetriPunzonamento.h"
#include "drawing/Ridisegna.h"
#include "model/Estensioni.h"
#include "model/Impostazioni.h"
#include "model/Resource.h"
#include "support/GlobaliProva.h"
#include "support/LetturaDxf.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

// The sample copied into `t` with the two steel column types of its archive (those of P1 and P2)
// replaced by the lines `tipi`, opened as a project.
void CaricaConTipi(const CartellaTemp& t, const std::string& tipi) {
    const std::string campione = std::string(VILMOR_ESEMPI) + "/solaio1";
    fs::create_directories(t / "A");
    fs::copy_file(campione + "/SOL1.QVR", t / "A/SOL1.QVR");
    std::string archivio = LeggiTutto(campione + "/ARCHIMPA.AI0");
    const std::string acciaio = "1,3,200\r\n1,3,240\r\n";
    ASSERT_NE(archivio.find(acciaio), std::string::npos);
    archivio.replace(archivio.find(acciaio), acciaio.size(), tipi);
    ScriviTutto(t / "A/ARCHIMPA.AI0", archivio);
    ASSERT_EQ(CaricaSolettaProgetto(t / "A/SOL1.QVR"), 0);
    ASSERT_EQ(M.Soletta.Pilastri[0].NumVertici, 0);
    ASSERT_EQ(M.Soletta.Pilastri[1].NumVertici, 0);
}

// The screen's sheet: the column names written, and the vertical column sides 30 cm long.
int LatiDa30(const PiattaformaProva& p, std::vector<std::string>& nomi) {
    int lati = 0;
    for (const Entita& e : p.SinkVideo.Entita_) {
        if (e.Tipo == "Testo" && e.Num[3] == 14) nomi.push_back(e.Testo);
        if (e.Tipo == "Linea" && e.Num[4] == 2 && std::abs(std::abs(e.Num[3] - e.Num[1]) - 30) < 1e-3 &&
            e.Num[0] == e.Num[2])
            ++lati;
    }
    return lati;
}

long Conta(const std::vector<std::string>& testi, const std::string& nome) {
    return std::count(testi.begin(), testi.end(), nome);
}

struct Banco {
    GlobaliProva stato;
    PiattaformaProva p;
    CartellaTemp t;
    Banco() {
        ImpostaDefault();
        ImpostaColori();
        Piatt.PauseAttive = false;
    }
};

}  // namespace

TEST(PilastriDaArchivio, OgniPilastroDisegnatoENominato) {
    Banco b;
    PiattaformaProva& p = b.p;
    CartellaTemp& t = b.t;
    CaricaConTipi(t, "0,1,40,40,0,0,0,0\r\n-1\r\n");
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, "Pilastri senza sezione nell'archivio ARCHIMPA.AI0, disegnati come quadrati 30 x 30: 2");
    EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");

    // Both columns' 30 x 30 boxes at (600, 20) and (600, 450) in each of the four plan panels
    // and in the punching view, named in the four plan panels.
    Vista.PiantaCorrente = 5;
    RidisegnaVideo(M, b.p.SinkVideo);
    std::vector<std::string> nomi;
    const int lati = LatiDa30(p, nomi);
    EXPECT_EQ(Conta(nomi, "P1"), 4);
    EXPECT_EQ(Conta(nomi, "P2"), 4);
    // Two vertical sides each of P1 and P2, two each of the polygons P4 (30 x 30) and P6 (an L
    // 30 thick), in the five panels.
    EXPECT_EQ(lati, 8 * 5);

    for (const int scala50 : {1, 0})
        for (const int r12 : {0, 1}) {
            SCOPED_TRACE(std::to_string(scala50) + " " + std::to_string(r12));
            Imp.ScalaDxf50 = scala50;
            Imp.UnitaPerCm = 1;
            Imp.FattoreDxf = scala50 ? 2.0f : 1.0f;
            EsportaDxf.FormatoR12 = r12;
            const std::string file = t / ("tavola" + std::to_string(scala50) + std::to_string(r12) + ".dxf");
            ASSERT_TRUE(EsportaModelloDxf(M, file));
            std::vector<std::string> testi;
            int latiDxf = 0;
            for (const EntitaLetta& e : LeggiEntitaDxf(file)) {
                if (e.Tipo == "TEXT" && e.Layer == "TESTO_PILASTRI") testi.push_back(e.Testo);
                if (e.Tipo == "LINE" && e.Layer == "PERIM_PILASTRI" && std::abs(e.X - e.X2) < 1e-6 &&
                    std::abs(std::abs(e.Y2 - e.Y) - 30 * Imp.FattoreDxf) < 1e-3)
                    ++latiDxf;
            }
            EXPECT_EQ(Conta(testi, "P1"), 4);
            EXPECT_EQ(Conta(testi, "P2"), 4);
            EXPECT_EQ(latiDxf, 8 * 5);
        }
}

// A library type whose shape code the section tables lack: its column (P1) is a column without
// section, drawn as its 30 x 30 box in every plan panel, its punching perimeter grown from that
// box, and named by its number at the load; P2, a profile the tables hold, is drawn as one.
TEST(PilastriDaArchivio, FormaCheLeTabelleNonHanno) {
    Banco b;
    CaricaConTipi(b.t, "1,99,200\r\n1,3,240\r\n");
    ASSERT_EQ(b.p.Msg.Visti.size(), 1u);
    EXPECT_EQ(b.p.Msg.Visti[0].Testo,
              "Pilastri senza sezione nell'archivio ARCHIMPA.AI0, disegnati come quadrati 30 x 30: 1");
    Vista.PiantaCorrente = 5;
    RidisegnaVideo(M, b.p.SinkVideo);
    std::vector<std::string> nomi;
    // Two vertical sides of P1, two each of P4 and P6, in the five panels.
    EXPECT_EQ(LatiDa30(b.p, nomi), 6 * 5);
    EXPECT_EQ(Conta(nomi, "P1"), 4);
    float x0, y0, x1, y1;
    ScatolaPerimetro(M, 0, -1, x0, y0, x1, y1);
    EXPECT_FLOAT_EQ(x1 - x0, 30);
    EXPECT_FLOAT_EQ(y1 - y0, 30);
}
