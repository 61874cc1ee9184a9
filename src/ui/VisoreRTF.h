// The rich-text box of the report window, the information panel and the zone and curb
// dialogs: shows, read-only, an RTF document made by the program's builders.
#pragma once

#include <QTextEdit>
#include <string>
#include <string_view>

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
    const std::string& Byte() const { return byte_; }
    // Writes the bytes shown; on failure shows the message naming the file.
    bool Salva(const std::string& percorso) const;
    // The document of the bytes set last.
    QTextDocument* document() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The document of the bytes, in place of the one shown.
    void Costruisci();
    std::string byte_;
    bool costruito_ = true;  // the document shown holds byte_
};

}  // namespace vilmor
