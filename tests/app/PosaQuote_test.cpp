// The dimension commands: a dimension appended with its text, placed by a third click, moved.
#include "app/PosaQuote.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <string>

#include "base/Geometria.h"
#include "support/BancoQuote.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {
using Banco = BancoQuote;
}  // namespace

// AggiungiQuota takes the ends and the plan from its arguments and the picked points from
// Quotatura. Its text follows DecimaliQuote and QuoteInMetri: 437.4 with two decimals in metres
// gives 4.37, three or -1 decimals give an empty text, and 12.25 to one decimal gives 12.3.
TEST(PosaQuote, AggiungiQuotaTestoELunghezzaMinima) {
    struct Caso {
        float lung;
        int decimali, metri;
        const char* testo;  // nullptr: not appended
    } casi[] = {
        {437.4f, 1, 0, "437.4"}, {437.4f, 2, 1, "4.37"}, {437.4f, 0, 0, "437"}, {437.4f, 3, 0, ""},
        {437.4f, -1, 0, ""},     {12.25f, 1, 0, "12.3"},  {0.009f, 1, 0, nullptr}, {0.0091f, 1, 0, "0.0"},
        {0, 1, 0, nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.lung) + " " + std::to_string(c.decimali) + " " + std::to_string(c.metri));
        Banco b;
        // One dimension is already stored, so a new one goes at index 1 and index 0 must stay
        // untouched.
        b.Metti(1, 2, 3, 4, 3);
        Imp.DecimaliQuote = c.decimali;
        Imp.QuoteInMetri = c.metri;
        Quotatura.XQuota1 = 10, Quotatura.YQuota1 = 20, Quotatura.XQuota2 = 30, Quotatura.YQuota2 = 40;
        AggiungiQuota(b.m, 50, 60, 50 + c.lung, 60, 7);
        Estremi(b.Q(0), 1, 2, 3, 4, 0);
        EXPECT_EQ(b.Q(0).Pianta, 3);
        // A length of 0 or 0.009 appends nothing, while 0.0091 is appended with the text 0.0.
        if (!c.testo) {
            EXPECT_EQ(b.m.SezQuote.UltimaQuota, 0);
            EXPECT_EQ(b.m.SezQuote.Quote.size(), 1u);
            continue;
        }
        ASSERT_EQ(b.m.SezQuote.UltimaQuota, 1);
        ASSERT_EQ(b.m.SezQuote.Quote.size(), 2u);
        const Quota& q = b.Q(1);
        Estremi(q, 50, 60, 50 + c.lung, 60, 0);
        EXPECT_EQ(q.XP1, 10);
        EXPECT_EQ(q.YP1, 20);
        EXPECT_EQ(q.XP2, 30);
        EXPECT_EQ(q.YP2, 40);
        EXPECT_EQ(q.Testo, c.testo);
        EXPECT_EQ(q.Pianta, 7);
    }
}

TEST(PosaQuote, TestoQuotaSenzaLocale) {
    Banco b;
    Imp.DecimaliQuote = 2;
    Imp.QuoteInMetri = 1;
    // The C locale and the C++ global locale are both switched to Italian, which uses a decimal
    // comma, and both are restored before the next assertion can return; the text must still use a
    // point.
    const std::string salvato = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr) << "manca il locale it_IT.UTF-8";
    const std::locale vecchio = std::locale::global(std::locale("it_IT.UTF-8"));
    AggiungiQuota(b.m, 0, 0, 437.4f, 0, -1);
    std::locale::global(vecchio);
    std::setlocale(LC_ALL, salvato.c_str());
    ASSERT_EQ(b.m.SezQuote.UltimaQuota, 0);
    EXPECT_EQ(b.Q(0).Testo, "4.37");
}

