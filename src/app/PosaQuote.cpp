/*
 * Places new dimensions and moves existing ones in the model's dimension list. InserisciQuota and
 * SpostaQuota snap the click and build the dimension line's ends in plan centimetres from the
 * points picked in Quotatura. A new record goes through AggiungiQuota; a moved one is updated in
 * place. Either is stored only if QuotaNellArea accepts it. Both commands end by leaving command
 * mode and redrawing.
 */
#include "app/PosaQuote.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/RidisegnaVideo.h"
#include "base/Geometria.h"
#include "base/Piattaforma.h"
#include "design/Selezione.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/Quote.h"
#include "drawing/Ridisegna.h"
#include "model/AreaLavoro.h"
#include "model/Impostazioni.h"
#include "model/Vista.h"

namespace vilmor {
namespace {

int UltimaValida(const SezioniQuote& sq) {
    // The last usable index never passes the vector's end: UltimaQuota 5 with 3 records gives 2.
    return std::min(sq.UltimaQuota, static_cast<int>(sq.Quote.size()) - 1);
}

// The dimension line through Q along the picked direction, met with the perpendiculars through
// the two measured points (picture pixels in `Quotatura`): the new line ends, plan cm.
void LineaAllineata(float xq, float yq, float c, float s, float& x1, float& y1, float& x2, float& y2) {
    // The second point lies 10 units from Q along (-c, s). The perpendicular below runs along (-s,
    // -c), and the dot product cs - sc = 0 confirms the two are square.
    const float xa = xq - 10 * c, ya = yq + 10 * s;
    auto estremo = [&](float px, float py, float& xe, float& ye) {
        const float mx = XDaSchermo(px), my = YDaSchermo(py);
        int codice = 0;
        float xj = 0, yj = 0;
        // The two lines are perpendicular: they always meet.
        Intersezione(xq, yq, xa, ya, mx, my, mx - 10 * s, my - 10 * c, xe, ye, codice, xj, yj);
    };
    estremo(Quotatura.XQuota1, Quotatura.YQuota1, x1, y1);
    estremo(Quotatura.XQuota2, Quotatura.YQuota2, x2, y2);
}

// The text stored with a new dimension: the settings' unit and decimals, written as the files
// write numbers, so the saved file reads the same everywhere.
std::string TestoSalvato(float L) {
    const int n = Imp.DecimaliQuote;
    // A decimal count outside 0..2 gives an empty text.
    if (n < 0 || n > 2) return {};
    return TestoQuota(L, RegolaFigura{n, Imp.QuoteInMetri == 1, true});
}

}  // namespace

void InserisciQuota(Modello& m, float x, float y) {
    EditQuote& e = Quotatura;
    float xq = 0, yq = 0;
    AgganciaEstremoQuota(m, x, y, xq, yq);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    switch (Vista.ModoComando) {
        case ModoInsQuotaOrizz:
            x1 = XDaSchermo(e.XQuota1), y1 = yq;
            x2 = XDaSchermo(e.XQuota2), y2 = yq;
            break;
        case ModoInsQuotaVert:
            x1 = xq, y1 = YDaSchermo(e.YQuota1);
            x2 = xq, y2 = YDaSchermo(e.YQuota2);
            break;
        case ModoInsQuotaAllin:
            // The angle is taken from the picked points while they are still in pixels.
            AngoloQuota(e.XQuota1, e.YQuota1, e.XQuota2, e.YQuota2, e.CosQuota, e.SinQuota);
            LineaAllineata(xq, yq, e.CosQuota, e.SinQuota, x1, y1, x2, y2);
            break;
        default:
            break;  // both ends at the origin: nothing is appended
    }
    // The picked points become plan cm here, before AggiungiQuota copies them into the record as
    // the measured points, so this must come first.
    e.XQuota1 = XDaSchermo(e.XQuota1), e.YQuota1 = YDaSchermo(e.YQuota1);
    e.XQuota2 = XDaSchermo(e.XQuota2), e.YQuota2 = YDaSchermo(e.YQuota2);
    AggiungiQuota(m, x1, y1, x2, y2, Vista.PiantaCorrente);
    Vista.ModoComando = 0;
    RidisegnaVideo(m);
}

void SpostaQuota(Modello& m, float x, float y) {
    const EditQuote& e = Quotatura;
    const int i = e.QuotaSelezionata;
    if (i >= 0 && i <= UltimaValida(m.SezQuote)) {
        float xq = 0, yq = 0;
        AgganciaEstremoQuota(m, x, y, xq, yq);
        float c = 1, s = 0;
        AngoloQuota(e.XQuota1, e.YQuota1, e.XQuota2, e.YQuota2, c, s);
        // A copy is changed and written back only when it stays inside the work area, so a refused
        // move leaves the record untouched.
        Quota q = m.SezQuote.Quote[static_cast<size_t>(i)];
        LineaAllineata(xq, yq, c, s, q.X1, q.Y1, q.X2, q.Y2);
        if (QuotaNellArea(m.Soletta, q)) m.SezQuote.Quote[static_cast<size_t>(i)] = q;
        else Avviso(MsgQuotaFuoriArea);
    }
    Vista.ModoComando = 0;
    RidisegnaVideo(m);
}

void AggiungiQuota(Modello& m, float x1, float y1, float x2, float y2, int p) {
    const float L = Distanza(x1, y1, x2, y2);
    // The test is written as a negation so that a NaN length is refused as well.
    if (!(L > 0.009f)) return;
    Quota q;
    q.X1 = x1, q.Y1 = y1, q.X2 = x2, q.Y2 = y2;
    q.XP1 = Quotatura.XQuota1, q.YP1 = Quotatura.YQuota1;
    q.XP2 = Quotatura.XQuota2, q.YP2 = Quotatura.YQuota2;
    q.Testo = TestoSalvato(L);
    q.Pianta = p;
    if (!QuotaNellArea(m.Soletta, q)) {
        Avviso(MsgQuotaFuoriArea);
        return;
    }
    SezioniQuote& sq = m.SezQuote;
    // A counter of -1 or below puts the record at index 0; otherwise it goes right after the last
    // one. The vector is then sized to exactly UltimaQuota + 1 records.
    sq.UltimaQuota = std::max(sq.UltimaQuota, -1) + 1;
    sq.Quote.resize(static_cast<size_t>(sq.UltimaQuota) + 1);
    sq.Quote[static_cast<size_t>(sq.UltimaQuota)] = std::move(q);
}

void AggiungiQuota(float x1, float y1, float x2, float y2, int p) { AggiungiQuota(M, x1, y1, x2, y2, p); }

}  // namespace vilmor
