/*
 * Gives the main-window tests their harness. ConfigProva points XDG_CONFIG_HOME at a temporary
 * folder and puts the old value back afterwards. StatoProcesso copies the process-wide groups when
 * it is built and assigns them back when it is destroyed. Mouse, wheel and key input go to a
 * widget at plan points, converted to pixels by XSchermo and YSchermo. Modal dialogs are handled
 * by timers that poll from the caller's event loop, and pictures are saved, loaded and compared
 * pixel by pixel.
 */
#include "ui/Banco.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/BarreComandi.h"
#include "model/FileImpostazioni.h"
#include "model/Resource.h"
#include "model/Vista.h"
#include "ui/FrmMain.h"

namespace vilmor::prova {

namespace fs = std::filesystem;

ConfigProva::ConfigProva() {
    // The previous value is kept only if it was set, so the destructor either puts it back or
    // unsets the variable.
    if (const char* v = std::getenv("XDG_CONFIG_HOME")) vecchio_ = v;
    ::setenv("XDG_CONFIG_HOME", radice_.Percorso().c_str(), 1);
    // Cartella() now lies under the new XDG_CONFIG_HOME. It is created here, so the program finds
    // an existing settings folder.
    fs::create_directories(Cartella());
}

ConfigProva::~ConfigProva() {
    if (vecchio_) ::setenv("XDG_CONFIG_HOME", vecchio_->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    // vecchie_ was copied from Dir when the member was initialised, before the test could change
    // it.
    Dir = vecchie_;
}

void ConfigProva::Chiave(const std::string& riga) {
    // Each call appends one line. Binary mode writes the "\r\n" ending unchanged on every
    // platform.
    std::ofstream f(Cartella() + "/" + FileChiavi, std::ios::binary | std::ios::app);
    f << riga << "\r\n";
}

// Each listed global is copied here, and the destructor assigns every copy back in the same order.
StatoProcesso::StatoProcesso()
    : m_(M), vista_(Vista), imp_(Imp), strati_(Strati), edit_(Edit), mat_(Mat), comandi_(Comandi),
      recenti_(Recenti), undo_(Undo), mappa_(Mappa), piatt_(Piatt), errore_(ErroreOperazione) {}

StatoProcesso::~StatoProcesso() {
    M = m_;
    Vista = vista_;
    Imp = imp_;
    Strati = strati_;
    Edit = edit_;
    Mat = mat_;
    Comandi = comandi_;
    Recenti = recenti_;
    Undo = undo_;
    Mappa = mappa_;
    Piatt = piatt_;
    ErroreOperazione = errore_;
}

// The archive keeps its own name while the slab takes `nome`. Overwriting lets a folder be filled
// twice.
std::string CopiaCampione(const std::string& cartella, const std::string& nome) {
    const std::string campione = std::string(VILMOR_ESEMPI) + "/solaio1";
    fs::copy_file(campione + "/ARCHIMPA.AI0", cartella + "/ARCHIMPA.AI0", fs::copy_options::overwrite_existing);
    fs::copy_file(campione + "/SOL1.QVR", cartella + "/" + nome, fs::copy_options::overwrite_existing);
    return cartella + "/" + nome;
}

// Folders, defaults and colours are reset first, so the file holds defaults plus the icon choice.
// The icon setting returns to 0 whether or not the write succeeded.
bool SalvaIniConIcone(int grandi) {
    ImpostaCartelle();
    ImpostaDefault();
    ImpostaColori();
    Imp.IconeGrandi = grandi;
    const bool scritto = SalvaIni();
    Imp.IconeGrandi = 0;
    return scritto;
}

QPointF PixelPiano(float x, float y) { return QPointF(XSchermo(x), YSchermo(y)); }

namespace {

// The global position is derived from the same local pixel. sendEvent delivers the event before it
// returns.
void Mouse(QWidget* w, QEvent::Type tipo, float x, float y, Qt::MouseButton b, Qt::MouseButtons tenuti,
           Qt::KeyboardModifiers m) {
    const QPointF locale = PixelPiano(x, y);
    QMouseEvent e(tipo, locale, w->mapToGlobal(locale), b, tenuti, m);
    QApplication::sendEvent(w, &e);
}

}  // namespace

void Premi(QWidget* w, float x, float y, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    // A press lists its own button as held; a release lists none.
    Mouse(w, QEvent::MouseButtonPress, x, y, b, b, m);
}

void Muovi(QWidget* w, float x, float y, Qt::MouseButtons tenuti, Qt::KeyboardModifiers m) {
    Mouse(w, QEvent::MouseMove, x, y, Qt::NoButton, tenuti, m);
}

void Rilascia(QWidget* w, float x, float y, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    Mouse(w, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton, m);
}

void Trascina(QWidget* w, float x0, float y0, float x1, float y1) {
    Premi(w, x0, y0);
    // The midpoint move gives a drag handler at least one move between the press and the release.
    Muovi(w, (x0 + x1) / 2, (y0 + y1) / 2, Qt::LeftButton);
    Muovi(w, x1, y1, Qt::LeftButton);
    Rilascia(w, x1, y1);
}

void DoppioClic(QWidget* w, float x, float y, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    Premi(w, x, y, b, m);
    Rilascia(w, x, y, b, m);
    // mouseDClick sends its own events at the rounded pixel. The release after it ends the
    // sequence with no button held.
    QTest::mouseDClick(w, b, m, PixelPiano(x, y).toPoint());
    Rilascia(w, x, y, b, m);
}

void Rotella(QWidget* w, float x, float y, int delta, Qt::KeyboardModifiers m) {
    const QPointF locale = PixelPiano(x, y);
    // The angle delta is (0, delta), with no pixel delta, no scroll phase and no inversion.
    QWheelEvent e(locale, w->mapToGlobal(locale), QPoint(), QPoint(0, delta), Qt::NoButton, m, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

void Tasto(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(w, k, m); }

namespace {

// The action runs as soon as a modal widget is up. Otherwise the check runs again every 10 ms
// until the tries run out. SuModale's 300 tries wait about 3 s.
void ProvaModale(const std::function<void(QWidget*)>& azione, int tentativi) {
    if (QWidget* w = QApplication::activeModalWidget()) {
        azione(w);
        return;
    }
    if (tentativi <= 0) {
        ADD_FAILURE() << "nessuna finestra modale";
        return;
    }
    QTimer::singleShot(10, [azione, tentativi] { ProvaModale(azione, tentativi - 1); });
}

}  // namespace

void SuModale(std::function<void(QWidget*)> azione) {
    // A delay of 0 makes the first check run once the caller's exec has entered its event loop.
    QTimer::singleShot(0, [azione] { ProvaModale(azione, 300); });
}

bool AttendiFinche(const std::function<bool()>& condizione, int ms) {
    QElapsedTimer t;
    t.start();
    // qWait(5) processes events between checks. The result is false once more than `ms` has
    // passed.
    while (!condizione()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(5);
    }
    return true;
}

std::string SalvaPng(const QImage& img, const std::string& nome) {
    const std::string cartella = VILMOR_SCHERMATE;
    fs::create_directories(cartella);
    const std::string percorso = cartella + "/" + nome + ".png";
    img.save(QString::fromStdString(percorso), "PNG");
    return percorso;
}

QImage Riferimento(const std::string& nome) {
    return QImage(QString::fromStdString(std::string(VILMOR_DATI_UI) + "/" + nome + ".png"));
}

double QuotaDiversi(const QImage& a, const QImage& b, int tolleranza) {
    // A null `a` or a size mismatch gives 1.0. Both pictures are converted to ARGB32 so that each
    // scanline reads as QRgb.
    if (a.size() != b.size() || a.isNull()) return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    long diversi = 0;
    for (int r = 0; r < x.height(); ++r) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            // d is the largest channel difference. For example, (10,20,30,255) against
            // (12,20,27,255) gives d = 3, which counts only when tolleranza is below 3.
            const int d = std::max({std::abs(qRed(p[c]) - qRed(q[c])), std::abs(qGreen(p[c]) - qGreen(q[c])),
                                    std::abs(qBlue(p[c]) - qBlue(q[c])), std::abs(qAlpha(p[c]) - qAlpha(q[c]))});
            if (d > tolleranza) ++diversi;
        }
    }
    return static_cast<double>(diversi) / (static_cast<double>(x.width()) * x.height());
}

FinestraProva::FinestraProva() = default;

// The window closes first, then undo is cleared and the edit groups are restored. After the body,
// config and then stato restore the environment and the globals.
FinestraProva::~FinestraProva() {
    f.reset();
    PulisciUndo();
    Quotatura = quotatura;
    EditSez = editSez;
}

void FinestraProva::Avvia(const std::string& riga) {
    f = std::make_unique<FrmMain>(riga, nullptr, ServiziFinestra{&msg, &dialoghi});
    f->Avvia();
    QCoreApplication::processEvents();
    QTest::qWait(10);
}

// The window goes before `dir`, the folder that holds its slab.
FinestraCampione::~FinestraCampione() { f.reset(); }

void FinestraCampione::Avvia() {
    soletta = CopiaCampione(dir.Percorso());
    FinestraProva::Avvia(soletta);
}

QAction* FinestraProva::Voce(const char* titolo) const {
    for (QAction* a : f->MenuFile()->actions())
        if (a->text() == QString::fromUtf8(titolo)) return a;
    return nullptr;
}

void FinestraProva::Clic(int k) const {
    const QList<QAction*> azioni = f->Azioni(IdDaOffset(k));
    // The last action for the id is used. value() gives null on an empty list, and the assertion
    // below catches that.
    QAction* a = azioni.value(azioni.size() - 1);
    ASSERT_NE(a, nullptr);
    // In whichever row of the toolbar the window's width put it.
    QWidget* w = nullptr;
    // The first toolbar that has a widget for the action wins.
    for (QToolBar* t : f->findChildren<QToolBar*>())
        if (!w) w = t->widgetForAction(a);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

// Every action must pass the check; an empty list gives true.
bool FinestraProva::Abilitato(int k) const {
    bool tutti = true;
    for (QAction* a : f->Azioni(IdDaOffset(k))) tutti = tutti && a->isEnabled();
    return tutti;
}

bool FinestraProva::Selezionato(int k) const {
    bool tutti = true;
    for (QAction* a : f->Azioni(IdDaOffset(k))) tutti = tutti && a->isChecked();
    return tutti;
}

}  // namespace vilmor::prova
