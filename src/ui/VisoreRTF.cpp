#include "ui/VisoreRTF.h"

#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>
#include <vector>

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

namespace {

bool StesseOpzioni(const QTextOption& a, const QTextOption& b) {
    return a.alignment() == b.alignment() && a.textDirection() == b.textDirection() && a.wrapMode() == b.wrapMode() &&
           a.flags() == b.flags() && a.tabStopDistance() == b.tabStopDistance() && a.tabs() == b.tabs() &&
           a.useDesignMetrics() == b.useDesignMetrics();
}

// The same text in the same formats, run by run.
bool StessoBlocco(const QTextBlock& a, const QTextBlock& b) {
    if (a.text() != b.text() || a.blockFormat() != b.blockFormat() || a.charFormat() != b.charFormat()) return false;
    QTextBlock::iterator i = a.begin(), j = b.begin();
    for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
        const QTextFragment f = i.fragment(), g = j.fragment();
        if (f.text() != g.text() || f.charFormat() != g.charFormat()) return false;
    }
    return i.atEnd() && j.atEnd();
}

// Brings `vecchio` to what `nuovo` holds by rewriting only the paragraphs that differ, so that
// only they are laid out again: when both are plain paragraphs, as many, few of them changed.
// False, and `vecchio` untouched, otherwise.
bool RiscriviBlocchiDiversi(QTextDocument& vecchio, const QTextDocument& nuovo) {
    if (vecchio.blockCount() != nuovo.blockCount() || vecchio.isEmpty()) return false;
    if (!vecchio.rootFrame()->childFrames().isEmpty() || !nuovo.rootFrame()->childFrames().isEmpty()) return false;
    if (!StesseOpzioni(vecchio.defaultTextOption(), nuovo.defaultTextOption()) ||
        vecchio.rootFrame()->frameFormat() != nuovo.rootFrame()->frameFormat())
        return false;
    std::vector<int> diversi;
    for (QTextBlock a = vecchio.begin(), b = nuovo.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next())
        if (!StessoBlocco(a, b)) diversi.push_back(a.blockNumber());
    // Most of it new: a new document costs no more.
    if (diversi.size() * 4 > static_cast<size_t>(vecchio.blockCount())) return false;
    if (diversi.empty()) return true;
    QTextCursor c(&vecchio);
    c.beginEditBlock();
    for (int n : diversi) {
        const QTextBlock a = vecchio.findBlockByNumber(n), b = nuovo.findBlockByNumber(n);
        c.setPosition(a.position());
        c.setPosition(a.position() + a.length() - 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.setBlockFormat(b.blockFormat());
        c.setBlockCharFormat(b.charFormat());
        for (QTextBlock::iterator i = b.begin(); !i.atEnd(); ++i) c.insertText(i.fragment().text(), i.fragment().charFormat());
    }
    c.endEditBlock();
    return true;
}

}  // namespace

void VisoreRTF::Costruisci() {
    costruito_ = true;
    // Read into a document without a layout, so that nothing is laid out insert by insert. Where
    // only a few paragraphs differ from those shown, those are rewritten and laid out again;
    // otherwise the new document takes the old one's place, and the box lays it out from the
    // top, as far as it shows, and the rest when idle. What was set on the box's document
    // (alignment, font, margins) holds for the new one.
    QTextDocument* vecchio = QTextEdit::document();
    auto nuovo = std::make_unique<QTextDocument>();
    nuovo->setUndoRedoEnabled(false);
    nuovo->setDefaultFont(vecchio->defaultFont());
    nuovo->setDefaultTextOption(vecchio->defaultTextOption());
    nuovo->setDocumentMargin(vecchio->documentMargin());
    nuovo->setIndentWidth(vecchio->indentWidth());
    nuovo->setDefaultStyleSheet(vecchio->defaultStyleSheet());
    nuovo->setUseDesignMetrics(vecchio->useDesignMetrics());
    LeggiRTF(byte_, *nuovo);
    if (RiscriviBlocchiDiversi(*vecchio, *nuovo)) return;
    // The box's first document goes with the change; the ones made here go after it.
    const bool nostro = vecchio->parent() == this;
    nuovo->setParent(this);
    setDocument(nuovo.release());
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
