// Sheets of flat slabs on grids of columns, each column with its computed punching studs: the
// punching descriptions find room beside their columns, clear of one another, of the dimension
// figures and of the dimension lines, at either scale and in either DXF form, as the readers
// measure them with the drawings' font.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../dxf/LettoriProva.h"
#include "app/CaricaSoletta.h"
#include "app/EsportaSoletteDxf.h"
#include "app/QuotaturaAutomatica.h"
#include "base/FileTesto.h"
#include "model/Impostazioni.h"
#include "model/Resource.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "support/SolettaGenerata.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// The folder of a generated flat slab: slab file, design data, the archive of the tests.
std::string ScriviSolettaPiana(const CartellaTemp& t, const std::string& nome, const SolettaPiana& s) {
    const std::string cartella = t / nome;
    std::filesystem::create_directories(cartella);
    ScriviTutto(cartella + "/SOLP.QVR", FileSolettaPiana(s, "SOLP.DAT"));
    ScriviTutto(cartella + "/SOLP.DAT", FileDatiSolettaPiana(s));
    std::filesystem::copy_file(std::string(VILMOR_DATI_PROVA) + "/datiprogetto/ARCHIMPA.AI0",
                               cartella + "/ARCHIMPA.AI0");
    return cartella + "/SOLP.QVR";
}

}  // namespace

TEST(TavolePiane, IPunzonamentiNonCopronoTestiNeQuote) {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp t;
    ImpostaDefault();
    ImpostaColori();
    Piatt.PauseAttive = false;
    Disegno.QuotaturaAutomatica = QuotaturaAutomatica;

    std::vector<std::string> voci;
    int solette = 0;
    for (const auto& [cx, cy] : {std::pair{3, 2}, std::pair{3, 3}})
        for (const float interasse : {400.0f, 500.0f, 600.0f, 700.0f})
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
                // Every column has its computed punching record.
                ASSERT_EQ(m.Analisi.NumPunzonamenti, m.Soletta.NumPilastri);
                for (int i = 0; i < m.Analisi.NumPunzonamenti; ++i)
                    ASSERT_EQ(m.Analisi.Punzonamenti[static_cast<size_t>(i)].StatoPunz, 2);
                ++solette;
                for (const int scala50 : {1, 0})
                    for (const int r12 : {0, 1}) {
                        Imp.ScalaDxf50 = scala50;
                        Imp.UnitaPerCm = 1;
                        Imp.FattoreDxf = scala50 ? 2.0f : 1.0f;
                        EsportaDxf.FormatoR12 = r12;
                        const std::string file = t / (nome + (scala50 ? "-50" : "-100") + (r12 ? "-r12" : "") + ".dxf");
                        ASSERT_TRUE(EsportaModelloDxf(m, file));
                        std::string voce = "{\"file\":" + Json(file) + ",\"testi_liberi\":true";
                        if (r12) voce += ",\"r12\":true";
                        voci.push_back(voce + "}");
                    }
            }
    EXPECT_EQ(solette, 16);
    EXPECT_TRUE(p.Msg.Visti.empty()) << p.Msg.Visti[0].Testo;
    std::string rapporto;
    EXPECT_EQ(VerificaDxf(t, voci, rapporto), 0) << rapporto;
}
