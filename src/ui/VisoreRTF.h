// The rich-text box of the report window, the information panel and the zone and curb
// dialogs: shows, read-only, an RTF document made by the program's builders, or the formatted
// text such a document is made of.
#pragma once

#include <QTextEdit>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/TestoFormattato.h"

class QShowEvent;

namespace vilmor {

class VisoreRTF : public QTextEdit {
    Q_OBJECT
public:
    explicit VisoreRTF(QWidget* parent = nullptr);

    // A document as the builders made it: shown from the very bytes a save writes.
    void ImpostaTestoRTF(std::string_view documento);
    // The bytes of an RTF file (Windows-1252). The same bytes again change nothing; new ones are
    // read into a document of their own, which the box lays out from what it shows, the rest
    // when idle. A box that is not shown reads them when it is, or when its document is asked for.
    void ImpostaByteRTF(std::string byte);
    // A document as a formatted text, shown as the RTF of it would be, without the RTF: only the
    // paragraphs that differ from the text shown before are written and laid out again.
    void ImpostaTesto(const TestoFormattato& testo);
    // The bytes shown: those given, or the RTF of the text given.
    const std::string& Byte() const;
    // Writes the bytes shown; on failure shows the message naming the file.
    bool Salva(const std::string& percorso) const;
    // The document of the bytes set last.
    QTextDocument* document() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The document of the bytes or of the text, in place of the one shown.
    void Costruisci();
    void CostruisciTesto();
    // A new document with the settings of the one shown, not yet laid out.
    std::unique_ptr<QTextDocument> NuovoDocumento() const;
    // A new document in place of the one shown.
    void Sostituisci(std::unique_ptr<QTextDocument> nuovo);
    mutable std::string byte_;
    bool costruito_ = true;  // the document shown holds byte_, or testo_ when there is one
    // The text to show, when the document is given as one (its bytes are made when asked for),
    // and the text the document holds, when it was made from one.
    std::optional<TestoFormattato> testo_;
    mutable bool byteDelTesto_ = false;
    std::optional<TestoFormattato> mostrato_;
};

}  // namespace vilmor
