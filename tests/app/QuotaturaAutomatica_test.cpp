/*
 * Tests the automatic dimensioning of a slab built in memory. Soletta turns an outline and column
 * centres into a model, QuotaturaAutomatica fills its dimension list, and Quote reads that list
 * back as plain tuples so whole chains compare with one operator==. SullaLinea keeps only the
 * chain on one line, so a case can pin one side and ignore the rest. Each test holds a Banco for
 * its whole run, which fixes the figure format and puts back the dimension editor state
 * afterwards.
 */
#include "app/QuotaturaAutomatica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "model/Impostazioni.h"
#include "support/GlobaliProva.h"
#include "support/UscitaDxfRegistrata.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

// A dimension as line ends and measured points.
struct Q {
    // The two dimension-line ends come first, then the two measured points; every brace list in
    // the cases follows this order.
    float x1, y1, x2, y2, xp1, yp1, xp2, yp2;
    // All eight floats are compared exactly, so each expected coordinate must come out to the last
    // bit.
    bool operator==(const Q&) const = default;
};

// Lets gtest print a failing Q as its line and measured points rather than raw bytes.
std::ostream& operator<<(std::ostream& o, const Q& q) {
    return o << "(" << q.x1 << ", " << q.y1 << ")-(" << q.x2 << ", " << q.y2 << ") da (" << q.xp1 << ", " << q.yp1
             << "), (" << q.xp2 << ", " << q.yp2 << ")";
}

// Destruction runs the destructor body first, so Quotatura is written back while stato still
// exists.
struct Banco {
    GlobaliProva stato;
    EditQuote quotatura = Quotatura;
    Banco() {
        // One decimal in centimetres: the rectangle's 800 cm side reads "800.0".
        Imp.DecimaliQuote = 1;
        Imp.QuoteInMetri = 0;
    }
    // Restores the editor copied at construction, so a test's changes to Quotatura do not reach
    // the next one.
    ~Banco() { Quotatura = quotatura; }
};

// The slab outline (closed here by repeating its first vertex) and the column centres.
Modello Soletta(const std::vector<Punto>& contorno, const std::vector<Punto>& pilastri = {}) {
    Modello m;
    auto& g = m.Soletta;
    g.Contorno = contorno;
    // The outline is stored closed: for Rettangolo Contorno holds 5 points while NumVertContorno
    // counts 4. An empty contorno is not allowed, as front() and [0] are read.
    g.Contorno.push_back(contorno.front());
    g.NumVertContorno = static_cast<int>(contorno.size());
    // Bounds start at the first vertex and widen as xmin, ymin, xmax, ymax; Rettangolo ends at {0,
    // 0, 800, 500}.
    g.LimitiContorno = {contorno[0].X, contorno[0].Y, contorno[0].X, contorno[0].Y};
    for (const Punto& p : contorno) {
        g.LimitiContorno[0] = std::min(g.LimitiContorno[0], p.X), g.LimitiContorno[1] = std::min(g.LimitiContorno[1], p.Y);
        g.LimitiContorno[2] = std::max(g.LimitiContorno[2], p.X), g.LimitiContorno[3] = std::max(g.LimitiContorno[3], p.Y);
    }
    for (const Punto& p : pilastri) {
        // Only the centre is set; every other column field keeps Pilastro's default.
        Pilastro c;
        c.X = p.X, c.Y = p.Y;
        g.Pilastri.push_back(c);
    }
    g.NumPilastri = static_cast<int>(pilastri.size());
    return m;
}

std::vector<Q> Quote(const Modello& m) {
    std::vector<Q> r;
    // UltimaQuota is the last index, not a count, so the loop is inclusive; a value below 0 gives
    // an empty list.
    for (int i = 0; i <= m.SezQuote.UltimaQuota; ++i) {
        const Quota& q = m.SezQuote.Quote[static_cast<size_t>(i)];
        r.push_back({q.X1, q.Y1, q.X2, q.Y2, q.XP1, q.YP1, q.XP2, q.YP2});
    }
    return r;
}

// The dimensions on the line y = L (orizz) or x = L.
std::vector<Q> SullaLinea(const std::vector<Q>& tutte, bool orizz, float L) {
    std::vector<Q> r;
    for (const Q& q : tutte)
        if (orizz ? (q.y1 == L && q.y2 == L) : (q.x1 == L && q.x2 == L)) r.push_back(q);
    return r;
}

// An 800 x 500 rectangle starting at the origin and going up the left side first.
const std::vector<Punto> Rettangolo = {{0, 0}, {0, 500}, {800, 500}, {800, 0}};

}  // namespace

