// Writers of single DXF records: one per kind of record, whatever stream and form it is written
// in, and on them the LINE, CIRCLE and TEXT entities of a drawing pass (to the entity stream)
// and the contents of block definitions (to the block stream). Nothing of a record is held back.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "base/Punto.h"
#include "drawing/SinkDxf.h"
#include "dxf/ContestoDxf.h"

namespace vilmor {

// The shortest text that reads back as the same single-precision value: fixed notation, a
// point, a zero before it, no exponent; "0" for zero of either sign. `buf` holds at least
// 64 characters; returns the end of the text.
char* NumeroLiberoDxf(char* buf, float valore);
std::string NumeroLiberoDxf(float valore);

// A text value as it may stand on its line: control characters become blanks, so the code
// and value lines keep their pairing. Texts of TEXT and MTEXT go through it; layer and block
// names are written as the tables write them, so that each record finds its layer.
std::string TestoValoreDxf(std::string_view utf8);

// Takes the box a text covers into the file's extents, as wide as the font the file names
// writes it (RiquadroTesto). Alignment as a TEXT writes it: horizontal 0 left, 1 centre,
// 2 right; vertical 0 baseline, 1 bottom, 2 middle, 3 top. The angle in degrees.
void EstendiTestoDxf(ContestoDxf& c, float x, float y, std::string_view testo, float altezza,
                     float angolo, int oriz, int vert);

// How a record is written wherever it stands: in the DXF 2000 form, with its handle, owner and
// subclass markers, or in the R12 form without them; as an entity of the model space (numbers
// in their shortest text, z "0") or inside a block (reals with 8 decimals, z "0.0"); and what
// it takes from the block that holds it.
struct FormaDxf {
    bool R12 = false;
    bool Blocco = false;
    // The 2000 form's owner: the handle of the block's block record; empty, the model space.
    std::string_view Owner;
    bool ColoreBlocco = false;    // colour BYBLOCK
    bool SpessoreBlocco = false;  // lineweight BYBLOCK; R12 has none
    // Line types by style code: 1 "DASHED", 2 "Continuous", 3 "DASHED2", any other writes none
    // (the layer's holds).
    int Stile = 0;
    // Code lines without their leading blanks, but the layer's: the arrow inserts of a
    // dimension's block stand so.
    bool CodiciNudi = false;
    // A record of the paper space (group 67); its BLOCK stands with a bare type code.
    bool SpazioCarta = false;
};
// An entity of the model space.
FormaDxf FormaEntitaDxf(bool r12, int stile = 0);
// The contents of a block whose block record is `owner`; with `perBlocco` non-zero colour and
// lineweight BYBLOCK.
FormaDxf FormaBloccoDxf(bool r12, std::string_view owner, int stile = 0, int perBlocco = 0);

// One writer per kind of record, to `os` (none: nothing written) in the form `f`, whoever
// writes it: the entities of a drawing pass, the blocks of dimensions and hatches, the fixed
// blocks. A record with a coordinate, radius, height or angle that is not finite is not
// written and takes no handle (in a debug build it stops the program naming the record, as a
// drawer should never produce one); the writers return whether they wrote it. Each takes its
// handle from the counter when it writes its "  5" line.
bool ScriviLineaDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer, float x1,
                    float y1, float x2, float y2);
// Many lines of one form and layer in one write, each as ScriviLineaDxf writes it: line k from
// (x[2k], y[2k]) to (x[2k + 1], y[2k + 1]).
void ScriviLineeDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer,
                    const std::vector<float>& x, const std::vector<float>& y);
bool ScriviCerchioDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer, float x,
                      float y, float raggio);
// A BLOCK with its base point at the origin; the 2000 form also names its file `percorso`.
void ScriviBloccoDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer,
                     const std::string& nome, int flag, std::string_view percorso = {});
// The R12 form has no layer.
void ScriviFineBloccoDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer);
// An INSERT of block `nome` at (x, y), its point with 8 decimals wherever it stands; with
// `scalato` also its scale on the three axes and its angle in degrees. Its type code stands bare.
struct InserimentoDxf {
    std::string_view Nome;
    float X = 0, Y = 0;
    bool Scalato = false;
    float Scala = 1, Gradi = 0;
};
bool ScriviInserimentoDxf(ContestoDxf& c, std::ostream* os, const FormaDxf& f, const std::string& layer,
                          const InserimentoDxf& ins);

// Entity records, to the entity stream, in the DXF 2000 form or, with `r12`, the R12 form.
// Points and lengths in DXF units. Each entity written is taken into the file's extents.
void LineaDxf(ContestoDxf& c, float x1, float y1, float x2, float y2, const std::string& layer,
              int stile, bool r12 = false);
void CerchioDxf(ContestoDxf& c, float x, float y, float raggio, const std::string& layer,
                int stile, bool r12 = false);
// Insertion and alignment point are the same; " 72" and " 73" take the codes as given.
void TestoDxf(ContestoDxf& c, const std::string& layer, const std::string& testo, float x,
              float y, float altezza, float angolo, int oriz, int vert, bool r12 = false);

// Block contents of the 2000 form, to the block stream; `owner` is the handle of the block's
// block record. On layer "DEFPOINTS".
void PuntoDxf(ContestoDxf& c, const Punto& p, const std::string& owner);
void MTestoDxf(ContestoDxf& c, float x, float y, const std::string& testo, float angolo,
               float altezza, int direzione, int attacco, const std::string& layer,
               const std::string& owner);
// The same text as an entity of the model space, to the entity stream.
void MTestoEntitaDxf(ContestoDxf& c, float x, float y, const std::string& testo, float angolo,
                     float altezza, int direzione, int attacco, const std::string& layer);

// The entity writers behind the DXF drawing sink.
class ScrittoreDxf : public UscitaDxf {
public:
    explicit ScrittoreDxf(ContestoDxf& c, bool r12 = false) : c_(c), r12_(r12) {}
    void LineaDxf(float X1, float Y1, float X2, float Y2, const std::string& layer,
                  int stile) override;
    void CerchioDxf(float X, float Y, float raggio, const std::string& layer, int stile) override;
    void TestoDxf(const std::string& layer, const std::string& testo, float X, float Y,
                  float altezza, float angolo, int oriz, int vert) override;
    // A dimension entity with its block in the 2000 form; the R12 form has none, and its
    // dimensions reach the writer as lines and texts.
    void QuotaDxf(const std::string& layerQuota, const std::string& layerTesto, const EntitaQuota& q,
                  const QuadroDisegno& quadro) override;
    // A block of the hatch's lines and its INSERT (TratteggioBloccoDxf).
    bool TratteggioDxf(const std::vector<Punto>& poligono, float passo, float angolo, int incrociato,
                       const std::string& layer, int stile, const QuadroDisegno& quadro) override;
    ContestoDxf& Contesto() { return c_; }
    bool R12() const { return r12_; }

private:
    ContestoDxf& c_;
    bool r12_;
};

}  // namespace vilmor
