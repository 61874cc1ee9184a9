// The value editor a test opened on the property panel.
#pragma once

#include <QLineEdit>

#include "ui/PannelloQt.h"

namespace vilmor::prova {

// The editor open on the panel, or null.
inline QLineEdit* EditorAperto(const PannelloQt& p) {
    for (QLineEdit* x : p.findChildren<QLineEdit*>())  // closed editors linger hidden until deleted
        if (x->isVisible()) return x;
    return nullptr;
}

}  // namespace vilmor::prova
