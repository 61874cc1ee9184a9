/*
 * Places a dialog before it is shown. `PostoAccanto` tries four spots around the zone, each pushed
 * inside the work area, and keeps the first that covers none of the zone, else the one covering
 * least. `Posa` grows the dialog's size by the window frame, finds the screen's available area and
 * prefers a remembered point. `Ricorda` keeps the position only when it differs from the one
 * `Posa` set, so `Posa` must run before showing and `Ricorda` after closing.
 */
#include "ui/PostoDialogo.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <limits>

namespace vilmor {

namespace {

// Between the dialog's frame and what it leaves in sight.
constexpr int Spazio = 8;

// QRect's right() is inclusive, hence the +1: with area 0..1919 and width 400, x 1700 becomes
// 1520. A frame wider than the area ends at its left edge.
QPoint DentroArea(QPoint p, const QSize& telaio, const QRect& area) {
    p.setX(std::max(area.left(), std::min(p.x(), area.right() + 1 - telaio.width())));
    p.setY(std::max(area.top(), std::min(p.y(), area.bottom() + 1 - telaio.height())));
    return p;
}

// The frame a window manager draws: the dialog's own once shown, else the main window's.
QMargins Cornice(const QWidget& d) {
    if (const QWindow* w = d.windowHandle(); w && !w->frameMargins().isNull()) return w->frameMargins();
    if (const QWidget* p = d.parentWidget())
        if (const QWindow* w = p->window()->windowHandle()) return w->frameMargins();
    return {};
}

QRect AreaDi(const QWidget& d, const QRect& zona) {
    const QScreen* s = QGuiApplication::screenAt(zona.center());
    if (!s && d.parentWidget()) s = d.parentWidget()->screen();
    if (!s) s = d.screen();
    return s ? s->availableGeometry() : QRect();
}

}  // namespace

QPoint PostoAccanto(const QRect& zona, const QSize& telaio, const QRect& area) {
    const QPoint c = zona.center();
    const int w = telaio.width(), h = telaio.height();
    const std::array<QPoint, 4> posti = {
        QPoint(zona.right() + 1 + Spazio, c.y() - h / 2),
        QPoint(zona.left() - Spazio - w, c.y() - h / 2),
        QPoint(c.x() - w / 2, zona.bottom() + 1 + Spazio),
        QPoint(c.x() - w / 2, zona.top() - Spazio - h),
    };
    QPoint migliore = DentroArea(posti[0], telaio, area);
    long long coperta = std::numeric_limits<long long>::max();
    for (const QPoint& p : posti) {
        const QPoint q = DentroArea(p, telaio, area);
        const QRect comune = QRect(q, telaio) & zona;
        // Overlap is computed in long long so the pixel count cannot overflow int.
        const long long a = comune.isEmpty() ? 0 : static_cast<long long>(comune.width()) * comune.height();
        if (a < coperta) {
            coperta = a;
            migliore = q;
        }
        // An uncovering spot cannot be beaten, so the search ends there.
        if (a == 0) break;
    }
    return migliore;
}

void PostoDialogo::Posa(QWidget& dialogo, const QRect& zona) {
    const QMargins m = Cornice(dialogo);
    const QSize telaio = dialogo.size().grownBy(m);
    const QRect area = AreaDi(dialogo, zona);
    QPoint p = ricordato_ ? *ricordato_ : PostoAccanto(zona, telaio, area);
    // With no screen found the area is invalid and the point is left unclamped.
    if (area.isValid()) p = DentroArea(p, telaio, area);
    dialogo.move(p);
    posato_ = dialogo.pos();
}

void PostoDialogo::Ricorda(const QWidget& dialogo) {
    // An unmoved dialog leaves any earlier remembered point as it was.
    if (dialogo.pos() != posato_) ricordato_ = dialogo.pos();
}

}  // namespace vilmor
