/*
 * Tests the drawing of a column cross-section. DisSezPilastro writes line and circle entities for
 * a column type's library profile into the sink it is given. SagomaDaArchivio sorts a type into
 * profile, rectangle or nothing. Each test builds a one-type archive with UnTipo, draws into a
 * PiattaformaProva sink, and checks the recorded entities' kind, end points, layer and style. A
 * null sink records nothing, and the overload without an archive reads the global M.Archivio, so
 * that test swaps the global and restores it.
 */
#include "drawing/SezionePilastro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// One column type of the given kind and shape code with one cross-section record.
ArchivioPilastri UnTipo(int tipo, int forma, float dim0, float dim1, float e1 = 0, float e2 = 0,
                        float passo = 0) {
    ArchivioPilastri a;
    a.NumTipiPilastro = 1;
    // Each per-type table keeps a zero entry after the one type, so index 1 is inside the vector
    // but past NumTipiPilastro; IndiciFuoriTabella expects nothing drawn there.
    a.TipoSezPilastro = {tipo, 0};
    a.FormaPilastro = {forma, 0};
    // Value 1 of the row is the spacing and value 2 is the record index, here 0, which points to
    // SezioniPilastro[0]; SagomaDaArchivio's cases rewrite this row.
    a.DimPilastro = {{200, passo, 0, 0, 0, 0}, {}};
    // Two records are stored but only one is counted, so record index 1 exists in the vector yet
    // lies past NumSezioniPilastro.
    a.SezioniPilastro.resize(2);
    a.SezioniPilastro[0].Dim0 = dim0;
    a.SezioniPilastro[0].Dim1 = dim1;
    a.SezioniPilastro[0].EccBaricentro1 = e1;
    a.SezioniPilastro[0].EccBaricentro2 = e2;
    a.NumSezioniPilastro = 1;
    return a;
}

struct Seg {
    double x1, y1, x2, y2;
};

// Entities must match in number and order; each must be a line whose Num[0..3] are x1, y1, x2, y2
// within 1e-4. The size ASSERT returns from the helper before any out-of-range index.
void AttesiSegmenti(const std::vector<Entita>& e, const std::vector<Seg>& attesi) {
    ASSERT_EQ(e.size(), attesi.size());
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE("segmento " + std::to_string(i));
        ASSERT_EQ(e[i].Tipo, "Linea");
        EXPECT_NEAR(e[i].Num[0], attesi[i].x1, 1e-4);
        EXPECT_NEAR(e[i].Num[1], attesi[i].y1, 1e-4);
        EXPECT_NEAR(e[i].Num[2], attesi[i].x2, 1e-4);
        EXPECT_NEAR(e[i].Num[3], attesi[i].y2, 1e-4);
    }
}

}  // namespace

TEST(DisSezPilastro, ProfiloIGirato) {
    PiattaformaProva p;
    ArchivioPilastri a = UnTipo(1, 1, 30, 15);
    DisSezPilastro(a, 0, 0, 100, 200, &p.SinkVideo);
    AttesiSegmenti(p.SinkVideo.Entita_, {{100, 215, 100, 185}, {107.5, 215, 92.5, 215}, {107.5, 185, 92.5, 185}});

    p.SinkVideo.Entita_.clear();
    // At 90 the profile turns counterclockwise, so the web end (0, +15) goes to (-15, 0): the web
    // runs from x 85 to 115 at y 200.
    DisSezPilastro(a, 0, 90, 100, 200, &p.SinkVideo);
    ASSERT_EQ(p.SinkVideo.Entita_.size(), 3u);
    AttesiSegmenti({p.SinkVideo.Entita_[0]}, {{85, 200, 115, 200}});
}

TEST(DisSezPilastro, AngolareECanale) {
    PiattaformaProva p;
    // Angle 10 x 6 cm with the centroid 1.5 from the vertical leg, 3 from the horizontal.
    DisSezPilastro(UnTipo(1, 7, 10, 6, 1.5f, 3), 0, 0, 0, 0, &p.SinkVideo);
    // The vertical leg lies at x = -1.5 and is 10 long, from -7 up to 3; the horizontal leg lies
    // at y = 3 and is 6 long, from -1.5 to 4.5.
    AttesiSegmenti(p.SinkVideo.Entita_, {{-1.5, -7, -1.5, 3}, {-1.5, 3, 4.5, 3}});
    p.SinkVideo.Entita_.clear();
    // Channel 20 x 7.5 with its web 2 from the centroid.
    DisSezPilastro(UnTipo(1, 8, 20, 7.5f, 2, 10), 0, 0, 0, 0, &p.SinkVideo);
    // The web lies at x = 2 from y -10 to 10; each flange runs 7.5 back from 2 to -5.5.
    AttesiSegmenti(p.SinkVideo.Entita_, {{-5.5, -10, 2, -10}, {2, -10, 2, 10}, {2, 10, -5.5, 10}});
}

