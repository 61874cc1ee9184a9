// The DXF output as a drawing sink: plan centimetres through the DXF transform, layers by
// name, text heights in drawing units; each entity goes to the writer of the file under way.
#pragma once

#include <string>
#include <vector>

#include "base/Geometria.h"
#include "base/Primitive.h"
#include "drawing/SpazioTesti.h"

namespace vilmor {

// The entity writers of a DXF file (points and lengths in DXF units). Line types: 1 "DASHED",
// 2 "Continuous", 3 "DASHED2", any other the layer's. Text alignment: horizontal 0 left,
// 1 centre, 2 right; vertical 1 bottom, 2 middle, 3 top. Texts are UTF-8; the writer converts.
class UscitaDxf {
public:
    virtual ~UscitaDxf() = default;
    virtual void LineaDxf(float X1, float Y1, float X2, float Y2, const std::string& layer, int stile) = 0;
    virtual void CerchioDxf(float X, float Y, float raggio, const std::string& layer, int stile) = 0;
    virtual void TestoDxf(const std::string& layer, const std::string& testo, float X, float Y, float altezza,
                          float angolo, int oriz, int vert) = 0;
    // A dimension of the DXF 2000 form; its points are plan centimetres, converted by the writer
    // with the transform and units of the pass's frame. An empty layer name is a layer switched
    // off: the dimension without its lines, or without its text.
    virtual void QuotaDxf(const std::string& layerQuota, const std::string& layerTesto, const EntitaQuota& q,
                          const QuadroDisegno& quadro) = 0;
    // A hatch of the polygon (plan cm) on the layer named, written whole in the file's own way;
    // false when the writer has none, and the hatch reaches it as lines.
    virtual bool TratteggioDxf(const std::vector<Punto>& /*poligono*/, float /*passo*/, float /*angolo*/,
                               int /*incrociato*/, const std::string& /*layer*/, int /*stile*/,
                               const QuadroDisegno& /*quadro*/) {
        return false;
    }
};

// The DXF output measured instead of written: what a reader draws of each entity, in DXF units,
// texts as wide as the drawings' font writes them, dimensions placed as the writer places them
// in the DXF 2000 form. Nothing that is not a number is taken.
class MisuraDxf : public UscitaDxf {
public:
    Ingombro Box;
    void LineaDxf(float X1, float Y1, float X2, float Y2, const std::string& layer, int stile) override;
    void CerchioDxf(float X, float Y, float raggio, const std::string& layer, int stile) override;
    void TestoDxf(const std::string& layer, const std::string& testo, float X, float Y, float altezza,
                  float angolo, int oriz, int vert) override;
    void QuotaDxf(const std::string& layerQuota, const std::string& layerTesto, const EntitaQuota& q,
                  const QuadroDisegno& quadro) override;

private:
    void Prendi(float X, float Y);
};

// The texts of the DXF output recorded instead of written: the box each covers, in DXF units,
// as wide as the drawings' font writes it; the figures of dimension entities likewise.
class TestiDxf : public UscitaDxf {
public:
    std::vector<Scatola> Box;
    void LineaDxf(float, float, float, float, const std::string&, int) override {}
    void CerchioDxf(float, float, float, const std::string&, int) override {}
    void TestoDxf(const std::string& layer, const std::string& testo, float X, float Y, float altezza,
                  float angolo, int oriz, int vert) override;
    void QuotaDxf(const std::string& layerQuota, const std::string& layerTesto, const EntitaQuota& q,
                  const QuadroDisegno& quadro) override;
};

class SinkDxf : public SinkDisegno {
public:
    explicit SinkDxf(UscitaDxf* uscita = nullptr) : SinkDisegno(GenereSink::Dxf), Uscita(uscita) {}
    UscitaDxf* Uscita;
    // Through the sink's frame: layers 0..24 it draws only, anything else writes nothing (a
    // dimension keeps the part whose layer is on); plan points through its transform.
    void Linea(float X1, float Y1, float X2, float Y2, int layer, int stile) override;
    void Cerchio(float X, float Y, float raggio, int layer, int stile) override;
    void Testo(float X, float Y, const std::string& testo, int tipo, int layer, int oriz, int vert,
               float angolo) override;
    void Quota(const EntitaQuota& q) override;
    // Written whole where the writer can, else left to be drawn line by line.
    bool Tratteggio(const std::vector<Punto>& poligono, float passo, float angolo, int incrociato, int layer,
                    int stile) override;

private:
    const std::string* NomeLayer(int layer) const;
};

}  // namespace vilmor