TEST(QuotaturaAutomatica, Rettangolo) {
    Banco b;
    Modello m = Soletta(Rettangolo);
    QuotaturaAutomatica(m);
    // Top, bottom, left, right, each 60 beyond its side: 500 + 60 = 560, 800 + 60 = 860, and -60
    // below and to the left.
    const std::vector<Q> attese = {
        {0, 560, 800, 560, 0, 500, 800, 500},
        {0, -60, 800, -60, 0, 0, 800, 0},
        {-60, 0, -60, 500, 0, 0, 0, 500},
        {860, 0, 860, 500, 800, 0, 800, 500},
    };
    EXPECT_EQ(Quote(m), attese);
    ASSERT_EQ(m.SezQuote.UltimaQuota, 3);
    const char* testi[] = {"800.0", "800.0", "500.0", "500.0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.SezQuote.Quote[static_cast<size_t>(i)].Testo, testi[i]);
        // Automatic dimensions carry Pianta -1.
        EXPECT_EQ(m.SezQuote.Quote[static_cast<size_t>(i)].Pianta, -1);
    }
    // Appended after what the list holds; the text follows the settings of the run.
    Imp.QuoteInMetri = 1;
    Imp.DecimaliQuote = 2;
    QuotaturaAutomatica(m);
    ASSERT_EQ(m.SezQuote.UltimaQuota, 7);
    const std::vector<Q> tutte = Quote(m);
    EXPECT_EQ(std::vector<Q>(tutte.begin() + 4, tutte.end()), attese);
    // Metres with two decimals turn 800 cm into "8.00", while the first run's "800.0" stays: a
    // text is fixed when it is written.
    EXPECT_EQ(m.SezQuote.Quote[4].Testo, "8.00");
    EXPECT_EQ(m.SezQuote.Quote[0].Testo, "800.0");
}