TEST(PosaQuote, InserisciQuota) {
    struct Caso {
        int modo;
        float x1, y1, x2, y2;
        const char* testo;
    } casi[] = {
        {2002, 100, 200, 300, 200, "200.0"},
        {3002, 200, 100, 200, 150, "50.0"},
        {4002, 82.353f, 170.588f, 282.353f, 220.588f, "206.2"},
    };
    // Scelti picks (100, 100) and (300, 150). The horizontal mode 2002 measures 200, the vertical
    // mode 3002 measures 50, and the aligned mode 4002 measures the distance, about 206.155, shown
    // as 206.2.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        Banco b;
        b.Scelti();
        Vista.ModoComando = c.modo;
        InserisciQuota(b.m, 200, 300);
        ASSERT_EQ(b.m.SezQuote.UltimaQuota, 0);
        const Quota& q = b.Q(0);
        // The horizontal case lays its line at y 200 and the vertical case at x 200 from the same
        // click. The aligned line is therefore offset from (100, 100) along the normal (-0.2425,
        // 0.9701) by 72.76: 100 - 17.647 = 82.353 and 100 + 70.588 = 170.588.
        Estremi(q, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(q.Testo, c.testo);
        EXPECT_FLOAT_EQ(q.XP1, 100);
        EXPECT_FLOAT_EQ(q.YP1, 100);
        EXPECT_FLOAT_EQ(q.XP2, 300);
        EXPECT_FLOAT_EQ(q.YP2, 150);
        EXPECT_EQ(q.Pianta, 2);
        EXPECT_EQ(Vista.ModoComando, 0);
        EXPECT_EQ(b.Ridisegni(), 1);
        // The redraw is of the model the dimension went into.
        auto presso = [](double a, double b, double c, double d) { return std::hypot(a - c, b - d) < 0.01; };
        bool disegnata = false;
        for (const auto& e : b.p.SinkVideo.Entita_) {
            if (e.Tipo != "Linea" || e.Num[4] != 8) continue;
            // The redraw must contain the new line as a Linea entity with 8 in Num[4], drawn in
            // either direction.
            disegnata |= (presso(e.Num[0], e.Num[1], q.X1, q.Y1) && presso(e.Num[2], e.Num[3], q.X2, q.Y2)) ||
                         (presso(e.Num[0], e.Num[1], q.X2, q.Y2) && presso(e.Num[2], e.Num[3], q.X1, q.Y1));
        }
        EXPECT_TRUE(disegnata);
        if (c.modo == 4002) {
            // The direction is kept as 200 / 206.155 = 0.970143 and 50 / 206.155 = 0.242536, the
            // latter stored with a minus sign.
            EXPECT_NEAR(Quotatura.CosQuota, 0.970143f, 1e-6);
            EXPECT_NEAR(Quotatura.SinQuota, -0.242536f, 1e-6);
        }
    }
}

TEST(PosaQuote, InserisciQuotaSenzaQuota) {
    struct Caso {
        const char* nome;
        int modo;
        float x1, y1, x2, y2;
    } casi[] = {
        {"altro modo", 7001, 100, 400, 300, 350},
        {"orizzontale su punti della stessa x", 2002, 100, 400, 100, 350},
        {"verticale su punti della stessa y", 3002, 100, 400, 300, 400},
    };
    // A mode other than the three dimension modes, or a horizontal or vertical measure of zero
    // length, stores nothing, yet the command still ends and the view is redrawn once.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.Scelti(c.x1, c.y1, c.x2, c.y2);
        Vista.ModoComando = c.modo;
        InserisciQuota(b.m, 200, 300);
        EXPECT_EQ(b.m.SezQuote.UltimaQuota, -1);
        EXPECT_EQ(Vista.ModoComando, 0);
        EXPECT_EQ(b.Ridisegni(), 1);
    }
}

