// The quantities report window "Computo": the report document in a read-only rich-text box,
// "Salva computo" and "Chiudi". Modal, of a fixed size.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPushButton;

namespace vilmor {

class VisoreRTF;

class FrmRelazione : public QDialog {
    Q_OBJECT
public:
    // Builds the document once, as the window loads: the report of the project in memory, or
    // of the listed slab files found in `cartella` (the folder of the list that filled them);
    // what it could not compute is said in a message.
    explicit FrmRelazione(const std::string& cartella = {}, QWidget* parent = nullptr);

    VisoreRTF* RichTextBox1() const { return richTextBox1_; }
    QPushButton* Command1() const { return command1_; }  // "Salva computo"
    QPushButton* Command2() const { return command2_; }  // "Chiudi"
    // The document shown, as the builders made it.
    const std::string& TestoRtf() const { return testoRtf_; }
    // The document built again when the project changed since it was built: the window shows the
    // project as it is, whatever changes while it is open.
    void Aggiorna();

private:
    void Command1_Click();
    void Command2_Click();
    void Costruisci(std::vector<std::string>* nonComputate = nullptr);

    VisoreRTF* richTextBox1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    std::string cartella_;
    std::string testoRtf_;
    unsigned versione_ = 0;  // of the project the document was built from
};

}  // namespace vilmor