// The chains the cases below pin, each the whole chain on its line, in order.
TEST(QuotaturaAutomatica, Catene) {
    // orizz and L choose the line whose full chain must equal catena, in order; nome labels the
    // trace.
    struct Caso {
        const char* nome;
        std::vector<Punto> contorno, pilastri;
        bool orizz;
        float L;
        std::vector<Q> catena;
    } casi[] = {
        {"L: a destra",
         {{0, 0}, {0, 600}, {300, 600}, {300, 300}, {800, 300}, {800, 0}},
         {},
         false,
         860,
         {{860, 0, 860, 300, 800, 0, 800, 300}, {860, 300, 860, 600, 800, 300, 300, 600}}},
        {"L: sopra",
         {{0, 0}, {0, 600}, {300, 600}, {300, 300}, {800, 300}, {800, 0}},
         {},
         true,
         660,
         {{0, 660, 300, 660, 0, 600, 300, 600}, {300, 660, 800, 660, 300, 600, 800, 300}}},
        {"L: sotto, lo spigolo interno nascosto",
         {{0, 0}, {0, 600}, {300, 600}, {300, 300}, {800, 300}, {800, 0}},
         {},
         true,
         -60,
         {{0, -60, 800, -60, 0, 0, 800, 0}}},
        {"tacca a V: la punta nascosta",
         {{0, 0}, {0, 900}, {800, 900}, {800, 700}, {500, 600}, {800, 500}, {800, 0}},
         {},
         false,
         860,
         {{860, 0, 860, 500, 800, 0, 800, 500},
          {860, 500, 860, 700, 800, 500, 800, 700},
          {860, 700, 860, 900, 800, 700, 800, 900}}},
        {"tacca a V: la punta penultima di quattro resta",
         {{0, 0}, {0, 900}, {800, 900}, {500, 800}, {800, 700}, {800, 0}},
         {},
         false,
         860,
         {{860, 0, 860, 700, 800, 0, 800, 700},
          {860, 700, 860, 800, 800, 700, 500, 800},
          {860, 800, 860, 900, 500, 800, 800, 900}}},
        {"pentagono: sopra",
         {{0, 0}, {0, 500}, {600, 500}, {900, 250}, {600, 0}},
         {},
         true,
         560,
         {{0, 560, 600, 560, 0, 500, 600, 500}, {600, 560, 900, 560, 600, 500, 900, 250}}},
        {"tre pilastri, il secondo saltato: sopra",
         Rettangolo,
         {{0, 0}, {0, 500}, {300, 0}},
         true,
         560,
         {{0, 560, 300, 560, 0, 0, 300, 0}}},
        {"tre pilastri, il secondo saltato: a destra",
         Rettangolo,
         {{0, 0}, {0, 500}, {300, 0}},
         false,
         860,
         {{860, 0, 860, 500, 300, 0, 0, 500}}},
        {"tre pilastri tutti raccolti: sopra",
         Rettangolo,
         {{0, 0}, {300, 0}, {0, 500}},
         true,
         560,
         {{0, 560, 300, 560, 0, 500, 300, 0}}},
        {"due vertici a 0.0005 cm: un punto, il piu' alto",
         {{0, 0}, {0, 500}, {400, 400}, {400.0005f, 500}, {800, 500}, {800, 0}},
         {},
         true,
         560,
         {{0, 560, 400, 560, 0, 500, 400, 500}, {400, 560, 800, 560, 400, 500, 800, 500}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A Banco per case puts the settings and editor state back between cases.
        Banco b;
        Modello m = Soletta(c.contorno, c.pilastri);
        QuotaturaAutomatica(m);
        // Other lines are ignored; in "L: sotto" only one 0..800 dimension stands at -60, the
        // inner corner at (300, 300) giving no point from below.
        EXPECT_EQ(SullaLinea(Quote(m), c.orizz, c.L), c.catena);
    }
}

// With columns every dimension is listed: column chains first, then the outline's.
TEST(QuotaturaAutomatica, Pilastri) {
    // Unlike Catene, the whole list is compared, column chains before the outline's four
    // dimensions.
    struct Caso {
        const char* nome;
        std::vector<Punto> pilastri;
        std::vector<Q> quote;
    } casi[] = {
        {"una fila: sopra e sotto, il contorno a 60",
         {{200, 250}, {400, 250}, {600, 250}},
         {{200, 560, 400, 560, 200, 250, 400, 250},
          {400, 560, 600, 560, 400, 250, 600, 250},
          {200, -60, 400, -60, 200, 250, 400, 250},
          {400, -60, 600, -60, 400, 250, 600, 250},
          {0, 560, 800, 560, 0, 500, 800, 500},
          {0, -60, 800, -60, 0, 0, 800, 0},
          {-60, 0, -60, 500, 0, 0, 0, 500},
          {860, 0, 860, 500, 800, 0, 800, 500}}},
        {"un allineamento: a sinistra e a destra, il contorno a 90",
         {{400, 100}, {400, 250}, {400, 400}},
         {{-60, 100, -60, 250, 400, 100, 400, 250},
          {-60, 250, -60, 400, 400, 250, 400, 400},
          {860, 100, 860, 250, 400, 100, 400, 250},
          {860, 250, 860, 400, 400, 250, 400, 400},
          {0, 590, 800, 590, 0, 500, 800, 500},
          {0, -90, 800, -90, 0, 0, 800, 0},
          {-90, 0, -90, 500, 0, 0, 0, 500},
          {890, 0, 890, 500, 800, 0, 800, 500}}},
        {"un pilastro solo: nessuna catena dei pilastri",
         {{400, 250}},
         {{0, 560, 800, 560, 0, 500, 800, 500},
          {0, -60, 800, -60, 0, 0, 800, 0},
          {-60, 0, -60, 500, 0, 0, 0, 500},
          {860, 0, 860, 500, 800, 0, 800, 500}}},
        {"pilastri sovrapposti: sulla stessa x e y",
         {{400, 250}, {400.00005f, 250.00005f}},
         {{0, 560, 800, 560, 0, 500, 800, 500},
          {0, -60, 800, -60, 0, 0, 800, 0},
          {-60, 0, -60, 500, 0, 0, 0, 500},
          {860, 0, 860, 500, 800, 0, 800, 500}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        // Every case uses Rettangolo, so only the columns change the result: a row at y = 250
        // leaves the outline at 60, a column line at x = 400 pushes it to 90.
        Modello m = Soletta(Rettangolo, c.pilastri);
        QuotaturaAutomatica(m);
        EXPECT_EQ(Quote(m), c.quote);
        // Every dimension, column chains included, has Pianta -1.
        for (int i = 0; i <= m.SezQuote.UltimaQuota; ++i) EXPECT_EQ(m.SezQuote.Quote[static_cast<size_t>(i)].Pianta, -1);
    }
}

TEST(QuotaturaAutomatica, CatenaDiretta) {
    Banco b;
    // Five points with x rising from 0 to 400 and scattered y, shared by every case.
    const std::vector<Vertice> punti = {{0, 500}, {100, 200}, {200, 300}, {300, 100}, {400, 50}};
    struct Caso {
        const char* nome;
        // The shape shared by QuotaCatenaH1, H2, V1 and V2: model, points, line coordinate L,
        // number of points n to use.
        void (*catena)(Modello&, const std::vector<Vertice>&, float, int);
        float L;
        int n;
        std::vector<Q> quote;
    } casi[] = {
        {"sulla linea non conta", QuotaCatenaH1, 500, 3, {{100, 500, 200, 500, 100, 200, 200, 300}}},
        {"solo i primi n", QuotaCatenaH1, 600, 2, {{0, 600, 100, 600, 0, 500, 100, 200}}},
        {"n oltre la lista", QuotaCatenaH2, 20, 9,
         {{0, 20, 100, 20, 0, 500, 100, 200},
          {100, 20, 300, 20, 100, 200, 300, 100},
          {300, 20, 400, 20, 300, 100, 400, 50}}},
        {"tutti oltre la linea", QuotaCatenaH2, 600, 5, {}},
        {"un punto solo dal suo lato", QuotaCatenaV1, 50, 5, {}},
        {"nessun punto", QuotaCatenaV2, 0, 0, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh model per case, so the list holds only this call's dimensions.
        Modello m;
        // With L = 500 and n = 3 the point (0, 500) lies on the line and is left out, leaving one
        // dimension from 100 to 200; with L = 600 and n = 2 the first two points give 0 to 100.
        c.catena(m, punti, c.L, c.n);
        EXPECT_EQ(Quote(m), c.quote);
    }
}