TEST(PosaQuote, InserisciQuotaAgganciataOVerticale) {
    {
        // The third click snaps to the first end of the stored line: the new line runs at its y.
        Banco b;
        // The stored line at plan 3 takes index 0, so the new one lands at index 1.
        b.Metti(100, 200, 300, 200, 3);
        b.Scelti();
        Vista.ModoComando = 2002;
        InserisciQuota(b.m, 103, 302);
        ASSERT_EQ(b.m.SezQuote.UltimaQuota, 1);
        Estremi(b.Q(1), 100, 200, 300, 200, 0);
    }
    {
        // Picked x within 0.001 pixel: the aligned dimension is vertical, through the click.
        Banco b;
        // Two x values 0.001 apart count as equal, so the aligned dimension measures only the
        // difference of 100 in y.
        b.Scelti(100, 400, 100.001f, 300);
        Vista.ModoComando = 4002;
        InserisciQuota(b.m, 200, 300);
        ASSERT_EQ(b.m.SezQuote.UltimaQuota, 0);
        Estremi(b.Q(0), 200, 100, 200, 200);
        EXPECT_EQ(b.Q(0).Testo, "100.0");
    }
}

TEST(PosaQuote, SpostaQuota) {
    Banco b;
    b.Scelti();
    Vista.ModoComando = 4002;
    InserisciQuota(b.m, 200, 300);
    ASSERT_EQ(b.m.SezQuote.UltimaQuota, 0);
    const Quota prima = b.Q(0);
    // The video calls recorded by the insert are dropped before the move.
    b.p.Video.Chiamate.clear();

    // The main window selects the line: its ends in picture pixels.
    Quotatura.QuotaSelezionata = 0;
    Quotatura.XQuota1 = XSchermo(prima.X1), Quotatura.YQuota1 = YSchermo(prima.Y1);
    Quotatura.XQuota2 = XSchermo(prima.X2), Quotatura.YQuota2 = YSchermo(prima.Y2);
    Vista.ModoComando = 7001;
    // The move shifts both ends by one vector normal to the line until the line passes through
    // (200, 250). From the line through (82.353, 170.588), that shift is about 48.5, hence the
    // check above 40.
    SpostaQuota(b.m, 200, 250);
    const Quota& q = b.Q(0);
    const float dx1 = q.X1 - prima.X1, dy1 = q.Y1 - prima.Y1;
    EXPECT_NEAR(q.X2 - prima.X2, dx1, 0.01);
    EXPECT_NEAR(q.Y2 - prima.Y2, dy1, 0.01);
    EXPECT_GT(std::hypot(dx1, dy1), 40.0f);
    // Normal to the line, and the line passes through the click (plan (200, 250)).
    const float lx = prima.X2 - prima.X1, ly = prima.Y2 - prima.Y1;
    EXPECT_NEAR((dx1 * lx + dy1 * ly) / std::hypot(lx, ly), 0, 0.01);
    EXPECT_NEAR(((200 - q.X1) * ly - (250 - q.Y1) * lx) / std::hypot(lx, ly), 0, 0.01);
    EXPECT_NEAR(Distanza(q.X1, q.Y1, q.X2, q.Y2), Distanza(prima.X1, prima.Y1, prima.X2, prima.Y2), 0.01);
    // Only the position changes: the picked points, the text and the plan stay as they were.
    EXPECT_EQ(q.XP1, prima.XP1);
    EXPECT_EQ(q.YP1, prima.YP1);
    EXPECT_EQ(q.XP2, prima.XP2);
    EXPECT_EQ(q.YP2, prima.YP2);
    EXPECT_EQ(q.Testo, prima.Testo);
    EXPECT_EQ(q.Pianta, prima.Pianta);
    EXPECT_EQ(Vista.ModoComando, 0);
    EXPECT_EQ(b.Ridisegni(), 1);
}

TEST(PosaQuote, SpostaQuotaSelezioneFuoriElenco) {
    Banco b;
    b.Metti(100, 200, 300, 200);
    // With one dimension stored, -1 and 1 both fall outside the list. Nothing moves, but each call
    // ends the command and redraws, giving two redraws.
    for (int i : {-1, 1}) {
        Quotatura.QuotaSelezionata = i;
        Vista.ModoComando = 7001;
        SpostaQuota(b.m, 200, 250);
        Estremi(b.Q(0), 100, 200, 300, 200, 0);
        EXPECT_EQ(Vista.ModoComando, 0);
    }
    EXPECT_EQ(b.Ridisegni(), 2);
}

