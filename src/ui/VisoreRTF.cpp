#include "ui/VisoreRTF.h"

#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>
#include <optional>
#include <string_view>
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
    if (costruito_ && !testo_ && byte == byte_ && !QTextEdit::document()->isEmpty()) return;
    testo_.reset();
    byte_ = std::move(byte);
    costruito_ = false;
    if (isVisible()) Costruisci();
}

void VisoreRTF::ImpostaTesto(const TestoFormattato& testo) {
    if (testo_ && *testo_ == testo) return;
    testo_ = testo;
    byteDelTesto_ = false;
    costruito_ = false;
    if (isVisible()) Costruisci();
}

const std::string& VisoreRTF::Byte() const {
    if (testo_ && !byteDelTesto_) {
        byte_ = ByteRTF(TestoRTF(*testo_));
        byteDelTesto_ = true;
    }
    return byte_;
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

// ---- A formatted text ----

// A piece of a paragraph: text in one format, its tabs as they are.
struct Pezzo {
    FormatoCorsa Formato;
    std::string_view Testo;
    bool operator==(const Pezzo&) const = default;
};
// A paragraph as a document holds it: its pieces, and the format of its mark, the one of the run
// it starts in (none for the first paragraph).
struct Paragrafo {
    std::optional<FormatoCorsa> Segno;
    std::vector<Pezzo> Pezzi;
    bool operator==(const Paragrafo&) const = default;
};

// The paragraphs of a text, the last one after the document's own last mark; a text with no run
// is one empty paragraph. The pieces look into the text.
std::vector<Paragrafo> Paragrafi(const TestoFormattato& t) {
    std::vector<Paragrafo> p(1);
    if (t.Vuoto()) return p;
    for (const CorsaTesto& c : t.Corse) {
        std::string_view resto = c.Testo;
        for (;;) {
            const size_t fine = resto.find('\n');
            const std::string_view pezzo = resto.substr(0, fine);
            if (!pezzo.empty()) p.back().Pezzi.push_back({c.Formato, pezzo});
            if (fine == std::string_view::npos) break;
            p.push_back({c.Formato, {}});
            resto.remove_prefix(fine + 1);
        }
    }
    p.push_back({t.Corse.back().Formato, {}});
    return p;
}

// The character format the reader gives a run of the builders.
QTextCharFormat FormatoQt(const FormatoCorsa& f) {
    QTextCharFormat q;
    q.setFontFamilies({QString::fromLatin1(FontRTF)});
    q.setFontStyleHint(QFont::SansSerif);
    q.setFontPointSize(f.Dimensione / 2.0);
    if (f.Colore >= 0 && f.Colore < static_cast<int>(ColoriRTF.size())) {
        const int32_t c = ColoriRTF[static_cast<size_t>(f.Colore)];
        q.setForeground(QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
    }
    q.setFontWeight(f.Grassetto ? QFont::Bold : QFont::Normal);
    q.setFontItalic(false);
    q.setFontUnderline(false);
    return q;
}

QTextCharFormat FormatoSegno(const Paragrafo& p) { return p.Segno ? FormatoQt(*p.Segno) : QTextCharFormat(); }

// Every paragraph in the reader's format: aligned as the document's text option says.
QTextBlockFormat FormatoParagrafo(const QTextDocument& doc) {
    QTextBlockFormat f;
    f.setAlignment(doc.defaultTextOption().alignment());
    return f;
}

void ScriviPezzi(QTextCursor& c, const Paragrafo& p) {
    for (const Pezzo& x : p.Pezzi)
        c.insertText(QString::fromUtf8(x.Testo.data(), static_cast<qsizetype>(x.Testo.size())), FormatoQt(x.Formato));
}

// The whole document of the paragraphs, as the reader makes it of the text's RTF.
void ScriviParagrafi(QTextDocument& doc, const std::vector<Paragrafo>& p) {
    const QTextBlockFormat f = FormatoParagrafo(doc);
    doc.clear();
    QTextOption opzione = doc.defaultTextOption();
    opzione.setTabStopDistance(PixelDaTwip(doc, 720));
    doc.setDefaultTextOption(opzione);
    QTextCursor c(&doc);
    c.beginEditBlock();
    c.setBlockFormat(f);
    for (size_t i = 0; i < p.size(); ++i) {
        if (i > 0) c.insertBlock(f, FormatoSegno(p[i]));
        ScriviPezzi(c, p[i]);
    }
    c.endEditBlock();
}

// Brings the document of `vecchi` to `nuovi` by rewriting only the paragraphs between those
// they begin and end with alike, so that only they are laid out again. False, and the document
// untouched, when most of it is new (a new document costs no more).
bool RiscriviParagrafi(QTextDocument& doc, const std::vector<Paragrafo>& vecchi, const std::vector<Paragrafo>& nuovi) {
    const size_t n = vecchi.size(), m = nuovi.size();
    if (doc.isEmpty() || doc.blockCount() != static_cast<int>(n) || !doc.rootFrame()->childFrames().isEmpty())
        return false;
    size_t prima = 0, dopo = 0;
    while (prima < n && prima < m && vecchi[prima] == nuovi[prima]) ++prima;
    if (prima == n && n == m) return true;
    while (dopo < n - prima && dopo < m - prima && vecchi[n - 1 - dopo] == nuovi[m - 1 - dopo]) ++dopo;
    // One paragraph at least on each side is rewritten: the one the others are written after.
    if (prima + dopo == n || prima + dopo == m) {
        if (dopo > 0) --dopo;
        else --prima;
    }
    if ((m - prima - dopo) * 4 > m) return false;
    const QTextBlockFormat f = FormatoParagrafo(doc);
    const QTextBlock a = doc.findBlockByNumber(static_cast<int>(prima));
    const QTextBlock b = doc.findBlockByNumber(static_cast<int>(n - 1 - dopo));
    QTextCursor c(&doc);
    c.beginEditBlock();
    c.setPosition(a.position());
    c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setBlockFormat(f);
    c.setBlockCharFormat(FormatoSegno(nuovi[prima]));
    ScriviPezzi(c, nuovi[prima]);
    for (size_t i = prima + 1; i < m - dopo; ++i) {
        c.insertBlock(f, FormatoSegno(nuovi[i]));
        ScriviPezzi(c, nuovi[i]);
    }
    c.endEditBlock();
    return true;
}

}  // namespace

std::unique_ptr<QTextDocument> VisoreRTF::NuovoDocumento() const {
    // What was set on the box's document (alignment, font, margins) holds for the new one.
    const QTextDocument* vecchio = QTextEdit::document();
    auto nuovo = std::make_unique<QTextDocument>();
    nuovo->setUndoRedoEnabled(false);
    nuovo->setDefaultFont(vecchio->defaultFont());
    nuovo->setDefaultTextOption(vecchio->defaultTextOption());
    nuovo->setDocumentMargin(vecchio->documentMargin());
    nuovo->setIndentWidth(vecchio->indentWidth());
    nuovo->setDefaultStyleSheet(vecchio->defaultStyleSheet());
    nuovo->setUseDesignMetrics(vecchio->useDesignMetrics());
    return nuovo;
}

void VisoreRTF::Sostituisci(std::unique_ptr<QTextDocument> nuovo) {
    // The box's first document goes with the change; the ones made here go after it.
    QTextDocument* vecchio = QTextEdit::document();
    const bool nostro = vecchio->parent() == this;
    nuovo->setParent(this);
    setDocument(nuovo.release());
    if (nostro) delete vecchio;
}

void VisoreRTF::Costruisci() {
    costruito_ = true;
    if (testo_) {
        CostruisciTesto();
        return;
    }
    // Read into a document without a layout, so that nothing is laid out insert by insert. Where
    // only a few paragraphs differ from those shown, those are rewritten and laid out again;
    // otherwise the new document takes the old one's place, and the box lays it out from the
    // top, as far as it shows, and the rest when idle.
    mostrato_.reset();
    std::unique_ptr<QTextDocument> nuovo = NuovoDocumento();
    LeggiRTF(byte_, *nuovo);
    if (RiscriviBlocchiDiversi(*QTextEdit::document(), *nuovo)) return;
    Sostituisci(std::move(nuovo));
}

void VisoreRTF::CostruisciTesto() {
    const std::vector<Paragrafo> nuovi = Paragrafi(*testo_);
    if (!mostrato_ || !RiscriviParagrafi(*QTextEdit::document(), Paragrafi(*mostrato_), nuovi)) {
        std::unique_ptr<QTextDocument> nuovo = NuovoDocumento();
        ScriviParagrafi(*nuovo, nuovi);
        Sostituisci(std::move(nuovo));
    }
    mostrato_ = *testo_;
}

QTextDocument* VisoreRTF::document() const {
    if (!costruito_) const_cast<VisoreRTF*>(this)->Costruisci();
    return QTextEdit::document();
}

void VisoreRTF::showEvent(QShowEvent* e) {
    if (!costruito_) Costruisci();
    QTextEdit::showEvent(e);
}

bool VisoreRTF::Salva(const std::string& percorso) const { return ScriviFileAtomico(percorso, Byte()); }

}  // namespace vilmor
