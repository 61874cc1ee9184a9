/*
 * Builds a modal dialog of fixed size: a property panel above "Ok" and "Annulla", whose rows and
 * answers come from a PannelloAggMulti opened on that panel. "Ok" closes the dialog only when the
 * logic accepts, and every way of cancelling runs the logic's Annulla first. FinestraAggMulti
 * builds a new dialog each time it is shown, gives it the check to run, and places it.
 */
#include "ui/FrmAggMulti.h"

#include <QPushButton>
#include <utility>

#include "ui/PannelloQt.h"

namespace vilmor {

namespace {

constexpr int Margine = 8, Larghezza = 330, AltezzaGriglia = 300;
constexpr int YPulsanti = Margine + AltezzaGriglia + Margine;
constexpr int AltezzaPulsante = 25, LarghezzaPulsante = 161;

}  // namespace

FrmAggMulti::FrmAggMulti(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowTitle(QString::fromUtf8(PannelloAggMulti::Titolo));
    // With these constants the dialog is 346 x 349 pixels: 8+330+8 wide, and 316+25+8 tall.
    setFixedSize(Margine + Larghezza + Margine, YPulsanti + AltezzaPulsante + Margine);
    griglia_ = new PannelloQt(this);
    griglia_->setGeometry(Margine, Margine, Larghezza, AltezzaGriglia);
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_->setGeometry(Margine, YPulsanti, LarghezzaPulsante, AltezzaPulsante);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    annulla_->setGeometry(Margine + LarghezzaPulsante + 8, YPulsanti, LarghezzaPulsante, AltezzaPulsante);
    // Enter belongs to the panel's editor.
    ok_->setAutoDefault(false);
    annulla_->setAutoDefault(false);

    logica_ = std::make_unique<PannelloAggMulti>(*griglia_);
    logica_->Apri();
    AllargaPerPannello(*this, *griglia_);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // If the panel's check fails, the dialog stays open for correction.
        if (OkDelPannello(*griglia_, [this] { return logica_->Ok(); }, [this] { return logica_->VoceRifiutata; }))
            done(QDialog::Accepted);
    });
    connect(annulla_, &QPushButton::clicked, this, &FrmAggMulti::reject);
}

FrmAggMulti::~FrmAggMulti() = default;

void FrmAggMulti::ImpostaVerifica(std::function<bool(int32_t& voce)> verifica) {
    logica_->VerificaPosa = std::move(verifica);
}

void FrmAggMulti::reject() {
    logica_->Annulla();
    QDialog::reject();
}

void FinestraAggMulti::Mostra() {
    FrmAggMulti d(padre_);
    d.ImpostaVerifica(Verifica);
    // Without a zone the dialog opens at its default place and its position is not remembered.
    if (zona_) posto_.Posa(d, zona_());
    d.exec();
    if (zona_) posto_.Ricorda(d);
}

}  // namespace vilmor
