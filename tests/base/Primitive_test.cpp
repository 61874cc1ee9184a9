/*
 * Checks that DisLinea, DisCerchio and DisTesto record entities only in the sink they are handed:
 * PiattaformaProva's video sink, its DXF sink or none. It also checks what PerVideo, PerDxf and
 * QuadroDi report for each of these.
 */
#include "base/Primitive.h"

#include <gtest/gtest.h>

#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;

TEST(Primitive, DisegnanoNelSinkDato) {
    // The sink handed, and only it, gets the primitives; none only measures.
    enum class Caso { Video, Dxf, Nessuno };
    for (const Caso c : {Caso::Video, Caso::Dxf, Caso::Nessuno}) {
        PiattaformaProva p;
        // A null sink stands for drawing to neither target.
        SinkDisegno* sink = c == Caso::Video ? static_cast<SinkDisegno*>(&p.SinkVideo)
                            : c == Caso::Dxf ? &p.SinkDxf
                                             : nullptr;
        DisLinea(1, 2, 3, 4, 5, 1, sink);
        DisCerchio(10, 20, 5, 3, 0, sink);
        DisTesto(0, 0, "P1", 0, 14, 1, 0, 90, sink);
        EXPECT_EQ(p.SinkVideo.Entita_.size(), c == Caso::Video ? 3u : 0u);
        EXPECT_EQ(p.SinkDxf.Entita_.size(), c == Caso::Dxf ? 3u : 0u);
        // What a drawer asks of the sink it is handed: whom it draws for and in what frame.
        EXPECT_EQ(PerVideo(sink), c == Caso::Video);
        EXPECT_EQ(PerDxf(sink), c == Caso::Dxf);
        // With a null sink, QuadroDi still returns a reference, to the same object on every call,
        // and it equals a default QuadroDisegno.
        EXPECT_EQ(&QuadroDi(sink), sink ? &sink->Quadro : &QuadroDi(nullptr));
        EXPECT_EQ(QuadroDi(nullptr), QuadroDisegno{});
    }
    PiattaformaProva p;
    DisLinea(1, 2, 3, 4, 5, 1, &p.SinkVideo);
    ASSERT_EQ(p.SinkVideo.Entita_.size(), 1u);
    EXPECT_EQ(p.SinkVideo.Entita_[0].Tipo, "Linea");
    // A line is recorded as its six numeric arguments in call order.
    EXPECT_EQ(p.SinkVideo.Entita_[0].Num, (std::vector<double>{1, 2, 3, 4, 5, 1}));
    DisTesto(7, 8, "1\xC3\x98" "10/20", 2, 19, 1, 2, 45, &p.SinkDxf);
    ASSERT_EQ(p.SinkDxf.Entita_.size(), 1u);
    EXPECT_EQ(p.SinkDxf.Entita_[0].Testo, "1\xC3\x98" "10/20");
    // A text's string is kept byte for byte, and its seven numbers are recorded in argument order.
    EXPECT_EQ(p.SinkDxf.Entita_[0].Num, (std::vector<double>{7, 8, 2, 19, 1, 2, 45}));
}