TEST(DisSezPilastro, PartiPerCodice) {
    struct {
        int tipo, forma;
        size_t linee;
        double raggio;  // 0: no circle
    } casi[] = {
        {1, 1, 3, 0},  {1, 3, 3, 0},  {1, 5, 3, 0},  {1, 6, 2, 0},  {1, 7, 2, 0},  {1, 8, 3, 0},
        {1, 9, 4, 0},  {1, 10, 0, 15}, {1, 11, 0, 0}, {1, 0, 0, 0},
        {2, 1, 4, 0},  {2, 2, 4, 0},  {2, 3, 4, 0},  {2, 4, 4, 0},  {2, 5, 8, 0},  {2, 6, 8, 0},
        {2, 7, 6, 0},  {2, 8, 6, 0},  {2, 9, 6, 0},  {2, 13, 6, 0}, {2, 14, 0, 7.5}, {2, 17, 0, 7.5},
        {2, 18, 0, 0},
        // Not a library section: no outline.
        {0, 1, 0, 0},  {-1, 1, 0, 0}, {3, 1, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE("tipo " + std::to_string(c.tipo) + " forma " + std::to_string(c.forma));
        PiattaformaProva p;
        // Drawn into the file sink at angle 37: the video sink must stay empty, and any circle
        // must stay centred on (50, 60). The expected radii are half a dimension: 15 for the
        // single tube (30 / 2), 7.5 for compound round codes (15 / 2).
        DisSezPilastro(UnTipo(c.tipo, c.forma, 30, 15, 2, 3, 100), 0, 37, 50, 60, &p.SinkDxf);
        EXPECT_TRUE(p.SinkVideo.Entita_.empty());
        size_t linee = 0, cerchi = 0;
        for (const auto& e : p.SinkDxf.Entita_) {
            // The last two numbers of every entity are its layer and style, which must be 3 and 0
            // here.
            EXPECT_EQ(e.Num[e.Num.size() - 2], 3) << "layer";
            EXPECT_EQ(e.Num[e.Num.size() - 1], 0) << "stile";
            if (e.Tipo == "Linea") ++linee;
            if (e.Tipo == "Cerchio") {
                ++cerchi;
                // Centred on the position, whatever the angle.
                EXPECT_NEAR(e.Num[0], 50, 1e-4);
                EXPECT_NEAR(e.Num[1], 60, 1e-4);
                EXPECT_NEAR(e.Num[2], c.raggio, 1e-4);
            }
        }
        EXPECT_EQ(linee, c.linee);
        EXPECT_EQ(cerchi, c.raggio > 0 ? 1u : 0u);
    }
}

TEST(DisSezPilastro, Composte) {
    PiattaformaProva p;
    // Spacing 10 mm: the vertical legs 1 cm apart.
    DisSezPilastro(UnTipo(2, 1, 10, 8, 2.3f, 2, 10), 0, 0, 0, 0, &p.SinkVideo);
    AttesiSegmenti(p.SinkVideo.Entita_,
                   {{-0.5, -8, -0.5, 2}, {-0.5, 2, -8.5, 2}, {0.5, -8, 0.5, 2}, {0.5, 2, 8.5, 2}});
    p.SinkVideo.Entita_.clear();
    // Two I profiles 15 wide, spacing 400 mm: webs at x = +-12.5.
    DisSezPilastro(UnTipo(2, 11, 30, 15, 0, 0, 400), 0, 0, 0, 0, &p.SinkVideo);
    ASSERT_EQ(p.SinkVideo.Entita_.size(), 6u);
    // Spacing 400 mm is 40 cm, half of it 20, minus the half width 7.5, which puts the webs at
    // ±12.5; entities 0 and 3 are the first lines of each profile.
    AttesiSegmenti({p.SinkVideo.Entita_[0], p.SinkVideo.Entita_[3]}, {{12.5, 15, 12.5, -15}, {-12.5, 15, -12.5, -15}});
}

TEST(DisSezPilastro, IndiciFuoriTabella) {
    PiattaformaProva p;
    ArchivioPilastri a = UnTipo(1, 1, 30, 15);
    DisSezPilastro(a, -1, 0, 0, 0, &p.SinkVideo);
    DisSezPilastro(a, 1, 0, 0, 0, &p.SinkVideo);  // the zero entry after the last type
    DisSezPilastro(a, 5, 0, 0, 0, &p.SinkVideo);
    // Record 1 is past NumSezioniPilastro, although the vector holds two entries.
    a.DimPilastro[0][2] = 1;  // no such record
    DisSezPilastro(a, 0, 0, 0, 0, &p.SinkVideo);
    a.DimPilastro[0][2] = -1;
    DisSezPilastro(a, 0, 0, 0, 0, &p.SinkVideo);
    EXPECT_TRUE(p.SinkVideo.Entita_.empty());
}

TEST(DisSezPilastro, Selettore) {
    PiattaformaProva p;
    ArchivioPilastri a = UnTipo(1, 1, 30, 15);
    // A null sink: neither recording sink receives anything.
    DisSezPilastro(a, 0, 0, 0, 0, nullptr);
    EXPECT_TRUE(p.SinkVideo.Entita_.empty());
    EXPECT_TRUE(p.SinkDxf.Entita_.empty());
    DisSezPilastro(a, 0, 0, 0, 0, &p.SinkDxf);
    EXPECT_TRUE(p.SinkVideo.Entita_.empty());
    EXPECT_EQ(p.SinkDxf.Entita_.size(), 3u);
    DisSezPilastro(a, 0, 0, 0, 0, &p.SinkVideo);
    EXPECT_EQ(p.SinkVideo.Entita_.size(), 3u);

    // The project's own archive.
    ArchivioPilastri salvato = M.Archivio;
    M.Archivio = a;
    p.SinkVideo.Entita_.clear();
    DisSezPilastro(0, 0, 0, 0, &p.SinkVideo);
    EXPECT_EQ(p.SinkVideo.Entita_.size(), 3u);
    M.Archivio = salvato;
}

TEST(SagomaDaArchivio, ProfiloRettangoloONiente) {
    struct Caso {
        const char* nome;
        int genere, forma;
        float valore0, valore2;  // kind 0: dimensions; library kinds: value 2 is the record
        int tipo;
        SagomaPilastro attesa;
    } casi[] = {
        {"profilo I", 1, 1, 200, 0, 0, SagomaPilastro::Profilo},
        {"tubo tondo", 1, 10, 200, 0, 0, SagomaPilastro::Profilo},
        {"codice semplice ignoto", 1, 11, 200, 0, 0, SagomaPilastro::Rettangolo},
        {"codice zero", 1, 0, 200, 0, 0, SagomaPilastro::Rettangolo},
        {"composta tonda", 2, 17, 200, 0, 0, SagomaPilastro::Profilo},
        {"codice composto ignoto", 2, 18, 200, 0, 0, SagomaPilastro::Rettangolo},
        {"libreria senza record", 1, 1, 200, 3, 0, SagomaPilastro::Nessuna},
        {"sei misure", 0, 1, 30, 0, 0, SagomaPilastro::Rettangolo},
        {"sei misure nulle", 0, 1, 0, 0, 0, SagomaPilastro::Nessuna},
        {"senza codice ne misure", -1, 0, 0, 0, 0, SagomaPilastro::Nessuna},
        {"solo codice", 3, 1, 30, 0, 0, SagomaPilastro::Nessuna},
        {"tipo fuori archivio", 1, 1, 200, 0, 1, SagomaPilastro::Nessuna},
        {"tipo negativo", 1, 1, 200, 0, -1, SagomaPilastro::Nessuna},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ArchivioPilastri a = UnTipo(c.genere, c.forma, 30, 15);
        // For kind 0 the row holds measurements, so value 0 and value 1 both take valore0 and zero
        // measurements give Nessuna; for library kinds valore2 is the record index, and 3 is past
        // the single record.
        a.DimPilastro[0] = {c.valore0, c.genere == 0 ? c.valore0 : 0, c.valore2, 0, 0, 0};
        EXPECT_EQ(SagomaDaArchivio(a, c.tipo), c.attesa);
    }
}
