// Where a dialog that defines something on the plan opens: beside it, leaving it in sight,
// whole on the screen's work area; once the user has moved a dialog of its kind, where he left
// it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace vilmor {

// The top-left corner of a frame of size `telaio` inside `area`: to the right of `zona`, else to
// its left, below it, above it; the first that leaves `zona` uncovered, else the one covering
// the least of it. All rectangles in the same (global) pixels.
QPoint PostoAccanto(const QRect& zona, const QSize& telaio, const QRect& area);

// The place of one kind of dialog through a run of the program.
class PostoDialogo {
public:
    // Before the dialog is shown: beside `zona` (global pixels), or where the user left the last
    // one, kept inside the work area of the screen it is on.
    void Posa(QWidget& dialogo, const QRect& zona);
    // After it closed: where the user moved it, if he did.
    void Ricorda(const QWidget& dialogo);

private:
    QPoint posato_;
    std::optional<QPoint> ricordato_;
};

}  // namespace vilmor
