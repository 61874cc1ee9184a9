// The pixels of a line written straight into the picture are the pixels the screen library's
// aliased one-pixel pen paints for it: on random lines of every angle, short and long, with ends
// between pixels, on pixel centres and on their edges, across the picture's border and far
// beyond it, and on points.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <cmath>
#include <random>

#include "base/LineaPixel.h"

using namespace vilmor;

TEST(LineaPixelQt, GliStessiPixelDellaLibreria) {
    struct Caso {
        const char* nome;
        int larghezza, altezza;
        double da, a;  // ends' coordinates
        int quanti;
        int griglia;   // ends on multiples of 1 / griglia pixel (0: anywhere)
    };
    const Caso casi[] = {
        {"brevi", 24, 20, -3, 26, 4000, 0},
        {"sui centri e sui bordi", 24, 20, -3, 26, 4000, 2},
        {"lunghe", 300, 200, -50, 350, 1000, 0},
        {"oltre il bordo", 200, 150, -5000, 5000, 1000, 0},
        {"punti", 24, 20, -1.5, 25.5, 300, 4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::mt19937 g(29);
        std::uniform_real_distribution<double> d(c.da, c.a);
        auto coordinata = [&] {
            const double v = d(g);
            return c.griglia ? std::round(v * c.griglia) / c.griglia : v;
        };
        long long diversi = 0, dipinti = 0;
        for (int i = 0; i < c.quanti; ++i) {
            // The plan's points reach the picture as 4-byte reals.
            const float x1 = static_cast<float>(coordinata()), y1 = static_cast<float>(coordinata());
            float x2 = static_cast<float>(coordinata()), y2 = static_cast<float>(coordinata());
            if (c.griglia == 4) x2 = x1, y2 = y1;
            QImage qt(c.larghezza, c.altezza, QImage::Format_RGB32);
            qt.fill(Qt::black);
            {
                QPainter p(&qt);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setPen(QPen(QColor(Qt::white), 1));
                p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
            }
            QImage nostro(c.larghezza, c.altezza, QImage::Format_RGB32);
            nostro.fill(Qt::black);
            PixelLinea(x1, y1, x2, y2, c.larghezza, c.altezza, [&](int x, int y) {
                ASSERT_TRUE(x >= 0 && x < c.larghezza && y >= 0 && y < c.altezza);
                nostro.setPixel(x, y, QColor(Qt::white).rgb());
            });
            int qui = 0;
            for (int r = 0; r < c.altezza; ++r)
                for (int k = 0; k < c.larghezza; ++k) {
                    qui += qt.pixel(k, r) != nostro.pixel(k, r);
                    dipinti += qt.pixel(k, r) != QColor(Qt::black).rgb();
                }
            if (qui > 0 && diversi == 0)
                ADD_FAILURE() << "(" << x1 << ", " << y1 << ") (" << x2 << ", " << y2 << "): " << qui << " pixels";
            diversi += qui;
        }
        EXPECT_EQ(diversi, 0);
        EXPECT_GT(dipinti, c.quanti / 4);
    }
}
