/*
 * Provides the DXF 2000 entry points. The drawing pass runs into temporary entity and block
 * streams, with a hatch installed when none is. The filled context, those two streams and a third
 * temporary stream are then passed to AssemblaDxf2000, all inside ScriviFileAtomicoFlusso.
 */
#include "dxf/FileDxf2000.h"

#include "base/FileTesto.h"
#include "base/FlussoTemporaneo.h"
#include "base/Primitive.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/SinkDxf.h"
#include "drawing/VociDisegno.h"
#include "dxf/ContestoDxf.h"
#include "dxf/ScrittoriDxf.h"
#include "dxf/SezioniDxf.h"
#include "dxf/TratteggioDxf.h"
#include "model/definizioni.h"

namespace vilmor {

namespace {

// Columns are hatched in the pass even where no window installed the hatch (tools, tests);
// one installed already stays.
class TratteggioInstallato {
public:
    // The hatch is installed here only when none is, and only a hatch installed here is cleared on
    // destruction.
    TratteggioInstallato() : proprio_(TratteggioDxf == nullptr) {
        if (proprio_) InstallaTratteggioDxf();
    }
    ~TratteggioInstallato() {
        if (proprio_) TratteggioDxf = nullptr;
    }
    TratteggioInstallato(const TratteggioInstallato&) = delete;
    TratteggioInstallato& operator=(const TratteggioInstallato&) = delete;

private:
    bool proprio_;
};

}  // namespace

bool SalvaDxf2000(const std::string& percorso, const std::function<void(SinkDisegno*)>& disegna, bool avvisa, int* errore) {
    return SalvaDxf2000(percorso, QuadroDxf(false), disegna, avvisa, errore);
}

bool SalvaDxf2000(const std::string& percorso, const QuadroDisegno& quadro, const std::function<void(SinkDisegno*)>& disegna,
                  bool avvisa, int* errore) {
    auto scrivi = [&](std::ostream& destinazione) {
        FlussoTemporaneo entita("vilmor-entita-"), blocchi("vilmor-blocchi-"),
            corpo("vilmor-corpo-");
        // If any of the three temporary streams fails to open, the export stops before the
        // destination receives anything.
        if (!entita.Aperto() || !blocchi.Aperto() || !corpo.Aperto()) return false;
        ContestoDxf c;
        InizializzaDxf(c);
        c.Entita = &entita;
        c.Blocchi = &blocchi;
        // The dimension style used when no dimension was written depends on the frame's scale:
        // "SC50" when Scala50 is nonzero, otherwise "SC100".
        c.StileQuoteScala = quadro.Scala50 != 0 ? "SC50" : "SC100";
        ScrittoreDxf scrittore(c);
        SinkDxf sink(&scrittore);
        sink.Quadro = quadro;
        // The 2000 form is forced whatever frame the caller passes.
        sink.Quadro.R12 = false;
        {
            TratteggioInstallato tratteggio;
            disegna(&sink);
        }
        // Any write error of the pass must show in the stream state before assembly reads the
        // streams back.
        entita.flush();
        blocchi.flush();
        if (!entita || !blocchi) return false;
        return AssemblaDxf2000(c, NumLayer, Strati, quadro.UnitaPerCm, corpo, destinazione);
    };
    return ScriviFileAtomicoFlusso(percorso, scrivi, avvisa, errore);
}

}  // namespace vilmor
