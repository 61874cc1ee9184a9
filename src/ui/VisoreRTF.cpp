#include "ui/VisoreRTF.h"

#include <QShowEvent>
#include <QTextDocument>

#include "base/FileTesto.h"
#include "report/Mod_RTF.h"
#include "ui/LettoreRTF.h"

namespace vilmor {

VisoreRTF::VisoreRTF(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
}

void VisoreRTF::ImpostaTestoRTF(std::string_view documento) { ImpostaByteRTF(ByteRTF(documento)); }

void VisoreRTF::ImpostaByteRTF(std::string byte) {
    if (costruito_ && byte == byte_ && !QTextEdit::document()->isEmpty()) return;
    byte_ = std::move(byte);
    costruito_ = false;
    if (isVisible()) Costruisci();
}

void VisoreRTF::Costruisci() {
    costruito_ = true;
    // Read into a document without a layout, so that nothing is laid out insert by insert; the
    // box then lays it out from the top, as far as it shows, and the rest when idle. What was
    // set on the box's document (alignment, font, margins) holds for the new one.
    QTextDocument* vecchio = QTextEdit::document();
    auto* nuovo = new QTextDocument(this);
    nuovo->setUndoRedoEnabled(false);
    nuovo->setDefaultFont(vecchio->defaultFont());
    nuovo->setDefaultTextOption(vecchio->defaultTextOption());
    nuovo->setDocumentMargin(vecchio->documentMargin());
    nuovo->setIndentWidth(vecchio->indentWidth());
    nuovo->setDefaultStyleSheet(vecchio->defaultStyleSheet());
    nuovo->setUseDesignMetrics(vecchio->useDesignMetrics());
    LeggiRTF(byte_, *nuovo);
    // The box's first document goes with the change; the ones made here go after it.
    const bool nostro = vecchio->parent() == this;
    setDocument(nuovo);
    if (nostro) delete vecchio;
}

QTextDocument* VisoreRTF::document() const {
    if (!costruito_) const_cast<VisoreRTF*>(this)->Costruisci();
    return QTextEdit::document();
}

void VisoreRTF::showEvent(QShowEvent* e) {
    if (!costruito_) Costruisci();
    QTextEdit::showEvent(e);
}

bool VisoreRTF::Salva(const std::string& percorso) const { return ScriviFileAtomico(percorso, byte_); }

}  // namespace vilmor
